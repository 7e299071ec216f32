// The scene counters' step blocks and the effect pictures' counters.
#include "battle/presentation/scene_counters.h"

#include <algorithm>

#include "battle/battle_director.h"
#include "battle/fight_state.h"
#include "battle/presentation/director_slots.h"
#include "battle/presentation/effect_pictures.h"
#include "platform/clock.h"

namespace {

constexpr uint64_t kSlowPeriod = 300;
constexpr uint64_t kFastPeriod = 80;
constexpr uint64_t kMediumPeriod = 200;
constexpr int32_t kSnakeFrames = 4;
constexpr uint8_t kTwelve9Kind = 21;
constexpr int32_t kTwelve9Frames = 40;

// One block: false when the clock reads earlier than its stamp (the later blocks do not run either).
bool TakeBlock(uint64_t& stamp, uint64_t period, uint64_t now, bool& due) {
  if (now < stamp) return false;
  due = now - stamp > period;
  if (due) stamp = now;
  return true;
}

void AdvanceSnakeStep(TDirectorSlots& slots) {
  const int32_t step = slots.Value(TDirectorSlots::kSnakeStepSlot);
  slots.SetValue(TDirectorSlots::kSnakeStepSlot, std::min(step + 1, kLastSnakeStep));
}

}  // namespace

TSceneCounterBlocks DueCounterBlocks(TSceneCounterClock& clock, uint64_t now) {
  TSceneCounterBlocks due;
  if (TakeBlock(clock.SlowStamp, kSlowPeriod, now, due.Slow) &&
      TakeBlock(clock.FastStamp, kFastPeriod, now, due.Fast))
    TakeBlock(clock.MediumStamp, kMediumPeriod, now, due.Medium);
  return due;
}

void StepEffectPictureCounters(TDirectorSlots& slots, TQM_Fight& fight, const TSceneCounterBlocks& due) {
  const bool snakes = fight.SnakeFlag != 0;
  if (due.Fast) {
    if (snakes) AdvanceSnakeStep(slots);
    const int32_t counter = slots.Value(TDirectorSlots::kTwelve9CounterSlot);
    if (fight.WarKind == kTwelve9Kind && counter > 0)
      slots.SetValue(TDirectorSlots::kTwelve9CounterSlot, (counter + 1) % kTwelve9Frames);
  }
  if (due.Medium && snakes) {
    AdvanceSnakeStep(slots);
    const int32_t frame = slots.Value(TDirectorSlots::kSnakeFrameSlot);
    slots.SetValue(TDirectorSlots::kSnakeFrameSlot, (frame + 1) % kSnakeFrames);
  }
}

void TQM::RunSceneEffects() {
  if (!fight_) return;
  const TSceneCounterBlocks due = DueCounterBlocks(CounterClock, MillisecondsSinceStart64());
  StepEffectPictureCounters(Slots, *fight_, due);
}

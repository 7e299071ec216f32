// The scene counters' step blocks and the effect pictures' counters.
#include "battle/presentation/scene_counters.h"

#include <algorithm>

#include "battle/battle_director.h"
#include "battle/battle_numbers.h"
#include "battle/fight_state.h"
#include "battle/presentation/art_effects.h"
#include "battle/presentation/director_slots.h"
#include "battle/presentation/effect_pictures.h"
#include "battle/presentation/my_image.h"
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
  // Both values are unsigned, so without this test an earlier clock would wrap the difference to a
  // huge number and the block would count as due.
  if (now < stamp) return false;
  due = now - stamp > period;
  if (due) stamp = now;
  return true;
}

void AdvanceSnakeStep(TDirectorSlots& slots) {
  const int32_t step = slots.Value(TDirectorSlots::kSnakeStepSlot);
  // The step stays at kLastSnakeStep once it gets there; nothing here sets it back.
  slots.SetValue(TDirectorSlots::kSnakeStepSlot, std::min(step + 1, kLastSnakeStep));
}

// counter + 1, back to `first` after `last`.
int32_t Cycle(int32_t counter, int32_t first, int32_t last) {
  // The test is >=, so a counter that somehow lies beyond `last` also returns to `first`. With 5
  // and 12, 11 gives 12 and 12 gives 5.
  return counter >= last ? first : counter + 1;
}

void CycleSlot(TDirectorSlots& slots, int32_t slot, int32_t first, int32_t last) {
  slots.SetValue(slot, Cycle(slots.Value(slot), first, last));
}

// A started run (above 0) moves on up to `last`, then goes to `after`.
void RunSlot(TDirectorSlots& slots, int32_t slot, int32_t last, int32_t after) {
  const int32_t value = slots.Value(slot);
  // Zero means idle and is left alone, so other code must set the slot above 0 to start a run.
  // `after` = 0 ends the run, while `after` = 1 starts it over.
  if (value > 0) slots.SetValue(slot, value >= last ? after : value + 1);
}

void CyclePicture(const TPictureFrameCounter& frameOf, const char* name, int32_t last) {
  // An empty std::function throws when called, so it is tested first; a null result means there is
  // no frame to move.
  if (uint16_t* frame = frameOf ? frameOf(name) : nullptr)
    *frame = static_cast<uint16_t>(Cycle(*frame, 0, last));
}

constexpr uint8_t kCounterBattleKind = 14;
constexpr int32_t kLastEffectFrame = 5;
constexpr uint64_t kTimedShowMs = 20000;

}  // namespace

TSceneCounterBlocks DueCounterBlocks(TSceneCounterClock& clock, uint64_t now) {
  TSceneCounterBlocks due;
  // TakeBlock returns true even when its block is not due, so the chain breaks only on a stamp
  // later than `now`. Blocks not reached keep their default of false.
  if (TakeBlock(clock.SlowStamp, kSlowPeriod, now, due.Slow) &&
      TakeBlock(clock.FastStamp, kFastPeriod, now, due.Fast))
    TakeBlock(clock.MediumStamp, kMediumPeriod, now, due.Medium);
  return due;
}

void StepEffectPictureCounters(TDirectorSlots& slots, TQM_Fight& fight, const TSceneCounterBlocks& due) {
  const bool snakes = fight.SnakeFlag != 0;
  if (due.Fast) {
    // The 200 ms block below moves the same step, so a call in which both blocks are due advances
    // it by two.
    if (snakes) AdvanceSnakeStep(slots);
    const int32_t counter = slots.Value(TDirectorSlots::kTwelve9CounterSlot);
    // 39 + 1 wraps to 0, and 0 fails the test above 0, so the counter rests there until something
    // sets it again.
    if (fight.WarKind == kTwelve9Kind && counter > 0)
      slots.SetValue(TDirectorSlots::kTwelve9CounterSlot, (counter + 1) % kTwelve9Frames);
  }
  if (due.Medium && snakes) {
    AdvanceSnakeStep(slots);
    const int32_t frame = slots.Value(TDirectorSlots::kSnakeFrameSlot);
    slots.SetValue(TDirectorSlots::kSnakeFrameSlot, (frame + 1) % kSnakeFrames);
  }
}

void StepSceneFrameCounters(TSceneFrameCounters& counters, TDirectorSlots& slots, TQM_Fight& fight,
                            const TSceneCounterBlocks& due, uint64_t now,
                            const TPictureFrameCounter& frameOf) {
  const bool teamBattle = fight.WarKind == kWarKindHeroBattle;
  if (due.Slow) counters.Slow = Cycle(counters.Slow, 0, 5);
  if (due.Fast) {
    counters.Glow = Cycle(counters.Glow, 0, 10);
    counters.SecondGlow = Cycle(counters.SecondGlow, 0, 28);
    CyclePicture(frameOf, "Status9", 11);
    CyclePicture(frameOf, "nBArt1", 5);
    CyclePicture(frameOf, "Twelve1", 7);
    for (size_t k = 0; k < fight.EffectPictureBytes.size(); ++k) {
      uint8_t& running = fight.EffectPictureBytes[k];
      uint16_t* frame = frameOf ? frameOf(k == 0 ? "Twelve13" : "Twelve14") : nullptr;
      // While the picture is missing the byte is left set, so the run waits for the picture
      // instead of ending unseen.
      if (running == 0 || frame == nullptr) continue;
      if (*frame < kLastEffectFrame) ++*frame;
      // Tested after the increment, so the step that takes the frame from 4 to 5 also clears the
      // second byte. The first byte is not cleared here: its frame holds at 5.
      if (k == 1 && *frame >= kLastEffectFrame) running = 0;
    }
    if (teamBattle) {
      CycleSlot(slots, kTeamCounterA, 0, 5);
      CycleSlot(slots, kTeamCounterB, 0, 41);
      RunSlot(slots, kTeamCounterC, 19, 0);
      RunSlot(slots, kTeamCounterD, 19, 0);
      CycleSlot(slots, kTeamCounterE, 0, 41);
      // Unlike C and D, which stop at 0 after 19, this one goes from 19 back to 1 and keeps
      // looping until its slot is set to 0.
      RunSlot(slots, kTeamCounterF, 19, 1);
    }
    // Not tied to the battle kind, but checked only when the 80 ms block is due. It runs after the
    // team counters, so the 0 it writes to F is not moved on in the same step.
    if (counters.TimedShow != 0 && now - counters.TimedShowStart > kTimedShowMs) {
      counters.TimedShow = 0;
      slots.SetValue(kTeamCounterF, 0);
    }
  }
  if (due.Medium) {
    if (teamBattle) CycleSlot(slots, kTeamCounterG, 0, 23);
    if (fight.WarKind == kCounterBattleKind && fight.BattleId == 1713200)
      counters.Battle1713200 = Cycle(counters.Battle1713200, 5, 12);
    if (fight.WarKind == kCounterBattleKind && fight.BattleId == 1713300)
      counters.Battle1713300 = Cycle(counters.Battle1713300, 0, 5);
  }
}

void TQM::RunSceneEffects() {
  if (!fight_) return;
  ScanArtEffects(*fight_);
  // One reading serves both the blocks and the timed show. DueCounterBlocks moves the stamps, so
  // it is called once per step and its result is shared by both step functions.
  const uint64_t now = MillisecondsSinceStart64();
  const TSceneCounterBlocks due = DueCounterBlocks(CounterClock, now);
  StepEffectPictureCounters(Slots, *fight_, due);
  // The picture is looked up by name at each use and no pointer to its counter is kept between
  // steps.
  StepSceneFrameCounters(FrameCounters, Slots, *fight_, due, now, [this](const char* name) -> uint16_t* {
    TMyImage* picture = Picture(name);
    return picture != nullptr ? &picture->FrameCounter : nullptr;
  });
}

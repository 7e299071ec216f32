// Fighter id resolution and the role values of battle kind 13, shared by the battle message handlers.
#include "battle/receiver_shared.h"

#include <algorithm>

#include "battle/fight_state.h"

FighterRef ResolveFighter(const TQM_Fight& fight, int32_t id) {
  if (fight.FighterCount == 0) return {};
  if (id >= kNpcIdBase) {
    const int32_t slot = (id % kNpcIdBase) / 100000;
    CheckRange(slot, 0, TQM_Fight::kCampSize - 1);
    const Human& npc = fight.CampTwo[static_cast<size_t>(slot)];
    if (npc.InUse && npc.Id == id) return {2, slot};
    return {};
  }
  // FighterCount may exceed the camp (it counts both camps); the search stays inside it.
  const int32_t count = std::min<int32_t>(fight.FighterCount, TQM_Fight::kCampSize);
  for (int32_t i = 0; i < count; ++i) {
    const Human& person = fight.CampOne[static_cast<size_t>(i)];
    if (person.InUse && person.Id == id) return {1, i};
  }
  return {};
}

bool IsTracedFighter(int32_t id) {
  constexpr int32_t kTraceIds[] = {10001, 10002, 10003};
  return std::find(std::begin(kTraceIds), std::end(kTraceIds), id) != std::end(kTraceIds);
}

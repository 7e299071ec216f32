// Tmav_HighLevelSkill's skill test: no practised advanced skill is kept yet, so none is held.
#include "features/growth/lifeskills/high_level_skill.h"

#include <algorithm>

bool Tmav_HighLevelSkill::HasSkillAtLevel(int32_t /*family*/, int32_t /*grade*/, int32_t /*level*/) {
  return false;
}

// --- lottery: a timed effect's entry is 9 bytes, its start tick the last four (little-endian).
namespace {
constexpr size_t kTimedEntrySize = 9;
constexpr size_t kTimedTickOffset = 5;
size_t TimedEntryStart(int32_t effect) {
  return static_cast<size_t>(effect - 1) * kTimedEntrySize;
}
}  // namespace

uint32_t Tmav_HighLevelSkill::TimedEffectTick(int32_t effect) {
  if (effect < 1 || effect > kTimedEffects) return 0;
  const size_t at = TimedEntryStart(effect) + kTimedTickOffset;
  uint32_t tick = 0;
  for (size_t i = 0; i < 4; ++i) tick |= static_cast<uint32_t>(TimedEntries[at + i]) << (8 * i);
  return tick;
}

void Tmav_HighLevelSkill::SetTimedEffectTick(int32_t effect, uint32_t tick) {
  if (effect < 1 || effect > kTimedEffects) return;
  const size_t at = TimedEntryStart(effect) + kTimedTickOffset;
  for (size_t i = 0; i < 4; ++i) TimedEntries[at + i] = static_cast<uint8_t>(tick >> (8 * i));
}

void Tmav_HighLevelSkill::ClearTimedEffect(int32_t effect) {
  if (effect < 1 || effect > kTimedEffects) return;
  const size_t at = TimedEntryStart(effect);
  std::fill_n(TimedEntries.begin() + static_cast<std::ptrdiff_t>(at), kTimedEntrySize, uint8_t{0});
}
// --- end lottery

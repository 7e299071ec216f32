// The advanced-skill model Tmav_HighLevelSkill as far as the composition lists need it: whether one of the
// character's practised advanced skills has a family and grade at a level. The model's practised-skill
// entries belong to the growth feature; until it keeps them, no entry is held and every answer is false.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class Tmav_HighLevelSkill {
 public:
  // True when one of the 16 practised-skill entries has the grade and the family (families 21, 22 and 23
  // stand for kinds 1, 2 and 3; families 20 and 24 match by grade alone) and at least the level.
  static bool HasSkillAtLevel(int32_t family, int32_t grade, int32_t level);
  // --- event codes: the model's 17 timed entries of 9 bytes, zeroed when the link moves to its second
  // socket.
  static constexpr size_t kTimedEntryBytes = 17 * 9;
  static inline std::array<uint8_t, kTimedEntryBytes> TimedEntries{};
  // --- end event codes
};

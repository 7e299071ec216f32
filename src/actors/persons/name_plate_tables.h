// The fixed tables of the name plates: the per-character settings they read, the built-in school names,
// the craft titles, the three honour titles, the guild badge places and the 56 marked name codes.
#pragma once

#include <cstdint>
#include <string>

// Per-character settings (Tqo_GameSet, asked through ShellServices->Option): name plates shown, and the
// craft-title line shown.
constexpr int32_t kNamePlateOption = 21;
constexpr int32_t kCraftTitleOption = 22;

// The schools whose names are built in.
constexpr uint16_t kFirstBuiltInSchool = 10;
constexpr uint16_t kLastBuiltInSchool = 41;
// The name of school 10..41; ERangeError outside.
const std::string& BuiltInSchoolName(int32_t school);

// Craft titles: prefix 0..25 by tens of (title number - 1), grade 0..9 by its units; ERangeError outside.
const std::string& CraftTitlePrefix(int32_t index);
const std::string& CraftTitleGrade(int32_t index);

// The titles of the three named title holders, in their order 0..2; ERangeError outside.
const std::string& HolderTitle(int32_t index);

// The guild badges: how far above the person the row starts for n badges (1..9), and the offset of
// badge number 1..13 (null outside the table).
int32_t GuildBadgeRowRise(int32_t badges);
struct TBadgeOffset {
  int32_t x;
  int32_t y;
};
const TBadgeOffset* GuildBadgeOffset(int32_t number);

// Whether the two-byte character is one of the 56 codes that names show as the middle dot at their ends.
bool IsMarkedNameCode(uint8_t lead, uint8_t trail);

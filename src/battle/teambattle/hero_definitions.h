// The team battle's data files: the 51 hero definitions of dat\Dota.dat (main attribute, four skills of
// five levels, name, attack range) and the 1,020 skill notes of dat\Dota_Note.DAT, with their reader.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/short_string.h"

#pragma pack(push, 1)
// One level of a hero skill (72 bytes); the level-1 entry also serves as the skill's header.
struct HeroSkillLevel {
  int32_t SkillId;
  ShortString<18> Name;
  uint8_t Kind;  // 1 passive, 2 active
  uint16_t MpCost;
  uint8_t CopiedByte;
  uint8_t Range;
  uint16_t Cooldown;  // seconds
  uint8_t RequiredLevel;
  uint8_t Shape;  // target shape
  std::array<uint8_t, 8> Unused32;
  int32_t Area;  // the skill command's area byte (0..255)
  std::array<uint8_t, 28> Unused44;

  // The area as the one byte a skill command carries: values outside 0..255 are held to that range.
  uint8_t AreaByte() const { return static_cast<uint8_t>(Area < 0 ? 0 : (Area > 255 ? 255 : Area)); }
};
static_assert(sizeof(HeroSkillLevel) == 72);
static_assert(offsetof(HeroSkillLevel, Name) == 4);
static_assert(offsetof(HeroSkillLevel, Kind) == 23);
static_assert(offsetof(HeroSkillLevel, MpCost) == 24);
static_assert(offsetof(HeroSkillLevel, Range) == 27);
static_assert(offsetof(HeroSkillLevel, Cooldown) == 28);
static_assert(offsetof(HeroSkillLevel, RequiredLevel) == 30);
static_assert(offsetof(HeroSkillLevel, Shape) == 31);
static_assert(offsetof(HeroSkillLevel, Area) == 40);

// One skill of a hero kind: its five levels (360 bytes).
using HeroSkillDefinition = std::array<HeroSkillLevel, 5>;
static_assert(sizeof(HeroSkillDefinition) == 360);

// One hero kind (1,473 bytes).
struct HeroDefinition {
  uint8_t Unused0;
  uint8_t MainAttribute;                      // 1 strength, 2 agility, 3 intelligence
  std::array<HeroSkillDefinition, 4> Skills;  // [skill - 1][level - 1]
  ShortString<16> Name;
  uint8_t AttackRange;
  std::array<uint8_t, 13> Unused1460;
};
static_assert(sizeof(HeroDefinition) == 1473);
static_assert(offsetof(HeroDefinition, Skills) == 2);
static_assert(offsetof(HeroDefinition, Name) == 1442);
static_assert(offsetof(HeroDefinition, AttackRange) == 1459);
#pragma pack(pop)

inline constexpr int32_t kHeroDefinitionCount = 51;
inline constexpr int32_t kSkillNoteCount = 1020;
inline constexpr size_t kHeroDefinitionFileBytes = kHeroDefinitionCount * sizeof(HeroDefinition);  // 75,123
inline constexpr size_t kSkillNoteFileBytes = kSkillNoteCount * sizeof(ShortString<100>);          // 103,020
static_assert(kHeroDefinitionFileBytes == 75123 && kSkillNoteFileBytes == 103020);

using THeroDefinitions = std::array<HeroDefinition, kHeroDefinitionCount>;
using TSkillNotes = std::array<ShortString<100>, kSkillNoteCount>;

// The tables as last read (zero until a complete file was read).
extern THeroDefinitions HeroDefinitions;
extern TSkillNotes SkillNotes;

// The definition of hero kind 1..51; null for any other kind (0, the random hero, included).
const HeroDefinition* HeroDefinitionOf(int32_t heroKind);
// The level entry of skill 1..4 at level 1..5 of a hero kind; null when any of the three is outside.
const HeroSkillLevel* HeroSkillLevelOf(int32_t heroKind, int32_t skill, int32_t level);
// The note that describes a hero kind's skill at a level: entry 20 (kind - 1) + 5 (skill - 1) + level;
// empty when the entry lies outside 1..1,020.
std::string SkillNoteOf(int32_t heroKind, int32_t skill, int32_t level);

// Reads the two files as wholes: the bytes are checked and decoded into a buffer first and swapped in
// only when complete, so a short or damaged file leaves the tables as they were. EInOutError for a file
// shorter than its table.
THeroDefinitions ReadHeroDefinitions(std::string_view bytes);
TSkillNotes ReadSkillNotes(std::string_view bytes);

// dat\Dota.dat and, only when that exists, dat\Dota_Note.DAT under the resource root into the tables;
// a missing file is skipped, a short one raises EInOutError and leaves its table unchanged.
void LoadTeamBattleDataFiles();

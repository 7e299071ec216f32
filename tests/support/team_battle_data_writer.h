// The team battle's data files for tests and fuzz seeds: dat\Dota.dat (51 hero definitions of 1,473
// bytes) and dat\Dota_Note.DAT (1,020 notes of 101 bytes). Hero 1 is filled: main attribute 2, skill 1 at
// level 1 (id 4079, kind 2, MP 10, range 3, cooldown 16, required level 1, shape 3, area 2), its name and
// attack range 1; note 1 describes that skill. A shorter size gives the truncated copy.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

inline constexpr size_t kTeamHeroFileBytes = 75123;
inline constexpr size_t kTeamNoteFileBytes = 103020;

std::string TeamHeroDefinitionsFile(size_t bytes = kTeamHeroFileBytes);
std::string TeamSkillNotesFile(size_t bytes = kTeamNoteFileBytes);

// A skill's level-1 entry (texts in code page 936); a skill id of 0 leaves the entry empty.
struct TeamSkillFixture {
  int32_t id = 0;
  std::string name;
  uint8_t kind = 0;  // 1 passive, 2 active
  uint16_t mpCost = 0;
  uint8_t copied = 0;
  uint8_t range = 0;
  uint16_t cooldown = 0;  // seconds
  uint8_t requiredLevel = 0;
  uint8_t shape = 0;
  int32_t area = 0;
  // The levels written (1..5): level L repeats level 1 with the required hero level raised by L - 1.
  uint8_t levels = 1;
};
struct TeamHeroFixture {
  uint8_t mainAttribute = 0;
  std::array<TeamSkillFixture, 4> skills{};
  std::string name;
  uint8_t attackRange = 0;
};
// Whole files: heroes[k] is hero kind k + 1 (the other kinds stay zero); each note (entry 1..1020, text)
// in its record.
std::string TeamHeroDefinitionsFileOf(const std::vector<TeamHeroFixture>& heroes);
std::string TeamSkillNotesFileOf(const std::vector<std::pair<int32_t, std::string>>& notes);

// The texts the files carry (code page 936).
std::string TeamFixtureHeroName();
std::string TeamFixtureSkillName();
std::string TeamFixtureNote();

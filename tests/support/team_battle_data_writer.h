// The team battle's data files for tests and fuzz seeds: dat\Dota.dat (51 hero definitions of 1,473
// bytes) and dat\Dota_Note.DAT (1,020 notes of 101 bytes). Hero 1 is filled: main attribute 2, skill 1 at
// level 1 (id 4079, kind 2, MP 10, range 3, cooldown 16, required level 1, shape 3, area 2), its name and
// attack range 1; note 1 describes that skill. A shorter size gives the truncated copy.
#pragma once

#include <cstddef>
#include <string>

inline constexpr size_t kTeamHeroFileBytes = 75123;
inline constexpr size_t kTeamNoteFileBytes = 103020;

std::string TeamHeroDefinitionsFile(size_t bytes = kTeamHeroFileBytes);
std::string TeamSkillNotesFile(size_t bytes = kTeamNoteFileBytes);

// The texts the files carry (code page 936).
std::string TeamFixtureHeroName();
std::string TeamFixtureSkillName();
std::string TeamFixtureNote();

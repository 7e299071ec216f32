// The pre-battle talk of the two battle kinds without a talk entry of their own (kind 6, a duel between
// persons, and kind 9) and the school tables it speaks from: a school's name, the NPC that speaks for
// it and its line, chosen by whether both sides share the school. School numbers are those of player
// records and of NPC records' school byte: 10 to 37 and 52 to 55.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class TQM_Fight;

// The name of a school; empty for any other number.
std::string SchoolName(int32_t school);
// The NPC that speaks for a school: school x 1000 + 1, but 10 -> 10002, 12 -> 12002, 23 -> 23005 and
// 25 -> 25002; 0 outside the schools.
int32_t SchoolSpeaker(int32_t school);
// The text number of a school's line when the other side is of another school or of the same one.
int32_t SchoolLine(int32_t school, bool sameSchool);

// The speaker 65535 (-1) is the narrator.
inline constexpr uint16_t kNarrator = 65535;

// What the duel's talk needs of the game: the school of a person by number (0 when the person is not
// in the scene) and the school name kept in the person's player record, the own role's id and school,
// and an NPC record's school byte by record index (0 outside the table).
struct TDuelSchools {
  std::function<int32_t(int32_t personNo)> PersonSchool;
  std::function<std::string(int32_t personNo)> PersonSchoolName;
  std::function<int32_t(int32_t npcIndex)> NpcSchool;
  int32_t OwnId = 0;
  int32_t OwnSchool = 0;
};
// The same from the running game: the school of the person's player record among the persons of the
// scene.
TDuelSchools GameDuelSchools();

// A combatant's school by its number (Id or PersonNo): 100,000,000 and above an NPC, whose school is
// its record's school byte at `npcIndex`; below, a person, the own role or one of the scene (0 when not
// in the scene). The name, speaker and line of that school; a person's name falls back to the school
// name its player record keeps.
int32_t SchoolOfCombatant(const TDuelSchools& schools, int32_t number, int32_t npcIndex);
std::string SchoolNameOfCombatant(const TDuelSchools& schools, int32_t number, int32_t npcIndex);
int32_t SpeakerOfCombatant(const TDuelSchools& schools, int32_t number, int32_t npcIndex);
int32_t LineOfCombatant(const TDuelSchools& schools, int32_t number, int32_t npcIndex, bool sameSchool);

// TQM.SetTalkForDuel: the talk list of kind 9 (the narrator's line 50475, then 38520's line 50476) or of
// kind 6 (the opponent's school line, the own one when both have a school or the opponent none, then
// the narrator's closing line 42234 for the same school, 42222 for others, and the end mark). An
// opponent is a present combatant with a person number that is not the own role's and a side other
// than the own fighter's: the first in the combined list is noted as the state's OpponentIndex (-1
// none), the last one's school speaks; the talk list is cleared first. Other kinds change nothing.
void SetTalkForDuel(TQM_Fight& fight, const TDuelSchools& schools);

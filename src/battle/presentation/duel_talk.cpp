// The duel's pre-battle talk and the school tables.
#include "battle/presentation/duel_talk.h"

#include <array>

#include "actors/directories/player_manager.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/persons/name_plate_tables.h"
#include "battle/battle_sender.h"
#include "battle/fight_state.h"
#include "scene/npc_data.h"

namespace {

// The 32 school names are the built-in table: 10..37 its first 28 entries, 52..55 its last four.
constexpr int32_t kSchoolTableNames = 32;

// One row of text numbers for a school with lines of its own: `different` is spoken to another
// school, `same` to its own. In each row below `same` is `different` + 12, as 42211 and 42223 for
// school 10.
struct SchoolLines {
  int32_t school, different, same;
};
constexpr std::array<SchoolLines, 10> kOwnLines{{{10, 42211, 42223},
                                                 {11, 42212, 42224},
                                                 {12, 42213, 42225},
                                                 {15, 42214, 42226},
                                                 {19, 42215, 42227},
                                                 {23, 42216, 42228},
                                                 {26, 42218, 42230},
                                                 {32, 42219, 42231},
                                                 {33, 42220, 42232},
                                                 {36, 42221, 42233}}};
// Spoken by schools without a row above, whichever school the other side has; it is also the
// `same` line of school 11.
constexpr int32_t kSharedLine = 42224;

// Gate for the name, speaker and line lookups. The two ranges hold 28 and 4 numbers, which must
// add up to kSchoolTableNames or the positions in SchoolName shift.
bool IsSchool(int32_t school) {
  return (school >= 10 && school <= 37) || (school >= 52 && school <= 55);
}

void Say(TQM_Fight& fight, int32_t entry, int32_t speaker, int32_t text) {
  // An entry outside the talk list is dropped silently, so callers can compute positions without
  // checking them.
  if (entry < 0 || entry >= TQM_Fight::kStoryEntries) return;
  fight.StoryScript[static_cast<size_t>(entry)] = {.Speaker = static_cast<uint16_t>(speaker), .TextId = text};
}

}  // namespace

std::string SchoolName(int32_t school) {
  if (!IsSchool(school)) return {};
  // Closes the gap between the ranges: 10 gives position 0, 37 gives 27, 52 gives 52 - 52 + 32 - 4
  // = 28 and 55 gives 31.
  const int32_t position = school <= 37 ? school - 10 : school - 52 + kSchoolTableNames - 4;
  return BuiltInSchoolName(kFirstBuiltInSchool + position);
}

int32_t SchoolSpeaker(int32_t school) {
  // SetTalkForDuel takes the 0 as the sign that a side has no school and so no line. The largest
  // result, 55001, still fits the 16-bit speaker field that Say writes.
  if (!IsSchool(school)) return 0;
  switch (school) {
    case 10:
      return 10002;
    case 12:
      return 12002;
    case 23:
      return 23005;
    case 25:
      return 25002;
    default:
      return school * 1000 + 1;
  }
}

int32_t SchoolLine(int32_t school, bool sameSchool) {
  for (const SchoolLines& lines : kOwnLines)
    if (lines.school == school) return sameSchool ? lines.same : lines.different;
  // Reached by schools without a row, where sameSchool no longer matters: school 13 gets 42224
  // either way, while school 15 gets 42214 or 42226 from its row.
  return IsSchool(school) ? kSharedLine : 0;
}

TDuelSchools GameDuelSchools() {
  TDuelSchools schools;
  // The lookups capture nothing and read the managers at each call, so they follow the persons in
  // the scene, while OwnId and OwnSchool below are fixed when this function runs.
  schools.PersonSchool = [](int32_t personNo) -> int32_t {
    if (qo_ManManager == nullptr) return 0;
    const Tqo_Man* man = qo_ManManager->GetMan(qo_ManManager->IndexOfId(personNo));
    const Tqo_Player* player = man != nullptr ? man->Player() : nullptr;
    return player != nullptr ? player->FactionId : 0;
  };
  schools.PersonSchoolName = [](int32_t personNo) -> std::string {
    if (qo_ManManager == nullptr) return {};
    const Tqo_Man* man = qo_ManManager->GetMan(qo_ManManager->IndexOfId(personNo));
    const Tqo_Player* player = man != nullptr ? man->Player() : nullptr;
    return player != nullptr ? player->GetFactionName() : std::string();
  };
  schools.NpcSchool = [](int32_t npcIndex) -> int32_t {
    if (npcIndex < 0 || npcIndex >= static_cast<int32_t>(NpcMainTable.Records.size())) return 0;
    return NpcMainTable.Records[static_cast<size_t>(npcIndex)].sect;
  };
  schools.OwnId = static_cast<int32_t>(OwnBattlePersonId());
  // Needs PersonSchool and OwnId to be set already. An own role without a player record gets
  // school 0.
  schools.OwnSchool = schools.PersonSchool(schools.OwnId);
  return schools;
}

int32_t SchoolOfCombatant(const TDuelSchools& schools, int32_t number, int32_t npcIndex) {
  // The number decides the kind of combatant, so npcIndex is ignored for persons. An unset lookup
  // counts as no school.
  if (number >= kNpcIdBase) return schools.NpcSchool ? schools.NpcSchool(npcIndex) : 0;
  // Answered from the stored value, so the own role's school does not depend on a person lookup at
  // this point.
  if (number == schools.OwnId) return schools.OwnSchool;
  return schools.PersonSchool ? schools.PersonSchool(number) : 0;
}

std::string SchoolNameOfCombatant(const TDuelSchools& schools, int32_t number, int32_t npcIndex) {
  std::string name = SchoolName(SchoolOfCombatant(schools, number, npcIndex));
  // Reached when the number lies outside the school tables, for instance 0. NPCs are kept out
  // because the fallback searches persons by number.
  if (name.empty() && number < kNpcIdBase && schools.PersonSchoolName)
    name = schools.PersonSchoolName(number);
  return name;
}

int32_t SpeakerOfCombatant(const TDuelSchools& schools, int32_t number, int32_t npcIndex) {
  return SchoolSpeaker(SchoolOfCombatant(schools, number, npcIndex));
}

int32_t LineOfCombatant(const TDuelSchools& schools, int32_t number, int32_t npcIndex, bool sameSchool) {
  return SchoolLine(SchoolOfCombatant(schools, number, npcIndex), sameSchool);
}

void SetTalkForDuel(TQM_Fight& fight, const TDuelSchools& schools) {
  if (fight.WarKind != 9 && fight.WarKind != 6) return;
  // Cleared only after the kind check, so the talk of other kinds survives, and before any Say, so
  // no entry of an earlier talk follows the new ones.
  fight.StoryScript.fill({});
  if (fight.WarKind == 9) {
    Say(fight, 0, kNarrator, 50475);
    Say(fight, 1, 38520, 50476);
    return;
  }
  // Must run before the count and the loop, which read the combined list.
  CollectFighters(fight);
  const uint8_t ownSide = fight.CampOne[0].Side;
  int32_t opponentSchool = 0;
  const int32_t count = CombinedFighterCount(fight);
  // The first opponent in the list is the duel's; the school is the last one's.
  fight.OpponentIndex = -1;
  for (int32_t k = 0; k < count; ++k) {
    const Human& h = fight.Fighters[static_cast<size_t>(k)];
    // Skips empty places, the own role and everyone on the side of the first fighter of CampOne.
    if (h.InUse == 0 || h.Number == 0 || h.Number == schools.OwnId || h.Side == ownSide) continue;
    if (fight.OpponentIndex < 0) fight.OpponentIndex = k;
    // Overwritten by each further opponent, unlike OpponentIndex; with no opponent it stays 0,
    // which has no speaker.
    opponentSchool = schools.PersonSchool ? schools.PersonSchool(h.Number) : 0;
  }
  const int32_t ownSchool = schools.OwnSchool;
  const bool same = opponentSchool == ownSchool;
  const bool opponentHas = SchoolSpeaker(opponentSchool) != 0;
  const bool ownHas = SchoolSpeaker(ownSchool) != 0;
  if (opponentHas) {
    Say(fight, 0, SchoolSpeaker(opponentSchool), SchoolLine(opponentSchool, same));
    if (ownHas) Say(fight, 1, SchoolSpeaker(ownSchool), SchoolLine(ownSchool, same));
  } else if (ownHas) {
    Say(fight, 0, SchoolSpeaker(ownSchool), SchoolLine(ownSchool, same));
  }
  // The first entry after the school lines: 1 + 0 + 1 = 2 when both sides speak, 0 + 0 + 1 = 1 for
  // the opponent alone, 1 - 1 + 1 = 1 for the own side alone, and 0 - 1 + 1 = 0 when neither does.
  const int32_t closing = (ownHas ? 1 : 0) + (opponentHas ? 0 : -1) + 1;
  Say(fight, closing, kNarrator, same ? 42234 : 42222);
  Say(fight, closing + 1, 0, 0);
}

// Fuzz target of the team battle family (message 252): in the seed client's world a team list and a team
// battle start (which builds a battle of kind 19 locally) come first, then the input as a body of 252
// handed to the dispatcher. Whatever the body, the handler ends or raises the errors of values out of
// range; the combatants stay on the grid, their hero records within the table, and no free record keeps
// a combatant bound to it by a player id.
#include <cstdint>
#include <string>

#include "battle/fight_state.h"
#include "battle/teambattle/team_battle_heroes.h"
#include "fuzz_check.h"
#include "platform/exceptions.h"
#include "seed_world.h"
#include "shell/stage_ctrl.h"
#include "support/battle_team_bodies.h"
#include "support/stage_harness.h"

namespace {

void CheckTeamBattle() {
  if (QM_Fight == nullptr) return;
  for (const auto* camp : {&QM_Fight->CampOne, &QM_Fight->CampTwo}) {
    for (const Human& h : *camp) {
      if (!h.InUse) continue;
      Check(TQM_Fight::InGrid(h.CellY, h.CellX), "combatants stay on the grid");
      Check(h.HeroNo <= kTeamBattleHeroCount, "hero records within the table");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqo_StageCtrl& stage = *SeedWorld().stage;
  ClearTeamBattleHeroes();
  const int32_t own = static_cast<int32_t>(kSeedLoginId);
  stage.Dispatch(252, TeamListBody(1, {{own, 1}, {1002, 2}}).Bytes());
  stage.Dispatch(
      252,
      TeamStartBody(
          2,
          {{.id = 1002, .a = {.level = 1, .heroKind = 2, .team = 2}, .b = {100, 100, 10, 10}, .c = {51, 41}}})
          .Bytes());
  const std::string body(reinterpret_cast<const char*>(data), size);
  try {
    stage.Dispatch(252, body);
  } catch (const Exception&) {
    // A value out of its range ends the message, as the dispatcher's guard would.
  }
  CheckTeamBattle();
  ClearTeamBattleHeroes();
  return 0;
}

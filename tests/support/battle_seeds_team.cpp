// Seeds of the server messages of the team battle family (252) and its battle start, each whole and cut
// short: the team list goes first so that the heroes' ids name records, and the start (which builds the
// battle locally) before the messages that act on the combatants.
#include "support/battle_team_bodies.h"
#include "support/second_level_seeds.h"

namespace {
constexpr uint8_t kSeedTeamBattle = 252;
}  // namespace

std::vector<ServerMessageSeed> TeamBattleSeeds() {
  const std::string list = TeamListBody(1, {{1001, 1}, {1002, 2}}).Bytes();
  const std::string start =
      TeamStartBody(
          2,
          {{.id = 1002, .a = {.level = 1, .heroKind = 2, .team = 2}, .b = {100, 100, 10, 10}, .c = {51, 41}}})
          .Bytes();
  std::vector<ServerMessageSeed> seeds;
  auto seed = [&](const std::string& name, const std::string& bytes) {
    seeds.push_back(
        {"252-" + name, {{kSeedTeamBattle, list}, {kSeedTeamBattle, start}, {kSeedTeamBattle, bytes}}});
  };
  for (const auto& [name, body] : TeamBattleWriterBodies()) {
    seed(name, body.Bytes());
    if (body.Size() > 1) seed(name + "-cut", body.Cut(1));
  }
  return seeds;
}

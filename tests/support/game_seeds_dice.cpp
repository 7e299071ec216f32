// Seeds of the server messages of the dice tables and the odd-or-even game, each whole and cut short: the
// single table's result with the table open, and every message of the team table with that table open
// (the own character's id in the confirmations, throws and departures where it matters).
#include "support/game_dice_bodies.h"
#include "support/second_level_seeds.h"

namespace {

constexpr uint8_t kSeedDiceOpen = 154;
constexpr uint8_t kSeedDiceResult = 155;
constexpr uint8_t kSeedTeamDice = 171;
constexpr int32_t kSeedTeamMate = 70001;

// The table of the kind opened, then the message.
ServerMessageSeed OpenTableSeed(std::string name, uint8_t table, uint8_t type, const std::string& body) {
  return {std::move(name), {{kSeedDiceOpen, DiceTableOpenBody(table).Bytes()}, {type, body}}};
}

}  // namespace

std::vector<ServerMessageSeed> GameDiceSeeds() {
  const int32_t own = static_cast<int32_t>(kSeedLoginId);
  const std::vector<std::pair<std::string, TFamilyBody>> team = {
      {"game-dice-team-confirmed", TeamDicePersonBody(1, own)},
      {"game-dice-team-left", TeamDicePersonBody(2, kSeedTeamMate)},
      {"game-dice-team-own-throw", TeamDiceThrowBody(own, 3, 4)},
      {"game-dice-team-odd-throw", TeamDiceThrowBody(kSeedTeamMate, 0, 9)},
      {"game-dice-team-stake", TeamDiceValueBody(4, 2000000000)},
      {"game-dice-team-money", TeamDiceValueBody(5, -1)},
      {"game-dice-team-turn", TeamDiceSignalBody(6)},
      {"game-dice-team-off", TeamDiceSignalBody(7)},
      {"game-dice-team-waiting", TeamDiceSignalBody(8)},
      {"game-dice-team-over", TeamDiceSignalBody(9)},
      {"game-dice-team-restake", TeamDiceRestakeBody(1, 70)},
      {"game-dice-team-restake-refused", TeamDiceRestakeBody(2)},
  };
  const TFamilyBody result = DiceResultBody(1, 7, 0, 1300);
  std::vector<ServerMessageSeed> seeds = {
      OpenTableSeed("game-dice-result", 1, kSeedDiceResult, result.Bytes()),
      OpenTableSeed("game-dice-result-cut", 1, kSeedDiceResult, result.Cut(1)),
  };
  for (const auto& [name, body] : team) {
    seeds.push_back(OpenTableSeed(name, 3, kSeedTeamDice, body.Bytes()));
    if (body.Size() > 1) seeds.push_back(OpenTableSeed(name + "-cut", 3, kSeedTeamDice, body.Cut(1)));
  }
  return seeds;
}

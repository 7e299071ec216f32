// Seeds of the server messages of Go, Gobang and Chinese chess, each whole and cut short. No server
// message opens a board table, so these run the tables' absence: every message is dropped except the
// player notice of 198, which is told without a table too.
#include "support/game_board_bodies.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> GameBoardSeeds() {
  constexpr uint8_t kSeedLeisure = 184;
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, body] : BoardGameSampleBodies()) {
    seeds.push_back(OneMessageSeed(std::string("game-board-") + name, kSeedLeisure, body.Bytes()));
    if (body.Size() > 1)
      seeds.push_back(OneMessageSeed(std::string("game-board-") + name + "-cut", kSeedLeisure, body.Cut(1)));
  }
  return seeds;
}

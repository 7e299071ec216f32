// Seeds of the server messages of chess-piece mahjong and the card table, each whole and cut short. No
// server message opens a chip table (the game-table lobby does), so the tables' messages arrive without
// their table and are dropped; a player leaving a chip table is told either way.
#include "support/game_chip_bodies.h"
#include "support/second_level_seeds.h"

namespace {

constexpr uint8_t kSeedTableFamily = 184;
constexpr int32_t kSeedOther = 2468;

}  // namespace

std::vector<ServerMessageSeed> GameChipSeeds() {
  const auto bodies = ChipTableSampleBodies(static_cast<int32_t>(kSeedLoginId), kSeedOther);
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, body] : bodies) {
    seeds.push_back(OneMessageSeed(name, kSeedTableFamily, body.Bytes()));
    seeds.push_back(OneMessageSeed(name + "-cut", kSeedTableFamily, body.Cut(1)));
  }
  return seeds;
}

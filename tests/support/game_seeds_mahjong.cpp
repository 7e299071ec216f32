// Seeds of the server messages of the mahjong table (184/51-65), each whole and cut short. No server
// message sits the player at a table (the lobby does), so the seeds reach the handlers' reading of the
// bodies that a running table would apply.
#include "support/game_mahjong_bodies.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> GameMahjongSeeds() {
  constexpr uint8_t kSeedLeisure = 184;
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, body] : MahjongSampleBodies(static_cast<int32_t>(kSeedLoginId))) {
    seeds.push_back(OneMessageSeed(name, kSeedLeisure, body.Bytes()));
    if (body.Size() > 1)
      seeds.push_back(OneMessageSeed(std::string(name) + "-cut", kSeedLeisure, body.Cut(1)));
  }
  return seeds;
}

// Seeds of the server messages of the mahjong table (184/51-65), each whole and cut short. No server
// message sits the player at a table (the lobby does), so the seeds reach the handlers' reading of the
// bodies that a running table would apply.
#include "support/game_mahjong_bodies.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> GameMahjongSeeds() {
  constexpr uint8_t kSeedLeisure = 184;
  constexpr int32_t kSeedOther = 1111;
  std::array<MjRevealed, 4> revealed{};
  revealed[0] = {{11, 12}, {5}};
  revealed[2] = {{}, {31, 31}};
  const std::vector<std::pair<std::string, TFamilyBody>> bodies = {
      {"mahjong-dice", MjDiceBody(2, 4, 6)},
      {"mahjong-deal", MjDealBody(static_cast<int32_t>(kSeedLoginId), 1, {0, 100, -100, 0},
                                  {1, 2, 3, 11, 12, 13, 21, 22, 23, 31, 31, 35, 35, 41})},
      {"mahjong-flowers", MjFlowersBody(2, {9, 19}, {42, 43})},
      {"mahjong-hand-over", MjHandOverBody(1, 5, {0, 10, 38}, revealed)},
      {"mahjong-drawn-game", MjHandOverBody(0)},
      {"mahjong-discard-kong", MjResultBody(55, 3, {21, 7})},
      {"mahjong-concealed-kong", MjResultBody(56, 2, {31, 8})},
      {"mahjong-pong", MjResultBody(57, 1, {35})},
      {"mahjong-draw", MjResultBody(58, 2, {17})},
      {"mahjong-discard", MjResultBody(59, 4, {5})},
      {"mahjong-chow", MjResultBody(60, 1, {5, 4, 6})},
      {"mahjong-turn", MjTurnBody(2, 60)},
      {"mahjong-next-hand", MjControlBody(1)},
      {"mahjong-added-kong", MjAddedKongBody(1, 35, 9)},
      {"mahjong-hand-scores", MjHandScoresBody({300, -100, -100, -100})},
      {"mahjong-other-dealer", MjDealBody(kSeedOther, 2)},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, body] : bodies) {
    seeds.push_back(OneMessageSeed(name, kSeedLeisure, body.Bytes()));
    seeds.push_back(OneMessageSeed(name + "-cut", kSeedLeisure, body.Cut(1)));
  }
  seeds.push_back(OneMessageSeed("mahjong-pass-request", kSeedLeisure, TFamilyBody(65).Bytes()));
  return seeds;
}

// The seeds of the fuzz target table_game_family, made from the families' body writers.
#include "support/table_game_seeds.h"

#include "support/game_board_bodies.h"
#include "support/game_mahjong_bodies.h"
#include "support/server_message_seeds.h"

namespace {

// Index of a kind in TableGameFuzzKinds.
char KindIndex(int32_t kind) {
  const std::vector<int32_t>& kinds = TableGameFuzzKinds();
  for (size_t i = 0; i < kinds.size(); ++i) {
    if (kinds[i] == kind) return static_cast<char>(i);
  }
  return 0;
}

// The board games' table by the body's name: chess, Go or Gobang (the leave notice goes to Go).
int32_t BoardKindOf(const std::string& name) {
  if (name.rfind("chess", 0) == 0) return 37;
  if (name.rfind("gobang", 0) == 0) return 39;
  return 36;
}

}  // namespace

const std::vector<int32_t>& TableGameFuzzKinds() {
  // Go, Chinese chess, Gobang, mahjong.
  static const std::vector<int32_t> kinds{36, 37, 39, 38};
  return kinds;
}

std::vector<TableGameSeed> TableGameFamilySeeds() {
  std::vector<TableGameSeed> seeds;
  for (const auto& [name, body] : BoardGameSampleBodies()) {
    const std::string index(1, KindIndex(BoardKindOf(name)));
    seeds.push_back({name, index + body.Bytes()});
    if (body.Size() > 1) seeds.push_back({std::string(name) + "-cut", index + body.Cut(1)});
  }
  const std::string mahjong(1, KindIndex(38));
  for (const auto& [name, body] : MahjongSampleBodies(static_cast<int32_t>(kSeedLoginId))) {
    seeds.push_back({name, mahjong + body.Bytes()});
    if (body.Size() > 1) seeds.push_back({std::string(name) + "-cut", mahjong + body.Cut(1)});
  }
  return seeds;
}

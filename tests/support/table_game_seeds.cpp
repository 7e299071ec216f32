// The seeds of the fuzz target table_game_family, made from the families' body writers.
#include "support/table_game_seeds.h"

#include "support/game_board_bodies.h"
#include "support/game_chip_bodies.h"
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
  if (name.rfind("chip-chess", 0) == 0) return 55;
  if (name.rfind("chip-card", 0) == 0) return 56;
  if (name.rfind("chess", 0) == 0) return 37;
  if (name.rfind("gobang", 0) == 0) return 39;
  return 36;
}

}  // namespace

std::string TableGameSeating(int32_t kind, int32_t own, int32_t other) {
  if (kind == 55) return ChessSeatsBody({{{other, own, 3, 4}, 20, 1, 100, 50, 7}}).Bytes();
  if (kind == 56) return CardSeatsBody({{{3, other, own, 4}, 15, 2, 10, 7}}).Bytes();
  return {};
}

const std::vector<int32_t>& TableGameFuzzKinds() {
  // Go, Chinese chess, Gobang, mahjong, chess-piece mahjong, cards.
  static const std::vector<int32_t> kinds{36, 37, 39, 38, 55, 56};
  return kinds;
}

std::vector<TableGameSeed> TableGameFamilySeeds() {
  std::vector<TableGameSeed> seeds;
  std::vector<std::pair<std::string, TFamilyBody>> bodies;
  for (const auto& [name, body] : BoardGameSampleBodies()) bodies.emplace_back(name, body);
  for (auto& chip : ChipTableSampleBodies(static_cast<int32_t>(kSeedLoginId), kTableGameOther))
    bodies.push_back(chip);
  for (const auto& [name, body] : bodies) {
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

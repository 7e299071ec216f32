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
  const int32_t own = static_cast<int32_t>(kSeedLoginId);
  const std::vector<std::pair<std::string, TFamilyBody>> bodies = {
      {"chip-chess-seats", ChessSeatsBody({{{kSeedOther, own, 3, 4}, 20, 1, 100, 50, 7}})},
      {"chip-chess-round", ChessRoundBody()},
      {"chip-chess-dealer", PlayerIdsBody(188, {own})},
      {"chip-chess-chips", ChipCountsBody(189, {{own, 5000}, {kSeedOther, 70}})},
      {"chip-chess-deal", ChessDealBody({1, 2, 3, 9, 14})},
      {"chip-chess-turn", PlayerIdsBody(191, {kSeedOther, own})},
      {"chip-chess-result", ChessResultBody({{own, kSeedOther, 0x25, 3}})},
      {"chip-chess-actions", IdBytesBody(193, {{own, 2}, {kSeedOther, 1}})},
      {"chip-chess-drawn", ChessDrawnBody(5)},
      {"chip-chess-discards", IdBytesBody(195, {{kSeedOther, 9}, {own, 4}})},
      {"chip-chess-reveal", ChessRevealBody({{own, {1, 2, 3, 5}, 5}})},
      {"chip-chess-emotes", IdBytesBody(197, {{kSeedOther, 3}})},
      {"chip-chess-leaving", TableLeaveBody(5, kSeedOther, 1)},
      {"chip-card-leaving", TableLeaveBody(6, own, 2)},
      {"chip-card-seats", CardSeatsBody({{{3, kSeedOther, own, 4}, 15, 2, 10, 7}})},
      {"chip-card-state", CardStateBody(1)},
      {"chip-card-chips", ChipCountsBody(201, {{own, 900}})},
      {"chip-card-deal", CardDealBody(4, {3, 14, 27, 40, 1, 2, 5, 6, 7, 8, 9, 10, 11})},
      {"chip-card-turn", PlayerIdsBody(203, {own})},
      {"chip-card-result", CardResultBody(own, 300, {{kSeedOther, 5, 4, 100}})},
      {"chip-card-play", CardPlayBody(kSeedOther, 2, 0, 11, 4, {13, 52})},
      {"chip-card-pass", CardPassBody(kSeedOther)},
      {"chip-card-emotes", IdBytesBody(206, {{kSeedOther, 9}})},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, body] : bodies) {
    seeds.push_back(OneMessageSeed(name, kSeedTableFamily, body.Bytes()));
    seeds.push_back(OneMessageSeed(name + "-cut", kSeedTableFamily, body.Cut(1)));
  }
  return seeds;
}

// Bodies of the mahjong table's messages, laid out as the server sends them.
#include "support/game_mahjong_bodies.h"

namespace {

// Lays out the table's messages as a sub-code followed by fields in a fixed order, with shared
// helpers appending tile lists and the four scores. The tile helper writes no length, so a builder
// whose message needs a count writes it just before calling the helper. The sample list at the end
// calls the builders with fixed values to feed the seeds.
constexpr int64_t kMjScoreShift = 60000;

void AddTiles(TFamilyBody& body, const MjTiles& tiles) {
  for (uint8_t tile : tiles) body.Byte(tile);
}

void AddScores(TFamilyBody& body, const MjScores& scores) {
  // Widening to 64 bits before adding keeps a score near the int32_t limit from overflowing. A
  // score of -100 is passed on as 59900.
  for (int32_t score : scores) body.Long(int64_t{score} + kMjScoreShift);
}

}  // namespace

TFamilyBody MjDiceBody(uint8_t first, uint8_t second, uint8_t third) {
  TFamilyBody body(51);
  body.Byte(first).Byte(second).Byte(third);
  return body;
}

TFamilyBody MjDealBody(int32_t dealer, uint8_t wind, const MjScores& scores, const MjTiles& tiles) {
  TFamilyBody body(52);
  body.Long(dealer).Byte(wind).Long(0);
  AddScores(body, scores);
  // The tiles come last and without a count, so their number shows only in the body's length.
  AddTiles(body, tiles);
  return body;
}

TFamilyBody MjFlowersBody(uint8_t seat, const MjTiles& replacements, const MjTiles& flowers) {
  TFamilyBody body(53);
  // One count serves both lists and is taken from the replacements, so pass as many flowers as
  // replacements. Replacements {9, 19} with flowers {42, 43} at seat 2 give 2, 2, 9, 19, 42, 43
  // after the sub-code.
  body.Byte(seat).Byte(static_cast<uint32_t>(replacements.size()));
  AddTiles(body, replacements);
  AddTiles(body, flowers);
  return body;
}

TFamilyBody MjHandOverBody(uint8_t winner, uint8_t tai, const MjTiles& patterns,
                           const std::array<MjRevealed, 4>& seats) {
  TFamilyBody body(54);
  body.Byte(winner);
  // A drawn game ends after the winner byte, and the other arguments are ignored.
  if (winner == 0) return body;
  body.Byte(tai).Byte(static_cast<uint32_t>(patterns.size()));
  AddTiles(body, patterns);
  // All four seats are written even when empty, since position alone tells whose tiles follow.
  // Pongs {11, 12} and single {5} give 2, 11, 12, 1, 5; an empty seat gives 0, 0.
  for (const MjRevealed& seat : seats) {
    body.Byte(static_cast<uint32_t>(seat.pongs.size()));
    AddTiles(body, seat.pongs);
    body.Byte(static_cast<uint32_t>(seat.singles.size()));
    AddTiles(body, seat.singles);
  }
  return body;
}

TFamilyBody MjResultBody(uint8_t subCode, uint8_t seat, const MjTiles& tiles, uint8_t result) {
  TFamilyBody body(subCode);
  // The result goes before the seat, the reverse of the parameter order: (59, 4, {5}) gives 59, 1,
  // 4, 5 with the default result.
  body.Byte(result).Byte(seat);
  AddTiles(body, tiles);
  return body;
}

TFamilyBody MjTurnBody(uint8_t seat, uint8_t tilesLeft) {
  TFamilyBody body(61);
  body.Byte(seat).Byte(tilesLeft);
  return body;
}

TFamilyBody MjControlBody(uint8_t code) {
  TFamilyBody body(62);
  body.Byte(code);
  return body;
}

TFamilyBody MjAddedKongBody(uint8_t seat, uint8_t tile, uint8_t replacement) {
  TFamilyBody body(63);
  body.Byte(seat).Byte(tile).Byte(replacement);
  return body;
}

TFamilyBody MjHandScoresBody(const MjScores& changes) {
  TFamilyBody body(64);
  AddScores(body, changes);
  return body;
}

std::vector<std::pair<const char*, TFamilyBody>> MahjongSampleBodies(int32_t ownId) {
  std::array<MjRevealed, 4> revealed{};
  revealed[0] = {{11, 12}, {5}};
  revealed[2] = {{}, {31, 31}};
  return {
      {"mahjong-dice", MjDiceBody(2, 4, 6)},
      {"mahjong-deal",
       MjDealBody(ownId, 1, {0, 100, -100, 0}, {1, 2, 3, 11, 12, 13, 21, 22, 23, 31, 31, 35, 35, 41})},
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
      {"mahjong-other-dealer", MjDealBody(1111, 2)},
      {"mahjong-pass-request", TFamilyBody(65)},
  };
}

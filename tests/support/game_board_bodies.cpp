// The board-game bodies of message 184.
#include "support/game_board_bodies.h"

namespace {

// Shared by Go (100) and Gobang (110), so a change of layout here changes both games. The calls
// append to the temporary in place, in the order written; std::move then lets the return value be
// built from it as an rvalue before the temporary ends with the statement.
TFamilyBody StoneGameNewBody(uint8_t subCode, uint8_t firstMover, int32_t score0, int32_t score1) {
  return std::move(TFamilyBody(subCode).Byte(firstMover).Long(score0).Long(score1));
}

// Shared by Go (101) and Gobang (111). The order of the calls is the order of the fields, and the
// time is the one field wider than a byte.
TFamilyBody StoneGameMoveBody(uint8_t subCode, uint8_t seat, uint8_t colour, uint8_t column, uint8_t row,
                              uint16_t seconds) {
  return std::move(TFamilyBody(subCode).Byte(seat).Byte(colour).Byte(column).Byte(row).Word(seconds));
}

TFamilyBody StoneGameStateBody(uint8_t subCode, uint8_t seat, uint8_t kind, int answer) {
  TFamilyBody body(subCode);
  body.Byte(seat).Byte(kind);
  // The answer is an int so that a negative value can mean "no byte", while 0 is still an answer
  // that is written: (2, 2, -1) ends after the kind, and (2, 2, 0) has one more byte, 0.
  if (answer >= 0) body.Byte(static_cast<uint32_t>(answer));
  return body;
}

}  // namespace

TFamilyBody ChessMoveBody(uint8_t piece, uint8_t from, uint8_t to, uint8_t captured) {
  return std::move(TFamilyBody(70).Byte(piece).Byte(from).Byte(to).Byte(captured));
}

// Serves the notices that consist of their sub-code alone; the caller picks it and nothing here
// checks it.
TFamilyBody ChessNoticeBody(uint8_t subCode) {
  return TFamilyBody(subCode);
}

TFamilyBody ChessDrawAnswerBody(uint8_t answer) {
  return std::move(TFamilyBody(73).Byte(answer));
}

TFamilyBody ChessGameEndBody(int32_t playerId, uint8_t reason) {
  return std::move(TFamilyBody(74).Long(playerId).Byte(reason));
}

// The fields go seat by seat, not seconds first and moves after: the sample (30, 4, 75, 3) is 30
// seconds and 4 moves, then 75 seconds and 3 moves.
TFamilyBody ChessClocksBody(uint16_t seconds0, uint8_t moves0, uint16_t seconds1, uint8_t moves1) {
  return std::move(TFamilyBody(75).Word(seconds0).Byte(moves0).Word(seconds1).Byte(moves1));
}

// Names the first mover by a four-byte player id, where the Go and Gobang bodies send a single
// byte.
TFamilyBody ChessNewGameBody(int32_t firstPlayerId, int32_t score0, int32_t score1) {
  return std::move(TFamilyBody(76).Long(firstPlayerId).Long(score0).Long(score1));
}

TFamilyBody GoNewGameBody(uint8_t firstMover, int32_t score0, int32_t score1) {
  return StoneGameNewBody(100, firstMover, score0, score1);
}

TFamilyBody GoMoveBody(uint8_t seat, uint8_t colour, uint8_t column, uint8_t row, uint16_t seconds) {
  return StoneGameMoveBody(101, seat, colour, column, row, seconds);
}

TFamilyBody GoCapturesBody(const std::vector<std::pair<uint8_t, uint8_t>>& points) {
  TFamilyBody body(102);
  // No count goes before the points: {3, 4} and {18, 18} become the bytes 3, 4, 18, 18, column
  // first. An empty list leaves the sub-code alone, which differs from the default argument's one
  // point (0, 0).
  for (const auto& [column, row] : points) body.Byte(column).Byte(row);
  return body;
}

TFamilyBody GoPassBody(uint8_t seat) {
  return std::move(TFamilyBody(103).Byte(seat));
}

TFamilyBody GoStateBody(uint8_t seat, uint8_t kind, int answer) {
  return StoneGameStateBody(104, seat, kind, answer);
}

TFamilyBody GoResultBody() {
  return TFamilyBody(105);
}

TFamilyBody GoKoBody(uint8_t column, uint8_t row) {
  return std::move(TFamilyBody(106).Byte(column).Byte(row));
}

TFamilyBody GobangNewGameBody(uint8_t firstMover, int32_t score0, int32_t score1) {
  return StoneGameNewBody(110, firstMover, score0, score1);
}

TFamilyBody GobangMoveBody(uint8_t seat, uint8_t colour, uint8_t column, uint8_t row, uint16_t seconds) {
  return StoneGameMoveBody(111, seat, colour, column, row, seconds);
}

TFamilyBody GobangWinnerBody(uint8_t seat) {
  return std::move(TFamilyBody(112).Byte(seat));
}

TFamilyBody GobangStateBody(uint8_t seat, uint8_t kind, int answer) {
  return StoneGameStateBody(113, seat, kind, answer);
}

TFamilyBody GobangResultBody() {
  return TFamilyBody(114);
}

// Has the same sub-code and layout as TableLeaveBody of the chip tables; only the kind byte tells
// the games apart.
TFamilyBody BoardLeaveBody(uint8_t kind, int32_t playerId, uint8_t reason) {
  return std::move(TFamilyBody(198).Byte(kind).Long(playerId).Byte(reason));
}

// The list is kept by hand, so a new builder needs its own entry here to reach the users of the
// samples. The two state entries differ on purpose of form: Go's passes -1 and has no answer byte,
// Gobang's passes 0 and has one.
std::vector<std::pair<const char*, TFamilyBody>> BoardGameSampleBodies() {
  return {
      {"chess-move", ChessMoveBody(12, 55, 46, 0)},
      {"chess-lost", ChessNoticeBody(71)},
      {"chess-draw-offer", ChessNoticeBody(72)},
      {"chess-draw-answer", ChessDrawAnswerBody(2)},
      {"chess-game-end", ChessGameEndBody(8642, 3)},
      {"chess-clocks", ChessClocksBody(30, 4, 75, 3)},
      {"chess-new-game", ChessNewGameBody(4321, 100, 200)},
      {"chess-play-again", ChessNoticeBody(77)},
      {"chess-check", ChessNoticeBody(78)},
      {"go-new-game", GoNewGameBody(1, 100, 200)},
      {"go-move", GoMoveBody(2, 2, 3, 4, 20)},
      {"go-captures", GoCapturesBody({{3, 4}, {18, 18}})},
      {"go-pass", GoPassBody(2)},
      {"go-state", GoStateBody(2, 2, -1)},
      {"go-result", GoResultBody()},
      {"go-ko", GoKoBody(3, 5)},
      {"gobang-new-game", GobangNewGameBody(2, 100, 200)},
      {"gobang-move", GobangMoveBody(2, 1, 9, 9, 5)},
      {"gobang-winner", GobangWinnerBody(1)},
      {"gobang-state", GobangStateBody(2, 2, 0)},
      {"gobang-result", GobangResultBody()},
      {"board-leave", BoardLeaveBody(1, 8642, 2)},
  };
}

// Message 184's board games: Chinese chess (70..78) on the chess board Tmav_ChessMan, Go (100..109) and
// Gobang (110..119) through the table games' service. The handlers carry the server's moves, clocks and
// results into the games; the rules, the drawing and the player's own moves are the games'. A message for
// a game whose table is not open is ignored.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/timers.h"
#include "features/games/chess_board.h"
#include "handlers/body_reader.h"
#include "handlers/leisure_rows.h"
#include "services/table_game_services.h"

namespace {

// The game kinds of the table games' service whose tables these messages need.
constexpr uint8_t kBoardGoKind = 1;
constexpr uint8_t kBoardGobangKind = 4;
// A chess piece's hit rectangle reaches this far from its position.
constexpr int32_t kBoardPieceWidth = 43;
constexpr int32_t kBoardPieceHeight = 47;
// Where a captured piece is put: off the board.
constexpr int32_t kBoardCapturedPlace = -100;
// The second seat sees the board turned: its point n is the first seat's 91 - n.
constexpr int32_t kBoardMirror = 91;
// Go and Gobang boards are 19 x 19: indices 0..18.
constexpr uint8_t kBoardLastIndex = 18;
constexpr uint8_t kBoardSeats = 2;
// Game-end reasons: 1 an illegal move, 2 leaving, 3 resigned, 4 out of time; reason 2 ends the question
// whether to play on.
constexpr uint8_t kBoardLastReason = 4;
constexpr uint8_t kBoardLeaving = 2;

int32_t BoardOwnId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

// --- Chinese chess --------------------------------------------------------------------------------------

// 70: piece, from-point, to-point and an optional captured piece (0 or absent: none), as the first seat
// numbers the points. Every number is checked before the board changes.
void HandleChessMove(TBodyReader& reader) {
  Tmav_ChessMan* board = mav_ChessMan;
  if (board == nullptr) return;
  const uint8_t pieceNumber = reader.Named("piece").Byte();
  int32_t fromNumber = reader.Named("from point").Byte();
  int32_t toNumber = reader.Named("to point").Byte();
  const uint8_t capturedNumber = reader.AtEnd() ? 0 : reader.Byte();
  if (board->ownFirst == 0) {
    fromNumber = kBoardMirror - fromNumber;
    toNumber = kBoardMirror - toNumber;
  }
  Tmav_ChessMan::TPiece& piece = board->Piece(pieceNumber);
  Tmav_ChessMan::TPoint& from = board->Point(fromNumber);
  Tmav_ChessMan::TPoint& to = board->Point(toNumber);
  Tmav_ChessMan::TPiece* captured = capturedNumber != 0 ? &board->Piece(capturedNumber) : nullptr;

  to.piece = from.piece;
  to.side = from.side;
  to.king = from.king;
  if (&from != &to) {
    from.piece = 0;
    from.side = 0;
    from.king = 0;
  }
  if (board->lastMoved >= 1 && board->lastMoved <= Tmav_ChessMan::kPieces)
    board->Piece(board->lastMoved).marker = 0;
  piece.marker = 1;
  piece.point = static_cast<uint8_t>(toNumber);
  piece.x = to.x;
  piece.y = to.y;
  piece.hit = {to.x, to.y, to.x + kBoardPieceWidth, to.y + kBoardPieceHeight};
  board->lastMoved = pieceNumber;
  if (captured != nullptr) {
    captured->captured = 1;
    captured->hit = {};
    captured->selected = 0;
    captured->marker = 0;
    captured->point = 0;
    captured->x = kBoardCapturedPlace;
    captured->y = kBoardCapturedPlace;
  }
  board->ownTurn = 1;
}

// 71, 72, 77, 78: the notices without a body.
template <uint8_t Tmav_ChessMan::*Flag>
void SetChessFlag(TBodyReader& /*reader*/) {
  if (mav_ChessMan != nullptr) mav_ChessMan->*Flag = 1;
}
constexpr auto HandleChessLost = SetChessFlag<&Tmav_ChessMan::lostNotice>;
constexpr auto HandleChessDrawOffer = SetChessFlag<&Tmav_ChessMan::drawOffer>;
constexpr auto HandleChessContinueQuestion = SetChessFlag<&Tmav_ChessMan::continueQuestion>;
constexpr auto HandleChessCheck = SetChessFlag<&Tmav_ChessMan::check>;

// 73: the opponent's answer to the own draw offer: 1 accepted, 2 refused.
void HandleChessDrawAnswer(TBodyReader& reader) {
  Tmav_ChessMan* board = mav_ChessMan;
  if (board == nullptr) return;
  const uint8_t answer = reader.Named("answer").Byte();
  if (answer == 1) {
    board->drawAccepted = 1;
  } else if (answer == 2) {
    board->drawRefused = 1;
  } else {
    return;
  }
  board->noticeTick = FrameTick;
}

// 74: the person whose game ended and the reason; the result line is the own player's or the opponent's.
void HandleChessGameEnd(TBodyReader& reader) {
  Tmav_ChessMan* board = mav_ChessMan;
  if (board == nullptr) return;
  const int32_t personId = reader.Named("person id").Long();
  const uint8_t reason = reader.Named("reason").Byte();
  board->gameEndId = personId;
  board->gameEndReason = reason;
  board->gameOver = 1;
  board->gameOverTick = FrameTick;
  board->results.fill(0);
  board->drawAccepted = 0;
  if (reason < 1 || reason > kBoardLastReason) return;
  const size_t opponentRows = personId == BoardOwnId() ? 0 : kBoardLastReason;
  board->results[opponentRows + reason - 1] = 1;
  if (reason == kBoardLeaving) board->continueQuestion = 0;
}

// 75: seconds used and moves made by the first seat, then by the second; the clock of the side that is
// not to move is frozen as text.
void HandleChessClocks(TBodyReader& reader) {
  Tmav_ChessMan* board = mav_ChessMan;
  if (board == nullptr) return;
  std::pair<uint16_t, uint8_t> seats[kBoardSeats];
  for (auto& [seconds, moves] : seats) {
    seconds = reader.Named("seconds used").Word();
    moves = reader.Named("moves made").Byte();
  }
  const size_t ownSeat = board->ownFirst != 0 ? 0 : 1;
  const uint32_t now = FrameTick;
  for (size_t side : {Tmav_ChessMan::kOwnSide, Tmav_ChessMan::kOtherSide}) {
    const auto& [seconds, moves] = seats[side == Tmav_ChessMan::kOwnSide ? ownSeat : 1 - ownSeat];
    board->clockStart[side] = now - static_cast<uint32_t>(seconds) * 1000u;
    board->moves[side] = moves;
  }
  const size_t frozen = board->ownTurn != 0 ? Tmav_ChessMan::kOtherSide : Tmav_ChessMan::kOwnSide;
  const int64_t elapsed = static_cast<uint32_t>(now - board->clockStart[frozen]);
  board->frozenClock = TableGameServices != nullptr
                           ? TableGameServices->FormatChessClock(elapsed, board->timeLimit)
                           : std::string();
}

// 76: a new game with the first player's id and the two seats' scores in seat order (the table shows the
// own seat's at the bottom); a negative score of the second seat is refused.
void HandleChessNewGame(TBodyReader& reader) {
  if (mav_ChessMan == nullptr) return;
  const int32_t firstPlayerId = reader.Named("first player id").Long();
  const int32_t firstValue = reader.Named("first value").Long();
  const int32_t secondValue = reader.Named("second value").Long();
  if (secondValue < 0) throw ERangeError("second seat's score below zero");
  if (TableGameServices != nullptr) TableGameServices->NewChessGame(firstPlayerId, firstValue, secondValue);
}

// --- Go and Gobang --------------------------------------------------------------------------------------

// The operations Go and Gobang share, one set per game.
struct TStoneGameCalls {
  uint8_t kind;
  void (TTableGameServices::*newGame)(uint8_t, int32_t, int32_t);
  void (TTableGameServices::*placeStone)(uint8_t, uint8_t, uint8_t, uint8_t);
  void (TTableGameServices::*setClock)(uint8_t, uint16_t);
  void (TTableGameServices::*showRequest)(uint8_t, uint8_t, bool, uint8_t);
  void (TTableGameServices::*gameOver)();
};
constexpr TStoneGameCalls kGoCalls{kBoardGoKind,
                                   &TTableGameServices::GoNewGame,
                                   &TTableGameServices::GoPlaceStone,
                                   &TTableGameServices::GoSetClock,
                                   &TTableGameServices::GoShowRequest,
                                   &TTableGameServices::GoGameOver};
constexpr TStoneGameCalls kGobangCalls{kBoardGobangKind,
                                       &TTableGameServices::GobangNewGame,
                                       &TTableGameServices::GobangPlaceStone,
                                       &TTableGameServices::GobangSetClock,
                                       &TTableGameServices::GobangShowRequest,
                                       &TTableGameServices::GobangGameOver};

// The game's table is open: its service is there to take the message.
TTableGameServices* StoneGameTable(uint8_t kind) {
  TTableGameServices* games = TableGameServices;
  return games != nullptr && games->GameTableExists(kind) ? games : nullptr;
}

// A seat as sent, 1..2; ERangeError for any other byte.
uint8_t ReadStoneSeat(TBodyReader& reader) {
  const uint8_t seat = reader.Named("seat").Byte();
  if (seat < 1 || seat > kBoardSeats) throw ERangeError("board game seat out of range");
  return seat;
}

// The seat as the games count it, 0..1.
uint8_t StoneSeatIndex(TBodyReader& reader) {
  return static_cast<uint8_t>(ReadStoneSeat(reader) - 1);
}

bool OnStoneBoard(uint8_t first, uint8_t second) {
  return first <= kBoardLastIndex && second <= kBoardLastIndex;
}

// A new game: the first mover and the seats' scores; a negative score of the second seat is refused.
void StoneNewGame(TTableGameServices& games, const TStoneGameCalls& calls, TBodyReader& reader) {
  const uint8_t firstMove = reader.Named("first move").Byte();
  const int32_t firstValue = reader.Named("first value").Long();
  const int32_t secondValue = reader.Named("second value").Long();
  if (secondValue < 0) throw ERangeError("second seat's score below zero");
  (games.*calls.newGame)(firstMove, firstValue, secondValue);
}

// A stone placed by a seat, then that seat's clock; a stone off the board is ignored.
void StonePlaced(TTableGameServices& games, const TStoneGameCalls& calls, TBodyReader& reader) {
  const uint8_t seat = StoneSeatIndex(reader);
  const uint8_t value = reader.Named("stone").Byte();
  const uint8_t first = reader.Named("first index").Byte();
  const uint8_t second = reader.Named("second index").Byte();
  const uint16_t seconds = reader.Named("seconds used").Word();
  if (!OnStoneBoard(first, second)) return;
  (games.*calls.placeStone)(seat, first, value, second);
  (games.*calls.setClock)(seat, seconds);
}

// Request kind 5 of Gobang comes without the third byte.
constexpr uint8_t kGobangRequestWithoutAnswer = 5;

// A request (seat, kind) or its answer: Go's third byte may be absent; Gobang's is there unless the kind
// is 5.
void StoneRequest(TTableGameServices& games, const TStoneGameCalls& calls, TBodyReader& reader) {
  const uint8_t seat = StoneSeatIndex(reader);
  const uint8_t kind = reader.Named("request kind").Byte();
  const bool hasAnswer = calls.kind == kBoardGoKind ? !reader.AtEnd() : kind != kGobangRequestWithoutAnswer;
  const uint8_t answer = hasAnswer ? reader.Named("answer").Byte() : 0;
  (games.*calls.showRequest)(seat, kind, hasAnswer, answer);
}

// 100..109, with the sub-code: 100 new game, 101 a stone, 102 captured stones, 103 a pass, 104 a request,
// 105 game over, 106 the ko point; 107..109 nothing.
void HandleGoMessage(uint8_t subCode, TBodyReader& reader) {
  TTableGameServices* games = StoneGameTable(kBoardGoKind);
  if (games == nullptr) return;
  switch (subCode) {
    case 100:
      StoneNewGame(*games, kGoCalls, reader);
      break;
    case 101:
      StonePlaced(*games, kGoCalls, reader);
      break;
    case 102: {
      // The stones up to the first point off the board (or a lone byte at the end) are removed; the rest
      // of the message is refused.
      std::vector<std::pair<uint8_t, uint8_t>> points;
      bool whole = true;
      while (!reader.AtEnd()) {
        if (reader.Remaining() < 2) {
          whole = false;
          break;
        }
        const uint8_t first = reader.Byte();
        const uint8_t second = reader.Byte();
        if (!OnStoneBoard(first, second)) {
          whole = false;
          break;
        }
        points.emplace_back(first, second);
      }
      games->GoRemoveStones(points, whole);
      if (!whole) throw ERangeError("captured stone off the board");
      break;
    }
    case 103:
      // Any byte: one that names neither seat shows the opponent's pass and gives nobody the move.
      games->GoPass(reader.Named("seat").Byte());
      break;
    case 104:
      StoneRequest(*games, kGoCalls, reader);
      break;
    case 105:
      games->GoGameOver();
      break;
    case 106: {
      const uint8_t first = reader.Named("first index").Byte();
      const uint8_t second = reader.Named("second index").Byte();
      if (OnStoneBoard(first, second)) games->GoSetKoPoint(first, second);
      break;
    }
    default:
      break;
  }
}

// 110..119, with the sub-code: 110 new game, 111 a stone, 112 a round won, 113 a request, 114 game over;
// 115..119 nothing.
void HandleGobangMessage(uint8_t subCode, TBodyReader& reader) {
  TTableGameServices* games = StoneGameTable(kBoardGobangKind);
  if (games == nullptr) return;
  switch (subCode) {
    case 110:
      StoneNewGame(*games, kGobangCalls, reader);
      break;
    case 111:
      StonePlaced(*games, kGobangCalls, reader);
      break;
    case 112:
      games->GobangRoundWon(StoneSeatIndex(reader));
      break;
    case 113:
      StoneRequest(*games, kGobangCalls, reader);
      break;
    case 114:
      games->GobangGameOver();
      break;
    default:
      break;
  }
}

constexpr TSubCodeRow kBoardGameRows[] = {
    {70, "HandleChessMove", 0, AfterSubCode<HandleChessMove>},
    {71, "HandleChessLost", 0, AfterSubCode<HandleChessLost>},
    {72, "HandleChessDrawOffer", 0, AfterSubCode<HandleChessDrawOffer>},
    {73, "HandleChessDrawAnswer", 0, AfterSubCode<HandleChessDrawAnswer>},
    {74, "HandleChessGameEnd", 0, AfterSubCode<HandleChessGameEnd>},
    {75, "HandleChessClocks", 0, AfterSubCode<HandleChessClocks>},
    {76, "HandleChessNewGame", 0, AfterSubCode<HandleChessNewGame>},
    {77, "HandleChessContinueQuestion", 0, AfterSubCode<HandleChessContinueQuestion>},
    {78, "HandleChessCheck", 0, AfterSubCode<HandleChessCheck>},
    {100, "HandleGoMessage", 0, WithSubCode<HandleGoMessage>, 109},
    {110, "HandleGobangMessage", 0, WithSubCode<HandleGobangMessage>, 119},
};

}  // namespace

std::span<const TSubCodeRow> BoardGameRows() {
  return kBoardGameRows;
}

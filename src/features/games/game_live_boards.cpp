// The board games' part of the games services: the game objects of Go (36), Chinese chess (37) and
// Gobang (39) behind the scene controller, the board tables' answers to message 184 and their shared
// message box.
#include <string>

#include "common/errors.h"
#include "common/message_fields.h"
#include "features/games/board_tables.h"
#include "features/games/chess_board.h"
#include "features/games/game_kinds.h"
#include "features/games/go_game.h"
#include "features/games/gobang_game.h"
#include "features/kit/game_live.h"

namespace {

// Connects the three board games to the scene controller and to the table messages. The scene side
// goes through the operation tables returned by BoardGameOps, the message side through the
// TTableGameLive members, and both work on the same globals B_GoGame, B_GoBang and mav_ChessMan. A
// null global means that no such table is open, and calls to the game object are then dropped. The
// game must therefore be created before its messages can have any effect.
constexpr int32_t kGoKind = 36;
constexpr int32_t kChessKind = 37;
constexpr int32_t kGobangKind = 39;
// Table kinds are a numbering of their own, apart from the scene kinds above: Gobang is 39 as a
// scene game but 4 as a table. Mixing them makes a lookup find nothing.
constexpr uint8_t kGoTable = 1;
constexpr uint8_t kChessTable = 2;
constexpr uint8_t kGobangTable = 4;

void CreateGoGame(int32_t /*first*/, int32_t /*second*/) {
  // A table already open stays.
  if (B_GoGame == nullptr) new TB_GoGame;
}

void FreeGoGame() {
  // Deleting a null pointer does nothing, so freeing without an open table is harmless.
  delete B_GoGame;
}

void PaintGoGame() {
  if (B_GoGame != nullptr) B_GoGame->PaintFrame();
}

void GoMouseDown(int32_t button, int32_t /*x*/, int32_t /*y*/) {
  // The position is dropped: MouseDown gets the button alone, unlike in Chinese chess, which gets
  // the position alone.
  if (B_GoGame != nullptr) B_GoGame->MouseDown(button);
}

// Operations not named here stay nullptr, so Go has no tick, move, release or key handling through
// this table.
constexpr TGameKindOps kGoOps{
    .create = CreateGoGame, .free = FreeGoGame, .paint = PaintGoGame, .mouseDown = GoMouseDown};

void CreateGobangGame(int32_t /*first*/, int32_t /*second*/) {
  if (B_GoBang == nullptr) new TB_GoBang;
}

void FreeGobangGame() {
  delete B_GoBang;
}

void PaintGobangGame() {
  if (B_GoBang != nullptr) B_GoBang->PaintFrame();
}

void GobangMouseDown(int32_t button, int32_t /*x*/, int32_t /*y*/) {
  if (B_GoBang != nullptr) B_GoBang->MouseDown(button);
}

constexpr TGameKindOps kGobangOps{.create = CreateGobangGame,
                                  .free = FreeGobangGame,
                                  .paint = PaintGobangGame,
                                  .mouseDown = GobangMouseDown};

void CreateChessGame(int32_t /*first*/, int32_t /*second*/) {
  // Chinese chess is set up in two steps: construction, then Create on the new object. The null
  // test keeps an open table from being replaced.
  if (mav_ChessMan == nullptr) (new Tmav_ChessMan)->Create();
}

void FreeChessGame() {
  delete mav_ChessMan;
}

void PaintChessGame() {
  if (mav_ChessMan != nullptr) mav_ChessMan->PaintFrame();
}

void ChessMouseDown(int32_t /*button*/, int32_t x, int32_t y) {
  // The button is not passed on, so a press acts the same whichever button the scene hands over.
  if (mav_ChessMan != nullptr) mav_ChessMan->MouseDown(x, y);
}

void ChessMouseMove(uint8_t /*shift*/, int32_t x, int32_t y) {
  if (mav_ChessMan != nullptr) mav_ChessMan->MouseMove(x, y);
}

void ChessMouseUp(int32_t x, int32_t y) {
  if (mav_ChessMan != nullptr) mav_ChessMan->MouseUp(x, y);
}

// The only board game here with move and release operations; a press, the moves and the release
// all reach the same object.
constexpr TGameKindOps kChessOps{.create = CreateChessGame,
                                 .free = FreeChessGame,
                                 .paint = PaintChessGame,
                                 .mouseDown = ChessMouseDown,
                                 .mouseMove = ChessMouseMove,
                                 .mouseUp = ChessMouseUp};

}  // namespace

const TGameKindOps* BoardGameOps(int32_t kind) {
  if (kind == kGoKind) return &kGoOps;
  if (kind == kChessKind) return &kChessOps;
  if (kind == kGobangKind) return &kGobangOps;
  return nullptr;
}

// Kinds of other families, such as 5 or 6, answer false, which lets the caller ask the next
// family.
bool BoardTableExists(uint8_t kind) {
  if (kind == kGoTable) return B_GoGame != nullptr;
  if (kind == kGobangTable) return B_GoBang != nullptr;
  if (kind == kChessTable) return mav_ChessMan != nullptr;
  return false;
}

void LeaveBoardTable(uint8_t kind, const std::string& data) {
  // Game kind, the player's id (not negative) and the reason.
  if (data.size() < 6) throw ERangeError("board table leave notice cut short");
  // Byte 0 is the kind, the id starts at byte 1 and the reason is byte 5, hence the minimum of 6
  // bytes. The kind is taken from the argument, not from byte 0.
  const int32_t playerId = ByteStringToLongInt(std::string_view(data).substr(1));
  const auto reason = static_cast<uint8_t>(data[5]);
  // Tested before any notice is given, so a rejected message changes nothing at the table.
  if (playerId < 0) throw ERangeError("board table leave notice with a negative id");
  // PlayerNotice is static and gets no object; whether the table is open is tested by the caller,
  // LeaveGameTable.
  if (kind == kGoTable) TB_GoGame::PlayerNotice(playerId, reason);
  if (kind == kGobangTable) TB_GoBang::PlayerNotice(playerId, reason);
  if (kind == kChessTable) Tmav_ChessMan::PlayerNotice(playerId, reason);
}

void TMiniGameLive::FreeGameMessageWindow() {
  FreeBoardGameMsgForm();
}

void TTableGameLive::NewChessGame(int32_t firstPlayerId, int32_t seat0Score, int32_t seat1Score) {
  // Chinese chess takes the id of the player who begins, while Go and Gobang take a one-byte
  // firstMove instead.
  if (mav_ChessMan != nullptr) mav_ChessMan->StartGame(firstPlayerId, seat0Score, seat1Score);
}

// Static formatting, so it works with no chess table open.
std::string TTableGameLive::FormatChessClock(int64_t elapsedMs, int32_t timeLimit) {
  return Tmav_ChessMan::WaitingClockText(elapsedMs, timeLimit);
}

void TTableGameLive::GoNewGame(uint8_t firstMove, int32_t seat0Score, int32_t seat1Score) {
  if (B_GoGame != nullptr) B_GoGame->StartGame(firstMove, seat0Score, seat1Score);
}

void TTableGameLive::GoPlaceStone(uint8_t seat, uint8_t column, uint8_t colour, uint8_t row) {
  // The colour stands between column and row. All four are bytes, so a swapped order would compile
  // without complaint.
  if (B_GoGame != nullptr) B_GoGame->ApplyMove(seat, column, colour, row);
}

void TTableGameLive::GoSetClock(uint8_t seat, uint16_t seconds) {
  // For Go the seconds are the time remaining; GobangSetClock passes its seconds on as time used.
  if (B_GoGame != nullptr) B_GoGame->SetRemainingTime(seat, seconds);
}

void TTableGameLive::GoRemoveStones(const std::vector<std::pair<uint8_t, uint8_t>>& points, bool whole) {
  if (B_GoGame != nullptr) B_GoGame->RemoveCaptured(points, whole);
}

void TTableGameLive::GoPass(uint8_t seat) {
  if (B_GoGame != nullptr) B_GoGame->OpponentPassed(seat);
}

void TTableGameLive::GoShowRequest(uint8_t seat, uint8_t kind, bool /*hasAnswer*/, uint8_t answer) {
  // hasAnswer is not forwarded, so HandleState receives the answer byte whether or not the message
  // carried one.
  if (B_GoGame != nullptr) B_GoGame->HandleState(seat, kind, answer);
}

void TTableGameLive::GoGameOver() {
  if (B_GoGame != nullptr) B_GoGame->ShowResult();
}

void TTableGameLive::GoSetKoPoint(uint8_t column, uint8_t row) {
  if (B_GoGame != nullptr) B_GoGame->SetKoPoint(column, row);
}

void TTableGameLive::GobangNewGame(uint8_t firstMove, int32_t seat0Score, int32_t seat1Score) {
  if (B_GoBang != nullptr) B_GoBang->StartGame(firstMove, seat0Score, seat1Score);
}

void TTableGameLive::GobangPlaceStone(uint8_t seat, uint8_t column, uint8_t colour, uint8_t row) {
  // The same argument order as for Go, with the colour between the coordinates.
  if (B_GoBang != nullptr) B_GoBang->ApplyMove(seat, column, colour, row);
}

void TTableGameLive::GobangSetClock(uint8_t seat, uint16_t seconds) {
  // Counts the opposite way to Go's clock: these are seconds already used.
  if (B_GoBang != nullptr) B_GoBang->SetUsedTime(seat, seconds);
}

void TTableGameLive::GobangRoundWon(uint8_t seat) {
  if (B_GoBang != nullptr) B_GoBang->GameWon(seat);
}

void TTableGameLive::GobangShowRequest(uint8_t seat, uint8_t kind, bool /*hasAnswer*/, uint8_t answer) {
  if (B_GoBang != nullptr) B_GoBang->HandleState(seat, kind, answer);
}

void TTableGameLive::GobangGameOver() {
  if (B_GoBang != nullptr) B_GoBang->ShowResult();
}

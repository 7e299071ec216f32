// The Go table: creation, a new game, the own stones and the server's echoes, captures, ko, passes, the
// clocks, the questions of a game and their answers, the results, the players' panel and the drawing.
#include "features/games/go_game.h"

#include "common/format.h"
#include "common/language.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "services/events.h"
#include "services/ticker.h"
#include "ui/window_manager.h"

// The table made last, not owned through this pointer; the constructor sets it and the destructor
// clears it.
TB_GoGame* B_GoGame = nullptr;

namespace {

constexpr int32_t kGoMovesPerCycle = 25;
constexpr int32_t kGoMsPerMinute = 60000;
constexpr uint8_t kGoRequestResign = 1;
constexpr uint8_t kGoRequestDraw = 2;
constexpr uint8_t kGoRequestAbort = 3;
constexpr uint8_t kGoRequestTimeOut = 4;

// The box's tags.
constexpr int32_t kGoTagResign = 1;
constexpr int32_t kGoTagDraw = 2;
constexpr int32_t kGoTagPass = 3;
constexpr int32_t kGoTagAbort = 4;
constexpr int32_t kGoTagPlayAgain = 5;
constexpr int32_t kGoTagOpponentLeft = 6;
constexpr int32_t kGoTagDrawAsked = 12;
constexpr int32_t kGoTagAbortAsked = 14;

// The state kinds of 184/104 the table handles itself.
constexpr uint8_t kGoStateAbort = 3;
constexpr uint8_t kGoStateOpponentLeft = 6;
constexpr uint8_t kGoStateFullBoard = 7;

constexpr TStoneTableLayout kGoLayout = {"BWBG1", 147, 195, 458, 450, 362};
// In the states list, positions 3, 6 and 7 hold Other; these are the kinds that HandleOwnState
// deals with, so a change to one must be matched in the other.
constexpr TStoneTableCodes kGoCodes = {
    .written = {TB_GoGame::kResigned, TB_GoGame::kDraw, TB_GoGame::kPlayAgain, TB_GoGame::kTimeOut},
    .requests = {kGoRequestResign, kGoRequestDraw},
    .tags = {kGoTagResign, kGoTagDraw, kGoTagPlayAgain, kGoTagOpponentLeft, kGoTagDrawAsked},
    .results = {TStoneResult::None, TStoneResult::Resigned, TStoneResult::Draw, TStoneResult::None,
                TStoneResult::Abort, TStoneResult::None, TStoneResult::TimeOut, TStoneResult::FullBoard},
    .states = {TStoneState::Other, TStoneState::Resigned, TStoneState::DrawAsked, TStoneState::Other,
               TStoneState::TimeOut, TStoneState::Leave, TStoneState::Other, TStoneState::Other},
};

}  // namespace

TB_GoGame::TB_GoGame() : TStoneTable(kGoLayout, kGoCodes) {
  active = 1;
  AddButton(simplified ? "BWHands" : "BWHand", 243, [this] { PassClick(); });
  AddButton(simplified ? "BWStops" : "BWStop", 291, [this] { AbortClick(); });
  box->Show(GB("胜利条件\r1.食子数大于对手\r或\r2.已方总棋子数>180"), 2, 0, nullptr);
  B_GoGame = this;
}

TB_GoGame::~TB_GoGame() {
  // An older table freed after a newer one was made must not clear the newer one's pointer.
  if (B_GoGame == this) B_GoGame = nullptr;
}

// An answer of 0 goes with a request of the player's own; 1 agrees to the opponent's request and 2
// refuses it.
void TB_GoGame::SendRequest(uint8_t kind, uint8_t answer) {
  // The builder adds 1 to the seat and puts its last two arguments the other way round.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendGoCmd82(BoardTableNumber(), ownSeat, answer, kind);
}

void TB_GoGame::SendPlayAgain(uint8_t answer) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendGoAnswer(BoardTableNumber(), answer);
}

// Whole seconds, rounded down: 754900 ms gives 12:34. Time below zero is shown as 0:00.
std::string TB_GoGame::ClockText(int32_t remainingMs) {
  const int32_t ms = remainingMs < 0 ? 0 : remainingMs;
  return Format("%d:%.2d", ms / kGoMsPerMinute, ms % kGoMsPerMinute / 1000);
}

void TB_GoGame::ResetPanel() {
  for (TSeat& seat : seats) {
    seat.moveText = Format("%d", kGoMovesPerCycle) + GB("手");
    // Reads the remaining time, so that must be set before the panel is reset.
    seat.clockText = ClockText(seat.remaining);
    seat.captureText = GB("食子:") + "0";
  }
  panel.sides[TGameHallPanel::kOwnSide].score.clear();
  panel.sides[TGameHallPanel::kOtherSide].score.clear();
  panel.sides[TGameHallPanel::kOwnSide].name = GB("我方");
  panel.sides[TGameHallPanel::kOtherSide].name = GB("对方");
}

void TB_GoGame::DrawSeatTexts() const {
  for (uint8_t s = 0; s < 2; ++s) {
    const TSeat& seat = seats[s];
    // The own seat is drawn at the bottom whichever seat number it has.
    const bool bottom = s == ownSeat;
    DrawBoardText(seat.scoreLabel, MakeBox(712 + s, bottom ? 403 : 43, 80, 16));
    DrawBoardText(seat.moveText, MakeBox(705, bottom ? 345 : 125, 80, 16));
    DrawBoardText(seat.clockText, MakeBox(742, bottom ? 345 : 125, 80, 16));
    DrawBoardText(seat.captureText, MakeBox(712, bottom ? 457 : 109, 80, 16));
  }
}

// The own seat, clocks and counters are set before BeginGame, so that it starts from the new
// game's values. The abort count starts again with each game.
void TB_GoGame::StartGame(uint8_t firstMover, int32_t seat0Score, int32_t seat1Score) {
  abortRequests = 0;
  ko = 0;
  ownSeat = OwnBoardSeat(ownSeat);
  for (TSeat& seat : seats) {
    seat.moves = kGoMovesPerCycle;
    seat.captures = 0;
    seat.stamp = FrameTick;
    // The table time is in minutes: 30 gives 1800000 ms.
    seat.remaining = BoardTableTime() * kGoMsPerMinute;
    seat.result = kNoResult;
  }
  BeginGame(firstMover, seat0Score, seat1Score);
}

void TB_GoGame::SetTurn(uint8_t seat) {
  if (seat > 1) return;
  if (seat == ownSeat) turnLabel.SetVisible(true);
  seats[seat].toMove = 1;
  seats[1 - seat].toMove = 0;
  // The clock runs from now, so the time spent waiting for the turn is not charged to this seat.
  seats[seat].stamp = FrameTick;
}

// The stone appears at once, without waiting for the server; the move count and the opponent's
// turn follow only with ApplyMove. The point must lie on the board, as it is not checked here.
void TB_GoGame::PlaceOwnStone(int32_t column, int32_t row) {
  if (ko != 0 && column == koColumn && row == koRow) {
    PostTicker(GB("此点为打劫点，下一手才能下"), 0);
    return;
  }
  board.At(column, row).state = ownColour;
  if (qo_MsgSender != nullptr) {
    qo_MsgSender->SendGoMove(BoardTableNumber(), ownSeat, ownColour, static_cast<uint8_t>(column),
                             static_cast<uint8_t>(row));
  }
  // The ko bars its point for one move only; having played elsewhere, the player may take it next
  // time.
  ko = 0;
  // This stops the own clock in UpdateClocks until SetTurn gives the turn back.
  seats[ownSeat].toMove = 0;
  turnLabel.SetVisible(false);
}

// Mind the order of the arguments: the colour stands between the column and the row. The ko is
// cleared even when the move is then rejected for its seat or point.
void TB_GoGame::ApplyMove(uint8_t seat, uint8_t column, uint8_t colour, uint8_t row) {
  ko = 0;
  if (seat > 1 || column >= TStoneBoard::kSize || row >= TStoneBoard::kSize) return;
  board.MarkLastMove(column, row);
  board.At(column, row).state = colour;
  TSeat& mover = seats[seat];
  mover.moves -= 1;
  // The count goes from 25 down to 1 and then starts again at 25, so 0 is not shown.
  if (mover.moves <= 0) mover.moves = kGoMovesPerCycle;
  mover.moveText = Format("%d", mover.moves) + GB("手");
  SetTurn(static_cast<uint8_t>(1 - seat));
}

void TB_GoGame::SetRemainingTime(uint8_t seat, uint16_t secondsUsed) {
  if (seat > 1) return;
  // The server sends the seconds used, not those left: 95 seconds at a 30 minute table leave
  // 1705000 ms, shown as 28:25.
  seats[seat].remaining = BoardTableTime() * kGoMsPerMinute - secondsUsed * 1000;
  seats[seat].clockText = ClockText(seats[seat].remaining);
}

void TB_GoGame::RemoveCaptured(const std::vector<std::pair<uint8_t, uint8_t>>& points, bool whole) {
  for (const auto& [column, row] : points) {
    if (column >= TStoneBoard::kSize || row >= TStoneBoard::kSize) break;
    TStonePoint& point = board.At(column, row);
    // An own stone taken counts for the opponent.
    seats[point.state == ownColour ? OtherSeat() : ownSeat].captures += 1;
    point.state = 0;
  }
  // A list ended by a point off the board leaves the texts as they were.
  if (!whole) return;
  for (TSeat& seat : seats) seat.captureText = GB("食子:") + Format("%d", seat.captures);
}

// The seat sent here counts from 1, while SetTurn counts from 0. So a pass by sent seat 1 gives
// the turn to seat 1, which is the other player. The player's own pass also hands over the turn
// here, but without the notice.
void TB_GoGame::OpponentPassed(uint8_t sentSeat) {
  ko = 0;
  if (sentSeat != ownSeat + 1) box->Show(GB("对方放弃这一手"), 2, 0, nullptr);
  if (sentSeat == 1) SetTurn(1);
  if (sentSeat == 2) SetTurn(0);
}

// Must follow the ApplyMove of the move that made the ko, since ApplyMove clears the mark.
void TB_GoGame::SetKoPoint(uint8_t column, uint8_t row) {
  if (column >= TStoneBoard::kSize || row >= TStoneBoard::kSize) return;
  ko = 1;
  koColumn = column;
  koRow = row;
}

void TB_GoGame::UpdateClocks() {
  if (active == 0) return;
  const uint32_t now = FrameTick;
  for (uint8_t s = 0; s < 2; ++s) {
    TSeat& seat = seats[s];
    // A stamp later than this frame is skipped, because the unsigned subtraction below would turn
    // it into a huge elapsed time.
    if (seat.toMove == 0 || seat.stamp > now) continue;
    const int64_t elapsed = now - seat.stamp;
    if (elapsed > seat.remaining) {
      seat.remaining = 0;
      // Each player reports only their own time-out; the opponent's clock just stands at zero
      // here.
      if (s == ownSeat && seat.moves != 0) {
        ClearResults();
        seat.result = kTimeOut;
        SendRequest(kGoRequestTimeOut, 0);
        // With the game inactive this method returns at its start, so the time-out is sent once.
        active = 0;
        seat.toMove = 0;
      }
    } else {
      seat.remaining = static_cast<int32_t>(seat.remaining - elapsed);
    }
    seat.clockText = ClockText(seat.remaining);
    seat.stamp = now;
  }
}

void TB_GoGame::PassClick() {
  // A pass can be asked for only in a running game and on the player's own turn; AnswerOwnQuestion
  // receives the reply under the pass tag.
  if (active == 0 || seats[ownSeat].toMove == 0) return;
  ClearResults();
  Ask(GB("确定要放弃这一手？"), 1, kGoTagPass);
}

void TB_GoGame::AbortClick() {
  AskLimitedRequest(abortRequests, GB("确定要中止？"), kGoTagAbort, GB("中断的次数已超过三次，无法再使用"));
}

// toMove stays set, so the own clock runs on until SetTurn hands the turn over.
void TB_GoGame::ConfirmPass() {
  ko = 0;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendGoCmd81(BoardTableNumber(), ownSeat);
  turnLabel.SetVisible(false);
}

// The Go table's own questions: the pass, the abort request and its answer, and the answers to the
// opponent's draw and abort requests, which ask to play again when agreed.
void TB_GoGame::AnswerOwnQuestion(bool ok, int32_t tag) {
  switch (tag) {
    case kGoTagPass:
      if (ok) ConfirmPass();
      return;
    case kGoTagAbort:
      if (!ok) return;
      seats[ownSeat].result = kAbort;
      // Counted only when the player confirms; AbortClick passes this count on with the next
      // question.
      ++abortRequests;
      SendRequest(kGoRequestAbort, 0);
      return;
    case kGoTagDrawAsked:
    case kGoTagAbortAsked: {
      const uint8_t kind = tag == kGoTagDrawAsked ? kGoRequestDraw : kGoRequestAbort;
      SendRequest(kind, ok ? 1 : 2);
      if (ok) Ask(GB("是否再玩一局？"), 1, kGoTagPlayAgain);
      return;
    }
    default:
      return;
  }
}

// The Go table's own state kinds: the abort request, the opponent gone (the leave messages go at once;
// the box's OK then leaves) and 181 stones reached.
void TB_GoGame::HandleOwnState(uint8_t seat, uint8_t kind, uint8_t answer) {
  switch (kind) {
    case kGoStateAbort:
      SeatRequest(seat, answer, kAbort, GB("对方要求中止，同意吗？"), kGoTagAbortAsked);
      return;
    case kGoStateOpponentLeft:
      OpponentLeft(kGoTagOpponentLeft);
      SendBoardLeaveMessages();
      return;
    case kGoStateFullBoard:
      SeatEnded(seat, kFullBoard);
      return;
    default:
      return;
  }
}

void TB_GoGame::PlayerNotice(int32_t playerId, uint8_t reason) {
  // Works through the global pointer, so a notice that comes while no table exists passes a null
  // panel.
  StoneTablePlayerNotice(B_GoGame != nullptr ? &B_GoGame->panel : nullptr, playerId, reason);
}

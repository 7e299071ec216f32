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

TB_GoGame* B_GoGame = nullptr;

namespace {

constexpr int32_t kGoMovesPerCycle = 25;
constexpr int32_t kGoMsPerMinute = 60000;
constexpr uint8_t kGoRequestResign = 1;
constexpr uint8_t kGoRequestDraw = 2;
constexpr uint8_t kGoRequestAbort = 3;
constexpr uint8_t kGoRequestTimeOut = 4;
constexpr uint8_t kGoRequestLimit = 3;

// The box's tags.
constexpr int32_t kGoTagResign = 1;
constexpr int32_t kGoTagDraw = 2;
constexpr int32_t kGoTagPass = 3;
constexpr int32_t kGoTagAbort = 4;
constexpr int32_t kGoTagPlayAgain = 5;
constexpr int32_t kGoTagOpponentLeft = 6;
constexpr int32_t kGoTagDrawAsked = 12;
constexpr int32_t kGoTagAbortAsked = 14;

}  // namespace

TB_GoGame::TB_GoGame() : board("BWBG1") {
  box = &MakeBoardGameMsgForm();
  simplified = IsSimplifiedChinese(false);
  active = 1;
  Tqo_MrgFile* archive = board.archive.get();
  resignButton = MakeBoardButton(archive, simplified ? "chess3s" : "chess3", 147, [this] { ResignClick(); });
  drawButton =
      MakeBoardButton(archive, simplified ? "chess2s" : "chess2", 195, [this] { DrawRequestClick(); });
  passButton = MakeBoardButton(archive, simplified ? "BWHands" : "BWHand", 243, [this] { PassClick(); });
  abortButton = MakeBoardButton(archive, simplified ? "BWStops" : "BWStop", 291, [this] { AbortClick(); });
  MakeTurnLabel(turnLabel, 458, 450);
  box->Show(GB("胜利条件\r1.食子数大于对手\r或\r2.已方总棋子数>180"), 2, 0, nullptr);
  B_GoGame = this;
}

TB_GoGame::~TB_GoGame() {
  if (B_GoGame == this) B_GoGame = nullptr;
}

void TB_GoGame::Ask(const std::string& text, uint8_t mode, int32_t tag) {
  box->Show(text, mode, tag, [this](TObject*, bool ok, int32_t answerTag) { AnswerBox(ok, answerTag); });
}

void TB_GoGame::ClearResults() {
  for (TSeat& seat : seats) seat.result = kNoResult;
}

void TB_GoGame::SendRequest(uint8_t kind, uint8_t answer) {
  // The builder adds 1 to the seat and puts its last two arguments the other way round.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendGoCmd82(BoardTableNumber(), ownSeat, answer, kind);
}

void TB_GoGame::SendPlayAgain(uint8_t answer) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendGoAnswer(BoardTableNumber(), answer);
}

std::string TB_GoGame::ClockText(int32_t remainingMs) {
  const int32_t ms = remainingMs < 0 ? 0 : remainingMs;
  return Format("%d:%.2d", ms / kGoMsPerMinute, ms % kGoMsPerMinute / 1000);
}

void TB_GoGame::PlacePanel() {
  TGameHallPanel::TSide& own = panel.sides[TGameHallPanel::kOwnSide];
  TGameHallPanel::TSide& other = panel.sides[TGameHallPanel::kOtherSide];
  own.nameBox = MakeBox(709, 362, 80, 16);
  own.scoreBox = MakeBox(711, 361, 75, 20);
  own.portraitBox = MakeBox(718, 389, 65, 64);
  other.nameBox = MakeBox(709, 11, 80, 16);
  other.scoreBox = MakeBox(711, 17, 75, 20);
  other.portraitBox = MakeBox(718, 37, 65, 64);
}

void TB_GoGame::ResetPanel() {
  for (TSeat& seat : seats) {
    seat.moveText = Format("%d", kGoMovesPerCycle) + GB("手");
    seat.clockText = ClockText(seat.remaining);
    seat.captureText = GB("食子:") + "0";
    seat.scoreLabel = GB("目前积分");
  }
  PlacePanel();
  panel.sides[TGameHallPanel::kOwnSide].score.clear();
  panel.sides[TGameHallPanel::kOtherSide].score.clear();
  panel.sides[TGameHallPanel::kOwnSide].name = GB("我方");
  panel.sides[TGameHallPanel::kOtherSide].name = GB("对方");
}

void TB_GoGame::DrawPanel() const {
  panel.DrawNamesAndScores();
  for (uint8_t s = 0; s < 2; ++s) {
    const TSeat& seat = seats[s];
    const bool bottom = s == ownSeat;
    DrawBoardText(seat.scoreLabel, MakeBox(712 + s, bottom ? 403 : 43, 80, 16));
    DrawBoardText(seat.moveText, MakeBox(705, bottom ? 345 : 125, 80, 16));
    DrawBoardText(seat.clockText, MakeBox(742, bottom ? 345 : 125, 80, 16));
    DrawBoardText(seat.captureText, MakeBox(712, bottom ? 457 : 109, 80, 16));
  }
  panel.DrawFrames();
}

void TB_GoGame::StartGame(uint8_t firstMover, int32_t seat0Score, int32_t seat1Score) {
  active = 1;
  turnLabel.SetVisible(false);
  board.lastMove->visible = false;
  drawRequests = 0;
  abortRequests = 0;
  ko = 0;
  ownSeat = OwnBoardSeat(ownSeat);
  for (TSeat& seat : seats) {
    seat.moves = kGoMovesPerCycle;
    seat.captures = 0;
    seat.stamp = FrameTick;
    seat.remaining = BoardTableTime() * kGoMsPerMinute;
    seat.result = kNoResult;
  }
  if (firstMover == 1) {
    ownColour = ownSeat == 0 ? 1 : 2;
    SetTurn(0);
  } else if (firstMover == 2) {
    ownColour = ownSeat == 0 ? 2 : 1;
    SetTurn(1);
  }
  board.Clear();
  ResetPanel();
  panel.sides[TGameHallPanel::kOwnSide].score = Format("%d", ownSeat == 0 ? seat0Score : seat1Score);
  panel.sides[TGameHallPanel::kOtherSide].score = Format("%d", ownSeat == 0 ? seat1Score : seat0Score);
  panel.LoadPlayers();
}

void TB_GoGame::SetTurn(uint8_t seat) {
  if (seat > 1) return;
  if (seat == ownSeat) turnLabel.SetVisible(true);
  seats[seat].toMove = 1;
  seats[1 - seat].toMove = 0;
  seats[seat].stamp = FrameTick;
}

void TB_GoGame::MouseDown(int32_t button) {
  if (button != mbLeft) return;
  if (PressBoardWidget(*box)) {
    if (leaving) LeaveBoardGame();
    return;
  }
  if (seats[ownSeat].toMove == 0 || box->visible || active == 0) return;
  int32_t column = 0;
  int32_t row = 0;
  if (!board.FindPoint(BoardMouseX(), BoardMouseY(), true, column, row)) return;
  if (ko != 0 && column == koColumn && row == koRow) {
    PostTicker(GB("此点为打劫点，下一手才能下"), 0);
    return;
  }
  board.At(column, row).state = ownColour;
  if (qo_MsgSender != nullptr) {
    qo_MsgSender->SendGoMove(BoardTableNumber(), ownSeat, ownColour, static_cast<uint8_t>(column),
                             static_cast<uint8_t>(row));
  }
  ko = 0;
  seats[ownSeat].toMove = 0;
  turnLabel.SetVisible(false);
}

void TB_GoGame::ApplyMove(uint8_t seat, uint8_t column, uint8_t colour, uint8_t row) {
  ko = 0;
  if (seat > 1 || column >= TStoneBoard::kSize || row >= TStoneBoard::kSize) return;
  board.MarkLastMove(column, row);
  board.At(column, row).state = colour;
  TSeat& mover = seats[seat];
  mover.moves -= 1;
  if (mover.moves <= 0) mover.moves = kGoMovesPerCycle;
  mover.moveText = Format("%d", mover.moves) + GB("手");
  SetTurn(static_cast<uint8_t>(1 - seat));
}

void TB_GoGame::SetRemainingTime(uint8_t seat, uint16_t secondsUsed) {
  if (seat > 1) return;
  seats[seat].remaining = BoardTableTime() * kGoMsPerMinute - secondsUsed * 1000;
  seats[seat].clockText = ClockText(seats[seat].remaining);
}

void TB_GoGame::RemoveCaptured(const std::vector<std::pair<uint8_t, uint8_t>>& points) {
  for (const auto& [column, row] : points) {
    if (column >= TStoneBoard::kSize || row >= TStoneBoard::kSize) break;
    TStonePoint& point = board.At(column, row);
    // An own stone taken counts for the opponent.
    seats[point.state == ownColour ? OtherSeat() : ownSeat].captures += 1;
    point.state = 0;
  }
  for (TSeat& seat : seats) seat.captureText = GB("食子:") + Format("%d", seat.captures);
}

void TB_GoGame::OpponentPassed(uint8_t sentSeat) {
  ko = 0;
  if (sentSeat != ownSeat + 1) box->Show(GB("对方放弃这一手"), 2, 0, nullptr);
  if (sentSeat == 1) SetTurn(1);
  if (sentSeat == 2) SetTurn(0);
}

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
    if (seat.toMove == 0 || seat.stamp > now) continue;
    const int64_t elapsed = now - seat.stamp;
    if (elapsed > seat.remaining) {
      seat.remaining = 0;
      if (s == ownSeat && seat.moves != 0) {
        ClearResults();
        seat.result = kTimeOut;
        SendRequest(kGoRequestTimeOut, 0);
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

void TB_GoGame::ResignClick() {
  if (active == 0) return;
  ClearResults();
  Ask(GB("确定要认输？"), 1, kGoTagResign);
}

void TB_GoGame::DrawRequestClick() {
  if (active == 0) return;
  if (drawRequests < kGoRequestLimit) {
    ClearResults();
    Ask(GB("确定要求和？"), 1, kGoTagDraw);
  } else {
    box->Show(GB("求和的次数已超过三次，无法再使用"), 0, 0, nullptr);
  }
}

void TB_GoGame::PassClick() {
  if (active == 0 || seats[ownSeat].toMove == 0) return;
  ClearResults();
  Ask(GB("确定要放弃这一手？"), 1, kGoTagPass);
}

void TB_GoGame::AbortClick() {
  if (active == 0) return;
  if (abortRequests < kGoRequestLimit) {
    ClearResults();
    Ask(GB("确定要中止？"), 1, kGoTagAbort);
  } else {
    box->Show(GB("中断的次数已超过三次，无法再使用"), 0, 0, nullptr);
  }
}

void TB_GoGame::ConfirmPass() {
  ko = 0;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendGoCmd81(BoardTableNumber(), ownSeat);
  turnLabel.SetVisible(false);
}

void TB_GoGame::AnswerBox(bool ok, int32_t tag) {
  TSeat& own = seats[ownSeat];
  switch (tag) {
    case kGoTagResign:
      if (!ok) return;
      own.result = kResigned;
      active = 0;
      SendRequest(kGoRequestResign, 0);
      return;
    case kGoTagDraw:
      if (!ok) return;
      own.result = kDraw;
      ++drawRequests;
      SendRequest(kGoRequestDraw, 0);
      return;
    case kGoTagPass:
      if (ok) ConfirmPass();
      return;
    case kGoTagAbort:
      if (!ok) return;
      own.result = kAbort;
      ++abortRequests;
      SendRequest(kGoRequestAbort, 0);
      return;
    case kGoTagPlayAgain:
      if (ok) {
        SendPlayAgain(1);
        own.result = kPlayAgain;
        active = 0;
      } else {
        SendPlayAgain(2);
        leaving = true;
      }
      return;
    case kGoTagOpponentLeft:
      if (ok) leaving = true;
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

void TB_GoGame::HandleState(uint8_t seat, uint8_t kind, uint8_t answer) {
  if (seat > 1) return;
  TSeat& own = seats[ownSeat];
  switch (kind) {
    case 1:
      seats[seat].result = kResigned;
      active = 0;
      return;
    case 2:
    case 3: {
      if (seat == ownSeat) return;
      const uint8_t asked = kind == 2 ? kDraw : kAbort;
      if (own.result == asked) {
        if (answer == 1) active = 0;
        if (answer == 2) box->Show(GB("对方不答应，游戏继续。"), 2, 0, nullptr);
        return;
      }
      ClearResults();
      seats[seat].result = asked;
      if (kind == 2) {
        Ask(GB("要求和局...，同意吗？"), 1, kGoTagDrawAsked);
      } else {
        Ask(GB("对方要求中止，同意吗？"), 1, kGoTagAbortAsked);
      }
      return;
    }
    case 4:
      ClearResults();
      seats[seat].result = kTimeOut;
      active = 0;
      return;
    case 5:
      LeaveBoardGame();
      return;
    case 6:
      active = 0;
      Ask(GB("对方已离开此局"), 2, kGoTagOpponentLeft);
      SendBoardLeaveMessages();
      return;
    case 7:
      ClearResults();
      seats[seat].result = kFullBoard;
      active = 0;
      return;
    default:
      return;
  }
}

namespace {

TStoneResult GoResult(uint8_t code) {
  switch (code) {
    case TB_GoGame::kResigned:
      return TStoneResult::Resigned;
    case TB_GoGame::kDraw:
      return TStoneResult::Draw;
    case TB_GoGame::kAbort:
      return TStoneResult::Abort;
    case TB_GoGame::kTimeOut:
      return TStoneResult::TimeOut;
    case TB_GoGame::kFullBoard:
      return TStoneResult::FullBoard;
    default:
      return TStoneResult::None;
  }
}

}  // namespace

void TB_GoGame::ShowResult() {
  active = 0;
  const std::string question =
      StoneTableResultQuestion(GoResult(seats[ownSeat].result), GoResult(seats[OtherSeat()].result));
  if (!question.empty()) Ask(question, 1, kGoTagPlayAgain);
}

void TB_GoGame::PlayerNotice(int32_t playerId, uint8_t reason) {
  StoneTablePlayerNotice(B_GoGame != nullptr ? &B_GoGame->panel : nullptr, playerId, reason);
}

void TB_GoGame::PaintFrame() {
  UpdateClocks();
  board.Draw();
  turnLabel.Paint();
  DrawPanel();
  panel.DrawHints();
  if (qo_MenuHandler != nullptr) {
    for (TB_SGameBtn* button : {resignButton.get(), drawButton.get(), passButton.get(), abortButton.get()})
      button->PaintAndHitTest(*qo_MenuHandler);
    box->PaintAndHitTest(*qo_MenuHandler);
  }
  if (leaving) {
    LeaveBoardGame();
    return;
  }
  panel.UpdateHover();
}

// The steps the Go and Gobang tables share: creation, a new game's common end, the press on the board,
// the frame's drawing, the resign and draw questions with their answers, the state messages both know,
// the end-of-game question and the panel's placement.
#include "features/games/stone_table.h"

#include <utility>

#include "common/format.h"
#include "common/language.h"
#include "services/events.h"
#include "ui/window_manager.h"

// Carries a two-player stone game from its start to its end, leaving the clocks, the codes and the
// placing of stones to the derived table's virtual methods. Button clicks and state messages lead
// to Ask; the box calls back into AnswerBox, where the question's tag picks the answer method. The
// seats' result codes link these steps: SeatRequest reads the own one to tell a reply from a new
// request, and ShowResult builds its question from both. An answer that ends the visit only sets
// leaving, and MouseDown or PaintFrame then calls LeaveBoardGame as its last act. The derived
// table must set ownSeat before it calls BeginGame.
TStoneTable::TStoneTable(const TStoneTableLayout& layout, const TStoneTableCodes& codes)
    : board(layout.boardPicture), codes_(codes), ownNameTop_(layout.ownNameTop) {
  box = &MakeBoardGameMsgForm();
  simplified = IsSimplifiedChinese(false);
  AddButton(simplified ? "chess3s" : "chess3", layout.resignY, [this] { ResignClick(); });
  AddButton(simplified ? "chess2s" : "chess2", layout.drawY, [this] { DrawRequestClick(); });
  MakeTurnLabel(turnLabel, layout.turnX, layout.turnY);
}

TStoneTable::~TStoneTable() = default;

void TStoneTable::AddButton(const std::string& picture, int32_t y, std::function<void()> click) {
  buttons.push_back(MakeBoardButton(board.archive.get(), picture, y, std::move(click)));
}

// All questions share one callback, so the tag alone tells AnswerBox which of them was answered.
void TStoneTable::Ask(const std::string& text, uint8_t mode, int32_t tag) {
  box->Show(text, mode, tag, [this](TObject*, bool ok, int32_t answerTag) { AnswerBox(ok, answerTag); });
}

void TStoneTable::ClearResults() {
  for (uint8_t s = 0; s < 2; ++s) Seat(s).result = kNoResult;
}

// Only the own side follows the layout; the other side stands at the same place in both games.
void TStoneTable::PlacePanel(int32_t ownNameTop) {
  TGameHallPanel::TSide& own = panel.sides[TGameHallPanel::kOwnSide];
  TGameHallPanel::TSide& other = panel.sides[TGameHallPanel::kOtherSide];
  own.nameBox = MakeBox(709, ownNameTop, 80, 16);
  own.scoreBox = MakeBox(711, ownNameTop - 1, 75, 20);
  own.portraitBox = MakeBox(718, ownNameTop + 27, 65, 64);
  other.nameBox = MakeBox(709, 11, 80, 16);
  other.scoreBox = MakeBox(711, 17, 75, 20);
  other.portraitBox = MakeBox(718, 37, 65, 64);
}

void TStoneTable::BeginGame(uint8_t firstMover, int32_t seat0Score, int32_t seat1Score) {
  active = 1;
  drawRequests = 0;
  // Hidden before SetTurn below, which shows the label again if the own seat opens the game.
  turnLabel.SetVisible(false);
  board.lastMove->visible = false;
  board.Clear();
  // The seat that moves first plays colour 1: with first mover 2 and ownSeat 1, ownColour becomes
  // 1 and the own side opens.
  if (firstMover == 1) {
    ownColour = ownSeat == 0 ? 1 : 2;
    SetTurn(0);
  } else if (firstMover == 2) {
    ownColour = ownSeat == 0 ? 2 : 1;
    SetTurn(1);
  }
  PlacePanel(ownNameTop_);
  for (uint8_t s = 0; s < 2; ++s) Seat(s).scoreLabel = GB("目前积分");
  ResetPanel();
  // Scores arrive by seat but are shown by side: with ownSeat 1 and scores 10 and 20, the own side
  // shows 20 and the other 10.
  panel.sides[TGameHallPanel::kOwnSide].score = Format("%d", ownSeat == 0 ? seat0Score : seat1Score);
  panel.sides[TGameHallPanel::kOtherSide].score = Format("%d", ownSeat == 0 ? seat1Score : seat0Score);
  panel.LoadPlayers();
}

void TStoneTable::MouseDown(int32_t button) {
  if (button != mbLeft) return;
  // Widgets take the press before the board does. A click may have set leaving, and LeaveBoardGame
  // frees the table, so no member may be used after it.
  if (PressBoardWidget(*box)) {
    if (leaving) LeaveBoardGame();
    return;
  }
  // An open box blocks the board: no stone can be placed while a question waits for its answer.
  if (!OwnMoveOpen() || box->visible) return;
  int32_t column = 0;
  int32_t row = 0;
  if (!board.FindPoint(BoardMouseX(), BoardMouseY(), true, column, row)) return;
  PlaceOwnStone(column, row);
}

void TStoneTable::PaintFrame() {
  StepFrame();
  board.Draw();
  turnLabel.Paint();
  panel.DrawNamesAndScores();
  DrawSeatTexts();
  panel.DrawFrames();
  panel.DrawHints();
  if (qo_MenuHandler != nullptr) {
    for (const auto& button : buttons) button->PaintAndHitTest(*qo_MenuHandler);
    // Painted after the buttons, so the box covers them.
    box->PaintAndHitTest(*qo_MenuHandler);
  }
  // Must stay behind all other drawing, and the return keeps UpdateHover from running on a freed
  // panel.
  if (leaving) {
    // Frees this table.
    LeaveBoardGame();
    return;
  }
  panel.UpdateHover();
}

void TStoneTable::ResignClick() {
  if (active == 0) return;
  ClearResults();
  Ask(GB("确定要认输？"), 1, codes_.tags.resign);
}

void TStoneTable::AskLimitedRequest(uint8_t count, const std::string& question, int32_t tag,
                                    const std::string& limitText) {
  if (active == 0) return;
  // The count grows only when the question is confirmed, so a cancelled one costs nothing. Counts
  // 0 to 2 still bring the question, 3 brings the limit's text.
  if (count < kRequestLimit) {
    ClearResults();
    Ask(question, 1, tag);
  } else {
    box->Show(limitText, 0, 0, nullptr);
  }
}

void TStoneTable::DrawRequestClick() {
  AskLimitedRequest(drawRequests, GB("确定要求和？"), codes_.tags.draw,
                    GB("求和的次数已超过三次，无法再使用"));
}

void TStoneTable::AnswerResign(bool ok) {
  if (!ok) return;
  Seat(ownSeat).result = codes_.written.resigned;
  EndPlay();
  SendRequest(codes_.requests.resign, 0);
}

void TStoneTable::AnswerDraw(bool ok) {
  if (!ok) return;
  // Play goes on while the reply is awaited; this code marks the own request as open for
  // SeatRequest.
  Seat(ownSeat).result = codes_.written.draw;
  ++drawRequests;
  SendRequest(codes_.requests.draw, 0);
}

void TStoneTable::AnswerPlayAgain(bool ok) {
  SendPlayAgain(ok ? 1 : 2);
  if (ok) {
    Seat(ownSeat).result = codes_.written.playAgain;
    EndPlay();
  } else {
    // Only flagged, because the box that is calling back still belongs to a table in use.
    leaving = true;
  }
}

// The tags are run-time values, hence no switch. The drawAsked tag is not tested here, so the
// answer to the opponent's draw request goes to AnswerOwnQuestion.
void TStoneTable::AnswerBox(bool ok, int32_t tag) {
  if (tag == codes_.tags.resign) {
    AnswerResign(ok);
  } else if (tag == codes_.tags.draw) {
    AnswerDraw(ok);
  } else if (tag == codes_.tags.playAgain) {
    AnswerPlayAgain(ok);
  } else if (tag == codes_.tags.opponentLeft) {
    if (ok) leaving = true;
  } else {
    AnswerOwnQuestion(ok, tag);
  }
}

void TStoneTable::HandleState(uint8_t seat, uint8_t kind, uint8_t answer) {
  if (seat > 1) return;
  // A kind past the end of the map, such as 8, counts as Other and is left to the derived table.
  switch (kind < codes_.states.size() ? codes_.states[kind] : TStoneState::Other) {
    case TStoneState::Resigned:
      Seat(seat).result = codes_.written.resigned;
      EndPlay();
      return;
    case TStoneState::DrawAsked:
      SeatRequest(seat, answer, codes_.written.draw, GB("要求和局...，同意吗？"), codes_.tags.drawAsked);
      return;
    case TStoneState::TimeOut:
      SeatEnded(seat, codes_.written.timeOut);
      return;
    case TStoneState::Leave:
      LeaveBoardGame();
      return;
    case TStoneState::OpponentLeft:
      OpponentLeft(codes_.tags.opponentLeft);
      return;
    case TStoneState::Other:
      HandleOwnState(seat, kind, answer);
      return;
  }
}

void TStoneTable::SeatEnded(uint8_t seat, uint8_t result) {
  ClearResults();
  Seat(seat).result = result;
  EndPlay();
}

void TStoneTable::SeatRequest(uint8_t seat, uint8_t answer, uint8_t asked, const std::string& question,
                              int32_t tag) {
  if (seat == ownSeat) return;
  // The own result still holds the requested code, so this message answers the own request.
  // Answers other than 1 and 2 change nothing.
  if (Seat(ownSeat).result == asked) {
    if (answer == 1) EndPlay();
    if (answer == 2) box->Show(GB("对方不答应，游戏继续。"), 2, 0, nullptr);
    return;
  }
  ClearResults();
  Seat(seat).result = asked;
  Ask(question, 1, tag);
}

void TStoneTable::OpponentLeft(int32_t tag) {
  EndPlay();
  Ask(GB("对方已离开此局"), 2, tag);
}

TStoneResult TStoneTable::StoneResult(uint8_t code) const {
  return code < codes_.results.size() ? codes_.results[code] : TStoneResult::None;
}

void TStoneTable::ShowResult() {
  EndPlay();
  const std::string question =
      StoneTableResultQuestion(StoneResult(Seat(ownSeat).result), StoneResult(Seat(OtherSeat()).result));
  // An empty question means that neither result calls for one; play has stopped all the same.
  if (!question.empty()) Ask(question, 1, codes_.tags.playAgain);
}

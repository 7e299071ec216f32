// The board tables' shared pieces: the stone board's points and drawing, the shared message box, the own
// seat and names from the table's seats, the player notice and leaving a table.
#include "features/games/board_tables.h"

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/language.h"
#include "common/logs.h"
#include "features/games/game_hall_panel.h"
#include "link/msg_sender.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/text_renderer.h"
#include "scene/scene_ctrl.h"
#include "services/ticker.h"
#include "ui/strip_animation.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kBoardX = 263;
constexpr int32_t kBoardY = 0;
constexpr int32_t kBoardWidth = 537;
constexpr int32_t kBoardHeight = 487;
constexpr int32_t kMarkerSize = 24;
constexpr uint8_t kLeaveCode = 190;
constexpr uint8_t kLeaveNoticeCode = 22;

std::unique_ptr<TB_SGameMsgForm> SharedMsgForm;

// A picture object can exist without pixels, as BoardPicture returns one when there is no archive,
// so Draw checks both before pasting.
bool Decoded(const std::unique_ptr<Tqo_Mem8bit>& picture) {
  return picture != nullptr && picture->pixels != nullptr;
}

// Without an archive the result is an empty picture object, not null, so the board's constructor
// can still read the width and height of `stones`.
std::unique_ptr<Tqo_Mem8bit> BoardPicture(Tqo_MrgFile* archive, const char* name) {
  if (archive == nullptr) return std::make_unique<Tqo_Mem8bit>();
  return LoadKeyedArchivePicture(*archive, name);
}

}  // namespace

// A failure to open is logged and turned into null here, so a table can still be built and played
// without its pictures instead of the exception ending its construction.
std::unique_ptr<Tqo_MrgFile> OpenBoardGameArchive() {
  try {
    return std::make_unique<Tqo_MrgFile>(kBoardGameArchive);
  } catch (const Exception& e) {
    WriteErrorLog(Format("%s: %s", kBoardGameArchive, e.what()));
    return nullptr;
  }
}

// The initialisers read `archive`, so it must stay declared before the pictures in the class:
// members are initialised in declaration order, not in the order of this list.
TStoneBoard::TStoneBoard(const char* boardName)
    : archive(OpenBoardGameArchive()),
      boardPicture(BoardPicture(archive.get(), boardName)),
      selection(BoardPicture(archive.get(), "BWSel")),
      stones(BoardPicture(archive.get(), "BWChess")),
      lastMove(std::make_unique<TB_SGameImage>(archive.get(), "BWSel")) {
  lastMove->SetBounds(0, 0, kMarkerSize, kMarkerSize);
  lastMove->visible = false;
  // A stone, half of "BWChess" wide, is centred on its point (real arithmetic, truncated).
  const double stoneWidth = stones->width;
  // The strip holds two stones side by side, so a quarter of its width is half a stone, while half
  // its height is half a stone. For a strip of 40 × 20, point (0, 0) spans 285 to 306 and 45 to
  // 66: stoneX is 295.5 - 10 = 285.5, cut to 285, and stoneY is 55.5 - 10 = 45.5, cut to 45.
  const double stoneHeight = stones->height;
  for (int32_t column = 0; column < kSize; ++column) {
    for (int32_t row = 0; row < kSize; ++row) {
      TStonePoint& point = At(column, row);
      point.left = kLeft + kCell * column;
      point.top = kTop + kCell * row;
      point.right = point.left + kCell;
      point.bottom = point.top + kCell;
      point.stoneX = static_cast<int32_t>((point.left + point.right) / 2.0 - stoneWidth / 4);
      point.stoneY = static_cast<int32_t>((point.top + point.bottom) / 2.0 - stoneHeight / 2);
    }
  }
}

TStoneBoard::~TStoneBoard() = default;

// Only the game state is reset; the rectangles and stone positions worked out in the constructor
// stay valid for the next game.
void TStoneBoard::Clear() {
  for (TStonePoint& point : points) {
    point.state = 0;
    point.shown = 1;
  }
}

bool TStoneBoard::FindPoint(int32_t x, int32_t y, bool emptyOnly, int32_t& column, int32_t& row) const {
  for (int32_t c = 0; c < kSize; ++c) {
    for (int32_t r = 0; r < kSize; ++r) {
      const TStonePoint& point = points[static_cast<size_t>(c * kSize + r)];
      if (emptyOnly && point.state != 0) continue;
      // Left and top belong to the cell, right and bottom to the next one, so neighbours never
      // overlap: x = 305 is column 0 and x = 306 is column 1. With `emptyOnly`, an occupied cell
      // under the mouse therefore gives false, not a nearby point. On false, `column` and `row`
      // are left untouched.
      if (x >= point.left && x < point.right && y >= point.top && y < point.bottom) {
        column = c;
        row = r;
        return true;
      }
    }
  }
  return false;
}

std::pair<int32_t, int32_t> TStoneBoard::CentredOn(int32_t column, int32_t row, int32_t width,
                                                   int32_t height) const {
  const TStonePoint& point = points[static_cast<size_t>(column * kSize + row)];
  // The 24 pixel marker on column 0 gives (285 + 306 - 24) / 2 = 283.5, rounded to 284; on column
  // 1 it gives 304.5, rounded to 304. The halves go to the even side, so the marker's offset in
  // its cell alternates by a pixel.
  return {RoundToInt((point.left + point.right - width) / 2.0),
          RoundToInt((point.top + point.bottom - height) / 2.0)};
}

void TStoneBoard::MarkLastMove(int32_t column, int32_t row) {
  const auto [x, y] = CentredOn(column, row, lastMove->width, lastMove->height);
  // The size set in the constructor is passed back unchanged; only the position moves.
  lastMove->SetBounds(x, y, lastMove->width, lastMove->height);
  lastMove->visible = true;
}

// Painting order is stacking order: board, stones, selection marker, last-move marker. Each
// picture is checked by itself, so one that failed to load does not keep the others from being
// drawn.
void TStoneBoard::Draw() const {
  if (FrameCanvas == nullptr) return;
  if (Decoded(boardPicture))
    FrameCanvas->PastePicturePart(kBoardX, kBoardY, *boardPicture, TRect{0, 0, kBoardWidth, kBoardHeight},
                                  true);
  if (Decoded(stones)) {
    const int32_t half = stones->width / 2;
    for (const TStonePoint& point : points) {
      if (point.shown == 0 || (point.state != 1 && point.state != 2)) continue;
      // The left half of the strip is the stone of state 1, the right half that of state 2.
      const int32_t from = point.state == 1 ? 0 : half;
      FrameCanvas->PastePicturePart(point.stoneX, point.stoneY, *stones,
                                    TRect{from, 0, from + half, stones->height}, true);
    }
  }
  int32_t column = 0;
  int32_t row = 0;
  // `emptyOnly` is false here, so the selection marker also appears over occupied points.
  if (Decoded(selection) && FindPoint(BoardMouseX(), BoardMouseY(), false, column, row)) {
    const auto [x, y] = CentredOn(column, row, selection->width, selection->height);
    FrameCanvas->PastePicture(x, y, *selection, true);
  }
  lastMove->Paint();
}

TB_SGameMsgForm& MakeBoardGameMsgForm() {
  // The assignment destroys the box of the previous game, so the global pointer is set after it
  // and refers to the new box. The returned reference is valid until the next call or
  // FreeBoardGameMsgForm.
  SharedMsgForm = std::make_unique<TB_SGameMsgForm>();
  B_SGameMsgForm = SharedMsgForm.get();
  return *SharedMsgForm;
}

void FreeBoardGameMsgForm() {
  SharedMsgForm.reset();
}

void SendBoardLeaveMessages() {
  if (qo_MsgSender == nullptr) return;
  // The braces build a string from a list of characters, so this is two bytes: the table number
  // and 3. The same holds for {5, 0} below, whose zero byte is part of the message.
  qo_MsgSender->SendGameCmd(kLeaveCode, std::string{static_cast<char>(BoardTableNumber()), 3});
  qo_MsgSender->SendGameCmd(kLeaveNoticeCode, std::string{5, 0});
}

void LeaveBoardGame() {
  // The messages must go out first: they read the table number from the scene controller, which
  // ends the game in the next step.
  SendBoardLeaveMessages();
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->EndMiniGame();
}

int32_t BoardGameOwnId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

uint8_t BoardTableNumber() {
  return qo_SceneCtrl != nullptr ? qo_SceneCtrl->TableNumber : 0;
}

uint8_t BoardTableTime() {
  return qo_SceneCtrl != nullptr ? qo_SceneCtrl->TableSetting1 : 0;
}

int32_t BoardSeatId(size_t seat) {
  if (qo_SceneCtrl == nullptr || seat >= qo_SceneCtrl->TableSeats.size()) return 0;
  return qo_SceneCtrl->TableSeats[seat];
}

uint8_t OwnBoardSeat(uint8_t fallback) {
  const int32_t own = BoardGameOwnId();
  uint8_t seat = fallback;
  // The loop does not stop at a match, so seat 1 wins if both seats hold the own id.
  for (uint8_t s = 0; s < 2; ++s) {
    if (qo_SceneCtrl != nullptr && s < qo_SceneCtrl->TableSeats.size() && qo_SceneCtrl->TableSeats[s] == own)
      seat = s;
  }
  return seat;
}

std::string DirectoryName(int32_t id) {
  const Tqo_Player* player = qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(id) : nullptr;
  return player != nullptr ? player->GetName() : std::string();
}

void PostBoardPlayerNotice(const std::string& name, int32_t playerId, uint8_t reason) {
  // A reason other than 1 or 2 adds nothing and posts the bare name. With an unknown name the
  // reason's text is posted alone, and with neither nothing is posted.
  std::string text = name.empty() ? DirectoryName(playerId) : name;
  if (reason == 1) text += GB("筹码不足，无法进行游戏...");
  if (reason == 2) text += GB("离开游戏");
  if (!text.empty()) PostTicker(text, 0);
}

int32_t BoardMouseX() {
  return qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() : 0;
}

int32_t BoardMouseY() {
  return qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : 0;
}

std::unique_ptr<TB_SGameBtn> MakeBoardButton(Tqo_MrgFile* archive, const std::string& name, int32_t y,
                                             std::function<void()> click) {
  auto button = std::make_unique<TB_SGameBtn>(archive, name);
  button->kind = TB_SGameBtn::kHighlight;
  button->SetBounds(705, y, 86, 48);
  // The button owns the moved callback, so whatever `click` captures must live as long as the
  // button. A button of this kind fires from Paint after the feedback time, not at the press
  // itself.
  button->onClick = [click = std::move(click)](TObject*, int32_t, int32_t) { click(); };
  return button;
}

void MakeTurnLabel(TB_SGameLabel& label, int32_t x, int32_t y) {
  label.text = GB("该你啦");
  label.SetBounds(x, y, 86, 48);
  label.backColour = 0;
  label.textColour = 0x07FF;
  label.SetBlinking(true);
  label.SetVisible(false);
}

void DrawBoardText(const std::string& text, const TGameBox& box) {
  constexpr uint16_t kBoardTextColour = 0x07FF;
  if (qo_Chinese == nullptr || FrameCanvas == nullptr || text.empty()) return;
  qo_Chinese->DrawTextOnPicture(box.x, box.y, 1, kBoardTextColour, 0, box.width, box.height, text,
                                *FrameCanvas, true);
}

bool PressBoardWidget(TB_SGameMsgForm& box) {
  TObject* hover = qo_MenuHandler != nullptr ? qo_MenuHandler->Hover() : nullptr;
  // The box's OK and Cancel are TB_SGameBtn objects too, so they are pressed here and not through
  // the body click.
  if (auto* pressed = dynamic_cast<TB_SGameBtn*>(hover)) {
    pressed->Press(BoardMouseX(), BoardMouseY());
    return true;
  }
  if (hover == nullptr || hover != &box) return false;
  // The press counts as handled even when the box has buttons and BodyClick does nothing, so a
  // click on the box never becomes a move on the board beneath it.
  box.BodyClick();
  return true;
}

void StoneTablePlayerNotice(const TGameHallPanel* panel, int32_t playerId, uint8_t reason) {
  std::string name;
  if (panel != nullptr) {
    // The name is copied out of the panel before LeaveBoardGame runs, because leaving frees the
    // table. Without a panel the name stays empty and the directory supplies it.
    name = panel->sides[playerId == BoardGameOwnId() ? TGameHallPanel::kOwnSide : TGameHallPanel::kOtherSide]
               .name;
  }
  PostBoardPlayerNotice(name, playerId, reason);
  if (panel != nullptr) LeaveBoardGame();
}

std::string StoneTableResultQuestion(TStoneResult own, TStoneResult other) {
  std::string question;
  switch (own) {
    case TStoneResult::Resigned:
      question = GB("你输了！是否再玩一局？");
      break;
    case TStoneResult::Draw:
      question = GB("对方愿意和局 是否愿意继续下一局");
      break;
    case TStoneResult::Abort:
      question = GB("对方答应中止。是否再玩一局？");
      break;
    case TStoneResult::TimeOut:
      question = GB("时间到！你输了！是否再玩一局？");
      break;
    case TStoneResult::FullBoard:
      question = GB("你的子已到181颗，你赢了！是否再玩一局？");
      break;
    case TStoneResult::None:
      break;
  }
  // This second switch overwrites the first one's text, so the other seat's result wins: own
  // TimeOut with other FullBoard shows the FullBoard question. None leaves the own seat's text in
  // place.
  switch (other) {
    case TStoneResult::Resigned:
      question = GB("对方认输了 是否愿意继续下一局");
      break;
    case TStoneResult::Draw:
    case TStoneResult::Abort:
      question = GB("是否再玩一局？");
      break;
    case TStoneResult::TimeOut:
      question = GB("对方时间到！你赢了！是否再玩一局？");
      break;
    case TStoneResult::FullBoard:
      question = GB("对方的子已到181颗，你输了！是否再玩一局？");
      break;
    case TStoneResult::None:
      break;
  }
  return question;
}

// The mini-game chooser board: its table of names, the row-to-game rule, drawing, scrolling and choice.
#include "features/housing/house_game_board.h"

#include "common/format.h"
#include "features/housing/home_handle.h"
#include "hud/account_window_parts.h"
#include "platform/colours16.h"
#include "scene/scene_ctrl.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows a scrolled list of mini-game names and starts the one clicked. OpenHouseGameBoard makes or
// reuses the single board held in the global, and FillAndShow copies the names and sets up the
// scroll range before showing it. Painting and clicking both go through RowAt, so the highlighted
// row is the one a click takes. MouseDown turns that drawn row into a list row, then into a game
// number, and closes the board.
Tmav_Game_BoardForm* mav_Game_BoardForm = nullptr;

namespace {

constexpr int32_t kBoardHeadingWrap = 312;

// The constant exists for its initialiser, which registers the factory under the class name during
// static initialisation.
const bool kGameBoardRegistered =
    RegisterWindowFactory("Tmav_Game_BoardForm", []() -> Tqo_GrBasic* { return new Tmav_Game_BoardForm; });

}  // namespace

// Order matters: an entry's position, not the number in its text, decides which game starts. The
// labels skip 10 and 17, just as GameOfRow does, so a change to one needs the other.
const std::array<std::string, Tmav_Game_BoardForm::kGames>& Tmav_Game_BoardForm::GameNames() {
  // Rows 8, 9 and 20 name a riding, a carving and a search game.
  static const std::array<std::string, kGames> kNames = {
      GB("1. 喝酒"),      GB("2. 点穴"),        GB("3. 闪身"),       GB("4. 下楼梯"),    GB("5. 抓麻雀"),
      GB("6. 切纸"),      GB("7. 抓毒物"),      GB("8. 骑马"),       GB("9. 雕刻"),      GB("11. 气功打鱼"),
      GB("12. 采水果"),   GB("13. 捉蜜蜂"),     GB("14. 接人"),      GB("15. 游标逃跑"), GB("16. 医病人"),
      GB("18. 打穴"),     GB("19. 电流急急棒"), GB("20. 对战方块"),  GB("21. 賭單雙"),   GB("22. 寻宝"),
      GB("23. 找小泥偶"), GB("24. 拼图"),       GB("25. 抓麻雀2代"), GB("26. 切纸2代"),  GB("27. 刺苍蝇"),
      GB("28. 比快刀"),   GB("29. 比内力"),     GB("30. 杀刺客"),    GB("31. 过河"),     GB("32. 找错误"),
  };
  return kNames;
}

// Each skipped number shifts the later rows by one more: row 10 gives 11, row 15 gives 16, row 16
// gives 18 and row 30 gives 32. The row is not range-checked here.
int32_t Tmav_Game_BoardForm::GameOfRow(int32_t row) {
  if (row <= 9) return row;
  if (row <= 15) return row + 1;
  return row + 2;
}

Tmav_Game_BoardForm::Tmav_Game_BoardForm() {
  SetBounds(100, 50, 300, 400);
  SetBorder(8);
  UseFrameStyle2();
  // Picture ids are looked up once here, so painting needs no search by name.
  background_ = FindInterfacePictureId("ash004");
  track_ = FindInterfacePictureId("scr004");
  auto* close = MakePictureButton<Tqo_Button>(this, 220, 350, 48, 20, HousePictureName("flw003s", "flw003"));
  close->onClick = [this](TObject*, int32_t) { CloseBoard(); };
  list = MakeHouseListParts(this, scroll, {230, 60, 230, 318, 12, 12, "scr007", "scr008", 231, "scr005"});
}

Tmav_Game_BoardForm::~Tmav_Game_BoardForm() {
  // The comparison keeps a board that is not the registered one from clearing the global.
  if (mav_Game_BoardForm == this) mav_Game_BoardForm = nullptr;
}

void Tmav_Game_BoardForm::FillAndShow() {
  names.clear();
  names.assign(GameNames().begin(), GameNames().end());
  // The count has to be set before the thumb is placed, since the thumb's position is worked out
  // from scroll.
  scroll.SetCount(static_cast<int32_t>(names.size()));
  PlaceHouseListThumb(list, scroll);
  ShowOpenedWindow(this);
}

void Tmav_Game_BoardForm::CloseBoard() {
  CloseOpenedWindow(this, mav_Game_BoardForm);
}

// Returns the drawn row, not the list index, so callers add scroll.top. With the board at (100,
// 50), row 0 covers y 138 to 154 and row 1 starts at 158; the pixels between hit nothing. The
// right edge follows the GB byte length: the first name has 7 bytes, so x runs from 130 to 184.
int32_t Tmav_Game_BoardForm::RowAt(int32_t x, int32_t y) const {
  for (int32_t r = 0; r < scroll.drawnRows; ++r) {
    const int32_t e = scroll.top + r;
    if (e < 0 || static_cast<size_t>(e) >= names.size()) break;
    const int32_t rowTop = top + kRowTop + kRowStep * r;
    const int32_t right = left + kByteWidth * static_cast<int32_t>(names[static_cast<size_t>(e)].size());
    if (x >= left + kRowLeft && x <= right && y >= rowTop && y <= rowTop + kRowHeight) return r;
  }
  return -1;
}

void Tmav_Game_BoardForm::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  DrawHouseListTrack(track_, left, top);
  DrawSmallWidgetText(left + 50, top + 30, 1, kColourBlue, 0, kBoardHeadingWrap, 16,
                      GB("请 点 选 想 要 玩 的 游 戏"));
}

void Tmav_Game_BoardForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  // The hovered row is found once per frame, then compared with each row drawn by the same loop
  // bounds.
  const int32_t hovered = RowAt(manager.MouseX(), manager.MouseY());
  for (int32_t r = 0; r < scroll.drawnRows; ++r) {
    const int32_t e = scroll.top + r;
    if (e < 0 || static_cast<size_t>(e) >= names.size()) break;
    DrawHouseText(left + kRowLeft, top + kRowTop + kRowStep * r, r == hovered ? kColourRed : kColourBlue,
                  names[static_cast<size_t>(e)]);
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void Tmav_Game_BoardForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  // The 1 turns a zero-based index into a row number: with scroll.top 9, a click on drawn row 0 is
  // row 10 and starts game 11. It is worked out before CloseBoard, which gives the window up.
  const int32_t game = GameOfRow(scroll.top + row + 1);
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->StartMiniGame(game);
  CloseBoard();
}

Tmav_Game_BoardForm* CreateGameBoardForm() {
  return OpenedOrMadeWindow(mav_Game_BoardForm);
}

void OpenHouseGameBoard() {
  if (Tmav_Game_BoardForm* board = CreateGameBoardForm()) board->FillAndShow();
  HomeHandle().boardOpenedInHouse = true;
}

// The poke-a-square board: its squares and marks, the poke asked and confirmed, and its end.
#include "features/minigames/poke_board.h"

#include <algorithm>
#include <string>

#include "common/format.h"
#include "common/language.h"
#include "hud/account_window_parts.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs one round of a square-picking board in a single window reached through the global below.
// LoadBoard fills the squares, Paint marks those holding 1, and MouseDown stores the picked
// square, hides the window and asks for confirmation. The dialog's answer comes back through the
// global to PokeAnswered, which shows the window again and sends the poke. Ready links the two
// ends: a sent poke sets it to 0, and MouseDown ignores clicks while it is not 1.
TZeb_HappyPoke* Zeb_HappyPoke = nullptr;

namespace {

constexpr uint8_t kPokeSquareCode = 0x46;
constexpr uint8_t kPokeQuitCode = 0x47;

// The constant exists for its initialiser, which registers the window under its class name during
// static initialisation.
const bool kPokeRegistered =
    RegisterWindowFactory("TZeb_HappyPoke", []() -> Tqo_GrBasic* { return new TZeb_HappyPoke; });

void DrawPokeCounter(int32_t x, int32_t y, uint16_t colour, uint8_t value) {
  DrawWidgetText(2, x, y, 1, colour, 0, 100, 12, Format("%u", unsigned{value}));
}

}  // namespace

TZeb_HappyPoke::TZeb_HappyPoke() {
  SetBounds(120, 10, 680, 520);
  SetBorder(8);
  visible = false;
  pictureId = FindInterfacePictureId("HaPoke1");
  const bool simplified = IsSimplifiedChinese(false);
  labelPicture_ = FindInterfacePictureId(simplified ? "HaPoke2s" : "HaPoke2");
  markPicture_ = FindInterfacePictureId(simplified ? "HaPoke6s" : "HaPoke6");
  closeBox = MakePictureButton<Tqo_CloseButton>(this, 640, 12, 16, 16, "cls002");
  closeBox->ownerClosesItself = true;
  closeBox->onClick = [this](TObject*, int32_t) { QuitAndClose(); };
}

TZeb_HappyPoke::~TZeb_HappyPoke() {
  if (Zeb_HappyPoke == this) Zeb_HappyPoke = nullptr;
}

// Neighbouring squares are 65 pixels apart across and 40 down but only 54 x 38 in size, so a click
// in the gaps picks nothing. The result does not follow the window's left and top: column 2, row 2
// is always (205, 136) to (259, 174).
TRect TZeb_HappyPoke::SquareRect(int32_t column, int32_t row) {
  return TRect{65 * column + 75, 40 * row + 56, 65 * column + 129, 40 * row + 94};
}

void TZeb_HappyPoke::LoadBoard(uint16_t value, int32_t serial, std::string_view squares) {
  // Clearing first leaves 0 in the squares a short message does not reach; bytes past the
  // hundredth are dropped.
  Board.fill(0);
  std::copy_n(squares.begin(), std::min(squares.size(), kSquares), Board.begin());
  GameValue = value;
  GameSerial = serial;
}

void TZeb_HappyPoke::ShowModal() {
  ShowOpenedWindow(this);
}

void TZeb_HappyPoke::QuitAndClose() {
  Tqo_MsgSender::SendAmusementCmd(kPokeQuitCode, {});
  CloseOpenedWindow(this, Zeb_HappyPoke);
}

void TZeb_HappyPoke::PokeAnswered(bool ok) {
  // Shown before the answer is looked at, because MouseDown hid the window and a refusal must
  // bring it back too.
  SetVisible(true);
  if (!ok || !IsSquare(PickedColumn, PickedRow)) return;
  // Eight bytes in fixed order: the game value (2), the serial (4), then column and row as one
  // byte each, counted from 1. The square is not marked here.
  Tqo_MsgSender::SendAmusementCmd(
      kPokeSquareCode, Tqo_MsgSender::WordToBytes(GameValue) +
                           Tqo_MsgSender::DWordToBytes(static_cast<uint32_t>(GameSerial)) +
                           std::string{static_cast<char>(PickedColumn), static_cast<char>(PickedRow)});
  Ready = 0;
}

void TZeb_HappyPoke::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawInterfacePicturePart(labelPicture_, left + 14, top + 24, TRect{200, 0, 400, 50}, true);
  DrawInterfacePicturePart(labelPicture_, left + 344, top + 24, TRect{400, 0, 560, 50}, true);
  DrawPokeCounter(left + 200, top + 39, kColourWhite, FirstCounter);
  DrawPokeCounter(left + 510, top + 39, kColourRed, SecondCounter);
  for (int32_t column = 1; column <= kSide; ++column) {
    for (int32_t row = 1; row <= kSide; ++row) {
      if (Square(column, row) != 1) continue;
      const TRect square = SquareRect(column, row);
      DrawInterfacePicture(markPicture_, square.Left, square.Top, true);
    }
  }
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(true, this);
}

void TZeb_HappyPoke::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (Ready != 1 || qo_OKCancelForm == nullptr) return;
  for (int32_t column = 1; column <= kSide; ++column) {
    for (int32_t row = 1; row <= kSide; ++row) {
      if (!SquareRect(column, row).Contains(x, y)) continue;
      // Any value but 0 refuses the poke, including values that Paint leaves unmarked.
      if (Square(column, row) != 0) return;
      PickedColumn = static_cast<uint8_t>(column);
      PickedRow = static_cast<uint8_t>(row);
      SetVisible(false);
      // The answer finds the board through its global: the server may close it while the box is open.
      qo_OKCancelForm->AskWithText({}, GB("「戳戳乐」确定使用,游戏点数消费这一格？"),
                                   [](bool answer, const std::string&) {
                                     if (Zeb_HappyPoke != nullptr) Zeb_HappyPoke->PokeAnswered(answer);
                                   });
      return;
    }
  }
}

TZeb_HappyPoke* MakePokeBoard() {
  return KeepOpenedWindow(Zeb_HappyPoke);
}

void QuitPokeBoard() {
  if (Zeb_HappyPoke != nullptr) Zeb_HappyPoke->QuitAndClose();
}

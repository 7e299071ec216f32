// The prize-ring slot machine: its cells and pictures, the spin and the double-or-nothing draw run frame
// by frame on FrameTick, its panels and texts, and the messages it sends.
#include "features/minigames/prize_ring_laba.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/timers.h"
#include "features/minigames/slot_prize_cells.h"
#include "hud/account_window_parts.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "media/sound_player.h"
#include "platform/colours16.h"
#include "services/ticker.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs a prize ring as a modal window whose spins and draws advance inside Paint, one step per
// frame. StartClick asks the server for a spin, StartSpin turns the awarded item into a stop cell,
// and the reels leave the window in kResult. There the player marks a side or takes the prize;
// StartDraw then begins a draw that DrawStep ends, back in kResult with a new multiplier. State
// decides which step, click and picture applies. Cells count from 1 in ResultIndex and LitCell,
// with 0 for none, so array lookups subtract 1.
TZeb_Laba* Zeb_Laba = nullptr;

// Seven columns and six rows share their corners: 2 * (7 + 6) - 4 = 22 cells. The last column lies
// at 254 + 6 * 68 = 662, the last row at 32 + 5 * 68 = 372.
const std::array<TPoint, kLabaCells> LabaCellPositions = {{
    {254, 32},  {322, 32},  {390, 32},  {458, 32},  {526, 32},  {594, 32},  {662, 32},  {662, 100},
    {662, 168}, {662, 236}, {662, 304}, {662, 372}, {594, 372}, {526, 372}, {458, 372}, {390, 372},
    {322, 372}, {254, 372}, {254, 304}, {254, 236}, {254, 168}, {254, 100},
}};

namespace {

constexpr int32_t kLabaCellSize = 60;
constexpr int32_t kLabaFrameWidth = 92;
constexpr int32_t kLabaFrameHeight = 41;
constexpr uint16_t kLabaPrizeColour = 0xFE04;
constexpr uint8_t kLabaTakeCode = 0x41;
constexpr uint8_t kLabaCloseCode = 0x42;
constexpr uint8_t kLabaSpinCode = 0x40;
constexpr uint8_t kLabaTakeAll = 3;
// The bundled prizes, shown with their count.
constexpr uint16_t kLabaFirstBundle = 45421;
constexpr uint16_t kLabaLastBundle = 45440;

// The side panels and the take button: their places (screen coordinates) and click rectangles, which
// take their left and top edges but not their right and bottom ones.
constexpr TPoint kLabaLeftPanel{366, 132};
constexpr TPoint kLabaRightPanel{524, 132};
constexpr TPoint kLabaTakeButton{446, 292};

// The initialiser is there for its side effect: it enters the factory under the class name during
// static initialisation.
const bool kLabaRegistered =
    RegisterWindowFactory("TZeb_Laba", []() -> Tqo_GrBasic* { return new TZeb_Laba; });

bool InLabaBox(TPoint corner, int32_t width, int32_t height, int32_t x, int32_t y) {
  return TRect{corner.X, corner.Y, corner.X + width, corner.Y + height}.Contains(x, y);
}

// Frame 0 or 1 of a strip of two 92 x 41 frames.
void DrawLabaFrame(int32_t picture, TPoint at, int32_t frame) {
  // The frames lie side by side, so frame 1 covers x 92 up to 184 of the picture.
  const int32_t frameLeft = frame * kLabaFrameWidth;
  DrawInterfacePicturePart(picture, at.X, at.Y,
                           TRect{frameLeft, 0, frameLeft + kLabaFrameWidth, kLabaFrameHeight}, true);
}

std::string LabaItemName(uint16_t item) {
  return ItemNameOfRecord(ItemRecordOfNumber(item));
}

// The item ids of the board's cells, none without an own character.
std::array<uint16_t, kLabaCells> LabaBoardItems() {
  std::array<uint16_t, kLabaCells> items{};
  // The copy runs to the end of LabaBoard with no bound of its own, so that board may hold at most
  // kLabaCells entries.
  if (qo_Role != nullptr) std::copy(qo_Role->LabaBoard.begin(), qo_Role->LabaBoard.end(), items.begin());
  return items;
}

}  // namespace

TZeb_Laba::TZeb_Laba() {
  SetBounds(230, 14, 522, 480);
  SetBorder(8);
  visible = false;
  pictureId = FindInterfacePictureId("LabaForm");
  closeBox = MakePictureButton<Tqo_CloseButton>(this, 490, 5, 16, 16, "cls002");
  closeBox->ownerClosesItself = true;
  closeBox->onClick = [this](TObject*, int32_t) { CloseWindow(); };
  startButton = MakePictureButton<Tqo_Button>(this, 232, 174, 40, 40, "LabaB4");
  startButton->onClick = [this](TObject*, int32_t) { StartClick(); };
  takePicture_ = FindInterfacePictureId("LabaB1");
  rightPicture_ = FindInterfacePictureId("LabaB2");
  leftPicture_ = FindInterfacePictureId("LabaB3");
  lightPicture_ = FindInterfacePictureId("LabaB5");
  markerPicture_ = FindInterfacePictureId("LabaB6");
  overlayPicture_ = FindInterfacePictureId("LabaB8");
  // The pictures are looked up here once, while HoverText, PrizeText and StartSpin work from the
  // board as it stands when they are needed. A board replaced during the window's life therefore
  // shows its new pictures only in a new window.
  const std::array<uint16_t, kLabaCells> board = LabaBoardItems();
  for (size_t cell = 0; cell < kLabaCells; ++cell)
    cellPictures_[cell] = FindInterfacePictureId(CellPictureName(board[cell]));
}

TZeb_Laba::~TZeb_Laba() {
  // The test keeps the destruction of one window from clearing the pointer to another.
  if (Zeb_Laba == this) Zeb_Laba = nullptr;
}

std::string TZeb_Laba::CellPictureName(uint16_t item) {
  struct TSharedPicture {
    uint16_t first;
    uint16_t last;
    const char* name;
  };
  // Both ends of a range count, so item 34362 gives "Lab34110".
  static constexpr TSharedPicture kShared[] = {
      {1, 3, "Lab1"},
      {4, 4, "Lab58181"},
      {28301, 28301, "Lab28282"},
      {28307, 28307, "Lab28202"},
      {28308, 28308, "Lab28170"},
      {34361, 34363, "Lab34110"},
      {34381, 34383, "Lab34130"},
      {34401, 34403, "Lab34150"},
      {34421, 34423, "Lab34170"},
      {34441, 34443, "Lab34190"},
      {34461, 34463, "Lab34210"},
  };
  for (const TSharedPicture& shared : kShared) {
    if (item >= shared.first && item <= shared.last) return shared.name;
  }
  // The item is widened to unsigned because %u expects that type. An id without a row keeps its
  // own number: 45421 gives "Lab45421", and 0 gives "Lab0".
  return Format("Lab%u", unsigned{item});
}

std::string TZeb_Laba::HoverText(uint16_t item) {
  switch (item) {
    case 1:
      return GB("娱乐币20 两");
    case 2:
      return GB("娱乐币150 两");
    case 3:
      return GB("娱乐币300 两");
    case 4:
      return GB("记忆天书(空)6本");
    // Items 4 and 58181 have the same picture, "Lab58181", so this text is what tells six books
    // from two.
    case 58181:
      return GB("记忆天书(空)2本");
    default:
      return LabaItemName(item);
  }
}

std::string TZeb_Laba::PrizeText() const {
  // A ResultIndex of 0 or beyond the ring falls back to item 0 instead of reading outside the
  // board.
  const uint16_t item =
      ResultIndex >= 1 && ResultIndex <= kLabaCells ? LabaBoardItems()[ResultIndex - 1U] : 0;
  std::string text = item == 1 ? GB("娱乐币20 两") : LabaItemName(item);
  // Both ends of the bundle range count. Item 45421 with a multiplier of 2 reads as its name, then
  // "5个 X 2".
  if (item >= kLabaFirstBundle && item <= kLabaLastBundle) text += GB("5个");
  return text + " X " + Format("%u", unsigned{Multiplier});
}

void TZeb_Laba::ShowModal() {
  ShowOpenedWindow(this);
}

// The message goes out first because the window is given up in the next step; a caller must not
// touch its members afterwards.
void TZeb_Laba::CloseWindow() {
  Tqo_MsgSender::SendAmusementCmd(kLabaCloseCode, {});
  CloseOpenedWindow(this, Zeb_Laba);
}

// This only sends the request. State stays kIdle until StartSpin is called with the award, and a
// ResultIndex left from an earlier spin blocks a new request.
void TZeb_Laba::StartClick() {
  if (State == kIdle && ResultIndex == 0) Tqo_MsgSender::SendAmusementCmd(kLabaSpinCode, {});
}

// The position found is turned into a cell number by adding 1: an item at indexes 3 and 8 stops
// the light at cell 4. Without an own character the board is all zeros, so any item other than 0
// returns false.
bool TZeb_Laba::StartSpin(uint16_t item) {
  const std::array<uint16_t, kLabaCells> board = LabaBoardItems();
  const auto found = std::find(board.begin(), board.end(), item);
  if (found == board.end()) return false;
  StartReels(static_cast<uint8_t>(found - board.begin() + 1));
  return true;
}

// Both ticks start at the current frame, so the marker's first change and the least duration are
// measured from the same moment. DrawStep needs MarkedSide to be 1 or 2 by then, because it waits
// for the marker to reach that side.
void TZeb_Laba::StartDraw(uint8_t result) {
  DrawResult = result;
  StartTick = FrameTick;
  LastTick = StartTick;
  State = kDrawing;
}

void TZeb_Laba::DrawStep(uint32_t now) {
  // Unsigned subtraction keeps the interval right when the tick counter wraps: from 0xFFFFFF9C to
  // 0x64 it gives 200, which is not yet above kDrawStepMs. A late frame still moves the marker
  // once, since LastTick jumps to now.
  if (now - LastTick > kDrawStepMs) {
    DrawIndicator = DrawIndicator == 1 ? 2 : 1;
    LastTick = now;
  }
  // Time alone does not end the draw; the marker must also stand on the marked side. If side 2 is
  // marked and the marker shows 1 after 3001 ms, the draw runs on until the next change. The
  // result does not affect where it stops.
  if (now - StartTick <= kDrawLeastMs || DrawIndicator != MarkedSide) return;
  if (DrawResult == 1) {
    // An 8-bit multiplier: doubling stops at its largest value rather than wrapping to 0.
    Multiplier = static_cast<uint8_t>(std::min(2 * int32_t{Multiplier}, 255));
    PlaySoundEffect("E016", true);
    PostTicker(GB("赌倍成功"));
  } else {
    Multiplier = 0;
    PlaySoundEffect("N_N_N_NO", true);
    PostTicker(GB("赌倍失败"));
  }
  // Clearing the side makes the player choose again before another draw. Multiplier is kept, so a
  // won prize can be taken or risked once more, while 0 blocks the take button in MouseDown.
  DrawResult = 0;
  MarkedSide = 0;
  DrawIndicator = 1;
  State = kResult;
}

void TZeb_Laba::PaintPanels() const {
  if (State == kIdle || State == kSpinning) {
    DrawLabaFrame(leftPicture_, kLabaLeftPanel, 0);
    DrawLabaFrame(rightPicture_, kLabaRightPanel, 0);
    DrawLabaFrame(takePicture_, kLabaTakeButton, 0);
    return;
  }
  // The marked side shows frame 0, the other frame 1; with no side marked both show frame 1 in the
  // result state and nothing during the draw.
  if (State == kResult || MarkedSide == 1 || MarkedSide == 2) {
    DrawLabaFrame(leftPicture_, kLabaLeftPanel, MarkedSide == 1 ? 0 : 1);
    DrawLabaFrame(rightPicture_, kLabaRightPanel, MarkedSide == 2 ? 0 : 1);
  }
  if (State == kResult) {
    DrawLabaFrame(takePicture_, kLabaTakeButton, 1);
  } else if (State == kDrawing) {
    // The marker's corner lies 4 pixels left of and above its panel's: 366 - 4 = 362, 524 - 4 =
    // 520 and 132 - 4 = 128.
    DrawInterfacePicture(markerPicture_, DrawIndicator == 1 ? 362 : 520, 128, true);
  }
}

// The step comes before the drawing, so a draw that ends in this frame already shows its result
// panels and new multiplier. The later pictures cover the earlier ones: light over cells, overlay
// over all the window's own drawing here.
void TZeb_Laba::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  if (State == kDrawing) {
    DrawStep(FrameTick);
  } else {
    // The reels are advanced in every state but kDrawing, idle and result included.
    AdvanceReels(kLabaCells);
  }
  for (size_t cell = 0; cell < kLabaCells; ++cell) {
    DrawInterfacePicture(cellPictures_[cell], LabaCellPositions[cell].X + 2, LabaCellPositions[cell].Y + 2,
                         true);
  }
  // LitCell counts from 1, and 0 lights nothing. The light starts 2 pixels outside the cell's
  // corner, whereas the cell picture starts 2 pixels inside it.
  if (LitCell >= 1 && LitCell <= kLabaCells) {
    const TPoint lit = LabaCellPositions[LitCell - 1U];
    DrawInterfacePicture(lightPicture_, lit.X - 2, lit.Y - 2, true);
  }
  PaintPanels();
  if (State == kIdle) DrawSlotLargeText(515, 205, kColourRed, GB("←") + GbToDisplayText(GB("启动")));
  if ((State == kResult || State == kDrawing) && ResultIndex != 0) {
    DrawSlotLargeText(447, 336, kLabaPrizeColour, PrizeText());
  }
  DrawInterfacePicture(overlayPicture_, left + 98, top + 90, true);
}

void TZeb_Laba::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  ShowModal();
  const std::array<uint16_t, kLabaCells> board = LabaBoardItems();
  for (size_t cell = 0; cell < kLabaCells; ++cell) {
    const TPoint corner = LabaCellPositions[cell];
    // Cells are 60 pixels wide on a pitch of 68, so the pointer is over one cell at most and a
    // single hover text appears.
    if (!InLabaBox(corner, kLabaCellSize, kLabaCellSize, manager.MouseX(), manager.MouseY())) continue;
    const std::string text = HoverText(board[cell]);
    // The width allows 12 pixels per byte, not per character: a text of 10 bytes gets 120 pixels.
    DrawWidgetText(0, corner.X, corner.Y + 40, 0, kColourWhite, kColourRed,
                   12 * static_cast<int32_t>(text.size()), 16, text);
  }
  if (ClaimWindowArea(manager)) PaintChildren(manager);
}

// A click on a side only sets MarkedSide, and a click on the other side replaces it. Outside
// kResult clicks are ignored, which keeps the side fixed while a draw runs.
void TZeb_Laba::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (State != kResult) return;
  if (InLabaBox(kLabaLeftPanel, kLabaFrameWidth, kLabaFrameHeight, x, y)) MarkedSide = 1;
  if (InLabaBox(kLabaRightPanel, kLabaFrameWidth, kLabaFrameHeight, x, y)) MarkedSide = 2;
  // After a lost draw the multiplier is 0 and there is nothing to take. Otherwise the take message
  // must precede CloseWindow, which sends the close message and gives the window up.
  if (InLabaBox(kLabaTakeButton, kLabaFrameWidth, kLabaFrameHeight, x, y) && Multiplier > 0) {
    Tqo_MsgSender::SendAmusementCmd(kLabaTakeCode, std::string(1, static_cast<char>(kLabaTakeAll)));
    CloseWindow();
  }
}

TZeb_Laba* OpenPrizeRingLaba() {
  TZeb_Laba* window = KeepOpenedWindow(Zeb_Laba);
  if (window != nullptr) window->ShowModal();
  return window;
}

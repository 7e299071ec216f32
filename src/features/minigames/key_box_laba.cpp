// The key-box slot machine: its ring of 18 prizes, the buttons of the three key modes, automatic
// opening of the next box; and the ranking of box openers with its scrolling rows.
#include "features/minigames/key_box_laba.h"

#include <cstring>
#include <span>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/text_utils.h"
#include "features/minigames/slot_prize_cells.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "media/item_picture_store.h"
#include "media/item_table_view.h"
#include "media/picture_store_setup.h"
#include "platform/colours16.h"
#include "services/item_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"

// Drives two windows: a slot machine on a ring of 18 prize cells and a scrolling ranking of 20
// entries. The key item kept in the own role's events selects the mode, and the mode decides which
// buttons are painted, which are clickable and what closing does. A click is checked against
// State, ResultIndex and ButtonFlags before a one-byte command is sent, while Paint advances the
// reels. StoreBoxRanking refills BoxRanking from raw records, and the ranking window reads that
// array afresh on each paint, using TopRow as its scroll offset.
TWOP_Laba* WOP_Laba = nullptr;
TWOP_KeyKing* WOP_KeyKing = nullptr;
std::array<TBoxRankingEntry, kBoxRankingEntries> BoxRanking{};

// Cells are numbered from 1, so cell 7 is entry 6 at (600, 120). The ring is drawn at these
// positions without adding left and top, so it matches the background only while the window stays
// at (0, 0).
const std::array<TPoint, 18> KeyLabaCellPositions = {{
    {0, 0},
    {120, 0},
    {240, 0},
    {360, 0},
    {480, 0},
    {600, 0},
    {600, 120},
    {600, 240},
    {600, 360},
    {600, 480},
    {480, 480},
    {360, 480},
    {240, 480},
    {120, 480},
    {0, 480},
    {0, 360},
    {0, 240},
    {0, 120},
}};

namespace {

// Runs during static initialisation. The && makes the second registration depend on the first
// returning true.
const bool kKeyBoxWindowsRegistered =
    RegisterWindowFactory("TWOP_Laba", []() -> Tqo_GrBasic* { return new TWOP_Laba; }) &&
    RegisterWindowFactory("TWOP_KeyKing", []() -> Tqo_GrBasic* { return new TWOP_KeyKing; });

// The command bytes handed to SendKeyBox. They are an agreement with the server, so a value can't
// be changed on this side alone.
constexpr uint8_t kKeyBoxStart = 0xA3;
constexpr uint8_t kKeyBoxStartRaised = 0x9A;
constexpr uint8_t kKeyBoxPlayAgain = 0x9B;
constexpr uint8_t kKeyBoxTake = 0x9C;
constexpr uint8_t kKeyBoxRaise = 0x9D;
constexpr uint8_t kKeyBoxNextBox = 0x99;
// The bag argument of UseBagItem that belongs with PendingKeySlot.
constexpr int32_t kKeyBoxBag = 3;
constexpr int32_t kKeyButtonWidth = 108;
constexpr int32_t kKeyButtonHeight = 34;

using TKeyButton = TWOP_Laba::Button;
using TKeyMode = TWOP_Laba::Mode;

// Offsets from the window's left and top. Paint and MouseDown read the same tables, so moving a
// button here moves its picture and its click area together.
struct TKeyButtonPlace {
  TKeyButton button;
  int32_t x;
  int32_t y;
};

// Columns lie at least 139 pixels apart and rows 47, more than the 108 x 34 button, so click areas
// don't overlap and the first hit is the only one.
constexpr TKeyButtonPlace kUltimateKeyButtons[] = {
    {TWOP_Laba::kStart, 165, 343}, {TWOP_Laba::kSecond, 306, 343}, {TWOP_Laba::kReplay, 445, 343},
    {TWOP_Laba::kRaise, 165, 390}, {TWOP_Laba::kTake, 306, 390},   {TWOP_Laba::kAutoOpen, 445, 390},
};
// Raise and automatic opening are left out; RaiseClick and AutoOpenClick also refuse this mode
// themselves.
constexpr TKeyButtonPlace kGoldenKeyButtons[] = {
    {TWOP_Laba::kStart, 232, 343},
    {TWOP_Laba::kSecond, 380, 343},
    {TWOP_Laba::kReplay, 232, 390},
    {TWOP_Laba::kTake, 380, 390},
};
constexpr TKeyButtonPlace kSpecialKeyButtons[] = {
    {TWOP_Laba::kSecond, 306, 343},
    {TWOP_Laba::kTake, 306, 404},
};

// The spans refer to constants with static storage, so they stay valid after the return. The last
// return serves a value outside the enumeration.
std::span<const TKeyButtonPlace> KeyButtonsOf(TKeyMode mode) {
  switch (mode) {
    case TKeyMode::Golden:
      return kGoldenKeyButtons;
    case TKeyMode::Special:
      return kSpecialKeyButtons;
    case TKeyMode::Ultimate:
      return kUltimateKeyButtons;
  }
  return kUltimateKeyButtons;
}

// The button pictures, each a strip of two 108 x 34 frames, for the traditional and simplified faces.
constexpr const char* kKeyButtonPictures[TWOP_Laba::kButtons][2] = {
    {"m10_003", "m10_009"}, {"m10_004", "m10_010"}, {"m10_005", "m10_011"},
    {"m10_006", "m10_012"}, {"m10_007", "m10_013"}, {"m10_008", "m10_014"},
};

// Without an own role the answer is 0, which CurrentMode treats as the Ultimate mode.
uint16_t KeyInUse() {
  return qo_Role != nullptr ? qo_Role->Events.BoxKeyItem : 0;
}

void SetKeyInUse(uint16_t key) {
  if (qo_Role != nullptr) qo_Role->Events.BoxKeyItem = key;
}

int32_t CountInBags(uint16_t item) {
  return qo_Role != nullptr ? qo_Role->CountFreeItem(item) : 0;
}

void SendKeyBox(uint8_t code) {
  Tqo_MsgSender::SendAmusementCmd(code, "");
}

// The dealt prizes, none without an own character.
std::span<const TSlotPrize> KeyBoxPrizes() {
  if (qo_Role == nullptr) return {};
  return qo_Role->Events.BoxReels;
}

// Takes a cell number from 1 to 18 and gives an empty prize for anything else, so LitCell or
// ResultIndex may be passed while it is still 0.
TSlotPrize KeyBoxPrize(int32_t cell) {
  if (qo_Role == nullptr || cell < 1 || cell > TWOP_Laba::kCells) return {};
  return qo_Role->Events.BoxReels[static_cast<size_t>(cell - 1)];
}

// Unlike KeyBoxPrize this has no range test: the caller must pass 1 to 18, since 0 would turn into
// a huge index.
const TPoint& KeyBoxCorner(int32_t cell) {
  return KeyLabaCellPositions[static_cast<size_t>(cell - 1)];
}

void DrawKeyBoxItemPicture(int32_t x, int32_t y, uint16_t item) {
  if (item != 0 && qo_DXSurItemDB != nullptr) qo_DXSurItemDB->DrawItemPicture(x, y, item);
}

// A name whose length byte runs past its field keeps the whole characters the field holds.
template <int N>
void KeepNameInField(ShortString<N>& name) {
  // For a 16-byte field with a length byte of 200, only the 16 stored bytes are considered, and a
  // character cut in half at the end is dropped.
  if (name.length <= N) return;
  // A copy: the field is cleared before the kept characters are written back.
  const std::string kept(WholeCharacterPrefix(std::string_view(name.chars, N), N));
  name.assign(kept);
}

// The ranking's rows: small glyphs, line height 20.
void DrawRankingText(int32_t x, int32_t y, uint16_t colour, uint16_t shadow, const std::string& text,
                     int32_t wrap = 192, uint8_t style = 0) {
  DrawWidgetText(0, x, y, 1, colour, shadow, wrap, 20, text, style);
}

}  // namespace

// --- TWOP_Laba

TWOP_Laba::TWOP_Laba() {
  SetBorder(8);
  titleHeight = 0;
  SetBounds(0, 0, 720, 600);
  // The background is chosen once, here, while CurrentMode is read again at each paint. The key in
  // use must therefore be stored in the role before the window is made.
  pictureId = FindInterfacePictureId(KeyInUse() == kSpecialKey ? "m10_017" : "m10_001");
  overlayPicture_ = FindInterfacePictureId("m10_002");
  framePicture_ = FindInterfacePictureId("m10_015");
  const size_t face = IsSimplifiedChinese(false) ? 1 : 0;
  for (size_t b = 0; b < kButtons; ++b)
    buttonPictures_[b] = FindInterfacePictureId(kKeyButtonPictures[b][face]);
  closeBox = new Tqo_CloseButton(this);
  closeBox->ownerClosesItself = true;
  closeBox->SetBounds(695, 0, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  // The close box goes through CloseWindow, so the key is settled in the same way as when
  // TakeClick closes the window.
  closeBox->onClick = [this](TObject*, int32_t) { CloseWindow(); };
  CountKeys(true);
  visible = false;
}

TWOP_Laba::~TWOP_Laba() {
  // The test keeps a pointer that already refers to another window from being cleared.
  if (WOP_Laba == this) WOP_Laba = nullptr;
}

TWOP_Laba::Mode TWOP_Laba::CurrentMode() {
  switch (KeyInUse()) {
    case kGoldenKey:
      return Mode::Golden;
    case kSpecialKey:
      return Mode::Special;
    default:
      return Mode::Ultimate;
  }
}

void TWOP_Laba::ShowModal() {
  ShowOpenedWindow(this);
}

void TWOP_Laba::CloseWindow() {
  // The mode has to be read before the key is cleared, because a key of 0 reads as Ultimate.
  if (CurrentMode() == Mode::Special) {
    if (PendingKeySlot < 0) {
      if (!ResultText.empty()) PostTicker(ResultText);
      SetKeyInUse(0);
    } else if (qo_Role != nullptr) {
      qo_Role->UseBagItem(kKeyBoxBag, PendingKeySlot, 0);
    }
  } else {
    SendKeyBox(kKeyBoxTake);
    SetKeyInUse(0);
  }
  CloseOpenedWindow(this, WOP_Laba);
}

void TWOP_Laba::ShowCellItemInfo(int32_t cell) {
  if (!SlotTooltipDue(cell, LastHoveredCell) || ItemServices == nullptr) return;
  const uint16_t item = KeyBoxPrize(cell).Item;
  ItemServices->ShowItemTooltip(item, 0, ItemMaxUsesOfRecord(ItemRecordOfNumber(item)), 10, top + 200, -1);
}

void TWOP_Laba::CountKeys(bool golden) {
  // With golden false, GoldenKeys keeps its last count.
  SilverKeys = CountInBags(kUltimateSilverKey);
  GoldKeys = CountInBags(kUltimateGoldKey);
  if (golden) GoldenKeys = CountInBags(kGoldenKey);
}

void TWOP_Laba::SetButtonStates(uint8_t start, uint8_t second, uint8_t replay, uint8_t raise, uint8_t take,
                                uint8_t autoOpen) {
  // All six flags are replaced, so a caller that wants automatic opening to survive must pass its
  // flag back in, as TakeClick does.
  ButtonFlags = {start, second, replay, raise, take, autoOpen};
}

void TWOP_Laba::StartClick() {
  if (State != 0 || ResultIndex != 0) return;
  // The automatic-opening flag is not among those tested, so it doesn't block a start. The start
  // flag set below makes a second click return here.
  for (const TKeyButton b : {kStart, kSecond, kReplay, kRaise, kTake})
    if (ButtonFlags[b] != 0) return;
  ButtonFlags[kStart] = 1;
  SendKeyBox(kKeyBoxStart);
}

void TWOP_Laba::StartRaisedClick() {
  if (CurrentMode() == Mode::Special) {
    // In the special mode this button uses the waiting key. Setting the slot to -1 makes a further
    // click do nothing and lets CloseWindow take its path without a pending key.
    if (PendingKeySlot >= 0 && qo_Role != nullptr) {
      qo_Role->UseBagItem(kKeyBoxBag, PendingKeySlot, 0);
      PendingKeySlot = -1;
    }
    return;
  }
  if (State != 0 || ResultIndex != 0) return;
  // These flags make later clicks on start and raise return early.
  ButtonFlags[kStart] = 1;
  ButtonFlags[kSecond] = 1;
  ButtonFlags[kRaise] = 1;
  SendKeyBox(kKeyBoxStartRaised);
}

void TWOP_Laba::PlayAgainClick() {
  if (State == kReelsStopped && Plays == 1) SendKeyBox(kKeyBoxPlayAgain);
}

void TWOP_Laba::RaiseClick() {
  if (State != 0 || ResultIndex != 0) return;
  // A pressed start does not block the raise: the spin has not begun.
  for (const TKeyButton b : {kSecond, kReplay, kRaise, kTake})
    if (ButtonFlags[b] != 0) return;
  if (CurrentMode() == Mode::Golden) {
    PostTicker(GB("「黄金钥匙」不能使用此功能!"));
  } else if (int64_t{SilverKeys} + GoldKeys <= 0) {
    PostTicker(GB("没有钥矢可加码"));
  } else {
    ButtonFlags[kRaise] = 1;
    SendKeyBox(kKeyBoxRaise);
  }
}

void TWOP_Laba::TakeClick() {
  if (State != kReelsStopped || ResultIndex == 0) return;
  const uint8_t autoOpen = ButtonFlags[kAutoOpen];
  SetButtonStates(0, 0, 0, 0, 0, autoOpen);
  // CloseWindow sends the take command itself outside the special mode, so this branch returns
  // before the send below and the command goes out once.
  if (CurrentMode() == Mode::Golden || autoOpen == 0) {
    CloseWindow();
    return;
  }
  SendKeyBox(kKeyBoxTake);
  const bool keys = int64_t{SilverKeys} + GoldKeys > 0;
  // The boxes are counted afresh in the bags, while the key total comes from the counts CountKeys
  // last stored.
  const bool boxes = CountInBags(kUltimateBox) > 0;
  if (keys && boxes) {
    SetButtonStates(0, 0, 0, 0, 0, 1);
    SendKeyBox(kKeyBoxNextBox);
    Plays = 0;
    // With no result index the prize text disappears, and another click on take returns at the
    // first test.
    ResultIndex = 0;
    return;
  }
  // When both are lacking, the message about the boxes is the one shown.
  PostTicker(!boxes ? GB("没有足够的宝盒,取消自动开启") : GB("没有足够的钥矢,取消自动开启"));
  SetButtonStates(0, 0, 0, 0, 0, 0);
}

void TWOP_Laba::AutoOpenClick() {
  // The switch can be changed only when State is 0 or the reels have stopped, not in between.
  if (State != 0 && State != kReelsStopped) return;
  if (CurrentMode() == Mode::Golden) {
    PostTicker(GB("「黄金钥匙」不能使用此功能!"));
    return;
  }
  ButtonFlags[kAutoOpen] = ButtonFlags[kAutoOpen] != 0 ? 0 : 1;
  PostTicker(ButtonFlags[kAutoOpen] != 0
                 ? GB("「开启自动开宝盒，将优先使用究极银钥，用毕银钥后自动使用究极金钥」")
                 : GB("取消自动开启"));
}

void TWOP_Laba::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  AdvanceReels(kCells);
  for (int32_t cell = 1; cell <= kCells; ++cell) {
    const TPoint& corner = KeyBoxCorner(cell);
    DrawKeyBoxItemPicture(corner.X, corner.Y, KeyBoxPrize(cell).Item);
    // The separators: a vertical line on the top and bottom rows, a horizontal one on the side columns.
    if ((cell >= 1 && cell <= 6) || (cell >= 10 && cell <= 15))
      DrawInterfacePicturePart(framePicture_, corner.X, corner.Y, TRect{2, 0, 3, kCellSize}, true);
    // Cells 10 and 15, the bottom corners, meet both conditions and get both lines. Cells 1 to 6
    // get only the vertical one, 7 to 9 and 16 to 18 only the horizontal one.
    if ((cell >= 7 && cell <= 10) || cell >= 15)
      DrawInterfacePicturePart(framePicture_, corner.X, corner.Y, TRect{0, 2, kCellSize, 3}, true);
  }
  // Drawn after the prizes and separators so that it covers them, and before the lit frame and
  // buttons so that they stay on top.
  DrawInterfacePicture(overlayPicture_, left, top, true);
  // The range test is needed because KeyBoxCorner doesn't check its argument.
  if (LitCell >= 1 && LitCell <= kCells)
    DrawInterfacePicture(framePicture_, KeyBoxCorner(LitCell).X, KeyBoxCorner(LitCell).Y, true);
  const TKeyMode mode = CurrentMode();
  for (const TKeyButtonPlace& place : KeyButtonsOf(mode)) {
    // A set flag selects the second frame of the strip, x from 108 to 216.
    const int32_t frame = ButtonFlags[place.button] != 0 ? kKeyButtonWidth : 0;
    DrawInterfacePicturePart(buttonPictures_[place.button], left + place.x, top + place.y,
                             TRect{frame, 0, frame + kKeyButtonWidth, kKeyButtonHeight}, true);
  }
  switch (mode) {
    case TKeyMode::Golden:
      DrawSlotLargeText(300, 435, kColourYellow, GB("黄金钥匙:") + Format("%d", GoldenKeys));
      break;
    case TKeyMode::Ultimate:
      DrawSlotLargeText(180, 435, kColourWhite, GB("银钥:") + Format("%d", SilverKeys));
      DrawSlotLargeText(440, 435, kColourYellow, GB("金钥:") + Format("%d", GoldKeys));
      break;
    case TKeyMode::Special:  // the special key's face shows no key counts
      break;
  }
  // The middle picture follows the lit cell.
  DrawKeyBoxItemPicture(298, 182, KeyBoxPrize(LitCell).Item);
  if (State == kReelsStopped && ResultIndex != 0)
    DrawSlotLargeText(278, 140, kColourRed, SlotPrizeText(KeyBoxPrize(ResultIndex)));
}

void TWOP_Laba::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  ShowModal();
  HoverSlotCell(KeyLabaCellPositions, kCellSize, KeyBoxPrizes(), manager.MouseX(), manager.MouseY(),
                OnCellHover, LastHoveredCell);
  if (ClaimWindowArea(manager)) PaintChildren(manager);
}

void TWOP_Laba::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  for (const TKeyButtonPlace& place : KeyButtonsOf(CurrentMode())) {
    const int32_t bx = left + place.x;
    const int32_t by = top + place.y;
    // The right and bottom edges are excluded: the Ultimate start button covers x 165 to 272 and y
    // 343 to 376 in a window at (0, 0).
    if (x < bx || x >= bx + kKeyButtonWidth || y < by || y >= by + kKeyButtonHeight) continue;
    switch (place.button) {
      case kStart:
        StartClick();
        break;
      case kSecond:
        StartRaisedClick();
        break;
      case kReplay:
        PlayAgainClick();
        break;
      case kRaise:
        RaiseClick();
        break;
      case kTake:
        TakeClick();
        break;
      case kAutoOpen:
        AutoOpenClick();
        break;
      case kButtons:  // the number of buttons, no button of a face
        break;
    }
    // Leaves at once without touching the window again, since the operation may have closed it.
    return;
  }
}

TWOP_Laba& KeyBoxWindow() {
  return AmusementWindow(WOP_Laba);
}

// --- TWOP_KeyKing

namespace {

// The thumb's top edge travels between these values, 303 pixels in all.
constexpr int32_t kKingThumbMinimum = 42;
constexpr int32_t kKingThumbMaximum = 345;

}  // namespace

TWOP_KeyKing::TWOP_KeyKing() {
  SetBorder(8);
  titleHeight = 0;
  SetBounds(280, 40, 500, 450);
  UseFrameStyle2();
  pictureId = FindInterfacePictureId("cser_1");
  panelPicture_ = FindInterfacePictureId("cser_3");
  closeBox = new Tqo_CloseButton(this);
  closeBox->ownerClosesItself = true;
  closeBox->SetBounds(452, 5, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->onClick = [this](TObject*, int32_t) { CloseWindow(); };
  upButton = new Tqo_Button(this);
  upButton->SetBounds(455, 32, 12, 12);
  upButton->pictureId = FindInterfacePictureId("scr007");
  upButton->onClick = [this](TObject*, int32_t) { ScrollUp(); };
  downButton = new Tqo_Button(this);
  downButton->SetBounds(455, 370, 12, 12);
  downButton->pictureId = FindInterfacePictureId("scr008");
  downButton->onClick = [this](TObject*, int32_t) { ScrollDown(); };
  thumb = new Tqo_ScrollButton(this);
  thumb->orientation = kVertical;
  thumb->SetBounds(453, kKingThumbMinimum, 27, 15);
  thumb->pictureId = FindInterfacePictureId("cser_2");
  thumb->SetMinPos(kKingThumbMinimum);
  thumb->SetMaxPos(kKingThumbMaximum);
  // Dragging changes TopRow through ThumbMoved; on release PlaceThumb snaps the thumb to the exact
  // place of that row. A thumb let go at 200 gives row 3 and settles at 193.
  thumb->onChange = [this](TObject*) { ThumbMoved(); };
  thumb->onRelease = [this](TObject*, TShiftState, int32_t) { PlaceThumb(); };
  visible = false;
}

TWOP_KeyKing::~TWOP_KeyKing() {
  if (WOP_KeyKing == this) WOP_KeyKing = nullptr;
}

void TWOP_KeyKing::FillAndShow() {
  EntryCount = kEntries;
  // TopRow isn't reset, so a window shown again keeps its scroll position. With 20 entries TopRow
  // reaches at most 6, and 6 + 14 is not above 20, so 14 rows are shown.
  VisibleRows = TopRow + kRowsShown > EntryCount ? EntryCount : kRowsShown;
  SetVisible(true);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(this);
}

void TWOP_KeyKing::CloseWindow() {
  if (qo_Cursor != nullptr) qo_Cursor->CancelCarry();
  // Cleared before the window is queued for freeing, so that KeyKingWindow makes a new one instead
  // of returning this one.
  if (WOP_KeyKing == this) WOP_KeyKing = nullptr;
  // Not modal: the window manager's modality is left as it is.
  if (qo_MenuHandler == nullptr) {
    SetVisible(false);
    return;
  }
  qo_MenuHandler->RemoveWindow(this);
  // Freeing is queued because this can run inside the click handler of the close box, which
  // belongs to the window.
  qo_MenuHandler->QueueFree(this);
}

void TWOP_KeyKing::ScrollUp() {
  if (TopRow < 1) return;
  --TopRow;
  PlaceThumb();
}

void TWOP_KeyKing::ScrollDown() {
  // The last top row is 20 - 14 = 6, which shows ranks 7 to 20.
  if (TopRow >= EntryCount - kRowsShown) return;
  ++TopRow;
  PlaceThumb();
}

void TWOP_KeyKing::ThumbMoved() {
  if (EntryCount <= kRowsShown) return;
  // Multiplying before dividing keeps the precision, and the division rounds down: 42 gives row 0,
  // 200 gives 6 * 158 / 303 = 3, and only 345 gives row 6.
  TopRow = (EntryCount - kRowsShown) * (thumb->Position() - kKingThumbMinimum) /
           (kKingThumbMaximum - kKingThumbMinimum);
}

void TWOP_KeyKing::PlaceThumb() {
  // Besides parking the thumb at the top, this avoids a division by zero when there are exactly as
  // many entries as rows.
  if (EntryCount <= kRowsShown) {
    thumb->SetTop(kKingThumbMinimum);
    return;
  }
  thumb->SetTop(kKingThumbMinimum +
                (kKingThumbMaximum - kKingThumbMinimum) * TopRow / (EntryCount - kRowsShown));
}

void TWOP_KeyKing::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawInterfacePicture(panelPicture_, left + 24, top + 40, true);
  DrawWidgetText(2, 465, top + 15, 1, 0x07FF, 0, 320, 20, GB("宝盒风云榜"));
  constexpr uint16_t kTitleColour = 0xFE04;
  const int32_t titleY = top + 55;
  DrawRankingText(left + 45, titleY, kTitleColour, 0, GB("名次"), 192, 1);
  DrawRankingText(left + 110, titleY, kTitleColour, 0, GB("伺服器名称"), 192, 1);
  DrawRankingText(left + 260, titleY, kTitleColour, 0, GB("玩家姓名"), 192, 1);
  DrawRankingText(left + 380, titleY, kTitleColour, 0, GB("开盒数"), 192, 1);
  DrawRankingText(left + 45, top + 400, kColourWhite, 0, GB("目前开盒数:") + Format("%d", OwnOpened), 192, 1);
}

void TWOP_KeyKing::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  for (int32_t i = 0; i < VisibleRows; ++i) {
    const int32_t n = TopRow + i + 1;
    // Keeps the index into BoxRanking within its 20 entries whatever TopRow holds.
    if (n < 1 || n > kEntries) break;
    const TBoxRankingEntry& entry = BoxRanking[static_cast<size_t>(n - 1)];
    const std::string rank = Format("%d", n);
    const int32_t y = top + 80 + 21 * i;
    const auto drawRow = [&](uint16_t colour, uint16_t shadow) {
      // Each digit moves the start 8 pixels left so that the dots line up: with left at 280, rank
      // 9 starts at 344 and rank 10 at 336.
      DrawRankingText(left + 72 - 8 * static_cast<int32_t>(rank.size()), y, colour, shadow, rank + ".");
      if (entry.Name.empty()) return;
      // This and the next two x values are screen positions that fit a window whose left is 280;
      // 390 is left + 110, the place of the server heading. Moving the window means changing them
      // too.
      DrawRankingText(390, y, colour, shadow, entry.ServerName.str());
      DrawRankingText(538, y, colour, shadow, entry.Name.str());
      DrawRankingText(670, y, colour, shadow, Format("%d", entry.Opened));
    };
    drawRow(kColourWhite, 0);
    const int32_t mx = manager.MouseX();
    const int32_t my = manager.MouseY();
    // The highlight is painted over the white row. Rows are 21 pixels apart but only 16 react, so
    // between two rows none is lit.
    if (mx >= left + 45 && mx < left + 450 && my >= y && my < y + 16) drawRow(kColourYellow, kColourRed);
  }
  if (ClaimWindowArea(manager)) PaintChildren(manager);
}

TWOP_KeyKing& KeyKingWindow() {
  return AmusementWindow(WOP_KeyKing);
}

int32_t StoreBoxRanking(std::string_view records) {
  // Emptying the whole table first removes old entries beyond the new records and supplies the
  // zeros for a short last one.
  BoxRanking.fill(TBoxRankingEntry{});
  size_t filled = 0;
  while (!records.empty() && filled < BoxRanking.size()) {
    // substr stops at the end of the data, so the copy never reads past it. With 50 bytes, the
    // second record has 8: it fills First and Second, leaves the rest 0, and the function returns
    // 2.
    const std::string_view record = records.substr(0, sizeof(TBoxRankingEntry));
    records.remove_prefix(record.size());
    TBoxRankingEntry& entry = BoxRanking[filled++];
    std::memcpy(&entry, record.data(), record.size());
    // Must follow the raw copy, which brings in the length bytes as received; Paint code later
    // reads the names by that length.
    KeepNameInField(entry.Name);
    KeepNameInField(entry.ServerName);
  }
  return static_cast<int32_t>(filled);
}

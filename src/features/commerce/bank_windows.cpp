// The bank's windows: the stored-entry list with its hover, tooltip and clicks, the withdrawal window and
// its close box's hints, and the deposit window with its bag tabs, cells and scroll bar.
#include "features/commerce/bank_windows.h"

#include <algorithm>
#include <memory>

#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/commerce/commerce_handles.h"
#include "hud/standard_dialogs.h"
#include "media/item_picture_store.h"
#include "media/picture_store_setup.h"
#include "platform/colours16.h"
#include "services/item_services.h"
#include "services/ticker.h"
#include "ui/interface_pictures.h"
#include "ui/scroll_bars.h"
#include "ui/tabbed_grid.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Draws the bank's withdrawal list and deposit window and turns the mouse into calls on the bank
// handle. Both windows are made once, kept hidden between uses, and outlive the handle, so their
// handlers look VO_BankHandle up at the moment of use. A left click on a stored line withdraws one
// piece and a right click asks for a count. In the deposit window a click on a bag cell gathers
// the matching pieces and requests a fee. Each frame's painting also tracks hovering and checks
// that the portable bank's item is still carried.
TVO_BankReciveObjForm* VO_BankReciveObjForm = nullptr;
TVO_BankItemForm* VO_BankItemForm = nullptr;

namespace {

// The constant exists so that the registration runs during static initialisation, before any
// window is requested by name.
const bool kBankWithdrawRegistered = RegisterWindowFactory(
    "TVO_BankReciveObjForm", []() -> Tqo_GrBasic* { return new TVO_BankReciveObjForm; });
const bool kBankDepositRegistered =
    RegisterWindowFactory("TVO_BankItemForm", []() -> Tqo_GrBasic* { return new TVO_BankItemForm; });

// These own the two windows; the global pointers above only refer to them.
std::unique_ptr<TVO_BankReciveObjForm> withdrawOwner;
std::unique_ptr<TVO_BankItemForm> depositOwner;

constexpr uint16_t kBankListFill = 0x31E0;
constexpr int32_t kBankHintLineHeight = 18;
constexpr int32_t kBankHintWrap = 180;
constexpr int32_t kBankClickMs = 1000;
// The withdrawal list's tooltip point, from the window's client origin.
constexpr int32_t kBankTooltipX = 440;
constexpr int32_t kBankTooltipY = 170;
constexpr int32_t kCellSize = 36;
// Cells of 36 pixels at steps of 40 leave a gap of 4 between neighbours.
constexpr int32_t kCellStep = 40;
// The starting value of the search for the lowest grade, and its sign that nothing was found.
constexpr uint8_t kNoGrade = 255;
constexpr uint16_t kWaistPackItem = 40943;

// Registered once with the window manager, then shown, focused and modal.
void RegisterAndShowModal(Tqo_GrBasic* window) {
  // A window that is shown again while still registered is not added a second time.
  if (qo_MenuHandler != nullptr && !qo_MenuHandler->IsRegistered(window)) qo_MenuHandler->AddWindow(window);
  window->SetVisible(true);
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->FocusWidget(window);
    qo_MenuHandler->SetModal(true, window);
  }
}

void RemoveAndHideWindow(Tqo_GrBasic* window) {
  if (qo_MenuHandler != nullptr) {
    // Modality is ended only when this window holds it, so hiding it does not release another
    // modal window.
    if (qo_MenuHandler->modalWindow == window) qo_MenuHandler->SetModal(false, window);
    qo_MenuHandler->RemoveWindow(window);
  }
  window->SetVisible(false);
}

}  // namespace

Tqo_Button* BankPictureButton(Tqo_GrBasic* parent, const char* picture, int32_t x, int32_t y, int32_t w,
                              int32_t h, std::function<void()> press) {
  auto* button = new Tqo_Button(parent);
  button->SetBounds(x, y, w, h);
  button->pictureId = FindInterfacePictureId(picture);
  button->SetVisible(true);
  // Wraps the handler without arguments into the two-argument form of onClick; the function is
  // moved into the closure and lives as long as the button's handler.
  button->onClick = [press = std::move(press)](TObject*, int32_t) { press(); };
  return button;
}

// --- The list -------------------------------------------------------------------------------------

TVO_BankListBox::TVO_BankListBox(Tqo_GrBasic* parent) : Tqo_GrBasic(parent) {
  enabled = true;
  visible = true;
}

void TVO_BankListBox::SetFontSize(uint8_t size) {
  static constexpr int32_t kGlyph[] = {8, 10, 12};
  static constexpr int32_t kRow[] = {15, 19, 24};
  // Only sizes 0 to 2 have table entries; a larger one leaves the current font unchanged. Size 1
  // gives glyphs 10 wide and rows 19 high.
  if (size > 2) return;
  fontSize = size;
  glyphWidth = kGlyph[size];
  rowHeight = kRow[size];
}

void TVO_BankListBox::AddLine(const std::string& text) {
  lines.push_back(text);
}

void TVO_BankListBox::ClearLines() {
  // Hovering is reset because its row number refers to the removed lines. The top row is kept, so
  // a refreshed list can stay on its page.
  lines.clear();
  hovering = false;
  hoveredRow = -1;
}

void TVO_BankListBox::PageUp() {
  // Moves by a whole page or not at all, which keeps the top row from going below 0.
  if (topRow >= kVisibleLines) topRow -= kVisibleLines;
}

void TVO_BankListBox::PageDown() {
  if (LineCount() >= topRow + kVisibleLines) topRow += kVisibleLines;
}

// Finds the visible line under a screen point, or -1. Only the width of the text counts, so a
// point to the right of a short name misses it.
int32_t TVO_BankListBox::LineAt(int32_t x, int32_t y) const {
  const TPoint at = ScreenPosition();
  const int32_t last = std::min(LineCount(), topRow + kVisibleLines);
  for (int32_t i = std::max(topRow, 0); i < last; ++i) {
    const int32_t lineTop = at.Y + kLinesTop + (i - topRow) * rowHeight;
    const int32_t lineLeft = at.X + kTextIndent;
    const int32_t width = FixedPitchWidth(lines[static_cast<size_t>(i)], glyphWidth);
    if (x >= lineLeft && x < lineLeft + width && y >= lineTop && y < lineTop + rowHeight) return i;
  }
  return -1;
}

void TVO_BankListBox::Paint() {
  const TPoint at = ScreenPosition();
  FillBackRect(TRect{at.X, at.Y, at.X + width, at.Y + height}, kBankListFill);
  const int32_t last = std::min(LineCount(), topRow + kVisibleLines);
  for (int32_t i = std::max(topRow, 0); i < last; ++i) {
    // The hovered line gets different colours and text style; both fields are tested because the
    // row number means nothing while nothing is hovered.
    const bool over = i == hoveredRow && hovering;
    DrawWidgetText(fontSize, at.X + kTextIndent, at.Y + kLinesTop + (i - topRow) * rowHeight, over ? 0 : 1,
                   over ? kColourGreen : kColourWhite, over ? kColourRed : 0, width, rowHeight,
                   lines[static_cast<size_t>(i)]);
  }
}

void TVO_BankListBox::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  const int32_t line = LineAt(manager.MouseX(), manager.MouseY());
  // The old hover must end before a new one starts: MouseLeave closes the old line's tooltip and
  // clears the flag that the next test needs. Moving from one line directly to another therefore
  // restarts the delay.
  if (line < 0 || line != hoveredRow) MouseLeave();
  if (line >= 0 && !hovering) {
    hovering = true;
    hoveredRow = line;
    hoverStart = FrameTick;
    tooltipShown = false;
  }
  Paint();
  // The flag set below limits the tooltip to one showing per hover. While a count is being asked,
  // listEnabled is false and no new tooltip opens.
  if (hovering && !tooltipShown && listEnabled && FrameTick - hoverStart > kTooltipDelayMs) {
    tooltipShown = true;
    const TPoint origin = ParentClientOrigin();
    ShowLineTooltip(hoveredRow, origin.X + kBankTooltipX, origin.Y + kBankTooltipY);
  }
  HitTest(manager);
}

void TVO_BankListBox::HitTest(Tqo_MenuHandler& manager) {
  // Claims the list's whole rectangle, including the space beside the lines, so clicks there reach
  // MouseDown too.
  if (visible && RectangleHit(ParentClientOrigin(), manager.MouseX(), manager.MouseY()))
    manager.ClaimHover(this);
}

void TVO_BankListBox::MouseLeave() {
  // Closes the pop-up only when this list has opened one, so a pop-up of another widget survives.
  // The test has to come before the flags are cleared.
  if (hovering && tooltipShown && qo_MenuHandler != nullptr) qo_MenuHandler->SetPopup(nullptr);
  hovering = false;
  hoveredRow = -1;
  tooltipShown = false;
}

void TVO_BankListBox::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  // A click that comes too soon is dropped before it can change the selected row.
  if (!TakeClick()) return;
  const int32_t line = LineAt(x, y);
  if (line >= 0) selectedRow = line;
  // A click beside the lines repeats the action of the line selected before, if any.
  if (selectedRow >= 0 && onLineClick) onLineClick(selectedRow);
}

void TVO_BankListBox::RightMouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  // Not held back by TakeClick, and passes -1 for a press beside the lines; the receiver must
  // check the row.
  if (onLineRightClick) onLineRightClick(LineAt(x, y));
}

void TVO_BankListBox::ShowLineTooltip(int32_t line, int32_t x, int32_t y) {
  if (VO_BankHandle == nullptr || ItemServices == nullptr) return;
  // A line number is used as an index into Entries, which may have been reloaded or shortened
  // since the lines were filled.
  if (line < 0 || static_cast<size_t>(line) >= VO_BankHandle->Entries.size()) return;
  const TBankEntry& entry = VO_BankHandle->Entries[static_cast<size_t>(line)];
  ItemServices->ShowItemTooltip(entry.item, entry.secondValue, entry.grade, x, y, -1);
}

bool TVO_BankListBox::TakeClick() {
  // A refused click does not restart the wait. With clicks at 0, 400 and 1000 ms the first and
  // third count, since 1000 is no longer below the limit.
  if (BankClickTaken && FrameTick - BankClickTick < static_cast<uint32_t>(kBankClickMs)) return false;
  BankClickTaken = true;
  BankClickTick = FrameTick;
  return true;
}

// --- The withdrawal window ------------------------------------------------------------------------

TVO_BankCloseButton::TVO_BankCloseButton(Tqo_GrBasic* owner) : Tqo_CloseButton(owner) {}

void TVO_BankCloseButton::Paint() {
  Tqo_CloseButton::Paint();
  // These positions are fixed numbers with no window offset added, so they have to be changed by
  // hand when the window's bounds change.
  DrawSmallWidgetText(376, 105, 1, 0xFE04, 0, kBankHintWrap, kBankHintLineHeight, GB("按右键可输入数量"));
  // The window can be painted after the handle has gone; the number shown is then 0.
  const int32_t entries = VO_BankHandle != nullptr ? static_cast<int32_t>(VO_BankHandle->Entries.size()) : 0;
  DrawSmallWidgetText(456, 412, 1, kColourGreen, 0, kBankHintWrap, kBankHintLineHeight,
                      GB("目前已存放") + Format("%d", entries));
  DrawSmallWidgetText(566, 412, 1, kColourGreen, 0, kBankHintWrap, kBankHintLineHeight, GB("种物品"));
}

TVO_BankReciveObjForm::TVO_BankReciveObjForm() {
  SetBounds(230, 80, 232, 278);
  backgroundPicture = FindInterfacePictureId("get003");
  list = new TVO_BankListBox(this);
  list->SetBounds(38, 44, 320, 280);
  list->onLineClick = [](int32_t row) {
    // Runs before the withdrawal is sent, the same order as in the handle's answer callbacks.
    TVO_BankHandle::UsePortableBankItem();
    if (VO_BankHandle != nullptr) VO_BankHandle->WithdrawOnePiece(row);
  };
  list->onLineRightClick = [](int32_t row) {
    if (VO_BankHandle != nullptr) VO_BankHandle->AskWithdrawCount(row);
  };
  // The handlers capture the window and use its list at click time, so the list has to live as
  // long as the buttons.
  pageUp = BankPictureButton(this, "Scr001", 357, 34, 18, 20, [this] { list->PageUp(); });
  pageDown = BankPictureButton(this, "Scr002", 357, 313, 18, 20, [this] { list->PageDown(); });
  closeButton = BankPictureButton(this, "bok002", 175, 329, 48, 20, [] { TVO_BankHandle::CloseAll(); });
  closeBox = new TVO_BankCloseButton(this);
  closeBox->SetBounds(376, 25, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->SetVisible(true);
  closeBox->onClick = [](TObject*, int32_t) { TVO_BankHandle::CloseAll(); };
  visible = false;
}

TVO_BankReciveObjForm::~TVO_BankReciveObjForm() {
  // Clears the global only if it points at this window; the factory can make further instances,
  // whose end must not affect it.
  if (VO_BankReciveObjForm == this) VO_BankReciveObjForm = nullptr;
}

void TVO_BankReciveObjForm::ShowModal() {
  RegisterAndShowModal(this);
}

void TVO_BankReciveObjForm::RemoveAndHide() {
  RemoveAndHideWindow(this);
  // Closing forgets the lines and the page, so the next opening starts at the top. A mere refresh
  // goes through ShowWithdrawList and keeps the page.
  list->ClearLines();
  list->topRow = 0;
}

void TVO_BankReciveObjForm::Paint() {
  DrawInterfacePicture(backgroundPicture, left, top, true);
}

void TVO_BankReciveObjForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  TVO_BankHandle::CheckPortableBank();
  // The check may have closed the bank; the window is still alive (it is kept for the run).
  Tqo_Form::PaintAndHitTest(manager);
}

// --- The deposit window ---------------------------------------------------------------------------

TVO_BankItemImage::TVO_BankItemImage(Tqo_GrBasic* parent, int32_t cellColumn, int32_t cellRow)
    : Tqo_Image(parent), column(cellColumn), row(cellRow) {
  // Column 2, row 1 lands at 159, 202 within the window.
  SetBounds(79 + cellColumn * kCellStep, 162 + cellRow * kCellStep, kCellSize, kCellSize);
  enabled = true;
  visible = true;
}

int32_t TVO_BankItemImage::Slot() const {
  const auto* form = dynamic_cast<const TVO_BankItemForm*>(parent);
  // -1 when the parent is no deposit window; Paint and CellClicked both treat that as no slot.
  if (form == nullptr) return -1;
  const int32_t bag = form->CurrentBag();
  // The cell is a fixed place on screen, and the bag's scroll row decides which slot it shows:
  // scrolled by 2, the cell in row 1, column 3 shows slot 3 * kColumns + 3.
  return (form->scrollRow[static_cast<size_t>(bag - 1)] + row) * TVO_BankItemForm::kColumns + column;
}

void TVO_BankItemImage::Paint() {
  const auto* form = dynamic_cast<const TVO_BankItemForm*>(parent);
  // Assumed empty until a usable item is found, so each early return leaves a cell that ignores
  // clicks. The mouse handlers rely on the value from the last painting.
  empty = true;
  if (form == nullptr || qo_Role == nullptr) return;
  const int32_t bag = form->CurrentBag();
  const int32_t slot = Slot();
  if (slot < 0 || slot >= qo_Role->BagLength[static_cast<size_t>(bag - 1)]) return;
  const BagSlot& held = qo_Role->BagAt(bag)[static_cast<size_t>(slot)];
  // An item in a slot that is not usable is treated like an empty slot: not drawn and not
  // clickable.
  if (held.item == 0 || !qo_Role->IsSlotUsable(bag, slot)) return;
  empty = false;
  pictureId = held.item;
  // While the left button holds the cell after a click the icon travels with the pointer.
  if (!dragging && qo_DXSurItemDB != nullptr) {
    const TPoint origin = ParentClientOrigin();
    qo_DXSurItemDB->DrawItemIcon(origin.X + left, origin.Y + top, held.item, true);
  }
  if (hovering && !tooltipShown && FrameTick - hoverStart > TVO_BankListBox::kTooltipDelayMs) {
    tooltipShown = true;
    if (ItemServices != nullptr) {
      const TPoint origin = ParentClientOrigin();
      ItemServices->ShowItemTooltip(held.item, held.valueWord, held.uses, origin.X + left, origin.Y + top,
                                    -1);
    }
  }
}

void TVO_BankItemImage::MouseEnter() {
  Tqo_Image::MouseEnter();
  // A repeated enter during the same hover must not restart the tooltip's delay.
  if (hovering) return;
  hovering = true;
  hoverStart = FrameTick;
  tooltipShown = false;
}

void TVO_BankItemImage::MouseLeave() {
  Tqo_Image::MouseLeave();
  if (tooltipShown && qo_MenuHandler != nullptr) qo_MenuHandler->SetPopup(nullptr);
  hovering = false;
  tooltipShown = false;
}

void TVO_BankItemImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  if (empty) return;
  // Must be set before CellClicked, which reads it to quote exactly the clicked piece; a right
  // press sets 0 and quotes the lowest grade instead.
  BankSinglePiece = 1;
  if (auto* form = dynamic_cast<TVO_BankItemForm*>(parent)) form->CellClicked(Slot());
  Tqo_Image::MouseDown(shift, x, y);
}

void TVO_BankItemImage::RightMouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  if (empty) return;
  BankSinglePiece = 0;
  if (auto* form = dynamic_cast<TVO_BankItemForm*>(parent)) form->CellClicked(Slot());
}

TVO_BankItemForm::TVO_BankItemForm() {
  SetBounds(150, 30, 523, 458);
  backgroundPicture = FindInterfacePictureId("frm004");
  // The window's tag is the number of the current bag, starting at 1.
  tag = 1;
  static constexpr const char* kTabPictures[] = {"tab001", "tab002", "tab003", "tab004"};
  for (int32_t b = 0; b < kBags; ++b) {
    auto* tab = new Tqo_TabButton(this);
    // Tabs are 56 wide at steps of 50, so neighbours overlap by 6 pixels; that is why the selected
    // one is painted last.
    tab->SetBounds(76 + b * 50, 139, 56, 20);
    tab->pictureId = FindInterfacePictureId(kTabPictures[b]);
    tab->tag = b + 1;
    tab->SetVisible(true);
    // SelectBagTab reads the window's tag, not the tab's, so the window's tag must already hold
    // the new bag number when this handler runs.
    tab->onClick = [this](TObject*, int32_t) { SelectBagTab(); };
    tabs[static_cast<size_t>(b)] = tab;
  }
  tabs[0]->SetSelected(true);
  // Cells are stored row by row, the same layout by which Slot numbers the bag's slots.
  for (int32_t r = 0; r < kRows; ++r) {
    for (int32_t c = 0; c < kColumns; ++c)
      cells[static_cast<size_t>(r * kColumns + c)] = new TVO_BankItemImage(this, c, r);
  }
  scrollBar = new Tqo_ScrollBar(this);
  scrollBar->UseClientLayout();
  scrollBar->SetBounds(280, 159, 26, 166);
  scrollBar->SetVisible(true);
  scrollBar->onChange = [this](TObject*) { ScrollChanged(scrollBar->position); };
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(440, 65, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->SetVisible(true);
  closeBox->onClick = [this](TObject*, int32_t) { CloseClicked(); };
  visible = false;
}

TVO_BankItemForm::~TVO_BankItemForm() {
  if (VO_BankItemForm == this) VO_BankItemForm = nullptr;
}

int32_t TVO_BankItemForm::CurrentBag() const {
  // Limits the tag to a valid bag number, since callers subtract 1 and use the result as an array
  // index without a further check.
  return std::clamp(tag, 1, kBags);
}

void TVO_BankItemForm::UpdateScrollRanges() {
  for (int32_t b = 1; b <= kBags; ++b) {
    const int32_t length = qo_Role != nullptr ? qo_Role->BagLength[static_cast<size_t>(b - 1)] : 0;
    // Rounds up to whole rows and lets the last row scroll up to the top. If a row held 5 cells,
    // 12 slots would make 3 rows and a maximum of 2. An empty bag would give -1, which is raised
    // to 0.
    maxScrollRow[static_cast<size_t>(b - 1)] = std::max(0, (length + kColumns - 1) / kColumns - 1);
  }
  const size_t bag = static_cast<size_t>(CurrentBag() - 1);
  scrollBar->SetRange(0, maxScrollRow[bag], scrollRow[bag]);
}

void TVO_BankItemForm::SelectBagTab() {
  const int32_t bag = CurrentBag();
  for (int32_t b = 0; b < kBags; ++b) tabs[static_cast<size_t>(b)]->SetSelected(b + 1 == bag);
  // The cells stay where they are while their contents change, so hovering is ended to remove a
  // tooltip that belongs to the previous bag.
  for (TVO_BankItemImage* cell : cells) cell->MouseLeave();
  // Each bag keeps its own scroll row, so returning to a tab restores its position.
  scrollBar->SetRange(0, maxScrollRow[static_cast<size_t>(bag - 1)], scrollRow[static_cast<size_t>(bag - 1)]);
}

void TVO_BankItemForm::ScrollChanged(int32_t position) {
  // Stored for the current bag only; the cells pick it up through Slot at the next painting.
  scrollRow[static_cast<size_t>(CurrentBag() - 1)] =
      std::clamp(position, 0, maxScrollRow[static_cast<size_t>(CurrentBag() - 1)]);
}

void TVO_BankItemForm::CellClicked(int32_t slot) {
  if (qo_Role == nullptr) return;
  const int32_t bag = CurrentBag();
  const int32_t length = qo_Role->BagLength[static_cast<size_t>(bag - 1)];
  if (slot < 0 || slot >= length) return;
  const Bag& slots = qo_Role->BagAt(bag);
  // A copy, so the comparisons below keep using the values of the clicked piece.
  const BagSlot clicked = slots[static_cast<size_t>(slot)];
  if (clicked.item == 0) return;
  // The waist pack cannot be deposited while it still has items on it; the check comes before
  // anything enters the selection.
  if (bag == 3 && clicked.item == kWaistPackItem && qo_Role->WaistPackHasItems()) {
    PostTicker(GB("请先卸下霹雳腰包上的东西"));
    return;
  }
  TVO_BankHandle& bank = TVO_BankHandle::Instance();
  int32_t same = 0;
  // Collects all pieces in this bag with the same item and second value, whatever their grade. The
  // clicked slot matches itself, so the count is at least 1.
  for (int32_t s = 0; s < length; ++s) {
    const BagSlot& held = slots[static_cast<size_t>(s)];
    if (held.item != clicked.item || held.valueWord != clicked.valueWord) continue;
    ++same;
    bank.AddToDepositSelection(held.item, held.valueWord, held.uses);
  }
  if (BankSinglePiece == 1) {
    bank.RequestDepositFee(clicked.item, clicked.valueWord, clicked.uses);
  } else {
    uint16_t secondValue = 0;
    uint8_t grade = 0;
    // The search compares the item number only, so the second value quoted may differ from that of
    // the clicked piece.
    if (!FindLowestGrade(clicked.item, secondValue, grade)) return;
    bank.RequestDepositFee(clicked.item, secondValue, grade);
  }
  // With 300 matching slots the limit becomes 255.
  BankMaxDepositCount = std::min(same, 255);
}

bool TVO_BankItemForm::FindLowestGrade(uint16_t item, uint16_t& secondValue, uint8_t& grade) const {
  if (qo_Role == nullptr) return false;
  const int32_t bag = CurrentBag();
  const Bag& slots = qo_Role->BagAt(bag);
  uint8_t lowest = kNoGrade;
  for (int32_t s = 0; s < qo_Role->BagLength[static_cast<size_t>(bag - 1)]; ++s) {
    const BagSlot& held = slots[static_cast<size_t>(s)];
    // A strictly lower grade is needed to replace the present one, so the first slot wins a tie:
    // grades 7, 3, 3 pick the second slot. The second value is taken from the same slot.
    if (held.item != item || held.uses >= lowest) continue;
    lowest = held.uses;
    secondValue = held.valueWord;
  }
  // On failure neither output has been written, so the caller's values stay as they were.
  if (lowest == kNoGrade) return false;
  grade = lowest;
  return true;
}

void TVO_BankItemForm::CloseClicked() {
  // With the flag at 0, UsePortableBankItem and CheckPortableBank do nothing, so the carried item
  // is not used up after the player has left.
  if (qo_Role != nullptr) qo_Role->PortableBankFlag = 0;
  FreeBankHandle();
}

void TVO_BankItemForm::ShowModal() {
  RegisterAndShowModal(this);
}

void TVO_BankItemForm::MakeModal() {
  // A fee answer can arrive after the window was closed; a hidden window must not become modal, as
  // it would hold the input unseen.
  if (qo_MenuHandler != nullptr && visible) qo_MenuHandler->SetModal(true, this);
}

void TVO_BankItemForm::RemoveAndHide() {
  RemoveAndHideWindow(this);
}

void TVO_BankItemForm::Paint() {
  DrawInterfacePicture(backgroundPicture, left, top, true);
  DrawSmallWidgetText(left + 78, top + 335, 1, kColourYellow, 0, kBankHintWrap, kBankHintLineHeight,
                      GB("按右键可输入数量"));
}

void TVO_BankItemForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  TVO_BankHandle::CheckPortableBank();
  // Tested again because the check above may have closed the bank and hidden this window; painting
  // would otherwise go on for one more frame.
  if (!visible) return;
  Paint();
  ClaimWindowArea(manager);
  // The current tab is drawn last, so that it lies on top of the others.
  PaintTabsSelectedLast(tabs, static_cast<size_t>(CurrentBag() - 1), manager);
  // Painting also refreshes each cell's empty state, on which the next click depends.
  for (TVO_BankItemImage* cell : cells) cell->PaintAndHitTest(manager);
  scrollBar->PaintAndHitTest(manager);
  closeBox->PaintAndHitTest(manager);
}

// --- Window helpers -------------------------------------------------------------------------------

void CreateBankWindows() {
  // Each window is made only when absent, so the function can be called before every use.
  if (!withdrawOwner) {
    withdrawOwner = std::make_unique<TVO_BankReciveObjForm>();
    VO_BankReciveObjForm = withdrawOwner.get();
  }
  if (!depositOwner) {
    depositOwner = std::make_unique<TVO_BankItemForm>();
    VO_BankItemForm = depositOwner.get();
  }
  // Done on every call, not only at creation, because bag lengths may have changed since the
  // windows were made.
  VO_BankItemForm->UpdateScrollRanges();
}

void FreeBankWindows() {
  withdrawOwner.reset();
  depositOwner.reset();
  VO_BankReciveObjForm = nullptr;
  VO_BankItemForm = nullptr;
}

void ClearWithdrawList() {
  // Removes only the lines; the window stays as it is and keeps its top row for the refill.
  if (VO_BankReciveObjForm != nullptr) VO_BankReciveObjForm->list->ClearLines();
}

void ShowWithdrawList(const std::vector<std::string>& lines) {
  // Makes sure the window exists, so the pointer can be used below without a test.
  CreateBankWindows();
  TVO_BankListBox& list = *VO_BankReciveObjForm->list;
  // A refreshed list (after each withdrawal) keeps its page while that page still has lines.
  list.ClearLines();
  for (const std::string& line : lines) list.AddLine(line);
  // With a top row of 14, a list of 15 lines stays on its page; one cut to 14 lines has nothing
  // left there and returns to the top.
  if (list.topRow >= list.LineCount()) list.topRow = 0;
  VO_BankReciveObjForm->ShowModal();
}

void HideWithdrawWindow() {
  if (VO_BankReciveObjForm != nullptr) VO_BankReciveObjForm->RemoveAndHide();
}

void ReenableWithdrawWindow() {
  if (VO_BankReciveObjForm == nullptr) return;
  // Undoes what AskWithdrawCount switched off, even when the window is hidden, so the list is not
  // left disabled for its next showing.
  VO_BankReciveObjForm->list->listEnabled = true;
  // Modality goes back only to a visible window, since the bank may have been closed while the
  // question was open.
  if (qo_MenuHandler != nullptr && VO_BankReciveObjForm->visible)
    qo_MenuHandler->SetModal(true, VO_BankReciveObjForm);
}

void ShowDepositWindow() {
  CreateBankWindows();
  VO_BankItemForm->ShowModal();
}

void MakeDepositWindowModal() {
  if (VO_BankItemForm != nullptr) VO_BankItemForm->MakeModal();
}

void HideDepositWindow() {
  if (VO_BankItemForm != nullptr) VO_BankItemForm->RemoveAndHide();
}

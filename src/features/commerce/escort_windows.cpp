// The escort agency's windows: the multi-select text list, the consignment item window with its bag tabs,
// cells and scroll bar, the consigned-goods window and the job list window.
#include "features/commerce/escort_windows.h"

#include <algorithm>
#include <utility>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/timers.h"
#include "features/commerce/bank_windows.h"
#include "features/commerce/commerce_handles.h"
#include "features/kit/bag_tabs.h"
#include "link/msg_sender.h"
#include "media/item_picture_store.h"
#include "media/picture_store_setup.h"
#include "platform/colours16.h"
#include "services/item_services.h"
#include "services/ticker.h"
#include "ui/cursor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/scroll_bars.h"
#include "ui/tabbed_grid.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows the agency's bag, goods and job windows and passes the player's clicks to
// VO_BodyGaurdHandle. A click on a bag cell travels through Clicked and SlotClicked to SelectItem,
// a click on a job line goes to ChooseJob, and the take button sends the marked goods. Both list
// windows use the same list box, which ShowEscortListWindow refills before the window is shown.
// Painting also updates state: it finds the hovered line, times the tooltips and decides which bag
// cells count as empty, and the click handlers rely on that. Each window is reached through a
// global pointer that its destructor resets.
TVO_BodyGaurdItemForm* VO_BodyGaurdItemForm = nullptr;
TVO_BodyGaurdReciveObjForm* VO_BodyGaurdReciveObjForm = nullptr;
TVO_BodyGaurdListCanSendForm* VO_BodyGaurdListCanSendForm = nullptr;

namespace {

// These constants exist for the side effect of their initialisation: each registers a function
// that creates its window under the class name given as text.
const bool kEscortItemRegistered = RegisterWindowFactory(
    "TVO_BodyGaurdItemForm", []() -> Tqo_GrBasic* { return new TVO_BodyGaurdItemForm; });
const bool kEscortGoodsRegistered = RegisterWindowFactory(
    "TVO_BodyGaurdReciveObjForm", []() -> Tqo_GrBasic* { return new TVO_BodyGaurdReciveObjForm; });
const bool kEscortJobsRegistered = RegisterWindowFactory(
    "TVO_BodyGaurdListCanSendForm", []() -> Tqo_GrBasic* { return new TVO_BodyGaurdListCanSendForm; });

constexpr uint16_t kEscortListFill = 0x31E0;
constexpr uint16_t kEscortCaptionColour = 0xFE04;
constexpr int32_t kEscortHintLineHeight = 18;
constexpr int32_t kEscortHintWrap = 180;
constexpr int32_t kEscortCellSize = 36;
constexpr int32_t kEscortCellStep = 40;
// The consigned entry's tooltip stands at this screen point.
constexpr int32_t kEscortTooltipX = 150;
constexpr int32_t kEscortTooltipY = 150;
constexpr uint16_t kEscortWaistPack = 40943;

// The selection event of the consigned-goods list does nothing; the job list's takes the job.
void EscortJobLineChosen(int32_t anchor) {
  if (VO_BodyGaurdHandle != nullptr) VO_BodyGaurdHandle->ChooseJob(anchor);
}

}  // namespace

// --- The list -------------------------------------------------------------------------------------

TVO_BodyGaurdListBox::TVO_BodyGaurdListBox(Tqo_GrBasic* parent, TSelectEvent select)
    : Tqo_GrBasic(parent), onSelect(std::move(select)) {
  enabled = true;
  visible = true;
}

// Sizes 0 to 2 select a glyph width and a line height together; a larger value is ignored and the
// former size stays. LineAt measures with these numbers, so they have to agree with the font that
// is drawn.
void TVO_BodyGaurdListBox::SetFontSize(uint8_t size) {
  static constexpr int32_t kGlyph[] = {8, 10, 12};
  static constexpr int32_t kHeight[] = {15, 19, 24};
  if (size > 2) return;
  fontSize = size;
  glyphWidth = kGlyph[size];
  lineHeight = kHeight[size];
}

// lineCount is a separate number that this leaves alone; ShowEscortListWindow sets it to 0 right
// after the call.
void TVO_BodyGaurdListBox::Clear() {
  lines.clear();
  anchor = -1;
}

void TVO_BodyGaurdListBox::AddLine(const std::string& text) {
  lines.push_back(text);
  ++lineCount;
}

int32_t TVO_BodyGaurdListBox::LineAt(int32_t x, int32_t y) const {
  const TPoint at = ScreenPosition();
  // The least of three limits: the counted lines, the end of the page and the texts really held.
  // The last keeps a lineCount that is too high from reading past the vector.
  const int32_t last = std::min({lineCount, firstLine + kVisibleLines, static_cast<int32_t>(lines.size())});
  for (int32_t i = std::max(firstLine, 0); i < last; ++i) {
    const int32_t lineLeft = at.X + kTextIndent;
    const int32_t lineTop = at.Y + kLinesTop + (i - firstLine) * lineHeight;
    const int32_t textWidth = FixedPitchWidth(lines[static_cast<size_t>(i)], glyphWidth);
    if (x >= lineLeft && x < lineLeft + textWidth && y >= lineTop && y < lineTop + lineHeight) return i;
  }
  return -1;
}

// Lines beyond kSelectableLines have no flag, so they can be hovered but not selected. The -1 of a
// miss passes through unchanged.
int32_t TVO_BodyGaurdListBox::SelectableLineAt(int32_t x, int32_t y) const {
  const int32_t line = LineAt(x, y);
  return line < kSelectableLines ? line : -1;
}

// The range check lets painting and TakeSelected ask about any line without indexing past the
// flags.
bool TVO_BodyGaurdListBox::Selected(int32_t line) const {
  return line >= 0 && line < kSelectableLines && flags[static_cast<size_t>(line)];
}

// Moves by a whole page or not at all, so firstLine does not become negative.
void TVO_BodyGaurdListBox::PageUp() {
  if (firstLine >= kVisibleLines) firstLine -= kVisibleLines;
}

void TVO_BodyGaurdListBox::PageDown() {
  // Moves only if lines remain below the page: with firstLine at 0 and exactly kVisibleLines
  // lines, the list stays where it is.
  if (lineCount - firstLine > kVisibleLines) firstLine += kVisibleLines;
}

void TVO_BodyGaurdListBox::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  const TPoint at = ScreenPosition();
  FillBackRect(TRect{at.X, at.Y, at.X + width, at.Y + height}, kEscortListFill);
  const int32_t hovered = LineAt(manager.MouseX(), manager.MouseY());
  if (hovered != hoveredLine) {
    // The pointer left the lines: the item tooltip of the line hovered before goes.
    if (hovered < 0 && tooltipShown && ItemServices != nullptr) ItemServices->HideItemTooltip();
    // Every change of line rearms the tooltip, so that DrawHoveredLineExtras can show the item of
    // the new line once.
    tooltipShown = false;
  }
  const int32_t last = std::min({lineCount, firstLine + kVisibleLines, static_cast<int32_t>(lines.size())});
  for (int32_t i = std::max(firstLine, 0); i < last; ++i) {
    const int32_t y = at.Y + kLinesTop + (i - firstLine) * lineHeight;
    const std::string& text = lines[static_cast<size_t>(i)];
    if (i == hovered) {
      DrawWidgetText(fontSize, at.X + kTextIndent, y, 0, kColourGreen, kColourRed, width, lineHeight, text);
      hoveredLine = i;
      DrawHoveredLineExtras(i);
    } else {
      DrawWidgetText(fontSize, at.X + kTextIndent, y, 1, kColourWhite, 0, width, lineHeight, text);
    }
    // Drawn after the normal and hovered text and on top of it, so a selected line keeps its own
    // colours even under the pointer.
    if (Selected(i))
      DrawWidgetText(fontSize, at.X + kTextIndent, y, 0, kColourYellow, kColourBlue, width, lineHeight, text);
  }
  // A page without lines gets no caption.
  if (last > firstLine) DrawCountCaption();
  if (hovered < 0) hoveredLine = -1;
  HitTest(manager);
}

void TVO_BodyGaurdListBox::DrawHoveredLineExtras(int32_t line) {
  // The job list uses this class too, but the hint and tooltip depend on the goods window's
  // multiSelect, which ShowBodyGaurdConsignedGoods sets to 1 and Finish resets to 0.
  if (VO_BodyGaurdReciveObjForm == nullptr || VO_BodyGaurdReciveObjForm->multiSelect == 0) return;
  const TPoint origin = ParentClientOrigin();
  DrawSmallWidgetText(origin.X + 40, origin.Y + 25, 1, kColourYellow, 0, width, lineHeight,
                      GB("多选->加按Shift或Ctrl，按右键取消"));
  if (tooltipShown || VO_BodyGaurdHandle == nullptr) return;
  // Set before the entry is looked up, so a line without a matching entry is not tried again in
  // each frame. The line number indexes Consigned directly, which means both have to keep the same
  // order.
  tooltipShown = true;
  const std::vector<TConsignedGoods>& goods = VO_BodyGaurdHandle->Consigned;
  if (static_cast<size_t>(line) >= goods.size() || ItemServices == nullptr) return;
  const TConsignedGoods& entry = goods[static_cast<size_t>(line)];
  ItemServices->ShowItemTooltip(entry.item, entry.secondValue, entry.grade, kEscortTooltipX, kEscortTooltipY,
                                -1);
}

// Counts all the lines of the list, not only those on the visible page.
void TVO_BodyGaurdListBox::DrawCountCaption() {
  const TPoint origin = ParentClientOrigin();
  DrawSmallWidgetText(origin.X + 238, origin.Y + 330, 1, kEscortCaptionColour, 0, width, lineHeight,
                      GB("镖局内已有") + Format("%d", lineCount) + GB("种物品"));
}

void TVO_BodyGaurdListBox::FireSelect() {
  // The event may close the window and free this list: it runs from a copy, and nothing follows it.
  const TSelectEvent event = onSelect;
  if (event) event(anchor);
}

// A plain click leaves only the clicked line selected, Ctrl adds it to the selection, and Shift
// adds the whole stretch from the anchor: with the anchor at 2, a Shift click on 5 flags 2 to 5
// and moves the anchor to 5. Without an anchor both keys act like a plain click.
void TVO_BodyGaurdListBox::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  const int32_t line = SelectableLineAt(x, y);
  if (line >= 0) {
    if ((shift & ssShift) != 0 && anchor >= 0 && line != anchor) {
      const int32_t from = std::min(anchor, line);
      const int32_t to = std::min(std::max(anchor, line), kSelectableLines - 1);
      for (int32_t i = from; i <= to; ++i) flags[static_cast<size_t>(i)] = true;
    } else if ((shift & ssCtrl) != 0 && anchor >= 0) {
      flags[static_cast<size_t>(line)] = true;
    } else {
      flags.fill(false);
      flags[static_cast<size_t>(line)] = true;
    }
    anchor = line;
  }
  // Fires also when no line was hit, with the anchor as it stood: the line chosen last, or -1 if
  // there is none.
  FireSelect();
}

// Takes a single line out of the selection without firing the event. If that line was the anchor,
// the highest line still flagged takes over: with 2, 4 and 7 flagged and the anchor at 7, removing
// 7 makes 4 the anchor. With no flag left it becomes -1.
void TVO_BodyGaurdListBox::RightMouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t line = SelectableLineAt(x, y);
  if (line < 0) return;
  flags[static_cast<size_t>(line)] = false;
  if (line != anchor) return;
  anchor = -1;
  for (int32_t i = kSelectableLines - 1; i >= 0; --i) {
    if (flags[static_cast<size_t>(i)]) {
      anchor = i;
      break;
    }
  }
}

// --- The consignment item window ------------------------------------------------------------------

TVO_BodyGaurdItemImage::TVO_BodyGaurdItemImage(TVO_BodyGaurdItemForm* owner, int32_t cellColumn,
                                               int32_t cellRow)
    : Tqo_TipImage(owner), form(owner), column(cellColumn), row(cellRow) {
  // Cells of 36 at a step of 40 leave a gap of 4. Column 2, row 1 starts at x 40 * 2 + 79 = 159
  // and y 40 * 1 + 162 = 202, counted inside the window.
  SetBounds(kEscortCellStep * cellColumn + 79, kEscortCellStep * cellRow + 162, kEscortCellSize,
            kEscortCellSize);
  enabled = true;
  visible = true;
}

void TVO_BodyGaurdItemImage::Paint() {
  if (dragging) return;
  // Each paint begins with an empty cell and only a usable item fills it again. Clicked goes by
  // this flag, so a cell answers according to what was last painted in it.
  SetEmpty(true);
  const int32_t slot = form->SlotOf(column, row);
  if (qo_Role == nullptr || slot < 0) return;
  const int32_t bag = form->CurrentBag();
  const BagSlot& held = qo_Role->BagAt(bag)[static_cast<size_t>(slot)];
  // An item in a slot that is not usable gets no icon and leaves the cell empty, which also keeps
  // it from being clicked.
  if (held.item != 0 && qo_Role->IsSlotUsable(bag, slot)) {
    const TPoint origin = ParentClientOrigin();
    if (qo_DXSurItemDB != nullptr)
      qo_DXSurItemDB->DrawItemIcon(origin.X + left, origin.Y + top, held.item, true);
    SetEmpty(false);
  }
  pictureId = held.item;
  // The tooltip waits until the pointer has rested on a filled cell for longer than the delay.
  // Resetting hovering below lets it appear once per hover instead of in each frame.
  if (empty || !hovering || FrameTick - hoverStart <= kTooltipDelayMs) return;
  hovering = false;
  // The tooltip's point is the cell's place inside the window.
  if (ItemServices != nullptr)
    ItemServices->ShowItemTooltip(held.item, held.valueWord, held.uses, left, top, -1);
}

void TVO_BodyGaurdItemImage::Clicked(uint8_t inputMode) {
  if (empty) return;
  // Has to be set before SlotClicked, because SelectItem reads this global to choose between one
  // piece and the count question.
  EscortInputMode = inputMode;
  // The click may close the window; it is freed through the window manager's queue, after this event.
  form->SlotClicked(*this);
  hovering = false;
  if (qo_Cursor != nullptr) qo_Cursor->SetCarrying(false);
}

// The 1 here and the 2 of the right button match kLeftClickMode and kRightClickMode in the
// handle's code; a change on one side needs the same change on the other.
void TVO_BodyGaurdItemImage::MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  Clicked(1);
}

void TVO_BodyGaurdItemImage::RightMouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  Clicked(2);
}

TVO_BodyGaurdItemForm::TVO_BodyGaurdItemForm() {
  SetBounds(150, 30, 523, 458);
  const bool simplified = IsSimplifiedChinese(false);
  framePicture = FindInterfacePictureId(simplified ? "frm004s" : "frm004");
  // Holds the number of the bag on show, counted from 1; CurrentBag reads it.
  tag = 1;
  tabs = MakeBagTabs(this, 26, 139, [this] { TabChanged(); });
  // The cells are stored column by column, so column 1, row 0 stands at index kRows.
  for (int32_t c = 0; c < kColumns; ++c) {
    for (int32_t r = 0; r < kRows; ++r)
      cells[static_cast<size_t>(c * kRows + r)] = new TVO_BodyGaurdItemImage(this, c, r);
  }
  scrollBar = new Tqo_ScrollBar(this);
  scrollBar->UseClientLayout();
  scrollBar->SetBounds(280, 159, 26, 166);
  scrollBar->SetVisible(true);
  scrollBar->onChange = [this](TObject*) { ScrollChanged(); };
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(432, 70, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->ownerClosesItself = true;
  closeBox->SetVisible(true);
  // The close box ends the whole service and not just the window, so the handle's Finish runs and
  // the inventory permission comes back.
  closeBox->onClick = [](TObject*, int32_t) { FinishBodyGaurd(); };
  visible = false;
}

TVO_BodyGaurdItemForm::~TVO_BodyGaurdItemForm() {
  // The comparison keeps a window that is destroyed late from clearing the pointer to a newer one;
  // the other two windows do the same.
  if (VO_BodyGaurdItemForm == this) VO_BodyGaurdItemForm = nullptr;
}

void TVO_BodyGaurdItemForm::Close() {
  CloseOpenedWindow(this, VO_BodyGaurdItemForm);
}

void TVO_BodyGaurdItemForm::MakeModal() {
  // A window that is not visible is left out, since making it modal would direct the input to
  // something the player cannot see.
  if (qo_MenuHandler != nullptr && visible) qo_MenuHandler->SetModal(true, this);
}

// The clamp keeps the result between 1 and kBags, so callers can subtract 1 and index the arrays
// kept per bag.
int32_t TVO_BodyGaurdItemForm::CurrentBag() const {
  return std::clamp(tag, 1, kBags);
}

// Turns a cell into a bag slot, counted row by row from the first row on show: with that row at 2,
// a cell in row 1 shows row 3 of the bag. Places past kLastBagSlot give -1, which callers must
// test before they index the bag.
int32_t TVO_BodyGaurdItemForm::SlotOf(int32_t column, int32_t row) const {
  const int32_t slot = (firstRow[static_cast<size_t>(CurrentBag() - 1)] + row) * kColumns + column;
  return slot >= 0 && slot <= kLastBagSlot ? slot : -1;
}

void TVO_BodyGaurdItemForm::SetupScrollRanges() {
  for (int32_t b = 0; b < kBags; ++b) {
    const int32_t length = qo_Role != nullptr ? qo_Role->BagLength[static_cast<size_t>(b)] : 0;
    // Rounds the length up to whole rows and takes one off, so the last row can scroll up to the
    // top. An empty bag and a bag of exactly one full row both give 0; one slot more gives 1.
    lastFirstRow[static_cast<size_t>(b)] = std::max(0, (length + kColumns - 1) / kColumns - 1);
  }
  const auto bag = static_cast<size_t>(CurrentBag() - 1);
  scrollBar->SetMax(lastFirstRow[bag]);
  scrollBar->SetPosition(firstRow[bag]);
}

void TVO_BodyGaurdItemForm::TabChanged() {
  const int32_t bag = CurrentBag();
  for (int32_t b = 0; b < kBags; ++b) tabs[static_cast<size_t>(b)]->SetSelected(b + 1 == bag);
  // The same cells now stand for slots of another bag, so a hover begun on the former item must
  // not carry over to the new one.
  for (TVO_BodyGaurdItemImage* cell : cells) cell->MouseLeave();
  const auto index = static_cast<size_t>(bag - 1);
  // Each bag keeps its own first row, so going back to a tab brings back the place it was scrolled
  // to.
  scrollBar->SetRange(0, lastFirstRow[index], firstRow[index]);
}

void TVO_BodyGaurdItemForm::ScrollChanged() {
  const auto bag = static_cast<size_t>(CurrentBag() - 1);
  // The clamp keeps the row within this bag's range, because SlotOf computes slots directly from
  // it.
  firstRow[bag] = std::clamp(scrollBar->position, 0, lastFirstRow[bag]);
}

void TVO_BodyGaurdItemForm::SlotClicked(const TVO_BodyGaurdItemImage& cell) {
  const int32_t slot = SlotOf(cell.column, cell.row);
  if (qo_Role == nullptr || slot < 0 || VO_BodyGaurdHandle == nullptr) return;
  const int32_t bag = CurrentBag();
  const BagSlot held = qo_Role->BagAt(bag)[static_cast<size_t>(slot)];
  // The pack is refused only in bag 3 and only while something is in it; an empty one goes on to
  // the checks in SelectItem.
  if (bag == 3 && held.item == kEscortWaistPack && qo_Role->WaistPackHasItems()) {
    PostTicker(GB("请先卸下霹雳腰包上的东西"));
    return;
  }
  // The uses go in as the grade and valueWord as the second value. SelectItem takes the grade
  // before the second value, the reverse of AddToEscortSelection, and swapping them would silently
  // cut the 16-bit value to 8 bits.
  VO_BodyGaurdHandle->SelectItem(bag, held.item, held.uses, held.valueWord);
}

void TVO_BodyGaurdItemForm::Paint() {
  DrawInterfacePicture(framePicture, left, top, true);
  DrawSmallWidgetText(left + 78, top + 335, 1, kColourYellow, 0, kEscortHintWrap, kEscortHintLineHeight,
                      GB("按右键可输入数量"));
}

void TVO_BodyGaurdItemForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  // The frame goes first and the parts after it, since each draws over what is already there.
  Paint();
  ClaimWindowArea(manager);
  // The other tabs from the last back, then the current one on top.
  PaintTabsSelectedLast(tabs, static_cast<size_t>(CurrentBag() - 1), manager, true);
  for (TVO_BodyGaurdItemImage* cell : cells) cell->PaintAndHitTest(manager);
  scrollBar->PaintAndHitTest(manager);
  closeBox->PaintAndHitTest(manager);
}

// --- The consigned-goods window -------------------------------------------------------------------

TVO_BodyGaurdReciveObjForm::TVO_BodyGaurdReciveObjForm() {
  SetBounds(250, 100, 411, 368);
  backgroundPicture = FindInterfacePictureId("get001");
  list = new TVO_BodyGaurdListBox(this, [](int32_t /*anchor*/) {});
  list->SetBounds(40, 70, 318, 232);
  pageUp = BankPictureButton(this, "Scr001", 357, 67, 18, 20, [this] { PageUp(); });
  pageUp->SetTextColor(kColourYellow);
  pageDown = BankPictureButton(this, "Scr002", 357, 284, 18, 20, [this] { PageDown(); });
  pageDown->SetTextColor(kColourYellow);
  closeButton = BankPictureButton(this, "cls002", 378, 17, 16, 20, [] { FinishBodyGaurd(); });
  takeButton = BankPictureButton(this, "get002", 180, 315, 50, 20, [this] { TakeSelected(); });
  visible = false;
}

TVO_BodyGaurdReciveObjForm::~TVO_BodyGaurdReciveObjForm() {
  if (VO_BodyGaurdReciveObjForm == this) VO_BodyGaurdReciveObjForm = nullptr;
}

void TVO_BodyGaurdReciveObjForm::Close() {
  CloseOpenedWindow(this, VO_BodyGaurdReciveObjForm);
}

void TVO_BodyGaurdReciveObjForm::PageUp() {
  list->PageUp();
}

void TVO_BodyGaurdReciveObjForm::PageDown() {
  list->PageDown();
}

void TVO_BodyGaurdReciveObjForm::TakeSelected() {
  // Lines are numbered from 1 on the wire.
  std::string chosen;
  const int32_t last = std::min(list->lineCount, TVO_BodyGaurdListBox::kSelectableLines);
  for (int32_t line = 0; line < last; ++line) {
    if (list->Selected(line)) chosen.push_back(static_cast<char>(line + 1));
  }
  // With nothing marked no message is sent, and the window stays open for a choice.
  if (chosen.empty()) return;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendEscortReceive(chosen);
  SetVisible(false);
  // Comes last because it closes this window and discards the handle.
  FinishBodyGaurd();
}

void TVO_BodyGaurdReciveObjForm::Paint() {
  DrawInterfacePicture(backgroundPicture, left, top, true);
}

// --- The job list window --------------------------------------------------------------------------

TVO_BodyGaurdListCanSendForm::TVO_BodyGaurdListCanSendForm() {
  SetBounds(250, 100, 411, 368);
  backgroundPicture = FindInterfacePictureId("get003");
  // There is no take button here: a left click on a line with a job takes it at once, since
  // ChooseJob sends the choice and ends the service.
  list = new TVO_BodyGaurdListBox(this, EscortJobLineChosen);
  list->SetBounds(38, 44, 320, 280);
  closeButton = BankPictureButton(this, "cls002", 378, 17, 16, 20, [] { FinishBodyGaurd(); });
  visible = false;
}

TVO_BodyGaurdListCanSendForm::~TVO_BodyGaurdListCanSendForm() {
  if (VO_BodyGaurdListCanSendForm == this) VO_BodyGaurdListCanSendForm = nullptr;
}

void TVO_BodyGaurdListCanSendForm::Close() {
  CloseOpenedWindow(this, VO_BodyGaurdListCanSendForm);
}

void TVO_BodyGaurdListCanSendForm::Paint() {
  DrawInterfacePicture(backgroundPicture, left, top, true);
}

// --- Openers --------------------------------------------------------------------------------------

void OpenBodyGaurdItemForm() {
  TVO_BodyGaurdItemForm* form = MakeOpenedWindow(VO_BodyGaurdItemForm);
  if (form == nullptr) return;
  ShowOpenedWindow(form);
  // The ranges are worked out at each opening because the bag lengths may have changed since the
  // last one. TabChanged and ScrollChanged only use the stored results.
  form->SetupScrollRanges();
}

void MakeBodyGaurdItemFormModal() {
  if (VO_BodyGaurdItemForm != nullptr) VO_BodyGaurdItemForm->MakeModal();
}

void CloseBodyGaurdItemForm() {
  if (VO_BodyGaurdItemForm != nullptr) VO_BodyGaurdItemForm->Close();
}

namespace {

// Serves both list windows and needs only a list member in the window type. The list is emptied
// and refilled before the window is shown, and if the window cannot be made, nothing happens.
template <typename TWindow>
void ShowEscortListWindow(TWindow*& global, const std::vector<std::string>& lines) {
  TWindow* form = MakeOpenedWindow(global);
  if (form == nullptr) return;
  form->list->Clear();
  form->list->lineCount = 0;
  for (const std::string& line : lines) form->list->AddLine(line);
  ShowOpenedWindow(form);
}

}  // namespace

void ShowBodyGaurdConsignedGoods(const std::vector<std::string>& lines) {
  ShowEscortListWindow(VO_BodyGaurdReciveObjForm, lines);
  // The global is tested again because the helper returns without a result when it has no window.
  // The 1 turns on the selection hint and the item tooltips of the hovered lines.
  if (VO_BodyGaurdReciveObjForm != nullptr) VO_BodyGaurdReciveObjForm->multiSelect = 1;
}

void CloseBodyGaurdReciveObjForm() {
  if (VO_BodyGaurdReciveObjForm != nullptr) VO_BodyGaurdReciveObjForm->Close();
}

void ShowBodyGaurdJobList(const std::vector<std::string>& lines) {
  ShowEscortListWindow(VO_BodyGaurdListCanSendForm, lines);
}

void CloseBodyGaurdJobList() {
  if (VO_BodyGaurdListCanSendForm != nullptr) VO_BodyGaurdListCanSendForm->Close();
}

// Each closer does nothing when its window is not open, so all three can be called whatever the
// service was doing.
void CloseBodyGaurdWindows() {
  CloseBodyGaurdItemForm();
  CloseBodyGaurdReciveObjForm();
  CloseBodyGaurdJobList();
}

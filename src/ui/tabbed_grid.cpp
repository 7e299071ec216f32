// The tab button and the tabbed item grid: building the grid and its parts, the slot operations, the
// cells' drawing, hover and clicks, and the drop of one grid's cell on another grid.
#include "ui/tabbed_grid.h"

#include <algorithm>
#include <array>

#include "common/errors.h"
#include "common/language.h"
#include "common/timers.h"
#include "media/item_picture_store.h"
#include "media/picture_store_setup.h"
#include "services/actor_services.h"
#include "services/companion_services.h"
#include "services/item_services.h"
#include "ui/form.h"
#include "ui/interface_pictures.h"
#include "ui/picture_scroll_bar.h"
#include "ui/scroll_bars.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kCellSide = 36;
constexpr int32_t kCellPitch = 40;
constexpr int32_t kStandardTabs = 4;
// A slot in this state is not drawn, because TDox_GridImage::Paint shows only states whose low
// seven bits are below 16. SortSlots also exchanges it towards the back.
constexpr uint8_t kStateInHand = 17;

// The high bit alone does not make a state special: 0 and 0x80 pass, 0x81 does not. FromBag turns
// the answer into the slot's display kind.
bool NormalState(uint8_t state) {
  return state == 0 || state == 0x80;
}

// Items of tab 3 within this range are present but never drawn.
bool HiddenInThirdTab(uint16_t item) {
  return item >= 47037 && item <= 47072;
}

// Which items of bag `bag` (1 to 4) a filtered grid of mode 1 to 4 keeps.
bool FilterKeeps(int32_t mode, int32_t bag, uint16_t item) {
  // Without item services the class is 0, which matches none of the gear tests below. The fixed
  // item numbers of modes 1 and 2 are still kept.
  const int32_t gear = ItemServices != nullptr ? ItemServices->ItemGearClass(item) : 0;
  switch (mode) {
    case 1:
      if (bag <= 2) return gear == 1;
      return bag == 4 && item >= 61901 && item <= 61921;
    case 2:
      if (bag <= 2) return gear == 2;
      return bag == 3 && (item == 37297 || item == 37298 || item == 37305);
    case 3:
      if (bag <= 2) return ItemServices != nullptr && ItemServices->ItemUpgradeClass(item) != 0;
      return bag == 4 && gear == 4;
    case 4:
      return bag == 4 && (gear == 4 || gear == 5);
    default:
      return false;
  }
}

// The slot shows the item; the mode of the grid that first filled it stays.
void ShowItemInSlot(GridSlot& slot, uint16_t item, uint16_t secondValue, uint8_t grade, uint8_t state,
                    uint8_t inUse) {
  slot.itemId = item;
  slot.secondValue = secondValue;
  slot.grade = grade;
  slot.state = state;
  slot.displayKind = 1;
  slot.inUse = inUse;
}

// A window holding the standard bag grid, for the window factory list.
class TGridHostForm : public Tqo_Form {
 public:
  TGridHostForm() {
    SetBounds(100, 100, 260, 220);
    grid = new TDox_Grid(this);
    grid->SetBounds(10, 30, 200, 160);
    // Four zeros ask Build for the plain bag grid, so the row and column counts come from
    // BuildStandardFrame and not from these arguments.
    grid->Build(0, 0, 0, 0);
  }
  void Paint() override { grid->Paint(); }
  TDox_Grid* grid;
};

// The constant is there for its initialiser, which registers the factory while static objects are
// being set up. The factory makes a new window at each call.
const bool kGridHostRegistered =
    RegisterWindowFactory("TDox_Grid", []() -> Tqo_GrBasic* { return new TGridHostForm; });

}  // namespace

// --- Tqo_TabButton ---------------------------------------------------------------------------------

void Tqo_TabButton::SetSelected(bool flag) {
  selected = flag;
  state = flag ? 1 : 0;
}

void Tqo_TabButton::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  // The tab number must be in the window's tag before the base class handles the press: SelectTab,
  // which the button's onPress calls, takes no number and reads it from there.
  if (parent != nullptr) parent->tag = tag;
  Tqo_Button::MouseDown(shift, x, y);
}

void Tqo_TabButton::Paint() {
  DrawFrame(true);
  DrawCaption();
}

// Buttons lie partly over their neighbours, so the current one is painted last to come out on top.
// Three tabs with current 1 and fromLast set are painted 2, 0, 1. A current index past the end
// paints the tabs in plain order.
void PaintTabsSelectedLast(std::span<Tqo_TabButton* const> tabs, size_t current, Tqo_MenuHandler& manager,
                           bool fromLast) {
  const size_t count = tabs.size();
  for (size_t n = 0; n < count; ++n) {
    const size_t b = fromLast ? count - 1 - n : n;
    if (b != current) tabs[b]->PaintAndHitTest(manager);
  }
  if (current < count) tabs[current]->PaintAndHitTest(manager);
}

// --- TDox_GridImage --------------------------------------------------------------------------------

TDox_GridImage::TDox_GridImage(TDox_Grid* grid, int32_t cellColumn, int32_t cellRow)
    : Tqo_Image(grid), column(cellColumn), row(cellRow) {
  // A cell counts as empty until Paint finds a slot to show, so it fires no click events before
  // its first painting.
  empty = true;
  onDrop = [this](TObject*, TObject* target) {
    if (TDox_Grid* owner = Grid()) owner->DropFrom(*this, target);
  };
}

// Null when the cell has no parent or the parent is not a grid; callers test for it.
TDox_Grid* TDox_GridImage::Grid() const {
  return dynamic_cast<TDox_Grid*>(parent);
}

TPoint TDox_GridImage::ImageOrigin() const {
  const TDox_Grid* grid = Grid();
  return grid != nullptr ? grid->ParentClientOrigin() : TPoint{};
}

// The slot behind this cell in the scrolled tab: with 5 columns, first row 2, cell row 1 and
// column 3 give (2 + 1) * 5 + 3 = 18. The sum is made in 64 bits so that a large first row cannot
// overflow. The result may lie past the tab's last slot, or even equal kMaxSlots, so callers still
// compare it with the slot count.
int32_t TDox_GridImage::SlotIndex() const {
  const TDox_Grid* grid = Grid();
  if (grid == nullptr) return -1;
  const int64_t index = (int64_t{grid->CurrentTabSlots().firstRow} + row) * grid->columns + column;
  return index >= 0 && index <= TDox_Grid::kMaxSlots ? static_cast<int32_t>(index) : -1;
}

// Besides drawing, this keeps the cell's empty flag in step with its slot. Clicks and drops go by
// that flag, so they see the state of the last painting.
void TDox_GridImage::Paint() {
  const TDox_Grid* grid = Grid();
  if (grid == nullptr) return;
  const auto& slots = grid->CurrentTabSlots().slots;
  const int32_t index = SlotIndex();
  if (index < 0 || index >= static_cast<int32_t>(slots.size())) {
    SetEmpty(true);
    return;
  }
  const GridSlot& slot = slots[index];
  // The high state bit is masked off, so 0x83 counts as 3 and is shown, while 17 is not. Tabs
  // count from 0 here, which makes 2 the third tab.
  const bool shown = slot.itemId != 0 && slot.displayKind == 1 && (slot.state & 0x7F) < 16 &&
                     !(grid->CurrentTab() == 2 && HiddenInThirdTab(slot.itemId));
  // A slot that is not drawn leaves the cell empty, so that nothing invisible is dragged or clicked.
  if (!shown) {
    SetEmpty(true);
    return;
  }
  SetEmpty(false);
  pictureId = slot.itemId;
  const TPoint origin = ImageOrigin();
  const TPoint at{CheckedAdd(origin.X, left), CheckedAdd(origin.Y, top)};
  if (qo_DXSurItemDB != nullptr) {
    if (dragging && qo_MenuHandler != nullptr) {
      // Half of the 36-pixel cell side is taken off, so the dragged icon is centred under the
      // pointer.
      qo_DXSurItemDB->DrawItemIcon(qo_MenuHandler->MouseX() - 18, qo_MenuHandler->MouseY() - 18, slot.itemId,
                                   true);
    } else {
      qo_DXSurItemDB->DrawItemIcon(at.X, at.Y, slot.itemId, true);
    }
  }
  // The flag is cleared before the tooltip is asked for, so one hover asks once and not at each
  // frame after the delay.
  if (hoverRunning && FrameTick - hoverStart > TDox_Grid::kTooltipDelayMs) {
    hoverRunning = false;
    if (ItemServices != nullptr)
      ItemServices->ShowItemTooltip(slot.itemId, slot.secondValue, slot.grade, at.X, at.Y, -1);
  }
}

void TDox_GridImage::MouseEnter() {
  Tqo_Image::MouseEnter();
  // A repeated enter leaves the running delay alone; restarting it each time could keep the
  // tooltip from ever coming up.
  if (hoverRunning) return;
  hoverRunning = true;
  hoverStart = FrameTick;
}

void TDox_GridImage::MouseLeave() {
  Tqo_Image::MouseLeave();
  hoverRunning = false;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetPopup(nullptr);
}

void TDox_GridImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqo_Image::MouseDown(shift, x, y);
  // A press cancels a tooltip still waiting for its delay, so none comes up in the middle of a
  // drag.
  hoverRunning = false;
}

namespace {
// Fires a cell event with the cell's slot, when the cell shows one.
void FireCellEvent(const TDox_GridImage& cell, const TDox_Grid::TCellEvent& event) {
  const TDox_Grid* grid = cell.Grid();
  if (cell.empty || !event || grid == nullptr) return;
  const auto& slots = grid->CurrentTabSlots().slots;
  const int32_t index = cell.SlotIndex();
  if (index < 0 || index >= static_cast<int32_t>(slots.size())) return;
  // A copy, so that the values passed on stay good even if the handler changes or rebuilds the
  // tab's slots.
  const GridSlot slot = slots[index];
  event(slot.itemId, slot.secondValue, slot.grade, slot.inUse, index, 0);
}
}  // namespace

void TDox_GridImage::MouseUp(TShiftState shift, int32_t x, int32_t y) {
  Tqo_Image::MouseUp(shift, x, y);
  if (TDox_Grid* grid = Grid()) FireCellEvent(*this, grid->OnCellClick);
}

void TDox_GridImage::RightMouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  hoverRunning = false;
  if (TDox_Grid* grid = Grid()) FireCellEvent(*this, grid->OnCellRightClick);
}

// --- TDox_Grid: building ---------------------------------------------------------------------------

TDox_Grid::TDox_Grid(Tqo_GrBasic* owner) : Tqo_GrBasic(owner) {
  enabled = true;
  pictureId = -1;
  // One tab exists from the start, so tab 0 can be looked up before any Build call.
  tabs.resize(1);
}

// The tab buttons are children of the window and can outlive the grid, while their onPress
// handlers hold a pointer to it. The handlers are therefore cut here. A button missing from the
// window's children may already be freed, so it is looked up by address before it is touched.
TDox_Grid::~TDox_Grid() {
  if (parent == nullptr) return;
  for (Tqo_TabButton* button : tabButtons) {
    if (parent->children.IndexOf(button) >= 0) button->onPress = nullptr;
  }
}

void TDox_Grid::SetBackgroundPicture(std::string_view name) {
  pictureId = FindInterfacePictureId(name);
}

// Takes down what the builders made, so that they can append to empty lists. Buttons and scroll
// bar are deleted only while the window still lists them as children; otherwise just the pointers
// are dropped. The cells are the grid's own children and need no such test.
void TDox_Grid::DiscardParts() {
  for (Tqo_TabButton* button : tabButtons) {
    if (parent != nullptr && parent->children.IndexOf(button) >= 0) delete button;
  }
  tabButtons.clear();
  for (TDox_GridImage* cell : cells) delete cell;
  cells.clear();
  if (scrollBar != nullptr && parent != nullptr && parent->children.IndexOf(scrollBar) >= 0) {
    // These three are also children of the window. They must go before the bar, since their
    // pointers are read from it.
    for (Tqo_GrBasic* part :
         {static_cast<Tqo_GrBasic*>(scrollBar->upButton), static_cast<Tqo_GrBasic*>(scrollBar->downButton),
          static_cast<Tqo_GrBasic*>(scrollBar->thumb)}) {
      if (parent->children.IndexOf(part) >= 0) delete part;
    }
    delete scrollBar;
  }
  scrollBar = nullptr;
}

void TDox_Grid::MakeTabButtons(uint8_t count, bool withPictures) {
  // Tab buttons belong to the owning window; a grid without one has none.
  if (parent == nullptr) return;
  static constexpr std::array<const char*, kStandardTabs> kPictures = {"tab001", "tab002", "tab003",
                                                                       "tab004"};
  static constexpr std::array<const char*, kStandardTabs> kSimplifiedPictures = {"tab001s", "tab002s",
                                                                                 "tab003s", "tab004s"};
  const bool simplified = withPictures && IsSimplifiedChinese(false);
  for (int32_t i = 0; i < count; ++i) {
    auto* button = new Tqo_TabButton(parent);
    // Tabs are 56 wide but start 50 apart, so neighbours overlap by 6 pixels: tab 0 covers 0 to 56
    // and tab 1 covers 50 to 106, counted from the grid's left edge. They stand in the 20 pixels
    // above the grid.
    button->SetBounds(CheckedAdd(left, 50 * i), CheckedSub(top, 20), 56, 20);
    button->tag = i;
    if (withPictures && i < kStandardTabs)
      button->pictureId = FindInterfacePictureId(simplified ? kSimplifiedPictures[i] : kPictures[i]);
    // The handler captures the grid itself, which is why the destructor clears it on buttons that
    // are still alive.
    button->onPress = [this](TObject*, TShiftState, int32_t) { SelectTab(); };
    button->SetSelected(i == 0);
    button->SetVisible(visible);
    tabButtons.push_back(button);
  }
}

void TDox_Grid::MakeCells() {
  // Cells are stored column by column, unlike slots, which run row by row. With 4 rows, the cell
  // at column 1, row 2 is cells[6], while with 5 columns its slot in an unscrolled tab is 11. Use
  // SlotIndex to get from one to the other.
  for (int32_t c = 0; c < columns; ++c) {
    for (int32_t r = 0; r < rows; ++r) {
      auto* cell = new TDox_GridImage(this, c, r);
      cell->SetBounds(CheckedAdd(left, kCellPitch * c + 4), CheckedAdd(top, kCellPitch * r + 4), kCellSide,
                      kCellSide);
      cell->SetVisible(visible);
      cells.push_back(cell);
    }
  }
}

// The rectangles are given relative to the grid and shifted by its left and top, because the bar
// and its parts are placed in the owning window. The scrollBar pointer is overwritten, so an
// earlier bar must have been discarded first.
void TDox_Grid::CreateScrollBar(const PartRect& bar, std::string_view upPicture, const PartRect& up,
                                std::string_view downPicture, const PartRect& down,
                                std::string_view thumbPicture, const PartRect& thumb,
                                int32_t thumbHighestOffset, int32_t rowsPerPage) {
  // The bar's parts belong to the owning window; a grid without one has no bar.
  if (parent == nullptr) return;
  auto at = [this](const PartRect& r) {
    return PartRect{CheckedAdd(left, r.x), CheckedAdd(top, r.y), r.width, r.height};
  };
  auto* made = new TDox_ScrollBar(parent);
  PartRect p = at(bar);
  made->SetBounds(p.x, p.y, p.width, p.height);
  made->SetUpButtonPicture(upPicture);
  p = at(up);
  made->SetUpButtonBounds(p.x, p.y, p.width, p.height);
  made->SetDownButtonPicture(downPicture);
  p = at(down);
  made->SetDownButtonBounds(p.x, p.y, p.width, p.height);
  made->SetThumbPicture(thumbPicture);
  p = at(thumb);
  made->SetThumbBounds(p.x, p.y, p.width, p.height);
  // The limit is a window coordinate like the bounds above. In the standard frame the thumb starts
  // at top + 28 and its limit is top + 120.
  made->thumb->SetMaxPos(CheckedAdd(top, thumbHighestOffset));
  made->rowsPerPage = rowsPerPage;
  made->SetAllVisible(visible);
  scrollBar = made;
}

// The common base of the bag and child grids: 4 tabs without slots, 5 by 4 cells and a scroll bar.
// Old parts go first because the calls below append to the lists. The grid is not marked
// bag-backed here; the callers do that once the tabs are filled.
void TDox_Grid::BuildStandardFrame() {
  DiscardParts();
  ownerMode = 1;
  tabCount = kStandardTabs;
  columns = 5;
  rows = 4;
  tabs.assign(kStandardTabs, Tab{});
  tag = 0;
  bagBacked = false;
  MakeTabButtons(kStandardTabs, true);
  MakeCells();
  CreateScrollBar({205, 0, 27, 168}, "scr001", {209, 5, 18, 20}, "scr002", {209, 144, 18, 20}, "scr003",
                  {206, 28, 24, 20}, 120, 4);
  if (scrollBar != nullptr) {
    scrollBar->trackPicture = -1;
    scrollBar->SetBackgroundPicture("vscrBG1");
    scrollBar->trackWidth = 26;
    scrollBar->highlightPictureHeight = 112;
  }
}

// A state of 0 or 0x80 gives display kind 1, which is drawn; other states give 3, so the item
// holds its slot but its cell looks empty. The slot carries this grid's owner mode as its origin,
// which the drop rules compare later.
GridSlot TDox_Grid::FromBag(uint16_t item, uint16_t secondValue, uint8_t grade, uint8_t state) const {
  return GridSlot{item, secondValue, grade, state, static_cast<uint8_t>(NormalState(state) ? 1 : 3),
                  1,    ownerMode};
}

void TDox_Grid::Build(uint8_t newRows, uint8_t newColumns, uint8_t newTabCount, uint8_t newOwnerMode) {
  if (newRows == 0 && newColumns == 0 && newTabCount == 0 && newOwnerMode == 0) {
    BuildFiltered(0);
    return;
  }
  // A grid without rows or columns cannot be built, and the present one stays as it was.
  if (newRows == 0 || newColumns == 0) return;
  DiscardParts();
  ownerMode = newOwnerMode;
  rows = newRows;
  columns = newColumns;
  tabCount = newTabCount;
  bagBacked = false;
  tag = 0;
  // There is at least one tab even when no buttons are wanted, so the slot operations have a tab 0
  // to work on. Such a grid starts with one row of free slots, while the tabs of a grid with
  // buttons start without slots.
  tabs.assign(std::max<size_t>(newTabCount, 1), Tab{});
  if (newTabCount == 0) tabs[0].slots.assign(newColumns, GridSlot{});
  MakeTabButtons(newTabCount, false);
  MakeCells();
}

void TDox_Grid::BuildFiltered(int32_t mode) {
  BuildStandardFrame();
  TActorServices* actors = ActorServices;
  for (int32_t bag = 1; bag <= kStandardTabs && actors != nullptr; ++bag) {
    const int32_t count = std::clamp(actors->BagSlotCount(bag), 0, kMaxSlots);
    Tab& tab = tabs[bag - 1];
    for (int32_t i = 0; i < count; ++i) {
      const TBagSlotView slot = actors->BagSlotAt(bag, i);
      // Mode 0 is the plain bag grid: every slot.
      if (mode != 0 && !FilterKeeps(mode, bag, slot.item)) continue;
      tab.slots.push_back(FromBag(slot.item, slot.secondValue, slot.grade, slot.state));
    }
  }
  // The standard frame has just made tab 0 the current one, so its count is the one the bar needs.
  FollowScrollCount(0);
  bagBacked = true;
}

void TDox_Grid::BuildForChild() {
  BuildStandardFrame();
  TCompanionServices* companions = CompanionServices;
  for (int32_t page = 0; page < kChildItemPages && companions != nullptr; ++page) {
    int32_t held = 0;
    for (int32_t i = 0; i < kChildItemPageEntries; ++i) {
      if (companions->ChildItemEntry(page, i).item != 0) ++held;
    }
    // As many slots as the page holds items, filled from its first entries in order.
    Tab& tab = tabs[page];
    tab.slots.assign(held, GridSlot{});
    int32_t next = 0;
    for (int32_t i = 0; i < held; ++i) {
      const TChildItemEntry entry = companions->ChildItemEntry(page, i);
      // A skipped entry does not advance next, so later ones close up and the free slots end at
      // the back: of three entries with the second skipped, slots 0 and 1 are filled and slot 2
      // stays free.
      if (!NormalState(entry.state)) continue;
      tab.slots[next++] = FromBag(entry.item, entry.secondValue, entry.grade, entry.state);
    }
  }
  FollowScrollCount(0);
  bagBacked = true;
}

// --- TDox_Grid: slots ------------------------------------------------------------------------------

TDox_Grid::Tab* TDox_Grid::TabAt(int32_t index) {
  // Indexes count from 0 here, as in tag. Methods that call ValidTab take tab numbers from 1 and
  // use tabs[tab - 1].
  return index >= 0 && index < static_cast<int32_t>(tabs.size()) ? &tabs[index] : nullptr;
}
const TDox_Grid::Tab* TDox_Grid::TabAt(int32_t index) const {
  return index >= 0 && index < static_cast<int32_t>(tabs.size()) ? &tabs[index] : nullptr;
}

const TDox_Grid::Tab& TDox_Grid::CurrentTabSlots() const {
  static const Tab kNoTab;
  const Tab* tab = TabAt(tag);
  return tab != nullptr ? *tab : kNoTab;
}

// Gives a tab number from 1, or 0 when the kind belongs to no tab; callers must pass it through
// ValidTab. Kind 34 gives 4, kind 36 gives 3 and kind 40 gives 0. Without item services the kind
// is 0, so the item goes to tab 1.
int32_t TDox_Grid::TabOfItem(uint16_t item) {
  const uint8_t kind = ItemServices != nullptr ? ItemServices->ItemKind(item) : 0;
  if (kind < 10) return 1;
  if (kind <= 17) return 2;
  if ((kind >= 18 && kind <= 33) || (kind >= 35 && kind <= 39) || kind == 44 || kind == 46 || kind == 47)
    return 3;
  if (kind == 34 || kind == 45) return 4;
  return 0;
}

void TDox_Grid::FollowScrollCount(int32_t tabIndex) {
  const Tab* tab = TabAt(tabIndex);
  if (scrollBar == nullptr || tab == nullptr || columns == 0) return;
  // Four empty rows past the last one accept drops.
  scrollBar->SetItemCount(static_cast<int32_t>(tab->slots.size()) / columns + 4);
}

bool TDox_Grid::Append(Tab& tab, const GridSlot& slot) {
  if (tab.slots.size() >= static_cast<size_t>(kMaxSlots)) return false;
  tab.slots.push_back(slot);
  return true;
}

// The slot stays in its tab as a free one, so the indexes of the slots behind it do not shift.
// State and originMode keep their old values.
void TDox_Grid::Clear(GridSlot& slot) {
  slot.itemId = 0;
  slot.secondValue = 0;
  slot.grade = 0;
  slot.displayKind = 0;
  slot.inUse = 0;
}

// Fills the first slot whose item is 0 and never makes the tab longer; on false the caller decides
// whether to append. The scroll bar is told only for the current tab, the one it stands for.
bool TDox_Grid::PutInFreeSlotOfTab(uint16_t item, uint16_t secondValue, uint8_t grade, uint8_t state,
                                   uint8_t inUse, int32_t tabIndex) {
  Tab* tab = TabAt(tabIndex);
  if (tab == nullptr) return false;
  for (GridSlot& slot : tab->slots) {
    if (slot.itemId != 0) continue;
    ShowItemInSlot(slot, item, secondValue, grade, state, inUse);
    if (tabIndex == tag) FollowScrollCount(tabIndex);
    return true;
  }
  return false;
}

void TDox_Grid::PutInFreeSlot(int32_t tab, uint16_t item, uint16_t secondValue, uint8_t grade,
                              uint8_t state) {
  if (!ValidTab(tab)) return;
  Tab& slots = tabs[tab - 1];
  // The whole slot is replaced, its origin included, whereas ShowItemInSlot leaves the origin of a
  // reused slot alone.
  const GridSlot filled = FromBag(item, secondValue, grade, state);
  auto free =
      std::find_if(slots.slots.begin(), slots.slots.end(), [](const GridSlot& s) { return s.itemId == 0; });
  if (free != slots.slots.end()) {
    *free = filled;
  } else if (!Append(slots, filled)) {
    return;
  }
  FollowScrollCount(tab - 1);
}

void TDox_Grid::AppendSlot(int32_t tab, uint16_t item, uint16_t secondValue, uint8_t grade, uint8_t inUse) {
  if (!ValidTab(tab)) return;
  if (PutInFreeSlotOfTab(item, secondValue, grade, 0, 1, tab - 1)) return;
  // Reached only when the tab has no free slot. Append comes first in the condition, so the slot
  // is added to whichever tab was named, while the bar hears of it only when that tab is current.
  if (Append(tabs[tab - 1], GridSlot{item, secondValue, grade, 0, 1, inUse, 0}) && tab - 1 == tag)
    FollowScrollCount(tag);
}

void TDox_Grid::AddItemByKind(uint16_t item, uint16_t secondValue, uint8_t grade, uint8_t /*state*/,
                              uint8_t inUse) {
  AppendSlot(TabOfItem(item), item, secondValue, grade, inUse);
}

// Works on the current tab. With inPlace false the first free slot wins over slotIndex, which
// counts only when the tab is full. With inPlace true an index inside the tab is overwritten
// directly, as a swap needs.
void TDox_Grid::PutSlotAt(uint16_t item, uint16_t secondValue, uint8_t grade, uint8_t state, uint8_t inUse,
                          int32_t slotIndex, bool inPlace) {
  Tab* tab = TabAt(tag);
  if (tab == nullptr) return;
  if (!inPlace && PutInFreeSlotOfTab(item, secondValue, grade, state, inUse, tag)) return;
  if (slotIndex >= static_cast<int32_t>(tab->slots.size())) {
    // Whatever the index, one slot is appended.
    if (Append(*tab, GridSlot{item, secondValue, grade, state, 1, inUse, 0})) FollowScrollCount(tag);
    return;
  }
  if (slotIndex < 0) return;
  ShowItemInSlot(tab->slots[slotIndex], item, secondValue, grade, state, inUse);
}

void TDox_Grid::RemoveSlot(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t tab,
                           int32_t slotIndex) {
  if (!ValidTab(tab)) return;
  auto& slots = tabs[tab - 1].slots;
  for (int32_t i = 0; i < static_cast<int32_t>(slots.size()); ++i) {
    GridSlot& slot = slots[i];
    if (slot.itemId != item || slot.secondValue != secondValue || slot.grade != grade) continue;
    // An index of -1 takes the first match. Any other index clears that slot only if it still
    // holds the same item, second value and grade; otherwise nothing is removed.
    if (slotIndex != -1 && i != slotIndex) continue;
    Clear(slot);
    return;
  }
}

void TDox_Grid::RemoveItems(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t count) {
  const int32_t tab = TabOfItem(item);
  if (!ValidTab(tab)) return;
  // Counts slots, not quantities. A count of 0 or less clears nothing, and when fewer slots match
  // than asked for, those found are cleared.
  int32_t cleared = 0;
  for (GridSlot& slot : tabs[tab - 1].slots) {
    if (cleared >= count) return;
    if (slot.itemId != item || slot.secondValue != secondValue || slot.grade != grade) continue;
    Clear(slot);
    ++cleared;
  }
}

void TDox_Grid::MoveTabItemsTo(int32_t tab, TDox_Grid& target) {
  if (!ValidTab(tab)) return;
  // The count is taken before the loop so that slots appended on the way, when the target is this
  // same grid, are not moved again. The slot is copied because RemoveSlot wipes it before the
  // target gets its values.
  const size_t count = tabs[tab - 1].slots.size();
  for (size_t i = 0; i < count && i < tabs[tab - 1].slots.size(); ++i) {
    const GridSlot slot = tabs[tab - 1].slots[i];
    if (slot.itemId == 0) continue;
    RemoveSlot(slot.itemId, slot.secondValue, slot.grade, tab, static_cast<int32_t>(i));
    target.AddItemByKind(slot.itemId, slot.secondValue, slot.grade, slot.state, 1);
  }
}

void TDox_Grid::SortSlots() {
  for (Tab& tab : tabs) {
    auto& slots = tab.slots;
    // An exchange sort by item number that puts free slots last. Items 0, 30, 10 become 30, 0, 10,
    // then 10, 0, 30, and on the next round 10, 30, 0. Equal items are not exchanged for their
    // number.
    for (size_t j = 0; j < slots.size(); ++j) {
      for (size_t k = j + 1; k < slots.size(); ++k) {
        const bool exchange = slots[j].itemId == 0 || slots[j].state == kStateInHand ||
                              (slots[k].itemId != 0 && slots[k].itemId < slots[j].itemId);
        if (exchange) std::swap(slots[j], slots[k]);
      }
    }
  }
}

void TDox_Grid::SelectTab() {
  if (parent == nullptr) return;
  const int32_t pressed = parent->tag;
  // Only a tab of this grid can be chosen.
  if (pressed < 0 || pressed >= static_cast<int32_t>(tabButtons.size()) || TabAt(pressed) == nullptr) return;
  for (int32_t i = 0; i < static_cast<int32_t>(tabButtons.size()); ++i)
    tabButtons[i]->SetSelected(i == pressed);
  tag = pressed;
  if (scrollBar == nullptr) return;
  // The bar goes to the top, learns the new tab's count and is then stepped down to the row where
  // that tab was left: a firstRow of 6 gives six LineDown calls. The count has to come before the
  // steps, since it belongs to another tab until then.
  scrollBar->firstVisibleItem = 0;
  scrollBar->ScrollToTop();
  FollowScrollCount(pressed);
  const int32_t steps = std::clamp(tabs[pressed].firstRow, 0, 255);
  for (int32_t i = 0; i < steps; ++i) scrollBar->LineDown();
}

// --- TDox_Grid: drawing ----------------------------------------------------------------------------

void TDox_Grid::Paint() {
  if (!visible) return;
  if (pictureId >= 0) {
    const TPoint at = ScreenPosition();
    DrawInterfacePicture(pictureId, at.X, at.Y, true);
  }
  if (scrollBar == nullptr) return;
  // The bar's position is saved in the current tab at each painting. SlotIndex reads it to scroll
  // the cells, and SelectTab reads it when the tab is chosen again.
  if (Tab* tab = TabAt(tag)) tab->firstRow = scrollBar->firstVisibleItem;
  scrollBar->Paint();
}

Tqo_TabButton* TDox_Grid::CurrentTabButton() const {
  return tabCount > 0 && tag >= 0 && tag < static_cast<int32_t>(tabButtons.size()) ? tabButtons[tag]
                                                                                   : nullptr;
}

void TDox_Grid::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  // Of the tab buttons only the current one is handled here; they are children of the window, not
  // of the grid. A grid built without tabs has none, and the call is skipped.
  if (Tqo_TabButton* button = CurrentTabButton()) button->PaintAndHitTest(manager);
  for (TDox_GridImage* cell : cells) cell->PaintAndHitTest(manager);
}

void TDox_Grid::HitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  if (Tqo_TabButton* button = CurrentTabButton()) button->HitTest(manager);
  for (TDox_GridImage* cell : cells) cell->HitTest(manager);
}

// --- TDox_Grid: drop handling ----------------------------------------------------------------------

bool TDox_Grid::Accepts(const TCheckEvent& event, const GridSlot& slot, const std::string& text,
                        int32_t index, uint8_t swapFlag) {
  // An event that is not set agrees to everything. The grade goes last in the call, after the swap
  // flag.
  return !event || event(slot.itemId, slot.secondValue, text, index, swapFlag, slot.grade);
}

void TDox_Grid::DropFrom(TDox_GridImage& source, TObject* target) {
  if (dragOutLock) return;
  auto* cell = dynamic_cast<TDox_GridImage*>(target);
  TDox_Grid* into = cell != nullptr ? cell->Grid() : nullptr;
  // Only a cell of another grid counts as a target; a drop elsewhere or within the same grid
  // changes nothing.
  if (into == nullptr || into == this) return;
  // Two bag-backed grids exchange items only while both show the same tab.
  if (bagBacked && into->bagBacked && into->tag != tag) return;
  const Tab* from = TabAt(tag);
  const int32_t s = source.SlotIndex();
  if (from == nullptr || s < 0 || s >= static_cast<int32_t>(from->slots.size())) return;
  // Copied, because the steps that follow overwrite this slot and may append to the tab that holds
  // it.
  const GridSlot moved = from->slots[s];
  if (cell->empty) {
    MoveInto(*into, moved, s, cell->SlotIndex());
  } else {
    SwapWith(*into, moved, s, cell->SlotIndex());
  }
}

void TDox_Grid::MoveInto(TDox_Grid& target, const GridSlot& moved, int32_t sourceIndex, int32_t targetIndex) {
  // An item is not taken by a grid whose owner mode equals the slot's origin: FromBag in a
  // standard grid stamps 1, so a second standard grid, also of mode 1, refuses it.
  if (moved.inUse == 0 || moved.originMode == target.ownerMode) return;
  if (target.OnAcceptItem && !target.OnAcceptItem(moved.itemId, target.tag)) return;
  // The questions come before any change, so a refusal from either side leaves both grids as they
  // were. The target is asked first, and both sides are given the source's caption.
  if (!Accepts(target.OnBeforeDrop, moved, caption, targetIndex, 0)) return;
  if (!Accepts(OnBeforeTake, moved, caption, sourceIndex, 0)) return;
  // A bag-backed target files the item under the tab of its kind and ignores the cell it was
  // dropped on. Other targets use the first free slot and fall back on the cell's index.
  if (target.bagBacked) {
    target.AddItemByKind(moved.itemId, moved.secondValue, moved.grade, moved.state, 1);
  } else {
    target.PutSlotAt(moved.itemId, moved.secondValue, moved.grade, moved.state, 1, targetIndex, false);
  }
  // The tab and index are looked up again because the event handlers above may have changed the
  // slots.
  Tab* from = TabAt(tag);
  if (from == nullptr || sourceIndex >= static_cast<int32_t>(from->slots.size())) return;
  GridSlot& slot = from->slots[sourceIndex];
  // Item 0 makes the slot free for the next item, and its origin is kept for that one.
  slot = GridSlot{0, 0, 0, 0, 3, 0, slot.originMode};
}

void TDox_Grid::SwapWith(TDox_Grid& target, const GridSlot& moved, int32_t sourceIndex, int32_t targetIndex) {
  if (target.dragOutLock || target.swapLock) return;
  if (moved.inUse == 0 || moved.originMode == target.ownerMode) return;
  const Tab* into = target.TabAt(target.tag);
  if (into == nullptr || targetIndex < 0 || targetIndex >= static_cast<int32_t>(into->slots.size())) return;
  const GridSlot old = into->slots[targetIndex];
  if (old.inUse == 0) return;
  if (target.OnAcceptItem && !target.OnAcceptItem(moved.itemId, target.tag)) return;
  static const std::string kNoCaption;
  // The target must first agree to give up the old item, then to take the new one, both with swap
  // flag 1; the source is asked last, with flag 0.
  if (!Accepts(target.OnBeforeSwapOut, old, kNoCaption, targetIndex, 1)) return;
  if (!Accepts(target.OnBeforeDrop, moved, caption, targetIndex, 1)) return;
  if (!Accepts(OnBeforeTake, moved, caption, sourceIndex, 0)) return;
  if (target.bagBacked) {
    target.AddItemByKind(moved.itemId, moved.secondValue, moved.grade, moved.state, 1);
    return;
  }
  // The index was checked against the tab above, and in-place writing keeps the item from landing
  // in some other free slot.
  target.PutSlotAt(moved.itemId, moved.secondValue, moved.grade, moved.state, 1, targetIndex, true);
  // A bag-backed source files the old item by its kind. This happens while the source slot is
  // still occupied, so the old item cannot land there only to be wiped below. It may also lengthen
  // the tab, so the slot reference is taken afterwards.
  if (bagBacked) AddItemByKind(old.itemId, old.secondValue, old.grade, old.state, 1);
  Tab* from = TabAt(tag);
  if (from == nullptr || sourceIndex >= static_cast<int32_t>(from->slots.size())) return;
  GridSlot& slot = from->slots[sourceIndex];
  if (bagBacked) {
    slot = GridSlot{};
  } else {
    // In other grids the old item takes the place the moved one left, and the slot's own origin
    // stays.
    slot = GridSlot{old.itemId, old.secondValue, old.grade, old.state, 1, 1, slot.originMode};
  }
}

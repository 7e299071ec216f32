// The item grid: its cell table, its entries, the cell under the pointer, the delayed tooltip and the
// events of a cell.
#include "ui/item_grid.h"

#include "common/errors.h"
#include "common/timers.h"
#include "media/item_picture_store.h"
#include "media/picture_store_setup.h"
#include "services/item_services.h"
#include "ui/form.h"
#include "ui/frame_animation.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

// The ghost-pet window's food grid (5 x 4 cells of 32 x 32) and a moving animation, for the window
// factory list.
class TItemGridHostForm : public Tqo_Form {
 public:
  TItemGridHostForm() {
    SetBounds(200, 150, 240, 200);
    auto* grid = new TB_ItemGrid(this);
    // SetLayout resets every rectangle, so it has to come before the cells are placed. Cells lie
    // 40 pixels apart, leaving gaps of 8: Cell(1, 2) is at (90, 50).
    grid->SetLayout(5, 4);
    for (int32_t r = 0; r < 4; ++r) {
      for (int32_t c = 0; c < 5; ++c) grid->Cell(r, c) = {10 + 40 * c, 10 + 40 * r, 32, 32};
    }
    for (uint16_t item = 1; item <= 7; ++item) grid->AddItem({item, 0, 1});
    auto* animation = new TB_Animation(this);
    animation->SetBounds(0, 0, 16, 16);
    animation->SetupFrames(1, 4, 100, {-1});
    animation->StartAnimating();
    animation->SetPath({{100, 100}, {0, 50}});
    animation->StartMoving();
  }
};

const bool kItemGridRegistered =
    RegisterWindowFactory("TB_ItemGrid", []() -> Tqo_GrBasic* { return new TItemGridHostForm; });

}  // namespace

TB_ItemGrid::TB_ItemGrid(Tqo_GrBasic* window) : Tqo_GrBasic(window) {
  enabled = true;
  visible = true;
}

// Discards all cell rectangles, which the caller must then set again through Cell, and scrolls
// back to the top; firstRow counts from 1. The entries are kept.
void TB_ItemGrid::SetLayout(uint8_t newColumns, uint8_t newRows) {
  columns = newColumns;
  rows = newRows;
  cells.assign(size_t{newColumns} * newRows, CellRect{});
  hasLayout = true;
  firstRow = 1;
}

// Cells are stored row by row. The returned reference is valid only until the next SetLayout,
// which refills the table.
TB_ItemGrid::CellRect& TB_ItemGrid::Cell(int32_t r, int32_t c) {
  if (r < 0 || r >= rows || c < 0 || c >= columns) throw ERangeError("item grid cell out of range");
  return cells[static_cast<size_t>(r) * columns + c];
}

// Once kMaxEntries is reached, further entries are dropped without any sign to the caller.
void TB_ItemGrid::AddItem(const TItemGridEntry& entry) {
  if (entries.size() < static_cast<size_t>(kMaxEntries)) entries.push_back(entry);
}

void TB_ItemGrid::Clear() {
  entries.clear();
  hoverStart = 0;
}

// Later entries move down by one, so indexes a caller has kept beyond this one no longer match.
void TB_ItemGrid::RemoveAt(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(entries.size())) return;
  entries.erase(entries.begin() + index);
}

// Returns a copy, or a default entry for an index outside the list, so the result alone may not
// tell the two apart.
TItemGridEntry TB_ItemGrid::GetItem(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(entries.size())) return {};
  return entries[index];
}

int32_t TB_ItemGrid::EntryOfCell(int32_t r, int32_t c) const {
  // With 5 columns and firstRow 2, cell (1, 3) gives 5 + 5 + 3 = 13, which needs at least 14
  // entries. A firstRow of 0 can make the index negative, which also yields -1.
  const int64_t index = (int64_t{firstRow} - 1) * columns + int64_t{r} * columns + c;
  return index >= 0 && index < static_cast<int64_t>(entries.size()) ? static_cast<int32_t>(index) : -1;
}

int32_t TB_ItemGrid::CellUnderPointer() const {
  if (entries.empty() || firstRow == 0 || qo_MenuHandler == nullptr) return -1;
  const TPoint origin = ParentClientOrigin();
  const int32_t x = qo_MenuHandler->MouseX(), y = qo_MenuHandler->MouseY();
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      const int32_t entry = EntryOfCell(r, c);
      // Entries fill the cells without gaps, so the first cell without one ends the search.
      if (entry < 0) return -1;
      const CellRect& cell = cells[static_cast<size_t>(r) * columns + c];
      const int32_t x0 = CheckedAdd(origin.X, cell.x), y0 = CheckedAdd(origin.Y, cell.y);
      if (x >= x0 && y >= y0 && x < CheckedAdd(x0, cell.width) && y < CheckedAdd(y0, cell.height))
        return entry;
    }
  }
  return -1;
}

void TB_ItemGrid::HitTest(Tqo_MenuHandler& manager) {
  if (visible && !entries.empty() && hasLayout && CellUnderPointer() >= 0) manager.ClaimHover(this);
}

// Each pass compares the entry under the pointer with the one remembered: leaving hides the
// tooltip, a change restarts the delay, and resting on the same entry shows it once. This runs
// before the check for the picture store, so hovering works even when no icons can be drawn.
void TB_ItemGrid::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  const int32_t entry = CellUnderPointer();
  if (entries.empty() || !hasLayout) return;
  HitTest(manager);
  if (entry < 0) {
    if (hoveredEntry != -1) {
      hoveredEntry = -1;
      if (ItemServices != nullptr) ItemServices->HideItemTooltip();
      tooltipShown = false;
    }
  } else if (entry != hoveredEntry) {
    hoveredEntry = entry;
    // Every change of entry starts the wait anew, so sweeping across the cells shows no tooltip.
    hoverStart = FrameTick;
    tooltipShown = false;
    if (ItemServices != nullptr) ItemServices->HideItemTooltip();
  } else if (!tooltipShown && FrameTick - hoverStart > kTooltipDelayMs) {
    const TItemGridEntry& shown = entries[entry];
    const TPoint origin = ParentClientOrigin();
    // Turns the entry index back into a cell index: entry 13 with firstRow 2 and 5 columns is cell
    // 13 - 5 = 8, row 1, column 3.
    const int32_t cellIndex = entry - (firstRow - 1) * columns;
    const CellRect& cell = cells[cellIndex];
    if (ItemServices != nullptr) {
      ItemServices->ShowItemTooltip(shown.item, shown.secondValue, shown.grade, CheckedAdd(origin.X, cell.x),
                                    CheckedAdd(origin.Y, cell.y), -1);
    }
    // Set even when there is no item service, so the request is made once per stay and not on
    // every pass.
    tooltipShown = true;
  }
  if (qo_DXSurItemDB == nullptr) return;
  const TPoint origin = ParentClientOrigin();
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      const int32_t shown = EntryOfCell(r, c);
      if (shown < 0) return;
      const CellRect& cell = cells[static_cast<size_t>(r) * columns + c];
      qo_DXSurItemDB->DrawItemIcon(CheckedAdd(origin.X, cell.x), CheckedAdd(origin.Y, cell.y),
                                   entries[shown].item, true);
    }
  }
}

// Uses the entry recorded by the last PaintAndHitTest instead of looking under the pointer again,
// so events refer to what that pass found. The enabled flag is tested only here: a disabled grid
// still paints and tracks the pointer.
void TB_ItemGrid::FireForHovered(const TEntryEvent& event) {
  if (enabled && !entries.empty() && hoveredEntry != -1 && event) event(this, hoveredEntry);
}

void TB_ItemGrid::DblClick() {
  FireForHovered(onDblClick);
}
void TB_ItemGrid::MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  FireForHovered(onPress);
}
void TB_ItemGrid::MouseUp(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  FireForHovered(onRelease);
}
void TB_ItemGrid::RightMouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  FireForHovered(onRightPress);
}

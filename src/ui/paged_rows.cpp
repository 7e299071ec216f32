// The paged rows of the game's list boxes.
#include "ui/paged_rows.h"

#include "common/errors.h"
#include "ui/list_boxes.h"
#include "ui/widget_text.h"
#include "ui/window_manager.h"

namespace {

int32_t RowCount(const Tqo_ListBox& list, const PagedLook& look) {
  return look.rowsPerPage > 0 ? look.rowsPerPage : list.Count();
}

// The item row `row` of the page shows; -1 when there is none. The page comes from the serving window,
// so the product is formed without overflow and checked against the items.
int32_t ItemOfRow(const Tqo_ListBox& list, const PagedLook& look, int32_t row) {
  if (row < 0 || row >= RowCount(list, look)) return -1;
  const int64_t item = look.rowsPerPage > 0 ? int64_t{look.page} * look.rowsPerPage + row : row;
  if (item < 0 || item >= list.Count() || item >= look.itemLimit) return -1;
  return static_cast<int32_t>(item);
}

int32_t RowTop(const Tqo_ListBox& list, TPoint origin, int32_t row) {
  return CheckedAdd(CheckedAdd(CheckedAdd(origin.Y, list.top), kPagedRowsTop),
                    CheckedMul(row, list.lineHeight));
}

// The screen rectangle of a row from `from` to `to` + the text's width, x relative to the list's left.
TRect RowSpan(const Tqo_ListBox& list, TPoint origin, int32_t row, int32_t item, int32_t from, int32_t to) {
  const int32_t x = CheckedAdd(origin.X, list.left);
  const int32_t top = RowTop(list, origin, row);
  const int32_t textWidth = FixedPitchWidth(list.Line(item), list.glyphWidth);
  return TRect{CheckedAdd(x, from), top, CheckedAdd(CheckedAdd(x, to), textWidth),
               CheckedAdd(top, list.lineHeight)};
}

void DrawRow(const Tqo_ListBox& list, const PagedLook& look, TPoint origin, int32_t row, uint8_t textDrawMode,
             uint16_t text, uint16_t back, std::string_view line) {
  DrawSmallWidgetText(CheckedAdd(CheckedAdd(origin.X, list.left), look.textIndent), RowTop(list, origin, row),
                      textDrawMode, text, back, CheckedAdd(list.width, look.wrapExtra), list.lineHeight,
                      line);
}

}  // namespace

// Draws the rows of the page, the one under the mouse in the hover look when the list has one (its row
// rectangle starts `hoverFrom` right of the list's left); returns the item under the mouse, -1 for none.
int32_t DrawPagedRows(const Tqo_ListBox& list, const PagedLook& look, const Tqo_MenuHandler& manager,
                      int32_t hoverFrom) {
  const TPoint origin = list.ParentClientOrigin();
  int32_t hovered = -1;
  for (int32_t row = 0; row < RowCount(list, look); ++row) {
    const int32_t item = ItemOfRow(list, look, row);
    if (item < 0) continue;
    const bool over =
        look.hoverLook &&
        RowSpan(list, origin, row, item, hoverFrom, hoverFrom).Contains(manager.MouseX(), manager.MouseY());
    if (over) hovered = item;
    DrawRow(list, look, origin, row, 1, over ? look.hoverText : look.normalText, over ? look.hoverBack : 0,
            list.lines[item]);
  }
  return hovered;
}

// The item of the selected row of the page, -1 when no row is selected or it shows nothing.
int32_t SelectedItem(const Tqo_ListBox& list, const PagedLook& look) {
  return ItemOfRow(list, look, list.selected);
}

void DrawSelectedRow(const Tqo_ListBox& list, const PagedLook& look, std::string_view line) {
  DrawRow(list, look, list.ParentClientOrigin(), list.selected, 0, kColourYellow, kColourBlue, line);
}

// The first row of the page whose press rectangle (from `from` to `to` + text width) holds the point.
int32_t PressedRow(const Tqo_ListBox& list, const PagedLook& look, int32_t from, int32_t to, int32_t x,
                   int32_t y) {
  const TPoint origin = list.ParentClientOrigin();
  for (int32_t row = 0; row < RowCount(list, look); ++row) {
    const int32_t item = ItemOfRow(list, look, row);
    if (item >= 0 && RowSpan(list, origin, row, item, from, to).Contains(x, y)) return row;
  }
  return -1;
}

// The row of the hovered item on the page, for a press that hit no row.
int32_t HoveredRow(int16_t hoveredItem, const PagedLook& look) {
  return RangeChecked<int32_t>(hoveredItem - int64_t{look.page} * look.rowsPerPage);
}

// Takes the mouse over the rectangle (x + dx, y + dy, x + w + dx, y + h + dy) of a visible list.
void ClaimShiftedRect(Tqo_ListBox& list, Tqo_MenuHandler& manager, int32_t dx, int32_t dy) {
  if (!list.visible) return;
  const TPoint at = list.ScreenPosition();
  const TRect area{CheckedAdd(at.X, dx), CheckedAdd(at.Y, dy), CheckedAdd(CheckedAdd(at.X, list.width), dx),
                   CheckedAdd(CheckedAdd(at.Y, list.height), dy)};
  if (area.Contains(manager.MouseX(), manager.MouseY())) manager.ClaimHover(&list);
}

int16_t AsHoveredItem(int32_t item) {
  return RangeChecked<int16_t>(item);
}

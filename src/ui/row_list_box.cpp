// The scrolled row list: layout of its parts and rows, the row records, drawing with shortened texts
// and hover, presses and selection, and scrolling by buttons, track and thumb.
#include "ui/row_list_box.h"

#include <algorithm>
#include <cstring>

#include "common/errors.h"
#include "common/language.h"
#include "platform/colours16.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/picture_widgets.h"
#include "ui/widget_text.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t kDefaultRowColour = kColourNearBlack;
constexpr uint16_t kSelectedBack = kColourCyan;
// Pixels allowed for one byte of text. DrawRows divides the row width by it: the default layout
// gives rows 226 pixels wide, so 226 / 8 = 28 bytes.
constexpr int32_t kGlyphWidth = 8;

// An all-zero record is a valid row: no text, not selected, and colour 0, which DrawRows takes as
// the default.
TB_ListRow EmptyRow() {
  TB_ListRow row;
  std::memset(&row, 0, sizeof row);
  return row;
}

int32_t PointerY() {
  return qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : 0;
}

}  // namespace

// With maxBytes 28, a longer text of single-byte characters stops at position 28 and keeps 27
// bytes. One of two-byte characters steps 1, 3, up to 27, then 29, and keeps 28. A maximum of zero
// or less gives an empty view.
std::string_view ShownRowText(std::string_view text, int32_t maxBytes) {
  if (static_cast<int64_t>(text.size()) <= maxBytes) return text;
  int32_t position = 1;  // 1-based, as the scan counts
  while (position < maxBytes) {
    position += static_cast<uint8_t>(text[static_cast<size_t>(position) - 1]) < 127 ? 1 : 2;
  }
  return text.substr(0, std::min(static_cast<size_t>(position - 1), text.size()));
}

TB_ListBox::TB_ListBox(Tqo_GrBasic* window) : Tqo_GrBasic(window) {
  enabled = true;
  hasHint = false;
  // The parts must exist before the layout calls below, because SetBackground runs LayoutRows,
  // which reads the track's position.
  upButton = new Tqo_Button(window);
  downButton = new Tqo_Button(window);
  thumb = new TB_Image(window);
  track = new TB_Image(window);
  upButton->onClick = [this](TObject*, int32_t) { LineUp(); };
  downButton->onClick = [this](TObject*, int32_t) { LineDown(); };
  track->onPress = [this](TObject*, int32_t, int32_t) { PageJump(); };
  thumb->onPress = [this](TObject*, int32_t, int32_t) { ThumbPressed(); };
  thumb->onRelease = [this](TObject*, int32_t, int32_t) { ThumbReleased(); };
  SetBackground("lote02", 0, 0, 263, 312);
  SetUpButton("ash013", 245, 7, 12, 12);
  SetTrack("ash011", 246, 7, 10, 296);
  SetThumb("tel006", 246, 19, 10, 10);
  SetDownButton("ash014", 245, 293, 12, 12);
}

// --- Layout ----------------------------------------------------------------------------------------

void TB_ListBox::SetBackground(std::string_view name, int32_t x, int32_t y, int32_t w, int32_t h) {
  pictureId = name.empty() ? -1 : FindInterfacePictureId(name);
  Tqo_GrBasic::SetBounds(x, y, w, h);
  LayoutRows();
}

void TB_ListBox::PlacePart(Tqo_GrBasic* part, std::string_view name, int32_t x, int32_t y, int32_t w,
                           int32_t h) {
  part->pictureId = FindInterfacePictureId(name);
  // Parts are children of the window, so their stored positions are the window's, not the list's.
  // A later change of the list's left or top does not carry them along.
  part->SetBounds(CheckedAdd(left, x), CheckedAdd(top, y), w, h);
}

void TB_ListBox::SetUpButton(std::string_view name, int32_t x, int32_t y, int32_t w, int32_t h) {
  PlacePart(upButton, name, x, y, w, h);
}

void TB_ListBox::SetDownButton(std::string_view name, int32_t x, int32_t y, int32_t w, int32_t h) {
  PlacePart(downButton, name, x, y, w, h);
}

void TB_ListBox::SetThumb(std::string_view name, int32_t x, int32_t y, int32_t w, int32_t h) {
  PlacePart(thumb, name, x, y, w, h);
}

void TB_ListBox::SetTrack(std::string_view name, int32_t x, int32_t y, int32_t w, int32_t h) {
  PlacePart(track, name, x, y, w, h);
  // The rows end at the track, so moving it changes their width.
  LayoutRows();
}

void TB_ListBox::MoveTo(int32_t x, int32_t y) {
  Tqo_GrBasic::SetBounds(x, y, width, height);
  for (Tqo_GrBasic* part : {static_cast<Tqo_GrBasic*>(upButton), static_cast<Tqo_GrBasic*>(downButton),
                            static_cast<Tqo_GrBasic*>(thumb), static_cast<Tqo_GrBasic*>(track)}) {
    // The offset is added to where the part already stands: an up button at (245, 7) goes to (345,
    // 57) on MoveTo(100, 50). A second call would add its offset on top of that. The row
    // rectangles need no new layout, being relative to the list.
    part->SetBounds(CheckedAdd(part->left, x), CheckedAdd(part->top, y), part->width, part->height);
  }
}

void TB_ListBox::LayoutRows() {
  // By default (312 - 20) / 16 gives 18 whole rows and the 4 pixels left over stay empty. A height
  // smaller than the margins gives no rows.
  const int32_t n = std::max(CheckedSub(height, 2 * int32_t{margin}) / kRowHeight, 0);
  const int32_t right = CheckedSub(CheckedSub(track->left, left), int32_t{margin});
  rowRects.clear();
  for (int32_t i = 0; i < n; ++i) {
    rowRects.push_back(TRect{margin, margin + kRowHeight * i, right, margin + kRowHeight * (i + 1)});
  }
}

// --- Rows ------------------------------------------------------------------------------------------

int32_t TB_ListBox::AddItem(std::string_view text) {
  ++count;
  // After ReserveRows the records outnumber the count, so the new row takes over a reserved record
  // and the vector grows only when none is left.
  if (static_cast<int64_t>(rows.size()) < count) rows.resize(static_cast<size_t>(count));
  TB_ListRow& row = rows[static_cast<size_t>(count - 1)];
  // Wipes whatever a reserved record was given earlier, its colour and selection included.
  row = EmptyRow();
  row.text.assign(text);
  // The first row stays the same, but the thumb's place depends on the count and has to be worked
  // out again.
  ScrollTo(firstVisible);
  return RangeChecked<int32_t>(count - 1);
}

void TB_ListBox::Clear() {
  count = 0;
  firstVisible = 0;
  rows.clear();
  // PlaceThumb does nothing for an empty list, so the thumb is put back under the up button here.
  thumb->SetTop(CheckedAdd(upButton->top, upButton->height));
}

void TB_ListBox::RemoveAt(int32_t index) {
  if (index < 0 || index >= count) return;
  rows.erase(rows.begin() + index);
  --count;
  // Drops reserved records beyond the count, so that afterwards the vector holds exactly the rows
  // in use.
  rows.resize(static_cast<size_t>(count), EmptyRow());
}

void TB_ListBox::ReserveRows(int32_t n) {
  if (n < 0) throw ERangeError();
  count = 0;
  rows.assign(static_cast<size_t>(n), EmptyRow());
}

void TB_ListBox::SetItemText(int32_t index, std::string_view text) {
  // The limit is the number of records, not the count, so reserved rows can be filled before they
  // are counted.
  if (index >= 0 && static_cast<size_t>(index) < rows.size())
    rows[static_cast<size_t>(index)].text.assign(text);
}

void TB_ListBox::SetItemColour(int32_t index, uint16_t colour) {
  if (index >= 0 && static_cast<size_t>(index) < rows.size())
    rows[static_cast<size_t>(index)].colour = colour;
}

void TB_ListBox::SetRow(int32_t index, const TB_ListRow& row) {
  if (index >= 0 && static_cast<size_t>(index) < rows.size()) rows[static_cast<size_t>(index)] = row;
}

TB_ListRow TB_ListBox::GetRow(int32_t index) const {
  if (index >= 0 && static_cast<size_t>(index) < rows.size()) return rows[static_cast<size_t>(index)];
  return EmptyRow();
}

// --- Drawing ---------------------------------------------------------------------------------------

TPoint TB_ListBox::RowsOrigin() const {
  // Rows go by the window's own position, the background and the parts by its client origin.
  const TPoint window = parent != nullptr ? TPoint{parent->left, parent->top} : TPoint{};
  return TPoint{CheckedAdd(window.X, left), CheckedAdd(window.Y, top)};
}

void TB_ListBox::DrawRows() {
  // Reset ahead of the early return, so that an empty list also reports no hovered row to
  // PaintAndHitTest.
  rowHovered = false;
  if (rowRects.empty() || count <= 0 || rowRects.size() > kMaxRowRects) return;
  const int32_t rowWidth = rowRects[0].Width();
  const int32_t maxBytes = rowWidth / kGlyphWidth;
  const TPoint origin = RowsOrigin();
  const int32_t mouseX = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() : 0;
  const int32_t mouseY = PointerY();
  for (size_t i = 0; i < rowRects.size(); ++i) {
    const int64_t index = int64_t{firstVisible} + static_cast<int64_t>(i);
    if (index >= count || index >= static_cast<int64_t>(rows.size())) break;
    const TB_ListRow& row = rows[static_cast<size_t>(index)];
    const uint16_t textColour = row.colour != 0 ? row.colour : kDefaultRowColour;
    uint16_t back = row.selected != 0 ? kSelectedBack : 0;
    const TRect& r = rowRects[i];
    const TRect screen{origin.X + r.Left, origin.Y + r.Top, origin.X + r.Right,
                       origin.Y + r.Top + kRowHeight};
    if (hoverHighlight && screen.Contains(mouseX, mouseY)) {
      // The hover colour replaces the selection colour while the pointer is on the row.
      back = hoverColour;
      if (onHover) {
        // With a hover handler set, a pointer that strays from the scroll bar onto a row ends the
        // thumb's drag. PaintAndHitTest draws the rows before it looks at the flag, so the drag
        // stops in the same pass.
        dragging = false;
        onHover(this, static_cast<int32_t>(index));
      }
      rowHovered = true;
    }
    const std::string text = row.text.str();
    DrawSmallWidgetText(screen.Left, screen.Top, 1, textColour, back, rowWidth, kRowHeight,
                        ShownRowText(text, maxBytes));
  }
}

void TB_ListBox::Paint() {
  const TPoint origin = ParentClientOrigin();
  DrawInterfacePicturePart(pictureId, CheckedAdd(origin.X, left), CheckedAdd(origin.Y, top),
                           TRect{0, 0, width, height}, true);
  DrawRows();
}

void TB_ListBox::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  if (!rowHovered && onHover) onHover(this, -1);
  // The base version is called on purpose: the list's own HitTest would also test the parts, which
  // the loop below does as it paints them.
  Tqo_GrBasic::HitTest(manager);
  // Drawn again above the list's background; the part under the pointer, not the list, takes the mouse.
  for (Tqo_GrBasic* part : ScrollParts()) part->PaintAndHitTest(manager);
  if (!dragging) return;
  const int32_t windowY = parent != nullptr ? parent->top : 0;
  // Undoes the sum in ThumbPressed, leaving the thumb's old top plus the pointer's movement. With
  // the window at 100, the list at 0 and the thumb at 19, a press at 120 stores an offset of 1,
  // and moving to 150 gives 150 - 1 - 100 = 49, 30 pixels lower.
  const int32_t y = CheckedSub(CheckedSub(CheckedSub(manager.MouseY(), grabOffset), windowY), top);
  // A position outside the track is ignored rather than clamped, so the thumb waits at its last
  // accepted place. By default it may stand from 19 to 283.
  if (y >= CheckedAdd(upButton->top, upButton->height) && y <= CheckedSub(downButton->top, thumb->height)) {
    thumb->SetTop(y);
  }
  ThumbDragged();
}

void TB_ListBox::HitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Tqo_GrBasic::HitTest(manager);
  for (Tqo_GrBasic* part : ScrollParts()) part->HitTest(manager);
}

std::array<Tqo_GrBasic*, 4> TB_ListBox::ScrollParts() const {
  return {track, upButton, downButton, thumb};
}

// --- Input -----------------------------------------------------------------------------------------

int32_t TB_ListBox::RowAt(int32_t x, int32_t y) const {
  const TPoint origin = RowsOrigin();
  const int32_t localX = x - origin.X;
  const int32_t localY = y - origin.Y;
  for (size_t i = 0; i < rowRects.size(); ++i) {
    const int64_t index = int64_t{firstVisible} + static_cast<int64_t>(i);
    if (index >= count || index >= static_cast<int64_t>(rows.size())) break;
    if (rowRects[i].Contains(localX, localY)) return static_cast<int32_t>(index);
  }
  return -1;
}

void TB_ListBox::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (!enabled || count <= 0) return;
  // Cleared first so that DblClick stays silent after a press that missed the rows.
  pressLanded = false;
  const int32_t hit = RowAt(x, y);
  if (hit >= 0) {
    pressLanded = true;
    if (onRowPress) onRowPress(this, hit);
    // The event may have changed the rows.
    if (static_cast<size_t>(hit) < rows.size()) {
      TB_ListRow& row = rows[static_cast<size_t>(hit)];
      // Taken before the others are cleared; otherwise a press on the selected row in single mode
      // would select it again instead of clearing it.
      const uint8_t toggled = row.selected != 0 ? 0 : 1;
      if (selectionMode == 0) {
        for (TB_ListRow& other : rows) other.selected = 0;
      }
      row.selected = toggled;
    }
    lastPressedRow = hit;
  }
  if (onAfterPress) onAfterPress(this);
}

// Leaves the selection, lastPressedRow and pressLanded as they are; the after-press event runs
// even when no row was hit.
void TB_ListBox::RightMouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (!enabled || count <= 0) return;
  const int32_t hit = RowAt(x, y);
  if (hit >= 0 && onRowRightPress) onRowRightPress(this, hit);
  if (onAfterRightPress) onAfterRightPress(this);
}

void TB_ListBox::DblClick() {
  if (enabled && pressLanded && onDblClick) onDblClick(this);
}

// --- Scrolling -------------------------------------------------------------------------------------

void TB_ListBox::ScrollTo(uint32_t first) {
  firstVisible = first;
  PlaceThumb();
}

void TB_ListBox::LineDown() {
  // The last allowed first row is the count less the rows shown: 100 rows with 18 shown stop at
  // 82.
  if (count > RowCount() && firstVisible < count - RowCount()) ScrollTo(firstVisible + 1);
}

void TB_ListBox::LineUp() {
  if (firstVisible > 0) ScrollTo(firstVisible - 1);
}

void TB_ListBox::PlaceThumb() {
  // Also keeps the divisor below above zero. A list that fits its window leaves the thumb where it
  // stands.
  if (count < 2 || count <= RowCount()) return;
  const int64_t travel = int64_t{downButton->top} - upButton->top - downButton->height - thumb->height;
  // By default the thumb can travel 264 pixels, so first row 41 of 100 with 18 shown gives 41 *
  // 264 / 82 = 132 and a thumb top of 19 + 132 = 151.
  const int32_t offset = RoundToInt(static_cast<double>(firstVisible) * static_cast<double>(travel) /
                                    static_cast<double>(count - RowCount()));
  thumb->SetTop(CheckedAdd(CheckedAdd(upButton->top, upButton->height), offset));
}

void TB_ListBox::ThumbPressed() {
  dragging = true;
  const int32_t windowY = parent != nullptr ? parent->top : 0;
  grabOffset = CheckedSub(CheckedSub(CheckedSub(PointerY(), windowY), top), thumb->top);
}

void TB_ListBox::ThumbReleased() {
  dragging = false;
}

void TB_ListBox::ThumbDragged() {
  if (count < 2) return;
  const int64_t travel = int64_t{downButton->top} - upButton->top - upButton->height - thumb->height;
  // A thumb without room to move shows the first rows.
  if (travel <= 0) {
    firstVisible = 0;
    return;
  }
  const double moved = static_cast<double>(int64_t{thumb->top} - upButton->top - upButton->height);
  // The reverse of PlaceThumb: a thumb top of 151 is 132 pixels down, and 82 * 132 / 264 = 41.
  const int32_t first =
      RoundToInt(static_cast<double>(count - RowCount()) * moved / static_cast<double>(travel));
  // Set directly and not through ScrollTo, which would move the thumb while it is being dragged. A
  // list shorter than its window gives a negative result, held at 0.
  firstVisible = static_cast<uint32_t>(std::max(first, 0));
}

void TB_ListBox::PageJump() {
  if (count < 2) return;
  const int32_t windowY = parent != nullptr ? parent->top : 0;
  const int64_t rowsShown = RowCount();
  int64_t target = 0;
  // The thumb's top is relative to the window, so only the window's position is taken off the
  // pointer.
  if (CheckedSub(PointerY(), windowY) < thumb->top) {
    // With 18 rows shown, first row 50 goes back to 32, and 18 or less goes to 0.
    target = firstVisible <= rowsShown ? 0 : int64_t{firstVisible} - rowsShown;
  } else {
    // Two pages on, but never past the last page, so that the thumb stays on its track.
    target = std::min(int64_t{firstVisible} + 2 * rowsShown, count - rowsShown);
  }
  // A list holding fewer rows than it shows has nowhere to jump.
  if (target < 0) return;
  ScrollTo(static_cast<uint32_t>(std::min<int64_t>(target, UINT32_MAX)));
}

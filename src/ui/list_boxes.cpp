// The base list box, the pop-up windows and the scrolling of the pop-up list forms.
#include "ui/list_boxes.h"

#include <algorithm>

#include "common/errors.h"
#include "common/language.h"
#include "platform/colours16.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/markup_text.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

// The base list's own colours, drawn as constants.
constexpr uint16_t kListBackground = kColourGreen;

// Left and top margins of the base list's rows.
constexpr int32_t kRowIndent = 20;
constexpr int32_t kRowsTop = 10;

// A pop-up list form in the size its subclasses commonly give it.
const bool kPopFormsRegistered = [] {
  RegisterWindowFactory("Tqo_PopForm", []() -> Tqo_GrBasic* {
    auto* form = new Tqo_PopForm;
    form->SetBounds(100, 100, 120, 60);
    return form;
  });
  RegisterWindowFactory("TDox_PopForm", []() -> Tqo_GrBasic* {
    auto* form = new TDox_PopForm;
    form->SetBounds(100, 100, 150, 200);
    // The order matters: the controls are placed from the bounds, and SetItemCount needs the row
    // count that BuildScrollControls derives. A height of 200 gives 200 / 20 - 2 = 8 rows, so 12
    // items leave 8 visible and 4 to scroll.
    form->BuildScrollControls();
    form->SetItemCount(12);
    return form;
  });
  return true;
}();

}  // namespace

// --- Tqo_ListBox -----------------------------------------------------------------------------------

Tqo_ListBox::Tqo_ListBox(Tqo_GrBasic* parentElement) : Tqo_GrBasic(parentElement) {
  Tqo_GrBasic::SetBounds(0, 0, 50, 50);
}

// Affects later layout only: a box that has already grown for its lines keeps its width and
// height. Codes outside 0..2 leave the glyph metrics as they were.
Tqo_ListBox* Tqo_ListBox::SetFontSize(uint8_t size) {
  fontSize = size;
  GetGlyphSize(size, glyphWidth, lineHeight);
  return this;
}

void Tqo_ListBox::Clear() {
  lines.clear();
  selected = -1;
}

// The text is measured through lines.back() because the parameter has been moved from by then.
// Three lines at line height 15 grow the initial height of 50 to 50 + 3 * 20 = 110; the width only
// ever rises to the widest line.
void Tqo_ListBox::AddItem(std::string text) {
  lines.push_back(std::move(text));
  if (!autoGrow) return;
  height = CheckedAdd(height, CheckedAdd(lineHeight, 5));
  width = std::max(width, CheckedAdd(FixedPitchWidth(lines.back(), glyphWidth), 16));
}

std::string_view Tqo_ListBox::Line(int32_t row) const {
  return row >= 0 && row < Count() ? std::string_view(lines[row]) : std::string_view();
}

int32_t Tqo_ListBox::LineWidth(int32_t row) const {
  return FixedPitchWidth(Line(row), glyphWidth);
}

// Painting and mouse hits share this rectangle, so they cannot drift apart. With the box at screen
// (100, 50) and line height 15, row 2 starts at x 120 and covers y 90 to 105.
TRect Tqo_ListBox::RowRect(int32_t row) const {
  const TPoint at = ScreenPosition();
  const int32_t x = CheckedAdd(at.X, kRowIndent);
  const int32_t y = CheckedAdd(CheckedAdd(at.Y, kRowsTop), CheckedMul(row, lineHeight));
  return TRect{x, y, CheckedAdd(x, LineWidth(row)), CheckedAdd(y, lineHeight)};
}

void Tqo_ListBox::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  const TPoint at = ScreenPosition();
  FillBackRect(TRect{at.X, at.Y, CheckedAdd(at.X, width), CheckedAdd(at.Y, height)}, kListBackground);
  for (int32_t row = 0; row < Count(); ++row) {
    // The selected row is left to the end so that its background is drawn over its neighbours; it
    // also never takes the hover colours.
    if (row == selected) continue;
    const TRect rect = RowRect(row);
    const bool hovered = rect.Contains(manager.MouseX(), manager.MouseY());
    DrawSmallWidgetText(rect.Left, rect.Top, 1, hovered ? 0x07E0 : 0xF800, hovered ? 0xF800 : 0, width,
                        lineHeight, lines[row]);
  }
  if (selected >= 0 && selected < Count()) {
    const TRect rect = RowRect(selected);
    DrawSmallWidgetText(rect.Left, rect.Top, 0, 0xFFE0, 0x001F, width, lineHeight, lines[selected]);
  }
  HitTest(manager);
}

// A row is only as wide as its text, so a press to the right of a short line hits nothing. The
// event then carries the old selection, which is -1 when there was none.
void Tqo_ListBox::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  for (int32_t row = 0; row < Count(); ++row) {
    if (RowRect(row).Contains(x, y)) {
      selected = row;
      break;
    }
  }
  if (onSelect) onSelect(this, selected);
}

// --- Pop-ups ---------------------------------------------------------------------------------------

void ShowPopupAt(Tqo_GrBasic* window, int32_t x, int32_t y) {
  if (window == nullptr) return;
  // One zero coordinate is enough to keep the window where it is: (0, 50) moves nothing.
  if (x != 0 && y != 0) {
    window->SetLeft(x);
    window->SetTop(y);
  }
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetPopup(window);
}

// BuildScrollControls must have run, since the three controls are dereferenced here. The thumb
// limits it set stay in force: at the lower one, height - 31, the 13-pixel thumb ends at height -
// 18, just above the arrow at height - 17.
void TDox_PopForm::UseNarrowScrollColumn() {
  trackPicture = FindInterfacePictureId("cwugon21");
  upButton->SetBounds(width - 16, 2, 15, 15);
  upButton->pictureId = FindInterfacePictureId("cwugon22");
  downButton->SetBounds(width - 16, height - 17, 15, 15);
  downButton->pictureId = FindInterfacePictureId("cwugon23");
  thumb->SetBounds(width - 15, 20, 13, 13);
  thumb->pictureId = FindInterfacePictureId("cwugon24");
}

// Every position comes from the current width and height and is not updated by a later resize. At
// 150 by 200 the buttons stand at x 132, the lower one at y 181, and the thumb travels from 20 to
// 169. The handlers capture this form, so they are valid only while it exists.
void TDox_PopForm::BuildScrollControls() {
  pickedItem = -1;
  firstRowToDraw = 0;
  visibleCount = 0;
  firstVisibleItem = 0;
  trackPicture = FindInterfacePictureId("ash011");

  upButton = new Tqo_Button(this);
  upButton->SetBounds(CheckedSub(width, 18), 4, 15, 15);
  upButton->pictureId = FindInterfacePictureId("npg001");
  upButton->onPress = [this](TObject*, TShiftState, int32_t) { ScrollUp(); };

  downButton = new Tqo_Button(this);
  downButton->SetBounds(CheckedSub(width, 18), CheckedSub(height, 19), 15, 15);
  downButton->pictureId = FindInterfacePictureId("npg002");
  downButton->onPress = [this](TObject*, TShiftState, int32_t) { ScrollDown(); };

  thumb = new Tqo_ScrollButton(this);
  thumb->orientation = kVertical;
  thumb->SetBounds(CheckedSub(width, 15), 20, 10, 10);
  thumb->pictureId = FindInterfacePictureId("scr005");
  thumb->SetMinPos(20);
  thumb->SetMaxPos(CheckedSub(height, 31));
  thumb->onChange = [this](TObject*) { ThumbMoved(); };
  thumb->onRelease = [this](TObject*, TShiftState, int32_t) { PlaceThumb(); };

  // Rows of 20 pixels, less two for the margins; a height outside what a byte can count raises
  // ERangeError.
  rows = RangeChecked<uint8_t>(RoundToInt(height / 20.0) - 2);
  tag = 0;
}

TDox_PopForm* TDox_PopForm::SetItemCount(int32_t n) {
  firstVisibleItem = 0;
  itemCount = n;
  visibleCount = std::min<int32_t>(n, rows);
  return this;
}

void TDox_PopForm::ScrollUp() {
  if (firstVisibleItem < 1) return;
  --firstVisibleItem;
  PlaceThumb();
}

void TDox_PopForm::ScrollDown() {
  // The last allowed first item is itemCount - rows: 12 items in 8 rows stop at 4. With fewer
  // items than rows the limit is negative and the list never scrolls.
  if (firstVisibleItem >= CheckedSub<int32_t>(itemCount, rows)) return;
  ++firstVisibleItem;
  PlaceThumb();
}

void TDox_PopForm::ThumbMoved() {
  if (thumb == nullptr || rows >= itemCount) return;
  const int32_t travel = CheckedSub(thumb->maxPosition, thumb->minPosition);
  // A thumb without room to move shows the first page.
  if (travel <= 0) {
    firstVisibleItem = 0;
    return;
  }
  // Maps the thumb's place proportionally and rounds down. With limits 20 and 169, 12 items and 8
  // rows, a top of 95 gives 75 * 4 / 149 = 2, and the lower limit gives 4. The product is formed
  // in 64 bits so it cannot overflow.
  firstVisibleItem = RangeChecked<int32_t>((thumb->top - int64_t{thumb->minPosition}) *
                                           (itemCount - int64_t{rows}) / travel);
}

void TDox_PopForm::PlaceThumb() {
  if (thumb == nullptr) return;
  // This also keeps the divisor below, itemCount - rows, above zero.
  if (rows >= itemCount) {
    thumb->top = thumb->minPosition;
    return;
  }
  const int64_t travel = int64_t{thumb->maxPosition} - thumb->minPosition;
  // The inverse of ThumbMoved: item 2 of the same list gives 20 + 149 * 2 / 4 = 94. Writing the
  // field directly matters, because rounding loses a little: reading 94 back through ThumbMoved
  // would give item 1.
  thumb->top =
      RangeChecked<int32_t>(thumb->minPosition + travel * firstVisibleItem / (itemCount - int64_t{rows}));
}

void TDox_PopForm::PopUpAt(int32_t x, int32_t y) {
  if (x != 0 && y != 0) {
    SetLeft(x);
    SetTop(y);
  }
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetPopupForm(this);
}

// This and the next two return null until BuildScrollControls has run.
Tqo_GrBasic* TDox_PopForm::UpControl() {
  return upButton;
}
Tqo_GrBasic* TDox_PopForm::DownControl() {
  return downButton;
}
Tqo_GrBasic* TDox_PopForm::ThumbControl() {
  return thumb;
}

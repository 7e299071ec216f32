// The scrolled markup list: the bar's placement and count, the rows shown from the bar's first visible
// item, hover and selection drawing, and presses on the shown rows.
#include "ui/scroll_list_box.h"

#include <algorithm>

#include "common/errors.h"
#include "ui/buttons.h"
#include "ui/markup_text.h"
#include "ui/picture_scroll_bar.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_manager.h"

// Shows markup lines through a companion scroll bar: the list holds the lines and the selection,
// the bar the first visible item and the rows per page, which drawing and presses both read.
// Changes of size, font, gap or pictures end in PlaceBar, which sets the bar against the list's
// right edge and gives it row height and count again. The bar is given the index of the last line,
// not the number of lines. Painting and presses both place rows with ShownRowRect, so a change
// there moves what is drawn and what reacts together.
TScrollListBox::TScrollListBox(Tqo_GrBasic* parentElement) : Tqo_ListBox(nullptr) {
  // The bar and its parts join the window before the list, so the window draws the list first and
  // the bar over it.
  scrollBar = new TDox_ScrollBar(parentElement);
  if (parentElement != nullptr) parentElement->AddChild(this);
  scrollBar->rowHeight = RangeChecked<int16_t>(RowHeight());
  PlaceBar();
}

TScrollListBox::~TScrollListBox() {
  // The list deletes the bar only while it has no parent; one that sits in a parent is not the
  // list's to delete.
  if (scrollBar != nullptr && scrollBar->parent == nullptr) delete scrollBar;
}

int32_t TScrollListBox::RowHeight() const {
  return CheckedAdd(lineHeight, rowGap);
}

int32_t TScrollListBox::FirstVisibleRow() const {
  return scrollBar->firstVisibleItem;
}

int32_t TScrollListBox::BarWidth() const {
  return scrollBar->trackWidth;
}

// The bar lies inside the list's width: left 100, width 200 and a bar of 16 put it at 284. The
// std::max turns the -1 of an empty list into 0.
void TScrollListBox::PlaceBar() {
  // The bar counts its rows per page by the row height: a row must be at least one pixel high.
  if (RowHeight() < 1) throw ERangeError();
  scrollBar->rowHeight = RangeChecked<int16_t>(RowHeight());
  scrollBar->SetBounds(CheckedSub(CheckedAdd(left, width), BarWidth()), top, BarWidth(), height);
  // Placing the bar lays it out afresh, which forgets its count.
  scrollBar->SetItemCount(std::max(Count() - 1, 0));
}

void TScrollListBox::SetRowGap(int32_t gap) {
  rowGap = gap;
  PlaceBar();
}

void TScrollListBox::SetTrackPicture(std::string_view name, int32_t pictureWidth, int32_t pictureHeight) {
  scrollBar->SetTrackPicture(name);
  // Must be set before PlaceBar, which takes the bar's width from it.
  scrollBar->trackWidth = RangeChecked<int16_t>(pictureWidth);
  scrollBar->trackPictureHeight = RangeChecked<int16_t>(pictureHeight);
  PlaceBar();
}

void TScrollListBox::ResizePart(Tqo_GrBasic* part, int32_t pictureWidth, int32_t pictureHeight) {
  // Only the size changes; PlaceBar then lays the bar out with the part's new size.
  part->SetBounds(part->left, part->top, pictureWidth, pictureHeight);
  PlaceBar();
}

void TScrollListBox::SetUpButtonPicture(std::string_view name, int32_t pictureWidth, int32_t pictureHeight) {
  scrollBar->SetUpButtonPicture(name);
  ResizePart(scrollBar->upButton, pictureWidth, pictureHeight);
}

void TScrollListBox::SetDownButtonPicture(std::string_view name, int32_t pictureWidth,
                                          int32_t pictureHeight) {
  scrollBar->SetDownButtonPicture(name);
  ResizePart(scrollBar->downButton, pictureWidth, pictureHeight);
}

void TScrollListBox::SetThumbPicture(std::string_view name, int32_t pictureWidth, int32_t pictureHeight) {
  scrollBar->SetThumbPicture(name);
  ResizePart(scrollBar->thumb, pictureWidth, pictureHeight);
}

void TScrollListBox::SetVisible(bool flag) {
  Tqo_ListBox::SetVisible(flag);
  scrollBar->SetAllVisible(flag);
}

void TScrollListBox::SetBounds(int32_t newLeft, int32_t newTop, int32_t newWidth, int32_t newHeight) {
  // The base stores the new rectangle first, since PlaceBar reads it.
  Tqo_ListBox::SetBounds(newLeft, newTop, newWidth, newHeight);
  PlaceBar();
}

Tqo_ListBox* TScrollListBox::SetFontSize(uint8_t size) {
  Tqo_ListBox::SetFontSize(size);
  PlaceBar();
  return this;
}

void TScrollListBox::Clear() {
  Tqo_ListBox::Clear();
  // A first visible item left over from the old lines would hide the first of the new ones.
  scrollBar->ScrollToTop();
}

void TScrollListBox::AddItem(std::string text) {
  Tqo_ListBox::AddItem(std::move(text));
  // Needs no lower bound as in PlaceBar: the list holds at least the line just added.
  scrollBar->SetItemCount(Count() - 1);
}

TRect TScrollListBox::ShownRowRect(int32_t i, size_t textBytes) const {
  const TPoint origin = ParentClientOrigin();
  const int32_t x = CheckedAdd(CheckedAdd(origin.X, left), 20);
  const int32_t y = CheckedAdd(CheckedAdd(CheckedAdd(origin.Y, top), 10), CheckedMul(i, RowHeight()));
  // The width counts bytes, so a two-byte GB character takes two glyph widths. The rectangle
  // covers the text only; the empty space to its right belongs to no row.
  const int32_t w = CheckedMul(RangeChecked<int32_t>(textBytes), glyphWidth);
  return TRect{x, y, CheckedAdd(x, w), CheckedAdd(y, RowHeight())};
}

void TScrollListBox::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  const int32_t first = FirstVisibleRow();
  const int32_t page = scrollBar->rowsPerPage;
  const int32_t mouseX = manager.MouseX();
  const int32_t mouseY = manager.MouseY();
  // The bound is inclusive: with 5 rows per page, up to 6 are drawn.
  for (int32_t i = 0; i <= page; ++i) {
    const int32_t item = CheckedAdd(first, i);
    if (item < 0) continue;
    if (item >= Count()) break;
    const std::string& line = lines[static_cast<size_t>(item)];
    const std::string plain = StripMarkup(line);
    const TRect row = ShownRowRect(i, plain.size());
    // The selected row is left out here and drawn after the loop in its own colours.
    if (item != selected) DrawMarkupText(row.Left, row.Top, width, normalTextColor, 0, fontSize, line);
    if (flag1 && row.Contains(mouseX, mouseY)) {
      DrawSmallWidgetText(row.Left, row.Top, 1, hoverTextColor, hoverBackColor, width, lineHeight, plain);
    }
  }
  // Drawn last, so it also covers the hover colours. With first item 10 and selection 12 it lands
  // on row 2; a selection scrolled out of view is not drawn.
  if (selected >= first && selected <= CheckedAdd(first, page) && selected < Count()) {
    const std::string plain = StripMarkup(lines[static_cast<size_t>(selected)]);
    const TRect row = ShownRowRect(selected - first, plain.size());
    DrawSmallWidgetText(row.Left, row.Top, 0, selectedTextColor, selectedBackColor, width, lineHeight, plain);
  }
  HitTest(manager);
}

void TScrollListBox::HitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  const TPoint origin = ParentClientOrigin();
  const int32_t x0 = CheckedAdd(origin.X, left);
  const int32_t y0 = CheckedAdd(origin.Y, top);
  // Leaves out the bar's strip, so the list does not take the mouse from the bar. It spans the
  // full height, including space without rows.
  const TRect area{x0, y0, CheckedAdd(x0, CheckedSub(width, BarWidth())), CheckedAdd(y0, height)};
  if (area.Contains(manager.MouseX(), manager.MouseY())) manager.ClaimHover(this);
}

void TScrollListBox::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (!selectable) return;
  const int32_t first = FirstVisibleRow();
  const int32_t page = scrollBar->rowsPerPage;
  for (int32_t i = 0; i <= page; ++i) {
    const int32_t item = CheckedAdd(first, i);
    if (item < 0) continue;
    if (item >= Count()) break;
    // The stored text's length, commands included, measures the row here.
    if (ShownRowRect(i, lines[static_cast<size_t>(item)].size()).Contains(x, y)) {
      selected = item;
      break;
    }
  }
  // Runs even when the press hit no row, with the selection unchanged, so a handler cannot take
  // the call as proof of a new choice.
  if (onSelect) onSelect(this, selected);
}

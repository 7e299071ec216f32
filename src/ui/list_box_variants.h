// The text lists of feature windows where the standard list box does not fit: the mail list with its
// check-mark column (TLir_ListBox), the recipe and material lists of the composition window
// (TLir_ListBox3, TLir_ListBox4, the base of the arrangement windows' lists of features/housing) and the
// read-mail window's picture. The paged lists read their page from the window they serve; their selection
// is a row of the page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/image.h"
#include "ui/list_boxes.h"

// The mail list: rows from the first visible item on, each with a mark column ("_" or "X").
class TLir_ListBox : public Tqo_GrBasic {
 public:
  // 20 × 20, auto-size on, font size 0, no items, no selection.
  explicit TLir_ListBox(Tqo_GrBasic* owner = nullptr);

  // 0 → 8 and 15, 1 → 10 and 19, 2 → 12 and 24; other sizes change nothing.
  void SetFontSize(uint8_t size);
  void SetAutoSize(bool flag) { autoSize = flag; }
  // Appends the text (the owner adds its mark); with auto-size the list grows by a row + 5 and widens to
  // fit the text + 16.
  void AddItem(std::string text);
  // No texts, no marks, no selection.
  virtual void Clear();

  void Paint() override {}
  // Rows placed at the owning window's own position (not its client origin) + the list's.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The list's rectangle at that place.
  void HitTest(Tqo_MenuHandler& manager) override;
  // Rows placed at the client origin: a press on a row's text selects it and sends its index (message
  // 58); a press in its mark column selects it and toggles its mark.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  bool autoSize = true;
  int32_t selected = -1;
  int32_t charWidth = 8;
  int32_t rowHeight = 15;
  std::vector<std::string> texts;
  int32_t firstVisible = 0;  // set by the owning window, which scrolls the list with it
  int32_t visibleRows = 0;
  std::vector<std::string> marks;  // "0" not ticked, "1" ticked; kept parallel to the texts by the owner

 private:
  // The owning window's own position plus the list's.
  TPoint RowsOrigin() const;
};

// The recipe list of the composition window: 14 rows a page, the hovered recipe's item description,
// the selected recipe shown by the window and its 120 × 120 picture beside the list.
class TLir_ListBox3 : public Tqo_ListBox {
 public:
  using Tqo_ListBox::Tqo_ListBox;

  // The base setter; the hovered item is forgotten.
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The list's rectangle 10 pixels to the right (as the composition window's material list).
  void HitTest(Tqo_MenuHandler& manager) override;
  // A press on a row's text (and 16 pixels beyond) selects the row; the selection event fires.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int16_t hoveredItem = -1;  // the item under the mouse, counted from the first item
};

// The material list of the composition window: every item, white, without hover look or selection.
class TLir_ListBox4 : public Tqo_ListBox {
 public:
  using Tqo_ListBox::Tqo_ListBox;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The list's rectangle 10 pixels to the right.
  void HitTest(Tqo_MenuHandler& manager) override;
};

// The read-mail window's picture: an image cell that shows the interface picture whose id it holds (not
// an item icon), opaque; everything else is the image cell's.
class TLir_Image : public Tqo_Image {
 public:
  using Tqo_Image::Tqo_Image;
  void Paint() override;
};

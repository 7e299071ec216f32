// TScrollListBox, the text list joined to a picture scroll bar on its right edge; its rows may colour
// parts of themselves with markup commands (the card-collection window).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/list_boxes.h"

class TDox_ScrollBar;

class TScrollListBox : public Tqo_ListBox {
 public:
  // The bar is made first, as a child of the same window, then the list joins the window.
  explicit TScrollListBox(Tqo_GrBasic* parent = nullptr);
  // A list without a window frees its bar; otherwise the bar is the window's child.
  ~TScrollListBox() override;

  // Line height + row gap.
  int32_t RowHeight() const;
  // The bar's first visible item.
  int32_t FirstVisibleRow() const;
  // Each of these places the bar again at the list's right edge.
  void SetRowGap(int32_t gap);
  void SetTrackPicture(std::string_view name, int32_t pictureWidth, int32_t pictureHeight);
  void SetUpButtonPicture(std::string_view name, int32_t pictureWidth, int32_t pictureHeight);
  void SetDownButtonPicture(std::string_view name, int32_t pictureWidth, int32_t pictureHeight);
  void SetThumbPicture(std::string_view name, int32_t pictureWidth, int32_t pictureHeight);

  // Also every part of the bar.
  void SetVisible(bool flag) override;
  // The rows of the bar's page plus one, from its first visible item: markup rows, the row under the
  // mouse highlighted, the selected row in the selection colours; the list less the bar takes the mouse.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;
  // While selection is allowed: the first shown row under the pointer is selected; the selection event
  // fires whether or not a row was hit.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  Tqo_ListBox* SetFontSize(uint8_t size) override;
  // Also scrolls the bar to the top.
  void Clear() override;
  // Also tells the bar the new count: one fewer than the list holds, since the list shows a row more
  // than the bar's page.
  void AddItem(std::string text) override;

  int32_t rowGap = 0;
  TDox_ScrollBar* scrollBar = nullptr;

 private:
  // The bar at (left + width - bar width, top), as high as the list, with its item count told again.
  void PlaceBar();
  // A part of the bar resized to its new picture, then the bar placed again.
  void ResizePart(Tqo_GrBasic* part, int32_t pictureWidth, int32_t pictureHeight);
  // The screen rectangle of shown row i, `textBytes` glyphs wide.
  TRect ShownRowRect(int32_t i, size_t textBytes) const;
  int32_t BarWidth() const;
};

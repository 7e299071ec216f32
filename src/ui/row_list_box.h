// TB_ListBox, a list of short text rows of fixed 34-byte records over a background picture, with its
// own picture scroll bar, single or multiple selection, a text colour per row and events for presses,
// right presses, double clicks and the row under the pointer (number-lottery, stall and word-change
// windows).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/short_string.h"
#include "ui/element.h"

class Tqo_Button;
class TB_Image;

#pragma pack(push, 1)
// One row as owners read and write it.
struct TB_ListRow {
  ShortString<30> text;  // longer texts keep their first 30 bytes
  uint8_t selected;      // 0 or 1
  uint16_t colour;       // RGB565; 0 means the default near-black
};
#pragma pack(pop)
static_assert(sizeof(TB_ListRow) == 34);
static_assert(offsetof(TB_ListRow, selected) == 31);
static_assert(offsetof(TB_ListRow, colour) == 32);

// The bytes of a row's text that a row `maxBytes` glyphs wide shows: a longer text is cut before the
// scan position reaches the maximum, stepping one byte over a single-byte character and two over any
// other, so a two-byte character is never cut.
std::string_view ShownRowText(std::string_view text, int32_t maxBytes);

class TB_ListBox : public Tqo_GrBasic {
 public:
  using TRowEvent = std::function<void(TObject* sender, int32_t index)>;

  static constexpr int32_t kRowHeight = 16;
  // More row rectangles than this draw nothing.
  static constexpr size_t kMaxRowRects = 128;

  // The scroll parts join the window (up, down, thumb, track), then the default layout: background
  // "lote02" 263 × 312 with 18 rows, up button "ash013", track "ash011", thumb "tel006", down button
  // "ash014".
  explicit TB_ListBox(Tqo_GrBasic* window);

  // The layout; rectangles are (x, y, width, height) relative to the list. No name: no picture.
  void SetBackground(std::string_view name, int32_t x, int32_t y, int32_t w, int32_t h);
  void SetUpButton(std::string_view name, int32_t x, int32_t y, int32_t w, int32_t h);
  void SetDownButton(std::string_view name, int32_t x, int32_t y, int32_t w, int32_t h);
  void SetThumb(std::string_view name, int32_t x, int32_t y, int32_t w, int32_t h);
  void SetTrack(std::string_view name, int32_t x, int32_t y, int32_t w, int32_t h);
  // The list to (x, y) and each part by (x, y); once, after the layout, while the list stands at (0, 0).
  void MoveTo(int32_t x, int32_t y);
  // As many rows of 16 pixels as fit between the margins, from the margin to the track.
  void LayoutRows();

  // Rows. AddItem returns the new row's index.
  int32_t AddItem(std::string_view text);
  void Clear();
  void RemoveAt(int32_t index);
  // No rows in use and n empty records (a negative n raises ERangeError).
  void ReserveRows(int32_t n);
  // These ignore an index outside the row records.
  void SetItemText(int32_t index, std::string_view text);
  void SetItemColour(int32_t index, uint16_t colour);
  void SetRow(int32_t index, const TB_ListRow& row);
  // A copy of the record; all zero outside the row records.
  TB_ListRow GetRow(int32_t index) const;
  int64_t Count() const { return count; }
  int32_t RowCount() const { return static_cast<int32_t>(rowRects.size()); }

  // Scrolling.
  void ScrollTo(uint32_t first);
  void LineUp();
  void LineDown();
  // A press on the track: a page back above the thumb, two pages on below it, at most to the last page.
  void PageJump();
  void PlaceThumb();
  void ThumbPressed();
  void ThumbReleased();
  // The first visible row follows the dragged thumb.
  void ThumbDragged();

  // The rows from the first visible one: selected rows on cyan, the row under the pointer on the hover
  // colour while hover highlighting is on, texts shortened to the row's width.
  void DrawRows();
  // The background picture, then the rows.
  void Paint() override;
  // Paint, the hover event with -1 when no row was under the pointer, the list's hover, the scroll
  // parts over it, and the dragged thumb.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The list's rectangle, then the scroll parts over it.
  void HitTest(Tqo_MenuHandler& manager) override;
  // After a left press on a row.
  void DblClick() override;
  // The row under the pointer: its press event, then the selection toggles; the after-press event in
  // every case.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  Tqo_Button* upButton = nullptr;
  Tqo_Button* downButton = nullptr;
  TB_Image* track = nullptr;
  TB_Image* thumb = nullptr;
  uint8_t margin = 10;
  std::vector<TRect> rowRects;   // relative to the list
  std::vector<TB_ListRow> rows;  // may be longer than the count
  int64_t count = 0;
  bool dragging = false;
  uint32_t firstVisible = 0;
  int32_t grabOffset = 0;
  bool pressLanded = false;
  uint8_t selectionMode = 0;  // 0 single, 1 multiple
  int32_t lastPressedRow = -1;
  TRowEvent onRowPress;
  TRowEvent onRowRightPress;
  TRowEvent onHover;  // the row under the pointer, or -1
  TNotifyEvent onAfterPress;
  TNotifyEvent onAfterRightPress;
  TNotifyEvent onDblClick;
  bool hoverHighlight = false;
  uint16_t hoverColour = 0xFD55;
  bool rowHovered = false;

 private:
  // The first shown row whose rectangle, placed at the window's own position plus the list's, holds
  // the point; -1 when none.
  int32_t RowAt(int32_t x, int32_t y) const;
  TPoint RowsOrigin() const;
  // The scroll parts in the order they are drawn over the list: track, up, down, thumb.
  std::array<Tqo_GrBasic*, 4> ScrollParts() const;
  // A scroll part's picture by name, placed at the list's position plus (x, y).
  void PlacePart(Tqo_GrBasic* part, std::string_view name, int32_t x, int32_t y, int32_t w, int32_t h);
};

// Choices: Tqo_ListBox, the base of the client's text lists (a string list with a selected row that
// grows as lines are added); the pop-up windows Tqo_PopForm, opened with ShowPopupAt, and TDox_PopForm,
// the base of scrollable pop-up lists with an up button, a down button and a thumb at its right edge.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/element.h"
#include "ui/form.h"
#include "ui/input_targets.h"

class Tqo_Button;
class Tqo_ScrollButton;

// A selection: the selected row.
using TSelectEvent = std::function<void(TObject* sender, int32_t row)>;

class Tqo_ListBox : public Tqo_GrBasic {
 public:
  // Bounds (0, 0, 50, 50), auto-grow on, both flags on, font size 0, no lines, no selection.
  explicit Tqo_ListBox(Tqo_GrBasic* parent = nullptr);

  // Glyph width and line height of the size (8/15, 10/19, 12/24); returns the box.
  virtual Tqo_ListBox* SetFontSize(uint8_t size);
  // No lines and no selection.
  virtual void Clear();
  // Appends the line; with auto-grow the box grows by a line height + 5 and widens to fit the line.
  virtual void AddItem(std::string text);
  // The auto-grow flag and the row height, as the list-box variants set them.
  void SetAutoSize(bool flag) { autoGrow = flag; }
  void SetRowHeight(int32_t rowHeight) { lineHeight = rowHeight; }

  // Draws nothing: every list draws itself in PaintAndHitTest.
  void Paint() override {}
  // When visible: the box filled green, the rows (the row under the mouse highlighted), the selected row
  // in yellow on blue; then it takes the mouse over its rectangle.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The first row under the pointer becomes the selection (unchanged when none is); the selection event
  // fires in every case.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The screen rectangle of row `row` as the base list lays its rows out: from 20 pixels right of its
  // left and 10 below its top, as wide as the text.
  TRect RowRect(int32_t row) const;
  // The line of a row, or an empty text for a row that does not exist.
  std::string_view Line(int32_t row) const;
  int32_t Count() const { return static_cast<int32_t>(lines.size()); }

  int32_t selected = -1;
  bool autoGrow = true;
  bool flag1 = true;
  bool selectable = true;  // read by the variants
  std::vector<std::string> lines;
  TSelectEvent onSelect;
  uint16_t normalTextColor = 0xF800;
  uint16_t hoverTextColor = 0x07E0;
  uint16_t hoverBackColor = 0xF800;
  uint16_t selectedTextColor = 0xFFE0;
  uint16_t selectedBackColor = 0x001F;
  int32_t glyphWidth = 8;
  int32_t lineHeight = 15;

 protected:
  // The width of a line at the list's glyph width.
  int32_t LineWidth(int32_t row) const;
};

// A window used as a pop-up (drop-downs, hint boxes); opened with ShowPopupAt.
class Tqo_PopForm : public Tqo_Form {
 public:
  int32_t popData = 0;  // for the subclasses
};

// Moves the window to (x, y) when both are non-zero, then makes it the window manager's pop-up (which
// hides the previous pop-up and queues this one for showing).
void ShowPopupAt(Tqo_GrBasic* window, int32_t x, int32_t y);

// The base of the scrollable pop-up list windows; its subclasses draw the rows and the track.
class TDox_PopForm : public Tqo_Form, public TRoutedPopup {
 public:
  // Builds the up and down buttons and the thumb at the right edge for the window's current size; each
  // subclass calls it once it has set its size.
  virtual void BuildScrollControls();
  // The narrow scroll column ("cwugon21" track, "cwugon22"/"cwugon23" arrows, "cwugon24" thumb) at the
  // right edge, which the art and note pop-ups use in place of the standard one.
  void UseNarrowScrollColumn();
  // First visible item 0, item count n, visible count min(n, rows); returns the form.
  TDox_PopForm* SetItemCount(int32_t n);
  // One row up or down (the buttons' presses); each places the thumb.
  void ScrollUp();
  void ScrollDown();
  // The first visible item follows the thumb (each drag step).
  void ThumbMoved();
  // The thumb goes to the place of the first visible item (its release and after each button step).
  void PlaceThumb();
  // Moves the form to (x, y) when both are non-zero, then makes it the window manager's pop-up list
  // form, which closes on any click outside it and its scroll controls.
  void PopUpAt(int32_t x, int32_t y);

  // A plain pop-up that a press elsewhere hides, whatever lies under the press; the pop-ups with a route
  // of their own override the route.
  TPopupRoute PopupRoute() const override { return TPopupRoute::Plain; }
  Tqo_GrBasic* UpControl() override;
  Tqo_GrBasic* DownControl() override;
  Tqo_GrBasic* ThumbControl() override;
  TDropDownPress DropDownPress(const TObject* /*hover*/) override { return TDropDownPress::Close; }

  int32_t itemCount = 0;
  int32_t pickedItem = -1;  // for the subclasses
  int32_t firstRowToDraw = 0;
  int32_t visibleCount = 0;
  int32_t firstVisibleItem = 0;
  int32_t trackPicture = -1;  // "ash011", drawn by the subclasses under the thumb
  uint8_t rows = 0;           // rows of 20 pixels that fit
  Tqo_Button* upButton = nullptr;
  Tqo_Button* downButton = nullptr;
  Tqo_ScrollButton* thumb = nullptr;
};

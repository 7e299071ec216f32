// The escort agency's windows: the text list with multiple selection (TVO_BodyGaurdListBox, also the base of
// the post office's list), the consignment item window (TVO_BodyGaurdItemForm) whose 20 cells
// (TVO_BodyGaurdItemImage) show one of the bags 1 to 4, the consigned-goods window
// (TVO_BodyGaurdReciveObjForm) and the job list window (TVO_BodyGaurdListCanSendForm). Each is made when it
// is needed, modal while shown, and freed through the window manager's queue when the service ends.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "hud/dialog_buttons.h"
#include "ui/form.h"
#include "ui/image.h"

class Tqo_Button;
class Tqo_ScrollBar;
class Tqo_TabButton;

// Up to 14 lines from the first visible one; the line under the pointer green on red, selected lines
// yellow on blue. A click selects (Shift: the range from the anchor, Ctrl: adds), a right click deselects;
// each click then names the anchor to the selection event.
class TVO_BodyGaurdListBox : public Tqo_GrBasic {
 public:
  static constexpr int32_t kVisibleLines = 14;
  // Lines past the flags cannot be selected.
  static constexpr int32_t kSelectableLines = 240;
  static constexpr int32_t kTextIndent = 20;
  static constexpr int32_t kLinesTop = 10;
  using TSelectEvent = std::function<void(int32_t anchor)>;

  TVO_BodyGaurdListBox(Tqo_GrBasic* parent, TSelectEvent onSelect);

  // Font size 0, 1, 2: glyph width 8, 10, 12 and line height 15, 19, 24; other sizes change nothing.
  void SetFontSize(uint8_t size);
  // Every line removed, anchor -1 (the line count is the caller's).
  virtual void Clear();
  void AddLine(const std::string& text);
  // The drawn line (first visible + row) whose text rectangle holds the screen point; -1 for none.
  int32_t LineAt(int32_t x, int32_t y) const;
  bool Selected(int32_t line) const;
  // By 14 lines: up from line 14 or more, down while more than 14 lines remain from the first visible.
  void PageUp();
  void PageDown();

  void Paint() override {}
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  std::vector<std::string> lines;
  int32_t lineCount = 0;
  int32_t firstLine = 0;
  std::array<bool, kSelectableLines> flags{};
  int32_t anchor = -1;
  int32_t glyphWidth = 8;
  int32_t lineHeight = 15;
  int32_t hoveredLine = -1;
  bool tooltipShown = false;
  TSelectEvent onSelect;

 protected:
  // The agency's additions: for a hovered line the multi-select hint and the consigned entry's tooltip,
  // and the count caption under the list.
  virtual void DrawHoveredLineExtras(int32_t line);
  virtual void DrawCountCaption();
  // The selection event with the anchor; the list may be freed by it.
  void FireSelect();
  // The selectable line under the point, -1 for none.
  int32_t SelectableLineAt(int32_t x, int32_t y) const;
};

class TVO_BodyGaurdItemForm;

// One cell of the consignment window: the bag slot of its row and column in the current tab.
class TVO_BodyGaurdItemImage : public Tqo_TipImage {
 public:
  static constexpr uint32_t kTooltipDelayMs = 400;

  TVO_BodyGaurdItemImage(TVO_BodyGaurdItemForm* form, int32_t column, int32_t row);

  // Empty unless the slot holds an item in a usable state; the icon; the tooltip once after 400 ms.
  void Paint() override;
  // A filled cell: input mode 1 (right: 2), the click, the hover cleared; no drag starts.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  TVO_BodyGaurdItemForm* form;
  int32_t column;
  int32_t row;

 private:
  void Clicked(uint8_t inputMode);
};

class TVO_BodyGaurdItemForm : public Tqo_Form {
 public:
  static constexpr int32_t kColumns = 5;
  static constexpr int32_t kRows = 4;
  static constexpr int32_t kBags = 4;
  // Bag slots past this one are never shown nor chosen.
  static constexpr int32_t kLastBagSlot = 514;

  TVO_BodyGaurdItemForm();
  ~TVO_BodyGaurdItemForm() override;

  // Out of modality and the window manager, queued to be freed, the global emptied.
  void Close();
  void MakeModal();
  // The current bag (the window's tag, 1..4).
  int32_t CurrentBag() const;
  // (first visible row + row) x 5 + column of the current bag; -1 past slot 514.
  int32_t SlotOf(int32_t column, int32_t row) const;
  // Per bag: last first row = max(0, (bag length + 4) / 5 - 1); the bar takes the current bag's.
  void SetupScrollRanges();
  void TabChanged();
  void ScrollChanged();
  // The cell's slot to the handle, after the waist-pack refusal.
  void SlotClicked(const TVO_BodyGaurdItemImage& cell);

  void Paint() override;
  // The frame and hint, the window's hover claim, the other tabs, the current tab, cells, scroll bar and
  // close box.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  std::array<int32_t, kBags> firstRow{};
  std::array<int32_t, kBags> lastFirstRow{};
  std::array<Tqo_TabButton*, kBags> tabs{};  // children, owned by the window
  std::array<TVO_BodyGaurdItemImage*, kColumns * kRows> cells{};
  Tqo_ScrollBar* scrollBar;
  Tqo_CloseButton* closeBox;
  int32_t framePicture = -1;
};

// The goods consigned to the own character: the list with multiple selection, page buttons, the take
// button (message 63 with the chosen line numbers + 1) and the close button.
class TVO_BodyGaurdReciveObjForm : public Tqo_Form {
 public:
  TVO_BodyGaurdReciveObjForm();
  ~TVO_BodyGaurdReciveObjForm() override;

  void Close();
  void PageUp();
  void PageDown();
  void TakeSelected();

  void Paint() override;
  void RightMouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) override {}

  uint8_t multiSelect = 0;
  TVO_BodyGaurdListBox* list;  // children, owned by the window
  Tqo_Button* pageUp;
  Tqo_Button* pageDown;
  Tqo_Button* closeButton;
  Tqo_Button* takeButton;
  int32_t backgroundPicture = -1;
};

// The jobs offered with their wages; a line chosen takes its job.
class TVO_BodyGaurdListCanSendForm : public Tqo_Form {
 public:
  TVO_BodyGaurdListCanSendForm();
  ~TVO_BodyGaurdListCanSendForm() override;

  void Close();
  void Paint() override;

  TVO_BodyGaurdListBox* list;  // children, owned by the window
  Tqo_Button* closeButton;
  int32_t backgroundPicture = -1;
};

// The windows while they are open.
extern TVO_BodyGaurdItemForm* VO_BodyGaurdItemForm;
extern TVO_BodyGaurdReciveObjForm* VO_BodyGaurdReciveObjForm;
extern TVO_BodyGaurdListCanSendForm* VO_BodyGaurdListCanSendForm;

// The consignment window made (one open before is closed), shown modal, its scroll ranges set; modal
// again; closed. Nothing without a window manager.
void OpenBodyGaurdItemForm();
void MakeBodyGaurdItemFormModal();
void CloseBodyGaurdItemForm();
// The consigned-goods window made with its multi-select flag set and the lines, shown modal; closed.
void ShowBodyGaurdConsignedGoods(const std::vector<std::string>& lines);
void CloseBodyGaurdReciveObjForm();
// A new job list window with the lines, shown modal; closed.
void ShowBodyGaurdJobList(const std::vector<std::string>& lines);
void CloseBodyGaurdJobList();
// All three closed.
void CloseBodyGaurdWindows();

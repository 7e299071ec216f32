// The bank's windows: the text list of stored entries (TVO_BankListBox, also the base of the reward bag's
// list), the withdrawal window (TVO_BankReciveObjForm) with its close box (TVO_BankCloseButton), and the
// deposit window (TVO_BankItemForm) whose 20 cells (TVO_BankItemImage) show one of the bags 1 to 4.
// Both windows are made with the first bank handle and kept for the run; they join the window manager's
// list when first shown and leave it when the bank closes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "hud/dialog_buttons.h"
#include "ui/buttons.h"
#include "ui/form.h"
#include "ui/image.h"

class Tqo_ScrollBar;
class Tqo_TabButton;

// The text list: 18 visible lines from the top row, the hovered line green on red, the item tooltip
// after 400 ms of hover, a left click and a right click on a line.
class TVO_BankListBox : public Tqo_GrBasic {
 public:
  static constexpr int32_t kVisibleLines = 18;
  static constexpr uint32_t kTooltipDelayMs = 400;
  static constexpr int32_t kTextIndent = 20;
  static constexpr int32_t kLinesTop = 10;

  explicit TVO_BankListBox(Tqo_GrBasic* parent);

  // Font size 0, 1, 2: glyph width 8, 10, 12 and row height 15, 19, 24; other sizes change nothing.
  void SetFontSize(uint8_t size);
  void AddLine(const std::string& text);
  // The lines emptied; the top row stays for the lines that refill the list.
  void ClearLines();
  int32_t LineCount() const { return static_cast<int32_t>(lines.size()); }
  // Page up and down by 18 lines: up when the top row is at least 18, down when at least top row + 18
  // lines exist.
  void PageUp();
  void PageDown();
  // The line (0-based) under the screen point, -1 for none.
  int32_t LineAt(int32_t x, int32_t y) const;

  void Paint() override;
  // When visible: the list rectangle filled, the lines, the hover and its tooltip, the hover claim.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;
  void MouseLeave() override;
  // At most once per click interval: the line under the mouse (or, on no line, the one selected
  // before) fires the click event.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The tooltip of a hovered line; the bank's shows its entry.
  virtual void ShowLineTooltip(int32_t line, int32_t x, int32_t y);
  // The click guard: true when the click may act (the bank's shares the bank's 1000 ms timer).
  virtual bool TakeClick();

  std::vector<std::string> lines;
  int32_t glyphWidth = 8;
  int32_t rowHeight = 15;
  int32_t topRow = 0;
  int32_t selectedRow = -1;
  bool listEnabled = true;
  // The hover: its start (FrameTick), whether a line is hovered, which, and whether its tooltip showed.
  uint32_t hoverStart = 0;
  bool hovering = false;
  int32_t hoveredRow = -1;
  bool tooltipShown = false;
  // The click event: the row it acts on; the right-click event likewise (-1: no line).
  std::function<void(int32_t row)> onLineClick;
  std::function<void(int32_t row)> onLineRightClick;
};

// The close box of the withdrawal window: the shared close box's look and timing, and the window's
// three hint texts at fixed screen places.
class TVO_BankCloseButton : public Tqo_CloseButton {
 public:
  explicit TVO_BankCloseButton(Tqo_GrBasic* owner);
  void Paint() override;
};

class TVO_BankReciveObjForm : public Tqo_Form {
 public:
  TVO_BankReciveObjForm();
  ~TVO_BankReciveObjForm() override;

  // Registered once, shown, focused and modal.
  void ShowModal();
  // Out of the window list, hidden (ending its modality) and its list emptied.
  void RemoveAndHide();

  void Paint() override;
  // The portable-bank check (also while hidden, once registered), then the toolkit's work.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  TVO_BankListBox* list;  // children, owned by the window
  Tqo_Button* pageUp;
  Tqo_Button* pageDown;
  Tqo_Button* closeButton;
  TVO_BankCloseButton* closeBox;
  int32_t backgroundPicture = -1;
};

// One cell of the deposit window.
class TVO_BankItemImage : public Tqo_Image {
 public:
  TVO_BankItemImage(Tqo_GrBasic* parent, int32_t column, int32_t row);
  // The slot the cell shows in the current bag: (scroll row + cell row) x 5 + column.
  int32_t Slot() const;
  // The icon when the slot holds an item in a usable state (else the cell is marked empty); the tooltip
  // once after 400 ms of hover.
  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  // Left: single-piece flag 1, the click, then the image's drag; right: flag 0 and the click.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t column;
  int32_t row;
  uint32_t hoverStart = 0;
  bool hovering = false;
  bool tooltipShown = false;
};

class TVO_BankItemForm : public Tqo_Form {
 public:
  static constexpr int32_t kColumns = 5;
  static constexpr int32_t kRows = 4;
  static constexpr int32_t kBags = 4;

  TVO_BankItemForm();
  ~TVO_BankItemForm() override;

  // The current bag (the window's tag, 1..4).
  int32_t CurrentBag() const;
  // Per bag: maximum scroll row = ceil(bag length / 5) - 1, at least 0; the bar takes the current bag's.
  void UpdateScrollRanges();
  // A tab was pressed (its number already in the tag): tabs, cells and scroll bar follow the bag.
  void SelectBagTab();
  void ScrollChanged(int32_t position);
  // The cell's click: the waist-pack refusal, the selection of every slot holding the variant, the fee
  // request (single piece: the slot's grade; count: the lowest grade below 255 of the item), the
  // maximum deposit count.
  void CellClicked(int32_t slot);
  // The lowest grade below 255 among the current bag's slots holding the item (any second value); false
  // when there is none.
  bool FindLowestGrade(uint16_t item, uint16_t& secondValue, uint8_t& grade) const;
  // The close box: the portable-bank flag cleared, the handle freed.
  void CloseClicked();
  // Registered once, shown, focused and modal.
  void ShowModal();
  void MakeModal();
  // Out of the window list and hidden.
  void RemoveAndHide();

  void Paint() override;
  // While shown: the portable-bank check, then the toolkit's work.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) override {}
  void RightMouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) override {}

  std::array<int32_t, kBags> scrollRow{};
  std::array<int32_t, kBags> maxScrollRow{};
  std::array<Tqo_TabButton*, kBags> tabs{};  // children, owned by the window
  std::array<TVO_BankItemImage*, kColumns * kRows> cells{};
  Tqo_ScrollBar* scrollBar;
  Tqo_CloseButton* closeBox;
  int32_t backgroundPicture = -1;
};

// A visible picture button of the bank's windows at (x, y) of its window's client area; its click runs
// `press`.
Tqo_Button* BankPictureButton(Tqo_GrBasic* parent, const char* picture, int32_t x, int32_t y, int32_t w,
                              int32_t h, std::function<void()> press);

// The windows while they exist (made with the first bank handle).
extern TVO_BankReciveObjForm* VO_BankReciveObjForm;
extern TVO_BankItemForm* VO_BankItemForm;
// Both made when absent; the deposit window's scroll ranges reset.
void CreateBankWindows();
// Both destroyed (the end of the world stage).
void FreeBankWindows();
// The withdrawal window's list: emptied; filled with the lines and the window shown modal; the window
// removed, hidden and emptied; modal again with its list enabled.
void ClearWithdrawList();
void ShowWithdrawList(const std::vector<std::string>& lines);
void HideWithdrawWindow();
void ReenableWithdrawWindow();
// The deposit window shown modal; modal again; removed and hidden.
void ShowDepositWindow();
void MakeDepositWindowModal();
void HideDepositWindow();

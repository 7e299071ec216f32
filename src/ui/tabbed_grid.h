// The tab button (Tqo_TabButton) and the tabbed item grid of the feature windows (TDox_Grid): item slots
// in up to four tabs shown as 36 x 36 cells (TDox_GridImage), scrolled by a picture scroll bar, filled from
// the own character's bags or by the owning window, with items moved between grids by drag and drop.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/buttons.h"
#include "ui/image.h"

class TDox_ScrollBar;
class TDox_Grid;

// A button whose frame 1 shows while it is selected; a press names its tag to its parent window.
class Tqo_TabButton : public Tqo_Button {
 public:
  using Tqo_Button::Tqo_Button;

  // Frame 1 while selected, else 0.
  void SetSelected(bool flag);
  // Writes its tag into its parent's tag, then presses as a button (a selected tab shows frame 1 and
  // so does not fire again).
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The frame and the caption; the frame never falls back by itself.
  void Paint() override;

  bool selected = false;
};

// Tabs that overlap painted and hit-tested with the selected one (index `current`) last, on top of the
// others; the others from the first on, or from the last back when `fromLast`.
void PaintTabsSelectedLast(std::span<Tqo_TabButton* const> tabs, size_t current, Tqo_MenuHandler& manager,
                           bool fromLast = false);

#pragma pack(push, 1)
// One item slot of a grid's tab.
struct GridSlot {
  uint16_t itemId = 0;  // 0 = empty
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  uint8_t state = 0;        // 0 and 0x80 are normal
  uint8_t displayKind = 0;  // 1 shown, 3 present but not shown, 0 cleared
  uint8_t inUse = 0;        // 1 occupied and movable
  uint8_t originMode = 0;   // owner mode of the grid that filled the slot
};
#pragma pack(pop)
static_assert(sizeof(GridSlot) == 9);

// A cell of a grid: it shows the slot of its row and column in the grid's current tab.
class TDox_GridImage : public Tqo_Image {
 public:
  TDox_GridImage(TDox_Grid* grid, int32_t column, int32_t row);

  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The slot index the cell shows in the current tab.
  int32_t SlotIndex() const;
  TDox_Grid* Grid() const;

  int32_t column = 0;
  int32_t row = 0;
  bool hoverRunning = false;
  uint32_t hoverStart = 0;

 protected:
  // The cells' places count from the owning window's client origin, like the grid's.
  TPoint ImageOrigin() const override;
};

class TDox_Grid : public Tqo_GrBasic {
 public:
  // The slots of one tab and the first row it shows.
  struct Tab {
    int32_t firstRow = 0;
    std::vector<GridSlot> slots;  // the tab's slot count is their number, at most kMaxSlots
  };
  // A part of the scroll bar, relative to the grid's position.
  struct PartRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
  };

  static constexpr int32_t kMaxSlots = 65535;  // a tab's slot count is 16 bits
  static constexpr uint32_t kTooltipDelayMs = 400;

  using TAcceptEvent = std::function<bool(uint16_t item, int32_t targetTab)>;
  using TCellEvent = std::function<void(uint16_t item, uint16_t secondValue, uint8_t grade, uint8_t inUse,
                                        int32_t slot, int32_t zero)>;
  // Item, second value, a grid's caption (or none), slot index, swap flag (0 move, 1 swap), grade.
  using TCheckEvent = std::function<bool(uint16_t item, uint16_t secondValue, const std::string& caption,
                                         int32_t slot, uint8_t swapFlag, uint8_t grade)>;

  // A child of its owning window; owner mode 0, no tabs built, tab 0, not bag-backed.
  explicit TDox_Grid(Tqo_GrBasic* owner);
  // Tab buttons that outlive the grid no longer call it.
  ~TDox_Grid() override;

  void SetBackgroundPicture(std::string_view name);
  // All four 0: the standard bag grid; rows or columns 0: nothing; otherwise a custom grid.
  void Build(uint8_t rows, uint8_t columns, uint8_t tabCount, uint8_t ownerMode);
  // The standard four-tab grid filled from the own child's four item pages.
  void BuildForChild();
  // The standard four-tab grid holding only the bags' items that the mode (1 to 4) keeps; mode 0 keeps
  // every item (the plain bag grid of Build), any other mode none.
  void BuildFiltered(int32_t mode);
  // The scroll bar on the owning window; each rectangle is relative to the grid's position.
  void CreateScrollBar(const PartRect& bar, std::string_view upPicture, const PartRect& up,
                       std::string_view downPicture, const PartRect& down, std::string_view thumbPicture,
                       const PartRect& thumb, int32_t thumbHighestOffset, int32_t rowsPerPage);

  // Tab arguments count from 1, tab index arguments from 0.
  void PutInFreeSlot(int32_t tab, uint16_t item, uint16_t secondValue, uint8_t grade, uint8_t state);
  void AppendSlot(int32_t tab, uint16_t item, uint16_t secondValue, uint8_t grade, uint8_t inUse);
  void AddItemByKind(uint16_t item, uint16_t secondValue, uint8_t grade, uint8_t state, uint8_t inUse);
  void PutSlotAt(uint16_t item, uint16_t secondValue, uint8_t grade, uint8_t state, uint8_t inUse,
                 int32_t slotIndex, bool inPlace);
  bool PutInFreeSlotOfTab(uint16_t item, uint16_t secondValue, uint8_t grade, uint8_t state, uint8_t inUse,
                          int32_t tabIndex);
  void RemoveSlot(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t tab, int32_t slotIndex);
  void RemoveItems(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t count);
  void MoveTabItemsTo(int32_t tab, TDox_Grid& target);
  void SortSlots();
  // The press event of the tab buttons: the pressed tab is the owning window's tag.
  void SelectTab();

  // Called by the owning window's Paint: the background and the scroll bar's track.
  void Paint() override;
  // The current tab's button again (on top), then every cell, column by column.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;

  // The tab of an item's kind (1 to 4), 0 for kinds that belong to no tab.
  static int32_t TabOfItem(uint16_t item);

  int32_t CurrentTab() const { return tag; }
  // The current tab's slots; an empty tab while none is built.
  const Tab& CurrentTabSlots() const;
  Tab* TabAt(int32_t index);
  const Tab* TabAt(int32_t index) const;
  // The drop of cell `source` of this grid on `target` (the widget under the mouse at the release).
  void DropFrom(TDox_GridImage& source, TObject* target);

  uint8_t ownerMode = 0;
  std::vector<Tab> tabs;
  std::vector<Tqo_TabButton*> tabButtons;
  std::vector<TDox_GridImage*> cells;
  bool bagBacked = false;
  bool dragOutLock = false;
  bool swapLock = false;
  uint8_t rows = 0;
  uint8_t columns = 0;
  uint8_t tabCount = 0;
  TDox_ScrollBar* scrollBar = nullptr;
  TAcceptEvent OnAcceptItem;
  TCellEvent OnCellClick;
  TCellEvent OnCellRightClick;
  TCheckEvent OnBeforeDrop;
  TCheckEvent OnBeforeSwapOut;
  TCheckEvent OnBeforeTake;

 private:
  // The button of the current tab; none without tabs or with a tag outside them.
  Tqo_TabButton* CurrentTabButton() const;
  // Frees the tab buttons, cells and scroll bar of an earlier build.
  void DiscardParts();
  // The standard grid's tabs, cells and scroll bar, without slots.
  void BuildStandardFrame();
  void MakeTabButtons(uint8_t count, bool withPictures);
  void MakeCells();
  // A tab argument counted from 1 that names a tab of the grid (a grid built without tabs has one).
  bool ValidTab(int32_t tab) const { return tab >= 1 && tab <= static_cast<int32_t>(tabs.size()); }
  // Sets the bar's item count from the tab's slots.
  void FollowScrollCount(int32_t tabIndex);
  // Appends a slot (ignored once the tab holds kMaxSlots); false when it could not.
  bool Append(Tab& tab, const GridSlot& slot);
  // The bag slot as a grid slot of this grid.
  GridSlot FromBag(uint16_t item, uint16_t secondValue, uint8_t grade, uint8_t state) const;
  // Clears the slot as RemoveSlot does.
  static void Clear(GridSlot& slot);
  // The tab owner events; unset events accept.
  static bool Accepts(const TCheckEvent& event, const GridSlot& slot, const std::string& caption,
                      int32_t index, uint8_t swapFlag);
  void MoveInto(TDox_Grid& target, const GridSlot& moved, int32_t sourceIndex, int32_t targetIndex);
  void SwapWith(TDox_Grid& target, const GridSlot& moved, int32_t sourceIndex, int32_t targetIndex);
};

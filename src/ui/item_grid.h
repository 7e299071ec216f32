// TB_ItemGrid: item icons laid out by a table of cell rectangles that the owner fills, scrolled by rows,
// with the item tooltip after the pointer rested 2 seconds on a cell and events for presses, releases,
// right presses and double clicks on a cell.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/element.h"

#pragma pack(push, 1)
// One entry of the grid: an item variant.
struct TItemGridEntry {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
};
#pragma pack(pop)
static_assert(sizeof(TItemGridEntry) == 5);

class TB_ItemGrid : public Tqo_GrBasic {
 public:
  // The cell's place relative to the parent's client origin.
  struct CellRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
  };
  using TEntryEvent = std::function<void(TObject* sender, int32_t entry)>;

  static constexpr uint32_t kTooltipDelayMs = 2000;
  static constexpr int32_t kMaxEntries = 65535;  // the count is 16 bits

  // No layout, no entries, enabled and visible.
  explicit TB_ItemGrid(Tqo_GrBasic* window);

  // Allocates a rows x columns table of empty cells (the owner fills it); first row 1.
  void SetLayout(uint8_t newColumns, uint8_t newRows);
  // The cell of row r and column c; ERangeError outside the table.
  CellRect& Cell(int32_t r, int32_t c);

  // Entries beyond kMaxEntries are not taken.
  void AddItem(const TItemGridEntry& entry);
  void Clear();
  // Later entries move down; an index past the end does nothing.
  void RemoveAt(int32_t index);
  // All zero outside the entries.
  TItemGridEntry GetItem(int32_t index) const;
  uint16_t Count() const { return static_cast<uint16_t>(entries.size()); }
  // The entry index of the cell under the pointer, -1 when none.
  int32_t CellUnderPointer() const;

  void Paint() override {}
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // Takes the mouse over a filled cell once the grid has its entries and layout.
  void HitTest(Tqo_MenuHandler& manager) override;
  void DblClick() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void HoverHook() override { CellUnderPointer(); }

  uint32_t hoverStart = 0;
  bool hasLayout = false;
  uint8_t columns = 0;
  uint8_t rows = 0;
  std::vector<TItemGridEntry> entries;
  int32_t hoveredEntry = -1;
  bool tooltipShown = false;
  TEntryEvent onDblClick;
  TEntryEvent onPress;
  TEntryEvent onRelease;
  TEntryEvent onRightPress;
  std::vector<CellRect> cells;  // row by row
  uint8_t firstRow = 0;         // 1-based number of the first row shown

 private:
  // The entry a shown cell holds, -1 past the entries.
  int32_t EntryOfCell(int32_t r, int32_t c) const;
  // Fires the event with the hovered entry when the grid takes a press.
  void FireForHovered(const TEntryEvent& event);
};

// Tfy_PetItemImage: the 36x36 item cell of the pet windows (the pet window's foods, the pet trade's item
// list, the trade item selection, the pet shop, the pet pack window and the pet errand window). Its kind
// (0..7) says which list of its owner window it shows; the owner answers through TPetCellOwner, so the
// cell itself knows no window.
#pragma once

#include <array>
#include <cstdint>

#include "ui/image.h"

class Tfy_PetItemImage;
class Tqo_ScrollBar;

// What a cell shows: the item (0 = nothing), its second value, its grade and the price the tooltip
// names (-1 = no price).
struct TPetCellEntry {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  int32_t price = -1;
};

// The window that owns pet cells.
class TPetCellOwner {
 public:
  virtual ~TPetCellOwner() = default;
  // The entry the cell shows at its column and row (its kind and side tell which list); false when the
  // cell shows nothing.
  virtual bool PetCellEntry(const Tfy_PetItemImage& cell, TPetCellEntry& entry) = 0;
  // A left press on a cell of kind 0 (the pet shop selects the entry).
  virtual void PetCellSelected(const Tfy_PetItemImage& /*cell*/) {}
  // A right press: kind 1 feeds the food, kind 2 asks to take the item out of the trade. False when the
  // owner ignores the press entirely (the modality then stays as it is).
  virtual bool PetCellRightPressed(const Tfy_PetItemImage& /*cell*/) { return true; }
};

class Tfy_PetItemImage : public Tqo_TipImage {
 public:
  static constexpr int32_t kCellSize = 36;
  static constexpr uint32_t kTooltipDelayMs = 400;

  // A cell of the owner window at (x, y) relative to the window, in grid column and row, of the kind
  // and side. The owner window is the cell's parent and must be a TPetCellOwner.
  Tfy_PetItemImage(Tqo_GrBasic* parent, int32_t x, int32_t y, int32_t column, int32_t row, uint8_t kind,
                   int32_t side = 0);

  // The owner's entry drawn at the window's client origin plus the cell's place (nothing while dragged);
  // kinds 3..7 are marked empty unless they show an item (only a filled cell can be dragged); the
  // tooltip once the hover has lasted more than 400 ms.
  void Paint() override;
  // Kind 0: the owner selects the entry; kinds 3..7: the drag starts; kinds 1 and 2: nothing.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The owner's right press, then the modality of whatever window is modal ends (unless the owner
  // ignored the press).
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t column;
  int32_t row;
  int32_t side;
  uint8_t kind;
  // The item shown at the last paint, for the tooltip.
  uint16_t secondValue = 0;
  int32_t value = 0;

 private:
  TPetCellOwner* Owner() const;
};

// The kind-3 entry: slot (firstRow + cell row) x 5 + cell column of bag `bag` (1..4) of the own
// character, shown only when the auction's listing rule offers the slot.
bool PetBagCellEntry(int32_t bag, int32_t firstRow, const Tfy_PetItemImage& cell, TPetCellEntry& entry);

// The bag rows of a window with four bag tabs of five cells a row: per bag the highest first row
// ((slot count + 4) div 5 - 1, at least 0), the current bag's first row kept within it, and that bag's
// range and position put on its scroll bar.
void UpdateBagRows(std::array<int32_t, 4>& firstRow, std::array<int32_t, 4>& highestRow, int32_t currentBag,
                   Tqo_ScrollBar& bar);

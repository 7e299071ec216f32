// The house cabinets: the sundries cabinet (杂物柜, any storable item but manuals) and the bookcase (书柜,
// manuals only) of a player house. A handle per open cabinet mirrors its 5 x 8 cells as the server reports
// them (message 187) and its window moves items in (157/7) and out (157/8); closing sends 157/14.
#pragma once

#include <array>
#include <cstdint>

#include "features/commerce/pet_item_image.h"
#include "ui/form.h"
#include "ui/object.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollBar;
class Tqo_TabButton;

// A cabinet cell: item (0 = empty), second value, grade and a byte kept 0.
struct TCabinetCell {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  uint8_t spare = 0;
};

constexpr int32_t kCabinetColumns = 5;
constexpr int32_t kCabinetRows = 8;
constexpr int32_t kCabinetCapacity = kCabinetColumns * kCabinetRows;  // 40
constexpr int32_t kCabinetShownRows = 4;
// Cells [row][column]; searches and the server's contents go row by row, column 0 first.
using TCabinetCells = std::array<std::array<TCabinetCell, kCabinetColumns>, kCabinetRows>;

// The cells, count and furniture number (1-120) that both cabinet kinds keep, with the moves both make.
class TZebCabinet : public TObject {
 public:
  explicit TZebCabinet(uint8_t furniture) : furnitureNumber(furniture) {}

  // Cells and count emptied.
  void ClearCells();
  // The first empty cell row by row takes the item, the count grows, and 157/7 goes out; false (nothing
  // sent) when every cell is filled.
  bool PutItem(uint16_t item, uint16_t secondValue, uint8_t grade);
  // 157/8 with the cell's item, whose id is cleared at once; the count falls when the server confirms.
  // An empty cell or one outside the cabinet sends nothing.
  void TakeItem(int32_t column, int32_t row);
  // The cell of the server's contents (column 1-5, row 1-8); others are ignored.
  void SetCell(int32_t column, int32_t row, uint16_t item, uint16_t secondValue, uint8_t grade);
  // A cell by 0-based column and row; null outside.
  const TCabinetCell* CellAt(int32_t column, int32_t row) const;

  int32_t itemCount = 0;
  TCabinetCells cells{};
  uint8_t furnitureNumber = 0;
};

// A cell of the cabinet windows: column, row and mode (0 the character's side, 1 the cabinet), drawn from
// what its window says it shows, with the 400 ms tooltip; a press on a shown cell drags its icon and the
// release anywhere fires the window's CellDropped.
class ZEB_PlayerBoxItemImage : public Tfy_PetItemImage {
 public:
  static constexpr uint8_t kCharacterSide = 0;
  static constexpr uint8_t kCabinetSide = 1;
  ZEB_PlayerBoxItemImage(Tqo_GrBasic* parent, int32_t x, int32_t y, int32_t column, int32_t row,
                         uint8_t mode);
  uint8_t Mode() const { return static_cast<uint8_t>(side); }
};
// The bookcase's cells are the same widget.
using ZEB_PlayerBookItemImage = ZEB_PlayerBoxItemImage;

class ZEB_PlayerBoxItemForm;
class ZEB_PlayerBookItemForm;

class ZEB_PlayerBoxHandle : public TZebCabinet {
 public:
  // Cells cleared, the window made with its bag scroll ranges, registered and shown, and 157/6 asks for
  // the contents.
  explicit ZEB_PlayerBoxHandle(uint8_t furniture);
  ~ZEB_PlayerBoxHandle() override;
  // The window removed, queued for hiding and forgotten, the handle freed (its global emptied), 157/14.
  void CloseCabinet();

  ZEB_PlayerBoxItemForm* form = nullptr;
};

class ZEB_PlayerBookHandle : public TZebCabinet {
 public:
  static constexpr int32_t kManualColumns = 2;
  static constexpr int32_t kManualRows = 3;

  // Reset, the bookcase window made, registered and shown, and 157/6.
  explicit ZEB_PlayerBookHandle(uint8_t furniture);
  ~ZEB_PlayerBookHandle() override;
  // Cells, manuals and count emptied; the manuals of bag 3 listed row by row, six at most.
  void Reset();
  // A manual into the first empty cell of the manuals list (a take-out the server confirmed); nothing
  // when the list is full.
  void AddBagBook(uint16_t item, uint16_t secondValue, uint8_t grade);
  void CloseCabinet();

  // [row][column]
  std::array<std::array<TCabinetCell, kManualColumns>, kManualRows> manuals{};
  ZEB_PlayerBookItemForm* form = nullptr;
};

// The sundries cabinet window: four bag tabs with 5 x 4 bag cells, 5 x 4 cabinet cells, a scroll bar
// for each side, two buttons and the close box, all three closing the cabinet.
class ZEB_PlayerBoxItemForm : public Tqo_Form, public TPetCellOwner {
 public:
  static constexpr int32_t kBags = 4;
  static constexpr int32_t kBagColumns = 5;
  static constexpr int32_t kBagRows = 4;

  explicit ZEB_PlayerBoxItemForm(ZEB_PlayerBoxHandle* owner = nullptr);
  // A window freed with the others (the program's end) leaves its handle without one.
  ~ZEB_PlayerBoxItemForm() override;

  // The tab's look, UpdateBagScrollRange, and the bag bar at the tab's first visible row.
  void TabChanged(int32_t tab);
  // Per bag the highest first row ((slot count + 4) div 5 - 1, at least 0); the current tab's range on
  // the bag bar.
  void UpdateBagScrollRange();
  void BagScrollChanged();
  void CabinetScrollChanged();
  // 1: 4 rows (the bar does not move), 2: 8 rows (first row 0 to 4); the first cabinet row 0.
  void SetCabinetRows(int32_t size);
  // A bag cell puts its item in after the checks and their notices; a cabinet cell takes its item out.
  void CellDropped(const ZEB_PlayerBoxItemImage& cell);
  int32_t CurrentTab() const;

  // A bag cell shows the slot of the current tab when the own role may use it; a cabinet cell its item.
  bool PetCellEntry(const Tfy_PetItemImage& cell, TPetCellEntry& entry) override;
  // Right presses do nothing here.
  bool PetCellRightPressed(const Tfy_PetItemImage& /*cell*/) override { return false; }
  // The background, the title and the prompt.
  void Paint() override;

  ZEB_PlayerBoxHandle* handle = nullptr;
  std::array<int32_t, kBags> firstBagRow{};
  std::array<int32_t, kBags> highestBagRow{};
  int32_t firstCabinetRow = 0;
  std::array<Tqo_TabButton*, kBags> tabs{};
  std::array<ZEB_PlayerBoxItemImage*, kBagColumns * kBagRows> bagCells{};
  std::array<ZEB_PlayerBoxItemImage*, kCabinetColumns * kCabinetShownRows> cabinetCells{};
  Tqo_ScrollBar* bagBar = nullptr;
  Tqo_ScrollBar* cabinetBar = nullptr;
  Tqo_Button* firstButton = nullptr;
  Tqo_Button* secondButton = nullptr;
  Tqo_CloseButton* closeBox = nullptr;

 private:
  void PutFromBag(int32_t bag, int32_t slot);
  void CloseCabinet();
  int32_t background_ = -1;
};

// The bookcase window: the 2 x 3 manuals of bag 3, 5 x 4 cabinet cells with a scroll bar, two buttons and
// the close box.
class ZEB_PlayerBookItemForm : public Tqo_Form, public TPetCellOwner {
 public:
  explicit ZEB_PlayerBookItemForm(ZEB_PlayerBookHandle* owner = nullptr);
  ~ZEB_PlayerBookItemForm() override;

  void CabinetScrollChanged();
  void SetCabinetRows(int32_t size);
  // A manual cell puts its manual in (and empties) while the bookcase holds fewer than 40 items; a
  // cabinet cell takes its item out.
  void CellDropped(const ZEB_PlayerBookItemImage& cell);

  bool PetCellEntry(const Tfy_PetItemImage& cell, TPetCellEntry& entry) override;
  bool PetCellRightPressed(const Tfy_PetItemImage& /*cell*/) override { return false; }
  void Paint() override;

  ZEB_PlayerBookHandle* handle = nullptr;
  int32_t firstCabinetRow = 0;
  std::array<ZEB_PlayerBookItemImage*,
             ZEB_PlayerBookHandle::kManualColumns * ZEB_PlayerBookHandle::kManualRows>
      manualCells{};
  std::array<ZEB_PlayerBookItemImage*, kCabinetColumns * kCabinetShownRows> cabinetCells{};
  Tqo_ScrollBar* cabinetBar = nullptr;
  Tqo_Button* firstButton = nullptr;
  Tqo_Button* secondButton = nullptr;
  Tqo_CloseButton* closeBox = nullptr;

 private:
  void CloseCabinet();
  int32_t background_ = -1;
};

// The open cabinet and bookcase; null while none is open.
extern ZEB_PlayerBoxHandle* PlayerBoxHandle;
extern ZEB_PlayerBookHandle* PlayerBookHandle;

// The server let the player use a cabinet (kinds 1-8) or bookcase (9-16) of that furniture number: an
// open one of the same kind is destroyed and a new handle made.
void OpenHouseCabinet(bool bookcase, uint8_t furniture);
// Both open handles destroyed without messages (the end of a session).
void FreeHouseCabinets();

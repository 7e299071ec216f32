// Tmav_homeAttForm, the house attribute window: the occupant's panel of the house they stand in (its
// picture, kind, address, price, tax, loan and instalments left), the furniture items carried in the
// third bag as item cells, and the house commands (rent out, sell, grant and revoke permissions,
// signboard, loan instalment, open and close the door). Tmav_FurnitureItemImage, its item cell, also
// serves the buyer stall's orders and the house shop's cart through its owner window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/image.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;
class Tmav_FurnitureItemImage;

// One furniture item of the list, copied from a bag slot.
// Item ids and words run above 32767, so both are kept unsigned.
struct FurnitureEntry {
  uint16_t item = 0;
  uint16_t word = 0;
  uint8_t uses = 0;
  int32_t value = 0;
};

// What a furniture cell shows: item id (0 nothing), attribute word, uses and the price or value its
// tooltip names.
struct TFurnitureCellEntry {
  uint16_t item = 0;
  uint16_t word = 0;
  uint8_t uses = 0;
  int32_t value = 0;
};

// The window that owns furniture cells: the attribute window (cell mode 1), the buyer stall (2) and the
// house shop's visitor window (3) answer what a cell shows and take its presses.
class TFurnitureCellOwner {
 public:
  virtual ~TFurnitureCellOwner() = default;
  virtual bool FurnitureCellEntry(const Tmav_FurnitureItemImage& cell, TFurnitureCellEntry& entry) = 0;
  virtual void FurnitureCellPressed(const Tmav_FurnitureItemImage& /*cell*/, bool /*right*/) {}
};

class Tmav_FurnitureItemImage : public Tqo_TipImage {
 public:
  static constexpr int32_t kCellSize = 36;
  static constexpr uint32_t kTooltipDelayMs = 400;  // the tooltip shows from 401 ms of hovering

  Tmav_FurnitureItemImage(Tqo_GrBasic* parent, int32_t x, int32_t y, int32_t cellColumn, int32_t cellRow);

  // The furniture group (1..22; 0 for other items) of the item in furniture-list entry `index` of the
  // attribute window; 0 without the window or an entry.
  static int32_t FurnitureGroupOfItem(int32_t index);
  // The group of a furniture item id (49501..49522); 0 for any other item.
  static int32_t FurnitureGroupOfItemId(int32_t item);

  // Nothing while dragged or while the home handle's cells are disabled; otherwise the owner's entry
  // at the cell, its icon and, after more than 400 ms of hovering, its tooltip once per stay.
  void Paint() override;
  // Mode 1: the furniture group of the entry is placed in the house and the attribute window closes;
  // modes 2 and 3 go to the owner window.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t column;
  int32_t row;
  uint16_t word = 0;
  int32_t value = 0;

 private:
  TFurnitureCellOwner* Owner() const;
};

class Tmav_homeAttForm : public Tqo_Form, public TFurnitureCellOwner {
 public:
  static constexpr int32_t kMostEntries = 240;
  static constexpr int32_t kColumns = 4;
  static constexpr int32_t kVisibleRows = 3;
  static constexpr int32_t kThumbTop = 250, kThumbBottom = 305;
  static constexpr int32_t kThumbLeft = 293, kThumbRight = 448;

  Tmav_homeAttForm();
  ~Tmav_homeAttForm() override;

  // Focused and modal.
  void ShowForm();
  // Modality ends, the window leaves the window manager and is freed (the global cleared).
  void Close();

  // The list rebuilt from the third bag's furniture items (at most 240), with its row span.
  void RefreshFurnitureList();
  void AddFurnitureEntry(uint16_t item, uint16_t word, uint8_t uses, int32_t value);
  void ClearFurnitureList();
  static bool IsFurnitureItem(int32_t item) { return item >= 49501 && item <= 49522; }

  void RowUp();
  void RowDown();
  void PageBack();
  void PageForward();
  // The answer to the sale question: OK sells the house to the system.
  static void AnswerSale(bool ok);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void DrawHousePicture();
  void DrawTexts();

  bool FurnitureCellEntry(const Tmav_FurnitureItemImage& cell, TFurnitureCellEntry& entry) override;

  uint8_t page = 1;
  uint8_t pageCount = 1;
  int32_t topRow = 0;
  int32_t rowSpan = 0;
  uint8_t visibleRows = kVisibleRows;
  uint8_t signboardChoice = 0;
  std::vector<FurnitureEntry> furniture;
  std::array<Tmav_FurnitureItemImage*, 12> cells{};  // children, owned by the window
  Tqo_ScrollButton* rowThumb = nullptr;
  Tqo_ScrollButton* pageThumb = nullptr;
  Tqo_CloseButton* closeBox = nullptr;

 private:
  void PlaceRowThumb();
  void PlacePageThumb();
  int32_t housePicture_ = 0;
};

// The attribute window while it exists.
extern Tmav_homeAttForm* mav_homeAttForm;
// The house-attribute command: made and registered when absent, then shown modally.
void OpenHouseAttributes();
// Close when the window exists (the move to a land map, the discard after a sale).
void CloseHouseAttributes();

// The contest prize choice window (Tqo_PrizeForm): the items of a contest's prize list in an 18-cell grid
// and three ordered place cells; the player drags three prizes into the places and confirms, which sends
// their ids (155/6) and hides the window. Its item cells (Tqo_PrizeImage) and their sister cell
// Tqo_OrderImage show the item tooltip after a rest of the pointer. One window, made and registered on
// the first invitation and then only shown and hidden; not modal.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ui/form.h"
#include "ui/image.h"

class Tqo_Button;
class Tqo_ModalButton;
class Tqo_ScrollButton;

// An item cell of the prize window: the item id it holds (0 none), drawn while not dragged.
class Tqo_PrizeImage : public Tqo_TipImage {
 public:
  static constexpr uint32_t kTooltipDelayMs = 400;

  explicit Tqo_PrizeImage(Tqo_GrBasic* owner);

  // Not drawn while dragged or without an item; otherwise the icon (the item id becomes the picture
  // number a drag carries) and, after the rest, the tooltip.
  void Paint() override;
  // The drag starts as every item cell's does, then the rest ends.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void DblClick() override {}

  uint32_t itemId = 0;

 protected:
  // The item tooltip at the icon's screen position, once per rest.
  void ShowTooltipAfterRest();
};

// The sister cell of the item-exchange and gift windows: drawn even while dragged, and marked not empty
// whenever it holds an item.
class Tqo_OrderImage : public Tqo_PrizeImage {
 public:
  using Tqo_PrizeImage::Tqo_PrizeImage;
  void Paint() override;
};

class Tqo_PrizeForm : public Tqo_Form {
 public:
  static constexpr int32_t kGridColumns = 6;
  static constexpr int32_t kGridRows = 3;
  static constexpr int32_t kGridCells = kGridColumns * kGridRows;
  static constexpr int32_t kPlaces = 3;
  static constexpr int32_t kCells = kGridCells + kPlaces;
  // The entries of a kind's prize list that the window offers.
  static constexpr size_t kOfferedEntries = 15;

  // Hidden at (140, 60), with its cells and buttons.
  Tqo_PrizeForm();
  ~Tqo_PrizeForm() override;

  // Every cell without an item and empty.
  void ClearCells();
  // The place cells and the grid from the kind's list (1..3; other kinds leave the cells as they are):
  // with no ids the fixed layout, otherwise the matched ids in the places (three at most) and the rest
  // of the list along the grid's rows.
  void FillPrizes(const std::vector<uint16_t>& ids, uint8_t kind);
  // The confirm button: with all three places filled, 155/6 with their ids and the window hidden;
  // otherwise the notice and nothing sent.
  void Confirm();
  // The cells' drop: two item cells exchange their items and empty flags; anything else does nothing.
  void SwapCells(TObject* dragged, TObject* target);
  // Grid cell of column c (0..5) and row r (0..2): cell c * 3 + r; place p (0..2): cell 18 + p.
  Tqo_PrizeImage* GridCell(int32_t column, int32_t row) const {
    return cells[static_cast<size_t>(column * 3 + row)];
  }
  Tqo_PrizeImage* PlaceCell(int32_t place) const { return cells[static_cast<size_t>(kGridCells + place)]; }

  void Paint() override;

  std::array<Tqo_PrizeImage*, kCells> cells{};  // children, owned by the window
  Tqo_ScrollButton* thumb = nullptr;
  Tqo_Button* upButton = nullptr;
  Tqo_Button* downButton = nullptr;
  Tqo_Button* confirmButton = nullptr;
  Tqo_ModalButton* cancelButton = nullptr;

 private:
  int32_t backgroundPicture = -1;
};

// The window while it exists.
extern Tqo_PrizeForm* qo_PrizeForm;
// The window, made and registered with the window manager when missing (hidden).
Tqo_PrizeForm& PrizeForm();
// An invitation to choose: the cells cleared and filled with the ids and the kind, the window focused.
void OpenPrizeChoice(const std::vector<uint16_t>& ids, uint8_t kind);
// Frees the window (the end of the program and tests).
void FreePrizeForm();

// Tfy_ItemSelectForm, the buyer's choice of items for a pet trade: the own bags 1..4 on tabs and a
// table of up to 24 chosen items. A click on a bag item moves it into the table and sets its bag slot
// aside (state 21), so it leaves the bag grid; a click on a chosen item puts it back. OK offers the whole
// table to the server in one message; Cancel and the close box put everything back. Made by the pet
// trade window on first use and kept by it.
#pragma once

#include <array>
#include <cstdint>

#include "features/commerce/pet_item_image.h"
#include "features/companions/pet_trade_form.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_TabButton;
class Tqo_ScrollBar;

class Tfy_ItemSelectForm : public Tqo_Form, public TPetCellOwner {
 public:
  static constexpr int32_t kBags = 4;
  static constexpr int32_t kBagColumns = 5;
  static constexpr int32_t kBagRows = 4;
  static constexpr int32_t kChosenColumns = 4;
  static constexpr int32_t kChosenRows = 6;
  static constexpr int32_t kChosen = kChosenColumns * kChosenRows;
  static constexpr int32_t kLastChoosableSlot = 514;

  // The layout; tab 1 current; the scroll ranges of the bags; an empty table.
  Tfy_ItemSelectForm();

  // The table emptied, focused and modal.
  void Open();
  // Modality ended and the window queued for hiding.
  void Close();
  void ClearChosen();
  // The tab whose tag is the window's tag shows selected; the scroll ranges follow the bags.
  void TabChanged();
  // For each bag the highest first row ((slots in use + 4) div 5 - 1, at least 0), and the bar set
  // to the current tab's.
  void UpdateScrollRanges();
  void ScrollChanged();
  // A chosen cell gives its item back to the bag; a bag cell chooses its slot.
  void CellDropped(const Tfy_PetItemImage& cell);
  // The slot's item into the table and its slot set aside, unless the item may not be traded (notice),
  // is an activated item, has a negative price or the table is full.
  void ChooseBagSlot(int32_t bag, int32_t slot);
  // The first empty entry in row order takes the item; false when the table is full.
  bool AddChosen(uint16_t item, uint16_t secondValue, uint8_t grade);
  // Every chosen item's slot gets its normal state back and the table is emptied.
  void ReleaseAll();
  // While the trade window exists: all 24 entries offered (151/23/1), the slots released, closed.
  void OkClick();
  void CancelClick();
  void CloseBoxClick();

  int32_t CurrentTab() const { return tag; }
  TPetTradeEntry& Chosen(int32_t column, int32_t row) {
    return chosen[static_cast<size_t>(row * kChosenColumns + column)];
  }

  void Paint() override;
  // Paint, the window's claim, the children, then the current tab once more so that it lies on top.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  bool PetCellEntry(const Tfy_PetItemImage& cell, TPetCellEntry& entry) override;

  std::array<int32_t, kBags> firstRows{};
  std::array<int32_t, kBags> highestRows{};
  std::array<TPetTradeEntry, kChosen> chosen{};
  Tqo_Button* closeBox = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  std::array<Tqo_TabButton*, kBags> tabs{};
  std::array<Tfy_PetItemImage*, kBagColumns * kBagRows> bagCells{};
  std::array<Tfy_PetItemImage*, kChosen> chosenCells{};
  Tqo_ScrollBar* scrollBar = nullptr;

 private:
  int32_t backgroundPicture = -1;
};

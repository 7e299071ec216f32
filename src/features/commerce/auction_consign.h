// The auction's consignment selection (TVO_SellsSelectObjForm): the own bags 1 to 4 by tab and the batch
// of up to 24 identical items being consigned to one channel. A chosen item stays in its bag with its
// slot set aside (state 21) until it leaves the batch, the batch is dropped or the server answers the
// consignment. The batch itself lives in the auction handle (TVO_SellsHandle).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollBar;
class Tqo_TabButton;
class TVO_SellsItemImage;

class TVO_SellsSelectObjForm : public Tqo_Form {
 public:
  static constexpr int32_t kBags = 4;
  static constexpr int32_t kColumns = 5;
  static constexpr int32_t kRows = 4;
  static constexpr int32_t kLastBagSlot = 514;
  // A consigned price must stay below this.
  static constexpr int32_t kPriceLimit = 12000000;

  // The layout, tab 1, the scroll ranges.
  TVO_SellsSelectObjForm();
  ~TVO_SellsSelectObjForm() override;

  int32_t CurrentBag() const;
  // The slot a bag cell shows: (first row of the tab + row) x 5 + column.
  int32_t BagSlotOf(int32_t column, int32_t row) const;

  // The close box: the hall modal again (this window hidden) and the batch released.
  void OnCloseClick();
  // Cancel: the batch released; the window stays.
  void OnCancelClick();
  // OK: the price question, and the window hidden.
  void AskPrice();
  // A refused or cancelled price releases the batch; otherwise the batch's pieces are counted and sent
  // (53) with the price and the batch emptied, the slots staying set aside for the server's answer.
  void PriceEntered(bool ok, int32_t price);
  // The release of a drag begun on a cell: a batch entry leaves the batch, a bag slot joins it.
  void CellDropped(const TVO_SellsItemImage& cell);
  // A right press on a bag cell: how many pieces of that item to add.
  void AskPieces(int32_t bag, int32_t slot);
  void PiecesEntered(bool ok, int32_t pieces);
  // The bag's slots (at most 24) holding the chosen item and not set aside (states 20 and 21).
  int32_t CollectMatchingSlots(int32_t bag);
  // The slot's checks by its bag; when they pass, the item joins the batch and the slot is set aside.
  void AddSlotToBatch(int32_t bag, int32_t slot);
  // The first free entry (column by column) takes the item; nothing once 24 are counted.
  void AddToBatch(uint16_t item, uint16_t secondValue, uint8_t grade);
  void SelectTab();
  void ScrollChanged(int32_t position);
  void RefreshScrollRanges();
  // Modal and focused again (after a pieces question).
  void ShowModal();

  void Paint() override;
  // The frame, the hover claim, the tabs (the current one last), the cells and the other controls.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  std::array<int32_t, kBags> firstRow{};
  std::array<int32_t, kBags> lastFirstRow{};
  std::array<Tqo_TabButton*, kBags> tabs{};
  std::array<TVO_SellsItemImage*, kColumns * kRows> bagCells{};
  std::array<TVO_SellsItemImage*, 24> batchCells{};
  Tqo_ScrollBar* scrollBar;
  Tqo_CloseButton* closeBox;
  Tqo_Button* okButton;
  Tqo_Button* cancelButton;
  int32_t framePicture = -1;
  // The item of the pieces question.
  uint16_t chosenItem = 0;
  uint16_t chosenSecondValue = 0;
  uint8_t chosenGrade = 0;
  uint8_t chosenBag = 0;
  uint8_t mostPieces = 0;
  std::vector<int32_t> collectedSlots;
};

extern TVO_SellsSelectObjForm* VO_SellsSelectObjForm;

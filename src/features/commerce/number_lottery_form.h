// TB_SelectNumForm, the number lottery's ticket window (own numbers, computer picks and three wheels,
// their preview in the group list with the group count and price, and the purchase messages), and
// TB_SelectNumPop, the number pop-up through which every number is chosen.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/commerce/number_combinations.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_Label;
class TB_ComboBox;
class TB_Image;
class TB_Label;
class TB_ListBox;

// The number pop-up: 50 cells, numbers 1..49 and the empty cell; a press chooses and closes it.
class TB_SelectNumPop : public Tqo_Form {
 public:
  static constexpr int32_t kCells = 50;

  // 238 × 210, frame "add005", the cells in rows of 7 and the close box.
  TB_SelectNumPop();
  // Leaves no dangling reference in the globals or the ticket window.
  ~TB_SelectNumPop() override;
  // Cell i (0..49): the chosen event with i + 1 below 49, 0 for the empty cell; then hidden.
  void CellPressed(int32_t tag);
  // Modality off and queued for hiding.
  void Hide();
  void Paint() override;

  std::array<TB_Image*, kCells> cells{};
  Tqo_CloseButton* closeBox = nullptr;
  std::function<void(uint8_t number)> onChosen;

 private:
  int32_t background_ = -1;
};

class TB_SelectNumForm : public Tqo_Form {
 public:
  static constexpr int32_t kTicketPrice = 2000;
  static constexpr int32_t kNumbers = 49;
  static constexpr int32_t kOwnSlots = 6;
  static constexpr int32_t kPriorityLimit = 5;
  static constexpr int32_t kGroupLimit = 21;
  // The smart wheel needs at least six numbers besides the excluded ones.
  static constexpr int32_t kMostExcluded = 36;
  // Wheels of this many groups or more are listed by the combination worker.
  static constexpr uint32_t kWorkerThreshold = 1000;
  // The most groups the game thread takes from the worker in one frame, so that a frame's cost stays
  // bounded however large the wheel is.
  static constexpr size_t kGroupsPerFrame = 1000;
  // Cell tags: first-row cells 0..48, second-group cells 50..98, priority cells 100..104.
  static constexpr int32_t kSecondTagBase = 50;
  static constexpr int32_t kPriorityTagBase = 100;

  TB_SelectNumForm();
  // Stops the worker.
  ~TB_SelectNumForm() override;

  // Focused, modal, in mode 0.
  void ShowForm();
  // The worker stopped, the current effect finished, modality off, queued for hiding; the state stays.
  void CloseForm();
  void SetMode(uint8_t mode);
  void SetCellNumber(int32_t tag, uint8_t number);
  // One row "03 ,15 ,22 ,31 ,40 ,49" and the totals refreshed.
  void AddGroup(const TLotteryGroup& group);
  void StopWorker();
  // The game thread's share of a worker preview: at most kGroupsPerFrame groups into the list, and the
  // buttons swapped back once the worker has listed them all. Called every frame while shown.
  void PumpWorker();

  // Events.
  void CellPressed(int32_t tag);
  void SelectAll();
  void PreviewClick();
  void ComputerPickClick();
  void ComputerPickAnswer(bool ok, int32_t count);
  void BuyClick();
  void ResetClick();
  void StopClick();
  void CloseClick();
  // The four tabs other than the computer picks: the list emptied, the mode set.
  void TabClick(uint8_t mode);

  // The wheels' previews (small ones listed at once, others through the worker).
  void ExpandDirectWheel(TLotteryNumbers numbers);
  void ExpandSmartWheel(TLotteryNumbers priority, const TLotteryNumbers& excluded);
  void ExpandCombinationWheel(const TLotteryNumbers& first, uint8_t k, const TLotteryNumbers& second);

  // The numbers 1..49 that are neither priority nor excluded, ascending.
  TLotteryNumbers AvailableNumbers() const;

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  uint8_t Mode = 0;
  TLotteryNumbers FirstNumbers;
  TLotteryNumbers SecondNumbers;
  int32_t ActiveCell = -1;
  std::unique_ptr<TB_AddComposeNums> Worker;
  uint16_t OwnGroupCount = 0;
  uint16_t PickGroupCount = 0;
  uint16_t CurrentDraw = 0;
  uint8_t SalesClosed = 0;

  Tqo_CloseButton* closeBox = nullptr;
  // By mode 0..4.
  std::array<TB_Image*, 5> tabs{};
  TB_ListBox* groupList = nullptr;
  Tqo_Label* countValue = nullptr;
  Tqo_Label* priceValue = nullptr;
  Tqo_Label* priorityLabel = nullptr;
  Tqo_Label* excludedLabel = nullptr;
  Tqo_Label* firstGroupLabel = nullptr;
  Tqo_Label* secondGroupLabel = nullptr;
  Tqo_Label* useCountLabel = nullptr;
  TB_Label* allLabel = nullptr;
  TB_ComboBox* useCountBox = nullptr;
  Tqo_Button* previewButton = nullptr;
  Tqo_Button* stopButton = nullptr;
  Tqo_Button* resetButton = nullptr;
  Tqo_Button* buyButton = nullptr;
  std::array<TB_Image*, kNumbers> firstCells{};
  std::array<TB_Image*, kNumbers> secondCells{};
  std::array<TB_Image*, kPriorityLimit> priorityCells{};
  TB_SelectNumPop* pop = nullptr;

 private:
  // A list shown in cells: its numbers, its cells, its limit and its cells' first tag.
  struct TCellList {
    TLotteryNumbers* numbers = nullptr;
    TB_Image* const* cells = nullptr;
    int32_t limit = 0;
    int32_t tagBase = 0;
  };
  // The list the tag's cell shows in the current mode; numbers null when none.
  TCellList ListOfTag(int32_t tag);
  // The other list of the mode that shares numbers with it (mode 3 and 4), numbers null when none.
  TCellList OtherList(const TCellList& list);
  // Cells 0..n-1 show the numbers, cell n is the empty next cell while n is below the limit, later
  // cells are hidden.
  static void ShowListCells(const TCellList& list);
  // Removes the number at the position (nothing at or beyond the list's end).
  void ClearListNumber(const TCellList& list, size_t position);
  // The second group's label and cells under the first group's next cell (mode 4).
  void PlaceSecondGroup();
  void SetOwnSlot(int32_t tag, uint8_t number);
  // The checks the preview and the purchase share, each with its refusal notice.
  bool DirectWheelChecked();
  bool SmartWheelChecked();
  // Mode 4's use count from the combo box (0 after a refusal notice).
  uint8_t CheckedUseCount();
  // Both totals from the count, the price in 64 bits.
  void ShowTotals(int64_t count);
  void AppendGroupRow(const TLotteryGroup& group);
  void StartWorker(uint8_t mode, TLotteryNumbers first, TLotteryNumbers second, uint8_t k);
  bool HasMoney(int64_t price) const;
  void ShowPreviewButton(bool shown);

  int32_t frame_ = -1;
  int32_t valueBox_ = -1;
  std::vector<TLotteryGroup> batch_;
};

// The window and its pop-up while they exist (made by the first OpenNumberLotteryForm, kept until the
// world's windows are freed or, at the program's end, the window manager frees them).
extern TB_SelectNumForm* B_SelectNumForm;
extern TB_SelectNumPop* B_SelectNumPop;

// TB_SelectNumForm.OpenForm: the window and its pop-up made and registered when missing; not shown.
TB_SelectNumForm& OpenNumberLotteryForm();
// Scene effect 99: opened and shown.
void ShowNumberLotteryForm();
// The window and its pop-up stopped, unregistered and freed (leaving the world, the program's end).
void FreeNumberLotteryForm();

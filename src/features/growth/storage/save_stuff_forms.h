// The storage windows over the own bags 1..4: the safe-box window Tmav_SaveStuffForm (storage into the
// safe box against a quoted fee, or the porter's load of up to three items) and the depot window
// Tzeb_SaveStuffForm (storage into a depot without fee), with their item cells. One global each, made by
// its opener and freed when it closes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/image.h"

class Tqo_CloseButton;
class Tqo_ScrollBar;
class Tqo_TabButton;
struct BagSlot;

// One grade of the item a right click counted: its pieces in the current bag.
struct TStoragePiece {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  uint16_t count = 0;
};

// A record of a storage request: the item, second value and grade, and the pieces it carries.
struct TStorageRecord {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  uint16_t count = 0;
};

// The records for `n` pieces taken from the table in order: each entry gives its whole count until the
// remainder is smaller, the first entry that holds the remainder gives it and ends the walk.
std::vector<TStorageRecord> TakePiecesInOrder(const std::vector<TStoragePiece>& pieces, int32_t n);

class TSaveStuffFormBase;

// A cell of the storage windows (Tmav_ItemImageForStrongBox and Tzeb_ItemImageForStrongBox): the slot
// of the window's current bag under its column and row.
class TStrongBoxItemImage : public Tqo_TipImage {
 public:
  TStrongBoxItemImage(TSaveStuffFormBase* owner, int32_t column, int32_t row);
  // The slot index (scroll row + row) x 5 + column in the current bag.
  int32_t SlotIndex() const;
  // The icon when the slot holds an item in a usable state, else the cell is empty; the item's tooltip
  // once 400 ms of hover have passed.
  void Paint() override;
  // The window's left and right clicks on the cell.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The base image's press, the hover ended and the pointer's quick-bar index emptied.
  void PressAsImage(TShiftState shift, int32_t x, int32_t y);

  TSaveStuffFormBase* form;
  int32_t column;
  int32_t row;
};
using Tmav_ItemImageForStrongBox = TStrongBoxItemImage;
using Tzeb_ItemImageForStrongBox = TStrongBoxItemImage;

// What both storage windows share: the layout, the tabs and scroll rows of the four bags, the cells, the
// chosen item, the piece table of the last right click and the count answer.
class TSaveStuffFormBase : public Tqo_Form {
 public:
  static constexpr int32_t kBags = 4;
  static constexpr int32_t kColumns = 5;
  static constexpr int32_t kRows = 4;
  static constexpr uint8_t kNoGrade = 200;

  TSaveStuffFormBase();

  // Focused and modal, the porter-mode byte stored (0 storage, 1 porter).
  void OpenWithMode(uint8_t mode);
  // The pressed tab's bag (already in the tag) shown; the tabs marked.
  void SelectTab();
  // The current bag's scroll row from the bar.
  void ScrollChanged();
  // Each bag's last row holding a slot in use; scroll rows lowered to it; the bar follows the current bag.
  void UpdateScrollRanges();
  // The table of the item's pieces in the bag by grade, the lowest grade among them; their number (0 and
  // nothing changed for a bag outside 1..4).
  int32_t CollectPieces(uint16_t item, int32_t bag);
  // The current bag (the window's tag, 1..4).
  int32_t CurrentTab() const;
  // The slot of the current bag at `index`; null at or beyond the bag's length (nothing there).
  const BagSlot* SlotAt(int32_t index) const;
  // The slot's state is a usable one.
  bool SlotUsable(int32_t index) const;

  virtual void LeftClickCell(TStrongBoxItemImage& cell, TShiftState shift, int32_t x, int32_t y) = 0;
  virtual void RightClickCell(TStrongBoxItemImage& cell, TShiftState shift, int32_t x, int32_t y) = 0;
  virtual void AnswerCount(bool confirmed, int32_t n) = 0;
  virtual void AnswerStore(bool confirmed, int32_t n) = 0;
  virtual void Close() = 0;

  void Paint() override;
  // Paints, claims the hover, then the unselected tabs from bag 4 down, the selected tab, the cells, the
  // scroll bar and the close box.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  std::array<int32_t, kBags> scrollRow{};
  std::array<Tqo_TabButton*, kBags> tabs{};  // children, owned by the window
  std::array<TStrongBoxItemImage*, kColumns * kRows> cells{};
  std::array<int32_t, kBags> maxScrollRow{};
  Tqo_ScrollBar* scrollBar;
  Tqo_CloseButton* closeBox;
  // The item a left click chose.
  uint16_t chosenItem = 0;
  uint16_t chosenSecond = 0;
  uint8_t chosenGrade = 0;
  std::vector<TStoragePiece> pieces;  // one entry per grade, in the order the grades occur
  int32_t pieceCount = 0;
  uint8_t lowestGrade = kNoGrade;
  uint8_t porterMode = 0;
  int32_t framePicture = -1;

 protected:
  // The refusals both windows make before storing the slot's item (each with its notice): false when
  // the item may not be stored.
  static bool MayStore(const BagSlot& slot);
  // A left click's common steps: the image's press, the slot's item chosen unless the slot is empty,
  // linked or an activated item, then the storage refusals; true when it may be stored.
  bool ChooseClickedSlot(TStrongBoxItemImage& cell, TShiftState shift, int32_t x, int32_t y);
  // A right click's common steps: the press, then the slot unless it is empty, linked or refused.
  const BagSlot* CountableSlot(TStrongBoxItemImage& cell, TShiftState shift, int32_t x, int32_t y);
  // The modality back to the window after its number box.
  void TakeModalityBack();
};

// The safe-box window: storage mode (opened by the server at the safe box) and porter mode (the porter's
// load, opened by the porter choice).
class Tmav_SaveStuffForm : public TSaveStuffFormBase {
 public:
  Tmav_SaveStuffForm();
  ~Tmav_SaveStuffForm() override;

  // The porter's load is being set: the model has a porter and the window is in porter mode.
  bool LoadingPorter() const;
  void LeftClickCell(TStrongBoxItemImage& cell, TShiftState shift, int32_t x, int32_t y) override;
  void RightClickCell(TStrongBoxItemImage& cell, TShiftState shift, int32_t x, int32_t y) override;
  // The server's quote: fee per piece and the item's name.
  void TakeQuote(int32_t fee, const std::string& name);
  void AnswerCount(bool confirmed, int32_t n) override;
  void AnswerStore(bool confirmed, int32_t n) override;
  // Closed; a porter with a load stays hired, one without is dismissed.
  void Close() override;

  int32_t fee = 0;
  std::string itemName;

 private:
  // Closed without the porter's notices (a cancelled confirmation, money short).
  void Release();
};

// The depot window: no fee, no porter; its request names the depot the depot menu chose.
class Tzeb_SaveStuffForm : public TSaveStuffFormBase {
 public:
  Tzeb_SaveStuffForm();
  ~Tzeb_SaveStuffForm() override;

  void LeftClickCell(TStrongBoxItemImage& cell, TShiftState shift, int32_t x, int32_t y) override;
  void RightClickCell(TStrongBoxItemImage& cell, TShiftState shift, int32_t x, int32_t y) override;
  void AnswerCount(bool confirmed, int32_t n) override;
  void AnswerStore(bool confirmed, int32_t n) override;
  void Close() override;

  // The depot number the depot menu kept when it opened the window.
  uint8_t depot = 0;
};

extern Tmav_SaveStuffForm* mav_SaveStuffForm;
extern Tzeb_SaveStuffForm* zeb_SaveStuffForm;

// The single-piece flag of the pending storage request (1 a left click's piece, 0 a right click's
// count), shared with the bank's deposit window: the bank's BankSinglePiece.
uint8_t& StoreSinglePiece();

// The openers: the safe-box window made and registered when missing, opened in storage (0) or porter (1)
// mode; the porter choice (1 bank, 2 safe box) sets the model's porter mode first; the depot window for
// the depot number, in mode 0. Nothing without a window manager.
void OpenSafeBoxStorage(uint8_t mode);
void OpenPorterLoading(int32_t target);
void OpenDepotStorage(uint8_t depot, uint8_t mode);

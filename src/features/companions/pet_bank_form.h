// The pet pack window (Tzeb_PetBankForm), in which items move between the own character's first four
// bags and the pack of the pet that follows it, and its amount window (Tzeb_InputEditForm), in which
// money moves between the character and the pet. Item moves change a copy of the pack and, at once, the
// character's bags; OK sends them, cancel gives them back. Money is sent at once.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/battle_item_rules.h"
#include "features/commerce/pet_item_image.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_Editor;
class Tqo_ScrollBar;
class Tqo_TabButton;

// An item entry of the pet's pack and of the pet windows' lists.
struct Rfy_ItemType {
  uint16_t item = 0;  // 0 = empty
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  int32_t value = 0;  // a price where a list needs one
  std::string name;
  uint8_t spare = 0;
  uint8_t tail = 0;  // kept with the item from the pet's pack; never sent
};

constexpr uint16_t kPetBackpackItem = 58205;
// What a pet may hold in money.
constexpr int64_t kMostPetMoney = 1000000;

// The weight byte of an item's definition (0 for an unknown id).
int32_t PetItemWeight(uint16_t item);
// How much the current pet can carry (Tqo_Role::CurPetLoadCapacity: the pet backpack counts while the
// pack window's copy holds it or, while the errand window is open, the following pet wears it).
int32_t PetLoadCapacity();

class Tzeb_PetBankForm : public Tqo_Form, public TPetCellOwner {
 public:
  static constexpr int32_t kBags = 4;
  static constexpr int32_t kPages = 4;
  static constexpr int32_t kPageEntries = 25;
  static constexpr int32_t kPackRows = 6;
  static constexpr int32_t kHighestPackRow = kPageEntries - kPackRows;
  static constexpr int32_t kBagColumns = 5;
  static constexpr int32_t kBagRows = 4;
  static constexpr int32_t kMostPackItems = kPages * kPageEntries;
  static constexpr uint8_t kBagCellKind = 3;
  static constexpr uint8_t kPackCellKind = 5;

  // The layout, the scroll ranges, the player load, then Open.
  Tzeb_PetBankForm();
  ~Tzeb_PetBankForm() override;

  // Lists and counters cleared, the pack copied from the pet's pack, deposit chosen; focused and modal.
  void Open();
  // Item, second value, grade and tail byte of every pack entry; the item count and the pet load.
  void LoadPackCopy();
  // Tab 1..4 chosen: the bag bar over that bag, the pack from its first row.
  void TabChanged(int32_t tab);
  void UpdateBagScrollRange();
  void BagScrollChanged();
  void PackScrollChanged();
  // The drop event of every cell: a bag cell puts its item into the pack, a pack cell takes its item out.
  void CellDropped(const Tfy_PetItemImage& cell);
  // The checks of a put, in order; the item moves into the pack copy and leaves bag `bag` (1..4).
  void PutFromBag(int32_t bag, int32_t slot);
  // The checks of a take, in order; the entry of page 0..3 moves into the character's bags.
  void TakeFromPack(int32_t page, int32_t entry);
  // Appends the item to the put list and places it in the first empty pack entry, row by row.
  void AddToPutList(uint16_t item, uint16_t secondValue, uint8_t tail, uint8_t grade);
  // OK: the take message, then the put message (each only when it holds an item); the window closes.
  void Commit();
  // Every move not cancelled by its opposite is undone on the character's bags.
  void RevertChanges();
  // Lists cleared, modality ended, the window out of the window manager and freed at the next pump.
  void CloseForm();
  // Close box and cancel button: RevertChanges, CloseForm.
  void CancelClicked();
  // The following pet's figure, the current pet's emotion and sickness.
  void RefreshPetInfo();
  // Steps the frame and the facing, then draws the pet figure (nothing for figure 0).
  void DrawPetFigure();
  // The pack copy holds the pet backpack.
  // The item ids of the pack's 100 slots, page by page.
  TPetPack PackItems() const;
  bool HoldsItem(uint16_t item) const;
  // The bag tab: the window's tag, 1..4.
  int32_t CurrentTab() const;

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // A press on the money button opens the amount window; any other press makes this window modal again.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  bool PetCellEntry(const Tfy_PetItemImage& cell, TPetCellEntry& entry) override;

  std::array<int32_t, kBags> firstBagRow{};
  std::array<int32_t, kBags> highestBagRow{};
  std::array<std::array<Rfy_ItemType, kPageEntries>, kPages> pack{};
  int32_t firstPackRow = 0;
  int32_t packCount = 0;
  int32_t petLoad = 0;
  int32_t playerLoad = 0;
  std::vector<Rfy_ItemType> putList;
  std::vector<Rfy_ItemType> takeList;
  bool withdraw = false;
  bool deposit = true;
  int32_t petFigure = 0;
  uint8_t petEmotion = 0;
  uint8_t petSick = 0;
  uint8_t frame = 0;
  uint8_t facing = 5;
  uint32_t lastStep = 0;
  int32_t stepInterval = 150;

  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  Tqo_CloseButton* closeBox = nullptr;
  std::array<Tqo_TabButton*, kBags> tabs{};
  std::vector<Tfy_PetItemImage*> bagCells;
  std::vector<Tfy_PetItemImage*> packCells;
  Tqo_ScrollBar* bagBar = nullptr;
  Tqo_ScrollBar* packBar = nullptr;

 private:
  // The pet refuses to carry anything (load, sickness, fatigue, sadness): the notice, true.
  bool PetRefusesLoad();
  // Clears every take entry together with the first put entry of exactly the same item.
  void PairOpposedMoves();
  int32_t background_ = -1;
  std::array<int32_t, 4> pictures_{};
};

class Tzeb_InputEditForm : public Tqo_Form {
 public:
  static constexpr int64_t kOwnMoneyLimit = 6000000;
  static constexpr int64_t kMerchantLimitStep = 100000000;

  // The layout; the pack window's money direction becomes deposit.
  Tzeb_InputEditForm();
  ~Tzeb_InputEditForm() override;

  // The editor focused, the window modal.
  void FocusEditor();
  // The amount checked against both purses and the caps; a sound amount is sent and the window closes.
  void Confirm();
  // Modality ended, the window out and freed; the pack window focused and modal again.
  void CloseForm();
  // The own character's money limit: 6,000,000, or (stall level div 10) x 10^8 for a merchant of stall
  // level 10 or more.
  static int64_t OwnMoneyLimit();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The two option boxes choose withdraw or deposit; either refocuses the editor.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  Tqo_Editor* amountEditor = nullptr;
  int32_t withdrawMarkerX = 330;
  int32_t depositMarkerX = 420;

 private:
  // The refusal notice (colour 2), the editor emptied and focused again.
  void Refuse(const std::string& notice);
  int32_t background_ = -1;
  int32_t withdrawMarker_ = -1;
  int32_t depositMarker_ = -1;
};

// The windows while they exist; null otherwise.
extern Tzeb_PetBankForm* zeb_PetBankForm;
extern Tzeb_InputEditForm* zeb_InputEditForm;

// The pet window's pack button: the pack window made, registered and shown when none exists and the own
// person has a following pet.
void OpenPetBankForm();

// The pet errand window (Tzeb_PetLifeSkillForm): the player picks one of the pet's six errands (buy in
// town, sell in town, deposit or repair at the bank, send to a friend, find a friend), chooses the
// goods and sends the pet off. Prices are worked out here (the pet buys at 1.1 times an item's price
// and sells at 0.7 times it); the server reports the outcome later.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/item_triple.h"
#include "features/commerce/pet_item_image.h"
#include "features/companions/pet_bank_form.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_Editor;
class Tqo_ScrollBar;

class Tzeb_PetLifeSkillForm : public Tqo_Form, public TPetCellOwner {
 public:
  static constexpr int32_t kModes = 6;
  static constexpr int32_t kBuyMode = 0;
  static constexpr int32_t kSellMode = 1;
  static constexpr int32_t kSendMode = 4;
  static constexpr int32_t kFindMode = 5;
  static constexpr int32_t kColumns = 3;
  static constexpr int32_t kShopRows = 80;
  static constexpr int32_t kGoodsRows = 34;
  static constexpr int32_t kVisibleRows = 6;
  static constexpr int32_t kMostItems = 100;
  static constexpr uint8_t kLeftCellKind = 6;
  static constexpr uint8_t kChosenCellKind = 7;

  // The layout, both scroll ranges, then Open.
  Tzeb_PetLifeSkillForm();
  ~Tzeb_PetLifeSkillForm() override;

  // Lists cleared; the learned flags and the mode from the following pet; FillForMode; focused and modal.
  void Open();
  // The lists of the mode (nothing while the pet has not learned its skill).
  void FillForMode();
  // The mode one down (0 wraps to 5) or up (5 wraps to 0); the lists cleared and filled again.
  void PrevMode();
  void NextMode();
  void ClearLists();
  void ResetLeftScroll();
  void ResetRightScroll();
  void LeftScrollChanged();
  void RightScrollChanged();
  // Into the first empty shop entry, row by row; nothing once row 79 of the second or third column is
  // reached (at most 238 entries).
  void AddShopItem(uint16_t item, int32_t price, uint8_t maxUses, const std::string& name);
  // The pet's goods from the errand copy of its pack, with price and name; their count and weight.
  void LoadPetGoods();
  // Into the first empty pet goods entry, row by row, while fewer than 100 are held.
  void AddPetGoods(const Rfy_ItemType& entry);
  // Into the first empty chosen entry, row by row.
  void AddChosenItem(const Rfy_ItemType& entry);
  // The definition's transfer class is 1 or 2.
  static bool IsSellable(uint16_t item);
  // The drop event of every cell: a left cell chooses its entry, a chosen cell gives it back.
  void CellDropped(const Tfy_PetItemImage& cell);
  // Sends the errand of the mode; see the source for which refusals keep the window open.
  void Confirm();
  // The friend picker at (405, 100); its choice fills the name editor.
  void OpenFriendList();
  // The friend list's entry `index` into the name editor (converted from Big5 in the simplified
  // interface); an index outside the list is ignored.
  void SetFriendName(int32_t index);
  // The learned flags and the following pet's six choice flags cleared.
  void ClearSkillChoice();
  // Lists cleared, the choice flags cleared, the window out of the window manager and freed.
  void CloseForm();
  // The cancel button: the friend picker closed, then CloseForm.
  void CancelClicked();
  // The name editor and the friend list button shown, enabled and the editor focused in a learned send
  // or find mode; hidden otherwise.
  void ApplyModeWidgets();
  // Only the first set choice flag of the following pet (buy, sell, deposit, repair, send, find) stays.
  void KeepOneSkillChoice();

  // A pet's buying and selling prices: 1.1 and 0.7 times the price, to the nearest whole coin with halves
  // to the even neighbour.
  static int64_t BuyPrice(int32_t price);
  static int64_t SalePrice(int32_t price);
  // The errand byte of a mode: buy 2, sell 1, deposit 3, repair 4, send 5, find 6.
  static uint8_t ErrandByte(int32_t mode);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  bool PetCellEntry(const Tfy_PetItemImage& cell, TPetCellEntry& entry) override;

  int32_t mode = 0;
  std::array<bool, kModes> learned{};
  // [row][column]
  std::array<std::array<Rfy_ItemType, kColumns>, kShopRows> shop{};
  std::array<std::array<Rfy_ItemType, kColumns>, kGoodsRows> goods{};
  std::array<std::array<Rfy_ItemType, kColumns>, kGoodsRows> chosen{};
  int32_t goodsCount = 0;
  int32_t chosenCount = 0;
  int32_t petLoad = 0;
  int64_t petMoney = 0;
  int64_t total = 0;
  int32_t firstLeftRow = 0;
  int32_t firstChosenRow = 0;

  Tqo_Button* sendButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  Tqo_Button* modeDownButton = nullptr;
  Tqo_Button* modeUpButton = nullptr;
  Tqo_Button* friendButton = nullptr;
  Tqo_CloseButton* closeBox = nullptr;
  Tqo_Editor* nameEditor = nullptr;
  Tqo_ScrollBar* leftBar = nullptr;
  Tqo_ScrollBar* chosenBar = nullptr;

 private:
  // The entry the left cell shows: the shop in mode 0, the pet's goods in modes 1-4; null in mode 5.
  Rfy_ItemType* LeftEntry(int32_t column, int32_t row);
  Rfy_ItemType* ChosenEntry(int32_t column, int32_t row);
  void LeftDropped(Rfy_ItemType& entry);
  void ChosenDropped(Rfy_ItemType& entry);
  // The chosen items row by row, as the errand message lists them.
  std::vector<ItemTriple> ChosenItems() const;
  // The player named in the editor; 0 (with the notice and the editor emptied) for none.
  int32_t NamedPlayerId();
  int32_t background_ = -1;
  int32_t modePictures_ = -1;
  int32_t nameFrame_ = -1;
};

// The window while it exists; null otherwise.
extern Tzeb_PetLifeSkillForm* zeb_PetLifeSkillForm;

// The pet skill window's choice: the errand window made, registered and shown when none exists; its
// friend list button stays hidden unless the following pet is set to send or find.
void OpenPetLifeSkillForm();

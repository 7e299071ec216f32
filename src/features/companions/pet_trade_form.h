// Tfy_PetTradeForm, the pet trade window of both sides: the owner (side 1) gives the pet, whose kind
// travels as an item 52001..52019; the buyer (side 2) pays with money and items chosen through the
// trade item selection. The server reports every accepted offer to both sides, so both windows list the
// same entries; the buyer's bags lose an item only when the server reports it added. One global
// instance, made by the companion service on the first trade and kept.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "features/commerce/pet_item_image.h"
#include "features/companions/pet_figure.h"
#include "services/companion_services.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_FixedLabel;
class Tqo_ScrollButton;
class Tfy_ItemSelectForm;

// An entry of the trade's lists and of the selection's chosen table (the pet windows' 15-byte item
// entry): item id (0 = empty), second value, grade, a value, a name, a spare byte and a tail byte.
struct TPetTradeEntry {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  int32_t value = 0;
  std::string name;
  uint8_t spare = 0;
  uint8_t tail = 0;
};

// The offered pet as the window shows it: the server's values with the emotion (from the mood) and the
// sick flag derived for the drawing.
struct TPetTradeInfo {
  uint16_t kind = 0;
  TPetValues values;
  uint8_t emotion = 0;
  uint8_t sick = 0;
  std::string firstName;   // the player who offered the pet
  std::string secondName;  // the partner
};

class Tfy_PetTradeForm : public Tqo_Form, public TPetCellOwner {
 public:
  static constexpr uint8_t kOwnerSide = 1;
  static constexpr uint8_t kBuyerSide = 2;
  static constexpr int32_t kListCapacity = 350;
  static constexpr int32_t kPages = 3;
  static constexpr int32_t kCellColumns = 2;
  static constexpr int32_t kCellRows = 6;
  static constexpr uint16_t kFirstPetKind = 52001;
  static constexpr uint16_t kLastPetKind = 52019;
  // The travel of the page thumb (x) and of the list thumb (y), relative to the window.
  static constexpr int32_t kPageThumbFirst = 97;
  static constexpr int32_t kPageThumbLast = 262;
  static constexpr int32_t kListThumbFirst = 136;
  static constexpr int32_t kListThumbLast = 289;

  using TEntryList = std::array<TPetTradeEntry, kListCapacity>;

  Tfy_PetTradeForm();
  ~Tfy_PetTradeForm() override;

  // Reset, the side stored, focused and modal; a trade is under way (the trading flag) from here on.
  void Open(uint8_t newSide);
  // Modality ended and the window queued for hiding.
  void Close();
  // Everything back to the start of a trade: no pet, page 1, no money, empty lists, editable.
  void Reset();
  // The offered pet with its derived figure, emotion and sick flag, and the two players' names.
  void SetPetInfo(const TOfferedPet& pet);
  // An entry the server reports added: a pet kind to the pet list, anything else to the item list
  // (first empty entry; full lists keep nothing more); on the buyer's side the item leaves the bags.
  void AddEntry(uint16_t item, uint16_t secondValue, uint8_t grade);
  // The first matching item-list entry cleared; on the buyer's side the item returns to the bags.
  void RemoveEntry(uint16_t item, uint16_t secondValue, uint8_t grade);
  void SetMoney(uint32_t amount);
  // The trade done: the owner takes the money and the buyer's items, the buyer pays and takes the pet
  // kind; money stays within 0..2^32-1.
  void Complete();
  // The buyer's offered items go back to the bags (the owner has none); the trading flag ends.
  void Cancel();
  void ReturnOfferedItems();
  // The owner offers the current pet's kind (151/23/1) when there is a current pet.
  void OfferOwnPet();
  // The buyer asks to take item-list entry `index` back (151/23/2); the entry changes when the server
  // answers.
  void RequestRemove(int32_t index);
  void ClearLists();
  static bool IsPetKind(uint16_t item);
  // The first set-aside slot (state 21) holding the item in the bag of the item's kind gets the normal
  // state back; its index, or -1 when none did (or the item belongs to no bag 1..4).
  static int32_t ReleaseSlotMark(uint16_t item, uint16_t secondValue, uint8_t grade);
  // Mood 0..24 -> 3 (angry), 25..49 -> 4 (sad), 50..75 -> 0 (normal), 76..100 -> 2 (glad), else 0.
  static uint8_t MoodToEmotion(uint8_t mood);
  static uint8_t IsSickFlag(uint8_t sickness) { return sickness == 1 ? 1 : 0; }

  // The buttons.
  void CloseBoxClick();
  void ConfirmClick();
  void WithdrawClick();
  void MoneyClick();
  // The number question's answer: OK with a number sends it (151/24); the window is modal again.
  void MoneyAnswer(bool ok, int32_t amount);
  void AddItemsClick();
  void PreviousPage();
  void NextPage();
  void PlacePageThumb();
  void PageThumbMoved();
  void ListScrollUp();
  void ListScrollDown();
  void PlaceListThumb();
  void ListThumbMoved();

  // The background and the list track.
  void Paint() override;
  // Paint, the pet figure, the information page, the window's claim, then the children.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The item-list entry of cell (column, row) at the first visible row.
  bool PetCellEntry(const Tfy_PetItemImage& cell, TPetCellEntry& entry) override;
  // The buyer's take-back request; ignored entirely while the trade is locked, on the owner's side and
  // on an empty cell.
  bool PetCellRightPressed(const Tfy_PetItemImage& cell) override;

  uint8_t side = 0;
  bool editable = true;
  // A trade is under way (set by Open, ended by Cancel and by the pet buy and abandon results).
  bool trading = false;
  uint32_t money = 0;
  TEntryList items;
  int32_t itemCount = 0;
  TEntryList pets;
  int32_t petCount = 0;
  TPetTradeInfo info;
  int32_t figure = 0;
  int32_t interval = 150;
  TPetFigureAnimation animation;
  int32_t page = 1;
  int32_t firstRow = 0;
  int32_t rows = 0;
  int32_t visibleRows = 0;

  Tqo_Button* closeBox = nullptr;
  Tqo_Button* pageLeft = nullptr;
  Tqo_Button* pageRight = nullptr;
  Tqo_Button* confirmButton = nullptr;
  Tqo_Button* withdrawButton = nullptr;
  Tqo_Button* moneyButton = nullptr;
  Tqo_Button* addItemsButton = nullptr;
  Tqo_Button* listUp = nullptr;
  Tqo_Button* listDown = nullptr;
  Tqo_ScrollButton* pageThumb = nullptr;
  Tqo_ScrollButton* listThumb = nullptr;
  Tqo_FixedLabel* moneyLabel = nullptr;
  std::array<Tfy_PetItemImage*, kCellColumns * kCellRows> cells{};
  // Made on the first add-items press and kept; freed with the window.
  Tfy_ItemSelectForm* itemSelect = nullptr;

 private:
  void UpdateRows();
  void DrawInfo();
  // The owner's refusal of the money and add-items buttons; true when refused or locked.
  bool RefusesBuyerButton();
  int32_t backgroundPicture = -1;
  int32_t trackPicture = -1;
};

// The window while it exists; null otherwise.
extern Tfy_PetTradeForm* fy_PetTradeForm;
// The window and its item selection freed, the global emptied.
void FreePetTradeForm();

// The card collection window (TCard_System): the card sets and bonus tiers read from their files, each
// set's progress from the server's card and claim bits, the bag's card items, adding a card to a set and
// claiming a completed set's reward. Made per opening, modal, freed through the window manager's queue.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/image.h"

class Tqo_Button;
class Tqo_Editor;
class TScrollListBox;
class TDox_ScrollBar;

struct CardSet {
  static constexpr int32_t kCards = 14;
  uint16_t number = 0;
  std::string name;  // at most 20 bytes
  std::array<uint16_t, kCards> cards{};
  uint16_t reward1 = 0;
  uint8_t reward1Count = 0;
  uint16_t reward2 = 0;
  uint8_t reward2Count = 0;
  int32_t money = 0;
  std::string description;  // at most 160 bytes
};

struct CardBonusTier {
  uint16_t unused = 0;
  uint16_t required = 0;  // completed sets needed
  uint8_t attribute1 = 0;
  uint16_t value1 = 0;
  uint8_t attribute2 = 0;  // 0 none
  uint16_t value2 = 0;
};

// The two tables out of their file bytes: a skipped word, a count, then the records. A count larger
// than the whole records left reads only those; a short header reads nothing.
std::vector<CardSet> ReadCardSets(const std::vector<uint8_t>& bytes);
std::vector<CardBonusTier> ReadCardBonusTiers(const std::vector<uint8_t>& bytes);
// The attribute name of a tier (1..23); empty for other numbers.
std::string CardAttributeName(uint8_t attribute);
// "完成", the required count right-aligned in three places, "套　", the attributes and their values.
std::string CardTierLine(const CardBonusTier& tier);

// A card cell: the bag slot it shows (or a card of the shown set), drawn at a screen place.
class TCard_ItemImage : public Tqo_Image {
 public:
  explicit TCard_ItemImage(Tqo_GrBasic* parent, bool bagCardMark);

  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // Claims the hover over the 36 × 36 square at its draw position (not its bounds).
  void HitTest(Tqo_MenuHandler& manager) override;
  // A bag card is offered to the selected set.
  void DblClick() override;
  // A card cannot be dragged or used here.
  void MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) override {}
  void RightMouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) override {}

  bool UnderMouse(const Tqo_MenuHandler& manager) const;

  int32_t slotIndex = -1;
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t uses = 0;
  int32_t drawX = 0;
  int32_t drawY = 0;
  bool bagCard = false;
  uint32_t hoverStart = 0;
  bool hovered = false;
  bool tooltipShown = false;
};

class TCard_System : public Tqo_Form {
 public:
  static constexpr int32_t kBagCards = 300;
  static constexpr uint16_t kFirstCard = 16101;
  static constexpr uint16_t kLastCard = 16500;
  static constexpr uint8_t kBonusView = 1;
  static constexpr uint8_t kSetView = 2;

  TCard_System();
  ~TCard_System() override;

  void LoadSets();
  // Focused and modal.
  void Show();
  // Ends modality, leaves the window manager and is freed through its queue; the global is emptied.
  void Close();
  void FillSetList();
  std::string SetRowText(int32_t set) const;
  void ShowSetView();
  void ShowBonusView();
  void Search();
  void ClaimReward();
  // The bag cards ordered by item id, highest first (empty cells last); the order holds for every later
  // refill of the bag cards, so the page keeps showing it.
  void SortCards();
  void FillBagCards();
  // The double click of a bag card: the checks, then the question whose OK queues the card.
  void AddCard(TCard_ItemImage* card);

  // The collected and total cards of a set, whether it is complete, and the completed sets.
  int32_t Collected(int32_t set) const;
  int32_t Total(int32_t set) const;
  bool Complete(int32_t set) const;
  int32_t CompletedSets() const;
  // The index of the selected set: that of the selected row, or of row 0; -1 without sets.
  int32_t SelectedSet() const;
  // The tier lines, gold while the completed sets reach their requirement (until the first that fails).
  std::vector<std::string> TierLines() const;

  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) override {}

  std::vector<CardSet> sets;
  std::vector<CardBonusTier> tiers;
  std::vector<int32_t> rowMap;
  uint8_t view = kSetView;
  std::vector<TCard_ItemImage*> bagCards;  // children; the list order is the shown order
  bool cardsSorted = false;                // the sort button was pressed
  std::array<TCard_ItemImage*, CardSet::kCards> setCards{};
  std::array<TCard_ItemImage*, 2> rewardCells{};
  TCard_ItemImage* currentCard = nullptr;
  TScrollListBox* setList = nullptr;
  TScrollListBox* tierList = nullptr;
  TDox_ScrollBar* cardScrollBar = nullptr;
  Tqo_Editor* searchEditor = nullptr;
  Tqo_Button* closeBox = nullptr;
  Tqo_Button* setViewButton = nullptr;
  Tqo_Button* bonusViewButton = nullptr;
  Tqo_Button* claimButton = nullptr;
  Tqo_Button* searchButton = nullptr;
  Tqo_Button* sortButton = nullptr;

 private:
  void PaintSetView(const CardSet& set);
  void PaintBonusView();
};

// The window while shown; null otherwise.
extern TCard_System* Card_System;

// A new window made, registered and shown (item use).
void OpenCardCollection();

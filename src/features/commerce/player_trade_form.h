// The safe trade's window (TVO_PlayerTradeItemForm): the own bags 1 to 4 in four tabs of 5 x 4 cells, the
// twelve places of each side's offer, the money, trade points and entertainment coins offered, and the
// OK, Cancel and close controls. It shows what the trade handle (TVO_PlayerTradeHandle) holds and only
// sends requests (message 28); the server's answers change the handle. Made anew for each trade, modal,
// and freed through the window manager's queue when the trade ends.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "hud/dialog_buttons.h"
#include "ui/form.h"
#include "ui/image.h"

class Tqo_ScrollBar;
class Tqo_TabButton;
class TVO_PlayerTradeItemForm;

// One 36 x 36 cell: a bag cell of the current tab, or a place of the own or the partner's offer.
class TVO_PlayerTradeItemImage : public Tqo_TipImage {
 public:
  static constexpr uint8_t kBagCell = 0;
  static constexpr uint8_t kOwnOfferCell = 1;
  static constexpr uint8_t kPartnerOfferCell = 2;
  static constexpr uint32_t kTooltipDelayMs = 400;

  TVO_PlayerTradeItemImage(TVO_PlayerTradeItemForm* form, uint8_t kind, int32_t column, int32_t row);

  // Not drawn while dragged; otherwise made empty, then filled with what it shows (a bag cell only with
  // an item in a usable state); the item tooltip once after 400 ms of hover.
  void Paint() override;

  TVO_PlayerTradeItemForm* form;
  uint8_t kind;
  int32_t column;
  int32_t row;
};

// The money, points and coins buttons: a picture button whose hint shows on a yellow strip.
class TVO_TradeMoneyButton : public THintedTagButton {
 public:
  using THintedTagButton::THintedTagButton;
};

class TVO_PlayerTradeItemForm : public Tqo_Form {
 public:
  static constexpr int32_t kColumns = 5;
  static constexpr int32_t kRows = 4;
  static constexpr int32_t kBags = 4;
  static constexpr int32_t kOfferColumns = 2;
  static constexpr int32_t kOfferRows = 6;
  // Bag slots past this one are never shown nor offered.
  static constexpr int32_t kLastBagSlot = 514;

  TVO_PlayerTradeItemForm();
  ~TVO_PlayerTradeItemForm() override;

  // Out of the window list (and of the modality when it holds it), queued to be freed, the global
  // emptied.
  void Close();
  // Modal again (after a number input or the final question).
  void MakeModal();

  // The current bag (the window's tag, 1..4).
  int32_t CurrentBag() const;
  // The bag slot a bag cell shows: (first visible row + row) x 5 + column; -1 past slot 514.
  int32_t BagSlotOf(int32_t column, int32_t row) const;

  // The controls.
  void OnOkClick();
  void OnCancelClick();
  void OnCloseClick();
  void AskMoney();
  void MoneyEntered(bool ok, int32_t value);
  void AskPoints();
  void PointsEntered(bool ok, int32_t value);
  void AskCoins();
  void CoinsEntered(bool ok, int32_t value);
  // A tab was pressed (its number already in the tag).
  void SelectTab();
  void ScrollChanged(int32_t position);
  // Per bag: last first row = max(ceil(used slots / 5) - 1, 0); the bar takes the current bag's.
  void RefreshScrollRanges();
  // The release of a drag begun on a cell, wherever it ends: a bag item is offered, an own offer's item
  // taken back.
  void ItemDropped(const TVO_PlayerTradeItemImage& cell);
  // Sends the offer of a bag item unless it is an activated special item.
  void OfferItem(uint16_t item, uint16_t secondValue, uint8_t grade, uint8_t state);
  // Sends the take-back of the own offer's place, when it holds an item.
  void TakeBackItem(int32_t column, int32_t row);
  // The text with every double-byte character A1 40 written as A1 B7; a lone lead byte at the end stops
  // the scan.
  static std::string FixNameText(std::string text);

  void Paint() override;
  // The frame and boxes, the window's hover claim, the tabs (the current one last) and cells, the names
  // and amounts, then the scroll bar and the other controls.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  std::array<int32_t, kBags> firstRow{};
  std::array<int32_t, kBags> lastFirstRow{};
  std::array<Tqo_TabButton*, kBags> tabs{};  // children, owned by the window
  std::array<TVO_PlayerTradeItemImage*, kColumns * kRows> bagCells{};
  std::array<TVO_PlayerTradeItemImage*, kOfferColumns * kOfferRows> ownCells{};
  std::array<TVO_PlayerTradeItemImage*, kOfferColumns * kOfferRows> partnerCells{};
  Tqo_ScrollBar* scrollBar;
  Tqo_CloseButton* closeBox;
  Tqo_Button* okButton;
  Tqo_Button* cancelButton;
  TVO_TradeMoneyButton* moneyButton;
  TVO_TradeMoneyButton* pointsButton;
  TVO_TradeMoneyButton* coinsButton;
  int32_t framePicture = -1;
  int32_t numberBoxPicture = -1;
};

// The window while a trade is open.
extern TVO_PlayerTradeItemForm* VO_PlayerTradeItemForm;
// Whether the ghost pet window holds a raised ghost, which leaves when the own character confirms a trade
// without item 45030; filled by the ghost pet's window, unset answers no.
extern bool (*TradeGhostPetRaisedHook)();

// A new window (one open before is closed first): registered, shown, focused, modal, tab 1 with its
// scroll range. Nothing without a window manager.
void OpenPlayerTradeWindow();
void MakePlayerTradeWindowModal();
void ClosePlayerTradeWindow();

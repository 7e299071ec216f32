// The NPC shop: the goods list TLir_Store (the goods, the shop kind, the pending purchases and sales with
// their totals, the trade flags), its modal window TLir_Store_Form and the window's item cells
// TLir_ItemImage. The server decides every trade; the shop collects a list, sends it and the replies
// (handlers/shop_replies.cpp) change the bags and the money.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/form.h"
#include "ui/image.h"

struct BagSlot;
class Tqo_Button;
class Tqo_FixedLabel;
class Tqo_ScrollButton;
class Tqo_TabButton;

// One goods entry: the item, its second value, a count byte (always 0 as received) and the price per
// piece.
struct TShopGoods {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t count = 0;
  int32_t price = 0;
};

class TLir_Store {
 public:
  static constexpr int32_t kMaxGoods = 200;
  static constexpr int32_t kMaxPending = 12;
  static constexpr uint32_t kTradeGuardMs = 2500;
  static constexpr uint8_t kBuyMode = 0;
  static constexpr uint8_t kSellMode = 1;

  // TLir_Store.Create: no goods, kind 0, empty lists and totals, buy mode, ready and closable.
  TLir_Store() = default;

  // Writes the entry at the goods count; the count grows only for a price other than 0, so an entry
  // priced 0 is overwritten by the next. Nothing is stored once 200 goods are counted.
  void PushGoods(uint16_t item, uint16_t secondValue, uint8_t count, int32_t price);
  // The goods entry of a 0-based index; null outside the counted goods (an entry priced 0 written at the
  // count is no goods).
  const TShopGoods* Goods(int32_t index) const;

  // The pending lists hold 1-based numbers (goods numbers, slot numbers of the shop's bag); 0 is empty.
  void AddToBuyList(int32_t goodsNumber);
  void RemoveFromBuyList(int32_t index);
  void AddToSellList(int32_t slotNumber);
  void RemoveFromSellList(int32_t index);
  void ClearBuyList();
  // Each pending sale gives its slot's chosen-for-sale bit back, then the list and its total empty.
  void ClearSellList();
  void UpdateBuyTotal();
  void UpdateSellTotal();
  // True (refused, with the notice) when the pending purchases and goods n weigh more than the own role
  // can still carry.
  bool CheckBuyLoad(int32_t goodsNumber);
  // While ready: message 10 with one record per pending purchase (also with none), and the shop is no
  // longer closable.
  void SendBuyList();
  // The slot (0-based) of bag kind + 1, null outside that bag's slots or without an own role.
  static BagSlot* ReadSellSlot(int32_t kind, int32_t slot);
  // The item count of bag kind + 1.
  static int32_t BagItemCount(int32_t kind);
  // The shop kind of an item kind byte: 0 below 10, 1 for 10..17, 2 for 18..33, 35..39, 44, 46, 47, 3
  // for the others.
  static int32_t ShopKindOfItemKind(uint8_t itemKind);
  // The slot of the shop's bag may be offered: it holds an item, has a shop price and its state byte is
  // exactly the shop-price mark (not chosen, normal state).
  static bool SlotOfferable(const BagSlot& slot);
  // The bag (1..4) that the sell side works on.
  int32_t Bag() const { return shopKind + 1; }

  uint32_t lastTradeTime = 0;
  int32_t goodsCount = 0;
  std::array<TShopGoods, kMaxGoods> goods{};
  std::array<int32_t, kMaxPending> pendingPurchases{};
  std::array<int32_t, kMaxPending> pendingSales{};
  uint8_t mode = kBuyMode;
  uint8_t ready = 1;
  uint8_t closable = 1;
  int32_t shopKind = 0;
  int32_t purchaseCount = 0;
  int32_t saleCount = 0;
  // Twelve prices may pass 32 bits: the totals are kept in 64.
  int64_t purchaseTotal = 0;
  int64_t saleTotal = 0;
  int32_t selectedEntry = 0;  // 0-based goods index or bag slot of the last right-clicked cell
  int32_t selectedLimit = 0;
};

// The goods list while a shop is open; null otherwise. Made by the effect-10 opener, freed by the window's
// close and by a battle's start.
extern TLir_Store* Lir_Store;
// TLir_Store.Create as the openers call it: a new goods list (an old one is freed first).
void CreateNpcShopGoods();
void FreeNpcShopGoods();
// The openers' road (map effect 10, the Q-pet service list, the travel attendant): a new goods list, then
// message 9 with the shop number. The server's 9 (goods) and 27 (prices of the own items) open the window.
void OpenNpcShop(uint16_t shopNumber);

class TLir_ItemImage;

class TLir_Store_Form : public Tqo_Form {
 public:
  static constexpr int32_t kVisibleRows = 4;
  static constexpr int32_t kThumbTop = 152;
  static constexpr int32_t kThumbTravel = 92;

  // TLir_Store_Form.Create: compacts the bags, takes the shop kind from the first goods entry, counts
  // the rows and builds the widgets and the 64 cells.
  TLir_Store_Form();
  ~TLir_Store_Form() override;

  // The background, the money and total labels, and the blinking sold-out text of a shop without goods.
  void Paint() override;
  // The pending-purchase cells show in buy mode, the pending-sale cells in sell mode.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDrag(TShiftState shift, int32_t x, int32_t y) override;

  void SelectBuyTab();
  void SelectSellTab();
  // The trade button: the pending sales go out first (message 50), else the purchases (message 10).
  void Confirm();
  void ClearCurrentList();
  // The close box: only while ready and closable.
  void Close();
  void LeftThumbMoved();
  void RightThumbMoved();
  void PlaceLeftThumb();
  void PlaceRightThumb();
  void LeftRowUp();
  void LeftRowDown();
  void RightRowUp();
  void RightRowDown();
  // The own-bag grid's rows from the shop's bag.
  void RecountBagRows();

  // ceil(n / 5) + 3 rows for n items.
  static int32_t RowCountOf(int32_t items);

  int32_t leftRowCount = 0;
  int32_t rightRowCount = 0;
  int32_t leftScrollRow = 0;
  int32_t rightScrollRow = 0;
  Tqo_TabButton* buyTab = nullptr;
  Tqo_TabButton* sellTab = nullptr;
  Tqo_Button* tradeButton = nullptr;
  Tqo_Button* clearButton = nullptr;
  Tqo_Button* closeButton = nullptr;
  Tqo_ScrollButton* leftThumb = nullptr;
  Tqo_ScrollButton* rightThumb = nullptr;
  Tqo_FixedLabel* totalLabel = nullptr;
  Tqo_FixedLabel* moneyLabel = nullptr;
  // Groups 0 own bag and 1 goods (20 each), 2 pending purchases and 3 pending sales (12 each).
  std::array<std::array<TLir_ItemImage*, 20>, 4> cells{};

 private:
  int32_t background_ = -1;
};

// The window while it exists; null otherwise.
extern TLir_Store_Form* Lir_Store_Form;

// Message 27's opening: with a goods list and no window, the window is made, registered, shown, focused
// and made modal.
void OpenNpcShopWindow();
// The battle's closing: the goods list freed; the window out of modality, queued for freeing, its
// global cleared. Nothing is sent.
void FreeNpcShop();

class TLir_ItemImage : public Tqo_TipImage {
 public:
  static constexpr uint32_t kTooltipDelayMs = 400;

  TLir_ItemImage(TLir_Store_Form* form, int32_t group, int32_t column, int32_t row);

  // The item this cell shows (0 for none), with its second value, uses byte and price; the index of the
  // goods entry, bag slot or pending entry behind it.
  bool Shown(uint16_t& item, uint16_t& secondValue, uint8_t& uses, int32_t& price) const;
  int32_t Index() const;

  void Paint() override;
  // Paints and claims the cell; a cell of the bag or the goods shows its item's tooltip once after
  // 400 ms of hovering.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // While the shop is ready: adds to or removes from the pending lists (no drag).
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) override {}
  // Counted purchase (goods, buy mode) or counted sale (own bag, sell mode).
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The dialog answers; each re-reads the goods list and does nothing once it is gone.
  static void BuyCountEntered(bool ok, int32_t count);
  static void BuyConfirmed(bool ok, int32_t count);
  static void SellCountEntered(bool ok, int32_t count);
  static void SellConfirmed(bool ok, int32_t count);

  int32_t group;
  int32_t column;
  int32_t row;

 private:
  TLir_Store_Form* form_;
};

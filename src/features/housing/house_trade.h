// The house trade's plain data: the purchase-order window's catalogue and orders (Tmav_RegraterForm),
// the goods of the own and the customer's shop windows (Tmav_ChandleryForm, Tmav_Chandlery_BuyerForm),
// which the estate messages fill and the windows show, and the choice of the home handle's current house.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Tmav_homeHandle;

// The three further values of an item that the catalogue and the orders carry: the attribute word, the
// uses and the item definition's price.
struct THouseItemValues {
  uint16_t word = 0;
  uint8_t byte = 0;
  int32_t value = 0;
};

// An item that may be bought up at a buy stall (BuyStallGoodsEntry), with the count and amount of the
// stall's order for it.
struct TPurchaseCatalogueEntry {
  uint16_t item = 0;
  std::string name;  // the shortened item name, at most 12 bytes
  THouseItemValues values;
  uint32_t count = 0;
  uint32_t amount = 0;
  bool ordered = false;
};

// A posted purchase order (BuyStallOrder); slot 0 and item 0 while the position is empty.
struct TPurchaseOrder {
  uint8_t slot = 0;  // 1-12
  uint16_t item = 0;
  std::string name;  // at most kOrderNameBytes
  THouseItemValues values;
  uint32_t count = 0;
  uint32_t amount = 0;
};

// A list scrolled by a top row under up and down buttons and a thumb travelling between two fixed
// places: `rows` rows drawn at most, the buttons move the top row by `step`.
struct THouseListScroll {
  int32_t rows = 10;
  int32_t step = 1;
  int32_t thumbFirst = 0;
  int32_t thumbLast = 1;
  int32_t top = 0;
  int32_t count = 0;
  int32_t drawnRows = 0;

  // The entry count, and the drawn rows min(rows, count - top), never below 0.
  void SetCount(int32_t entries);
  // Up by `step` while the top row is above 0 (never below 0); down by `step` while top < count - rows.
  void Up();
  void Down();
  // A dragged thumb (only with more entries than rows): top = (count - rows) x (y - first) / (last - first).
  void FollowThumb(int32_t thumbY);
  // Where the thumb stands for the top row: first + (last - first) x top / (count - rows), or first.
  int32_t ThumbPlace() const;
};

// The result of the order dialog's two numbers.
enum class TOrderInputCheck { BadDigits, Refused, Accepted };

struct TPurchaseOrderBook {
  static constexpr size_t kCatalogueEntries = 2500;
  static constexpr size_t kOrders = 12;
  static constexpr size_t kOrderNameBytes = 10;
  static constexpr size_t kGoodsNameBytes = 12;
  static constexpr uint64_t kMostCount = 200;
  static constexpr uint64_t kMostAmount = 6000000;

  std::vector<TPurchaseCatalogueEntry> catalogue;  // at most kCatalogueEntries
  int32_t selected = -1;                           // the clicked catalogue entry, -1 none
  std::array<TPurchaseOrder, kOrders> orders{};    // in order of arrival
  int32_t orderCount = 0;
  // One mark per slot 1-12: the slot number while an order takes it, 0 while it is free.
  std::array<uint32_t, kOrders> slotMarks{};
  THouseListScroll scroll{10, 10, 107, 306};

  // The item ids that may be traded at a stall.
  static bool IsStallItem(uint16_t item);
  // The list name of an item: the text after the first ")", else from two bytes after the first "_",
  // the whole name when that leaves nothing; then at most kGoodsNameBytes (whole characters).
  static std::string StallName(const std::string& name);
  // The order dialog's texts (count, amount) against the money: empty or not all digits BadDigits;
  // an amount above the money or 6,000,000 or a count above 200 Refused. Up to 16 digits are read in 64
  // bits, so no typed amount wraps.
  static TOrderInputCheck CheckOrderInput(const std::string& countText, const std::string& amountText,
                                          uint32_t money, uint32_t& count, uint32_t& amount);

  // The catalogue made anew from the item table (records 1..N, stall items of transfer class 1 or 2,
  // at most kCatalogueEntries), the orders joined to it and the slot marks rebuilt.
  void BuildGoodsList();
  // Every order takes the name (cut to kOrderNameBytes) and values of the first catalogue entry with its
  // item; that entry takes the order's count and amount and the ordered mark.
  void LinkOrdersToCatalogue();
  // Every ordered entry marks the slot of the first order with its item.
  void RebuildSlotMarks();
  // Ordered catalogue entries.
  int32_t OrderedCount() const;
  // The lowest free slot 1-12, marked taken; 0 when all are taken.
  uint8_t TakeFreeSlot();
  // The catalogue entry selected, null when none is.
  TPurchaseCatalogueEntry* SelectedEntry();
};

// One good of a shop window (HouseShopEntry); `present` while the entry holds a good.
struct THouseShopGood {
  std::string name;  // at most kGoodNameBytes
  uint16_t item = 0;
  uint16_t valueWord = 0;
  uint8_t valueByte = 0;
  uint32_t standardPrice = 0;
  uint32_t salePrice = 0;
  bool present = false;
  uint8_t number = 0;  // the listing number 1-30
  // The customer's window: the good is chosen for buying.
  bool chosen = false;
};

// One good of the customer's cart (HouseShopCartEntry).
struct THouseShopCartEntry {
  std::string name;
  uint16_t item = 0;
  uint16_t valueWord = 0;
  uint8_t valueByte = 0;
  uint32_t standardPrice = 0;
  uint32_t salePrice = 0;
  uint8_t number = 0;
};

// What a customer's click on a listed good did.
enum class TShopChoice { Chosen, AlreadyChosen, TooDear, TooMany };

// The goods list of the own or the customer's shop window with its scrolling, and the customer's cart.
struct THouseShopGoods {
  static constexpr size_t kGoods = 30;
  static constexpr size_t kGoodNameBytes = 10;
  static constexpr size_t kCart = 12;
  static constexpr int32_t kVisibleRows = 10;
  static constexpr int64_t kMostPurchase = 6000000;

  std::array<THouseShopGood, kGoods> goods{};
  int32_t count = 0;
  THouseListScroll scroll{kVisibleRows, 1, 109, 310};
  int32_t clicked = -1;
  // The customer's: the running total of the chosen goods (64 bits: no sum of prices wraps) and cart.
  int64_t total = 0;
  std::array<THouseShopCartEntry, kCart> cart{};
  uint8_t cartCount = 0;

  // Every entry emptied, with its listing number kept (1-30).
  void Clear();
  // The count and the drawn rows follow `entries`.
  void SetCount(int32_t entries);
  // The first free entry takes the good, numbered by the new count; false (nothing changed) when all
  // 30 are taken.
  bool AddEntry(const THouseShopGood& good);
  // Entry `number` (1-30) leaves: the goods after it move up and are renumbered, the last entry is
  // cleared, the count and the top row (when above 0) drop by one. False for a number outside 1-30.
  bool Withdraw(int32_t number);
  // A customer's click on entry `index`: an unchosen good's price joins the total; a total above the
  // money or above 6,000,000 is taken back (TooDear). The cart is rebuilt from the chosen goods unless
  // more than twelve are chosen: then the 13th is refused again (unmarked, its price taken off: TooMany).
  TShopChoice Choose(int32_t index, uint32_t money);
  // The cart made anew from the chosen goods in list order.
  void RebuildCart();
  // The cart's entries emptied; the count, the marks and the total stay.
  void ClearCartEntries();
};

// Makes the house record that lists `scene` among its two scene numbers the current house and copies
// its map, plot, owner, tenant, style, door states, signboard and name into the handle (the record takes
// the loan instalments left); false (those fields left as they were) when no record lists the scene.
// Then the current kind gives the kind name, total price, tax and loan instalment, and the current plot
// the address (each kept when there is none).
bool SelectHouseOfCurrentMap(Tmav_homeHandle& handle, uint16_t scene);

// The occupant rule: the tenant of the current house while it is rented, otherwise its owner.
bool IsCurrentHouseOccupant(const Tmav_homeHandle& handle, uint32_t id);

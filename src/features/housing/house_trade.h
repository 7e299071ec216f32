// The house trade's plain data: the purchase-order window's catalogue and orders (Tmav_RegraterForm),
// the goods of the own and the customer's shop windows (Tmav_ChandleryForm, Tmav_Chandlery_BuyerForm),
// which the estate messages fill and the windows show, and the choice of the home handle's current house.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Tmav_homeHandle;

// The three further values of an item that the catalogue and the orders carry.
struct THouseItemValues {
  uint16_t word = 0;
  uint8_t byte = 0;
  int32_t value = 0;
};

// An item that may be bought up, with the unit price and total of its posted order.
struct TPurchaseCatalogueEntry {
  uint16_t item = 0;
  std::string name;
  THouseItemValues values;
  uint32_t unitPrice = 0;
  uint32_t total = 0;
  bool ordered = false;
};

// A posted purchase order; slot 0 and item 0 while the position is empty.
struct TPurchaseOrder {
  uint8_t slot = 0;  // 1-12
  uint16_t item = 0;
  std::string name;  // at most kOrderNameBytes
  THouseItemValues values;
  uint32_t unitPrice = 0;
  uint32_t total = 0;
};

struct TPurchaseOrderBook {
  static constexpr size_t kCatalogueEntries = 2500;
  static constexpr size_t kOrders = 12;
  static constexpr size_t kOrderNameBytes = 10;

  std::vector<TPurchaseCatalogueEntry> catalogue;  // at most kCatalogueEntries
  int32_t selected = -1;                           // the selected catalogue entry, -1 none
  std::array<TPurchaseOrder, kOrders> orders{};    // in order of arrival
  int32_t orderCount = 0;
  // One mark per slot 1-12: the slot number while an order takes it, 0 while it is free.
  std::array<uint32_t, kOrders> slotMarks{};

  // Every order takes the name (cut to kOrderNameBytes) and values of the catalogue entry with its item;
  // that entry takes the order's unit price and total and the ordered mark.
  void LinkOrdersToCatalogue();
  // The catalogue entry selected, null when none is.
  TPurchaseCatalogueEntry* SelectedEntry();
};

// One good of a shop window; `present` while the entry holds a good.
struct THouseShopGood {
  std::string name;  // at most kGoodNameBytes
  uint16_t item = 0;
  uint16_t valueWord = 0;
  uint8_t valueByte = 0;
  uint32_t standardPrice = 0;
  uint32_t salePrice = 0;
  bool present = false;
  uint8_t number = 0;  // the entry number 1-30
  // The customer's window: the good is chosen for buying, and how many.
  bool chosen = false;
  int32_t chosenQuantity = 0;
};

// The goods list of the own or the customer's shop window with its scrolling.
struct THouseShopGoods {
  static constexpr size_t kGoods = 30;
  static constexpr size_t kGoodNameBytes = 10;
  static constexpr int32_t kVisibleRows = 10;
  static constexpr int32_t kThumbTrack = 222;

  std::array<THouseShopGood, kGoods> goods{};
  int32_t count = 0;
  int32_t topRow = 0;
  int32_t thumbStep = kThumbTrack;
  int32_t visibleRows = 0;

  // Every entry emptied, with its entry number kept (1-30).
  void Clear();
  // The scroll thumb's step for `count` rows: the track over the rows past the visible ten.
  static int32_t ThumbStep(int32_t count);
};

// Makes the house record that lists `scene` among its two scene numbers the current house and copies
// its map, plot, owner, tenant, style, door states, signboard and name into the handle (the record takes
// the loan instalments left); false (those fields left as they were) when no record lists the scene.
// Then the current kind gives the kind name, total price, tax and loan instalment, and the current plot
// the address (each kept when there is none).
bool SelectHouseOfCurrentMap(Tmav_homeHandle& handle, uint16_t scene);

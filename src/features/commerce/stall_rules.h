// The rules of the two portable stall kinds that their windows share: what differs between the kinds, the
// number of goods that may be priced, the texts of goods rows and prices, the checks of the price input,
// how many goods a buyer can take, and the room a stall needs where it is set up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "actors/own/stall_goods.h"

// What differs between the stall kinds (1: the first kind, TB_ windows; 2: the second kind, TK_ windows).
struct TStallKind {
  int32_t number;
  // Sub-codes of message 160.
  uint8_t putIn, takeBack, setPrice, hawkLine, setUp, packUp, buy;
  // The second kind has a term, a standing flag and a cash box on the control panel.
  bool hasTerm;
  // The first kind prices at most PricedKindsLimit(commerce level) goods.
  bool limitsPricedKinds;
  // Goods rows: names longer than 10 bytes are cut to `nameCut` bytes followed by `cutJoin`.
  size_t nameCut;
  const char* cutJoin;
  // Vertical spacing of the stock window's command rows.
  int32_t commandSpacing;
  // Room the stand needs on a scene map: x - halfWidth .. x + halfWidth, y .. y + depth; a scene id
  // where no stall of this kind may stand (0 none).
  int32_t halfWidth, depth;
  int32_t refusedScene;
};

const TStallKind& StallKindOf(int32_t kind);

// Transfer classes 1, 2, 10 and 11: items that may be sold from a stall or asked as its price.
bool StallTradeableClass(uint8_t transferClass);

// How many goods the first kind may price at a commerce level: 1 for 1-9, 2 for 10-19, ... 10 for
// 90-100, 0 otherwise.
int32_t PricedKindsLimit(int32_t level);

// A goods row of the stock window: name + " X " + count; a name over 10 bytes is cut (between whole
// characters) to the kind's length and joined with its ".. X " or ".. x ".
std::string StallGoodsRowText(const TStallKind& kind, const TStallGoodsEntry& goods);
// A row of the price list: the whole name + " X " + count.
std::string StallPriceRowText(const TStallGoodsEntry& goods);
// The hovered row's price: price item name + " X " + count, then " 金钱 " + money (or "金钱 " + money
// alone); empty for goods without a price.
std::string StallHoverPriceText(const TStallGoodsEntry& goods);
// The buying window's price: price item name + " x " + count, " + " between, "金钱 " + money.
std::string StallBuyPriceText(const TStallGoodsEntry& goods);

// A text of digits only (not empty), its value saturating at `cap`; false for any other text.
bool StallDigitsValue(std::string_view text, int64_t cap, int64_t& value);

// The three editors of the price input read as a price, or the notice that refuses them.
struct TStallPriceInput {
  std::string notice;  // empty when the price is valid
  uint16_t priceItem = 0;
  int32_t count = 0;
  int32_t money = 0;
};
TStallPriceInput ReadStallPriceInput(const std::string& name, const std::string& count,
                                     const std::string& money);

// What a buyer brings to a goods entry.
struct TStallBuyer {
  int64_t heldPriceItems = 0;  // whole pieces of the price item carried
  int64_t money = 0;
  int32_t carriedSlots = 0;  // bag 5 not counted
  int64_t maxLoad = 0;
  int64_t currentLoad = 0;
  uint8_t itemWeight = 0;  // the goods item's weight
};
// The most pieces the buyer can pay for and carry (not capped by the goods' count); never negative.
int32_t StallMaxBuyable(const TStallGoodsEntry& goods, const TStallBuyer& buyer);

// Where the own person stands at (x, y): empty when a stall of the kind fits there, else the notice
// ("此地不宜摆摊" or "这个地方太小了"). Reads the scene's mode, id and cells.
std::string StallClearanceRefusal(const TStallKind& kind, int32_t x, int32_t y);

// The own portable stall: its 50 goods entries (15-byte records), the two stall kinds' books of prices
// asked for and not yet confirmed by the server, the five talk lines and the first stall kind's money.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "stall goods records are kept as they are sent");

#pragma pack(push, 1)
// One goods entry of a portable stall; an entry whose item is 0 is free.
struct TStallGoodsEntry {
  uint16_t item;
  uint16_t secondValue;
  uint8_t state;  // the item's grade byte (its definition's full uses)
  uint16_t count;
  uint16_t priceItem;  // an item asked in exchange, 0 none
  uint16_t priceItemCount;
  int32_t price;
};
#pragma pack(pop)
static_assert(sizeof(TStallGoodsEntry) == 15);
static_assert(offsetof(TStallGoodsEntry, count) == 5);
static_assert(offsetof(TStallGoodsEntry, priceItem) == 7);
static_assert(offsetof(TStallGoodsEntry, price) == 11);

// The goods carry an item price or a money price.
inline bool IsStallGoodsPriced(const TStallGoodsEntry& goods) {
  return goods.priceItem != 0 || goods.priceItemCount != 0 || goods.price != 0;
}

// The price changes one stall kind sent and the server has not answered yet. The first kind keeps one
// entry per goods (a newer request replaces the older one), the second kind every request in the order
// sent; either way the server's answer applies and removes the first entry of the goods.
class StallPriceBook {
 public:
  explicit StallPriceBook(bool onePerGoods = false) : onePerGoods_(onePerGoods) {}

  // A request of this kind: the first kind's book first drops the goods' entry.
  void Record(const TStallGoodsEntry& request);
  void Add(const TStallGoodsEntry& request) { entries.push_back(request); }
  // The first entry of the goods; nothing when absent.
  void Remove(uint16_t item, uint16_t secondValue);
  // Position of the first entry of the goods, -1 when absent.
  int32_t Find(uint16_t item, uint16_t secondValue) const;
  void Clear() { entries.clear(); }

  std::vector<TStallGoodsEntry> entries;  // only the item, second value and price fields are used

 private:
  bool onePerGoods_;
};

class TOwnStall {
 public:
  static constexpr int32_t kEntries = 50;
  static constexpr uint16_t kMostCount = 1000;
  static constexpr int32_t kTalkLines = 5;
  static constexpr size_t kTalkLineBytes = 20;

  // What AddStallGoods did: the goods went in whole, went in up to kMostCount (the rest does not fit),
  // found every entry in use (nothing changes), or were no goods (item 0, nothing changes).
  enum class EAdded : uint8_t { kAdded, kCountCapped, kKindsFull, kNoGoods };
  // The entry of the same item and second value takes the record's count, else a free entry takes the
  // record; either way an entry holds at most kMostCount.
  EAdded AddStallGoods(const TStallGoodsEntry& record);
  // Lowers the entry's count by `count`; an entry reaching 0 is freed. False when the goods are absent.
  bool TakeStallGoods(uint16_t item, uint16_t secondValue, int32_t count);
  // The entry of the record's item and second value takes its price fields; false when absent.
  bool SetStallGoodsPrice(const TStallGoodsEntry& record);
  // The book's first pending price of the goods becomes the entry's price; false when either is missing.
  bool ApplyPendingPrice(const StallPriceBook& book, uint16_t item, uint16_t secondValue);
  // Index 0..49 of the goods, -1 when absent.
  int32_t FindStallGoods(uint16_t item, uint16_t secondValue) const;
  // Index 0..49 of the first entry not in use (item id 0), -1 when all are.
  int32_t FirstFreeStallSlot() const;

  // The price book of stall kind 1 or 2 (any other kind reads as the second).
  StallPriceBook& PriceBook(int32_t kind) { return kind == 1 ? PriceBooks[0] : PriceBooks[1]; }
  // Entries in use, and those of them with a price (an item price or money).
  int32_t CountStallGoods() const;
  int32_t CountPricedStallGoods() const;

  std::array<TStallGoodsEntry, kEntries> Goods{};
  std::array<StallPriceBook, 2> PriceBooks{StallPriceBook(true), StallPriceBook(false)};
  // Talk lines 1..5 at index 0..4 (each at most kTalkLineBytes) and how many the server sent.
  std::array<std::string, kTalkLines> TalkLines;
  int32_t TalkLineCount = 0;
  uint16_t StallMoney16 = 0;
  int32_t StallMoney32 = 0;
};

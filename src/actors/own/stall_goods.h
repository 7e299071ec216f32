// The own portable stall: its 50 goods entries (15-byte records), the prices asked for and not yet
// confirmed by the server, the five talk lines and the first stall kind's money.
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

class TOwnStall {
 public:
  static constexpr int32_t kEntries = 50;
  static constexpr uint16_t kMostCount = 1000;
  static constexpr int32_t kTalkLines = 5;
  static constexpr size_t kTalkLineBytes = 20;

  // The entry of the same item and second value takes the record's count (at most kMostCount), else a
  // free entry takes the record; false when neither exists (nothing changes).
  bool AddStallGoods(const TStallGoodsEntry& record);
  // Lowers the entry's count by `count`; an entry reaching 0 is freed. False when the goods are absent.
  bool TakeStallGoods(uint16_t item, uint16_t secondValue, int32_t count);
  // The entry of the record's item and second value takes its price fields; false when absent.
  bool SetStallGoodsPrice(const TStallGoodsEntry& record);
  // The pending price of the goods (the latest asked) becomes the entry's price; false when either is
  // missing.
  bool ApplyPendingPrice(uint16_t item, uint16_t secondValue);
  // Index 0..49 of the goods, -1 when absent.
  int32_t FindStallGoods(uint16_t item, uint16_t secondValue) const;

  // The price window asks a price: kept until the server answers.
  void AddPendingPrice(const TStallGoodsEntry& record);
  void RemovePendingPrice(uint16_t item, uint16_t secondValue);

  std::array<TStallGoodsEntry, kEntries> Goods{};
  std::vector<TStallGoodsEntry> PendingPrices;
  // Talk lines 1..5 at index 0..4 (each at most kTalkLineBytes) and how many the server sent.
  std::array<std::string, kTalkLines> TalkLines;
  int32_t TalkLineCount = 0;
  uint16_t StallMoney16 = 0;
  int32_t StallMoney32 = 0;
};

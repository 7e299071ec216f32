// The own portable stall's goods entries: goods of one item and second value share an entry capped at
// 1000, a full stall refuses new goods, an entry taken to 0 is freed for others, and the pending price
// books of the two stall kinds differ: the first keeps one request per goods, the second queues them.
#include <gtest/gtest.h>

#include "actors/own/stall_goods.h"

namespace {

TStallGoodsEntry StallGoodsOf(uint16_t item, uint16_t secondValue, uint16_t count, int32_t price = 0) {
  return {item, secondValue, 3, count, 0, 0, price};
}

TEST(OwnStallGoods, SameGoodsShareAnEntryCappedAndAFullStallRefuses) {
  using EAdded = TOwnStall::EAdded;
  TOwnStall stall;
  EXPECT_EQ(stall.AddStallGoods(StallGoodsOf(10, 1, 600, 40)), EAdded::kAdded);
  EXPECT_EQ(stall.AddStallGoods(StallGoodsOf(10, 1, 400, 99)), EAdded::kAdded);  // 1000 fits
  EXPECT_EQ(+stall.Goods[0].count, 1000);
  EXPECT_EQ(stall.AddStallGoods(StallGoodsOf(10, 1, 1)), EAdded::kCountCapped);
  EXPECT_EQ(+stall.Goods[0].count, 1000);
  EXPECT_EQ(+stall.Goods[0].price, 40);  // adding keeps the entry's price
  EXPECT_EQ(stall.AddStallGoods(StallGoodsOf(0, 0, 1)), EAdded::kNoGoods);
  // Another second value is other goods; new goods beyond a thousand are held to it.
  for (uint16_t n = 2; n <= 49; ++n)
    ASSERT_EQ(stall.AddStallGoods(StallGoodsOf(10, n, 5)), EAdded::kAdded) << n;
  EXPECT_EQ(stall.AddStallGoods(StallGoodsOf(10, 50, 5000)), EAdded::kCountCapped);
  EXPECT_EQ(+stall.Goods[49].count, 1000);
  EXPECT_EQ(stall.FirstFreeStallSlot(), -1);
  EXPECT_EQ(stall.AddStallGoods(StallGoodsOf(11, 0, 1)), EAdded::kKindsFull);
  EXPECT_EQ(stall.AddStallGoods(StallGoodsOf(10, 49, 1)), EAdded::kAdded);
  EXPECT_EQ(stall.FindStallGoods(11, 0), -1);

  // Taken to 0 (or below) the entry is free and the next new goods take it.
  EXPECT_TRUE(stall.TakeStallGoods(10, 7, 999999));
  EXPECT_EQ(stall.FindStallGoods(10, 7), -1);
  EXPECT_FALSE(stall.TakeStallGoods(10, 7, 1));
  EXPECT_EQ(stall.FirstFreeStallSlot(), 6);
  ASSERT_EQ(stall.AddStallGoods(StallGoodsOf(11, 0, 2)), TOwnStall::EAdded::kAdded);
  EXPECT_EQ(stall.FindStallGoods(11, 0), 6);
  EXPECT_TRUE(stall.TakeStallGoods(11, 0, -5));  // a negative count takes nothing
  EXPECT_EQ(+stall.Goods[6].count, 2);
}

TEST(OwnStallGoods, TheFirstKindsBookKeepsTheNewestRequestTheSecondKindsQueuesThem) {
  TOwnStall stall;
  stall.AddStallGoods(StallGoodsOf(10, 1, 5));
  for (int32_t kind : {1, 2}) {
    SCOPED_TRACE(kind);
    StallPriceBook& book = stall.PriceBook(kind);
    EXPECT_FALSE(stall.ApplyPendingPrice(book, 10, 1));
    book.Record({10, 1, 0, 0, 20, 3, 100});
    book.Record({10, 2, 0, 0, 0, 0, 7});
    book.Record({10, 1, 0, 0, 0, 0, 250});
    // The first answer applies the newest price (first kind) or the oldest (second kind).
    ASSERT_TRUE(stall.ApplyPendingPrice(book, 10, 1));
    EXPECT_EQ(+stall.Goods[0].price, kind == 1 ? 250 : 100);
    EXPECT_EQ(+stall.Goods[0].priceItem, kind == 1 ? 0 : 20);
    EXPECT_EQ(+stall.Goods[0].count, 5);
    book.Remove(10, 1);
    // The second answer: nothing left for the first kind, the newer price for the second.
    EXPECT_EQ(stall.ApplyPendingPrice(book, 10, 1), kind == 2);
    EXPECT_EQ(+stall.Goods[0].price, 250);
    book.Remove(10, 1);
    EXPECT_EQ(book.Find(10, 1), -1);
    EXPECT_FALSE(stall.ApplyPendingPrice(book, 10, 2));  // not in the stall
    ASSERT_EQ(book.entries.size(), 1u);
    EXPECT_EQ(+book.entries[0].secondValue, 2);
    book.Remove(10, 9);  // absent: nothing
    EXPECT_EQ(book.entries.size(), 1u);
    book.Clear();
  }
  EXPECT_FALSE(stall.SetStallGoodsPrice({10, 9, 0, 0, 0, 0, 1}));
}

TEST(OwnStallGoods, PricedGoodsAreCountedByAnyPriceField) {
  TOwnStall stall;
  stall.AddStallGoods(StallGoodsOf(10, 1, 5));
  stall.AddStallGoods({11, 0, 3, 1, 0, 4, 0});  // a price item count alone counts
  stall.AddStallGoods({12, 0, 3, 1, 7, 0, 0});
  stall.AddStallGoods(StallGoodsOf(13, 0, 1, 9));
  EXPECT_EQ(stall.CountStallGoods(), 4);
  EXPECT_EQ(stall.CountPricedStallGoods(), 3);
  stall.TakeStallGoods(13, 0, 1);
  EXPECT_EQ(stall.CountStallGoods(), 3);
  EXPECT_EQ(stall.CountPricedStallGoods(), 2);
}

}  // namespace

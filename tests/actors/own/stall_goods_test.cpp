// The own portable stall's goods entries: goods of one item and second value share an entry capped at
// 1000, a full stall refuses new goods, an entry taken to 0 is freed for others, and the pending price
// asked last is the one the server's confirmation applies.
#include <gtest/gtest.h>

#include "actors/own/stall_goods.h"

namespace {

TStallGoodsEntry StallGoodsOf(uint16_t item, uint16_t secondValue, uint16_t count, int32_t price = 0) {
  return {item, secondValue, 3, count, 0, 0, price};
}

TEST(OwnStallGoods, SameGoodsShareAnEntryCappedAndAFullStallRefuses) {
  TOwnStall stall;
  ASSERT_TRUE(stall.AddStallGoods(StallGoodsOf(10, 1, 600, 40)));
  ASSERT_TRUE(stall.AddStallGoods(StallGoodsOf(10, 1, 600, 99)));
  EXPECT_EQ(+stall.Goods[0].count, 1000);
  EXPECT_EQ(+stall.Goods[0].price, 40);  // adding keeps the entry's price
  EXPECT_FALSE(stall.AddStallGoods(StallGoodsOf(0, 0, 1)));
  // Another second value is other goods.
  for (uint16_t n = 2; n <= 50; ++n) ASSERT_TRUE(stall.AddStallGoods(StallGoodsOf(10, n, 5000))) << n;
  EXPECT_EQ(+stall.Goods[49].count, 1000);
  EXPECT_FALSE(stall.AddStallGoods(StallGoodsOf(11, 0, 1)));
  EXPECT_TRUE(stall.AddStallGoods(StallGoodsOf(10, 50, 1)));
  EXPECT_EQ(stall.FindStallGoods(11, 0), -1);

  // Taken to 0 (or below) the entry is free and the next new goods take it.
  EXPECT_TRUE(stall.TakeStallGoods(10, 7, 999999));
  EXPECT_EQ(stall.FindStallGoods(10, 7), -1);
  EXPECT_FALSE(stall.TakeStallGoods(10, 7, 1));
  ASSERT_TRUE(stall.AddStallGoods(StallGoodsOf(11, 0, 2)));
  EXPECT_EQ(stall.FindStallGoods(11, 0), 6);
  EXPECT_TRUE(stall.TakeStallGoods(11, 0, -5));  // a negative count takes nothing
  EXPECT_EQ(+stall.Goods[6].count, 2);
}

TEST(OwnStallGoods, TheLatestPendingPriceIsAppliedAndRemovedByGoods) {
  TOwnStall stall;
  stall.AddStallGoods(StallGoodsOf(10, 1, 5));
  EXPECT_FALSE(stall.ApplyPendingPrice(10, 1));
  stall.AddPendingPrice({10, 1, 0, 0, 20, 3, 100});
  stall.AddPendingPrice({10, 2, 0, 0, 0, 0, 7});
  stall.AddPendingPrice({10, 1, 0, 0, 0, 0, 250});
  ASSERT_TRUE(stall.ApplyPendingPrice(10, 1));
  EXPECT_EQ(+stall.Goods[0].price, 250);
  EXPECT_EQ(+stall.Goods[0].priceItem, 0);
  EXPECT_EQ(+stall.Goods[0].count, 5);
  EXPECT_FALSE(stall.ApplyPendingPrice(10, 2));  // not in the stall
  stall.RemovePendingPrice(10, 1);
  ASSERT_EQ(stall.PendingPrices.size(), 1u);
  EXPECT_EQ(+stall.PendingPrices[0].secondValue, 2);
  EXPECT_FALSE(stall.SetStallGoodsPrice({10, 9, 0, 0, 0, 0, 1}));
}

}  // namespace

// The house trade models: the buy stall's item ranges, list names, goods list joined to the orders,
// slot choice and order checks; the shop's listing, withdrawal, the customer's choices with their
// running total and twelve-good cart; the lists' scrolling; the chooser board's row-to-game rule.
#include "features/housing/house_trade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "features/housing/house_game_board.h"
#include "support/item_table_fixture.h"

namespace {

TEST(BuyStallGoods, ItemRangesAndTransferClassChooseTheListedItems) {
  for (uint16_t id : {11001, 11126, 13033, 13035, 13061, 30001, 34006, 40515, 55717})
    EXPECT_TRUE(TPurchaseOrderBook::IsStallItem(id)) << id;
  for (uint16_t id : {0, 11000, 11127, 13034, 13059, 13060, 29017, 34007, 55718})
    EXPECT_FALSE(TPurchaseOrderBook::IsStallItem(id)) << id;

  ItemTableFixture items;
  items.Add({.id = 11001, .maxUses = 3, .transferClass = 1, .name = "sword"});
  items.Add({.id = 11002, .transferClass = 0, .name = "class 0"});
  items.Add({.id = 11003, .transferClass = 3, .name = "class 3"});
  items.Add({.id = 13034, .transferClass = 1, .name = "outside"});
  items.Add({.id = 12001, .transferClass = 2, .name = "(old)spear"});
  TPurchaseOrderBook book;
  book.orders[0] = {.slot = 7, .item = 12001, .count = 4, .amount = 80};
  book.orders[1] = {.slot = 2, .item = 999, .count = 1, .amount = 1};
  book.orderCount = 2;
  book.BuildGoodsList();
  ASSERT_EQ(book.catalogue.size(), 2u);
  EXPECT_EQ(book.catalogue[0].name, "sword");
  EXPECT_EQ(book.catalogue[0].values.byte, 3);
  EXPECT_FALSE(book.catalogue[0].ordered);
  // The order of 12001 joins its entry (count, amount, mark) and takes the entry's name; the slot of an
  // order without an entry stays free.
  EXPECT_EQ(book.catalogue[1].name, "spear");
  EXPECT_TRUE(book.catalogue[1].ordered);
  EXPECT_EQ(book.catalogue[1].count, 4u);
  EXPECT_EQ(book.catalogue[1].amount, 80u);
  EXPECT_EQ(book.orders[0].name, "spear");
  EXPECT_EQ(book.slotMarks, (std::array<uint32_t, 12>{0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0}));
  EXPECT_EQ(book.OrderedCount(), 1);
}

TEST(BuyStallGoods, ListNamesAreShortened) {
  struct Case {
    std::string name, listed;
  };
  const std::vector<Case> cases = {
      {"iron)sword", "sword"},
      {"a)b)c", "b)c"},
      {"ab_cdef", "def"},
      {"x_", "x_"},
      {"ab)", "ab)"},
      {"a very long item name", "a very long "},
      // Twelve bytes never split a two-byte character.
      {"abc" + GB("长名字的物品"), "abc" + GB("长名字的")},
  };
  for (const Case& c : cases) EXPECT_EQ(TPurchaseOrderBook::StallName(c.name), c.listed) << c.name;
}

TEST(BuyStallGoods, OrderInputIsCheckedInSixtyFourBits) {
  struct Case {
    const char* count;
    const char* amount;
    uint32_t money;
    TOrderInputCheck check;
  };
  const std::vector<Case> cases = {
      {"", "5", 100, TOrderInputCheck::BadDigits},
      {"5", "", 100, TOrderInputCheck::BadDigits},
      {"5", "-5", 100, TOrderInputCheck::BadDigits},
      {"1a", "5", 100, TOrderInputCheck::BadDigits},
      {"200", "6000000", 6000000, TOrderInputCheck::Accepted},
      {"0", "0", 0, TOrderInputCheck::Accepted},
      {"201", "5", 100, TOrderInputCheck::Refused},
      {"5", "101", 100, TOrderInputCheck::Refused},
      {"5", "6000001", 7000000, TOrderInputCheck::Refused},
      // 2^32 + 5 would wrap to 5 in 32 bits.
      {"5", "4294967301", 100, TOrderInputCheck::Refused},
      {"5", "9999999999999999", 4000000000u, TOrderInputCheck::Refused},
      {"5", "99999999999999999", 100, TOrderInputCheck::BadDigits},
  };
  for (const Case& c : cases) {
    uint32_t count = 77, amount = 77;
    EXPECT_EQ(TPurchaseOrderBook::CheckOrderInput(c.count, c.amount, c.money, count, amount), c.check)
        << c.count << " " << c.amount;
  }
  uint32_t count = 0, amount = 0;
  TPurchaseOrderBook::CheckOrderInput("12", "340", 1000, count, amount);
  EXPECT_EQ(count, 12u);
  EXPECT_EQ(amount, 340u);
}

TEST(BuyStallGoods, TheLowestFreeSlotIsTaken) {
  TPurchaseOrderBook book;
  book.slotMarks[0] = 1;
  book.slotMarks[2] = 3;
  EXPECT_EQ(book.TakeFreeSlot(), 2);
  EXPECT_EQ(book.TakeFreeSlot(), 4);
  for (size_t s = 0; s < 12; ++s) book.slotMarks[s] = static_cast<uint32_t>(s + 1);
  EXPECT_EQ(book.TakeFreeSlot(), 0);
}

TEST(HouseListScroll, ButtonsAndThumb) {
  // The stall pages by ten and never goes below 0.
  THouseListScroll stall{10, 10, 107, 306};
  stall.SetCount(25);
  stall.top = 5;
  stall.Up();
  EXPECT_EQ(stall.top, 0);
  stall.Down();
  stall.Down();
  EXPECT_EQ(stall.top, 20);
  stall.Down();
  EXPECT_EQ(stall.top, 20);
  // Lists step by one; the thumb and the top row follow each other.
  THouseListScroll list{12, 1, 78, 300};
  list.SetCount(30);
  EXPECT_EQ(list.drawnRows, 12);
  EXPECT_EQ(list.ThumbPlace(), 78);
  for (int i = 0; i < 20; ++i) list.Down();
  EXPECT_EQ(list.top, 18);
  EXPECT_EQ(list.ThumbPlace(), 300);
  list.FollowThumb(189);
  EXPECT_EQ(list.top, 9);
  EXPECT_EQ(list.ThumbPlace(), 189);
  // With the rows all shown the thumb stays first and dragging changes nothing.
  list.SetCount(12);
  list.top = 0;
  list.FollowThumb(250);
  EXPECT_EQ(list.top, 0);
  EXPECT_EQ(list.ThumbPlace(), 78);
  list.SetCount(0);
  EXPECT_EQ(list.drawnRows, 0);
}

THouseShopGood ShopGood(uint16_t item, uint32_t price) {
  THouseShopGood good;
  good.item = item;
  good.name = Format("g%u", item);
  good.salePrice = price;
  return good;
}

TEST(HouseShopGoods, ListingAndWithdrawalKeepTheNumbersInOrder) {
  THouseShopGoods shop;
  shop.Clear();
  for (uint16_t item = 1; item <= 3; ++item) EXPECT_TRUE(shop.AddEntry(ShopGood(item, 10u * item)));
  EXPECT_EQ(shop.count, 3);
  EXPECT_EQ(shop.goods[2].number, 3);
  EXPECT_TRUE(shop.Withdraw(1));
  EXPECT_EQ(shop.count, 2);
  EXPECT_EQ(shop.goods[0].item, 2);
  EXPECT_EQ(shop.goods[0].number, 1);
  EXPECT_EQ(shop.goods[1].number, 2);
  EXPECT_FALSE(shop.goods[2].present);
  EXPECT_FALSE(shop.Withdraw(0));
  EXPECT_FALSE(shop.Withdraw(31));
  EXPECT_EQ(shop.count, 2);
  for (THouseShopGood& good : shop.goods) good.present = true;
  EXPECT_FALSE(shop.AddEntry(ShopGood(9, 1)));
}

TEST(HouseShopGoods, ChoicesKeepTheTotalWithinMoneyAndSixMillion) {
  THouseShopGoods shop;
  shop.Clear();
  shop.AddEntry(ShopGood(1, 4000000));
  shop.AddEntry(ShopGood(2, 2000000));
  shop.AddEntry(ShopGood(3, 1));
  shop.AddEntry(ShopGood(4, 4000000000u));
  EXPECT_EQ(shop.Choose(0, 9000000), TShopChoice::Chosen);
  EXPECT_EQ(shop.Choose(1, 9000000), TShopChoice::Chosen);
  EXPECT_EQ(shop.total, 6000000);
  EXPECT_EQ(shop.Choose(2, 9000000), TShopChoice::TooDear);
  EXPECT_FALSE(shop.goods[2].chosen);
  EXPECT_EQ(shop.total, 6000000);
  EXPECT_EQ(shop.Choose(0, 9000000), TShopChoice::AlreadyChosen);
  EXPECT_EQ(shop.total, 6000000);
  // A price near 2^32 does not wrap the total below the money.
  THouseShopGoods dear;
  dear.Clear();
  dear.AddEntry(ShopGood(1, 300));
  dear.AddEntry(ShopGood(2, 4294967200u));
  EXPECT_EQ(dear.Choose(0, 1000), TShopChoice::Chosen);
  EXPECT_EQ(dear.Choose(1, 1000), TShopChoice::TooDear);
  EXPECT_EQ(dear.total, 300);
  // The money is compared too.
  EXPECT_EQ(shop.Choose(3, 4000000000u), TShopChoice::TooDear);
  ASSERT_EQ(shop.cartCount, 2);
  EXPECT_EQ(shop.cart[1].item, 2);
  EXPECT_EQ(shop.cart[1].number, 2);
}

TEST(HouseShopGoods, ThirteenthChoiceIsRefusedAndTakenOffTheTotal) {
  THouseShopGoods shop;
  shop.Clear();
  for (uint16_t item = 1; item <= 14; ++item) shop.AddEntry(ShopGood(item, 10));
  for (int32_t i = 11; i >= 0; --i) EXPECT_EQ(shop.Choose(i, 1000), TShopChoice::Chosen);
  EXPECT_EQ(shop.cartCount, 12);
  EXPECT_EQ(shop.total, 120);
  // The cart follows the list order, not the order of the clicks.
  EXPECT_EQ(shop.cart[0].item, 1);
  EXPECT_EQ(shop.cart[11].item, 12);
  EXPECT_EQ(shop.Choose(12, 1000), TShopChoice::TooMany);
  EXPECT_FALSE(shop.goods[12].chosen);
  EXPECT_EQ(shop.total, 120);
  EXPECT_EQ(shop.cartCount, 12);
  EXPECT_EQ(shop.cart[11].item, 12);
  shop.ClearCartEntries();
  EXPECT_EQ(shop.cart[0].number, 0);
  EXPECT_EQ(shop.cartCount, 12);
}

TEST(GameBoard, RowsStartTheirGames) {
  struct Case {
    int32_t row, game;
  };
  for (const Case& c :
       {Case{1, 1}, Case{9, 9}, Case{10, 11}, Case{15, 16}, Case{16, 18}, Case{19, 21}, Case{30, 32}})
    EXPECT_EQ(Tmav_Game_BoardForm::GameOfRow(c.row), c.game) << c.row;
  const auto& names = Tmav_Game_BoardForm::GameNames();
  // Each row's text starts with the number of the game it starts.
  for (int32_t row = 1; row <= Tmav_Game_BoardForm::kGames; ++row) {
    const std::string number = Format("%d. ", Tmav_Game_BoardForm::GameOfRow(row));
    EXPECT_EQ(names[static_cast<size_t>(row - 1)].substr(0, number.size()), number) << row;
  }
  EXPECT_EQ(names[18], GB("21. 賭單雙"));
  EXPECT_EQ(names[29], GB("32. 找错误"));
}

}  // namespace

// The NPC shop's messages: the goods and prices (9) with its refusal codes, a price 0 overwritten, a
// negative price kept as an ordinary good, a partial record ignored and the 200-goods limit; the prices for
// the own items (27), which mark the bag slots and, with a goods list, open the window and tell the
// server; the items bought (10) and sold (52) with their refusals,
// the acknowledgement and the purchase list that the sale sends on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "scene/scene_ctrl.h"
#include "services/commerce_services.h"
#include "shell/stage_ctrl.h"
#include "support/byte_builder.h"
#include "support/item_table_fixture.h"
#include "support/null_commerce_services.h"
#include "support/scoped_global.h"
#include "support/shop_bodies.h"
#include "support/stage_harness.h"

namespace {

constexpr uint16_t kShopBlade = 11050;  // kind 11, bag 2, 40 uses
constexpr uint16_t kShopHerb = 30030;   // kind 20, bag 3

// One record of each body, from the shared writers.
std::string Goods(uint16_t item, uint16_t second, int32_t price) {
  return ShopGoodsBody({{item, second, price}}).substr(1);
}

std::string Traded(uint8_t kind, uint16_t item, uint16_t second, int32_t money) {
  return ShopBoughtBody({{kind, item, second, static_cast<uint32_t>(money)}});
}

std::string Sold(uint8_t kind, uint16_t item, uint16_t second, uint8_t grade, int32_t money) {
  return ShopSoldBody({{kind, item, second, grade, static_cast<uint32_t>(money)}});
}

// The goods list and the shop window as a recording stand-in: the goods as the list keeps them (the
// count grows only for a price other than 0), the calls in the harness's journal.
class ShopRecorder : public TNullCommerceServices {
 public:
  explicit ShopRecorder(std::vector<std::string>& journal) : journal_(journal) {}
  bool ShopGoodsListExists() override { return goodsList; }
  int32_t ShopGoodsCount() override { return static_cast<int32_t>(count); }
  void AddShopGoods(uint16_t item, uint16_t second, int32_t price) override {
    if (goods.size() <= count) goods.resize(count + 1);
    goods[count] = Format("%u %u %d", item, second, price);
    if (price != 0) ++count;
  }
  bool ShopWindowPresent() override { return window; }
  void OpenShopWindow() override {
    journal_.push_back("window opened");
    window = true;
  }
  void SetShopSaleAllowed() override { journal_.push_back("sale allowed"); }
  void SetShopPurchaseAllowed() override { journal_.push_back("purchase allowed"); }
  void ClearShopPurchaseList() override { journal_.push_back("purchases cleared"); }
  void ClearShopSaleList() override { journal_.push_back("sales cleared"); }
  void SendShopPurchaseList() override { journal_.push_back("purchases sent"); }
  void UpdateShopPageCount() override { journal_.push_back("pages counted"); }
  std::vector<std::string> Goods() const { return {goods.begin(), goods.begin() + static_cast<long>(count)}; }
  bool goodsList = true;
  bool window = false;
  size_t count = 0;
  std::vector<std::string> goods;

 private:
  std::vector<std::string>& journal_;
};

class ShopRepliesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    items.Add({.id = kShopBlade, .kind = 11, .maxUses = 40});
    items.Add({.id = kShopHerb, .kind = 20, .maxUses = 3});
    h.stage->LeaveStage();  // the login stage: the message sender exists
    CreateSceneController();
    ASSERT_NE(qo_Role, nullptr);
    h.TakeQueued();
    h.TakeJournal();
  }
  void TearDown() override { FreeSceneController(); }
  const BagSlot* SlotOf(uint16_t item, uint16_t second) const {
    const int32_t bag = Tqo_Role::BagOfItem(item);
    for (int32_t i = 0; i < qo_Role->BagLength[bag - 1]; ++i) {
      const BagSlot& slot = qo_Role->BagAt(bag)[i];
      if (slot.item == item && slot.valueWord == second) return &slot;
    }
    return nullptr;
  }

  ItemTableFixture items;
  StageHarness h;
  ShopRecorder shop{h.journal};
  ScopedGlobal<TCommerceServices> installed{CommerceServices, &shop};
};

TEST_F(ShopRepliesTest, GoodsFillTheListAndRefusalCodesOnlyTell) {
  struct Case {
    const char* name;
    std::string body;
    std::vector<std::string> goods;
    std::vector<std::string> journal;
  };
  const Case cases[] = {
      {"prices changing", "\x01" + Goods(1, 2, 3), {}, {"ticker " + GB("物价更改中,无法交易")}},
      {"good and evil do not fit", "\x02" + Goods(1, 2, 3), {}, {"ticker " + GB("善恶度不符,无法交易")}},
      {"two goods, a partial third ignored",
       '\0' + Goods(kShopBlade, 1, 500) + Goods(kShopHerb, 0, 20) + "\x01\x02\x03",
       {Format("%u 1 500", kShopBlade), Format("%u 0 20", kShopHerb)},
       {}},
      {"a price 0 is overwritten by the next",
       '\x05' + Goods(kShopBlade, 1, 0) + Goods(kShopHerb, 0, 20),
       {Format("%u 0 20", kShopHerb)},
       {}},
      {"an empty list", std::string(1, '\0'), {}, {}},
      {"a negative price is an ordinary good and the later records follow it",
       ShopGoodsBody({{kShopBlade, 1, 500}, {kShopHerb, 0, -1}, {kShopHerb, 1, 20}}),
       {Format("%u 1 500", kShopBlade), Format("%u 0 -1", kShopHerb), Format("%u 1 20", kShopHerb)},
       {}},
  };
  for (const Case& c : cases) {
    shop.count = 0;
    shop.goods.clear();
    h.stage->Dispatch(9, c.body);
    EXPECT_EQ(shop.Goods(), c.goods) << c.name;
    EXPECT_EQ(h.TakeJournal(), c.journal) << c.name;
  }
}

TEST_F(ShopRepliesTest, MoreThanTwoHundredGoodsEndTheMessage) {
  std::string body(1, '\0');
  for (int i = 0; i < 201; ++i) body += Goods(kShopHerb, static_cast<uint16_t>(i), 10);
  EXPECT_THROW(h.stage->Dispatch(9, body), ERangeError);
  EXPECT_EQ(shop.count, 200u);
  // Without a goods list (no shop open) the records are read and nothing is kept.
  shop.goodsList = false;
  shop.count = 0;
  h.stage->Dispatch(9, body);
  EXPECT_EQ(shop.count, 0u);
}

TEST_F(ShopRepliesTest, PricesForOwnItemsMarkTheSlotsAndOpenTheWindow) {
  Tqo_Role& role = *qo_Role;
  ASSERT_TRUE(role.AddItem(kShopHerb, 0, 3, kSlotNormal));
  ASSERT_TRUE(role.AddItem(kShopHerb, 0, 3, kSlotNormal));
  ASSERT_TRUE(role.AddItem(kShopHerb, 1, 3, kSlotNormal));
  role.MarkShopOffer(kShopHerb, 1, 3, 99);  // an offer of the last shop, ended by the new list
  const std::string herbOffer = Le16(kShopHerb) + Le16(0) + "\x03" + Int32ToLeBytes(75);
  h.stage->Dispatch(27, herbOffer);
  EXPECT_EQ(h.TakeJournal(), (std::vector<std::string>{"window opened", "sale allowed"}));
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"24 05 02"});
  int32_t marked = 0;
  for (int32_t i = 0; i < role.BagLength[2]; ++i) {
    const BagSlot& slot = role.BagAt(3)[i];
    const bool offered = (slot.state & kSlotTimedBit) != 0;
    EXPECT_EQ(offered, slot.valueWord == 0) << i;
    if (offered) {
      const int32_t price = slot.timedValue;
      EXPECT_EQ(price, 75);
      ++marked;
    }
  }
  EXPECT_EQ(marked, 2);
  // An open window is not opened again; a record cut short ends the message before the window.
  h.stage->Dispatch(27, herbOffer);
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"sale allowed"});
  h.TakeQueued();
  shop.window = false;
  EXPECT_ANY_THROW(h.stage->Dispatch(27, herbOffer + herbOffer.substr(0, 4)));
  EXPECT_TRUE(h.TakeJournal().empty());
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(ShopRepliesTest, ANegativeOfferIsAnOrdinaryOfferAndWithoutAShopOnlyTheMarksChange) {
  Tqo_Role& role = *qo_Role;
  ASSERT_TRUE(role.AddItem(kShopHerb, 0, 3, kSlotNormal));
  ASSERT_TRUE(role.AddItem(kShopHerb, 1, 3, kSlotNormal));
  ASSERT_TRUE(role.AddItem(kShopHerb, 2, 3, kSlotNormal));
  const std::string offers =
      ShopOffersBody({{kShopHerb, 0, 3, 75}, {kShopHerb, 1, 3, -5}, {kShopHerb, 2, 3, 9}});
  h.stage->Dispatch(27, offers);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(role.BagAt(3)[i].state, kSlotTimedBit) << i;
  EXPECT_EQ(int32_t{role.BagAt(3)[1].timedValue}, -5) << "the negative offer marks its slot with its price";
  EXPECT_EQ(int32_t{role.BagAt(3)[2].timedValue}, 9) << "records after the negative price still mark theirs";
  EXPECT_EQ(h.TakeJournal(), (std::vector<std::string>{"window opened", "sale allowed"}));
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"24 05 02"});
  // No goods list: the marks are refreshed, no window opens and the server hears nothing.
  shop.goodsList = false;
  shop.window = false;
  h.stage->Dispatch(27, ShopOffersBody({{kShopHerb, 2, 3, 9}}));
  EXPECT_EQ(role.BagAt(3)[0].state, 0);
  EXPECT_EQ(role.BagAt(3)[1].state, 0);
  EXPECT_EQ(role.BagAt(3)[2].state, kSlotTimedBit);
  EXPECT_TRUE(h.TakeJournal().empty());
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(ShopRepliesTest, BodiesCutShortDropTheirLastRecordOrEndTheOffers) {
  Tqo_Role& role = *qo_Role;
  role.Money = 7;
  ASSERT_TRUE(role.AddItem(kShopHerb, 0, 3, kSlotShopMark));
  // Goods, purchases and sales count whole records: the cut record is left out, the rest applies.
  h.stage->Dispatch(9, ShopBodyCutShort(ShopGoodsBody({{kShopBlade, 1, 500}, {kShopHerb, 0, 20}})));
  EXPECT_EQ(shop.Goods(), std::vector<std::string>{Format("%u 1 500", kShopBlade)});
  h.stage->Dispatch(10, ShopBodyCutShort(ShopBoughtBody({{0, kShopHerb, 1, 40}, {0, kShopHerb, 1, 50}})));
  EXPECT_EQ(role.Money, 40u);
  h.stage->Dispatch(52, ShopBodyCutShort(ShopSoldBody({{0, kShopHerb, 0, 3, 60}, {0, kShopHerb, 0, 3, 70}})));
  EXPECT_EQ(role.Money, 60u);
  EXPECT_EQ(role.CountItemVariant(kShopHerb, 0, 3), 0);
  h.TakeJournal();
  h.TakeQueued();
  // The offers are read to the end: a cut record ends the message before the window opens.
  EXPECT_THROW(h.stage->Dispatch(27, ShopBodyCutShort(ShopOffersBody({{kShopHerb, 1, 3, 5}}))), EReadError);
  EXPECT_TRUE(h.TakeJournal().empty());
}

TEST_F(ShopRepliesTest, BoughtItemsComeWithTheirMoneyAndTheExchangeEnds) {
  Tqo_Role& role = *qo_Role;
  shop.window = true;
  const std::string body =
      Traded(3, 0, 0, 0) + Traded(1, kShopBlade, 4, 1200) + Traded(2, 0, 0, 0) + "\x01\x02";
  h.stage->Dispatch(10, body);
  EXPECT_EQ(h.TakeJournal(),
            (std::vector<std::string>{"ticker " + GB("钱不够"), "ticker " + GB("物价更改中,无法交易"),
                                      "purchase allowed", "purchases cleared", "pages counted"}));
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"2B"});
  const BagSlot* blade = SlotOf(kShopBlade, 4);
  ASSERT_NE(blade, nullptr);
  EXPECT_EQ(blade->uses, 40) << "a bought piece carries the item's maximum uses";
  EXPECT_EQ(role.Money, 1200u);
  // Without a goods list nothing is acknowledged.
  shop.goodsList = false;
  shop.window = false;
  h.stage->Dispatch(10, Traded(1, kShopHerb, 0, 50));
  EXPECT_TRUE(h.TakeJournal().empty());
  EXPECT_TRUE(h.TakeQueued().empty());
  EXPECT_EQ(role.Money, 50u);
}

TEST_F(ShopRepliesTest, SoldItemsLeaveOnlyFromTheSellPendingStateAndThePurchaseGoesOn) {
  Tqo_Role& role = *qo_Role;
  role.Money = 10;
  ASSERT_TRUE(role.AddItem(kShopHerb, 0, 3, kSlotShopMark));
  ASSERT_TRUE(role.AddItem(kShopHerb, 1, 3, kSlotNormal));
  h.stage->Dispatch(52, Sold(1, kShopHerb, 0, 3, 300) + Sold(1, kShopHerb, 1, 3, 900) + Sold(3, 0, 0, 0, 0));
  EXPECT_EQ(role.CountItemVariant(kShopHerb, 0, 3), 0);
  EXPECT_EQ(role.CountItemVariant(kShopHerb, 1, 3), 1);
  EXPECT_EQ(role.Money, 300u) << "the piece that was not offered leaves the money alone";
  EXPECT_EQ(h.TakeJournal(),
            (std::vector<std::string>{"ticker " + GB("东西不足,无法交易"), "purchase allowed",
                                      "sales cleared", "purchases sent"}));
  EXPECT_TRUE(h.TakeQueued().empty());
  // A changing price asks for the acknowledgement; without a goods list only the records are handled.
  shop.goodsList = false;
  h.stage->Dispatch(52, Sold(2, 0, 0, 0, 0) + "\x02");
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker " + GB("物价更改中,无法交易")});
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"2B"});
}

}  // namespace

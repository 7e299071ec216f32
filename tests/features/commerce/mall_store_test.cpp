// The mall window: the opening request and the bulletin tab, the placeholders of an empty catalogue,
// tabs, series pages and goods pages with their labels and indicator, the cart's checks in their order
// (the limit before any product), removal and scrolling, the order of a purchase and the coupon
// question with its binary order tag.
#include "features/commerce/mall_store.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/kit/mall_widgets.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "media/resource_root.h"
#include "support/catalogue_test.h"
#include "support/item_table_fixture.h"
#include "support/mall_bulletin_writer.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "ui/hint_select_boxes.h"
#include "ui/window_manager.h"

namespace {

// Drives the mall window against a small catalogue built in memory and checks its cells, labels,
// cart figures and the bytes it sends. The fixture puts its own role, manager and dialogs into the
// global slots, fills the catalogue and writes a bulletin into a scratch directory, all before the
// window exists. The window builds its page table from that data on creation, so a test that needs
// other data changes it before Open. Goods then reach the cart through the number input's answer,
// and Buy turns the cart into one message, which the sender records as hex.
constexpr uint16_t kMallLight = 30001;   // weight 2, price 30
constexpr uint16_t kMallFree = 30002;    // weight 0, price 0
constexpr uint16_t kMallHeavy = 30003;   // weight 30, price 1
constexpr uint16_t kMallMember = 62963;  // membership level 3 in bag 5

// A global value kept for the test's life and given back afterwards; it starts as `value`.
template <typename T>
class MallSavedValue {
 public:
  // The constructor parameter is moved into the global and the old value into saved_, so neither
  // is copied and the destructor can hand the old one back unchanged.
  MallSavedValue(T& global, T value) : global_(global), saved_(std::exchange(global, std::move(value))) {}
  ~MallSavedValue() { global_ = std::move(saved_); }
  // A copy would write the saved value back a second time, over whatever the global had received
  // in between.
  MallSavedValue(const MallSavedValue&) = delete;
  MallSavedValue& operator=(const MallSavedValue&) = delete;

 private:
  T& global_;
  T saved_;
};

TMox_Series MallSeries(const std::string& name, std::vector<MallEntry> entries) {
  TMox_Series series;
  series.name.assign(name);
  series.entries = std::move(entries);
  return series;
}

class MallStoreTest : public CatalogueTest {
 protected:
  // The base class goes first. Everything the window reads (bulletin file, item table, role,
  // catalogue) is then in place before any test creates it.
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    WriteMallBulletin(dir.Path());
    items.Add({.id = kMallLight, .kind = 1, .maxUses = 5, .weight = 2, .name = "light"});
    items.Add({.id = kMallFree, .kind = 1, .maxUses = 1, .weight = 0, .name = "free"});
    items.Add({.id = kMallHeavy, .kind = 1, .maxUses = 1, .weight = 30, .name = "heavy"});
    items.Add({.id = TMox_store::kCouponItem, .kind = 1, .maxUses = 1, .name = "coupon"});
    items.Add({.id = kMallMember, .kind = 40, .maxUses = 1, .name = "member"});
    role.Strength = 20;  // carrying capacity 100
    role.GamePoints = 1000;
    // 25 entries at ten cells a page give three pages, the last with five goods. Entry 3 becomes
    // item 0, a gap in the middle of a page that must show as an empty cell without a buy button.
    std::vector<MallEntry> pages(25, MallEntry{kMallLight, 30});
    pages[3].itemId = 0;
    MallCatalogue.resize(2);
    MallCatalogue[0].series = {MallSeries("goods", pages),
                               MallSeries("cheap", {{kMallFree, 0}, {kMallHeavy, 1}})};
    // Nine series without goods exist for the arrows: at four buttons a page they fill two pages
    // and leave one button on the third.
    for (int32_t i = 0; i < 9; ++i) MallCatalogue[1].series.push_back(MallSeries(Format("S%d", i), {}));
  }
  // Runs while the fixture's members are still alive. The window leaves the manager before it is
  // deleted, so the manager keeps no pointer to a dead window, and the sender slot is cleared only
  // after the queues are flushed.
  void TearDown() override {
    if (Mox_store != nullptr) {
      manager.RemoveWindow(Mox_store);
      delete Mox_store;
    }
    FreeMoxShowHint();
    manager.FlushQueues();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  TMox_store& Open() {
    TMox_store& mall = EnsureMallWindow();
    mall.OpenAndRequest();
    // Throws away the opening request, so a later SentHex shows just what the test itself caused.
    Sent();
    return mall;
  }
  // The goods of cell `cell` of the current page put into the cart through the number input.
  void Put(int32_t cell, int32_t quantity) {
    // Calls the stored answer directly, without the input's own confirmation, so even INT_MAX
    // reaches the cart's checks. The cell must hold goods and a goods tab must be open, because
    // the handler is called without a test for its presence.
    Mox_store->AskQuantity(cell);
    input.numberAnswer(true, quantity);
  }
  // Reading also empties the list, so a call returns the notices since the previous call.
  std::vector<std::string> Notices() { return std::exchange(hud.texts, {}); }

  // Order matters here: members die in reverse, so the global slots are given back before the
  // objects they point to, and the scratch directory outlives the ResourceRoot value taken from
  // it.
  ScratchDir dir;
  MallSavedValue<std::string> rootScope{ResourceRoot, dir.Path()};
  MallSavedValue<std::vector<TMox_Bracket>> catalogueScope{MallCatalogue, {}};
  MallSavedValue<std::vector<TMox_Bulletin>> bulletinScope{MallBulletins, {}};
  MallSavedValue<std::array<uint16_t, 3>> featuredScope{MallFeaturedItems, {}};
  ItemTableFixture items;
  Tqo_Role role;
  TickerNotices hud;
  Tqo_MenuHandler manager;
  Tqo_TextInputForm input;
  Tqo_OKCancelForm question;
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
  ScopedGlobal<Tqo_OKCancelForm> questionScope{qo_OKCancelForm, &question};
};

TEST_F(MallStoreTest, OpeningSendsItsRequestAndShowsTheBulletinTabTheFeaturedItemsAndTheOwnValues) {
  MallFeaturedItems = {kMallHeavy, 0, 999};
  role.AddItem(kMallMember, 0, 1, 0);
  TMox_store& mall = EnsureMallWindow();
  EXPECT_TRUE(mall.loaded);
  // One row for the bulletin tab at index 0, then one for each of the two brackets, so a tab
  // number indexes this table directly.
  ASSERT_EQ(mall.pageTable.size(), 3u);
  mall.OpenAndRequest();
  EXPECT_EQ(SentHex(), "31 77");
  EXPECT_TRUE(mall.visible);
  EXPECT_EQ(manager.modalWindow, &mall);
  EXPECT_EQ(mall.currentTab, 0);
  EXPECT_TRUE(mall.tabs[0]->selected);
  EXPECT_TRUE(mall.bulletinBars[0]->visible);
  EXPECT_FALSE(mall.goodsCells[0]->visible);
  EXPECT_FALSE(mall.seriesButtons[0]->visible);
  EXPECT_EQ(mall.bulletinBars[0]->text, GB("商城开张"));
  EXPECT_EQ(mall.bulletinBars[2]->text, "");
  EXPECT_EQ(mall.PageIndicator(), "1/1");
  // The featured items with their maximum uses; one missing from the catalogue is priced 0.
  EXPECT_EQ(mall.featuredCells[0]->Item(), kMallHeavy);
  EXPECT_EQ(mall.featuredCells[0]->price, 1);
  EXPECT_EQ(mall.featuredCells[0]->grade, 1);
  EXPECT_TRUE(mall.featuredCells[1]->empty);
  EXPECT_EQ(mall.featuredCells[2]->price, 0);
  const auto lines = mall.InformationLines();
  EXPECT_EQ(lines[1], GB("游戏点数:") + "1000");
  EXPECT_EQ(lines[2], GB("臂力") + ":20");
  EXPECT_EQ(lines[10], "0/100");
  EXPECT_EQ(mall.MembershipLevel(), 3);

  // A bar shows its notice's lines, the first without the lead byte its cut split; a bar without a
  // notice shows nothing.
  mall.ShowBulletin(0);
  ASSERT_NE(Mox_ShowHint, nullptr);
  EXPECT_EQ(Mox_ShowHint->lastLine, 3);
  EXPECT_EQ(Mox_ShowHint->lines[0], MallBulletinLongField().substr(0, 37));
  EXPECT_TRUE(mall.bulletinBars[0]->pressed);
  // Marked by hand: the first hint left 3 here, and a value of -1 after the next call proves that
  // the bar without a notice wrote no lines.
  Mox_ShowHint->lastLine = -1;
  mall.ShowBulletin(4);
  EXPECT_EQ(Mox_ShowHint->lastLine, -1);
  EXPECT_FALSE(mall.bulletinBars[0]->pressed);

  mall.CloseWindow();
  EXPECT_FALSE(mall.visible);
  EXPECT_FALSE(manager.modal);
}

TEST_F(MallStoreTest, AnEmptyCatalogueGivesThePlaceholdersAndKeepsTheBulletinTab) {
  MallCatalogue.clear();
  TMox_store& mall = Open();
  EXPECT_FALSE(mall.loaded);
  ASSERT_EQ(MallCatalogue.size(), 1u);
  ASSERT_EQ(MallCatalogue[0].series.size(), 1u);
  EXPECT_EQ(MallCatalogue[0].series[0].entries.size(), 1u);
  EXPECT_EQ(MallCatalogue[0].series[0].entries[0].itemId, 0);
  ASSERT_EQ(MallBulletins.size(), 1u);
  EXPECT_EQ(MallBulletins[0].lines.size(), 1u);
  ASSERT_EQ(mall.pageTable.size(), 2u);
  EXPECT_EQ(mall.pageTable[1].seriesCount, 1);
  EXPECT_EQ(mall.pageTable[1].series[0].goodsCount, 1);
  // The placeholder bracket has a row in the page table, yet its tab is refused because the
  // catalogue did not load.
  mall.SelectTab(1);
  EXPECT_EQ(mall.currentTab, 0);
  EXPECT_TRUE(mall.tabs[0]->selected);
  mall.AskQuantity(0);
  EXPECT_FALSE(mall.chosenGoods.has_value());
}

TEST_F(MallStoreTest, TabsSeriesAndGoodsPagesStayWithinTheCatalogue) {
  TMox_store& mall = Open();
  mall.SelectTab(1);
  EXPECT_EQ(mall.currentTab, 1);
  EXPECT_TRUE(mall.goodsCells[0]->visible);
  EXPECT_FALSE(mall.bulletinBars[0]->visible);
  EXPECT_EQ(mall.goodsCells[0]->Item(), kMallLight);
  EXPECT_EQ(mall.goodsCells[0]->grade, 5);
  EXPECT_EQ(mall.priceLabels[0].text, "30");
  EXPECT_EQ(mall.priceLabels[0].offset, (88 - 16) / 2);
  EXPECT_TRUE(mall.goodsCells[3]->empty);  // item 0
  EXPECT_EQ(mall.priceLabels[3].text, "");
  // A buy button stands only beside goods it can buy.
  EXPECT_TRUE(mall.buyButtons[0]->visible);
  EXPECT_FALSE(mall.buyButtons[3]->visible);
  EXPECT_EQ(mall.PageIndicator(), "1/3");
  EXPECT_TRUE(mall.seriesButtons[1]->visible);
  EXPECT_FALSE(mall.seriesButtons[2]->visible);
  EXPECT_FALSE(mall.seriesLeft->visible);
  EXPECT_FALSE(mall.seriesRight->visible);
  // The bulletin tab takes the prices away with the cells.
  mall.SelectTab(0);
  EXPECT_EQ(mall.priceLabels[0].text, "");
  EXPECT_TRUE(mall.bulletinBars[0]->visible);
  EXPECT_FALSE(mall.buyButtons[0]->visible);
  mall.SelectTab(1);

  // Argument 1 steps back and 2 steps on. Both stop at the ends: back from page 0 stays at 0, and
  // the third step on stays at index 2, shown as 3/3.
  mall.StepGoodsPage(1);
  EXPECT_EQ(mall.goodsPage, 0);
  for (int32_t i = 0; i < 3; ++i) mall.StepGoodsPage(2);
  EXPECT_EQ(mall.PageIndicator(), "3/3");
  EXPECT_FALSE(mall.goodsCells[4]->empty);
  EXPECT_TRUE(mall.goodsCells[5]->empty);
  EXPECT_EQ(mall.priceLabels[5].text, "");
  EXPECT_TRUE(mall.buyButtons[4]->visible);
  EXPECT_FALSE(mall.buyButtons[5]->visible);
  // Series count from 1, so 2 selects button 1. The page returns to 0; on page index 2 this series
  // of two goods would show nothing.
  mall.SelectSeries(2);
  EXPECT_EQ(mall.goodsPage, 0);
  EXPECT_TRUE(mall.seriesButtons[1]->selected);
  EXPECT_FALSE(mall.seriesButtons[0]->selected);
  EXPECT_EQ(mall.goodsCells[1]->Item(), kMallHeavy);
  EXPECT_TRUE(mall.goodsCells[2]->empty);
  EXPECT_TRUE(mall.buyButtons[1]->visible);
  EXPECT_FALSE(mall.buyButtons[2]->visible);

  // No bracket behind the fourth tab: the tab before stays.
  mall.SelectTab(4);
  EXPECT_EQ(mall.currentTab, 1);
  EXPECT_TRUE(mall.tabs[1]->selected);
  EXPECT_FALSE(mall.tabs[4]->selected);

  // Nine series make three pages; the last shows one button and no right arrow.
  mall.SelectTab(2);
  EXPECT_EQ(mall.pageTable[2].lastSeriesPage, 2);
  EXPECT_TRUE(mall.seriesRight->visible);
  // Each step selects the first series of the new page, counted from 1: page 2 gives 2 * 4 + 1 =
  // 9, and the step back to page 1 gives 1 * 4 + 1 = 5.
  for (int32_t i = 0; i < 3; ++i) mall.StepSeriesPage(2);
  EXPECT_EQ(mall.seriesPage, 2);
  EXPECT_EQ(mall.currentSeries, 9);
  EXPECT_EQ(mall.seriesButtons[0]->text, "S8");
  EXPECT_FALSE(mall.seriesButtons[1]->visible);
  EXPECT_FALSE(mall.seriesRight->visible);
  EXPECT_TRUE(mall.seriesLeft->visible);
  mall.StepSeriesPage(1);
  EXPECT_EQ(mall.currentSeries, 5);
}

TEST_F(MallStoreTest, TheCartChecksTheLimitBeforeTheLoadAndThePoints) {
  TMox_store& mall = Open();
  mall.SelectTab(1);
  mall.AskQuantity(0);
  EXPECT_EQ(input.text, Format(GB("请输入要购买[%s]的数量，数量不能大于%d个").c_str(), "light", 50));
  EXPECT_EQ(manager.modalWindow, &input);
  input.numberAnswer(true, 0);  // passes the checks, adds nothing
  EXPECT_EQ(manager.modalWindow, &mall);
  EXPECT_EQ(mall.cartCount, 0);
  EXPECT_TRUE(Notices().empty());

  // `series` counts from 1 and `cell` from 0. An empty `notice` means the goods are accepted, and
  // `count` is the whole cart after the row, not the row's own share.
  struct Case {
    int32_t series;
    int32_t cell;
    int32_t quantity;
    std::string notice;
    int32_t count;
  };
  const std::string limit = GB("超出商城可购买上限！");
  // The cart is kept from row to row, so their order matters. INT_MAX must fail on the limit,
  // before a product such as INT_MAX * 30 could overflow. 34 light goods cost 1020 of 1000 points
  // but weigh just 68; 4 heavy ones weigh 120 of 100 but cost 4. With 3 heavy in the cart (90), 18
  // light would make 126, while 5 reach exactly 100 and pass. Weightless free goods then test the
  // limit alone: 48 + 3 is refused, 48 + 2 fills it.
  const Case cases[] = {
      {1, 0, INT_MAX, limit, 0},
      {1, 0, 34, GB("游戏点数不足"), 0},
      {2, 1, 4, GB("超出负重"), 0},
      {2, 1, 3, "", 3},
      {1, 0, 18, GB("超出负重"), 3},
      {1, 0, 5, "", 8},
      {2, 0, 40, "", 48},
      {2, 0, 3, limit, 48},
      {2, 0, 2, "", 50},
      {2, 0, 1, limit, 50},
  };
  for (const Case& c : cases) {
    mall.SelectSeries(c.series);
    Put(c.cell, c.quantity);
    const std::vector<std::string> told = Notices();
    EXPECT_EQ(told, c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice})
        << c.quantity;
    EXPECT_EQ(mall.cartCount, c.count) << c.quantity;
  }
  EXPECT_EQ(mall.cartWeight, 3u * 30 + 5 * 2);
  EXPECT_EQ(mall.cartTotal, 3u * 1 + 5 * 30);
  EXPECT_EQ(mall.InformationLines()[10], "100/100");
  // The cart shows five entries a row and scrolls by rows, so the last row of 50 entries is (50 -
  // 1) / 5 = 9.
  EXPECT_EQ(mall.cartScroll->maximum, 9);
  // A cancelled input changes nothing.
  Put(0, -1);
  EXPECT_EQ(mall.cartCount, 50);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(MallStoreTest, RemovingMovesTheLaterEntriesDownAndClearingShowsTheCartFromTheTop) {
  TMox_store& mall = Open();
  mall.SelectTab(1);
  mall.SelectSeries(2);
  Put(1, 2);  // heavy, entries 0 and 1
  mall.SelectSeries(1);
  Put(0, 10);  // light, entries 2..11
  EXPECT_EQ(mall.cartScroll->maximum, 2);
  EXPECT_EQ(mall.cartCells[0]->Item(), kMallHeavy);
  EXPECT_EQ(mall.cartCells[0]->kind, TMox_ItemImage::kShopPrice);
  EXPECT_TRUE(mall.cartCells[12]->empty);
  mall.RemoveFromCart(1);
  EXPECT_EQ(mall.cartCount, 11);
  EXPECT_EQ(mall.cartTotal, 1u + 10 * 30);
  EXPECT_EQ(mall.cartWeight, 30u + 10 * 2);
  EXPECT_EQ(mall.cartCells[1]->Item(), kMallLight);
  mall.RemoveFromCart(20);  // beyond the count
  EXPECT_EQ(mall.cartCount, 11);
  // One step moves the view by five entries. Of the 11 left, entries 5 to 10 fill cells 0 to 5,
  // and cell 6 is empty.
  mall.cartScroll->StepDown();
  EXPECT_EQ(mall.cartCells[0]->Item(), kMallLight);
  EXPECT_TRUE(mall.cartCells[6]->empty);
  mall.RemoveFromCart(1);  // entry 5
  EXPECT_EQ(mall.cartCount, 10);
  mall.ClearCart();
  // Without the return to the top, the next single entry would lie above the visible rows and cell
  // 0 would stay empty.
  EXPECT_EQ(mall.cartScroll->position, 0);
  EXPECT_EQ(mall.cartTotal, 0u);
  Put(0, 1);
  EXPECT_EQ(mall.cartCells[0]->Item(), kMallLight);
}

TEST_F(MallStoreTest, BuyingSendsEachItemOnceWithItsCountAndClosesTheWindow) {
  TMox_store& mall = Open();
  // An empty cart sends nothing but still closes the window, which is why it is opened again and
  // the goods tab chosen anew.
  mall.Buy();
  EXPECT_EQ(SentHex(), "");
  EXPECT_FALSE(mall.visible);
  mall.OpenAndRequest();
  Sent();
  mall.SelectTab(1);
  Put(0, 1);
  mall.SelectSeries(2);
  Put(1, 1);
  mall.SelectSeries(1);
  Put(0, 1);
  mall.Buy();
  // After the two leading bytes, each item takes four: its number and its count, low byte first.
  // 30001 is 0x7531, so 31 75, and its two separate purchases are merged into 02 00; 30003 follows
  // once with 01 00.
  EXPECT_EQ(SentHex(), "9F 33 31 75 02 00 33 75 01 00");
  EXPECT_FALSE(mall.visible);
  EXPECT_FALSE(manager.modal);
  EXPECT_EQ(mall.cartCount, 0);
  EXPECT_EQ(mall.cart[0].item, 0);
}

TEST_F(MallStoreTest, ACouponInTheBagsAsksFirstWithTheOrderAsItsTag) {
  role.AddItem(TMox_store::kCouponItem, 0, 1, 0);
  TMox_store& mall = Open();
  mall.SelectTab(1);
  Put(0, 2);
  mall.Buy();
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(question.text, GB("是否使用商城「八折」优待卷？"));
  // The length is given because the tag holds a zero byte, at which a plain literal would end and
  // lose the fourth byte.
  EXPECT_EQ(question.textTag, std::string("\x31\x75\x02\x00", 4));
  EXPECT_EQ(manager.modalWindow, &question);
  // Refusing the coupon does not cancel the purchase. The order goes out although the answer
  // brings an empty tag, so it comes from the remembered order, which is emptied afterwards.
  question.textTagAnswer(false, "");
  EXPECT_EQ(SentHex(), "9F 33 31 75 02 00");
  EXPECT_TRUE(mall.rememberedOrder.empty());

  mall.OpenAndRequest();
  Sent();
  mall.SelectTab(1);
  Put(0, 1);
  mall.Buy();
  question.textTagAnswer(true, question.textTag);
  EXPECT_EQ(SentHex(), "9F 33 31 75 01 00");
}

}  // namespace

// The point-card market: the list read as whole rows with names cut to their field, the row texts and the
// scrolling, the selection dropped with a new list, Buy's guards and messages, the withdrawal by the first
// own offer, the text-button clicks, and the window freed through the window manager's queue.
#include "features/commerce/point_card_market.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/commerce/card_offer_forms.h"
#include "link/msg_sender.h"
#include "support/catalogue_test.h"
#include "support/scoped_global.h"
#include "ui/editor.h"
#include "ui/scroll_bars.h"
#include "ui/window_manager.h"

namespace {

// Given to the fake role in SetUp, so a row whose seller is 777 counts as the player's own offer;
// MarketRows starts its sellers at 2000 and so holds none.
constexpr uint32_t kMarketOwnId = 777;

struct MarketRowFields {
  int32_t seller = 1001;
  uint16_t points = 100;
  uint16_t days = 30;
  int32_t price = 5000;
  uint16_t count = 0;
  uint16_t item = 0;
  uint8_t nameLength = 3;
  std::string name = "Ann";
  uint8_t kind = 0;
};

// Packs one offer as 37 bytes: 20 bytes of numbers ending in the name length, a 16-byte name field
// and the kind byte. The length byte is written as given, not computed from the name, so a test
// can make the two disagree.
std::string MarketRow(const MarketRowFields& f) {
  std::string row =
      Tqo_MsgSender::DWordToBytes(static_cast<uint32_t>(f.seller)) + Tqo_MsgSender::WordToBytes(f.points) +
      Tqo_MsgSender::WordToBytes(f.days) + Tqo_MsgSender::DWordToBytes(static_cast<uint32_t>(f.price)) +
      Tqo_MsgSender::WordToBytes(f.count) + Tqo_MsgSender::WordToBytes(f.item) +
      Tqo_MsgSender::WordToBytes(0) + std::string(1, '\0') + std::string(1, static_cast<char>(f.nameLength));
  std::string name = f.name;
  // The field keeps its width whatever the name: "Ann" gains 13 spaces and a longer name is cut.
  // Without this the kind byte would move and the next row would start at the wrong offset.
  name.resize(16, ' ');
  return row + name + std::string(1, static_cast<char>(f.kind));
}

// Names count from 1 while sellers count from 2000, so offer index 6 is "s7". The length byte
// stays 3 even for two-letter names and takes in one padding space, which the row text "1.s7" must
// not show.
std::string MarketRows(int32_t count) {
  std::string rows;
  for (int32_t i = 0; i < count; ++i) rows += MarketRow({.seller = 2000 + i, .name = Format("s%d", i + 1)});
  return rows;
}

// Supplies the window manager, role and notices the market reaches through globals. Each scope is
// declared after the object it points at, so it is destroyed first and the global doesn't outlive
// its target.
class PointCardMarketTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    role.OwnId = kMarketOwnId;
  }
  void TearDown() override {
    // Windows closed during the test are already out of their globals and wait in the manager's
    // queue, so they are flushed here. The loop then handles the ones still open, unregistering
    // each before deleting it so that the manager keeps no dangling pointer.
    manager.FlushQueues();
    for (Tqo_GrBasic* window : {static_cast<Tqo_GrBasic*>(zeb_MonthCard_info_type),
                                static_cast<Tqo_GrBasic*>(zeb_InputPriceForm)}) {
      if (window == nullptr) continue;
      manager.RemoveWindow(window);
      delete window;
    }
    CatalogueTest::TearDown();
  }
  // Dereferences the global, so call it only between receiving a list and the window closing; a
  // purchase that goes through sets the global to null.
  Tzeb_MonthCard_info_type& Market() { return *zeb_MonthCard_info_type; }
  // A press on the text button's rectangle (screen coordinates).
  void PressTextButton(int32_t x) { Market().MouseDown({}, x, 460); }

  TickerNotices notices;
  Tqo_MenuHandler manager;
  Tqo_Role role;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
};

TEST_F(PointCardMarketTest, TheListTakesWholeRowsCutsLongNamesAndIsShown) {
  const std::string longName =
      MarketRow({.seller = 5, .nameLength = 200, .name = "ABCDEFGHIJKLMNOP", .kind = 1});
  // The last piece is 36 bytes, one short of a row, so three pieces must give a rowCount of 2.
  const std::string rows = MarketRow({.price = -1, .item = 0}) + longName + longName.substr(0, 36);
  ReceivePointCardMarket(rows);
  ASSERT_NE(zeb_MonthCard_info_type, nullptr);
  EXPECT_EQ(manager.windows.IndexOf(zeb_MonthCard_info_type) >= 0, true);
  EXPECT_TRUE(Market().visible);
  ASSERT_EQ(Market().rowCount, 2);
  EXPECT_EQ(Market().visibleRows, 2);
  EXPECT_EQ(Market().offers[0].price, -1);
  EXPECT_EQ(Market().offers[1].sellerName, "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(Market().offers[1].kind, 1);
  const auto texts = Market().RowTexts(1, false);
  EXPECT_EQ(texts[0].text, "2.ABCDEFGHIJKLMNOP");
  // Numbers are right-aligned at 8 pixels a character: "100" starts at 224 - 24 = 200, and the
  // price 5000 below at 374 - 32 = 342.
  EXPECT_EQ(texts[1].x, 224 - 8 * 3);
  EXPECT_EQ(texts[1].text, "100 " + GB("点"));
  EXPECT_EQ(texts[3].x, 374 - 8 * 4);
  EXPECT_EQ(texts[4].text, GB("无"));
  EXPECT_EQ(texts[4].x, 424);
  EXPECT_EQ(Market().RowTexts(0, false)[3].text, "-1 " + GB("两"));

  ReceivePointCardMarket({});
  EXPECT_EQ(Market().rowCount, 0);
  // With no offers Buy does nothing at all, while a filled list without a selection brings up a
  // notice, as the scrolling test shows.
  Market().Buy();
  EXPECT_TRUE(notices.texts.empty());
  EXPECT_EQ(SentHex(), "");
}

TEST_F(PointCardMarketTest, ScrollingKeepsScreenNumbersAndANewListKeepsTheTopRowButDropsTheSelection) {
  ReceivePointCardMarket(MarketRows(20));
  // Ten steps are more than 20 offers allow: the top row stops at 6, leaving the last 14 offers on
  // screen.
  for (int32_t i = 0; i < 10; ++i) Market().ScrollDown();
  EXPECT_EQ(Market().topRow, 6);
  EXPECT_EQ(Market().thumb->Position(), Tzeb_MonthCard_info_type::kThumbBottom);
  EXPECT_EQ(Market().RowTexts(0, false)[0].text, "1.s7");
  Market().ScrollUp();
  // One step back from the end is 5 of 6 steps, and integer division gives 42 + 1515 / 6 = 294.
  EXPECT_EQ(Market().thumb->Position(), 42 + 303 * 5 / 6);
  Market().ScrollDown();

  // A click on the third screen row selects offer 9.
  const int32_t rowY = Market().top + 80 + 21 * 2 + 3;
  // The click lands 3 pixels into screen row index 2; adding the top row 6 gives offer index 8.
  Market().MouseDown({}, Market().left + 100, rowY);
  EXPECT_EQ(Market().selectedRow, 8);

  ReceivePointCardMarket(MarketRows(15));
  // The top row is kept, so only 15 - 6 = 9 of the new offers are visible.
  EXPECT_EQ(Market().topRow, 6);
  EXPECT_EQ(Market().visibleRows, 9);
  EXPECT_EQ(Market().selectedRow, -1);
  PressTextButton(560);  // Buy
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("请选择欲购买的储值卡")});
  EXPECT_EQ(SentHex(), "");
}

TEST_F(PointCardMarketTest, BuyChecksMoneyItemAndSellerThenSendsByKindAndCloses) {
  // The row's own fields; the others keep MarketRowFields' defaults.
  struct Case {
    const char* name;
    int32_t seller, price;
    uint8_t kind;
    uint16_t count, item;
    uint32_t money;
    const char* sent;
    bool refused;
  };
  // The seller goes out as four bytes, low byte first, so 0x0102 becomes 02 01 00 00. Kind 0 sends
  // 9B 3D and kind 1 sends 9B 43. Having exactly the price is enough, and one less is refused.
  const Case cases[] = {
      {"kind 0 with just the money", 0x0102, 5000, 0, 0, 0, 5000, "9B 3D 02 01 00 00", false},
      {"kind 1", 0x0102, 5000, 1, 0, 0, 9000, "9B 43 02 01 00 00", false},
      {"a negative price asks no money", 9, -5, 0, 0, 0, 0, "9B 3D 09 00 00 00", false},
      {"kind 2 closes silently", 9, 0, 2, 0, 0, 0, "", false},
      {"money short by one", 1001, 5000, 0, 0, 0, 4999, "", true},
      {"required item not held", 1001, 0, 0, 2, 11001, 100, "", true},
      {"no seller", 0, 0, 0, 0, 0, 100, "", true},
  };
  for (const Case& c : cases) {
    role.Money = c.money;
    MarketRowFields row;
    row.seller = c.seller;
    row.price = c.price;
    row.kind = c.kind;
    row.count = c.count;
    row.item = c.item;
    ReceivePointCardMarket(MarketRow(row));
    // Set in each round because receiving a list drops the selection.
    Market().selectedRow = 0;
    // Saved before Buy, since a purchase clears the global and the old address is still needed to
    // look the window up in the manager.
    Tzeb_MonthCard_info_type* market = zeb_MonthCard_info_type;
    Market().Buy();
    EXPECT_EQ(SentHex(), c.sent) << c.name;
    if (c.refused) {
      EXPECT_EQ(notices.texts, std::vector<std::string>{GB("金额或所需物品数量不足")}) << c.name;
      EXPECT_EQ(zeb_MonthCard_info_type, market) << c.name;
    } else {
      EXPECT_TRUE(notices.texts.empty()) << c.name;
      EXPECT_EQ(zeb_MonthCard_info_type, nullptr) << c.name;
      EXPECT_EQ(manager.windows.IndexOf(market), -1) << c.name;
    }
    notices.texts.clear();
    // Frees the window closed in this round before the next list arrives.
    manager.FlushQueues();
  }
}

TEST_F(PointCardMarketTest, WithdrawalFollowsTheFirstOwnOfferAndTheSellButtonOpensTheOfferWindow) {
  ReceivePointCardMarket(MarketRow({.seller = 5}));
  PressTextButton(480);  // withdraw
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("你并未贩卖储值卡")});
  EXPECT_NE(zeb_MonthCard_info_type, nullptr);

  PressTextButton(350);  // offer a card: the market stays open under the modal offer window
  ASSERT_NE(zeb_InputPriceForm, nullptr);
  EXPECT_EQ(manager.modalWindow, zeb_InputPriceForm);
  EXPECT_EQ(manager.focused, zeb_InputPriceForm->cardNumberEditor);
  EXPECT_NE(zeb_MonthCard_info_type, nullptr);

  const int32_t own = static_cast<int32_t>(kMarketOwnId);
  // Two own offers of different kinds follow a foreign one. The packet must come from the kind 1
  // row because it stands first.
  ReceivePointCardMarket(MarketRow({.seller = 5}) + MarketRow({.seller = own, .kind = 1}) +
                         MarketRow({.seller = own, .kind = 0}));
  Market().CancelSale();
  EXPECT_EQ(SentHex(), "9B 42");
  EXPECT_EQ(zeb_MonthCard_info_type, nullptr);
}

}  // namespace

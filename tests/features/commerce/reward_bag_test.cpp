// The reward bag: the refill's free places and its once-a-minute limit with the window's countdown, the
// contents message (clear flag, records shorter than 16 bytes skipped, a count larger than the body),
// claim results that remove every entry of a key and move the rest up, and the list's claim clicks with
// their 1-based entry numbers and 2000 ms limit.
#include "features/commerce/reward_bag.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/format.h"
#include "common/message_fields.h"
#include "common/timers.h"
#include "features/commerce/commerce_live.h"
#include "services/hud_services.h"
#include "support/bank_bodies.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"
#include "support/item_table_fixture.h"
#include "support/scoped_global.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t kRewardGem = 101;

class RewardBagTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    items.Add({.id = kRewardGem, .kind = 1, .maxUses = 1, .weight = 1, .name = "Gem"});
    FrameTick = 500000;
    CreateRewardBag();
  }
  void TearDown() override {
    FreeRewardBag();
    manager.FlushQueues();
    CatalogueTest::TearDown();
  }
  TVO_BackHandle& Bag() { return *VO_BackHandle; }
  void Fill(int32_t n) {
    for (int32_t i = 1; i <= n; ++i) Bag().AddEntry({static_cast<uint32_t>(i), 0, kRewardGem, 1});
  }
  void Deliver(std::string body) { RewardBagMessage(body); }

  // The ticker notices posted since the last call.
  std::vector<std::string> Notices() { return std::exchange(hud.texts, std::vector<std::string>{}); }

  ItemTableFixture items;
  TickerNotices hud;  // HudServices while it lives
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
};

TEST_F(RewardBagTest, ARefillNeedsTwentyFreePlacesAndAMinute) {
  Fill(31);
  Bag().RequestRefresh();
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("背包已有物品,暂时无法刷新")});
  EXPECT_TRUE(Sent().empty());
  Bag().RemoveEntries(31);
  EXPECT_EQ(TVO_BackFormReciveObj::RefreshTimeText(), GB("刷新时间:可刷新"));
  Bag().RequestRefresh();
  EXPECT_EQ(SentHex(), "C1 01 03 14");
  FrameTick += 30000;
  Bag().RequestRefresh();
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("还未到刷新时间")});
  EXPECT_EQ(TVO_BackFormReciveObj::RefreshTimeText(), GB("刷新时间:") + "30" + GB("秒"));
  FrameTick += 29999;
  EXPECT_EQ(TVO_BackFormReciveObj::RefreshTimeText(), GB("刷新时间:") + "1" + GB("秒"));
  FrameTick += 2;
  EXPECT_EQ(TVO_BackFormReciveObj::RefreshTimeText(), GB("刷新时间:可刷新"));
  // The refresh button itself takes a press at most every 2000 ms.
  Bag().window->RefreshClicked();
  EXPECT_EQ(SentHex(), "C1 01 03 14");
  Bag().window->RefreshClicked();
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("还未到刷新时间")});
}

TEST_F(RewardBagTest, TheFirstOpenAsksForARefillAndLaterOpensRedrawTheList) {
  Bag().Open();
  EXPECT_TRUE(Bag().window->visible);
  EXPECT_EQ(manager.modalWindow, Bag().window);
  EXPECT_EQ(SentHex(), "C1 01 03 32");
  Fill(2);
  Bag().Open();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Bag().window->list->lines, std::vector<std::string>(2, Format("%-15s", "Gem") + " X 1"));
}

TEST_F(RewardBagTest, ContentsSkipShortRecordsAndStopAtTheBodysEnd) {
  Fill(3);
  struct Case {
    const char* name;
    std::string body;
    int32_t stored;
    std::vector<std::string> told;
  };
  const RewardRecordFields whole{.key = 8, .item = kRewardGem, .count = 5};
  const RewardRecordFields twelve{.key = 7, .item = kRewardGem, .count = 2, .length = 12};
  const std::vector<Case> cases = {
      {"clear flag 0 changes nothing", RewardContentsBody(0, 1, {whole}), 3, {}},
      {"cleared without records", RewardContentsBody(1, 0, {}), 0, {GB("您没有任何物品")}},
      {"a 12-byte record is skipped", RewardContentsBody(1, 2, {twelve, whole}), 1, {}},
      {"only a short record",
       RewardContentsBody(1, 1, {twelve}),
       0,
       {GB("您没有任何物品"), GB("您没有任何物品")}},
      {"a count beyond the body", RewardContentsBody(1, 500, {whole}), 1, {}},
      {"a record cut short", CutShortBody(RewardContentsBody(1, 2, {whole, whole})), 1, {}},
      {"a contents message cut before its count",
       CutShortBody(CutShortBody(RewardContentsBody(1, 0, {}))),
       0,
       {GB("您没有任何物品")}},
  };
  for (const Case& c : cases) {
    Deliver(c.body);
    EXPECT_EQ(Bag().storedCount, c.stored) << c.name;
    EXPECT_EQ(Notices(), c.told) << c.name;
    EXPECT_EQ(Bag().window->list->LineCount(), c.stored) << c.name;
  }
  Deliver(std::string("\x01\x02", 2));
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("还未到刷新时间")});
}

TEST_F(RewardBagTest, AClaimRemovesEveryEntryOfItsKeyAndMovesTheRestUp) {
  for (uint32_t key : {11u, 5u, 12u, 13u, 5u, 14u}) Bag().AddEntry({key, 0, kRewardGem, key});
  Deliver(RewardClaimBody(5));
  ASSERT_EQ(Bag().storedCount, 4);
  for (int32_t n = 1; n <= 4; ++n)
    EXPECT_EQ(Bag().Entry(n).key, (std::vector<uint32_t>{11, 12, 13, 14}[n - 1]));
  EXPECT_EQ(Bag().Entry(5).key, 0u);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("恭喜您领取了") + "Gem*5"});
  // A key of 0 or below, or no entry of it: nothing.
  for (uint32_t key : {0u, 0xFFFFFFFDu, 99u}) Deliver(RewardClaimBody(key));
  EXPECT_EQ(Bag().storedCount, 4);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(RewardBagTest, AClickClaimsTheLinesEntryByItsNumberAtMostEveryTwoSeconds) {
  Fill(3);
  Bag().Open();  // the first open asks for a refill, the second shows the entries
  Bag().Open();
  Sent();
  TVO_ListBoxBack& list = *Bag().window->list;
  const TPoint at = list.ScreenPosition();
  const int32_t x = at.X + TVO_BankListBox::kTextIndent + 2;
  const int32_t third = at.Y + TVO_BankListBox::kLinesTop + 2 * list.rowHeight + 2;
  list.MouseDown({}, x, third);
  EXPECT_EQ(SentHex(), "C1 01 02 03 00 00 00 03");
  FrameTick += 1999;
  list.MouseDown({}, x, third);
  EXPECT_TRUE(Sent().empty());
  FrameTick += 1;
  list.MouseDown({}, at.X + 300, third);  // beside the lines: the entry selected before
  EXPECT_EQ(SentHex(), "C1 01 02 03 00 00 00 03");
  // A battle closes the window: hidden at the next flush, no longer modal.
  CommerceLive().CloseRewardBag();
  manager.FlushQueues();
  EXPECT_FALSE(Bag().window->visible);
  EXPECT_FALSE(manager.modal);
}

}  // namespace

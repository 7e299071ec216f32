// The famous-clan battle's windows: the slot window's reading of the slot table, its rows and the slot
// list; the camp window's opener and joiner roles, start, battlefield, countdown and closing messages;
// the shop's spoils-money check and purchase.
#include "battle/events/famous_fight_windows.h"

#include <gtest/gtest.h>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "support/battle_choice_bodies.h"
#include "support/event_window_test.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/window_manager.h"

namespace {

class FamousWindowsTest : public EventWindowTest {
 protected:
  // Builds the bytes of one slot record. Records can be joined with + into a table, since the
  // reader takes them one after another; the three camp numbers are added up into the slot's
  // Count.
  static std::string Slot(uint8_t slot, int32_t opener, uint8_t a, uint8_t b, uint8_t c,
                          uint8_t started = 0) {
    return FamousSlotRecordBytes({slot, opener, {a, b, c}, started});
  }
};
TEST_F(FamousWindowsTest, TheSlotTableStopsAtTheFirstRecordThatBreaksABound) {
  struct Case {
    const char* name;
    std::string bad;
  };
  // Each table puts the bad record between two good ones, so a case shows both that slot 2 is kept
  // and that slot 3 is never reached. The last case breaks the bound by its sum alone: 200 + 50 +
  // 6 = 256.
  for (const Case& c :
       {Case{"slot 11", Slot(11, 5, 1, 1, 1)}, Case{"slot 0", Slot(0, 5, 1, 1, 1)},
        Case{"negative opener", Slot(4, -1, 1, 1, 1)}, Case{"256 players", Slot(4, 5, 200, 50, 6)}}) {
    Tzeb_SelFamousFight_Num& window = CreateMatchPicker();
    window.LoadMatches(Slot(2, 77, 3, 4, 5, 1) + c.bad + Slot(3, 88, 1, 0, 0));
    // Matches counts from 0, so slot 2 is found at index 1. Its Count is 3 + 4 + 5 = 12.
    EXPECT_EQ(window.Matches[1].OpenerId, 77) << c.name;
    EXPECT_EQ(window.Matches[1].Count, 12) << c.name;
    EXPECT_EQ(window.Matches[1].Started, 1) << c.name;
    EXPECT_EQ(window.Matches[2].OpenerId, 0) << c.name << ": the reading stopped";
    // Index 3 is slot 4, the one named by two of the bad records: a record that breaks a bound is
    // not stored either.
    EXPECT_EQ(window.Matches[3].OpenerId, 0) << c.name;
  }
  Tzeb_SelFamousFight_Num& window = CreateMatchPicker();
  window.LoadMatches(Slot(4, 5, 200, 50, 5));
  EXPECT_EQ(window.Matches[3].Count, 255) << "255 players still fit";
}

TEST_F(FamousWindowsTest, TheSlotWindowOpensOrJoinsTheChosenSlot) {
  Tzeb_SelFamousFight_Num& window = CreateMatchPicker();
  // Indexes 2 and 4 are slots 3 and 5. Slot 1, chosen at first, stays without an opener, so the
  // join just below is refused with a notice and sends nothing.
  window.Matches[2] = {.OpenerId = 77, .OpenerName = "ann", .Count = 3};
  window.Matches[4] = {.OpenerId = 88, .OpenerName = "bo", .Count = 3, .Started = 1};
  window.PickRow(2);
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("尚未有人开启名门之战！")});
  EXPECT_EQ(SentHex(), "");

  window.ShowSlotList();
  ASSERT_NE(window.SlotList, nullptr);
  Tzeb_RankPop& list = *window.SlotList;
  // Slot 5 has begun: refused, slot 1 stays chosen; slot 3 is taken.
  list.MouseDown({}, list.left + 12, list.top + 4 + 20 * 4);
  EXPECT_EQ(window.ChosenSlot, 1);
  EXPECT_EQ(notices.texts.back(), GB("该场次已开战"));
  // Rows are 20 high from top + 4, so the third row covers slot 3, and a click 14 below its start
  // still hits it.
  list.MouseDown({}, list.left + 27, list.top + 4 + 20 * 2 + 14);
  EXPECT_EQ(window.ChosenSlot, 3);
  // The height is still inside slot 3's row (4 + 20 * 2 = 44). Only the column differs, one to the
  // right of the click that hit, and 0 means no slot.
  EXPECT_EQ(list.SlotAt(list.left + 28, list.top + 44), 0);

  // Joining sends the chosen slot as the last byte and closes the window. Opening, tried below in
  // a new window, sends no slot number.
  window.PickRow(2);
  EXPECT_EQ(SentHex(), "31 17 03");
  EXPECT_EQ(zeb_SelFamousFight_Num, nullptr);

  CreateMatchPicker().PickRow(1);
  EXPECT_EQ(SentHex(), "31 16");
  EXPECT_EQ(zeb_SelFamousFight_Num, nullptr);
}

TEST_F(FamousWindowsTest, TheOpenerKeepsCampOneAndStartsOnlyWithOtherCampsManned) {
  Tzeb_FamousFight& window = CreateCampWindow();
  window.ShowWindow();
  // The opener's id and the match number must be set before ApplyRole, which picks the opener's
  // role because the id equals the player's own.
  window.OpenerId = kEventOwnId;
  window.MatchNumber = 6;
  window.ApplyRole();
  EXPECT_EQ(window.ChosenCamp, 1);
  EXPECT_FALSE(window.JoinButton->visible);
  EXPECT_FALSE(window.CampButtons[1]->visible);
  EXPECT_TRUE(window.StartButton->visible);
  // The battlefield already chosen sends nothing; the other one is asked for.
  window.ChooseBattlefield(1);
  window.ChooseBattlefield(2);
  // One message for two calls: choosing battlefield 1 again added nothing. The third byte is the
  // match number, 6.
  EXPECT_EQ(SentHex(), "31 1A 06 D7 06");

  window.Start();
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("其他阵营人数不足")});
  // A member in the opener's own camp does not count as an opponent, so the next start is refused
  // as well. The first member in camp 3 is enough.
  window.PlaceMember(1, 55, "own camp");
  window.Start();
  EXPECT_EQ(SentHex(), "");
  window.PlaceMember(3, 56, "third camp");
  window.Start();
  EXPECT_EQ(SentHex(), "31 1B 06 02") << "no cancel message after the start";
  EXPECT_EQ(zeb_FamousFight, nullptr);
}

TEST_F(FamousWindowsTest, AJoinersWindowHidesTheOpenersButtonsAndLeavesOnlyWithAChosenCamp) {
  // OpenerId is left as created and does not match the own id, so ApplyRole makes this player a
  // joiner.
  Tzeb_FamousFight& window = CreateCampWindow();
  window.ShowWindow();
  window.MatchNumber = 4;
  window.ApplyRole();
  EXPECT_FALSE(window.StartButton->visible);
  EXPECT_FALSE(window.FieldButtons[0]->visible);
  EXPECT_TRUE(window.JoinButton->visible);
  window.ChooseBattlefield(2);
  window.Start();
  EXPECT_EQ(SentHex(), "") << "the opener's controls do nothing for a joiner";
  window.ChooseCamp(2);
  // The message ends with the match number and the camp. Joining leaves the window open, so
  // closing it afterwards can still send the leave message.
  window.Join();
  EXPECT_EQ(SentHex(), "31 18 04 02");
  window.CloseWindow();
  EXPECT_EQ(SentHex(), "31 19 04");

  CreateCampWindow().CloseWindow();
  EXPECT_EQ(SentHex(), "") << "no camp chosen: nothing to leave";

  Tzeb_FamousFight& listed = CreateCampWindow();
  listed.MatchNumber = 4;
  // The own id is placed in the camp's list directly, without ChooseCamp. This shows that closing
  // looks at the chosen camp and not at the member lists.
  listed.PlaceMember(1, FamousOwnId(), "me");
  listed.CloseWindow();
  EXPECT_EQ(SentHex(), "") << "standing in a camp without choosing one sends no leave either";
}

TEST_F(FamousWindowsTest, TheTitlePicturesFollowTheInterfaceLanguage) {
  // The language is a global that other tests read too, so it is put back at the end. The checks
  // are EXPECT because a failing ASSERT would return before that.
  const int32_t saved = ChineseType;
  ChineseType = 0;
  EXPECT_EQ(Tzeb_FamousFight::TitlePictureName(3), "Famous3s");
  ChineseType = 1;
  EXPECT_EQ(Tzeb_FamousFight::TitlePictureName(3), "Famous3");
  ChineseType = saved;
}

TEST_F(FamousWindowsTest, TheCountdownTextAndItsStep) {
  Tzeb_FamousFight& window = CreateCampWindow();
  window.ShowWindow();
  struct Case {
    int32_t seconds;
    std::string text;
  };
  // Seconds are written without a leading zero, and 60 already turns into one minute and 0
  // seconds.
  for (const Case& c :
       {Case{60, "1" + GB("分") + "0"}, Case{59, "0" + GB("分") + "59"}, Case{0, "0" + GB("分") + "0"}}) {
    window.SecondsLeft = c.seconds;
    EXPECT_EQ(window.CountdownText(), GB("离开战时间剩余:") + c.text + GB("秒"));
  }
  window.SecondsLeft = 10;
  // A step needs more than 1000 ticks since the last one: 6000 - 5000 = 1000 changes nothing, 6001
  // takes one second off and becomes the new starting point.
  window.CountdownTick = 5000;
  window.TickCountdown(6000);
  EXPECT_EQ(window.SecondsLeft, 10);
  window.TickCountdown(6001);
  EXPECT_EQ(window.SecondsLeft, 9);
  EXPECT_EQ(window.CountdownTick, 6001u);
}

TEST_F(FamousWindowsTest, TheShopSellsOnlyWhatTheSpoilsMoneyPays) {
  OpenFamousBuyItem();
  ASSERT_NE(zeb_Famous_BuyItem, nullptr);
  Tzeb_Famous_BuyItem& shop = *zeb_Famous_BuyItem;
  shop.Buy();
  EXPECT_EQ(SentHex(), "") << "nothing selected";
  shop.Selected = 1;
  // 49 is refused and 50 is accepted, so money equal to the price is enough. A refusal keeps the
  // shop open, a purchase closes it.
  role.Events.SpoilsGold = 49;
  shop.Buy();
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("战利金金额不足")});
  EXPECT_EQ(zeb_Famous_BuyItem, &shop);
  role.Events.SpoilsGold = 50;
  shop.Buy();
  EXPECT_EQ(SentHex(), "31 1C 03 97 6D");
  EXPECT_EQ(zeb_Famous_BuyItem, nullptr);
}

}  // namespace

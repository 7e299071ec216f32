// The dice tables and the number lottery (154, 155, 171, 164, 165, 166) against the real own character
// and scene controller, with the panels and the lock-list window recorded: entering a table, the
// locked-player list and its bad records, the single throw's win, the group wager's seats, stake and
// pot, the lottery's money, tickets and chat line, and bodies cut short.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "features/games/dice_tables.h"
#include "services/gm_tool_services.h"
#include "services/mini_game_services.h"
#include "services/scene_services.h"
#include "shell/game_set.h"
#include "support/byte_builder.h"
#include "support/null_gm_tool_services.h"
#include "support/null_mini_game_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

// The own character's id. The wager test seats it beside other ids, because the own confirmation
// and the own throw lead to different states than another member's.
constexpr int32_t kDiceOwn = 500;
constexpr uint16_t kDiceScene = 1001;

// Builds the body from an iterator pair instead of a C string, so zero bytes inside a message are
// kept and counted in its length.
std::string DiceBytes(std::initializer_list<uint8_t> bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// The slots of bag 3 in use that hold the item.
int32_t DiceSlotsHolding(uint16_t item) {
  // BagLength is indexed from 0 while BagAt takes the bag's number, so BagLength[2] and BagAt(3)
  // speak of the same bag. Slots past the length are not looked at, even if they still hold an
  // item.
  int32_t count = 0;
  for (int32_t slot = 0; slot < qo_Role->BagLength[2]; ++slot)
    count += qo_Role->BagAt(3)[static_cast<size_t>(slot)].item == item;
  return count;
}

class DiceRecordingChatHud : public NoticeRecordingHud {
 public:
  void AddChatLine(const std::string& text, uint8_t kind, int32_t /*value*/, bool /*checkLinks*/) override {
    // The kind goes in front as a number, so one string comparison checks both: kind 8 with text
    // "x" is kept as "8:x".
    chat.push_back(Format("%u:", unsigned{kind}) + text);
  }
  std::vector<std::string> chat;
};

// One object stands in for both services, so calls that reach either of them land in one list and
// their order across the two can be checked.
class DiceRecordingWindows : public TNullMiniGameServices, public TNullGmToolServices {
 public:
  void HideScenePanels() override { calls.push_back("hide panels"); }
  void ShowScenePanels() override { calls.push_back("show panels"); }
  void SetLockLines(const std::vector<std::string>& lines, int32_t count) override {
    calls.push_back(Format("set lock lines %d", count));
    // Setting and showing both overwrite the lines, so lockLines holds those of the last call,
    // while the count passed with them is kept in the call's text.
    lockLines = lines;
  }
  void ShowLockLines(const std::vector<std::string>& lines, int32_t count) override {
    calls.push_back(Format("show lock lines %d", count));
    lockLines = lines;
  }
  std::vector<std::string> calls;
  std::vector<std::string> lockLines;
};

class DiceLotteryTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    // The tables are globals: other tests of the binary (the seeds among them) may leave one open.
    vo_DiceHandle.reset();
    vo_MultiDiceHandle.reset();
    StartWorld(hud, kDiceOwn, kDiceScene);
    // The mode is given a known value here because a table saves the current mode on entry and the
    // tests compare SavedMode with this one.
    qo_SceneCtrl->SceneMode = smSceneMap;
  }
  void TearDown() override {
    // The tables are dropped before the base class takes the world down, and an open one does not
    // pass into the next test.
    vo_DiceHandle.reset();
    vo_MultiDiceHandle.reset();
    WorldHandlerTest::TearDown();
  }
  // The group wager open with members in their seats.
  TVO_MultiDiceHandle& OpenWager(std::initializer_list<int32_t> ids) {
    // Sub-code 3 opens the group table. The seats are then written directly, not through join
    // messages, in the order of the ids: the first id gets seat 0, the leader's. Points is id /
    // 10, so 71004 starts with 7100 and 9 with 0. The returned reference ends with the wager, so
    // it must not be used after a message that closes the table.
    Deliver(154, DiceBytes({3}));
    int32_t slot = 0;
    for (int32_t id : ids) {
      vo_MultiDiceHandle->Members[static_cast<size_t>(slot)] = {
          .Id = id, .Byte = static_cast<uint8_t>(slot), .Confirmed = 0, .Points = id / 10};
      ++slot;
    }
    return *vo_MultiDiceHandle;
  }

  DiceRecordingChatHud hud;
  // Declared before the two scoped globals that point at it. Members are destroyed in reverse
  // order, so the recorder outlives both of them.
  DiceRecordingWindows windows;
  ScopedGlobal<TMiniGameServices> games{MiniGameServices, &windows};
  ScopedGlobal<TGmToolServices> gmTools{GmToolServices, &windows};
};

TEST_F(DiceLotteryTest, OpeningATableEntersDiceModeOnceAndKeepsTheModeOfEntry) {
  Deliver(154, DiceBytes({1}));
  ASSERT_NE(vo_DiceHandle.get(), nullptr);
  EXPECT_EQ(vo_DiceHandle->SavedMode, smSceneMap);
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smDice);
  // DiceKind tells the two tables apart: 0 after the single table opens, 1 after the group one.
  EXPECT_EQ(qo_SceneCtrl->DiceKind, 0);
  // A second opening keeps the table (and its saved mode) as it is.
  Deliver(154, DiceBytes({1}));
  // Had the second opening saved the mode again, this would be smDice, and leaving the table could
  // no longer lead back to the scene map.
  EXPECT_EQ(vo_DiceHandle->SavedMode, smSceneMap);
  Deliver(154, DiceBytes({3}));
  ASSERT_NE(vo_MultiDiceHandle.get(), nullptr);
  // The group table is opened on top of the single one, so the mode it finds and saves is already
  // smDice.
  EXPECT_EQ(vo_MultiDiceHandle->SavedMode, smDice);
  EXPECT_EQ(qo_SceneCtrl->DiceKind, 1);
  // Three openings but two calls: the repeated opening of the single table does not hide the
  // panels again.
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"hide panels", "hide panels"}));
  Deliver(154, DiceBytes({2}));
  // An empty body has not even a sub-code to read. The check after it shows that neither this nor
  // sub-code 2 changed the kind of table.
  EXPECT_THROW(Deliver(154, ""), EReadError);
  EXPECT_EQ(qo_SceneCtrl->DiceKind, 1);
}

TEST_F(DiceLotteryTest, TheLockListShowsItsLinesUnlessARecordIsBad) {
  // The list of reasons is a count followed by texts with a length byte in front: 2, then "bot"
  // and "spam". Records name a reason by its position counted from 1, so reason 2 gives "spam".
  const std::string reasons = DiceBytes({2, 3}) + "bot" + DiceBytes({4}) + "spam";
  const auto record = [](int32_t id, uint8_t reason, uint16_t left) {
    // A record takes nine bytes: the id in four, the reason in one, the time left in two and two
    // more that are zero here.
    return Le32(id) + DiceBytes({reason}) + Le16(left) + DiceBytes({0, 0});
  };
  Deliver(154, DiceBytes({4}) + reasons + record(70001, 2, 30) + record(70002, 1, 5));
  // The old lines are emptied first with a count of 0, and the window is shown once after the last
  // record has been read.
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"set lock lines 0", "show lock lines 2"}));
  EXPECT_EQ(windows.lockLines, (std::vector<std::string>{"70001 spam 30", "70002 bot 5"}));

  const struct {
    const char* name;
    std::string record;
  } bad[] = {{"reason 0", record(70003, 0, 1)},
             {"reason past the list", record(70003, 3, 1)},
             {"negative id", record(-1, 1, 1)}};
  for (const auto& c : bad) {
    SCOPED_TRACE(c.name);
    windows.calls.clear();
    Deliver(154, DiceBytes({4}) + reasons + record(70001, 1, 9) + c.record + record(70004, 1, 9));
    // A bad record ends the list without an exception. The line before it is set with count 1, the
    // good record 70004 behind it is not taken, and the window is not shown.
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"set lock lines 0", "set lock lines 1"}));
    EXPECT_EQ(windows.lockLines, (std::vector<std::string>{"70001 bot 9"}));
  }
  // More reasons than the window keeps, and a record cut short: the window is never shown.
  windows.calls.clear();
  // No texts follow the count, yet the error is a range error and not a read error, so the count
  // is checked before any text is read.
  EXPECT_THROW(Deliver(154, DiceBytes({4, 42})), ERangeError);
  // Six of the nine bytes remain: the id, the reason and half of the time left.
  EXPECT_THROW(Deliver(154, DiceBytes({4}) + reasons + record(70001, 1, 9).substr(0, 6)), EReadError);
  // One call for each of the two failed messages: the old lines are emptied before the body is
  // read further, so a failure leaves the window's list empty.
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"set lock lines 0", "set lock lines 0"}));
}

TEST_F(DiceLotteryTest, TheSingleThrowRecordsTheWinBeyondTheStake) {
  qo_Role->Money = 1000;
  Deliver(155, DiceBytes({1, 2, 3}) + Le32(1300));  // no table: nothing
  EXPECT_EQ(qo_Role->Money, 1000u);
  Deliver(154, DiceBytes({1}));
  // The stake is set by hand because the win is worked out from it: money goes from 1000 to 1300,
  // a gain of 300, and 300 less the stake of 100 gives a LastWin of 200.
  vo_DiceHandle->Stake = 100;
  Deliver(155, DiceBytes({4, 5, 6}) + Le32(1300));
  EXPECT_EQ(vo_DiceHandle->State, 2);
  EXPECT_EQ(vo_DiceHandle->Dice, (std::array<uint8_t, 3>{4, 5, 6}));
  EXPECT_EQ(vo_DiceHandle->LastWin, 200);
  EXPECT_EQ(vo_DiceHandle->MoneyAfter, 1300);
  EXPECT_EQ(qo_Role->Money, 1300u);
  // State is put back to 0 so that a change made by the cut message would show.
  vo_DiceHandle->State = 0;
  // Three dice and a single byte of the four-byte money. The dice alone could be read, but State
  // stays 0, so the whole body is read before the table changes.
  EXPECT_THROW(Deliver(155, DiceBytes({1, 1, 1, 0})), EReadError);
  EXPECT_EQ(vo_DiceHandle->State, 0);
  EXPECT_EQ(qo_Role->Money, 1300u);
}

TEST_F(DiceLotteryTest, AMemberLeavingMovesTheSeatsBehindUp) {
  // The leader, 9, has seat 0 and 71003 has seat 3. When 71003 leaves, 71004 moves from seat 4 to
  // seat 3 with its points, seat 4 becomes empty, and the seats in front stay as they were.
  TVO_MultiDiceHandle& wager = OpenWager({9, 71001, 71002, 71003, 71004});
  Deliver(171, DiceBytes({2}) + Le32(71003));
  EXPECT_EQ(wager.Members[3].Id, 71004);
  EXPECT_EQ(wager.Members[3].Points, 7100);
  EXPECT_EQ(wager.Members[4].Id, 0);
  EXPECT_EQ(wager.Members[6].Id, 0);
  EXPECT_EQ(wager.Members[2].Id, 71002);
  Deliver(171, DiceBytes({2}) + Le32(5555));  // not seated: nothing
  EXPECT_EQ(wager.Members[3].Id, 71004);
  Deliver(171, DiceBytes({2}) + Le32(9));  // the leader ends the wager
  // The leader's leaving frees the wager, so from here on the reference taken above must not be
  // used. Closing restores the saved mode and brings the panels back.
  EXPECT_EQ(vo_MultiDiceHandle.get(), nullptr);
  EXPECT_EQ(hud.TakeNotices(), GB("队长结束赌局") + "|");
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smSceneMap);
  EXPECT_EQ(windows.calls.back(), "show panels");
}

TEST_F(DiceLotteryTest, TheWagerFollowsStakeConfirmationsAndThrows) {
  TVO_MultiDiceHandle& wager = OpenWager({9, kDiceOwn, 71002});
  // Set by hand: the wager waits in state 1 for a stake, and the stake message takes it to 2.
  wager.State = 1;
  Deliver(171, DiceBytes({4}) + Le32(50));
  EXPECT_EQ(wager.State, 2);
  EXPECT_EQ(wager.Stake, 50);
  // The leader counts as confirmed as soon as the stake is set, so the pot starts with one stake.
  EXPECT_EQ(wager.Pot, 50);
  EXPECT_EQ(wager.Members[0].Confirmed, 1);
  Deliver(171, DiceBytes({1}) + Le32(71002));
  // Another member's confirmation does not move the state. It becomes 3 with the own confirmation,
  // and three confirmed seats at 50 make a pot of 150.
  EXPECT_EQ(wager.State, 2);
  Deliver(171, DiceBytes({1}) + Le32(kDiceOwn));
  EXPECT_EQ(wager.State, 3);
  EXPECT_EQ(wager.Members[1].Confirmed, 1);
  EXPECT_EQ(wager.Members[2].Confirmed, 1);
  EXPECT_EQ(wager.Pot, 150);
  Deliver(171, DiceBytes({3}) + Le32(71002) + DiceBytes({3, 4}));
  // A throw by another member leads to state 6 and an own throw to state 7. The points become the
  // sum of the dice, 3 + 4 = 7, and replace the earlier 7100.
  EXPECT_EQ(wager.State, 6);
  EXPECT_EQ(wager.Members[2].Points, 7);
  Deliver(171, DiceBytes({3}) + Le32(kDiceOwn) + DiceBytes({6, 6}));
  EXPECT_EQ(wager.State, 7);
  EXPECT_EQ(wager.LastDice, (std::array<uint8_t, 2>{6, 6}));
  // A thrower who is not seated is animated, but his dice are not shown and no member's points change.
  Deliver(171, DiceBytes({3}) + Le32(5555) + DiceBytes({1, 2}));
  EXPECT_EQ(wager.State, 6);
  EXPECT_EQ(wager.LastDice, (std::array<uint8_t, 2>{6, 6}));
  EXPECT_EQ(wager.Members[2].Points, 7);
  Deliver(171, DiceBytes({5}) + Le32(880));
  EXPECT_EQ(wager.MoneyAfter, 880);
  EXPECT_EQ(qo_Role->Money, 880u);
  // A new stake while the game runs keeps state 5.
  Deliver(171, DiceBytes({6}));
  Deliver(171, DiceBytes({4}) + Le32(70));
  EXPECT_EQ(wager.State, 5);
  EXPECT_EQ(wager.Pot, 70);
  Deliver(171, DiceBytes({8}));
  EXPECT_EQ(wager.State, 4);
  Deliver(171, DiceBytes({9}));
  EXPECT_EQ(wager.State, 8);
  // Sub-code 10 has a second byte: 1 is followed by a new stake, which also becomes the pot, while
  // 2 has no stake behind it and gives just the notice of refusal.
  Deliver(171, DiceBytes({10, 1}) + Le32(90));
  EXPECT_EQ(wager.Stake, 90);
  EXPECT_EQ(wager.Pot, 90);
  Deliver(171, DiceBytes({10, 2}));
  EXPECT_EQ(hud.TakeNotices(), GB("已有人确认赌注不可变更赌注") + "|");
  // Cut inside the thrower's dice: nothing changes.
  EXPECT_THROW(Deliver(171, DiceBytes({3}) + Le32(71002) + DiceBytes({1})), EReadError);
  EXPECT_EQ(wager.State, 8);
  EXPECT_EQ(wager.LastDice, (std::array<uint8_t, 2>{6, 6}));
  // Sub-code 7 frees the wager, so the checks from here on use the global pointer and not the
  // reference.
  Deliver(171, DiceBytes({7}));
  EXPECT_EQ(vo_MultiDiceHandle.get(), nullptr);
  EXPECT_EQ(hud.TakeNotices(), GB("赌局取消") + "|");
  Deliver(171, DiceBytes({4}) + Le32(1));  // no wager: nothing
}

TEST_F(DiceLotteryTest, TheLotteryBuysTicketsPaysTheWinAndSpendsTheTickets) {
  qo_Role->Money = 1000;
  // The money in the message is the new balance, not a price: it replaces the 1000. The lottery
  // value comes last in the body.
  Deliver(164, Le16(40322) + Le16(0) + DiceBytes({1}) + Le32(900) + Le32(77));
  EXPECT_EQ(qo_Role->Money, 900u);
  EXPECT_EQ(qo_Role->LotteryValue, 77);
  Deliver(164, Le16(40322) + Le16(0) + DiceBytes({1}) + Le32(800) + Le32(78));
  // The tickets in bag 3 beside another item (the tests hold no item table to sort bought items by).
  qo_Role->BagAt(3)[0] = {
      .item = 40322, .valueWord = 0, .uses = 1, .present = 1, .state = 0, .timedValue = 0};
  qo_Role->BagAt(3)[1] = {
      .item = 40001, .valueWord = 0, .uses = 1, .present = 1, .state = 0, .timedValue = 0};
  // The second ticket lies behind the other item, so removal has to go on past a slot that does
  // not match.
  qo_Role->BagAt(3)[2] = qo_Role->BagAt(3)[0];
  qo_Role->BagLength[2] = 3;
  qo_Role->BagFilled[2] = 3;
  qo_Role->TotalCount = 3;
  ASSERT_EQ(DiceSlotsHolding(40322), 2);
  ASSERT_EQ(DiceSlotsHolding(40001), 1);
  EXPECT_EQ(hud.TakeNotices(), GB("您已经成功购得字花") + "|" + GB("您已经成功购得字花") + "|");

  // The cases depend on their order. The win is the new money less the old, 1500 - 800 = 700, and
  // the second case starts from the 1500 the first one left, so its difference is 0. The tickets
  // are gone after the first draw already.
  const struct {
    const char* name;
    int32_t money;
    std::string notice;
  } draws[] = {{"a win", 1500, GB("本期字花开奖您共赢得") + "700" + GB("元")},
               {"unchanged money", 1500, GB("您未中奖")}};
  for (const auto& c : draws) {
    SCOPED_TRACE(c.name);
    Deliver(165, Le32(c.money));
    EXPECT_EQ(qo_Role->Money, static_cast<uint32_t>(c.money));
    EXPECT_EQ(hud.TakeNotices(), c.notice + "|");
    EXPECT_EQ(DiceSlotsHolding(40322), 0);
  }
  EXPECT_EQ(DiceSlotsHolding(40001), 1);
  // Cut before the lottery value: the money is taken, the value stays.
  EXPECT_THROW(Deliver(164, Le16(40322) + Le16(0) + DiceBytes({1}) + Le32(10)), EReadError);
  EXPECT_EQ(qo_Role->Money, 10u);
  EXPECT_EQ(qo_Role->LotteryValue, 78);
}

TEST_F(DiceLotteryTest, LotteryLinesReachTheChatLogOnlyWhileTheSettingIsOn) {
  // Setting 25 switches the lines. It is read when a message arrives: the line sent while it was 0
  // does not appear once it is turned on.
  qo_GameSet->Setting(25) = 0;
  Deliver(166, "12 34");
  EXPECT_TRUE(hud.chat.empty());
  qo_GameSet->Setting(25) = 1;
  Deliver(166, "12 34");
  EXPECT_EQ(hud.chat, (std::vector<std::string>{"8:" + GB("<字花>: ") + "12 34"}));
}

}  // namespace

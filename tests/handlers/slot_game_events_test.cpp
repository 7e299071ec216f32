// Message 50's amusements: the slot machine opens and runs its reels to the prize the server names, the
// online slot machine and the key boxes shuffle their prizes onto the reels and find the result among
// them (the special key shows its own prize), the box ranking fills, and the poke board takes its squares
// and results, giving itself up for a result of another board. Poke rows and columns count only 1..10.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/random_numbers.h"
#include "features/minigames/amusement_windows.h"
#include "shell/stage_ctrl.h"
#include "support/event_record_writers.h"
#include "support/family_body.h"
#include "support/item_table_fixture.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

namespace {

using TReel = TOwnEventValues::Reel;

class SlotGameEventsTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    FreeAmusementWindows();
    WorldHandlerTest::SetUp();
    h.TakeJournal();
    items.Add({.id = 37276, .kind = 48, .name = "ten"});
    items.Add({.id = 37505, .kind = 48, .name = "coin"});
    items.Add({.id = 5000, .kind = 48, .name = "sword"});
  }
  void TearDown() override {
    FreeAmusementWindows();
    WorldHandlerTest::TearDown();
  }
  static std::string Reels(uint8_t subCode, const std::vector<TReel>& reels) {
    TFamilyBody body(subCode);
    for (const TReel& reel : reels) body.Raw(ReelRecord(reel.Kind, reel.Item, reel.Count));
    return body.Bytes();
  }
  static std::string Result(uint8_t subCode, const TReel& reel) {
    return TFamilyBody(subCode).Byte(reel.Kind).Word(reel.Item).Byte(reel.Count).Bytes();
  }
  template <size_t N>
  static std::vector<TReel> Filled(const std::array<TReel, N>& reels) {
    std::vector<TReel> filled;
    for (const TReel& reel : reels)
      if (reel.Item != 0) filled.push_back(reel);
    return filled;
  }
  static bool Same(const TReel& a, const TReel& b) {
    return a.Kind == b.Kind && a.Item == b.Item && a.Count == b.Count;
  }

  ItemTableFixture items;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
};

TEST_F(SlotGameEventsTest, TheSlotMachineOpensAndRunsToThePrizeOrTellsWhyNot) {
  struct Case {
    uint8_t result;
    std::vector<std::string> journal;
  };
  for (const Case& c : std::vector<Case>{{2, {"ticker " + GB("点数不足")}},
                                         {3, {"ticker " + GB("资格不符")}},
                                         {4, {"ticker " + GB("物品种类不对")}},
                                         {9, {}}}) {
    ASSERT_TRUE(Send(50, TFamilyBody(96).Byte(c.result).Bytes()));
    EXPECT_EQ(h.TakeJournal(), c.journal) << int{c.result};
  }
  EXPECT_EQ(Zeb_Laba, nullptr);
  ASSERT_TRUE(Send(50, TFamilyBody(97).Word(5000).Bytes())) << "no window: nothing";

  ASSERT_TRUE(Send(50, TFamilyBody(96).Byte(1).Bytes()));
  ASSERT_NE(Zeb_Laba, nullptr);
  EXPECT_TRUE(manager.IsRegistered(Zeb_Laba));
  EXPECT_TRUE(Zeb_Laba->visible);
  qo_Role->Events.SlotPrizes[4] = 5000;
  qo_Role->Events.SlotPrizes[9] = 5000;
  ASSERT_TRUE(Send(50, TFamilyBody(97).Word(5000).Bytes()));
  EXPECT_EQ(Zeb_Laba->State, 1);
  EXPECT_EQ(Zeb_Laba->ResultIndex, 5) << "the first position holding the prize";
  EXPECT_EQ(Zeb_Laba->StartTick, Zeb_Laba->LastTick);

  Zeb_Laba->State = 0;
  ASSERT_TRUE(Send(50, TFamilyBody(97).Word(6000).Bytes()));
  EXPECT_EQ(Zeb_Laba->State, 0) << "a prize the machine does not hold";
  ASSERT_TRUE(Send(50, TFamilyBody(97).Word(0).Bytes()));
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker " + GB("点数不足")});

  ASSERT_TRUE(Send(50, TFamilyBody(98).Word(0).Byte(2).Bytes()));
  EXPECT_EQ(Zeb_Laba->State, 3);
  EXPECT_EQ(Zeb_Laba->StakeResult, 2);
  EXPECT_FALSE(Send(50, TFamilyBody(98).Word(0).Bytes()));
}

TEST_F(SlotGameEventsTest, OnlineReelsAreShuffledAndTheResultRunsToItsEntry) {
  const std::vector<TReel> prizes = {{1, 5000, 1}, {2, 5000, 1}, {1, 37276, 3}};
  RandSeed = 1;
  ASSERT_TRUE(Send(50, Reels(112, prizes)));
  const auto first = qo_Role->Events.OnlineReels;
  EXPECT_EQ(Filled(first).size(), 3u) << "three entries filled, nineteen left zero";
  for (const TReel& prize : prizes) {
    EXPECT_EQ(std::count_if(first.begin(), first.end(), [&](const TReel& reel) { return Same(reel, prize); }),
              1);
  }
  ASSERT_NE(KV_Online_Laba, nullptr);
  EXPECT_TRUE(KV_Online_Laba->visible);
  ASSERT_TRUE(Send(50, Reels(112, prizes)));
  bool moved = false;
  for (size_t k = 0; k < first.size(); ++k) moved = moved || !Same(first[k], qo_Role->Events.OnlineReels[k]);
  EXPECT_TRUE(moved) << "a second draw orders them anew";

  const auto& reels = qo_Role->Events.OnlineReels;
  const auto at =
      std::find_if(reels.begin(), reels.end(), [&](const TReel& reel) { return Same(reel, prizes[1]); });
  ASSERT_TRUE(Send(50, Result(113, prizes[1])));
  EXPECT_EQ(KV_Online_Laba->ResultIndex, at - reels.begin() + 1);
  EXPECT_EQ(KV_Online_Laba->Plays, 1);
  ASSERT_TRUE(Send(50, Result(113, {2, 5000, 2})));
  EXPECT_EQ(KV_Online_Laba->Plays, 1) << "no entry matches";
  KV_Online_Laba->OnStop();
  EXPECT_EQ(KV_Online_Laba->State, 0);

  // Twenty-five records: the first twenty-two are placed; a cut record reads its missing bytes as 0.
  std::vector<TReel> many;
  for (uint16_t i = 1; i <= 25; ++i) many.push_back({1, i, 1});
  ASSERT_TRUE(Send(50, Reels(112, many)));
  EXPECT_EQ(Filled(qo_Role->Events.OnlineReels).size(), 22u);
  EXPECT_FALSE(std::any_of(reels.begin(), reels.end(), [](const TReel& reel) { return reel.Item > 22; }));
  ASSERT_TRUE(Send(50, Reels(112, {{1, 300, 9}}) + "\x01\x2C"));
  EXPECT_EQ(Filled(qo_Role->Events.OnlineReels).size(), 2u);
  EXPECT_TRUE(std::any_of(reels.begin(), reels.end(), [](const TReel& reel) {
    return Same(reel, {1, 44, 0});
  }));
}

TEST_F(SlotGameEventsTest, KeyBoxesPlaceEighteenPrizesAndTheSpecialKeyShowsItsOwnPrize) {
  std::vector<TReel> prizes;
  for (uint16_t i = 1; i <= 19; ++i) prizes.push_back({1, static_cast<uint16_t>(4000 + i), 1});
  prizes[5] = {2, 5000, 1};
  ASSERT_TRUE(Send(50, Reels(115, prizes)));
  const auto& reels = qo_Role->Events.BoxReels;
  EXPECT_EQ(Filled(reels).size(), 18u);
  EXPECT_FALSE(std::any_of(reels.begin(), reels.end(), [](const TReel& reel) { return reel.Item == 4019; }))
      << "the nineteenth record is never placed";
  ASSERT_NE(WOP_Laba, nullptr);
  EXPECT_TRUE(WOP_Laba->visible);
  EXPECT_EQ(WOP_Laba->State, 0);

  // With the special key a count of 10 shows item 37276 and runs to the entry of count 1.
  qo_Role->Events.BoxKeyItem = 37509;
  ASSERT_TRUE(Send(50, Result(116, {2, 5000, 10})));
  const auto at =
      std::find_if(reels.begin(), reels.end(), [](const TReel& reel) { return reel.Item == 5000; });
  EXPECT_EQ(WOP_Laba->ResultIndex, at - reels.begin() + 1);
  EXPECT_EQ(WOP_Laba->Opened, 1);
  EXPECT_EQ(WOP_Laba->ResultText, GB("恭喜获得") + "tencoin10" + GB("个"));
  EXPECT_EQ(WOP_Laba->ResultCount, 10);
  EXPECT_TRUE(h.TakeJournal().empty());

  // Another key searches the count as it comes.
  qo_Role->Events.BoxKeyItem = 37333;
  ASSERT_TRUE(Send(50, Result(116, {2, 5000, 10})));
  EXPECT_EQ(WOP_Laba->Opened, 1);
  ASSERT_TRUE(Send(50, TFamilyBody(119).Bytes()));
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker " + GB("加码成功..")});

  // Without the window the special key's prize is told on the ticker; the plain key's is not.
  FreeAmusementWindows();
  ASSERT_TRUE(Send(50, Result(116, {2, 5000, 10})));
  qo_Role->Events.BoxKeyItem = 37509;
  ASSERT_TRUE(Send(50, Result(116, {2, 5000, 10})));
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker " + GB("恭喜获得") + "tencoin10" + GB("个")});
  EXPECT_FALSE(Send(50, TFamilyBody(116).Byte(2).Word(5000).Bytes()));

  // The prize list the client draws itself opens the boxes as the server's does.
  std::string local = Reels(115, {{3, 4242, 2}});
  h.stage->HandleLocalServerEvent(local);
  ASSERT_NE(WOP_Laba, nullptr);
  EXPECT_TRUE(WOP_Laba->visible);
  EXPECT_EQ(Filled(reels).size(), 1u);
  EXPECT_TRUE(std::any_of(reels.begin(), reels.end(), [](const TReel& reel) {
    return Same(reel, {3, 4242, 2});
  }));
}

TEST_F(SlotGameEventsTest, TheBoxRankingIsReplacedAndANewWindowTakesTheOwnCount) {
  TFamilyBody body(120);
  body.Word(33);
  for (uint32_t i = 1; i <= 22; ++i) body.Raw(BoxRankingRecord(100 - i, "p" + std::to_string(i), "srv"));
  ASSERT_TRUE(Send(50, body.Bytes()));
  EXPECT_EQ(+BoxRanking[0].Opened, 99u);
  EXPECT_EQ(BoxRanking[19].Name.str(), "p20");
  EXPECT_EQ(BoxRanking[0].ServerName.str(), "srv");
  ASSERT_NE(WOP_KeyKing, nullptr);
  EXPECT_EQ(WOP_KeyKing->OwnOpened, 33u);
  EXPECT_TRUE(WOP_KeyKing->visible);

  ASSERT_TRUE(Send(50, TFamilyBody(120).Word(44).Raw(BoxRankingRecord(5, "only", "s")).Bytes()));
  EXPECT_EQ(WOP_KeyKing->OwnOpened, 33u) << "an open window keeps its count";
  EXPECT_EQ(BoxRanking[0].Name.str(), "only");
  EXPECT_EQ(+BoxRanking[1].Opened, 0u);
  EXPECT_FALSE(Send(50, TFamilyBody(120).Byte(1).Bytes()));
}

TEST_F(SlotGameEventsTest, ThePokeBoardTakesItsCellsCountersAndResults) {
  std::string cells(100, '\0');
  cells[(3 - 1) * 10 + (7 - 1)] = 1;
  ASSERT_TRUE(Send(50, TFamilyBody(101).Word(77).Long(555).Raw(cells).Bytes()));
  ASSERT_NE(Zeb_HappyPoke, nullptr);
  TZeb_HappyPoke& board = *Zeb_HappyPoke;
  EXPECT_EQ(board.Cell(3, 7), 1);
  EXPECT_EQ(board.Cell(7, 3), 0);
  EXPECT_EQ(board.GameValue, 77);
  EXPECT_EQ(board.GameId, 555);
  EXPECT_TRUE(board.visible);
  EXPECT_FALSE(Send(50, TFamilyBody(101).Word(77).Long(556).Raw(cells.substr(1)).Bytes()));
  EXPECT_EQ(board.GameId, 555);

  const auto counters = [](int32_t id, uint8_t row, uint8_t column) {
    return TFamilyBody(102).Word(0).Long(id).Byte(row).Byte(column).Byte(3).Byte(2).Byte(1).Bytes();
  };
  ASSERT_TRUE(Send(50, counters(555, 10, 10)));
  EXPECT_EQ(board.Cell(10, 10), 1);
  EXPECT_EQ(board.Counter1, 1);
  EXPECT_EQ(board.Counter3, 3);
  // Rows and columns outside 1..10 mark nothing (the counters still count); another board's are ignored.
  const auto before = board.Cells;
  for (const auto& [row, column] : {std::pair{11, 1}, {1, 0}, {255, 255}})
    ASSERT_TRUE(Send(50, counters(555, row, column)));
  board.Counter1 = 0;
  ASSERT_TRUE(Send(50, counters(999, 1, 1)));
  EXPECT_EQ(board.Cells, before);
  EXPECT_EQ(board.Counter1, 0);

  const auto result = [](int32_t id, uint8_t row, uint8_t column, uint8_t outcome, uint16_t item,
                         uint8_t count) {
    return TFamilyBody(103)
        .Word(0)
        .Long(id)
        .Byte(row)
        .Byte(column)
        .Byte(outcome)
        .Word(item)
        .Byte(count)
        .Bytes();
  };
  struct Case {
    uint8_t outcome;
    uint16_t item;
    bool marked;
    std::vector<std::string> journal;
  };
  for (const Case& c : std::vector<Case>{
           {2, 0, true, {"ticker " + GB("铭谢惠顾..")}},
           {3, 0, true, {"ticker " + GB("安慰奖..")}},
           {4, 5000, true, {"ticker " + GB("头奖.."), "ticker " + GB("获得 ") + "sword*2"}},
           {5, 0, false, {"ticker " + GB("点数不足")}},
           {6, 0, false, {}},
       }) {
    board.Cell(5, 5) = 0;
    board.CanPoke = 0;
    ASSERT_TRUE(Send(50, result(555, 5, 5, c.outcome, c.item, 2)));
    EXPECT_EQ(board.Cell(5, 5), c.marked ? 1 : 0) << int{c.outcome};
    EXPECT_EQ(board.CanPoke, 1) << int{c.outcome};
    EXPECT_EQ(h.TakeJournal(), c.journal) << int{c.outcome};
  }
  ASSERT_TRUE(Send(50, result(555, 0, 11, 4, 0, 0)));
  EXPECT_EQ(board.Cells[0], before[0]) << "a square off the board is not marked";
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker " + GB("头奖..")});
  h.TakeQueued();

  // A result of an old board gives this one up and tells the server; so does 104.
  ASSERT_TRUE(Send(50, result(554, 1, 1, 4, 0, 0)));
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"31 47"});
  manager.FlushQueues();
  EXPECT_FALSE(board.visible);
  EXPECT_TRUE(h.TakeJournal().empty());
  ASSERT_TRUE(Send(50, TFamilyBody(104).Bytes()));
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"31 47"});
  FreeAmusementWindows();
  ASSERT_TRUE(Send(50, TFamilyBody(104).Bytes()));
  EXPECT_TRUE(h.TakeQueued().empty());
}

}  // namespace

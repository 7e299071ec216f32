// Message 50's amusements: the prize-ring slot machine opens and runs its light to the prize the server
// names and plays its draw, the online slot machine and the key boxes shuffle their prizes onto the reels and
// find the result among them (the special key shows its own prize), the box ranking fills, and the poke board
// takes its squares (column by column) and results, giving itself up for a result of another board or when
// the link is lost. Poke columns and rows count only 1..10.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "features/minigames/amusement_windows.h"
#include "features/minigames/key_box_laba.h"
#include "features/minigames/online_laba.h"
#include "features/minigames/poke_board.h"
#include "features/minigames/prize_ring_laba.h"
#include "shell/stage_ctrl.h"
#include "support/event_record_writers.h"
#include "support/family_body.h"
#include "support/item_table_fixture.h"
#include "support/laba_bodies.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

namespace {

using TReel = TOwnEventValues::Reel;

// The special key's prizes of the count 1.
const std::map<uint16_t, std::string> kOnePrizes = {{37269, "jade"}, {37271, "pearl"}, {37511, "amber"}};

class SlotGameEventsTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    FreeAmusementWindows();
    WorldHandlerTest::SetUp();
    h.TakeJournal();
    items.Add({.id = 37276, .kind = 48, .name = "ten"});
    items.Add({.id = 37505, .kind = 48, .name = "coin"});
    items.Add({.id = 5000, .kind = 48, .name = "sword"});
    for (const auto& [id, name] : kOnePrizes) items.Add({.id = id, .kind = 48, .name = name});
  }
  void TearDown() override {
    FreeAmusementWindows();
    manager.FlushQueues();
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
    ASSERT_TRUE(Send(50, SlotMachineOpenedBody(c.result).Bytes()));
    EXPECT_EQ(h.TakeJournal(), c.journal) << int{c.result};
  }
  EXPECT_EQ(Zeb_Laba, nullptr);
  ASSERT_TRUE(Send(50, SlotMachinePrizeBody(5000).Bytes())) << "no window: nothing";
  ASSERT_TRUE(Send(50, SlotMachineDrawBody(1).Bytes()));

  // The machine takes its cells from the board as it is when it is made; a second opening keeps it.
  qo_Role->LabaBoard[4] = 5000;
  qo_Role->LabaBoard[9] = 5000;
  ASSERT_TRUE(Send(50, SlotMachineOpenedBody(1).Bytes()));
  ASSERT_NE(Zeb_Laba, nullptr);
  TZeb_Laba* const laba = Zeb_Laba;
  EXPECT_TRUE(manager.IsRegistered(laba));
  EXPECT_TRUE(laba->visible);
  ASSERT_TRUE(Send(50, SlotMachineOpenedBody(1).Bytes()));
  EXPECT_EQ(Zeb_Laba, laba);
  FrameTick = 5000;
  ASSERT_TRUE(Send(50, SlotMachinePrizeBody(5000).Bytes()));
  EXPECT_EQ(laba->State, TZeb_Laba::kSpinning);
  EXPECT_EQ(laba->ResultIndex, 5) << "the first cell holding the prize";
  EXPECT_EQ(laba->StartTick, 5000u);

  laba->State = TZeb_Laba::kIdle;
  ASSERT_TRUE(Send(50, SlotMachinePrizeBody(6000).Bytes()));
  EXPECT_EQ(laba->State, TZeb_Laba::kIdle) << "a prize the board does not hold";
  ASSERT_TRUE(Send(50, SlotMachinePrizeBody(0).Bytes()));
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker " + GB("点数不足")});

  FrameTick = 7000;
  ASSERT_TRUE(Send(50, SlotMachineDrawBody(2).Bytes()));
  EXPECT_EQ(laba->State, TZeb_Laba::kDrawing);
  EXPECT_EQ(laba->DrawResult, 2);
  EXPECT_EQ(laba->StartTick, 7000u);
  EXPECT_FALSE(Send(50, SlotMachineDrawBody(1).Cut(1)));
  delete Zeb_Laba;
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
  prizes[6] = {2, 37276, 1};
  prizes[7] = {2, 37269, 1};
  prizes[8] = {2, 37271, 1};
  prizes[9] = {2, 37511, 1};
  ASSERT_TRUE(Send(50, Reels(115, prizes)));
  const auto& reels = qo_Role->Events.BoxReels;
  EXPECT_EQ(Filled(reels).size(), 18u);
  EXPECT_FALSE(std::any_of(reels.begin(), reels.end(), [](const TReel& reel) { return reel.Item == 4019; }))
      << "the nineteenth record is never placed";
  ASSERT_NE(WOP_Laba, nullptr);
  EXPECT_TRUE(WOP_Laba->visible);
  EXPECT_EQ(WOP_Laba->State, 0);

  // With the special key the count stands for a prize: the light runs to that prize's cell of count 1
  // (not to the item the server sent), and the text names it; a count of no prize keeps the item.
  qo_Role->Events.BoxKeyItem = 37509;
  const auto cellItem = [&] { return reels[static_cast<size_t>(WOP_Laba->ResultIndex - 1)].Item; };
  ASSERT_TRUE(Send(50, Result(116, {2, 5000, 10})));
  ASSERT_GE(WOP_Laba->ResultIndex, 1);
  EXPECT_EQ(cellItem(), 37276);
  EXPECT_EQ(WOP_Laba->Plays, 1);
  EXPECT_EQ(WOP_Laba->ResultText, GB("恭喜获得") + "tencoin10" + GB("个"));
  ASSERT_TRUE(Send(50, Result(116, {2, 5000, 3})));
  EXPECT_EQ(cellItem(), 5000);
  EXPECT_EQ(WOP_Laba->ResultText, GB("恭喜获得") + "swordcoin3" + GB("个"));
  EXPECT_TRUE(h.TakeJournal().empty());

  // A count of 1 lands on one of three prizes, drawn anew for every result, and the text follows the
  // cell the light stops on.
  std::set<uint16_t> landed;
  for (int i = 0; i < 40; ++i) {
    ASSERT_TRUE(Send(50, Result(116, {2, 5000, 1})));
    ASSERT_GE(WOP_Laba->ResultIndex, 1);
    const uint16_t item = cellItem();
    ASSERT_TRUE(kOnePrizes.contains(item)) << item;
    EXPECT_EQ(WOP_Laba->ResultText, GB("恭喜获得") + kOnePrizes.at(item) + "coin1" + GB("个"));
    landed.insert(item);
  }
  EXPECT_EQ(landed.size(), 3u);
  EXPECT_EQ(WOP_Laba->Plays, 42);

  // Another key searches the count as it comes.
  qo_Role->Events.BoxKeyItem = 37333;
  ASSERT_TRUE(Send(50, Result(116, {2, 5000, 10})));
  EXPECT_EQ(WOP_Laba->Plays, 42);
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
  for (uint32_t i = 1; i <= 22; ++i) body.Raw(BoxRankingRecord(100 - i, Format("p%u", i), "srv"));
  ASSERT_TRUE(Send(50, body.Bytes()));
  EXPECT_EQ(+BoxRanking[0].Opened, 99);
  EXPECT_EQ(BoxRanking[19].Name.str(), "p20");
  EXPECT_EQ(BoxRanking[0].ServerName.str(), "srv");
  ASSERT_NE(WOP_KeyKing, nullptr);
  EXPECT_EQ(WOP_KeyKing->OwnOpened, 33);
  EXPECT_TRUE(WOP_KeyKing->visible);

  ASSERT_TRUE(Send(50, TFamilyBody(120).Word(44).Raw(BoxRankingRecord(5, "only", "s")).Bytes()));
  EXPECT_EQ(WOP_KeyKing->OwnOpened, 33) << "an open window keeps its count";
  EXPECT_EQ(BoxRanking[0].Name.str(), "only");
  EXPECT_EQ(+BoxRanking[1].Opened, 0);
  EXPECT_FALSE(Send(50, TFamilyBody(120).Byte(1).Bytes()));
}

TEST_F(SlotGameEventsTest, ThePokeBoardTakesItsSquaresCountersAndResults) {
  // Byte (c - 1) x 10 + (r - 1) of the board is column c, row r.
  std::string squares(100, '\0');
  squares[(3 - 1) * 10 + (7 - 1)] = 1;
  squares[99] = 2;
  ASSERT_TRUE(Send(50, PokeBoardBody(77, 555, squares).Bytes()));
  ASSERT_NE(Zeb_HappyPoke, nullptr);
  TZeb_HappyPoke& board = *Zeb_HappyPoke;
  EXPECT_EQ(board.Square(3, 7), 1);
  EXPECT_EQ(board.Square(7, 3), 0);
  EXPECT_EQ(board.Square(10, 10), 2);
  EXPECT_EQ(board.GameValue, 77);
  EXPECT_EQ(board.GameSerial, 555);
  EXPECT_EQ(board.FirstCounter, 55);
  EXPECT_EQ(board.SecondCounter, 5);
  EXPECT_TRUE(board.visible);
  EXPECT_TRUE(manager.IsRegistered(&board));

  // A later opening refreshes the open board; missing squares count as 0, a body without squares opens
  // nothing.
  ASSERT_TRUE(Send(50, PokeBoardBody(78, 556, squares.substr(0, 30)).Bytes()));
  EXPECT_EQ(Zeb_HappyPoke, &board);
  EXPECT_EQ(board.GameSerial, 556);
  EXPECT_EQ(board.Square(3, 7), 1);
  EXPECT_EQ(board.Square(10, 10), 0);
  ASSERT_TRUE(Send(50, PokeBoardBody(79, 557, {}).Bytes()));
  EXPECT_EQ(board.GameSerial, 556);

  const auto counters = [](int32_t serial, uint8_t column, uint8_t row) {
    return PokeCountersBody(serial, column, row, 21, 22, 23).Bytes();
  };
  ASSERT_TRUE(Send(50, counters(556, 10, 1)));
  EXPECT_EQ(board.Square(10, 1), 1);
  EXPECT_EQ(board.Board[90], 1);
  EXPECT_EQ(board.FirstCounter, 21);
  EXPECT_EQ(board.SecondCounter, 22);
  EXPECT_EQ(board.ThirdCounter, 23);
  // Columns and rows outside 1..10 mark nothing (column 0 only counts); another board's are ignored.
  const auto before = board.Board;
  for (const auto& [column, row] : {std::pair{11, 1}, {0, 5}, {1, 0}, {5, 11}, {255, 255}})
    ASSERT_TRUE(Send(50, counters(556, column, row)));
  EXPECT_EQ(board.Board, before);
  board.FirstCounter = 0;
  ASSERT_TRUE(Send(50, counters(999, 1, 1)));
  EXPECT_EQ(board.Board, before);
  EXPECT_EQ(board.FirstCounter, 0);
  EXPECT_FALSE(Send(50, PokeCountersBody(556, 1, 1, 21, 22).Cut(1)));

  const auto result = [](int32_t serial, uint8_t column, uint8_t row, uint8_t outcome, uint16_t item,
                         uint8_t count) {
    return PokeResultBody(serial, column, row, outcome, item, count).Bytes();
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
           {5, 5000, false, {"ticker " + GB("点数不足"), "ticker " + GB("获得 ") + "sword*2"}},
           {6, 0, false, {}},
       }) {
    board.Square(5, 6) = 0;
    board.Ready = 0;
    ASSERT_TRUE(Send(50, result(556, 5, 6, c.outcome, c.item, 2)));
    EXPECT_EQ(board.Square(5, 6), c.marked ? 1 : 0) << int{c.outcome};
    EXPECT_EQ(board.Ready, 1) << int{c.outcome};
    EXPECT_EQ(h.TakeJournal(), c.journal) << int{c.outcome};
  }
  const auto marked = board.Board;
  ASSERT_TRUE(Send(50, result(556, 0, 11, 4, 0, 0)));
  EXPECT_EQ(board.Board, marked) << "a square off the board is not marked";
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker " + GB("头奖..")});
  h.TakeQueued();

  // An outcome of another board gives this one up and tells the server; so does 104, once.
  ASSERT_TRUE(Send(50, result(554, 1, 1, 4, 0, 0)));
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"31 47"});
  EXPECT_EQ(Zeb_HappyPoke, nullptr);
  EXPECT_FALSE(manager.IsRegistered(&board));
  manager.FlushQueues();
  EXPECT_TRUE(h.TakeJournal().empty());
  ASSERT_TRUE(Send(50, PokeEndedBody().Bytes()));
  EXPECT_TRUE(h.TakeQueued().empty());
  ASSERT_TRUE(Send(50, PokeBoardBody(1, 2, squares).Bytes()));
  ASSERT_TRUE(Send(50, PokeEndedBody().Bytes()));
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"31 47"});
  EXPECT_EQ(Zeb_HappyPoke, nullptr);
  manager.FlushQueues();
}

TEST_F(SlotGameEventsTest, ALostLinkOrTheOwnCharacterLeavingEndsThePokeBoard) {
  ASSERT_TRUE(Send(50, PokeBoardBody(1, 2, std::string(100, '\0')).Bytes()));
  ASSERT_NE(Zeb_HappyPoke, nullptr);
  h.TakeQueued();
  QuitPokeBoard();
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"31 47"});
  EXPECT_EQ(Zeb_HappyPoke, nullptr);
  QuitPokeBoard();
  EXPECT_TRUE(h.TakeQueued().empty());
  manager.FlushQueues();
}

}  // namespace

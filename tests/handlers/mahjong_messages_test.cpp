// Message 184's mahjong table: a new hand dealt around the own seat, tiles for a seat and the hand's end
// (with the 30-tile buffer that drops what does not fit), claims taking back their discard, draws and
// discards with the flower declaration and the pass sent at once, the turn, the ready and leave answers,
// the scores, seats outside 1..4 and bodies cut short, and every message dropped without a table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "common/game_texts.h"
#include "features/games/mahjong_table.h"
#include "scene/scene_ctrl.h"
#include "services/scene_services.h"
#include "support/family_body.h"
#include "support/hex_bytes.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

constexpr int32_t kMjOwn = 4321;
constexpr int32_t kMjEast = 1111;
constexpr int32_t kMjNorth = 3333;
constexpr int32_t kMjWest = 4444;
constexpr uint8_t kMjTable = 7;

std::vector<std::string> MjTexts(std::initializer_list<int32_t> tiles) {
  std::vector<std::string> texts;
  for (int32_t tile : tiles) texts.push_back(Format("%.2d", tile));
  return texts;
}

class MahjongMessageTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    StartWorld(hud, kMjOwn, 1001);
    // The own person sits at seat 2: seat 3 is view position 2, seat 1 view position 4.
    qo_SceneCtrl->TableSeats = {kMjEast, kMjOwn, kMjNorth, kMjWest};
    qo_SceneCtrl->TableNumber = kMjTable;
    table.ArrangeSeats(qo_SceneCtrl->TableSeats, kMjOwn);
  }
  // The messages sent since the last call, in hex.
  std::vector<std::string> Sent() { return h.TakeQueued(); }
  std::string MjCmd(std::initializer_list<uint8_t> tail) {
    std::string bytes = {static_cast<char>(152)};
    for (uint8_t b : tail) bytes.push_back(static_cast<char>(b));
    return ToHex(bytes);
  }

  NoticeRecordingHud hud{true};
  TZEB_Mj table;
  ScopedGlobal<TZEB_Mj> tableScope{ZEB_Mj, &table};
};

TEST_F(MahjongMessageTest, ANewHandIsDealtAroundTheOwnSeat) {
  table.WaitingToStart = true;
  table.Melds.push_back({2, 11});
  const std::string hand = TFamilyBody(52)
                               .Long(kMjNorth)
                               .Byte(1)
                               .Long(9)
                               .Long(60100)
                               .Long(60000)
                               .Long(59900)
                               .Long(60000)
                               .Raw("\x19\x0B\x2B\x0B")
                               .Bytes();
  ASSERT_TRUE(Send(184, hand));
  EXPECT_FALSE(table.WaitingToStart);
  EXPECT_TRUE(table.Melds.empty());
  EXPECT_EQ(table.DealerSeat, 3);
  EXPECT_EQ(table.OwnSeat, 2);
  EXPECT_EQ(table.Scores, (std::array<int32_t, 4>{100, 0, -100, 0}));
  EXPECT_EQ(table.Hand, MjTexts({11, 11, 25, 43}));
  EXPECT_EQ(table.OwnTurn, 0);  // the dealer is someone else
  EXPECT_EQ(table.Refreshes, 1);

  // A dealer not at the table has seat 5; the own dealer takes turn 1. The hand joins the tiles kept.
  ASSERT_TRUE(Send(184, TFamilyBody(52)
                            .Long(kMjOwn)
                            .Byte(1)
                            .Long(9)
                            .Long(60000)
                            .Long(60000)
                            .Long(60000)
                            .Long(60000)
                            .Byte(12)
                            .Bytes()));
  EXPECT_EQ(table.DealerSeat, 2);
  EXPECT_EQ(table.OwnTurn, 1);
  EXPECT_EQ(table.Hand, MjTexts({11, 11, 12, 25, 43}));
  ASSERT_TRUE(Send(
      184,
      TFamilyBody(52).Long(9999).Byte(1).Long(9).Long(60000).Long(60000).Long(60000).Long(60000).Bytes()));
  EXPECT_EQ(table.DealerSeat, TZEB_Mj::kNoSeat);
  // Negative dealer ids and scores that cannot be shifted end the message.
  EXPECT_FALSE(Send(184, TFamilyBody(52).Long(-1).Byte(1).Long(9).Zeros(16).Bytes()));
  EXPECT_FALSE(Send(184, TFamilyBody(52).Long(1).Byte(1).Long(9).Long(INT32_MIN).Zeros(12).Bytes()));
}

TEST_F(MahjongMessageTest, TilesForASeatAndTheHandsEndKeepToTheBuffer) {
  // 53 for the own seat: 20 tiles on a hand of 15 fill the 30 entries and drop the last five.
  for (int32_t i = 0; i < 15; ++i) table.Hand.push_back("11");
  TFamilyBody dealt(53);
  dealt.Byte(2).Byte(20);
  for (int32_t i = 0; i < 20; ++i) dealt.Byte(static_cast<uint32_t>(21 + i));
  for (int32_t i = 0; i < 20; ++i) dealt.Byte(31);
  ASSERT_TRUE(Send(184, dealt.Bytes()));
  EXPECT_EQ(table.Hand.size(), 30u);
  EXPECT_EQ(table.Hand.back(), "35");
  EXPECT_EQ(table.Exposed[0].size(), 20u);
  EXPECT_EQ(table.OwnTurn, 3);
  // Another seat's tiles show only at its view position.
  ASSERT_TRUE(Send(184, TFamilyBody(53).Byte(1).Byte(1).Byte(17).Byte(18).Bytes()));
  EXPECT_EQ(table.Exposed[3], MjTexts({18}));
  EXPECT_EQ(table.Hand.size(), 30u);
  // Seats outside 1..4 end the message.
  EXPECT_FALSE(Send(184, TFamilyBody(53).Byte(5).Byte(0).Bytes()));
  EXPECT_FALSE(Send(184, TFamilyBody(53).Byte(0).Byte(0).Bytes()));

  // 54: eleven melded tiles (33 entries) at seat 1 show 30 of them; the winner's name on the ticker.
  AddPerson(kMjNorth, "north");
  TFamilyBody over(54);
  over.Byte(3).Byte(8).Byte(2).Byte(15).Byte(16);
  over.Byte(11);
  for (int32_t i = 0; i < 11; ++i) over.Byte(static_cast<uint32_t>(11 + i));
  over.Byte(1).Byte(9);
  for (int32_t seat = 2; seat <= 4; ++seat) over.Byte(0).Byte(1).Byte(19);
  ASSERT_TRUE(Send(184, over.Bytes()));
  EXPECT_EQ(table.Results, MjTexts({15, 16}));
  EXPECT_EQ(table.Concealed[3].size(), 30u);  // seat 1 is view position 4
  EXPECT_EQ(table.Concealed[3].back(), "20");
  EXPECT_EQ(table.Concealed[0], MjTexts({19}));
  EXPECT_EQ(table.FinishedFlag, TZEB_Mj::kFinished);
  EXPECT_EQ(table.TurnPhase, TZEB_Mj::kPhaseHandOver);
  EXPECT_EQ(table.ArrowPosition, 1);
  EXPECT_EQ(hud.TakeNotices(), "2 north" + GB("胡牌,合计台数") + "8" + GB("台") + "|");

  // No winner: only the draw notice and the result "37".
  ASSERT_TRUE(Send(184, TFamilyBody(54).Byte(0).Byte(0).Bytes()));
  EXPECT_EQ(table.Results, std::vector<std::string>{"37"});
  EXPECT_EQ(hud.TakeNotices(), "2 " + GB("流  局") + "|");
  EXPECT_FALSE(Send(184, TFamilyBody(54).Byte(5).Byte(0).Byte(0).Bytes()));
}

TEST_F(MahjongMessageTest, DrawsAndDiscards) {
  table.Hand = MjTexts({12, 13, 14});
  // The own draw keeps the tile apart; a flower is declared at once.
  ASSERT_TRUE(Send(184, TFamilyBody(58).Byte(1).Byte(2).Byte(22).Bytes()));
  EXPECT_EQ(table.DrawnTile, 22);
  EXPECT_EQ(table.OwnTurn, 3);
  EXPECT_EQ(hud.TakeNotices(), "2 " + GB("已摸牌") + "|");
  ASSERT_TRUE(Send(184, TFamilyBody(58).Byte(1).Byte(2).Byte(45).Bytes()));
  EXPECT_EQ(table.DrawnTile, 22);
  EXPECT_EQ(Sent(), std::vector<std::string>{MjCmd({43, 3, kMjTable, 2, 45})});

  // Discarding the tile just drawn leaves the hand as it was.
  ASSERT_TRUE(Send(184, TFamilyBody(59).Byte(1).Byte(2).Byte(22).Bytes()));
  EXPECT_EQ(table.Hand, MjTexts({12, 13, 14}));
  EXPECT_EQ(table.DrawnTile, 0);
  EXPECT_EQ(table.Discards[0].Tile(), 22);
  EXPECT_EQ(table.LastDiscard, 22);
  // Another tile: the drawn one joins the hand.
  table.DrawnTile = 31;
  ASSERT_TRUE(Send(184, TFamilyBody(59).Byte(1).Byte(2).Byte(13).Bytes()));
  EXPECT_EQ(table.Hand, MjTexts({12, 14, 31}));
  EXPECT_TRUE(Sent().empty());

  // Another seat's discard: with no claim open the client passes at once; with one open it waits.
  ASSERT_TRUE(Send(184, TFamilyBody(59).Byte(1).Byte(3).Byte(5).Bytes()));
  EXPECT_EQ(table.OwnTurn, 2);
  EXPECT_TRUE(table.WaitingForClaims);
  EXPECT_EQ(table.Discards[2].first, 5);
  EXPECT_EQ(Sent(), std::vector<std::string>{MjCmd({52, 3, kMjTable})});
  table.ClaimOptions[1] = 1;
  ASSERT_TRUE(Send(184, TFamilyBody(59).Byte(1).Byte(3).Byte(27).Bytes()));
  EXPECT_EQ(table.Discards[3].first, 7);
  EXPECT_EQ(table.Discards[3].second, 2);
  EXPECT_TRUE(Sent().empty());

  // A failed result, a finished hand and a missing table change nothing.
  ASSERT_TRUE(Send(184, TFamilyBody(59).Byte(2).Byte(3).Byte(9).Bytes()));
  table.FinishedFlag = TZEB_Mj::kFinished;
  ASSERT_TRUE(Send(184, TFamilyBody(59).Byte(1).Byte(3).Byte(9).Bytes()));
  ASSERT_TRUE(Send(184, TFamilyBody(65).Bytes()));
  EXPECT_TRUE(table.Discards[4].Empty());
  EXPECT_TRUE(Sent().empty());
  table.FinishedFlag = 0;
  ASSERT_TRUE(Send(184, TFamilyBody(65).Bytes()));
  EXPECT_EQ(Sent(), std::vector<std::string>{MjCmd({52, 3, kMjTable})});
}

TEST_F(MahjongMessageTest, ClaimsShowTheirTilesAndTakeBackTheDiscard) {
  table.Hand = MjTexts({12, 13, 17, 17, 17, 21, 21, 33});
  table.AddDiscard(9);
  table.AddDiscard(14);
  // Chow: the claimed 14 between 12 and 13; the meld by its lowest tile; the discard taken back.
  ASSERT_TRUE(Send(184, TFamilyBody(60).Byte(1).Byte(2).Byte(14).Byte(12).Byte(13).Bytes()));
  EXPECT_EQ(table.Exposed[0], MjTexts({12, 14, 13}));
  EXPECT_EQ(table.Hand, MjTexts({17, 17, 17, 21, 21, 33}));
  ASSERT_EQ(table.Melds.size(), 1u);
  EXPECT_EQ(table.Melds[0].type, 3);
  EXPECT_EQ(table.Melds[0].tile, 12);
  EXPECT_TRUE(table.Discards[1].Empty());
  EXPECT_EQ(table.LastDiscard, 9);
  // Pong of 21: three shown, two from the hand.
  table.AddDiscard(21);
  ASSERT_TRUE(Send(184, TFamilyBody(57).Byte(1).Byte(2).Byte(21).Bytes()));
  EXPECT_EQ(table.Hand, MjTexts({17, 17, 17, 33}));
  EXPECT_EQ(table.PongCount, 1);
  EXPECT_EQ(table.TurnPhase, 1);
  // Exposed kong of 17 by the own seat: tile, seat marker 51, tile; the replacement joins the hand.
  table.Exposed[0].clear();
  ASSERT_TRUE(Send(184, TFamilyBody(55).Byte(1).Byte(2).Byte(17).Byte(34).Bytes()));
  EXPECT_EQ(table.Exposed[0], MjTexts({17, 51, 17}));
  EXPECT_EQ(table.Hand, MjTexts({33, 34}));
  EXPECT_EQ(table.ArrowPosition, 1);
  // Another seat's kong shows its marker (seat 3: view 2, marker 52).
  ASSERT_TRUE(Send(184, TFamilyBody(55).Byte(1).Byte(3).Byte(29).Bytes()));
  EXPECT_EQ(table.Exposed[1], MjTexts({29, 52, 29}));
  EXPECT_EQ(table.Arrow.x, 620);
  // Concealed kong of another seat; kong on a pong inserted after two equal tiles.
  ASSERT_TRUE(Send(184, TFamilyBody(56).Byte(1).Byte(4).Byte(8).Bytes()));
  EXPECT_EQ(table.Concealed[2], MjTexts({8}));
  table.Exposed[3] = MjTexts({5, 5, 5, 6});
  ASSERT_TRUE(Send(184, TFamilyBody(63).Byte(1).Byte(5).Byte(1).Bytes()));
  EXPECT_EQ(table.Exposed[3], MjTexts({5, 5, 5, 5, 6}));
  // The own kong on a pong with a flower replacement declares it.
  ASSERT_TRUE(Send(184, TFamilyBody(63).Byte(2).Byte(33).Byte(41).Bytes()));
  EXPECT_EQ(table.Hand, MjTexts({34, 41}));
  EXPECT_EQ(Sent(), std::vector<std::string>{MjCmd({43, 3, kMjTable, 2, 41})});
  // A ninth meld ends the message.
  table.Melds.assign(8, TZEB_Mj::TMeld{2, 11});
  EXPECT_FALSE(Send(184, TFamilyBody(57).Byte(1).Byte(2).Byte(34).Bytes()));
  // Cut short: the tile of a pong missing.
  EXPECT_FALSE(Send(184, TFamilyBody(57).Byte(1).Byte(2).Bytes()));
}

TEST_F(MahjongMessageTest, TurnReadyLeaveScoresAndSettings) {
  ASSERT_TRUE(Send(184, TFamilyBody(51).Byte(1).Byte(2).Byte(3).Bytes()));
  EXPECT_EQ(table.Settings, (std::array<uint8_t, 3>{1, 2, 3}));
  EXPECT_FALSE(Send(184, TFamilyBody(51).Byte(4).Bytes()));

  table.OwnDiscardMark = true;
  ASSERT_TRUE(Send(184, TFamilyBody(61).Byte(2).Byte(6).Bytes()));
  EXPECT_TRUE(table.OwnClaim);
  EXPECT_TRUE(table.OwnDiscardMark);
  ASSERT_TRUE(Send(184, TFamilyBody(61).Byte(4).Byte(6).Bytes()));
  EXPECT_FALSE(table.OwnClaim);
  EXPECT_FALSE(table.OwnDiscardMark);
  EXPECT_EQ(table.CurrentSeat, 4);
  EXPECT_FALSE(Send(184, TFamilyBody(61).Byte(9).Byte(6).Bytes()));

  ASSERT_TRUE(Send(184, TFamilyBody(62).Byte(1).Bytes()));
  EXPECT_TRUE(table.WaitingToStart);
  EXPECT_EQ(Sent(), std::vector<std::string>{MjCmd({51, 3, kMjTable, 2, 1})});

  ASSERT_TRUE(Send(184, TFamilyBody(64).Long(60001).Long(60002).Long(59999).Long(0).Bytes()));
  EXPECT_EQ(table.Scores, (std::array<int32_t, 4>{1, 2, -1, -60000}));
  EXPECT_FALSE(Send(184, TFamilyBody(64).Long(60001).Bytes()));
  EXPECT_EQ(table.Scores[0], 1);

  // Without a table nothing is read or sent.
  {
    ScopedGlobal<TZEB_Mj> none{ZEB_Mj, nullptr};
    for (uint8_t sub = 51; sub <= 65; ++sub) {
      EXPECT_TRUE(Send(184, TFamilyBody(sub).Bytes())) << int{sub};
    }
  }
  EXPECT_TRUE(Sent().empty());
}

}  // namespace

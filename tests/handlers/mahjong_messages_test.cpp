// Message 184's mahjong table: the deal around the own seat, draws and discards with the pass sent when
// nothing can be claimed, the claims with their exposed entries and the river given back, added kongs,
// the hand's end with its patterns and revealed hands, the control codes, the turn, the scores, and the
// bounds: seats outside 1..4, a ninth meld, pattern codes outside 0..38, bodies cut short, no table.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/game_texts.h"
#include "features/games/mahjong_table.h"
#include "scene/scene_ctrl.h"
#include "services/scene_services.h"
#include "support/game_mahjong_bodies.h"
#include "support/hex_bytes.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

constexpr int32_t kMjOwn = 4321;
constexpr int32_t kMjFirst = 1111;
constexpr int32_t kMjThird = 3333;
constexpr int32_t kMjFourth = 4444;
constexpr uint8_t kMjTable = 7;

std::vector<std::string> MjTexts(std::initializer_list<int32_t> tiles) {
  std::vector<std::string> texts;
  for (int32_t tile : tiles) texts.push_back(TZEB_Mj::TileText(tile));
  return texts;
}

// 152/<sub> of the table: sub, 3, table, then the bytes.
std::string MjSent(std::initializer_list<uint8_t> tail) {
  std::string bytes{static_cast<char>(152), static_cast<char>(*tail.begin()), 3, static_cast<char>(kMjTable)};
  for (auto it = tail.begin() + 1; it != tail.end(); ++it) bytes.push_back(static_cast<char>(*it));
  return ToHex(bytes);
}

class MahjongMessageTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    StartWorld(hud, kMjOwn, 1001);
    // The own person sits at table seat 2: seat 3 shows on the right (2), seat 1 on the left (4).
    qo_SceneCtrl->TableSeats = {kMjFirst, kMjOwn, kMjThird, kMjFourth};
    qo_SceneCtrl->TableNumber = kMjTable;
    qo_SceneCtrl->TableSetting1 = 15;
    table = std::make_unique<TZEB_Mj>(false);
    tableScope.emplace(ZEB_Mj, table.get());
  }
  std::vector<std::string> Sent() { return h.TakeQueued(); }
  bool Mj(const TFamilyBody& body) { return Send(184, body.Bytes()); }

  NoticeRecordingHud hud{true};
  std::unique_ptr<TZEB_Mj> table;
  std::optional<ScopedGlobal<TZEB_Mj>> tableScope;
};

TEST_F(MahjongMessageTest, TheDealFillsTheOwnHandAroundTheOwnSeat) {
  EXPECT_EQ(table->OwnSeat, 2);
  EXPECT_EQ(table->SecondsPerTurn, 15);
  ASSERT_TRUE(Mj(MjDealBody(kMjThird, 2, {100, 0, -1000, 0}, {25, 11, 43, 11})));
  EXPECT_EQ(table->DealerSeat, 3);
  EXPECT_EQ(table->TurnSeat, 3);
  EXPECT_EQ(table->RoundWind, 2);
  EXPECT_EQ(table->SeatScores, (MjScores{100, 0, -1000, 0}));
  EXPECT_EQ(table->Hands[0], MjTexts({11, 11, 25, 43}));
  EXPECT_EQ(table->TableState, TZEB_Mj::kPreGame);
  // A dealer not at the table: turn seat 5, the dealer seat kept.
  ASSERT_TRUE(Mj(MjDealBody(9999)));
  EXPECT_EQ(table->TurnSeat, TZEB_Mj::kNoTurnSeat);
  EXPECT_EQ(table->DealerSeat, 3);
  // After a requested next hand the deal resets the hand and plays at once; the own dealer holding four
  // equal tiles is offered the kong.
  table->NextHandRequested = 1;
  table->Exposed[1] = MjTexts({31, 31, 31});
  ASSERT_TRUE(Mj(MjDealBody(kMjOwn, 1, {}, {12, 12, 12, 12, 3})));
  EXPECT_EQ(table->NextHandRequested, 0);
  EXPECT_EQ(table->TableState, TZEB_Mj::kPlaying);
  EXPECT_TRUE(table->Exposed[1].empty());
  EXPECT_EQ(table->Hands[0], MjTexts({3, 12, 12, 12, 12}));
  EXPECT_EQ(table->ClaimOffers[TZEB_Mj::kOfferOwnKong], 1);
  // Negative dealer ids end the message; a deal of 40 tiles keeps 30.
  EXPECT_FALSE(Send(184, TFamilyBody(52).Long(-1).Byte(1).Long(0).Zeros(16).Bytes()));
  EXPECT_FALSE(Send(184, MjDealBody().Cut(1)));
  MjTiles many(40, 21);
  ASSERT_TRUE(Mj(MjDealBody(kMjFirst, 1, {}, many)));
  EXPECT_EQ(table->Hands[0].size(), 30u);
}

TEST_F(MahjongMessageTest, DrawsAndDiscards) {
  table->TableState = TZEB_Mj::kPlaying;
  table->TurnSeat = 2;
  table->Hands[0] = MjTexts({12, 13, 14});
  // A drawn flower is declared at once and never held.
  ASSERT_TRUE(Mj(MjResultBody(58, 2, {45})));
  EXPECT_EQ(table->DrawnTile, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{MjSent({43, 2, 45})});
  EXPECT_EQ(hud.TakeNotices(), "2 " + GB("已摸牌") + "|");
  ASSERT_TRUE(Mj(MjResultBody(58, 2, {22})));
  EXPECT_EQ(table->DrawnTile, 22);
  EXPECT_EQ(table->DrawCount, 2);
  hud.TakeNotices();
  // The own discard of the drawn tile leaves the hand; a hand tile lets the drawn one in.
  ASSERT_TRUE(Mj(MjResultBody(59, 2, {22})));
  EXPECT_EQ(table->Hands[0], MjTexts({12, 13, 14}));
  EXPECT_EQ(table->River[0].Code(), 22);
  EXPECT_EQ(table->LastDiscarderSeat, 1);
  table->DrawnTile = 31;
  ASSERT_TRUE(Mj(MjResultBody(59, 2, {13})));
  EXPECT_EQ(table->Hands[0], MjTexts({12, 14, 31}));
  EXPECT_TRUE(Sent().empty());
  // Another seat's discard that nothing can claim is passed at once; a pong offer waits.
  ASSERT_TRUE(Mj(MjResultBody(59, 3, {5})));
  EXPECT_EQ(table->DiscardClaimable, 1);
  EXPECT_EQ(table->ClaimableDiscard, 5);
  EXPECT_EQ(Sent(), std::vector<std::string>{MjSent({52, 2})});
  table->Hands[0] = MjTexts({14, 14, 17});
  ASSERT_TRUE(Mj(MjResultBody(59, 4, {14})));
  EXPECT_EQ(table->ClaimOffers[TZEB_Mj::kOfferPong], 1);
  EXPECT_TRUE(Sent().empty());
  // Another seat's draw takes the own drawn tile and win away.
  table->DrawnTile = 9;
  table->WinPossible = 1;
  ASSERT_TRUE(Mj(MjResultBody(58, 1)));
  EXPECT_EQ(table->DrawnTile, 0);
  EXPECT_EQ(table->WinPossible, 0);
  // A result other than 1, the hand over and a seat outside 1..4 leave the river alone.
  const size_t used = table->FirstEmptyRiverSlot();
  ASSERT_TRUE(Mj(MjResultBody(59, 3, {9}, 2)));
  EXPECT_FALSE(Mj(MjResultBody(59, 5, {9})));
  EXPECT_FALSE(Mj(MjResultBody(59, 0, {9})));
  table->TableState = TZEB_Mj::kHandOver;
  ASSERT_TRUE(Mj(MjResultBody(59, 3, {9})));
  ASSERT_TRUE(Send(184, TFamilyBody(65).Bytes()));
  EXPECT_EQ(table->FirstEmptyRiverSlot(), used);
  EXPECT_TRUE(Sent().empty());
  table->TableState = TZEB_Mj::kPlaying;
  ASSERT_TRUE(Send(184, TFamilyBody(65).Bytes()));
  EXPECT_EQ(Sent(), std::vector<std::string>{MjSent({52, 2})});
}

TEST_F(MahjongMessageTest, ClaimsShowTheirTilesAndTakeBackTheDiscard) {
  table->Hands[0] = MjTexts({12, 13, 17, 17, 17, 21, 21, 33});
  table->AddToRiver(9);
  table->AddToRiver(14);
  // Chow: the claimed 14 between 12 and 13; the meld by its lowest tile; the discard taken back.
  ASSERT_TRUE(Mj(MjResultBody(60, 2, {14, 12, 13})));
  EXPECT_EQ(table->Exposed[0], MjTexts({12, 14, 13}));
  EXPECT_EQ(table->Hands[0], MjTexts({17, 17, 17, 21, 21, 33}));
  EXPECT_EQ(table->MeldCount, 1);
  EXPECT_EQ(table->MeldKinds[0], TZEB_Mj::kChow);
  EXPECT_EQ(table->MeldTiles[0], 12);
  EXPECT_TRUE(table->River[1].Empty());
  EXPECT_EQ(table->LastDiscard, 9);
  EXPECT_EQ(table->ClaimPicture, 0);
  EXPECT_EQ(table->ClaimPictureX, 567);
  // Pong of 21 by the own seat.
  table->AddToRiver(21);
  ASSERT_TRUE(Mj(MjResultBody(57, 2, {21})));
  EXPECT_EQ(table->Hands[0], MjTexts({17, 17, 17, 33}));
  EXPECT_EQ(table->PongCount, 1);
  EXPECT_EQ(table->MeldKinds[1], TZEB_Mj::kPong);
  // Kong from a discard: tile, face-down 51, tile; the replacement joins the hand.
  table->Exposed[0].clear();
  ASSERT_TRUE(Mj(MjResultBody(55, 2, {17, 34})));
  EXPECT_EQ(table->Exposed[0], MjTexts({17, 51, 17}));
  EXPECT_EQ(table->Hands[0], MjTexts({33, 34}));
  EXPECT_EQ(table->MeldKinds[2], TZEB_Mj::kDiscardKong);
  // Another seat's kong shows its display seat's marker (seat 3: display 2, marker 52) and picture place.
  ASSERT_TRUE(Mj(MjResultBody(55, 3, {29})));
  EXPECT_EQ(table->Exposed[1], MjTexts({29, 52, 29}));
  EXPECT_EQ(table->ClaimPictureX, 620);
  // Concealed kongs: another seat's by tile; the own one clears the drawn tile standing for a fourth.
  ASSERT_TRUE(Mj(MjResultBody(56, 4, {8})));
  EXPECT_EQ(table->ConcealedKongs[2], MjTexts({8}));
  table->Hands[0] = MjTexts({6, 6, 6, 7});
  table->DrawnTile = 6;
  ASSERT_TRUE(Mj(MjResultBody(56, 2, {6, 1})));
  EXPECT_EQ(table->Hands[0], MjTexts({1, 7}));
  EXPECT_EQ(table->DrawnTile, 0);
  EXPECT_EQ(table->ConcealedKongs[0], MjTexts({6}));
  // Added kong: 50 + the display seat after the first two equal tiles (seat 1 is display 4).
  table->Exposed[3] = MjTexts({5, 5, 5, 6});
  ASSERT_TRUE(Mj(MjAddedKongBody(1, 5, 0)));
  EXPECT_EQ(table->Exposed[3], MjTexts({5, 54, 5, 5, 6}));
  // The own added kong takes the tile from the hand; a replacement flower waits for the next frame.
  table->Exposed[0] = MjTexts({7, 7, 7});
  ASSERT_TRUE(Mj(MjAddedKongBody(2, 7, 41)));
  EXPECT_EQ(table->Exposed[0], MjTexts({7, 51, 7, 7}));
  EXPECT_EQ(table->Hands[0], MjTexts({1, 41}));
  // A ninth own meld ends the message before it changes anything; cut short likewise.
  table->MeldCount = 8;
  table->AddToRiver(34);
  EXPECT_FALSE(Mj(MjResultBody(57, 2, {34})));
  EXPECT_EQ(table->PongCount, 1);
  EXPECT_EQ(table->NewestRiverCode(), 34);
  EXPECT_FALSE(Send(184, MjResultBody(57, 3, {34}).Cut(1)));
  // A kong from a discard with eight melds goes on: its tiles show and the replacement joins the hand.
  table->Exposed[0].clear();
  table->Hands[0] = MjTexts({34, 34, 34});
  ASSERT_TRUE(Mj(MjResultBody(55, 2, {34, 2})));
  EXPECT_EQ(table->MeldCount, 8);
  EXPECT_EQ(table->Exposed[0], MjTexts({34, 51, 34}));
  EXPECT_EQ(table->Hands[0], MjTexts({2}));
  EXPECT_NE(table->NewestRiverCode(), 34);
}

TEST_F(MahjongMessageTest, TheHandOverRevealsTheHandsAndListsThePatterns) {
  AddPerson(kMjThird, "north");
  std::array<MjRevealed, 4> seats{};
  seats[0] = {{11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22}, {9}};  // 34 tiles: 30 kept
  seats[1] = {{}, {19, 3}};
  table->PlaceClaimPicture(1, 3);
  ASSERT_TRUE(Mj(MjHandOverBody(3, 8, {15, 39, 16, 255}, seats)));
  EXPECT_EQ(table->Patterns, MjTexts({15, 16}));
  EXPECT_EQ(table->Hands[3].size(), 30u);  // table seat 1 is display seat 4
  EXPECT_EQ(table->Hands[0], MjTexts({3, 19}));
  EXPECT_EQ(table->TableState, TZEB_Mj::kHandOver);
  EXPECT_EQ(table->ClaimPicture, TZEB_Mj::kNoClaimPicture);
  // The arrow points at position 1, the own seat.
  EXPECT_EQ(table->ClaimPictureX, 567);
  EXPECT_EQ(table->ClaimPictureY, 295);
  EXPECT_EQ(hud.TakeNotices(), "2 north" + GB("胡牌,合计台数") + "8" + GB("台") + "|");
  // A drawn game: only "37" and the notice.
  ASSERT_TRUE(Mj(MjHandOverBody(0)));
  EXPECT_EQ(table->Patterns, std::vector<std::string>{"37"});
  EXPECT_EQ(hud.TakeNotices(), "2 " + GB("流  局") + "|");
  EXPECT_FALSE(Mj(MjHandOverBody(5)));
  EXPECT_FALSE(Send(184, MjHandOverBody(1, 2, {1}, seats).Cut(1)));
}

TEST_F(MahjongMessageTest, ControlTurnDiceAndScores) {
  ASSERT_TRUE(Mj(MjDiceBody(3, 5, 6)));
  EXPECT_EQ(table->Dice, (std::array<uint8_t, 3>{3, 5, 6}));
  EXPECT_EQ(table->DiceRolling, 0);
  table->ClaimOffers[TZEB_Mj::kOfferPong] = 1;
  ASSERT_TRUE(Mj(MjTurnBody(4, 52)));
  EXPECT_EQ(table->TurnSeat, 4);
  EXPECT_EQ(table->WallLeft, 52);
  EXPECT_EQ(table->ClaimOffers[TZEB_Mj::kOfferPong], 0);
  EXPECT_FALSE(Mj(MjTurnBody(0, 1)));
  EXPECT_FALSE(Mj(MjTurnBody(5, 1)));
  ASSERT_TRUE(Mj(MjControlBody(1)));
  EXPECT_EQ(table->NextHandRequested, 1);
  EXPECT_EQ(Sent(), std::vector<std::string>{MjSent({51, 2, 1})});
  AddPerson(kMjFirst, "east");
  ASSERT_TRUE(Mj(MjHandScoresBody({300, -100, -100, -100})));
  EXPECT_EQ(table->SeatHandScores, (MjScores{300, -100, -100, -100}));
  EXPECT_EQ(table->Seats[3].Name, "east");
  EXPECT_EQ(table->Seats[3].HandScore, 300);
  EXPECT_FALSE(Send(184, MjHandScoresBody().Cut(1)));
  // Without a table nothing is read or sent; 62 with code 2 still ends a running mini-game.
  {
    ScopedGlobal<TZEB_Mj> none{ZEB_Mj, nullptr};
    for (uint8_t sub = 51; sub <= 65; ++sub) {
      // 62 reads its code first: an empty body is short.
      EXPECT_EQ(Send(184, TFamilyBody(sub).Bytes()), sub != 62) << int{sub};
    }
    qo_SceneCtrl->SceneMode = smMiniGame;
    ASSERT_TRUE(Mj(MjControlBody(2)));
    EXPECT_NE(qo_SceneCtrl->SceneMode, smMiniGame);
  }
}

}  // namespace

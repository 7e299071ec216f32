// The chess-piece mahjong table: the winning test, seating around the own player, the round from the wash
// to the result, what every press and message sends, the turn countdown acting for the player, and
// leaving the table.
#include "features/games/chess_mahjong_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "support/chip_table_fixture.h"
#include "support/game_chip_bodies.h"
#include "ui/strip_animation.h"

namespace {

using Sends = std::vector<std::string>;

TEST(ChessMahjongWins, SetsAndPairs) {
  struct Case {
    std::array<uint8_t, 4> hand;
    int32_t piece;
    bool wins;
  };
  const Case cases[] = {
      {{1, 2, 3, 5}, 5, true},      // king, advisor, elephant and a pair
      {{1, 2, 2, 5}, 3, false},     // the pair would be 2 and 5
      {{4, 5, 6, 1}, 8, true},      // the two kings as the pair
      {{1, 2, 3, 8}, 5, false},     // the kings cannot pair with their own group
      {{7, 7, 7, 4}, 4, true},      // three soldiers and a pair
      {{7, 7, 7, 7}, 4, false},     // four soldiers never win
      {{7, 7, 7, 7}, 7, true},      // five soldiers
      {{7, 7, 14, 14}, 14, true},   // three soldiers of one side, two of the other
      {{7, 7, 4, 5}, 6, true},      // chariot, horse, cannon and two soldiers
      {{11, 12, 13, 9}, 9, true},   // the other side's group and a pair
      {{11, 12, 9, 9}, 10, false},  // a group and a pair need five distinct pieces in sets
      {{4, 5, 9, 10}, 8, false},    // a set and two odd pieces
      {{1, 2, 3, 15}, 15, false},   // codes outside 1..14 count for nothing
      {{1, 2, 3, 5}, 20, false},   {{0, 2, 3, 5}, 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChessMahjongWins(c.hand, c.piece), c.wins)
        << int(c.hand[0]) << " " << int(c.hand[1]) << " " << int(c.hand[2]) << " " << int(c.hand[3]) << " + "
        << c.piece;
  }
}

class ChessMahjongTest : public ChipTableTest {
 protected:
  void SetUp() override {
    ChipTableTest::SetUp();
    StartGame(55);
    table = Mox_ChessMJ;
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(Send184(ChessSeatsBody({{{kLeft, kOwn, kRight, kAcross}, 20, 1, 100, 50, kTable}}).Bytes()));
  }
  // The own pieces dealt and the own turn.
  void Deal(const std::vector<uint8_t>& pieces) {
    ASSERT_TRUE(Send184(ChessDealBody(pieces).Bytes()));
    ASSERT_TRUE(Send184(PlayerIdsBody(191, {kOwn}).Bytes()));
    Sent();
  }
  // The middle of own slot 1..4 (5: the fifth piece).
  static int32_t SlotX(int32_t slot) { return slot <= 4 ? 428 + 45 * (slot - 1) + 22 : 626 + 22; }
  static constexpr int32_t kSlotY = 409;

  TMox_ChessMJ* table = nullptr;
};

TEST_F(ChessMahjongTest, SeatsTurnAroundTheOwnPlayer) {
  const int32_t ids[] = {kOwn, kRight, kAcross, kLeft};
  const char* names[] = {"me", "East", "North", "West"};
  const int32_t portraits[] = {3, 11, 7, 17};
  for (int32_t seat = 1; seat <= 4; ++seat) {
    EXPECT_EQ(table->Seat(seat).playerId, ids[seat - 1]) << seat;
    EXPECT_EQ(table->Seat(seat).name, names[seat - 1]) << seat;
    EXPECT_EQ(table->Seat(seat).portrait, portraits[seat - 1]) << seat;
  }
  EXPECT_EQ(table->turnTime, 20);
  EXPECT_EQ(table->tableNumber, kTable);
  EXPECT_EQ(table->scoreBox->tableNumber, kTable);
  // A record without the own id changes nothing.
  ASSERT_TRUE(Send184(ChessSeatsBody({{{kLeft, kRight, kAcross, 9}, 30, 2, 1, 1, 9}}).Bytes()));
  EXPECT_EQ(table->Seat(2).playerId, kRight);
  EXPECT_EQ(table->tableNumber, kTable);
  // Chips: the low four bytes of the 8-byte count; dealer: the last id; emotes: the own seat ends them.
  ASSERT_TRUE(Send184(ChipCountsBody(189, {{kAcross, 0x100000005}, {kLeft, 70}, {9, 3}}).Bytes()));
  EXPECT_EQ(table->Seat(3).chips, "5");
  EXPECT_EQ(table->Seat(4).chips, "70");
  ASSERT_TRUE(Send184(PlayerIdsBody(188, {kRight, kLeft}).Bytes()));
  EXPECT_EQ(table->dealerSeat, 4);
  ASSERT_TRUE(Send184(IdBytesBody(197, {{kRight, 2}, {kOwn, 3}, {kLeft, 4}}).Bytes()));
  EXPECT_TRUE(table->feeling->Animation(2, 2)->running);
  EXPECT_FALSE(table->feeling->Animation(4, 4)->running);
  EXPECT_TRUE(Sent().empty());
}

TEST(ChessMahjongPortraits, FigureCodes) {
  const std::pair<int, int> cases[] = {{1, 1},    {4, 4},    {11, 10}, {14, 13}, {128, 5}, {132, 9},
                                       {138, 14}, {142, 18}, {7, 7},   {18, 18}, {19, 0},  {200, 0}};
  for (const auto& [figure, portrait] : cases) {
    EXPECT_EQ(TMox_ChipTable::PortraitIndex(static_cast<uint8_t>(figure)), portrait) << figure;
  }
  EXPECT_EQ(TMox_ChipTable::PortraitName(9), "woman05");
  EXPECT_EQ(TMox_ChipTable::PortraitName(10), "bman01");
  EXPECT_EQ(TMox_ChipTable::PortraitName(18), "bwoman05");
}

TEST_F(ChessMahjongTest, WashDealAndTheWallReport) {
  ASSERT_TRUE(Send184(ChessRoundBody().Bytes()));
  EXPECT_EQ(table->state, TMox_ChessMJ::kWashing);
  // Six frames of 150 ms: the wash ends while drawn, then the wall falls from 32 one piece per 150 ms,
  // stepped both by the scene's tick and by the frame.
  for (int i = 0; i < 7 && table->state == TMox_ChessMJ::kWashing; ++i) Tick(151);
  ASSERT_EQ(table->state, TMox_ChessMJ::kDealing);
  EXPECT_EQ(table->wallCount, 32);
  Tick(151);
  EXPECT_EQ(table->wallCount, 31) << "the second step of the tick comes too soon";
  for (int i = 0; i < 15; ++i) Tick(151);
  EXPECT_EQ(table->wallCount, 16);
  EXPECT_TRUE(Sent().empty());
  Tick(151);
  EXPECT_EQ(Sent(), Sends{"98 B7 07"});
  EXPECT_EQ(table->state, TMox_ChessMJ::kPlaying);
  // The deal: four pieces at most, sorted.
  ASSERT_TRUE(Send184(ChessDealBody({9, 3, 12, 1, 5, 6}).Bytes()));
  EXPECT_EQ(table->Seat(1).hand, (std::array<uint8_t, 4>{1, 3, 9, 12}));
  EXPECT_EQ(table->wallCount, 16);
}

TEST_F(ChessMahjongTest, EatAndGetOnlyOnTheOwnTurnWithoutAFifthPiece) {
  ASSERT_TRUE(Send184(ChessDealBody({1, 2, 3, 9}).Bytes()));
  ASSERT_TRUE(Send184(PlayerIdsBody(191, {kOwn, kRight}).Bytes()));
  EXPECT_EQ(table->arrowSeat, 2);
  EXPECT_FALSE(table->ownTurn);
  table->EatClick();
  table->GetClick();
  EXPECT_TRUE(Sent().empty());
  ASSERT_TRUE(Send184(PlayerIdsBody(191, {kOwn}).Bytes()));
  EXPECT_TRUE(table->ownTurn);
  EXPECT_TRUE(table->countdown->running);
  EXPECT_EQ(table->countdown->value, 20);
  Click(462, 455);  // eat
  EXPECT_EQ(Sent(), Sends{"98 B8 07 01"});
  EXPECT_FALSE(table->countdown->running);
  Click(547, 455);  // get
  EXPECT_EQ(Sent(), Sends{"98 B8 07 02"});
  table->Seat(1).fifth = 4;
  table->EatClick();
  table->GetClick();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ChessMahjongTest, ADrawnPieceIsClaimedOnceWhenItWins) {
  Deal({1, 2, 3, 5});
  // Drawn from the wall: the self-drawn claim; a second piece claims nothing more.
  ASSERT_TRUE(Send184(IdBytesBody(193, {{kRight, 2}, {kOwn, 2}}).Bytes()));
  EXPECT_EQ(table->wallCount, 14);
  EXPECT_EQ(table->Seat(2).fifth, 1);
  ASSERT_TRUE(Send184(ChessDrawnBody(5).Bytes()));
  EXPECT_EQ(Sent(), Sends{"98 B8 07 05"});
  EXPECT_TRUE(table->winClaimed);
  ASSERT_TRUE(Send184(ChessDrawnBody(5).Bytes()));
  EXPECT_TRUE(Sent().empty());

  // Eaten: the claim on another's piece. Not winning: the countdown runs for the discard.
  table->ResetRound();
  Deal({1, 2, 3, 5});
  ASSERT_TRUE(Send184(IdBytesBody(193, {{kOwn, 1}}).Bytes()));
  ASSERT_TRUE(Send184(ChessDrawnBody(5).Bytes()));
  EXPECT_EQ(Sent(), Sends{"98 B8 07 04"});
  table->ResetRound();
  Deal({1, 2, 3, 5});
  table->countdown->running = false;
  ASSERT_TRUE(Send184(ChessDrawnBody(9).Bytes()));
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(table->countdown->running);
}

TEST_F(ChessMahjongTest, DiscardsAreAnsweredAndAWinningDiscardClaimed) {
  Deal({1, 2, 3, 9});
  // Own discard of slot 2 by a press: the fifth piece takes the slot once the server shows the discard.
  table->Seat(1).fifth = 12;
  Press(SlotX(2), kSlotY);
  EXPECT_EQ(Sent(), Sends{"98 B9 07 02"});
  EXPECT_FALSE(table->ownTurn);
  ASSERT_TRUE(Send184(IdBytesBody(195, {{kOwn, 2}}).Bytes()));
  EXPECT_EQ(Sent(), Sends{"98 B8 07 06"});
  EXPECT_EQ(table->Seat(1).hand, (std::array<uint8_t, 4>{1, 3, 9, 12}));
  EXPECT_EQ(table->Seat(1).fifth, 0);
  EXPECT_EQ(table->discardCount, 1);
  EXPECT_EQ(table->lastDiscarder, 1);
  // Others' discards: answered one by one until one completes the own hand (1, 3, 9, 12 + 9), which is
  // claimed alone; the records after it are not applied.
  ASSERT_TRUE(Send184(IdBytesBody(195, {{kRight, 14}, {kAcross, 9}, {kLeft, 7}}).Bytes()));
  EXPECT_EQ(Sent(), (Sends{"98 B8 07 06", "98 B8 07 06", "98 B8 07 06"}));
  table->Seat(1).hand = {1, 2, 3, 9};
  table->Seat(3).fifth = 1;
  ASSERT_TRUE(Send184(IdBytesBody(195, {{kRight, 13}, {kAcross, 9}, {kLeft, 7}}).Bytes()));
  EXPECT_EQ(Sent(), (Sends{"98 B8 07 06", "98 B8 07 04"}));
  EXPECT_TRUE(table->winClaimed);
  EXPECT_EQ(table->Seat(3).fifth, 0);
  EXPECT_EQ(table->discardCount, 6);
  EXPECT_EQ(table->lastDiscarder, 3);
  // An id not at the table ends the message.
  ASSERT_TRUE(Send184(IdBytesBody(195, {{9, 13}, {kRight, 1}}).Bytes()));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(table->lastDiscard, 13);
  // Beyond 16 discards the count stays at 16.
  std::vector<TIdByteFixture> many(20, TIdByteFixture{kLeft, 14});
  ASSERT_TRUE(Send184(IdBytesBody(195, many).Bytes()));
  EXPECT_EQ(table->discardCount, 16);
  EXPECT_EQ(Sent().size(), 20u);
  // Eating takes the newest discard back.
  ASSERT_TRUE(Send184(IdBytesBody(193, {{kAcross, 1}}).Bytes()));
  EXPECT_EQ(table->discardCount, 15);
  EXPECT_EQ(table->lastDiscard, 0);
  EXPECT_EQ(table->Seat(3).fifth, 1);
}

TEST_F(ChessMahjongTest, TheCountdownActsForThePlayer) {
  Deal({1, 2, 3, 9});
  table->state = TMox_ChessMJ::kPlaying;
  for (int i = 0; i < 20; ++i) Tick(1001);
  EXPECT_EQ(Sent(), Sends{"98 B8 07 02"}) << "without a fifth piece: get";
  ASSERT_TRUE(Send184(PlayerIdsBody(191, {kOwn}).Bytes()));
  table->Seat(1).fifth = 11;
  for (int i = 0; i < 20; ++i) Tick(1001);
  EXPECT_EQ(Sent(), Sends{"98 B9 07 0B"}) << "with one: the fifth piece goes";
}

TEST_F(ChessMahjongTest, ResultsShowTheScoreBoxAndAgainWaits) {
  Deal({1, 2, 3, 9});
  ASSERT_TRUE(Send184(ChessResultBody({{kRight, kLeft, 0b101, 3}}).Bytes()));
  TMox_ScoreForm& box = *table->scoreBox;
  EXPECT_TRUE(box.visible);
  EXPECT_EQ(box.resultKind, TMox_ScoreForm::kWonOnDiscard);
  ASSERT_EQ(box.lines.size(), 2u);
  EXPECT_EQ(box.lines[0].text, "East");
  EXPECT_EQ(box.lines[1].text, "West");
  EXPECT_EQ(box.totalText, GB("总计:3台 250两"));
  EXPECT_TRUE(table->winMark->running);
  EXPECT_EQ(table->winMark->x, 265 + 453 - 10);
  EXPECT_FALSE(table->ownTurn);
  EXPECT_FALSE(table->countdown->running);
  // A loser not at the table: self-drawn, the winner's name alone.
  ASSERT_TRUE(Send184(ChessResultBody({{kOwn, 9, 0, 1}}).Bytes()));
  EXPECT_EQ(box.resultKind, TMox_ScoreForm::kSelfDrawn);
  ASSERT_EQ(box.lines.size(), 1u);
  EXPECT_EQ(box.lines[0].text, "me");
  // The hands revealed; Again sends (table, 2) and waits for the next round.
  ASSERT_TRUE(Send184(ChessRevealBody({{kRight, {4, 5, 6, 9}, 9}}).Bytes()));
  EXPECT_EQ(table->state, TMox_ChessMJ::kRevealed);
  EXPECT_EQ(table->Seat(2).hand, (std::array<uint8_t, 4>{4, 5, 6, 9}));
  Click(482, 350);
  EXPECT_EQ(Sent(), Sends{"98 BA 07 02"});
  EXPECT_EQ(table->state, TMox_ChessMJ::kWaiting);
  EXPECT_FALSE(box.visible);
  // A drawn game shows the box too.
  ASSERT_TRUE(Send184(IdBytesBody(193, {{kOwn, 3}, {kOwn, 4}}).Bytes()));
  EXPECT_EQ(box.resultKind, TMox_ScoreForm::kDrawnGame);
  EXPECT_TRUE(Running()) << "the records after a drawn game are not applied";
}

TEST_F(ChessMahjongTest, TheScoreBoxRunningOutLeavesTheTable) {
  ASSERT_TRUE(Send184(ChessResultBody({{kRight, kLeft, 1, 2}}).Bytes()));
  ASSERT_TRUE(Send184(ChessRevealBody({{kRight, {4, 5, 6, 9}, 9}}).Bytes()));
  for (int i = 0; i < 15 && Running(); ++i) Tick(1001);
  EXPECT_FALSE(Running());
  EXPECT_EQ(Mox_ChessMJ, nullptr);
  EXPECT_EQ(Mox_ScoreForm, nullptr);
  EXPECT_EQ(Sent(), (Sends{"98 BA 07 01", "98 16 05 00", "24 05 01"}));
}

TEST_F(ChessMahjongTest, LeavingAskedAndConfirmedOrForced) {
  Click(632, 455);  // leave
  ASSERT_NE(Mox_MsgForm, nullptr);
  EXPECT_TRUE(Mox_MsgForm->visible);
  EXPECT_EQ(hud.TakeNotices(), GB("现在离开会损失一底筹码，选择离开则扣除一底筹码") + "|");
  Click(575, 247);  // no
  EXPECT_FALSE(Mox_MsgForm->visible);
  EXPECT_TRUE(Sent().empty());
  Click(632, 455);
  Click(489, 247);  // yes
  EXPECT_EQ(Sent(), (Sends{"98 B8 07 03", "98 16 05 00", "24 05 01"}));
  EXPECT_FALSE(Running());
  EXPECT_EQ(Mox_ChessMJ, nullptr);
  EXPECT_EQ(Mox_MsgForm, nullptr);

  // The server's forced leave ends the game first.
  StartGame(55);
  ASSERT_TRUE(Send184(ChessSeatsBody({{{kOwn, kRight, kAcross, kLeft}, 20, 1, 100, 50, kTable}}).Bytes()));
  ASSERT_TRUE(Send184(IdBytesBody(193, {{kOwn, 4}, {kRight, 2}}).Bytes()));
  EXPECT_EQ(Sent(), (Sends{"24 05 01", "98 16 05 00"}));
  EXPECT_FALSE(Running());
}

TEST_F(ChessMahjongTest, TheLeavingNoticeWithAndWithoutTheTable) {
  ASSERT_TRUE(Send184(TableLeaveBody(5, kAcross, 1).Bytes()));
  ASSERT_TRUE(Send184(TableLeaveBody(5, kLeft, 2).Bytes()));
  ASSERT_TRUE(Send184(TableLeaveBody(5, kLeft, 3).Bytes()));
  EXPECT_EQ(hud.TakeNotices(),
            "North" + GB("筹码不足，无法进行游戏...") + "|West" + GB("离开游戏") + "|West|");
  table->Seat(4).name = "Seat four";
  ASSERT_TRUE(Send184(TableLeaveBody(5, kLeft, 2).Bytes()));
  EXPECT_EQ(hud.TakeNotices(), "Seat four" + GB("离开游戏") + "|");
  MiniGameLive().FreeGame(55);
  ASSERT_TRUE(Send184(TableLeaveBody(5, kLeft, 2).Bytes()));
  EXPECT_EQ(hud.TakeNotices(), "West" + GB("离开游戏") + "|");
  EXPECT_FALSE(Send184(TableLeaveBody(5, kLeft, 2).Cut(1)));
}

TEST_F(ChessMahjongTest, EmotesAndRaisedPieces) {
  table->SendEmote(3);
  EXPECT_EQ(Sent(), Sends{"98 BB 07 03"});
  EXPECT_TRUE(table->feeling->Animation(1, 3)->running);
  // The piece under the mouse rises 10 pixels and goes down again when the mouse leaves it.
  const int32_t top = table->Seat(1).handRects[1].Top;
  table->MouseMove(SlotX(2), kSlotY);
  EXPECT_EQ(table->Seat(1).handRects[1].Top, top - 10);
  table->MouseMove(SlotX(2), kSlotY - 8);
  EXPECT_EQ(table->Seat(1).handRects[1].Top, top - 10);
  table->MouseMove(0, 0);
  EXPECT_EQ(table->Seat(1).handRects[1].Top, top);
  EXPECT_FALSE(table->pieceRaised);
}

}  // namespace

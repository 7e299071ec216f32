// The mahjong table's model: view positions around the own seat, the 30-tile buffer that drops what does
// not fit, the hand kept sorted as two-digit texts, discards in their two-value form, a claimed discard
// taken back from the last entry, and the limits of melds and discards.
#include "features/games/mahjong_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/exceptions.h"

namespace {

TEST(MahjongTable, ViewPositionsTurnAroundTheOwnSeat) {
  TZEB_Mj table;
  table.ArrangeSeats({10, 20, 30, 40}, 30);
  EXPECT_EQ(table.OwnSeat, 3);
  const int32_t expected[] = {3, 4, 1, 2};  // seats 1..4
  for (int32_t seat = 1; seat <= 4; ++seat) EXPECT_EQ(table.ViewPosition(seat), expected[seat - 1]) << seat;
  // An own id not in the list sits at seat 1.
  table.ArrangeSeats({10, 20}, 99);
  EXPECT_EQ(table.OwnSeat, 1);
  EXPECT_EQ(table.ViewPosition(4), 4);
}

TEST(MahjongTable, TheBufferDropsWhatDoesNotFitAndTheHandStaysSorted) {
  TZEB_Mj table;
  std::vector<uint8_t> tiles;
  for (uint8_t t = 40; t > 0; --t) tiles.push_back(t);
  table.AddTilesToHand(tiles);
  ASSERT_EQ(table.Hand.size(), 30u);
  EXPECT_EQ(table.Hand.front(), "11");  // 40 down to 11 fitted, 10..1 dropped
  EXPECT_EQ(table.Hand.back(), "40");
  EXPECT_EQ(table.BufferCount, 0u);
  // A full hand keeps its tiles and drops the new one; with room the new tile joins in order.
  table.AddTileToHand(5);
  EXPECT_EQ(table.Hand.size(), 30u);
  EXPECT_EQ(table.Hand.front(), "11");
  ASSERT_TRUE(table.RemoveFromHand(40));
  table.AddTileToHand(5);
  EXPECT_EQ(table.Hand.size(), 30u);
  EXPECT_EQ(table.Hand.front(), "05");
  EXPECT_EQ(table.Hand.back(), "39");
  EXPECT_TRUE(table.RemoveFromHand(5));
  EXPECT_FALSE(table.RemoveFromHand(5));
  // ShowBufferAt sorts into the position's concealed list; positions outside 1..4 only empty it.
  table.AddToBuffer(9);
  table.AddToBuffer(3);
  table.ShowBufferAt(2);
  EXPECT_EQ(table.Concealed[1], (std::vector<std::string>{"03", "09"}));
  table.AddToBuffer(9);
  table.ShowBufferAt(5);
  EXPECT_EQ(table.BufferCount, 0u);
}

TEST(MahjongTable, DiscardsAreTakenBackFromTheLast) {
  TZEB_Mj table;
  for (uint8_t tile : {5, 27, 13, 27}) table.AddDiscard(tile);
  EXPECT_EQ(table.Discards[0].first, 5);
  EXPECT_EQ(table.Discards[0].second, 0);
  EXPECT_EQ(table.Discards[1].first, 7);
  EXPECT_EQ(table.Discards[1].second, 2);
  table.TakeBackDiscard(27);
  EXPECT_TRUE(table.Discards[3].Empty());
  EXPECT_FALSE(table.Discards[1].Empty());
  EXPECT_EQ(table.LastDiscard, 13);
  table.TakeBackDiscard(5);
  EXPECT_EQ(table.LastDiscard, 0);
  // A freed entry is taken again first; 70 entries taken raise.
  table.AddDiscard(8);
  EXPECT_EQ(table.Discards[0].Tile(), 8);
  while (table.Discards.back().Empty()) table.AddDiscard(12);
  EXPECT_THROW(table.AddDiscard(12), ERangeError);
  for (int i = 0; i < 8; ++i) table.AddMeld(2, 11);
  EXPECT_THROW(table.AddMeld(2, 11), ERangeError);
}

}  // namespace

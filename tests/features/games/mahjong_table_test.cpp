// The mahjong table's model: display seats around the own seat, the sort buffer that bounds every hand
// it fills, the river with its claimed discards, the meld limit and the portraits of the figures.
#include "features/games/mahjong_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/exceptions.h"

namespace {

std::vector<std::string> Codes(std::initializer_list<int32_t> tiles) {
  std::vector<std::string> texts;
  for (int32_t tile : tiles) texts.push_back(TZEB_Mj::TileText(tile));
  return texts;
}

TEST(MahjongTable, DisplaySeatsTurnAroundTheOwnSeat) {
  TZEB_Mj table(false);
  struct Case {
    uint8_t own;
    std::array<int32_t, 4> displays;  // of table seats 1..4
  };
  const Case cases[] = {{1, {1, 2, 3, 4}}, {2, {4, 1, 2, 3}}, {3, {3, 4, 1, 2}}, {4, {2, 3, 4, 1}}};
  for (const Case& c : cases) {
    table.OwnSeat = c.own;
    for (int32_t seat = 1; seat <= 4; ++seat)
      EXPECT_EQ(table.DisplaySeat(seat), c.displays[seat - 1u]) << int{c.own};
  }
  EXPECT_EQ(table.TableState, TZEB_Mj::kPreGame);
  EXPECT_EQ(table.ClaimPicture, TZEB_Mj::kClaimPictureUnset);
  EXPECT_EQ(table.WallLeft, 70);
}

TEST(MahjongTable, TheSortBufferBoundsTheHands) {
  TZEB_Mj table(false);
  // 40 tiles for 30 places: the first 30 stay, sorted.
  for (int32_t tile = 40; tile > 0; --tile) table.PutInBuffer(tile);
  table.BufferToHand();
  ASSERT_EQ(table.Hands[0].size(), 30u);
  EXPECT_EQ(table.Hands[0].front(), "11");
  EXPECT_EQ(table.Hands[0].back(), "40");
  // A merge takes the first 15 hand tiles back with the new ones.
  const std::vector<uint8_t> drawn{5, 7};
  table.MergeIntoHand(drawn);
  ASSERT_EQ(table.Hands[0].size(), 17u);
  EXPECT_EQ(table.Hands[0][0], "05");
  EXPECT_EQ(table.Hands[0][1], "07");
  EXPECT_EQ(table.Hands[0].back(), "25");
  EXPECT_TRUE(TZEB_Mj::RemoveTile(table.Hands[0], 5));
  EXPECT_FALSE(TZEB_Mj::RemoveTile(table.Hands[0], 5));
  table.PutInBuffer(9);
  table.PutInBuffer(3);
  table.BufferToSeatHand(3);
  EXPECT_EQ(table.Hands[2], Codes({3, 9}));
  EXPECT_EQ(table.SortBuffer, (std::array<int32_t, 30>{}));
}

TEST(MahjongTable, TheRiverKeepsValueAndSuitAndGivesBackClaims) {
  TZEB_Mj table(false);
  for (int32_t tile : {7, 35, 12, 12}) table.AddToRiver(tile);
  EXPECT_EQ(table.River[0].Value, 7);
  EXPECT_EQ(table.River[0].Suit, 0);
  EXPECT_EQ(table.River[1].Value, 5);
  EXPECT_EQ(table.River[1].Suit, 3);
  // The newest 12 goes; the last discard is the slot before it.
  table.ClaimFromRiver(12);
  EXPECT_TRUE(table.River[3].Empty());
  EXPECT_FALSE(table.River[2].Empty());
  EXPECT_EQ(table.LastDiscard, 12);
  EXPECT_EQ(table.NewestRiverCode(), 12);
  table.ClaimFromRiver(7);
  EXPECT_EQ(table.LastDiscard, 0);
  EXPECT_EQ(table.FirstEmptyRiverSlot(), 0u);
  // All 70 slots used: a further discard is not recorded.
  while (table.FirstEmptyRiverSlot() < TZEB_Mj::kRiverSlots) table.AddToRiver(21);
  table.AddToRiver(9);
  EXPECT_EQ(table.NewestRiverCode(), 21);
  for (int i = 0; i < 8; ++i) table.AddMeld(TZEB_Mj::kPong, 11);
  EXPECT_THROW(table.AddMeld(TZEB_Mj::kPong, 11), ERangeError);
  EXPECT_EQ(table.MeldCount, 8);
}

// The last seconds of a turn show as the plain number, in the digit places of "剩余时间 NN秒".
TEST(MahjongTable, TheLastSecondsShowTheirPlainNumber) {
  EXPECT_EQ(TZEB_Mj::LastSecondsDigits(3), "         3  ");
  EXPECT_EQ(TZEB_Mj::LastSecondsDigits(0), "         0  ");
}

TEST(MahjongTable, FiguresHaveTheirPortraits) {
  const std::pair<uint8_t, uint8_t> cases[] = {{2, 3},   {3, 3},   {12, 3},  {4, 4},   {128, 5}, {138, 5},
                                               {129, 6}, {139, 6}, {130, 7}, {131, 8}, {132, 9}, {0, 1},
                                               {1, 1},   {5, 1},   {133, 1}, {255, 1}};
  for (const auto& [figure, portrait] : cases)
    EXPECT_EQ(TZEB_Mj::PortraitOfFigure(figure), portrait) << int{figure};
}

}  // namespace

// The mahjong table's scoring: hands of fourteen tiles split greedily (pong before chow before pair)
// and scored into their pattern codes and tai, with the own melds before the concealed groups, and the
// special hands that do not split.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/games/mahjong_table.h"
#include "platform/exceptions.h"

namespace {

struct MeldCase {
  uint8_t kind;
  uint8_t tile;
};

struct ScoreCase {
  const char* name;
  std::vector<uint8_t> concealed;
  std::vector<MeldCase> melds;
  uint8_t flags;
  bool wins;
  std::vector<std::string> patterns;
  int32_t tai;
};

TEST(MahjongScoring, HandsScoreTheirPatternsInOrder) {
  const ScoreCase cases[] = {
      // Terminal chows keep out all simples; the chows 1, 4 and 7 make the straight.
      {"pure straight", {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 11, 11, 25, 25}, {}, 0, true, {"11"}, 2},
      // Split as three pongs, not three chows.
      {"three concealed pongs", {2, 2, 2, 3, 3, 3, 4, 4, 4, 19, 19, 26, 27, 28}, {}, 0, true, {"12"}, 2},
      {"seven pairs that split into chows",
       {21, 21, 22, 22, 23, 23, 24, 24, 25, 25, 26, 26, 27, 27},
       {},
       0,
       true,
       {"23", "13", "15", "10"},
       14},
      {"big wheel", {22, 22, 22, 22, 24, 24, 24, 24, 26, 26, 26, 26, 28, 28}, {}, 0, true, {"33"}, 13},
      {"seven pairs that do not split",
       {1, 1, 3, 3, 5, 5, 7, 7, 9, 9, 11, 11, 13, 13},
       {},
       0,
       true,
       {"13"},
       2},
      {"thirteen orphans, extra 37, self-drawn",
       {1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37, 37},
       {},
       2,
       true,
       {"01", "29"},
       14},
      // The exposed bamboo chow stands first: no characters chow before it, no mixed triple chow.
      {"meld order", {2, 3, 4, 5, 5, 5, 8, 8, 22, 23, 24}, {{3, 12}}, 0, true, {"07"}, 1},
      {"all pongs with one exposed",
       {11, 11, 11, 22, 22, 22, 33, 33, 33, 35, 35},
       {{2, 5}},
       0,
       true,
       {"12", "18"},
       6},
      {"four concealed pongs, dealer self-drawn",
       {5, 5, 5, 11, 11, 11, 22, 22, 22, 33, 33, 33, 35, 35},
       {},
       3,
       true,
       {"27", "00", "01"},
       15},
      {"nine gates", {1, 1, 1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 9, 9}, {}, 0, true, {"23", "31"}, 21},
      {"little three dragons, dealer",
       {1, 2, 3, 11, 12, 13, 35, 35, 35, 36, 36, 36, 37, 37},
       {},
       1,
       true,
       {"00", "19", "14"},
       7},
      {"all green",
       {12, 12, 13, 13, 14, 14, 16, 16, 16, 18, 18, 36, 36, 36},
       {},
       0,
       true,
       {"04", "20", "30", "08"},
       19},
      // No win: the self-drawn code stays in the list.
      {"no split, no special hand",
       {1, 2, 4, 5, 7, 8, 11, 13, 15, 17, 21, 23, 25, 27},
       {},
       2,
       false,
       {"01"},
       1},
      {"four winds",
       {31, 31, 31, 32, 32, 32, 33, 33, 33, 34, 34, 34, 9, 9},
       {},
       0,
       true,
       {"27", "22", "20", "36"},
       38},
  };
  for (const ScoreCase& c : cases) {
    TZEB_Mj table(false);
    std::array<uint8_t, TZEB_Mj::kMaxMelds> kinds{};
    std::array<uint8_t, TZEB_Mj::kMaxMelds> tiles{};
    for (size_t i = 0; i < c.melds.size(); ++i) {
      kinds[i] = c.melds[i].kind;
      tiles[i] = c.melds[i].tile;
    }
    int32_t tai = 0;
    EXPECT_EQ(
        table.ScoreHand(c.concealed, static_cast<int32_t>(c.concealed.size()), kinds, tiles, tai, c.flags),
        c.wins)
        << c.name;
    EXPECT_EQ(table.Patterns, c.patterns) << c.name;
    EXPECT_EQ(tai, c.tai) << c.name;
  }
}

TEST(MahjongScoring, TheSplitRecordsItsGroupsAfterTheMelds) {
  TZEB_Mj table(false);
  const std::vector<uint8_t> tiles{1, 1, 1, 2, 3, 4, 5, 5};
  ASSERT_TRUE(table.DecomposeTiles(tiles, 8, 2));
  EXPECT_EQ(table.Groups[2].kind, TZEB_Mj::kPong);
  EXPECT_EQ(table.Groups[3].kind, TZEB_Mj::kChow);
  EXPECT_EQ(table.Groups[3].tile, 2);
  EXPECT_EQ(table.Groups[4].kind, TZEB_Mj::kPair);
  EXPECT_EQ(table.Groups[4].tile, 5);
  // Honours never run; counts that cannot be sets and a pair fail.
  EXPECT_FALSE(table.DecomposeTiles(std::vector<uint8_t>{31, 32, 33}, 3, 0));
  EXPECT_FALSE(table.DecomposeTiles(std::vector<uint8_t>{1, 1, 1, 2}, 4, 0));
  EXPECT_EQ(TZEB_Mj::PatternName(38).size(), 13u);
  EXPECT_THROW(TZEB_Mj::PatternName(39), ERangeError);
}

}  // namespace

// The spot-the-difference game: the point table, the levels and their puzzles, the first click that only
// starts the clock, finds, repeated and overlapping finds, misses and crosses, the hint tokens, the clock
// and the three ends.
#include "features/minigames/find_error.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/format.h"
#include "media/mem_pictures.h"
#include "media/resource_root.h"
#include "scene/mini_games.h"
#include "support/mini_game_host.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/test_dirs.h"

namespace {

TEST(FindErrorTable, HoldsTwentyPointsForEachOfTheFifteenPuzzles) {
  int64_t sumX = 0;
  int64_t sumY = 0;
  for (const auto& puzzle : TZorvi_FindError::PointTable) {
    for (const TFindErrorPoint& p : puzzle) {
      sumX += p.x;
      sumY += p.y;
      // Every patch corner lies on the right picture's half of the background.
      EXPECT_GE(p.x, 340);
      EXPECT_LE(p.x, 560);
      EXPECT_GE(p.y, 60);
      EXPECT_LE(p.y, 401);
    }
  }
  EXPECT_EQ(sumX, 135924);
  EXPECT_EQ(sumY, 67215);
  struct Spot {
    int32_t puzzle, point, x, y;
  };
  for (const Spot s :
       {Spot{1, 1, 467, 70}, Spot{1, 20, 477, 392}, Spot{3, 5, 467, 127}, Spot{7, 11, 408, 199},
        Spot{12, 15, 394, 290}, Spot{14, 17, 529, 264}, Spot{15, 20, 552, 337}}) {
    const TFindErrorPoint& p =
        TZorvi_FindError::PointTable[static_cast<size_t>(s.puzzle - 1)][static_cast<size_t>(s.point - 1)];
    EXPECT_EQ(p.x, s.x) << s.puzzle << "/" << s.point;
    EXPECT_EQ(p.y, s.y) << s.puzzle << "/" << s.point;
  }
}

// Without archives the pictures are empty: the game prepares its levels and runs its clock, and no click
// on a picture counts.
class FindErrorTest : public TMiniGameHost {
 public:
  TZorvi_FindError* Start32() {
    Start(32);
    return GameAs<TZorvi_FindError>();
  }
};

TEST_F(FindErrorTest, TheFirstTickPreparesThreeDistinctDifferencesOnAnUnusedPuzzle) {
  TZorvi_FindError* game = Start32();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->PreparedLevel, 0);
  Frame();
  EXPECT_EQ(game->PreparedLevel, 4);
  EXPECT_EQ(game->Differences(), 3);
  EXPECT_EQ(game->Remaining, 2);
  EXPECT_EQ(game->PuzzlesUsed[game->Puzzle], 1);
  ASSERT_EQ(game->ChosenPoints.size(), 3U);
  EXPECT_EQ(std::set<uint8_t>(game->ChosenPoints.begin(), game->ChosenPoints.end()).size(), 3U);
  for (uint8_t point : game->ChosenPoints) {
    EXPECT_LT(point, 20);
    EXPECT_EQ(game->PointsChosen[point], 1);
  }
  EXPECT_EQ(game->IndexOfChosenPoint(game->ChosenPoints[2]), 2);
  EXPECT_EQ(game->NotFound, (std::vector<uint8_t>{1, 1, 1}));
}

TEST_F(FindErrorTest, TheClockRunsNinetyNineSecondsFromTheFirstClickThenTheGameIsLost) {
  TZorvi_FindError* game = Start32();
  Run(5000);  // the instructions wait for a click: no clock yet
  EXPECT_EQ(game->State, 0);
  EXPECT_EQ(game->Over, 0);
  Press(10, 10);  // anywhere
  EXPECT_EQ(game->State, 1);
  EXPECT_EQ(game->StartTick, FrameTick);
  EXPECT_EQ(game->MissesLeft, 4);
  Frame();
  EXPECT_EQ(game->SecondsLeft, 99);
  Run(980);
  EXPECT_EQ(game->SecondsLeft, 98);
  Run(97980);  // 98980 ms after the click
  EXPECT_EQ(game->SecondsLeft, 1);
  EXPECT_EQ(game->State, 1);
  Frame();
  EXPECT_EQ(game->SecondsLeft, 0);
  EXPECT_EQ(game->State, 4);
  EXPECT_EQ(game->EndTick, FrameTick);
  MiniGameResult = 7;
  Frame();
  EXPECT_EQ(MiniGameResult, 0);
  Press(500, 200);  // over: clicks count no more
  EXPECT_EQ(game->MissesLeft, 4);
  Run(2980);
  EXPECT_TRUE(Running());
  Frame();  // more than 3000 ms after the end
  EXPECT_FALSE(Running());
  EXPECT_EQ(MiniGameResult, 0);
}

// With pictures: puzzles 260 × 380, patches 20 × 20, tokens 30 × 30, circle 10 × 10, cross 8 × 8.
class FindErrorPictureTest : public TMiniGameHost {
 protected:
  void SetUp() override {
    TMiniGameHost::SetUp();
    savedRoot_ = ResourceRoot;
    ResourceRoot = dir_.Path();
    std::vector<MrgFixtureEntry> entries{{"GDO", MakeSolidPicture8Entry(30, 30, 0x07E0)},
                                         {"GOO", MakeSolidPicture8Entry(10, 10, 0xFFFF)},
                                         {"GXX", MakeSolidPicture8Entry(8, 8, 0xF800)},
                                         {"GCH", MakeSolidPicture8Entry(30, 30, 0x001F)},
                                         {"GQU", MakeSolidPicture8Entry(30, 30, 0x07FF)}};
    for (int32_t n = 1; n <= 15; ++n) {
      entries.push_back({"GB" + std::to_string(n), MakeSolidPicture8Entry(260, 380, 0x8410)});
      for (int32_t m = 1; m <= 20; ++m)
        entries.push_back({Format("G%d%02d", n, m), MakeSolidPicture8Entry(20, 20, 0xFFE0)});
    }
    dir_.Write("pic/DoxGame4.mrg", MakeMrgArchive(entries));
    canvas.SetSize(800, 600);
    Start(32);
    game = GameAs<TZorvi_FindError>();
    ASSERT_NE(game, nullptr);
    Frame();
    Press(10, 10);  // starts the clock
  }
  void TearDown() override {
    TMiniGameHost::TearDown();
    ResourceRoot = savedRoot_;
  }
  // Clicks the middle of difference i's patch.
  void Find(size_t i) {
    const TFindErrorPoint p = TZorvi_FindError::PointTable[game->Puzzle][game->ChosenPoints[i]];
    Press(74 + p.x + 10, 4 + p.y + 10);
  }
  void MissOnce() { Press(415, 56); }  // the right picture's corner: left of every patch
  uint16_t At(int32_t x, int32_t y) const { return canvas.Row(y)[x]; }

  ScratchDir dir_;
  std::string savedRoot_;
  Tqo_PlainPic canvas;
  ScopedGlobal<Tqo_PlainPic> canvasScope{FrameCanvas, &canvas};
  TZorvi_FindError* game = nullptr;
};

TEST_F(FindErrorPictureTest, FindsCountOnceAndTheLevelsRunThreeToElevenOnFiveDistinctPuzzles) {
  std::set<uint8_t> puzzles;
  for (int32_t level = 0; level < 5; ++level) {
    ASSERT_EQ(game->Differences(), 3 + 2 * level);
    puzzles.insert(game->Puzzle);
    for (size_t i = 0; i < game->ChosenPoints.size(); ++i) {
      if (game->NotFound[i] == 0) continue;  // found together with an overlapping patch
      Find(i);
      EXPECT_EQ(game->NotFound[i], 0);
      if (i == 0) {
        EXPECT_EQ(game->FoundOrder[0], game->ChosenPoints[0]);
        const int8_t remaining = game->Remaining;
        Find(0);  // found already: neither a find nor a miss
        EXPECT_EQ(game->Remaining, remaining);
        EXPECT_EQ(game->MissesLeft, 4);
      }
    }
    EXPECT_EQ(game->Remaining, -1);
    Frame();
  }
  EXPECT_EQ(puzzles.size(), 5U);
  EXPECT_EQ(game->State, 3);
  EXPECT_EQ(game->LevelsLeft, 0);
  EXPECT_EQ(MiniGameResult, 1);
  Run(3000);
  EXPECT_TRUE(Running());
  Frame();
  EXPECT_FALSE(Running());
  EXPECT_EQ(MiniGameResult, 1);
}

TEST_F(FindErrorPictureTest, OneClickOnTwoOverlappingPatchesFindsBoth) {
  // Puzzle 4's points 7 (458, 165) and 8 (459, 183) overlap in rows 183 and 184.
  game->Puzzle = 3;
  game->ChosenPoints = {6, 7, 0};
  Press(74 + 460, 4 + 184);
  EXPECT_EQ(game->NotFound, (std::vector<uint8_t>{0, 0, 1}));
  EXPECT_EQ(game->Remaining, 0);
  EXPECT_EQ(game->FoundOrder[0], 6);
  EXPECT_EQ(game->FoundOrder[1], 7);
  EXPECT_EQ(game->MissesLeft, 4);
}

TEST_F(FindErrorPictureTest, MissesMarkBlinkingCrossesAndTheFifthLoses) {
  Press(200, 200);  // beside both pictures and the tokens: nothing
  EXPECT_EQ(game->MissesLeft, 4);
  EXPECT_EQ(game->CrossIndex, -1);
  MissOnce();
  EXPECT_EQ(game->MissesLeft, 3);
  EXPECT_EQ(game->CrossIndex, 0);
  EXPECT_EQ(game->CrossPoints[0].x, 411);
  EXPECT_EQ(game->CrossPoints[0].y, 52);
  // Shown at frames 0..5, 10..15 and 20..25 of its own counter.
  const struct {
    int32_t frame;
    bool shown;
  } blinks[] = {{0, true},  {5, true},  {6, false},  {9, false},
                {10, true}, {25, true}, {26, false}, {40, false}};
  int32_t frame = 0;
  for (const auto& b : blinks) {
    for (; frame < b.frame; ++frame) Frame();
    canvas.SetSize(800, 600);  // cleared: nothing else paints over the cross's place
    Frame();
    ++frame;
    EXPECT_EQ(At(411, 52) == 0xF800, b.shown) << b.frame;
  }
  for (int32_t n = 0; n < 3; ++n) MissOnce();
  EXPECT_EQ(game->State, 1);
  MissOnce();
  EXPECT_EQ(game->MissesLeft, -1);
  EXPECT_EQ(game->State, 2);
  EXPECT_EQ(game->CrossIndex, 4);
  Find(0);  // lost: no more finds
  EXPECT_EQ(game->NotFound[0], 1);
  Frame();
  EXPECT_EQ(MiniGameResult, 0);
  Run(3000);
  Frame();
  EXPECT_FALSE(Running());
}

TEST_F(FindErrorPictureTest, TokensPointAtUnfoundDifferencesUntilTheColumnIsEmpty) {
  Find(0);
  Find(1);
  // Three tokens make the column (88, 319)-(118, 409).
  Press(100, 408);
  EXPECT_EQ(game->TokensLeft, 1);
  EXPECT_EQ(game->HintTick, FrameTick);
  const TFindErrorPoint p = TZorvi_FindError::PointTable[game->Puzzle][game->ChosenPoints[2]];
  EXPECT_EQ(game->HintPoint.x, p.x + 5);
  EXPECT_EQ(game->HintPoint.y, p.y + 5);
  EXPECT_EQ(game->NotFound[2], 1);  // a hint finds nothing
  Frame();
  EXPECT_EQ(At(74 + p.x + 5, 4 + p.y + 5), 0xFFFF);
  Press(100, 408);  // two tokens left: the column ends at 379
  EXPECT_EQ(game->TokensLeft, 1);
  Press(100, 378);
  Press(100, 348);
  EXPECT_EQ(game->TokensLeft, -1);
  Press(100, 320);  // no token left: the column is empty
  EXPECT_EQ(game->TokensLeft, -1);
  EXPECT_EQ(game->MissesLeft, 4);
}

TEST_F(FindErrorPictureTest, AHintWithEveryDifferenceFoundSpendsNoToken) {
  for (size_t i = 0; i < 3; ++i) {
    if (game->NotFound[i] != 0) Find(i);
  }
  ASSERT_EQ(game->LevelsLeft, 3);
  Press(100, 320);  // before the next level is prepared
  EXPECT_EQ(game->TokensLeft, 2);
}

}  // namespace

// The fire-toad maze: the maze's table and cells, the start, the figure's walk and squat by keys and
// mouse, the frames counted on burning ground, the bats' flight and burns, the toad, the time limit, and
// the end three seconds later (result, notice, pointer), all without picture archives.
#include "features/minigames/fire_toad.h"

#include <gtest/gtest.h>

#include <numeric>
#include <sstream>
#include <string>

#include "common/format.h"
#include "platform/screen_cursors.h"
#include "support/mini_game_host.h"

namespace {

using Toad = TVO_FireToadHandle;

class FireToadTest : public TMiniGameHost {
 public:
  Toad* StartToad() {
    Start(15);
    return GameAs<Toad>();
  }
  // Both bats sent to the top-right corner, far from every place the tests walk.
  static void ParkBats(Toad* game) {
    for (FireToadBat& bat : game->Bats) {
      bat.x = 720;
      bat.y = 30;
    }
  }
  // `count` frames of `ms`, the bats parked before each.
  void Frames(int32_t count, uint32_t ms = 20) {
    for (int32_t i = 0; i < count && Running(); ++i) {
      if (Toad* game = GameAs<Toad>()) ParkBats(game);
      Frame(ms);
    }
  }
  // The figure placed with its feet at (x, y).
  static void PlaceFeet(Toad* game, int32_t x, int32_t y) {
    game->FigureX = x - 19;
    game->FigureY = y - 35;
  }
};

TEST(FireToadMaze, TableHoldsTheBurningGroundColumnByColumn) {
  EXPECT_EQ(std::accumulate(ToadMazeGrid.begin(), ToadMazeGrid.end(), 0), 1901);
  // Burning cells per column, columns 1 to 64.
  constexpr std::array<int32_t, kToadMazeColumns> kColumnSums{
      43, 37, 31, 27, 25, 23, 21, 20, 18, 17, 20, 24, 26, 28, 30, 29, 28, 31, 31, 30, 30, 32,
      30, 29, 28, 28, 31, 30, 31, 33, 34, 33, 32, 30, 29, 28, 27, 27, 28, 32, 30, 31, 33, 29,
      29, 33, 33, 36, 35, 34, 35, 35, 33, 30, 27, 25, 27, 26, 32, 30, 31, 30, 34, 42};
  // Burning cells per row, rows 1 to 48.
  constexpr std::array<int32_t, kToadMazeRows> kRowSums{
      64, 64, 64, 64, 64, 63, 35, 21, 25, 22, 20, 27, 37, 35, 44, 37, 19, 19, 32, 46, 43, 24, 23, 32,
      43, 29, 26, 34, 38, 32, 28, 19, 22, 36, 46, 33, 21, 18, 36, 48, 53, 60, 60, 60, 60, 58, 59, 58};
  int64_t entrySum = 0;
  for (int32_t j = 1; j <= kToadMazeColumns; ++j) {
    int32_t column = 0;
    for (int32_t k = 1; k <= kToadMazeRows; ++k) column += ToadMazeEntry(j, k);
    EXPECT_EQ(column, kColumnSums[static_cast<size_t>(j - 1)]) << "column " << j;
  }
  for (int32_t k = 1; k <= kToadMazeRows; ++k) {
    int32_t row = 0;
    for (int32_t j = 1; j <= kToadMazeColumns; ++j) row += ToadMazeEntry(j, k);
    EXPECT_EQ(row, kRowSums[static_cast<size_t>(k - 1)]) << "row " << k;
  }
  // The 1-based entry numbers of the burning cells added up: catches cells moved within a row or column.
  for (size_t n = 0; n < ToadMazeGrid.size(); ++n) entrySum += ToadMazeGrid[n] * static_cast<int64_t>(n + 1);
  EXPECT_EQ(entrySum, 3020060);

  struct Spot {
    int32_t column, row;
    uint8_t entry;
  };
  const Spot spots[] = {
      {9, 47, 0},  {58, 37, 0}, {59, 38, 0}, {56, 6, 0}, {1, 8, 0},   {1, 12, 0}, {64, 9, 0},
      {64, 14, 0}, {7, 10, 1},  {1, 13, 1},  {64, 8, 1}, {64, 15, 1}, {1, 1, 1},  {64, 48, 1},
      {1, 7, 1},   {0, 10, 1},  {65, 10, 1}, {1, 0, 1},  {1, 49, 1},
  };
  for (const Spot& s : spots) EXPECT_EQ(ToadMazeEntry(s.column, s.row), s.entry) << s.column << "," << s.row;
  // Entry (j - 1) x 48 + k, counted from 1.
  EXPECT_EQ(ToadMazeGrid[(9 - 1) * 48 + 47 - 1], 0);
  EXPECT_EQ(ToadMazeGrid[(7 - 1) * 48 + 10 - 1], 1);
}

TEST_F(FireToadTest, StartsAtTheBottomLeftWithCellsAndBatsInPlace) {
  const uint32_t seed = static_cast<uint32_t>(h.clock->MonotonicMs() * 1000u);
  Toad* game = StartToad();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(FireToadMaker(14), nullptr);
  EXPECT_EQ(game->FigureX, 145);
  EXPECT_EQ(game->FigureY, 440);
  EXPECT_EQ(game->Direction, Toad::kUp);
  EXPECT_EQ(game->Pose, Toad::kUpright);
  EXPECT_EQ(game->Movement, Toad::kNotMoved);
  EXPECT_EQ(game->WalkFrame, 1);
  EXPECT_EQ(game->BackgroundFrame, 1);
  EXPECT_EQ(game->ToadFrame, 1);
  EXPECT_EQ(game->Touches, 0);
  EXPECT_EQ(game->ToadRect, (TRect{650, 370, 670, 390}));

  const Toad::Cell& first = game->Cells[0][0];
  EXPECT_EQ(first.rect, (TRect{80, 10, 90, 20}));
  EXPECT_EQ(first.passable, 0);
  const Toad::Cell& last = game->Cells[63][47];
  EXPECT_EQ(last.rect, (TRect{710, 480, 720, 490}));
  const Toad::Cell& start = game->Cells[8][46];  // column 9, row 47 under the starting feet (164, 475)
  EXPECT_EQ(start.rect, (TRect{160, 470, 170, 480}));
  EXPECT_EQ(start.passable, 1);
  EXPECT_EQ(game->Cells[57][36].passable, 1);  // under the toad

  // The bats' places are the seeded draws, x before y, bat 1 first.
  RandSeed = seed;
  for (size_t i = 0; i < 2; ++i) {
    const int32_t x = 300 + static_cast<int32_t>(Random(720));
    const int32_t y = 100 + static_cast<int32_t>(Random(480));
    EXPECT_EQ(game->Bats[i].x, x) << i;
    EXPECT_EQ(game->Bats[i].y, y) << i;
    EXPECT_EQ(game->Bats[i].direction, static_cast<int32_t>(i) + 1);
    EXPECT_EQ(game->Bats[i].frame, 0);
  }
}

TEST_F(FireToadTest, ScriptedKeysAndMouseWalkAndSquatTheFigure) {
  struct Case {
    const char* script;  // k<key>: key down, r<key>: key up, d / u: mouse press / release, f<n>: n frames
    int32_t dx, dy;
    uint8_t direction, pose, movement;
  };
  const Case cases[] = {
      {"f10", 0, 0, Toad::kUp, Toad::kUpright, Toad::kNotMoved},
      {"k65 f5", 0, 0, Toad::kUp, Toad::kUpright, Toad::kNotMoved},          // not an arrow
      {"k38 f4 r38 f6", 0, -20, Toad::kUp, Toad::kUpright, Toad::kWalking},  // walks on after the release
      {"k38 f5 k39 f5", 10, -10, Toad::kRight, Toad::kUpright, Toad::kWalking},
      {"k38 f3 k32 f5 k37 f2 r32 f2", -4, -6, Toad::kLeft, Toad::kUpright,
       Toad::kWalking},  // turns squatting
      {"k38 f2 d f5 u f2", 0, -8, Toad::kUp, Toad::kUpright, Toad::kWalking},
      {"k40 k32 f5", 0, 0, Toad::kDown, Toad::kSquatting, Toad::kWalking},
  };
  for (const Case& c : cases) {
    Toad* game = StartToad();
    std::istringstream script(c.script);
    for (std::string step; script >> step;) {
      const int32_t arg = step.size() > 1 ? std::stoi(step.substr(1)) : 0;
      switch (step[0]) {
        case 'k':
          qo_SceneCtrl->KeyDown(static_cast<uint16_t>(arg), 0);
          break;
        case 'r':
          qo_SceneCtrl->KeyUp(static_cast<uint16_t>(arg), 0);
          break;
        case 'd':
          Press(300, 300);
          break;
        case 'u':
          Release(300, 300);
          break;
        default:
          Frames(arg);
          break;
      }
    }
    EXPECT_EQ(game->FigureX, 145 + c.dx) << c.script;
    EXPECT_EQ(game->FigureY, 440 + c.dy) << c.script;
    EXPECT_EQ(game->Direction, c.direction) << c.script;
    EXPECT_EQ(game->Pose, c.pose) << c.script;
    EXPECT_EQ(game->Movement, c.movement) << c.script;
    EXPECT_EQ(game->Touches, 0) << c.script;
    EXPECT_EQ(game->FeetX, game->FigureX + 19) << c.script;
    EXPECT_EQ(game->FeetY, game->FigureY + 35) << c.script;
    qo_SceneCtrl->CloseMiniGame();
  }
}

TEST_F(FireToadTest, WalkingThePathsCellByCellReachesTheToadUnburnt) {
  // One of the routes along the path cells from the start (column 9, row 47) to the toad (column 58, row
  // 37): a direction and a count of cells, each cell 5 frames of 2 pixels.
  const char* route =
      "U9 R10 U1 R22 U1 R2 U2 R1 U3 L2 U1 L4 U1 L2 U1 L1 U8 L1 U1 L2 U1 L3 U1 L1 U1 L11 U1 L3 U1 L2 U1 L2 U1 "
      "L3 "
      "U1 L1 U2 R9 D1 R2 D1 R6 U1 R10 U1 R4 U1 R22 D1 R2 D1 R1 D3 L1 D1 L5 U1 L3 U1 L2 U1 L12 D7 R1 D1 R15 "
      "D2 "
      "L1 D3 R1 D3 R5 D6 L2 D4";
  Toad* game = StartToad();
  std::istringstream steps(route);
  int32_t frames = 0;
  for (std::string step; steps >> step && game->Movement != Toad::kMovementEnded;) {
    const uint16_t key = step[0] == 'U' ? 38 : step[0] == 'L' ? 37 : step[0] == 'D' ? 40 : 39;
    qo_SceneCtrl->KeyDown(key, 0);
    for (int32_t i = 0; i < 5 * std::stoi(step.substr(1)) && game->Movement != Toad::kMovementEnded; ++i) {
      Frames(1);
      ++frames;
      ASSERT_EQ(game->Touches, 0) << "frame " << frames << " at " << game->FeetX << "," << game->FeetY;
    }
  }
  EXPECT_EQ(frames, 1273);
  EXPECT_EQ(game->FeetX, 654);
  EXPECT_EQ(game->FeetY, 371);
  EXPECT_EQ(game->Success, 1);
  EXPECT_EQ(game->RemainingSeconds, 120u - 25u);
  Frames(200);
  EXPECT_FALSE(Running());
  EXPECT_EQ(MiniGameResult, 1);
}

TEST_F(FireToadTest, OnlyTheInsideOfABurningCellCountsAFrame) {
  struct Case {
    int32_t x, y;
    bool counts;
  };
  // Column 1, row 1 (80, 10)-(90, 20) burns; its inside is (81, 11)-(89, 19), right and bottom left out.
  const Case cases[] = {
      {85, 15, true},   {81, 11, true},    {88, 18, true},   {80, 15, false},
      {89, 15, false},  {85, 10, false},   {85, 19, false},  {165, 475, false},  // the path under the start
      {50, 100, false}, {725, 100, false}, {85, 495, false},                     // off the maze
  };
  for (const Case& c : cases) {
    Toad* game = StartToad();
    PlaceFeet(game, c.x, c.y);
    Frames(1);
    EXPECT_EQ(game->Touches, c.counts ? 1 : 0) << c.x << "," << c.y;
    qo_SceneCtrl->CloseMiniGame();
  }
}

TEST_F(FireToadTest, TheThirdFrameOnBurningGroundFellsTheFigure) {
  Toad* game = StartToad();
  PlaceFeet(game, 85, 15);
  Frames(2);
  EXPECT_EQ(game->Touches, 2);
  EXPECT_EQ(game->Movement, Toad::kNotMoved);
  PlaceFeet(game, 305, 15);  // another burning cell: frames count, not cells
  Frames(1);
  EXPECT_EQ(game->Touches, 3);
  EXPECT_EQ(game->Pose, Toad::kFallen);
  EXPECT_EQ(game->Movement, Toad::kMovementEnded);
  EXPECT_EQ(game->Success, 0);
  // Walking back onto the path neither lowers the count nor lifts the fall.
  PlaceFeet(game, 165, 475);
  Frames(1);
  EXPECT_EQ(game->Touches, 3);
  EXPECT_EQ(game->Pose, Toad::kFallen);
}

TEST_F(FireToadTest, AFigureWalkingOutOfTheMazeTouchesNothing) {
  Toad* game = StartToad();
  PlaceFeet(game, 85, 105);  // column 1, row 10: path at the left edge
  qo_SceneCtrl->KeyDown(37, 0);
  Frames(100);
  EXPECT_EQ(game->FeetX, 85 - 200);
  EXPECT_EQ(game->Touches, 0);
  EXPECT_EQ(game->Movement, Toad::kWalking);
}

TEST_F(FireToadTest, BatsFlyTheirHeadingWithinTheirRange) {
  struct Case {
    int32_t direction, x, y, endX, endY;
  };
  const Case cases[] = {
      {0, 400, 200, 396, 196}, {1, 400, 200, 404, 200}, {2, 400, 200, 400, 204},  {3, 400, 200, 396, 200},
      {4, 400, 200, 400, 196}, {5, 400, 200, 404, 204}, {6, 400, 200, 396, 204},  {7, 400, 200, 404, 196},
      {0, 82, 31, 80, 30},     {5, 718, 448, 720, 450}, {2, 1000, 560, 720, 450},  // a fresh bat's far start
  };
  Toad* game = StartToad();
  FireToadBat& bat = game->Bats[0];
  for (const Case& c : cases) {
    bat.direction = c.direction;
    bat.x = c.x;
    bat.y = c.y;
    game->MoveBat(bat);
    EXPECT_EQ(bat.x, c.endX) << c.direction << " from " << c.x << "," << c.y;
    EXPECT_EQ(bat.y, c.endY) << c.direction << " from " << c.x << "," << c.y;
    EXPECT_EQ(bat.hit, (TRect{c.endX + 8, c.endY + 4, c.endX + 45, c.endY + 17}));
  }
  // Every 500 ms the heading is drawn anew.
  h.clock->Advance(500);
  const uint32_t seed = RandSeed;
  const auto heading = static_cast<int32_t>(Random(8));
  RandSeed = seed;
  game->MoveBat(bat);
  EXPECT_EQ(bat.direction, heading);
  game->MoveBat(bat);
  EXPECT_EQ(RandSeed, seed * 134775813u + 1u);  // no second draw within the period
}

TEST_F(FireToadTest, ABatBurnsAStandingFigureButNotASquattingOne) {
  // The figure's rectangle is (153, 443)-(175, 467); bat 1 heads right, 4 pixels a frame, its rectangle
  // starting 8 pixels right of it.
  struct Case {
    int32_t batX;
    bool squat, burnt;
  };
  const Case cases[] = {{136, false, true}, {105, false, true}, {104, false, false}, {136, true, false}};
  for (const Case& c : cases) {
    Toad* game = StartToad();
    if (c.squat) Press(300, 300);
    game->Bats[0].x = c.batX;
    game->Bats[0].y = 445;
    game->Bats[1].x = 720;
    game->Bats[1].y = 30;
    Frame();
    EXPECT_EQ(game->Pose == Toad::kFallen, c.burnt) << c.batX << " " << c.squat;
    EXPECT_EQ(game->Movement == Toad::kMovementEnded, c.burnt) << c.batX << " " << c.squat;
    qo_SceneCtrl->CloseMiniGame();
  }
}

TEST_F(FireToadTest, ReachingTheToadWinsThreeSecondsLater) {
  Toad* game = StartToad();
  ScreenCursors().SetCursor(16);
  PlaceFeet(game, 651, 371);
  Frames(1);
  EXPECT_EQ(game->Success, 1);
  EXPECT_EQ(game->Movement, Toad::kMovementEnded);
  EXPECT_EQ(game->EndTime, FrameTick);
  // Keys are ignored now; the mouse still squats and stands the figure.
  qo_SceneCtrl->KeyDown(40, 0);
  qo_SceneCtrl->KeyDown(32, 0);
  EXPECT_EQ(game->Direction, Toad::kUp);
  EXPECT_EQ(game->Pose, Toad::kUpright);
  Press(300, 300);
  EXPECT_EQ(game->Pose, Toad::kSquatting);
  Release(300, 300);
  EXPECT_EQ(game->Pose, Toad::kUpright);
  Frames(150);  // 3000 ms after the end
  ASSERT_TRUE(Running());
  MiniGameResult = -1;
  hud.TakeNotices();
  Frames(1);
  EXPECT_FALSE(Running());
  EXPECT_EQ(MiniGameResult, 1);
  EXPECT_EQ(hud.TakeNotices(), "");
  EXPECT_EQ(ScreenCursors().Cursor(), kArrowCursor);
}

TEST_F(FireToadTest, ABatInTheLastSecondsTurnsAWinIntoALossUnlessTheFigureSquats) {
  for (const bool squat : {false, true}) {
    Toad* game = StartToad();
    PlaceFeet(game, 651, 371);
    Frames(10);
    ASSERT_EQ(game->Success, 1);
    if (squat) Press(300, 300);
    game->Bats[0].x = game->FigureX - 9;  // heading right onto the figure
    game->Bats[0].y = game->FigureY;
    Frame();
    EXPECT_EQ(game->Success, squat ? 1 : 0) << squat;
    hud.TakeNotices();
    Frames(200);
    EXPECT_FALSE(Running());
    EXPECT_EQ(MiniGameResult, squat ? 1 : 0) << squat;
    EXPECT_EQ(hud.TakeNotices(), squat ? "" : GB("被火烧伤...路人救至破庙...") + "|") << squat;
  }
}

TEST_F(FireToadTest, AfterOneHundredTwentySecondsTheGameFailsStandingAndEnds) {
  Toad* game = StartToad();
  Frames(239, 500);  // 119.5 s
  EXPECT_EQ(game->RemainingSeconds, 1u);
  EXPECT_EQ(game->Movement, Toad::kNotMoved);
  Frames(1, 500);
  EXPECT_EQ(game->Movement, Toad::kMovementEnded);
  EXPECT_EQ(game->Success, 0);
  EXPECT_EQ(game->Pose, Toad::kUpright);
  EXPECT_EQ(game->RemainingSeconds, 1u);  // the last value shown stays
  Frames(6, 500);
  ASSERT_TRUE(Running());
  Frames(1);
  EXPECT_FALSE(Running());
  EXPECT_EQ(MiniGameResult, 0);
}

TEST_F(FireToadTest, PicturesAnimateOnTheirOwnPeriods) {
  struct Case {
    int32_t frames, background, toad, walk, bat;
  };
  // Each period begins at the first frame (20 ms in) and the next one the frame after it ran out.
  const Case cases[] = {{4, 1, 1, 1, 0}, {5, 1, 1, 1, 1}, {15, 1, 2, 2, 3}, {16, 2, 2, 2, 3}};
  for (const Case& c : cases) {
    Toad* game = StartToad();
    Frames(c.frames);
    EXPECT_EQ(game->BackgroundFrame, c.background) << c.frames;
    EXPECT_EQ(game->ToadFrame, c.toad) << c.frames;
    EXPECT_EQ(game->WalkFrame, c.walk) << c.frames;
    EXPECT_EQ(game->Bats[0].frame, c.bat) << c.frames;
    qo_SceneCtrl->CloseMiniGame();
  }
}

}  // namespace

// The needle-carving game: the corridor and checkpoint tables, the drag that stops where the needle left
// the corridor, the errors with their warning frames and restart points, the failure at the fifth error,
// the win (even on the time-up frame) and the time-up, the extra lives, and game 19 keeping the object.
#include "features/minigames/carve_needle.h"

#include <gtest/gtest.h>

#include <numeric>

#include "common/format.h"
#include "support/mini_game_host.h"

namespace {

// Steps the carving game frame by frame on the fixture's clock and checks the needle, the state,
// the lives and the end after each step. Most tests write the game's public fields (needle,
// deadline, stab areas) directly, so one rule can be reached without dragging the needle along the
// whole corridor; the next frame then judges what was written.
class CarveNeedleTest : public TMiniGameHost {
 public:
  Tfy_CarveBee* Start9() {
    Start(9);
    return GameAs<Tfy_CarveBee>();
  }
  // Frames until the lives fall below `lives` (at most `limit`).
  int32_t FramesUntilLifeLost(const Tfy_CarveBee* game, uint8_t lives, int32_t limit = 200) {
    int32_t frames = 0;
    while (game->Lives >= lives && frames < limit) {
      Frame();
      ++frames;
    }
    return frames;
  }
};

// A point off the corridor, which the inside/outside table below confirms; placing the needle here
// is the quickest way to cause an error.
constexpr int32_t kOffX = 700;
constexpr int32_t kOffY = 500;

TEST(CarveNeedleTableTest, CorridorAndCheckpointsHoldTheirCountsSumsAndCorners) {
  const auto& corridor = Tfy_CarveBee::Corridor();
  ASSERT_EQ(corridor.size(), 69U);
  // The pointer to member lets one lambda add up any of the four sides. The sums notice a single
  // altered number anywhere in the 69 rectangles, while the first, middle and last entries pin the
  // order.
  auto sum = [&](int32_t TRect::*side) {
    return std::accumulate(corridor.begin(), corridor.end(), 0,
                           [&](int32_t s, const TRect& r) { return s + r.*side; });
  };
  EXPECT_EQ(sum(&TRect::Left), 22246);
  EXPECT_EQ(sum(&TRect::Top), 16469);
  EXPECT_EQ(sum(&TRect::Right), 25164);
  EXPECT_EQ(sum(&TRect::Bottom), 19027);
  EXPECT_EQ(corridor.front(), (TRect{-30, 244, 24, 255}));
  EXPECT_EQ(corridor[34], (TRect{227, 154, 277, 162}));
  EXPECT_EQ(corridor.back(), (TRect{577, 201, 653, 210}));

  // The first five restart points lie inside their own checkpoints; the last one is the screen's corner.
  for (size_t i = 0; i + 1 < Tfy_CarveBee::kCheckpoints; ++i) {
    const Tfy_CarveBee::TCheckpoint& c = Tfy_CarveBee::Checkpoints()[i];
    EXPECT_TRUE(c.area.Contains(c.restartX, c.restartY)) << i;
  }
  EXPECT_EQ(Tfy_CarveBee::Checkpoints()[5].restartX, 0);
  EXPECT_EQ(Tfy_CarveBee::Checkpoints()[5].restartY, 0);
}

TEST_F(CarveNeedleTest, StartsOnTheCorridorAndTellsInsideFromOutside) {
  Tfy_CarveBee* game = Start9();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->Lives, 5);
  EXPECT_EQ(game->Variant, 0);
  // 300000 ms, so the player has five minutes from the start tick.
  EXPECT_EQ(game->Deadline, kStartTick + 300000);
  struct Case {
    int32_t x, y;
    bool inside;
  };
  // Left and top edges belong to a rectangle, right and bottom edges do not: in {-30, 244, 24,
  // 255} the point (23, 254) is inside, but x 24 and y 255 are outside.
  const Case cases[] = {
      {0, 250, true},   {-30, 244, true}, {23, 254, true},   {24, 250, false},      {0, 255, false},
      {60, 250, false}, {652, 209, true}, {653, 205, false}, {kOffX, kOffY, false},
  };
  for (const Case& c : cases) EXPECT_EQ(game->InCorridor(c.x, c.y), c.inside) << c.x << "," << c.y;
  for (size_t i = 0; i < Tfy_CarveBee::kCheckpoints; ++i) {
    const Tfy_CarveBee::TCheckpoint& c = Tfy_CarveBee::Checkpoints()[i];
    EXPECT_EQ(game->InCorridor(c.restartX, c.restartY), i + 1 < Tfy_CarveBee::kCheckpoints) << i;
  }
}

TEST_F(CarveNeedleTest, DragMovesTheNeedleWithoutAJumpAndStopsWhereItLeftTheCorridor) {
  Tfy_CarveBee* game = Start9();
  Press(10, 10);  // outside the grab rectangle
  EXPECT_EQ(game->Dragging, 0);
  // The grab rectangle is centred 55 right of and 41 below the needle's point (0, 250), so a press
  // at (55, 291) takes it exactly in the middle.
  Press(55, 291);  // grab rectangle (51, 287, 59, 295)
  EXPECT_EQ(game->Dragging, 1);
  // The pointer moves 10 pixels from the press, and the needle goes from 0 to 10 rather than to
  // the pointer's own position.
  Aim(65, 291);
  Frame();
  EXPECT_EQ(game->Needle.X, 10);
  EXPECT_EQ(game->Needle.Y, 250);
  EXPECT_EQ(game->State, Tfy_CarveBee::kOnCorridor);
  // 50 pixels further takes the needle to (60, 250), which is outside. It still makes that move,
  // and only then stops following.
  Aim(115, 291);
  Frame();
  EXPECT_EQ(game->Needle.X, 60);
  EXPECT_EQ(game->State, Tfy_CarveBee::kOffCorridor);
  Aim(65, 291);  // back towards the corridor: the needle stays off it
  Frame();
  EXPECT_EQ(game->Needle.X, 60);
  Release(65, 291);
  EXPECT_EQ(game->Dragging, 0);
}

TEST_F(CarveNeedleTest, ABeeStabStaysAnErrorOnTheCorridorUntilTheRestart) {
  Tfy_CarveBee* game = Start9();
  // The area surrounds the needle's start (0, 250), so the first frame stabs without any drag.
  game->BeeHit[1] = TRect{-5, 245, 5, 255};
  Frame();
  EXPECT_EQ(game->State, Tfy_CarveBee::kStabbedNow);
  EXPECT_EQ(game->Stabbed, 1);
  EXPECT_EQ(game->StabText, GB("刺到蜜蜂"));
  Press(55, 291);
  Aim(65, 291);
  Frame();
  // The needle still stands on a corridor point; the earlier stab alone keeps this an error.
  EXPECT_EQ(game->State, Tfy_CarveBee::kOffCorridor);
  EXPECT_EQ(game->Needle.X, 0);  // a stabbed needle is not dragged
  // Two frames of the warning have already run, so 50 more make the same 52 as a first warning
  // after leaving the corridor.
  EXPECT_EQ(FramesUntilLifeLost(game, 5), 50);
  EXPECT_EQ(game->Stabbed, 0);
  EXPECT_EQ(game->Needle.X, 0);
  EXPECT_EQ(game->Needle.Y, 250);
}

TEST_F(CarveNeedleTest, FiveErrorsFailTheGameAndItEndsThreeSecondsLater) {
  Tfy_CarveBee* game = Start9();
  // The first warning shows 52 frames; the counter keeps the restart's frame, so later ones show 51.
  const int32_t warnings[] = {52, 51, 51, 51};
  for (size_t i = 0; i < 4; ++i) {
    game->Needle.MoveTo(kOffX, kOffY);
    EXPECT_EQ(FramesUntilLifeLost(game, static_cast<uint8_t>(5 - i)), warnings[i]) << i;
    // No checkpoint has been reached, so each restart goes back to the starting point.
    EXPECT_EQ(game->Needle.X, 0);
    EXPECT_EQ(game->Needle.Y, 250);
  }
  ASSERT_EQ(game->Lives, 1);
  // The last life goes on the very first frame, with no warning period before it.
  game->Needle.MoveTo(kOffX, kOffY);
  Frame();
  EXPECT_EQ(game->State, Tfy_CarveBee::kFailed);
  EXPECT_EQ(game->Lives, 0);
  EXPECT_EQ(game->EndPending, 1);
  EXPECT_EQ(game->EndTime, FrameTick + 3000);
  EXPECT_FALSE(MiniGameLive().CarvingMarkIsX());
  // 150 frames of 20 ms land exactly on the end time, when the game still runs; the frame after it
  // closes the game.
  for (int32_t i = 0; i < 150; ++i) Frame();
  EXPECT_TRUE(Running());
  Frame();
  EXPECT_FALSE(Running());
}

TEST_F(CarveNeedleTest, ARestartAfterOnlyTheLastCheckpointLeavesTheNeedleOffTheCorridor) {
  Tfy_CarveBee* game = Start9();
  // This point lies in the last checkpoint, whose restart point is (0, 0).
  game->Needle.MoveTo(647, 205);
  Frame();
  EXPECT_EQ(game->State, Tfy_CarveBee::kOnCheckpoint);
  EXPECT_EQ(game->Reached[5], 1);
  game->Needle.MoveTo(kOffX, kOffY);
  EXPECT_EQ(FramesUntilLifeLost(game, 5), 52);
  EXPECT_EQ(game->Needle.X, 0);
  EXPECT_EQ(game->Needle.Y, 0);
  // The corner is off the corridor: every later warning costs a life until the game fails.
  EXPECT_EQ(FramesUntilLifeLost(game, 4), 51);
  EXPECT_EQ(game->Needle.X, 0);
  EXPECT_EQ(game->Needle.Y, 0);
  EXPECT_EQ(game->State, Tfy_CarveBee::kOffCorridor);
}

TEST_F(CarveNeedleTest, AllSixCheckpointsInAnyOrderWinEvenOnTheTimeUpFrame) {
  struct Case {
    bool allSix;
    uint8_t state;
    bool marked;
  };
  for (const Case c :
       {Case{true, Tfy_CarveBee::kAllReached, true}, Case{false, Tfy_CarveBee::kTimeUp, false}}) {
    Tfy_CarveBee* game = Start9();
    ASSERT_NE(game, nullptr);
    // Runs from checkpoint 5 down, so the order is the reverse of the table. The time-up case
    // stops after index 1 and leaves checkpoint 0 unreached.
    for (size_t i = Tfy_CarveBee::kCheckpoints; i-- > (c.allSix ? 0U : 1U);) {
      const Tfy_CarveBee::TCheckpoint& p = Tfy_CarveBee::Checkpoints()[i];
      // The top left corner counts as inside the area, so it is enough to reach the checkpoint.
      game->Needle.MoveTo(p.area.Left, p.area.Top);
      if (i == 0) game->Deadline = FrameTick + 20;  // the last checkpoint on the time-up frame
      Frame();
    }
    if (!c.allSix) game->Deadline = FrameTick;
    // The deadline has passed by this frame in both cases, so a completed set must keep its win
    // here.
    Frame();
    EXPECT_EQ(game->State, c.state) << c.allSix;
    EXPECT_EQ(game->EndPending, 1);
    EXPECT_EQ(game->Dragging, 0);
    EXPECT_EQ(MiniGameLive().CarvingMarkIsX(), c.marked);
    Run(3100);
    EXPECT_FALSE(Running());
  }
}

TEST_F(CarveNeedleTest, CtrlAltShiftInsertAddsLivesUpToFifteen) {
  Tfy_CarveBee* game = Start9();
  qo_SceneCtrl->KeyDown(45, ssCtrl | ssAlt);  // Shift not held: nothing
  EXPECT_EQ(game->Lives, 5);
  // Even at one life a press, twelve presses from 5 would give 17, so the limit is what holds the
  // count at 15.
  for (int32_t i = 0; i < 12; ++i) qo_SceneCtrl->KeyDown(45, ssCtrl | ssAlt | ssShift);
  EXPECT_EQ(game->Lives, 15);
}

TEST_F(CarveNeedleTest, GameNineteenKeepsARunningCarvingGameAndSwitchesItToTheCreatures) {
  std::unique_ptr<TSceneMiniGame> slot;
  CarveBeeMaker(19)(19, 0, 1, slot);
  auto* made = dynamic_cast<Tfy_CarveBee*>(slot.get());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Variant, 1);
  // A count that a new game does not start with: finding 7 again shows the object was kept with
  // its progress.
  made->Lives = 7;
  CarveBeeMaker(19)(19, 0, 1, slot);
  EXPECT_EQ(slot.get(), made);
  EXPECT_EQ(made->Lives, 7);
  // Game 9 starts afresh with 5 lives, so the earlier pointer must not be used from here on; the
  // slot is read again instead.
  CarveBeeMaker(9)(9, 0, 0, slot);
  EXPECT_NE(slot.get(), nullptr);
  EXPECT_EQ(dynamic_cast<Tfy_CarveBee*>(slot.get())->Variant, 0);
  EXPECT_EQ(dynamic_cast<Tfy_CarveBee*>(slot.get())->Lives, 5);
  EXPECT_EQ(CarveBeeMaker(10), nullptr);
}

TEST_F(CarveNeedleTest, GameNineteenRunsWithoutArchivesUntilTimeUp) {
  Start(19);
  Tfy_CarveBee* game = GameAs<Tfy_CarveBee>();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->Variant, 1);
  Run(1000);
  // One phase step a frame: 1000 ms at 20 ms a frame gives 50.
  EXPECT_EQ(game->PhaseA, 50);
  EXPECT_EQ(game->Insects[1]->Direction, 3);
  EXPECT_EQ(game->Insects[1]->Y, 45);
  game->Deadline = FrameTick + 20;
  // Covers the frame that reaches the deadline and the three-second pause, with some frames to
  // spare.
  Run(3200);
  EXPECT_FALSE(Running());
}

}  // namespace

// The fly-stabbing game against the scene controller on the fake clock: the zones of the three stabs,
// the key that must be let go before the next stab, Esc, the flies' turns and edges, the win and the
// time limit.
#include "features/minigames/flap_fly.h"

#include <gtest/gtest.h>

#include "common/random_numbers.h"
#include "scene/mini_games.h"
#include "support/mini_game_host.h"

namespace {

class FlapFlyTest : public TMiniGameHost {
 protected:
  Txt_FlapFly& Game() {
    Txt_FlapFly* game = GameAs<Txt_FlapFly>();
    EXPECT_NE(game, nullptr);
    return *game;
  }
  // Every fly far from the three zones.
  void ParkFlies() {
    for (auto& fly : Game().flies) {
      fly->x = 300;
      fly->y = 100;
    }
  }
  void Key(uint16_t key) { qo_SceneCtrl->KeyDown(key, 0); }
  void KeyUp(uint16_t key) { qo_SceneCtrl->KeyUp(key, 0); }
};

TEST_F(FlapFlyTest, AStabKillsTheFliesWhoseCornerLiesInItsZone) {
  struct Case {
    uint16_t key;
    TRect zone;
  } const cases[] = {{Txt_FlapFly::kKeyLeft, {75, 40, 113, 76}},
                     {Txt_FlapFly::kKeyUp, {245, 7, 283, 43}},
                     {Txt_FlapFly::kKeyRight, {475, 45, 513, 81}}};
  for (const Case& c : cases) {
    Start(27);
    FrameTick += 600;  // past the pause after the start, the flies where they are put
    ParkFlies();
    const TRect& z = c.zone;
    // Two corners inside; just left of it, right of it and below it outside.
    const int32_t points[5][2] = {{z.Left, z.Top},
                                  {z.Right - 1, z.Bottom - 1},
                                  {z.Left - 1, z.Top},
                                  {z.Right, z.Top},
                                  {z.Left, z.Bottom}};
    for (int i = 0; i < 5; ++i) {
      Game().flies[static_cast<size_t>(i)]->x = points[i][0];
      Game().flies[static_cast<size_t>(i)]->y = points[i][1];
    }
    Key(c.key);
    const int32_t zoneNumber = c.key - Txt_FlapFly::kKeyLeft + 1;
    EXPECT_TRUE(Game().flies[0]->dead) << c.key;
    EXPECT_TRUE(Game().flies[1]->dead) << c.key;
    EXPECT_FALSE(Game().flies[2]->dead) << c.key;
    EXPECT_FALSE(Game().flies[3]->dead) << c.key;
    EXPECT_FALSE(Game().flies[4]->dead) << c.key;
    EXPECT_EQ(Game().fliesRemaining, 13) << c.key;
    EXPECT_EQ(Game().pose, zoneNumber) << c.key;
    EXPECT_EQ(Game().hitFlash, zoneNumber) << c.key;
    Frame(200);
    EXPECT_EQ(Game().hitFlash, 0) << c.key;  // the flash lasts under 200 ms
    qo_SceneCtrl->CloseMiniGame();
  }
}

TEST_F(FlapFlyTest, OnlyLettingGoOfThePosesKeyAllowsTheNextStab) {
  Start(27);
  FrameTick += 600;
  ParkFlies();
  Key(Txt_FlapFly::kKeyLeft);
  EXPECT_FALSE(Game().ready);
  const uint32_t stab = Game().lastStabStamp;
  FrameTick += 600;
  Key(Txt_FlapFly::kKeyUp);  // the left key is still held
  EXPECT_EQ(Game().pose, 1);
  EXPECT_EQ(Game().lastStabStamp, stab);
  KeyUp(Txt_FlapFly::kKeyRight);
  EXPECT_FALSE(Game().ready);
  KeyUp(Txt_FlapFly::kKeyLeft);
  EXPECT_TRUE(Game().ready);
  Key(Txt_FlapFly::kKeyUp);
  EXPECT_EQ(Game().pose, 2);
  EXPECT_EQ(Game().lastStabStamp, FrameTick);
}

TEST_F(FlapFlyTest, EscLeavesWithAFailureExceptRightAfterAStabOrAfterTheTime) {
  MiniGameResult = 1;  // left over from an earlier game
  Start(27);
  const uint32_t start = FrameTick;
  FrameTick += 500;
  Key(Txt_FlapFly::kKeyEscape);  // within the pause after the start
  EXPECT_TRUE(Running());
  FrameTick += 20;
  ParkFlies();
  Key(Txt_FlapFly::kKeyLeft);
  KeyUp(Txt_FlapFly::kKeyLeft);
  FrameTick += 500;
  Key(Txt_FlapFly::kKeyEscape);  // within the pause after a stab
  EXPECT_TRUE(Running());
  FrameTick = start + 50000;
  Key(Txt_FlapFly::kKeyEscape);  // the time is up
  EXPECT_TRUE(Running());
  FrameTick = start + 49999;
  Key(Txt_FlapFly::kKeyEscape);
  EXPECT_FALSE(Running());
  EXPECT_EQ(MiniGameResult, 0);
}

TEST_F(FlapFlyTest, AFlyTurnsEvery1200MsByTheDrawWrappingItsHeading) {
  // The seed whose next draw below 4 is each of 0..3.
  const auto seedDrawing = [](uint32_t wanted) {
    for (uint32_t seed = 1;; ++seed) {
      RandSeed = seed;
      if (Random(4) == wanted) return seed;
    }
  };
  struct Case {
    int32_t direction;
    uint32_t draw;
    int32_t turned;
    bool hovering;
  } const cases[] = {{8, 0, 8, false}, {8, 1, 1, false}, {1, 2, 8, false},
                     {5, 1, 6, false}, {5, 2, 4, false}, {3, 3, 3, true}};
  Start(27);
  for (const Case& c : cases) {
    for (auto& fly : Game().flies) fly->turnStamp = FrameTick - 1200;  // not due yet
    Txt_Fly& fly = *Game().flies[0];
    fly.direction = c.direction;
    fly.hovering = !c.hovering;
    fly.turnStamp = FrameTick - 1201;
    RandSeed = seedDrawing(c.draw);
    Game().Tick(0, 0);
    EXPECT_EQ(fly.direction, c.turned) << c.direction << " draw " << c.draw;
    EXPECT_EQ(fly.hovering, c.hovering) << c.direction << " draw " << c.draw;
    EXPECT_EQ(fly.turnStamp, FrameTick);
    EXPECT_EQ(Game().flies[1]->turnStamp, FrameTick - 1200);
  }
}

TEST(FlyEdgesTest, AFlyAtAnEdgeStepsBackEightPixelsAndTurnsThreeSteps) {
  struct Case {
    int32_t x, y, direction;
    int32_t wantX, wantY, wantDirection;
  } const cases[] = {
      {5, 100, 1, 13, 100, 4},     // left edge
      {100, 150, 5, 100, 142, 8},  // bottom edge
      {600, 5, 8, 592, 13, 6},     // top, then right: two turns
      {10, 10, 2, 18, 18, 8},      // left, then top
      {300, 100, 3, 300, 100, 3},  // inside
  };
  for (const Case& c : cases) {
    Txt_Fly fly(nullptr);
    fly.x = c.x;
    fly.y = c.y;
    fly.direction = c.direction;
    fly.MoveAndPaint(false);
    EXPECT_EQ(fly.x, c.wantX) << c.x << "," << c.y;
    EXPECT_EQ(fly.y, c.wantY) << c.x << "," << c.y;
    EXPECT_EQ(fly.direction, c.wantDirection) << c.x << "," << c.y;
  }
}

TEST_F(FlapFlyTest, KillingEveryFlyWinsAndEndsAfterSixSeconds) {
  Start(27);
  FrameTick += 600;
  for (auto& fly : Game().flies) {
    fly->x = 80;
    fly->y = 50;
  }
  Key(Txt_FlapFly::kKeyLeft);
  ASSERT_EQ(Game().fliesRemaining, 0);
  const uint32_t won = Game().winStamp;
  EXPECT_EQ(won, FrameTick);
  Frame();
  EXPECT_EQ(MiniGameResult, 1);
  EXPECT_EQ(Game().flies[0]->y, 53);  // the dead fall 3 pixels a frame
  while (FrameTick - won < 5980) Frame();
  EXPECT_TRUE(Running());
  EXPECT_EQ(Game().flies[0]->y, 701);  // below 699: no longer drawn nor moved
  Frame();
  EXPECT_FALSE(Running());
  EXPECT_EQ(MiniGameResult, 1);
}

TEST_F(FlapFlyTest, TheTimeLimitFailsAtFiftySecondsAndEndsFiveSecondsLater) {
  Start(27);
  const uint32_t start = FrameTick;
  MiniGameResult = 7;
  while (FrameTick - start < 49980) Frame();
  EXPECT_EQ(MiniGameResult, 7);
  Frame();
  EXPECT_EQ(MiniGameResult, 0);
  while (FrameTick - start < 54980) Frame();
  EXPECT_TRUE(Running());
  Frame();
  EXPECT_FALSE(Running());
  EXPECT_EQ(MiniGameResult, 0);
}

}  // namespace

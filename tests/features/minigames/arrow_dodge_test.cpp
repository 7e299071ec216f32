// Arrow dodging: the start places, the figure's steps toward the pointer inside its triangle, the
// archers' legs, the first volley and the arrows' flight, the hit, the win, and legs of length 0.
#include "features/minigames/arrow_dodge.h"

#include <gtest/gtest.h>

#include "scene/mini_games.h"
#include "support/mini_game_host.h"

namespace {

using ArrowDodgeTest = TMiniGameHost;

// Sends every arrow from far away from the figure (the arrows are tested whether they fly or not), with
// the first volley taken as gone.
void ClearArrows(TEnemyFight& game) {
  game.arrows->volleyStarted = true;
  for (Archer& a : game.archers) {
    a.arrowX = a.arrowStartX = -1000;
    a.arrowY = a.arrowStartY = -1000;
    a.shotStamp = FrameTick;
  }
}

TEST_F(ArrowDodgeTest, StartPlacesTheFigureBelowTheDiagonalAndTheArchersOnTheirWayPoints) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    RandSeed = seed;
    TEnemyFight game;
    const TPlayer& p = *game.player;
    EXPECT_GT(p.x, 0) << seed;
    EXPECT_GE(p.y, 1) << seed;
    EXPECT_LE(p.y, 399) << seed;
    EXPECT_GT(p.y, 560 - 3 * p.x / 4) << seed;
    for (const Archer& a : game.archers) {
      EXPECT_NE(a.targetX, a.x) << seed;
      EXPECT_NE(a.targetY, a.y) << seed;
      EXPECT_EQ(a.dx, a.targetX - a.x - 54) << seed;
      EXPECT_EQ(a.dy, a.targetY - a.y - 54) << seed;
      EXPECT_EQ(a.arrowX, a.x + 20) << seed;
      EXPECT_EQ(a.arrowY, a.y + 15) << seed;
    }
    // Archer 6 walks the last group only, whose points all lie left of x 128.
    EXPECT_LT(game.archers[6].x, 128) << seed;
    EXPECT_EQ(game.countdown, 62);
  }
}

TEST_F(ArrowDodgeTest, FigureStepsTowardThePointerAndStopsOnIt) {
  TEnemyFight game;
  TPlayer& p = *game.player;
  struct Step {
    const char* name;
    int32_t x, y, pointerX, pointerY;
    int32_t wantX, wantY;
  };
  // 20 ms since the last paint: 7 pixels along the line from the anchor (x + 54, y + 72) to the target.
  const Step steps[] = {
      {"far: 7 px along (146, 63)", 200, 300, 400, 435, 206, 302},
      {"near: the step stops on the target", 344, 300, 400, 373, 346, 301},
      {"on the target: distance 0, no step", 346, 301, 400, 373, 346, 301},
      {"straight up: dx 0", 346, 301, 400, 300, 346, 294},
  };
  for (const Step& s : steps) {
    p.x = s.x;
    p.y = s.y;
    p.lastPaintStamp = FrameTick - 20;
    p.Tick(s.pointerX, s.pointerY);
    EXPECT_EQ(p.x, s.wantX) << s.name;
    EXPECT_EQ(p.y, s.wantY) << s.name;
  }
}

TEST_F(ArrowDodgeTest, FigureStaysInsideItsTriangle) {
  TEnemyFight game;
  TPlayer& p = *game.player;
  struct Corner {
    int32_t pointerX, pointerY;
    int32_t x, y;  // where the figure comes to rest
  };
  // The target is held to x 135..600, y at least 570 - 3x/4 and at most 435.
  const Corner corners[] = {{0, 0, 81, 363}, {800, 0, 546, 48}, {800, 600, 546, 363}, {300, 100, 246, 273}};
  for (const Corner& c : corners) {
    for (int i = 0; i < 200; ++i) {
      FrameTick += 20;
      p.Tick(c.pointerX, c.pointerY);
      p.lastPaintStamp = FrameTick;
    }
    EXPECT_EQ(p.x, c.x) << c.pointerX << "," << c.pointerY;
    EXPECT_EQ(p.y, c.y) << c.pointerX << "," << c.pointerY;
  }
}

TEST_F(ArrowDodgeTest, ArcherWalksItsLegAndTurnsAtItsEnd) {
  TEnemyFight game;
  Archer& a = game.archers[0];
  a.x = a.legStartX = 100;
  a.y = a.legStartY = 50;
  a.targetX = 400;
  a.targetY = 200;
  a.dx = 300;
  a.dy = 100;
  a.legStamp = FrameTick;
  FrameTick += 100;  // 14 pixels along (300, 100), length 316.2
  game.StepField();
  EXPECT_EQ(a.x, 113);
  EXPECT_EQ(a.y, 54);
  // Past the way point on one axis: a new leg from where it stands to another point of its group.
  a.x = 400;
  game.StepField();
  EXPECT_NE(a.targetX, 400);
  EXPECT_NE(a.targetY, 200);
  EXPECT_EQ(a.legStartX, 400);
  EXPECT_EQ(a.dx, a.targetX - 400 - 54);
  EXPECT_EQ(a.legStamp, FrameTick);
}

TEST_F(ArrowDodgeTest, ArcherOnALegOfLengthZeroStaysPut) {
  TEnemyFight game;
  Archer& a = game.archers[3];
  a.x = a.legStartX = 71;
  a.y = a.legStartY = 10;
  a.targetX = 125;
  a.targetY = 64;
  a.dx = 0;
  a.dy = 0;
  a.legStamp = FrameTick;
  FrameTick += 500;
  game.StepField();
  EXPECT_EQ(a.x, 71);
  EXPECT_EQ(a.y, 10);
}

TEST_F(ArrowDodgeTest, FirstVolleyTwoSecondsInThenArrowsFlyAndComeBack) {
  TEnemyFight game;
  const uint32_t start = FrameTick;
  FrameTick = start + 1999;
  game.StepField();
  EXPECT_FALSE(game.arrows->volleyStarted);
  FrameTick = start + 2000;
  game.StepField();
  ASSERT_TRUE(game.arrows->volleyStarted);
  Archer& a = game.archers[1];
  EXPECT_TRUE(a.shooting);
  EXPECT_EQ(a.shotStamp, FrameTick);
  const int32_t fromX = a.arrowStartX;
  const int32_t fromY = a.arrowStartY;
  FrameTick += 100;  // 0.28 px per ms on both axes
  game.StepField();
  EXPECT_EQ(a.arrowX, fromX + 28);
  EXPECT_EQ(a.arrowY, fromY + 28);
  // Beyond y 480 the arrow is done; the next step starts it again at the archer's bow.
  a.arrowStartY = 470;
  FrameTick += 100;
  game.StepField();
  EXPECT_TRUE(a.arrowDone);
  FrameTick += 20;
  game.StepField();
  EXPECT_FALSE(a.arrowDone);
  EXPECT_EQ(a.arrowX, a.x + 20);
  EXPECT_EQ(a.arrowY, a.y + 15);
}

TEST_F(ArrowDodgeTest, SortsTheFinalDrawingOrderByDepth) {
  TEnemyFight game;
  const int32_t ys[] = {40, 10, 40, -5, 90, 10, 0};
  for (size_t i = 0; i < kArcherCount; ++i) game.archers[i].y = ys[i];
  game.SortArchersByDepth();
  EXPECT_EQ(game.drawingOrder, (std::vector<int32_t>{3, 6, 1, 5, 0, 2, 4}));
}

TEST_F(ArrowDodgeTest, AnArrowOnTheBodyLosesAndEndsThreeSecondsLater) {
  Start(3);
  TEnemyFight& game = *GameAs<TEnemyFight>();
  TPlayer& p = *game.player;
  Aim(p.x + 54 + 74, p.y + 72 + 4);
  ClearArrows(game);
  // The arrow's point (x + 86, y + 44) in the middle of the body (x + 37..66, y + 36..85).
  game.archers[2].arrowX = p.x + 51 - 86;
  game.archers[2].arrowY = p.y + 60 - 44;
  MiniGameResult = 99;
  Frame();
  EXPECT_TRUE(p.dead);
  EXPECT_EQ(MiniGameResult, 0);
  const uint32_t hit = p.endStamp;
  EXPECT_EQ(hit, FrameTick);
  const int32_t countdown = game.countdown;
  Run(3000);
  EXPECT_TRUE(Running());
  EXPECT_EQ(game.countdown, countdown);  // the countdown stops with the figure
  EXPECT_EQ(p.deathFrame, 3);
  Frame();
  EXPECT_FALSE(Running());
  EXPECT_EQ(MiniGameResult, 0);
}

TEST_F(ArrowDodgeTest, CountdownOutWithTheFigureUnhurtWins) {
  Start(3);
  TEnemyFight& game = *GameAs<TEnemyFight>();
  ClearArrows(game);
  game.countdown = 1;
  game.countdownStamp = FrameTick - 990;
  MiniGameResult = 0;
  Run(20);
  EXPECT_EQ(game.countdown, 0);
  EXPECT_EQ(MiniGameResult, 1);
  const uint32_t won = game.player->endStamp;
  // Nothing moves any more, so no arrow can reach the figure after the win.
  const Archer before = game.archers[0];
  Run(3000);
  EXPECT_EQ(game.archers[0].x, before.x);
  EXPECT_EQ(game.archers[0].arrowX, before.arrowX);
  EXPECT_FALSE(game.player->dead);
  Frame();
  EXPECT_FALSE(Running());
  EXPECT_EQ(FrameTick - won, 3020u);
}

}  // namespace

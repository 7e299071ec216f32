// Rising stones: the start on the first stone, the stones' drift, rise, return and activation, standing on
// each kind (rock damage, the throw, the breaking trunk), hops, spikes, the pointer's edges, the health
// bar and both ends.
#include "features/minigames/rising_stones.h"

#include <gtest/gtest.h>

#include "platform/display_surfaces.h"
#include "scene/mini_games.h"
#include "services/events.h"
#include "support/mini_game_host.h"
#include "support/scoped_global.h"
#include "ui/display_target.h"

namespace {

using RisingStonesTest = TMiniGameHost;

// The only stone in play: kind `kind` with its top-left at (200, 300), drifting between 200 and 450 toward
// the right, standing still while the field does not step; the figure's feet just on it.
void StandOnStone(TFlyStone& game, int32_t kind) {
  game.activeCount = 1;
  RisingStone& s = game.stones[0];
  s.kind = kind;
  // The starting points are set together with the positions, because movement is worked out from
  // the starting point and the time passed, not added to the last position.
  s.x = s.driftStartX = s.leftBound = 200;
  s.rightBound = s.currentBound = 450;
  s.y = s.riseStartY = 300;
  TPlayerJump& p = *game.player;
  p.x = p.stepStartX = 250;
  p.y = p.stepStartY = 240;
  p.airborne = false;
  // Starts the figure's step at the present time, so the first Tick after a 20 ms frame covers 20
  // ms and no more.
  p.stepStamp = FrameTick;
}

// The pointer over the figure's centre: no run.
constexpr int32_t kPointerOverFigure = 292;

TEST_F(RisingStonesTest, StartsOnTheFirstStoneAndRidesItForTheFirstSecond) {
  Start(4);
  TFlyStone& game = *GameAs<TFlyStone>();
  const RisingStone& first = game.stones[0];
  EXPECT_EQ(first.kind, 1);
  EXPECT_EQ(first.riseStartY, 463);
  EXPECT_EQ(game.player->x, first.driftStartX + 84);
  EXPECT_EQ(game.player->y, 388);
  EXPECT_EQ(game.activeCount, 1);
  EXPECT_EQ(game.countdown, 60);
  for (const RisingStone& s : game.stones) {
    // The stones are placed at random, so only their ranges can be checked: x from -149 to 365,
    // which lets a stone start partly beyond the left side.
    EXPECT_GE(s.x + 150, 1);
    EXPECT_LT(s.x + 150, 516);
    EXPECT_EQ(s.rightBound, s.leftBound + 250);
    EXPECT_GE(s.kind, 1);
    EXPECT_LE(s.kind, 4);
  }
  Aim(700, 300);  // a run to the right is held back while the figure rides the stone
  Run(200);
  // Compared with the stone's present position, not with fixed numbers: the stone has drifted and
  // risen meanwhile, and the figure must have moved with it.
  EXPECT_EQ(game.player->x, game.stones[0].x + 84 - 42);
  EXPECT_EQ(game.player->y, game.stones[0].y - 75 + 7);
  EXPECT_FALSE(game.player->airborne);
}

TEST_F(RisingStonesTest, StonesDriftBetweenTheirBoundsRiseAndComeBackFromBelow) {
  TFlyStone game;
  RisingStone& s = game.stones[0];
  s.x = s.driftStartX = s.leftBound = 100;
  s.rightBound = s.currentBound = 350;
  s.riseStartY = 400;
  s.driftStamp = s.riseStamp = FrameTick;
  FrameTick += 100;  // 14 pixels of drift, 4.9 of rise
  game.StepField();
  // Whole pixels of travel are taken from the starting point. The rise of 4.9 counts as 4, so 400
  // becomes 396 and not 395.
  EXPECT_EQ(s.x, 114);
  EXPECT_EQ(s.y, 396);
  // At the bound the stone turns and moves in the same step: the other bound becomes its target,
  // and 20 ms give 2.8 pixels, counted as 2, so x is 348.
  s.x = s.driftStartX = 350;  // at the right bound: it turns
  FrameTick += 20;
  game.StepField();
  EXPECT_EQ(s.currentBound, 100);
  EXPECT_EQ(s.x, 348);
  // From -140 another 49 pixels of rise take the stone out at the top. It comes back below the
  // field with new bounds, and its rise starts afresh from the new height and time; with the old
  // ones kept, the next step would put it back at the top.
  s.riseStartY = -140;
  FrameTick += 1000;
  game.StepField();
  EXPECT_GE(s.y, 531);
  EXPECT_LT(s.y, 600);
  EXPECT_EQ(s.riseStartY, s.y);
  EXPECT_EQ(s.rightBound, s.leftBound + 250);
  EXPECT_EQ(s.riseStamp, FrameTick);
}

TEST_F(RisingStonesTest, AnotherStoneComesIntoPlayEveryTwoAndAHalfToThreeSeconds) {
  TFlyStone game;
  const uint32_t start = FrameTick;
  // The wait varies between 2500 and 3000 ms, so the test looks at the two ends: at 2500 no stone
  // may be added yet, and at 3001 one must have been.
  FrameTick = start + 2500;
  game.StepField();
  EXPECT_EQ(game.activeCount, 1);
  FrameTick = start + 3001;
  game.StepField();
  EXPECT_EQ(game.activeCount, 2);
  EXPECT_EQ(game.activationStamp, FrameTick);
  // Six is the most stones in play, so a further wait adds none.
  game.activeCount = 6;
  FrameTick += 3001;
  game.StepField();
  EXPECT_EQ(game.activeCount, 6);
}

TEST_F(RisingStonesTest, StandingOnEachKind) {
  struct Case {
    int32_t kind;
    int32_t health, x, y;
  };
  // Rock 1 hurts and throws the figure to its right end; rock 2 only hurts; trunks neither.
  const Case cases[] = {{1, 37, 250, 232}, {2, 32, 388, 240}, {3, 32, 250, 249}, {4, 37, 250, 232}};
  for (const Case& c : cases) {
    TFlyStone game;
    StandOnStone(game, c.kind);
    FrameTick += 20;
    game.player->Tick(kPointerOverFigure);
    EXPECT_EQ(game.player->health, c.health) << c.kind;
    EXPECT_EQ(game.player->x, c.x) << c.kind;
    EXPECT_EQ(game.player->y, c.y) << c.kind;
    EXPECT_FALSE(game.player->airborne) << c.kind;
    EXPECT_EQ(game.onTrunk, c.kind == 4) << c.kind;
  }
}

TEST_F(RisingStonesTest, RockHurtsAtMostEveryOneAndAHalfSecondsAndTheEighthHitKills) {
  TFlyStone game;
  // Kind 3 is used because it does not throw the figure, which can then stay on the stone for all
  // the hits.
  StandOnStone(game, 3);
  TPlayerJump& p = *game.player;
  FrameTick += 20;
  const uint32_t firstHit = FrameTick;
  p.Tick(kPointerOverFigure);
  EXPECT_EQ(p.health, 32);
  // Every hit 1520 ms after the last (the first 20 ms frame more than 1500 ms on).
  while (FrameTick < firstHit + 6 * 1520 + 1500) {
    FrameTick += 20;
    p.Tick(kPointerOverFigure);
  }
  // The hits at 0, 1520 and so on up to 9120 ms make seven, and 37 - 7 * 5 = 2. The loop stops at
  // 10620 ms, one frame before the eighth.
  EXPECT_EQ(p.health, 2);
  EXPECT_FALSE(p.dead);
  FrameTick += 20;
  p.Tick(kPointerOverFigure);
  EXPECT_EQ(FrameTick, firstHit + 7 * 1520);
  // Health is not held at 0: the last hit takes 2 down to -3, so death has to be tested as zero or
  // less, not as equal to zero.
  EXPECT_EQ(p.health, -3);
  EXPECT_TRUE(p.dead);
}

TEST_F(RisingStonesTest, TrunkBreaksAfterOneAndAHalfSecondsAndMendsAtTwo) {
  TFlyStone game;
  StandOnStone(game, 4);
  FrameTick += 20;
  game.player->Tick(kPointerOverFigure);
  const uint32_t landed = FrameTick;
  ASSERT_EQ(game.trunkLandingStamp, landed);
  // Exactly 1500 ms is not yet enough, as the time must be exceeded; the same holds at 2000 ms for
  // the mending. The check is made in PaintField, without a Tick of the figure.
  FrameTick = landed + 1500;
  game.PaintField();
  EXPECT_FALSE(game.player->airborne);
  FrameTick = landed + 1520;
  game.PaintField();
  EXPECT_TRUE(game.player->airborne);
  FrameTick = landed + 2000;
  game.PaintField();
  EXPECT_TRUE(game.onTrunk);
  FrameTick = landed + 2020;
  game.PaintField();
  EXPECT_FALSE(game.onTrunk);
}

TEST_F(RisingStonesTest, HopsByTheButtonsPressedRightWinningOverLeft) {
  struct Case {
    const char* name;
    bool left, right;
    int32_t x;
  };
  for (const Case& c :
       {Case{"left", true, false, 185}, Case{"right", false, true, 315}, Case{"both", true, true, 315}}) {
    TFlyStone game;
    StandOnStone(game, 1);
    if (c.left) game.MouseDown(mbLeft, 0, 0);
    if (c.right) game.MouseDown(mbRight, 0, 0);
    // One Tick both lands and hops: the figure is first set to the standing height of 232, then
    // moved 50 up and 65 to the side, from 250 to 185 or 315. The presses are used up, so one
    // click gives one hop.
    FrameTick += 20;
    game.player->Tick(kPointerOverFigure);
    EXPECT_EQ(game.player->x, c.x) << c.name;
    EXPECT_EQ(game.player->y, 232 - 50) << c.name;
    EXPECT_FALSE(game.player->jumpLeft) << c.name;
    EXPECT_FALSE(game.player->jumpRight) << c.name;
  }
}

TEST_F(RisingStonesTest, PointerBeyondTheSidesCountsAsTheEdges) {
  TFlyStone game;
  StandOnStone(game, 1);
  // The pointer is held to 40..620 before the distance from the figure's centre is taken: -100
  // counts as 40 and gives -252, 1000 counts as 620 and gives 328.
  for (const auto& [pointer, dx] :
       {std::pair{-100, 40 - 250 - 42}, std::pair{1000, 620 - 250 - 42}, std::pair{300, 300 - 250 - 42}}) {
    // The position is set back in each round, since the expected distances are all measured from
    // 250.
    game.player->x = 250;
    game.player->Tick(pointer);
    EXPECT_EQ(game.player->dx, dx) << pointer;
  }
}

TEST_F(RisingStonesTest, SpikesTakeOneHealthAtMostEveryOneAndAHalfSeconds) {
  TFlyStone game;
  TPlayerJump& p = *game.player;
  // The top of the field is where the spikes hurt. The figure is put back there before the second
  // Tick, so that the 1500 ms pause, and not a fall out of reach, is what spares it.
  p.x = 0;
  p.y = 0;
  FrameTick += 20;
  p.Tick(kPointerOverFigure);
  EXPECT_EQ(p.health, 36);
  EXPECT_TRUE(p.airborne);
  p.x = 0;
  p.y = 0;
  FrameTick += 20;
  p.Tick(kPointerOverFigure);
  EXPECT_EQ(p.health, 36);
}

TEST_F(RisingStonesTest, HealthBarOverTheFigureOnTheBackSurface) {
  TDXDraw display;
  display.Initialize(800, 600);
  // PaintOverLight draws on the global display, so the test's own one has to be in place before it
  // is called.
  ScopedGlobal<TDXDraw> displayScope{DXDraw, &display};
  TFlyStone game;
  game.player->x = 100;
  game.player->y = 200;
  game.player->health = 30;
  game.PaintOverLight();
  const TDirectDrawSurface& back = display.Surface();
  // The bar is 37 pixels wide, one per point of full health, and starts 95 pixels right of the
  // figure's x. With 30 health, columns 195 to 224 are red and the 7 up to 231 are pale. It covers
  // three rows, 196 to 198, and the neighbouring pixels must stay untouched.
  for (int32_t row = 195; row <= 199; ++row) {
    const bool bar = row >= 196 && row < 199;
    EXPECT_EQ(back.Row(row)[194], 0) << row;
    EXPECT_EQ(back.Row(row)[195], bar ? 0xF800 : 0) << row;
    EXPECT_EQ(back.Row(row)[224], bar ? 0xF800 : 0) << row;
    EXPECT_EQ(back.Row(row)[225], bar ? 0xEF7F : 0) << row;
    EXPECT_EQ(back.Row(row)[231], bar ? 0xEF7F : 0) << row;
    EXPECT_EQ(back.Row(row)[232], 0) << row;
  }
  game.player->dead = true;
  // Clears the bar drawn before, so a red pixel could only come from the second call; a dead
  // figure gets no bar.
  display.Surface().Fill(0);
  game.PaintOverLight();
  EXPECT_EQ(display.Surface().Row(196)[195], 0);
}

TEST_F(RisingStonesTest, CountdownOutAliveWins) {
  Start(4);
  TFlyStone& game = *GameAs<TFlyStone>();
  game.countdown = 0;
  // Set to the losing value first, so the 1 below must have been written by this frame.
  MiniGameResult = 0;
  Frame();
  EXPECT_EQ(MiniGameResult, 1);
  const uint32_t won = game.player->endStamp;
  // The field stays up after the end until more than 3000 ms have passed. With 20 ms frames it is
  // still running at 3000 and closes at 3020.
  Run(3000);
  EXPECT_TRUE(Running());
  Frame();
  EXPECT_FALSE(Running());
  EXPECT_EQ(FrameTick - won, 3020u);
}

TEST_F(RisingStonesTest, FallingOutOfTheFieldLoses) {
  Start(4);
  TFlyStone& game = *GameAs<TFlyStone>();
  game.player->y = 490;
  // A loss is reported as 0, so a value that is neither result shows that it was really written.
  MiniGameResult = 99;
  Frame();
  EXPECT_TRUE(game.player->dead);
  // The end takes two frames: the first finds the figure below the field and marks it dead, the
  // second reports the loss and starts the closing wait.
  Frame();
  EXPECT_EQ(MiniGameResult, 0);
  Run(3000);
  EXPECT_TRUE(Running());
  Frame();
  EXPECT_FALSE(Running());
  EXPECT_EQ(MiniGameResult, 0);
}

}  // namespace

// NPC movement and speech: the walk step, patrols, blocked and far targets, bubbles, the shared speech
// rotation, and one failing NPC among others.
#include <gtest/gtest.h>

#include "actors/npcs/npc_fixture.h"
#include "common/timers.h"

namespace {

// Ticks the manager every 20 ms until `until`.
void MotionRun(NpcWorld& world, uint32_t until) {
  // The clock moves before each tick, so the last tick falls at or up to 19 ms after the given
  // time.
  while (FrameTick < until) {
    FrameTick += 20;
    world.npcs->TickAll();
  }
}

void MotionStartWalk(Tqo_NPC& npc, int32_t x, int32_t y, int32_t targetX, int32_t targetY) {
  npc.X = npc.StartX = x;
  npc.Y = npc.StartY = y;
  npc.TargetX = targetX;
  npc.TargetY = targetY;
  npc.MoveState = 1;
  // Walking distance depends on elapsed time, so the clock starts now; an old value would count
  // time before the walk.
  npc.MoveClock = FrameTick;
}

TEST(NpcMotionTest, AWalkCovers75PixelsASecondAndNeverPassesItsTarget) {
  NpcWorld world(1000, smTileMap);
  Tqo_NPC& npc = world.Place(20001);
  MotionStartWalk(npc, 100, 101, 300, 101);
  const uint32_t start = FrameTick;
  FrameTick = start + 1000;
  npc.Update();
  // One second at 75 pixels a second leads from 100 to 175.
  EXPECT_EQ(npc.X, 175);
  EXPECT_EQ(npc.Y, 101);
  EXPECT_EQ(npc.MoveState, 1);
  FrameTick = start + 5000;
  npc.Update();
  // Five seconds would cover 375 pixels, but the target is 200 from the start, so the walk is cut
  // off at 300.
  EXPECT_EQ(npc.X, 300);
  EXPECT_EQ(npc.MoveState, 0) << "arrived";
}

TEST(NpcMotionTest, APatrolWalksToItsSecondPointAndBackWithAPauseAtEachEnd) {
  NpcWorld world(1000, smSceneMap);
  TNpcPlacement entry = NpcEntry(20001, 1, 10, 10);
  entry.MoveMode = 1;
  // Scene map units are 20 pixels, so the patrol runs between x 200 and x 280.
  entry.SecondX = 14;
  entry.SecondY = 10;
  Tqo_NPC& npc = *world.npcs->At(world.npcs->AddFromEvent(entry));
  // The pause varies from NPC to NPC within this range, so the times below are worked out from the
  // value this one got.
  ASSERT_GE(npc.Pause, 2600);
  ASSERT_LT(npc.Pause, 3200);
  // A new NPC has never rested: it sets off at once.
  MotionRun(world, FrameTick + 20);
  EXPECT_EQ(npc.MoveState, 1);
  EXPECT_EQ(npc.TargetX, 280);
  EXPECT_EQ(npc.Facing, 6) << "towards the right";
  // The 80 pixels take about 1067 ms, so 1200 ms is enough to arrive and too short for the pause
  // to end.
  MotionRun(world, FrameTick + 1200);
  EXPECT_EQ(npc.X, 280);
  EXPECT_EQ(npc.MoveState, 0);
  const uint32_t arrived = npc.StopTime;
  const uint32_t pause = static_cast<uint32_t>(npc.Pause);
  MotionRun(world, arrived + pause - 20);
  EXPECT_EQ(npc.MoveState, 0) << "resting";
  // The extra 40 ms leaves room for the 20 ms ticks, which need not fall exactly on the end of the
  // pause.
  MotionRun(world, arrived + pause + 40);
  EXPECT_EQ(npc.MoveState, 1);
  EXPECT_EQ(npc.TargetX, 200) << "back home";
  MotionRun(world, FrameTick + 1200);
  EXPECT_EQ(npc.X, 200);
}

TEST(NpcMotionTest, ABlockedCellOrAFarTargetEndsTheWalkWhereTheNpcStands) {
  struct Case {
    int32_t targetX;
    bool blockWay;
    int32_t endX;
  };
  for (const Case c : {Case{400, true, 127}, Case{3100, false, 100}}) {
    NpcWorld world(1000, smTileMap);
    // Cells are 16 pixels wide and high, so y 101 lies in row 6 and the walk stops at 127, the
    // last pixel before column 8. In the other case the target is 3000 pixels away and the NPC
    // does not move at all.
    if (c.blockWay) world.scene.blockedTiles = {{8, 6}};  // x 128..143
    Tqo_NPC& npc = world.Place(20001);
    MotionStartWalk(npc, 100, 101, c.targetX, 101);
    MotionRun(world, FrameTick + 1000);
    EXPECT_EQ(npc.MoveState, 0) << c.targetX;
    EXPECT_EQ(npc.X, c.endX) << c.targetX;
    EXPECT_EQ(npc.StartX, c.endX);
  }
}

TEST(NpcMotionTest, AWanderTargetLiesWithinTheRadiusOfItsModeRoundTheHome) {
  NpcWorld world(1000, smSceneMap);
  Tqo_NPC& npc = world.Place(20001, 1, 50, 50);  // home (1000, 1000)
  for (uint8_t mode : {2, 5}) {
    npc.MoveMode = mode;
    const int32_t r = mode == 2 ? 100 : 250;
    // The target is different from call to call, so the bounds are checked over 50 choices.
    for (int32_t i = 0; i < 50; ++i) {
      npc.ChooseMoveTarget();
      EXPECT_GE(npc.TargetX, 1000 - r);
      EXPECT_LE(npc.TargetX, 1000 + r);
      EXPECT_GE(npc.TargetY, 1000 - r);
      // The upper y bound is exclusive, unlike the one for x. The next check requires x and y to
      // be both even or both odd.
      EXPECT_LT(npc.TargetY, 1000 + r);
      EXPECT_EQ((npc.TargetX + npc.TargetY) % 2, 0);
    }
  }
}

TEST(NpcMotionTest, ABubbleEndsAtTheFirstTickAfterTwoSeconds) {
  NpcWorld world(1000);
  Tqo_NPC& npc = world.Place(20001);
  npc.Say("hello");
  const uint32_t said = FrameTick;
  EXPECT_EQ(npc.BubbleOffsetY, -200);
  // Exactly 2000 ms still shows the bubble; it takes 2001 to clear it.
  FrameTick = said + 2000;
  npc.Update();
  EXPECT_EQ(npc.BubbleText, "hello");
  FrameTick = said + 2001;
  npc.Update();
  EXPECT_EQ(npc.BubbleText, "");
  EXPECT_EQ(npc.BubbleShown, 0);
}

TEST(NpcMotionTest, TheNpcsOfASceneTakeConsecutiveSpeechLinesInTurn) {
  NpcWorld world(1000);
  Tqo_NPC& first = world.Place(20001);
  Tqo_NPC& second = world.Place(20002);
  for (Tqo_NPC* npc : {&first, &second}) {
    for (int32_t k = 0; k < 10; ++k) npc->SpeechLines[static_cast<size_t>(k)] = std::to_string(k);
    // Equal speech times make both NPCs due on the same tick, so the lines follow their slot
    // order: 0 and 1, then 2 and 3.
    npc->SpeechTime = FrameTick;
  }
  MotionRun(world, FrameTick + 4020);
  EXPECT_EQ(first.Speech, "0");
  EXPECT_EQ(second.Speech, "1");
  MotionRun(world, FrameTick + 4020);
  EXPECT_EQ(first.Speech, "2");
  EXPECT_EQ(second.Speech, "3");
}

TEST(NpcMotionTest, HiddenNpcsRestAndAFailingNpcLeavesTheOthersMoving) {
  NpcWorld world(1000, smTileMap);
  struct Throwing : NpcTestScene {
    bool IsTileCellBlocked(int32_t column, int32_t) override {
      // The failing NPC starts at x 320, which is column 20, so its walk throws. The walking one
      // gets no further than x 130, in column 8.
      if (column >= 20) throw ERangeError();
      return false;
    }
  } throwing;
  // The replacement scene has its own mode, which defaults to a scene map, so it must be set to
  // match the world.
  throwing.mode = smTileMap;
  SceneServices = &throwing;
  Tqo_NPC& failing = world.Place(20001);
  Tqo_NPC& hidden = world.Place(20002);
  Tqo_NPC& walking = world.Place(20003);
  MotionStartWalk(failing, 320, 101, 400, 101);
  MotionStartWalk(hidden, 100, 101, 200, 101);
  hidden.Visible = 0;
  MotionStartWalk(walking, 100, 100, 200, 100);
  const uint8_t hiddenFrame = hidden.Frame;
  MotionRun(world, FrameTick + 400);
  EXPECT_EQ(failing.X, 320);
  EXPECT_EQ(hidden.X, 100);
  EXPECT_EQ(hidden.Frame, hiddenFrame);
  // In 400 ms it covers 30 pixels, the full distance, although the failing NPC comes before it in
  // the slots on every tick.
  EXPECT_EQ(walking.X, 130);
  // The throwing scene is destroyed before the world, so the world's own scene is put back for the
  // cleanup.
  SceneServices = &world.scene;
}

}  // namespace

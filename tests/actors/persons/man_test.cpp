// The person's walk on the frame clock: positions along a segment, the end of a walk, long jumps,
// blocked cells, speeds and the step clock, and the effective speed of a team.
#include <gtest/gtest.h>

#include "actors/actor_hooks.h"
#include "actors/followers/group.h"
#include "actors/own/own_role.h"
#include "actors/own/own_role_hooks.h"
#include "actors/persons/man.h"
#include "actors/persons_fixture.h"
#include "common/timers.h"

namespace {

// Moves persons by setting FrameTick by hand and calling their step, so elapsed time is exact and
// positions can be compared to the pixel.
class ManWalkTest : public ::testing::Test {
 protected:
  // Another person (not the own one) standing at (x, y).
  Tqo_Man& StandingAt(int32_t id, int32_t x, int32_t y) {
    // An id that is already present gives the same person again, so PlaceAt is what resets the
    // position between the cases of a loop.
    Tqo_Man& person = world.Person(id);
    person.PlaceAt(x, y, 4);
    return person;
  }
  // The time is an offset from the start of the walk, not from the previous step, because a
  // position is worked out from the start of the segment rather than added up step by step.
  void StepAt(Tqo_Man& person, uint32_t msAfterStart, uint32_t start) {
    FrameTick = start + msAfterStart;
    person.MoveStep();
  }

  PersonsWorld world;
};

TEST_F(ManWalkTest, PositionFollowsSpeedOver2000PixelsPerMsFromTheSegmentStart) {
  // The distance is elapsed * speed / 2000, so 100 ms at 260 give 13 pixels, shared between the
  // axes in proportion to the segment. If x + y comes out odd, x gets one more: 113 + 100 is odd,
  // hence 114. After 5000 ms the 650 pixels exceed the 200 of the segment and the target itself is
  // used.
  const struct {
    int32_t toX, toY;
    uint32_t elapsed;
    int32_t x, y;
    uint8_t action;
  } cases[] = {
      {300, 100, 100, 114, 100, 1},   // 13 px; the odd sum 213 moves one pixel right
      {300, 100, 500, 166, 100, 1},   // 65 px, odd sum again
      {300, 100, 1000, 230, 100, 1},  // 130 px in a second at speed 260
      {300, 100, 5000, 300, 100, 0},  // clamped to the target, walk over
      {400, 500, 1000, 178, 204, 1},  // along (300, 400): 78 and 104
      {-200, -300, 1000, 22, -4, 1},  // backwards on both axes: -78 and -104
  };
  for (const auto& c : cases) {
    Tqo_Man& person = StandingAt(7, 100, 100);
    const uint32_t start = FrameTick;
    person.WalkTo(c.toX, c.toY);
    EXPECT_EQ(person.Action, kActionWalk);
    StepAt(person, c.elapsed, start);
    EXPECT_EQ(person.X, c.x) << c.toX << "," << c.toY << " after " << c.elapsed;
    EXPECT_EQ(person.Y, c.y) << c.toX << "," << c.toY << " after " << c.elapsed;
    EXPECT_EQ(person.Action, c.action);
  }
}

TEST_F(ManWalkTest, AWalkNeverOvershootsNorGoesBackAndEndsOnTheTarget) {
  Tqo_Man& person = StandingAt(7, 1000, 1000);
  // At speed 540 the roughly 341 pixels take about 1264 ms, so the loop to 3000 ms also covers the
  // steps after the arrival.
  person.SetSpeedLevel(40);
  const uint32_t start = FrameTick;
  person.WalkTo(731, 1210);
  int32_t lastX = person.X;
  int32_t lastY = person.Y;
  for (uint32_t t = 20; t <= 3000; t += 20) {
    StepAt(person, t, start);
    // The walk goes left while the odd-sum adjustment moves right, so this also checks that the
    // adjustment never makes the person step back.
    EXPECT_LE(person.X, lastX);
    EXPECT_GE(person.X, 731);
    EXPECT_GE(person.Y, lastY);
    EXPECT_LE(person.Y, 1210);
    lastX = person.X;
    lastY = person.Y;
  }
  EXPECT_EQ(person.X, 731);
  EXPECT_EQ(person.Y, 1210);
  EXPECT_EQ(person.Action, kActionStand);
}

TEST_F(ManWalkTest, AWalkToItsOwnStartEndsAtOnce) {
  Tqo_Man& person = StandingAt(7, 50, 60);
  person.WalkTo(50, 60);
  StepAt(person, 500, FrameTick);
  EXPECT_EQ(person.Action, kActionStand);
  EXPECT_EQ(person.X, 50);
  EXPECT_EQ(person.Y, 60);
}

TEST_F(ManWalkTest, FarTargetsAreReachedInOneTick) {
  // Each axis is tested alone and the limit is not symmetric: +3000 jumps, -3000 walks and -3001
  // jumps. The last case walks although its diagonal is over 4200 pixels long.
  const struct {
    int32_t dx, dy;
    bool jumps;
  } cases[] = {{3000, 0, true},  {0, 3000, true},  {-3000, 0, false},
               {-3001, 0, true}, {0, -3001, true}, {2999, 2999, false}};
  for (const auto& c : cases) {
    Tqo_Man& person = StandingAt(7, 10000, 10000);
    person.WalkTo(10000 + c.dx, 10000 + c.dy);
    // In 20 ms a walk covers under 3 pixels, so standing on the target can only mean a jump.
    StepAt(person, 20, FrameTick);
    EXPECT_EQ(person.X == 10000 + c.dx && person.Y == 10000 + c.dy, c.jumps) << c.dx << "," << c.dy;
    EXPECT_EQ(person.Action == kActionStand, c.jumps);
  }
}

TEST_F(ManWalkTest, TheOwnPersonCountsItsWalkedDistance) {
  qo_Role->SetOwnId(1);
  world.persons->EnterScene(0, 0);
  Tqo_Man& own = *world.persons->OwnPerson();
  own.PlaceAt(0, 0, 4);
  const uint32_t start = FrameTick;
  own.WalkTo(0, 400);
  StepAt(own, 1000, start);
  EXPECT_EQ(own.Y, 130);
  EXPECT_EQ(qo_Role->WalkedDistance, 130u);
  own.WalkTo(5000, 130);
  StepAt(own, 20, start + 1000);
  EXPECT_EQ(own.X, 5000);
  // The jump of 5000 pixels adds only 1000 to the 130 already walked.
  EXPECT_EQ(qo_Role->WalkedDistance, 1130u);
}

TEST_F(ManWalkTest, ABlockedCellStopsAnotherPersonOnTheTargetOrBackWhereItWas) {
  // Tile map: the walk from (100, 100) to (300, 100) reaches x 230 (cell 14) after a second.
  world.scene.blockedTiles = {{14, 6}};
  Tqo_Man& person = StandingAt(7, 100, 100);
  uint32_t start = FrameTick;
  person.WalkTo(300, 100);
  StepAt(person, 1000, start);
  // Cells are 16 pixels wide, so x 230 is in cell 14 and the target 300 in cell 18. The target's
  // cell is free here, so the person is put straight on it.
  EXPECT_EQ(person.X, 300);
  EXPECT_EQ(person.Action, kActionStand);

  world.scene.blockedTiles = {{14, 6}, {18, 6}};
  person.PlaceAt(100, 100, 4);
  start = FrameTick;
  person.WalkTo(300, 100);
  // This step gives the person a last free position that differs from its start. With the target
  // blocked as well, it must stop at 166 and not return to 100.
  StepAt(person, 500, start);  // x 166: free
  StepAt(person, 1000, start);
  EXPECT_EQ(person.X, 166);
  EXPECT_EQ(person.Action, kActionStand);
  EXPECT_EQ(person.TargetX, 166);

  // While the world-entry message is applied nobody is held back.
  EnterWorldValues.worldEntryMode = 1;
  start = FrameTick;
  person.WalkTo(300, 100);
  StepAt(person, 500, start);
  // From 166 the 65 pixels give 231, and the odd sum with 100 makes it 232. That lies in the
  // blocked cell 14, so the block was indeed ignored.
  EXPECT_EQ(person.X, 232);
}

TEST_F(ManWalkTest, SpeedLevelsGiveSpeedAndWalkFrameTime) {
  // Speed is level * 14 - 20 but at least 20: level 2 would give 8 and is raised. The frame times
  // agree with 26000 / speed, capped at 100: 26000 / 540 is 48 and 26000 / 3550 is 7.
  const struct {
    uint8_t level;
    int32_t speed;
    uint32_t frameTime;
  } cases[] = {{0, 20, 100}, {2, 20, 100}, {20, 260, 100}, {40, 540, 48}, {255, 3550, 7}};
  Tqo_Man person;
  for (const auto& c : cases) {
    person.SetSpeedLevel(c.level);
    EXPECT_EQ(person.Speed, c.speed) << int{c.level};
    EXPECT_EQ(person.WalkFrameTime, c.frameTime) << int{c.level};
  }
}

TEST_F(ManWalkTest, RestartingTheStepClockBeforeASpeedChangeKeepsThePersonWhereItStands) {
  Tqo_Man& person = StandingAt(7, 100, 100);
  const uint32_t start = FrameTick;
  person.WalkTo(1000, 100);
  StepAt(person, 1000, start);
  EXPECT_EQ(person.X, 230);
  // Starts a new segment at the current position and tick. Without it the new speed would apply to
  // the whole second already walked, and the person would leap to about 370.
  person.UpdateStepClock();
  person.SetSpeedLevel(40);
  StepAt(person, 1000, start);
  EXPECT_EQ(person.X, 230);
  StepAt(person, 1500, start);  // half a second at 270 px/s from the restarted segment
  // 500 ms at 540 give 135 pixels, so 365, and the odd sum makes it 366.
  EXPECT_EQ(person.X, 366);
}

TEST_F(ManWalkTest, FacingsOfDirections) {
  // Facings count from 0 for up through 2 for left and 4 for down to 6 for right, with the
  // diagonals between. Equal points give 4. The last case rises only 4 over 10 pixels and still
  // counts as right, so a small slant is not a diagonal.
  const struct {
    int32_t x, y;
    uint8_t facing;
  } cases[] = {{110, 100, 6}, {100, 90, 0}, {100, 100, 4}, {100, 110, 4}, {90, 90, 1},
               {90, 100, 2},  {90, 110, 3}, {110, 110, 5}, {110, 90, 7},  {110, 96, 6}};
  for (const auto& c : cases)
    EXPECT_EQ(Tqo_Man::FacingTowards(100, 100, c.x, c.y), c.facing) << c.x << "," << c.y;
  Tqo_Man& person = StandingAt(7, 100, 100);
  person.WalkTo(100, 40);
  EXPECT_EQ(person.Facing, 0);
  person.MoveInstantly(40, 100);
  EXPECT_EQ(person.Facing, 2);
  EXPECT_EQ(person.Action, kActionStand);
}

TEST_F(ManWalkTest, WalkFromMidpointStartsHalfwayToThePassedPoint) {
  Tqo_Man& person = StandingAt(7, 100, 200);
  person.WalkFromMidpoint(301, 400, 500, 600);
  // (100 + 301) / 2 is 200.5 and drops to 200.
  EXPECT_EQ(person.StartX, 200);
  EXPECT_EQ(person.StartY, 300);
  EXPECT_EQ(person.TargetX, 500);
}

TEST_F(ManWalkTest, ADeckWalkMovesTheDrawPositionOnly) {
  Tqo_Man& person = StandingAt(7, 5, 5);
  person.DrawX = 100;
  person.DrawY = 100;
  const uint32_t start = FrameTick;
  // The deck walk starts from the draw position, not from X and Y, and advances through
  // MoveDeckStep: 130 pixels in a second, as on the ground.
  person.WalkOnDeck(300, 100);
  FrameTick = start + 1000;
  person.MoveDeckStep();
  EXPECT_EQ(person.DrawX, 230);
  EXPECT_EQ(person.X, 5);
}

TEST_F(ManWalkTest, ATeamWalksWithItsSlowestPresentMember) {
  Tqo_Group team;
  team.LeaderId = 1;
  team.MemberCount = 2;
  team.MemberIds = {2, 3};
  for (int32_t id : {1, 2, 3}) world.Person(id).Team = &team;
  // Levels 30, 25 and 22 give speeds 400, 330 and 288. Once person 3 is gone, 330 is the slowest
  // left, so a removed member must stop holding the team back.
  world.Person(1).SetSpeedLevel(30);
  world.Person(2).SetSpeedLevel(25);
  world.Person(3).SetSpeedLevel(22);
  EXPECT_EQ(world.Person(1).GetEffectiveSpeed(), 288);
  world.persons->RemoveMan(3);
  EXPECT_EQ(team.MemberCount, 1);
  EXPECT_EQ(world.Person(1).GetEffectiveSpeed(), 330);
  world.persons->RemoveMan(1);  // the leader leaves: the team has none
  EXPECT_EQ(team.LeaderId, 0);
  EXPECT_EQ(world.Person(2).GetEffectiveSpeed(), 330);
}

}  // namespace

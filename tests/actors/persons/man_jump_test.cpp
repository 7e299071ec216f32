// The jump arc, the rising spiral of two persons, the hit effects, whom a fight names and the reach of
// the own character's tools.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "actors/followers/group.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/persons_fixture.h"
#include "actors/view/map_ctrl.h"
#include "common/timers.h"
#include "media/mem_pictures.h"
#include "services/scene_services.h"
#include "support/scoped_global.h"

namespace {

// The scene mode is set for every test here because the spiral's top height depends on it; a test
// that needs another mode sets it itself.
class ManJumpTest : public ::testing::Test {
 protected:
  ManJumpTest() { world.scene.mode = smTileMap; }
  Tqo_Man& StandingAt(int32_t id, int32_t x, int32_t y) {
    Tqo_Man& person = world.Person(id);
    person.PlaceAt(x, y, 4);
    return person;
  }
  // Steps the person every 20 ms until it stands, at most `ticks` times; the ticks taken.
  static int32_t StepUntilStanding(Tqo_Man& person, int32_t ticks) {
    // Each step moves the global FrameTick on by 20 ms, so callers can measure the flight from it
    // afterwards. A result of -1 means the person was still not standing after the last tick.
    for (int32_t i = 1; i <= ticks; ++i) {
      FrameTick += 20;
      person.MoveStep();
      if (person.Action == kActionStand) return i;
    }
    return -1;
  }

  PersonsWorld world;
};

// The target is compared with the person's present place, not with the given start: the start (50,
// 50) is not taken over.
TEST_F(ManJumpTest, AJumpToWhereThePersonStandsDoesNothing) {
  Tqo_Man& person = StandingAt(30, 100, 100);
  person.JumpTo(50, 50, 100, 100);
  EXPECT_EQ(person.Action, kActionStand);
  EXPECT_EQ(person.X, 100);
  EXPECT_EQ(person.Y, 100);
}

// With start and target equal the distance is zero. The person is still moved to (200, 160), and
// the velocities must stay finite, which a division by that zero distance would break.
TEST_F(ManJumpTest, AJumpStartingOnItsTargetPlacesThePersonThere) {
  Tqo_Man& person = StandingAt(30, 100, 100);
  person.JumpTo(200, 160, 200, 160);
  EXPECT_EQ(person.Action, kActionStand);
  EXPECT_EQ(person.X, 200);
  EXPECT_EQ(person.Y, 160);
  EXPECT_TRUE(std::isfinite(person.JumpVelocityX) && std::isfinite(person.JumpVelocityHeight));
}

TEST_F(ManJumpTest, AJumpRisesAndLandsOnItsTargetWhenTheHeightTurnsPositive) {
  Tqo_Man& person = StandingAt(30, 100, 100);
  // The jump's clock starts at this tick. JumpVelocityHeight is negative while rising, because
  // screen y grows downwards, and the whole flight lasts -1250 times it in milliseconds: at -0.4
  // that is 500 ms, with the highest point at 250.
  const uint32_t start = FrameTick;
  person.JumpTo(100, 100, 300, 100);
  ASSERT_EQ(person.Action, kActionJump);
  EXPECT_EQ(person.Facing, 6);
  EXPECT_GT(person.JumpDuration, 0);
  // Halfway the person is above the ground line between the two points.
  FrameTick = start + static_cast<uint32_t>(-1250 * person.JumpVelocityHeight / 2);
  person.MoveStep();
  EXPECT_LT(person.Y, 100);
  EXPECT_GT(person.X, 150);
  EXPECT_LT(person.X, 250);
  // The place taken in flight has an even sum of X and Y.
  EXPECT_EQ((person.X + person.Y) % 2, 0);
  const int32_t ticks = StepUntilStanding(person, 500);
  ASSERT_GT(ticks, 0);
  EXPECT_EQ(person.X, 300);
  EXPECT_EQ(person.Y, 100);
  // It lands on the first tick past the arc's flight time.
  const double flight = -1250.0 * person.JumpVelocityHeight;
  // The landing tick is at or past the flight time and the tick before it was still short of it.
  // For a flight of 500 ms, stepping by 20 from 250 lands at 510, since 490 is too early.
  EXPECT_GE(FrameTick - start, flight);
  EXPECT_LT(FrameTick - start - 20, flight);
}

// The role must be in qo_Role with its own id set before EnterScene creates the own person. The
// destructor clears the pointer first, as role is freed only after the destructor's body.
class SpiralTest : public ManJumpTest {
 protected:
  SpiralTest() {
    qo_Role = role.get();
    qo_Role->SetOwnId(1);
    world.persons->EnterScene(400, 300);
  }
  ~SpiralTest() override { qo_Role = nullptr; }
  // StartSpiral, CancelSpiral and the hit effects take a slot index, while JoinSpiral and
  // EndSpiral take person ids.
  int32_t SlotOf(int32_t id) { return world.persons->IndexOfId(id); }

  std::unique_ptr<Tqo_Role> role = std::make_unique<Tqo_Role>();
};

// The first person stands on point 6 and heads for 7; the second is put on point 2 and heads for
// 3, so they stay four points apart. The second leaves its own place (260, 240) and takes over the
// first one's circle.
TEST_F(SpiralTest, JoiningPutsTheSecondOppositeTheFirstWithTheSameDelay) {
  Tqo_Man& a = StandingAt(30, 200, 200);
  Tqo_Man& b = StandingAt(31, 260, 240);
  world.persons->StartSpiral(SlotOf(30));
  EXPECT_EQ(a.X, 200);
  EXPECT_EQ(a.Y, 200) << "point 6 of the circle is the person's own place";
  EXPECT_EQ(a.Action, kActionSpiral);
  EXPECT_EQ(a.SpiralPointIndex, 7);
  EXPECT_EQ(a.SpiralMode, 0) << "alone it does not move yet";
  // The first id joins the circle of the second, and only now does the mode of both become 1.
  world.persons->JoinSpiral(31, 30);
  EXPECT_EQ(b.X, a.SpiralPoints[2].x);
  EXPECT_EQ(b.Y, a.SpiralPoints[2].y);
  EXPECT_EQ(b.TargetX, a.SpiralPoints[3].x);
  EXPECT_EQ(b.SpiralPoints[0].x, a.SpiralPoints[0].x);
  EXPECT_EQ(b.Facing, 7);
  // Only one of the pair has SpiralShown set, the one whose circle was joined.
  EXPECT_EQ(b.SpiralShown, 0);
  EXPECT_EQ(a.SpiralShown, 1);
  EXPECT_EQ(a.SpiralDelay, b.SpiralDelay);
  EXPECT_EQ(a.SpiralMode, 1);
  EXPECT_EQ(b.SpiralMode, 1);

  const int32_t bx = b.X;
  // The ids are swapped here: a second join that was not ignored would move the pair.
  world.persons->JoinSpiral(30, 31);
  EXPECT_EQ(b.X, bx) << "two persons already circling are left alone";
}

TEST_F(SpiralTest, AnOwnPersonPairedWithAnotherTakesTheSmallerDelay) {
  // The own person's delay comes from its energy, and the partner must take it over so that both
  // stop together.
  role->Energy = 1000;  // 20 seconds
  StandingAt(30, 200, 200);
  // No StartSpiral is needed before: joining starts the circle when neither person has one.
  world.persons->JoinSpiral(30, 1);
  EXPECT_EQ(world.persons->FindMan(30)->SpiralDelay, 20);
  EXPECT_EQ(world.persons->OwnPerson()->SpiralDelay, 20);
}

TEST_F(SpiralTest, EndingWhenOnlyOneStillCirclesEndsBothAtOnce) {
  Tqo_Man& a = StandingAt(30, 200, 200);
  Tqo_Man& b = StandingAt(31, 260, 240);
  world.persons->JoinSpiral(30, 31);
  // Taking 31 out first leaves a single circling person, so EndSpiral has no pair to bring down
  // and clears the state at once.
  world.persons->CancelSpiral(SlotOf(31));
  world.persons->EndSpiral(30, 31);
  EXPECT_EQ(a.EffectBits & 2, 0);
  EXPECT_EQ(a.SpiralMode, 0);
  EXPECT_EQ(b.SpiralMode, 0);

  world.persons->JoinSpiral(30, 31);
  // A height above the ground is needed to see the descent.
  a.SpiralHeight = 10;
  world.persons->EndSpiral(30, 31);
  // SpiralRising is 1 on the way down and 0 before that, against what its name suggests.
  EXPECT_EQ(a.SpiralRising, 1) << "both circling: both come down first";
  EXPECT_EQ(b.SpiralRising, 1);
  EXPECT_EQ(a.SpiralSpeed, 101);
  // The ground lies below on the screen, so the target is the present Y plus the height of 10.
  EXPECT_EQ(a.TargetY, a.Y + 10);
}

TEST_F(SpiralTest, TheSpiralClimbsToTheModesTopThenComesDownAndEnds) {
  for (const auto& [mode, top] : {std::pair{smTileMap, 70}, std::pair{smSceneMap, 90}}) {
    world.scene.mode = mode;
    Tqo_Man& a = StandingAt(30, 200, 400);
    Tqo_Man& b = StandingAt(31, 260, 440);
    world.persons->JoinSpiral(30, 31);
    // Both delays must be equal and are set after joining, which would otherwise fill them in.
    a.SpiralDelay = b.SpiralDelay = 40;  // seconds (other players circle far longer)
    int32_t highest = 0;
    bool fastSeen = false;
    Tqo_PlainPic canvas;
    canvas.SetSize(8, 8);
    const uint32_t start = FrameTick;
    // Bit 2 of EffectBits marks a running spiral and ends the loop. The limit of 30000 ticks, or
    // 600 seconds, only stops a spiral that never ends.
    for (int32_t tick = 0; tick < 30000 && (a.EffectBits & 2) != 0; ++tick) {
      FrameTick += 20;
      a.MoveStep();
      a.UpdateSpiralEffect(0, 0, canvas);
      highest = std::max<int32_t>(highest, a.SpiralHeight);
      // This is unsigned: once the delay has passed it wraps, so 20 ms too late gives 4294967276,
      // and the test below 3500 then fails as it should.
      const uint32_t left = a.SpiralDelay * 1000u - (FrameTick - start);
      if (a.SpiralRising == 0 && left < 3500 && left > 100) {
        EXPECT_EQ(a.SpiralSpeed, 255) << "the last 3.5 s before the descent";
        fastSeen = true;
      }
    }
    EXPECT_EQ(highest, top) << mode;
    EXPECT_TRUE(fastSeen);
    EXPECT_EQ(a.EffectBits & 2, 0) << "the spiral ended on the ground";
    EXPECT_EQ(a.Action, kActionStand);
    // Both persons are removed so that the second mode starts with new ones and no leftover spiral
    // state.
    world.persons->RemoveMan(30);
    world.persons->RemoveMan(31);
  }
}

// Showing the effect again restarts its clock and picture, while the frame time follows the shot
// kind: 250 for kind 1, 180 for kind 2.
TEST_F(SpiralTest, HitEffectsRestartTheirTimeAndKeepTheirBit) {
  Tqo_Man& a = StandingAt(30, 200, 200);
  world.persons->LastShotKind = 1;
  world.persons->ShowHitEffectA(SlotOf(30));
  EXPECT_EQ(a.EffectBits, 1);
  EXPECT_EQ(a.EffectFrameTime, 250);
  FrameTick += 5000;
  a.EffectFrame = 7;
  world.persons->LastShotKind = 2;
  world.persons->ShowHitEffectA(SlotOf(30));
  EXPECT_EQ(a.EffectBits, 1);
  EXPECT_EQ(a.EffectStart, FrameTick);
  EXPECT_EQ(a.EffectFrame, 0);
  EXPECT_EQ(a.EffectDuration, 15000u);
  EXPECT_EQ(a.EffectFrameTime, 180);
  world.persons->LastShotKind = 300;
  world.persons->ShowHitEffectB(SlotOf(30));
  // Effect B adds bit 16 beside A's bit 1, which makes 17.
  EXPECT_EQ(a.EffectBits, 17);
  // Cutting 300 down to a byte would give 44, the number of another picture, so 0 is expected
  // instead.
  EXPECT_EQ(a.EffectKind, 0) << "a shot kind past a byte names no picture";
  world.persons->ShowHitEffectA(-1);  // an empty slot: nothing
}

// A team member is fought through its leader, so 42 answers 41 even though no person 41 was
// created. The answer -1 means there is nobody to fight.
TEST_F(ManJumpTest, FightTargetsNameTheTeamLeaderAndNeverTheOwnSide) {
  qo_Role->SetOwnId(1);
  world.persons->EnterScene(0, 0);
  Tqo_Man& own = *world.persons->OwnPerson();
  Tqo_Man& loner = StandingAt(40, 10, 10);
  Tqo_Group team;
  team.LeaderId = 41;
  Tqo_Man& member = StandingAt(42, 10, 10);
  // The team pointer and the leader id are separate fields, so both are set by hand.
  member.Team = &team;
  member.TeamLeaderId = 41;
  EXPECT_EQ(loner.GetFightTargetId(), 40);
  EXPECT_EQ(member.GetFightTargetId(), 41);
  EXPECT_FALSE(member.CanStartFight());
  own.Team = &team;
  own.TeamLeaderId = 41;
  EXPECT_EQ(member.GetFightTargetId(), -1) << "a member of the own team";
  own.Team = nullptr;
  loner.Action = kActionBusy3;
  EXPECT_EQ(loner.GetFightTargetId(), -1);
  EXPECT_FALSE(loner.CanStartFight());
  loner.Action = kActionStand;
  EXPECT_EQ(own.GetFightTargetId(), -1);
  EXPECT_EQ(StandingAt(150, 0, 0).GetFightTargetId(), -1) << "ids 100..300";
  // The kind is in the low six bits, so 0x42 is still kind 2 despite the status bit.
  // GetKind2TargetId answers for that kind only; the other three refuse it.
  loner.KindAndStatus = 2 | 0x40;
  EXPECT_EQ(loner.GetFightTargetId(), -1);
  EXPECT_EQ(loner.GetKind2TargetId(), 40);
  EXPECT_EQ(loner.GetIdUnlessKind2(), -1);
  EXPECT_EQ(loner.GetPlainTargetId(), -1);
  EXPECT_EQ(member.GetPlainTargetId(), -1);
  // Id 0 is no target either.
  EXPECT_EQ(StandingAt(0, 0, 0).GetPlainTargetId(), -1);
  EXPECT_EQ(StandingAt(43, 0, 0).GetPlainTargetId(), 43);
}

TEST_F(ManJumpTest, ReachesCountTheLimitAsInsideAndUnlistedToolsAsOutOfReach) {
  auto role = std::make_unique<Tqo_Role>();
  ScopedGlobal<Tqo_Role> roleSlot(qo_Role, role.get());
  Tqo_MapCtrl view;
  ScopedGlobal<Tqo_MapCtrl> viewSlot(qo_MapCtrl, &view);
  view.ViewX = 100;
  view.ViewY = 50;
  Tqo_Man& own = StandingAt(30, 300, 250);  // (200, 200) in the view
  role->ToolItem = 45002;                   // reach 180
  // The offsets 108 and 144 make a distance of exactly 180 (11664 + 20736 = 32400). One pixel more
  // gives 32689 and is outside.
  EXPECT_TRUE(own.IsInWorkReach(200 + 108, 200 + 144)) << "exactly 180";
  EXPECT_FALSE(own.IsInWorkReach(200 + 108, 200 + 145));
  role->ToolItem = 59650;  // reach 60
  EXPECT_TRUE(own.IsInWorkReach(260, 200));
  EXPECT_FALSE(own.IsInWorkReach(261, 200));
  role->ToolItem = 45003;
  // The point is the person's own place, so distance 0 still does not help a tool without a reach.
  EXPECT_FALSE(own.IsInWorkReach(200, 200)) << "a tool without a work reach";
  // Composing goes by the aimed tool and not by ToolItem, which still holds 45003 here.
  role->AimedToolId = 45012;
  EXPECT_TRUE(own.IsInComposeReach(360, 200));
  EXPECT_FALSE(own.IsInComposeReach(361, 200));
  // Here the reach comes from the id passed in: 41265 reaches 160 pixels down, while 41269 has
  // none even at distance 0.
  EXPECT_TRUE(own.IsInNpcComposeReach(41265, 200, 360));
  EXPECT_FALSE(own.IsInNpcComposeReach(41269, 200, 200));
}

}  // namespace

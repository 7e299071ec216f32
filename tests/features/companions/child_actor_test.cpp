// The child actor: straight walks at half the speed in pixels a second on even coordinate sums, jumps that
// land on their target (and jumps of no length), routes walked point by point with the own child's three
// legs and its city row, city rows that change scene, the turn-and-fade effect that removes a vanishing
// child, the own child's route time limit, the work ticking in a work area and names that stay in their
// 16 bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "child_actor_fixture.h"
#include "common/language.h"
#include "features/companions/child_world.h"
#include "services/companion_services.h"
#include "support/null_companion_services.h"
#include "ui/element.h"
#include "ui/window_manager.h"

namespace {

class ChildActorTest : public ChildActorFixture {};

// Frame counts follow from distance over half the speed. 260 px at 130 px a second take 2 s, or
// 100 frames of 20 ms; the walk from (400, 300) to (200, 500) is about 283 px, at 260 px a second
// 1.09 s, or 55 frames.
TEST_F(ChildActorTest, WalksReachTheirTargetExactlyOnEvenSumsAtHalfTheSpeed) {
  struct Case {
    const char* name;
    int32_t fromX, fromY, toX, toY, speed;
    int32_t frames;  // 20-ms frames until the child stands
  };
  const Case cases[] = {
      {"east 260 px at 260", 0, 0, 260, 0, 260, 100},
      {"west 130 px at 260", 300, 100, 170, 100, 260, 50},
      {"diagonal to an odd sum", 10, 10, 111, 60, 260, 44},
      {"south-west at 520", 400, 300, 200, 500, 520, 55},
      {"target is the start", 40, 40, 40, 40, 260, 1},
  };
  for (const Case& c : cases) {
    TDox_ChildMan& child = MakeChild(777 + kChildOwnerIdOffset, c.fromX, c.fromY);
    child.Speed = c.speed;
    child.WalkTo(c.toX, c.toY);
    int32_t frames = 0;
    // The cap turns a walk that does not end into a failed check instead of a hanging test.
    while (child.Action != kChildStand && frames < 1000) {
      Advance(20);
      child.Update();
      ++frames;
      // The target itself is exempt, because its sum may be odd: 111 + 60 is 171.
      if (child.X != c.toX || child.Y != c.toY) {
        EXPECT_EQ((child.X + child.Y) % 2, 0) << c.name << " frame " << frames;
      }
    }
    EXPECT_EQ(child.X, c.toX) << c.name;
    EXPECT_EQ(child.Y, c.toY) << c.name;
    EXPECT_NEAR(frames, c.frames, 1) << c.name;
    // The cases share one id, so the child has to go before the next case creates its own.
    manager.RemoveChild(child.Id);
  }
}

TEST_F(ChildActorTest, AWalkCoversSpeedOverTwoPixelsASecond) {
  TDox_ChildMan& child = MakeChild(777 + kChildOwnerIdOffset, 100, 100);
  child.WalkTo(1100, 100);
  // MakeChild places the child with facing 4, so 6 comes from WalkTo turning it towards growing X.
  EXPECT_EQ(child.Facing, 6);
  Advance(1000);
  child.Update();
  // The speed is left at its starting value of 260, so one second covers 130 px, from 100 to 230,
  // even when it arrives as a single update.
  EXPECT_EQ(child.X, 230);
  EXPECT_EQ(child.Action, kChildWalk);
}

TEST_F(ChildActorTest, JumpsLandOnTheirTarget) {
  TDox_ChildMan& child = MakeChild(777 + kChildOwnerIdOffset, 100, 100);
  child.StartJump(100, 100, 220, 180);
  EXPECT_EQ(child.Action, kChildJump);
  EXPECT_GT(child.JumpPoseMs, 0);
  // Y grows downwards on the screen, so a negative vertical speed is upwards. The child must rise
  // above Y 100 at some frame although the target lies lower, at 180.
  EXPECT_LT(child.JumpVelZ, 0.0f);
  bool rose = false;
  int32_t frames = 0;
  while (child.Action == kChildJump && frames < 500) {
    Advance(20);
    child.Update();
    rose = rose || child.Y < 100;
    ++frames;
  }
  EXPECT_TRUE(rose);
  EXPECT_EQ(child.X, 220);
  EXPECT_EQ(child.Y, 180);
  EXPECT_EQ(child.Action, kChildStand);
}

TEST_F(ChildActorTest, AJumpOfNoLengthStandsAtItsTargetAndAJumpToItsOwnPlaceDoesNothing) {
  TDox_ChildMan& child = MakeChild(777 + kChildOwnerIdOffset, 50, 50);
  // Start and target coincide but the child stands elsewhere, so it still has to be moved. A speed
  // computed by dividing through the zero length would be NaN, which the check on JumpVelX rules
  // out.
  child.StartJump(300, 300, 300, 300);
  EXPECT_EQ(child.Action, kChildStand);
  EXPECT_EQ(child.X, 300);
  EXPECT_EQ(child.Y, 300);
  EXPECT_FALSE(std::isnan(child.JumpVelX));
  // A marker value: if the jump were started, MoveTick would no longer be 7. The target is where
  // the child already stands, and the differing start point (0, 0) must not move it.
  child.MoveTick = 7;
  child.StartJump(0, 0, 300, 300);
  EXPECT_EQ(child.MoveTick, 7u);
  EXPECT_EQ(child.X, 300);
}

TEST_F(ChildActorTest, ARouteIsWalkedPointByPointAndAnotherChildEnteringACityGoes) {
  TDox_ChildMan& child = MakeChild(777 + kChildOwnerIdOffset);
  child.State = kChildRouteA;
  child.Route = routes.GetRoute(121);
  // Places the child on point 5 and sends it to point 6, so the first target is 100 + 130 * 6 =
  // 880 and the last, point 19, is 2570.
  child.StartRouteAt(5);
  EXPECT_EQ(child.Scene, 1000);
  // Copied because the manager removes the child during the loop. The loop condition looks the id
  // up before child is read again; after the loop the reference must not be used.
  const int32_t id = child.Id;
  std::vector<int32_t> targets;
  for (int32_t frame = 0; frame < 2000 && manager.FindChild(id) != nullptr; ++frame) {
    if (targets.empty() || targets.back() != child.TargetX) targets.push_back(child.TargetX);
    Advance(20);
    manager.UpdateFrame();
  }
  std::vector<int32_t> expected;
  for (int32_t point = 6; point <= 19; ++point) expected.push_back(100 + 130 * point);
  EXPECT_EQ(targets, expected);
  // The route's next leg is city 2800: the child is gone, its slot free again.
  EXPECT_EQ(manager.FindChild(777 + kChildOwnerIdOffset), nullptr);
  EXPECT_EQ(manager.HighIndex, 0);
  EXPECT_EQ(SentHex(), "");
}

TEST_F(ChildActorTest, AnotherChildWhoseRouteLeadsNowhereStandsAtItsEnd) {
  TDox_ChildMan& child = MakeChild(777 + kChildOwnerIdOffset);
  child.State = kChildRouteB;
  child.Route = routes.GetRoute(121);
  // Changes the child's own route record, not the shared table. With 4000 in place of a city the
  // route has nowhere to lead, so the child stays.
  child.Route.record.arrivalScene = 4000;
  child.StartRouteAt(18);
  EXPECT_GT(RunUntilStanding(), 0);
  EXPECT_EQ(child.X, 100 + 130 * 19);
  // One past the last point, 19. The unary plus hands the macro a plain value instead of the field
  // itself.
  EXPECT_EQ(+child.Waypoint, 20);
  EXPECT_EQ(child.Action, kChildStand);
}

TEST_F(ChildActorTest, TheOwnChildWalksItsThreeLegsThenAsksForItsCityRow) {
  // A third route, found under code 241, whose arrival scene is a city. It is loaded together with
  // the two routes of SetUp, since the legs 121 and 122 are needed as well.
  RouteFixture intoCity = StraightRoute();
  intoCity.routeNumber = 4;
  intoCity.mapCode = 2000;
  intoCity.arrivalScene = 10701;
  ASSERT_TRUE(routes.LoadRoutes(Bytes(ChildLineFixture({StraightRoute(), HarbourRoute(), intoCity}))));
  ASSERT_EQ(+routes.GetRoute(241).record.arrivalScene, 10701);
  TDox_ChildMan& child = MakeChild(kOwnChildId);
  child.State = kChildRouteA;
  // The route time limit counts from this tick.
  child.RouteTimerTick = FrameTick;
  manager.LegCodes = {121, 122, 241};
  manager.LegIndex = 0;
  child.Route = routes.GetRoute(121);
  // Starting on point 18 leaves one stretch of 130 px, so the first leg ends after about 50
  // frames.
  child.StartRouteAt(18);
  // Leg 2 (122, the same map) is walked from where the child stands to its first point.
  for (int32_t frame = 0; frame < 3000 && manager.LegIndex < 1; ++frame) {
    Advance(20);
    manager.UpdateFrame();
  }
  ASSERT_EQ(+manager.LegIndex, 1);
  // The last two bytes are the code asked for, low byte first: 7A 00 is 122. In the later messages
  // F1 00 is 241 and CD 29 is 10701, the city.
  EXPECT_EQ(SentHex(), "A4 1C 7A 00");
  EXPECT_EQ(child.Action, kChildWalk);
  // The child is on its way to point 0 and has not reached it yet, hence -1. After the jump to leg
  // 3 it already stands there and the value is 0.
  EXPECT_EQ(+child.Waypoint, -1);
  EXPECT_EQ(child.Scene, 1000);
  // Leg 3 lies on another map: the child jumps to its first point and the scene is the home scene.
  for (int32_t frame = 0; frame < 3000 && manager.LegIndex < 2; ++frame) {
    Advance(20);
    manager.UpdateFrame();
  }
  ASSERT_EQ(+manager.LegIndex, 2);
  EXPECT_EQ(SentHex(), "A4 1C F1 00");
  EXPECT_EQ(sceneCtrl.ChildHomeScene, 4000);
  EXPECT_EQ(child.Scene, 4000);
  EXPECT_EQ(+child.Waypoint, 0);
  EXPECT_EQ(child.X, 100);
  // Its end leads into city 10701: row 0 is asked for and walked instead of a fourth leg.
  for (int32_t frame = 0; frame < 3000 && child.CityRow == kNoCityRow; ++frame) {
    Advance(20);
    manager.UpdateFrame();
  }
  EXPECT_EQ(SentHex(), "A4 1C CD 29");
  EXPECT_EQ(+child.CityRow, 0);
  EXPECT_EQ(child.Scene, 1300);
  // The row's points lie 260 px apart here: the child stands on the first, X 100, and heads for
  // the second, X 360.
  EXPECT_EQ(child.X, 100);
  EXPECT_EQ(child.TargetX, 360);
}

TEST_F(ChildActorTest, TheOwnChildEndingItsLegsWithoutACitySendsCodeZeroAndStands) {
  TDox_ChildMan& child = MakeChild(kOwnChildId);
  child.State = kChildRouteA;
  child.RouteTimerTick = FrameTick;
  // The last of the three legs, so its end brings no further leg; 4000 is no city, so no row is
  // asked for either.
  manager.LegIndex = 2;
  child.Route = routes.GetRoute(121);
  child.Route.record.arrivalScene = 4000;
  child.StartRouteAt(18);
  // RunUntilStanding gives -1 when its frame limit runs out, so a positive count proves that the
  // child came to rest.
  ASSERT_GT(RunUntilStanding(), 0);
  EXPECT_EQ(SentHex(), "A4 1C 00 00");
  // The own child's waypoint goes back to 0, while another child in the same position keeps 20.
  // The place does not change: X is still that of point 19.
  EXPECT_EQ(+child.Waypoint, 0);
  EXPECT_EQ(child.X, 100 + 130 * 19);
}

TEST_F(ChildActorTest, ACityRowWalksOnIntoTheNextSceneAndEndsInvisible) {
  TDox_ChildMan& child = MakeChild(777 + kChildOwnerIdOffset);
  child.State = kChildRouteA;
  child.CityRow = 0;
  // Point 2 of the row lies at 100 + 260 * 2 = 620, and the walk goes on to point 3 at 880.
  child.Waypoint = 2;
  child.StartCityRowAt();
  EXPECT_EQ(child.Scene, 1300);
  EXPECT_EQ(child.X, 620);
  EXPECT_EQ(child.TargetX, 880);
  std::vector<uint16_t> scenes;
  for (int32_t frame = 0; frame < 2000 && child.Visible != 0; ++frame) {
    if (scenes.empty() || scenes.back() != child.Scene) scenes.push_back(child.Scene);
    Advance(20);
    manager.UpdateFrame();
  }
  EXPECT_EQ(scenes, (std::vector<uint16_t>{1300, 1301}));
  EXPECT_EQ(child.X, 290);
  EXPECT_EQ(child.Y, 30);
  EXPECT_EQ(child.Visible, 0);
  EXPECT_EQ(child.Action, kChildStand);
  // The end of a city row hides the child but keeps its actor, unlike a route of another child
  // that leads into a city.
  EXPECT_NE(manager.FindChild(child.Id), nullptr);
}

TEST_F(ChildActorTest, OutOfRangeRoutePointsEndTheOperation) {
  TDox_ChildMan& child = MakeChild(777 + kChildOwnerIdOffset, 5, 5);
  child.Route = routes.GetRoute(121);
  // The points run from 0 to 19. Point 19 exists but has no next point to walk to, so 18 is the
  // last valid start; the child must stay at X 5.
  for (int32_t waypoint : {-1, 19, 40}) {
    child.StartRouteAt(waypoint);
    EXPECT_EQ(child.X, 5) << waypoint;
    EXPECT_EQ(child.Action, kChildStand) << waypoint;
  }
  child.CityRow = 9;  // no such row
  child.Waypoint = 0;
  child.StartCityRowAt();
  child.ContinueCityRow();
  EXPECT_EQ(child.X, 5);
}

TEST_F(ChildActorTest, TheVanishEffectRemovesTheChildAfter24Steps) {
  TDox_ChildMan& first = MakeChild(777 + kChildOwnerIdOffset, 100, 100);
  // A second child in slot 1 shows that the effect touches slot 0 alone and keeps the slot range
  // from shrinking afterwards.
  MakeChild(778 + kChildOwnerIdOffset, 200, 100);
  manager.StartFade(0, kChildFadeVanish);
  EXPECT_EQ(first.FadeFlags & kChildFadeBit, kChildFadeBit);
  std::vector<int32_t> levels;
  for (int32_t step = 1; step <= 23; ++step) {
    // Each advance of 101 ms yields one step of the effect, so FadeStep is 23 after the loop and
    // the next update is the 24th.
    Advance(101);
    manager.UpdateFrame();
    // Looks at steps 6, 12 and 18, where the level has grown by 10 each time.
    if (step % 6 == 0) levels.push_back(first.FadeLevel);
  }
  EXPECT_EQ(levels, (std::vector<int32_t>{10, 20, 30}));
  EXPECT_EQ(+first.FadeStep, 23);
  Advance(101);
  manager.UpdateFrame();
  // From here on first refers to a removed child, so the checks go by id.
  EXPECT_EQ(manager.FindChild(777 + kChildOwnerIdOffset), nullptr);
  EXPECT_NE(manager.FindChild(778 + kChildOwnerIdOffset), nullptr);
  EXPECT_EQ(manager.ActorCount, 1);
  // Slot 0 is free, but slot 1 is still in use, so the upper bound stays 2. In the route test
  // above it fell to 0 once the last child was gone.
  EXPECT_EQ(manager.HighIndex, 2);
}

TEST_F(ChildActorTest, TheSetOffEffectSpinsTheChildAndStartsItsRouteFaded) {
  TDox_ChildMan& child = MakeChild(777 + kChildOwnerIdOffset, 100, 100);
  child.Route = routes.GetRoute(121);
  child.State = kChildRouteA;
  manager.StartFade(0, kChildFadeSetOff);
  EXPECT_EQ(child.Speed, 260);
  const uint8_t facing = child.Facing;
  // Turning has its own, shorter beat: 60 ms bring one turn, before the first fade step is due.
  // The remainder by 8 wraps facing 7 to 0.
  Advance(60);
  child.Update();
  EXPECT_EQ(child.Facing, (facing + 1) % 8);
  for (int32_t step = 1; step <= 24; ++step) {
    Advance(101);
    child.Update();
  }
  EXPECT_EQ(child.FadeFlags & kChildFadeBit, 0);
  EXPECT_EQ(child.FadeLevel, 255);
  // The route starts when the effect ends: the child is on point 0 and walks to point 1 at 100 +
  // 130 = 230.
  EXPECT_EQ(+child.Waypoint, 0);
  EXPECT_EQ(child.Action, kChildWalk);
  EXPECT_EQ(child.TargetX, 230);
}

TEST_F(ChildActorTest, TheReturnEffectBringsTheChildBackToFullLook) {
  TDox_ChildMan& child = MakeChild(777 + kChildOwnerIdOffset, 100, 100);
  // Hidden beforehand, so that the check after StartFade proves the child is shown at once, at
  // level 40, and not when the effect ends.
  child.Visible = 0;
  manager.StartFade(0, kChildFadeReturn);
  EXPECT_EQ(child.Visible, 1);
  EXPECT_EQ(child.FadeLevel, 40);
  for (int32_t step = 1; step <= 24; ++step) {
    Advance(101);
    child.Update();
  }
  EXPECT_EQ(child.FadeLevel, 0);
  EXPECT_EQ(child.FadeFlags & kChildFadeBit, 0);
}

TEST_F(ChildActorTest, TheOwnChildAsksAgainWhenItsRouteTakesTooLong) {
  TDox_ChildMan& own = MakeChild(kOwnChildId, 100, 100);
  own.State = kChildRouteA;
  own.RouteTimerTick = FrameTick;
  // Far enough not to be reached in time: 300 s at 130 px a second cover 39000 px, which leaves
  // the child near X 39100.
  own.WalkTo(60000, 100);
  Advance(300000);
  own.Update();
  // Exactly 300000 ms are still within the limit; the 20 ms that follow exceed it.
  EXPECT_EQ(SentHex(), "");
  const int32_t walked = own.X;
  EXPECT_GT(walked, 30000);
  Advance(20);
  own.Update();
  EXPECT_EQ(SentHex(), "A4 1D");
  EXPECT_EQ(own.Action, kChildStand);
  // The timer starts again with the request, so the next frame does not send another one.
  EXPECT_EQ(own.RouteTimerTick, FrameTick);
  EXPECT_EQ(own.X, walked);  // nothing else happened in that frame
}

TEST_F(ChildActorTest, WorkStepsMarkTheSlotForOthersAndClearItForTheOwnChild) {
  struct Case {
    const char* name;
    int32_t id;
    std::vector<std::string> calls;  // after the start, one entry per 3.2-s step
  };
  const int32_t other = 777 + kChildOwnerIdOffset;
  const Case cases[] = {
      {"another child",
       other,
       {Format("occupy %d 5 45010", other) + ",slot 5 1", "sown 5", "slot 5 2", "slot 5 3", "slot 5 4",
        "slot 5 5", "slot 5 0", Format("occupy %d 5 45010", other) + ",slot 5 1"}},
      {"the own child",
       kOwnChildId,
       {Format("occupy %d 5 45010", kOwnChildId) + ",slot 5 1", "sown 5", "", "", "", "", "slot 5 0",
        Format("occupy %d 5 45010", kOwnChildId) + ",slot 5 1"}},
  };
  // Joins the calls of one step with commas, so that a step with two calls, or none, compares as a
  // single text.
  const auto joined = [](const std::vector<std::string>& calls) {
    std::string text;
    for (const std::string& call : calls) text += (text.empty() ? "" : ",") + call;
    return text;
  };
  for (const Case& c : cases) {
    TDox_ChildMan& child = MakeChild(c.id);
    child.WorkSlot = 5;
    child.WorkTool = 45010;
    child.StartWork();
    EXPECT_EQ(joined(work.Take()), c.calls[0]) << c.name;
    Advance(3200);
    child.UpdateWork();
    EXPECT_EQ(joined(work.Take()), "") << c.name << ": 3200 ms is not yet a step";
    for (size_t step = 1; step < c.calls.size(); ++step) {
      // On the first pass 6401 ms have gone by since the start, yet one call makes one step: a
      // late update does not catch up.
      Advance(3201);
      child.UpdateWork();
      EXPECT_EQ(joined(work.Take()), c.calls[step]) << c.name << " step " << step;
    }
    manager.RemoveChild(c.id);
  }
}

TEST_F(ChildActorTest, NamesKeepTheirSixteenBytes) {
  TDox_ChildMan& child = MakeChild(777 + kChildOwnerIdOffset);
  child.SetName("ABCDEFGHIJKLMNOPQRSTUV");
  EXPECT_EQ(child.GetName(), "ABCDEFGHIJKLMNOP");
  TChildSceneRecord record{};
  record.id = child.Id;
  // Copies the 16 letters without the closing zero, so the field is full and its end is marked by
  // nothing but its size.
  std::memcpy(record.name.chars, "0123456789abcdef", 16);
  // The length must be held to the 16 bytes of the field; taken as it is, it would read 184 bytes
  // past them.
  record.name.length = 200;  // damaged: past the field
  child.InitFromRecord(record);
  EXPECT_EQ(child.GetName(), "0123456789abcdef");
}

TEST_F(ChildActorTest, ASceneRecordPlacesTheChildAtAFreeSpotAndShowsItsNpcFigure) {
  TChildSceneRecord record{};
  record.id = 777 + kChildOwnerIdOffset;
  record.model = 3;
  record.sex = 2;
  record.state = 1;
  record.looks = {11, 12, 13};
  record.x = 400;
  record.y = 300;
  TDox_ChildMan& child = MakeChild(record.id);
  child.InitFromRecord(record);
  EXPECT_EQ(child.Facing, 4);
  EXPECT_EQ(child.Scene, 1000);
  EXPECT_EQ(child.Looks[2].item, 13);
  EXPECT_EQ(child.HasFigure, 0);
  // With free cells around, the child is set beside the record's point, not on it, and at most 61
  // px away.
  const double distance = std::hypot(child.X - 400, child.Y - 300);
  EXPECT_GT(distance, 0.0);
  EXPECT_LE(distance, 61.0);
  // With every cell blocked the child stands on the record's point.
  for (int32_t column = 0; column < 60; ++column)
    for (int32_t row = 0; row < 60; ++row) scene.blocked.insert({column, row});
  child.InitFromRecord(record);
  EXPECT_EQ(child.X, 400);
  EXPECT_EQ(child.Y, 300);
}

}  // namespace

namespace {

// A window standing in as the modal one.
class ChildModalStandIn : public Tqo_GrBasic {
 public:
  // Nothing is drawn in this test; the window serves through its address alone, as the manager's
  // modalWindow.
  void Paint() override {}
  void PaintAndHitTest(Tqo_MenuHandler& /*manager*/) override {}
};

// The child windows as the own child's menu asks for them: whether one is open, and the openings.
class ChildMenuRecorder : public TNullCompanionServices {
 public:
  bool ChildMenuPresent() override { return present; }
  void OpenChildMenuInfo(int32_t mode) override { opened.push_back(mode); }
  bool present = false;
  std::vector<int32_t> opened;
};

TEST_F(ChildActorTest, TheOwnChildsMenuOpensWithoutAModalWindowOrAnOpenMenu) {
  ChildMenuRecorder windows;
  ScopedGlobal<TCompanionServices> windowsSlot{CompanionServices, &windows};
  TickerNotices notices;
  Tqo_MenuHandler menus;
  ScopedGlobal<Tqo_MenuHandler> menusSlot{qo_MenuHandler, &menus};
  ChildModalStandIn modal;
  struct Case {
    const char* name;
    int32_t id;
    bool modal, present;
    uint8_t state;
    bool opens;
    size_t notices;
  };
  const Case cases[] = {
      {"the own child", kOwnChildId, false, false, 0, true, 0},
      {"stopped working: a notice too", kOwnChildId, false, false, kChildStoppedWork, true, 1},
      {"another child", 777 + kChildOwnerIdOffset, false, false, 0, false, 0},
      {"a modal window", kOwnChildId, true, false, 0, false, 0},
      {"the menu already open", kOwnChildId, false, true, 0, false, 0},
  };
  for (const Case& c : cases) {
    TDox_ChildMan& child = MakeChild(c.id);
    child.State = c.state;
    menus.modalWindow = c.modal ? &modal : nullptr;
    // The recorder, the notices and the manager are shared by all cases, so their state is set or
    // cleared before the click.
    windows.present = c.present;
    windows.opened.clear();
    notices.texts.clear();
    child.RightClick({}, 0, 0);
    EXPECT_EQ(windows.opened.size(), c.opens ? 1u : 0u) << c.name;
    EXPECT_EQ(notices.texts.size(), c.notices) << c.name;
    if (c.notices != 0) {
      EXPECT_EQ(notices.texts[0], GB("请先停止小孩做技能状态")) << c.name;
    }
    manager.RemoveChild(c.id);
  }
  // modal is declared after menus and so destroyed first; without this reset the manager could be
  // left pointing to a destroyed window.
  menus.modalWindow = nullptr;
}

}  // namespace

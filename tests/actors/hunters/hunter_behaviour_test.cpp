// The hunters' behaviour on the fake clock: spotting the own person (delays, boxes, merchants, events that
// cannot happen), chasing, catching and giving up, the server's orders and resets, the fight pick, the
// wandering's blocked cells and the chase waypoints on the walk grid.
#include <gtest/gtest.h>

#include "actors/hunters/hunter_fixture.h"
#include "common/random_numbers.h"

namespace {

// The tests take hunters through their states: at rest or wandering, a hunter may spot the own
// person and ask with message 82, the server's answer through ApplyServerState starts the chase,
// and Update then catches or gives up with message 83. Time is FrameTick alone, which MakeHunter
// also sets, so a test moves the clock after making its hunter. The manager owns the hunters, so
// after Clear a case must make new ones. Whether an event can happen and that it ran go through
// the fixture's hooks.
struct HunterSpotCase {
  const char* name;
  int32_t mode;
  uint32_t madeAt;
  uint32_t lookAt;
  int32_t ownDx;
  uint8_t profession;
  bool canHappen;
  bool asks;
  std::vector<std::string> sent;
};

// The delay counts from the making of the hunter and depends on when that was: made at 5000 it is
// 10,000 ms, made at 50000 it is 7,000 ms, and the exact millisecond already counts. For a
// merchant, profession 11, the hunter changes state but no message goes out.
TEST_F(HunterTest, SpotsTheOwnPersonOnlyAfterItsDelayInsideBothBoxesAndWhenItsEventCanHappen) {
  const std::vector<std::string> ask{"82 00 00"};
  const HunterSpotCase cases[] = {
      {"made at 5000, too soon", smTileMap, 5000, 14999, 100, 0, true, false, {}},
      {"made at 5000, ten seconds later", smTileMap, 5000, 15000, 100, 0, true, true, ask},
      {"made at 50000, too soon", smTileMap, 50000, 56999, 100, 0, true, false, {}},
      {"made at 50000, seven seconds later", smTileMap, 50000, 57000, 100, 0, true, true, ask},
      {"650 to the right", smSceneMap, 5000, 20000, 650, 0, true, false, {}},
      {"590 to the right, inside the scene map's home box", smSceneMap, 5000, 20000, 590, 0, true, true, ask},
      {"590 to the right, outside the tile map's home box", smTileMap, 5000, 20000, 590, 0, true, false, {}},
      {"a merchant is asked about but never reported", smTileMap, 5000, 20000, 100, 11, true, true, {}},
      {"the event cannot happen", smTileMap, 5000, 20000, 100, 0, false, false, {}},
  };
  for (const HunterSpotCase& c : cases) {
    SCOPED_TRACE(c.name);
    manager.Clear();
    scene.mode = c.mode;
    Tqo_Hunter& hunter = MakeHunter(1000, 1000, c.madeAt);
    PlaceOwn(1000 + c.ownDx, 1000);
    own->SetProfession(c.profession);
    canHappen = c.canHappen;
    // Set after MakeHunter, which leaves the clock at the hunter's making time.
    FrameTick = c.lookAt;
    hunter.LookForOwnPerson();
    EXPECT_EQ(hunter.State, c.asks ? kHunterAsked : kHunterResting);
    EXPECT_EQ(Sent(), c.sent);
  }
}

TEST_F(HunterTest, TheOwnPersonsTrainingScenesCutTheRespotDelayTo300) {
  for (const bool training : {false, true}) {
    SCOPED_TRACE(training);
    manager.Clear();
    Tqo_Hunter& hunter = MakeHunter(1000, 1000, 5000);
    PlaceOwn(1100, 1000);
    // The two scene ids are always opposite, so reading the scene controller's id instead of the
    // person's would fail both passes.
    own->SceneId = training ? 10620 : 1000;
    scene.scene = training ? 1000 : 10620;  // the scene controller's id plays no part
    FrameTick = 5300;
    hunter.LookForOwnPerson();
    EXPECT_EQ(hunter.State, training ? kHunterAsked : kHunterResting);
  }
}

TEST_F(HunterTest, AnUnansweredRequestFallsBackToRestAndTheSpotGateWaitsTwoSeconds) {
  Tqo_Hunter& hunter = MakeHunter(1000, 1000, 5000);
  PlaceOwn(1100, 1000);
  FrameTick = 20000;
  hunter.LookForOwnPerson();
  ASSERT_EQ(hunter.State, kHunterAsked);
  FrameTick += 4000;
  hunter.Update();
  EXPECT_EQ(hunter.State, kHunterAsked) << "4,000 ms are not yet more than the wait";
  FrameTick += 1;
  hunter.Update();
  EXPECT_EQ(hunter.State, kHunterResting);
  // The clock is turned back to 1,999 ms after the look at 20000. This checks that the gate runs
  // from that look and not from the later fall back to rest.
  FrameTick = 21999;
  EXPECT_FALSE(hunter.CanSpotOwnPerson()) << "the last look was less than 2,000 ms ago";
  Sent();
}

struct HunterChaseCase {
  const char* name;
  int32_t distance;
  bool own;
  bool canHappen;
  uint8_t state;
  std::vector<std::string> sent;
  std::vector<int32_t> happened;
  int32_t x;
};

// Distance decides only for the own person: under the near limit the hunter catches, beyond the
// far one it gives up. If the event cannot happen, a catch turns into giving up, so the hunter is
// not left waiting on an event that never ran.
TEST_F(HunterTest, ChasesCatchesOrGivesUpOnlyOnTheOwnPerson) {
  const HunterChaseCase cases[] = {
      {"the own person at 59 is caught", 59, true, true, kHunterCaught, {}, {kObjectNo}, 1000},
      {"an event that cannot happen gives up instead",
       59,
       true,
       false,
       kHunterGaveUp,
       {"83 00 00"},
       {},
       1000},
      {"the own person at 801 escapes", 801, true, true, kHunterGaveUp, {"83 00 00"}, {}, 1000},
      {"at 300 the chase goes on at 330", 300, true, true, kHunterChasing, {}, {}, 1166},
      {"another person at 59 is never caught", 59, false, true, kHunterChasing, {}, {}, 1000},
      {"another person at 801 is never given up", 801, false, true, kHunterChasing, {}, {}, 1000},
  };
  Tqo_Man& other = world.Person(20);
  for (const HunterChaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    manager.Clear();
    happened.clear();
    canHappen = c.canHappen;
    Tqo_Hunter& hunter = MakeHunter(1000, 1000);
    // In the last two rows the own person still stands at 1300 from the fourth row, out of
    // catching range, so only the other person's distance is tried.
    Tqo_Man& target = c.own ? *own : other;
    target.X = 1000 + c.distance;
    target.Y = 1000;
    // The target must be in place before this call, because the first waypoint is worked out as
    // the chase begins.
    hunter.ApplyServerState(1, target.PersonId);
    ASSERT_EQ(hunter.State, kHunterChasing);
    // An open way leads straight to the person; one beyond 48 columns has no waypoint yet.
    EXPECT_EQ(hunter.MoveTargetX, c.distance < 48 * 16 ? target.X : hunter.X);
    FrameTick += 1000;
    hunter.Update();
    EXPECT_EQ(hunter.State, c.state);
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_EQ(happened, c.happened);
    EXPECT_EQ(hunter.X, c.x);
  }
}

// Both waits must be exceeded, not just reached: at 4,000 ms nothing is sent and at 4,001 the
// message goes again.
TEST_F(HunterTest, GivingUpRepeatsEveryFourSecondsAndACaughtHunterGivesUpAfterFour) {
  Tqo_Hunter& hunter = MakeHunter(1000, 1000);
  hunter.GiveUp();
  EXPECT_EQ(Sent(), std::vector<std::string>{"83 00 00"});
  FrameTick += 4000;
  hunter.Update();
  EXPECT_TRUE(Sent().empty());
  FrameTick += 1;
  hunter.Update();
  EXPECT_EQ(Sent(), std::vector<std::string>{"83 00 00"});
  hunter.State = kHunterCaught;
  // The state is written directly here, so its clock has to be set as well for the wait to run
  // from now.
  hunter.StateClock = FrameTick;
  FrameTick += 4001;
  hunter.Update();
  EXPECT_EQ(hunter.State, kHunterGaveUp);
  EXPECT_EQ(Sent(), std::vector<std::string>{"83 00 00"});
}

// Codes as used here: 0 hides the hunter, 1 starts a chase of the given person, 2 puts it in a
// battle, 3 ends the chase, and 4 shows it at home. Reset brings a hidden hunter back but leaves a
// battle running, though it notes the time of the reset in both cases.
TEST_F(HunterTest, ServerOrdersHideSendHomeAndResetsKeepABattle) {
  Tqo_Hunter& hunter = MakeHunter(1000, 1000);
  hunter.X = 1200;
  hunter.ApplyServerState(1, 999);
  EXPECT_EQ(hunter.State, kHunterResting) << "a person not in the scene is not chased";
  hunter.ApplyServerState(0, 0);
  EXPECT_EQ(hunter.State, kHunterSentAway);
  EXPECT_EQ(hunter.Visible, 0);
  FrameTick += 5000;
  hunter.Update();
  EXPECT_EQ(hunter.State, kHunterSentAway) << "a hidden hunter does nothing";
  hunter.ApplyServerState(4, 0);
  EXPECT_EQ(hunter.Visible, 1);
  EXPECT_EQ(hunter.X, 1000) << "code 4 puts it on its home point";
  EXPECT_EQ(hunter.State, kHunterResting);

  hunter.ApplyServerState(2, 0);
  hunter.Reset();
  EXPECT_EQ(hunter.State, kHunterInBattle);
  EXPECT_EQ(hunter.LastReset, FrameTick);
  hunter.ApplyServerState(0, 0);
  hunter.X = 1300;
  hunter.Reset();
  EXPECT_EQ(hunter.State, kHunterResting);
  EXPECT_EQ(hunter.X, 1000) << "a sent-away hunter comes back home";
  EXPECT_EQ(hunter.Visible, 1);

  PlaceOwn(1100, 1000);
  hunter.ApplyServerState(1, kOwnId);
  EXPECT_EQ(hunter.LastReset, FrameTick);
  // The clock moves on so that the LastReset check below holds only if code 3 wrote the time
  // again.
  FrameTick += 500;
  hunter.ApplyServerState(3, 0);
  EXPECT_EQ(hunter.State, kHunterResting);
  EXPECT_EQ(hunter.LastReset, FrameTick) << "the own person's chase ended";
  EXPECT_EQ(hunter.HasTarget, 0);
}

// Both ends belong to the window, and a start after the end wraps past period 11: 10 to 1 covers
// 10, 11, 0 and 1. A start of 255 means no window, whatever the end is.
TEST_F(HunterTest, TheTimeWindowShowsAHunterOnlyInItsPeriods) {
  struct Window {
    uint8_t start, end;
    std::vector<int32_t> shown;
  };
  const Window windows[] = {
      {255, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {3, 3, {3}},
      {10, 1, {0, 1, 10, 11}},
      {2, 5, {2, 3, 4, 5}},
  };
  Tqo_Hunter& hunter = MakeHunter(1000, 1000);
  for (const Window& w : windows) {
    // Of the stamps only the entry at index 3, the period, is used by this window.
    hunter.StartStamp[3] = w.start;
    hunter.EndStamp[3] = w.end;
    std::vector<int32_t> shown;
    for (int32_t p = 0; p < 12; ++p) {
      scene.period = p;
      hunter.ApplyTimeWindow();
      if (hunter.Visible != 0) shown.push_back(p);
    }
    EXPECT_EQ(shown, w.shown) << int{w.start} << ".." << int{w.end};
  }
}

// A pick starts the event at once, without a chase, and must free the others so that no second
// hunter catches the person meanwhile.
TEST_F(HunterTest, TheFightPickStartsTheEventAndReleasesTheOtherChasers) {
  Tqo_Hunter& caught = MakeHunter(1000, 1000);
  caught.State = kHunterCaught;
  caught.DoSelect(2);
  EXPECT_TRUE(happened.empty()) << "a hunter whose event runs is not picked again";

  Tqo_Hunter& picked = MakeHunter(2000, 2000);
  // MakeHunter numbers by the count so far, so this one is number 2, the number in the 83 02 00
  // expected at the end.
  Tqo_Hunter& chaser = MakeHunter(3000, 3000);
  PlaceOwn(3100, 3000);
  chaser.ApplyServerState(1, kOwnId);
  // Moved off its home so that the return to 3000 can be seen.
  chaser.X = 3050;
  picked.State = kHunterWandering;
  picked.DoSelect(1);
  EXPECT_EQ(picked.State, kHunterWandering) << "only the fight pointers pick";
  picked.DoSelect(10);
  EXPECT_EQ(picked.State, kHunterCaught);
  EXPECT_EQ(manager.CaughtNumber, picked.Number);
  EXPECT_EQ(happened, std::vector<int32_t>{kObjectNo});
  EXPECT_EQ(chaser.State, kHunterGaveUp);
  EXPECT_EQ(chaser.X, 3000) << "sent back to its home point";
  EXPECT_EQ(Sent(), std::vector<std::string>{"83 02 00"});
}

// NPC 1 is stopped by blocked cells and ignores flagged tiles; NPC 50016 does the reverse.
TEST_F(HunterTest, AWanderStopsOnABlockedCellByTheMaskItsKindWalksOn) {
  struct Wander {
    uint16_t npcId;
    bool blockCells;
    bool flagTiles;
    uint8_t state;
  };
  const Wander wanders[] = {
      {1, false, false, kHunterWandering},  {1, true, false, kHunterResting},
      {1, false, true, kHunterWandering},   {50016, true, false, kHunterWandering},
      {50016, false, true, kHunterResting},
  };
  for (const Wander& w : wanders) {
    SCOPED_TRACE(w.npcId);
    manager.Clear();
    scene.blockedTiles.clear();
    scene.flaggedTiles.clear();
    // A fixed seed makes the random wander target the same on every run.
    RandSeed = 1;
    Tqo_Hunter& hunter = MakeHunter(960, 960);
    hunter.NpcId = w.npcId;
    hunter.Pause = 1000;
    FrameTick += 1001;
    hunter.Update();
    ASSERT_EQ(hunter.State, kHunterWandering);
    // A target equal to the start would give no step, and the blocked cells below would then prove
    // nothing.
    ASSERT_FALSE(hunter.MoveTargetX == 960 && hunter.MoveTargetY == 960);
    // The cells are blocked only once the wander is under way, so it is the step that meets them
    // and not the choice of target. Flagged tiles are 48 wide, so 960 lies in column 20, well
    // within the 60 filled.
    for (int32_t c = 0; c < 200; ++c) {
      for (int32_t r = 0; r < 200; ++r) {
        if (w.blockCells) scene.blockedTiles.insert({c, r});
        if (w.flagTiles && c < 60 && r < 60) scene.flaggedTiles.insert({c, r});
      }
    }
    FrameTick += 100;
    hunter.Update();
    EXPECT_EQ(hunter.State, w.state);
  }
}

// gx and gy carry the goal in and the next waypoint out; gx is -1 when there is no way. Scene
// cells are 20 wide, so the first goal at 810 is 40 columns from the start at 10 and out of reach.
TEST_F(HunterTest, ChaseWaypointsFollowTheWalkGridAndKeepTheOldOneWithoutAWay) {
  scene.mode = smSceneMap;
  int32_t gx = 10 + 40 * 20, gy = 10;
  manager.NextStepScene(10, 10, gx, gy);
  EXPECT_EQ(gx, -1) << "40 columns away";
  gx = 210, gy = 210;
  manager.NextStepScene(10, 210, gx, gy);
  EXPECT_EQ(gx, 210) << "a straight way leads to the goal itself";
  EXPECT_EQ(gy, 210);
  // Pairs are row first, then column. The wall stands in column 5 across rows 5 to 15, between the
  // start in column 0 and the goal in column 10, both in row 10.
  for (int32_t row = 5; row <= 15; ++row) scene.blockedSceneCells.insert({row, 5});
  gx = 210, gy = 210;
  manager.NextStepScene(10, 210, gx, gy);
  EXPECT_NE(gx, 210) << "round the wall the first corner comes first";
  // A corner is the middle of a cell: 20 times the column or row, plus 10.
  EXPECT_EQ(gx % 20, 10);
  EXPECT_EQ(gy % 20, 10);
  EXPECT_FALSE(scene.IsSceneCellBlocked(gy / 20, gx / 20));
  // This is the goal's own cell, as 210 / 20 is 10 in both directions.
  scene.blockedSceneCells.insert({10, 10});
  gx = 210, gy = 210;
  manager.NextStepScene(10, 210, gx, gy);
  EXPECT_EQ(gx, -1) << "a goal on a blocked cell has no way";

  // The own person is again 40 columns away. The chase still begins, but the -1 must not reach the
  // hunter's target, which stays at its home.
  Tqo_Hunter& hunter = MakeHunter(100, 100);
  PlaceOwn(100 + 40 * 20, 100);
  hunter.ApplyServerState(1, kOwnId);
  EXPECT_EQ(hunter.State, kHunterChasing);
  EXPECT_EQ(hunter.MoveTargetX, 100) << "no waypoint: the old one stays";
}

}  // namespace

namespace {

// Lets a test switch the counter scene on and off; the manager asks for it when it chooses
// figures.
class HunterCounterHud : public RecordingHud {
 public:
  bool IsCounterModeScene() override { return counterMode; }
  bool counterMode = false;
};

TEST_F(HunterTest, TheManagerBuildsTheScenesHuntersFromTheEntriesByMode) {
  HunterCounterHud hud;
  ScopedGlobal<THudServices> hudSlot{HudServices, &hud};
  // For id 9 the fields are filled but the answer is false, so a manager that ignored the result
  // would show school 53 there. The fixture's destructor puts the default hooks back.
  HunterHooks.definitionOf = [](uint16_t npcId, THunterDefinition& definition) {
    definition.figure = static_cast<uint16_t>(npcId == 55001 ? 1234 : 41007);
    definition.school = 53;
    return npcId != 9;
  };
  const std::vector<THunterEntry> entries{
      {.objectNo = 5, .npcId = 55001, .name = "a", .x = 2, .y = 3, .facing = 6},
      {.objectNo = 6, .npcId = 7, .name = "b", .x = 4, .y = 5, .endStamp = {0, 0, 0, 4, 0}},
      {.objectNo = 8,
       .npcId = 9,
       .name = "c",
       .x = 1,
       .y = 1,
       .startStamp = {0, 0, 0, 3, 0},
       .endStamp = {0, 0, 0, 3, 0}},
  };
  struct Build {
    int32_t mode;
    int32_t count;
    int32_t unit;
  };
  // Entry positions are in cells, and the unit turns them into coordinates: x = 2 gives 96 on the
  // tile map and 40 on the scene map. Hall and house build no hunters at all.
  for (const Build b :
       {Build{smTileMap, 3, 48}, Build{smSceneMap, 3, 20}, Build{smHall, 0, 0}, Build{smHouse, 0, 0}}) {
    SCOPED_TRACE(b.mode);
    scene.mode = b.mode;
    // Period 4 lies inside the second entry's window of 0 to 4 and outside the third's, which is
    // period 3 alone.
    scene.period = 4;
    // Counter mode is on here as well, to show that the first two entries keep their figures even
    // then.
    hud.counterMode = true;
    manager.Clear();
    manager.BuildFromEvents(entries);
    ASSERT_EQ(manager.Count(), b.count);
    if (b.count == 0) continue;
    const Tqo_Hunter& first = *manager.GetHunter(0);
    EXPECT_EQ(first.X, 2 * b.unit);
    EXPECT_EQ(first.HomeY, 3 * b.unit);
    EXPECT_EQ(first.Facing, 6);
    EXPECT_EQ(first.ObjectNo, 5);
    EXPECT_EQ(first.AlternateFigure, 1234) << "NPC ids 55001..55004 keep their figure";
    EXPECT_EQ(manager.GetHunter(1)->AlternateFigure, 41007) << "figures of family 41 are kept";
    EXPECT_EQ(manager.GetHunter(1)->School, 53);
    EXPECT_EQ(manager.GetHunter(2)->School, 0) << "an id without a definition";
    EXPECT_EQ(manager.GetHunter(2)->Visible, 0) << "shown only in period 3";
    EXPECT_EQ(manager.IndexOfNumber(2), 2);
    EXPECT_EQ(manager.IndexOfNumber(3), -1);
    EXPECT_EQ(manager.GetHunter(-1), nullptr);
    EXPECT_EQ(manager.GetHunter(3), nullptr);
  }
  scene.mode = smTileMap;
  hud.counterMode = true;
  manager.Clear();
  // Neither figure 20001 nor NPC id 7 is among the exceptions, so the counter figure replaces it.
  // The check takes a range because one of four figures may be given.
  HunterHooks.definitionOf = [](uint16_t, THunterDefinition& definition) {
    definition.figure = 20001;
    return true;
  };
  manager.BuildFromEvents({{.npcId = 7}});
  const int32_t alternate = manager.GetHunter(0)->AlternateFigure;
  EXPECT_TRUE(alternate >= 10664 && alternate <= 10667) << "counter scenes give the counter figures";
  manager.ApplyServerState(44, 1, kOwnId);
  EXPECT_EQ(manager.GetHunter(0)->State, kHunterResting) << "a number no hunter has is ignored";
}

}  // namespace

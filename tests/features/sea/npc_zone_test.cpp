// The sea zone's facilities in the sea scene: pictures by hit points, the water gates' lanes in the sea
// mask, the gate and mark regions, the jumping numbers, the towers' shots and the fort click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "common/timers.h"
#include "features/sea/ammu_manager.h"
#include "features/sea/ammunition.h"
#include "features/sea/hit_number_jump.h"
#include "features/sea/sea_zone_facilities.h"
#include "scene/tile_map.h"
#include "services/sea_services.h"
#include "support/null_sea_services.h"
#include "support/scene_map_writer.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

TEST(SeaZonePictures, FollowTheSceneThresholdsAndKeepWhatTheyDoNotName) {
  struct Case {
    uint8_t kind;
    int32_t hitPoints, current, picture;
  };
  // A gate changes its picture below 7000 and again at 0, a fort below 4000 and again once its
  // points are gone, even at -3. A tower with points left keeps its current picture, whatever it
  // is. A mine loses its picture at exactly 0, while -5 leaves it alone, and the headquarters keep
  // theirs at 0.
  const Case cases[] = {
      {szkWaterGate, 7000, 41197, 41195}, {szkWaterGate, 6999, 41195, 41197},
      {szkWaterGate, 1, 41195, 41197},    {szkWaterGate, 0, 41195, 41199},
      {szkCannonFort, 4000, 0, 41201},    {szkCannonFort, 3999, 0, 41202},
      {szkCannonFort, -3, 41201, 41203},  {szkCannonTower, 0, 41200, 0},
      {szkCannonTower, 500, 0, 0},        {szkCannonTower, 500, 41200, 41200},
      {szkSmallMine, 1, 41194, 41194},    {szkLargeMine, -5, 41193, 41193},
      {szkLargeMine, 0, 41193, 0},        {szkHeadquarters, 0, 7, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SeaZonePicture(c.kind, c.hitPoints, c.current), c.picture)
        << int(c.kind) << " at " << c.hitPoints << " from " << c.current;
  }
}

TEST(SeaZoneFacility, SetKindGivesNameMaximumPictureAndJumperOnlyForKnownKinds) {
  Tmav_SeaZoneEqu gate;
  gate.SetKind(szkWaterGate);
  EXPECT_EQ(gate.name, GB("水闸门"));
  EXPECT_EQ(gate.maxDurability, 10000);
  EXPECT_EQ(gate.picture, 41195);
  EXPECT_NE(gate.jumper, nullptr);
  Tmav_SeaZoneEqu mark;
  mark.SetKind(szkHeadquarters);
  EXPECT_EQ(mark.picture, 0);
  EXPECT_EQ(mark.jumper, nullptr) << "the headquarters mark draws no digits";
  Tmav_SeaZoneEqu unknown;
  // An unknown kind is ignored without an error: kind stays 0 and the name stays empty.
  unknown.SetKind(35);
  EXPECT_EQ(unknown.kind, 0);
  EXPECT_TRUE(unknown.name.empty());
}

TEST(SeaZoneRegions, GatesAndMarkCoverTheirOutlinesOnly) {
  Tmav_SeaZoneEqu gateOne;
  gateOne.SetGateRegion(1);
  Tmav_SeaZoneEqu gateTwo;
  gateTwo.SetGateRegion(2);
  Tmav_SeaZoneEqu none;
  none.SetGateRegion(3);
  const Tmav_SeaZoneMark mark;
  EXPECT_EQ(gateOne.gate, 1);
  // The two gates have outlines of their own. The point inside one is outside the other, and
  // number 3 sets no region at all, so nothing is contained in it.
  EXPECT_TRUE(gateOne.GateRegionContains(5500, 5550));
  EXPECT_FALSE(gateOne.GateRegionContains(5100, 5700)) << "left of the slanted lower edge";
  EXPECT_FALSE(gateOne.GateRegionContains(4800, 5900));
  EXPECT_TRUE(gateTwo.GateRegionContains(4900, 5900));
  EXPECT_FALSE(gateTwo.GateRegionContains(5500, 5550));
  EXPECT_EQ(none.gate, 0);
  EXPECT_FALSE(none.GateRegionContains(5500, 5550));
  EXPECT_TRUE(mark.Contains(7368, 3912));
  // Points on the outline belong to the region: 6912 is inside and 6911 is not.
  EXPECT_TRUE(mark.Contains(6912, 3900)) << "on the left edge";
  EXPECT_FALSE(mark.Contains(6911, 3900));
  EXPECT_FALSE(mark.Contains(7000, 3700)) << "beyond the upper-left slant";
}

class WaterGateLaneTest : public ::testing::Test {
 protected:
  // The mask is asked in map pixels, so the tile numbers are scaled up to the tile's first pixel.
  bool Flag(int32_t tx, int32_t ty) const {
    return draw.IsTileFlagged(tx * TLir_Draw::kTilePixels, ty * TLir_Draw::kTilePixels) != 0;
  }
  // The block's rows as text: '#' flagged, '.' clear.
  std::vector<std::string> Block(int32_t left, int32_t top) const {
    // The block of a gate is 12 tiles wide and 11 high. Rows are built from top to bottom, which
    // lets a failed comparison print the lane as a picture.
    std::vector<std::string> rows;
    for (int32_t r = 0; r < 11; ++r) {
      std::string row;
      for (int32_t c = 0; c < 12; ++c) row += Flag(left + c, top + r) ? '#' : '.';
      rows.push_back(row);
    }
    return rows;
  }

  // The order of these members matters: the resource root is in place before the drawing object is
  // built, and the global that publishes the object is restored before it is destroyed.
  SceneResourceRoot root;
  TLir_Draw draw;
  ScopedGlobal<TLir_Draw> drawScope{Lir_Draw, &draw};
};

TEST_F(WaterGateLaneTest, EachStateDrawsItsPatternIntoTheGatesBlock) {
  // In the calls below state 1 draws this closed pattern, 2 the open one and 0 the destroyed one.
  // The bottom row is clear in all three.
  const std::vector<std::string> closed = {"##..........", "####........", "####........", "#####.......",
                                           "#######.....", "..#########.", "....########", "......######",
                                           ".......#####", ".........###", "............"};
  const std::vector<std::string> open = {"###.........", "#####.......", "#####.......", "#####.......",
                                         "#####.....##", ".###......##", "..........##", ".........###",
                                         ".........###", ".........###", "............"};
  const std::vector<std::string> destroyed = {"............", ".#..........", "###.........", "###.........",
                                              "###.........", ".##.........", "............", ".........###",
                                              ".........###", ".........###", "............"};
  // A gate is recognised by its map position, and its block starts at a tile of its own: (105,
  // 109) for this gate and (94, 117) for the one at (4816, 5966).
  SetWaterGateLane(1, 5344, 5584);
  EXPECT_EQ(Block(105, 109), closed);
  // Each state clears the whole block first.
  SetWaterGateLane(2, 5344, 5584);
  EXPECT_EQ(Block(105, 109), open);
  SetWaterGateLane(0, 5344, 5584);
  EXPECT_EQ(Block(105, 109), destroyed);
  // The two blocks share tile column 105 in rows 117 to 119. Those tiles are clear in every
  // pattern of both gates, so redrawing one gate does not damage the other's lane.
  SetWaterGateLane(1, 4816, 5966);
  EXPECT_EQ(Block(94, 117), closed);
  EXPECT_FALSE(Flag(104, 109)) << "nothing outside the block";
  EXPECT_FALSE(Flag(106, 120));
}

TEST_F(WaterGateLaneTest, PointsThatAreNoGateAndUnknownStatesChangeNothing) {
  // One flag is set in each gate's block. Since drawing a state clears the whole block first, a
  // surviving flag proves that nothing was drawn.
  draw.SetTileFlag(95, 117, true);
  draw.SetTileFlag(105, 109, true);
  SetWaterGateLane(2, 5344, 3000);  // gate 1's x, another y
  SetWaterGateLane(2, 100, 100);
  SetWaterGateLane(3, 5344, 5584);
  EXPECT_TRUE(Flag(95, 117));
  EXPECT_TRUE(Flag(105, 109));
  // The open pattern would flag this tile, the second of its top row, if the first call had been
  // taken for gate 1.
  EXPECT_FALSE(Flag(106, 109));
  // Tiles outside the mask are left alone.
  draw.SetTileFlag(-1, 5, true);
  draw.SetTileFlag(640, 5, true);
  draw.SetTileFlag(5, 480, true);
  EXPECT_FALSE(Flag(5, 5));
}

class HitNumberJumpTest : public ::testing::Test {
 protected:
  // FrameTick is a global that the jumper reads as its clock. It is put back to 0 for the tests
  // that follow.
  void SetUp() override { FrameTick = 1000; }
  void TearDown() override { FrameTick = 0; }
};

TEST_F(HitNumberJumpTest, RestartSplitsTheDigitsLowestFirstAndLiftsTheHighOnesFirst) {
  TPWA_HitNumJump jumper;
  // Digits stand 15 px apart with the ten-thousands digit on the anchor: the ones digit of 12345
  // is at 1000 + 4 x 15 = 1060. Each digit starts at a step equal to its index, so the highest is
  // furthest along and the lift runs from left to right.
  jumper.Restart(12345, 1000, 500);
  EXPECT_EQ(jumper.digitCount, 5);
  EXPECT_EQ(jumper.digits[0].x, 1060) << "the ones digit";
  EXPECT_EQ(jumper.digits[0].digit, 5);
  EXPECT_EQ(jumper.digits[4].x, 1000) << "the ten-thousands digit";
  EXPECT_EQ(jumper.digits[4].digit, 1);
  EXPECT_EQ(jumper.digits[4].step, 4);
  EXPECT_EQ(jumper.digits[3].source, (TRect{0, 60, 15, 75})) << "digit 2's strip row";
  EXPECT_EQ(JumpLift(jumper.digits[4].step + 1), 5) << "the highest digit lifts on the next frame";
  EXPECT_EQ(JumpLift(jumper.digits[0].step + 1), 0);

  struct Case {
    int32_t value, shown, count;
  };
  // The value is held between 0 and 999999, so a negative one shows a single 0 and a longer one
  // six nines.
  for (const Case& c : {Case{0, 0, 1}, Case{-7, 0, 1}, Case{999999, 999999, 6}, Case{1234567, 999999, 6}}) {
    jumper.Restart(c.value, 100, 100);
    EXPECT_EQ(jumper.value, c.shown) << c.value;
    EXPECT_EQ(jumper.digitCount, c.count) << c.value;
  }
  // A sixth digit does not move the others; it is put at 100 - 15 = 85.
  EXPECT_EQ(jumper.digits[5].x, 85) << "the sixth digit stands left of the anchor";
}

TEST_F(HitNumberJumpTest, ShowsForTwoSecondsFromTheFirstDrawAndStepsOncePerDraw) {
  TPWA_HitNumJump jumper;
  jumper.Restart(42, 100, 100);
  // The time is counted from the first Draw and not from Restart, so a number that waits to be
  // drawn loses nothing of its two seconds.
  FrameTick = 5000;
  jumper.Draw(0, 0);
  EXPECT_EQ(jumper.startTime, 5000u);
  EXPECT_EQ(jumper.digits[0].step, 1);
  EXPECT_EQ(jumper.digits[1].step, 2);
  EXPECT_EQ(jumper.digits[2].step, 2) << "digits past the count are not drawn";
  // Steps follow the number of draws, not the clock. FrameTick stands still here and the steps
  // still rise, until they are held at the last one.
  for (int i = 0; i < 30; ++i) jumper.Draw(0, 0);
  EXPECT_EQ(jumper.digits[1].step, TPWA_SingleNumJump::kLastStep) << "stays at the last step";
  FrameTick = 7000;
  jumper.Draw(0, 0);
  EXPECT_FALSE(jumper.finished) << "exactly 2000 ms";
  FrameTick = 7001;
  jumper.Draw(0, 0);
  EXPECT_TRUE(jumper.finished);
  // Restart clears both flags, so one jumper can be used again and takes its start time from the
  // next draw.
  jumper.Restart(42, 100, 100);
  EXPECT_FALSE(jumper.finished);
  EXPECT_FALSE(jumper.started);
}

TEST(SeaZoneFacility, AnimatesEightFramesAfterEachInterval) {
  Tmav_SeaZoneEqu mine;
  FrameTick = 250;
  mine.AnimationTick();
  EXPECT_EQ(mine.frame, 0) << "exactly the interval";
  // The frame moves when more than 250 ms have passed since the last change, hence the steps of
  // 251. The eighth change goes from 7 back to 0.
  for (uint32_t t = 251, expected = 1; expected <= 8; t += 251, ++expected) {
    FrameTick = t;
    mine.AnimationTick();
    EXPECT_EQ(mine.frame, expected % 8);
  }
  FrameTick = 0;
}

// Calls are kept as text in the order they arrive. The ball entries are there to prove absence: a
// tower's shot must not reach the shared cannon balls.
class SeaZoneFightRecorder : public TNullSeaServices {
 public:
  void EnsureCannonBalls() override { calls.push_back("balls"); }
  void LaunchCannonBall(int32_t kind, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) override {
    calls.push_back(Format("ball %d %d,%d>%d,%d", kind, fromX, fromY, toX, toY));
  }
  void AddFacilityEffect(int32_t slot, int32_t kind, int32_t effectSlot, int32_t x, int32_t y) override {
    calls.push_back(Format("fire %d/%d %d %d,%d", slot, effectSlot, kind, x, y));
  }
  std::vector<std::string> calls;
};

class SeaZoneTableTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    WorldHandlerTest::SetUp();
    SeaZoneFacilities.Clear();
    // The tower gets number 1, the fort 2 and the gate 3; the slot that FireFromFacility takes is
    // one less than the number.
    Add(szkCannonTower, 1000, 2000, 2000);
    Add(szkCannonFort, 3000, 3100, 5000);
    Add(szkWaterGate, 5344, 5584, 10000);
  }
  void TearDown() override {
    SeaZoneFacilities.Clear();
    WorldHandlerTest::TearDown();
  }
  static void Add(uint8_t kind, int32_t x, int32_t y, int32_t hitPoints) {
    Tmav_SeaZoneEqu* facility = SeaZoneFacilities.Add();
    facility->x = x;
    facility->y = y;
    facility->durability = hitPoints;
    facility->SetKind(kind);
  }
};

TEST_F(SeaZoneTableTest, OnlyTowersOfTheTableFire) {
  SeaZoneFightRecorder sea;
  FireFromFacility(sea, 0, 700, 800);
  // The ball flies in the tower's own ball manager, not in the shared one.
  EXPECT_EQ(sea.calls, (std::vector<std::string>{"fire 0/0 1 985,1890"}));
  EXPECT_EQ(Dox_AmmuManager, nullptr);
  const Tmav_SeaZoneEqu& tower = *SeaZoneFacilities.Find(1);
  ASSERT_NE(tower.ballManager, nullptr);
  ASSERT_EQ(tower.ballManager->ballMark, 1);
  const TDox_Ammunition& ball = *tower.ballManager->balls[0];
  EXPECT_EQ(ball.id, 1);
  EXPECT_EQ(ball.kind, 13);
  // The ball is marked as fired by an NPC, and its report flag stays 0.
  EXPECT_EQ(ball.report, 0);
  EXPECT_EQ(ball.firedByNpc, 1);
  EXPECT_EQ(ball.startX, 1000);
  EXPECT_EQ(ball.startY, 1900);
  EXPECT_EQ(tower.shotX, 700);
  EXPECT_EQ(tower.shotY, 800);
  EXPECT_EQ(SeaZoneFacilities.Find(2)->ballManager, nullptr);
  sea.calls.clear();
  // Slots 1 and 2 hold the fort and the gate, slot 3 is empty, and -1 and 65535 lie outside the
  // table. All are ignored without a call.
  for (int32_t slot : {-1, 1, 2, 3, 65535}) FireFromFacility(sea, slot, 700, 800);
  EXPECT_TRUE(sea.calls.empty());
}

TEST_F(SeaZoneTableTest, TheFacilityFrameFliesEachTowersBallsUntilTheyLand) {
  SeaZoneFightRecorder sea;
  FireFromFacility(sea, 0, 700, 800);
  FireFromFacility(sea, 0, 1400, 2600);
  TDox_AmmuManager& balls = *SeaZoneFacilities.Find(1)->ballManager;
  ASSERT_EQ(balls.ballMark, 2);
  const int32_t startX = balls.balls[0]->x;
  // The loop ends when the first ball has landed. The limit of 500 frames, or 10 seconds of 20 ms
  // each, keeps a ball that never lands from hanging the test.
  for (int32_t frame = 0; frame < 500 && balls.balls[0] != nullptr; ++frame) {
    FrameTick += 20;
    StepSeaZoneFacilities();
    if (frame == 10 && balls.balls[0] != nullptr) {
      // The first target lies to the left of the tower, so x must have fallen after eleven frames.
      EXPECT_LT(balls.balls[0]->x, startX);
    }
  }
  EXPECT_EQ(balls.balls[0], nullptr);
  EXPECT_EQ(Dox_AmmuManager, nullptr);
}

TEST_F(SeaZoneTableTest, TheTableNumbersFromOneAndStopsAtItsSlots) {
  EXPECT_EQ(SeaZoneFacilities.Find(2)->number, 2);
  // Number 0 and the number after the last facility give null, not a neighbouring entry.
  EXPECT_EQ(SeaZoneFacilities.Find(0), nullptr);
  EXPECT_EQ(SeaZoneFacilities.Find(4), nullptr);
  while (SeaZoneFacilities.Count() < TSeaZoneFacilities::kSlots) SeaZoneFacilities.Add();
  // A full table answers null, so a caller has to check the result of Add before using it.
  EXPECT_EQ(SeaZoneFacilities.Add(), nullptr);
  EXPECT_EQ(SeaZoneFacilities.Find(1000)->number, 1000);
}

}  // namespace

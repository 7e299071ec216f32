// NPC ships: the firing angle's first bracket, the wandering zones and their points, the records of
// 186/100 and 186/101, the figures by durability, the engaged client's volleys and course, the
// encounter check, and the manager's NPC branch (moving, sinking and removal).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/errors.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "common/random_numbers.h"
#include "features/sea/boat.h"
#include "features/sea/boat_manager.h"
#include "features/sea/npc_boat.h"
#include "features/sea/sea_live.h"
#include "features/sea/sea_zone_facilities.h"
#include "platform/clock.h"
#include "services/scene_services.h"
#include "support/display_bench.h"
#include "support/glyph_file_writer.h"
#include "support/hex_bytes.h"
#include "support/null_scene_services.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "support/world_handler_test.h"

namespace {

// A result of -1 means that no angle exists; direction 0 gives it at 69 and at 396, but not at 70
// or 361. Mode 1 takes the row's angle as it is, mode 2 takes ten less but at least 15, and mode 3
// takes ten more. Distance 89 shows both: its 29 in mode 3 comes from 19, and 19 less ten would be
// 9, so mode 2 gives 15.
TEST(NpcFiringAngle, TakesTheFirstBracketOfTheDirectionsRow) {
  struct Case {
    uint8_t direction;
    int32_t distance, mode, angle;
  };
  const Case cases[] = {
      {0, 69, 1, -1},  // below the row's first distance
      {0, 70, 1, 15},
      {0, 73, 1, 15},
      {0, 74, 1, 16},
      {0, 361, 1, 44},  // the last bracket
      {0, 396, 1, -1},
      {1, 132, 1, 15},
      {1, 137, 1, 19},  // the row dips after 136: the first bracket holding
                        // 137 is 134..138
      {0, 70, 2, 15},   // ten lower, kept at 15
      {0, 361, 3, 54},
      {0, 89, 2, 15},
      {0, 89, 3, 29},
      {6, 515, 1, 34},  // 427..527 comes before the later 515..582
      {8, 300, 1, -1},  // no such direction
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NpcFiringAngle(c.direction, c.distance, c.mode), c.angle)
        << int(c.direction) << " " << c.distance << " mode " << c.mode;
  }
}

// A cell is a quarter of the box in each direction, in whole pixels: 502 / 4 = 125 wide and 400 /
// 4 = 100 high. Zones 1 to 4 run along the top row, 5 and 6 are the left and right ends of the
// second row, 7 and 8 those of the third, and 9 to 12 run along the bottom. The lost remainder
// makes the right column end at 1500, not 1502.
TEST(NpcZones, TwelveBorderCellsOfTheHomeBoxKeptOnTheMap) {
  TDox_NpcBoat npc(1);
  npc.BuildZones(TRect{1000, 2000, 1502, 2400});
  struct Case {
    int32_t zone;
    TRect rect;
  };
  for (const Case& c : {Case{1, {1000, 2000, 1125, 2100}}, Case{4, {1375, 2000, 1500, 2100}},
                        Case{5, {1000, 2100, 1125, 2200}}, Case{6, {1375, 2100, 1500, 2200}},
                        Case{7, {1000, 2200, 1125, 2300}}, Case{8, {1375, 2200, 1500, 2300}},
                        Case{9, {1000, 2300, 1125, 2400}}, Case{12, {1375, 2300, 1500, 2400}}}) {
    EXPECT_EQ(npc.Zone(c.zone), c.rect) << "zone " << c.zone << " (the right column ends at L + 4 gw)";
  }
  // This box hangs over the map on all four sides. Its cells are 3275 by 2462, so zone 12 would
  // end at -250 + 4 x 3275 = 12850 and -200 + 4 x 2462 = 9648; both are pulled back to 12750 and
  // 9550. Negative left and top edges become 0.
  npc.BuildZones(TRect{-250, -200, 12850, 9650});
  EXPECT_EQ(npc.Zone(1).Left, 0);
  EXPECT_EQ(npc.Zone(1).Top, 0);
  EXPECT_EQ(npc.Zone(12).Right, 12750);
  EXPECT_EQ(npc.Zone(12).Bottom, 9550);
  EXPECT_EQ(npc.Zone(6).Right, 12750);
  EXPECT_THROW(npc.ClampZone(13), ERangeError);
}

TEST(NpcZones, PointsLieStrictlyInsideAndNarrowZonesGiveZero) {
  // The fixed seed makes the 200 draws repeatable. Both bounds are excluded, so 100 and 110 allow
  // 101 to 109.
  RandSeed = 77;
  for (int i = 0; i < 200; ++i) {
    const int32_t v = DrawStrictlyInside(100, 110);
    EXPECT_GT(v, 100);
    EXPECT_LT(v, 110);
  }
  // Between 100 and 102 lies a single point, which must come out whatever the random state. With
  // 101 or less as the upper bound nothing lies between, and the function answers 0 instead of
  // failing, also when the bounds are reversed.
  EXPECT_EQ(DrawStrictlyInside(100, 102), 101);
  for (int32_t high : {101, 100, 50}) EXPECT_EQ(DrawStrictlyInside(100, high), 0) << high;
  // The second argument picks one of the zone's successors. Choice 4 is accepted for zone 12,
  // while choice 5 and zone 0 raise a range error, so a caller must draw its choice below 5.
  EXPECT_EQ(NextNpcZone(1, 0), 6);
  EXPECT_EQ(NextNpcZone(12, 4), 7);
  EXPECT_THROW(NextNpcZone(0, 0), ERangeError);
  EXPECT_THROW(NextNpcZone(3, 5), ERangeError);
}

TEST(NpcShip, ClassesOutsideOneToSixAreRefused) {
  // The check sits in the constructor, so a ship of a refused class never comes to exist. The
  // values read from class 6 below are those a ship has before a record reaches it; its start zone
  // 12 and heading 45 matter to later tests.
  for (uint8_t c : {0, 7, 9}) EXPECT_THROW(TDox_NpcBoat npc(c), ERangeError) << int(c);
  TDox_NpcBoat large(6);
  EXPECT_EQ(large.gunCount, 3);
  EXPECT_EQ(large.frameInterval, 600);
  EXPECT_EQ(large.figureId, 20606);
  EXPECT_EQ(large.zone, 12);
  EXPECT_EQ(large.direction, 7);
  EXPECT_EQ(large.heading, 45);
}

// The own character (4321) at sea with a ship manager, one NPC ship of class 6 and player ships.
class NpcFleetTest : public WorldHandlerTest {
 protected:
  // The last decimal digit of an NPC ship's id is its class, here 6. In messages the id appears as
  // the little-endian bytes 10 E1 F5 05.
  static constexpr int32_t kNpcId = 100000016;

  // Moving the clock on by 20000 ms puts it beyond the intervals these tests measure, the longest
  // being 8000 ms. Emptying the queue afterwards keeps messages of the set-up out of the first
  // Sent call.
  void SetUp() override {
    WorldHandlerTest::SetUp();
    manager = &EnsureBoatManager();
    h.clock->Advance(20000);
    h.TakeQueued();
  }
  // The manager goes first, while the world that the base fixture built is still there.
  void TearDown() override {
    FreeBoatManager();
    WorldHandlerTest::TearDown();
  }
  // The record has 14 bytes: id, durability, x and y in two bytes each, and the id of the engaged
  // player, where 0 stands for nobody.
  static std::string NpcRecord(int32_t id, uint16_t durability, uint16_t x, uint16_t y, int32_t engaged) {
    return Int32ToLeBytes(id) + Int16ToLeBytes(durability) + Int16ToLeBytes(x) + Int16ToLeBytes(y) +
           Int32ToLeBytes(engaged);
  }
  // The result is dereferenced without a check, so a test may ask for loaded ships only; for an
  // unknown id FindNpcIndex gives -1.
  TDox_NpcBoat& Npc(int32_t id = kNpcId) { return *GetNpcBoat(*manager, FindNpcIndex(*manager, id)); }
  // The queued 156 messages of a sub-code, in hex; every queued message for an empty sub-code.
  std::vector<std::string> Sent(const std::string& subCode) {
    // Taking the queue empties it. Messages of other sub-codes are dropped along with it, so two
    // kinds of message from the same step cannot be read by two calls.
    std::vector<std::string> out;
    for (const std::string& m : h.TakeQueued())
      if (subCode.empty() || m.rfind("9C " + subCode, 0) == 0) out.push_back(m);
    return out;
  }

  TSeaLive& sea = SeaLive();
  // Calls made through the SeaServices global reach the same live object that the tests use
  // directly as sea.
  ScopedGlobal<TSeaServices> seaScope{SeaServices, &SeaLive()};
  TDox_BoatManager* manager = nullptr;
};

TEST_F(NpcFleetTest, RecordsAddShipsOfClassesOneToSixInTheLowestFreeSlot) {
  sea.LoadServerShip(NpcRecord(kNpcId, 900, 3000, 4000, 4321));
  // A class digit outside 1..6 is refused with a range error, and no ship is added.
  EXPECT_THROW(sea.LoadServerShip(NpcRecord(100000017, 900, 3000, 4000, 0)), ERangeError);
  EXPECT_THROW(sea.LoadServerShip(NpcRecord(100000020, 900, 3000, 4000, 0)), ERangeError);
  // The class digit is checked on this path too: 100000019 ends in 9.
  EXPECT_THROW(sea.RemoveServerShip(Int32ToLeBytes(100000019)), ERangeError);
  // Thirteen of the 14 bytes are too few, and the record is dropped without an error. The complete
  // record after it then adds the ship, which makes two in all.
  sea.LoadServerShip(NpcRecord(100000021, 100, 100, 100, 0).substr(0, 13));
  sea.LoadServerShip(NpcRecord(100000021, 100, 100, 100, 0));
  EXPECT_EQ(manager->npcCount, 2);
  EXPECT_EQ(manager->npcMark, 2);
  const TDox_NpcBoat& engaged = Npc();
  EXPECT_EQ(engaged.maxDurability, 3000);
  // Exactly 30 % still counts as undamaged: the damaged figure starts below it, as the 20 % of the
  // smaller ship shows.
  EXPECT_EQ(engaged.figureId, 20606) << "900 of 3000 is 30 %";
  EXPECT_EQ(engaged.state, TDox_NpcBoat::kSailing);
  EXPECT_EQ(engaged.engagedPlayer, 4321);
  // The home box reaches 250 px to each side of the position and 200 px up and down. The area adds
  // another 600 and 400 px, so its left edge is 3000 - 250 - 600 = 2150.
  EXPECT_EQ(engaged.homeBox, (TRect{2750, 3800, 3250, 4200}));
  EXPECT_EQ(engaged.area, (TRect{2150, 3400, 3850, 4600})) << "no table row: around the position";
  const TDox_NpcBoat& small = Npc(100000021);
  EXPECT_EQ(small.state, TDox_NpcBoat::kStopped);
  // Around (100, 100) the box would begin at -150 and -100; it is cut at the map's edge, while its
  // right and bottom edges stay at 350 and 300.
  EXPECT_EQ(small.homeBox, (TRect{0, 0, 350, 300}));
  EXPECT_EQ(small.figureId, 20609) << "100 of 500 is below 30 %";
  // Removal lowers the mark; 101 brings a ship back at home with full durability.
  EXPECT_TRUE(sea.RemoveNpcShip(100000021));
  EXPECT_EQ(manager->npcMark, 1);
  // The ship is not on the table before this call and stands there afterwards, in slot 1 that the
  // removal above set free. Its 1500 points are the full durability of class 3.
  sea.RemoveServerShip(Int32ToLeBytes(100000013));
  EXPECT_EQ(Npc(100000013).durability, 1500);
  EXPECT_EQ(Npc(100000013).state, TDox_NpcBoat::kStopped);
  EXPECT_EQ(FindNpcIndex(*manager, 100000013), 1);
  EXPECT_FALSE(sea.RemoveNpcShip(5));
}

TEST_F(NpcFleetTest, FiguresFollowDurabilityUntilTheWreck) {
  sea.LoadServerShip(NpcRecord(100000013, 1500, 3000, 4000, 0));
  struct Case {
    uint16_t durability;
    int32_t figure;
  };
  // The limit for 1500 points is 450, which still shows the whole ship; 449 shows the damaged one.
  // The last case checks that repair brings the first figure back.
  for (const Case& c : {Case{450, 20603}, Case{449, 20608}, Case{1500, 20603}}) {
    EXPECT_TRUE(sea.SetNpcShipDurability(100000013, c.durability));
    EXPECT_EQ(Npc(100000013).figureId, c.figure) << c.durability;
  }
  // The wreck's picture is placed 70 px below the point given, so y becomes 4070.
  EXPECT_TRUE(sea.SinkNpcShip(100000013, 3000, 4000));
  EXPECT_EQ(Npc(100000013).figureId, 41095);
  EXPECT_EQ(Npc(100000013).y, 4070);
  EXPECT_EQ(Npc(100000013).state, TDox_NpcBoat::kSunk);
  sea.SetNpcShipDurability(100000013, 1500);
  EXPECT_EQ(Npc(100000013).figureId, 41095) << "a wreck stays a wreck";
  // A sunk ship takes no movement and no engagement.
  sea.SetServerShipTarget(100000013, 4321);
  EXPECT_EQ(Npc(100000013).engagedPlayer, 0);
  EXPECT_FALSE(sea.SetNpcShipDurability(5, 1));
  // The wreck is marked by its drawing more than 4000 ms after sinking and goes with the next frame.
  h.clock->Advance(4000);
  // Removal takes two calls in this order: Draw compares the time and sets toBeRemoved, and
  // StepNpcShips then frees the marked ships. A wreck that is never drawn would not be marked
  // here.
  Npc(100000013).Draw(0, 0);
  sea.StepNpcShips();
  // An assertion is needed at this point because the following lines dereference the ship.
  ASSERT_EQ(manager->npcCount, 1) << "exactly 4000 ms";
  h.clock->Advance(1);
  Npc(100000013).Draw(0, 0);
  EXPECT_EQ(Npc(100000013).toBeRemoved, 1);
  sea.StepNpcShips();
  EXPECT_EQ(manager->npcCount, 0);
  EXPECT_EQ(FindNpcIndex(*manager, 100000013), -1);
}

TEST_F(NpcFleetTest, MovementRecordsSetSpeedPositionAndTarget) {
  sea.LoadServerShip(NpcRecord(kNpcId, 3000, 3000, 4000, 0));
  // The movement record has 19 bytes. Each speed is stored with 30000 added so that it fits an
  // unsigned field: 30100 means 100 and 29950 means -50. After a field left at 0 come the
  // position, the target and one direction byte.
  const std::string record = Int32ToLeBytes(kNpcId) + Int16ToLeBytes(30100) + Int16ToLeBytes(29950) +
                             Int16ToLeBytes(0) + Int16ToLeBytes(3100) + Int16ToLeBytes(4100) +
                             Int16ToLeBytes(5000) + Int16ToLeBytes(6000) + std::string(1, '\x05');
  EXPECT_TRUE(sea.MoveNpcShip(record));
  TDox_NpcBoat& npc = Npc();
  EXPECT_EQ(npc.speedX, 100);
  EXPECT_EQ(npc.speedY, -50);
  EXPECT_EQ(npc.x, 3100);
  EXPECT_EQ(npc.targetY, 6000);
  EXPECT_EQ(npc.direction, 5);
  // The record changes the direction to 5, yet the heading keeps the 45 it was constructed with,
  // so the two need not agree on an NPC ship.
  EXPECT_EQ(npc.heading, 45) << "the heading stays";
  // One 100 ms step: 100 x 0.1259 = 12.59 -> 13, -50 x 0.1259 = -6.295 -> -6.
  h.clock->Advance(100);
  npc.Step();
  EXPECT_EQ(npc.x, 3113);
  EXPECT_EQ(npc.y, 4094);
  // One byte short of 19, the record is refused, and so is a complete one whose id is not on the
  // table. Both are reported by the return value, not by an exception.
  EXPECT_FALSE(sea.MoveNpcShip(record.substr(0, 18)));
  EXPECT_FALSE(sea.MoveNpcShip(Int32ToLeBytes(5) + record.substr(4)));
}

// The shore as the tile map flags it, point by point.
class NpcShoreScene : public TNullSceneServices {
 public:
  // Points are compared exactly, in map pixels, so a test must flag the very point on which a step
  // ends.
  bool IsTileFlagged(int32_t x, int32_t y) override {
    return std::find(shore.begin(), shore.end(), std::pair{x, y}) != shore.end();
  }
  std::vector<std::pair<int32_t, int32_t>> shore;
};

// Like the player ships: a step past the map's edge keeps the ship at 0 and stops it; a step onto a
// flagged point takes its speed and leaves it aground where it is.
TEST_F(NpcFleetTest, TheMapEdgeStopsAShipAndTheShoreRunsItAground) {
  // The scene is declared before the scope that publishes it, so the global is restored before the
  // object goes away.
  NpcShoreScene scene;
  ScopedGlobal<TSceneServices> sceneScope{SceneServices, &scene};
  const auto move = [](int32_t speedX, uint16_t x, uint16_t y) {
    return Int32ToLeBytes(kNpcId) + Int16ToLeBytes(static_cast<uint16_t>(30000 + speedX)) +
           Int16ToLeBytes(30000) + Int16ToLeBytes(0) + Int16ToLeBytes(x) + Int16ToLeBytes(y) +
           Int16ToLeBytes(100) + Int16ToLeBytes(y) + std::string(1, '\x02');
  };
  // From x = 5 a step of -100 x 0.1259 rounds to -13 and would end at -8. The ship is set to 0
  // instead, and this counts as stopping, not as running aground.
  sea.LoadServerShip(NpcRecord(kNpcId, 3000, 5, 4000, 0));
  ASSERT_TRUE(sea.MoveNpcShip(move(-100, 5, 4000)));
  TDox_NpcBoat& npc = Npc();
  h.clock->Advance(100);
  npc.Step();
  EXPECT_EQ(npc.x, 0);
  EXPECT_EQ(npc.state, TDox_NpcBoat::kStopped);
  EXPECT_FALSE(npc.aground);

  ASSERT_TRUE(sea.MoveNpcShip(move(100, 3000, 4000)));
  // One step from 3000 at speed 100 ends at 3013. Unlike at the map's edge, the state remains
  // sailing, so aground and the zero speed are what tell such a ship from a moving one.
  scene.shore = {{3013, 4000}};
  h.clock->Advance(100);
  npc.Step();
  EXPECT_EQ(npc.x, 3013);
  EXPECT_EQ(npc.speedX, 0);
  EXPECT_TRUE(npc.aground);
  EXPECT_EQ(npc.state, TDox_NpcBoat::kSailing);
}

TEST_F(NpcFleetTest, AThreeGunShipFiresNineShotsPerCollection) {
  // The targets lie 300, 350 and 500 px to the left of the NPC ship. The fourth ship is far away
  // and must not be collected, or each gun would fire four shots instead of three.
  manager->AddBoat(4321, 1, "me", 900, 1000, 100, 100);
  manager->AddBoat(2002, 1, "b", 850, 1000, 100, 100);
  manager->AddBoat(2003, 1, "c", 700, 1000, 100, 100);
  manager->AddBoat(2004, 1, "far", 5000, 5000, 100, 100);
  sea.LoadServerShip(NpcRecord(kNpcId, 3000, 1200, 1000, 4321));
  TDox_NpcBoat& npc = Npc();
  // Both times are set to now so that the waits below count from a known moment.
  npc.decisionTime = GetTickCount();  // no course decision in this test
  npc.volleyTime = GetTickCount();
  h.clock->Advance(1);
  npc.Step();
  std::vector<std::string> shots = Sent("3E");
  ASSERT_EQ(shots.size(), 0u) << "the first volley waits 1000 ms after the last";
  h.clock->Advance(1000);
  npc.Step();
  shots = Sent("3E");
  ASSERT_EQ(shots.size(), 3u) << "gun 1 at the three targets";
  // NPC id, the target point, the angle, flight type 3.
  EXPECT_EQ(shots[0].substr(0, 30), "9C 3E 10 E1 F5 05 84 03 E8 03 ");
  EXPECT_EQ(shots[1].substr(0, 30), "9C 3E 10 E1 F5 05 52 03 E8 03 ");
  EXPECT_EQ(shots[2].substr(0, 30), "9C 3E 10 E1 F5 05 BC 02 E8 03 ");
  EXPECT_EQ(shots[0].substr(shots[0].size() - 2), "03");
  // Two code bytes, four of the id and four of the point take ten bytes of three characters each,
  // so the angle is at offset 30. The firing mode is not fixed by the test, hence the three
  // accepted results.
  const int32_t angle = std::stoi(shots[0].substr(30, 2), nullptr, 16);
  EXPECT_TRUE(angle == 15 || angle == 24 || angle == 34)
      << "300 px to the left: 24, ten higher, or kept at 15";
  h.clock->Advance(1000);
  npc.Step();
  EXPECT_TRUE(Sent("3E").empty()) << "exactly 1000 ms";
  h.clock->Advance(1);
  npc.Step();
  EXPECT_EQ(Sent("3E").size(), 3u) << "gun 2";
  h.clock->Advance(1001);
  npc.Step();
  EXPECT_EQ(Sent("3E").size(), 3u) << "gun 3";
  EXPECT_EQ(npc.volleyDone, 1);
  h.clock->Advance(4000);
  npc.Step();
  EXPECT_TRUE(Sent("3E").empty()) << "until the next collection";
  // The waits since the first step add up to 1000 + 1000 + 1 + 1001 + 4000 + 2000 = 9002 ms. The
  // step before this one was at 7002 ms, still within the 8000.
  h.clock->Advance(2000);
  npc.Step();
  EXPECT_EQ(Sent("3E").size(), 3u) << "more than 8000 ms after the last collection";
}

TEST_F(NpcFleetTest, ATargetWithoutAnAngleKeepsItsPointAndOtherPlayersShipsAreNotSteered) {
  manager->AddBoat(4321, 1, "me", 1150, 1000, 100, 100);  // 50 px: below every range
  sea.LoadServerShip(NpcRecord(100000011, 500, 1200, 1000, 4321));
  TDox_NpcBoat& npc = Npc(100000011);
  npc.decisionTime = GetTickCount();
  npc.Step();
  EXPECT_TRUE(Sent("3E").empty());
  EXPECT_EQ(npc.TargetX(1, 1), 1150);
  // A gun whose targets give no angle counts as having fired, so the volley of this one-gun ship
  // is complete without a message.
  EXPECT_EQ(npc.volleyDone, 1);
  // Engaged with another player, this client neither fires nor decides.
  sea.SetServerShipTarget(100000011, 2002);
  // After 20000 ms both a volley and a course decision would be overdue. The whole queue is
  // checked, so a message of any kind would show.
  h.clock->Advance(20000);
  npc.Step();
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(NpcFleetTest, TheEngagedClientSteersThroughTheZonesAndAfterTheShipInRange) {
  manager->AddBoat(4321, 1, "me", 3400, 4000, 100, 100);
  sea.LoadServerShip(NpcRecord(kNpcId, 3000, 3000, 4000, 4321));
  TDox_NpcBoat& npc = Npc();
  npc.engagementTime = GetTickCount();  // no volleys in this test
  // With a fixed seed the choice of zone and point repeats on each run.
  RandSeed = 5;
  npc.Step();
  std::vector<std::string> courses = Sent("3C");
  ASSERT_EQ(courses.size(), 1u);
  const int32_t zone = npc.zone;
  // The ship starts in zone 12 and must move on to another zone, with a target strictly inside it.
  EXPECT_NE(zone, 12);
  EXPECT_GT(npc.targetX, npc.Zone(zone).Left);
  EXPECT_LT(npc.targetY, npc.Zone(zone).Bottom);
  // Six bytes hold the codes and the id. The comparison after it begins at offset 24, past two
  // bytes that are not checked, and covers the four bytes of the target.
  EXPECT_EQ(courses[0].substr(0, 18), "9C 3C 10 E1 F5 05 ");
  EXPECT_EQ(courses[0].substr(24, 11), ToHex(Int16ToLeBytes(static_cast<uint16_t>(npc.targetX))) + " " +
                                           ToHex(Int16ToLeBytes(static_cast<uint16_t>(npc.targetY))));
  h.clock->Advance(4000);
  npc.Step();
  EXPECT_TRUE(Sent("3C").empty()) << "exactly 4000 ms";
  // Once in range, the target is the engaged ship, 100 px beyond it when it is close.
  sea.CheckNpcEncounters();
  EXPECT_EQ(npc.inRange, 1);
  // The NPC ship is now 50 px to the left of and 50 px below the player at (3400, 4000). Going 100
  // px beyond on each axis gives 3400 + 100 and 4000 - 100.
  npc.x = 3350;
  npc.y = 4050;
  h.clock->Advance(1);
  npc.Step();
  ASSERT_EQ(Sent("3C").size(), 1u);
  EXPECT_EQ(npc.targetX, 3500);
  EXPECT_EQ(npc.targetY, 3900);
}

TEST_F(NpcFleetTest, TheEncounterCheckEngagesAndReleasesByTheArea) {
  manager->AddBoat(4321, 1, "me", 3400, 4000, 100, 100);
  manager->ownShipId = 4321;
  // The player's ship was added before ownShipId was set, so the pointer is assigned by hand.
  manager->ownShip = manager->GetBoat(manager->FindBoatIndex(4321));
  sea.LoadServerShip(NpcRecord(kNpcId, 3000, 3000, 4000, 0));
  // This ship's area is around (9000, 9000) and does not hold the player, so the check must report
  // the other ship alone.
  sea.LoadServerShip(NpcRecord(100000011, 500, 9000, 9000, 0));
  sea.CheckNpcEncounters();
  EXPECT_EQ(Sent("3F"), std::vector<std::string>{"9C 3F 10 E1 F5 05 01"});
  EXPECT_EQ(Npc().engagedPlayer, 4321);
  // The first ship's area spans x 2150 to 3850, so 8000 is outside. The closing byte of the
  // message is 01 for engaging and 02 for releasing.
  manager->ownShip->x = 8000;
  sea.CheckNpcEncounters();
  EXPECT_EQ(Sent("3F"), std::vector<std::string>{"9C 3F 10 E1 F5 05 02"});
  EXPECT_EQ(Npc().engagedPlayer, 0);
  // A sinking player ship releases the first ship engaged with it.
  sea.SetServerShipTarget(100000011, 2002);
  sea.ReleaseNpcShip(2002);
  EXPECT_EQ(Sent("3F"), std::vector<std::string>{"9C 3F 0B E1 F5 05 02"});
  EXPECT_EQ(Npc(100000011).engagedPlayer, 0);
}

// The facilities read the own ship of the manager: the fort click, the mines and the side.
TEST_F(NpcFleetTest, AFortAsksForEntryOnlyForAPlacedShipOfSideZeroOrOneOutsideAFort) {
  SeaZoneFacilities.Clear();
  // Facilities are numbered from 1 in the order they are added: the fort is 1, the gate 2 and the
  // tower 3.
  for (uint8_t kind : {szkCannonFort, szkWaterGate, szkCannonTower}) SeaZoneFacilities.Add()->SetKind(kind);
  Tmav_SeaZoneEqu& fort = *SeaZoneFacilities.Find(1);
  const auto click = [](Tmav_SeaZoneEqu& facility) { facility.Click(TShiftState{}, 0, 0); };
  click(fort);
  EXPECT_TRUE(Sent("").empty()) << "no own ship";
  manager->AddBoat(4321, 1, "me", 900, 1000, 100, 100);
  manager->ownShip = manager->GetBoat(manager->FindBoatIndex(4321));
  TDox_Boat& own = *manager->ownShip;
  struct Case {
    const char* name;
    int32_t x;
    uint8_t state, side, flag;
    bool sends;
  };
  // Each refused case breaks one condition: a position of 0, state 8, side 2, or being in a fort
  // already. States 0 and 1 both pass.
  for (const Case& c : {Case{"not placed", 0, 0, 0, 0, false}, Case{"state 8", 900, 8, 0, 0, false},
                        Case{"side 2", 900, 0, 2, 0, false}, Case{"in a fort", 900, 0, 1, 1, false},
                        Case{"side 1", 900, 1, 1, 0, true}, Case{"side 0", 900, 0, 0, 0, true}}) {
    own.x = c.x;
    own.state = c.state;
    own.zoneSide = c.side;
    own.zoneFlag = c.flag;
    // The request is cleared before each click, so the value checked afterwards comes from that
    // click alone.
    own.requestedFort = 0;
    click(fort);
    const std::vector<std::string> sent = Sent("");
    // The message carries the character's id 4321 as E1 10 00 00 and the fort's number as 01 00.
    EXPECT_EQ(sent,
              c.sends ? std::vector<std::string>{"9E 43 E1 10 00 00 01 00"} : std::vector<std::string>{})
        << c.name;
    EXPECT_EQ(own.requestedFort, c.sends ? 1 : 0) << c.name;
  }
  click(*SeaZoneFacilities.Find(2));
  click(*SeaZoneFacilities.Find(3));
  EXPECT_TRUE(Sent("").empty()) << "gates and towers take no click";
  // The sides and fort flags of 188/86 and 88 reach the ships of the table only.
  EXPECT_TRUE(sea.SetShipSide(4321, 2));
  EXPECT_EQ(sea.OwnShipSide(), 2);
  EXPECT_TRUE(sea.SetShipInFort(4321, true));
  EXPECT_EQ(own.zoneFlag, 1);
  EXPECT_FALSE(sea.SetShipSide(77, 1));
  own.requestedFort = 3;
  sea.ClearRequestedFort();
  EXPECT_EQ(own.requestedFort, 0);
  // The facility table is global, so it is emptied again for the tests that follow.
  SeaZoneFacilities.Clear();
}

// An NPC ship's name is drawn as a player ship's of side 0 or 1: the same pixels, in the same colours.
class NpcNameLabelTest : public DisplayBench {
 protected:
  void SetUp() override {
    WriteFixtureGlyphFiles(root_, 0);
    OpenDisplay(root_);
  }
  void TearDown() override { CloseDisplay(); }
  // The block is 80 by 30 pixels, directly above the ship and centred on x = 400. Since it is
  // taken relative to shipY, labels drawn at different heights can be compared.
  std::vector<uint16_t> LabelPixels(int32_t shipY) {
    std::vector<uint16_t> pixels;
    for (int32_t y = shipY - 30; y < shipY; ++y)
      for (int32_t x = 360; x < 440; ++x) pixels.push_back(Pixel(x, y));
    return pixels;
  }
  ScratchDir root_;
};

TEST_F(NpcNameLabelTest, TakesThePlayerShipsColours) {
  const std::string name = GB("中文") + "AB";
  TDox_Boat player(1);
  player.name = name;
  player.x = 400;
  player.y = 300;
  player.DrawNameLabel(0, 0);
  const std::vector<uint16_t> drawn = LabelPixels(300);
  // Without some white pixels two empty blocks would compare equal, and the test would pass with
  // nothing drawn.
  EXPECT_NE(std::count(drawn.begin(), drawn.end(), uint16_t{0xFFFF}), 0);
  TDox_NpcBoat npc(1);
  npc.name = name;
  npc.x = 400;
  // The second ship is 200 px lower, so its block does not touch the label already drawn.
  npc.y = 500;
  npc.DrawNameLabel(0, 0);
  EXPECT_EQ(LabelPixels(500), drawn);
}

}  // namespace

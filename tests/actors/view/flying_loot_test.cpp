// Flying loot: the server's list, the arcs and landings, slot reuse, removal of items in flight, battles,
// the draw list and the manager's end.
#include "actors/view/flying_loot.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "actors/view/map_ctrl.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "support/item_widget_fixture.h"

namespace {

// One 9-byte entry: item, second value, grade, target.
std::string Entry(uint16_t item, uint16_t second, uint8_t grade, uint16_t x, uint16_t y) {
  // Built from a list of characters, so zero bytes stay in the string. Each 16-bit value has its
  // low byte first: an x of 1100 is 0x044C and becomes 4C 04.
  return {static_cast<char>(item),        static_cast<char>(item >> 8), static_cast<char>(second),
          static_cast<char>(second >> 8), static_cast<char>(grade),     static_cast<char>(x),
          static_cast<char>(x >> 8),      static_cast<char>(y),         static_cast<char>(y >> 8)};
}
std::string Head(uint8_t flag, uint16_t x, uint16_t y) {
  // The five bytes before the entries: the flag that decides whether the chest is shown, then the
  // point from which the items fly.
  return {static_cast<char>(flag), static_cast<char>(x), static_cast<char>(x >> 8), static_cast<char>(y),
          static_cast<char>(y >> 8)};
}

// Runs flights on the base fixture's clock, with its world recording each call as a line of text
// that Take hands over.
class FlyingLootTest : public ItemWidgetTest {
 protected:
  void TearDown() override {
    // The global manager goes before the base fixture is taken down, so it does not outlive the
    // surroundings it works with.
    TMox_GushItemMrg::FreeGlobal();
    ItemWidgetTest::TearDown();
  }
  // Steps the global manager every 50 ms for up to `ms` milliseconds, until it has freed itself.
  void Fly(uint32_t ms) {
    // StepAll may free the manager, so the global is tested again before each pass. A reference a
    // test took earlier is no longer valid once it is null.
    for (uint32_t t = 0; t < ms && Mox_GushItemMrg != nullptr; t += 50) {
      Advance(50);
      Mox_GushItemMrg->StepAll();
    }
  }
};

TEST_F(FlyingLootTest, ListLaunchesWholeEntriesFromTheOriginAndShowsTheChest) {
  world_.chestIndex = 6;
  TMox_GushItemMrg& manager = TMox_GushItemMrg::CreateGlobal();
  EXPECT_EQ(Mox_GushItemMrg, &manager);
  // The data holds two whole entries and 8 of the 9 bytes of a third, which must not be launched.
  manager.StartFromMessage(Head(1, 1000, 2000) + Entry(11, 2, 3, 1100, 2000) + Entry(12, 0, 0, 1000, 1800) +
                           Entry(13, 0, 0, 5, 5).substr(0, 8));  // the last entry is cut short
  EXPECT_EQ(world_.Take(), (std::vector<std::string>{"npc 6 visible 1", "npc 6 at 1000,2000"}));
  ASSERT_EQ(manager.count, 2);
  const TMox_GushItem& first = *manager.items[0];
  EXPECT_EQ(first.itemId, 11);
  EXPECT_EQ(first.secondValue, 2);
  EXPECT_EQ(first.grade, 3);
  EXPECT_EQ(first.x, 1000);
  EXPECT_EQ(first.targetX, 1100);
  EXPECT_EQ(first.distance, 100);
  EXPECT_EQ(first.halfDistance, 50);
  EXPECT_GE(first.speed, 50);
  EXPECT_LT(first.speed, 150);
  // Heights are negative upwards, so the apex lies 50 to 149 pixels above the path.
  EXPECT_LE(first.apex, -50);
  EXPECT_GE(first.apex, -149);
  // Find gives the slot number, here 1 for the second entry, and compares the grade as well: the
  // same item with grade 1 is not found.
  EXPECT_EQ(manager.Find(12, 0, 1000, 1800, 0), 1);
  EXPECT_EQ(manager.Find(12, 0, 1000, 1800, 1), -1);

  manager.StartFromMessage(Head(0, 1, 1));         // a list without entries
  // These bytes would set the flag to 1 if they were read; it stays at the 0 of the list before.
  manager.StartFromMessage(std::string(4, '\1'));  // shorter than its head: nothing
  EXPECT_EQ(manager.count, 2);
  EXPECT_EQ(manager.sourceFlag, 0);
}

TEST_F(FlyingLootTest, ArcRisesToItsApexAtMidFlightAndLandsOnTheTarget) {
  TMox_GushItemMrg manager;
  manager.StartFromMessage(Head(0, 1000, 2000) + Entry(11, 2, 3, 1100, 2000));
  TMox_GushItem& item = *manager.items[0];
  item.speed = 80;
  item.apex = -100;
  // The factor is the half distance squared over the apex height, 2500 / 100 = 25. It belongs to
  // the apex, so setting one without the other would bend the arc wrongly: at 50 pixels from the
  // middle, 50 * 50 / 25 - 100 gives height 0.
  item.arcFactor = 50.0 * 50 / 100;
  // 80 pixels a second for 0.625 s make 50 pixels, half the way.
  Advance(625);  // s = 50
  item.Step();
  EXPECT_EQ(item.x, 1050);
  EXPECT_EQ(item.y, 2000);
  EXPECT_EQ(item.z, -100);
  EXPECT_FALSE(item.landed);
  Advance(625);  // s = 100: at the target, not past it
  item.Step();
  EXPECT_EQ(item.x, 1100);
  EXPECT_EQ(item.z, 0);
  EXPECT_FALSE(item.landed);
  // Another 4 pixels take the path to 104 of 100; only passing the target counts as landing.
  Advance(50);
  item.Step();
  EXPECT_TRUE(item.landed);
  // Step merely marks the item as landed; the manager's pass puts it on the ground and frees its
  // slot.
  manager.StepAll();
  EXPECT_EQ(world_.Take(), std::vector<std::string>{"ground 11 2 3 at 1100,2000"});
  EXPECT_FALSE(item.active);
}

TEST_F(FlyingLootTest, StraightUpFlightMovesOnlyItsY) {
  TMox_GushItemMrg manager;
  manager.StartFromMessage(Head(0, 500, 900) + Entry(11, 0, 0, 500, 600));
  TMox_GushItem& item = *manager.items[0];
  item.speed = 100;
  // The values are total flight times, while the clock moves 500 ms per round: at 100 pixels a
  // second, 1500 ms give y 750.
  for (uint32_t ms : {500u, 1000u, 1500u}) {
    Advance(500);
    item.Step();
    EXPECT_EQ(item.x, 500) << ms;
    EXPECT_EQ(item.y, 900 - static_cast<int32_t>(ms / 10)) << ms;
  }
  // After 3100 ms the path would be 310 pixels, but the item is set on its target at 600, not at
  // 590.
  Advance(1600);
  item.Step();
  EXPECT_TRUE(item.landed);
  EXPECT_EQ(item.y, 600);
}

TEST_F(FlyingLootTest, ItemsLandOnTheirTargetsInEveryDirection) {
  // Whatever the random speed and apex, every item lands exactly on its target and turns into a ground
  // item; the manager then frees itself.
  RandSeed = 12345;
  std::string body = Head(0, 3000, 3000);
  // The targets cover the level, upright and slanting directions, one point beside the origin and
  // one 1000 pixels away.
  const int32_t targets[][2] = {{3200, 3000}, {2800, 3000}, {3000, 3200}, {3000, 2800}, {3150, 3100},
                                {2850, 2900}, {3010, 2700}, {2990, 3300}, {3002, 3001}, {4000, 3001}};
  for (const auto& t : targets)
    body += Entry(20, 0, 0, static_cast<uint16_t>(t[0]), static_cast<uint16_t>(t[1]));
  TMox_GushItemMrg& manager = TMox_GushItemMrg::CreateGlobal();
  manager.StartFromMessage(body);
  // The slowest speed, 50 pixels a second, needs 20 s for the farthest target, so 60 s are enough
  // for all of them.
  Fly(60000);
  EXPECT_EQ(Mox_GushItemMrg, nullptr);
  std::vector<std::string> expected;
  for (const auto& t : targets)
    expected.push_back("ground 20 0 0 at " + std::to_string(t[0]) + "," + std::to_string(t[1]));
  std::vector<std::string> landed = world_.Take();
  // The random speeds decide the order of landing, so both lists are sorted before they are
  // compared.
  std::sort(landed.begin(), landed.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(landed, expected);
}

TEST_F(FlyingLootTest, NearTargetsLandAtOnceRemovedItemsNeverAndFreedSlotsAreReused) {
  world_.chestIndex = 2;
  TMox_GushItemMrg& manager = TMox_GushItemMrg::CreateGlobal();
  manager.StartFromMessage(Head(1, 100, 100) + Entry(11, 0, 0, 103, 100) + Entry(12, 0, 0, 400, 100));
  world_.Take();
  manager.StepAll();  // 3 pixels away: a ground item at the next pass, without flying
  EXPECT_EQ(world_.Take(), std::vector<std::string>{"ground 11 0 0 at 103,100"});
  manager.StartFromMessage(Head(1, 100, 100) + Entry(13, 0, 0, 100, 400) + Entry(14, 0, 0, 100, 700));
  // The count covers the slots in use up to the highest, including freed ones: 13 goes into slot
  // 0, 12 is in slot 1 and 14 opens slot 2.
  EXPECT_EQ(manager.count, 3);  // item 13 took the freed slot 0
  EXPECT_EQ(manager.items[0]->itemId, 13);
  manager.Remove(12, 0, 400, 100, 0);  // the server took it back while it flew
  // A second removal finds nothing more and must leave the other flights alone.
  manager.Remove(12, 0, 400, 100, 0);
  world_.Take();
  Fly(20000);
  EXPECT_EQ(Mox_GushItemMrg, nullptr);
  std::vector<std::string> after = world_.Take();
  std::sort(after.begin(), after.end());
  // Item 12 is missing because it was removed in flight, and the chest is hidden when the manager
  // ends.
  EXPECT_EQ(after, (std::vector<std::string>{"ground 13 0 0 at 100,400", "ground 14 0 0 at 100,700",
                                             "npc 2 visible 0"}));
}

TEST_F(FlyingLootTest, AtMost1999SlotsAreUsed) {
  TMox_GushItemMrg manager;
  std::string body = Head(0, 0, 0);
  // Items are numbered from 1, so slot 1998 holds item 1999 and the remaining 101 entries are
  // dropped.
  for (int i = 0; i < 2100; ++i) body += Entry(static_cast<uint16_t>(i + 1), 0, 0, 1000, 1000);
  manager.StartFromMessage(body);
  EXPECT_EQ(manager.count, TMox_GushItemMrg::kMaxInUse);
  EXPECT_EQ(manager.items[1998]->itemId, 1999);
  EXPECT_EQ(manager.items[1999], nullptr);
  // With all usable slots taken, a later list is dropped too instead of replacing a flight.
  manager.StartFromMessage(Head(0, 0, 0) + Entry(5000, 0, 0, 1, 1));
  EXPECT_EQ(manager.Find(5000, 0, 1, 1, 0), -1);
}

TEST_F(FlyingLootTest, BattlesStopNewFlightsAndKeepLandedItemsOffTheGround) {
  TMox_GushItemMrg manager;
  battle_.inBattle = true;
  manager.StartFromMessage(Head(0, 100, 100) + Entry(11, 0, 0, 300, 100));
  EXPECT_EQ(manager.count, 0);
  battle_.inBattle = false;
  // The target is 3 pixels away, so the item is due on the first pass, by which time the battle
  // has begun.
  manager.StartFromMessage(Head(0, 100, 100) + Entry(11, 0, 0, 103, 100));
  battle_.inBattle = true;
  manager.StepAll();
  EXPECT_TRUE(world_.Take().empty());
  // The slot is freed although no ground item was made, so the item is lost and not kept for after
  // the battle.
  EXPECT_FALSE(manager.items[0]->active);
}

TEST_F(FlyingLootTest, DrawListTakesTheItemsInViewByTheSceneMode) {
  TMox_GushItemMrg manager;
  manager.StartFromMessage(Head(0, 1000, 1000) + Entry(11, 0, 0, 2000, 1000));
  TMox_GushItem& item = *manager.items[0];
  struct Case {
    int32_t mode, x, y;
    bool listed;
  };
  // The points sit on the edges of the view at (1000, 1000). On the tile map x counts from 986 to
  // 1813, with 985 and 1814 outside; the scene map still takes 982 and the house 1817, four pixels
  // more on each side. Battle and dice list nothing even for a point inside.
  for (const Case& c :
       {Case{smTileMap, 986, 986, true}, Case{smTileMap, 985, 1000, false}, Case{smTileMap, 1813, 1553, true},
        Case{smTileMap, 1814, 1000, false}, Case{smSceneMap, 982, 1557, true},
        Case{smHouse, 1817, 1000, true}, Case{smHall, 981, 1000, false}, Case{smBattle, 1000, 1000, false},
        Case{smDice, 1000, 1000, false}}) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.x) + "," + std::to_string(c.y));
    scene_.mode = c.mode;
    // The position is set directly and no step follows, so the flight cannot move the item away
    // from the edge under test.
    item.x = c.x;
    item.y = c.y;
    manager.AddToDrawList(1000, 1000);
    const std::vector<std::string> listed = world_.Take();
    EXPECT_EQ(listed.size(), c.listed ? 1u : 0u);
    if (c.listed) {
      // The recorded line has y before x.
      EXPECT_EQ(listed[0], "draw 0 " + std::to_string(c.y) + " " + std::to_string(c.x));
    }
  }
}

// The map paint pass lists the items in flight on the scene map only, and steps them after its list: a
// landed item becomes a ground item, and the pass that finds none in flight frees the manager.
TEST_F(FlyingLootTest, TheSceneMapPaintListsAndLandsTheItemsInFlight) {
  Tqo_MapCtrl view;
  view.ViewX = view.ViewY = 1000;
  // A target 3 pixels away lands at the first step, so a mode that stepped the items would show up
  // as a ground item at once.
  TMox_GushItemMrg::CreateGlobal().StartFromMessage(Head(0, 1100, 1100) + Entry(11, 0, 0, 1103, 1100));
  world_.Take();
  for (int32_t mode : {smTileMap, smHouse}) {
    scene_.mode = mode;
    view.PaintMap();
    EXPECT_TRUE(world_.Take().empty()) << mode;
  }
  scene_.mode = smSceneMap;
  view.PaintMap();
  // The item is listed at its origin, 1100, because the list is made before the step that lands
  // it.
  EXPECT_EQ(world_.Take(), (std::vector<std::string>{"draw 0 1100 1100", "ground 11 0 0 at 1103,1100"}));
  ASSERT_NE(Mox_GushItemMrg, nullptr);
  view.PaintMap();
  EXPECT_EQ(Mox_GushItemMrg, nullptr);
}

}  // namespace

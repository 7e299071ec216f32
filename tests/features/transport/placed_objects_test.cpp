// The placed-object manager: its slots and high-water mark, the placing rules of each kind, the
// footprints and blocked cells, the frame (campfire frames, the finishing sand castle removed after its
// walk, the wish tree's age and ornament runs) and the stand sign's line order.
#include "features/transport/item_npc.h"

#include <gtest/gtest.h>

#include "common/timers.h"
#include "support/scoped_global.h"

namespace {

class PlacedManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { FrameTick = 1000; }
  TDox_ItemNpcManager manager;
  ScopedGlobal<TDox_ItemNpcManager> scope{Dox_ItemNpcManager, &manager};
};

TEST_F(PlacedManagerTest, SlotsFillFromTheLowestAndTheMarkFollowsTheHighestOccupied) {
  EXPECT_EQ(manager.AddItemNpc(7, pkCampfire, 100, 100, 1, 0), 0);
  EXPECT_EQ(manager.AddItemNpc(8, pkCampfire, 100, 100, 1, 0), 1);
  EXPECT_EQ(manager.AddItemNpc(9, pkSandCastle, 100, 200, 1, 15), 2);
  EXPECT_EQ(manager.HighWater(), 3);
  // The same id of another kind is another object.
  EXPECT_EQ(manager.FindItemNpc(9, pkCampfire), -1);
  manager.RemoveItemNpc(8, pkCampfire);
  EXPECT_EQ(manager.HighWater(), 3);
  EXPECT_EQ(manager.AddItemNpc(10, pkCampfire, 0, 0, 1, 0), 1);  // the freed slot is taken again
  manager.RemoveItemNpc(9, pkSandCastle);
  EXPECT_EQ(manager.HighWater(), 2);
  manager.RemoveItemNpc(7, pkCampfire);
  manager.RemoveItemNpc(10, pkCampfire);
  EXPECT_EQ(manager.HighWater(), 0);
  // A kind that is not a placed object is never made.
  EXPECT_EQ(manager.AddItemNpc(1, 2, 0, 0, 0, 0), -1);
}

TEST_F(PlacedManagerTest, AFullManagerAddsNothing) {
  for (int32_t id = 0; id < TDox_ItemNpcManager::kSlots; ++id)
    ASSERT_EQ(manager.AddItemNpc(id, pkVendorStand, 500, 500, 1, 0), id);
  EXPECT_EQ(manager.FindFreeSlot(), -1);
  EXPECT_EQ(manager.AddItemNpc(99999, pkCampfire, 0, 0, 1, 0), -1);
  EXPECT_EQ(manager.GetItemNpc(TDox_ItemNpcManager::kSlots), nullptr);
  EXPECT_EQ(manager.GetItemNpc(-1), nullptr);
}

TEST_F(PlacedManagerTest, EachKindIsPlacedByItsOwnRule) {
  struct Case {
    const char* name;
    uint8_t kind, variant, state;
    int32_t originX, originY, sortX, sortY;
    uint8_t pictureSet;
  };
  const Case cases[] = {
      {"campfire, big fire", pkCampfire, 2, 0, 948, 1924, 1000, 2000, 2},
      {"campfire, medium fire", pkCampfire, 2, 1, 948, 1924, 1000, 2000, 3},
      {"campfire, small fire", pkCampfire, 2, 2, 948, 1924, 1000, 2000, 1},
      {"campfire, no fire keeps 2", pkCampfire, 2, 255, 948, 1924, 1000, 2000, 2},
      {"castle at 20 per cent", pkSandCastle, 1, 20, 960, 1854, 1012, 1930, 1},
      {"castle at 99 per cent", pkSandCastle, 1, 99, 960, 1854, 1012, 1930, 5},
      {"castle at 120 per cent", pkSandCastle, 1, 120, 960, 1854, 1012, 1930, 6},
      {"castle above 120 has no stage", pkSandCastle, 1, 121, 960, 1854, 1012, 1930, 0},
      {"lumbering area", pkResourceArea, 1, raLumbering, 904, 1780, 904, 2015, 0},
      {"fishing area", pkResourceArea, 9, raFishing, 968, 1975, 1000, 1975, 0},
      {"mining area", pkResourceArea, 1, raMining, 975, 1968, 975, 2000, 0},
      {"stand", pkVendorStand, 4, 0, 860, 1930, 860, 1930, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TDox_ItemNpc* o = manager.GetItemNpc(manager.AddItemNpc(5, c.kind, 1000, 2000, c.variant, c.state));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->originX, c.originX);
    EXPECT_EQ(o->originY, c.originY);
    EXPECT_EQ(o->sortX, c.sortX);
    EXPECT_EQ(o->sortY, c.sortY);
    EXPECT_EQ(o->pictureSet, c.pictureSet);
    manager.RemoveItemNpc(5, c.kind);
  }
  // The stand's goods board by style; a style outside 1..10 leaves it unset.
  TDox_ItemNpc* stand = manager.GetItemNpc(manager.AddItemNpc(6, pkVendorStand, 1000, 2000, 10, 0));
  EXPECT_EQ(stand->boardX, 860 + 168);
  EXPECT_EQ(stand->boardY, 1930 - 57);
  stand = manager.GetItemNpc(manager.AddItemNpc(7, pkVendorStand, 1000, 2000, 11, 0));
  EXPECT_EQ(stand->boardX, 0);
  // The tree's age is the 16-bit sum of the two bytes.
  const TDox_ItemNpc* tree = manager.GetItemNpc(manager.AddItemNpc(8, pkWishTree, 10, 20, 255, 46));
  EXPECT_EQ(tree->change, 301);
  EXPECT_EQ(tree->sortX, 120);
  EXPECT_EQ(tree->sortY, 340);
}

TEST_F(PlacedManagerTest, FootprintsBlockTheirPointsAndWorkAreasTheirCells) {
  manager.AddItemNpc(1, pkCampfire, 500, 500, 1, 0);
  manager.AddItemNpc(2, pkWishTree, 2000, 2000, 1, 0);
  manager.AddItemNpc(3, pkSandCastle, 1040, 1146, 1, 15);  // origin (1000, 1000): box centre (1065, 1065)
  manager.AddItemNpc(4, pkVendorStand, 3140, 3070, 1, 0);  // origin (3000, 3000): (3015, 3010)-(3265, 3140)
  struct Case {
    const char* name;
    int32_t x, y;
    bool blocked;
  };
  const Case cases[] = {
      {"on the campfire", 500, 500, false},
      {"on the wish tree", 2000, 2000, false},
      {"99 left of the castle's centre", 966, 1065, true},
      {"100 right of the castle's centre", 1165, 1065, false},
      {"100 left of the castle's centre", 965, 1065, true},
      {"the stand overlapped by one pixel", 3264 + 125 - 1 + 1, 3100, true},
      {"the stand's right edge shared", 3265 + 125, 3100, false},
      {"the stand's bottom edge shared", 3100, 3140, false},
      {"the stand overlapped from above", 3100, 3139, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(manager.IsPointBlocked(c.x, c.y), c.blocked);
  }

  // A fishing area blocks no cell, a lumbering area one 5 x 2 block, mining and farming three.
  manager.AddItemNpc(10, pkResourceArea, 800, 800, 9, raFishing);
  for (int32_t cx = 40; cx < 60; ++cx) EXPECT_FALSE(manager.IsCellInResourceArea(cx, 50));
  manager.AddItemNpc(11, pkResourceArea, 1600, 1600, 1, raLumbering);  // block at (1584 / 16, 1588 / 16)
  EXPECT_TRUE(manager.IsCellInResourceArea(99, 99));
  EXPECT_TRUE(manager.IsCellInResourceArea(103, 100));
  EXPECT_FALSE(manager.IsCellInResourceArea(104, 99));
  EXPECT_FALSE(manager.IsCellInResourceArea(99, 101));
  manager.AddItemNpc(12, pkResourceArea, 3200, 3200, 1, raMining);  // row 2: (-40, 25) and (40, 30)
  EXPECT_TRUE(manager.IsCellInResourceArea(200, 200));
  EXPECT_TRUE(manager.IsCellInResourceArea(197, 201));
  EXPECT_TRUE(manager.IsCellInResourceArea(206, 202));
  // The mining area's own footprint: the box around (origin + (30, 40)), 90 and 40 to each side.
  EXPECT_TRUE(manager.IsPointBlocked(3175 + 30 + 89, 3168 + 40));
  EXPECT_FALSE(manager.IsPointBlocked(3175 + 30 + 90, 3168 + 40));
}

TEST_F(PlacedManagerTest, AFinishingCastleLeavesAfterNineStepsOfItsOwnTick) {
  manager.AddItemNpc(3, pkSandCastle, 500, 500, 1, 100);
  manager.AddItemNpc(4, pkCampfire, 500, 500, 1, 0);
  TDox_ItemNpc* castle = manager.Find(3, pkSandCastle);
  castle->finishing = 1;
  for (int32_t step = 1; step <= 8; ++step) {
    FrameTick += 81;
    manager.Tick();
    ASSERT_NE(manager.Find(3, pkSandCastle), nullptr) << step;
    EXPECT_EQ(castle->frameCountB, 13 + step);
  }
  // Within 80 ms nothing moves.
  FrameTick += 80;
  manager.Tick();
  EXPECT_EQ(castle->frameCountB, 21);
  FrameTick += 1;
  manager.Tick();
  EXPECT_EQ(manager.FindItemNpc(3, pkSandCastle), -1);
  // The campfire after it in the slots still ticked in that frame.
  EXPECT_NE(manager.Find(4, pkCampfire), nullptr);
  EXPECT_EQ(manager.HighWater(), 2);
}

TEST_F(PlacedManagerTest, TheCampfireAnimatesItsFireAndContentFrames) {
  TDox_ItemNpc* fire = manager.GetItemNpc(manager.AddItemNpc(1, pkCampfire, 500, 500, 2, 1));
  for (int32_t step = 0; step < 4; ++step) {
    FrameTick += 121;
    manager.Tick();
  }
  // Four steps: frame A wraps at 4, frame B (count 6) stands at 4; a medium fire is 48 high.
  EXPECT_EQ(fire->frameA, 0);
  EXPECT_EQ(fire->frameB, 4);
  EXPECT_EQ(fire->sourceA.Bottom, 48);
  EXPECT_EQ(fire->sourceB.Left, 4 * 144);
}

TEST_F(PlacedManagerTest, TheWishTreeAgesOnlyWhileItGlowsAndItsRunWalksTheOrnaments) {
  TDox_ItemNpc* tree = manager.GetItemNpc(manager.AddItemNpc(1, pkWishTree, 0, 0, 255, 44));  // age 299
  FrameTick += 1001;
  manager.Tick();
  EXPECT_EQ(tree->change, 300);
  EXPECT_FALSE(tree->Glowing());
  FrameTick += 5000;
  manager.Tick();
  EXPECT_EQ(tree->change, 300);

  manager.litOrnaments = {37};
  manager.ornamentRunning = 1;
  manager.ornamentDirection = 1;
  manager.AdvanceOrnamentRun(*tree);
  EXPECT_EQ(manager.litOrnaments, (std::vector<int32_t>{38, 39, 40}));
  EXPECT_EQ(tree->frameInterval, 40);
  manager.litOrnaments = {40};
  manager.AdvanceOrnamentRun(*tree);
  EXPECT_EQ(manager.ornamentRunning, 0);
  manager.litOrnaments = {2};
  manager.ornamentRunning = 1;
  manager.ornamentDirection = 2;
  manager.AdvanceOrnamentRun(*tree);
  EXPECT_EQ(manager.litOrnaments, (std::vector<int32_t>{1, 2, 3}));
  manager.AdvanceOrnamentRun(*tree);
  EXPECT_EQ(manager.ornamentRunning, 0);
  // A new pattern lights between 1 and 39 ornaments of 1..39, or starts a run at an end.
  for (int32_t k = 0; k < 50; ++k) {
    manager.ornamentRunning = 0;
    manager.NewOrnamentPattern(*tree);
    ASSERT_FALSE(manager.litOrnaments.empty());
    for (const int32_t n : manager.litOrnaments) ASSERT_TRUE(n >= 1 && n <= 39);
    if (manager.ornamentRunning != 0) {
      ASSERT_EQ(manager.litOrnaments.size(), 1u);
      EXPECT_EQ(manager.litOrnaments[0] == 1 ? 1 : 2, manager.ornamentDirection);
    }
  }
}

TEST(PlacedStandSign, TheLinesRotateOverTheNonEmptyOnes) {
  TDox_ItemNpc stand(pkVendorStand);
  stand.signLines = {"a", "", "c", "", "e"};
  uint8_t line = 0;
  std::string shown;
  for (int32_t k = 0; k < 5; ++k) {
    line = stand.NextSignLine(line >= 4 ? 0 : static_cast<uint8_t>(line + 1));
    shown += stand.signLines[line];
  }
  EXPECT_EQ(shown,
            "cea"
            "ce");
  stand.signLines = {"", "", "", "", ""};
  EXPECT_EQ(stand.NextSignLine(3), 3);
}

}  // namespace

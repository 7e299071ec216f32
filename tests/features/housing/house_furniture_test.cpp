// The house piece store: the room slot of each house map, a full room, the work table built from the
// room and committed back in place, and the group counts of the drawer.
#include "features/housing/house_furniture.h"

#include <gtest/gtest.h>

#include "common/errors.h"

namespace {

class HouseFurnitureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HouseBuilding() = TZEB_KBuildingNPC{};
    ResetHouseDrawer();
  }
  void TearDown() override { SetUp(); }
};

TEST_F(HouseFurnitureTest, HouseMapsHaveTheirRoomSlotsWithinTheStore) {
  const struct {
    int32_t map;
    int32_t slot;
  } cases[] = {{23000, 0},  {24000, 1}, {23059, 118}, {24059, 119}, {23060, -1},
               {24099, -1}, {1005, 0},  {22999, 0},   {25001, 0}};
  for (const auto& c : cases) EXPECT_EQ(TZEB_KBuildingNPC::RoomSlotOfMap(c.map), c.slot) << c.map;
}

TEST_F(HouseFurnitureTest, RecordsFillTheFloorAndItsMirrorAndAFullFloorTakesNoMore) {
  TZEB_KBuildingNPC& building = HouseBuilding();
  building.floorIndex = TZEB_KBuildingNPC::RoomSlotOfMap(24003);
  EXPECT_EQ(building.RecordPiece(30, 1, 2, 2, 3, 1), 0);
  EXPECT_EQ(building.RecordPiece(70, 3, 4, 1, 1, 0), 1);
  EXPECT_EQ(building.CurrentCount(), 2);
  EXPECT_EQ(building.counts[0], 2);
  EXPECT_EQ(building.floors[0][1].Kind, 70) << "slot 0 mirrors the floor on show";
  EXPECT_EQ(building.PieceKind(1), 30);
  EXPECT_EQ(building.PieceKind(3), 0);
  EXPECT_THROW(building.PieceKind(121), ERangeError);
  for (int k = 2; k < 120; ++k) EXPECT_EQ(building.RecordPiece(30, 1, 1, 1, 1, 1), k);
  EXPECT_EQ(building.RecordPiece(30, 1, 1, 1, 1, 1), -1) << "a full floor: -1, 0 being a valid slot";
  building.RefreshPieceModules();
  EXPECT_TRUE(building.moduleActive[0]);
  EXPECT_FALSE(building.moduleActive[1]) << "carpets have no module";

  // The group stock counts the floor's pieces; kinds above 77 are left out.
  (*building.CurrentFloor())[5].Kind = 78;
  building.CountGroupStock();
  EXPECT_EQ(HouseDrawer().groups[7].count, 118);  // kinds 29..32
  EXPECT_EQ(HouseDrawer().groups[17].count, 1);   // the carpet, kinds 69..72

  // Re-entering: the floor comes back in its slots, the mirror with it; a map past the store has none.
  building.SnapshotFloorForReentry();
  EXPECT_EQ(building.reentryCount, 120);
  building.ClearFloor();
  EXPECT_EQ(building.CurrentCount(), 0);
  EXPECT_EQ(building.counts[0], 0);
  building.floorIndex = -1;
  EXPECT_EQ(building.CurrentFloor(), nullptr);
  EXPECT_EQ(building.RecordPiece(30, 1, 1, 1, 1, 1), -1);
}

}  // namespace

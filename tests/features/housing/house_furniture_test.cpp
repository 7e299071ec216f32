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

TEST_F(HouseFurnitureTest, TheWorkTableGathersTheRoomAndGoesBackPlaceByPlace) {
  TZEB_KBuildingNPC& building = HouseBuilding();
  building.floorIndex = TZEB_KBuildingNPC::RoomSlotOfMap(24003);
  building.rooms[7].pieces[4] = {30, 1, 2};
  building.rooms[7].pieces[9] = {31, 3, 4};
  building.BuildWorkFloor(24003);
  EXPECT_EQ(building.workFloor.count, 2);
  EXPECT_EQ(building.workFloor.pieces[1].kind, 31) << "gathered at the front";
  building.workFloor.pieces[50] = {5, 6, 7};
  building.workFloor.count = 3;
  building.CommitWorkFloor();
  EXPECT_EQ(building.CurrentRoom()->count, 3);
  EXPECT_EQ(building.PieceKind(2), 31);
  EXPECT_EQ(building.PieceKind(51), 5);
  EXPECT_EQ(building.PieceKind(10), 0);
  EXPECT_THROW(building.PieceKind(121), ERangeError);

  // A full room takes no 121st piece; the group counts follow the kinds' groups.
  building.ClearFloor();
  for (int i = 0; i < 121; ++i) building.PutPiece(i % 2 == 0 ? 30 : 40, 1, 1);
  EXPECT_EQ(building.CurrentRoom()->count, 120);
  EXPECT_EQ(HouseDrawer().SelectedKind, 30);
  HouseDrawer().groups[2] = {29, 3, 77};  // kinds 29-31
  building.CountPiecesByGroup();
  EXPECT_EQ(HouseDrawer().groups[2].count, 60);
  EXPECT_EQ(HouseDrawer().GroupOfKind(78), 0);
}

}  // namespace

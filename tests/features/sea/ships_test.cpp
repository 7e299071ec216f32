// Tests of the sea geometry helpers and the ship data tables.
#include <gtest/gtest.h>

#include <span>

#include "common/format.h"
#include "common/game_texts.h"
#include "features/sea/boat.h"
#include "features/sea/sea_geometry.h"
#include "features/sea/ship_tables.h"
#include "media/grid_geometry.h"
#include "support/sea_ship_files.h"

namespace {

std::span<const uint8_t> ShipTableSpan(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST(SeaGeometry, DirectionOfStepSectors) {
  struct Case {
    int32_t tx, ty;
    uint8_t direction;
  };
  // Borders lie 22.5 degrees either side of the axes: 41/100 is still right, 42/100 down-right.
  const Case cases[] = {{0, -100, 0}, {-100, -100, 1}, {-100, 0, 2}, {-100, 100, 3},
                        {0, 100, 4},  {100, 100, 5},   {100, 0, 6},  {100, -100, 7},
                        {100, 41, 6}, {100, 42, 5},    {0, 0, 4}};
  for (const Case& c : cases)
    EXPECT_EQ(DirectionOfStep(0, 0, c.tx, c.ty), c.direction) << c.tx << "," << c.ty;
  EXPECT_EQ(DirectionOfStep(500, 500, 600, 500), 6);
}

TEST(SeaGeometry, AngleOfStepBearings) {
  struct Case {
    int32_t tx, ty;
    uint16_t angle;
  };
  const Case cases[] = {
      {100, -100, 45},                // up-right
      {100, -1, 90},                  // the ratio 100 first fits entry 90
      {1000, -1, 0},                  // the ratio 1000 fits no entry
      {-100, 100, 225}, {0, 100, 0},  // straight down keeps 0 (it goes on the wire)
      {0, -100, 0},     {100, 0, 90}, {-100, 0, 270}, {100, 50, 116},  // right and down: 180 - 64
  };
  for (const Case& c : cases) {
    const uint8_t d = DirectionOfStep(0, 0, c.tx, c.ty);
    EXPECT_EQ(AngleOfStep(d, 0, 0, c.tx, c.ty), c.angle) << c.tx << "," << c.ty;
  }
}

TEST(SeaGeometry, TablesAndNumerals) {
  const auto& tangents = BearingTangents();
  EXPECT_EQ(tangents[1], 2);
  EXPECT_EQ(tangents[45], 100);
  EXPECT_EQ(tangents[74], 349);
  EXPECT_EQ(tangents[75], 372);
  EXPECT_EQ(tangents[89], 5729);
  EXPECT_EQ(tangents[90], 65535);
  EXPECT_DOUBLE_EQ(NegatedSines()[0], 0.0);
  EXPECT_DOUBLE_EQ(NegatedSines()[90], -1.0);
  EXPECT_NEAR(NegatedSines()[270], 1.0, 1e-12);
  EXPECT_EQ(ChineseNumeralIndex(GB("一")), 1);
  EXPECT_EQ(ChineseNumeralIndex(GB("十")), 10);
  EXPECT_EQ(ChineseNumeralIndex(GB("十一")), 0);
  EXPECT_EQ(ChineseNumeralIndex(""), 0);
  const FloatPoint ground = RotateFromView(100, 50);
  EXPECT_DOUBLE_EQ(ground.y, 100);
  EXPECT_NEAR(RotateToView(100, 100, 0).y, 50, 1e-9);
}

// The harbour mouths of the sea headquarters are regions like the gates': a pixel counts by its centre,
// so the left edge belongs to a region and the right edge does not.
TEST(SeaGeometry, ZonesOfTheHarbourMouthsFollowTheRegionRule) {
  struct Case {
    int32_t x, y, zone;
  };
  for (const Case& c : {Case{5400, 5500, 1}, Case{5459, 5600, 1}, Case{5460, 5600, 0}, Case{4800, 5950, 2},
                        Case{4939, 6000, 2}, Case{4940, 6000, 0}, Case{5250, 5339, 0}, Case{1000, 1000, 0}}) {
    EXPECT_EQ(TDox_Boat::ZoneOfPoint(c.x, c.y), c.zone) << c.x << "," << c.y;
  }
}

TEST(ShipTables, ShipItemsLoadAndLookUp) {
  const std::vector<ShipItemRecord> items =
      ReadShipItems(ShipTableSpan(ShipItemFileBytes(SampleShipItems())));
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[1].propulsion, -2);
  EXPECT_EQ(items[3].durability, 61);
  EXPECT_EQ(items[2].name.str(), GB("修补"));
  // The manager takes the last record of a code, the control window and the menu the first.
  EXPECT_EQ(FindShipItem(items, 12), 5);
  EXPECT_EQ(FindFirstShipItem(items, 12), 0);
  EXPECT_EQ(FindShipItem(items, 99), -1);
  EXPECT_EQ(FindFirstShipItem(items, 99), -1);
}

TEST(ShipTables, ShipItemCountIsClampedToTheBytes) {
  const std::string two = ShipItemFileBytes({SampleShipItems()[0], SampleShipItems()[1]}, 1000);
  EXPECT_EQ(ReadShipItems(ShipTableSpan(two)).size(), 2u);
  EXPECT_EQ(ReadShipItems(ShipTableSpan(two.substr(0, two.size() - 1))).size(), 1u);
  EXPECT_TRUE(ReadShipItems(ShipTableSpan(ShipItemFileBytes(SampleShipItems(), -5))).empty());
  EXPECT_TRUE(ReadShipItems(ShipTableSpan(std::string("\x01\x00", 2))).empty());
  EXPECT_EQ(ReadShipItems(ShipTableSpan(ShipItemFileBytes(SampleShipItems(), 3))).size(), 3u);
}

TEST(ShipTables, ServerShipsKeepAtMostFiveHundredRows) {
  const ServerShipTable table = ReadServerShips(ShipTableSpan(ServerShipFileBytes(SampleServerShips())));
  EXPECT_EQ(table.count, 2);
  EXPECT_EQ(FindServerShip(table, 100000026), 1);
  EXPECT_EQ(table.rows[1].homeX, 12700);
  EXPECT_EQ(table.rows[0].name.str(), GB("海盗船"));
  // Every row is scanned: id 0 matches the first empty row.
  EXPECT_EQ(FindServerShip(table, 0), 2);
  EXPECT_EQ(FindServerShip(table, 7), -1);

  std::vector<ServerShipFixture> many(501);
  for (size_t i = 0; i < many.size(); ++i) many[i].id = static_cast<int32_t>(i + 1);
  const ServerShipTable full = ReadServerShips(ShipTableSpan(ServerShipFileBytes(many) + "xyz"));
  EXPECT_EQ(full.count, 500);
  EXPECT_EQ(FindServerShip(full, 500), 499);
  EXPECT_EQ(FindServerShip(full, 501), -1);
  EXPECT_EQ(FindServerShip(full, 0), -1);
}

}  // namespace

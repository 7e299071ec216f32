// The world map's tables: the tile formula in extended precision (truncating toward zero below the
// origin), the three lookups of the world position table with their changes, the pages of the scenes
// and the labels' texts.
#include "common/world_map_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/place_name_tables.h"

namespace {

TEST(WorldMapTables, TheTileFormulaScalesInExtendedPrecisionAndTruncatesTowardZero) {
  struct Case {
    int32_t offset, value, expected;
  };
  // Offset and value are added first, the product is truncated, and only then is 6 taken off. The
  // expected values keep the two parts apart, so the truncated product can be read directly: 51264
  // + 65535 = 116799 gives 3655.8, hence 3655 - 6.
  const std::vector<Case> cases = {
      {0, 30000, 938 - 6},               // 938.999..., where a double product gives 939
      {25632, 1000, 827},                // scene 2000, x 1000: Trunc(26632 x 0.0313) - 6
      {-12816, 0, -401 - 6},             // -401.14 truncates up to -401, not down to -402
      {12816, -9600 - 12816, -300 - 6},  // -300.48 likewise
      {0, 0, -6},
      {51264, 65535, 3655 - 6},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WorldMapTileCoordinate(c.offset, c.value), c.expected) << c.offset << " + " << c.value;
  // The scene's offset can be negative: -19620 + 200 = -19420 gives -607.8, which truncates to
  // -607 and ends as -613.
  EXPECT_EQ(WorldMapTilePoint(9350, 100, 200).Y, WorldMapTileCoordinate(-19620, 200));
  EXPECT_EQ(WorldMapTilePoint(4321, 100, 200).X, WorldMapTileCoordinate(0, 100)) << "other ids: no offset";
}

TEST(WorldMapTables, TheLookupsReadTheTableWithTheirOwnChanges) {
  struct Case {
    int32_t scene;
    TWorldMapLookup lookup;
    bool found;
    int32_t x, y;
  };
  // Found doesn't mean visible: scene 2450 has a position for Own, but one far off the map at
  // -2000. The changes belong to one lookup each, so the same scene can be found by one and missed
  // by another: under Listed, 118 has the position that 78 has under Own, and 78 has none.
  const std::vector<Case> cases = {
      {8, TWorldMapLookup::Own, true, 1527, 62},
      {1150, TWorldMapLookup::Own, true, 35, 48},        // an "11xx" row
      {2450, TWorldMapLookup::Own, true, -2000, -2000},  // hidden
      {2450, TWorldMapLookup::Listed, true, 1491, 201},  // the listed change shows it
      {78, TWorldMapLookup::Own, true, 1375, 338},
      {78, TWorldMapLookup::Listed, false, 0, 0},  // no position for the listed points
      {78, TWorldMapLookup::Tracked, false, 0, 0},
      {118, TWorldMapLookup::Own, false, 0, 0},  // only the changes name it
      {118, TWorldMapLookup::Listed, true, 1375, 338},
      {9135, TWorldMapLookup::Listed, true, 468, -286},
      {16010, TWorldMapLookup::Own, true, -210, 106},
      {16010, TWorldMapLookup::Tracked, false, 0, 0},
      {17364, TWorldMapLookup::Listed, false, 0, 0},
      {17364, TWorldMapLookup::Tracked, true, 873, 180},
      {99999, TWorldMapLookup::Own, false, 0, 0},
  };
  for (const Case& c : cases) {
    TWorldMapSpot point{-1, -1};
    EXPECT_EQ(WorldMapPlaceOf(c.scene, c.lookup, point), c.found) << c.scene;
    // The coordinates of the rows that aren't found are only fillers, so the point is compared
    // only after a hit.
    if (c.found) {
      EXPECT_EQ(point, (TWorldMapSpot{c.x, c.y})) << c.scene;
    }
  }
}

TEST(WorldMapTables, ScenesChooseAPageOrKeepTheRow) {
  struct Case {
    int32_t scene;
    bool listed;
    int32_t column, row;
    bool keepRow;
  };
  const std::vector<Case> cases = {
      {164, true, -1, 0, false},  {14101, true, -1, 0, true}, {156, true, 0, -1, false},
      {3355, true, 0, 1, false},  {5103, true, 0, 0, true},   {5104, true, 0, 0, false},
      {66, true, 3, 1, false},    {2850, true, 3, 0, true},   {15186, true, 2, -2, false},
      {9999, false, 0, 0, false},
  };
  for (const Case& c : cases) {
    // No row expects a 7, so a column or row that the function fails to set can't pass by chance.
    int32_t column = 7, row = 7;
    bool keepRow = false;
    // A wrong answer here ends the test, since the page values below mean nothing without a listed
    // scene.
    ASSERT_EQ(WorldMapOwnPage(c.scene, column, row, keepRow), c.listed) << c.scene;
    if (!c.listed) continue;
    EXPECT_EQ(column, c.column) << c.scene;
    EXPECT_EQ(keepRow, c.keepRow) << c.scene;
    // When the row is kept, the function's row value doesn't matter and the table's 0 is a filler;
    // only the column and the flag are checked.
    if (!c.keepRow) {
      EXPECT_EQ(row, c.row) << c.scene;
    }
  }
}

TEST(WorldMapTables, EveryLabelHasItsTextAndTheUnlabelledRegionsStayOut) {
  ASSERT_EQ(WorldMapLabels().size(), 76u);
  // The set counts a region once however many labels name it. The totals fit together: 51 region
  // names less the five unlabelled ones leave the 46 expected below.
  std::set<int32_t> regions;
  for (const TWorldMapLabel& label : WorldMapLabels()) {
    EXPECT_FALSE(WorldMapLabelText(label).empty()) << static_cast<int>(label.list) << " " << label.entry;
    if (label.list == TWorldMapLabelList::Region) regions.insert(label.entry);
  }
  EXPECT_EQ(regions.size(), 46u);
  for (int32_t unlabelled : {2, 3, 15, 18, 20}) EXPECT_EQ(regions.count(unlabelled), 0u) << unlabelled;
  // A scene without a name gives an empty text and no exception.
  EXPECT_TRUE(WorldMapSceneName(321).empty());
  EXPECT_EQ(WorldRegionNames.Size(), 51u);
  EXPECT_EQ(CaveNames.Size(), 12u);
}

}  // namespace

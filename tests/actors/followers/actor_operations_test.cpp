// The shared actor operations: bag kinds, the field reader, facings, the eight points and the free-spot
// search, scene regions, forbidden name codes, item-link markers and the pet mappings.
#include <gtest/gtest.h>

#include <vector>

#include "actors/actor_hooks.h"
#include "actors/followers/actor_operations.h"
#include "actors/persons_fixture.h"
#include "common/errors.h"
#include "common/format.h"
#include "media/item_table_view.h"

namespace {

// Small functions that mostly turn numbers, bytes or positions into an answer are checked here
// against tables of cases. Those that depend on surroundings get them first: the free-spot search
// and the regions read a fake scene, and the item links read a global item table that a fixture
// fills and empties again. The facing numbers tie several of them together, since point i of the
// eight lies in the direction of facing i and the search derives its order from a facing.
TEST(BagKinds, EachKindBelongsToOneBagAtMost) {
  const auto bagOf = [](int32_t kind) {
    // All five predicates are asked for every kind, so an overlap is caught here instead of being
    // hidden by the first match. The position in the list plus one is the bag number, and 0 means
    // no bag.
    const std::vector<bool> answers{IsFirstBagKind(kind), IsSecondBagKind(kind), IsThirdBagKind(kind),
                                    IsFourthBagKind(kind), IsFifthBagKind(kind)};
    int32_t bag = 0;
    for (size_t i = 0; i < answers.size(); ++i) {
      if (!answers[i]) continue;
      EXPECT_EQ(bag, 0) << "kind " << kind << " in two bags";
      bag = static_cast<int32_t>(i) + 1;
    }
    return bag;
  };
  const struct {
    int32_t kind;
    int32_t bag;
  } cases[] = {{0, 1},  {9, 1},  {10, 2}, {17, 2}, {18, 3},  {33, 3},  {34, 4},  {35, 3},
               {39, 3}, {40, 5}, {42, 5}, {43, 5}, {44, 3},  {45, 4},  {46, 3},  {47, 3},
               {48, 0}, {49, 0}, {50, 5}, {51, 0}, {255, 0}, {256, 1}, {298, 5}, {-214, 5}};
  // The low byte decides: 256 counts as 0 and lands in bag 1, while 298 and -214 both count as 42
  // and land in bag 5.
  for (const auto& c : cases) EXPECT_EQ(bagOf(c.kind), c.bag) << c.kind;
  // The results are dropped on purpose: this pass runs the overlap check inside bagOf for every
  // byte value, including those absent from the table.
  for (int32_t kind = 0; kind < 256; ++kind) bagOf(kind);
  EXPECT_TRUE(IsKind42(42));
  EXPECT_TRUE(IsKind42(256 + 42));
  EXPECT_FALSE(IsKind42(43));
}

TEST(ByteStringToIntAt, ReadsFourBytesAtAOneBasedPositionAndRefusesToRunPastTheEnd) {
  const std::string text("\x01\xFE\xFF\xFF\xFF\x7F", 6);
  // Bytes are read low byte first. Position 2 gives FE FF FF FF, which is -2, and position 3 gives
  // FF FF FF 7F. Position 4 would need a seventh byte, and position 0 lies before the text.
  EXPECT_EQ(ByteStringToIntAt(text, 2), -2);
  EXPECT_EQ(ByteStringToIntAt(text, 3), 0x7FFFFFFF);
  EXPECT_THROW(ByteStringToIntAt(text, 4), ERangeError);
  EXPECT_THROW(ByteStringToIntAt(text, 0), ERangeError);
}

TEST(FacingToward, SectorsOfFortyFiveDegreesCentredOnTheirDirections) {
  const struct {
    int32_t x1, y1, x2, y2;
    uint8_t facing;
  } cases[] = {{0, 0, 0, 10, 4},    {0, 0, 10, 0, 6},    {0, 0, -10, -10, 1}, {5, 5, 5, 5, 4},
               {0, 0, 0, -10, 0},   {0, 0, -10, 10, 3},  {0, 0, 10, 10, 5},   {0, 0, 10, -10, 7},
               {0, 0, 100, -41, 6}, {0, 0, 100, -42, 7}, {0, 0, -10, 0, 2}};
  // Facing 0 points toward smaller y, and the numbers go on through smaller x. A sector ends 22.5
  // degrees from its centre: 41 over 100 is about 22.3 degrees and stays in 6, 42 over 100 is
  // about 22.8 and becomes 7. Two equal points give 4.
  for (const auto& c : cases) {
    EXPECT_EQ(FacingToward(c.x1, c.y1, c.x2, c.y2), c.facing) << c.x2 << "," << c.y2;
  }
}

TEST(EightPointsAround, PointsLieOnTheGroundCircleSeenThroughTheTilt) {
  // Ground (100, 200); the diagonal offset is 21.2, rounded to 21; y is halved on the way back.
  const TEightPoints p = EightPointsAround(100, 100, 30);
  const std::vector<int32_t> xs(p.x.begin(), p.x.end());
  const std::vector<int32_t> ys(p.y.begin(), p.y.end());
  EXPECT_EQ(xs, (std::vector<int32_t>{100, 79, 70, 79, 100, 121, 130, 121}));
  // Halving drops the remainder: ground y 179 becomes 89 and 221 becomes 110, so the diagonal
  // points lie 11 above the centre but 10 below it.
  EXPECT_EQ(ys, (std::vector<int32_t>{85, 89, 100, 110, 115, 110, 100, 89}));
}

class FreeSpotTest : public ::testing::Test {
 protected:
  PersonsWorld world;
};

TEST_F(FreeSpotTest, PointsAreTriedInTheFacingsOrderAndTheFirstFreeOneWins) {
  world.scene.mode = smSceneMap;
  const TEightPoints p = EightPointsAround(1000, 1000, 90);
  for (int32_t i = 0; i < 8; ++i) {
    // Blocked cells are keyed row first, y before x, whereas the probes compared below are x
    // first. At distance 90 the eight points fall into eight different 20-pixel cells, so blocking
    // one leaves the others free.
    if (i != 2 && i != 7) world.scene.blockedSceneCells.insert({p.y[i] / 20, p.x[i] / 20});
  }
  int32_t x = -1;
  int32_t y = -1;
  ASSERT_TRUE(FindFreeSpotAround(1000, 1000, 90, 7, x, y));
  EXPECT_EQ(x, p.x[2]);
  EXPECT_EQ(y, p.y[2]);
  // Facing 7 asks point 3 first, then 2; with 2 blocked as well it goes on through 4, 1, 5, 0, 6, 7.
  world.scene.blockedSceneCells.insert({p.y[2] / 20, p.x[2] / 20});
  // The probes of the first search must go, since the comparison below expects the eight probes of
  // one search.
  world.scene.probes.clear();
  ASSERT_TRUE(FindFreeSpotAround(1000, 1000, 90, 7, x, y));
  EXPECT_EQ(x, p.x[7]);
  std::vector<std::pair<int32_t, int32_t>> expected;
  for (int32_t i : {3, 2, 4, 1, 5, 0, 6, 7}) expected.emplace_back(p.x[i] / 20, p.y[i] / 20);
  EXPECT_EQ(world.scene.probes, expected);
}

TEST_F(FreeSpotTest, TileMapPointsInCellZeroAreNeverFree) {
  world.scene.mode = smTileMap;
  int32_t x = 7;
  int32_t y = 7;
  // The outputs start at 7, so a failed search that wrote to them would be noticed.
  EXPECT_FALSE(FindFreeSpotAround(0, 500, 10, 4, x, y));  // every point has x between -15 and 15
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 7);
  EXPECT_TRUE(FindFreeSpotAround(100, 500, 10, 4, x, y));
}

TEST_F(FreeSpotTest, HousesNeedAnOwnChildAndAWayFromItsCell) {
  world.scene.mode = smHouse;
  int32_t x = 0;
  int32_t y = 0;
  EXPECT_FALSE(FindFreeSpotAround(100, 100, 30, 4, x, y));
  // Facings run from 0 to 7. Facing 8 raises an error even in this house, where a valid facing
  // merely finds no spot.
  EXPECT_THROW(FindFreeSpotAround(100, 100, 30, 8, x, y), ERangeError);
}

TEST_F(FreeSpotTest, ScenesBelongToTheirRegions) {
  const struct {
    int32_t scene;
    int32_t region;
  } cases[] = {{1305, 13}, {2000, 2}, {9852, 98}, {9804, 7}, {1001, -1}, {10750, 107}, {8100, 81}};
  // Dividing the scene by 100 explains 1305, 9852, 10750 and 8100, but 2000, 9804 and 1001 have
  // answers of their own. A plain division would therefore break them.
  for (const auto& c : cases) {
    world.scene.scene = c.scene;
    EXPECT_EQ(CurrentSceneRegion(), c.region) << c.scene;
  }
}

TEST(ForbiddenNameChar, KindsOfTheTest) {
  // With 2 as the first argument both bytes count: A1 40 is refused and A1 41 is not. With 1 the
  // first byte decides, and with 3 even the pair A1 40 passes.
  EXPECT_TRUE(IsForbiddenNameChar(2, 0xA1, 0x40));
  EXPECT_TRUE(IsForbiddenNameChar(2, 0xFC, 0x61));
  EXPECT_FALSE(IsForbiddenNameChar(2, 0xA1, 0x41));
  EXPECT_TRUE(IsForbiddenNameChar(1, 0x20, 0x99));
  EXPECT_TRUE(IsForbiddenNameChar(1, 0, 0));
  EXPECT_FALSE(IsForbiddenNameChar(1, 'a', 0));
  EXPECT_FALSE(IsForbiddenNameChar(3, 0xA1, 0x40));
}

// An item table of one definition: item 0x1234 is "Sword".
class ItemLinkTest : public ::testing::Test {
 protected:
  ItemLinkTest() : idMap(kItemIdMapEntries, 0), records(2 * kItemDefinitionBytes, 0) {
    // The map leads from an item number to a record index. Index 1 is why the name is written one
    // record length into the buffer, as a length byte followed by the letters.
    idMap[0x1234] = 1;
    const std::string name = "Sword";
    records[kItemDefinitionBytes] = static_cast<uint8_t>(name.size());
    std::copy(name.begin(), name.end(), records.begin() + kItemDefinitionBytes + 1);
    ItemTableView.idMap = idMap.data();
    ItemTableView.records = records.data();
    ItemTableView.recordCount = 2;
  }
  // The global table holds raw pointers into the vectors of this fixture. The destructor body runs
  // before the members are destroyed, so the table lets go of them while they still exist.
  ~ItemLinkTest() override { ItemTableView = TItemTableView{}; }

  static std::string Marker(uint16_t item) {
    // A marker is 6 bytes: a zero byte, the item number low byte first and three more. The zero
    // needs its explicit length, because a plain literal would give an empty string.
    return std::string("\0", 1) + static_cast<char>(item & 0xFF) + static_cast<char>(item >> 8) + "ab" + "c";
  }

  PersonsWorld world;
  std::vector<uint16_t> idMap;
  std::vector<uint8_t> records;
};

TEST_F(ItemLinkTest, MarkersBecomeBracketedNamesAndUnknownLinksVanishWhenAsked) {
  const std::string text = "see " + Marker(0x1234) + " and " + Marker(0x1234) + "!";
  const std::string sword = GB("【") + "Sword" + GB("】");
  EXPECT_EQ(ExpandItemLinkMarkers(text, false), "see " + sword + " and " + sword + "!");
  // The item is in the table both times. What makes a link unknown is its absence from the known
  // items of the hud, and the spaces around a vanished marker stay.
  EXPECT_EQ(ExpandItemLinkMarkers(text, true), "see  and !");
  world.hud.knownItems.insert(0x1234);
  EXPECT_EQ(ExpandItemLinkMarkers(text, true), "see " + sword + " and " + sword + "!");
  EXPECT_EQ(ExpandItemLinkMarkers("plain", true), "plain");
}

TEST_F(ItemLinkTest, ATruncatedMarkerEndsTheExpansionAndStaysAsItIs) {
  const std::string cut = Marker(0x1234).substr(0, 5);
  const std::string sword = GB("【") + "Sword" + GB("】");
  EXPECT_EQ(ExpandItemLinkMarkers("a" + Marker(0x1234) + "b" + cut, false), "a" + sword + "b" + cut);
}

TEST_F(ItemLinkTest, ANameHoldingAZeroByteIsNotTakenForAMarker) {
  // From its zero byte on, this name is six bytes long, just the size of a marker. Scanning the
  // inserted text again would take it for one and spoil the name.
  const std::string name("ab\0cdefg", 8);
  records[kItemDefinitionBytes] = static_cast<uint8_t>(name.size());
  std::copy(name.begin(), name.end(), records.begin() + kItemDefinitionBytes + 1);
  EXPECT_EQ(ExpandItemLinkMarkers(Marker(0x1234) + "z", false), GB("【") + name + GB("】") + "z");
}

TEST(PetMappings, MoodClassesAndTheSicknessFlag) {
  const struct {
    uint8_t value;
    int32_t mood;
  } cases[] = {{0, 3}, {24, 3}, {25, 4}, {49, 4}, {50, 0}, {75, 0}, {76, 2}, {100, 2}, {101, 0}, {255, 0}};
  // The bands are 0 to 24, 25 to 49, 50 to 75 and 76 to 100, and values above 100 share the answer
  // of the middle band. The value is widened to int so that a failure prints a number, not a
  // character.
  for (const auto& c : cases) EXPECT_EQ(MoodClassOf(c.value), c.mood) << int{c.value};
  EXPECT_TRUE(IsValueOne(1));
  EXPECT_FALSE(IsValueOne(2));
}

}  // namespace

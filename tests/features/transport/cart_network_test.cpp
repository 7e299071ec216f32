// The cart files and the network lookups: the readers keep whole records within the tables' capacities,
// the stop, station and entry lookups of a route, the segment paths taken from their records, the
// timetable's departures and the facing of a move.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "features/transport/cart_manager.h"
#include "platform/exceptions.h"
#include "support/cart_file_writers.h"

namespace {

TEST(CartFiles, ReadersKeepWholeRecordsWithinTheirTables) {
  const CartStationRecord station = MakeCartStation(3, 1, 2, 3, 4);
  const std::vector<CartStationRecord> many(201, station);
  struct Case {
    const char* name;
    std::string bytes;
    size_t kept;
    bool damaged;  // the reader says why
  };
  const std::vector<Case> cases = {
      {"no count", std::string(3, '\0'), 0, true},
      {"a negative count", CartStationFile({station, station}, -1), 0, true},
      {"the count as written", CartStationFile({station, station}), 2, false},
      {"a count past the bytes", CartStationFile({station, station}, 5), 2, true},
      {"a cut record", CartStationFile({station, station}).substr(0, 4 + 36 + 20), 1, true},
      {"bytes after the records counted", CartStationFile({station, station}, 1) + "xyz", 1, false},
      {"more than the table holds", CartStationFile(many), 200, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string damage;
    EXPECT_EQ(ParseCartStations(c.bytes, &damage).size(), c.kept);
    EXPECT_EQ(!damage.empty(), c.damaged) << damage;
  }
  const CartRouteRecord route{};
  EXPECT_EQ(ParseCartRoutes(CartRouteFile(std::vector<CartRouteRecord>(151, route))).size(), 150u);
  EXPECT_EQ(ParseCartPaths(CartPathFile(std::vector<CartPathRecord>(151, MakeCartPath(1, 1, {})))).size(),
            150u);
}

TEST(CartFiles, RouteCountsAreCutToTheirTables) {
  CartRouteRecord route{};
  route.StopCount = 31;
  route.EntryCount = 99;
  EXPECT_EQ(RouteStopCount(route), 30);
  EXPECT_EQ(RouteEntryCount(route), 30);
  route.EntryCount = -4;
  EXPECT_EQ(RouteEntryCount(route), 0);
}

class CartNetworkTest : public ::testing::Test {
 protected:
  CartNetworkFixture network;
  TDox_CartManager Manager() const {
    return TDox_CartManager(network.StationBytes(), network.RouteBytes(), network.PathBytes());
  }
};

TEST_F(CartNetworkTest, StopsStationsAndEntriesOfTheRoute) {
  const TDox_CartManager manager = Manager();
  EXPECT_EQ(manager.StationIndex(10), 2);
  EXPECT_EQ(manager.StationIndex(7), -1);
  // The start station is also the tenth stop: stop 1 counts only while at most two entries are passed.
  for (int32_t entry : {0, 1, 2}) EXPECT_EQ(manager.StopCodeOf(1, 1, entry), 1) << entry;
  for (int32_t entry : {3, 18}) EXPECT_EQ(manager.StopCodeOf(1, 1, entry), 19) << entry;
  EXPECT_EQ(manager.StopCodeOf(7, 1, 0), 0);
  // Codes 7 and 8 both belong to stop 4 (station 3, which has no record: 1).
  EXPECT_EQ(manager.StopStationCode(7, 1), 1);
  EXPECT_EQ(manager.StopStationCode(8, 1), 1);
  EXPECT_EQ(manager.StopStationCode(3, 1), 10);
  EXPECT_EQ(manager.StopStationCode(4, 1), 10);
  // Stop 2 departs at minute 25, before entry 2 (minute 30): one entry passed. Code 0 and stop 0: stop 1.
  EXPECT_EQ(manager.EntryIndexAtStop(1, 3, 0), 1);
  EXPECT_EQ(manager.EntryIndexAtStop(1, 0, 2), 1);
  EXPECT_EQ(manager.EntryIndexAtStop(1, 0, 0), 0);
  EXPECT_EQ(manager.EntryIndexAtStop(1, 0, 10), 9);
  // A stop or line outside the tables ends the notice that asked.
  EXPECT_THROW(manager.StopStationCode(0, 1), ERangeError);
  EXPECT_THROW(manager.EntryIndexAtStop(1, 61, 0), ERangeError);
  EXPECT_THROW(manager.StopCodeOf(1, 7, 0), ERangeError);
  // Lines without a route record answer softly.
  EXPECT_EQ(manager.StopCodeOf(4, 3, 0), 0);
  EXPECT_EQ(manager.StopStationCode(1, 3), 1);
}

TEST_F(CartNetworkTest, SegmentPathsComeFromTheirRecords) {
  network.paths = {MakeCartPath(1, 3, {{1, 2}, {3, 4}, {5, 6}}),
                   MakeCartPath(2, 5, {{9, 9}}),
                   MakeCartPath(2, 5, {{7, 8}, {9, 10}}),
                   MakeCartPath(5, 9, {{1, 1}}),
                   MakeCartPath(7, 1, {{1, 1}}),
                   MakeCartPath(1, 4, std::vector<std::pair<uint16_t, uint16_t>>(49, {3, 3}))};
  network.paths.back().PointCount = 60;
  network.paths.front().Points[0] = {0, 999, 999};
  const TDox_CartManager manager = Manager();
  // Points 1..3 of the record, point 0 never.
  EXPECT_EQ(manager.SegmentPath(1, 2), (std::vector<uint32_t>{1 + 65536 * 2, 3 + 65536 * 4, 5 + 65536 * 6}));
  // The later record of a segment wins; a segment or line outside the tables is skipped.
  EXPECT_EQ(manager.SegmentPath(2, 4), (std::vector<uint32_t>{7 + 65536 * 8, 9 + 65536 * 10}));
  for (int32_t segment = 0; segment < 8; ++segment) EXPECT_TRUE(manager.SegmentPath(5, segment).empty());
  // At most 49 points.
  EXPECT_EQ(manager.SegmentPath(1, 3).size(), 49u);
  EXPECT_EQ(manager.FindSegment(1, 15, 16), 8);
  EXPECT_EQ(manager.FindSegment(1, 2, 3), -1);
}

TEST(CartTimetable, RunsLeaveByTheirLinesRule) {
  EXPECT_EQ(RunDepartureMinute(1, 3), 360);
  EXPECT_EQ(RunDepartureMinute(3, 1), 150);
  EXPECT_EQ(RunDepartureMinute(5, 2), 180);
  EXPECT_THROW(RunDepartureMinute(7, 1), ERangeError);
}

TEST(CartFacing, EachFacingCoversItsEighth) {
  struct Case {
    int32_t dx, dy;
    uint8_t facing;
  };
  for (const Case& c : {Case{0, -10, 0}, Case{-10, -10, 1}, Case{-10, 0, 2}, Case{-10, 10, 3}, Case{0, 10, 4},
                        Case{10, 10, 5}, Case{10, 0, 6}, Case{10, -10, 7}, Case{0, 0, 4}, Case{10, -3, 6},
                        Case{10, -5, 7}, Case{-3, 100, 4}}) {
    EXPECT_EQ(CartFacing(100, 100, 100 + c.dx, 100 + c.dy), c.facing) << c.dx << "," << c.dy;
  }
}

TEST(CartTables, SeatsByVehicleGroup) {
  int32_t x = 0;
  int32_t y = 0;
  ASSERT_TRUE(SeatPosition(2, 1, x, y));
  EXPECT_EQ(x * 10000 + y, 491 * 10000 + 314);
  ASSERT_TRUE(SeatPosition(6, 20, x, y));
  EXPECT_EQ(x * 10000 + y, 530 * 10000 + 550);
  EXPECT_FALSE(SeatPosition(7, 1, x, y));
  EXPECT_THROW(SeatPosition(1, 21, x, y), ERangeError);
}

}  // namespace

namespace {

// The fuzz target's seeds are the writers' bytes (JICHUAN_WRITE_SEEDS=1 writes the folder again).
TEST(CartFiles, FuzzSeedsAreTheWritersBytes) {
  const char* source = std::getenv("JICHUAN_SOURCE_DIR");
  if (source == nullptr) GTEST_SKIP() << "run through ctest, which names the source folder";
  const std::filesystem::path folder = std::filesystem::path(source) / "fuzz" / "seeds" / "cart_files";
  const bool write = std::getenv("JICHUAN_WRITE_SEEDS") != nullptr;
  if (write) std::filesystem::create_directories(folder);
  for (const auto& [name, bytes] : CartFilesFuzzSeeds()) {
    if (write) std::ofstream(folder / name, std::ios::binary) << bytes;
    std::ifstream file(folder / name, std::ios::binary);
    const std::string stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(stored, bytes) << name;
  }
}

}  // namespace

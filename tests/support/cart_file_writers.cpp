// Fixture writers of the public transport's cart files.
#include "support/cart_file_writers.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "support/role_fixtures.h"

namespace {

// Lays cart stations, routes and paths out as binary files, each a 4-byte count followed by the
// raw records, and builds a small sample network in that format. The count can be overridden, so a
// file may claim more or fewer records than it holds. The network is written under a root's dat
// folder or joined into fuzz inputs. Vehicle pictures are made separately, by a drawer the caller
// may supply.
template <typename Record>
std::string CountedFile(const std::vector<Record>& records, std::optional<int32_t> count) {
  const int32_t stored = count.value_or(static_cast<int32_t>(records.size()));
  std::string bytes(4 + records.size() * sizeof(Record), '\0');
  std::memcpy(bytes.data(), &stored, 4);
  // An empty vector may hand out a null pointer, which memcpy must not get even for zero bytes.
  if (!records.empty()) std::memcpy(bytes.data() + 4, records.data(), records.size() * sizeof(Record));
  return bytes;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  // ofstream doesn't create folders, so the parent has to exist before the file is opened.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

std::string CartStationFile(const std::vector<CartStationRecord>& records, std::optional<int32_t> count) {
  return CountedFile(records, count);
}

std::string CartRouteFile(const std::vector<CartRouteRecord>& records, std::optional<int32_t> count) {
  return CountedFile(records, count);
}

std::string CartPathFile(const std::vector<CartPathRecord>& records, std::optional<int32_t> count) {
  return CountedFile(records, count);
}

CartStationRecord MakeCartStation(uint16_t code, uint16_t stopAX, uint16_t stopAY, uint16_t landAX,
                                  uint16_t landAY) {
  CartStationRecord record{};
  record.StationCode = code;
  record.StopAX = stopAX;
  record.StopAY = stopAY;
  // Stop B and landing B lie 50 further along x than their A points, with the same y.
  record.StopBX = static_cast<uint16_t>(stopAX + 50);
  record.StopBY = stopAY;
  record.LandAX = landAX;
  record.LandAY = landAY;
  record.LandBX = static_cast<uint16_t>(landAX + 50);
  record.LandBY = landAY;
  return record;
}

CartPathRecord MakeCartPath(uint8_t line, uint8_t segment,
                            const std::vector<std::pair<uint16_t, uint16_t>>& points) {
  CartPathRecord record{};
  record.Line = line;
  record.Segment = segment;
  record.PointCount = static_cast<uint8_t>(points.size());
  // Points start at slot 1 and slot 0 stays zero: three points fill slots 1 to 3. The bound ends
  // the copy at slot 49.
  for (size_t i = 0; i < points.size() && i + 1 < 50; ++i) {
    record.Points[i + 1].X = points[i].first;
    record.Points[i + 1].Y = points[i].second;
  }
  return record;
}

CartNetworkFixture::CartNetworkFixture() {
  stations = {MakeCartStation(1, 1000, 1000, 1000, 1100), MakeCartStation(10, 3000, 1000, 3000, 1100),
              MakeCartStation(2, 5000, 1000, 5000, 1100)};
  CartRouteRecord route{};
  // The line is a loop that starts and ends at code 1.
  const uint16_t codes[10] = {1, 10, 2, 3, 18, 4, 19, 5, 17, 1};
  route.StopCount = 10;
  for (int32_t k = 1; k <= 10; ++k) {
    route.Stops[k - 1].StationCode = codes[k - 1];
    // Stops are 20 minutes apart with a 5-minute halt: the third arrives at 40 and departs at 45.
    route.Stops[k - 1].ArriveMinute = 20 * (k - 1);
    route.Stops[k - 1].DepartMinute = 20 * (k - 1) + 5;
  }
  route.EntryCount = 18;
  const std::vector<TLineEntry>& entries = LineEntryTable(1);
  for (int32_t j = 1; j <= 18; ++j) {
    CartRouteEntry& entry = route.Entries[j - 1];
    // Segment numbers count from 1, so the table index is one less.
    entry.SceneId = LineSegmentTable(1)[entries[static_cast<size_t>(j - 1)].Segment - 1u].SceneId;
    // Entry 1 falls at minute 10, between the first stop's departure at 5 and the second's arrival
    // at 20.
    entry.EnterMinute = static_cast<uint16_t>(20 * j - 10);
    entry.EnterX = static_cast<uint16_t>(100 * j);
    entry.EnterY = 200;
  }
  routes = {route};
  paths = {MakeCartPath(1, 1, {{1000, 1000}, {1600, 1000}, {2200, 1000}}),
           MakeCartPath(1, 2, {{100, 200}, {700, 200}})};
}

void CartNetworkFixture::Write(const std::string& root) const {
  const std::filesystem::path dat = std::filesystem::path(root) / "dat";
  WriteFile(dat / "CartSta.dat", StationBytes());
  WriteFile(dat / "CartRoot.dat", RouteBytes());
  WriteFile(dat / "CartPath.dat", PathBytes());
}

std::string CartFilesFuzzInput(const std::string& stations, const std::string& routes,
                               const std::string& paths) {
  const auto records = [](const std::string& file, size_t size) {
    // The number comes from the file's length, not its stored count; a file too short to hold a
    // count gives 0.
    return static_cast<char>(file.size() < 4 ? 0 : (file.size() - 4) / size);
  };
  // Two record numbers lead the input, for stations and routes; the path file is whatever follows
  // those two files.
  return std::string{records(stations, sizeof(CartStationRecord)), records(routes, sizeof(CartRouteRecord))} +
         stations + routes + paths;
}

std::vector<std::pair<std::string, std::string>> CartFilesFuzzSeeds() {
  const CartNetworkFixture network;
  // An overridden count leaves the lead bytes alone: three stations stored as 9 still lead with 3.
  return {
      {"standard", CartFilesFuzzInput(network.StationBytes(), network.RouteBytes(), network.PathBytes())},
      {"counts_past_the_bytes",
       CartFilesFuzzInput(CartStationFile(network.stations, 9), CartRouteFile(network.routes, 150),
                          CartPathFile(network.paths, 200))},
      {"negative_counts",
       CartFilesFuzzInput(CartStationFile(network.stations, -1), CartRouteFile(network.routes, -7),
                          CartPathFile(network.paths, -1))},
      {"counts_only", CartFilesFuzzInput(CartStationFile({}), CartRouteFile({}), CartPathFile({}))},
  };
}

std::vector<MrgFixtureEntry> VehicleFigureEntries() {
  return VehicleFigureEntries([](uint16_t width, uint16_t height, uint16_t colour) {
    return MakeSolidFigurePart(8, width, height, colour).Bytes();
  });
}

std::vector<MrgFixtureEntry> VehicleFigureEntries(const FigureDrawer& draw) {
  struct VehicleLook {
    const char* figure;
    uint16_t colour;
  };
  // Brown carriages, the ferry dark blue.
  static constexpr VehicleLook kLooks[] = {{"42104", 0x8A22}, {"42106", 0x6180}, {"20605", 0x2129}};
  std::vector<MrgFixtureEntry> entries;
  for (const VehicleLook& look : kLooks) {
    // One drawing serves both actions of a figure, so the three looks give six entries.
    const std::string frames = draw(120, 80, look.colour);
    for (const char* action : {"s", "w"})
      entries.push_back({std::string("role\\") + look.figure + action + ".cp", frames});
  }
  return entries;
}

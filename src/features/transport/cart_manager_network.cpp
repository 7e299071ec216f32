// The transport manager's network data: the three cart files and the lookups on stations, routes and
// segment paths.
#include <cstring>

#include "features/transport/cart_manager.h"
#include "media/resource_root.h"
#include "platform/data_files.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"

namespace {

// The records of a cart file: none for a missing file (which DataFileExists names); a file whose bytes
// the reader finds damaged is named too, and keeps the whole records it holds.
template <typename Record>
std::vector<Record> ReadCartFile(std::string_view gameName,
                                 std::vector<Record> (*parse)(std::string_view, std::string*)) {
  // The game name is appended to ResourceRoot as it stands, so ResourceRoot has to be set before a
  // manager is made by the default constructor.
  const std::string name = ResourceRoot + std::string(gameName);
  if (!DataFileExists(name)) return {};
  const std::vector<uint8_t> bytes = ReadWholeFile(name);
  std::string damage;
  std::vector<Record> records =
      parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &damage);
  // The parser reports damage through the string and still returns records, so a damaged file is
  // noted while its readable part stays in use.
  if (!damage.empty()) NoteUnreadableFile(name, damage);
  return records;
}

const CartRouteRecord& EmptyRoute() {
  static const CartRouteRecord empty{};
  return empty;
}

// The stop number of a position code (standing at or last left), checked against the route's 30 stops.
int32_t StopOfCode(int32_t positionCode) {
  // Odd codes stand at a stop and even codes have left it: 3 gives 1 + 1 = 2, and 4 gives 2 + 0 =
  // 2. Code 0 gives stop 0 and is refused.
  const int32_t k = positionCode / 2 + positionCode % 2;
  if (k < 1 || k > CartRouteRecord::kMaxStops) throw ERangeError();
  return k;
}

}  // namespace

TDox_CartManager::TDox_CartManager() {
  LoadStationsAndRoutes();
  LoadPaths();
}

TDox_CartManager::TDox_CartManager(std::string_view stations, std::string_view routes,
                                   std::string_view paths) {
  LoadTables(stations, routes, paths);
}

void TDox_CartManager::LoadStationsAndRoutes() {
  Stations = ReadCartFile("dat\\CartSta.dat", ParseCartStations);
  Routes = ReadCartFile("dat\\CartRoot.dat", ParseCartRoutes);
}

void TDox_CartManager::LoadPaths() {
  for (int32_t line = 1; line <= kCartLines; ++line) {
    // Each line gets one empty path per segment of its table before any record is stored, because
    // StoreLinePath drops a segment number beyond this size. A segment without a record keeps an
    // empty path.
    Paths[static_cast<size_t>(line - 1)].assign(LineSegmentTable(line).size(), {});
  }
  for (const CartPathRecord& record : ReadCartFile("dat\\CartPath.dat", ParseCartPaths))
    StoreLinePath(record);
}

void TDox_CartManager::LoadTables(std::string_view stations, std::string_view routes,
                                  std::string_view paths) {
  Stations = ParseCartStations(stations);
  Routes = ParseCartRoutes(routes);
  for (int32_t line = 1; line <= kCartLines; ++line) {
    Paths[static_cast<size_t>(line - 1)].assign(LineSegmentTable(line).size(), {});
  }
  for (const CartPathRecord& record : ParseCartPaths(paths)) StoreLinePath(record);
}

void TDox_CartManager::StoreLinePath(const CartPathRecord& record) {
  // Records for an unknown line or segment are skipped without an error, so the remaining records
  // still load.
  if (record.Line < 1 || record.Line > kCartLines) return;
  std::vector<std::vector<uint32_t>>& line = Paths[static_cast<size_t>(record.Line - 1)];
  if (record.Segment < 1 || record.Segment > line.size()) return;
  const int32_t count = std::min<int32_t>(record.PointCount, CartPathRecord::kMaxPoints);
  std::vector<uint32_t> points;
  points.reserve(static_cast<size_t>(count));
  for (int32_t i = 1; i <= count; ++i) {
    const CartPathPoint& point = record.Points[i];
    // Both coordinates share one number: x 300, y 200 becomes 300 + 65536 × 200 = 13107500.
    // Splitting it again works only while x stays below 65536.
    points.push_back(static_cast<uint32_t>(point.X) + 65536u * point.Y);
  }
  // Segment numbers in the file count from 1, while FindSegment and SegmentPath count from 0. A
  // later record for the same segment replaces the earlier one.
  line[record.Segment - 1u] = std::move(points);
}

int32_t TDox_CartManager::StationIndex(int32_t stationCode) const {
  for (size_t i = 0; i < Stations.size(); ++i) {
    if (Stations[i].StationCode == stationCode) return static_cast<int32_t>(i) + 1;
  }
  return -1;
}

const CartStationRecord* TDox_CartManager::StationRecord(int32_t stationCode) const {
  const int32_t m = StationIndex(stationCode);
  // The pointer leads into Stations, so it must not be kept across a reload of the tables.
  return m < 0 ? nullptr : &Stations[static_cast<size_t>(m - 1)];
}

const CartRouteRecord& TDox_CartManager::Route(int32_t line) const {
  if (line < 1 || line > kCartLines) throw ERangeError();
  return static_cast<size_t>(line) <= Routes.size() ? Routes[static_cast<size_t>(line - 1)] : EmptyRoute();
}

int32_t TDox_CartManager::StopStationCode(int32_t positionCode, int32_t line) const {
  const int32_t k = StopOfCode(positionCode);
  const int32_t station = Route(line).Stops[k - 1].StationCode;
  // A stop whose station has no record falls back to station code 1.
  return StationIndex(station) == -1 ? 1 : station;
}

int32_t TDox_CartManager::StopCodeOf(int32_t stationCode, int32_t line, int32_t entryIndex) const {
  const CartRouteRecord& route = Route(line);
  const int32_t stops = RouteStopCount(route);
  for (int32_t k = 1; k <= stops; ++k) {
    if (route.Stops[k - 1].StationCode != stationCode) continue;
    // A station can be listed both first and later on a route. Once more than two entries are
    // passed, the first stop no longer matches: with the station at stops 1 and 7, entry index 3
    // gives 2 × 7 - 1 = 13, while entry index 0 gives 1.
    if (k == 1 && entryIndex > 2) continue;
    return 2 * k - 1;
  }
  // No stop has code 0, so it tells the caller that the station was not matched.
  return 0;
}

// Counts the scene entries the vehicle has passed when it departs from a stop. A nonzero position
// code decides the stop, then a nonzero stop number; with both 0 it is stop 1.
int32_t TDox_CartManager::EntryIndexAtStop(int32_t line, int32_t positionCode, int32_t stopNumber) const {
  int32_t k = 1;
  if (positionCode != 0) {
    k = positionCode / 2 + positionCode % 2;
  } else if (stopNumber != 0) {
    k = stopNumber;
  }
  if (k < 1 || k > CartRouteRecord::kMaxStops) throw ERangeError();
  const CartRouteRecord& route = Route(line);
  const int32_t departs = route.Stops[k - 1].DepartMinute;
  const int32_t entries = RouteEntryCount(route);
  for (int32_t i = 1; i <= entries; ++i) {
    // The first entry later than the departure ends the count, which relies on entries in rising
    // order of minute. With entries at 5, 12 and 20 and a departure at 12, the third is the first
    // later one and the result is 2; an entry at the very same minute counts as passed.
    if (departs < route.Entries[i - 1].EnterMinute) return i - 1;
  }
  return entries;
}

int32_t TDox_CartManager::FindSegment(int32_t line, int32_t fromNode, int32_t toNode) const {
  const std::vector<TLineSegment>& segments = LineSegmentTable(line);
  for (size_t i = 0; i < segments.size(); ++i) {
    // Direction matters: a segment from node 2 to node 3 does not answer a search from 3 to 2.
    if (segments[i].FromNode == fromNode && segments[i].ToNode == toNode) return static_cast<int32_t>(i);
  }
  return -1;
}

const std::vector<uint32_t>& TDox_CartManager::SegmentPath(int32_t line, int32_t segment) const {
  if (line < 1 || line > kCartLines) throw ERangeError();
  const std::vector<std::vector<uint32_t>>& paths = Paths[static_cast<size_t>(line - 1)];
  // The -1 of FindSegment is refused here, so a caller must test for it before asking for the
  // path.
  if (segment < 0 || static_cast<size_t>(segment) >= paths.size()) throw ERangeError();
  return paths[static_cast<size_t>(segment)];
}

// The children's route tables.
#include "actors/children/child_route.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "common/format.h"
#include "common/logs.h"
#include "media/resource_root.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/streams.h"

// Reads two count-prefixed binary files into tables and answers route and position questions from
// them. A route code is split into map, route number and direction digit, the first matching
// record is taken, and its waypoints are put in walking order before distances are summed. City
// points are first filtered into one list per city entry, and the position found is an index into
// that list. The load must therefore finish with BuildCityLists before a city position is asked
// for.
static_assert(std::endian::native == std::endian::little, "the route records are read in place");

namespace {

std::unique_ptr<TChild_Route> childRouteOwner;

// The 16-bit count at the front and whether `count` records of `recordBytes` follow it.
bool CountFits(const std::vector<uint8_t>& bytes, size_t recordBytes, uint16_t& count) {
  count = 0;
  // No bytes at all pass as a table of zero records, which is how a missing or unreadable file
  // gets through; a single byte cannot hold the count and is refused.
  if (bytes.size() < 2) return bytes.empty();
  count = static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
  // Whole records are counted by division, so a trailing partial record is not counted: 200 bytes
  // with 86-byte records give 198 / 86 = 2, and a count of 3 is refused.
  return (bytes.size() - 2) / recordBytes >= count;
}

// The file's bytes, empty when it does not exist or cannot be read (logged).
std::vector<uint8_t> ReadRouteFile(const std::string& name) {
  if (!DataFileExists(name)) return {};
  try {
    return ReadWholeFile(name);
  } catch (const std::exception& e) {
    WriteErrorLog(Format("%s: %s", name.c_str(), e.what()));
    return {};
  }
}

// A route code taken apart: the map code, the route number and the direction digit.
void DecodeRouteCode(uint16_t code, uint16_t& map, uint8_t& route, uint8_t& direction) {
  // These four codes do not follow the general pattern; 9851 gives map 9852, route 5, direction 1.
  if (code == 9811 || code == 9812 || code == 9851 || code == 9852) {
    map = 9852;
    route = static_cast<uint8_t>((code % 100) / 10);
  } else {
    // The hundreds select the map and the tens the route: 642 gives map 6000, route 4, direction
    // 2, so its waypoints are walked in reverse.
    map = static_cast<uint16_t>((code / 100) * 1000);
    route = static_cast<uint8_t>((code / 10) % 10);
  }
  direction = static_cast<uint8_t>(code % 10);
}

// The waypoints in walking order: stored order for direction 1, reversed for any other digit.
std::array<ChildRoutePoint, 20> WalkingOrder(const ChildRouteRecord& record, uint8_t direction) {
  std::array<ChildRoutePoint, 20> points = record.waypoints;
  if (direction != 1) std::reverse(points.begin(), points.end());
  return points;
}

struct CityRouteRow {
  uint16_t city, first, second, third;
};
// The first column is the key and is compared whole; the others are route codes for
// DecodeRouteCode. A road can serve both its ends: 3000 lists 342's neighbour 311 forwards, while
// 9000 lists 112, which is route 1 of map 1000 walked in reverse.
constexpr CityRouteRow kCityRoutes[] = {
    {1000, 121, 642, 691},    {2000, 241, 521, 551}, {3000, 311, 312, 371}, {4000, 421, 342, 371},
    {5000, 531, 532, 551},    {6000, 631, 632, 691}, {7000, 731, 811, 861}, {8000, 821, 822, 861},
    {9000, 931, 112, 691},    {9151, 531, 532, 551}, {9350, 531, 532, 551}, {9351, 311, 312, 371},
    {9352, 631, 632, 691},    {9353, 531, 532, 551}, {9354, 631, 632, 691}, {9355, 631, 632, 691},
    {9852, 9811, 9812, 9851},
};

}  // namespace

TChild_Route* Child_Route = nullptr;

void CreateChildRoute() {
  childRouteOwner = std::make_unique<TChild_Route>();
  childRouteOwner->LoadFiles();
  // The global is set only after loading, so a first caller that sees it non-null finds the tables
  // filled.
  Child_Route = childRouteOwner.get();
}

void FreeChildRoute() {
  // Cleared before the object is destroyed, so the global does not point at a freed table.
  Child_Route = nullptr;
  childRouteOwner.reset();
}

int64_t ChildWalkDistance(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2) {
  const int64_t dx = x2 > x1 ? x2 - x1 : x1 - x2;
  const int64_t dy = y2 > y1 ? y2 - y1 : y1 - y2;
  const int64_t square = dx * dx + dy * dy;
  // The floating-point root is only an estimate; the two loops correct it to the exact integer
  // part. Offsets 3 and 4 give 5, offsets 1 and 1 give 1.
  auto root = static_cast<int64_t>(std::sqrt(static_cast<double>(square)));
  while (root * root > square) --root;
  while ((root + 1) * (root + 1) <= square) ++root;
  return root;
}

void TChild_Route::LoadFiles() {
  const std::string lineName = ResourceRoot + "dat\\ChildLine.dat";
  const std::string cityName = ResourceRoot + "dat\\CityChild.dat";
  if (!LoadRoutes(ReadRouteFile(lineName)))
    WriteErrorLog(Format("%s: fewer routes than its count, not read", lineName.c_str()));
  if (!LoadCityPoints(ReadRouteFile(cityName)))
    WriteErrorLog(Format("%s: fewer city points than its count, not read", cityName.c_str()));
  // Runs even after a refused file: the empty point table then empties the city lists too.
  BuildCityLists();
}

bool TChild_Route::LoadRoutes(const std::vector<uint8_t>& bytes) {
  // The table is emptied before the check, so a refused file leaves no earlier routes behind.
  RouteCount = 0;
  Routes.clear();
  uint16_t count = 0;
  if (!CountFits(bytes, sizeof(ChildRouteRecord), count)) return false;
  Routes.resize(count);
  // With a count of 0 the byte vector may be empty, and its data pointer must not be advanced by
  // 2.
  if (count > 0) std::memcpy(Routes.data(), bytes.data() + 2, count * sizeof(ChildRouteRecord));
  RouteCount = count;
  return true;
}

bool TChild_Route::LoadCityPoints(const std::vector<uint8_t>& bytes) {
  CityEntryCount = 0;
  CityPoints.clear();
  uint16_t count = 0;
  if (!CountFits(bytes, kCityPointsPerEntry * sizeof(CityWalkPoint), count)) return false;
  CityPoints.resize(static_cast<size_t>(count) * kCityPointsPerEntry);
  if (count > 0) std::memcpy(CityPoints.data(), bytes.data() + 2, CityPoints.size() * sizeof(CityWalkPoint));
  CityEntryCount = count;
  return true;
}

void TChild_Route::BuildCityLists() {
  for (std::vector<CityWalkPoint>& list : CityLists) list.clear();
  const int32_t entries = std::min<int32_t>(CityEntryCount, kChildCityCount);
  for (int32_t e = 0; e < entries; ++e) {
    for (int32_t i = 0; i < kCityPointsPerEntry; ++i) {
      const CityWalkPoint& point = CityPoints[static_cast<size_t>(e * kCityPointsPerEntry + i)];
      // Dropped points close the gap, so an index into a city list is not the point's index in the
      // file.
      if (point.scene != 0 && point.x != 0) CityLists[static_cast<size_t>(e)].push_back(point);
    }
  }
}

// The first matching record wins. The direction is set even when nothing matches, and the returned
// pointer goes stale once Routes is reloaded.
const ChildRouteRecord* TChild_Route::FindRoute(uint16_t code, uint8_t& direction) const {
  uint16_t map = 0;
  uint8_t route = 0;
  DecodeRouteCode(code, map, route, direction);
  for (const ChildRouteRecord& record : Routes)
    if (record.mapCode == map && record.routeNumber == route) return &record;
  return nullptr;
}

ChildRoute TChild_Route::GetRoute(uint16_t code) const {
  ChildRoute result;
  uint8_t direction = 0;
  const ChildRouteRecord* record = FindRoute(code, direction);
  if (record == nullptr) return result;
  result.record = *record;
  result.record.waypoints = WalkingOrder(*record, direction);
  result.direction = direction;
  return result;
}

bool TChild_Route::RouteWalkPosition(uint16_t code, uint8_t elapsed, uint8_t& position) const {
  position = 0;
  if (elapsed == 0) return false;
  uint8_t direction = 0;
  const ChildRouteRecord* record = FindRoute(code, direction);
  // An unknown code is walked as twenty zero points: the sum stays 0, so the position ends at 19
  // while the answer is false.
  const std::array<ChildRoutePoint, 20> points =
      record != nullptr ? WalkingOrder(*record, direction) : std::array<ChildRoutePoint, 20>{};
  position = 19;
  int64_t sum = 0;
  for (uint8_t k = 1; k < 20; ++k) {
    sum += ChildWalkDistance(points[k - 1].x, points[k - 1].y, points[k].x, points[k].y);
    // Integer division makes this the first waypoint more than `elapsed` whole seconds away: for 2
    // seconds the sum must reach 390, since 389 / 130 is still 2. If none is that far, 19 stands.
    if (sum / kChildWalkPerSecond > elapsed) {
      position = k;
      break;
    }
  }
  return record != nullptr;
}

bool TChild_Route::CityWalkPosition(uint8_t entry, uint8_t elapsed, uint8_t& position) const {
  position = 0;
  if (entry >= CityEntryCount || entry >= kChildCityCount) return false;
  const std::vector<CityWalkPoint>& list = CityLists[entry];
  if (list.empty()) return false;
  const size_t last = list.size() - 1;
  // An entry holds at most 100 points, so the last index, 99 at most, fits the byte.
  position = static_cast<uint8_t>(last);
  int64_t sum = 0;
  for (size_t k = 1; k <= last; ++k) {
    if (list[k - 1].scene == list[k].scene)
      sum += ChildWalkDistance(list[k - 1].x, list[k - 1].y, list[k].x, list[k].y);
    // Unlike on a road, 0 seconds is a valid question here and picks the first point at least 130
    // units along, else the last.
    if (sum / kChildWalkPerSecond > elapsed) {
      position = static_cast<uint8_t>(k);
      break;
    }
  }
  return true;
}

void TChild_Route::GetCityRouteCodes(uint16_t& city, uint16_t& second, uint16_t& third) {
  for (const CityRouteRow& row : kCityRoutes) {
    if (row.city != city) continue;
    city = row.first;
    second = row.second;
    third = row.third;
    return;
  }
  city = 0;
  second = 0;
}

// TChild_Route, the children's route tables: the road routes of dat\ChildLine.dat and the city walking
// points of dat\CityChild.dat, with the questions the walking children ask of them (which road a route
// code stands for, how far a child has come after some seconds, which roads leave a home city).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#pragma pack(push, 1)
struct ChildRoutePoint {
  uint16_t x = 0;
  uint16_t y = 0;
};

// One road route of dat\ChildLine.dat, 86 bytes.
struct ChildRouteRecord {
  uint8_t routeNumber = 0;  // 0..9
  uint16_t mapCode = 0;     // the area code: a multiple of 1000, or 9852
  // A city scene (10701, 1300, 2800, 3300, 8100) continues the walk on that city's list.
  int16_t arrivalScene = 0;
  std::array<ChildRoutePoint, 20> waypoints{};
  uint8_t lastByte = 0;  // carried along unchanged
};

// The route handed to a child: the record (waypoints in walking order) and the direction digit.
struct ChildRoute {
  ChildRouteRecord record;
  uint8_t direction = 0;
};

// One point of dat\CityChild.dat, 8 bytes; usable when both the scene code and x are non-zero.
struct CityWalkPoint {
  int32_t scene = 0;
  uint16_t x = 0;
  uint16_t y = 0;
};
#pragma pack(pop)
static_assert(sizeof(ChildRoutePoint) == 4);
static_assert(sizeof(ChildRouteRecord) == 86);
static_assert(offsetof(ChildRouteRecord, mapCode) == 1 && offsetof(ChildRouteRecord, arrivalScene) == 3);
static_assert(offsetof(ChildRouteRecord, waypoints) == 5 && offsetof(ChildRouteRecord, lastByte) == 85);
static_assert(sizeof(ChildRoute) == 87 && offsetof(ChildRoute, direction) == 86);
static_assert(sizeof(CityWalkPoint) == 8);

inline constexpr int32_t kChildCityCount = 5;
inline constexpr int32_t kCityPointsPerEntry = 100;
// Children walk 130 distance units a second.
inline constexpr int64_t kChildWalkPerSecond = 130;

class TChild_Route {
 public:
  // Empty tables; LoadFiles reads them.
  TChild_Route() = default;

  // Create: both files from dat\ under the resource root, then the city lists. A missing file leaves its
  // table empty; a file shorter than its count is refused whole (empty table, one error-log line).
  void LoadFiles();
  // The readers of the two files' bytes: false, with the table left empty, when the count announces more
  // records than the bytes hold. Bytes after the announced records are ignored.
  bool LoadRoutes(const std::vector<uint8_t>& bytes);
  bool LoadCityPoints(const std::vector<uint8_t>& bytes);
  // The usable points of entries 0..4, in file order; further entries are ignored.
  void BuildCityLists();

  // The road of the route code, waypoints in walking order; all zero for an unknown code.
  ChildRoute GetRoute(uint16_t code) const;
  // Whether the code names a road, and the waypoint (0..19) reached after `elapsed` seconds; elapsed 0
  // answers false at once.
  bool RouteWalkPosition(uint16_t code, uint8_t elapsed, uint8_t& position) const;
  // The same on the list of a city entry (0..4); a scene change between two points adds no distance.
  bool CityWalkPosition(uint8_t entry, uint8_t elapsed, uint8_t& position) const;
  // The three roads leaving a home city: the first replaces `city`. An unknown city gives 0 and 0 and
  // leaves `third` as it was.
  static void GetCityRouteCodes(uint16_t& city, uint16_t& second, uint16_t& third);

  uint16_t RouteCount = 0;
  std::vector<ChildRouteRecord> Routes;
  uint16_t CityEntryCount = 0;
  std::vector<CityWalkPoint> CityPoints;  // entry e owns points e * 100 .. e * 100 + 99
  std::array<std::vector<CityWalkPoint>, kChildCityCount> CityLists;

 private:
  const ChildRouteRecord* FindRoute(uint16_t code, uint8_t& direction) const;
};

// The one instance, made with the world scene (CreateChildRoute reads the files) and freed with it.
extern TChild_Route* Child_Route;
void CreateChildRoute();
void FreeChildRoute();

// The walking distance of two points: the integer part of the Euclidean distance, summed in 64 bits.
int64_t ChildWalkDistance(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2);

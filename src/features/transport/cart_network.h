// The public transport network: the records of the three cart files (dat\CartSta.dat, dat\CartRoot.dat,
// dat\CartPath.dat) with their readers, and the built-in tables of the six lines (segments, stops, scene
// entries, station nodes, seat positions).
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

static_assert(std::endian::native == std::endian::little, "the cart files are read as little-endian records");

#pragma pack(push, 1)
// One station of dat\CartSta.dat: where the vehicles of each line stand and where passengers get off.
struct CartStationRecord {
  uint16_t StationCode;
  uint8_t Unused[18];
  uint16_t StopAX;  // lines 1 and 5
  uint16_t StopAY;
  uint16_t StopBX;  // lines 2 and 6
  uint16_t StopBY;
  uint16_t LandAX;  // lines 1, 4 and 5
  uint16_t LandAY;
  uint16_t LandBX;  // lines 2, 3 and 6
  uint16_t LandBY;
};
static_assert(sizeof(CartStationRecord) == 36);
static_assert(offsetof(CartStationRecord, StopAX) == 20);
static_assert(offsetof(CartStationRecord, LandBY) == 34);

struct CartRouteStop {
  uint16_t StationCode;
  int32_t ArriveMinute;  // minutes after the run's departure
  int32_t DepartMinute;
};
static_assert(sizeof(CartRouteStop) == 10);

struct CartRouteEntry {
  uint16_t SceneId;
  uint16_t EnterMinute;
  uint16_t EnterX;
  uint16_t EnterY;
};
static_assert(sizeof(CartRouteEntry) == 8);

// One line's route of dat\CartRoot.dat (record number = line number).
struct CartRouteRecord {
  static constexpr int32_t kMaxStops = 30;
  static constexpr int32_t kMaxEntries = 30;
  uint8_t Unused[26];
  uint16_t StopCount;
  CartRouteStop Stops[kMaxStops];
  int32_t EntryCount;
  CartRouteEntry Entries[kMaxEntries];
};
static_assert(sizeof(CartRouteRecord) == 572);
static_assert(offsetof(CartRouteRecord, StopCount) == 26);
static_assert(offsetof(CartRouteRecord, EntryCount) == 328);
static_assert(offsetof(CartRouteRecord, Entries) == 332);

struct CartPathPoint {
  uint8_t Unused;
  uint16_t X;
  uint16_t Y;
};
static_assert(sizeof(CartPathPoint) == 5);

// One segment path of dat\CartPath.dat: points 1 .. PointCount (point 0 is never used).
struct CartPathRecord {
  static constexpr int32_t kMaxPoints = 49;
  uint8_t Line;
  uint8_t Segment;
  uint8_t Unused1;
  uint8_t PointCount;
  uint8_t Unused2[2];
  CartPathPoint Points[50];
};
static_assert(sizeof(CartPathRecord) == 256);
static_assert(offsetof(CartPathRecord, Points) == 6);
#pragma pack(pop)

// The tables' capacities: 200 stations, 150 routes, 150 path records.
constexpr int32_t kMaxCartStations = 200;
constexpr int32_t kMaxCartRoutes = 150;
constexpr int32_t kMaxCartPathRecords = 150;

// Each reader takes a 32-bit count and that many whole records; a negative count reads nothing and the
// count is cut to the table's capacity and to the whole records present. `damage`, when given, receives
// why the bytes are damaged (no count, a negative count, or fewer whole records than the count announces
// within the capacity, as in a file cut inside a record) and is left alone for whole bytes.
std::vector<CartStationRecord> ParseCartStations(std::string_view bytes, std::string* damage = nullptr);
std::vector<CartRouteRecord> ParseCartRoutes(std::string_view bytes, std::string* damage = nullptr);
std::vector<CartPathRecord> ParseCartPaths(std::string_view bytes, std::string* damage = nullptr);

// The stop and entry counts of a route record, cut to 0..30.
int32_t RouteStopCount(const CartRouteRecord& route);
int32_t RouteEntryCount(const CartRouteRecord& route);

// --- The built-in tables of lines 1..6.
constexpr int32_t kCartLines = 6;
constexpr int32_t kCartSeats = 20;

struct TLineSegment {
  uint8_t FromNode;
  uint8_t ToNode;
  uint16_t SceneId;
};
struct TLineStop {
  uint8_t Segment;  // the segment the vehicle runs when it leaves the stop
  uint8_t Facing;
  uint16_t X;  // lines 3 and 4: where the vehicle stands
  uint16_t Y;
};
struct TLineEntry {
  uint8_t Segment;  // the first segment in the entered scene
  uint8_t Facing;
};
struct TSeatPosition {
  int16_t X;
  int16_t Y;
};

// The tables of a line 1..6 (ERangeError for another line).
const std::vector<TLineSegment>& LineSegmentTable(int32_t line);
const std::vector<TLineStop>& LineStopTable(int32_t line);
const std::vector<TLineEntry>& LineEntryTable(int32_t line);
const std::vector<uint8_t>& StationNodes(int32_t line);
// The station of every line's first and last stop (1, 1, 4, 4, 14, 14).
int32_t LineFinalStation(int32_t line);
// Where the passenger of seat 1..20 stands in the inside map of the line's vehicle group; false for
// another line value (ERangeError for a seat outside 1..20).
bool SeatPosition(int32_t line, int32_t seat, int32_t& x, int32_t& y);
// The inside map of the line's vehicle group: "0007", "61", "109"; empty for another line value.
const char* InsideMapOfLine(int32_t line);
// The minute of the game day at which run `run` of the line leaves its first stop.
int32_t RunDepartureMinute(int32_t line, int32_t run);

// The public transport network: the cart file readers and the built-in line tables.
#include "features/transport/cart_network.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "platform/exceptions.h"

namespace {

template <typename Record>
std::vector<Record> ParseCountedRecords(std::string_view bytes, int32_t capacity, std::string* damage) {
  std::vector<Record> records;
  const auto tell = [damage](std::string why) {
    if (damage != nullptr) *damage = std::move(why);
  };
  if (bytes.size() < 4) {
    tell("holds no record count");
    return records;
  }
  int32_t count = 0;
  std::memcpy(&count, bytes.data(), 4);
  // Division drops a cut record at the end. With 36-byte stations, 84 bytes leave 80 after the
  // count, so present is 2; a count of 3 then yields two records and a damage text.
  const size_t present = (bytes.size() - 4) / sizeof(Record);
  // The count is cut to the capacity before it is compared with the bytes present, so a count of
  // 250 stations with 200 whole records is not reported as damage. The negative case is tested
  // before the cast, which would turn -1 into a huge size.
  const size_t announced =
      std::min<size_t>(count < 0 ? 0 : static_cast<size_t>(count), static_cast<size_t>(capacity));
  if (count < 0) {
    tell("announces " + std::to_string(count) + " records");
  } else if (announced > present) {
    tell("announces " + std::to_string(count) + " records and holds " + std::to_string(present) +
         " whole ones");
  }
  const size_t wanted = std::min(announced, present);
  records.resize(wanted);
  // Copying bytes avoids reading records through a pointer that may be misaligned; the test keeps
  // an empty vector's possibly null data pointer out of memcpy.
  if (wanted > 0) std::memcpy(records.data(), bytes.data() + 4, wanted * sizeof(Record));
  return records;
}

using TSegments = std::vector<TLineSegment>;
using TStops = std::vector<TLineStop>;
using TEntries = std::vector<TLineEntry>;

const std::array<TSegments, kCartLines> kSegments = {{
    {{1, 2, 5000},   {3, 4, 7000},   {5, 6, 8000},   {6, 7, 8000},   {8, 9, 7000},   {10, 11, 4000},
     {11, 12, 4000}, {13, 14, 3000}, {15, 16, 9351}, {16, 17, 9351}, {17, 18, 9351}, {19, 20, 3000},
     {21, 22, 1000}, {23, 24, 6000}, {24, 25, 6000}, {26, 27, 9352}, {27, 28, 9352}, {29, 30, 6000},
     {31, 32, 1000}, {33, 34, 2000}, {34, 35, 2000}, {36, 37, 5000}, {38, 39, 9151}, {40, 41, 9350},
     {41, 42, 9350}, {43, 44, 9151}, {45, 46, 5000}},
    {{1, 2, 5000},   {3, 4, 9151},   {5, 6, 9350},   {6, 7, 9350},   {8, 9, 9151},   {10, 11, 5000},
     {12, 13, 2000}, {13, 14, 2000}, {15, 16, 1000}, {17, 18, 6000}, {19, 20, 9352}, {20, 21, 9352},
     {22, 23, 6000}, {23, 24, 6000}, {25, 26, 1000}, {27, 28, 3000}, {29, 30, 9351}, {30, 31, 9351},
     {31, 32, 9351}, {33, 34, 3000}, {35, 36, 4000}, {36, 37, 4000}, {38, 39, 7000}, {40, 41, 8000},
     {41, 42, 8000}, {43, 44, 7000}, {45, 46, 5000}},
    {{1, 2, 6000},   {2, 3, 6000},   {4, 5, 1000},   {5, 6, 1000},   {7, 8, 3000},   {9, 10, 9351},
     {10, 11, 9351}, {12, 13, 3000}, {14, 15, 4000}, {15, 16, 4000}, {17, 18, 7000}, {18, 19, 7000},
     {20, 21, 8000}, {21, 22, 8000}, {22, 23, 8000}, {24, 25, 7000}, {26, 27, 5000}, {27, 28, 5000},
     {28, 29, 5000}, {30, 31, 2000}, {31, 32, 2000}, {33, 34, 1000}, {35, 36, 6000}},
    {{1, 2, 6000},   {3, 4, 1000},   {5, 6, 2000},   {6, 7, 2000},   {8, 9, 5000},   {9, 10, 5000},
     {10, 11, 5000}, {12, 13, 7000}, {14, 15, 8000}, {15, 16, 8000}, {16, 17, 8000}, {18, 19, 7000},
     {19, 20, 7000}, {21, 22, 4000}, {22, 23, 4000}, {24, 25, 3000}, {26, 27, 9351}, {27, 28, 9351},
     {29, 30, 3000}, {31, 32, 1000}, {32, 33, 1000}, {34, 35, 6000}, {35, 36, 6000}},
    {{1, 2, 9804},
     {3, 4, 9809},
     {5, 6, 9819},
     {7, 8, 9853},
     {8, 9, 9853},
     {10, 11, 9819},
     {12, 13, 9809},
     {14, 15, 9804}},
    {{1, 2, 9804},
     {3, 4, 9809},
     {5, 6, 9819},
     {7, 8, 9854},
     {8, 9, 9854},
     {10, 11, 9819},
     {12, 13, 9809},
     {14, 15, 9804}},
}};

const std::array<TStops, kCartLines> kStops = {{
    {{1, 5, 0, 0},
     {4, 0, 0, 0},
     {7, 3, 0, 0},
     {10, 5, 0, 0},
     {11, 3, 0, 0},
     {15, 6, 0, 0},
     {17, 5, 0, 0},
     {21, 5, 0, 0},
     {25, 3, 0, 0},
     {1, 1, 0, 0}},
    {{1, 3, 0, 0},
     {4, 3, 0, 0},
     {8, 3, 0, 0},
     {12, 5, 0, 0},
     {14, 6, 0, 0},
     {18, 6, 0, 0},
     {19, 7, 0, 0},
     {22, 7, 0, 0},
     {25, 6, 0, 0},
     {1, 7, 0, 0}},
    {{1, 3, 550, 0},
     {2, 4, 5686, 3727},
     {4, 6, 550, 2095},
     {7, 7, 3574, 8287},
     {10, 4, 8422, 5359},
     {12, 2, 4438, 5647},
     {14, 4, 2854, 6367},
     {15, 7, 4582, 4639},
     {18, 5, 8614, 5551},
     {19, 2, 9334, 3007},
     {21, 4, 3766, 3103},
     {1, 1, 5158, 1759}},
    {{1, 6, 5686, 3727},
     {4, 5, 5926, 3823},
     {6, 2, 5158, 1759},
     {7, 5, 3766, 3103},
     {10, 6, 9334, 3007},
     {11, 3, 8614, 5551},
     {13, 2, 4582, 4639},
     {15, 4, 2854, 6367},
     {18, 7, 4486, 5647},
     {21, 2, 8422, 5359},
     {23, 4, 3958, 8335},
     {1, 6, 454, 2335}},
    {{1, 7, 0, 0}, {5, 1, 0, 0}, {1, 3, 0, 0}},
    {{1, 7, 0, 0}, {5, 3, 0, 0}, {1, 3, 0, 0}},
}};

const std::array<TEntries, kCartLines> kEntries = {{
    {{2, 4},
     {3, 4},
     {5, 0},
     {6, 2},
     {8, 2},
     {9, 4},
     {12, 0},
     {13, 0},
     {14, 3},
     {16, 2},
     {18, 6},
     {19, 6},
     {20, 5},
     {22, 5},
     {23, 0},
     {24, 0},
     {26, 4},
     {27, 4}},
    {{2, 0},
     {3, 0},
     {5, 4},
     {6, 4},
     {7, 2},
     {9, 1},
     {10, 3},
     {11, 2},
     {13, 6},
     {15, 6},
     {16, 4},
     {17, 4},
     {20, 0},
     {21, 6},
     {23, 5},
     {24, 4},
     {26, 0},
     {27, 7}},
    {{3, 6}, {5, 4}, {6, 6}, {8, 3}, {9, 4}, {11, 7}, {13, 5}, {16, 0}, {17, 0}, {20, 2}, {22, 1}, {23, 3}},
    {{2, 6}, {3, 5}, {5, 6}, {8, 4}, {9, 4}, {12, 0}, {14, 2}, {16, 2}, {17, 4}, {19, 0}, {20, 0}, {22, 2}},
    {{2, 6}, {3, 6}, {4, 5}, {6, 0}, {7, 2}, {8, 2}},
    {{2, 6}, {3, 6}, {4, 7}, {6, 2}, {7, 2}, {8, 2}},
}};

const std::array<std::vector<uint8_t>, kCartLines> kStationNodes = {{
    {1, 6, 11, 16, 17, 24, 27, 34, 41},
    {1, 6, 13, 20, 23, 30, 31, 36, 41},
    {1, 2, 5, 10, 15, 18, 21, 22, 27, 28, 31, 36},
    {1, 6, 9, 10, 15, 16, 19, 22, 27, 32, 35, 36},
    {1, 8, 15},
    {1, 8, 15},
}};

// One row per pair of lines (1 and 2, 3 and 4, 5 and 6), ordered by seat number.
constexpr std::array<std::array<TSeatPosition, kCartSeats>, 3> kSeats = {{
    {{{491, 314}, {551, 334}, {610, 354}, {671, 373}, {431, 334}, {492, 353}, {552, 373},
      {612, 393}, {371, 354}, {432, 373}, {492, 394}, {552, 414}, {314, 374}, {372, 393},
      {432, 414}, {491, 434}, {251, 394}, {312, 413}, {373, 433}, {191, 413}}},
    {{{393, 353}, {431, 374}, {469, 391}, {510, 411}, {553, 430}, {354, 374}, {391, 392},
      {430, 413}, {471, 431}, {513, 453}, {309, 391}, {350, 411}, {391, 433}, {431, 453},
      {471, 473}, {269, 413}, {310, 432}, {352, 451}, {230, 433}, {276, 451}}},
    {{{610, 410},  {670, 390},  {750, 370}, {810, 350},  {870, 330},  {930, 310}, {730, 550},
      {790, 510},  {870, 490},  {930, 470}, {990, 450},  {1050, 410}, {550, 430}, {590, 510},
      {1030, 330}, {1090, 350}, {650, 550}, {1130, 310}, {1190, 310}, {530, 550}}},
}};

// Turns a 1-based line into an array index and is the range check the table getters rely on.
size_t LineIndex(int32_t line) {
  if (line < 1 || line > kCartLines) throw ERangeError();
  return static_cast<size_t>(line - 1);
}

}  // namespace

std::vector<CartStationRecord> ParseCartStations(std::string_view bytes, std::string* damage) {
  return ParseCountedRecords<CartStationRecord>(bytes, kMaxCartStations, damage);
}

std::vector<CartRouteRecord> ParseCartRoutes(std::string_view bytes, std::string* damage) {
  return ParseCountedRecords<CartRouteRecord>(bytes, kMaxCartRoutes, damage);
}

std::vector<CartPathRecord> ParseCartPaths(std::string_view bytes, std::string* damage) {
  return ParseCountedRecords<CartPathRecord>(bytes, kMaxCartPathRecords, damage);
}

int32_t RouteStopCount(const CartRouteRecord& route) {
  // StopCount is unsigned, so an upper bound is enough.
  return std::min<int32_t>(route.StopCount, CartRouteRecord::kMaxStops);
}

int32_t RouteEntryCount(const CartRouteRecord& route) {
  // EntryCount is signed, so both ends need a bound: -1 becomes 0 and 40 becomes 30.
  return std::clamp<int32_t>(route.EntryCount, 0, CartRouteRecord::kMaxEntries);
}

const std::vector<TLineSegment>& LineSegmentTable(int32_t line) {
  return kSegments[LineIndex(line)];
}

const std::vector<TLineStop>& LineStopTable(int32_t line) {
  return kStops[LineIndex(line)];
}

const std::vector<TLineEntry>& LineEntryTable(int32_t line) {
  return kEntries[LineIndex(line)];
}

const std::vector<uint8_t>& StationNodes(int32_t line) {
  return kStationNodes[LineIndex(line)];
}

int32_t LineFinalStation(int32_t line) {
  static constexpr std::array<int32_t, kCartLines> kFinal = {1, 1, 4, 4, 14, 14};
  return kFinal[LineIndex(line)];
}

bool SeatPosition(int32_t line, int32_t seat, int32_t& x, int32_t& y) {
  // The seat is checked first, so a bad seat throws even when the line is bad too. With a good
  // seat and a bad line, x and y keep their old values.
  if (seat < 1 || seat > kCartSeats) throw ERangeError();
  if (line < 1 || line > kCartLines) return false;
  const TSeatPosition& at = kSeats[static_cast<size_t>((line - 1) / 2)][static_cast<size_t>(seat - 1)];
  x = at.X;
  y = at.Y;
  return true;
}

const char* InsideMapOfLine(int32_t line) {
  switch (line) {
    case 1:
    case 2:
      return "0007";
    case 3:
    case 4:
      return "61";
    case 5:
    case 6:
      return "109";
    default:
      return "";
  }
}

int32_t RunDepartureMinute(int32_t line, int32_t run) {
  switch (LineIndex(line) / 2) {
    case 0:
      return 120 * run;
    case 1:
      return 120 * run + 30;
    default:
      return 60 * run + 60;
  }
}

// The action-timing table and the art action delay.
#include "battle/action_timing.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "common/format.h"
#include "common/logs.h"
#include "common/ranges.h"
#include "media/resource_root.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/streams.h"

namespace {

// The rows whose values are fixed (the table's first row, rows of a level without frames, of all frames
// heavy, of an art on the fixed 300 ms list, and the shared rows of arts 3990..4146 and 5500..5522 at
// their first level).
constexpr ActionTimingRow kBuiltInRows[] = {
    {100601, {19, 25, 9}},   {100602, {26, 25, 21}}, {100605, {13, 66, 9}}, {110807, {0, 40, 0}},
    {300401, {15, 15, 15}},  {392601, {25, 33, 4}},  {399001, {25, 1, 8}},  {510010, {26, 200, 17}},
    {510091, {28, 100, 11}}, {550001, {20, 15, 10}}, {801401, {1, 33, 0}},  {900001, {14, 142, 0}},
    {900004, {13, 200, 0}},
};

// The table's keys: art numbers first..last, each with the levels lowLevel..highLevel (1870 codes of
// 557 art numbers).
struct TimingKeySpan {
  // A key is art * 100 + level, so {5100, 5100, 91, 91} is the single code 510091. Levels must
  // stay below 100, or code / 100 would no longer give the art back.
  int32_t firstArt, lastArt, lowLevel, highLevel;
};
// Only the listed levels have a row. Art 3842 starts at level 2, so code 384201 is absent unless
// the timing file adds it, and GetActionDelay then gives it 300 ms.
constexpr TimingKeySpan kTimingKeys[] = {
    {1006, 1018, 1, 10}, {1019, 1019, 1, 1},  {1020, 1021, 1, 10},  {1022, 1022, 1, 18},  {1023, 1025, 1, 10},
    {1027, 1029, 1, 3},  {1039, 1040, 1, 3},  {1046, 1046, 1, 3},   {1049, 1049, 1, 1},   {1050, 1050, 1, 2},
    {1051, 1051, 1, 3},  {1054, 1055, 1, 1},  {1101, 1102, 1, 1},   {1105, 1106, 1, 10},  {1107, 1107, 1, 29},
    {1108, 1111, 1, 10}, {1112, 1112, 1, 6},  {1113, 1113, 1, 1},   {1114, 1123, 1, 3},   {1125, 1125, 1, 2},
    {1129, 1129, 1, 1},  {1202, 1205, 1, 10}, {1206, 1207, 1, 5},   {1209, 1209, 1, 10},  {1210, 1211, 1, 3},
    {1212, 1212, 1, 1},  {1214, 1214, 1, 2},  {1217, 1219, 1, 1},   {1301, 1302, 1, 1},   {1401, 1401, 1, 5},
    {1404, 1404, 1, 1},  {1501, 1501, 1, 1},  {1502, 1507, 1, 10},  {1508, 1508, 1, 1},   {1510, 1511, 1, 10},
    {1512, 1512, 1, 9},  {1513, 1514, 1, 1},  {1517, 1518, 1, 5},   {1521, 1521, 1, 3},   {1523, 1523, 1, 2},
    {1526, 1528, 1, 1},  {1601, 1603, 1, 3},  {1604, 1604, 1, 5},   {1605, 1609, 1, 3},   {1701, 1703, 1, 3},
    {1801, 1802, 1, 3},  {1901, 1903, 1, 10}, {1906, 1907, 1, 1},   {1909, 1909, 1, 5},   {1914, 1914, 1, 1},
    {2101, 2101, 1, 1},  {2103, 2107, 1, 5},  {2202, 2202, 1, 1},   {2204, 2205, 1, 1},   {2206, 2206, 1, 5},
    {2207, 2207, 1, 1},  {2208, 2208, 1, 5},  {2212, 2212, 1, 1},   {2301, 2301, 1, 1},   {2303, 2305, 1, 10},
    {2306, 2306, 1, 1},  {2307, 2307, 1, 10}, {2308, 2308, 1, 7},   {2309, 2309, 1, 5},   {2311, 2311, 1, 2},
    {2314, 2316, 1, 1},  {2401, 2402, 1, 5},  {2405, 2405, 1, 5},   {2505, 2510, 1, 10},  {2511, 2511, 1, 1},
    {2512, 2512, 1, 10}, {2514, 2514, 1, 2},  {2517, 2518, 1, 1},   {2601, 2612, 1, 3},   {2613, 2613, 1, 1},
    {2614, 2614, 1, 3},  {2615, 2615, 1, 1},  {2616, 2617, 1, 3},   {2618, 2618, 1, 2},   {2619, 2620, 1, 3},
    {2621, 2621, 1, 1},  {2623, 2623, 1, 2},  {2626, 2628, 1, 1},   {2702, 2702, 1, 1},   {2708, 2709, 1, 1},
    {2801, 2802, 1, 1},  {2810, 2812, 1, 1},  {2900, 2900, 1, 1},   {3002, 3004, 1, 1},   {3010, 3011, 1, 1},
    {3105, 3105, 1, 1},  {3201, 3201, 1, 1},  {3202, 3203, 1, 10},  {3205, 3205, 1, 10},  {3207, 3207, 1, 2},
    {3210, 3210, 1, 1},  {3301, 3301, 1, 1},  {3303, 3305, 1, 10},  {3306, 3306, 1, 1},   {3308, 3308, 1, 5},
    {3313, 3313, 1, 1},  {3401, 3402, 1, 1},  {3501, 3501, 1, 1},   {3502, 3504, 1, 3},   {3507, 3507, 1, 1},
    {3601, 3603, 1, 1},  {3606, 3610, 1, 10}, {3611, 3611, 1, 1},   {3613, 3613, 1, 2},   {3616, 3616, 1, 1},
    {3701, 3701, 1, 1},  {3800, 3800, 1, 5},  {3801, 3803, 1, 1},   {3804, 3804, 1, 3},   {3805, 3805, 1, 1},
    {3806, 3811, 1, 3},  {3813, 3820, 1, 3},  {3822, 3827, 1, 3},   {3828, 3830, 1, 1},   {3831, 3833, 1, 10},
    {3834, 3838, 1, 1},  {3839, 3839, 1, 10}, {3840, 3840, 1, 3},   {3842, 3842, 2, 2},   {3842, 3842, 3, 3},
    {3844, 3857, 1, 3},  {3858, 3858, 1, 1},  {3860, 3860, 1, 1},   {3861, 3862, 1, 3},   {3865, 3865, 1, 1},
    {3866, 3866, 1, 3},  {3867, 3867, 1, 1},  {3868, 3868, 1, 5},   {3869, 3869, 1, 1},   {3870, 3873, 1, 3},
    {3874, 3874, 1, 5},  {3875, 3879, 1, 3},  {3880, 3880, 1, 1},   {3881, 3887, 1, 3},   {3889, 3890, 1, 3},
    {3893, 3897, 1, 3},  {3898, 3898, 1, 5},  {3899, 3899, 1, 1},   {3902, 3904, 1, 10},  {3905, 3906, 1, 3},
    {3907, 3909, 1, 10}, {3912, 3915, 1, 10}, {3916, 3916, 1, 3},   {3918, 3920, 1, 10},  {3923, 3923, 1, 3},
    {3924, 3928, 1, 1},  {3930, 3930, 1, 1},  {3931, 3931, 1, 3},   {3934, 3934, 1, 1},   {3937, 3939, 1, 1},
    {3941, 3942, 1, 1},  {3957, 3959, 1, 1},  {3960, 3962, 1, 3},   {3964, 3965, 1, 3},   {3966, 3969, 1, 1},
    {3974, 3981, 1, 1},  {3984, 3989, 1, 3},  {3990, 4070, 1, 1},   {4071, 4073, 1, 2},   {4074, 4146, 1, 1},
    {4247, 4247, 1, 2},  {4248, 4250, 1, 1},  {5100, 5100, 10, 10}, {5100, 5100, 91, 91}, {5400, 5400, 1, 3},
    {5500, 5505, 1, 15}, {5507, 5507, 1, 15}, {5508, 5508, 1, 9},   {5509, 5510, 1, 15},  {5521, 5522, 1, 15},
    {8001, 8007, 1, 1},  {8009, 8010, 1, 1},  {8012, 8012, 1, 1},   {8014, 8014, 1, 1},   {9000, 9000, 1, 5},
};
// The row of a key whose values the built-in rows do not give: the value every level of the special
// arts 5500..5522 shares (pace 15 is the table's most common); arts 3990..4146 all share their own row.
constexpr ActionTiming kCommonTiming{20, 15, 10};
constexpr ActionTiming kSharedTiming3990{25, 1, 8};

// Every key of the table with its row.
std::vector<ActionTimingRow> KeyRows() {
  // Spans are expanded in list order. The result need not be sorted, since
  // InstallActionTimingTable sorts it together with the other rows.
  std::vector<ActionTimingRow> rows;
  for (const TimingKeySpan& span : kTimingKeys) {
    for (int32_t art = span.firstArt; art <= span.lastArt; ++art) {
      const ActionTiming timing = Within(art, 3990, 4146) ? kSharedTiming3990 : kCommonTiming;
      for (int32_t level = span.lowLevel; level <= span.highLevel; ++level)
        rows.push_back({art * 100 + level, timing});
    }
  }
  return rows;
}

#pragma pack(push, 1)
// Matches the 7 bytes of a record on disk. Without the packing the struct would be padded to 8
// bytes and each record after the first would be read from the wrong place.
struct FileRecord {
  int32_t Code;
  uint8_t Frames, Pace, HeavyFrames;
};
#pragma pack(pop)
static_assert(sizeof(FileRecord) == 7);

// GetActionTiming runs a binary search over this, so whatever fills it must keep both the order
// and the uniqueness.
std::vector<ActionTimingRow> TableRows;  // sorted by code, one row per code
// Set by InstallActionTimingTable, so a table installed before the first lookup is not replaced by
// the file's.
bool TableLoaded = false;

// The last test keeps the number of plain frames in GetActionDelay from going negative. A pace of
// at least 1 keeps a file row from looking like the (0, 0, 0) of an absent code.
bool InRanges(const ActionTiming& t) {
  return Within(t.Frames, 0, 79) && Within(t.Pace, 1, 200) && Within(t.HeavyFrames, 0, 66) &&
         t.HeavyFrames <= t.Frames;
}

bool TimingArtIn(int32_t value, std::initializer_list<int32_t> list) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The arts whose delay is always 300 ms, whatever the table holds.
bool AlwaysThreeHundred(int32_t art) {
  return TimingArtIn(art,
                     {1124, 2209, 2403, 2509, 2613, 3009, 3306, 3833, 3926, 3930, 3941, 3957, 3969, 8014}) ||
         Within(art, 3974, 3981) || Within(art, 4013, 4015);
}

}  // namespace

std::vector<ActionTimingRow> ReadActionTimingRows(std::span<const uint8_t> bytes) {
  std::vector<ActionTimingRow> rows;
  // Too short to hold the count itself: no rows, and nothing is logged.
  if (bytes.size() < 2) return rows;
  // The count is stored low byte first: bytes 05 01 (hex) announce 261 records.
  const size_t announced = static_cast<size_t>(bytes[0] | bytes[1] << 8);
  // 27 bytes hold (27 - 2) / 7 = 3 records; the 4 bytes left over are ignored.
  const size_t present = (bytes.size() - 2) / sizeof(FileRecord);
  if (announced > present)
    WriteErrorLog(Format("%s: %zu records announced, %zu read", kActionTimingFile, announced, present));
  const size_t count = std::min(announced, present);
  rows.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    FileRecord r;
    // Records start at offsets 2, 9, 16 and so on, which need not be aligned for an int32, so the
    // bytes are copied instead of read through a cast pointer.
    std::memcpy(&r, bytes.data() + 2 + i * sizeof r, sizeof r);
    const ActionTiming timing{r.Frames, r.Pace, r.HeavyFrames};
    // A rejected row does not remove its code from the table: any built-in or key row of that code
    // stays in force.
    if (!InRanges(timing)) {
      WriteErrorLog(Format("%s: the row of art code %d is out of range", kActionTimingFile, r.Code));
      continue;
    }
    rows.push_back({r.Code, timing});
  }
  return rows;
}

// The table is rebuilt at each call, so rows given to an earlier call do not linger. The rows are
// taken as they are; the range check happens in ReadActionTimingRows.
void InstallActionTimingTable(const std::vector<ActionTimingRow>& rows) {
  // The order in which these three blocks are appended is their precedence. Code 100601 enters as
  // {20, 15, 10} from the keys, then as {19, 25, 9} from the built-in rows, and a file row for it
  // would come last and win.
  std::vector<ActionTimingRow> all = KeyRows();
  all.insert(all.end(), std::begin(kBuiltInRows), std::end(kBuiltInRows));
  all.insert(all.end(), rows.begin(), rows.end());
  // Stable by code, then the last row of each code is kept: the built-in rows win over the keys' common
  // row, the file's rows over both.
  std::stable_sort(all.begin(), all.end(),
                   [](const ActionTimingRow& a, const ActionTimingRow& b) { return a.Code < b.Code; });
  TableRows.clear();
  for (const ActionTimingRow& row : all) {
    // Equal codes are neighbours after the sort, so comparing with the last kept row is enough.
    if (!TableRows.empty() && TableRows.back().Code == row.Code)
      TableRows.back() = row;
    else
      TableRows.push_back(row);
  }
  TableLoaded = true;
}

void LoadActionTimingTable() {
  const std::string path = ResolvePath(ResourceRoot, kActionTimingFile);
  // Stays empty when there is no file. The install below still runs and sets TableLoaded, so later
  // lookups do not search for the file again.
  std::vector<ActionTimingRow> rows;
  if (DataFileExists(path)) {
    TMemoryStream stream;
    stream.LoadFromFile(path);
    rows = ReadActionTimingRows(stream.Bytes());
  }
  InstallActionTimingTable(rows);
}

ActionTiming GetActionTiming(int32_t code) {
  if (!TableLoaded) LoadActionTimingTable();
  // Finds the first row whose code is not below the wanted one. That can be the row of a higher
  // code, or the end, hence both tests below.
  const auto it = std::lower_bound(TableRows.begin(), TableRows.end(), code,
                                   [](const ActionTimingRow& row, int32_t c) { return row.Code < c; });
  return it != TableRows.end() && it->Code == code ? it->Timing : ActionTiming{};
}

int32_t SelfMadeArtFrames(uint16_t artNumber, std::span<const TSelfMadeArtRecord> records) {
  for (const TSelfMadeArtRecord& r : records) {
    // The first record with the number decides; later duplicates are not looked at.
    if (r.artNumber != artNumber) continue;
    int32_t frames = 0;
    // Strengths 90, 80, 10 and 81 give 12 + 6 + 6 + 12 = 36; exactly 80 still counts as 6.
    for (uint8_t strength : r.c) frames += strength > 80 ? 12 : 6;
    return frames;
  }
  return 0;
}

// Each frame costs the frame time t plus an extra that can grow with the speed class s. The extra
// is worked out differently for plain, heavy and self-made frames.
int32_t GetActionDelay(int32_t code, int32_t speedClass, uint32_t frameRate,
                       std::span<const TSelfMadeArtRecord> selfMade) {
  constexpr int64_t kLongest = 65500;
  // Whole milliseconds: a rate of 60 gives 1000 / 61 = 16. The addition is done in 64 bits, so the
  // largest uint32 rate cannot wrap the divisor to 0.
  const int64_t t = 1000 / (int64_t{frameRate} + 1);
  const int64_t s = std::clamp(speedClass, 0, 10);
  const int32_t art = code / 100;
  int64_t delay = 0;
  if (art > 10000) {
    // Self-made arts: the number must fit 16 bits; others name no record.
    const int32_t k = art <= 0xFFFF ? SelfMadeArtFrames(static_cast<uint16_t>(art), selfMade) : 0;
    // With t = 16 and s = 10, four weak moves (k = 24) take (16 + 30) * 24 = 1104 ms, while k = 30
    // takes 16 * 30 = 480 ms. An art without a record has k = 0 and so no delay, unlike an absent
    // table code.
    delay = (t + (k < 25 ? 3 * s : 0)) * k;
  } else {
    const ActionTiming row = GetActionTiming(code);
    if (row.Frames == 0 && row.Pace == 0) {
      delay = 300;
    } else {
      const int64_t plain = row.Frames - row.HeavyFrames;
      // For the row {19, 25, 9} with t = 16 and s = 10, the 10 plain frames cost 16 + 5 each and
      // the 9 heavy ones 16 + 30, so 210 + 414 = 624 ms. The division comes after the product: at
      // s = 3 the plain extra is 15 / 10 = 1.
      delay = plain * (t + std::abs(row.Pace - 20) * s / 10) + row.HeavyFrames * (t + 3 * s);
    }
    // Applied after the table calculation, so it also overrides codes that have a row, such as
    // 330601.
    if (AlwaysThreeHundred(art)) delay = 300;
  }
  // The cap matters at very low rates: at rate 0, a row of 79 frames needs at least 79000 ms and
  // is cut to 65500.
  return static_cast<int32_t>(std::min(delay, kLongest));
}

// GetActionDelay does not consult this list and uses whatever speed class it is given, so leaving
// the class out for these arts is up to the caller.
bool IsFixedPaceArt(int32_t code) {
  const int32_t art = code / 100;
  return TimingArtIn(
             art, {1050, 1054, 1125, 1129, 1214, 1217, 1218, 1335, 1523, 1526, 1527, 1914, 1915, 2130, 2225,
                   2311, 2314, 2315, 2514, 2517, 2518, 2623, 2727, 3207, 3210, 3313, 3314, 3613, 3616}) ||
         Within(art, 1422, 1424) || Within(art, 2626, 2628) || Within(art, 5500, 5529);
}

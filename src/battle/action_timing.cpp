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

// The rows every installation has (the table's first row, rows of a level without frames, of all
// frames heavy, of an art on the fixed 300 ms list, and the shared rows of arts 3990..4146 and
// 5500..5522 at their first level).
constexpr ActionTimingRow kBuiltInRows[] = {
    {100601, {19, 25, 9}},   {100602, {26, 25, 21}}, {100605, {13, 66, 9}}, {110807, {0, 40, 0}},
    {300401, {15, 15, 15}},  {392601, {25, 33, 4}},  {399001, {25, 1, 8}},  {510010, {26, 200, 17}},
    {510091, {28, 100, 11}}, {550001, {20, 15, 10}}, {801401, {1, 33, 0}},  {900001, {14, 142, 0}},
    {900004, {13, 200, 0}},
};

#pragma pack(push, 1)
struct FileRecord {
  int32_t Code;
  uint8_t Frames, Pace, HeavyFrames;
};
#pragma pack(pop)
static_assert(sizeof(FileRecord) == 7);

std::vector<ActionTimingRow> TableRows;  // sorted by code, one row per code
bool TableLoaded = false;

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
  if (bytes.size() < 2) return rows;
  const size_t announced = static_cast<size_t>(bytes[0] | bytes[1] << 8);
  const size_t present = (bytes.size() - 2) / sizeof(FileRecord);
  if (announced > present)
    WriteErrorLog(Format("%s: %zu records announced, %zu read", kActionTimingFile, announced, present));
  const size_t count = std::min(announced, present);
  rows.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    FileRecord r;
    std::memcpy(&r, bytes.data() + 2 + i * sizeof r, sizeof r);
    const ActionTiming timing{r.Frames, r.Pace, r.HeavyFrames};
    if (!InRanges(timing)) {
      WriteErrorLog(Format("%s: the row of art code %d is out of range", kActionTimingFile, r.Code));
      continue;
    }
    rows.push_back({r.Code, timing});
  }
  return rows;
}

void InstallActionTimingTable(const std::vector<ActionTimingRow>& rows) {
  std::vector<ActionTimingRow> all(std::begin(kBuiltInRows), std::end(kBuiltInRows));
  all.insert(all.end(), rows.begin(), rows.end());
  // Stable by code, then the last row of each code is kept: the file's rows win over the built-in ones.
  std::stable_sort(all.begin(), all.end(),
                   [](const ActionTimingRow& a, const ActionTimingRow& b) { return a.Code < b.Code; });
  TableRows.clear();
  for (const ActionTimingRow& row : all) {
    if (!TableRows.empty() && TableRows.back().Code == row.Code)
      TableRows.back() = row;
    else
      TableRows.push_back(row);
  }
  TableLoaded = true;
}

void LoadActionTimingTable() {
  const std::string path = ResolvePath(ResourceRoot, kActionTimingFile);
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
  const auto it = std::lower_bound(TableRows.begin(), TableRows.end(), code,
                                   [](const ActionTimingRow& row, int32_t c) { return row.Code < c; });
  return it != TableRows.end() && it->Code == code ? it->Timing : ActionTiming{};
}

int32_t SelfMadeArtFrames(uint16_t artNumber, std::span<const TSelfMadeArtRecord> records) {
  for (const TSelfMadeArtRecord& r : records) {
    if (r.artNumber != artNumber) continue;
    int32_t frames = 0;
    for (uint8_t strength : r.c) frames += strength > 80 ? 12 : 6;
    return frames;
  }
  return 0;
}

int32_t GetActionDelay(int32_t code, int32_t speedClass, uint32_t frameRate,
                       std::span<const TSelfMadeArtRecord> selfMade) {
  constexpr int64_t kLongest = 65500;
  const int64_t t = 1000 / (int64_t{frameRate} + 1);
  const int64_t s = std::clamp(speedClass, 0, 10);
  const int32_t art = code / 100;
  int64_t delay = 0;
  if (art > 10000) {
    // Self-made arts: the number must fit 16 bits; others name no record.
    const int32_t k = art <= 0xFFFF ? SelfMadeArtFrames(static_cast<uint16_t>(art), selfMade) : 0;
    delay = (t + (k < 25 ? 3 * s : 0)) * k;
  } else {
    const ActionTiming row = GetActionTiming(code);
    if (row.Frames == 0 && row.Pace == 0) {
      delay = 300;
    } else {
      const int64_t plain = row.Frames - row.HeavyFrames;
      delay = plain * (t + std::abs(row.Pace - 20) * s / 10) + row.HeavyFrames * (t + 3 * s);
    }
    if (AlwaysThreeHundred(art)) delay = 300;
  }
  return static_cast<int32_t>(std::min(delay, kLongest));
}

bool IsFixedPaceArt(int32_t code) {
  const int32_t art = code / 100;
  return TimingArtIn(
             art, {1050, 1054, 1125, 1129, 1214, 1217, 1218, 1335, 1523, 1526, 1527, 1914, 1915, 2130, 2225,
                   2311, 2314, 2315, 2514, 2517, 2518, 2623, 2727, 3207, 3210, 3313, 3314, 3613, 3616}) ||
         Within(art, 1422, 1424) || Within(art, 2626, 2628) || Within(art, 5500, 5529);
}

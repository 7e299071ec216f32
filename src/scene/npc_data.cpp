// The NPC data files: the record's hidden name order and masks, loading both files with their checks,
// restoring, merging, the search by id and the id map.
#include "scene/npc_data.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "common/format.h"
#include "common/language.h"
#include "common/logs.h"
#include "media/resource_root.h"
#include "platform/data_files.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"

// Loads two NPC files into in-memory tables and joins them into one list ordered by id. The bytes
// of a file are copied as they lie, then each record is restored in place; the second table also
// loses the first character of its names before it is merged into the main one. Record 0 is never
// a definition, which lets 0 mean "not found" in the search and in the id map. The merge and the
// search both rely on the main table's ids ascending.
NpcTable NpcMainTable;
NpcTable NpcSecondTable;
std::array<uint16_t, 65536> NpcIndexOfId{};

namespace {

// Stored character i of a name is plain character kNameOrder[i].
constexpr std::array<uint8_t, kNpcNameChars> kNameOrder{7,  13, 2, 18, 0,  11, 5,  16, 9,  3,
                                                        19, 14, 1, 8,  12, 4,  17, 6,  10, 15};
// A masked field is restored by the same XOR that hides it: id 1 is stored as 0x5A3D, and 0x5A3D ^
// 0x5A3C gives 1 again.
constexpr uint16_t kMask16 = 0x5A3C;
constexpr uint32_t kMask32 = 0x3C5A96E1;
constexpr uint8_t kMask8 = 0xA5;

// Every masked field of the record combined with its mask (its own inverse).
void ApplyMasks(NpcRecord& r) {
  // Fields not listed here, such as portrait, battleBody, sect's neighbour alignment and value183,
  // are stored plain.
  r.id ^= kMask16;
  r.figure ^= kMask16;
  r.value27 ^= kMask16;
  r.life ^= static_cast<int32_t>(kMask32);
  r.value33 ^= kMask16;
  r.value35 ^= kMask16;
  r.maxLife ^= static_cast<int32_t>(kMask32);
  r.value41 ^= kMask16;
  r.value43 ^= kMask32;
  // Packed fields are reached by index: a reference to one could be misaligned.
  for (size_t i = 0; i < std::extent_v<decltype(NpcRecord::bytes47)>; ++i) r.bytes47[i] ^= kMask8;
  r.value65 ^= kMask32;
  r.value69 ^= kMask32;
  r.value73 ^= kMask32;
  r.sect ^= kMask8;
  for (size_t i = 0; i < std::extent_v<decltype(NpcRecord::values93)>; ++i) r.values93[i] ^= kMask16;
  for (size_t i = 0; i < std::extent_v<decltype(NpcRecord::pairs)>; ++i) {
    r.pairs[i].first ^= kMask16;
    r.pairs[i].second ^= kMask16;
  }
  for (size_t i = 0; i < std::extent_v<decltype(NpcRecord::entries)>; ++i)
    r.entries[i].value ^= kMask16;  // the first 16 bits
}

NpcTable& TableOfKind(int32_t kind) {
  return kind == 0 ? NpcMainTable : NpcSecondTable;
}

}  // namespace

void DecodeNpcRecord(NpcRecord& record) {
  std::array<char, kNpcNameChars> plain{};
  // All 20 positions move whatever the name's length, because a short name's characters lie
  // scattered over the whole field. Stored character 0 goes to position 7, stored character 1 to
  // position 13.
  for (size_t i = 0; i < plain.size(); ++i) plain[kNameOrder[i]] = record.name.chars[i];
  std::memcpy(record.name.chars, plain.data(), plain.size());
  ApplyMasks(record);
}

void EncodeNpcRecord(NpcRecord& record) {
  ApplyMasks(record);
  std::array<char, kNpcNameChars> stored{};
  for (size_t i = 0; i < stored.size(); ++i) stored[i] = record.name.chars[kNameOrder[i]];
  std::memcpy(record.name.chars, stored.data(), stored.size());
}

// Must run once per load: a second pass would mask the fields again and scramble the names.
void DecodeNpcRecords(int32_t kind) {
  NpcTable& table = TableOfKind(kind);
  for (size_t i = 1; i <= table.Count; ++i) DecodeNpcRecord(table.Records[i]);
}

void StripNpcNamePrefix() {
  for (size_t i = 1; i <= NpcSecondTable.Count; ++i) {
    NpcRecord& record = NpcSecondTable.Records[i];
    const std::string text = record.name.str();
    // An empty name is kept as it is, since substr(1) on an empty string throws. Each further call
    // would drop another character.
    record.name.assign(text.empty() ? text : text.substr(1));
  }
}

bool LoadNpcTableBytes(NpcTable& table, const uint8_t* bytes, size_t size, int32_t fileNumber) {
  table.Count = 0;
  // The file is read as a file of records: a tail shorter than a record is not part of any.
  const size_t records = size / sizeof(NpcRecord);
  if (records == 0 || records > static_cast<size_t>(kNpcTableRecords)) {
    WriteErrorLog(Format("Npc%d.Dat refused: %zu bytes are not 1 to %d records of %zu bytes", fileNumber,
                         size, kNpcTableRecords, sizeof(NpcRecord)));
    return false;
  }
  std::memcpy(table.Records.data(), bytes, records * sizeof(NpcRecord));
  // Record 0 is loaded but not counted: 2,370 bytes are 10 records and give Count 9. A file of one
  // record loads successfully with Count 0.
  table.Count = static_cast<uint16_t>(records - 1);
  return true;
}

// Kind 0 fills the main table, then calls itself with kind 2 for the second table and merges; kind
// 2 ends the recursion.
void LoadNpcData(int32_t kind) {
  const int32_t number = kind == 0 ? 3 : 4;
  NpcTable& table = TableOfKind(kind);
  // Emptied first, so that after a missing or refused file the strip and merge loops have nothing
  // to walk.
  table.Count = 0;
  std::string name = ResolvePath(ResourceRoot, Format("Dat\\Npc%d.Dat", number));
  if (!FileExists(name)) name = ResolvePath("", Format("Npc%d.Dat", number));
  if (!DataFileExists(name)) {
    ShowDisplayMessage(Format("Npc%d.Dat", number) + GB("档不存在"));
  } else {
    bool loaded = false;
    try {
      // A file larger than the table is refused before it is read.
      const int64_t size = FileSizeOf(name);
      if (size > int64_t{kNpcTableRecords} * int64_t{sizeof(NpcRecord)}) {
        WriteErrorLog(Format("Npc%d.Dat refused: %lld bytes, more than %d records", number,
                             static_cast<long long>(size), kNpcTableRecords));
      } else {
        TMemoryStream file;
        file.LoadFromFile(name);
        loaded = LoadNpcTableBytes(table, file.Memory(), file.Bytes().size(), number);
      }
    } catch (const Exception& e) {
      WriteErrorLog(Format("Npc%d.Dat: %s", number, e.what()));
    }
    if (loaded) {
      DecodeNpcRecords(kind);
    } else {
      ShowDisplayMessage(Format("Npc%d.Dat", number) + GB("读档错误"));
    }
  }
  if (kind == 2) {
    StripNpcNamePrefix();
  } else {
    // This runs even when the main file failed; the main table then holds just the second file's
    // records.
    LoadNpcData(2);
    MergeNpcTables();
  }
}

void MergeNpcTables() {
  NpcTable& main = NpcMainTable;
  constexpr int32_t kLast = kNpcTableRecords - 1;
  for (size_t s = 1; s <= NpcSecondTable.Count; ++s) {
    const NpcRecord& record = NpcSecondTable.Records[s];
    // The scan restarts at 1 for each record, so the second table need not be sorted. With main
    // ids 10, 20, 40, id 30 stops at record 3, moves 40 to record 4 and takes its place.
    int32_t at = 1;
    while (at <= main.Count && main.Records[static_cast<size_t>(at)].id < record.id) ++at;
    if (at <= main.Count && main.Records[static_cast<size_t>(at)].id == record.id) {
      main.Records[static_cast<size_t>(at)] = record;
      continue;
    }
    // A full table has no room for another record.
    if (main.Count >= kLast) continue;
    // Copies from the back because the ranges overlap; a forward copy would overwrite records not
    // yet moved.
    std::copy_backward(main.Records.begin() + at, main.Records.begin() + main.Count + 1,
                       main.Records.begin() + main.Count + 2);
    main.Records[static_cast<size_t>(at)] = record;
    ++main.Count;
  }
}

uint16_t FindNpcRecord(uint16_t id) {
  const std::vector<NpcRecord>& r = NpcMainTable.Records;
  int32_t lo = 0;
  int32_t hi = NpcMainTable.Count;
  // Halves the range until fewer than 15 records remain, then scans them. With Count 100 and the
  // id at record 30, the range goes 0..100, 0..49, 25..49, 25..36.
  for (int32_t rounds = 0; hi - lo >= 14 && rounds <= NpcMainTable.Count + 1; ++rounds) {
    const int32_t mid = lo + (hi - lo) / 2;
    const uint16_t at = r[static_cast<size_t>(mid)].id;
    if (at < id) {
      lo = mid + 1;
    } else if (at > id) {
      hi = mid - 1;
    } else {
      return static_cast<uint16_t>(mid);
    }
  }
  for (int32_t i = std::max(lo, 0); i <= hi; ++i) {
    if (r[static_cast<size_t>(i)].id == id) return static_cast<uint16_t>(i);
  }
  return 0;
}

void BuildNpcIndexOfId() {
  // Cleared first so that ids from an earlier load don't keep their old record numbers.
  NpcIndexOfId.fill(0);
  for (uint16_t i = 1; i <= NpcMainTable.Count; ++i) NpcIndexOfId[NpcMainTable.Records[i].id] = i;
}

void LoadNpcTable() {
  LoadNpcData(0);
  // Comes after the merge, whose insertions shift record numbers.
  BuildNpcIndexOfId();
}

// The NPC definitions of Dat\Npc3.Dat and Dat\Npc4.Dat: the 237-byte record, loading and restoring both
// files, merging the second into the main table by id, the search by id and the id map.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/short_string.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "NPC records are read as they lie in memory");

constexpr int32_t kNpcTableRecords = 10001;  // record 0 and up to 10,000 definitions
constexpr int32_t kNpcNameChars = 20;

#pragma pack(push, 1)
struct NpcRecord {
  uint16_t id;
  ShortString<20> name;
  uint16_t portrait;  // non-zero: the talk and battle pictures "s" / "f" + number
  uint16_t figure;
  uint16_t value27;
  int32_t life;
  uint16_t value33;
  uint16_t value35;
  int32_t maxLife;
  uint16_t value41;
  uint32_t value43;
  uint8_t bytes47[7];
  uint8_t battleBody;
  uint16_t value55;
  uint32_t value57;
  uint32_t value61;
  uint32_t value65;
  uint32_t value69;
  uint32_t value73;
  uint16_t value77;
  uint8_t bytes79[3];
  uint8_t sect;
  int16_t alignment;
  uint32_t value85;
  uint16_t value89;
  uint16_t value91;
  uint16_t values93[15];
  struct {
    uint16_t first;
    uint16_t second;
  } pairs[15];
  uint32_t value183;
  struct {
    uint32_t value;
    uint8_t byte;
  } entries[10];
};
#pragma pack(pop)
static_assert(sizeof(NpcRecord) == 237);
static_assert(offsetof(NpcRecord, portrait) == 23 && offsetof(NpcRecord, life) == 29);
static_assert(offsetof(NpcRecord, maxLife) == 37 && offsetof(NpcRecord, bytes47) == 47);
static_assert(offsetof(NpcRecord, battleBody) == 54 && offsetof(NpcRecord, value73) == 73);
static_assert(offsetof(NpcRecord, sect) == 82 && offsetof(NpcRecord, alignment) == 83);
static_assert(offsetof(NpcRecord, values93) == 93 && offsetof(NpcRecord, pairs) == 123);
static_assert(offsetof(NpcRecord, value183) == 183 && offsetof(NpcRecord, entries) == 187);

// A table of records 0..10000 with the number of definitions (records 1..Count).
struct NpcTable {
  std::vector<NpcRecord> Records = std::vector<NpcRecord>(kNpcTableRecords);
  uint16_t Count = 0;
};

// The main table (Dat\Npc3.Dat merged with Dat\Npc4.Dat) and the second one before the merge.
extern NpcTable NpcMainTable;
extern NpcTable NpcSecondTable;
// NPC id -> record number of the main table; 0 for ids without a record.
extern std::array<uint16_t, 65536> NpcIndexOfId;

// The names' character order and the masked fields of the files: Encode hides a plain record as the
// files store it, Decode restores it.
void DecodeNpcRecord(NpcRecord& record);
void EncodeNpcRecord(NpcRecord& record);

// Kind 0 reads Dat\Npc3.Dat into the main table, then kind 2 Dat\Npc4.Dat into the second table, and
// merges. A file is taken from the resource root's Dat folder, else from the current folder; a missing
// one shows "Npc<n>.Dat档不存在" and leaves its table empty. A file that is not a whole number of
// records, holds none or more than 10,001 is refused with a line in the error log and the message
// "Npc<n>.Dat读档错误", its table empty.
void LoadNpcData(int32_t kind);
// Restores records 1..Count of the main (kind 0) or the second (kind 2) table.
void DecodeNpcRecords(int32_t kind);
// Drops the first character of the names of the second table's records.
void StripNpcNamePrefix();
// Merges the second table into the main one by id: same ids replaced, new ones inserted in order; a
// record with no room left in the table is dropped.
void MergeNpcTables();
// The record number of the id in the main table; 0 when absent.
uint16_t FindNpcRecord(uint16_t id);
// Fills NpcIndexOfId from records 1..Count (a later record of an id wins).
void BuildNpcIndexOfId();
// The start-up's step: both files loaded and merged, then the id map.
void LoadNpcTable();
// Loads one table from the bytes of a file (`fileNumber` names it in messages); false when refused.
bool LoadNpcTableBytes(NpcTable& table, const uint8_t* bytes, size_t size, int32_t fileNumber);

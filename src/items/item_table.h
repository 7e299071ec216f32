// The item definition table: the records of Dat\Item3.dat and Dat\Item4.dat with the three built-in
// items, the item id map, the suit-stone table and the fixed classifications of item ids.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "items/item_definition.h"

constexpr int32_t kItemTableRecords = kLastItemRecord + 1;  // records 0..30000
// The most records both files may hold together: the three built-in records must still fit.
constexpr int32_t kMaxItemFileRecords = kItemTableRecords - 3;
constexpr int32_t kSuitStoneCapacity = 100;

inline constexpr char kItemFileName3[] = "Dat\\Item3.dat";
inline constexpr char kItemFileName4[] = "Dat\\Item4.dat";
inline constexpr char kSuitStoneFileName[] = "Dat\\SuitStone.dat";

// The highest record number in use; 0 before loading.
extern uint16_t ItemDefinitionCount;
// Item id -> record number; 0 (record 0) for ids without a definition.
extern uint16_t ItemIdMap[kItemIdMapEntries];
extern SuitStoneEntry SuitStoneEntries[kSuitStoneCapacity];
extern uint16_t SuitStoneCount;

enum class TItemLoadResult {
  Loaded,
  NoRecords,       // neither file holds a record
  TooManyRecords,  // both files together hold more than kMaxItemFileRecords; nothing beyond was read
};

// Loads both item files under ResourceRoot (a missing one is skipped), unscrambles records 1..count
// (record 0 stays as stored), appends the built-in records and loads the suit-stone table. Length
// bytes longer than their fields are cut to the field. A file that cannot be read to its end raises
// EInOutError or EReadError.
TItemLoadResult LoadItemDefinitions();
// Fills ItemIdMap from records 1..count: each id leads to the last of its records with a name, or to
// the first when none has one.
void BuildItemIdMap();
// The start-up's call: loads, builds the map, points ItemTableView at the table and offers the item
// services (when none are set). Returns the message of a refused start, empty when loaded.
std::string LoadItemTable();
void LoadSuitStoneTable();

// Record `record` (0..30000); ERangeError outside. Reads as zero bytes before loading.
const ItemDefinition& ItemRecord(int32_t record);
uint16_t ItemIndexOfId(uint16_t id);
const ItemDefinition& ItemDefinitionOfId(uint16_t id, int32_t& record);
inline const ItemDefinition& ItemDefinitionOfId(uint16_t id) {
  int32_t record = 0;
  return ItemDefinitionOfId(id, record);
}
// The highest record number whose name equals the text byte for byte; 0 for none.
int32_t FindItemByName(std::string_view name);

// Class 1..6 of special equipment, -1 for every other id.
int32_t ItemGearClass(uint16_t id);
// Transfer classes 4, 5, 8, 9 and 12: items bound to the own character, which are neither dropped,
// auctioned, donated nor placed in a transfer window.
bool IsBoundTransferClass(uint8_t transferClass);
// No item has an upgrade class: 0 with level 0, and false.
int32_t ItemUpgradeClassStub(uint16_t id, int32_t& level);
bool ItemHasUpgradeClass(uint16_t id);
// Tier 1..8 of a strengthening stone and its group 1..3; 0 and group 0 for other ids.
int32_t ItemStoneTier(uint16_t id, int32_t& group);
// 25086 -> 1, 26103 -> 2, 22097 -> 3, 27176 -> 4, else 0.
int32_t ItemSpecialGearOrder(uint16_t id);
// 1-based position of the id's suit-stone entry, -1 for none.
int32_t FindSuitStoneEntry(uint16_t id);
// The extra item records that the server sends (message 169): up to 500 records of 47 bytes whose first
// word is the item id. FindExtraItemEntry gives the 1-based entry of the id, -1 when absent.
constexpr size_t kExtraItemEntries = 500;
constexpr size_t kExtraItemRecordBytes = 47;
std::vector<std::string>& ExtraItemRecords();
int32_t FindExtraItemEntry(uint16_t id);

// Empties the table, the map and the suit-stone table and clears ItemTableView (tests, shut-down).
void ClearItemTable();

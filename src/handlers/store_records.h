// The item records of the store messages (the safe box and withdrawals of 185, the storage box of 169)
// and the routines of the storage box, which the contest notices' table of 169 runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "features/lists/store_lists.h"
#include "handlers/body_reader.h"

// A 7-byte item record: item id, attribute word, grade, count.
struct TStoreRecord {
  uint16_t item = 0;
  uint16_t word = 0;
  uint8_t grade = 0;
  uint16_t count = 0;
};
constexpr size_t kStoreRecordBytes = 7;

// The whole records to the end of the body, at most `most` (the rest are not read); a shorter tail is
// dropped.
std::vector<TStoreRecord> ReadStoreRecords(TBodyReader& reader, size_t most = SIZE_MAX);
// After ReadStoreRecords filled a list of `most` entries: a further whole record raises ERangeError.
void RefuseStoreRecordsPastList(const TBodyReader& reader, size_t most);
// An entry of the record with the item's name (the name of definition record 0 for an unknown item),
// cut to 20 bytes without splitting a GB pair.
TStoreEntry StoreEntryOf(const TStoreRecord& record);
// The item's name as the store lists show it.
std::string StoreItemName(uint32_t item);
// The pieces of the record put into (AddItem, state 0) or taken from (RemoveItems, state 0) the bags.
void AddStoreRecordToBags(const TStoreRecord& record);
void RemoveStoreRecordFromBags(const TStoreRecord& record);

class TDox_Form;
// The two sizes of the store lists at (280, 85): the logistics centre's and money house's lists are
// 324 wide and 382 high, the safe box's withdrawal list and the storage box 382 wide and 324 high.
enum class TStoreListShape : uint8_t { Tall, Wide };
// The general list window prepared for a store list: frame "get003" at (280, 85) in the shape's size,
// the title in colour 1397 at `titleTop` (large glyphs when `largeTitle`), white rows from 45 pixels.
// The caller sets the choices, adds the rows and shows it.
TDox_Form& PrepareStoreList(const std::string& title, int32_t titleTop, bool largeTitle,
                            TStoreListShape shape);
// Row `row` (from 1) of the list window takes the text while the list titled `title` shows it.
void ReplaceStoreRow(const std::string& title, int32_t row, const std::string& text);

// Message 169: the storage box's contents (177), the pieces taken out (178) and put in (179).
void HandleStorageBoxList(TBodyReader& reader);
void HandleStorageBoxTaken(TBodyReader& reader);
void HandleStorageBoxStored(TBodyReader& reader);

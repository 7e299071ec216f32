// The item table as the media layer reads it: the item id map, a few fields of the definition records
// and the number of definitions loaded. The items layer owns and loads the table and points the view
// at it; media only reads through the view.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The item table file, below ResourceRoot.
inline constexpr char kItemTableFileName[] = "dat\\item3.dat";

constexpr int32_t kItemDefinitionSize = 566;   // bytes of one ItemDefinition record
constexpr int32_t kMaxItemDefinition = 30000;  // records are numbered 0 to 30,000
constexpr int32_t kItemIdMapEntries = 65536;   // one entry per 16-bit item number

// Where the fields read here lie in an ItemDefinition record; the items layer asserts its record
// against these offsets.
namespace ItemDefinitionOffset {
constexpr size_t ItemId = 130;            // uint16
constexpr size_t FemaleAppearance = 186;  // short string of up to 6 characters
constexpr size_t MaleAppearance = 460;    // short string of up to 6 characters
}  // namespace ItemDefinitionOffset

// A read-only view of the loaded item table; it never owns what it points at. Empty (no map, no
// records, count 0) until the items layer fills it.
struct TItemTableView {
  // 65,536 entries: item number → definition record number, 0 for item numbers without a definition.
  const uint16_t* idMap = nullptr;
  // Records 0 to 30,000, kItemDefinitionSize bytes each, record 0 first.
  const uint8_t* records = nullptr;
  // Records 1 to definitionCount are loaded.
  uint16_t definitionCount = 0;

  // The record number of an item number; 0 without a map.
  uint16_t RecordOfItem(uint16_t itemNumber) const;
  // The loaded count, never above 30,000.
  int32_t DefinitionCount() const;
  // Fields of record `record` (0 to 30,000, else ERangeError); 0 or empty without records. A length
  // byte above 6 (a damaged record) is read as 6.
  uint16_t ItemId(int32_t record) const;
  std::string FemaleAppearanceCode(int32_t record) const;
  std::string MaleAppearanceCode(int32_t record) const;

 private:
  const uint8_t* Record(int32_t record) const;
};

// The one view; the items layer sets its pointers and count once the item table is loaded.
extern TItemTableView ItemTable;

// Whether ResourceRoot + "dat\item3.dat" exists.
bool ItemTableFileExists();

// Reading item definition fields through the item table view.
#include "media/item_table_view.h"

#include <algorithm>
#include <utility>  // std::in_range, used by common/errors.h

#include "common/errors.h"
#include "media/item_packages.h"
#include "media/resource_root.h"
#include "platform/files.h"

// Reads single fields out of raw item definition records. A caller normally turns an item number
// into a record number through the id map, then hands that record to a getter, which adds a fixed
// byte offset and goes through Byte, Word, Long or Short. Those four get their bytes from
// RecordBytes, so a record the view does not hold gives 0 or an empty text instead of a read out
// of bounds. The view is shared global state that this code only reads.
TItemTableView ItemTableView;

namespace {

// The record's bytes, or null when the view does not hold it.
const uint8_t* RecordBytes(int32_t record) {
  if (ItemTableView.records == nullptr || record < 0 || record >= ItemTableView.recordCount) return nullptr;
  // With 566 bytes to a record, record 2 starts at byte 1132.
  return ItemTableView.records + static_cast<size_t>(record) * kItemDefinitionBytes;
}

uint16_t Word(int32_t record, int32_t offset) {
  const uint8_t* r = RecordBytes(record);
  // The low byte comes first: bytes 34 12 (hex) read as 0x1234, whatever the alignment of the
  // offset.
  return r ? static_cast<uint16_t>(r[offset] | (r[offset + 1] << 8)) : 0;
}

uint8_t Byte(int32_t record, int32_t offset) {
  const uint8_t* r = RecordBytes(record);
  return r ? r[offset] : 0;
}

int32_t Long(int32_t record, int32_t offset) {
  const uint8_t* r = RecordBytes(record);
  if (r == nullptr) return 0;
  // Each byte is widened to unsigned before its shift, because a top byte of 128 or more would not
  // fit a signed int; four FF bytes read as -1.
  return static_cast<int32_t>(static_cast<uint32_t>(r[offset]) | (static_cast<uint32_t>(r[offset + 1]) << 8) |
                              (static_cast<uint32_t>(r[offset + 2]) << 16) |
                              (static_cast<uint32_t>(r[offset + 3]) << 24));
}

// A length byte, then up to `capacity` characters; a longer length (damaged data) reads as the capacity.
std::string Short(int32_t record, int32_t offset, int32_t capacity) {
  const uint8_t* r = RecordBytes(record);
  if (r == nullptr) return {};
  // Without this limit a damaged length byte would pull in the fields that follow: a length of 200
  // at capacity 9 reads 9 characters.
  int32_t n = std::min<int32_t>(r[offset], capacity);
  return std::string(reinterpret_cast<const char*>(r + offset + 1), static_cast<size_t>(n));
}

}  // namespace

int32_t ItemRecordOfNumber(uint16_t item) {
  if (ItemTableView.idMap == nullptr) return 0;
  int32_t record = ItemTableView.idMap[item];
  // Map entries are 16-bit and could reach 65535. One that passes here may still lie beyond
  // recordCount, and the getters then read it as 0 or empty.
  CheckRange(record, 0, kLastItemRecord);
  return record;
}

std::string ItemNameOfRecord(int32_t record) {
  return Short(record, 0, 64);
}

uint16_t ItemIdOfRecord(int32_t record) {
  return Word(record, 130);
}

uint16_t ItemPictureNumber(int32_t record) {
  return Word(record, 184);
}

std::string ItemFemaleAppearanceCode(int32_t record) {
  return Short(record, 186, 6);
}

std::string ItemImageName(int32_t record) {
  return Short(record, 450, 9);
}

std::string ItemMaleAppearanceCode(int32_t record) {
  return Short(record, 460, 6);
}

uint8_t ItemKindOfRecord(int32_t record) {
  return Byte(record, 133);
}

uint8_t ItemMaxUsesOfRecord(int32_t record) {
  return Byte(record, 173);
}

uint8_t ItemEquipSlotOfRecord(int32_t record) {
  return Byte(record, 162);
}

uint8_t ItemTransferClassOfRecord(int32_t record) {
  return Byte(record, 176);
}

uint8_t ItemWeightOfRecord(int32_t record) {
  return Byte(record, 183);
}

int32_t ItemSchoolOfRecord(int32_t record) {
  // Bytes 456 to 459 are also characters 6 to 9 of the text that ItemImageName reads, so the two
  // getters share storage.
  return Long(record, 456);
}

int32_t ItemEffectCodeOfRecord(int32_t record, int32_t index) {
  // Index 3 would land on offset 158, the required art, and not on an effect pair.
  if (index < 0 || index > 2) return 0;
  return Long(record, 134 + 8 * index);
}

int32_t ItemEffectValueOfRecord(int32_t record, int32_t index) {
  if (index < 0 || index > 2) return 0;
  return Long(record, 138 + 8 * index);
}

uint8_t ItemGroupOfRecord(int32_t record) {
  return Byte(record, 467);
}

uint8_t ItemClassOfRecord(int32_t record) {
  return Byte(record, 132);
}

int32_t ItemUseClassValueOfRecord(int32_t record) {
  return Long(record, 468);
}

uint16_t ItemPackageItemOfRecord(int32_t record, int32_t index) {
  if (index < 0 || index >= kItemPackageItems) return 0;
  return Word(record, 472 + 2 * index);
}

uint16_t ItemRequiredArtOfRecord(int32_t record) {
  return Word(record, 158);
}

uint16_t ItemRequiredArtLevelOfRecord(int32_t record) {
  return Word(record, 160);
}

uint8_t ItemRequiredSexOfRecord(int32_t record) {
  return Byte(record, 165);
}

int32_t ItemRequirementCodeOfRecord(int32_t record) {
  return Long(record, 166);
}

uint16_t ItemRequiredValueOfRecord(int32_t record) {
  return Word(record, 170);
}

uint16_t ItemNoticeModeOfRecord(int32_t record) {
  return Word(record, 174);
}

std::string ItemDescriptionOfRecord(int32_t record) {
  // The capacity equals the largest length byte, so it never shortens the text; the field ends at
  // byte 448.
  return Short(record, 193, 255);
}

bool ItemTableFileExists() {
  return FileExists(ResourceRoot + kItemTableFileName);
}

// Reading item definition fields through the item table view.
#include "media/item_table_view.h"

#include <algorithm>
#include <utility>  // std::in_range, used by common/errors.h

#include "common/errors.h"
#include "media/resource_root.h"
#include "platform/files.h"

TItemTableView ItemTableView;

namespace {

// The record's bytes, or null when the view does not hold it.
const uint8_t* RecordBytes(int32_t record) {
  if (ItemTableView.records == nullptr || record < 0 || record >= ItemTableView.recordCount) return nullptr;
  return ItemTableView.records + static_cast<size_t>(record) * kItemDefinitionBytes;
}

uint16_t Word(int32_t record, int32_t offset) {
  const uint8_t* r = RecordBytes(record);
  return r ? static_cast<uint16_t>(r[offset] | (r[offset + 1] << 8)) : 0;
}

// A length byte, then up to `capacity` characters; a longer length (damaged data) reads as the capacity.
std::string Short(int32_t record, int32_t offset, int32_t capacity) {
  const uint8_t* r = RecordBytes(record);
  if (r == nullptr) return {};
  int32_t n = std::min<int32_t>(r[offset], capacity);
  return std::string(reinterpret_cast<const char*>(r + offset + 1), static_cast<size_t>(n));
}

}  // namespace

int32_t ItemRecordOfNumber(uint16_t item) {
  if (ItemTableView.idMap == nullptr) return 0;
  int32_t record = ItemTableView.idMap[item];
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

bool ItemTableFileExists() {
  return FileExists(ResourceRoot + kItemTableFileName);
}

// The read-only view of the item table: record fields at their offsets, and the table file's test.
#include "media/item_table_view.h"

#include <bit>
#include <cstring>

#include "common/errors.h"
#include "common/short_string.h"
#include "media/resource_root.h"
#include "platform/files.h"

static_assert(std::endian::native == std::endian::little, "record fields are read as little-endian");

TItemTableView ItemTable;

namespace {

std::string ShortStringAt(const uint8_t* field) {
  ShortString<6> text;
  std::memcpy(&text, field, sizeof text);
  return text.str();
}

}  // namespace

uint16_t TItemTableView::RecordOfItem(uint16_t itemNumber) const {
  return idMap ? idMap[itemNumber] : 0;
}

int32_t TItemTableView::DefinitionCount() const {
  return std::min<int32_t>(definitionCount, kMaxItemDefinition);
}

const uint8_t* TItemTableView::Record(int32_t record) const {
  CheckRange(record, 0, kMaxItemDefinition);
  return records ? records + static_cast<size_t>(record) * kItemDefinitionSize : nullptr;
}

uint16_t TItemTableView::ItemId(int32_t record) const {
  const uint8_t* r = Record(record);
  if (!r) return 0;
  uint16_t id;
  std::memcpy(&id, r + ItemDefinitionOffset::ItemId, sizeof id);
  return id;
}

std::string TItemTableView::FemaleAppearanceCode(int32_t record) const {
  const uint8_t* r = Record(record);
  return r ? ShortStringAt(r + ItemDefinitionOffset::FemaleAppearance) : std::string();
}

std::string TItemTableView::MaleAppearanceCode(int32_t record) const {
  const uint8_t* r = Record(record);
  return r ? ShortStringAt(r + ItemDefinitionOffset::MaleAppearance) : std::string();
}

bool ItemTableFileExists() {
  return FileExists(ResourceRoot + kItemTableFileName);
}

// A small item table for tests of the own character, attached to ItemTableView.
#include "support/item_table_fixture.h"

#include "media/item_table_view.h"

namespace {

void PutWord(uint8_t* at, uint16_t value) {
  at[0] = static_cast<uint8_t>(value & 0xFF);
  at[1] = static_cast<uint8_t>(value >> 8);
}

}  // namespace

ItemTableFixture::ItemTableFixture() : records_(kItemDefinitionBytes), idMap_(kItemIdMapEntries) {
  Attach();
}

ItemTableFixture::~ItemTableFixture() {
  ItemTableView = TItemTableView{};
}

int32_t ItemTableFixture::Add(const ItemDefinitionFields& fields) {
  const int32_t record = static_cast<int32_t>(records_.size() / kItemDefinitionBytes);
  records_.resize(records_.size() + kItemDefinitionBytes);
  Write(record, fields);
  idMap_[fields.id] = static_cast<uint16_t>(record);
  Attach();
  return record;
}

void ItemTableFixture::SetUnknown(const ItemDefinitionFields& fields) {
  Write(0, fields);
}

void ItemTableFixture::Write(int32_t record, const ItemDefinitionFields& fields) {
  uint8_t* r = records_.data() + static_cast<size_t>(record) * kItemDefinitionBytes;
  PutWord(r + 130, fields.id);
  r[133] = fields.kind;
  r[173] = fields.maxUses;
  r[183] = fields.weight;
  PutWord(r + 456, static_cast<uint16_t>(static_cast<uint32_t>(fields.school) & 0xFFFF));
  PutWord(r + 458, static_cast<uint16_t>(static_cast<uint32_t>(fields.school) >> 16));
  r[467] = fields.group;
  r[176] = fields.transferClass;
}

void ItemTableFixture::Attach() {
  ItemTableView.records = records_.data();
  ItemTableView.recordCount = static_cast<int32_t>(records_.size() / kItemDefinitionBytes);
  ItemTableView.definitionCount = static_cast<uint16_t>(ItemTableView.recordCount - 1);
  ItemTableView.idMap = idMap_.data();
}

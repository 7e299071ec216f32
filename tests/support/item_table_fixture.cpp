// A small item table for tests of the own character, attached to ItemTableView.
#include "support/item_table_fixture.h"

#include <algorithm>
#include <string>

#include "media/item_table_view.h"

namespace {

// Keeps item records as raw bytes at fixed offsets, with a map from item id to record number, and
// points the global ItemTableView at both. Adding a record grows the buffer, fills it, maps its id
// and attaches again; the view borrows the memory and is emptied when the fixture goes.
void PutWord(uint8_t* at, uint16_t value) {
  at[0] = static_cast<uint8_t>(value & 0xFF);
  at[1] = static_cast<uint8_t>(value >> 8);
}

void PutLong(uint8_t* at, uint32_t value) {
  PutWord(at, static_cast<uint16_t>(value & 0xFFFF));
  PutWord(at + 2, static_cast<uint16_t>(value >> 16));
}

// A length byte and the text's bytes, cut to the capacity.
void PutShort(uint8_t* at, const std::string& text, size_t capacity) {
  // The capacity must not pass 255, or the length would not fit its byte. Bytes after the text are
  // left as they were.
  const size_t n = std::min(text.size(), capacity);
  at[0] = static_cast<uint8_t>(n);
  std::copy_n(text.begin(), n, at + 1);
}

}  // namespace

// Starts with record 0 alone and a map of zeros, so an id never added leads to record 0.
ItemTableFixture::ItemTableFixture() : records_(kItemDefinitionBytes), idMap_(kItemIdMapEntries) {
  Attach();
}

ItemTableFixture::~ItemTableFixture() {
  ItemTableView = TItemTableView{};
}

int32_t ItemTableFixture::Add(const ItemDefinitionFields& fields) {
  // Taken before the buffer grows, so the first record added is number 1.
  const int32_t record = static_cast<int32_t>(records_.size() / kItemDefinitionBytes);
  records_.resize(records_.size() + kItemDefinitionBytes);
  Write(record, fields);
  // Adding an id again points it at the newer record; the older one stays in the table.
  idMap_[fields.id] = static_cast<uint16_t>(record);
  // Growing may move the buffer, which would leave the view with a stale pointer and count.
  Attach();
  return record;
}

void ItemTableFixture::SetUnknown(const ItemDefinitionFields& fields) {
  Write(0, fields);
}

void ItemTableFixture::Write(int32_t record, const ItemDefinitionFields& fields) {
  uint8_t* r = records_.data() + static_cast<size_t>(record) * kItemDefinitionBytes;
  PutShort(r, fields.name, 64);
  PutWord(r + 130, fields.id);
  r[133] = fields.kind;
  PutWord(r + 158, fields.requiredArt);
  PutWord(r + 160, fields.requiredArtLevel);
  r[162] = fields.equipSlot;
  r[165] = fields.requiredSex;
  PutLong(r + 166, static_cast<uint32_t>(fields.requirementCode));
  PutWord(r + 170, fields.requiredValue);
  r[173] = fields.maxUses;
  PutWord(r + 174, fields.noticeMode);
  r[176] = fields.transferClass;
  r[183] = fields.weight;
  PutShort(r + 193, fields.description, 255);
  PutLong(r + 456, static_cast<uint32_t>(fields.school));
  r[467] = fields.group;
  r[176] = fields.transferClass;
  r[132] = fields.itemClass;
  PutLong(r + 468, static_cast<uint32_t>(fields.useClassValue));
  for (size_t i = 0; i < fields.packageItems.size(); ++i) PutWord(r + 472 + 2 * i, fields.packageItems[i]);
  // Each effect takes eight bytes, two longs: the second lies at 142 and 146. Three end at 157,
  // just before requiredArt at 158.
  for (size_t i = 0; i < fields.effects.size(); ++i) {
    PutLong(r + 134 + 8 * i, static_cast<uint32_t>(fields.effects[i].first));
    PutLong(r + 138 + 8 * i, static_cast<uint32_t>(fields.effects[i].second));
  }
}

void ItemTableFixture::Attach() {
  ItemTableView.records = records_.data();
  ItemTableView.recordCount = static_cast<int32_t>(records_.size() / kItemDefinitionBytes);
  // Record 0 is left out of this count.
  ItemTableView.definitionCount = static_cast<uint16_t>(ItemTableView.recordCount - 1);
  ItemTableView.idMap = idMap_.data();
}

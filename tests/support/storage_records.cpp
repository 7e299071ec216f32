// The store messages' record writers.
#include "support/storage_records.h"

#include "support/family_body.h"

// Writes store records field by field; the entry puts the 7-byte item record before the name's 21
// bytes, 28 in all.
std::string StoreItemRecord(uint16_t item, uint16_t word, uint8_t grade, uint16_t count) {
  return TFamilyBody::Plain().Word(item).Word(word).Byte(grade).Word(count).Bytes();
}

std::string StoreEntryRecord(uint16_t item, uint16_t word, uint8_t grade, uint16_t count,
                             const std::string& name) {
  // The cut counts bytes, so it can split a two-byte character.
  const std::string cut = name.substr(0, 20);
  return StoreItemRecord(item, word, grade, count) + TFamilyBody::Plain().Short(cut, 20).Bytes();
}

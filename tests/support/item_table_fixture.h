// A small item table for tests of the own character: 566-byte definition records with the fields the
// bags read (kind, maximum uses, weight, school, group code, transfer class) and the item-id map, pointed at by
// ItemTableView while the fixture lives.
#pragma once

#include <cstdint>
#include <vector>

struct ItemDefinitionFields {
  uint16_t id = 0;
  uint8_t kind = 0;
  uint8_t maxUses = 0;
  uint8_t weight = 0;
  int32_t school = 0;
  uint8_t group = 0;
  uint8_t transferClass = 0;
};

class ItemTableFixture {
 public:
  // Record 0 stands for unknown ids: kind 0 unless told otherwise (kind 0 is a bag-1 kind, so tests of
  // items without a bag give their records a kind such as 48).
  ItemTableFixture();
  ~ItemTableFixture();
  ItemTableFixture(const ItemTableFixture&) = delete;
  ItemTableFixture& operator=(const ItemTableFixture&) = delete;

  // Appends a record for the item and maps its id to it; returns the record number.
  int32_t Add(const ItemDefinitionFields& fields);
  // The fields of record 0, which every unmapped id reads.
  void SetUnknown(const ItemDefinitionFields& fields);

 private:
  void Write(int32_t record, const ItemDefinitionFields& fields);
  void Attach();

  std::vector<uint8_t> records_;
  std::vector<uint16_t> idMap_;
};

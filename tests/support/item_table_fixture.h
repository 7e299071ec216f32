// A small item table for tests of the own character: 566-byte definition records with the fields the
// bags, the equipment and the own character's rules read (kind, maximum uses, weight, school, group
// code, equipment slot, transfer class, name, requirements, notice mode and text, item class and the
// tool-recipe word) and the item-id map,
// pointed at by ItemTableView while the fixture lives.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct ItemDefinitionFields {
  uint16_t id = 0;
  uint8_t kind = 0;
  uint8_t maxUses = 0;
  uint8_t weight = 0;
  int32_t school = 0;
  uint8_t group = 0;
  uint8_t equipSlot = 0;
  uint8_t transferClass = 0;
  // The requirements and texts of the own character's rules.
  std::string name;  // GB bytes, up to 64
  uint16_t requiredArt = 0;
  uint16_t requiredArtLevel = 0;
  uint8_t requiredSex = 0;
  int32_t requirementCode = 0;
  uint16_t requiredValue = 0;
  uint16_t noticeMode = 0;
  std::string description;  // GB bytes, up to 255
  // The item class byte (132) and the 32-bit word after the group code (468): group 2 with the value
  // 1 marks a tool recipe.
  uint8_t itemClass = 0;
  int32_t useClassValue = 0;
  // The three attribute pairs (code, value) of the definition (a repair box's third code names the
  // repair kind it serves).
  std::array<std::pair<int32_t, int32_t>, 3> effects{};
  // The package item ids from offset 472 (a slot machine's nine prizes and its no-line prize).
  std::array<uint16_t, 10> packageItems{};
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

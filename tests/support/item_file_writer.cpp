// Writing item and suit-stone files with the loader's own scrambling.
#include "support/item_file_writer.h"

#include <cstring>

#include "items/item_file_scramble.h"

// Builds the bytes of item and suit-stone files in memory: records are filled in as structs, then
// their object bytes are copied one after another into a string. An item file is one raw record
// followed by scrambled ones, so the two kinds of bytes are made apart and joined; suit-stone
// entries are copied as they are.
ItemDefinition MakeItemDefinition(uint16_t id, const std::string& name) {
  ItemDefinition r{};
  r.Id = id;
  r.Name.assign(name);
  return r;
}

std::string ScrambledItemRecords(const std::vector<ItemDefinition>& records) {
  std::string bytes;
  // Each record is taken by value because the toggle works in place: the caller's records stay
  // plain.
  for (ItemDefinition r : records) {
    ToggleItemRecordScramble(r);
    bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
  }
  return bytes;
}

std::string RawItemRecord(const ItemDefinition& record) {
  return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

std::string SampleItemFile() {
  return SampleItemFile({.sword = "sword", .antidote = "antidote", .swordDescription = "a sharp sword"});
}

std::string SampleItemFile(const SampleItemNames& names) {
  ItemDefinition zero = MakeItemDefinition(7, "raw zero");
  zero.PictureNumber = 9;
  ItemDefinition sword = MakeItemDefinition(101, names.sword);
  sword.ItemKind = 20;
  sword.Price = 250;
  sword.Weight = 3;
  sword.PictureNumber = 501;
  sword.Effects[0] = {5, 40};
  sword.Effects[1] = {6, -7};
  sword.Effects[2] = {171, 2};
  sword.EquipPosition = 5;
  sword.MaxUses = 30;
  sword.Description.assign(names.swordDescription);
  ItemDefinition antidote = MakeItemDefinition(102, names.antidote);
  antidote.ItemKind = 18;
  antidote.AntidoteMode = 3;
  antidote.PoisonLevel = 4;
  ItemDefinition bag = MakeItemDefinition(58276, "bag of plenty");
  bag.TransferClass = 1;
  // The order gives the record numbers: raw zero is 0, the sword 1, the antidote 2, the unnamed
  // second 101 is 3 and the bag 4.
  return RawItemRecord(zero) + ScrambledItemRecords({sword, antidote, MakeItemDefinition(101, ""), bag});
}

std::string ItemLinkMarker(uint16_t id, uint16_t attribute, uint8_t uses) {
  const char bytes[6] = {0,
                         static_cast<char>(id & 0xFF),
                         static_cast<char>(id >> 8),
                         static_cast<char>(attribute & 0xFF),
                         static_cast<char>(attribute >> 8),
                         static_cast<char>(uses)};
  // The length is given because the first byte is zero: built from the pointer alone, the string
  // would be empty.
  return std::string(bytes, 6);
}

std::string SuitStoneFileBytes(const std::vector<uint16_t>& itemIds) {
  std::vector<SuitStoneFields> stones;
  // Cap 15, tier 0 and attribute 1; the tier differs from the struct's own default of 1.
  for (uint16_t id : itemIds) stones.push_back({id, 15, 0, 1});
  return SuitStoneFileBytes(stones);
}

std::string SuitStoneFileBytes(const std::vector<SuitStoneFields>& stones) {
  std::string bytes;
  for (const SuitStoneFields& stone : stones) {
    SuitStoneEntry e{};
    e.ItemId = stone.id;
    e.Unused = stone.tier;
    e.StatCode = stone.attribute;
    e.LevelCount = stone.cap;
    // All fifteen values are written whatever the cap: a stone of cap 3 still carries 40 to 150
    // above it.
    for (int32_t level = 1; level <= 15; ++level) e.LevelValues[level - 1] = 10 * level;
    bytes.append(reinterpret_cast<const char*>(&e), sizeof e);
  }
  return bytes;
}

// Fixture writer of the item files (Dat\Item3.dat, Dat\Item4.dat) and of Dat\SuitStone.dat.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "items/item_definition.h"

// A definition with the id and name (GB bytes) and every other field zero.
ItemDefinition MakeItemDefinition(uint16_t id, const std::string& name);

// The records as an item file stores them: each scrambled.
std::string ScrambledItemRecords(const std::vector<ItemDefinition>& records);
// One record's bytes as they are: the first record of a file, which the loader keeps unscrambled.
std::string RawItemRecord(const ItemDefinition& record);

// A small item file: a raw first record named "raw zero" with id 7 and picture 9, then scrambled
// records 1..4: id 101 "sword" (kind 20, price 250, weight 3, picture 501, effects (5, 40), (6, -7),
// (171, 2), equip position 5, max uses 30, description "a sharp sword"), id 102 "antidote" (kind 18,
// antidote mode 3, poison level 4), id 101 again with an empty name, and id 58276 "bag of plenty"
// with transfer class 1 in the file.
std::string SampleItemFile();
// The same file with the sword's and the antidote's names and the sword's description given (GB).
struct SampleItemNames {
  std::string sword, antidote, swordDescription;
};
std::string SampleItemFile(const SampleItemNames& names);

// An item link inside a chat text: the zero byte, the item id, the attribute word (each low byte first)
// and the uses byte.
std::string ItemLinkMarker(uint16_t id, uint16_t attribute = 0, uint8_t uses = 0);

// The bytes of a suit-stone file: one 65-byte entry per item id, stat code 1, level count 15 and
// value 10 × level at each level.
std::string SuitStoneFileBytes(const std::vector<uint16_t>& itemIds);

// One suit stone of a fixture file: its id, cap byte (the highest level; the file may hold any byte),
// material tier and attribute kind; the value at level L is 10 x L.
struct SuitStoneFields {
  uint16_t id = 0;
  uint8_t cap = 15;
  uint8_t tier = 1;
  uint8_t attribute = 1;
};
std::string SuitStoneFileBytes(const std::vector<SuitStoneFields>& stones);

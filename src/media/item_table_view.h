// The item table as the pictures and figures read it: a read-only view that the item table fills once it
// has loaded its definitions (the table itself lives with the items, above this layer).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// One item definition record is 566 bytes; records are numbered 0 to 30,000, record 0 standing for item
// numbers without a definition.
constexpr int32_t kItemDefinitionBytes = 566;
constexpr int32_t kLastItemRecord = 30000;
constexpr size_t kItemIdMapEntries = 65536;

// The item table file, below ResourceRoot.
inline constexpr char kItemTableFileName[] = "dat\\item3.dat";

struct TItemTableView {
  // Item number -> definition record number, kItemIdMapEntries entries; null while no table is loaded.
  const uint16_t* idMap = nullptr;
  // `recordCount` consecutive definition records of kItemDefinitionBytes bytes, record 0 first.
  const uint8_t* records = nullptr;
  int32_t recordCount = 0;
  // The number of item definitions loaded (at most 30,000), as the item loader counted them.
  uint16_t definitionCount = 0;
};

// Filled by the item table after loading; empty until then.
extern TItemTableView ItemTableView;

// The definition record of an item number: 0 while no map is filled; a record above 30,000 raises
// ERangeError.
int32_t ItemRecordOfNumber(uint16_t item);

// Fields of a definition record. A record the view does not hold reads as 0 or an empty text.
std::string ItemNameOfRecord(int32_t record);          // offset 0, up to 64 characters
uint16_t ItemIdOfRecord(int32_t record);               // offset 130
uint16_t ItemPictureNumber(int32_t record);            // offset 184: names "bm%05u" and "jg%05u"
std::string ItemFemaleAppearanceCode(int32_t record);  // offset 186, up to 6 characters
std::string ItemImageName(int32_t record);             // offset 450, up to 9 characters: the map image
std::string ItemMaleAppearanceCode(int32_t record);    // offset 460, up to 6 characters
uint8_t ItemKindOfRecord(int32_t record);              // offset 133: the kind byte (chooses the bag)
uint8_t ItemMaxUsesOfRecord(int32_t record);           // offset 173: the maximum-uses byte
uint8_t ItemEquipSlotOfRecord(int32_t record);         // offset 162: the equipment slot 1..9, 0 none
uint8_t ItemTransferClassOfRecord(int32_t record);     // offset 176: the transfer class byte
uint8_t ItemWeightOfRecord(int32_t record);            // offset 183: the weight byte
int32_t ItemSchoolOfRecord(int32_t record);            // offset 456: the school number (32-bit)
uint8_t ItemGroupOfRecord(int32_t record);             // offset 467: the group code byte
uint8_t ItemClassOfRecord(int32_t record);             // offset 132: the item class byte
// Offset 468, the 32-bit word that follows the group code: group 2 with the value 1 marks a tool recipe.
int32_t ItemUseClassValueOfRecord(int32_t record);
// The requirements and notices that the own character's rules read.
uint16_t ItemRequiredArtOfRecord(int32_t record);       // offset 158: the art the user must hold, 0 none
uint16_t ItemRequiredArtLevelOfRecord(int32_t record);  // offset 160
uint8_t ItemRequiredSexOfRecord(int32_t record);        // offset 165: 0 any
int32_t ItemRequirementCodeOfRecord(int32_t record);    // offset 166: see DecodeSkillRequirement
uint16_t ItemRequiredValueOfRecord(int32_t record);     // offset 170
uint16_t ItemNoticeModeOfRecord(int32_t record);        // offset 174: 1 ticker, 2 chat log on expiry
std::string ItemDescriptionOfRecord(int32_t record);    // offset 193, up to 255 characters

// Offset 134 + 8 x index: the attribute code of effect pair 0..2 (the repair boxes read the third).
int32_t ItemEffectCodeOfRecord(int32_t record, int32_t index);
// Offset 138 + 8 x index: the amount of effect pair 0..2.
int32_t ItemEffectValueOfRecord(int32_t record, int32_t index);
// Whether ResourceRoot + "dat\item3.dat" exists.
bool ItemTableFileExists();

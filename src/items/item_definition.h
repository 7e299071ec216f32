// The item definition record (566 bytes, as the item files store it) and the suit-stone record.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/short_string.h"
#include "media/item_table_view.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "item records are read as they lie in memory");

#pragma pack(push, 1)
struct ItemEffectPair {
  int32_t EffectCode;  // an attribute code of the own character, a status code 6201..6220, ...
  int32_t EffectValue;
};

struct ItemDefinition {
  ShortString<64> Name;
  uint8_t Reserved65[65];
  uint16_t Id;
  uint8_t CategoryByte;  // 1 or 2 for the organisation store's ranges
  uint8_t ItemKind;      // chooses the bag and many item rules
  ItemEffectPair Effects[3];
  uint16_t RequiredArt;  // martial art the user must know, 0 none
  uint16_t RequiredArtLevel;
  uint8_t EquipPosition;  // 1..9, 0 not wearable
  uint8_t BattleUseByte;
  uint8_t Reserved164;
  uint8_t RequiredSex;        // 0 any, 1 male, 2 female
  int32_t RequiredSkillCode;  // see DecodeSkillRequirement
  uint16_t RequiredSkillAmount;
  uint8_t Reserved172;  // the built-in wearables hold 200
  uint8_t MaxUses;
  // Antidotes: which poisons the item cures (1..5). Books keep their martial-art number here.
  uint16_t AntidoteMode;
  uint8_t TransferClass;
  uint8_t Reserved177[2];
  int32_t Price;
  uint8_t Weight;
  uint16_t PictureNumber;  // "bm%05u" icon, "jg%05u" picture
  uint8_t Reserved186[7];
  ShortString<255> Description;
  uint8_t Reserved449;
  ShortString<5> AppearanceEntry;  // extra picture entry of the item archives, empty for none
  int32_t PoisonLevel;
  uint8_t Reserved460[7];
  uint8_t UseClass;
  int32_t UseClassValue;
  uint16_t PackageItems[15];  // a package's contents, 0 ends the list
  uint8_t PackageCounts[15];
  uint8_t Reserved517[49];
};

// One record of Dat\SuitStone.dat.
struct SuitStoneEntry {
  uint16_t ItemId;  // 0 ends the file
  uint8_t Unused;
  uint8_t StatCode;  // 1..5
  uint8_t LevelCount;
  int32_t LevelValues[15];  // the value reached at level 1..15
};
#pragma pack(pop)

static_assert(sizeof(ItemDefinition) == kItemDefinitionBytes);
static_assert(offsetof(ItemDefinition, Id) == 130);
static_assert(offsetof(ItemDefinition, CategoryByte) == 132);
static_assert(offsetof(ItemDefinition, ItemKind) == 133);
static_assert(offsetof(ItemDefinition, Effects) == 134);
static_assert(offsetof(ItemDefinition, RequiredArt) == 158);
static_assert(offsetof(ItemDefinition, EquipPosition) == 162);
static_assert(offsetof(ItemDefinition, BattleUseByte) == 163);
static_assert(offsetof(ItemDefinition, RequiredSex) == 165);
static_assert(offsetof(ItemDefinition, RequiredSkillCode) == 166);
static_assert(offsetof(ItemDefinition, RequiredSkillAmount) == 170);
static_assert(offsetof(ItemDefinition, MaxUses) == 173);
static_assert(offsetof(ItemDefinition, AntidoteMode) == 174);
static_assert(offsetof(ItemDefinition, TransferClass) == 176);
static_assert(offsetof(ItemDefinition, Price) == 179);
static_assert(offsetof(ItemDefinition, Weight) == 183);
static_assert(offsetof(ItemDefinition, PictureNumber) == 184);
static_assert(offsetof(ItemDefinition, Description) == 193);
static_assert(offsetof(ItemDefinition, AppearanceEntry) == 450);
static_assert(offsetof(ItemDefinition, PoisonLevel) == 456);
static_assert(offsetof(ItemDefinition, UseClass) == 467);
static_assert(offsetof(ItemDefinition, UseClassValue) == 468);
static_assert(offsetof(ItemDefinition, PackageItems) == 472);
static_assert(offsetof(ItemDefinition, PackageCounts) == 502);
static_assert(sizeof(SuitStoneEntry) == 65);
static_assert(offsetof(SuitStoneEntry, LevelValues) == 5);

// What RequiredSkillCode asks: 0 nothing; 170 the reading skill, 172 the trade skill; otherwise the
// units digit 1 (level) or 2 (points) of basic art (code / 10) mod 100. Compared with
// RequiredSkillAmount.
enum class TSkillRequirementKind { None, Reading, Trade, BasicArtLevel, BasicArtPoints };

struct TSkillRequirement {
  TSkillRequirementKind kind = TSkillRequirementKind::None;
  int32_t basicArt = 0;  // 0..14 for the two basic-art kinds
};

// Decodes a RequiredSkillCode. A basic-art index outside 0..14 raises ERangeError, as indexing the
// character's fifteen basic arts with it would.
TSkillRequirement DecodeSkillRequirement(int32_t code);
// The same without raising: false for a basic-art index outside 0..14 (`out` then stays None).
bool TryDecodeSkillRequirement(int32_t code, TSkillRequirement& out);

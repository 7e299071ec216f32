// The attribute weapons the server reports: two tables of fixed records (the first of 4 records of 24
// bytes, the second of 40 records of 25 bytes), the first half of each for the own role and the second
// for another person being viewed; the events that fill, update and free them; and the attribute line
// the item window, tooltip and short-cut bar show. Record numbers count from 1 as the game numbers them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#pragma pack(push, 1)
// A record of the first table.
struct AttributeWeaponRecordA {
  uint16_t Serial;  // the weapon item's attribute word; 0: a free record
  int32_t OwnerId;
  uint8_t Group;  // the weapon group the feature lists read
  uint8_t Spare7;
  uint8_t Kind1, Level1, Kind2, Level2;
  uint8_t Spare12;
  uint8_t Points;  // attribute points
  uint16_t Durability;
  uint16_t Spare16;
  uint16_t Proficiency;
  uint16_t Spare20;
  uint16_t ArtId;  // the martial art of an attribute of kind 11
};
// A record of the second table.
struct AttributeWeaponRecordB {
  uint16_t Serial;  // 0: a free record
  int32_t OwnerId;
  uint16_t WeaponId;  // the weapon's item id
  uint8_t Spare8;
  uint8_t Kind1, Level1, Kind2, Level2;
  uint8_t Spare13;
  uint8_t Points;
  uint16_t Durability;
  uint16_t DurabilityLimit;
  uint16_t Proficiency;
  uint16_t Spare21;
  uint16_t ArtId;
};
#pragma pack(pop)
static_assert(sizeof(AttributeWeaponRecordA) == 24 && offsetof(AttributeWeaponRecordA, Kind1) == 8 &&
              offsetof(AttributeWeaponRecordA, Points) == 13 &&
              offsetof(AttributeWeaponRecordA, Proficiency) == 18 &&
              offsetof(AttributeWeaponRecordA, ArtId) == 22);
static_assert(sizeof(AttributeWeaponRecordB) == 25 && offsetof(AttributeWeaponRecordB, Kind1) == 9 &&
              offsetof(AttributeWeaponRecordB, Points) == 14 &&
              offsetof(AttributeWeaponRecordB, Proficiency) == 19 &&
              offsetof(AttributeWeaponRecordB, ArtId) == 23);

// The records of `bytes`; a last record cut short is read as far as it goes, its missing bytes as zero.
template <typename Record>
std::vector<Record> ReadAttributeWeaponRecords(std::string_view bytes);

// One table of `Count` records, the first `OwnCount` the own role's.
template <typename Record, size_t Count, size_t OwnCount>
class TAttributeWeaponTable {
 public:
  static constexpr size_t kCount = Count;

  // Record `number` (1..Count); null outside.
  const Record* At(int32_t number) const;
  // The number of the first record holding the serial (0: none).
  int32_t NumberOfSerial(uint16_t serial) const;
  // A new weapon of the own role goes into the first free own record; false when there is none.
  bool AddOwn(const Record& record);
  // Records of a role: the own role's replace the own record of the same serial or take a free own one,
  // another person's do the same in the other half; with neither the record is dropped.
  void TakeRoleRecords(const std::vector<Record>& records, int32_t ownId);
  // The first record of the wielded serial takes the proficiency, durability and attribute points.
  void UpdateWielded(uint16_t wieldedSerial, uint16_t proficiency, uint16_t durability, uint8_t points);
  // The first record of the serial becomes free.
  void Remove(uint16_t serial);

  std::array<Record, Count> records{};

 private:
  bool Place(const Record& record, size_t first, size_t last);
};

using TAttributeWeaponsA = TAttributeWeaponTable<AttributeWeaponRecordA, 4, 2>;
using TAttributeWeaponsB = TAttributeWeaponTable<AttributeWeaponRecordB, 40, 20>;

// The stage controller's two tables, kept here so that the item windows, tooltips and short-cut bar
// below the shell read them; whole run.
extern TAttributeWeaponsA AttributeWeaponsA;
extern TAttributeWeaponsB AttributeWeaponsB;

// The attribute weapon events of the server's event message: 74..83 for the first table, 105..108 for
// the second, with the payload after the sub-code. A new weapon is told on the ticker ("获得属性武器")
// whether or not it found room. False for any other sub-code.
bool ApplyAttributeWeaponEvent(TAttributeWeaponsA& first, TAttributeWeaponsB& second, uint8_t subCode,
                               std::string_view payload, int32_t ownId, uint16_t wieldedSerial);

// The name of a martial art by its id.
using TArtNameOf = std::function<std::string(uint16_t artId)>;
// Attribute 1 or 2 of a record: "属性:" with the attribute's name and level, or "尚未设定武器属性" for no
// attribute, a record number outside the table or another attribute.
std::string GetWeaponAttributeTextA(const TAttributeWeaponsA& table, int32_t number, int32_t attribute,
                                    const TArtNameOf& artName);
std::string GetWeaponAttributeText(const TAttributeWeaponsB& table, int32_t number, int32_t attribute,
                                   const TArtNameOf& artName);
// The attribute name of a kind (GB): kinds 1..4 names 1..4, kind 11 name 5, kinds 12..17 names 6..11;
// empty for a kind that is no attribute.
std::string WeaponAttributeName(int32_t kind);

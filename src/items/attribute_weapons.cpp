// The attribute weapon tables, their events and attribute lines.
#include "items/attribute_weapons.h"

#include <bit>
#include <cstring>

#include "common/errors.h"
#include "common/format.h"
#include "services/ticker.h"

// Keeps attribute weapon records in fixed tables, changes them from server events and turns one
// record into a line of text. ApplyAttributeWeaponEvent picks the table and a step from 0 to 3,
// ApplyTableEvent decodes the payload, and the table's methods store the result. A Serial of 0
// marks a free record, on which searching, placing and removing all rely. The text functions only
// read the table they are given.
static_assert(std::endian::native == std::endian::little, "the records are stored as the server sends them");

namespace {

// Low byte first: bytes 34 12 (hex) give 0x1234. The casts to uint8_t keep a byte above 127 from
// being sign-extended into the high half. The index is not checked, so callers test the length
// first.
uint16_t AttributeWordAt(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

void NeedAttributePayload(std::string_view payload, size_t size) {
  if (payload.size() < size) throw ERangeError();
}

// The attributes' names, numbered 1..11.
const std::string& WeaponAttributeNameOf(int32_t number) {
  switch (number) {
    case 1:
      return GB("视");
    case 2:
      return GB("隐");
    case 3:
      return GB("召");
    case 4:
      return GB("唤");
    case 5:
      return GB("爆");
    case 6:
      return GB("回");
    case 7:
      return GB("吸");
    case 8:
      return GB("补");
    case 9:
      return GB("攻");
    case 10:
      return GB("防");
    default:
      return GB("反");
  }
}

constexpr int32_t kArtAttribute = 11;

template <typename Record, size_t Count, size_t Own>
std::string AttributeText(const TAttributeWeaponTable<Record, Count, Own>& table, int32_t number,
                          int32_t attribute, const TArtNameOf& artName) {
  const Record* record = table.At(number);
  const int32_t kind = record == nullptr ? 0
                       : attribute == 1  ? record->Kind1
                       : attribute == 2  ? record->Kind2
                                         : 0;
  const std::string name = WeaponAttributeName(kind);
  // A null record has kind 0 and so an empty name; this return keeps the lines below from
  // dereferencing it. Past this point the attribute is 1 or 2. Kind2 14 with Level2 3, for
  // example, gives "属性:补 +3".
  if (name.empty()) return GB("尚未设定武器属性");
  const int32_t level = attribute == 1 ? record->Level1 : record->Level2;
  std::string text = GB("属性:") + name;
  if (kind == kArtAttribute) text += " (" + (artName ? artName(record->ArtId) : std::string()) + ")";
  return text + Format(" +%d", level);
}

// Steps 0, 1 and 3 throw ERangeError on a payload that is too short, before the table is touched.
template <typename Table, typename Record>
void ApplyTableEvent(Table& table, int32_t step, std::string_view payload, int32_t ownId,
                     uint16_t wieldedSerial) {
  switch (step) {
    case 0: {  // a new weapon of the own role
      NeedAttributePayload(payload, sizeof(Record));
      table.AddOwn(ReadAttributeWeaponRecords<Record>(payload.substr(0, sizeof(Record))).front());
      PostTicker(GB("获得属性武器"));
      break;
    }
    case 1:  // the records of a role, after a word that is not used
      NeedAttributePayload(payload, 2);
      // A payload of just the two-byte word gives an empty list and changes nothing.
      table.TakeRoleRecords(ReadAttributeWeaponRecords<Record>(payload.substr(2)), ownId);
      break;
    case 2:  // the wielded weapon's values
      // Five bytes are needed: proficiency, durability, then one byte of points. A shorter payload
      // is ignored without an exception, unlike in the other steps.
      if (payload.size() <= 4) return;
      table.UpdateWielded(wieldedSerial, AttributeWordAt(payload, 0), AttributeWordAt(payload, 2),
                          static_cast<uint8_t>(payload[4]));
      break;
    default:  // a weapon removed
      NeedAttributePayload(payload, 2);
      table.Remove(AttributeWordAt(payload, 0));
      break;
  }
}

}  // namespace

template <typename Record>
std::vector<Record> ReadAttributeWeaponRecords(std::string_view bytes) {
  // The count is rounded up so that a partial record gets a place: 30 bytes of 24-byte records
  // give (30 + 23) / 24 = 2, the second holding only Serial and OwnerId. Empty input gives no
  // records.
  std::vector<Record> records((bytes.size() + sizeof(Record) - 1) / sizeof(Record));
  // The vector's records start zeroed: a last record cut short keeps zeros for its missing bytes.
  if (!records.empty()) std::memcpy(records.data(), bytes.data(), bytes.size());
  return records;
}

template <typename Record, size_t Count, size_t Own>
const Record* TAttributeWeaponTable<Record, Count, Own>::At(int32_t number) const {
  // The range is tested before the cast, because 0 - 1 as size_t would be a huge index.
  // NumberOfSerial's "not found" value of 0 therefore gives null here.
  if (number < 1 || number > static_cast<int32_t>(Count)) return nullptr;
  return &records[static_cast<size_t>(number - 1)];
}

template <typename Record, size_t Count, size_t Own>
int32_t TAttributeWeaponTable<Record, Count, Own>::NumberOfSerial(uint16_t serial) const {
  if (serial == 0) return 0;  // a free record holds no weapon
  for (size_t i = 0; i < Count; ++i)
    if (records[i].Serial == serial) return static_cast<int32_t>(i + 1);
  return 0;
}

// Fills the first free record in the half-open range first..last. The caller's range keeps own and
// foreign weapons in their halves, and a full range leaves the table unchanged.
template <typename Record, size_t Count, size_t Own>
bool TAttributeWeaponTable<Record, Count, Own>::Place(const Record& record, size_t first, size_t last) {
  for (size_t i = first; i < last; ++i) {
    if (records[i].Serial == 0) {
      records[i] = record;
      return true;
    }
  }
  return false;
}

template <typename Record, size_t Count, size_t Own>
bool TAttributeWeaponTable<Record, Count, Own>::AddOwn(const Record& record) {
  return Place(record, 0, Own);
}

// Merges the list into the table: records that the list does not mention stay as they are. In the
// 40-record table own weapons use indexes 0..19 and another person's 20..39.
template <typename Record, size_t Count, size_t Own>
void TAttributeWeaponTable<Record, Count, Own>::TakeRoleRecords(const std::vector<Record>& list,
                                                                int32_t ownId) {
  for (const Record& record : list) {
    const bool own = record.OwnerId == ownId;
    const size_t first = own ? 0 : Own;
    const size_t last = own ? Own : Count;
    bool replaced = false;
    for (size_t i = first; i < last && !replaced; ++i) {
      // Serial 0 is excluded because it would match a free record as if it were the same weapon.
      if (record.Serial != 0 && records[i].Serial == record.Serial) {
        records[i] = record;
        replaced = true;
      }
    }
    if (!replaced) Place(record, first, last);
  }
}

// Searches both halves, the own one first. A wielded serial of 0 or one not in the table changes
// nothing.
template <typename Record, size_t Count, size_t Own>
void TAttributeWeaponTable<Record, Count, Own>::UpdateWielded(uint16_t wieldedSerial, uint16_t proficiency,
                                                              uint16_t durability, uint8_t points) {
  const int32_t number = NumberOfSerial(wieldedSerial);
  if (number == 0) return;
  Record& r = records[static_cast<size_t>(number - 1)];
  r.Proficiency = proficiency;
  r.Durability = durability;
  r.Points = points;
}

template <typename Record, size_t Count, size_t Own>
void TAttributeWeaponTable<Record, Count, Own>::Remove(uint16_t serial) {
  const int32_t number = NumberOfSerial(serial);
  // Clearing in place sets Serial to 0 and moves no other record, so the remaining weapons keep
  // their numbers.
  if (number != 0) records[static_cast<size_t>(number - 1)] = Record{};
}

// The template bodies live in this source file, so other sources can link only against the
// instantiations named here. A new record type or table size needs its own line.
template std::vector<AttributeWeaponRecordA> ReadAttributeWeaponRecords(std::string_view);
template std::vector<AttributeWeaponRecordB> ReadAttributeWeaponRecords(std::string_view);
template class TAttributeWeaponTable<AttributeWeaponRecordA, 4, 2>;
template class TAttributeWeaponTable<AttributeWeaponRecordB, 40, 20>;

TAttributeWeaponsA AttributeWeaponsA;
TAttributeWeaponsB AttributeWeaponsB;

bool ApplyAttributeWeaponEvent(TAttributeWeaponsA& first, TAttributeWeaponsB& second, uint8_t subCode,
                               std::string_view payload, int32_t ownId, uint16_t wieldedSerial) {
  switch (subCode) {
    case 74:
    case 75:
    case 77:
    case 83: {
      // These sub-codes have gaps, so each is mapped by hand; 76 falls through to the default and
      // returns false.
      const int32_t step = subCode == 74 ? 0 : subCode == 75 ? 1 : subCode == 77 ? 2 : 3;
      ApplyTableEvent<TAttributeWeaponsA, AttributeWeaponRecordA>(first, step, payload, ownId, wieldedSerial);
      return true;
    }
    case 105:
    case 106:
    case 107:
    case 108:
      // These four are consecutive, so subtraction gives the step: 107 becomes 2, the wielded
      // weapon's update.
      ApplyTableEvent<TAttributeWeaponsB, AttributeWeaponRecordB>(second, subCode - 105, payload, ownId,
                                                                  wieldedSerial);
      return true;
    default:
      return false;
  }
}

// Kinds 5..10 and those outside 1..17 give an empty name, which AttributeText takes as no
// attribute. Kind 12 becomes name 6 and kind 17 name 11.
std::string WeaponAttributeName(int32_t kind) {
  if (kind >= 1 && kind <= 4) return WeaponAttributeNameOf(kind);
  if (kind == kArtAttribute) return WeaponAttributeNameOf(5);
  if (kind >= 12 && kind <= 17) return WeaponAttributeNameOf(kind - 6);
  return {};
}

// An empty artName is allowed: an attribute of kind 11 then shows empty brackets.
std::string GetWeaponAttributeTextA(const TAttributeWeaponsA& table, int32_t number, int32_t attribute,
                                    const TArtNameOf& artName) {
  return AttributeText(table, number, attribute, artName);
}

std::string GetWeaponAttributeText(const TAttributeWeaponsB& table, int32_t number, int32_t attribute,
                                   const TArtNameOf& artName) {
  return AttributeText(table, number, attribute, artName);
}

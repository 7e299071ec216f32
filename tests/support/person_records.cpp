// Person records written from their description.
#include "support/person_records.h"

#include <cstring>

#include "actors/persons/appearance_records.h"
#include "common/message_fields.h"

namespace {

// Copies the record's memory as it lies, so Record has to be trivially copyable and its layout,
// padding included, is what ends up in the message. The callers start from a value-initialised
// record, which leaves a field they do not set at zero.
template <typename Record>
std::string RecordBytes(const Record& record) {
  std::string bytes(sizeof(Record), '\0');
  std::memcpy(bytes.data(), &record, sizeof(Record));
  return bytes;
}

// Works for both the long and the short record because each has x, y, facing and a TLooksFields
// named looks.
template <typename Record>
void FillCommonLooks(Record& full, const PersonLooks& looks) {
  full.x = looks.x;
  full.y = looks.y;
  full.facing = looks.facing;
  TLooksFields& record = full.looks;
  for (int i = 0; i < 3; ++i) record.lookCodes[i] = looks.lookCodes[i];
  // Shifts a signed moral into an unsigned word: -5 is stored as 1995. Below -2000 the cast wraps,
  // so -2001 becomes 65535.
  record.moralPlus2000 = static_cast<uint16_t>(looks.moral + 2000);
  record.crime = looks.crime;
  record.kindAndStatus = looks.kindAndStatus;
  record.statusFlags = looks.statusFlags;
  record.lookVariant = looks.lookVariant;
  record.titleNumber = looks.titleNumber;
  record.firstCartKind = looks.firstCartKind;
  record.lightCode = looks.lightCode;
  record.secondCartKind = looks.secondCartKind;
  record.secondCartName.assign(looks.secondCartName);
  record.petKind = looks.petKind;
  record.petName.assign(looks.petName);
  record.speedLevel = looks.speedLevel;
}

template <typename Record>
void FillNames(Record& record, const PersonLooks& looks) {
  record.name.assign(looks.name);
  // Runs after the name is assigned so that the given byte has the last word. The text stays as it
  // is, which lets a test claim a length that does not match it; the second name has no such
  // override.
  if (looks.nameLengthByte >= 0) record.name.length = static_cast<uint8_t>(looks.nameLengthByte);
  record.secondName.assign(looks.secondName);
}

}  // namespace

std::string AppearanceRecordBytes(const PersonLooks& looks) {
  TAppearanceRecord record{};
  FillCommonLooks(record, looks);
  FillNames(record, looks);
  record.schoolId = looks.schoolId;
  record.guildId = looks.guildId;
  record.partyId = looks.partyId;
  record.firstRank = looks.firstRank;
  record.secondRank = looks.secondRank;
  return RecordBytes(record);
}

// The names, ids and ranks in looks are ignored here.
std::string ShortAppearanceRecordBytes(const PersonLooks& looks) {
  TShortAppearanceRecord record{};
  FillCommonLooks(record, looks);
  return RecordBytes(record);
}

// Facing and the look fields are not taken from looks, and the id comes from the parameter, as
// PersonLooks has none.
std::string OwnEntryRecordBytes(int32_t id, const PersonLooks& looks) {
  TOwnEntryRecord record{};
  record.personId = id;
  FillNames(record, looks);
  record.sceneId = looks.sceneId;
  record.x = looks.x;
  record.y = looks.y;
  return RecordBytes(record);
}

std::string PersonHeaderBytes(int32_t id, uint16_t sceneId) {
  return Int32ToLeBytes(id) + Int16ToLeBytes(sceneId);
}

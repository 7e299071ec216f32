// The school directory: built-in and founded schools, leaders and officers, the school list message,
// the title holders and their title texts, and the twelve schools' open flags.
#include "actors/directories/faction_manager.h"

#include <algorithm>
#include <utility>  // std::in_range, used by common/errors.h

#include "actors/actor_hooks.h"
#include "actors/directories/player_manager.h"
#include "actors/followers/actor_operations.h"
#include "actors/persons/man_manager.h"
#include "actors/persons/name_plate_tables.h"
#include "common/common_data.h"
#include "common/errors.h"
#include "common/game_texts.h"
#include "common/message_fields.h"

// Keeps the school records, a table of title holders and twelve open flags, and turns a holder's
// place into a title text. The constructor lists the built-in schools; server messages then update
// records by id or add new ones, and fill the title table row by row. GetTitleText searches that
// table for a person and hands the row's school and a title index to SchoolTitleText. The player
// directory and the person manager are reached through globals that are tested for null before
// use.
Tqo_FactionManager* qo_FactionManager = nullptr;

namespace {

// The built-in records with names: schools 10..37.
constexpr uint16_t kFirstNamedBuiltIn = 10;
constexpr uint16_t kLastNamedBuiltIn = 37;
// The position matters: it fixes the entry number, 1 to 12, that SchoolEntryId and SchoolEntryOpen
// take.
constexpr uint16_t kTwelveSchools[Tqo_FactionManager::kSchoolEntries] = {10, 11, 12, 15, 19, 23,
                                                                         25, 26, 32, 33, 36, 101};
// Title-row table: row r (1..17) belongs to the school of the sect table's entry r.
static_assert(Tqo_FactionManager::kTitleRows == kSectCount);
// Rows count from 1 while SectCodes counts from 0; row 0, the "not found" answer of TitleRowOf,
// must not be passed in.
uint16_t TitleRowSchool(int32_t row) {
  return SectCodes[static_cast<size_t>(row - 1)];
}
// School ids above this carry the marked holder in the title message.
constexpr uint8_t kLastTitleSchool = 100;
// Body models above this take the second title set of the schools that have one.
constexpr uint8_t kLastFirstSetModel = 127;
// Seven is the length of the longest title set, so indices 1 to 7 mean the first set and 8 to 14
// the second.
constexpr int32_t kSecondSetShift = 7;

// Row 1..17 of the school in the title-row table; 0 for another id.
int32_t TitleRowOf(uint16_t schoolId) {
  return SectIndexOfCode(schoolId);
}

// Must name the same schools as the two-set cases of SchoolTitleText; a school added only here
// would get an empty title for the higher body models.
bool HasSecondTitleSet(uint16_t schoolId) {
  return schoolId == 19 || schoolId == 32 || schoolId == 33 || schoolId == 36;
}

// The title texts: three ranks for most schools, seven for school 23, and a second set of three for the
// schools whose persons of the higher body models are titled differently.
constinit const TextTable<1, 3> kThreeTitles{"大师兄", "二师兄", "三师兄"};
constinit const TextTable<1, 3> kSecondSetTitles{"大师姐", "二师姐", "三师姐"};
constinit const TextTable<1, 7> kSevenTitles{"帮主", "副帮主", "长老", "堂主", "香主", "舵主", "护法"};

void CheckPostRank(int32_t rank) {
  CheckRange(rank, 1, 4);
}

}  // namespace

std::string SchoolTitleText(uint16_t schoolId, int32_t index) {
  // Takes the index apart into set and column: 9 is set 2, column 2. The range test keeps the
  // column within 1 to 7, which the seven-title table needs; the three-title cases check for 3
  // themselves.
  if (index < 1 || index > 2 * kSecondSetShift) return {};
  const int32_t set = index > kSecondSetShift ? 2 : 1;
  const int32_t column = set == 2 ? index - kSecondSetShift : index;
  switch (schoolId) {
    case 23:
      return set == 1 ? kSevenTitles[column] : std::string();
    case 19:
    case 32:
    case 33:
    case 36:
      if (column > 3) return {};
      return set == 1 ? kThreeTitles[column] : kSecondSetTitles[column];
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 21:
    case 22:
    case 25:
    case 26:
    case 27:
      return set == 1 && column <= 3 ? kThreeTitles[column] : std::string();
    default:
      return {};
  }
}

// The first pair with the id wins; -1 means the person has no rank listed here.
int32_t Tqo_Faction::MemberRankOf(int32_t personId) const {
  for (const TMemberRank& pair : MemberRanks) {
    if (pair.memberId == personId) return pair.rank;
  }
  return -1;
}

Tqo_FactionManager::Tqo_FactionManager() {
  for (int32_t i = 0; i < kBuiltInRecords; ++i) {
    const auto id = static_cast<uint16_t>(i + 1);
    // The directory starts empty, so ids go into slots in ascending order: id 1 takes slot 0, id 2
    // slot 1.
    Tqo_Faction& school = *slots_.At(AddRecord(id));
    if (id >= kFirstNamedBuiltIn && id <= kLastNamedBuiltIn) school.SetName(BuiltInSchoolName(id));
  }
  for (int32_t i = 0; i < kSchoolEntries; ++i) schools_[static_cast<size_t>(i)].id = kTwelveSchools[i];
}

// A full directory throws ERangeError instead of returning -1, which is why callers use the slot's
// record without a null test.
int32_t Tqo_FactionManager::AddRecord(uint16_t schoolId) {
  return slots_.Add(schoolId);
}

// Does not look for an existing record: a repeated id gets a slot of its own, and lookups answer
// the lowest slot with that id.
void Tqo_FactionManager::AddSchool(int32_t leaderId, uint16_t schoolId, std::string_view name) {
  Tqo_Faction& school = *slots_.At(AddRecord(schoolId));
  school.SetName(name);
  school.LeaderId = leaderId;
}

// An unlisted school answers -1, whereas a listed one whose leader was cleared answers 0.
int32_t Tqo_FactionManager::GetLeader(uint16_t schoolId) const {
  const Tqo_Faction* school = FindFaction(schoolId);
  return school != nullptr ? school->LeaderId : -1;
}

void Tqo_FactionManager::ClearLeader(uint16_t schoolId) {
  if (Tqo_Faction* school = FindFaction(schoolId)) school->LeaderId = 0;
}

void Tqo_FactionManager::RemoveSchool(uint16_t schoolId) {
  const int32_t slot = IndexOfId(schoolId);
  // An id that is not listed stops here, so the player directory is told only about a record that
  // was really removed.
  if (slot < 0) return;
  slots_.RemoveAt(slot);
  if (qo_PlayerManager != nullptr) qo_PlayerManager->LeaveFaction(0, schoolId);
}

bool Tqo_FactionManager::IsLeader(uint16_t schoolId, int32_t personId) const {
  const Tqo_Faction* school = FindFaction(schoolId);
  return school != nullptr && school->LeaderId == personId;
}

bool Tqo_FactionManager::IsOfficer(uint16_t schoolId, int32_t personId, int32_t rank) const {
  const Tqo_Faction* school = FindFaction(schoolId);
  if (school == nullptr) return false;
  // Checked after the lookup, so an unlisted school answers false even for a rank outside 1 to 4.
  CheckPostRank(rank);
  // Each rank owns two neighbouring posts: rank 3 looks at indices 4 and 5.
  const auto first = static_cast<size_t>((rank - 1) * 2);
  return school->Officers[first] == personId || school->Officers[first + 1] == personId;
}

void Tqo_FactionManager::SetOfficerOfOwnSchool(int32_t post, int32_t personId) {
  if (post < 1 || post > Tqo_Faction::kPosts) return;
  const Tqo_Player* player = qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(personId) : nullptr;
  // An unknown player counts as school 0, an id no built-in record carries; when no record is
  // found, nothing is set.
  Tqo_Faction* school = FindFaction(player != nullptr ? player->FactionId : 0);
  if (school != nullptr) school->Officers[static_cast<size_t>(post - 1)] = personId;
}

void Tqo_FactionManager::ReadSchools(int32_t count, std::string_view message) {
  // The length is tested as well as the count, so a message cut short updates only its whole
  // records.
  for (int32_t n = 0; n < count && message.size() >= kSchoolRecordBytes; ++n) {
    const std::string_view record = message.substr(0, kSchoolRecordBytes);
    message.remove_prefix(kSchoolRecordBytes);
    // The ...At helpers count positions from 1, while record[6] and substr count from 0. The id
    // therefore fills positions 5 and 6, and the length byte follows at index 6.
    const uint16_t id = ByteStringToWordAt(record, 5);
    // A listed school is overwritten in place, so repeated messages do not pile up records.
    int32_t slot = IndexOfId(id);
    if (slot < 0) slot = AddRecord(id);
    Tqo_Faction& school = *slots_.At(slot);
    school.LeaderId = ByteStringToIntAt(record, 1);
    // The name field: a length byte and up to 8 characters.
    const auto nameLength = std::min<size_t>(static_cast<uint8_t>(record[6]), 8);
    school.SetName(record.substr(7, nameLength));
    for (int32_t post = 0; post < Tqo_Faction::kPosts; ++post) {
      school.Officers[static_cast<size_t>(post)] = ByteStringToIntAt(record, 16 + 4 * post);
    }
  }
  // Done once after the loop, when every name from the message is in place.
  if (qo_ManManager != nullptr) qo_ManManager->RefreshFactionNames();
}

void Tqo_FactionManager::ReadTitleHolders(const std::string& message) {
  TNetCommon_Read reader;
  reader.SetText(message, 1);
  const uint8_t entries = reader.ReadByte();
  for (uint8_t entry = 0; entry < entries && reader.BytesLeft() >= 2; ++entry) {
    const uint8_t schoolId = reader.ReadByte();
    const uint8_t holders = reader.ReadByte();
    // Such an entry is the last one read: its second byte is consumed but not used as a count, and
    // four bytes with the marked holder's id follow.
    if (schoolId > kLastTitleSchool) {
      const uint32_t marked = reader.ReadDWord();
      if (qo_PlayerManager != nullptr) qo_PlayerManager->MarkedHolderId = static_cast<int32_t>(marked);
      return;
    }
    const int32_t row = TitleRowOf(schoolId);
    if (row == 0) return;
    // Tested before any id of the entry is stored; entries already stored stay in the table after
    // the throw.
    if (holders > kTitleColumns) throw ERangeError();
    // Only a whole entry is stored: a message cut inside the ids ends here.
    if (reader.BytesLeft() < 4 * holders) return;
    // Columns beyond `holders` keep the ids they had before.
    for (int32_t column = 1; column <= holders; ++column) {
      SetTitleHolder(row, column, static_cast<int32_t>(reader.ReadDWord()));
    }
  }
}

// The first match in row, then column order decides, and the title follows the school of that row.
// A person in column 2 of school 19 with body model 200 gets index 2 + 7 = 9, the second title of
// the second set.
std::string Tqo_FactionManager::GetTitleText(int32_t personId, uint16_t /*schoolId*/,
                                             uint8_t bodyModel) const {
  if (personId == 0) return {};
  if (ActorHooks.titleSuppressed && ActorHooks.titleSuppressed(personId)) return {};
  for (int32_t row = 1; row <= kTitleRows; ++row) {
    for (int32_t column = 1; column <= kTitleColumns; ++column) {
      if (TitleHolder(row, column) != personId) continue;
      const uint16_t school = TitleRowSchool(row);
      const bool secondSet = HasSecondTitleSet(school) && bodyModel > kLastFirstSetModel;
      return SchoolTitleText(school, secondSet ? column + kSecondSetShift : column);
    }
  }
  return {};
}

bool Tqo_FactionManager::IsFirstTitleHolder(uint16_t schoolId, int32_t personId) const {
  for (int32_t row = 1; row <= kTitleRows; ++row) {
    if (TitleRowSchool(row) != schoolId) continue;
    const int32_t holder = TitleHolder(row, 1);
    // 0 marks an empty place, so person id 0 must not count as its holder.
    if (holder != 0 && holder == personId) return true;
  }
  return false;
}

int32_t Tqo_FactionManager::TitleHolder(int32_t row, int32_t column) const {
  CheckRange(row, 1, kTitleRows);
  CheckRange(column, 1, kTitleColumns);
  return titleHolders_[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
}

void Tqo_FactionManager::SetTitleHolder(int32_t row, int32_t column, int32_t personId) {
  CheckRange(row, 1, kTitleRows);
  CheckRange(column, 1, kTitleColumns);
  titleHolders_[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)] = personId;
}

// Entries count from 1 here, while the schoolTableEntry hook counts from 0 to 11.
uint16_t Tqo_FactionManager::SchoolEntryId(int32_t entry) const {
  CheckRange(entry, 1, kSchoolEntries);
  return schools_[static_cast<size_t>(entry - 1)].id;
}

bool Tqo_FactionManager::SchoolEntryOpen(int32_t entry) const {
  CheckRange(entry, 1, kSchoolEntries);
  return schools_[static_cast<size_t>(entry - 1)].open != 0;
}

// An id outside the twelve changes nothing.
void Tqo_FactionManager::SetSchoolOpen(uint16_t schoolId, bool open) {
  for (TSchoolEntry& school : schools_) {
    if (school.id == schoolId) school.open = open ? 1 : 0;
  }
}

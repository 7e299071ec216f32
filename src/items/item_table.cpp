// Loading of the item definition table and the lookups by item id.
#include "items/item_table.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <utility>  // std::in_range, used by common/errors.h
#include <vector>

#include "common/errors.h"
#include "common/format.h"
#include "common/ranges.h"
#include "items/item_file_scramble.h"
#include "items/item_id_ranges.h"
#include "items/item_table_services.h"
#include "media/resource_root.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "services/item_services.h"

// Reads the item records of two data files into one vector and answers lookups by id, name and
// fixed id lists. LoadItemTable drives the work: LoadItemDefinitions fills and unscrambles the
// records, BuildItemIdMap then indexes them, and only after that are the view and the services
// published. Record numbers, not pointers, link the map to the records, and record 0 doubles as
// the answer for an unknown id. A refused load goes through ForgetItemTable, so the lookups fall
// back to an empty table.
uint16_t ItemDefinitionCount = 0;
uint16_t ItemIdMap[kItemIdMapEntries] = {};
SuitStoneEntry SuitStoneEntries[kSuitStoneCapacity] = {};
uint16_t SuitStoneCount = 0;

namespace {

// Records 0..30000; they read as zero bytes until a load succeeds. A refused load keeps the memory for
// the next one (the fuzz target loads again and again); ClearItemTable releases it.
std::vector<ItemDefinition> definitions;
// Set only at the end of a successful load; until then ItemRecord answers from ZeroRecord,
// whatever the vector holds.
bool loaded = false;

// Everything of ClearItemTable but the release of the records' memory.
void ForgetItemTable() {
  // The view is reset only if it points at this vector, so a view onto other records survives. The
  // comparison needs the vector's memory still in place.
  if (ItemTableView.records == reinterpret_cast<const uint8_t*>(definitions.data()))
    ItemTableView = TItemTableView{};
  // Services installed by another owner stay; only this table's own instance is withdrawn.
  if (ItemServices == &ItemTableServices()) ItemServices = nullptr;
  loaded = false;
  ItemDefinitionCount = 0;
  std::fill(std::begin(ItemIdMap), std::end(ItemIdMap), uint16_t{0});
  std::memset(SuitStoneEntries, 0, sizeof SuitStoneEntries);
  SuitStoneCount = 0;
}

// The static gives a reference that stays valid for callers of ItemRecord even while the vector is
// empty.
const ItemDefinition& ZeroRecord() {
  static const ItemDefinition zero{};
  return zero;
}

// One file's whole records, read in one block at record `count`. Returns false (reading nothing) when
// they would not leave room for the built-in records.
bool ReadItemFile(const char* gameName, int32_t& count) {
  const std::string name = ResourceRoot + gameName;
  // An absent file counts as success with count unchanged; LoadItemDefinitions notices from the
  // total when neither file brought a record.
  if (!DataFileExists(name)) return true;
  TFileStream file(name, FileMode::OpenRead);
  const int64_t records = file.Size() / kItemDefinitionBytes;
  if (const int64_t rest = file.Size() % kItemDefinitionBytes; rest != 0) {
    // A cut file (a broken copy or update): the whole records are used, the part record is noted.
    NoteUnreadableFile(
        name, Format("%lld bytes are no whole item records of %d bytes; the last %lld bytes are left out",
                     static_cast<long long>(file.Size()), static_cast<int>(kItemDefinitionBytes),
                     static_cast<long long>(rest)));
  } else if (records == 0) {
    // Reached only with no remainder and no whole record, so the size is exactly zero.
    NoteUnreadableFile(name, "empty: no item record");
  }
  // Room is measured against what is already read: with 20000 records from the first file and a
  // limit of 29998, the second may bring 9998. On refusal count keeps its value.
  if (records > kMaxItemFileRecords - count) return false;
  if (records > 0) {
    file.ReadBuffer(&definitions[static_cast<size_t>(count)],
                    static_cast<size_t>(records) * kItemDefinitionBytes);
  }
  count += static_cast<int32_t>(records);
  return true;
}

// A length byte above its field reads past the field's end in other readers: cut it to the field.
void CutLengthBytes(ItemDefinition& r) {
  // A stored length of 200 becomes 64, while the characters themselves stay untouched.
  r.Name.length = static_cast<uint8_t>(std::min<int>(r.Name.length, 64));
  r.AppearanceEntry.length = static_cast<uint8_t>(std::min<int>(r.AppearanceEntry.length, 5));
}

// The name and description are references, so a row must not outlive the strings it was built
// from; AppendBuiltInItems uses its rows within the same function.
struct BuiltInItem {
  const std::string& name;
  uint16_t id;
  uint8_t kind;
  uint8_t equipPosition;
  uint8_t byte172;
  uint8_t maxUses;
  uint8_t transferClass;
  int32_t price;
  uint16_t picture;
  const std::string& description;
  const char* appearance;
};

// Starts from a zeroed record, so fields without an assignment here read as zero. The result is
// already in clear form and must not pass through ToggleItemRecordScramble.
ItemDefinition MakeBuiltIn(const BuiltInItem& b) {
  ItemDefinition r{};
  r.Name.assign(b.name);
  r.Id = b.id;
  r.ItemKind = b.kind;
  r.EquipPosition = b.equipPosition;
  r.Reserved172 = b.byte172;
  r.MaxUses = b.maxUses;
  r.TransferClass = b.transferClass;
  r.Price = b.price;
  r.Weight = 1;
  r.PictureNumber = b.picture;
  r.Description.assign(b.description);
  r.AppearanceEntry.assign(b.appearance);
  return r;
}

// On entry count is the highest record number, not a quantity. After 100 file records it is 99, so
// the three items become records 100, 101 and 102. With the full 29998 file records the last one
// lands on 30000.
void AppendBuiltInItems(int32_t& count) {
  const BuiltInItem items[] = {
      {GB("江湖追杀令"), 48036, 38, 0, 0, 30, 10, 1, 40006,
       GB("使用後可以直接飞到所欲追杀对象之身边(限定场景)"), "gd071"},
      {GB("幸运宝戒"), 23052, 13, 8, 200, 200, 1, 1, 23018, GB("装备後进行打宝，得到的宝物会得到2倍"),
       "g1743"},
      {GB("霁川代币"), 63057, 46, 0, 200, 200, 4, 0, 36003, GB("霁川代币"), ""},
  };
  for (const BuiltInItem& item : items) definitions[static_cast<size_t>(++count)] = MakeBuiltIn(item);
}

struct IdRange {
  uint16_t first;
  uint16_t last;
};

bool InRanges(uint16_t id, std::initializer_list<IdRange> ranges) {
  return InAnyRange(id, ranges);
}

}  // namespace

// The output is reset first, so a refused code leaves no requirement behind. The units digit picks
// level or points and the next two digits the art: 31 is a level of art 3, 142 points of art 14,
// and 151 is refused because art 15 does not exist. Negative codes never give a units digit of 1
// or 2 and count as no requirement.
bool TryDecodeSkillRequirement(int32_t code, TSkillRequirement& out) {
  out = {};
  if (code == 0) return true;
  if (code == 170) {
    out = {TSkillRequirementKind::Reading, 0};
    return true;
  }
  // Must be tested before the digits are split: 172 would otherwise read as points of art 17 and
  // be refused.
  if (code == 172) {
    out = {TSkillRequirementKind::Trade, 0};
    return true;
  }
  const int32_t m = code % 10;
  if (m != 1 && m != 2) return true;
  const int32_t art = (code / 10) % 100;
  if (art < 0 || art > 14) return false;
  out = {m == 1 ? TSkillRequirementKind::BasicArtLevel : TSkillRequirementKind::BasicArtPoints, art};
  return true;
}

// After a refusal CheckRange gets the same art number that was found out of range, which turns the
// false into a range error.
TSkillRequirement DecodeSkillRequirement(int32_t code) {
  TSkillRequirement requirement;
  if (!TryDecodeSkillRequirement(code, requirement)) CheckRange((code / 10) % 100, 0, 14);
  return requirement;
}

TItemLoadResult LoadItemDefinitions() {
  loaded = false;
  ItemDefinitionCount = 0;
  // Sizes the vector for all records at once and zeroes them, so nothing of an earlier load shows
  // through and both files can be read straight into place.
  definitions.assign(static_cast<size_t>(kItemTableRecords), ItemDefinition{});
  int32_t count = 0;
  // The order fixes the record numbers: records of the second file come later and therefore win
  // where the last duplicate is preferred.
  for (const char* file : {kItemFileName3, kItemFileName4}) {
    if (!ReadItemFile(file, count)) return TItemLoadResult::TooManyRecords;
  }
  // Without a single record the highest record number would be -1.
  if (count == 0) return TItemLoadResult::NoRecords;
  // From here on count means the highest record number instead of the quantity: 100 records read
  // give 99.
  --count;
  // Record 0 is the first record read, still scrambled: unknown ids show it as it is.
  CutLengthBytes(definitions[0]);
  for (int32_t i = 1; i <= count; ++i) {
    ItemDefinition& r = definitions[static_cast<size_t>(i)];
    // Has to come before the id test and the length cut, which need the clear bytes, and must run
    // once per record because it toggles.
    ToggleItemRecordScramble(r);
    if (r.Id == 58276) r.TransferClass = 4;
    CutLengthBytes(r);
  }
  AppendBuiltInItems(count);
  ItemDefinitionCount = static_cast<uint16_t>(count);
  loaded = true;
  LoadSuitStoneTable();
  return TItemLoadResult::Loaded;
}

// Needs ItemDefinitionCount and unscrambled ids, so it runs after LoadItemDefinitions.
void BuildItemIdMap() {
  std::fill(std::begin(ItemIdMap), std::end(ItemIdMap), uint16_t{0});
  for (int32_t i = 1; i <= ItemDefinitionCount; ++i) {
    const ItemDefinition& r = definitions[static_cast<size_t>(i)];
    uint16_t& entry = ItemIdMap[r.Id];
    // With one id on records 5 (named), 9 (unnamed) and 12 (named) the entry goes 5, 5, 12. With
    // only unnamed records 5 and 9 it stays at 5.
    if (entry == 0 || !r.Name.empty()) entry = static_cast<uint16_t>(i);
  }
}

std::string LoadItemTable() {
  switch (LoadItemDefinitions()) {
    case TItemLoadResult::NoRecords:
      ForgetItemTable();
      return Format("do not find <%s> or <%s>", kItemFileName3, kItemFileName4);
    case TItemLoadResult::TooManyRecords:
      ForgetItemTable();
      return Format("<%s> and <%s> hold more than %d item definitions", kItemFileName3, kItemFileName4,
                    static_cast<int>(kMaxItemFileRecords));
    case TItemLoadResult::Loaded:
      break;
  }
  BuildItemIdMap();
  // Set after loading because assign may have moved the records. The first number counts record 0
  // too, the second is the highest record number.
  ItemTableView = TItemTableView{ItemIdMap, reinterpret_cast<const uint8_t*>(definitions.data()),
                                 ItemDefinitionCount + 1, ItemDefinitionCount};
  if (ItemServices == nullptr) ItemServices = &ItemTableServices();
  return {};
}

// Clears first, so an absent file leaves an empty table. Reading ends at the capacity, at less
// than one whole entry, or at an entry with item id 0.
void LoadSuitStoneTable() {
  std::memset(SuitStoneEntries, 0, sizeof SuitStoneEntries);
  SuitStoneCount = 0;
  const std::string name = ResourceRoot + kSuitStoneFileName;
  if (!DataFileExists(name)) return;
  TFileStream file(name, FileMode::OpenRead);
  while (SuitStoneCount < kSuitStoneCapacity &&
         file.Remaining() >= static_cast<int64_t>(sizeof(SuitStoneEntry))) {
    // Read into a local first, so the terminating entry never reaches the table.
    SuitStoneEntry entry;
    file.ReadBuffer(&entry, sizeof entry);
    if (entry.ItemId == 0) break;
    SuitStoneEntries[SuitStoneCount++] = entry;
  }
}

// Numbers above ItemDefinitionCount up to 30000 are valid and read as zeros, since the vector
// always spans the whole range once loaded.
const ItemDefinition& ItemRecord(int32_t record) {
  CheckRange(record, 0, kLastItemRecord);
  return loaded ? definitions[static_cast<size_t>(record)] : ZeroRecord();
}

uint16_t ItemIndexOfId(uint16_t id) {
  return ItemIdMap[id];
}

// Callers must look at the record number to recognise an unknown id: for record 0 the returned
// reference is the still scrambled first record, not a blank one.
const ItemDefinition& ItemDefinitionOfId(uint16_t id, int32_t& record) {
  record = ItemIdMap[id];
  return ItemRecord(record);
}

// Walks downwards so that the highest duplicate wins. An empty table has a count of 0 and the
// vector is not touched.
int32_t FindItemByName(std::string_view name) {
  for (int32_t i = ItemDefinitionCount; i >= 1; --i) {
    const ShortString<64>& n = definitions[static_cast<size_t>(i)].Name;
    if (std::string_view(n.chars, std::min<size_t>(n.length, 64)) == name) return i;
  }
  return 0;
}

bool IsBoundTransferClass(uint8_t transferClass) {
  return transferClass == 4 || transferClass == 5 || transferClass == 8 || transferClass == 9 ||
         transferClass == 12;
}

// Listed ids are settled first, then the id ranges; class 4 comes from both. The tooltip builder
// chooses its lines by these numbers.
int32_t ItemGearClass(uint16_t id) {
  switch (id) {
    case 11178:
    case 12179:
    case 13103:
    case 14093:
    case 15117:
    case 18118:
    case 23053:
    case 24045:
    case 24086:
    case 26098:
    case 26099:
      return 1;
    case 11186:
    case 12187:
    case 13111:
    case 14101:
    case 15125:
    case 18126:
      return 2;
    case 61811:
    case 61812:
    case 61831:
    case 61832:
      return 4;
    case 22097:
    case 25086:
    case 26103:
    case 27176:
      return 6;
    default:
      break;
  }
  if (IsAncientWeapon(id)) return 3;
  if (id >= 61851 && id <= 61855) return 4;
  if (id >= 44119 && id <= 44121) return 5;
  return -1;
}

int32_t ItemUpgradeClassStub(uint16_t /*id*/, int32_t& level) {
  level = 0;
  return 0;
}

bool ItemHasUpgradeClass(uint16_t /*id*/) {
  return false;
}

int32_t ItemStoneTier(uint16_t id, int32_t& group) {
  // Tiers 1..7: three runs of eight ids 20 apart from the tier's first id, and a run of six.
  static constexpr uint16_t kFirstOfTier[7] = {34481, 34541, 34601, 34661, 34721, 34781, 34841};
  int32_t tier = 0;
  for (int32_t t = 0; t < 7 && tier == 0; ++t) {
    const uint16_t first = kFirstOfTier[t];
    // The run of six moves by 6 per tier while the other runs move by 60: tier 1 has 34908 to
    // 34913, tier 7 has 34944 to 34949. Id 34565 lies in 34561 to 34568, the second run of tier 2.
    const uint16_t sixes = static_cast<uint16_t>(34908 + 6 * t);
    if (InRanges(id, {{first, static_cast<uint16_t>(first + 7)},
                      {static_cast<uint16_t>(first + 20), static_cast<uint16_t>(first + 27)},
                      {static_cast<uint16_t>(first + 40), static_cast<uint16_t>(first + 47)},
                      {sixes, static_cast<uint16_t>(sixes + 5)}})) {
      tier = t + 1;
    }
  }
  if (tier == 0 &&
      InRanges(
          id,
          {{34361, 34363}, {34381, 34383}, {34401, 34403}, {34421, 34423}, {34441, 34443}, {34461, 34463}})) {
    tier = 8;
  }
  // Tiers 1 to 3 form group 1, 4 to 6 group 2, 7 and 8 group 3.
  group = tier == 0 ? 0 : (tier <= 3 ? 1 : (tier <= 6 ? 2 : 3));
  return tier;
}

// These are the four ids of class 6 in ItemGearClass; the two switches are kept separately, so a
// new id has to be added to both.
int32_t ItemSpecialGearOrder(uint16_t id) {
  switch (id) {
    case 25086:
      return 1;
    case 26103:
      return 2;
    case 22097:
      return 3;
    case 27176:
      return 4;
    default:
      return 0;
  }
}

// The position is 1-based, so subtract one before indexing SuitStoneEntries. The first of several
// equal ids wins.
int32_t FindSuitStoneEntry(uint16_t id) {
  for (int32_t i = 0; i < SuitStoneCount; ++i) {
    if (SuitStoneEntries[i].ItemId == id) return i + 1;
  }
  return -1;
}

std::vector<std::string>& ExtraItemRecords() {
  static std::vector<std::string> records;
  return records;
}

int32_t FindExtraItemEntry(uint16_t id) {
  const std::vector<std::string>& records = ExtraItemRecords();
  for (size_t i = 0; i < records.size(); ++i) {
    const std::string& record = records[i];
    // Too short to hold an id; the record is skipped but still counts in the positions returned.
    if (record.size() < 2) continue;
    const uint16_t recordId =
        static_cast<uint16_t>(static_cast<uint8_t>(record[0]) | (static_cast<uint8_t>(record[1]) << 8));
    // The id is stored low byte first: bytes 0x34, 0x12 give 0x1234. The unsigned casts keep a
    // high byte value from becoming negative.
    if (recordId == id) return static_cast<int32_t>(i) + 1;
  }
  return -1;
}

void ClearItemTable() {
  // Must come before the release, because it compares the view with the address of the records.
  ForgetItemTable();
  // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
  std::vector<ItemDefinition>().swap(definitions);
  ExtraItemRecords().clear();
}

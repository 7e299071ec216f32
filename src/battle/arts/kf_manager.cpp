// The martial-arts catalogue: reading its three tables, opening its archives and answering the lookups
// by the form of the art id.
#include "battle/arts/kf_manager.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "actors/actor_hooks.h"
#include "battle/arts/built_in_art_names.h"
#include "battle/arts/catalogue_effects.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/logs.h"
#include "common/ranges.h"
#include "items/item_definition.h"
#include "items/item_table.h"
#include "media/mrg_file.h"
#include "media/resource_root.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/streams.h"
#include "services/battle_services.h"

// A plain view of the object that catalogueOwner holds; it is null before creation and after
// freeing, so users test it first.
TVO_KFManager* KFManager = nullptr;
// Owner slot n is stored at index n - 1; SelfMadeRecord does that shift.
std::array<std::vector<TSelfMadeArtRecord>, kSelfMadeOwnerSlots> FighterSelfMadeArts;

namespace {

// Sole owner of the catalogue; resetting it destroys the object that KFManager points to.
std::unique_ptr<TVO_KFManager> catalogueOwner;

// A table's records after its uint16 count; a count beyond the bytes keeps the whole records there are.
template <typename Record>
std::vector<Record> ReadCountedRecords(std::span<const uint8_t> bytes, const char* fileName, bool whole) {
  // `whole` selects the strict reading: a table too short for its count raises an error, where the
  // lenient reading returns an empty list.
  if (bytes.size() < 2) {
    if (whole) throw EInOutError(Format("%s: no record count", fileName));
    return {};
  }
  uint16_t count = 0;
  std::memcpy(&count, bytes.data(), sizeof count);
  // The division drops a partial record at the end. With 77-byte records, 162 bytes hold (162 - 2)
  // / 77 = 2 records, and the last 6 bytes are ignored.
  const size_t held = (bytes.size() - 2) / sizeof(Record);
  if (count > held) {
    if (whole)
      throw EInOutError(Format("%s: %u records announced, %zu present", fileName, unsigned{count}, held));
    WriteErrorLog(Format("%s: %u records announced, %zu read", fileName, unsigned{count}, held));
  }
  // The smaller number bounds the copy below: an excessive count can't read past the bytes, and
  // records beyond the announced count are left out.
  std::vector<Record> records(std::min<size_t>(count, held));
  if (!records.empty()) std::memcpy(records.data(), bytes.data() + 2, records.size() * sizeof(Record));
  return records;
}

std::vector<uint8_t> FileBytes(const std::string& path) {
  TMemoryStream stream;
  stream.LoadFromFile(path);
  return std::move(stream.Bytes());
}

// The art number a catalogue id looks up (6-digit ids divided by 100), or the self-made id of a
// self-made one (7-digit ids divided by 100).
int32_t LookupNumber(int32_t id, ArtIdForm form) {
  // Cuts off the two level digits: 552116 becomes 5521 and 1000103 becomes 10001. Other forms pass
  // unchanged.
  return form == ArtIdForm::CatalogueStage || form == ArtIdForm::SelfMadeStage ? id / 100 : id;
}

bool IsCatalogueForm(ArtIdForm form) {
  return form == ArtIdForm::Catalogue || form == ArtIdForm::CatalogueStage;
}

bool IsSelfMadeForm(ArtIdForm form) {
  return form == ArtIdForm::SelfMade || form == ArtIdForm::SelfMadeStage;
}

// Returns the first match as a pointer into the vector, so it must not be kept across a change to
// that list.
const TSelfMadeArtRecord* FindSelfMade(const std::vector<TSelfMadeArtRecord>& records, int32_t id) {
  auto it = std::find_if(records.begin(), records.end(),
                         [id](const TSelfMadeArtRecord& r) { return r.artNumber == id; });
  return it != records.end() ? &*it : nullptr;
}

}  // namespace

ArtIdForm ArtIdFormOf(int32_t id) {
  // The length of the decimal text decides (a minus sign counts as a character).
  const size_t length = std::to_string(id).size();
  // The sign test in each case matters because -123 also has four characters; it must end as
  // Unknown, not as a catalogue id.
  switch (length) {
    case 4:
      return id > 0 ? ArtIdForm::Catalogue : ArtIdForm::Unknown;
    case 5:
      return id > 0 ? ArtIdForm::SelfMade : ArtIdForm::Unknown;
    case 6:
      return id > 0 ? ArtIdForm::CatalogueStage : ArtIdForm::Unknown;
    case 7:
      return id > 0 ? ArtIdForm::SelfMadeStage : ArtIdForm::Unknown;
    default:
      return ArtIdForm::Unknown;
  }
}

std::vector<KFNameEntry> ReadKFNames(std::span<const uint8_t> bytes) {
  // Names and learning rules are read leniently, so a truncated file still yields its complete
  // records.
  return ReadCountedRecords<KFNameEntry>(bytes, kKFNameFile, false);
}

std::vector<KFLearnRule> ReadKFLearnRules(std::span<const uint8_t> bytes) {
  return ReadCountedRecords<KFLearnRule>(bytes, kKFLearnFile, false);
}

std::vector<KFCatalogueEntry> ReadKFAttributes(std::span<const uint8_t> bytes) {
  // Strict, because power, category and class values all come from these records.
  return ReadCountedRecords<KFCatalogueEntry>(bytes, kKFAtrFile, true);
}

TVO_KFManager::TVO_KFManager(bool gameMaster) {
  const std::string names = ResolvePath(ResourceRoot, kKFNameFile);
  // A missing name file raises nothing here; the list stays empty and name lookups in it give an
  // empty string.
  if (DataFileExists(names)) names_ = ReadKFNames(FileBytes(names));
  const std::string rules = ResolvePath(ResourceRoot, kKFLearnFile);
  if (DataFileExists(rules)) {
    rules_ = ReadKFLearnRules(FileBytes(rules));
  } else {
    ShowMessageBox("no KFLearn.dat");
  }
  const std::string attributes = ResolvePath(ResourceRoot, kKFAtrFile);
  // Thrown before any archive object is made, so a failed construction leaves no catalogue behind.
  if (!DataFileExists(attributes)) throw EInOutError(Format("do not find <%s>", kKFAtrFile));
  attributes_ = ReadKFAttributes(FileBytes(attributes));
  for (int32_t n = 1; n <= kEffectArchives; ++n) {
    const std::string name = EffectArchiveName(n);
    // substr(4) drops the four characters of the folder prefix, so the box shows "No KKF2.dat".
    // The archive object is made below whether or not the file was found.
    if (gameMaster && !FileExists(ResolvePath(ResourceRoot, name))) ShowMessageBox("No " + name.substr(4));
    effectArchives_[static_cast<size_t>(n - 1)] = std::make_unique<Tqo_MrgFile>(name);
  }
  for (int32_t n = 1; n <= kPictureArchives; ++n) {
    const std::string name = PictureArchiveName(n);
    const std::string shown = n == 1 ? std::string("Kongfu.mrg") : Format("Kongfu%d.mrg", n);
    if (gameMaster && !FileExists(ResolvePath(ResourceRoot, name))) ShowMessageBox("No " + shown);
    pictureArchives_[static_cast<size_t>(n - 1)] = std::make_unique<Tqo_MrgFile>(name);
  }
}

// Leaves the archive pointers null, so EffectArchive and PictureArchive return null for every
// number.
TVO_KFManager::TVO_KFManager(std::vector<KFNameEntry> names, std::vector<KFLearnRule> rules,
                             std::vector<KFCatalogueEntry> attributes)
    : names_(std::move(names)), rules_(std::move(rules)), attributes_(std::move(attributes)) {}

// Defined here because the header only forward-declares Tqo_MrgFile, and destroying the unique_ptr
// members needs the complete type.
TVO_KFManager::~TVO_KFManager() = default;

std::string TVO_KFManager::EffectArchiveName(int32_t number) {
  // The first archive carries no digit; numbers from 2 on are written into the name.
  return number == 1 ? std::string("dat\\KKF.dat") : Format("dat\\KKF%d.dat", number);
}

std::string TVO_KFManager::PictureArchiveName(int32_t number) {
  return number == 1 ? std::string("pic\\KongFu.mrg") : Format("pic\\KongFu%d.mrg", number);
}

// The range check also guards the shift to a zero-based index. The catalogue keeps ownership of
// the returned archive.
Tqo_MrgFile* TVO_KFManager::EffectArchive(int32_t number) const {
  return Within(number, 1, kEffectArchives) ? effectArchives_[static_cast<size_t>(number - 1)].get()
                                            : nullptr;
}

Tqo_MrgFile* TVO_KFManager::PictureArchive(int32_t number) const {
  return Within(number, 1, kPictureArchives) ? pictureArchives_[static_cast<size_t>(number - 1)].get()
                                             : nullptr;
}

const TSelfMadeArtRecord* TVO_KFManager::SelfMadeRecord(int32_t selfMadeId, int32_t ownerSlot) const {
  // Slots outside 1..200, including the usual 0, fall through to the own character's list.
  if (Within(ownerSlot, 1, kSelfMadeOwnerSlots))
    return FindSelfMade(FighterSelfMadeArts[static_cast<size_t>(ownerSlot - 1)], selfMadeId);
  return FindSelfMade(SelfMadeArts.records, selfMadeId);
}

std::string TVO_KFManager::BuiltInArtName(int32_t id) {
  const int32_t index = BuiltInArtNameIndex(id);
  // The -1 of an id without a built-in name must be caught before the cast to size_t.
  return index >= 0 ? BuiltInArtNameTable()[static_cast<size_t>(index)] : std::string();
}

// The id's form picks the source: the built-in table, the name records or a self-made list.
// `ownerSlot` matters only for self-made ids.
std::string TVO_KFManager::ArtName(int32_t id, int32_t ownerSlot) const {
  const ArtIdForm form = ArtIdFormOf(id);
  const int32_t n = LookupNumber(id, form);
  if (IsCatalogueForm(form)) {
    // Only 6-digit ids of arts 5500..5529 carry a built-in name.
    if (Within(n, 5500, 5529) && form == ArtIdForm::CatalogueStage) return BuiltInArtName(id);
    // Also reached by the 4-digit ids 5500..5529, which take their name from the file's records.
    auto it =
        std::find_if(names_.begin(), names_.end(), [n](const KFNameEntry& e) { return e.ArtNumber == n; });
    return it != names_.end() ? it->Name.str() : std::string();
  }
  if (IsSelfMadeForm(form)) {
    const TSelfMadeArtRecord* record = SelfMadeRecord(n, ownerSlot);
    return record != nullptr ? record->name.str() : std::string();
  }
  return {};
}

// The result is a position in attributes_ only for catalogue ids, so check the id's form before
// using it as an index.
int32_t TVO_KFManager::ArtIndex(int32_t id) const {
  const ArtIdForm form = ArtIdFormOf(id);
  const int32_t n = LookupNumber(id, form);
  if (IsCatalogueForm(form)) {
    auto it = std::find_if(attributes_.begin(), attributes_.end(),
                           [n](const KFCatalogueEntry& e) { return e.ArtNumber == n; });
    return it != attributes_.end() ? static_cast<int32_t>(it - attributes_.begin()) : -1;
  }
  if (IsSelfMadeForm(form)) {
    // A self-made art answers its style byte, not a position.
    const TSelfMadeArtRecord* record = FindSelfMade(SelfMadeArts.records, n);
    // Searches the own list only; another fighter's art is not found here.
    return record != nullptr ? record->a : -1;
  }
  return -1;
}

const KFCatalogueEntry* TVO_KFManager::CatalogueEntry(int32_t id) const {
  // Must precede ArtIndex: for a self-made id that returns a style byte, which would pick an
  // unrelated attribute record.
  if (!IsCatalogueForm(ArtIdFormOf(id))) return nullptr;
  const int32_t index = ArtIndex(id);
  return index >= 0 ? &attributes_[static_cast<size_t>(index)] : nullptr;
}

uint8_t TVO_KFManager::ArtCategory(int32_t id) const {
  // 7 marks an id that is not of a catalogue form, while 0 below means a catalogue id without a
  // record.
  if (!IsCatalogueForm(ArtIdFormOf(id))) return 7;
  const KFCatalogueEntry* entry = CatalogueEntry(id);
  return entry != nullptr ? entry->Category : 0;
}

uint8_t TVO_KFManager::ArtTeachClass(int32_t id) const {
  // Same split as in ArtCategory, with 3 as the answer for ids of other forms.
  if (!IsCatalogueForm(ArtIdFormOf(id))) return 3;
  const KFCatalogueEntry* entry = CatalogueEntry(id);
  return entry != nullptr ? entry->TeachClass : 0;
}

uint8_t TVO_KFManager::ArtListGroup(int32_t id) const {
  // Needs no form test of its own, since CatalogueEntry already returns null for other forms; both
  // cases end as 0.
  const KFCatalogueEntry* entry = CatalogueEntry(id);
  return entry != nullptr ? entry->ListGroup : 0;
}

double TVO_KFManager::ArtPower(int32_t id, int32_t level) const {
  // Through ArtIndex, as every caller has it: a self-made id reads the record its style byte numbers; an
  // index past the table reads as unknown.
  const int32_t index = ArtIndex(id);
  if (index < 0 || static_cast<size_t>(index) >= attributes_.size()) return -1.0;
  const KFCatalogueEntry& entry = attributes_[static_cast<size_t>(index)];
  // With A = 2, B = 1.5 and C = 10, level 4 gives 2 × 8 + 10 = 26. The sum is done in double
  // although the fields are floats.
  return double{entry.PowerA} * std::pow(double(level), double{entry.PowerB}) + double{entry.PowerC};
}

bool TVO_KFManager::IsCatalogueArtName(std::string_view name) const {
  return std::any_of(names_.begin(), names_.end(),
                     [&](const KFNameEntry& e) { return e.Name.str() == name; });
}

bool TVO_KFManager::IsOwnSelfMadeArtName(std::string_view name) {
  return std::any_of(SelfMadeArts.records.begin(), SelfMadeArts.records.end(),
                     [&](const TSelfMadeArtRecord& r) { return r.name.str() == name; });
}

int32_t TVO_KFManager::SelfMadeArtStyle(int32_t id) const {
  // Brings a 7-digit id down to the record's own number: 1000103 becomes 10001.
  if (id >= 1000000) id /= 100;
  const TSelfMadeArtRecord* record = FindSelfMade(SelfMadeArts.records, id);
  // The added 1 keeps style byte 0 apart from "no record": byte 0 answers 1, a missing record
  // answers 0.
  return record != nullptr ? record->a + 1 : 0;
}

void TVO_KFManager::SelfMadeArtParts(int32_t id, int32_t ownerSlot, std::array<std::string, 4>& parts) const {
  // The id is compared as given, without removing level digits, so callers pass the record's own
  // number.
  const TSelfMadeArtRecord* record = SelfMadeRecord(id, ownerSlot);
  if (record == nullptr) return;
  // Each number is padded to three digits behind a leading 1: 7 becomes "1007" and 42 becomes
  // "1042".
  for (size_t i = 0; i < parts.size(); ++i) parts[i] = Format("1%.3d", int32_t{record->c[i]});
}

std::string TVO_KFManager::CheckLearnRules(int32_t id) const {
  const TLearnerFacts learner = OwnLearnerFacts();
  // A learner with MasterStudy set skips the rules altogether; the empty text means the art may be
  // learnt.
  if (learner.MasterStudy) return {};
  const KFLearnRule* rule = FindLearnRule(rules_, id);
  // An art without a rule is open to everyone.
  if (rule == nullptr) return {};
  TLearnRuleNames names;
  names.art = [this](int32_t art) { return ArtName(art, 0); };
  names.item = [](int32_t item) {
    // The range is tested before the narrowing cast, since 65536 would otherwise wrap to item 0.
    return Within(item, 1, 65535) ? ItemDefinitionOfId(static_cast<uint16_t>(item)).Name.str()
                                  : std::string();
  };
  return CheckLearnRule(*rule, learner, names);
}

void CreateMartialArtsCatalogue(bool gameMaster) {
  // A repeated call does nothing, and its `gameMaster` value is ignored.
  if (catalogueOwner) return;
  // If the constructor throws, the owner and KFManager both stay null, so a later call can try
  // again.
  catalogueOwner = std::make_unique<TVO_KFManager>(gameMaster);
  KFManager = catalogueOwner.get();
  JoinCatalogueEffects(*KFManager);
  // The leap of the persons reads an art's class value from the catalogue.
  ActorHooks.artClass = [](uint16_t artId) {
    // KFManager is read at each call instead of being captured, so the hook gives 0.0 when there
    // is no catalogue.
    const KFCatalogueEntry* entry = KFManager != nullptr ? KFManager->CatalogueEntry(artId) : nullptr;
    return entry != nullptr ? static_cast<double>(entry->ClassValue) : 0.0;
  };
}

void FreeMartialArtsCatalogue() {
  // Goes first: it clears the loader through KFManager, and the effect surroundings it destroys
  // hold a reference to the catalogue.
  if (catalogueOwner) LeaveCatalogueEffects();
  ActorHooks.artClass = nullptr;
  KFManager = nullptr;
  // Last, once the hook, the global pointer and the effect records no longer lead to the object.
  catalogueOwner.reset();
}

std::string CatalogueArtName(int32_t id) {
  return KFManager != nullptr ? KFManager->ArtName(id, 0) : std::string();
}

bool CatalogueArtFacts(int32_t id, TArtCatalogueFacts& facts) {
  // ArtIndex accepts both catalogue ids and own self-made ids, so either kind can have facts. On
  // false, `facts` is left untouched.
  if (KFManager == nullptr || KFManager->ArtIndex(id) < 0) return false;
  // A self-made art has no attribute record, so `kinds` keeps what the caller had in it.
  if (const KFCatalogueEntry* entry = KFManager->CatalogueEntry(id)) facts.kinds = entry->Kinds;
  facts.category = KFManager->ArtCategory(id);
  facts.specialKind = KFManager->ArtListGroup(id);
  facts.selfMadeKind = KFManager->SelfMadeArtStyle(id);
  return true;
}

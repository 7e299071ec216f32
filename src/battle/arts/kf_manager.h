// The martial-arts catalogue TVO_KFManager: the art tables (names, attributes, learning rules) read once
// at start-up, the twenty effect and picture archives, and the lookups every feature asks of an art.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/arts/learn_rules.h"
#include "battle/self_made_arts.h"
#include "common/short_string.h"

class Tqo_MrgFile;

#pragma pack(push, 1)
// One record of dat\KFName.dat.
struct KFNameEntry {
  int32_t ArtNumber;
  ShortString<30> Name;
};
// One record of dat\KFAtr.dat. The catalogue reads the fields named here; the battle and the character
// windows read bytes 4, 7 to 9 and 64.
struct KFCatalogueEntry {
  int32_t ArtNumber;
  uint8_t FighterByte;  // read by the battle for non-player fighters: the class (1 usable at once)
  std::array<uint8_t, 2> Unread5;
  std::array<uint8_t, 3> Kinds;  // byte 7 the class byte (the span in battle), bytes 7..9 the three kinds
  std::array<uint8_t, 18> Unread10;
  float PowerA;
  float PowerB;
  float PowerC;
  std::array<uint8_t, 24> Unread40;
  int16_t ClassValue;  // the class of force skills and leap radii
  std::array<uint8_t, 6> Unread66;
  uint8_t ListGroup;
  uint8_t TeachClass;
  std::array<uint8_t, 2> Unread74;
  uint8_t Category;
};
// One 8-byte entry of the fighters' timed-state list.
struct KFTimedState {
  int32_t FighterId;
  int16_t StateCode;
  uint16_t Value;
};
#pragma pack(pop)
static_assert(sizeof(KFNameEntry) == 35);
static_assert(sizeof(KFCatalogueEntry) == 77);
static_assert(offsetof(KFCatalogueEntry, Kinds) == 7 && offsetof(KFCatalogueEntry, PowerA) == 28 &&
              offsetof(KFCatalogueEntry, ClassValue) == 64 && offsetof(KFCatalogueEntry, ListGroup) == 72 &&
              offsetof(KFCatalogueEntry, TeachClass) == 73 && offsetof(KFCatalogueEntry, Category) == 76);
static_assert(sizeof(KFTimedState) == 8);

// The table files' names under the resource root.
inline constexpr char kKFNameFile[] = "dat\\KFName.dat";
inline constexpr char kKFAtrFile[] = "dat\\KFAtr.dat";
inline constexpr char kKFLearnFile[] = "dat\\KFLearn.dat";

// The forms an art id takes, told apart by the length of its decimal text.
enum class ArtIdForm { Unknown, Catalogue, CatalogueStage, SelfMade, SelfMadeStage };
ArtIdForm ArtIdFormOf(int32_t id);

// The three tables as read from their bytes: a uint16 count, then the records. A count beyond what the
// bytes hold reads the whole records there are (one log line names the file).
std::vector<KFNameEntry> ReadKFNames(std::span<const uint8_t> bytes);
std::vector<KFLearnRule> ReadKFLearnRules(std::span<const uint8_t> bytes);
// The attribute table must hold every record it announces: a short table raises EInOutError naming it.
std::vector<KFCatalogueEntry> ReadKFAttributes(std::span<const uint8_t> bytes);

// The other fighters' self-made arts, by owner slot 1..200, each under its own ids 10001..12400.
constexpr int32_t kSelfMadeOwnerSlots = 200;
extern std::array<std::vector<TSelfMadeArtRecord>, kSelfMadeOwnerSlots> FighterSelfMadeArts;

// --- looks: the entries of the teaching lists (below, in the catalogue): an art offered for teaching
// with its value and name; the trainer's entry (the art as sent and the working copy the trainer
// changes); one line of the master's art limit table; one apprentice's learning limits.
struct TTeachArt {
  uint16_t artId = 0;
  uint16_t value = 0;
  std::string name;
  // --- teaching: the master's teaching window marks an entry changed until it is confirmed, and selected
  // while its level is asked for.
  uint8_t changed = 0;
  uint8_t selected = 0;
  // --- end teaching
};
struct TTrainerArt {
  TTeachArt sent;
  TTeachArt working;
};
struct TArtLimit {
  uint16_t artId = 0;
  uint8_t level = 0;
};
constexpr int32_t kLearnLimitValues = 26;
struct TLearnLimit {
  uint16_t key = 0;  // 0: a free record
  std::array<int32_t, kLearnLimitValues> values{};
};
// --- end looks

class TVO_KFManager {
 public:
  static constexpr int32_t kEffectArchives = 10;
  static constexpr int32_t kPictureArchives = 9;
  static constexpr int32_t kOtherPartsRecords = 16;
  static constexpr int32_t kOtherPartsRecordBytes = 106;

  // TVO_KFManager.Create from the files under the resource root: the names, the learning rules (a
  // missing file is said in a message box), the attributes (missing or short: EInOutError naming the
  // file), then the ten effect and nine picture archives; with `gameMaster` a missing archive is said
  // in a message box first.
  explicit TVO_KFManager(bool gameMaster = false);
  // The tables alone, from bytes, without archives (a reader of outside bytes and the tests).
  TVO_KFManager(std::vector<KFNameEntry> names, std::vector<KFLearnRule> rules,
                std::vector<KFCatalogueEntry> attributes);
  ~TVO_KFManager();
  TVO_KFManager(const TVO_KFManager&) = delete;
  TVO_KFManager& operator=(const TVO_KFManager&) = delete;

  // --- Lookups (never fail: unknown ids give the neutral value each one names) -------------------------
  // The art's name; owner slot 1..200 reads a self-made art from that fighter's list, else the own one.
  std::string ArtName(int32_t id, int32_t ownerSlot = 0) const;
  // Catalogue ids: the index of the attribute record (-1 none); self-made ids: the style byte of the own
  // record (-1 none); other lengths -1.
  int32_t ArtIndex(int32_t id) const;
  // The attribute record of a catalogue id (4 or 6 digits); null for any other.
  const KFCatalogueEntry* CatalogueEntry(int32_t id) const;
  uint8_t ArtCategory(int32_t id) const;    // byte 76; 0 none; 7 for other lengths
  uint8_t ArtTeachClass(int32_t id) const;  // byte 73; 0 none; 3 for other lengths
  uint8_t ArtListGroup(int32_t id) const;   // byte 72; 0 none or other lengths
  // A x level^B + C of the art's record; -1.0 when ArtIndex gives -1.
  double ArtPower(int32_t id, int32_t level) const;
  // Some catalogue name or own self-made name equals the text byte for byte.
  bool IsArtNameTaken(std::string_view name) const {
    return IsCatalogueArtName(name) || IsOwnSelfMadeArtName(name);
  }
  // The two halves: the catalogue's names (fixed once it is made) and the own self-made arts' names.
  bool IsCatalogueArtName(std::string_view name) const;
  static bool IsOwnSelfMadeArtName(std::string_view name);
  // Style byte + 1 of the own self-made record (ids from 1,000,000 divided by 100); 0 none.
  int32_t SelfMadeArtStyle(int32_t id) const;
  // The record's four part numbers as "1" + "%.3d"; the texts stay as they are when no record has the id.
  void SelfMadeArtParts(int32_t id, int32_t ownerSlot, std::array<std::string, 4>& parts) const;
  // The learning rule check (empty: the art may be learnt).
  std::string CheckLearnRules(int32_t id) const;

  // --- The own character and the effect stages (no table needed) -----------------------------------------
  // The own raw level value of an art among the 50 learnt arts; 0 when not learnt.
  static int32_t OwnArtValue(int32_t artNumber);
  // The stage of the own character's level in the art (raw div 10 + 1).
  static int32_t OwnEffectStage(int32_t artNumber);
  // The stage of a non-player fighter's raw value (raw div 10, at least 1).
  static int32_t EffectStageForValue(int32_t artNumber, int32_t raw);
  // The built-in name of a 6-digit id of arts 5500..5529; empty for every other id.
  static std::string BuiltInArtName(int32_t id);
  // A paste point within 200 pixels of the 800 × 600 picture's top and left edges and not beyond its
  // right and bottom edges; the effect players fetch only the frames placed there.
  static bool IsNearScreen(int64_t x, int64_t y) { return x >= -200 && x <= 800 && y >= -200 && y <= 600; }

  // --- Archives
  // ----------------------------------------------------------------------------------------------
  // dat\KKF.dat .. dat\KKF10.dat by number 1..10, pic\KongFu.mrg .. pic\KongFu9.mrg by number 1..9;
  // null outside (and for a catalogue made from bytes).
  Tqo_MrgFile* EffectArchive(int32_t number) const;
  Tqo_MrgFile* PictureArchive(int32_t number) const;
  // Game path of an archive by number ("dat\KKF2.dat", "pic\KongFu3.mrg").
  static std::string EffectArchiveName(int32_t number);
  static std::string PictureArchiveName(int32_t number);

  // --- The effect records' entry and state other parts keep here ------------------------------------
  // LoadArtEffect of the effect records: finds or builds the record of an effect id for a user tag and
  // gives its motion kind (the attack pattern). Empty until the records are joined: no record, pattern 0.
  std::function<int32_t(int32_t effectId, int32_t userTag)> EffectLoader;
  int32_t AttackPatternOf(int32_t effectId, int32_t userTag) const {
    return EffectLoader ? EffectLoader(effectId, userTag) : 0;
  }

  int32_t EffectRecordCount = 1;  // one more than the effect records
  int32_t EffectCachePosition = 0;
  std::vector<KFTimedState> TimedStates;  // filled by the first-level handlers
  int32_t PlayingFighterId = 0;           // set by the battle scene
  uint8_t SpeedFactor = 0;
  uint8_t BattleFlag = 0;  // cleared when a battle state goes
  std::array<std::array<uint8_t, kOtherPartsRecordBytes>, kOtherPartsRecords> OtherPartsTable{};

  const std::vector<KFNameEntry>& Names() const { return names_; }
  const std::vector<KFLearnRule>& LearnRules() const { return rules_; }
  const std::vector<KFCatalogueEntry>& Attributes() const { return attributes_; }

  // The self-made record of an id: owner slot 1..200 reads that fighter's list, else the own one.
  const TSelfMadeArtRecord* SelfMadeRecord(int32_t selfMadeId, int32_t ownerSlot) const;

  // --- looks: the teaching lists the master-and-apprentice messages fill for the teaching windows.
  // They are kept whether or not the catalogue is made (the names come from it when it is).
  static constexpr int32_t kTeachArts = 65;
  static constexpr int32_t kArtLimits = 16;
  static constexpr int32_t kLearnLimits = 16;
  static constexpr size_t kTeachInfoChars = 100;
  static inline std::array<TTeachArt, kTeachArts> OfferedArts{};
  static inline int32_t OfferedCount = 0;
  static inline std::array<TTrainerArt, kTeachArts> TrainerArts{};
  static inline int32_t TrainerCount = 0;
  static inline uint8_t TeachListsChanged = 0;
  static inline std::string TeachInfoText;
  static inline std::array<TArtLimit, kArtLimits> MasterArtLimits{};
  static inline std::array<TLearnLimit, kLearnLimits> LearnLimits{};
  // --- end looks
 private:
  std::vector<KFNameEntry> names_;
  std::vector<KFLearnRule> rules_;
  std::vector<KFCatalogueEntry> attributes_;
  std::array<std::unique_ptr<Tqo_MrgFile>, kEffectArchives> effectArchives_;
  std::array<std::unique_ptr<Tqo_MrgFile>, kPictureArchives> pictureArchives_;
};

// The one catalogue, made at the display's first start-up and kept to the end; null before.
extern TVO_KFManager* KFManager;
// Makes the catalogue once (MainWindowHooks.createMartialArtsCatalogue); a second call keeps the first.
void CreateMartialArtsCatalogue(bool gameMaster);
// Frees it (the end of the program, and tests).
void FreeMartialArtsCatalogue();
// The catalogue's name of an art (owner slot 0); empty before the catalogue is made.
std::string CatalogueArtName(int32_t id);
// What the martial-arts window reads of an art: its kind bytes, category, list group (the special kind)
// and self-made style; false when the catalogue has no entry for it (or is not made).
struct TArtCatalogueFacts;
bool CatalogueArtFacts(int32_t id, TArtCatalogueFacts& facts);

// Art effect records: reading effect entries within their size, assembling self-made records, linking
// frame pictures, and the effect cache that maps (effect id, user, slot) to records.
#include "battle/arts/art_effect_records.h"

#include <charconv>
#include <cstring>

#include "battle/arts/skill_overlays.h"
#include "common/logs.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "platform/exceptions.h"

namespace {

// Effect entries beyond this size are taken as damaged (a full entry of 256 pages of 255 frames is
// about 4.9 MB).
constexpr int32_t kLargestEffectEntry = 8 << 20;

// The order in which frame pictures are looked for among pic\KongFu.mrg (1) … pic\KongFu9.mrg (9).
constexpr std::array<int32_t, 9> kEffectPictureArchiveOrder = {2, 9, 8, 7, 6, 5, 4, 3, 1};

// Reads fixed pieces from the front of an entry's bytes; false (nothing read) when too few remain.
class EffectEntryReader {
 public:
  // Only a view is kept, so the string behind the bytes has to outlive the reader.
  explicit EffectEntryReader(std::string_view bytes) : bytes_(bytes) {}
  template <typename T>
  bool Read(T& value) {
    // at_ advances only after this check passes, so it never exceeds the size and the unsigned
    // subtraction cannot wrap.
    if (bytes_.size() - at_ < sizeof(T)) return false;
    // Fields of a packed entry can start at any offset, hence a copy rather than a pointer cast. T
    // has to be trivially copyable and laid out exactly as the entry stores it.
    std::memcpy(&value, bytes_.data() + at_, sizeof(T));
    at_ += sizeof(T);
    return true;
  }
  size_t Remaining() const { return bytes_.size() - at_; }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
};

// The position is the key: number 1 is the first name and number 120 the last. Sorting the list or
// inserting a name in the middle would change the sound of existing self-made arts.
const std::array<const char*, 120> kSelfMadeSoundNames = {
    "100602A", "100603A", "100603B", "100604A", "100604B", "100607B", "100608B", "100609B", "100701A",
    "100702B", "100703B", "100705B", "100708B", "100710B", "100801B", "100802B", "100804B", "100805B",
    "100806B", "100807B", "100808B", "100809B", "100810B", "100901A", "100901B", "100902B", "100903B",
    "100904B", "100905B", "100906B", "100907B", "100908B", "101001A", "101003B", "101004B", "101006B",
    "101007B", "101008B", "101010B", "101101B", "101102B", "101104B", "101105B", "101107B", "101108B",
    "101109B", "101110B", "101201A", "101201B", "101203B", "101204B", "101205B", "101206B", "101207B",
    "101208B", "101209B", "101210B", "101301A", "101301B", "101302B", "101303B", "101304B", "101305B",
    "101307B", "101308B", "101309B", "101310B", "120201B", "120202B", "120203B", "120204B", "120205B",
    "120206B", "120207B", "120208B", "120209B", "120210B", "120301B", "120303B", "120304B", "120305B",
    "120306B", "120307B", "120309B", "120402B", "120404B", "120405B", "120406B", "120408B", "120409B",
    "120501B", "120502B", "120503B", "120504B", "120505B", "120506B", "120507B", "120603B", "120605B",
    "120701B", "120702B", "120703B", "120704B", "120705B", "120901B", "120903B", "120904B", "120905B",
    "120906B", "120907B", "120908B", "120909B", "120910B", "100605A", "100605B", "100606B", "100609A",
    "100704B", "100707B", "100709B"};

}  // namespace

// The whole text has to parse: "160" gives 160, while "160a", an empty name and a number too large
// for int32_t all give 0.
int32_t EffectPictureNumber(std::string_view name) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
  return error == std::errc() && end == name.data() + name.size() ? value : 0;
}

std::string SelfMadeSoundName(int32_t number) {
  if (number < 1 || number > static_cast<int32_t>(kSelfMadeSoundNames.size())) return {};
  return kSelfMadeSoundNames[static_cast<size_t>(number - 1)];
}

// ---------------------------------------------------------------------------------------------------
// TVO_KFHandle

TVO_KFHandle::TVO_KFHandle() {
  ClearPictureMemo();
}

bool TVO_KFHandle::IsAlwaysShown(std::string_view name) {
  static constexpr std::array<std::string_view, 7> kNames = {"900001", "900004", "900005", "900011",
                                                             "900012", "900013", "900014"};
  return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

void TVO_KFHandle::ClearPictureMemo() {
  for (auto& pair : memo) pair = {-1, -1};
  memoRing = 0;
}

// The memo is a ring of 100 pairs. The 101st distinct number overwrites slot 0; if the evicted
// picture turns up again it counts as new and gets a second entry in pictures, which costs a
// repeated lookup but still gives a valid index.
int32_t TVO_KFHandle::FindOrAddPictureMemo(std::string_view name, int32_t newIndex) {
  const int32_t number = EffectPictureNumber(name);
  for (const auto& pair : memo) {
    // A free slot holds the number -1, which a name "-1" would also parse to; the test on the
    // index keeps free slots from matching.
    if (pair[1] == number && pair[0] >= 0) return pair[0];
  }
  memo[static_cast<size_t>(memoRing)] = {newIndex, number};
  memoRing = (memoRing + 1) % kMemoSize;
  return -1;
}

// Expects a fresh record. The bytes may be empty, as when no archive had the entry: then there are
// no pages, kind stays 0 and the timing fields keep their defaults.
void TVO_KFHandle::LoadFromBytes(std::string_view bytes, std::string_view name, const TVO_KFEffects& owner) {
  EffectEntryReader in(bytes);
  uint8_t pageCount = 0;
  bool whole = in.Read(header[0]) && in.Read(header[1]) && in.Read(header[2]) && in.Read(startLastPage) &&
               in.Read(kind) && in.Read(lastPage);
  // The stored byte is the index of the last page, not a count, so 0 means one page and 255 means
  // 256.
  if (whole) pages.resize(static_cast<size_t>(lastPage) + 1);
  for (TPageData& page : pages) {
    uint8_t frameCount = 0;
    uint8_t markCount = 0;
    if (!whole || !in.Read(frameCount) || !in.Read(markCount)) {
      whole = false;
      break;
    }
    // Counts from the entry are trusted only as far as its bytes reach.
    const size_t need = markCount * sizeof(EffectMark) + frameCount * sizeof(EffectFrameRecord);
    // This one check covers all marks and frames of the page, so the reads below cannot run short
    // and their results need no test. Two marks and three frames need 2 * 77 + 3 * 75 = 379 bytes.
    if (need > in.Remaining()) {
      whole = false;
      break;
    }
    page.marks.resize(markCount);
    for (EffectMark& mark : page.marks) in.Read(mark);
    page.frames.resize(frameCount);
    for (EffectFrame& frame : page.frames) {
      EffectFrameRecord record{};
      in.Read(record);
      // The packed record keeps the rectangle after the picture index and extra, EffectFrame
      // before them, so the values are reordered here and the two types cannot be copied onto each
      // other.
      frame = {record.x,   record.y,     record.used,   record.pictureName.str(), record.left,
               record.top, record.right, record.bottom, record.pictureIndex,      record.extra};
    }
    // After 256 whole pages this uint8_t wraps to 0. That does no harm, because the count is used
    // only for a cut entry, which has at most 255 whole pages.
    ++pageCount;
  }
  if (!whole) {
    // A cut entry keeps the pages it holds whole; the last page follows them.
    if (pageCount < pages.size()) pages.resize(pageCount);
    // If the entry is cut inside its fourth page, three pages stay and lastPage becomes 2. With no
    // whole page it is 0 while pages is empty, so code that indexes by lastPage has to check the
    // size as well.
    lastPage = pages.empty() ? 0 : static_cast<uint8_t>(pages.size() - 1);
  }
  // A cut entry skips this part, since the bytes after the break no longer line up with these
  // fields. An entry that ends after the interval keeps its timing but has no sounds.
  if (whole && in.Read(entryInterval)) {
    timingValue = entryInterval;
    EffectSoundBlock block{};
    if (in.Read(block)) {
      sound1 = block.sound1.str();
      sound2 = block.sound2.str();
      sound1Page = block.sound1Page;
      sound2Page = block.sound2Page;
    }
  }
  // Has to be set before LinkPictures, which reads it to decide whether to link while the
  // animation switch is off.
  alwaysShown = IsAlwaysShown(name);
  LinkPictures(owner);
}

// Adds pages to those already there, so it too expects a fresh record. Each cell of a strip
// becomes a page with a single frame, and the four parts play one after the other.
void TVO_KFHandle::AssembleSelfMade(const std::array<std::string, 4>& parts, uint8_t selfMadeKind,
                                    const std::string& soundName, const TVO_KFEffects& owner) {
  header = {0, 0, 0};
  kind = selfMadeKind;
  for (const std::string& part : parts) {
    const int32_t number = EffectPictureNumber(part);
    // Parts 1001..1080 are strips of 6 cells, 1081..1208 of 12; any other text gives no frames.
    const int32_t frames = number >= 1001 && number <= 1080 ? 6 : number >= 1081 && number <= 1208 ? 12 : 0;
    // The strip of part 1016 has cells of 348 pixels instead of 350; with the usual size, each
    // further cell would be cut 2 pixels lower than the one before.
    const int32_t cell = part == "1016" ? 348 : 350;
    for (int32_t c = 0; c < frames; ++c) {
      TPageData page;
      EffectFrame frame;
      frame.x = -1;
      frame.y = 9;
      frame.used = 1;
      frame.extra = 1;
      frame.pictureName = part;
      frame.left = 0;
      frame.top = c * cell;
      frame.right = cell;
      // The bottom row is inclusive: cell 2 of a 350-pixel strip spans rows 700 to 1049.
      frame.bottom = c * cell + cell - 1;
      page.frames.push_back(std::move(frame));
      pages.push_back(std::move(page));
    }
  }
  const int32_t total = static_cast<int32_t>(pages.size());
  selfMadeFrames = total;
  // Four strips of 12 cells give at most 48 pages, so the total fits a byte. This value is the
  // page count, one more than lastPage.
  startLastPage = static_cast<uint8_t>(total);
  lastPage = static_cast<uint8_t>(total > 0 ? total - 1 : 0);
  entryInterval = 25;
  sound1 = soundName;
  sound2 = soundName;
  LinkPictures(owner);
}

void TVO_KFHandle::LinkPictures(const TVO_KFEffects& owner) {
  const ArtEffectSurroundings& around = owner.Around();
  const size_t page0 = static_cast<size_t>(currentPage);
  // Only the first frame of the current page decides for the whole record. If that page is missing
  // or has no frames, linking goes ahead whatever the switch says.
  if (page0 < pages.size() && !pages[page0].frames.empty() && !around.ArtAnimationSwitch() && !alwaysShown &&
      pages[page0].frames.front().pictureName != "160")
    return;
  ClearPictureMemo();
  // Counts the pictures added in this call and doubles as their index, which holds only if
  // pictures is empty at the start.
  int32_t running = 0;
  for (TPageData& page : pages) {
    for (const EffectFrame& frame : page.frames) {
      if (frame.pictureName.empty() && frame.used == 0) continue;
      // On a miss the memo has already stored running as this picture's index, so the branch below
      // must append exactly one picture, found or not. Names 160, 161, 160 give the indexes 0, 1,
      // 0 and two pictures.
      const int32_t k = FindOrAddPictureMemo(frame.pictureName, running);
      EffectFrame& target = page.frames[page.linkCounter];
      if (k >= 0) {
        target.pictureIndex = static_cast<uint16_t>(k);
      } else {
        EffectPicture picture;
        // The first archive that has the name wins, so a picture in both archive 2 and archive 9
        // comes from archive 2. If none has it, the request stays at its default and the width at
        // 0.
        for (const int32_t number : kEffectPictureArchiveOrder) {
          Tqo_MrgFile* archive = around.PictureArchive(number);
          const int32_t entry = archive != nullptr ? archive->IndexOfName(frame.pictureName) : -1;
          if (entry < 0) continue;
          picture.request = {EffectPictureNumber(frame.pictureName), archive, entry, 0};
          if (archive->EntrySize(entry) >= 4) archive->ReadAt(entry, &picture.width, 4, 0);
          break;
        }
        pictures.push_back(picture);
        // An entry has at most 256 * 255 = 65280 frames, so the index fits uint16_t.
        target.pictureIndex = static_cast<uint16_t>(running);
        ++running;
      }
      ++page.linkCounter;
    }
  }
}

// ---------------------------------------------------------------------------------------------------
// TVO_KFEffects

TVO_KFEffects::TVO_KFEffects(const ArtEffectSurroundings& around) : around_(around) {}

// The effects keep ownership. The pointer dies with ResetEffects, or when LoadArtEffect reuses the
// index after a wrap, so callers should hold the index only briefly and the pointer not at all.
TVO_KFHandle* TVO_KFEffects::Record(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(records_.size())) return nullptr;
  return records_[static_cast<size_t>(index)].get();
}

// Cache and records are emptied together because they share indexes; every index handed out
// earlier is void afterwards.
void TVO_KFEffects::ResetEffects() {
  cache_.fill(EffectCacheEntry{});
  cachePosition_ = 0;
  lastAdded_ = -1;
  records_.clear();
  if (qo_CachePictures != nullptr) qo_CachePictures->Clear();
}

int32_t TVO_KFEffects::FindOrAddEffectEntry(int32_t id, int32_t userTag, int32_t slot) {
  const int32_t n = cachePosition_;
  // After a wrap the entries behind the position are live as well.
  const int32_t live = static_cast<int32_t>(records_.size()) > n ? static_cast<int32_t>(records_.size()) : n;
  // Up to position 250 each user and slot gets a record of its own, with its own playback state.
  // Beyond that, users of one id share the first record found, which slows the filling of the
  // cache; 801401 is never shared this way. After a wrap the position is low again and the full
  // key counts once more.
  const bool byIdOnly = n > 250 && id != 801401;
  for (int32_t i = 0; i < live; ++i) {
    const EffectCacheEntry& e = cache_[static_cast<size_t>(i)];
    if (e.artId != id) continue;
    if (byIdOnly || (e.userTag == userTag && e.slot == slot)) return i;
  }
  cache_[static_cast<size_t>(n)] = {id, userTag, -1, 0, slot};
  // The result -1 says only that the entry is new; the caller takes its index from lastAdded_.
  lastAdded_ = n;
  cachePosition_ = n + 1 >= kLiveEntries ? 0 : n + 1;
  return -1;
}

// Several ids share one archive entry: 190503 and 382905 both read 801001. No target lies in
// another of these ranges, so one pass is enough.
int32_t TVO_KFEffects::EffectEntryName(int32_t id) {
  if (id >= 110800 && id <= 110810) return 110705;
  if (id >= 360900 && id <= 360910) return 360800;
  if ((id >= 190500 && id <= 190510) || (id >= 382900 && id <= 382910)) return 801001;
  if (id >= 151105 && id <= 151106) return 151107;
  if (id >= 330700 && id <= 330710) return 800901;
  return id;
}

// Kinds 98 and 99 are the ones BuildSelfMade assigns. A kind not listed leaves the caller's class
// as it was.
int32_t TVO_KFEffects::ClassOfKind(int32_t kind, int32_t artClass) {
  switch (kind) {
    case 0:
      return 4;
    case 1:
    case 2:
      return 1;
    case 3:
    case 4:
      return 2;
    case 5:
      return 3;
    case 6:
    case 9:
    case 98:
      return 5;
    case 7:
      return 6;
    case 8:
      return 0;
    case 10:
      return 9;
    case 11:
      return 10;
    case 12:
      return 11;
    case 13:
      return 12;
    case 99:
      return 8;
    default:
      return artClass;
  }
}

int32_t TVO_KFEffects::AdjustEffectClass(int32_t id, int32_t artClass) const {
  // The last two digits of an id are dropped: 552903 belongs to art 5529. Self-made ids start at
  // 1000000 and give 10000 or more, so they match no case here.
  const int32_t art = id / 100;
  switch (art) {
    case 1334:
    case 1337:
    case 1338:
    case 1339:
    case 2129:
    case 2130:
    case 2212:
    case 2727:
      return 10;
    case 1511:
      return 5;
    case 2230:
    case 3937:
      return 4;
    case 3942:
      return 1;
    case 5527:
    case 5528:
    case 5529: {
      // The own character's value decides, whoever uses the art: 1 to 179 gives class 9, 180 to
      // 199 class 10, 200 and up class 0, and an art not learnt keeps the class passed in.
      const int32_t v = around_.OwnArtValue(art);
      if (v >= 200) return 0;
      if (v >= 180) return 10;
      if (v >= 1) return 9;
      return artClass;
    }
    default:
      return artClass;
  }
}

std::unique_ptr<TVO_KFHandle> TVO_KFEffects::BuildFromArchives(const std::string& name) {
  Tqo_MrgFile* archive = nullptr;
  int32_t entry = -1;
  // Higher archives override lower ones: the search runs from 10 down to 2 and stops at the first
  // hit, leaving archive on the one that holds the entry.
  for (int32_t number = 10; number >= 2 && entry < 0; --number) {
    archive = around_.EffectArchive(number);
    entry = archive != nullptr ? archive->IndexOfName(name) : -1;
  }
  if (entry < 0) {
    // Archive 1 answers with its entry of the name, else with its first entry.
    archive = around_.EffectArchive(1);
    entry = archive != nullptr ? archive->IndexOfName(name) : -1;
    if (entry < 0 && archive != nullptr && archive->EntryCount() > 0) entry = 0;
  }
  auto record = std::make_unique<TVO_KFHandle>();
  const int32_t size = archive != nullptr && entry >= 0 ? archive->EntrySize(entry) : 0;
  std::string bytes;
  if (size > 0 && size <= kLargestEffectEntry) {
    bytes.resize(static_cast<size_t>(size));
    // The string is cut to the count ReadAt returns, so a short read reaches LoadFromBytes as a
    // cut entry and not as one padded with zeros.
    bytes.resize(static_cast<size_t>(archive->ReadAt(entry, bytes.data(), size, 0)));
  }
  record->LoadFromBytes(bytes, name, *this);
  return record;
}

std::unique_ptr<TVO_KFHandle> TVO_KFEffects::BuildSelfMade(int32_t id, int32_t slot) {
  const int32_t n = id / 100;
  // Slots outside 1 to 200 are all looked up as slot 0, though the cache still keys the record by
  // the slot it was given.
  const int32_t partSlot = slot >= 1 && slot <= 200 ? slot : 0;
  auto record = std::make_unique<TVO_KFHandle>();
  const uint8_t kind = around_.OwnArtValue(n) < 50 ? 98 : 99;
  // Sound numbers outside the table play no sound.
  const std::string sound = SelfMadeSoundName(around_.SelfMadeSoundNumber(n, partSlot));
  record->AssembleSelfMade(around_.SelfMadeArtParts(n, partSlot), kind, sound, *this);
  return record;
}

// artClass goes in as the caller's class and comes out adjusted; the result indexes both the cache
// and the records. The cache is keyed by the id itself, not by the entry name, so two ids that
// read the same entry still get separate records.
int32_t TVO_KFEffects::LoadArtEffect(int32_t id, int32_t& artClass, int32_t userTag, int32_t slot) {
  if (id == 132101) id = 102703;
  const std::string name = std::to_string(EffectEntryName(id));
  int32_t r = FindOrAddEffectEntry(id, userTag, slot);
  EnsurePureShow();
  if (r < 0) {
    // The new record takes the index of the entry just written; after a wrap it replaces the record of
    // the reused entry, so that record and entry keep one index.
    r = lastAdded_;
    std::unique_ptr<TVO_KFHandle> record;
    try {
      record = id < 1000000 ? BuildFromArchives(name) : BuildSelfMade(id, slot);
    } catch (const Exception& e) {
      WriteErrorLog("art effect " + name + ": " + e.what());
      // The entry is already in the cache, so an empty record has to fill its index. Later calls
      // with the same key find it and do not try the build again until the entry is reused or the
      // effects are reset.
      record = std::make_unique<TVO_KFHandle>();
    }
    if (r >= static_cast<int32_t>(records_.size())) records_.resize(static_cast<size_t>(r) + 1);
    cache_[static_cast<size_t>(r)].kind = record->kind;
    records_[static_cast<size_t>(r)] = std::move(record);
  }
  // The kind comes from the cache entry, so a hit and a new record take the same path from here
  // on.
  const int32_t kind = cache_[static_cast<size_t>(r)].kind;
  artClass = ClassOfKind(kind, artClass);
  if (around_.InBattle()) {
    const int32_t art = cache_[static_cast<size_t>(r)].artId / 100;
    const int32_t level = around_.BattleArtLevel();
    // These level rules override the class of the kind: kind 10 would give 9 and kind 4 would give
    // 2. AdjustEffectClass runs last but lists none of these three arts, so the classes set here
    // stand.
    if (level >= 50 && (art == 1915 || art == 3314) && kind == 10) artClass = 10;
    if (level >= 200 && art == 5507 && kind == 4) artClass = 0;
  }
  artClass = AdjustEffectClass(id, artClass);
  return r;
}

// Art effect records (TVO_KFHandle): the pages of frame pictures, sounds and motion kind of one art
// effect with the state of its playback, built from the effect archives dat\KKF.dat … dat\KKF10.dat or
// assembled from four picture strips for a self-made art; and TVO_KFEffects, the effect half of the
// martial-arts catalogue: the 2001-entry effect cache, LoadArtEffect, ResetEffects and the players.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/arts/picture_cache.h"
#include "common/short_string.h"
#include "common/timers.h"

class Tqo_MrgFile;
class Tqo_PlainPic;

#pragma pack(push, 1)
// A mark as an effect entry stores it (77 bytes); kept, not used by playback.
struct EffectMark {
  uint16_t first;
  uint16_t second;
  uint8_t flag;
  ShortString<60> name;
  uint16_t third;
  uint8_t kind;
  std::array<uint8_t, 4> valueA;
  std::array<uint8_t, 4> valueB;
};
// A frame as an effect entry stores it (75 bytes).
struct EffectFrameRecord {
  int16_t x;
  int16_t y;
  uint8_t used;
  ShortString<50> pictureName;
  uint16_t pictureIndex;
  uint8_t extra;
  int32_t left, top, right, bottom;
};
// The sound block that closes an effect entry (128 bytes).
struct EffectSoundBlock {
  ShortString<60> sound1;
  ShortString<60> sound2;
  int16_t sound1Page;
  int16_t sound2Page;
  uint8_t spare[2];
};
#pragma pack(pop)
static_assert(sizeof(EffectMark) == 77);
static_assert(sizeof(EffectFrameRecord) == 75);
static_assert(offsetof(EffectFrameRecord, pictureIndex) == 56 && offsetof(EffectFrameRecord, left) == 59);
static_assert(sizeof(EffectSoundBlock) == 128 && offsetof(EffectSoundBlock, sound1Page) == 122);

// One frame of a page as playback uses it.
struct EffectFrame {
  int16_t x = 0;
  int16_t y = 0;
  uint8_t used = 0;
  std::string pictureName;  // a decimal picture number such as "160"
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  uint16_t pictureIndex = 0;  // into the record's pictures
  uint8_t extra = 0;          // 1 in assembled self-made records
};

struct TPageData {
  std::vector<EffectFrame> frames;
  std::vector<EffectMark> marks;
  uint8_t linkCounter = 0;  // the frames that took part in linking so far
};

// A frame picture: where the picture cache finds it, and its width (the entry's first four bytes).
struct EffectPicture {
  PictureRequest request;
  int32_t width = 0;
};

// One entry of the effect cache; entry i describes effect record i.
struct EffectCacheEntry {
  int32_t artId = -1;
  int32_t userTag = 0;
  int32_t kind = -1;
  int32_t spare = 0;
  int32_t slot = 0;
};

class TVO_KFEffects;

class TVO_KFHandle {
 public:
  static constexpr int32_t kMemoSize = 100;
  static constexpr int32_t kLastPlayedPage = 79;

  TVO_KFHandle();

  // Reads an effect entry (the three header bytes, the start-phase last page, the kind, the pages, the
  // interval and the sound block) from its bytes. Counts and short strings are read only as far as the
  // bytes hold them: what the entry does not hold stays empty or at its default. Then links the pictures.
  void LoadFromBytes(std::string_view bytes, std::string_view name, const TVO_KFEffects& owner);
  // The record of self-made art `id` from its four part texts ("1" and three digits) and sound name.
  void AssembleSelfMade(const std::array<std::string, 4>& parts, uint8_t kind, const std::string& soundName,
                        const TVO_KFEffects& owner);
  // Gives every frame that names a picture its index into the pictures, finding each distinct picture
  // once in the KongFu archives; nothing while the animation switch is off (unless always shown or the
  // first picture is "160").
  void LinkPictures(const TVO_KFEffects& owner);
  void ClearPictureMemo();
  // The picture index remembered for the name's number, or -1 after remembering (newIndex, number).
  int32_t FindOrAddPictureMemo(std::string_view name, int32_t newIndex);
  static bool IsAlwaysShown(std::string_view name);

  // -- playback (art_effect_playback.cpp)
  bool PlayInBattle(TVO_KFEffects& owner, int32_t x, int32_t y, int32_t tx, int32_t ty);
  bool PlayOnMap(TVO_KFEffects& owner, int32_t x, int32_t y, int32_t tx, int32_t ty);
  bool DrawPageInBattle(TVO_KFEffects& owner, int32_t x, int32_t y, int32_t lightX, int32_t lightY);
  bool DrawPageOnMap(TVO_KFEffects& owner, int32_t x, int32_t y);
  bool StepPage(TVO_KFEffects& owner);
  void StepPath();
  void SplitPath();
  // The state of a run back to its start (what the manager does when a run finishes).
  void ResetRun();

  std::array<uint8_t, 3> header{};
  std::array<std::array<int32_t, 2>, kMemoSize> memo{};  // (picture index, picture number), -1 free
  int32_t memoRing = 0;
  std::vector<EffectPicture> pictures;
  uint8_t lastPage = 0;
  std::vector<TPageData> pages;
  int16_t entryInterval = -1;
  int32_t timingValue = 15;
  uint8_t kind = 0;
  std::string sound1, sound2;
  int16_t sound1Page = -1, sound2Page = -1;
  uint8_t startLastPage = 0;
  bool alwaysShown = false;
  int32_t selfMadeFrames = 0;

  // Playback state.
  int32_t currentPage = 0;
  bool startPhase = true;
  bool pathPending = true;
  bool playedOnce = false;
  bool playedThisRun = false;
  int32_t originX = 0, originY = 0;
  int32_t positionX = 0, positionY = 0;
  int32_t offsetX = 0, offsetY = 0;
  int32_t targetX = 0, targetY = 0;
  float distance = 0;
  int32_t distanceInt = 0;
  int32_t stepCount = 0;
  int32_t mirrorPhase = 0;
  std::vector<int32_t> pathX, pathY;
  int32_t pathIndex = 0;
  TvoTime pageTimer;

 private:
  // The point of path entry i, or false when the path has no such entry.
  bool PathPoint(int32_t i, int32_t& x, int32_t& y) const;
  void BuildPath(TVO_KFEffects& owner, int32_t tx, int32_t ty, bool inBattle);
  void PlayPageSounds(TVO_KFEffects& owner, bool onScreen);
  bool FinishRun();
};

// What the effects take from the rest of the catalogue and the game. The catalogue fills the archives
// it keeps open and answers the questions; the defaults answer as a catalogue without data would.
class ArtEffectSurroundings {
 public:
  virtual ~ArtEffectSurroundings() = default;
  // dat\KKF.dat (1) … dat\KKF10.dat (10) and pic\KongFu.mrg (1) … pic\KongFu9.mrg (9); nullptr when
  // not open.
  virtual Tqo_MrgFile* EffectArchive(int32_t /*number*/) const = 0;
  virtual Tqo_MrgFile* PictureArchive(int32_t /*number*/) const = 0;
  // The own character's raw level value in an art (TVO_KFManager.OwnArtValue).
  virtual int32_t OwnArtValue(int32_t /*art*/) const = 0;
  // The four part texts of self-made art `id` (TVO_KFManager.SelfMadeArtParts) and its sound number.
  virtual std::array<std::string, 4> SelfMadeArtParts(int32_t /*id*/, int32_t /*slot*/) const = 0;
  virtual int32_t SelfMadeSoundNumber(int32_t /*id*/, int32_t /*slot*/) const = 0;
  // The per-character art animation switch (on unless the player turned it off).
  virtual bool ArtAnimationSwitch() const = 0;
  // The battle state, when one exists: its current art id and art level.
  virtual bool InBattle() const = 0;
  virtual int32_t BattleArtId() const = 0;
  virtual int32_t BattleArtLevel() const = 0;
  // Setting Test_KongFuFSPLV (0 when not set) and whether the common stem of built-in art 5529's
  // names is a taken art name.
  virtual int32_t SpeedOverride() const = 0;
  virtual bool SpeedStemTaken() const = 0;
  // The catalogue's current fighter and the value of a fighter's first timed state of a code.
  virtual int32_t CurrentFighterId() const = 0;
  virtual std::optional<int32_t> FighterStateValue(int32_t /*fighterId*/, int32_t /*code*/) const = 0;
  // Where the players draw and how they sound.
  virtual Tqo_PlainPic* WorkPicture() const = 0;
  virtual void PlaySound(std::string_view /*name*/) const = 0;
  virtual uint32_t Random(uint32_t /*range*/) const = 0;
};

// The numeric value of a picture name ("160" gives 160); 0 for a name that is no decimal number.
int32_t EffectPictureNumber(std::string_view name);
// The 120 sound entry names of self-made arts, numbers 1..120; empty for any other number.
std::string SelfMadeSoundName(int32_t number);

class TVO_KFEffects {
 public:
  static constexpr int32_t kCacheEntries = 2001;
  static constexpr int32_t kLiveEntries = 2000;

  explicit TVO_KFEffects(const ArtEffectSurroundings& around);

  // The record of an effect for a user (records are kept until ResetEffects) and its animation class;
  // `artClass` keeps the caller's value for the kinds that leave it unchanged.
  int32_t LoadArtEffect(int32_t id, int32_t& artClass, int32_t userTag, int32_t slot);
  void ResetEffects();
  // The entry of (id, tag, slot), or -1 after writing them into a new entry.
  int32_t FindOrAddEffectEntry(int32_t id, int32_t userTag, int32_t slot);
  static int32_t EffectEntryName(int32_t id);
  int32_t AdjustEffectClass(int32_t id, int32_t artClass) const;
  static int32_t ClassOfKind(int32_t kind, int32_t artClass);

  // One frame of record `index`; true once the run finished (the record is then reset for the next).
  bool PlayInBattle(int32_t x, int32_t y, int32_t tx, int32_t ty, int32_t index);
  bool PlayOnMap(int32_t x, int32_t y, int32_t tx, int32_t ty, int32_t index, int32_t mode);
  void UpdateSpeedFactor(int32_t fighterId);

  TVO_KFHandle* Record(int32_t index);
  const EffectCacheEntry& Entry(int32_t index) const { return cache_[static_cast<size_t>(index)]; }
  int32_t RecordCount() const { return static_cast<int32_t>(records_.size()) + 1; }
  int32_t CachePosition() const { return cachePosition_; }

  const ArtEffectSurroundings& Around() const { return around_; }
  uint8_t speedFactor = 10;

 private:
  std::unique_ptr<TVO_KFHandle> BuildFromArchives(const std::string& name);
  std::unique_ptr<TVO_KFHandle> BuildSelfMade(int32_t id, int32_t slot);

  const ArtEffectSurroundings& around_;
  std::array<EffectCacheEntry, kCacheEntries> cache_{};
  int32_t cachePosition_ = 0;
  int32_t lastAdded_ = -1;                              // the entry FindOrAddEffectEntry wrote last
  std::vector<std::unique_ptr<TVO_KFHandle>> records_;  // record i belongs to cache entry i
};

// The catalogue's effects, set by the martial-arts catalogue while it lives; nullptr before.
extern TVO_KFEffects* KF_Effects;
// One frame of a person's art effect at a screen point (the persons' map effects): the record of the
// effect, at speed factor 10, through the battle player, or the map player for the plain form.
void PlayPersonArtEffect(int32_t x, int32_t y, int32_t effectId, bool plain);

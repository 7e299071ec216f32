// Fixture writers for art effects: effect entries of the dat\KKF*.dat archives (header, pages of 77-byte
// marks and 75-byte frames, interval, sound block), tiny 8-bit art pictures, and the effect and picture
// archives held in memory as the effects read them.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/arts/art_effect_records.h"
#include "platform/rect.h"
#include "support/mrg_writer.h"
#include "support/null_art_effect_records.h"
#include "support/picture_entries.h"

struct KkfFrame {
  int16_t x = 0;
  int16_t y = 0;
  uint8_t used = 1;
  std::string pictureName;
  TRect rect{};  // left, top, right, bottom
};

struct KkfPage {
  std::vector<KkfFrame> frames;
  int32_t marks = 0;  // marks written before the frames (contents fixed, playback ignores them)
};

struct KkfEntry {
  std::array<uint8_t, 3> header{1, 2, 3};
  uint8_t startLastPage = 0;
  uint8_t kind = 0;
  std::vector<KkfPage> pages;  // at least one
  int16_t interval = 30;
  std::string sound1, sound2;
  int16_t sound1Page = -1, sound2Page = -1;
  // Counts written in place of the true ones (to write entries that claim more than they hold).
  std::optional<uint8_t> lastPageOverride;

  std::string Bytes() const;
};

// A one-page entry with one frame of the picture, its rectangle the whole w × h picture.
KkfEntry OneFrameEffect(uint8_t kind, const std::string& pictureName, int32_t w, int32_t h);

// Effect and picture archives in memory, answered by number as the catalogue would, with the sounds
// played, the die and the work picture the players draw on.
class ArtEffectArchives : public TNullArtEffectSurroundings {
 public:
  ArtEffectArchives();
  ~ArtEffectArchives() override;
  // Archive 1..10 (dat\KKF.dat …) and 1..9 (pic\KongFu.mrg …) from the entries.
  void SetEffectArchive(int32_t number, std::vector<MrgFixtureEntry> entries);
  void SetPictureArchive(int32_t number, std::vector<MrgFixtureEntry> entries);

  Tqo_MrgFile* EffectArchive(int32_t number) const override;
  Tqo_MrgFile* PictureArchive(int32_t number) const override;
  int32_t OwnArtValue(int32_t art) const override;
  std::array<std::string, 4> SelfMadeArtParts(int32_t id, int32_t slot) const override;
  int32_t SelfMadeSoundNumber(int32_t id, int32_t slot) const override;
  bool ArtAnimationSwitch() const override { return animationSwitch; }
  bool InBattle() const override { return inBattle; }
  int32_t BattleArtId() const override { return battleArtId; }
  int32_t BattleArtLevel() const override { return battleArtLevel; }
  int32_t CurrentFighterId() const override { return currentFighter; }
  std::optional<int32_t> FighterStateValue(int32_t fighterId, int32_t code) const override;
  Tqo_PlainPic* WorkPicture() const override { return work.get(); }
  void PlaySound(std::string_view name) const override { sounds.emplace_back(name); }
  uint32_t Random(uint32_t range) const override;

  std::map<int32_t, int32_t> ownArtValues;
  std::array<std::string, 4> selfMadeParts;
  int32_t selfMadeSound = 0;
  bool animationSwitch = true;
  bool inBattle = false;
  int32_t battleArtId = 0;
  int32_t battleArtLevel = 0;
  int32_t currentFighter = 0;
  std::optional<int32_t> fighterState3004;
  std::vector<uint32_t> dice;  // answers of Random in turn (then 0)
  mutable size_t dieAt = 0;
  mutable std::vector<std::string> sounds;
  std::unique_ptr<Tqo_PlainPic> work;  // 800 × 600, black

 private:
  std::map<int32_t, std::unique_ptr<Tqo_MrgFile>> effects_;
  std::map<int32_t, std::unique_ptr<Tqo_MrgFile>> pictures_;
};

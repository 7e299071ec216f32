// The do-nothing answers of `ArtEffectSurroundings` for test doubles: a double derives from its base here and
// overrides what its test needs.
#pragma once

#include "battle/arts/art_effect_records.h"

class TNullArtEffectSurroundings : public ArtEffectSurroundings {
 public:
  Tqo_MrgFile* EffectArchive(int32_t /*number*/) const override { return nullptr; }
  Tqo_MrgFile* PictureArchive(int32_t /*number*/) const override { return nullptr; }
  int32_t OwnArtValue(int32_t /*art*/) const override { return 0; }
  std::array<std::string, 4> SelfMadeArtParts(int32_t /*id*/, int32_t /*slot*/) const override { return {}; }
  int32_t SelfMadeSoundNumber(int32_t /*id*/, int32_t /*slot*/) const override { return 0; }
  bool ArtAnimationSwitch() const override { return true; }
  bool InBattle() const override { return false; }
  int32_t BattleArtId() const override { return 0; }
  int32_t BattleArtLevel() const override { return 0; }
  int32_t SpeedOverride() const override { return 0; }
  bool SpeedStemTaken() const override { return false; }
  int32_t CurrentFighterId() const override { return 0; }
  std::optional<int32_t> FighterStateValue(int32_t /*fighterId*/, int32_t /*code*/) const override {
    return std::nullopt;
  }
  Tqo_PlainPic* WorkPicture() const override { return nullptr; }
  void PlaySound(std::string_view /*name*/) const override {}
  uint32_t Random(uint32_t /*range*/) const override { return 0; }
};

// The catalogue joined with its effect records: what the records ask of the catalogue.
#include "battle/arts/catalogue_effects.h"

#include <algorithm>
#include <memory>

#include "battle/arts/art_effect_records.h"
#include "battle/arts/built_in_art_names.h"
#include "battle/arts/kf_manager.h"
#include "battle/arts/skill_overlays.h"
#include "battle/fight_state.h"
#include "common/random_numbers.h"
#include "media/mem_pictures.h"
#include "media/sound_player.h"
#include "services/shell_services.h"

namespace {

class TCatalogueEffectSurroundings final : public ArtEffectSurroundings {
 public:
  explicit TCatalogueEffectSurroundings(const TVO_KFManager& catalogue)
      : catalogue_(catalogue),
        speedStem_(BuiltInArtStem(kSpeedStemArt)),
        stemIsCatalogueName_(!speedStem_.empty() && catalogue.IsCatalogueArtName(speedStem_)) {}
  Tqo_MrgFile* EffectArchive(int32_t number) const override { return catalogue_.EffectArchive(number); }
  Tqo_MrgFile* PictureArchive(int32_t number) const override { return catalogue_.PictureArchive(number); }
  int32_t OwnArtValue(int32_t art) const override { return TVO_KFManager::OwnArtValue(art); }
  std::array<std::string, 4> SelfMadeArtParts(int32_t id, int32_t slot) const override {
    std::array<std::string, 4> parts;
    catalogue_.SelfMadeArtParts(id, slot, parts);
    return parts;
  }
  int32_t SelfMadeSoundNumber(int32_t id, int32_t slot) const override {
    const TSelfMadeArtRecord* record = catalogue_.SelfMadeRecord(id, slot);
    return record != nullptr ? record->d : 0;
  }
  // The player's art animation switch and the designers' speed setting, kept by the shell.
  bool ArtAnimationSwitch() const override {
    return ShellServices == nullptr || ShellServices->ArtAnimationSwitchOn();
  }
  int32_t SpeedOverride() const override {
    return ShellServices != nullptr ? ShellServices->ArtSpeedOverride() : 0;
  }
  // Art effects play at the plain speed while the stem of art 5529's names is an art name of the
  // catalogue or of the own self-made arts. Every page step asks, so the catalogue's fixed names are
  // searched once; the own self-made list may change and is searched each time.
  bool SpeedStemTaken() const override {
    return stemIsCatalogueName_ || (!speedStem_.empty() && TVO_KFManager::IsOwnSelfMadeArtName(speedStem_));
  }
  // The battle's current art is the art the controlled fighter uses: its id (art number × 100 + stage)
  // and the own character's raw level value in it.
  bool InBattle() const override { return QM_Fight != nullptr; }
  int32_t BattleArtId() const override { return QM_Fight != nullptr ? QM_Fight->CampOne[0].ArtId : 0; }
  int32_t BattleArtLevel() const override { return QM_Fight != nullptr ? QM_Fight->CampOne[0].ArtLevel : 0; }
  int32_t CurrentFighterId() const override { return catalogue_.PlayingFighterId; }
  // The first timed state of the fighter with the code.
  std::optional<int32_t> FighterStateValue(int32_t fighterId, int32_t code) const override {
    const std::vector<KFTimedState>& states = catalogue_.TimedStates;
    const auto it = std::find_if(states.begin(), states.end(), [&](const KFTimedState& s) {
      return s.FighterId == fighterId && s.StateCode == code;
    });
    if (it == states.end()) return std::nullopt;
    return static_cast<int32_t>(it->Value);
  }
  // The players draw on the frame canvas and play their sounds as effects.
  Tqo_PlainPic* WorkPicture() const override { return FrameCanvas; }
  void PlaySound(std::string_view name) const override { PlaySoundEffect(name, true); }
  uint32_t Random(uint32_t range) const override { return ::Random(range); }

 private:
  static constexpr int32_t kSpeedStemArt = 5529;
  const TVO_KFManager& catalogue_;
  const std::string speedStem_;
  const bool stemIsCatalogueName_;
};

std::unique_ptr<TCatalogueEffectSurroundings> surroundingsOwner;
std::unique_ptr<TVO_KFEffects> effectsOwner;

}  // namespace

void JoinCatalogueEffects(TVO_KFManager& catalogue) {
  surroundingsOwner = std::make_unique<TCatalogueEffectSurroundings>(catalogue);
  effectsOwner = std::make_unique<TVO_KFEffects>(*surroundingsOwner);
  KF_Effects = effectsOwner.get();
  ArtPictureArchiveHook = [](int32_t number) {
    return KFManager != nullptr ? KFManager->PictureArchive(number) : nullptr;
  };
  // The attack pattern of an art is the animation class of its effect record (user tag, slot 0).
  catalogue.EffectLoader = [](int32_t effectId, int32_t userTag) {
    int32_t artClass = 0;
    if (KF_Effects != nullptr) KF_Effects->LoadArtEffect(effectId, artClass, userTag, 0);
    return artClass;
  };
}

void LeaveCatalogueEffects() {
  if (KFManager != nullptr) KFManager->EffectLoader = nullptr;
  ArtPictureArchiveHook = nullptr;
  KF_Effects = nullptr;
  effectsOwner.reset();
  surroundingsOwner.reset();
}

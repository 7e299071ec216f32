// What the battle asks of the martial-arts catalogue through its surroundings: answered by the one
// catalogue, or by the neutral values before it is made.
#include <algorithm>

#include "battle/arts/kf_manager.h"
#include "battle/arts/skill_overlays.h"
#include "battle/fight_surroundings.h"

std::string TFightSurroundings::ArtName(int32_t artId) {
  return CatalogueArtName(artId);
}

int32_t TFightSurroundings::ArtAttackPattern(int32_t artId, int32_t ownerTag) {
  return KFManager != nullptr ? KFManager->AttackPatternOf(artId, ownerTag) : 0;
}

void TFightSurroundings::PrepareCatalogueArt(int32_t artId) {
  // The command lists show the art with its effect record ready (user tag 0).
  if (KFManager != nullptr) KFManager->AttackPatternOf(artId, 0);
}

void TFightSurroundings::ClearCatalogueBattleFlag() {
  if (KFManager != nullptr) KFManager->BattleFlag = 0;
}

int32_t TFightSurroundings::ArtClassValue(int32_t artId) {
  const KFCatalogueEntry* entry = KFManager != nullptr ? KFManager->CatalogueEntry(artId) : nullptr;
  return entry != nullptr ? entry->ClassValue : 0;
}

int16_t TFightSurroundings::OwnArtLevel(int32_t artNumber) {
  return KFManager != nullptr ? static_cast<int16_t>(TVO_KFManager::OwnEffectStage(artNumber)) : 0;
}

int32_t TFightSurroundings::ArtLevelOfValue(int32_t art, int32_t value) {
  if (KFManager == nullptr) return std::max(1, value / 10);
  return TVO_KFManager::EffectStageForValue(art, value);
}

std::optional<TFightSurroundings::ArtEntryFacts> TFightSurroundings::ArtEntry(int32_t artId) {
  const KFCatalogueEntry* entry = KFManager != nullptr ? KFManager->CatalogueEntry(artId) : nullptr;
  if (entry == nullptr) return std::nullopt;
  return ArtEntryFacts{.Class = entry->FighterByte, .Span = entry->Kinds[0]};
}

uint8_t TFightSurroundings::SelfMadeArtSpan(int32_t artId) {
  return KFManager != nullptr ? static_cast<uint8_t>(KFManager->SelfMadeArtStyle(artId)) : 0;
}

void TFightSurroundings::ResetArtShowCounters(int32_t fighterId) {
  ResetArtShowEntry(fighterId);
}

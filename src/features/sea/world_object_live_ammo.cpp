// The world-object service's members of the ball manager: made on first need, its frame, the throw and
// burst notices of the game family, and its drawing over the scene.
#include "features/kit/world_object_live.h"
#include "features/sea/ammu_manager.h"

void TWorldObjectLive::MakeAmmunitionManager() {
  EnsureAmmuManager();
}

void TWorldObjectLive::StepAmmunition() {
  if (Dox_AmmuManager != nullptr) Dox_AmmuManager->MoveBalls();
}

void TWorldObjectLive::AddCannonShots(int32_t mode, const std::string& data) {
  EnsureAmmuManager().HandleThrow(static_cast<uint8_t>(mode), data);
}

void TWorldObjectLive::UpdateCannonShots(int32_t mode, const std::string& data) {
  EnsureAmmuManager().HandleBurst(static_cast<uint8_t>(mode), data);
}

void TWorldObjectLive::DrawAmmunition(int32_t viewX, int32_t viewY) {
  if (Dox_AmmuManager == nullptr) return;
  Dox_AmmuManager->DrawBalls(viewX, viewY);
  Dox_AmmuManager->DrawHitsIfActive(viewX, viewY);
}

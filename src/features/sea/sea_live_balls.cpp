// The sea service's cannon balls, effects and ball manager: 186/51 and 52, the sea-zone balls, blasts
// and fires, and the ship manager's frame and drawing of its balls and effects.
#include <cstdint>

#include "actors/view/map_ctrl.h"
#include "features/sea/ammu_manager.h"
#include "features/sea/ammunition.h"
#include "features/sea/boat_manager.h"
#include "features/sea/sea_balls.h"
#include "features/sea/sea_live.h"
#include "features/sea/sea_zone_facilities.h"
#include "media/mem_pictures.h"

namespace {

// The sea-zone balls are lobbed from the shooter to the point: ball id 1, kind 13 (as the message
// names it), flight type 5, fired by a facility (counted as an NPC's), step 45.
constexpr int32_t kSeaZoneBallId = 1;
constexpr int32_t kSeaZoneRangeStep = 45;

}  // namespace

void TSeaLive::FireShot(int32_t shipId, int32_t targetX, uint8_t c, bool ownAimed, uint8_t b, uint8_t slot,
                        uint16_t projectile, int32_t targetY) {
  if (Dox_BoatManager == nullptr) return;
  FireCannonBall(*Dox_BoatManager, shipId, targetX, targetY, projectile, slot, b, ownAimed ? 1 : 0, c);
}

void TSeaLive::ShowHit(uint16_t projectile, uint8_t a, uint8_t b, int32_t shipId, int32_t y, int32_t x) {
  if (Dox_BoatManager != nullptr) ShowImpact(*Dox_BoatManager, projectile, a, x, y, shipId, b);
}

void TSeaLive::AddEffect(uint16_t projectile, int32_t effect, int32_t x, int32_t y) {
  if (Dox_BoatManager != nullptr)
    AddSeaEffect(*Dox_BoatManager, projectile, static_cast<uint8_t>(effect), x, y, 0);
}

void TSeaLive::FreeCannonBalls() {
  FreeAmmuManager();
}

void TSeaLive::EnsureCannonBalls() {
  EnsureAmmuManager();
}

void TSeaLive::LaunchCannonBall(int32_t kind, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  EnsureAmmuManager().AddBall(kSeaZoneBallId, static_cast<uint8_t>(kind), kLobFlightType, 0, 1, toY, toX,
                              fromY, fromX, kSeaZoneRangeStep);
}

void TSeaLive::StartBlast(int32_t kind, int32_t x, int32_t y) {
  EnsureAmmuManager().AddHit(0, static_cast<uint8_t>(kind), 0, 0, y, x);
}

void TSeaLive::AddFacilityEffect(int32_t slot, int32_t kind, int32_t effectSlot, int32_t x, int32_t y) {
  TDox_BoatManager* manager = Dox_BoatManager;
  if (manager == nullptr || kind < 0 || kind > UINT8_MAX) return;
  if (::AddFacilityEffect(slot, static_cast<uint8_t>(kind), effectSlot, x, y, manager->shipArchive.get(),
                          manager->secondShipArchive.get()))
    manager->effectsLive = 1;
}

void TSeaLive::StepSeaBalls() {
  if (Dox_BoatManager != nullptr) StepCannonBalls(*Dox_BoatManager);
}

void TSeaLive::SweepSeaEffects() {
  if (Dox_BoatManager != nullptr) FreeFinishedEffects(*Dox_BoatManager);
}

void TSeaLive::DrawSeaEffects(int32_t viewX, int32_t viewY) {
  if (Dox_BoatManager != nullptr && FrameCanvas != nullptr)
    ::DrawSeaEffects(*Dox_BoatManager, *FrameCanvas, viewX, viewY);
}

void TSeaLive::DrawSeaBalls() {
  if (Dox_BoatManager == nullptr || qo_MapCtrl == nullptr) return;
  DrawCannonBallsOf(*Dox_BoatManager, qo_MapCtrl->ViewX, qo_MapCtrl->ViewY);
  DrawFacilityBalls(qo_MapCtrl->ViewX, qo_MapCtrl->ViewY);
}

// The running client's sea service members of the ship control window: its making, showing and messages,
// the gun values the pointer and the balls read, the crew ids and the talk target; and the end of a boat
// trip.
#include "features/sea/boat_manager.h"
#include "features/sea/ctrl_boat.h"
#include "features/sea/sea_live.h"
#include "features/sea/ship_control_link.h"
#include "login/stage_hooks.h"

void TSeaLive::ShipControlHandle(const std::string& whole) {
  ShipControl().HandleShipMessage(whole);
}

void TSeaLive::LoadShipControlState(const std::string& state, uint8_t kind) {
  ShipControl().Open(kind);
  ShipControl().LoadShipParts(state);
}

void TSeaLive::ShowShipControl(bool shown) {
  ShipControl().SetShown(shown);
}

void TSeaLive::CreateShipControlAfterList(bool hidden) {
  if (ShipControl().Exists()) return;
  ShipControl().Open(0);
  ShipControl().SetShown(!hidden);
}

void TSeaLive::SetCrewValue(int32_t playerId, int32_t value) {
  if (ShipControl().Exists()) ShipControl().StartBoardingBattle(playerId, value);
}

void TSeaLive::UseAmmunition(int32_t slot) {
  // The ammunition types are 1..6; a slot of 0 names none.
  if (slot >= 1 && slot <= TDox_CtrlBoat::kAmmoTypes) ShipControl().UseAmmunition(static_cast<uint8_t>(slot));
}

int32_t TSeaLive::ArmedValue() {
  TShipControlLink& control = ShipControl();
  return control.Exists() ? control.GunJob() : 0;
}

void TSeaLive::MarkFired() {
  ShipControl().StartGunFlash();
}

int32_t TSeaLive::CannonValue() {
  return dox_CtrlBoat != nullptr ? dox_CtrlBoat->ownGunJob : 0;
}

uint8_t TSeaLive::ShipControlByte() {
  return dox_CtrlBoat != nullptr ? static_cast<uint8_t>(dox_CtrlBoat->firingRange) : 0;
}

uint8_t TSeaLive::ShipStateByte() {
  return dox_CtrlBoat != nullptr ? dox_CtrlBoat->gunGrade : 0;
}

void TSeaLive::ClearFireFlag() {
  ShipControl().ClearLoadingFlag();
}

void TSeaLive::ReshowBoardingInvitation() {
  if (CtrlCrewWindows.reshowInvitation) CtrlCrewWindows.reshowInvitation();
}

int32_t TSeaLive::CrewMemberId(int32_t entry) {
  if (dox_CtrlBoat == nullptr || entry < 1 || entry > TDox_CtrlBoat::kCrewSlots) return 0;
  return dox_CtrlBoat->crew[static_cast<size_t>(entry)].id;
}

void TSeaLive::SetShipWhisperTarget(int32_t personId) {
  if (dox_CtrlBoat != nullptr) dox_CtrlBoat->SetWhisperTarget(personId);
}

bool TSeaLive::ShipControlVisible() {
  return dox_CtrlBoat != nullptr && dox_CtrlBoat->visible;
}

Tqo_GrBasic* TSeaLive::ShipControlWindow() {
  return dox_CtrlBoat;
}

void InstallCtrlBoatHooks() {
  // The view button of a boat trip: back from the deck to the sea map (leaving the deck ends the pointer's
  // carry).
  StageHooks.endBoatTrip = [] {
    if (Dox_BoatManager != nullptr) Dox_BoatManager->LeaveDeck();
  };
}

// The persons' side of the actor services: the own person's position, facing and walking, and the scene
// change that drops the scene's persons and makes the own person again.
#include "actors/persons/person_services.h"

#include "actors/directories/faction_manager.h"
#include "actors/directories/org_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/followers/horse.h"
#include "actors/hunters/hunter_manager.h"
#include "actors/npcs/npc_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "link/game_state_hooks.h"

const TObject* TPersonServices::OwnPerson() {
  return OwnPersonOrNull();
}

// Without an own person the id comes from OwnRoleId, so a caller can still get an id while no
// person stands in the scene.
int32_t TPersonServices::OwnPersonId() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->PersonId : static_cast<int32_t>(OwnRoleId());
}

// A result of 0 can mean either the coordinate 0 or no own person; a caller that must tell them
// apart asks OwnPerson for null.
int32_t TPersonServices::OwnX() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->X : 0;
}

int32_t TPersonServices::OwnY() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->Y : 0;
}

bool TPersonServices::OwnPersonWalking() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr && own->Action == kActionWalk;
}

void TPersonServices::StopOwnPerson() {
  if (Tqo_Man* own = OwnPersonOrNull()) own->StopAtCurrentPosition();
}

int32_t TPersonServices::OwnProfession() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->GetProfession() : 0;
}

int32_t TPersonServices::OwnMapNumber() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->SceneId : 0;
}

uint8_t TPersonServices::OwnFacing() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->Facing : 0;
}

int32_t TPersonServices::ShipNumber() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->ShipId : 0;
}

// Read from the role record and not from the person, so the answer does not depend on an own
// person being in the scene.
int32_t TPersonServices::OwnGuildNumber() {
  return qo_Role != nullptr ? qo_Role->GetOrgId() : 0;
}

int32_t TPersonServices::HeadquartersOwner(int32_t index) {
  // The range test comes before the lookup, so an index of -1 or 10 gives 0 and never reaches the
  // directory.
  if (qo_OrgManager == nullptr || index < 0 || index > 9) return 0;
  return qo_OrgManager->HeadquartersEntry(index);
}

bool TPersonServices::Aboard() {
  return qo_Role != nullptr && qo_Role->ShipCartValue != 0;
}

int32_t TPersonServices::CartNumber() {
  return qo_Role != nullptr ? qo_Role->CarriageNumber : 0;
}

void TPersonServices::MoveOwnPersonTo(int32_t x, int32_t y) {
  if (Tqo_Man* own = OwnPersonOrNull()) own->MoveInstantly(x, y);
}

void TPersonServices::ClearSceneActors() {
  if (qo_ManManager != nullptr) qo_ManManager->LeaveScene();
}

// The manager supplies the person first, then the scene number and the place are set on it. If
// there is no manager, or EnterScene returns null, the remaining steps are skipped and PathIndex
// keeps its earlier value.
void TPersonServices::CreateOwnPerson(int32_t x, int32_t y, uint8_t facing, uint16_t scene) {
  if (qo_ManManager == nullptr) return;
  Tqo_Man* own = qo_ManManager->EnterScene(x, y);
  if (own == nullptr) return;
  own->SetSceneId(scene);
  own->PlaceAt(x, y, facing);
  qo_ManManager->PathIndex = -1;
  // This needs the PersonId of the person just entered, so it can only run after EnterScene has
  // succeeded.
  if (qo_PlayerManager != nullptr) qo_PlayerManager->RefreshExpectingMark(own->PersonId);
}

int32_t TPersonServices::OwnActionState() {
  // The activity the server last told (3 to 6 while working), not the walking action.
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->ActivityState : 0;
}

void TPersonServices::TryMountHorse() {
  Tqo_Man* own = OwnPersonOrNull();
  if (own != nullptr && own->Horse) own->Horse->TryMount();
}

// Stricter than HorseFlag, which tests Riding alone: here the horse object must exist as well.
bool TPersonServices::OwnHorseReady() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr && own->Horse && own->Riding != 0;
}

void TPersonServices::DismountForBattle() {
  Tqo_Man* own = OwnPersonOrNull();
  if (own != nullptr && own->Horse) own->Horse->RequestDismount();
}

// Copies the horse's values into the manager's CarriedHorse record, so nothing in the record
// refers back to the horse object.
void TPersonServices::RememberRide() {
  const Tqo_Man* own = OwnPersonOrNull();
  // Leaving here keeps whatever an earlier call stored, the carried mark included.
  if (own == nullptr || !own->Horse || qo_ManManager == nullptr) return;
  const Tqo_Horse& horse = *own->Horse;
  TCarriedHorse& kept = qo_ManManager->CarriedHorse;
  kept.kind = static_cast<uint8_t>(horse.Kind);
  kept.name.assign(horse.Name);
  kept.value32 = horse.Value32;
  kept.value16 = horse.Value16;
  kept.ownByte = horse.OwnByte;
  // Riding is taken from the person, not the horse, and may be 0: a horse that is owned but not
  // ridden is remembered too.
  kept.riding = own->Riding;
  kept.carried = 1;
}

bool TPersonServices::LeapFlag() {
  return qo_ManManager != nullptr && qo_ManManager->LeapMode != 0;
}

// LeapMode is not tested here; a caller that wants the leap only in leap mode asks LeapFlag first.
void TPersonServices::LeapTo(int32_t mapX, int32_t mapY) {
  if (qo_ManManager != nullptr) qo_ManManager->LeapTo(mapX, mapY);
}

void TPersonServices::UpdateAllNpcs() {
  if (qo_NPCManager != nullptr) qo_NPCManager->UpdateAll();
}

// Besides changing LeapFlag's answer, this lets the drawLeapTargets hook draw the range in the map
// paint pass.
void TPersonServices::SetLeapFlag() {
  if (qo_ManManager != nullptr) qo_ManManager->LeapMode = 1;
}

bool TPersonServices::HorseFlag() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr && own->Riding != 0;
}

// With no own person both references are left untouched, so the caller must give x and y a value
// beforehand.
void TPersonServices::OwnBoatPosition(int32_t& x, int32_t& y) {
  if (const Tqo_Man* own = OwnPersonOrNull()) {
    x = own->DrawX;
    y = own->DrawY;
  }
}

bool TPersonServices::OwnPersonTravelling() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr && own->TeleportOn != 0;
}

void TPersonServices::TransformOwnPerson(int32_t figure) {
  Tqo_Man* own = OwnPersonOrNull();
  // FigureId is set from a 16-bit value, so 0 to 65535 is accepted. Without the test, 65536 would
  // be cut to 0 and -1 would become 65535, each a different figure from the one asked for.
  if (own == nullptr || figure < 0 || figure > 0xFFFF) return;
  own->Transformed = 1;
  own->FigureId = static_cast<uint16_t>(figure);
}

void TPersonServices::ResetOwnActionAfterBattle() {
  Tqo_Man* own = OwnPersonOrNull();
  if (own == nullptr) return;
  // The standing pose is set before the horse is called, so TryMount finds the person already out
  // of its battle action. TryMountHorse looks up the own person again and does nothing when there
  // is no horse.
  own->SetAction(kActionStand, 0, 8, 100);
  TryMountHorse();
}

bool TPersonServices::SchoolSwitchOn() {
  return qo_FactionManager != nullptr && qo_FactionManager->SchoolLock != 0;
}

void TPersonServices::SetNpcPeriod(int32_t period) {
  if (qo_NPCManager != nullptr) qo_NPCManager->ApplyPeriod(period);
}

void TPersonServices::NpcClockStep() {
  if (qo_NPCManager != nullptr) qo_NPCManager->ApplySubPeriod();
}

// Gives 0 when there is no hunter manager, the same as a CaughtNumber of 0.
int32_t TPersonServices::CurrentHunterItem() {
  return qo_HunterManager != nullptr ? qo_HunterManager->CaughtNumber : 0;
}

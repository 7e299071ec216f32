// The companion service's child actor members: the child manager's life with the scene's actors, the
// persons' and handlers' asks of the child actors, and the own child's presence and record.
#include <cstring>

#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "features/companions/child_drawing.h"
#include "features/companions/child_manager.h"
#include "features/companions/child_world.h"
#include "features/companions/kid_manager.h"
#include "features/kit/companion_live.h"
#include "scene/scene_ctrl.h"

namespace {

// Connects the companion service's child calls to the child manager and its actors. The manager
// exists only between CreateChildActors and FreeChildActors, so the members look it up on each
// call and do nothing, or give a neutral answer, while it is absent. Some calls go on to the
// manager, others write straight to the actor that LiveChild or LiveOwnChild finds. The own child
// can be missing even while the manager exists, so that pointer is tested separately.
TDox_ChildMan* LiveChild(int32_t childId) {
  return Dox_ChildManager != nullptr ? Dox_ChildManager->FindChild(childId) : nullptr;
}

TDox_ChildMan* LiveOwnChild() {
  return Dox_ChildManager != nullptr ? Dox_ChildManager->OwnChild : nullptr;
}

}  // namespace

void TCompanionLive::CreateChildActors() {
  // Has to come first: the directory made next fills hooks in this manager.
  CreateChildManager();
  // --- kids: the child directory comes with the child manager and fills its hooks.
  CreateKidManager();
  InstallChildPaintHooks();
}

// Undoes CreateChildActors in reverse. The paint hooks go first, so that no drawing pass reaches
// the managers once they are freed, and the directory goes before the manager whose hooks it
// filled.
void TCompanionLive::FreeChildActors() {
  RemoveChildPaintHooks();
  FreeKidManager();
  FreeChildManager();
}

void TCompanionLive::UpdateChildActors() {
  if (Dox_ChildManager != nullptr) Dox_ChildManager->UpdateFrame();
}

bool TCompanionLive::ChildExists(int32_t childId) {
  return LiveChild(childId) != nullptr;
}

void TCompanionLive::RemoveChild(int32_t childId) {
  if (TDox_ChildMan* child = LiveChild(childId)) {
    child->State = kChildIdle;
    Dox_ChildManager->RemoveChild(childId);
  }
}

// Takes the owner's id, unlike the members around it that take the child's id.
void TCompanionLive::SetOwnerSpeed(int32_t ownerId, int32_t speed) {
  if (Dox_ChildManager != nullptr) Dox_ChildManager->SetChildSpeed(ownerId, speed);
}

void TCompanionLive::SetIdleOwnChildSpeed(int32_t speed) {
  // A child in another state keeps its speed, so a change of the owner's speed does not disturb
  // it.
  if (TDox_ChildMan* own = LiveOwnChild(); own != nullptr && own->State == kChildIdle) own->Speed = speed;
}

// The facing stands between x and y here. The types convert silently, so a call with the arguments
// in the wrong order would still compile.
void TCompanionLive::WalkChild(int32_t childId, int32_t x, uint8_t facing, int32_t y) {
  if (Dox_ChildManager != nullptr) Dox_ChildManager->WalkChildNear(childId, x, facing, y);
}

bool TCompanionLive::OwnChildPosition(int32_t& x, int32_t& y) {
  const TDox_ChildMan* own = LiveOwnChild();
  // On false, x and y keep what the caller put in them.
  if (own == nullptr) return false;
  x = own->X;
  y = own->Y;
  return true;
}

void TCompanionLive::PlaceFollowingChild(int32_t x, int32_t y, uint8_t facing, uint16_t scene) {
  if (Dox_ChildManager == nullptr) return;
  // The clearing has to come before the placing, or it would act on the child just placed.
  Dox_ChildManager->ClearForSceneChange();
  Dox_ChildManager->PlaceOwnChildInScene(x, y, facing, scene, ChildOwnWalkSpeed());
}

void TCompanionLive::LoadOwnChild(const std::string& record) {
  if (Dox_ChildManager != nullptr) Dox_ChildManager->LoadOwnChild(record);
}

void TCompanionLive::LoadChildren(const std::string& records) {
  if (Dox_ChildManager != nullptr) Dox_ChildManager->LoadSceneChildren(records);
}

void TCompanionLive::AddOwnersChildToDrawList(int32_t ownerId) {
  if (Dox_ChildManager != nullptr) Dox_ChildManager->AddSeatedChildToDrawList(ownerId);
}

void TCompanionLive::JumpChild(int32_t ownerId, int32_t x, int32_t y) {
  if (Dox_ChildManager != nullptr) Dox_ChildManager->JumpChild(ownerId, 0, y, x);
}

void TCompanionLive::SetChildName(int32_t childId, const std::string& name) {
  if (Dox_ChildManager != nullptr) Dox_ChildManager->SetChildName(childId, name);
}

void TCompanionLive::SetChildFigure(int32_t childId, uint16_t figure) {
  if (TDox_ChildMan* child = LiveChild(childId)) {
    // Figure 0 means no special figure, so the flag and the id are always set together.
    child->HasFigure = figure != 0 ? 1 : 0;
    child->FigureId = figure;
  }
}

// The result tells a missing child apart from one whose state is 0; state is written only on true.
bool TCompanionLive::ChildWorkState(int32_t childId, uint8_t& state) {
  const TDox_ChildMan* child = LiveChild(childId);
  if (child == nullptr) return false;
  state = child->State;
  return true;
}

void TCompanionLive::SetChildWorkState(int32_t childId, uint8_t state) {
  if (TDox_ChildMan* child = LiveChild(childId)) child->State = state;
}

void TCompanionLive::ShowWorkPicture(int32_t childId, int32_t kind) {
  if (Dox_ChildManager == nullptr) return;
  // Fades are started by the child's index in the manager, so the id is turned into one first. A
  // negative index means the child is not listed.
  const int32_t slot = Dox_ChildManager->IndexOfChild(childId);
  if (slot < 0) return;
  // Kind 1 shows the setting off; every other kind shows the return.
  Dox_ChildManager->StartFade(slot, kind == 1 ? kChildFadeSetOff : kChildFadeReturn);
}

void TCompanionLive::PlaceChild(int32_t childId) {
  if (Dox_ChildManager != nullptr) Dox_ChildManager->ReturnChildToOwner(childId, -1);
}

void TCompanionLive::SetChildAboard(int32_t childId, bool aboard) {
  if (Dox_ChildManager == nullptr) return;
  // The manager wants the owner's id, which is the child's id less the fixed offset: offset + 1234
  // gives 1234. The 64-bit step keeps the subtraction from overflowing.
  Dox_ChildManager->SetChildSailing(static_cast<int32_t>(static_cast<int64_t>(childId) - kChildOwnerIdOffset),
                                    aboard ? 1 : 0);
}

void TCompanionLive::SetKeepResources(bool on) {
  if (Dox_ChildManager != nullptr) Dox_ChildManager->KeepResourcesSet = on ? 1 : 0;
}

void TCompanionLive::SetPickUpInBattle(bool on) {
  if (Dox_ChildManager != nullptr) Dox_ChildManager->PickupListSet = on ? 1 : 0;
}

void TCompanionLive::SetOwnChildRecordState(uint8_t state) {
  if (TDox_ChildMan* own = LiveOwnChild()) own->State = state;
}

bool TCompanionLive::OwnChildPresent() {
  return LiveOwnChild() != nullptr;
}

// Read from the record in the manager, so it does not depend on the own child's actor being
// present.
int32_t TCompanionLive::OwnChildGuardianId() {
  return Dox_ChildManager != nullptr ? static_cast<int32_t>(Dox_ChildManager->OwnRecord.GuardianId) : 0;
}

// 0 is also the answer without an own child; OwnChildPresent tells the two cases apart.
uint8_t TCompanionLive::OwnChildWorkState() {
  const TDox_ChildMan* own = LiveOwnChild();
  return own != nullptr ? own->State : 0;
}

uint16_t TCompanionLive::ChildHomeCity() {
  return qo_SceneCtrl != nullptr ? qo_SceneCtrl->ChildHomeScene : 0;
}

void TCompanionLive::ChooseHomeScene() {
  if (Dox_ChildManager != nullptr) Dox_ChildManager->ChooseHomeScene();
}

void TCompanionLive::SetOwnChildRoute(uint16_t first, uint16_t second, uint16_t third,
                                      const std::string& route) {
  TDox_ChildManager* manager = Dox_ChildManager;
  if (manager == nullptr) return;
  // The leg codes and the index change together, so the new route starts at its first leg. This
  // happens even when there is no own child to take the route bytes.
  manager->LegCodes = {first, second, third};
  manager->LegIndex = 0;
  TDox_ChildMan* own = manager->OwnChild;
  // The copy needs a full Route. A shorter text leaves the actor's old bytes in place, and bytes
  // beyond the size of Route are ignored.
  if (own != nullptr && route.size() >= sizeof(own->Route))
    std::memcpy(&own->Route, route.data(), sizeof(own->Route));
}

// The placed objects' members of the world-object service: the second-level handlers of 184 and 189 and
// the scene's frame, input and walk grid reach the placed-object manager and the barbecue through them.
#include <algorithm>

#include "features/kit/world_object_live.h"
#include "features/transport/barbecue_form.h"
#include "features/transport/item_npc.h"

namespace {

// The shared lookup behind WorkAreaExists, SetWorkAreaWorkers and WorkAreaPermits. It searches for
// the resource area kind only, and gives null both for an unknown id and when there is no manager.
TDox_ItemNpc* PlacedWorkArea(uint16_t areaId) {
  return Dox_ItemNpcManager != nullptr ? Dox_ItemNpcManager->Find(areaId, pkResourceArea) : nullptr;
}

}  // namespace

void TWorldObjectLive::UseOwnCampfire(TObject* campfire) {
  // The kind is checked before the cast, so a click on any other scene object is ignored.
  if (IsSceneKind(campfire, TSceneObjectKind::PlacedObject))
    static_cast<TDox_ItemNpc*>(AsSceneObject(campfire))->CampfireToolClick();
}

void TWorldObjectLive::RoastItem(int32_t objectId, uint16_t item, uint8_t uses, uint16_t valueWord) {
  // The argument order changes here: SendRoastRequest takes the value word before the uses.
  if (Dox_ItemNpcManager != nullptr) Dox_ItemNpcManager->SendRoastRequest(objectId, item, valueWord, uses);
}

int32_t TWorldObjectLive::FindItemNpc(int32_t ownerId, int32_t kind) {
  return Dox_ItemNpcManager != nullptr ? Dox_ItemNpcManager->FindItemNpc(ownerId, kind) : -1;
}

bool TWorldObjectLive::IsPointBlocked(int32_t x, int32_t y) {
  return Dox_ItemNpcManager != nullptr && Dox_ItemNpcManager->IsPointBlocked(x, y);
}

void TWorldObjectLive::ClearPlacedSceneObjects() {
  FreeItemNpcManager();
  // The staged sign's data lies in the manager's signStage, so the flag must fall together with
  // the manager. Left set, it would send the next PlaceStallObject down the sign path with no sign
  // kept for it.
  stallSignStaged_ = false;
}

void TWorldObjectLive::ClearSceneObjects() {
  ClearPlacedSceneObjects();
}

void TWorldObjectLive::StepItemNpcs() {
  if (Dox_ItemNpcManager != nullptr) Dox_ItemNpcManager->Tick();
}

bool TWorldObjectLive::PlacedObjectTakesCell(int32_t column, int32_t row) {
  // The blocks count only while the work-area or stand pictures are loaded.
  TDox_ItemNpcManager* manager = Dox_ItemNpcManager;
  // One loaded kind is enough, and the cell itself is tested last, only when the pictures are
  // there.
  return manager != nullptr && (manager->KindLoaded(pkResourceArea) || manager->KindLoaded(pkVendorStand)) &&
         manager->IsCellInResourceArea(column, row);
}

bool TWorldObjectLive::StallGoodsShown() {
  return Dox_ItemNpcManager != nullptr && Dox_ItemNpcManager->KindLoaded(pkVendorStand);
}

bool TWorldObjectLive::PlacedObjectsExist() {
  return Dox_ItemNpcManager != nullptr;
}

void TWorldObjectLive::PreparePlacedObjects(int32_t kind) {
  TDox_ItemNpcManager& manager = ItemNpcManager();
  const auto placedKind = static_cast<uint8_t>(kind);
  // Pictures are loaded only for a kind that does not have them yet, so repeated calls for the
  // same kind do not load them again.
  if (!manager.KindLoaded(placedKind)) manager.LoadKindPictures(placedKind);
}

void TWorldObjectLive::AddItemNpc(int32_t id, int32_t kind, int32_t x, int32_t y, uint8_t look,
                                  uint8_t state) {
  ItemNpcManager().AddItemNpc(id, static_cast<uint8_t>(kind), x, y, look, state);
}

void TWorldObjectLive::SetItemNpcLook(int32_t id, uint8_t look) {
  // The look byte is handled as the campfire's content, and SetItemNpcState passes the state byte
  // on as its fire.
  if (Dox_ItemNpcManager != nullptr) Dox_ItemNpcManager->SetCampfireContent(id, look);
}

void TWorldObjectLive::SetItemNpcState(int32_t id, uint8_t state) {
  if (Dox_ItemNpcManager != nullptr) Dox_ItemNpcManager->SetCampfireFire(id, state);
}

void TWorldObjectLive::RemoveItemNpc(int32_t id, int32_t kind) {
  if (Dox_ItemNpcManager == nullptr) return;
  // Stands have their own removal by id alone; other kinds are removed by id and kind together.
  if (kind == pkVendorStand) {
    Dox_ItemNpcManager->RemoveStand(id);
  } else {
    Dox_ItemNpcManager->RemoveItemNpc(id, kind);
  }
}

void TWorldObjectLive::WorkAreaMessage(uint8_t subCode, const std::string& data) {
  ItemNpcManager().HandleSandCastleMessage(subCode, data);
}

void TWorldObjectLive::AddTreeFromMessage(const std::string& data) {
  ItemNpcManager().AddWishTree(data);
}

void TWorldObjectLive::ShowTreeWish(const std::string& data) {
  if (Dox_ItemNpcManager != nullptr) Dox_ItemNpcManager->ShowWish(data);
}

bool TWorldObjectLive::BarbecueExists() {
  return BarbecueIsOpen();
}

// The leading :: selects the free function. Without it the name would find this member, which
// would call itself without end.
void TWorldObjectLive::OpenBarbecue(const std::string& data) {
  ::OpenBarbecue(data);
}

// An update takes the same path as opening, through the free function and not the member of that
// name.
void TWorldObjectLive::UpdateBarbecue(const std::string& data) {
  ::OpenBarbecue(data);
}

void TWorldObjectLive::SetBarbecueValue(int32_t which, uint16_t value) {
  if (Dox_Barbecue == nullptr) return;
  // 1 adds the item and 2 removes it; any other value of which leaves the barbecue as it is.
  if (which == 1) Dox_Barbecue->AddRoastingItem(value);
  if (which == 2) Dox_Barbecue->RemoveRoastingItem(value);
}

void TWorldObjectLive::PlaceStallObject(int32_t ownerId, int32_t x, int32_t y, const std::string& goods,
                                        uint8_t style) {
  TDox_ItemNpcManager& manager = ItemNpcManager();
  // The stall record's state byte is not handed on: the stands keep 0.
  if (stallSignStaged_) {
    // A staged sign serves one stall only: the flag is cleared here, so the next stall without a
    // KeepStallSign call is placed with goods alone.
    stallSignStaged_ = false;
    manager.AddStandWithSign(ownerId, x, y, style, 0, goods);
  } else {
    manager.AddStandWithGoods(ownerId, x, y, style, 0, goods);
  }
}

// Call this before the PlaceStallObject it belongs to. The sign waits in the manager's signStage,
// and a second call before the stall is placed replaces the first.
void TWorldObjectLive::KeepStallSign(uint16_t nameColour, const std::vector<std::string>& talkLines,
                                     const std::string& name) {
  TStandSignStage& stage = ItemNpcManager().signStage;
  // The stage is emptied first, so a sign with fewer lines does not keep the tail of the previous
  // one.
  stage = {};
  // Talk lines beyond the stage's fixed room are dropped, and stage.count tells how many were
  // kept.
  const size_t count = std::min(talkLines.size(), stage.lines.size());
  std::copy_n(talkLines.begin(), count, stage.lines.begin());
  stage.count = static_cast<uint8_t>(count);
  stage.colour = nameColour;
  stage.ownerName = name;
  stallSignStaged_ = true;
}

void TWorldObjectLive::LoadWorkAreas(const std::string& body) {
  ItemNpcManager().UpdateResourceAreas(body);
}

bool TWorldObjectLive::WorkAreaExists(uint16_t areaId) {
  return PlacedWorkArea(areaId) != nullptr;
}

void TWorldObjectLive::SetWorkAreaWorkers(uint16_t areaId, const std::vector<int32_t>& workerIds) {
  TDox_ItemNpc* area = PlacedWorkArea(areaId);
  if (area == nullptr) return;
  // The slots are zeroed before copying, since the new list replaces the old one: with ids 7 and 9
  // the first two slots hold them and the rest hold 0. An empty list clears them all.
  area->permittedWorkers = {};
  // The smaller of the two sizes bounds the copy, so surplus ids are left out instead of being
  // written past the slots.
  std::copy_n(workerIds.begin(), std::min(workerIds.size(), area->permittedWorkers.size()),
              area->permittedWorkers.begin());
}

bool TWorldObjectLive::WorkAreaPermits(uint16_t areaId, std::array<int32_t, 4>& slots) {
  const TDox_ItemNpc* area = PlacedWorkArea(areaId);
  if (area == nullptr) return false;
  // The caller receives a copy of the slots; for an unknown area its array is left unchanged and
  // the answer is false.
  slots = area->permittedWorkers;
  return true;
}

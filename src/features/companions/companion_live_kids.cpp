// The companion service's child directory, the own child's items and equipment, its walk orders and its
// work: each member hands the call to the directory (TDox_KidManager) or the child manager
// (TDox_ChildManager) while they exist.
#include "features/companions/child_actor.h"
#include "features/companions/child_manager.h"
#include "features/companions/child_world.h"
#include "features/companions/kid_manager.h"
#include "features/kit/companion_live.h"
#include "scene/tile_map.h"
#include "services/housing_services.h"

namespace {

// Passes the service's calls on to two objects: the child directory for children on their travels,
// and the child manager for the own child's items, equipment, walks and work. Either may be
// absent, in which case orders are dropped and questions get an empty, zero or -1 answer. A work
// order runs over several calls: SetPendingWorkSkill stores the kind, WorkSpotClicked handles the
// click that chooses the place, and FreeChildWorkSlot gives the place back afterwards.
TDox_ChildMan* KidsOwnChild() {
  return Dox_ChildManager != nullptr ? Dox_ChildManager->OwnChild : nullptr;
}

// An own child's id is its owner's id plus the fixed offset, so it is known even before the
// child's actor exists. The equipment calls and ChosenChild rely on this.
int32_t KidsOwnChildId() {
  // Unsigned, as the ids wrap: no own id overflows.
  return static_cast<int32_t>(static_cast<uint32_t>(ChildOwnPlayerId()) + kChildOwnerIdOffset);
}

// Drops the whole pick, including the kind of work. Unlike EndWorkPick in the work code, it leaves
// the cursor's carry alone.
void KidsClearWorkPick() {
  if (Dox_ChildManager != nullptr) Dox_ChildManager->WorkKind = 0;
  if (Lir_Draw != nullptr) {
    Lir_Draw->ChildTargeting = false;
    Lir_Draw->ChildHit = false;
  }
}

}  // namespace

void TCompanionLive::LoadKids(const std::string& records) {
  if (Dox_KidManager != nullptr) Dox_KidManager->LoadTravelRecords(records);
}

void TCompanionLive::RemoveKid(int32_t childId) {
  if (Dox_KidManager != nullptr) Dox_KidManager->RemoveKid(childId);
}

void TCompanionLive::SetKidState(int32_t childId, uint8_t state) {
  if (Dox_KidManager != nullptr) Dox_KidManager->SetKidState(childId, state);
}

// Only the low 16 bits of the first value are used, and the second value is ignored.
void TCompanionLive::SetChildValue(int32_t childId, int32_t first, int32_t /*second*/) {
  // Message 191/83 carries the child's new route code.
  if (Dox_KidManager != nullptr) Dox_KidManager->ChangeKidRoute(childId, static_cast<uint16_t>(first));
}

void TCompanionLive::RefreshKidsForScene() {
  if (Dox_KidManager != nullptr) Dox_KidManager->PlaceTravellersOfRegion();
}

void TCompanionLive::PlaceKidOfPlayer(int32_t playerId, int32_t slot) {
  if (Dox_KidManager != nullptr) Dox_KidManager->ShowKidOfOwner(playerId, slot);
}

void TCompanionLive::PutCarriedItem(uint16_t item, uint16_t secondValue, uint8_t grade) {
  if (Dox_ChildManager != nullptr) Dox_ChildManager->AddCarriedItem(item, secondValue, grade);
}

void TCompanionLive::TakeCarriedItem(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t mode) {
  if (Dox_ChildManager != nullptr) Dox_ChildManager->FindCarriedItemSlot(mode, item, grade, secondValue);
}

void TCompanionLive::AddCarriedItems(const std::vector<std::pair<uint16_t, uint16_t>>& itemsAndCounts) {
  if (Dox_ChildManager != nullptr) Dox_ChildManager->AddCarriedItemCounts(itemsAndCounts);
}

void TCompanionLive::TakeCarriedItems(const std::vector<TChildItemEntry>& items) {
  if (Dox_ChildManager != nullptr) Dox_ChildManager->RemoveErrandItems(items);
}

void TCompanionLive::SetCarriedItemByte(uint16_t item, uint16_t secondValue, uint8_t newGrade,
                                        uint8_t oldGrade) {
  if (Dox_ChildManager != nullptr)
    Dox_ChildManager->ChangeCarriedItemGrade(item, secondValue, newGrade, oldGrade);
}

// The manager takes the slot ahead of the grade and the second value last, so the arguments are
// reordered here. They are all plain numbers, so a mix-up would compile without an error.
// UnequipOwnChild and ShowChildEquipment reorder them the same way.
void TCompanionLive::EquipOwnChild(uint16_t item, uint16_t secondValue, uint8_t grade, uint8_t slot) {
  if (Dox_ChildManager != nullptr)
    Dox_ChildManager->EquipOwnChild(KidsOwnChildId(), item, slot, grade, secondValue);
}

void TCompanionLive::UnequipOwnChild(uint16_t item, uint16_t secondValue, uint8_t grade, uint8_t slot) {
  if (Dox_ChildManager != nullptr)
    Dox_ChildManager->UnequipOwnChild(KidsOwnChildId(), item, slot, grade, secondValue);
}

void TCompanionLive::ShowChildEquipment(int32_t childId, uint16_t item, uint16_t secondValue, uint8_t grade,
                                        uint8_t slot) {
  if (Dox_ChildManager != nullptr) Dox_ChildManager->SetChildLook(childId, item, slot, grade, secondValue);
}

TChildItemEntry TCompanionLive::ChildItemEntry(int32_t page, int32_t index) {
  // Page and index are checked before the casts, since a negative number cast to size_t would
  // become a huge index. Outside the pages the caller gets an empty entry.
  if (Dox_ChildManager == nullptr || page < 0 || page >= kChildItemPages || index < 0 ||
      index >= kChildItemPageEntries)
    return {};
  return Dox_ChildManager->CarriedPages[static_cast<size_t>(page)][static_cast<size_t>(index)];
}

// 0 can mean that none is carried or that there is no manager; the caller cannot tell which.
int32_t TCompanionLive::CountCarriedItem(uint16_t item, uint8_t grade) {
  return Dox_ChildManager != nullptr ? Dox_ChildManager->CountCarriedItem(item, grade) : 0;
}

int32_t TCompanionLive::CarriedWeight() {
  return Dox_ChildManager != nullptr ? Dox_ChildManager->CarriedWeight() : 0;
}

int32_t TCompanionLive::CountCarriedItems() {
  return Dox_ChildManager != nullptr ? Dox_ChildManager->CountCarriedItems() : 0;
}

// True as soon as the own child's actor exists; the stored refill amount is not looked at.
bool TCompanionLive::ChildRefillSetUp() {
  return KidsOwnChild() != nullptr;
}

int32_t TCompanionLive::ChildInnerForceTarget() {
  if (Dox_ChildManager == nullptr) return 0;
  const uint32_t target = Dox_ChildManager->OwnRecord.MedicineInnerForce;
  // The record holds an unsigned value and the interface a signed one, so large values are capped
  // and do not turn negative: 3000000000 is answered as 2147483647.
  return target > INT32_MAX ? INT32_MAX : static_cast<int32_t>(target);
}

void TCompanionLive::RefillChildAttribute(int32_t code, int32_t current, int32_t target) {
  if (Dox_ChildManager != nullptr) Dox_ChildManager->UseMedicine(code, current, target);
}

// Writes the same record field that ChildInnerForceTarget reads, so the new minimum is the next
// target answered there.
void TCompanionLive::SetChildRefillMinimum(int32_t minimum) {
  if (Dox_ChildManager != nullptr)
    Dox_ChildManager->OwnRecord.MedicineInnerForce = static_cast<uint32_t>(minimum);
}

// The manager picks the way of walking from the scene mode. The order is dropped without notice
// unless the own child is present and idle.
void TCompanionLive::WalkOwnChild(int32_t x, int32_t y, uint8_t facing) {
  if (Dox_ChildManager != nullptr) Dox_ChildManager->OrderOwnChildWalk(x, y, facing);
}

// Deck walks have their own entry because the manager's choice by scene mode never leads to the
// deck finder. Here x and y are ship positions.
void TCompanionLive::WalkOwnChildOnDeck(int32_t x, int32_t y, uint8_t facing) {
  if (Dox_ChildManager != nullptr) Dox_ChildManager->OrderWalkOnDeck(x, y, facing);
}

void TCompanionLive::StartOwnChildWork() {
  // Starts the work on the actor itself; the manager is only used to find the child.
  if (TDox_ChildMan* child = KidsOwnChild()) child->StartWork();
}

void TCompanionLive::WorkSpotClicked() {
  if (Dox_ChildManager != nullptr) Dox_ChildManager->WorkSpotClicked();
}

// Works for any listed child, not just the own one. Both sides have to be cleared: the child's
// flag, and the place that its WorkSlot names in the housing service.
void TCompanionLive::FreeChildWorkSlot(int32_t childId) {
  TDox_ChildMan* child = Dox_ChildManager != nullptr ? Dox_ChildManager->FindChild(childId) : nullptr;
  if (child == nullptr) return;
  child->Working = 0;
  if (HousingServices != nullptr) HousingServices->SetWorkSlotOccupied(child->WorkSlot, 0);
}

// Has to be called before the click on the work place, because the tool search reads this kind.
// Kinds 1 to 4 have tools; with any other value the search finds nothing.
void TCompanionLive::SetPendingWorkSkill(uint8_t code) {
  if (Dox_ChildManager != nullptr) Dox_ChildManager->WorkKind = code;
}

// The answer is the own child's index in the manager, not its id, and -1 without a manager.
int32_t TCompanionLive::ChosenChild() {
  return Dox_ChildManager != nullptr ? Dox_ChildManager->IndexOfChild(KidsOwnChildId()) : -1;
}

void TCompanionLive::ClearChildWorkFlag() {
  KidsClearWorkPick();
}

// Has the same effect as ClearChildWorkFlag, so calling both, in either order, does no more than
// calling one.
void TCompanionLive::ClearChildWorkMarkers() {
  KidsClearWorkPick();
}

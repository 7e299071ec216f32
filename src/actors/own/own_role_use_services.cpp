// The own character record's answers to the actor services for item aiming, the quick bar and the
// server's equipment answers; all do nothing (or read 0) while no record exists.
#include "actors/own/own_role.h"
#include "actors/own/own_role_services.h"

// Hands actor-service calls on to the character record behind qo_Role. Nothing is stored or
// range-checked here, so bag, slot and index values reach the record's methods as given.
void TOwnRoleServices::ReleaseHandItem() {
  if (qo_Role != nullptr) qo_Role->CancelItemTargeting();
}

void TOwnRoleServices::ReleaseSecondHandItem() {
  if (qo_Role != nullptr) qo_Role->CancelSkillTargeting();
}

// AimedItemId is cut to 16 bits, the width of an item number. A 0 means either no record or an
// aimed id of 0.
uint16_t TOwnRoleServices::ItemInUse() const {
  return qo_Role != nullptr ? static_cast<uint16_t>(qo_Role->AimedItemId) : 0;
}

void TOwnRoleServices::SetActionFromItem(uint16_t item) {
  if (qo_Role != nullptr) qo_Role->SetToolKind(item);
}

void TOwnRoleServices::PutOnQuickBar(int32_t bag, int32_t slot) {
  if (qo_Role != nullptr) qo_Role->PutOnQuickBar(bag, slot);
}

void TOwnRoleServices::RemoveFromQuickBar(uint8_t index) {
  if (qo_Role != nullptr) qo_Role->RemoveFromQuickBar(index);
}

void TOwnRoleServices::EquipItem(uint8_t slot, uint16_t item, uint8_t uses, uint16_t valueWord) {
  if (qo_Role != nullptr) qo_Role->UpdateWornItem(slot, item, uses, valueWord);
}

// The uses byte and the slot come last here, while EquipItem takes the slot first and the uses
// before the value word. Swapped integer arguments would still compile, so check the order at each
// call.
void TOwnRoleServices::WearSpecialItem(uint16_t item, uint16_t valueWord, uint8_t uses, uint8_t slot) {
  if (qo_Role != nullptr) qo_Role->EquipSchoolItem(item, valueWord, uses, slot);
}

void TOwnRoleServices::ReturnMarkedEquipment(uint16_t item, uint16_t valueWord, uint8_t uses) {
  if (qo_Role != nullptr) qo_Role->ReturnMarkedEquipment(item, valueWord, uses);
}

void TOwnRoleServices::UnequipSlot(uint8_t slot) {
  if (qo_Role != nullptr) qo_Role->ConfirmTakeOff(slot);
}

void TOwnRoleServices::UnequipGroup(uint8_t code) {
  if (qo_Role != nullptr) qo_Role->ApplyEquipmentCode(code);
}

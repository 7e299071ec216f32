// The own character record's answers to the actor services.
#include "actors/own/own_role_services.h"

#include <limits>

#include "actors/own/own_role.h"
#include "actors/own/own_role_hooks.h"

namespace {

// The record's bag of a services bag number; 0 for none.
int32_t RecordBag(int32_t bag) {
  if (bag == kMainBag) return 3;
  return bag >= 1 && bag <= 4 ? bag : 0;
}

}  // namespace

int32_t TOwnRoleServices::Stun() const {
  return qo_Role != nullptr ? qo_Role->Status[9] : 0;
}

int32_t TOwnRoleServices::EquipmentItem(int32_t slot) const {
  if (qo_Role == nullptr || slot < 1 || slot > kEquipSlots) return 0;
  return qo_Role->EquipAt(slot).item;
}

void TOwnRoleServices::RelinkQuickBarEntry(uint8_t index) {
  if (qo_Role != nullptr) qo_Role->RelinkQuickBarEntry(index);
}

bool TOwnRoleServices::TestItemCount(int32_t item, int32_t comparison, int32_t amount) const {
  if (qo_Role == nullptr || item < 0 || item > 0xFFFF) return false;
  return qo_Role->TestItemCount(static_cast<uint16_t>(item), comparison, amount);
}

int32_t TOwnRoleServices::BagSlotCount(int32_t bag) const {
  const int32_t recordBag = RecordBag(bag);
  if (qo_Role == nullptr || recordBag == 0) return 0;
  return qo_Role->BagLength[static_cast<size_t>(recordBag - 1)];
}

TBagSlotView TOwnRoleServices::BagSlotAt(int32_t bag, int32_t index) const {
  if (index < 0 || index >= BagSlotCount(bag)) return {};
  const BagSlot& slot = qo_Role->BagAt(RecordBag(bag))[static_cast<size_t>(index)];
  return TBagSlotView{slot.item, slot.valueWord, slot.uses, slot.state};
}

int32_t TOwnRoleServices::Money() const {
  if (qo_Role == nullptr) return 0;
  const uint32_t money = qo_Role->Money;
  return money > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())
             ? std::numeric_limits<int32_t>::max()
             : static_cast<int32_t>(money);
}

uint16_t TOwnRoleServices::PaymentKindsMask() const {
  return EnterWorldValues.paymentBits;
}

int32_t TOwnRoleServices::OwnSchoolId() const {
  return qo_Role != nullptr ? qo_Role->GetFactionId() : 0;
}

void TOwnRoleServices::ContinueAutoWork(bool goOn) {
  if (qo_Role != nullptr) qo_Role->ContinueAutoWork(goOn);
}

bool TOwnRoleServices::StartAutoWork(int32_t startKind) {
  return qo_Role != nullptr && qo_Role->StartAutoWork(startKind);
}

int32_t TOwnRoleServices::WorkState() const {
  if (qo_Role == nullptr) return 0;
  // The tool work at a spot is working an area (5) from its start, when the work pointer state becomes
  // 5, to its end; the work state byte itself holds 2 meanwhile.
  if (qo_Role->WorkCursorState == Tqo_Role::kWorkCursorShown) return Tqo_Role::kWorkCursorShown;
  return qo_Role->WorkState;
}

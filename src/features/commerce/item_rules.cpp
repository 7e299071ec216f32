// The shared item rules of the windows that move the own character's items to someone else.
#include "features/commerce/item_rules.h"

#include "actors/own/own_role.h"
#include "features/commerce/commerce_handles.h"
#include "items/item_table.h"

namespace {

constexpr uint8_t kStorableBoundClass = 9;
constexpr int32_t kLastOfferableSlot = 514;
constexpr uint8_t kOfferableStateLimit = 16;

}  // namespace

bool CanTransferItem(uint16_t item, int32_t mode) {
  const uint8_t transferClass = ItemDefinitionOfId(item).TransferClass;
  if (mode == kTransferTrade) return !IsBoundTransferClass(transferClass);
  if (mode == kTransferStorage)
    return transferClass == kStorableBoundClass || !IsBoundTransferClass(transferClass);
  return true;
}

bool TVO_SellsHandle::IsSlotOfferable(int32_t bag, int32_t slot) {
  if (qo_Role == nullptr || bag < 1 || bag > 4 || slot < 0 || slot > kLastOfferableSlot) return false;
  const auto& held = qo_Role->BagAt(bag);
  if (static_cast<size_t>(slot) >= held.size()) return false;
  const BagSlot& entry = held[static_cast<size_t>(slot)];
  if (entry.item == 0) return false;
  if (bag == 3 && IsEscortJobItem(entry.item)) return false;
  return (entry.state & 0x7F) < kOfferableStateLimit;
}

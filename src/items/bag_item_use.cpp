// Using the item of a bag cell.
#include "items/bag_item_use.h"

#include "items/inventory_role.h"
#include "ui/window_manager.h"

namespace {
constexpr int32_t kUseBagThree = 3;
}

void UseItemFromBagCell(Tqo_GrBasic* window, int32_t bag, int32_t slot) {
  if (InventoryRole == nullptr || bag != kUseBagThree) return;
  // The role refuses (with its stun notice) and sends nothing while stunned.
  InventoryRole->UseBagItem(kUseBagThree, slot, 0);
  if (window != nullptr && qo_MenuHandler != nullptr) qo_MenuHandler->QueueHide(window);
}

#include "features/games/dice_tables.h"

std::unique_ptr<TVO_DiceHandle> vo_DiceHandle;
std::unique_ptr<TVO_MultiDiceHandle> vo_MultiDiceHandle;

int32_t TVO_MultiDiceHandle::SlotOf(int32_t id) const {
  if (id == 0) return -1;  // empty seats hold id 0
  for (int32_t slot = 0; slot < kMembers; ++slot) {
    if (Members[static_cast<size_t>(slot)].Id == id) return slot;
  }
  return -1;
}

void TVO_MultiDiceHandle::RemoveSlot(int32_t slot) {
  if (slot < 0 || slot >= kMembers) return;
  for (int32_t i = slot; i + 1 < kMembers; ++i)
    Members[static_cast<size_t>(i)] = Members[static_cast<size_t>(i + 1)];
  Members[kMembers - 1] = TDiceMember{};
}

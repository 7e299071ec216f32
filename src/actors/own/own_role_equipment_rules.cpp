// The take-off and the contest-restricted test of the equipment as the wear, art and school-gear rules
// call them. Both are weak: the equipment's own definitions replace them once they are linked in.
#include <algorithm>

#include "actors/own/own_role.h"
#include "link/game_state_hooks.h"
#include "link/msg_sender.h"
#include "ui/battle_services.h"

__attribute__((weak)) void Tqo_Role::TakeOffEquipment(int32_t slot) {
  if (slot < 1 || slot > kEquipSlots) return;
  EquipSlot& worn = EquipAt(slot);
  if (worn.item == 0 || worn.state == kSlotMarked) return;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendTakeOffItem(static_cast<uint8_t>(slot));
  const EquipSlot item = worn;
  worn.item = 0;
  AddItem(item.item, item.valueWord, item.uses, kSlotFromEquipment);
  if (BattleInProgress() && slot == 6 && BattleServices != nullptr) BattleServices->RefreshCommandList();
}

__attribute__((weak)) bool Tqo_Role::IsContestRestrictedItem(uint16_t item) {
  // The prize items of the three contest rows and the fixed list (the school item lists of the common
  // data join them with the equipment).
  static constexpr uint16_t kRestricted[] = {
      12020, 11025, 12021, 14013, 15016, 12044, 11024, 12023, 27003, 18031, 13061, 11197, 11198, 18136,
      18137, 12170, 11173, 12172, 14090, 15114, 12174, 11175, 12176, 27172, 18111, 13100, 11195, 11196,
      18134, 18135, 12169, 11172, 12171, 14089, 15113, 12173, 11174, 12175, 27171, 18110, 13099, 11193,
      11194, 18132, 18133, 14830, 15830, 12844, 18836, 12845, 12846, 11835, 27845, 13830, 11836, 11837,
      11838, 18837, 18838, 12847, 11023, 11176, 12177, 13017, 13101, 14091, 14909, 14910, 14911, 15115,
      18070, 18071, 18112, 18113, 18114, 18115, 18116, 20048, 20085, 20827, 22056, 22093, 23020, 23033,
      24027, 24028, 25046, 25082, 26827, 27124, 27125, 27173, 58404, 58405, 58406};
  return std::find(std::begin(kRestricted), std::end(kRestricted), item) != std::end(kRestricted);
}

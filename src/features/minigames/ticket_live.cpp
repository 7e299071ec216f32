// The amusements service's ticket slot machine and treasure prompt: the server's results reach the
// machine while it exists, and the server's treasure spot opens the prompt.
#include "features/kit/amusement_live.h"
#include "features/minigames/ticket_laba.h"
#include "features/minigames/treasure_prompt.h"

void TAmusementLive::ShowSlotMachineResult(uint16_t value) {
  if (Dox_Laba != nullptr) Dox_Laba->ShowResult(value);
}

void TAmusementLive::SetSlotMachinePrize(uint16_t item) {
  if (Dox_Laba != nullptr) Dox_Laba->SetBonusItem(item);
}

bool TAmusementLive::TreasureWindowExists() {
  return Dox_Treasure != nullptr;
}

void TAmusementLive::OpenTreasureWindow(const std::string& data) {
  // The spot is read whole before a prompt is made.
  const TTreasureSpot spot = ReadTreasureSpot(data);
  OpenTreasurePrompt(spot, TDox_Treasure::kFromServer);
}

// The amusements service's members of the prize-ring slot machine and the prize choice windows.
#include "features/kit/amusement_live.h"
#include "features/minigames/prize_choice.h"
#include "features/minigames/prize_ring_laba.h"

void TAmusementLive::SetSlotMachineShown(bool shown) {
  if (Zeb_Laba != nullptr) Zeb_Laba->SetVisible(shown);
}

void TAmusementLive::ShowLottoExchange() {
  OpenLottoExchangeWindow();
}

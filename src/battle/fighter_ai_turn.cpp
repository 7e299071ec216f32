// The AI turn of the camp-2 fighters and the proxy fighter of the automatic mode. Until the turn is
// written no fighter takes a turn or acts on the pacing die, no horse escapes, and a proxy fighter
// that lets go of its owner only drops the links between the two (the own fighter taking the proxy's
// place comes with the turn).
#include "battle/fight_state.h"

void TQM_Fight::RunFighterAI(int32_t /*slot*/) {}

bool TQM_Fight::FighterActsNow(int32_t /*slot*/) {
  return false;
}

void TQM_Fight::CheckEscaped(int32_t /*slot*/) {}

void TQM_Fight::ForgetPartner(int32_t slot) {
  if (slot < 0 || slot >= kCampSize) return;
  Human& proxy = CampTwo[static_cast<size_t>(slot)];
  if (proxy.OwnerSlot >= 0 && proxy.OwnerSlot < kCampSize)
    CampOne[static_cast<size_t>(proxy.OwnerSlot)].PartnerSlot = -1;
  proxy.OwnerSlot = -1;
  proxy.OwnerId = 0;
}

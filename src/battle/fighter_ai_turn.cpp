// The AI turn of the camp-2 fighters and the proxy fighter of the automatic mode. Until the turn is
// written no fighter takes a turn or acts on the pacing die and no horse escapes; of the proxy fighter
// only putting it on its owner's new cell, letting go of its owner (dropping the links between the
// two; the own fighter taking the proxy's place comes with the turn) and the automatic mode ended by
// a click are here.
#include "battle/fight_state.h"
#include "common/format.h"
#include "ui/hud_services.h"

void TQM_Fight::RunFighterAI(int32_t /*slot*/) {}

bool TQM_Fight::FighterActsNow(int32_t /*slot*/) {
  return false;
}

void TQM_Fight::ForgetPartner(int32_t slot) {
  if (slot < 0 || slot >= kCampSize) return;
  Human& proxy = CampTwo[static_cast<size_t>(slot)];
  if (proxy.OwnerSlot >= 0 && proxy.OwnerSlot < kCampSize)
    CampOne[static_cast<size_t>(proxy.OwnerSlot)].PartnerSlot = -1;
  proxy.OwnerSlot = -1;
  proxy.OwnerId = 0;
}

namespace {

// The NPC number of the proxy fighter the server adds for a person in automatic mode.
constexpr int32_t kProxyFighterNumber = 38179;

}  // namespace

void TQM_Fight::CancelAutoMode() {
  const Human& own = CampOne[0];
  if (own.Status[10] != 0 || !AutoMode) return;
  if (own.PartnerSlot < 0 || own.PartnerSlot >= kCampSize) return;
  if (CampTwo[static_cast<size_t>(own.PartnerSlot)].Number != kProxyFighterNumber) return;
  AutoMode = 0;
  if (HudServices) HudServices->PostTickerNotice(GB("自动功能取消"), 0);
}

void TQM_Fight::PlaceProxyAtOwner(int32_t slot) {
  if (slot < 0 || slot >= kCampSize) return;
  const Human& owner = CampOne[static_cast<size_t>(slot)];
  if (owner.PartnerSlot < 0 || owner.PartnerSlot >= kCampSize) return;
  Human& proxy = CampTwo[static_cast<size_t>(owner.PartnerSlot)];
  if (!proxy.InUse || proxy.Number != kProxyFighterNumber) return;
  const BattleCell& cell = CellAt(owner.CellY, owner.CellX);
  proxy.CellY = owner.CellY;
  proxy.CellX = owner.CellX;
  proxy.Facing = owner.Facing;
  proxy.DestX = cell.PointX - 81 - ViewX;
  proxy.DestY = cell.PointY - 91 - ViewY;
  proxy.ActionKind = 1;
  proxy.Placed = 0;
}

// The AI turn of the non-player fighters and the proxy fighter that plays a person in automatic mode.
// Until the AI turn is written this holds only what the move messages need of it: putting a person's
// proxy fighter on its owner's new cell.
#include "battle/fight_state.h"

namespace {

// The NPC number of the proxy fighter the server adds for a person in automatic mode.
constexpr int32_t kProxyFighterNumber = 38179;

}  // namespace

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

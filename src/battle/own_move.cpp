// The own fighter's walk started on the grid, and the own figure following its proxy fighter.
#include "battle/own_move.h"
#include "battle/battle_grid.h"
#include "battle/battle_ranges.h"
#include "battle/camp_rules.h"
#include "battle/fight_state.h"

// Does nothing while an earlier walk is under way, since Placed is then 0, or when either cell
// lies off the grid.
void StartOwnMove(TQM_Fight& fight, int32_t y, int32_t x) {
  Human& own = fight.CampOne[0];
  if (!own.Placed || !TQM_Fight::InGrid(y, x) || !TQM_Fight::InGrid(own.CellY, own.CellX)) return;
  const BattleCell& from = fight.CellAt(own.CellY, own.CellX);
  const BattleCell& to = fight.CellAt(y, x);
  own.Facing = FacingTowards(to.PointX, to.PointY, from.PointX, from.PointY, own.Facing);
  own.DestX = to.PointX - fight.ViewX - 81;
  own.DestY = to.PointY - fight.ViewY - 91;
  // The weight has to leave the old cell before CellX and CellY change; afterwards the old
  // position would be lost to this call and its weight would stay behind.
  RemoveFootprintWeight(fight, 1, own.CellY, 0, own.Side, own.CellX);
  ShowRange(fight, 1, 0);
  own.PrevCellX = own.CellX;
  own.PrevCellY = own.CellY;
  own.CellX = static_cast<uint8_t>(x);
  own.CellY = static_cast<uint8_t>(y);
  AddFootprintWeight(fight, 1, own.CellY, 0, own.Side, own.CellX);
  own.Placed = 0;
  fight.CampOneChanged = 1;
}

// Screen and destination get the same point, so the own figure jumps to the proxy's place with no
// distance left to walk. An invalid slot or cell leaves it where it is.
void FollowProxy(TQM_Fight& fight, int32_t slot) {
  if (slot < 0 || slot >= TQM_Fight::kCampSize) return;
  const Human& proxy = fight.CampTwo[static_cast<size_t>(slot)];
  if (!TQM_Fight::InGrid(proxy.CellY, proxy.CellX)) return;
  Human& own = fight.CampOne[0];
  const BattleCell& cell = fight.CellAt(proxy.CellY, proxy.CellX);
  own.ScreenX = own.DestX = cell.PointX - fight.ViewX - 81;
  own.ScreenY = own.DestY = cell.PointY - fight.ViewY - 91;
  own.CellX = proxy.CellX;
  own.CellY = proxy.CellY;
  own.Facing = proxy.Facing;
}

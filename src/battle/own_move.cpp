// The own fighter's walk started on the grid, and the own figure following its proxy fighter.
#include "battle/fight_state.h"

void TQM_Fight::StartOwnMove(int32_t y, int32_t x) {
  Human& own = CampOne[0];
  if (!own.Placed || !InGrid(y, x) || !InGrid(own.CellY, own.CellX)) return;
  const BattleCell& from = CellAt(own.CellY, own.CellX);
  const BattleCell& to = CellAt(y, x);
  own.Facing = FacingTowards(to.PointX, to.PointY, from.PointX, from.PointY, own.Facing);
  own.DestX = to.PointX - ViewX - 81;
  own.DestY = to.PointY - ViewY - 91;
  RemoveFootprintWeight(1, own.CellY, 0, own.Side, own.CellX);
  ShowRange(1, 0);
  own.PrevCellX = own.CellX;
  own.PrevCellY = own.CellY;
  own.CellX = static_cast<uint8_t>(x);
  own.CellY = static_cast<uint8_t>(y);
  AddFootprintWeight(1, own.CellY, 0, own.Side, own.CellX);
  own.Placed = 0;
  CampOneChanged = 1;
}

void TQM_Fight::FollowProxy(int32_t slot) {
  if (slot < 0 || slot >= kCampSize) return;
  const Human& proxy = CampTwo[static_cast<size_t>(slot)];
  if (!InGrid(proxy.CellY, proxy.CellX)) return;
  Human& own = CampOne[0];
  const BattleCell& cell = CellAt(proxy.CellY, proxy.CellX);
  own.ScreenX = own.DestX = cell.PointX - ViewX - 81;
  own.ScreenY = own.DestY = cell.PointY - ViewY - 91;
  own.CellX = proxy.CellX;
  own.CellY = proxy.CellY;
  own.Facing = proxy.Facing;
}

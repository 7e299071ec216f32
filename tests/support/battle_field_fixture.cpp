// A battle field for tests and benchmarks: a square grid of open cells with their screen points.
#include "support/battle_field_fixture.h"

#include "battle/fight_state.h"

void LayBattleField(TQM_Fight& fight, int32_t last, int32_t viewX, int32_t viewY) {
  fight.FieldWidth = 800;
  fight.FieldHeight = last * 16;
  fight.GridSize = static_cast<uint8_t>(last);
  fight.GridOriginX = fight.FieldWidth / 2 - 96;
  fight.GridOriginY = -(fight.FieldHeight / 2);
  fight.ViewX = viewX;
  fight.ViewY = viewY;
  for (int32_t y = 0; y <= last; ++y) {
    for (int32_t x = 0; x <= last; ++x) {
      Occupancy& occupancy = fight.OccupancyAt(y, x);
      occupancy.InField = 1;
      occupancy.StepCost = 1;
      BattleCell& cell = fight.CellAt(y, x);
      cell.BaseX = fight.GridOriginX + 48 * (x - y);
      cell.BaseY = fight.GridOriginY + 16 * (x + y);
      cell.PointX = cell.BaseX + viewX;
      cell.PointY = cell.BaseY + viewY;
    }
  }
}

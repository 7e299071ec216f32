// The battle field fixture: field size, field cells, start cells and start NPCs of a battle state,
// and NPC definitions for one test.
#include "support/battle_field_fixture.h"

#include "battle/fight_state.h"

// These helpers write straight into a fight's cells and into the global NPC table, so that tests
// need no battle files. The field layouts set the size and mark cells but do not clear marks left
// by an earlier layout. The scattered bench field builds on the open square field and then
// roughens it with its own number sequence, which goes on for the caller.
void LayBattleField(TQM_Fight& fight, const BattleFieldFixture& field) {
  fight.FieldWidth = field.width;
  fight.FieldHeight = field.height;
  for (int32_t y = field.firstRow; y <= field.lastRow; ++y)
    for (int32_t x = field.firstColumn; x <= field.lastColumn; ++x) fight.OccupancyAt(y, x).InField = 1;
  for (const BattleFieldCell& c : field.sideOneCells) fight.OccupancyAt(c.y, c.x).StartSide = 1;
  for (const BattleFieldCell& c : field.sideTwoCells) fight.OccupancyAt(c.y, c.x).StartSide = 2;
  for (const BattleFieldStartNpc& n : field.startNpcs) {
    BattleCell& cell = fight.CellAt(n.y, n.x);
    cell.StartNpc = n.number;
    cell.StartNpcSide = n.side;
  }
}

ScopedNpcDefinitions::ScopedNpcDefinitions(const std::vector<NpcRecord>& records) {
  NpcMainTable.Count = static_cast<uint16_t>(records.size());
  // Definitions start at index 1, and entry 0 is left alone. The id map is built after the copy
  // because it has to reflect these records.
  for (size_t i = 0; i < records.size(); ++i) NpcMainTable.Records[i + 1] = records[i];
  BuildNpcIndexOfId();
}

ScopedNpcDefinitions::~ScopedNpcDefinitions() {
  // The entries in use are emptied before Count is reset, since Count bounds the loop. The table
  // is left empty, not put back to what it held before, so two of these objects must not overlap
  // in life.
  for (size_t i = 1; i <= NpcMainTable.Count; ++i) NpcMainTable.Records[i] = NpcRecord{};
  NpcMainTable.Count = 0;
  NpcIndexOfId.fill(0);
}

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
      // Columns step right and down, rows left and down. With last 30 the origin is (304, -240),
      // so row 2, column 3 has its base at (352, -160); the view offset is added to the screen
      // point alone.
      cell.BaseX = fight.GridOriginX + 48 * (x - y);
      cell.BaseY = fight.GridOriginY + 16 * (x + y);
      cell.PointX = cell.BaseX + viewX;
      cell.PointY = cell.BaseY + viewY;
    }
  }
}

void LayOpenBenchField(TQM_Fight& fight) {
  fight.WarKind = 1;
  fight.FieldWidth = 8000;
  fight.FieldHeight = 4000;
  RestartTimersAndView(fight);
  fight.NpcHost = 1;
  for (int32_t y = 0; y <= kGridLimit; ++y)
    for (int32_t x = 0; x <= kGridLimit; ++x) {
      fight.OccupancyAt(y, x).InField = 1;
      fight.CellAt(y, x).PointX = fight.GridOriginX + 48 * (x - y);
      fight.CellAt(y, x).PointY = fight.GridOriginY + 16 * (x + y);
    }
}

ScatteredBenchField::ScatteredBenchField(TQM_Fight& fight) {
  LayBattleField(fight, kGridLimit);
  fight.MaxSide = 2;
  // About a third of the draws, 1334 of 4000, set cost 99 and the rest cost 2. A later draw may
  // hit the same cell again and replace its cost. This must follow LayBattleField, which sets each
  // cost to 1.
  for (int32_t k = 0; k < 4000; ++k) fight.OccupancyAt(Draw(251), Draw(251)).StepCost = k % 3 == 0 ? 99 : 2;
}

int32_t ScatteredBenchField::Draw(int32_t n) {
  // The unsigned product wraps by definition, which keeps the sequence repeatable. The upper 16
  // bits are used, so n must be positive and no more than 65536 for the whole range to be reached.
  // From seed 2026 the first Draw(251) gives 46.
  seed_ = seed_ * 1103515245u + 12345u;
  return static_cast<int32_t>((seed_ >> 16) % static_cast<uint32_t>(n));
}

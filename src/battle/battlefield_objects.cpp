// Boss parts and battlefield objects of war kind 8. Until their part tables and objects are kept here,
// only the general rules hold: an ordinary fighter can be hit on every cell, a boss part (50001..50003)
// on none, no fighter has core cells, and there is no object under the pointer.
#include "battle/fight_state.h"

void TQM_Fight::SetupBattlefieldObjects() {}

bool TQM_Fight::IsBossHitCell(int32_t slot, int32_t /*y*/, int32_t /*x*/) {
  if (slot < 0 || slot >= kCampSize) return false;
  const int32_t number = CampTwo[static_cast<size_t>(slot)].Number;
  return number < 50001 || number > 50003;
}

bool TQM_Fight::IsBossCoreCell(int32_t /*slot*/, int32_t /*y*/, int32_t /*x*/) {
  return false;
}

bool TQM_Fight::CanHitBossAt(int32_t slot, int32_t y, int32_t x) {
  if (y > GridSize || x > GridSize || !InGrid(y, x) || !CellAt(y, x).ZoneMark) return false;
  return IsBossHitCell(slot, y, x);
}

void TQM_Fight::MarkHoveredBattlefieldObjects() {}

// The boss parts' fixed cells are not written yet: a part stays on the start cell it was given.
void TQM_Fight::PlaceBossParts(int32_t) {}

void TQM_Fight::ClearBattlefieldObjectAreaMarks() {}
void TQM_Fight::MarkBattlefieldObjectInArea(int32_t /*y*/, int32_t /*x*/) {}
void TQM_Fight::MarkBattlefieldObjectInRange(int32_t /*y*/, int32_t /*x*/) {}

// No boss part aims anywhere yet: the caller keeps its own cell.
void TQM_Fight::BossAimCell(int32_t /*slot*/, int32_t& /*y*/, int32_t& /*x*/) {}

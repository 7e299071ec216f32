// Safe zones and the map's cell rules. Until the zone rules are written no row is safe or a buffer, the move
// marks keep every cell, no cell is barred or an escape cell of a map, and no zone notice is shown.
#include "battle/fight_state.h"

bool TQM_Fight::IsSafeRow(int32_t /*y*/) const {
  return false;
}

bool TQM_Fight::IsBufferRow(int32_t /*y*/) const {
  return false;
}

void TQM_Fight::ClearZoneMoveMarks(int32_t /*y*/, int32_t /*x*/) {}

void TQM_Fight::ZoneAttackNotice(int32_t /*y*/) {}
void TQM_Fight::ZoneMoveNotice(int32_t /*y*/, int32_t /*x*/) {}

bool TQM_Fight::IsBaseNoGoCell(int32_t /*y*/, int32_t /*x*/) const {
  return false;
}

bool TQM_Fight::IsNoGoCellC(int32_t /*y*/, int32_t /*x*/) const {
  return false;
}

bool TQM_Fight::IsPlayerNoGoCellKind19(int32_t /*y*/, int32_t /*x*/) const {
  return false;
}

bool TQM_Fight::IsEscapeCell(int32_t /*y*/, int32_t /*x*/) const {
  return false;
}

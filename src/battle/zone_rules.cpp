// Safe zones and the map's cell rules. Until the zone rules are written no row is safe and the move
// marks keep every cell.
#include "battle/fight_state.h"

bool TQM_Fight::IsSafeRow(int32_t /*y*/) const {
  return false;
}

void TQM_Fight::ClearZoneMoveMarks(int32_t /*y*/, int32_t /*x*/) {}

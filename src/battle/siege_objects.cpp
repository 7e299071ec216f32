// Ground objects of the siege battles.
#include "battle/fight_state.h"

// No siege ground object is kept yet: items on cells and life changes of fighters concern none.
void TQM_Fight::GroundItemPlaced(int32_t /*y*/, int32_t /*x*/) {}
void TQM_Fight::GroundItemTaken(int32_t /*y*/, int32_t /*x*/) {}
void TQM_Fight::GuardianLifeChanged(int32_t /*slot*/, int32_t /*life*/) {}
void TQM_Fight::WakeSleepingGuard(int32_t /*slot*/) {}

// Battlefield objects of war kind 8. Until they are kept here there is no object to mark.
#include "battle/fight_state.h"

void TQM_Fight::ClearBattlefieldObjectAreaMarks() {}
void TQM_Fight::MarkBattlefieldObjectInArea(int32_t /*y*/, int32_t /*x*/) {}
void TQM_Fight::MarkBattlefieldObjectInRange(int32_t /*y*/, int32_t /*x*/) {}

// Battle arrays as the player's commands call them, until the battle-array code is merged: raising
// an array, leaving it and the array's art change nothing.
#include "battle/fight_state.h"

void TQM_Fight::DeployArray() {}
void TQM_Fight::LeaveArray() {}
void TQM_Fight::ApplyArrayArt(int32_t /*art*/) {}

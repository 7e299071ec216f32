// Operations whose own files are being written: each keeps a plain form here until its file takes
// it over, so that every caller builds meanwhile.
#include "battle/fight_state.h"

// -- area spreading
void TQM_Fight::SpreadArea(int32_t, int32_t, int32_t, int32_t, int32_t) {}

// -- walking along waypoints
void TQM_Fight::FollowWaypoints(int32_t, int32_t) {}

// -- range display
void TQM_Fight::ShowRange(int32_t, int32_t) {}


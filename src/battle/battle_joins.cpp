// Operations whose own files are being written: each keeps a plain form here until its file takes
// it over, so that every caller builds meanwhile.
#include "battle/fight_state.h"

// -- area spreading
void TQM_Fight::SpreadArea(int32_t, int32_t, int32_t, int32_t, int32_t) {}

// -- walking along waypoints
void TQM_Fight::FollowWaypoints(int32_t, int32_t) {}

// -- range display
void TQM_Fight::ShowRange(int32_t, int32_t) {}

// -- arts in battle
void TQM_Fight::PrepareArt(bool, int32_t) {}

// -- own move range
void TQM_Fight::ShowMoveRange() {}

// -- AI records
void TQM_Fight::InitFighterAI(int32_t) {}

// -- view
void TQM_Fight::CenterView(int32_t, int32_t) {}

// -- cell flags
void TQM_Fight::RefreshCellFlags() {}

// -- end of turn
void TQM_Fight::EndOwnTurn(bool) {}

// -- command lists
void TQM_Fight::RefreshCommandList() {}

// -- start-up
void TQM_Fight::StartUp() {}

// -- tick
int32_t TQM_Fight::Tick() { return 0; }

// -- walk paths
void TQM_Fight::PlanWalkPath(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}

// -- formation marks
void TQM_Fight::JoinFormation(int32_t, int32_t) {}

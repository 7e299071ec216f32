// Operations whose own files are being written: each keeps a plain form here until its file takes
// it over, so that every caller builds meanwhile.
#include "battle/fight_state.h"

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

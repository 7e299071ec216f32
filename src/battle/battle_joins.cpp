// Operations whose own files are being written: each keeps a plain form here until its file takes
// it over, so that every caller builds meanwhile.
#include "battle/fight_state.h"

// -- formation marks
void TQM_Fight::JoinFormation(int32_t, int32_t) {}

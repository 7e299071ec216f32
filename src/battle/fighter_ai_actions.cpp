// The move step and the action choice of a camp-2 fighter's AI turn.
#include "battle/fight_state.h"

// Until the action choice is written the fighter only waits.
void TQM_Fight::MoveFighterTowards(int32_t /*slot*/, uint8_t /*y*/, uint8_t /*x*/) {}
void TQM_Fight::ActOnTarget(int32_t /*slot*/, int32_t /*target*/, int32_t /*distance*/) {}

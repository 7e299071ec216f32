// The player's commands in battle. Until they are written an armed command is neither prepared nor
// carried out.
#include "battle/fight_state.h"

void TQM_Fight::ExecuteCommand(uint8_t /*fromPanel*/) {}
void TQM_Fight::SelectForceSkill() {}
void TQM_Fight::ActOnCursorCell() {}

// The player's commands in battle. Until they are written an armed command is neither prepared nor
// carried out.
#include "battle/fight_state.h"

void TQM_Fight::ExecuteCommand(int32_t /*mode*/) {}
void TQM_Fight::SelectForceSkill() {}
void TQM_Fight::ActOnCursorCell() {}

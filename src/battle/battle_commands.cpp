// The player's commands in battle: carrying out the command chosen on the panel.
#include "battle/fight_state.h"

// Carrying out commands is not written yet: a chosen command does nothing until it is.
void TQM_Fight::ExecuteCommand(int32_t) {}

// The battle input. Until it is written a cancel leaves the selection as it is.
#include "battle/fight_state.h"

void TQM_Fight::CancelCommand() {}

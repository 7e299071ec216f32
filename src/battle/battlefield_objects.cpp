// Battlefield objects of war kind 8. Until they are kept here there is no object under the pointer.
#include "battle/fight_state.h"

void TQM_Fight::MarkHoveredBattlefieldObjects() {}

// Ground objects of the siege battles. Until the pieces are built here nothing is drawn see-through.
#include "battle/fight_state.h"

void TQM_Fight::MarkShadowedObjects() {}

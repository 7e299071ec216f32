// The battlefield objects of war kind 8 and the boss parts that stand among them.
#include "battle/fight_state.h"

// The boss parts' fixed cells are not written yet: a part stays on the start cell it was given.
void TQM_Fight::PlaceBossParts(int32_t) {}

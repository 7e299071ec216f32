// The outcome judge of the battle.
#include "battle/fight_state.h"

// The judge keeps no result of its own yet, so a side that gains a fighter has none to drop.
void TQM_Fight::DropResultOfOtherSide(uint8_t /*side*/) {}

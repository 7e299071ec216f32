// The AI turn of the camp-2 fighters. Until the turn is written no fighter takes a turn or acts on the
// pacing die, and no horse escapes.
#include "battle/fight_state.h"

void TQM_Fight::RunFighterAI(int32_t /*slot*/) {}

bool TQM_Fight::FighterActsNow(int32_t /*slot*/) {
  return false;
}

void TQM_Fight::CheckEscaped(int32_t /*slot*/) {}

// The outcome judge. Until its rules are read from the scene's battle settings a judgement finds no
// result, no goal cell ends a battle, and a side that gains a fighter has no result to drop.
#include "battle/fight_state.h"

void TQM_Fight::JudgeOutcome() {
  JudgeNow = 0;
}

bool TQM_Fight::HasGoalCellRule() const {
  return false;
}

void TQM_Fight::DropResultOfOtherSide(uint8_t /*side*/) {}

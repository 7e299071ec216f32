// The outcome judge. Until its rules are read from the scene's battle settings a judgement finds no
// result and no goal cell ends a battle.
#include "battle/fight_state.h"

void TQM_Fight::JudgeOutcome() {
  JudgeNow = 0;
}

bool TQM_Fight::HasGoalCellRule() const {
  return false;
}

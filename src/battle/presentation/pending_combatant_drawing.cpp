// Placeholders until the combatants' drawing lands: nothing is drawn, poses and tints pass through.
#include "battle/battle_director.h"

void TQM::DrawCombatant(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void TQM::DrawCompanionDouble(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
int32_t TQM::PoseOfCombatant(int32_t requestedPose, int32_t) {
  return requestedPose;
}
int32_t TQM::TintOfCombatant(int32_t, int32_t) {
  return 0;
}
void TQM::DrawCombatantEntry(int32_t) {}

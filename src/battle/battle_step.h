// The battle tick and step: the per-frame tick, one battle step (effect timers, the camp steps, the
// requests of the handlers), the action-gauge fill, the action animation, the camp-two step with the
// NPCs turning towards their enemies, and the end of the summoning picture.
#pragma once

#include <cstdint>

class TQM_Fight;

// One drawn frame of the battle (a step, the animations, the view): TickPaused when the battle is
// paused, else 0.
int32_t Tick(TQM_Fight& fight);

// One battle step and what it runs: the gauges, the actions, the camp-2 fighters' turns.
void StepBattle(TQM_Fight& fight);
void FillGauges(TQM_Fight& fight);
void AnimateActions(TQM_Fight& fight, uint8_t force);

void StepCampTwo(TQM_Fight& fight);

// Whether a standing camp-2 fighter takes an AI turn in this step (link, server switch, stop bytes,
// the thinking limit, its own state); draws one random number once the battle-wide tests pass.
bool NpcMayThink(TQM_Fight& fight, int32_t index);
void FaceNearestEnemy(TQM_Fight& fight, int32_t index);

// The turn itself once FaceNearestEnemy's conditions hold: towards the nearest enemy within 10
// cells, or the fighter's own target.
void TurnTowardsNearestEnemy(TQM_Fight& fight, int32_t index);
void CheckSummonFinished(TQM_Fight& fight);

// The action choice of a camp-2 fighter that has a target: the targets some battles force on it,
// whether it may strike from where it stands, the kind of action and the martial art it uses, the
// attack started and reported, or else a walk towards a cell next to the target.
#pragma once

#include <cstdint>

class TQM_Fight;

// A fighter of camp 2 with a target (an index into Fighters, the ground objects or the battlefield
// objects by its TargetKind) at the distance the target choice found: it attacks now (reported
// with 215) or walks towards the target.
void ActOnTarget(TQM_Fight& fight, int32_t slot, int32_t target, int32_t distance);

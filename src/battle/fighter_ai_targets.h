// The decisions inside a camp-2 fighter's AI turn before it acts: the target among the fighters, the
// rest (of the proxy fighter and of every other fighter) and the random walk of a fighter with none.
#pragma once

#include <cstdint>

class TQM_Fight;

// A camp-2 fighter's target (an index into Fighters, -1 none) with its distance; whether the proxy
// fighter or any other fighter rests this turn; the rest itself; a random walk around its cell.
int32_t ChooseTarget(TQM_Fight& fight, int32_t slot, int32_t& distance);
bool ProxyWantsRest(TQM_Fight& fight, int32_t slot);
bool FighterWantsRest(TQM_Fight& fight, int32_t slot);
void RestFighter(TQM_Fight& fight, int32_t slot);
void WanderFighter(TQM_Fight& fight, int32_t slot);

// The AI turn of a camp-2 fighter with its pacing die, the escape of a horse marked for capture, and
// the proxy fighter of the automatic mode (linked to its owner, put on its owner's cell, let go).
#pragma once

#include <cstdint>

class TQM_Fight;

// A camp-2 fighter's AI turn, whether it acts in this step, and whether it escaped.
void RunFighterAI(TQM_Fight& fight, int32_t slot);
bool FighterActsNow(TQM_Fight& fight, int32_t slot);
void CheckEscaped(TQM_Fight& fight, int32_t slot);

// A proxy fighter lets go of its owner.
void ForgetPartner(TQM_Fight& fight, int32_t slot);

// The proxy fighter of camp-1 record `slot`, when it has one, walks to its owner's cell.
void PlaceProxyAtOwner(TQM_Fight& fight, int32_t slot);

// The automatic mode ends on a click.
void CancelAutoMode(TQM_Fight& fight);

// The proxy fighter of camp-2 slot `slot` takes its owner's cell and stands in for it.
void LinkProxy(TQM_Fight& fight, int32_t slot);

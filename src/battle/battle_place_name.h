// The place name that the control panel shows in three battles of kind 14, with the panel's own text
// kept for the end of the battle.
#pragma once

#include <cstdint>

class TQM_Fight;

// In three battles of kind 14 the control panel shows the battle's place name meanwhile.
void ApplyKind14ControlText(TQM_Fight& fight);

// What the command window (Tqo_CommandForm) keeps of the person its last command was aimed at: the
// target's name, the pending target id and the pending value. The window comes with the command menus;
// until then no command is pending and no target chosen.
#pragma once

#include <cstdint>
#include <string>

// The target name of the opponent chosen in the command window; empty while none is chosen.
std::string CommandTargetName();
// The pending target id (above 9999 a person, else a scripted opponent); 0 while none is pending.
int32_t CommandPendingTargetId();
// The value that goes with the pending target.
int32_t CommandPendingValue();

// What the command window (Tqo_CommandForm) keeps of the person its last command was aimed at: the
// target's name, the pending target id and the pending value, and the school request whose answer it
// awaits. Before the window exists no command is pending and no target chosen.
#pragma once

#include <cstdint>
#include <string>

// The target name of the opponent chosen in the command window; empty while none is chosen.
std::string CommandTargetName();
// The pending target id (above 9999 a person, else a scripted opponent); 0 while none is pending.
int32_t CommandPendingTargetId();
// The value that goes with the pending target.
int32_t CommandPendingValue();
// Sets it (the ship windows hand a ship class, the captain's id or an aided ship's id over in it);
// nothing before the command window exists.
void SetCommandPendingValue(int32_t value);
// The school request whose answer the command window awaits (1-4 name look-ups, 111 member list, 112
// apprentice list); 0 while none.
int32_t CommandPendingRequest();

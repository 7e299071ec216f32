// The host and battle-array messages: this client steers the NPCs or not (235), the battle arrays
// raised (236), the frame query (237) and the arts persons bring to battle arrays (238).
#pragma once

#include <string>

class TQM_Fight;

// Each reads its body and raises to end the message.
void SetNpcHost(TQM_Fight& fight, const std::string& body);
void ArraySet(TQM_Fight& fight, const std::string& body);
void FrameQuery(TQM_Fight& fight);
void ArraySlotArts(TQM_Fight& fight, const std::string& body);

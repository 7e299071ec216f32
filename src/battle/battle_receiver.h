// The battle message receiver: the frame every server battle message goes through, the own turn
// grant (198), and the pace, side and attack messages (213, 214, 215).
#pragma once

#include <cstdint>
#include <string>

class TQM_Fight;

// A server battle message (type and the body after the type byte). Failures end the message quietly;
// what it changed before stays. Outside a battle there is no state, so the forwarder drops them.
void ReceiveBattleMessage(TQM_Fight& fight, uint8_t type, const std::string& body);

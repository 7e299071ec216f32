// Server code 239: the combat effects on fighters.
#pragma once

#include <string>

class TQM_Fight;

// Reads its body and raises to end the message.
void CombatEffects(TQM_Fight& fight, const std::string& body);

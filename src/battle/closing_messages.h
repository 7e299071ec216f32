// The closing messages of the battle: the closing countdown (244), the tally holder (245), a use
// refused (246) and the escape answer (249).
#pragma once

#include <string>

class TQM_Fight;

// Each reads its body and raises to end the message.
void CloseCountdown(TQM_Fight& fight, const std::string& body);
void TallyHolder(TQM_Fight& fight, const std::string& body);
void UseRefused(TQM_Fight& fight, const std::string& body);
void EscapeAnswer(TQM_Fight& fight, const std::string& body);

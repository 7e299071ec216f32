// The life and join messages of the battle: new lives after blows and healing (216) and persons of the
// scene joining a running battle (219).
#pragma once

#include <string>

class TQM_Fight;

// Each reads its body and raises to end the message.
void LifeUpdates(TQM_Fight& fight, const std::string& body);
void PersonsJoin(TQM_Fight& fight, const std::string& body);

// The messages of war kind 8's battlefield objects: their sides and hit levels (250) and hits on them
// (251).
#pragma once

#include <string>

class TQM_Fight;

// Each reads its body and raises to end the message.
void BattlefieldObjectsSet(TQM_Fight& fight, const std::string& body);
void BattlefieldObjectHits(TQM_Fight& fight, const std::string& body);

// The single-field updates of combatants: stance (222), the own fighter ready (223), score (224), a
// status value (225), the combined art (229) and facing (231).
#pragma once

#include <string>

class TQM_Fight;

// Each reads its body and raises to end the message.
void SetFighterStance(TQM_Fight& fight, const std::string& body);
void MarkOwnFighterReady(TQM_Fight& fight);
void SetFighterValue(TQM_Fight& fight, const std::string& body);
void SetFighterStatus(TQM_Fight& fight, const std::string& body);
void SetCooperateArt(TQM_Fight& fight, const std::string& body);
void SetFacing(TQM_Fight& fight, const std::string& body);

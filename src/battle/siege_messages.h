// The siege messages: the objects built from the headquarters with their first hit levels (240), the
// guardian's slot (241), hit levels (242; a piece at 0 is destroyed) and what a piece is busy with
// (243).
#pragma once

#include <string>

class TQM_Fight;

// Each reads its body and raises to end the message.
void SiegeObjectsInit(TQM_Fight& fight, const std::string& body);
void SiegeCoreSlot(TQM_Fight& fight, const std::string& body);
void ObjectHits(TQM_Fight& fight, const std::string& body);
void ObjectTarget(TQM_Fight& fight, const std::string& body);

// The NPC messages of the battle: an NPC joins on a cell (233), a cart or escort of a person joins camp
// two (234), an NPC's AI class (247), levels and AI classes of escorts (248).
#pragma once

#include <string>

class TQM_Fight;

// Each reads its body and raises to end the message. An escort is placed on a start cell of its
// owner's side and turned towards the owner.
void NpcJoin(TQM_Fight& fight, const std::string& body);
void EscortJoin(TQM_Fight& fight, const std::string& body);
void NpcAiClass(TQM_Fight& fight, const std::string& body);
void NpcUpdate(TQM_Fight& fight, const std::string& body);

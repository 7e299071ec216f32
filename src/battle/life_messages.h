// The life and join messages of the battle: new lives after blows and healing (216) and persons of the
// scene joining a running battle (219).
#pragma once

#include <cstdint>
#include <string>

#include "battle/combatant.h"

class TQM_Fight;

// Each reads its body and raises to end the message.
void LifeUpdates(TQM_Fight& fight, const std::string& body);
void PersonsJoin(TQM_Fight& fight, const std::string& body);

// The status kinds 21..27 of a camp-1 record from the scene's person of its id.
void CopyPersonEquipment(TQM_Fight& fight, int32_t slot);

// The record a fighter id names by the receiver's rule (camp 1 searched below FighterCount, camp 2 by
// the slot in the id, which must hold that id); null when it names none, and never while FighterCount
// is 0. `camp` and `slot` tell where it was found. A camp-2 slot outside the camp raises ERangeError.
Human* CombatantOfId(TQM_Fight& fight, int32_t id, int32_t& camp, int32_t& slot);

// What the persons read of the own character record (Tqo_Role): its id, the flags that change how persons
// walk, the walked-distance counter and the values the own person takes on scene entry. The own
// character record keeps these current; until it exists they hold their start values.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "actors/persons/man.h"

struct TOwnRoleState {
  int32_t id = 0;
  uint8_t worldEntryMode = 0;  // set while the world-entry message is being applied
  uint8_t raceFlag = 0;        // while 1 the map view is centred on every step of the own person
  uint32_t walkedDistance = 0;
  int32_t recordValue = 0;
  uint8_t factionRank = 0;
  uint8_t profession = 0;  // the body model
  int32_t moralValue = 0;
  int32_t crimeValue = 0;
  uint32_t energy = 0;
  uint8_t lookVariant = 0;
  uint8_t titleNumber = 0;
  std::array<TWornItem, 9> equipment{};  // equipment slots 1..9 at 0..8
  int32_t mercenaryId = 0;
  std::string mercenaryName;
  uint8_t contestFlag = 0;    // set by the server's contest message; clicks in scene 6457 wait for it
  int32_t emoteTargetId = 0;  // the person the command panel's pending close-range emote is for
};

extern TOwnRoleState OwnRole;

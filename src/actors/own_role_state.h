// What the persons keep of the own character beside its record (Tqo_Role, which holds the rank bytes,
// the moral and crime values, the energy, the equipment and the race flag that the persons read): the
// id the login named (the record is made with the same id), the world-entry flag that changes how persons
// walk, the walked-distance counter and the looks and follower values the own person takes on scene
// entry.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "actors/persons/man.h"

struct TOwnRoleState {
  int32_t id = 0;
  uint8_t worldEntryMode = 0;  // set while the world-entry message is being applied
  uint32_t walkedDistance = 0;
  int32_t recordValue = 0;
  uint8_t lookVariant = 0;
  uint8_t titleNumber = 0;
  int32_t mercenaryId = 0;
  std::string mercenaryName;
  uint8_t contestFlag = 0;    // set by the server's contest message; clicks in scene 6457 wait for it
  int32_t emoteTargetId = 0;  // the person the command panel's pending close-range emote is for
  // The stall good last asked about (the stall owner's id and the good's stall slot).
  uint32_t stallGoodKey = 0;
  int32_t stallGoodSlot = 0;
};

extern TOwnRoleState OwnRole;

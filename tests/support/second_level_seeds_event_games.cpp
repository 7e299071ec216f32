// Seeds of the server's event message (50: the cross-server lobby, slot machines, key boxes, the poke game,
// contest history and flash pictures): whole bodies, bodies cut short and the sub-code alone.
#include "support/family_body.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> EventGameSeeds() {
  return {};
}

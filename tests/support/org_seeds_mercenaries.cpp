// Seeds of the server messages of the mercenary window and action modes, the jail roster.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> MercenarySeeds() { return {}; }

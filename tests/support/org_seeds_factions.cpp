// Seeds of the server messages of the faction command window, status and duties.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> FactionSeeds() { return {}; }

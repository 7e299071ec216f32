// Seeds of the server messages of the world map points and the person found, the team strip.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> WorldMapSeeds() { return {}; }

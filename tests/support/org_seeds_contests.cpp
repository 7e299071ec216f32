// Seeds of the server messages of contest queries, prize choice, NPC-team contests.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> ContestWindowSeeds() { return {}; }

// Seeds of the server messages of main-hall bids and ranking, siege schedule, scripted NPC talks.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> MainHallSeeds() { return {}; }

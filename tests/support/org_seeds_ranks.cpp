// Seeds of the server messages of the rank window, rank and title dialog, invitations, members on line, expulsion.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> OrgRankSeeds() { return {}; }

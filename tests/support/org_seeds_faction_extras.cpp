// Seeds of the server messages of feature points, notes, the feature guide, contest sign-up result.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> FactionExtraSeeds() { return {}; }

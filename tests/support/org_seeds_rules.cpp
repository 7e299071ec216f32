// Seeds of the server messages of organisation rules, war news, faction rules and punishments.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> OrgRuleSeeds() { return {}; }

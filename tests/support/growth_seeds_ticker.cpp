// Seeds of the server messages that drive the model's timers, important messages, light preview, art record.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> GrowthTickerSeeds() {
  return {};
}

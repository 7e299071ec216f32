// Seeds of the server messages of the house furniture: 187/1-4 and 9, 188/38, 39, 43.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> HousingArrangementSeeds() {
  return {};
}

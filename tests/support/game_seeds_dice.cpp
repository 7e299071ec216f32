// Seeds of the server messages of the dice tables and the odd-or-even game, each whole and cut short.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> GameDiceSeeds() {
  return {};
}

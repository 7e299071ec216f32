// Seeds of the server messages of Go, Gobang and Chinese chess, each whole and cut short.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> GameBoardSeeds() {
  return {};
}

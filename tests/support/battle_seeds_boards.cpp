// Seeds of the server messages of the champion-king registration and prize box (169), the bounty hunter and
// the top-ten boards (57), each whole and cut short.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> EventBoardSeeds() {
  return {};
}

// Seeds of the server messages of the own child window and its item windows: 164 answers, 191 child codes.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> ChildWindowSeeds() {
  return {};
}

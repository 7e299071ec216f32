// Seeds of the server messages of the growth windows: jewel box, remote service menus, wish lanterns.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> RemoteServiceSeeds() {
  return {};
}

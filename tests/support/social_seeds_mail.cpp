// Seeds of the server messages of mail: 62, 63, 70, 152.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> MailSeeds() {
  return {};
}

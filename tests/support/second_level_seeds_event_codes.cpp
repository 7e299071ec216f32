// Seeds of the server's event message (50/12+ simple sub-codes, relayed chat lines and the move to another
// server): whole bodies, bodies cut short and the sub-code alone.
#include "support/family_body.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> EventCodeSeeds() {
  return {};
}

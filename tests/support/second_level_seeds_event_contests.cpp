// Seeds of the server's event message (50: the quiz, event NPC sightings and guard posts, the famous-family
// battles): whole bodies, bodies cut short and the sub-code alone.
#include "support/family_body.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> EventContestSeeds() {
  return {};
}

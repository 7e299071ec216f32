// Seeds of the server messages that drive inner force and automatic practice: the three arts chosen for
// automatic practice (169/116), whole, cut short by one byte and as the sub-code alone.
#include "support/family_body.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> InnerForceSeeds() {
  const TFamilyBody arts = TFamilyBody(116).Word(5501).Word(4029).Word(4247);
  return {
      OneMessageSeed("force_auto_practice_arts", 169, arts.Bytes()),
      OneMessageSeed("force_auto_practice_arts_short", 169, arts.Cut(1)),
      OneMessageSeed("force_auto_practice_arts_subcode", 169, arts.Empty()),
  };
}

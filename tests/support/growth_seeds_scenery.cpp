// Seeds of the server messages of the growth windows: scene decorations, verification, small map, holy
// beasts. The holy beasts' records (169/51: zone, series, level runs) and feeding totals (169/53, 54),
// and the pass-code challenge (189/64), whole, cut short by one byte and as the sub-code alone.
#include "support/family_body.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> ScenerySeeds() {
  const TFamilyBody beasts = TFamilyBody(51).Byte(3).Byte(2).Byte(4).Byte(8).Byte(1).Byte(5);
  const TFamilyBody feeding = TFamilyBody(53).Long(120).Long(7500);
  const TFamilyBody told = TFamilyBody(54).Long(-3).Long(375000);
  const TFamilyBody challenge = TFamilyBody(64).Byte(1).Word(0x0A0B);
  const TFamilyBody badChallenge = TFamilyBody(64).Byte(1).Word(0x6500);
  return {
      OneMessageSeed("scenery_holy_beasts", 169, beasts.Bytes()),
      OneMessageSeed("scenery_holy_beasts_short", 169, beasts.Cut(1)),
      OneMessageSeed("scenery_holy_beasts_subcode", 169, beasts.Empty()),
      OneMessageSeed("scenery_holy_feeding", 169, feeding.Bytes()),
      OneMessageSeed("scenery_holy_feeding_short", 169, feeding.Cut(1)),
      OneMessageSeed("scenery_holy_feeding_subcode", 169, feeding.Empty()),
      OneMessageSeed("scenery_holy_feeding_told", 169, told.Bytes()),
      OneMessageSeed("scenery_holy_feeding_told_short", 169, told.Cut(1)),
      OneMessageSeed("scenery_holy_feeding_told_subcode", 169, told.Empty()),
      OneMessageSeed("scenery_pass_challenge", 189, challenge.Bytes()),
      OneMessageSeed("scenery_pass_challenge_short", 189, challenge.Cut(1)),
      OneMessageSeed("scenery_pass_challenge_subcode", 189, challenge.Empty()),
      OneMessageSeed("scenery_pass_challenge_outside", 189, badChallenge.Bytes()),
  };
}

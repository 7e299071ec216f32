// Seeds of the server messages of the mercenary window and the jail roster: the prisoner list (175/1),
// a rescue result (175/2) and the public-enemy answer (175/3); the owned mercenaries that open the
// window (183/3) and close it (183/7), with a kind outside 1..10 and a fifth record. Each whole, cut
// short by one byte and as the sub-code alone.
#include "support/family_body.h"
#include "support/second_level_seeds.h"

namespace {

// One owned mercenary of 183/3 and 183/7: kind, name, level, experience, qi, maximum qi, action mode.
void MercenarySeedRecord(TFamilyBody& body, uint32_t kind, const std::string& name) {
  body.Byte(kind).Counted(name).Byte(7).Long(1568).Long(450).Long(460).Byte(3);
}

}  // namespace

std::vector<ServerMessageSeed> MercenarySeeds() {
  const TFamilyBody roster = TFamilyBody(1).Word(0).Long(7002).Long(35000).Long(7003).Long(96);
  const TFamilyBody rescue = TFamilyBody(2).Word(0).Long(7002).Byte(1);
  const TFamilyBody enemy = TFamilyBody(3).Long(7002).Byte(1);
  TFamilyBody owned(3);
  owned.Byte(2);
  MercenarySeedRecord(owned, 4, "Tie");
  MercenarySeedRecord(owned, 1, "Lin");
  TFamilyBody changed(7);
  changed.Byte(1);
  MercenarySeedRecord(changed, 10, "Ying");
  TFamilyBody badKind(3);
  badKind.Byte(1);
  MercenarySeedRecord(badKind, 11, "Odd");
  TFamilyBody five(3);
  five.Byte(5);
  for (uint32_t kind = 1; kind <= 5; ++kind) MercenarySeedRecord(five, kind, "M");
  return {
      OneMessageSeed("mercenaries_jail_roster", 175, roster.Bytes()),
      OneMessageSeed("mercenaries_jail_roster_short", 175, roster.Cut(1)),
      OneMessageSeed("mercenaries_jail_roster_subcode", 175, roster.Empty()),
      OneMessageSeed("mercenaries_jail_rescue", 175, rescue.Bytes()),
      OneMessageSeed("mercenaries_jail_rescue_short", 175, rescue.Cut(1)),
      OneMessageSeed("mercenaries_jail_rescue_subcode", 175, rescue.Empty()),
      OneMessageSeed("mercenaries_jail_enemy", 175, enemy.Bytes()),
      OneMessageSeed("mercenaries_jail_enemy_short", 175, enemy.Cut(1)),
      OneMessageSeed("mercenaries_jail_enemy_subcode", 175, enemy.Empty()),
      OneMessageSeed("mercenaries_owned_list", 183, owned.Bytes()),
      OneMessageSeed("mercenaries_owned_list_short", 183, owned.Cut(1)),
      OneMessageSeed("mercenaries_owned_list_subcode", 183, owned.Empty()),
      OneMessageSeed("mercenaries_changed_list", 183, changed.Bytes()),
      OneMessageSeed("mercenaries_changed_list_short", 183, changed.Cut(1)),
      OneMessageSeed("mercenaries_changed_list_subcode", 183, changed.Empty()),
      OneMessageSeed("mercenaries_owned_list_bad_kind", 183, badKind.Bytes()),
      OneMessageSeed("mercenaries_owned_list_five", 183, five.Bytes()),
  };
}

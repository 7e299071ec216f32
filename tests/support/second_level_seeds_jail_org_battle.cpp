// Seeds of the jail family (175), the item effect (158), the organisation dissolution and merges (133,
// 173/11-17) and the battle-time messages (50/3-11, 183/52-55): whole bodies, bodies cut short and the
// sub-code alone.
#include "support/family_body.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> JailOrgBattleSeeds() {
  std::vector<ServerMessageSeed> seeds;
  const auto add = [&seeds](const std::string& name, uint8_t type, const TFamilyBody& body, size_t cut) {
    seeds.push_back(OneMessageSeed("jail_" + name, type, body.Bytes()));
    seeds.push_back(OneMessageSeed("jail_" + name + "_cut", type, body.Cut(cut)));
    seeds.push_back(OneMessageSeed("jail_" + name + "_empty", type, body.Empty()));
  };
  // 175: the prisoner list, a rescue result, the public-enemy answer, the rescuer, the rank bytes.
  add("175_1_list", 175, TFamilyBody(1).Word(0).Long(7001).Long(3000).Long(7002).Long(96).Raw("xyz"), 6);
  add("175_2_rescue", 175, TFamilyBody(2).Word(0).Long(7001).Byte(3), 1);
  add("175_3_enemy", 175, TFamilyBody(3).Long(0).Byte(0), 1);
  add("175_4_rescuer", 175, TFamilyBody(4).Long(7001), 2);
  add("175_5_ranks", 175, TFamilyBody(5).Long(7001).Byte(12).Byte(3), 1);
  seeds.push_back(
      OneMessageSeed("jail_175_1_negative", 175, TFamilyBody(1).Word(0).Long(-1).Long(5).Bytes()));
  // 158 and 133: plain bodies.
  add("158_effect", 158, TFamilyBody::Plain().Word(40304).Zeros(3).Long(7001), 3);
  add("133_dissolved", 133, TFamilyBody::Plain().Long(7001).Word(9).Text("Red"), 6);
  // 173: the merge request, its outcomes and the merge told to everybody.
  add("173_11_ask", 173, TFamilyBody(11).Word(30).Long(7001).Text("Red"), 5);
  add("173_12_merged", 173, TFamilyBody(12).Word(30).Text("Red"), 4);
  seeds.push_back(OneMessageSeed("jail_173_13_too_many", 173, TFamilyBody(13).Bytes()));
  seeds.push_back(OneMessageSeed("jail_173_14_offline", 173, TFamilyBody(14).Bytes()));
  add("173_15_refused", 173, TFamilyBody(15).Text("Red"), 1);
  add("173_17_moved", 173, TFamilyBody(17).Word(3).Word(9), 1);
  // 50: the sect skill's charge, timers and automatic charge, the special-battle hold, the switch.
  add("50_3_charge", 50, TFamilyBody(3).Byte(1), 1);
  add("50_4_timer", 50, TFamilyBody(4).Long(7001).Byte(0).Byte(12), 1);
  add("50_5_timer_end", 50, TFamilyBody(5).Long(7001), 1);
  for (const uint8_t subCode : {6, 7, 8, 9, 10, 11})
    seeds.push_back(OneMessageSeed("jail_50_" + std::to_string(subCode), 50, TFamilyBody(subCode).Bytes()));
  // 183: mines laid, removed, stepped on.
  add("183_52_mines", 183, TFamilyBody(52).Word(41000).Byte(5).Byte(6).Word(41001).Byte(250).Byte(0), 1);
  add("183_53_mine_off_grid", 183, TFamilyBody(53).Word(7).Byte(251).Byte(1), 2);
  add("183_54_cleared", 183, TFamilyBody(54).Word(0).Byte(5).Byte(6), 1);
  add("183_55_stepped", 183, TFamilyBody(55).Long(7001), 1);
  return seeds;
}

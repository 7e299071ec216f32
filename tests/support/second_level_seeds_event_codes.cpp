// Seeds of the server's event message (50/12+ simple sub-codes, relayed chat lines and the move to another
// server): whole bodies, bodies cut short and the sub-code alone.
#include "support/family_body.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> EventCodeSeeds() {
  std::vector<ServerMessageSeed> seeds;
  const auto add = [&seeds](const std::string& name, const TFamilyBody& body, size_t cut) {
    seeds.push_back(OneMessageSeed("event_codes_" + name, 50, body.Bytes()));
    if (cut != 0) seeds.push_back(OneMessageSeed("event_codes_" + name + "_cut", 50, body.Cut(cut)));
    seeds.push_back(OneMessageSeed("event_codes_" + name + "_empty", 50, body.Empty()));
  };
  // Probes, results and lists of one byte.
  add("13_verdict", TFamilyBody(13).Byte(3), 0);
  add("22_battle", TFamilyBody(22).Byte(24), 0);
  add("72_prize", TFamilyBody(72).Byte(1), 0);
  add("78_result", TFamilyBody(78).Byte(13), 0);
  add("82_busy", TFamilyBody(82).Byte(1), 0);
  add("91_variant", TFamilyBody(91).Byte(3), 0);
  add("95_mall", TFamilyBody(95).Byte(5), 0);
  add("99_points", TFamilyBody(99).Byte(4), 0);
  add("125_exchange", TFamilyBody(125).Byte(2), 0);
  add("71_no_drop", TFamilyBody(71).Byte(1), 0);
  add("121_money_units", TFamilyBody(121).Byte(3), 0);
  for (const uint8_t subCode : {26, 27, 28, 29, 42, 114})
    seeds.push_back(
        OneMessageSeed("event_codes_" + std::to_string(subCode), 50, TFamilyBody(subCode).Bytes()));
  // Records and blocks: art requirements with a cut record, the learnt arts, the combatant values.
  add("23_requirements", TFamilyBody(23).Word(3001).Word(5).Long(9).Word(3002).Word(6).Long(1).Raw("ab"), 5);
  add("24_arts", TFamilyBody(24).Zeros(450).Raw("x"), 200);
  add("93_values", TFamilyBody(93).Zeros(80), 13);
  // Own values of one or two words.
  add("25_carry", TFamilyBody(25).Word(9), 1);
  add("39_spoils", TFamilyBody(39).Word(9), 1);
  add("43_special", TFamilyBody(43).Raw("\x01\x02\x03\x04\x05"), 2);
  add("44_remaining", TFamilyBody(44).Word(9), 1);
  add("70_capacity", TFamilyBody(70).Word(20), 1);
  add("111_points", TFamilyBody(111).Long(1234), 2);
  add("117_art", TFamilyBody(117).Word(2709), 1);
  add("118_experience", TFamilyBody(118).Word(2709).Long(500), 3);
  // Feature lists with payloads, look bytes, the deletion notice.
  add("94_items", TFamilyBody(94).Raw("payload"), 0);
  add("100_rewards", TFamilyBody(100).Raw("payload"), 0);
  add("109_looks", TFamilyBody(109).Word(0).Long(4321).Byte(5).Long(7001).Byte(6).Raw("\x01\x02"), 3);
  add("110_look", TFamilyBody(110).Long(4321).Byte(5), 1);
  add("123_deletion", TFamilyBody(123).Double(46372.75), 1);
  seeds.push_back(OneMessageSeed("event_codes_123_not_a_date", 50, TFamilyBody(123).Double(1e300).Bytes()));
  // 62: relayed chat lines of a player and a game master; 66, 67 and 69: the move.
  add("62_chat", TFamilyBody(62).Long(5000).Byte(4).Text("hello"), 6);
  add("62_gm_chat", TFamilyBody(62).Long(12).Byte(9).Text("x"), 2);
  add("67_redirect", TFamilyBody(67).Long(5).Text("127.0.0.1"), 9);
  add("67_bad_address", TFamilyBody(67).Long(5).Text("server.example"), 0);
  for (const uint8_t subCode : {66, 69})
    seeds.push_back(
        OneMessageSeed("event_codes_" + std::to_string(subCode), 50, TFamilyBody(subCode).Bytes()));
  return seeds;
}

// Seeds of the server's event message (50: the quiz, event NPC sightings and guard posts, the famous-family
// battles): whole bodies, bodies cut short and the sub-code alone.
#include "support/family_body.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> EventContestSeeds() {
  std::vector<ServerMessageSeed> seeds;
  const auto add = [&seeds](const std::string& name, const TFamilyBody& body, size_t cut) {
    seeds.push_back(OneMessageSeed("contests_" + name, 50, body.Bytes()));
    seeds.push_back(OneMessageSeed("contests_" + name + "_cut", 50, body.Cut(cut)));
    seeds.push_back(OneMessageSeed("contests_" + name + "_empty", 50, body.Empty()));
  };
  // The quiz: question, summary, score, exchange result, sign-up, state.
  add("12_question", TFamilyBody(12).Counted("Which?").Counted("a").Counted("b").Counted("c").Counted("d"),
      2);
  add("14_summary", TFamilyBody(14).Word(3).Word(1).Long(40).Long(0), 3);
  add("15_score", TFamilyBody(15).Long(12).Long(340), 1);
  add("16_exchange", TFamilyBody(16).Word(201).Word(0).Byte(0).Byte(2).Word(202).Word(0).Byte(0).Byte(1), 3);
  add("17_sign_up", TFamilyBody(17).Byte(1).Long(420), 2);
  add("45_state", TFamilyBody(45).Byte(1), 1);
  // Event NPCs: sightings, switches, guard posts, the appearance notice, the wanderer.
  add("18_sightings",
      TFamilyBody(18).Long(59013).Word(400).Word(400).Byte(1).Long(59013).Word(400).Word(400).Byte(2), 4);
  add("19_withdrawn", TFamilyBody(19).Long(59010).Long(59005), 2);
  add("20_shown", TFamilyBody(20).Long(59010).Long(59004), 2);
  add("21_guards", TFamilyBody(21).Byte(5).Word(3).Byte(24).Word(1), 1);
  seeds.push_back(OneMessageSeed("contests_21_bad_post", 50, TFamilyBody(21).Byte(25).Word(1).Bytes()));
  add("90_appearance", TFamilyBody(90).Word(59013).Word(4000).Word(100).Word(200), 3);
  add("92_wanderer", TFamilyBody(92).Byte(3), 1);
  seeds.push_back(OneMessageSeed("contests_92_far_place", 50, TFamilyBody(92).Byte(200).Bytes()));
  // The famous-family battles: matches, opening, camp choice, joins, leaves, battlefield, closing, kill
  // board, a fighter left, refusals.
  add("31_matches", TFamilyBody(31).Byte(1).Long(7001).Byte(1).Byte(2).Byte(3).Byte(0), 4);
  add("32_opened", TFamilyBody(32).Byte(1).Byte(6).Word(300), 1);
  add("33_camps", TFamilyBody(33).Byte(4).Word(90).Long(7001).Byte(1).Long(7002).Byte(3), 2);
  add("34_joined", TFamilyBody(34).Byte(1).Long(7001).Byte(2), 1);
  add("35_left", TFamilyBody(35).Long(7001), 1);
  add("36_battlefield", TFamilyBody(36).Word(1751), 1);
  seeds.push_back(OneMessageSeed("contests_37_closed", 50, TFamilyBody(37).Bytes()));
  add("38_kill_board", TFamilyBody(38).Long(7001).Word(3).Long(7002).Word(1), 3);
  add("40_fighter_left", TFamilyBody(40).Long(7001), 1);
  seeds.push_back(OneMessageSeed("contests_41_too_few", 50, TFamilyBody(41).Bytes()));
  add("46_refused", TFamilyBody(46).Byte(2), 1);
  return seeds;
}

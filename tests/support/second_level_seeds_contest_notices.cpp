/*
 * Builds seeds of message 169 for notices, champion records, item lists and gang events, each as a
 * named body starting with its sub-code. Bodies with repeated records are filled first, then
 * copied into a table beside those written in place. A final loop turns each row into a whole seed
 * and, where the body is long enough, a shortened one and one with the sub-code alone. Rows that
 * share a sub-code, such as the four of 215, differ in the byte after it, so the names tell them
 * apart.
 */
#include "support/family_body.h"
#include "support/second_level_seeds.h"

namespace {

// A 179-byte champion record: a name of room 8 and ten texts of room 16.
TFamilyBody& NoticeSeedChampion(TFamilyBody& body, const std::string& name) {
  // A short text takes one byte more than its room: 1 + 8 = 9 here and 10 * (1 + 16) = 170 for the
  // loop below, together 179. Changing a room or the number of texts shifts every record that
  // follows.
  body.Short(name, 8, 255);
  for (int i = 0; i < 10; ++i) body.Short("text", 16);
  // Hands back the body it was given, not a copy, so further fields could be chained on.
  return body;
}

}  // namespace

std::vector<ServerMessageSeed> ContestNoticeSeeds() {
  TFamilyBody titled(214);
  // The 2 matches the two records that follow, each a byte, a long, a word and a text. The word is
  // the length of its text, 3 for "one" and 2 for "v5", so both must be changed together.
  titled.Byte(2).Byte(1).Long(5).Word(3).Text("one").Byte(5).Long(65535).Word(2).Text("v5");
  TFamilyBody champions(170);
  // Twenty full records back to back, 20 * 179 = 3580 bytes after the sub-code. The cut seed loses
  // one byte of the last record and leaves nineteen intact.
  for (int i = 0; i < 20; ++i) NoticeSeedChampion(champions, "champ");
  TFamilyBody champion(171);
  // Byte() returns the body it was called on, so the record lands in "champion" itself, behind the
  // leading 4. That makes 1 + 1 + 179 = 181 bytes with the sub-code.
  NoticeSeedChampion(champion.Byte(4), "one");
  TFamilyBody extra(209);
  // Two entries, each a word followed by 45 zero bytes. The different words, 11 and 12, show
  // whether a reader steps to the second entry correctly.
  extra.Word(11).Zeros(45).Word(12).Zeros(45);
  TFamilyBody pair(186);
  // Both records are identical, so the rest of the record has to be skipped exactly for the second
  // to read like the first.
  for (int r = 0; r < 2; ++r) pair.Byte(1).Byte(2).Zeros(10).Long(3).Long(4).Long(5);

  // Copies the bodies prepared above, so they have to be finished by this point. Rows without
  // fields, such as "vitals" and "empty_drop", yield just one seed.
  const std::vector<std::pair<const char*, TFamilyBody>> bodies = {
      {"vitals", TFamilyBody(10)},
      {"person_marks", TFamilyBody(37).Long(4321).Byte(41).Byte(1).Byte(2).Long(77).Byte(3).Byte(0).Byte(0)},
      {"own_mark_value", TFamilyBody(38).Word(9)},
      {"npc_talk", TFamilyBody(46).Byte(1).Byte(4)},
      {"cheap_art", TFamilyBody(47).Byte(3)},
      {"master_refuses", TFamilyBody(52).Byte(10)},
      {"value_128", TFamilyBody(59).Word(12)},
      {"ring", TFamilyBody(94).Word(40301).Word(9).Byte(1)},
      {"display_1", TFamilyBody(109).Long(4321).Byte(1).Long(77).Byte(2)},
      {"slot_3_off", TFamilyBody(120)},
      {"three_values", TFamilyBody(150).Long(-1).Byte(2).Long(3)},
      {"display_2", TFamilyBody(187).Long(4321).Byte(1)},
      {"display_3", TFamilyBody(188).Long(4321).Byte(1)},
      {"value_126", TFamilyBody(192).Word(1)},
      {"titles", TFamilyBody(193).Long(4321).Short("title", 15, 255)},
      {"art_slots", TFamilyBody(194).Long(1101).Word(1).Long(2).Long(1102).Word(3).Long(4)},
      {"chat_mask", TFamilyBody(195)},
      {"person_kill", TFamilyBody(204).Word(3)},
      {"valid_time", TFamilyBody(206).Long(-5)},
      {"titled_values", titled},
      {"holy_beasts", TFamilyBody(51).Byte(1).Byte(1).Byte(2).Byte(7).Byte(0).Byte(5)},
      {"feeding", TFamilyBody(53).Long(5).Long(50)},
      {"feeding_told", TFamilyBody(54).Long(5).Long(50)},
      {"empty_drop", TFamilyBody(56)},
      {"list_1", TFamilyBody(97).Text("data")},
      {"list_15", TFamilyBody(114).Text("data")},
      {"list_19", TFamilyBody(153).Text("data")},
      {"list_46", TFamilyBody(154).Text("data")},
      {"card_sale", TFamilyBody(106).Byte(3)},
      {"card_sale_cancel", TFamilyBody(107).Byte(1)},
      {"card_purchase", TFamilyBody(108).Byte(2)},
      {"first_gang", TFamilyBody(149)
                         .Byte(1)
                         .Long(5)
                         .Byte(1)
                         .Long(9)
                         .Counted("org")
                         .Byte(2)
                         .Long(8)
                         .Counted("")
                         .Byte(3)
                         .Long(7)
                         .Counted("x")},
      {"first_gang_scores", TFamilyBody(149).Byte(0).Long(1).Long(2).Long(3)},
      {"first_gang_event", TFamilyBody(215).Byte(1).Long(0).Long(5).Long(1).Long(4).Long(2).Long(3).Long(6)},
      {"first_gang_vote", TFamilyBody(215).Byte(2).Byte(1).Byte(9)},
      {"first_gang_entry", TFamilyBody(215).Byte(3).Byte(10)},
      {"first_gang_time", TFamilyBody(215).Byte(4).Byte(1)},
      {"champions", champions},
      {"champion", champion},
      {"champion_emptied", TFamilyBody(172).Byte(20)},
      {"champion_box", TFamilyBody(175).Word(40301).Word(2).Word(40302).Word(1)},
      {"champion_box_closed", TFamilyBody(176)},
      {"item_list",
       TFamilyBody(177).Byte(1).Word(30).Word(0).Byte(0).Word(1).Word(10).Word(0).Byte(0).Word(1)},
      {"items_taken_out", TFamilyBody(178).Byte(1).Word(40301).Word(0).Byte(1).Word(2)},
      {"items_to_bags", TFamilyBody(179).Byte(1).Word(40301).Word(0).Byte(1).Word(0)},
      {"slot_machine", TFamilyBody(184).Word(40322)},
      {"two_records", pair},
      {"extra_items", extra},
      {"inlay", TFamilyBody(210).Byte(1).Byte(2)},
      {"flying_loot",
       TFamilyBody(211).Byte(0).Word(100).Word(100).Word(40301).Word(0).Byte(1).Word(1).Word(2)},
      {"lantern_sign", TFamilyBody(212).Byte(1).Byte(5)},
      {"lantern_draw", TFamilyBody(212).Byte(2).Byte(5)},
      {"list_feature_word", TFamilyBody(151).Byte(45).Byte(7).Word(3)},
      {"list_feature_record", TFamilyBody(151).Byte(57).Raw("1234567")},
      {"list_feature_time", TFamilyBody(151).Byte(60).Double(45000.5)},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, body] : bodies) {
    const std::string base = std::string("contest_notice_") + name;
    seeds.push_back(OneMessageSeed(base, 169, body.Bytes()));
    // A body of two bytes, such as "cheap_art" (47, 3), is left out because its cut form would
    // equal the sub-code alone.
    if (body.Size() > 2) seeds.push_back(OneMessageSeed(base + "_cut_short", 169, body.Cut(1)));
    // A body of one byte, such as "chat_mask", is already the sub-code alone. Sizes 1, 2 and more
    // thus give one, two and three seeds, with no bytes repeated within a row.
    if (body.Size() > 1) seeds.push_back(OneMessageSeed(base + "_sub_code_only", 169, body.Empty()));
  }
  return seeds;
}

#include <string>
#include <utility>
#include <vector>

#include "support/family_body.h"
#include "support/second_level_seeds.h"

namespace {

// One body per leisure routine: the world pastimes, the lobby and tables, the mahjong table.
std::vector<std::pair<std::string, TFamilyBody>> LeisureSeedBodies() {
  std::vector<std::pair<std::string, TFamilyBody>> bodies;
  const auto add = [&bodies](const char* name, TFamilyBody body) {
    bodies.emplace_back(name, std::move(body));
  };
  add("lantern",
      TFamilyBody(1).Word(2).Word(1001).Long(70001).Long(100).Long(200).Fixed("lantern", 8).Text(" owner "));
  add("poison", TFamilyBody(2).Byte(1));
  add("second_value", TFamilyBody(3).Word(5001).Word(7).Byte(9).Zeros(2).Word(8));
  add("money_shower", TFamilyBody(4).Byte(1).Word(5001).Word(100).Word(120).Word(5002).Word(90).Word(80));
  add("art_records", TFamilyBody(5).Text("records"));
  add("art_recorded", TFamilyBody(6).Byte(2));
  add("practice_starts", TFamilyBody(7));
  add("practice_broken", TFamilyBody(8));
  add("art_level", TFamilyBody(9).Word(1101).Word(3).Long(250));
  add("event_talk", TFamilyBody(10));
  add("treasure", TFamilyBody(11).Text("map"));
  add("waist_pack", TFamilyBody(17).Word(5001).Word(1).Byte(1).Word(5002).Word(2).Byte(2));
  add("waist_marks", TFamilyBody(18).Word(5001).Word(1).Byte(1));
  add("bag_marks", TFamilyBody(19).Word(5001).Word(1).Byte(1));
  add("fire_spots",
      TFamilyBody(20).Long(7).Word(10).Word(20).Byte(0).Byte(1).Long(8).Word(30).Word(40).Byte(2).Byte(0));
  add("fire_spot", TFamilyBody(21).Long(9).Word(3).Word(4));
  add("fire_lit", TFamilyBody(22).Long(7));
  add("fire_state", TFamilyBody(23).Long(7).Byte(1));
  add("fire_look", TFamilyBody(24).Long(7).Byte(0));
  add("fire_removed", TFamilyBody(25).Long(7));
  add("barbecue", TFamilyBody(26).Text("grill"));
  add("barbecue_a", TFamilyBody(27).Word(500));
  add("barbecue_b", TFamilyBody(28).Word(600));
  add("rack_put", TFamilyBody(29).Word(5001).Word(0).Byte(1));
  add("rack_taken", TFamilyBody(30).Word(5001).Word(0).Byte(1));
  add("fire_placed", TFamilyBody(31).Byte(1).Byte(1));
  add("lobby_tables", TFamilyBody(32).Text("tables"));
  add("open_table_answer", TFamilyBody(33).Zeros(2).Long(70001).Byte(1));
  add("table_opened", TFamilyBody(35).Byte(1).Text("table"));
  add("join_answer", TFamilyBody(36).Byte(2));
  add("lobby_update", TFamilyBody(37).Byte(1).Byte(5));
  add("lobby_leave", TFamilyBody(38).Byte(1).Byte(5).Long(70001));
  add("role_value", TFamilyBody(43).Long(60010));
  add("mj_settings", TFamilyBody(51).Byte(1).Byte(2).Byte(3));
  add("mj_hand",
      TFamilyBody(52).Long(70001).Byte(1).Long(5).Long(60000).Long(60100).Long(59900).Long(60000).Raw(
          "\x0B\x0C\x0D\x15"));
  add("mj_seat_tiles", TFamilyBody(53).Byte(1).Byte(2).Byte(11).Byte(12).Byte(13).Byte(14));
  add("mj_hand_over",
      TFamilyBody(54).Byte(1).Byte(8).Byte(1).Byte(11).Byte(1).Byte(12).Byte(1).Byte(13).Zeros(6));
  add("mj_exposed_kong", TFamilyBody(55).Byte(1).Byte(1).Byte(17).Byte(18));
  add("mj_concealed_kong", TFamilyBody(56).Byte(1).Byte(2).Byte(17).Byte(18));
  add("mj_pong", TFamilyBody(57).Byte(1).Byte(3).Byte(21));
  add("mj_draw", TFamilyBody(58).Byte(1).Byte(1).Byte(45));
  add("mj_discard", TFamilyBody(59).Byte(1).Byte(2).Byte(22));
  add("mj_chow", TFamilyBody(60).Byte(1).Byte(1).Byte(14).Byte(12).Byte(13));
  add("mj_turn", TFamilyBody(61).Byte(2).Byte(1));
  add("mj_ready", TFamilyBody(62).Byte(1));
  add("mj_kong_on_pong", TFamilyBody(63).Byte(1).Byte(21).Byte(41));
  add("mj_scores", TFamilyBody(64).Long(60000).Long(60010).Long(59990).Long(60000));
  add("mj_pass", TFamilyBody(65));
  add("chess_move", TFamilyBody(72).Byte(1).Byte(2));
  add("work_area", TFamilyBody(92).Text("area"));
  add("quiz", TFamilyBody(96).Text("question"));
  add("quiz_answer", TFamilyBody(97).Byte(1));
  add("sand_castles", TFamilyBody(98).Long(12));
  add("placement_refused", TFamilyBody(99).Byte(1));
  add("go_move", TFamilyBody(101).Byte(1).Byte(2));
  add("gobang_move", TFamilyBody(112).Byte(1).Byte(2));
  add("person_looks", TFamilyBody(150).Long(70001).Word(5));
  add("materials", TFamilyBody(151).Word(5001).Word(3).Word(5002).Word(4));
  add("materials_taken", TFamilyBody(153).Word(5001).Word(2));
  add("cannon_balls", TFamilyBody(160).Text("shots"));
  add("festival_tree", TFamilyBody(162).Word(1).Word(2).Word(3).Word(4));
  add("tree_wish", TFamilyBody(163).Long(70001).Text("wish"));
  add("weather", TFamilyBody(164));
  add("pair_quiz", TFamilyBody(175).Byte(3));
  add("event_wait", TFamilyBody(176).Byte(1));
  add("items_stored", TFamilyBody(178).Word(5001).Word(0).Byte(1));
  add("items_withdrawn", TFamilyBody(179).Word(5001).Word(0).Byte(1));
  add("storage_flag", TFamilyBody(180).Byte(1));
  add("quiz_mode_6", TFamilyBody(182).Text("question"));
  add("chess_mahjong",
      TFamilyBody(186).Long(70001).Long(70002).Long(70003).Long(70004).Long(1).Byte(0).Long(2).Long(3).Byte(
          0));
  add("table_left", TFamilyBody(198).Byte(5).Long(70001).Byte(1));
  add("cards", TFamilyBody(205).Long(70001).Byte(3).Byte(12).Byte(13));
  add("action_refused", TFamilyBody(210).Byte(1));
  return bodies;
}

}  // namespace

std::vector<ServerMessageSeed> LeisureFamilySeeds() {
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, body] : LeisureSeedBodies()) {
    seeds.push_back(OneMessageSeed("leisure_" + name, 184, body.Bytes()));
    if (body.Size() > 2) seeds.push_back(OneMessageSeed("leisure_" + name + "_cut_short", 184, body.Cut(1)));
    if (body.Size() > 1)
      seeds.push_back(OneMessageSeed("leisure_" + name + "_sub_code_only", 184, body.Empty()));
  }
  return seeds;
}

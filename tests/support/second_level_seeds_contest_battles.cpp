// Seeds of message 169's live values of special battles, grid marks, siege objects, map event switches
// and boss notices: a whole body of each sub-code, and a cut one and the sub-code alone where the
// sub-code reads fields.
#include "support/family_body.h"
#include "support/second_level_seeds.h"

namespace {

// Pairs a short name with the message body it stands for. It is an aggregate, so each table row
// below can be written as a plain braced pair.
struct TContestBattleSeed {
  // Points at a string literal, which lives as long as the program, so nothing has to own or free
  // it.
  const char* name;
  // Held by value: a row's chain of calls works on a temporary that is gone once the row is
  // initialised, so the row has to keep its own copy.
  TFamilyBody body;
};

}  // namespace

// Builds the table of whole bodies first, then turns each row into one or three seeds of message
// 169. A new sub-code normally needs only a new row; a body that needs a loop is filled beforehand
// and then copied into the table.
std::vector<ServerMessageSeed> ContestBattleSeeds() {
  // Comes to 100358066. It is the first id in the "all_lives" row, next to the far smaller 4321,
  // so that one body holds ids of both ranges.
  const int32_t npc = 100000000 + 3 * 100000 + 58066;
  // Filled outside the table because a braced row has no place for a loop. It must be complete
  // before the table is initialised, since the row takes a copy at that moment.
  TFamilyBody pairs(190);
  pairs.Byte(1);
  // Sixteen distinct values, so a byte read from the wrong position shows up as a wrong number.
  // With the sub-code and the leading 1 the body is 18 bytes long, and its cut seed ends at 15.
  for (int i = 1; i <= 16; ++i) pairs.Byte(i);
  // Row order is seed order. A sub-code may fill several rows when its first byte picks the
  // layout: 207 has seven, with first bytes 1 to 7, and 100 has two. The names must therefore
  // differ even where the sub-codes agree. Some rows repeat an id on purpose-like terms:
  // "hero_poison" gives 4321 first with 28 and then with 0, so a reader going record by record
  // meets the same id twice. Negative numbers appear too, such as -1 in "siege_durability" and -2
  // in "event_values".
  const TContestBattleSeed bodies[] = {
      {"guardians", TFamilyBody(27).Long(7).Byte(1).Long(8).Byte(2)},
      {"item_use", TFamilyBody(28).Long(4321).Byte(1)},
      {"energy", TFamilyBody(29).Word(1500)},
      {"player_lives", TFamilyBody(30).Long(4321).Word(90).Long(5555).Word(0)},
      {"hero_poison", TFamilyBody(31).Long(4321).Byte(28).Long(4321).Byte(0)},
      {"team_scores", TFamilyBody(32).Long(12).Long(3)},
      {"item_use_gauge", TFamilyBody(40).Long(4321).Byte(3)},
      {"energy_unlimited", TFamilyBody(41).Word(1500)},
      {"all_lives", TFamilyBody(42).Long(npc).Long(0).Long(4321).Long(50).Raw("\x01")},
      {"second_hero_poison", TFamilyBody(43).Long(4321).Byte(20)},
      {"state_switch", TFamilyBody(45).Long(4321).Byte(1)},
      {"event_mark", TFamilyBody(70).Byte(11)},
      {"map_art_cast", TFamilyBody(75).Long(4321).Byte(2)},
      {"state_mark_switch", TFamilyBody(118).Long(4321).Byte(1)},
      {"state_mark", TFamilyBody(119).Long(4321).Long(5555).Byte(3)},
      {"villagers", TFamilyBody(130).Byte(3).Byte(4)},
      {"boss_switch", TFamilyBody(131).Long(60721).Byte(1)},
      {"boss_hate", TFamilyBody(132).Long(4321).Long(60720).Long(500)},
      {"kill_count", TFamilyBody(152).Word(8)},
      {"command_mode", TFamilyBody(189).Byte(2)},
      {"state_text", TFamilyBody(191).Long(4321).Byte(4)},
      {"player_cool_downs", TFamilyBody(196)},
      {"npc_cool_downs", TFamilyBody(197)},
      {"pick_up_count", TFamilyBody(200).Word(77)},
      {"war_top_three", TFamilyBody(207).Byte(1).Long(4321).Word(300).Long(5555).Word(200)},
      {"war_own_score", TFamilyBody(207).Byte(2).Word(42)},
      {"war_markers", TFamilyBody(207).Byte(3).Byte(0).Byte(7).Byte(9).Byte(1).Byte(7).Byte(9)},
      {"war_effect", TFamilyBody(207).Byte(4).Byte(11)},
      {"war_god_effect", TFamilyBody(207).Byte(5).Byte(19)},
      {"war_markers_cleared", TFamilyBody(207).Byte(6)},
      {"war_marked_player", TFamilyBody(207).Byte(7).Long(5555)},
      {"special_cells", TFamilyBody(25).Word(4).Word(9).Word(5).Word(6)},
      {"special_cell", TFamilyBody(26).Byte(1).Word(3).Word(8)},
      {"spot_added", TFamilyBody(48).Byte(1).Byte(2).Word(30)},
      {"spot_removed", TFamilyBody(49).Byte(1).Byte(2)},
      {"placement", TFamilyBody(55).Long(4321).Byte(3).Byte(4).Byte(7)},
      {"placement_taken", TFamilyBody(57).Byte(3).Byte(4)},
      {"placement_list", TFamilyBody(58).Byte(1).Byte(2).Byte(5).Byte(150).Byte(150).Byte(6)},
      {"placement_cleared", TFamilyBody(60).Byte(1).Byte(2)},
      {"siege_objects", TFamilyBody(72).Byte(2).Long(200000007).Long(0).Long(200100008).Long(12)},
      {"siege_durability", TFamilyBody(73).Long(200000007).Long(0).Long(200200009).Long(-1)},
      {"pair_table", pairs},
      {"free_markers", TFamilyBody(201).Byte(1).Byte(2).Byte(3).Byte(4)},
      {"battle_marker", TFamilyBody(202).Byte(0).Byte(5).Byte(6)},
      {"event_flags", TFamilyBody(98).Byte(0).Byte(19).Byte(5)},
      {"event_display", TFamilyBody(99).Byte(1)},
      {"counter_event", TFamilyBody(100).Byte(2).Byte(5).Byte(2)},
      {"counter_reset", TFamilyBody(100).Byte(0)},
      {"event_npcs",
       TFamilyBody(101).Word(2).Word(41000).Word(50).Word(60).Byte(1).Word(41000).Word(50).Word(60).Byte(2)},
      {"counter", TFamilyBody(102).Word(300)},
      {"counter_gate", TFamilyBody(103).Byte(4).Byte(1)},
      {"npc_event_bytes", TFamilyBody(104).Word(1).Word(41000).Word(50).Word(60).Byte(8)},
      {"event_values", TFamilyBody(110).Long(1).Long(-2).Long(3).Byte(4).Byte(1).Byte(2)},
      {"event_switches", TFamilyBody(111).Byte(0).Byte(1)},
      {"roaming_npcs",
       TFamilyBody(112).Long(60234).Word(200).Word(180).Byte(1).Long(60235).Word(1).Word(1).Byte(2)},
      {"scene_effect_finished", TFamilyBody(113)},
      {"command_words", TFamilyBody(116).Word(7).Word(8).Word(9)},
      {"panel_byte", TFamilyBody(117).Byte(6)},
      {"kill_total", TFamilyBody(121).Byte(12)},
      {"score_grade", TFamilyBody(122).Byte(2)},
      {"score_total", TFamilyBody(123).Word(900)},
      {"spot_game", TFamilyBody(124).Byte(1)},
      {"spots_found", TFamilyBody(125).Byte(3).Byte(4).Byte(3).Byte(4)},
      {"spot_cleared", TFamilyBody(126).Byte(3).Byte(4)},
      {"spot_table_b", TFamilyBody(127).Byte(2).Byte(2)},
      {"spot_table_c", TFamilyBody(128).Byte(1).Byte(1)},
      {"spot_round_ended", TFamilyBody(129)},
      {"boss_notice_1", TFamilyBody(133)},
      {"boss_spots", TFamilyBody(134).Byte(7).Byte(8)},
      {"boss_notice_4", TFamilyBody(135)},
      {"boss_notice_2", TFamilyBody(136)},
      {"boss_spots_second", TFamilyBody(137).Byte(7).Byte(8)},
      {"second_stamp", TFamilyBody(138)},
      {"boss_notice_5", TFamilyBody(140)},
      {"boss_notice_3", TFamilyBody(141)},
      {"beast_notice_first", TFamilyBody(142)},
      {"beast_notice_last", TFamilyBody(148)},
      {"stage_flag", TFamilyBody(173).Byte(18)},
      {"event_stage", TFamilyBody(174).Byte(2)},
      {"mini_game", TFamilyBody(180).Word(1).Word(7).Word(2)},
      {"boss_invincible", TFamilyBody(181)},
      {"boss_invincible_end", TFamilyBody(182)},
      {"map_switch_183", TFamilyBody(183).Byte(1)},
      {"map_switch_185", TFamilyBody(185).Byte(2)},
      {"map_switch_198", TFamilyBody(198).Byte(1)},
      {"map_switch_203", TFamilyBody(203).Byte(1)},
      {"map_switch_205", TFamilyBody(205).Byte(2)},
      {"map_switch_213", TFamilyBody(213).Byte(1)},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const TContestBattleSeed& seed : bodies) {
    // The prefix keeps these names apart from those of the other seed groups. It is made a
    // std::string first because two C strings cannot be joined with +.
    const std::string name = std::string("contest_battles_") + seed.name;
    seeds.push_back(OneMessageSeed(name, 169, seed.body.Bytes()));
    // The size counts the sub-code, so 1 means a body without fields, such as "player_cool_downs".
    // Cutting that would remove the sub-code itself, and the bare form would repeat the whole
    // body.
    if (seed.body.Size() <= 1) continue;
    // Drops the last byte, so the final field is incomplete: "guardians" keeps its first record, 7
    // and 1, but its second loses the closing 2. With a single one-byte field, as in "event_mark",
    // only the sub-code is left and this seed has the same bytes as the bare one.
    seeds.push_back(OneMessageSeed(name + "_cut", 169, seed.body.Cut(1)));
    // Keeps the sub-code and drops every field, which covers a reader that finds nothing where its
    // first field should be.
    seeds.push_back(OneMessageSeed(name + "_bare", 169, seed.body.Empty()));
  }
  return seeds;
}

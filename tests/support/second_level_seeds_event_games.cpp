// Seeds of the server's event message (50: the cross-server lobby, slot machines, key boxes, the poke game,
// contest history and flash pictures): whole bodies, bodies cut short and the sub-code alone.
#include "support/event_record_writers.h"
#include "support/family_body.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> EventGameSeeds() {
  std::vector<ServerMessageSeed> seeds;
  // Unlike a fixed one-byte cut, the length to remove is chosen per call, so a cut can end inside
  // a chosen record or text. No size is checked here, which is why sub-codes without fields are
  // pushed directly instead.
  const auto add = [&seeds](const std::string& name, const TFamilyBody& body, size_t cut) {
    seeds.push_back(OneMessageSeed("event_games_" + name, 50, body.Bytes()));
    seeds.push_back(OneMessageSeed("event_games_" + name + "_cut", 50, body.Cut(cut)));
    seeds.push_back(OneMessageSeed("event_games_" + name + "_empty", 50, body.Empty()));
  };
  // The lobby: a table taken, seats, tables created and closed, lists, rankings, titles and arts.
  LobbyTableFixture table{.ownerId = 4321, .ownerName = "boss", .gameName = "game", .playerCount = 2};
  // Must be set before the record is built in the next statement. Two seats agree with the player
  // count of 2, and the first belongs to the owner, 4321.
  table.seats = {{4321, 1, 0, 0}, {7001, 1, 1, 1}};
  add("47_table", TFamilyBody(47).Raw(LobbyTableRecord(table)), 1);
  // These five sub-codes share one layout, an id and a byte, so one loop serves them; the number
  // in the name keeps the seeds distinct.
  for (const uint8_t subCode : {48, 49, 52, 60, 61})
    add(std::to_string(subCode) + "_seat", TFamilyBody(subCode).Long(7001).Byte(2), 1);
  // Repeats the layout of 48 with 17 in place of 2, to try a much higher last byte.
  add("48_seat_17", TFamilyBody(48).Long(7001).Byte(17), 1);
  add("50_open", TFamilyBody(50).Long(0).Byte(2).Byte(1), 1);
  add("51_camp", TFamilyBody(51).Byte(2).Byte(2), 1);
  add("53_rule", TFamilyBody(53).Byte(11), 1);
  add("54_created", TFamilyBody(54).Long(4321).Byte(1).Text("my game name is long"), 5);
  add("54_failed", TFamilyBody(54).Long(4321).Byte(2), 1);
  add("55_closed", TFamilyBody(55).Long(4321), 1);
  add("56_persons",
      TFamilyBody(56)
          .Word(2)
          .Raw(LobbyPersonRecord(7001, 1, 2, 3, 5, "far"))
          .Raw(LobbyPersonRecord(4321, 4, 5, 6, 250, "me")),
      7);
  // The count claims 60000 records but one follows, so a reader that trusts the count would run
  // past the end of the body.
  add("56_count_past_body", TFamilyBody(56).Word(60000).Raw(LobbyPersonRecord(7001, 1, 2, 3, 5, "far")), 1);
  add("57_list",
      TFamilyBody(57)
          .Word(3)
          .Raw(LobbyListRecord(4321, "boss", "game", 1, 16))
          .Raw(LobbyListRecord(7001, "x", "y", 2, 8)),
      3);
  // No count precedes these two records, unlike those of 56. Cutting three bytes leaves the first
  // record whole and the second incomplete.
  add("58_scores", TFamilyBody(58).Raw(LobbyScoreRecord(7001, 1, 2, 3)).Raw(LobbyScoreRecord(4321, 4, 5, 6)),
      3);
  TFamilyBody ranking(59);
  // Not the number of records: three follow.
  ranking.Word(201);
  for (int32_t i = 1; i <= 3; ++i) ranking.Raw(LobbyRankingRecord(i, "p"));
  add("59_ranking", ranking, 20);
  add("63_titles",
      TFamilyBody(63).Word(7).Word(0).Raw(ServerTitleRecord("title")).Raw(ServerTitleRecord("other")), 4);
  add("64_arts",
      TFamilyBody(64).Word(7).Word(0).Raw(ServerArtRecord(10001, "art")).Raw(ServerArtRecord(9000, "no")),
      10);
  add("65_counts", TFamilyBody(65).Long(4321).Byte(3).Byte(16), 1);
  add("68_query", TFamilyBody(68).Word(2).Raw(LobbyRankingRecord(1, "q")).Raw(LobbyRankingRecord(2, "r")),
      30);
  // The slot machines, the poke board, the key boxes and their ranking.
  add("96_opened", TFamilyBody(96).Byte(1), 1);
  add("97_prize", TFamilyBody(97).Word(5000), 1);
  add("98_stake", TFamilyBody(98).Word(0).Byte(2), 1);
  // The cut removes the final 1 and 49 of the 99 zeros, so the body ends halfway through the block
  // with 50 zeros left.
  add("101_board", TFamilyBody(101).Word(7).Long(55).Zeros(99).Byte(1), 50);
  add("102_counters", TFamilyBody(102).Word(0).Long(55).Byte(3).Byte(4).Byte(1).Byte(2).Byte(3), 1);
  // Same layout as "102_counters", with 200 and 0 where that one has 3 and 4.
  add("102_off_board", TFamilyBody(102).Word(0).Long(55).Byte(200).Byte(0).Byte(1).Byte(2).Byte(3), 1);
  add("103_result", TFamilyBody(103).Word(0).Long(55).Byte(10).Byte(10).Byte(4).Word(5000).Byte(2), 1);
  // Carries 54, while the board seed of 101 and the other result carry 55, so it refers to a
  // different board.
  add("103_old_board", TFamilyBody(103).Word(0).Long(54).Byte(1).Byte(1).Byte(2).Word(0).Byte(0), 1);
  // Pushed directly because 104 has no fields to cut or leave out.
  seeds.push_back(OneMessageSeed("event_games_104_ended", 50, TFamilyBody(104).Bytes()));
  TFamilyBody reels(112);
  // Gives 23 records numbered 5001 to 5023. The sum is an int, hence the cast back to 16 bits.
  for (uint16_t i = 1; i <= 23; ++i) reels.Raw(ReelRecord(1, static_cast<uint16_t>(5000 + i), 1));
  add("112_reels", reels, 2);
  // Uses 5001, the number in the first reel record above, so the two seeds fit together.
  add("113_result", TFamilyBody(113).Byte(1).Word(5001).Byte(1), 1);
  TFamilyBody boxes(115);
  // Gives 19 records numbered 37201 to 37219; "116_box" below names the first of them.
  for (uint16_t i = 1; i <= 19; ++i) boxes.Raw(ReelRecord(2, static_cast<uint16_t>(37200 + i), 1));
  add("115_boxes", boxes, 3);
  add("116_box", TFamilyBody(116).Byte(2).Word(37201).Byte(10), 1);
  seeds.push_back(OneMessageSeed("event_games_119_stake", 50, TFamilyBody(119).Bytes()));
  add("120_ranking",
      TFamilyBody(120)
          .Word(9)
          .Raw(BoxRankingRecord(40, "top", "srv"))
          .Raw(BoxRankingRecord(30, "next", "srv")),
      11);
  // The contest history pop-up and the flash pictures.
  add("86_notice", TFamilyBody(86).Byte(1).Double(39512.5).Text("notice"), 10);
  // The byte after sub-code 86 differs for each layout: 1 goes with a number and a text, 2 with a
  // list of counted texts, 3 with two words and two counted texts.
  add("86_list", TFamilyBody(86).Byte(2).Counted("one").Counted("two"), 2);
  add("86_results", TFamilyBody(86).Byte(3).Word(5).Word(4).Counted("A").Counted("B"), 1);
  // After the id come three pairs of a word and a long: 7 with 60, 0 with 0, and 9 with 5. The
  // zero pair sits in the middle, so a reader that stops there misses the third.
  add("130_three", TFamilyBody(130).Byte(1).Long(4321).Word(7).Long(60).Word(0).Long(0).Word(9).Long(5), 3);
  add("130_gained", TFamilyBody(130).Byte(2).Long(4321).Word(7).Long(30), 2);
  add("130_removed", TFamilyBody(130).Byte(3).Long(4321).Word(7), 1);
  // A negative long, -5, for the same id and word as the seeds above, to cover signed reading of
  // the amount.
  add("130_negative", TFamilyBody(130).Byte(4).Long(4321).Word(7).Long(-5), 1);
  return seeds;
}

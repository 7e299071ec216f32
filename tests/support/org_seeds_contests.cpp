// Seeds of the server messages of contest queries, prize choice, NPC-team contests: the query replies
// 169/5 and 8 of each reply kind, the histories 169/6, 9 and 20, the prize invitation 169/7, the NPC-team
// pages 169/14-19 and the team table 169/21-24, each whole, cut short by one byte and as the sub-code
// alone; with a NaN date, a name that runs past the end and more than ten team records.
#include <limits>

#include "support/family_body.h"
#include "support/second_level_seeds.h"

namespace {

// A name as the contest replies carry it: a length byte and the text.
std::string ContestSeedName(const std::string& text) {
  return std::string(1, static_cast<char>(text.size())) + text;
}

}  // namespace

std::vector<ServerMessageSeed> ContestWindowSeeds() {
  const double day = 46372.5;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<std::pair<std::string, TFamilyBody>> bodies = {
      {"own_schedule", TFamilyBody(5).Byte(0).Byte(1).Text(ContestSeedName("Li")).Double(day).Double(0)},
      {"player_schedule",
       TFamilyBody(5).Byte(0).Byte(2).Text(ContestSeedName("Wu")).Double(day).Text("Zhao")},
      {"top_eight", TFamilyBody(5).Byte(0).Byte(3).Text(ContestSeedName("A") + ContestSeedName("B"))},
      {"results", TFamilyBody(5).Byte(0).Byte(4).Text(ContestSeedName("Wu")).Byte(3).Byte(1).Byte(2).Byte(0)},
      {"nan_date", TFamilyBody(5).Byte(0).Byte(1).Text(ContestSeedName("Li")).Double(nan)},
      {"history", TFamilyBody(6).Word(5).Word(4).Text(ContestSeedName("A") + ContestSeedName("B"))},
      {"prize_kind_1", TFamilyBody(7).Byte(1).Byte(0)},
      {"prize_ids",
       TFamilyBody(7).Byte(2).Byte(0).Word(12170).Word(50000).Word(11173).Word(12172).Word(14090)},
      {"prize_kind_9", TFamilyBody(7).Byte(9).Byte(0).Word(12170)},
      {"school_schedule", TFamilyBody(8).Word(15).Byte(1).Text(ContestSeedName("Li")).Double(-1)},
      {"school_results",
       TFamilyBody(8).Word(15).Byte(3).Text(ContestSeedName("Wu")).Byte(200).Byte(255).Byte(200).Byte(255)},
      {"school_history",
       TFamilyBody(9).Word(23).Word(5).Word(4).Text(ContestSeedName("A") + ContestSeedName("B"))},
      {"team_schedule",
       TFamilyBody(14).Text(ContestSeedName("Tigers")).Double(day).Text(ContestSeedName("A"))},
      {"other_schedule",
       TFamilyBody(15).Text(ContestSeedName("Tigers")).Double(nan).Text(ContestSeedName("A"))},
      {"team_top_eight", TFamilyBody(16).Text(ContestSeedName("A") + ContestSeedName("B"))},
      {"team_results", TFamilyBody(17).Text(ContestSeedName("Tigers")).Byte(2).Byte(1).Byte(1).Byte(0)},
      {"team_members", TFamilyBody(18).Text(ContestSeedName("A") + "\x09" + "B")},
      {"team_roster", TFamilyBody(19).Text(ContestSeedName("A"))},
      {"team_history", TFamilyBody(20).Word(3).Word(2).Text(ContestSeedName("A"))},
      {"team_table", TFamilyBody(21).Long(77).Byte(4).Long(0).Byte(0)},
      {"team_changes", TFamilyBody(22).Long(77).Byte(12).Long(424242).Byte(1)},
      {"role_taken", TFamilyBody(23).Byte(37)},
      {"team_reset", TFamilyBody(24).Byte(0).Long(77).Byte(2)},
  };
  TFamilyBody crowd(21);
  for (int32_t id = 1; id <= 12; ++id) crowd.Long(id).Byte(static_cast<uint8_t>(id));
  bodies.emplace_back("team_crowd", crowd);
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, body] : bodies) {
    seeds.push_back(OneMessageSeed("contest_windows_" + name, 169, body.Bytes()));
    seeds.push_back(OneMessageSeed("contest_windows_" + name + "_short", 169, body.Cut(1)));
    seeds.push_back(OneMessageSeed("contest_windows_" + name + "_subcode", 169, body.Empty()));
  }
  return seeds;
}

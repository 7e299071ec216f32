// Seeds of the server messages of the faction command window, status and duties: the founding (191/1,
// the apprentices' support asked 38, the votes 39), the rules (6, 1570 bytes), the status reply (7, with a
// member list, and one whose leader name claims more than its field), the feature value set (18), the
// feature window (20) and the journal (27, 1755 bytes); each whole, cut short by one byte and as the
// sub-code alone.
#include "support/faction_bodies.h"
#include "support/second_level_seeds.h"

namespace {

void AddFactionSeed(std::vector<ServerMessageSeed>& seeds, const std::string& name, const TFamilyBody& body) {
  seeds.push_back(OneMessageSeed("factions_" + name, 191, body.Bytes()));
  seeds.push_back(OneMessageSeed("factions_" + name + "_short", 191, body.Cut(1)));
  seeds.push_back(OneMessageSeed("factions_" + name + "_subcode", 191, body.Empty()));
}

}  // namespace

std::vector<ServerMessageSeed> FactionSeeds() {
  FactionStatusFixture status;
  status.leader = "leader";
  status.name = "Tigers";
  status.memberCount = 2;
  status.mergeVotes = 1;
  status.mergeState = 1;
  status.holders[0] = "mate";
  status.members = {{"mate", "t1", 1}, {"novice", "", 0}};
  FactionStatusFixture overlong;
  overlong.leader = std::string(16, 'L');
  overlong.leaderLength = 200;
  overlong.entryCount = 5;
  overlong.members = {{"mate", "t1", 1}};
  std::vector<ServerMessageSeed> seeds;
  AddFactionSeed(seeds, "founded", TFamilyBody(1).Long(600).Word(300).Byte(3).Text("Tigers"));
  AddFactionSeed(seeds, "rules", TFamilyBody(6).Zeros(1570));
  AddFactionSeed(seeds, "status", FactionStatusBody(status));
  AddFactionSeed(seeds, "status_overlong", FactionStatusBody(overlong));
  AddFactionSeed(seeds, "feature_value", TFamilyBody(18).Byte(1));
  AddFactionSeed(seeds, "feature_window", TFamilyBody(20).Zeros(40));
  AddFactionSeed(seeds, "journal", TFamilyBody(27).Zeros(1755));
  AddFactionSeed(seeds, "support_asked", TFamilyBody(38).Long(601));
  AddFactionSeed(seeds, "founding_votes", TFamilyBody(39).Word(10));
  return seeds;
}

// Seeds of message 169's contest entries: sign-ups, queries, histories, prizes, rewards, duels, rings,
// summons, hero duels and horse races, each whole, cut short and as its sub-code alone.
#include "support/family_body.h"
#include "support/second_level_seeds.h"

namespace {

constexpr uint8_t kContestSeedType = 169;

}  // namespace

// Sends nearly all bodies through one helper that adds the variants. The few pushed directly at
// the end and for "scripted_battle" exist only in their whole form.
std::vector<ServerMessageSeed> ContestEntrySeeds() {
  std::vector<ServerMessageSeed> seeds;
  // Captures the result vector by reference, so each call appends to it in order. The body may be
  // a temporary, since it lives until the call returns.
  const auto add = [&seeds](const char* name, const TFamilyBody& body) {
    const std::string prefix = std::string("entries_") + name;
    seeds.push_back(OneMessageSeed(prefix, kContestSeedType, body.Bytes()));
    // Needs at least two bytes after the sub-code. For "team_signup" (12, 5) a cut would leave
    // just 12, which is what the bare seed already holds; "signup" (3, 0, 2) is cut to 3, 0.
    if (body.Size() > 2) seeds.push_back(OneMessageSeed(prefix + "_cut", kContestSeedType, body.Cut(1)));
    // Added without a size check, so a body passed in here should have at least one field;
    // otherwise this seed would repeat the whole one.
    seeds.push_back(OneMessageSeed(prefix + "_bare", kContestSeedType, body.Empty()));
  };
  add("signup", TFamilyBody(3).Byte(0).Byte(2));
  add("cancel", TFamilyBody(4).Byte(0).Byte(2));
  add("query_page", TFamilyBody(5).Byte(0).Byte(1).Counted("rival").Double(46000.5));
  add("history", TFamilyBody(6).Word(4).Word(4).Text("history"));
  add("prize", TFamilyBody(7).Byte(1).Byte(1).Word(101).Word(102).Word(103));
  add("faction_page", TFamilyBody(8).Word(7).Byte(3).Counted("team").Byte(1).Byte(2));
  add("faction_history", TFamilyBody(9).Word(2).Word(3).Word(1).Text("history"));
  add("team_signup", TFamilyBody(12).Byte(5));
  add("team_deletion", TFamilyBody(13).Byte(2));
  add("npc_team_page", TFamilyBody(16).Counted("first").Counted("second"));
  add("npc_team_history", TFamilyBody(20).Word(5).Word(2).Counted("first").Counted("second"));
  add("hero_participants", TFamilyBody(21).Long(501).Byte(3).Long(502).Byte(4));
  add("hero_changes", TFamilyBody(22).Long(501).Byte(9));
  add("hero_taken", TFamilyBody(23).Byte(36));
  add("hero_reset", TFamilyBody(24).Byte(0).Long(501).Byte(2));
  add("single_duel", TFamilyBody(33).Long(501));
  add("duel_answer", TFamilyBody(34).Long(501).Byte(1));
  add("team_duel", TFamilyBody(35).Long(501));
  add("challenge_answer", TFamilyBody(36).Long(501).Byte(9));
  add("wrong_time", TFamilyBody(39).Double(46372.25));
  add("reward", TFamilyBody(44).Long(1000).Long(50).Word(101).Byte(2).Word(102).Byte(1));
  add("horses_resting", TFamilyBody(80).Double(46372.25));
  TFamilyBody field(81);
  // Writes seven entries of an id and two bytes. The ids run from 501 to 507, except that the
  // fourth is 100000001, so both id ranges occur in one field; the last byte counts the entries
  // from 1 to 7.
  for (int n = 1; n <= 7; ++n)
    field.Long(n == 4 ? 100000001 : 500 + n).Byte(5).Byte(static_cast<uint32_t>(n));
  add("race_field", field);
  add("race_value", TFamilyBody(82).Byte(4));
  add("race_start", TFamilyBody(83).Byte(1));
  add("race_speed", TFamilyBody(84).Long(501).Byte(8));
  add("race_leaders", TFamilyBody(85).Long(501).Long(100000001).Long(502).Byte(2));
  add("racer_move", TFamilyBody(86).Long(501).Word(100).Word(200).Word(110).Word(210));
  add("ring_offer", TFamilyBody(90).Long(501).Word(23045));
  add("ring_answer", TFamilyBody(91).Long(501).Byte(1));
  add("summons", TFamilyBody(92).Long(501));
  add("summons_answer", TFamilyBody(93).Long(501).Byte(3));
  // Bypasses the helper because 115 is sent without fields, and a bare variant would be identical.
  seeds.push_back(OneMessageSeed("entries_scripted_battle", kContestSeedType, TFamilyBody(115).Bytes()));
  // A date far outside the calendar and a participant list past the ten slots.
  seeds.push_back(
      OneMessageSeed("entries_wrong_time_huge", kContestSeedType, TFamilyBody(71).Double(1e300).Bytes()));
  TFamilyBody crowd(21);
  // Eleven entries, ids 600 to 610, in the same id-and-byte layout as "hero_participants": one
  // more than the ten slots, so the last entry tests the limit.
  for (int n = 0; n < 11; ++n) crowd.Long(600 + n).Byte(1);
  seeds.push_back(OneMessageSeed("entries_hero_crowd", kContestSeedType, crowd.Bytes()));
  return seeds;
}

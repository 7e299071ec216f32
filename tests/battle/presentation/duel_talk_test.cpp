// The duel's pre-battle talk and the school tables: the speakers and lines by school, the talk of kind 9,
// and kind 6's talk for every pairing of schools.
#include "battle/presentation/duel_talk.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "battle/fight_state.h"

namespace {

TEST(DuelTalk, SchoolsHaveTheirSpeakersLinesAndNames) {
  // `different` is the line a speaker uses against another school and `same` the one against his
  // own. Schools 25, 37, 52 and 55 use 42224 for both.
  struct Case {
    int32_t school, speaker, different, same;
  };
  for (const Case c :
       {Case{10, 10002, 42211, 42223}, Case{12, 12002, 42213, 42225}, Case{15, 15001, 42214, 42226},
        Case{23, 23005, 42216, 42228}, Case{25, 25002, 42224, 42224}, Case{36, 36001, 42221, 42233},
        Case{37, 37001, 42224, 42224}, Case{52, 52001, 42224, 42224}, Case{55, 55001, 42224, 42224},
        Case{9, 0, 0, 0}, Case{38, 0, 0, 0}, Case{51, 0, 0, 0}, Case{56, 0, 0, 0}, Case{-10, 0, 0, 0}}) {
    EXPECT_EQ(SchoolSpeaker(c.school), c.speaker) << c.school;
    EXPECT_EQ(SchoolLine(c.school, false), c.different) << c.school;
    EXPECT_EQ(SchoolLine(c.school, true), c.same) << c.school;
    EXPECT_EQ(SchoolName(c.school).empty(), c.speaker == 0) << c.school;
  }
  EXPECT_NE(SchoolName(10), SchoolName(11));
  EXPECT_NE(SchoolName(55), SchoolName(37));
}

TEST(DuelTalk, CombatantsTakeTheSchoolOfTheirNpcRecordOrPlayerRecord) {
  // Each source answers with a different school, so a result shows which one was asked. School 45
  // has no table entry, which makes 70003 the case for the kept name.
  const TDuelSchools schools{
      .PersonSchool = [](int32_t n) { return n == 70002   ? 23
                                             : n == 70003 ? 45
                                                          : 0; },
      .PersonSchoolName = [](int32_t n) { return n == 70003 ? std::string("X") : std::string(); },
      .NpcSchool = [](int32_t index) { return index == 7 ? 12 : 0; },
      .OwnId = 70001,
      .OwnSchool = 15};
  EXPECT_EQ(SchoolOfCombatant(schools, 100700001, 7), 12);  // an NPC: its record's school byte
  EXPECT_EQ(SchoolOfCombatant(schools, 100700001, 8), 0);
  // Index 7 would give 12 and PersonSchool gives 0 for this number, so 15 can come from OwnSchool
  // alone.
  EXPECT_EQ(SchoolOfCombatant(schools, 70001, 7), 15);      // the own role
  EXPECT_EQ(SpeakerOfCombatant(schools, 70002, 0), 23005);  // a person of the scene
  EXPECT_EQ(LineOfCombatant(schools, 70002, 0, true), 42228);
  EXPECT_EQ(SchoolOfCombatant(schools, 70009, 0), 0);  // not in the scene
  EXPECT_EQ(SchoolNameOfCombatant(schools, 70002, 0), SchoolName(23));
  EXPECT_EQ(SchoolNameOfCombatant(schools, 70003, 0), "X");  // a school outside the table: the kept name
  EXPECT_EQ(SchoolNameOfCombatant(schools, 70009, 0), "");
}

// Sets up a kind 6 duel between two combatants on opposite sides; the person lookup reads
// `schools` when it is called, so a test can change the map between talks.
struct DuelTalkFixture : ::testing::Test {
  static constexpr int32_t kOwn = 70001, kOther = 70002;
  std::unique_ptr<TQM_Fight> fight = std::make_unique<TQM_Fight>();
  std::map<int32_t, int32_t> schools;

  void SetUp() override {
    fight->WarKind = 6;
    fight->CampOneCount = 2;
    fight->CampOne[0] = Human{};
    fight->CampOne[0].InUse = 1;
    fight->CampOne[0].Number = kOwn;
    fight->CampOne[0].Side = 1;
    fight->CampOne[1].InUse = 1;
    fight->CampOne[1].Number = kOther;
    fight->CampOne[1].Side = 2;
  }
  // Builds the talk for one pairing of schools and returns it as (speaker, text) pairs, with the
  // narrator as -1.
  std::vector<std::pair<int32_t, int32_t>> Talk(int32_t own, int32_t other) {
    schools = {{kOwn, own}, {kOther, other}};
    SetTalkForDuel(*fight, {.PersonSchool = [this](int32_t n) { return schools.count(n) ? schools[n] : 0; },
                            .OwnId = kOwn,
                            .OwnSchool = own});
    std::vector<std::pair<int32_t, int32_t>> lines;
    for (const auto& entry : fight->StoryScript) {
      lines.emplace_back(entry.Speaker == kNarrator ? -1 : entry.Speaker, entry.TextId);
      // Speaker 0 ends the script. The pair is added before the loop stops, so every expected list
      // closes with {0, 0} and leftovers from a longer, earlier talk are not compared.
      if (entry.Speaker == 0) break;
    }
    return lines;
  }
};

TEST_F(DuelTalkFixture, KindSixTalksByBothSchoolsAndClosesWithTheNarrator) {
  using Lines = std::vector<std::pair<int32_t, int32_t>>;
  // Equal schools use their `same` lines and the narrator's 42234; unequal ones use the
  // `different` lines and 42222.
  EXPECT_EQ(Talk(15, 15), (Lines{{15001, 42226}, {15001, 42226}, {-1, 42234}, {0, 0}}));
  EXPECT_EQ(Talk(10, 0), (Lines{{10002, 42211}, {-1, 42222}, {0, 0}}));
  EXPECT_EQ(Talk(0, 23), (Lines{{23005, 42216}, {-1, 42222}, {0, 0}}));
  // The opponent speaks before the own role: 12's line comes first, then 10's.
  EXPECT_EQ(Talk(10, 12), (Lines{{12002, 42213}, {10002, 42211}, {-1, 42222}, {0, 0}}));
  // Two combatants without a school count as equal, hence 42234 with no spoken line before it.
  EXPECT_EQ(Talk(0, 0), (Lines{{-1, 42234}, {0, 0}}));
  // A school outside the tables speaks no line (its speaker would end the talk).
  EXPECT_EQ(Talk(45, 0), (Lines{{-1, 42222}, {0, 0}}));
}

TEST_F(DuelTalkFixture, TheFirstOpponentInTheListIsNotedAndTheLastOneSpeaks) {
  // Own side, not in use, no person number: none of these is an opponent.
  fight->CampOneCount = 6;
  // Entry 1 is on the own side, entry 2 is not in use and entry 3 has number 0, which leaves 4 and
  // 5 as opponents.
  fight->CampOne[1].Side = 1;
  fight->CampOne[2].Side = 2;
  fight->CampOne[3].InUse = 1;
  fight->CampOne[3].Side = 2;
  fight->CampOne[4].InUse = 1;
  fight->CampOne[4].Number = kOther;
  fight->CampOne[4].Side = 2;
  fight->CampOne[5].InUse = 1;
  fight->CampOne[5].Number = 70003;
  fight->CampOne[5].Side = 2;
  schools = {{kOwn, 0}, {kOther, 12}, {70003, 23}};
  SetTalkForDuel(*fight, {.PersonSchool = [this](int32_t n) { return schools.count(n) ? schools[n] : 0; },
                          .OwnId = kOwn});
  EXPECT_EQ(fight->OpponentIndex, 4);
  // 23005 speaks for school 23, that of entry 5, although the noted index is 4. The own role has
  // no school here, so the opponent's line opens the script.
  EXPECT_EQ(fight->StoryScript[0].Speaker, 23005);
  // Without an opponent the index is none again.
  fight->CampOne[4].Side = 1;
  fight->CampOne[5].InUse = 0;
  SetTalkForDuel(*fight, {.OwnId = kOwn});
  // The previous call left 4 here, so -1 shows that the index is reset on each call and not merely
  // left unset.
  EXPECT_EQ(fight->OpponentIndex, -1);
}

TEST_F(DuelTalkFixture, KindNineHasItsTwoLinesAndOtherKindsKeepTheirTalk) {
  fight->WarKind = 9;
  // Empty school data is enough, as kind 9's lines do not depend on the combatants.
  SetTalkForDuel(*fight, {});
  EXPECT_EQ(fight->StoryScript[0].Speaker, kNarrator);
  EXPECT_EQ(fight->StoryScript[0].TextId, 50475);
  EXPECT_EQ(fight->StoryScript[1].Speaker, 38520);
  EXPECT_EQ(fight->StoryScript[1].TextId, 50476);
  EXPECT_EQ(fight->StoryScript[2].Speaker, 0);
  fight->WarKind = 3;
  SetTalkForDuel(*fight, {});
  // The script still holds kind 9's second speaker, so a call for kind 3 neither clears nor
  // rewrites it.
  EXPECT_EQ(fight->StoryScript[1].Speaker, 38520);
}

}  // namespace

// The outcome judge: which result each rule sets, and when (on the fake clock) a result is reported
// with 229 or 230, or never.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_sender.h"
#include "battle/camp_rules.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/outcome_judge.h"
#include "battle_code_recorder.h"
#include "platform/clock.h"
#include "support/null_fight_surroundings.h"
#include "support/scoped_global.h"

namespace {

// Builds small battles by hand, runs the outcome judge on them and reads back the result code and
// the codes sent. The fixture puts the own person in camp one, and the tests then add fighters,
// rule bytes and elapsed time. A judgement needs the fighter list and side counts rebuilt first,
// which the JudgeNow helper does before it raises the request flag. A pending result such as 22
// becomes 1022 once reported. The clock, recorder and surroundings belong to the fixture and
// outlive the fights that SetUp creates, so their contents carry over between battles inside one
// test.
constexpr int32_t kJudgeOwnId = 8101;

class JudgeSurroundings : public TNullFightSurroundings {
 public:
  int32_t OwnPersonKind() override { return personKind; }
  void SendContestCmd(uint8_t subCode, const std::string& fields) override {
    // to_string widens the uint8_t to int, so sub-code 17 with empty fields is stored as the text
    // "17:", not as a control character.
    contests.push_back(std::to_string(subCode) + ":" + fields);
  }
  int32_t personKind = 0;
  std::vector<std::string> contests;
};

class OutcomeJudgeTest : public ::testing::Test {
 protected:
  // Some tests call this again to start a fresh battle. It replaces the fight but does not clear
  // codes_, around_ or the time already on clock_.
  void SetUp() override {
    SetClockSource(&clock_);
    fight_ = std::make_unique<TQM_Fight>();
    BattleSendSource = &codes_;
    fight_->WarKind = 1;
    Person(0, kJudgeOwnId, 1);
    fight_->CampOneCount = 1;
  }
  void TearDown() override {
    BattleSendSource = nullptr;
    fight_.reset();
    SetClockSource(nullptr);
  }

  // Leaves CampOneCount alone, so the caller must raise it when adding a slot. The reference
  // points into the current fight and dangles after the next SetUp or TearDown.
  Human& Person(int32_t slot, int32_t id, uint8_t side) {
    Human& h = fight_->CampOne[static_cast<size_t>(slot)];
    h.InUse = 1;
    h.Id = h.Number = id;
    h.Life = 100;
    h.Side = side;
    h.Placed = 1;
    return h;
  }
  Human& Npc(int32_t slot, int32_t number, uint8_t side) {
    Human& h = fight_->CampTwo[static_cast<size_t>(slot)];
    h.InUse = 1;
    h.Id = NpcFighterId(slot, number);
    h.Number = number;
    h.Life = 100;
    h.Side = side;
    // The count covers slots up to the highest one used: slot 1 gives 2, and filling slot 0
    // afterwards keeps it at 2.
    fight_->CampTwoCount = static_cast<uint8_t>(std::max<int32_t>(fight_->CampTwoCount, slot + 1));
    return h;
  }
  // A second person on the own side: the battle is no longer fought alone.
  void AddCompanion() {
    Person(1, kJudgeOwnId + 1, 1);
    fight_->CampOneCount = 2;
  }
  // Stores the low byte first: 50001 is 0xC351, so 0x51 goes to at and 0xC3 to at + 1. Both
  // positions must lie inside the settings.
  void SetWord(size_t at, uint16_t value) {
    fight_->SceneBattleSettings[at] = static_cast<uint8_t>(value);
    fight_->SceneBattleSettings[at + 1] = static_cast<uint8_t>(value >> 8);
  }
  // One judgement at once, with the combined list and the side counts as the battle keeps them.
  void JudgeNow() {
    CollectFighters(*fight_);
    CountCampOneSides(*fight_);
    // The request lets the judgement run at once; without it the judge first waits for more than
    // five seconds to pass.
    fight_->JudgeNow = 1;
    JudgeOutcome(*fight_);
  }

  FakeClock clock_;
  JudgeSurroundings around_;
  ScopedGlobal<TFightSurroundings> aroundSlot_{FightSurroundings, &around_};
  BattleCodeRecorder codes_;
  std::unique_ptr<TQM_Fight> fight_;
};

// Settings bytes of the rule blocks.
constexpr size_t kJudgeOwnFall = 1, kJudgeNpcFallOne = 2, kJudgeSparMode = 16, kJudgeCountRule = 26;
// The camp-two block starts at 26 and holds its fallen-NPC word at the same offset as the first
// block: 26 + 2 = 28. Words take two bytes, so the time limit fills 31 and 32.
constexpr size_t kJudgeNpcFallTwo = 28, kJudgeTimeLimitTwo = 31;

TEST_F(OutcomeJudgeTest, ResultsAreReportedOnlyOnceTheyHaveStoodLongEnough) {
  struct Row {
    std::string name;
    std::function<void()> setup;
    uint16_t judged;  // after the first judgement
    uint32_t wait;    // before the second
    std::string sent;
    uint16_t final;
  };
  auto npcFallOne = [&] {
    SetWord(kJudgeNpcFallOne, 50001);
    // NPC 50002 stays up, so side 2 is not emptied and the 11 comes from the fall of the NPC named
    // in the settings.
    Npc(0, 50001, 2).Down = 1;
    Npc(1, 50002, 2);
  };
  auto otherSideEmptied = [&] {
    fight_->SceneBattleSettings[kJudgeCountRule] = 1;
    Npc(0, 50001, 2).Down = 1;
  };
  const Row rows[] = {
      // The result is set 10 s into the battle: its 15 s count from then.
      {"solo 11 at 14 s",
       [&] {
         npcFallOne();
         // The second judgement comes 24 s into the battle but 14 s after the result, so a wait
         // counted from the battle start would already have sent 229.
         clock_.Advance(10000);
       },
       11, 14000, "", 11},
      {"solo 11 at 15.001 s", npcFallOne, 11, 15001, "229(0,0)", 1011},
      {"solo 22 at 15.001 s", otherSideEmptied, 22, 15001, "229(0,0)", 1022},
      {"group 22 at 15.001 s",
       [&] {
         otherSideEmptied();
         AddCompanion();
       },
       22, 15001, "230(0,0)", 1022},
      {"group 11 is never reported",
       [&] {
         npcFallOne();
         AddCompanion();
       },
       11, 600000, "", 11},
      {"own fall in a group is never reported",
       [&] {
         fight_->SceneBattleSettings[kJudgeOwnFall] = 1;
         // The companion still stands, so side 1 is not emptied and the result is 1 rather than
         // 11.
         fight_->CampOne[0].Down = 1;
         AddCompanion();
       },
       1, 600000, "", 1},
      {"own side emptied gives 11",
       [&] {
         fight_->CampOne[0].Down = 1;
         Npc(0, 50001, 2);
       },
       11, 15001, "229(0,0)", 1011},
      {"camp-two block's fallen NPC gives 22",
       [&] {
         SetWord(kJudgeNpcFallTwo, 50002);
         Npc(0, 50002, 2).Down = 1;
         Npc(1, 50003, 2);
         AddCompanion();
       },
       22, 15001, "230(0,0)", 1022},
      {"spectator sees a side emptied",
       [&] {
         // The count rule byte stays 0 here, yet the emptied side still gives a result, and it is
         // 3 instead of 22.
         fight_->ViewMode = 6;
         Npc(0, 50001, 2).Down = 1;
         AddCompanion();
       },
       3, 15001, "230(0,0)", 1003},
      {"battle kind 14 leaves a group's 22 unsent",
       [&] {
         otherSideEmptied();
         AddCompanion();
         fight_->WarKind = 14;
       },
       22, 60000, "", 22},
      {"kind 29 turns 11 into 33, reported at once",
       [&] {
         // The first judgement both sends 230 and adds 1000. The second finds a reported result
         // and sends nothing more, so one code is expected.
         fight_->WarKind = 29;
         fight_->CampOne[0].Down = 1;
         fight_->SceneBattleSettings[kJudgeOwnFall] = 1;
       },
       1033, 0, "230(0,0)", 1033},
      {"silent hero kind of battle kind 19",
       [&] {
         fight_->WarKind = 19;
         around_.personKind = 17129;
         fight_->CampOne[0].Down = 1;
         Npc(0, 50001, 2);
       },
       11, 60000, "", 11},
      {"other hero kind of battle kind 19",
       [&] {
         fight_->WarKind = 19;
         around_.personKind = 17130;
         fight_->CampOne[0].Down = 1;
         Npc(0, 50001, 2);
       },
       11, 15001, "229(0,0)", 1011},
      {"no rules at all with spar mode 2",
       [&] {
         otherSideEmptied();
         fight_->SceneBattleSettings[kJudgeSparMode] = 2;
       },
       0, 60000, "", 0},
  };
  for (const Row& row : rows) {
    // The framework has already run SetUp once, and its own TearDown follows the one at the end of
    // the last row. Repeating either is harmless, as they only assign, reset and rebuild.
    SetUp();
    row.setup();
    JudgeNow();
    EXPECT_EQ(fight_->ResultCode, row.judged) << row.name;
    clock_.Advance(row.wait);
    JudgeNow();
    EXPECT_EQ(codes_.Joined(), row.sent) << row.name;
    EXPECT_EQ(fight_->ResultCode, row.final) << row.name;
    // The recorder survives the row, so without this the next row's Joined() would begin with this
    // row's codes.
    codes_.asked.clear();
    TearDown();
  }
}

TEST_F(OutcomeJudgeTest, JudgeWaitsFiveSecondsUnlessAskedAndNeverJudgesAReportedResult) {
  fight_->SceneBattleSettings[kJudgeCountRule] = 1;
  Npc(0, 50001, 2).Down = 1;
  CollectFighters(*fight_);
  // The limit is exclusive: at exactly 5000 ms the code stays 0, and one millisecond later the
  // judge sets 22.
  clock_.Advance(5000);
  JudgeOutcome(*fight_);
  EXPECT_EQ(fight_->ResultCode, 0);
  clock_.Advance(1);
  JudgeOutcome(*fight_);
  EXPECT_EQ(fight_->ResultCode, 22);

  fight_->ResultCode = 1022;
  JudgeNow();
  EXPECT_EQ(fight_->ResultCode, 1022);
  EXPECT_EQ(fight_->JudgeNow, 1);  // not even the request is taken
  EXPECT_EQ(codes_.Joined(), "");
}

TEST_F(OutcomeJudgeTest, LeaveClickOnAPendingResultReportsItAfterOneSecond) {
  fight_->SceneBattleSettings[kJudgeCountRule] = 1;
  Npc(0, 50001, 2).Down = 1;
  AddCompanion();
  JudgeNow();
  ASSERT_EQ(fight_->ResultCode, 22);
  // The click does not restart the wait. It turns 22 into 222 at 500 ms, and the report goes out
  // at 500 + 501 = 1001 ms after the 22 was set.
  clock_.Advance(500);
  fight_->LeaveRequested = 1;
  JudgeNow();
  EXPECT_EQ(fight_->ResultCode, 222);
  EXPECT_EQ(codes_.Joined(), "");
  clock_.Advance(501);
  JudgeNow();
  EXPECT_EQ(codes_.Joined(), "230(0,0)");
  EXPECT_EQ(fight_->ResultCode, 1222);
  EXPECT_EQ(fight_->LeaveRequested, 0);

  // In battle kind 13 a 222 stays unreported, and the leave request is used up.
  SetUp();
  fight_->WarKind = 13;
  fight_->ResultCode = 22;
  fight_->LeaveRequested = 1;
  // The same 1001 ms that released the report in the first battle, so the battle kind is what
  // holds this one back.
  clock_.Advance(1001);
  JudgeNow();
  EXPECT_EQ(fight_->ResultCode, 222);
  EXPECT_EQ(fight_->LeaveRequested, 0);
  EXPECT_EQ(codes_.Joined(), "230(0,0)");  // only the earlier battle's report
}

TEST_F(OutcomeJudgeTest, TheBattlesUncountedKindsAreCountedByTheJudgeWithTheStandingPieces) {
  struct Row {
    std::string name;
    int32_t warKind;
    bool ownDown;
    bool otherSideDown;  // with the count rule on
    int32_t standingPieces;
    uint16_t judged;
  };
  const Row rows[] = {
      {"kind 13: the other side emptied", 13, false, true, 0, 22},
      {"kind 11: the own side emptied", 11, true, false, 0, 11},
      {"kind 15: the towers hold the own side", 15, true, false, 2, 0},
      {"kind 15: no tower stands", 15, true, false, 0, 11},
      {"kind 5 keeps out of the side rules", 5, true, true, 0, 0},
  };
  for (const Row& r : rows) {
    SetUp();
    fight_->WarKind = r.warKind;
    fight_->StandingPieceCount = r.standingPieces;
    fight_->CampOne[0].Down = r.ownDown ? 1 : 0;
    // The NPC is present in all rows. Where it stands, side 2 is still held, and an emptied own
    // side can give 11 even with the count rule off.
    Npc(0, 50001, 2).Down = r.otherSideDown ? 1 : 0;
    fight_->SceneBattleSettings[kJudgeCountRule] = r.otherSideDown ? 1 : 0;
    JudgeNow();
    EXPECT_EQ(fight_->ResultCode, r.judged) << r.name;
    TearDown();
  }
}

TEST_F(OutcomeJudgeTest, TimeLimitsCountFromTheBattleStart) {
  // The limit is in seconds and must be exceeded: 20 gives no result at 20000 ms and 22 at 20001
  // ms, with nobody down.
  SetWord(kJudgeTimeLimitTwo, 20);
  AddCompanion();
  Npc(0, 50001, 2);
  clock_.Advance(20000);
  JudgeNow();
  EXPECT_EQ(fight_->ResultCode, 0);
  clock_.Advance(1);
  JudgeNow();
  EXPECT_EQ(fight_->ResultCode, 22);
}

TEST_F(OutcomeJudgeTest, FlagCellOfBattleKindElevenSendsTheContestMessage) {
  fight_->WarKind = 11;
  fight_->GoalPersonForSide1 = kJudgeOwnId;
  Human& own = fight_->CampOne[0];
  // Being on row 26, column 66 is not enough: the goal person must also be Placed, so the first
  // judgement leaves the result at 0.
  own.CellY = 26;
  own.CellX = 66;
  own.Placed = 0;  // still walking onto it
  JudgeNow();
  EXPECT_EQ(fight_->ResultCode, 0);
  own.Placed = 1;
  JudgeNow();
  EXPECT_EQ(fight_->ResultCode, 11);
  EXPECT_EQ(around_.contests, std::vector<std::string>{"17:"});
}

TEST_F(OutcomeJudgeTest, ResultOfTheOtherSideIsDroppedWhenItGainsAFighter) {
  fight_->ResultCode = 22;
  clock_.Advance(9000);
  DropResultOfOtherSide(*fight_, 1);  // the own side: kept
  EXPECT_EQ(fight_->ResultCode, 22);
  DropResultOfOtherSide(*fight_, 2);
  EXPECT_EQ(fight_->ResultCode, 0);
  // Dropping the result also restarts its timer, which had 9000 ms on it.
  EXPECT_EQ(fight_->ResultTimer->ElapsedMs(), 0u);
  fight_->ResultCode = 1022;  // reported: kept
  DropResultOfOtherSide(*fight_, 2);
  EXPECT_EQ(fight_->ResultCode, 1022);
}

TEST_F(OutcomeJudgeTest, GoalCellRuleAndFightingAlone) {
  EXPECT_FALSE(HasGoalCellRule(*fight_));
  fight_->SceneBattleSettings[26 + 8] = 4;  // the camp-two block's goal row
  EXPECT_TRUE(HasGoalCellRule(*fight_));

  struct Row {
    uint8_t side, one, two, other;
    bool alone;
  };
  // The true rows have exactly one person over the three counts, on the own side. {1,1,1,0} fails
  // because side 2 also has a person, and side 0 with no one counted is not alone either.
  const Row rows[] = {{1, 1, 0, 0, true}, {1, 2, 0, 0, false}, {1, 1, 1, 0, false}, {2, 0, 1, 0, true},
                      {3, 0, 0, 1, true}, {3, 1, 0, 1, false}, {0, 0, 0, 0, false}};
  for (const Row& row : rows) {
    fight_->CampOne[0].Side = row.side;
    fight_->SideOneCount = row.one;
    fight_->SideTwoCount = row.two;
    fight_->OtherSideCount = row.other;
    // The casts make the uint8_t values print as digits instead of raw characters.
    EXPECT_EQ(FightsAlone(*fight_), row.alone) << int(row.side) << int(row.one) << int(row.two);
  }
}

}  // namespace

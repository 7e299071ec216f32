// The AI records of the camp-2 fighters: the reach grades, the defaults and what the NPC definition,
// the number, the class and the battle change, and the record made by the pace message of the scripted
// kind-3 battles.
#include "battle/fighter_ai.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/battle_receiver.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "platform/clock.h"
#include "platform/exceptions.h"
#include "scene/npc_data.h"
#include "support/battle_message_builder.h"
#include "support/null_fight_surroundings.h"
#include "support/scoped_global.h"

namespace {

TEST(FighterAiGradeTest, GradesFollowTheirBands) {
  struct Case {
    int32_t value;
    uint8_t wide, narrow;
  };
  // The value 129 separates the two scales: it is the last value of wide grade 4 but the first
  // shown in narrow grade 8, where 128 still gives 7. A negative value does not fall to the
  // bottom: -1 gets grade 8 on both scales, like 180.
  for (const Case& c : {Case{0, 1, 1}, Case{1, 2, 1}, Case{2, 2, 1}, Case{3, 2, 2}, Case{69, 2, 7},
                        Case{70, 3, 7}, Case{128, 4, 7}, Case{129, 4, 8}, Case{130, 5, 8}, Case{169, 6, 8},
                        Case{179, 7, 8}, Case{180, 8, 8}, Case{-1, 8, 8}}) {
    EXPECT_EQ(Grade(c.value, true), c.wide) << c.value;
    EXPECT_EQ(Grade(c.value, false), c.narrow) << c.value;
  }
}

class FighterAiSurroundings : public TNullFightSurroundings {
 public:
  uint8_t DirectorScriptedOpening() override { return opening; }
  uint8_t opening = 0;
};

class FighterAiTest : public ::testing::Test {
 protected:
  static constexpr size_t kAiDefIndex = 9000;

  void SetUp() override {
    SetClockSource(&clock_);
    savedDefinition_ = NpcMainTable.Records[kAiDefIndex];
    // The table is global, so the record is saved and blanked here and put back in TearDown;
    // otherwise values set by one test would reach the next.
    NpcMainTable.Records[kAiDefIndex] = NpcRecord{};
    fight_ = std::make_unique<TQM_Fight>();
  }
  void TearDown() override {
    fight_.reset();
    NpcMainTable.Records[kAiDefIndex] = savedDefinition_;
    SetClockSource(nullptr);
  }
  NpcRecord& Definition() { return NpcMainTable.Records[kAiDefIndex]; }
  // Camp-2 slot 2 with the number and class, its record made.
  const FighterAI& Init(int32_t number, uint8_t aiClass = 0) {
    // Each call reuses slot 2 and the reference returned is to the same record, so a test that
    // needs a result after the next call must copy it. The class is written every time because
    // InitFighterAI can change it, as number 58066 shows.
    Human& h = fight_->CampTwo[2];
    h.Number = number;
    h.AiClass = aiClass;
    h.SourceIndex = kAiDefIndex;
    InitFighterAI(*fight_, 2);
    return fight_->AiRecords[2];
  }

  FakeClock clock_;
  FighterAiSurroundings around_;
  // This slot takes the address of around_, which must stay declared above it: members are
  // destroyed in reverse order, so the slot goes first.
  ScopedGlobal<TFightSurroundings> aroundSlot_{FightSurroundings, &around_};
  NpcRecord savedDefinition_{};
  std::unique_ptr<TQM_Fight> fight_;
};

TEST_F(FighterAiTest, DefaultsAndTheReachOfTheDefinition) {
  FighterAI r = Init(1234);
  EXPECT_EQ(r.SightRange, 20);
  EXPECT_EQ(r.MayWander, 1);
  EXPECT_EQ(r.AttackReach, 1);
  EXPECT_EQ(r.TargetingOn, 1);
  EXPECT_EQ(r.ChaseRange, 20);
  EXPECT_EQ(r.AiSpare12, 100);

  Definition().value73 = 10000;
  EXPECT_EQ(Init(1234).AttackReach, 2);

  // Fifteen values averaging 30 and three art values averaging 130 (wide grade 5); 129 keeps 2.
  NpcRecord& d = Definition();
  for (int k = 0; k < 15; ++k) d.values93[k] = 30;
  for (int k = 0; k < 3; ++k) d.pairs[k].second = 130;
  EXPECT_EQ(Init(1234).AttackReach, 5);
  // The average drops to (130 + 130 + 127) / 3 = 129, wide grade 4. The reach falls back to 2, not
  // to the default 1, because value73 is still 10000.
  d.pairs[2].second = 127;
  EXPECT_EQ(Init(1234).AttackReach, 2);
}

TEST_F(FighterAiTest, NumberRowsThenClassesThenTheBattle) {
  FighterAI r = Init(39783);
  EXPECT_EQ(r.AttackReach, 6);
  EXPECT_EQ(r.Rooted, 1);

  // Class 7 always ends passive and without targeting, whatever the number row set.
  r = Init(39783, 7);
  EXPECT_EQ(r.AttackReach, 0);
  EXPECT_EQ(r.Passive, 1);
  EXPECT_EQ(r.TargetingOn, 0);
  EXPECT_EQ(r.SightRange, 20);

  Init(39035);
  // The number 39035 changes the fighter itself, so the result is read from CampTwo and not from
  // the AI record.
  EXPECT_EQ(fight_->CampTwo[2].MoveRange, 2);

  fight_->WarKind = 13;
  r = Init(58066);
  EXPECT_EQ(r.SightRange, 35);
  EXPECT_EQ(r.AttackReach, 5);
  EXPECT_EQ(fight_->CampTwo[2].AiClass, 1);

  fight_->WarKind = 29;
  // The kind set above stays until it is overwritten, so each block sets its own before calling
  // Init.
  r = Init(1234, 2);
  EXPECT_EQ(r.SightRange, 40);
  EXPECT_EQ(r.ChaseRange, 40);

  fight_->WarKind = 1;
  fight_->BattleId = 990300;
  r = Init(50003);
  EXPECT_EQ(r.AttackReach, 20);
  EXPECT_EQ(r.SightRange, 22);
}

TEST_F(FighterAiTest, ADefinitionIndexOutsideTheTableIsRefused) {
  Human& h = fight_->CampTwo[0];
  h.SourceIndex = kNpcTableRecords;
  EXPECT_THROW(InitFighterAI(*fight_, 0), ERangeError);
  EXPECT_THROW(InitFighterAI(*fight_, 250), ERangeError);
}

TEST_F(FighterAiTest, PaceOfTheScriptedKindThreeBattlesMakesTheRecord) {
  struct Case {
    uint8_t warKind;
    int32_t battleId;
    uint8_t opening;
    bool made;
  };
  for (const Case& c : {Case{3, 19002, 0, true}, Case{3, 19003, 0, true}, Case{3, 19003, 1, false},
                        Case{3, 19004, 0, false}, Case{4, 19002, 0, false}}) {
    // A new battle for each case keeps a record made by an earlier case from passing as this
    // one's.
    fight_ = std::make_unique<TQM_Fight>();
    fight_->WarKind = c.warKind;
    fight_->BattleId = c.battleId;
    fight_->FighterCount = 1;
    around_.opening = c.opening;
    Human& h = fight_->CampTwo[1];
    h.InUse = 1;
    h.Number = 4100;
    h.Id = BattleNpcId(1, 4100);
    h.SourceIndex = kAiDefIndex;
    ReceiveBattleMessage(*fight_, 213, BattlePaceBody({{.id = h.Id, .gaugeInterval = 30, .moveRange = 4}}));
    // Bytes 0 and 12 are compared with 20 and 100, the defaults the first fixture test expects for
    // SightRange and AiSpare12.
    EXPECT_EQ(h.AiCopy[0] == 20 && h.AiCopy[12] == 100, c.made) << c.battleId << " " << int(c.opening);
    // The move range arrives in every case, which proves the message reached the fighter even
    // where no record is made.
    EXPECT_EQ(h.MoveRange, 4);
  }
}

}  // namespace

// The AI's action choice: whether a camp-2 fighter strikes its target from where it stands, the kind of
// action and the art it takes, the cells it aims at and what it reports, or the walk towards its target;
// the targets some battles force on a fighter.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/fighter_ai_actions.h"
#include "battle/fighter_ai_step_fixture.h"

namespace {

// A fighter that reaches two cells, starts from weapon blows and may do everything.
FighterAI AiActionsStriker() {
  return FighterAI{.SightRange = 20,
                   .MayWander = 1,
                   .AttackReach = 2,
                   .PreferredAction = 2,
                   .TargetingOn = 1,
                   .ChaseRange = 20};
}

class FighterAiActionsTest : public FighterAiStepFixture {
 protected:
  struct Row {
    std::string name;
    uint8_t targetY, targetX;  // the target person's cell; the fighter stands on (10, 10)
    std::function<void(Human&)> arrange;
    uint8_t kind;  // action kind after the choice (0: no action started)
    int32_t art;   // ArtId after the choice (checked when the fighter strikes)
    bool strikes;  // 215 for the fighter is the one send
    bool walks;    // 212 for the fighter is the one send and it stands nearer its target
  };

  // Fighter in camp-2 slot 0 at (10, 10) with the striker's record, number 1234 unless the row changes
  // it; its target the person of camp-1 slot 0, also its current target.
  void Run(const Row& row) {
    Fresh();
    Stand(1, 0, row.targetY, row.targetX, 1);
    Human& h = Npc(0, 10, 10, 1234, AiActionsStriker());
    h.TargetKind = 1;
    h.TargetIndex = FighterIndex(1, 0);
    row.arrange(h);
    CollectFighters(*fight);
    const int32_t before = GridDistance(10, 10, row.targetY, row.targetX);
    RandSeed = 17;
    ActOnTarget(*fight, 0, FighterIndex(1, 0), before);
    EXPECT_EQ(h.ActionKind, row.kind) << row.name;
    if (row.strikes) {
      EXPECT_EQ(Sent(), (AiSent{{215, 1, 0}})) << row.name;
      EXPECT_EQ(h.ArtId, row.art) << row.name;
      EXPECT_EQ(h.ActionGauge, 0) << row.name;
      EXPECT_EQ(h.ActionPhase, 1) << row.name;
      EXPECT_EQ(TargetY(h), row.targetY) << row.name;
      EXPECT_EQ(TargetX(h), row.targetX) << row.name;
      EXPECT_EQ(h.ActionDetail[7], row.targetY) << row.name;
      EXPECT_EQ(h.ActionDetail[6], row.targetX) << row.name;
      // Arts centre on the user, blows on the target.
      EXPECT_EQ(AimY(h), h.ActionKind == 3 ? 10 : row.targetY) << row.name;
      EXPECT_EQ(AimX(h), h.ActionKind == 3 ? 10 : row.targetX) << row.name;
    } else if (row.walks) {
      EXPECT_EQ(Sent(), (AiSent{{212, 1, 0}})) << row.name;
      EXPECT_LT(GridDistance(h.CellY, h.CellX, row.targetY, row.targetX), before) << row.name;
    } else {
      EXPECT_TRUE(Sent().empty()) << row.name;
      EXPECT_EQ(h.CellY, 10) << row.name;
      EXPECT_EQ(h.CellX, 10) << row.name;
    }
  }
};

// Rows that keep the fighter as the fixture makes it.
void AiActionsAsIs(Human&) {}

TEST_F(FighterAiActionsTest, StrikeOrWalkAndTheActionTaken) {
  auto pattern = [](int32_t p) { return [p](Human& h) { h.AttackPattern = p; }; };
  // Reach 4 with an attack pattern: the rows that walk stand four cells from their target, so that the
  // walk always leaves the fighter's cell.
  auto longReach = [](int32_t p) {
    return [p](Human& h) {
      h.AttackPattern = p;
      h.AiCopy[2] = 4;
    };
  };
  // Arts 1234 (experience 50, level 5) and 2000 in the definition's first two slots.
  auto withArts = [this](Human& h) {
    Definition().pairs[0] = {1234, 50};
    Definition().pairs[1] = {2000, 10};
    fight->AiRecords[0].AttackReach = 5;
    h.AiCopy[2] = 5;
  };
  const std::vector<Row> rows = {
      {"reach 2, distance 2, plain pattern: a blow with the default weapon art", 12, 10, AiActionsAsIs, 2,
       801201, true, false},
      {"a line pattern off the target's lines walks", 11, 13, longReach(3), 1, 0, false, true},
      {"a line pattern in the target's column strikes", 12, 10, pattern(3), 2, 801201, true, false},
      {"on the target's own cell a line pattern strikes", 10, 10, pattern(3), 2, 801201, true, false},
      {"out of reach: it walks", 14, 10, AiActionsAsIs, 1, 0, false, true},
      {"a long reach far from the target takes its art", 13, 10,
       [&](Human& h) {
         withArts(h);
         steps.entries[123405] = {.Class = 1, .Span = 2};
       },
       3, 123405, true, false},
      {"three refused arts fall back to the strongest weapon value", 13, 10,
       [&](Human& h) {
         withArts(h);
         Definition().values93[8] = 9;  // the value at byte 109
       },
       5, 800901, true, false},
      {"no art in the first slot: weapon blows of the definition's class", 13, 10,
       [&](Human& h) {
         withArts(h);
         Definition().pairs[0] = {0, 0};
         Definition().bytes79[2] = 1;  // weapon class byte
       },
       2, 800101, true, false},
      {"equal weapon values above number 56000 give the kind-4 blow", 12, 10,
       [this](Human& h) {
         h.Number = 57000;
         CollectFighters(*fight);
       },
       4, 801401, true, false},
      {"a self-made art is taken with its own span", 13, 10,
       [&](Human& h) {
         withArts(h);
         Definition().pairs[0] = {20001, 30};
         steps.selfMadeSpan = 7;
       },
       3, 2000103, true, false},
      {"a fighter that may only use weapons does not take its art", 13, 10,
       [&](Human& h) {
         withArts(h);
         steps.entries[123405] = {.Class = 1};
         h.Status[2] = 1;
       },
       2, 801201, true, false},
      {"a hurt-only fighter walks while its hurt flash is off", 14, 10,
       [&](Human& h) {
         longReach(0)(h);
         h.AiCopy[9] = 1;
       },
       1, 0, false, true},
      {"a hurt-only fighter strikes while it has just been hit", 12, 10,
       [](Human& h) {
         h.AiCopy[9] = 1;
         h.HurtFlash = 3;
       },
       2, 801201, true, false},
      {"a passive fighter walks", 14, 10,
       [&](Human& h) {
         longReach(0)(h);
         h.AiCopy[5] = 1;
       },
       1, 0, false, true},
      {"a fighter already acting walks", 14, 10,
       [&](Human& h) {
         longReach(0)(h);
         h.ActionKind = 1;
       },
       1, 0, false, true},
      {"a rooted passive fighter does nothing", 12, 10,
       [](Human& h) {
         h.AiCopy[5] = 1;
         h.AiCopy[4] = 1;
       },
       0, 0, false, false},
      {"a fighter marked for capture does not strike with a plain pattern", 14, 10,
       [&](Human& h) {
         longReach(0)(h);
         h.CaptureMarked = 1;
       },
       1, 0, false, true},
  };
  for (const Row& row : rows) Run(row);
}

TEST_F(FighterAiActionsTest, WithoutAPreferenceTheDieChoosesBlowOrArt) {
  std::vector<uint8_t> kinds;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    Fresh();
    Stand(1, 0, 12, 10, 1);
    FighterAI ai = AiActionsStriker();
    ai.PreferredAction = 0;
    Human& h = Npc(0, 10, 10, 1234, ai);
    Definition().pairs[0] = {1234, 50};
    steps.entries[123405] = {.Class = 1};
    RandSeed = Seed(seed);
    ActOnTarget(*fight, 0, FighterIndex(1, 0), 2);
    kinds.push_back(h.ActionKind);
    EXPECT_EQ(h.ArtId, h.ActionKind == 3 ? 123405 : 801201) << seed;
  }
  EXPECT_NE(std::count(kinds.begin(), kinds.end(), 2), 0);
  EXPECT_NE(std::count(kinds.begin(), kinds.end(), 3), 0);
}

TEST_F(FighterAiActionsTest, TheDecisionMeasuresTheCurrentTargetTheWalkTheNewOne) {
  // Last turn's target stands far away: the fighter does not strike the near new one yet but walks
  // towards it.
  Stand(1, 0, 12, 10, 1);
  Stand(1, 1, 30, 30, 1);
  Human& h = Npc(0, 10, 10, 1234, AiActionsStriker());
  h.TargetKind = 1;
  h.TargetIndex = FighterIndex(1, 1);
  RandSeed = 17;
  ActOnTarget(*fight, 0, FighterIndex(1, 0), 2);
  EXPECT_EQ(Sent(), (AiSent{{212, 1, 0}}));
  EXPECT_LT(GridDistance(h.CellY, h.CellX, 12, 10), 2);
}

TEST_F(FighterAiActionsTest, BattlesForceTargets) {
  // Battle kinds 23 and 31: the first open person of another side, whatever was chosen.
  fight->WarKind = 23;
  Human& hidden = Stand(1, 0, 20, 20, 1);
  hidden.Hidden = 1;
  hidden.Id = 5;
  Stand(1, 1, 25, 25, 3).Id = 6;
  Stand(1, 2, 12, 10, 1).Id = 7;
  Human& h = Npc(0, 10, 10, 1234, AiActionsStriker());
  h.TargetKind = 1;
  h.TargetIndex = FighterIndex(1, 2);
  RandSeed = 17;
  ActOnTarget(*fight, 0, FighterIndex(1, 2), 2);
  EXPECT_EQ(h.TargetIndex, FighterIndex(1, 1));
  EXPECT_EQ(h.TargetKind, 1);

  // Battle 1713200 of kind 14: the target number the server gave the NPC.
  Fresh();
  fight->WarKind = 14;
  fight->BattleId = 1713200;
  fight->ServerTargetNumbers[1] = 4321;
  Stand(1, 0, 12, 10, 1).Number = 99;
  Stand(1, 1, 11, 10, 1).Number = 4321;
  Human& scripted = Npc(0, 10, 10, 60721, AiActionsStriker());
  scripted.TargetIndex = -1;
  CollectFighters(*fight);
  RandSeed = 17;
  ActOnTarget(*fight, 0, FighterIndex(1, 0), 2);
  EXPECT_EQ(scripted.TargetIndex, FighterIndex(1, 1));

  // A target index that names nothing ends the turn quietly.
  Fresh();
  Human& lost = Npc(0, 10, 10, 1234, AiActionsStriker());
  lost.TargetKind = 3;
  ActOnTarget(*fight, 0, 5000, 2);
  EXPECT_EQ(lost.ActionKind, 0);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace

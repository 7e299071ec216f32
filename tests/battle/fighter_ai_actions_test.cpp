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

TEST_F(FighterAiActionsTest, EachBattleAndNumberForcesItsTarget) {
  // Two persons of side 1: slot 0 on (12, 10), slot 1 on (14, 10); the fighter on (10, 10) starts
  // without a current target and is handed slot 0.
  struct Row {
    const char* name;
    uint8_t warKind;
    int32_t battleId, number;
    std::function<void(TQM_Fight&, Human& h)> arrange;
    uint8_t kind;  // TargetKind and TargetIndex after the turn
    int32_t index;
  };
  auto nothing = [](TQM_Fight&, Human&) {};
  const Row rows[] = {
      {"kind 13 battle 136: the own fighter", 13, 136, 1234, nothing, 1, 0},
      {"kind 13 battle 136 spares fighter 58130", 13, 136, 58130, nothing, 0, -1},
      {"60236 guards its owner", 0, 0, 60236, [](TQM_Fight& f, Human& h) { f.CampOne[1].Id = h.OwnerId = 8; },
       1, 1},
      {"60237 facing its own way keeps none", 0, 0, 60237,
       [](TQM_Fight& f, Human& h) {
         f.CampOne[1].Id = h.OwnerId = 8;
         h.FollowsOwnFacing = 1;
       },
       0, -1},
      {"60442 lets go of 60445", 0, 0, 60442,
       [](TQM_Fight& f, Human& h) {
         f.CampOne[1].Number = 60445;
         h.TargetKind = 1;
         h.TargetIndex = 1;
       },
       1, -1},
      {"kind 31: the first open person", 31, 0, 1234, [](TQM_Fight& f, Human&) { f.CampOne[0].Hidden = 1; },
       1, 1},
      {"kind 14 battle 380200: the highest count beats 56963", 14, 380200, 1234,
       [](TQM_Fight& f, Human&) {
         f.CampOne[0].Number = 56963;
         f.CampOne[1].KindFourteenCount = 3;
       },
       1, 1},
      {"kind 14 battle 380300: 56963 alone", 14, 380300, 1234,
       [](TQM_Fight& f, Human&) { f.CampOne[0].Number = 56963; }, 2, 0},
      {"kind 14 battle 1713400: the first of 60725..60734", 14, 1713400, 1234,
       [](TQM_Fight& f, Human&) { f.CampOne[1].Number = 60730; }, 2, 1},
      {"kind 3 battle 19003: the tally holder", 3, 19003, 1234,
       [](TQM_Fight& f, Human&) { f.CampOne[1].HoldsTally = 1; }, 1, 1},
      {"kind 14 battle 127501: 58189 takes 58191", 14, 127501, 58189,
       [](TQM_Fight& f, Human&) { f.CampOne[1].Number = 58191; }, 2, 1},
      {"kind 14 battle 127502: 58204 takes 58197", 14, 127502, 58204,
       [](TQM_Fight& f, Human&) { f.CampOne[0].Number = 58197; }, 2, 0},
      {"kind 14 battle 211600: 60705 takes 60698", 14, 211600, 60705,
       [](TQM_Fight& f, Human&) { f.CampOne[1].Number = 60698; }, 2, 1},
      {"kind 14 battle 211600: 60714 takes 60701", 14, 211600, 60714,
       [](TQM_Fight& f, Human&) { f.CampOne[0].Number = 60701; }, 2, 0},
      {"kind 14 elsewhere forces none", 14, 1, 58189,
       [](TQM_Fight& f, Human&) { f.CampOne[1].Number = 58191; }, 0, -1},
  };
  for (const Row& row : rows) {
    Fresh();
    fight->WarKind = row.warKind;
    fight->BattleId = row.battleId;
    Stand(1, 0, 12, 10, 1);
    Stand(1, 1, 14, 10, 1);
    Human& h = Npc(0, 10, 10, row.number, AiActionsStriker());
    h.TargetKind = 0;
    row.arrange(*fight, h);
    CollectFighters(*fight);
    RandSeed = 17;
    ActOnTarget(*fight, 0, FighterIndex(1, 0), 2);
    EXPECT_EQ(h.TargetKind, row.kind) << row.name;
    EXPECT_EQ(h.TargetIndex, row.index) << row.name;
  }
}

TEST_F(FighterAiActionsTest, NumbersAndOwnersDecideTheActionAndArt) {
  // The fighter reaches five cells and stands three from the own fighter, so that it takes an art
  // unless its number or owner says otherwise; arts 1234 and 2000 fill its definition's first slots
  // and only 2000 (level 1) is accepted by the catalogue unless a row says so.
  struct Row {
    const char* name;
    int32_t number;
    std::function<void(Human&)> arrange;
    uint8_t kind;
    int32_t art;
  };
  auto owned = [this](Human& h) {
    steps.ownPersonId = 77;
    h.OwnerId = 77;
  };
  auto ownArts = [this, owned](Human& h) {
    owned(h);
    fight->Commands[3].OptionCount = 1;
    fight->Commands[3].Options[1].Value = 3000;
    steps.ownArtLevel = 2;
    steps.entries[300002] = {.Class = 1};
    fight->CampOne[0].InnerForce = 5;
  };
  auto nothing = [](Human&) {};
  const Row rows[] = {
      {"an ordinary fighter tries its slots", 1234, nothing, 3, 200001},
      {"44001 only strikes", 44001, nothing, 2, 801201},
      {"44003 keeps its first art and falls back to blows", 44003, nothing, 2, 801201},
      {"41395 takes its first art when accepted", 41395,
       [this](Human&) { steps.entries[123405] = {.Class = 1}; }, 3, 123405},
      {"44008 takes an art, which the preparation makes its own", 44008, nothing, 3, 380601},
      {"the proxy without own arts strikes", TQM_Fight::kProxyFighterNumber, owned, 2, 801201},
      {"the proxy with own arts takes one of them", TQM_Fight::kProxyFighterNumber, ownArts, 3, 300002},
      {"the proxy strikes while the own fighter lacks inner force", TQM_Fight::kProxyFighterNumber,
       [this, ownArts](Human& h) {
         ownArts(h);
         fight->CampOne[0].InnerForce = 0;
       },
       2, 801201},
      {"the double takes an own art", 38520, ownArts, 3, 300002},
      {"a proxy of someone else tries its slots", TQM_Fight::kProxyFighterNumber, nothing, 3, 200001},
      {"kill-count scenes take level 1", 1234,
       [this](Human&) {
         steps.scene = 1750;
         steps.entries.clear();
         steps.entries[123401] = {.Class = 1};
       },
       3, 123401},
  };
  for (const Row& row : rows) {
    Fresh();
    Stand(1, 0, 13, 10, 1);
    FighterAI ai = AiActionsStriker();
    ai.AttackReach = 5;
    Human& h = Npc(0, 10, 10, row.number, ai);
    h.TargetKind = 1;
    h.TargetIndex = FighterIndex(1, 0);
    Definition().pairs[0] = {1234, 50};
    Definition().pairs[1] = {2000, 10};
    steps.entries[200001] = {.Class = 1};
    fight->Commands[3].OptionCount = 0;
    row.arrange(h);
    CollectFighters(*fight);
    RandSeed = 17;
    ActOnTarget(*fight, 0, FighterIndex(1, 0), 3);
    EXPECT_EQ(h.ActionKind, row.kind) << row.name;
    EXPECT_EQ(h.ArtId, row.art) << row.name;
    EXPECT_EQ(Sent(), (AiSent{{215, 1, 0}})) << row.name;
  }
}

TEST_F(FighterAiActionsTest, SafeRowsAndObjectTargets) {
  // A rooted fighter two cells from its target: it strikes or does nothing.
  struct Row {
    const char* name;
    uint8_t warKind;
    uint8_t row, targetRow;  // the fighter's and the target's row, both in column 10
    int32_t pattern;
    uint8_t kind;
  };
  const Row rows[] = {
      {"kind 1 strikes on row 92", 1, 92, 94, 0, 2},
      {"kind 15 refuses a plain blow on a safe row", 15, 92, 94, 0, 0},
      {"kind 13 refuses a blow at a target on a safe row", 13, 88, 90, 0, 0},
      {"kind 31 has no safe rows", 31, 92, 94, 0, 2},
      {"kind 13 strikes from row 87 at row 89", 13, 87, 89, 0, 2},
      {"a line attack in the target's column strikes on a safe row", 5, 92, 94, 3, 2},
  };
  for (const Row& r : rows) {
    Fresh();
    fight->WarKind = r.warKind;
    Stand(1, 0, r.targetRow, 10, 1);
    FighterAI ai = AiActionsStriker();
    ai.Rooted = 1;
    Human& h = Npc(0, r.row, 10, 1234, ai);
    h.AttackPattern = r.pattern;
    h.TargetKind = 1;
    h.TargetIndex = FighterIndex(1, 0);
    RandSeed = 17;
    ActOnTarget(*fight, 0, FighterIndex(1, 0), 2);
    EXPECT_EQ(h.ActionKind, r.kind) << r.name;
    EXPECT_EQ(Sent().size(), r.kind != 0 ? 1u : 0u) << r.name;
  }
  // A ground object and a battlefield object are struck on their anchor cells and faced by cell point.
  for (uint8_t kind : {3, 4}) {
    Fresh();
    Human& h = Npc(0, 10, 10, 1234, AiActionsStriker());
    h.ScreenX = 100;
    h.ScreenY = 100;
    if (kind == 3) {
      fight->GroundObjects[2].AnchorRow = 11;
      fight->GroundObjects[2].AnchorColumn = 11;
    } else {
      fight->BattlefieldObjects[2].AnchorRow = 11;
      fight->BattlefieldObjects[2].AnchorColumn = 11;
    }
    fight->CellAt(11, 11).PointX = 400;
    fight->CellAt(11, 11).PointY = 50;
    h.TargetKind = kind;
    h.TargetIndex = 2;
    RandSeed = 17;
    ActOnTarget(*fight, 0, 2, 3);
    EXPECT_EQ(h.ActionKind, 2) << int{kind};
    EXPECT_EQ(TargetY(h), 11) << int{kind};
    EXPECT_EQ(TargetX(h), 11) << int{kind};
    EXPECT_EQ(AimY(h), 11) << int{kind};
    EXPECT_EQ(h.Facing, 7) << int{kind};
    EXPECT_EQ(Sent(), (AiSent{{215, 1, 0}})) << int{kind};
  }
}

}  // namespace

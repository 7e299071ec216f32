// The battle tick and step on the fake clock: pausing, the step on every tick, the action-gauge fill,
// the caption curves and effect timers, the action animation with its blow reports, the NPC thinking
// limit and the turn towards the nearest enemy.
#include <gtest/gtest.h>

#include "battle/battle_step.h"
#include "battle/battle_tick_fixture.h"
#include "common/format.h"

namespace {

using StepTest = BattleTickFixture;

// A nonzero TickPaused comes straight back as Tick's return value, and the gauge, the caption
// timer and the step counter all stay where they were.
TEST_F(StepTest, PausedTickAnswersItsPauseAndMovesNothing) {
  Human& own = Stand(1, 0, 5, 5, 1);
  own.GaugeInterval = 10;
  own.CaptionTimer = 1;
  fight->TickPaused = 3;
  clock.Advance(500);
  EXPECT_EQ(Tick(*fight), 3);
  EXPECT_EQ(own.ActionGauge, 0);
  EXPECT_EQ(own.CaptionTimer, 1);
  EXPECT_EQ(fight->StepTimer->Counter, 0);

  fight->TickPaused = 0;
  // The clock is not advanced again before this tick, so the gauge can only fill from the 500 ms
  // that passed during the pause. Paused time is credited afterwards, not dropped.
  EXPECT_EQ(Tick(*fight), 0);
  EXPECT_EQ(own.CaptionTimer, 2);
  EXPECT_GT(own.ActionGauge, 0);
}

// Three ticks of 10 ms each give three steps, so the caption timer goes from 1 to 4. Caption and
// effect durations are therefore counted in ticks, whatever time lies between them.
TEST_F(StepTest, EveryTickRunsAStepHoweverShortTheFrame) {
  Human& own = Stand(1, 0, 5, 5, 1);
  own.CaptionTimer = 1;
  for (int i = 0; i < 3; ++i) {
    clock.Advance(10);
    Tick(*fight);
  }
  EXPECT_EQ(fight->StepTimer->Counter, 3);
  EXPECT_EQ(own.CaptionTimer, 4);
}

TEST_F(StepTest, GaugeFillByDelayIntervalAndCarry) {
  // The defaults describe a standing, connected camp-one fighter with an empty gauge and 100 ms
  // per point, so a row names only what differs. `restarted` tells whether the fill consumed the
  // elapsed time; when it is false, the timer keeps running and that time still counts towards a
  // later fill.
  struct Case {
    const char* name;
    int32_t camp = 1;
    int32_t interval = 100;
    uint32_t elapsed = 0;
    int32_t carry = 0;
    uint8_t gauge = 0;
    uint8_t actionKind = 0;
    int32_t statusSlot = 0;
    int16_t statusValue = 0;
    bool down = false, boost = false, connected = true;
    uint8_t wantGauge = 0;
    int32_t wantCarry = 0;
    bool restarted = true;
  };
  // Carry plus elapsed time is divided by the interval: 250 ms gives 2 points and carries 50, and
  // 60 + 60 gives 1 and carries 20. One bare interval is not enough, since 110 ms gives nothing.
  // An acting fighter at 41 would reach 43 but is held at 42, with the remainder still carried. A
  // camp-two fighter ignores its carry: 250 ms with 90 stored gives 2 points, not 3, and leaves
  // the 90 untouched.
  const Case cases[] = {
      {.name = "two points, 50 carried", .elapsed = 250, .wantGauge = 2, .wantCarry = 50},
      {.name = "carry counts", .elapsed = 60, .carry = 60, .wantGauge = 1, .wantCarry = 20},
      {.name = "not yet a point", .elapsed = 110, .carry = 0, .wantGauge = 0, .restarted = false},
      {.name = "acting stops at 42",
       .elapsed = 250,
       .gauge = 41,
       .actionKind = 1,
       .wantGauge = 42,
       .wantCarry = 50},
      {.name = "cap 255", .interval = 10, .elapsed = 100, .gauge = 250, .wantGauge = 255},
      {.name = "down fills nothing", .elapsed = 250, .down = true, .wantGauge = 0},
      {.name = "boost: 1 ms delay", .elapsed = 202, .boost = true, .wantGauge = 2, .wantCarry = 2},
      {.name = "stunned own fighter",
       .elapsed = 1600,
       .statusSlot = 6,
       .statusValue = 1,
       .wantGauge = 1,
       .wantCarry = 0},
      {.name = "link down", .elapsed = 250, .connected = false, .wantGauge = 0, .restarted = false},
      {.name = "npc carries nothing",
       .camp = 2,
       .elapsed = 250,
       .carry = 90,
       .wantGauge = 2,
       .wantCarry = 90},
      {.name = "npc slowed",
       .camp = 2,
       .elapsed = 450,
       .statusSlot = 9,
       .statusValue = 2,
       .wantGauge = 0,
       .restarted = false},
  };
  for (const Case& c : cases) {
    NextCase();
    Human& h = Stand(c.camp, 0, 5, 5, 1);
    h.Id = 77;
    // The fighter's Id is 77 in every row, so it matches the player's own person only in the
    // boosted row.
    around.ownPersonId = c.boost ? 77 : 0;
    around.boost = c.boost;
    around.connected = c.connected;
    h.GaugeInterval = c.interval;
    h.GaugeCarry = c.carry;
    h.ActionGauge = c.gauge;
    h.ActionKind = c.actionKind;
    h.Down = c.down;
    h.Status[static_cast<size_t>(c.statusSlot)] = c.statusValue;
    // Camp one is timed here by the single OwnGaugeTimer, while camp two has a timer for each
    // record, so the restart must be checked on the timer that belongs to the camp.
    TGTime& timer = c.camp == 1 ? *fight->OwnGaugeTimer : fight->CampTwoGaugeTimers[0];
    clock.Advance(c.elapsed);
    FillGauges(*fight);
    EXPECT_EQ(h.ActionGauge, c.wantGauge) << c.name;
    EXPECT_EQ(h.GaugeCarry, c.wantCarry) << c.name;
    EXPECT_EQ(timer.ElapsedMs() == 0, c.restarted) << c.name;
  }
}

// Setting a step counter to 1 starts its caption. The bounce counter shows 35 as its last value,
// and the step after that returns it to 0 and empties the text. The offset is not reset with them,
// which is why it can still be read as -5 afterwards.
TEST_F(StepTest, BounceAndLiftCaptionsRiseFallAndClear) {
  Human& own = Stand(1, 0, 5, 5, 1);
  own.BounceStep = 1;
  own.BounceText.assign("12");
  own.LiftStepA = 1;
  own.LiftTextA.assign("34");
  for (int i = 0; i < 34; ++i) StepBattle(*fight);
  EXPECT_EQ(own.BounceStep, 35);
  EXPECT_FALSE(own.BounceText.empty());
  StepBattle(*fight);
  EXPECT_EQ(own.BounceStep, 0);
  EXPECT_TRUE(own.BounceText.empty());
  EXPECT_EQ(own.BounceOffset, -5);  // the curve's rises and falls over 35 steps
  // Lift A runs on to step 54 without moving further.
  for (int i = 0; i < 18; ++i) StepBattle(*fight);
  EXPECT_EQ(own.LiftStepA, 54);
  EXPECT_EQ(own.LiftOffsetA, -5);
  StepBattle(*fight);
  EXPECT_EQ(own.LiftStepA, 0);
  EXPECT_TRUE(own.LiftTextA.empty());
}

TEST_F(StepTest, LifeChangeTrailAndThirtyStepTimers) {
  Human& own = Stand(1, 0, 5, 5, 1);
  Human& npc = Stand(2, 0, 6, 6, 2);
  own.HpDeltaTimer = 1;
  own.HpDelta = -7;
  own.IndicatorPicture1 = 4;
  own.StatusTimer = 1;
  own.StatusKind = 6;  // held, ends at once only when it reached 30
  npc.HpDeltaTimer = 1;
  npc.HpDelta = 9;
  npc.Down = 1;
  npc.IndicatorTimer1 = 1;  // camp-one only
  StepBattle(*fight);
  EXPECT_EQ(own.HpDeltaTrail[0], -7);
  EXPECT_EQ(own.HpDelta, 0);
  EXPECT_EQ(npc.HpDeltaTrail[0], 0);
  EXPECT_EQ(npc.IndicatorTimer1, 1);
  EXPECT_EQ(own.StatusTimer, 1);
  // A new change enters the trail at index 0 and pushes the older one to index 1. HpDelta itself
  // is emptied by each step that records it, so the same change is not entered twice.
  own.HpDelta = 3;
  StepBattle(*fight);
  EXPECT_EQ(own.HpDeltaTrail[0], 3);
  EXPECT_EQ(own.HpDeltaTrail[1], -7);
  // With the two steps above this makes 29, taking the timer from 1 to 30, where it wraps to 0 and
  // the indicator picture is removed with it.
  for (int i = 0; i < 27; ++i) StepBattle(*fight);
  EXPECT_EQ(own.HpDeltaTimer, 0);
  EXPECT_EQ(own.IndicatorPicture1, 0);
}

// The phase advances and the tick restarts in every row, whether or not a blow is reported. The
// report depends on the battle kind, the action kind, the phase being left, HitReported and, for
// camp two, on NpcHost and the fighter's number.
TEST_F(StepTest, AnimationAdvancesActionsAndReportsBlows) {
  struct Case {
    const char* name;
    uint8_t warKind = 1;
    int32_t battleId = 0;
    int32_t camp = 1;
    uint8_t actionKind = 3;
    uint8_t phase = 1;
    uint8_t hitReported = 0;
    uint8_t npcHost = 1;
    int32_t number = 1;
    bool wantReport = false;
  };
  const Case cases[] = {
      {.name = "own kind 3 to phase 2", .wantReport = true},
      {.name = "own kind 3 to phase 4", .phase = 3},
      {.name = "own kind 2 ordinary battle", .actionKind = 2},
      {.name = "zone battle, second advance", .warKind = 11, .actionKind = 4, .phase = 3, .wantReport = true},
      {.name = "zone battle, hit reported", .warKind = 15, .hitReported = 1},
      {.name = "kind 12 zone battle", .warKind = 12, .battleId = 9602, .actionKind = 2, .wantReport = true},
      {.name = "npc blow", .camp = 2, .wantReport = true},
      {.name = "npc not hosted", .camp = 2, .npcHost = 0},
      {.name = "npc silent number", .camp = 2, .number = 44005},
      {.name = "npc second advance", .camp = 2, .phase = 3},
  };
  for (const Case& c : cases) {
    NextCase();
    fight->WarKind = c.warKind;
    fight->BattleId = c.battleId;
    fight->HitReported = c.hitReported;
    fight->NpcHost = c.npcHost;
    Human& h = Stand(c.camp, 0, 5, 5, 1);
    h.Number = c.number;
    h.ActionKind = c.actionKind;
    h.ActionPhase = c.phase;
    h.AnimTick = 7;
    clock.Advance(80);
    AnimateActions(*fight, 0);
    EXPECT_EQ(h.ActionPhase, c.phase + 1) << c.name;
    EXPECT_EQ(h.AnimTick, 0) << c.name;
    EXPECT_EQ(sends.sent.size(), c.wantReport ? 1u : 0u) << c.name;
    // EXPECT_EQ does not stop the test on failure, so the emptiness check keeps sent[0] from being
    // read when no report was made.
    if (c.wantReport && !sends.sent.empty()) {
      EXPECT_EQ(std::get<0>(sends.sent[0]), 223) << c.name;
      EXPECT_EQ(std::get<1>(sends.sent[0]), c.camp == 1 ? 0 : 1) << c.name;
    }
  }
}

TEST_F(StepTest, AnimationEndsAnActionAndCaptionsItsStart) {
  fight->WarKind = 15;
  Human& own = Stand(1, 0, 5, 5, 1);
  own.ScreenX = 100;
  own.ScreenY = 50;
  own.ActionKind = 4;
  own.ActionPhase = 1;
  own.ArtId = 360712;
  own.AnimTick = 8;
  AnimateActions(*fight, 1);
  EXPECT_EQ(own.CaptionText.str(), GB("丢置炸弹"));
  EXPECT_EQ(own.CaptionX, 100 + 152 - 7 * 8);
  EXPECT_EQ(own.CaptionY, 82);
  EXPECT_EQ(own.LastArtId, 360712);

  // Leaving phase 4 finishes the action: phase, kind and art go back to 0.
  own.ActionPhase = 4;
  own.ActionDetail = {1, 2, 3, 4, 5, 6, 7, 8};
  own.ArtRange = 3;
  own.AnimTick = 8;
  AnimateActions(*fight, 1);
  EXPECT_EQ(own.ActionPhase, 0);
  EXPECT_EQ(own.ActionKind, 0);
  EXPECT_EQ(own.ArtId, 0);
  EXPECT_EQ(own.ArtRange, 0);
  // Every element of the detail is cleared except index 5, which keeps its value past the end of
  // the action.
  EXPECT_EQ(own.ActionDetail, (std::array<uint8_t, 8>{0, 0, 0, 0, 0, 6, 0, 0}));
}

TEST_F(StepTest, AtMostAboutFortyNpcsThinkPerStep) {
  struct Case {
    int32_t npcs;
    int32_t least, most;
  };
  // Up to 40 fighters all think. Among 80 the choice is random, so only a range of 12 either side
  // of 40 is checked. If each thinks with chance one half, the standard deviation is about 4.5.
  for (const Case c : {Case{40, 40, 40}, Case{12, 12, 12}, Case{80, 28, 52}}) {
    fight->CampTwo = {};
    RandSeed = 12345;
    for (int32_t i = 0; i < c.npcs; ++i) Stand(2, i, 5, static_cast<uint8_t>(i), 2);
    int32_t thinking = 0;
    for (int32_t i = 0; i < c.npcs; ++i) thinking += NpcMayThink(*fight, i) ? 1 : 0;
    EXPECT_GE(thinking, c.least) << c.npcs;
    EXPECT_LE(thinking, c.most) << c.npcs;
  }
  // Battle-wide stops and the fighter's own state keep it from thinking.
  Stand(2, 0, 5, 5, 2).Status[9] = 1;
  EXPECT_FALSE(NpcMayThink(*fight, 0));
  fight->CampTwo[0].Status[9] = 0;
  fight->CountdownRunning = 1;
  EXPECT_FALSE(NpcMayThink(*fight, 0));
}

// The nearest enemy is chosen by cell distance, but the facing follows the screen positions: 4 is
// down and 6 is right. Both sets of coordinates must therefore be filled in consistently.
TEST_F(StepTest, NpcTurnsToTheNearestEnemyWithinTenCells) {
  fight->NpcHost = 1;
  Human& npc = Stand(2, 0, 20, 20, 2);
  npc.TargetKind = 1;
  npc.ScreenX = 400;
  npc.ScreenY = 300;
  npc.Facing = 0;
  Human& far = Stand(1, 0, 20, 27, 1);  // 7 cells, to the right
  far.ScreenX = 500;
  far.ScreenY = 300;
  Human& near = Stand(1, 1, 23, 20, 1);  // 3 cells, below
  near.ScreenX = 400;
  near.ScreenY = 400;
  Human& tooFar = Stand(1, 2, 20, 9, 1);  // 11 cells, to the left
  tooFar.ScreenX = 300;
  tooFar.ScreenY = 300;
  CollectFighters(*fight);

  TurnTowardsNearestEnemy(*fight, 0);
  EXPECT_EQ(npc.Facing, 0) << "the turn timer has not run 1500 ms";
  clock.Advance(1501);
  TurnTowardsNearestEnemy(*fight, 0);
  EXPECT_EQ(npc.Facing, 4);

  // A downed enemy is passed over, so the one 7 cells away becomes the nearest. The clock has not
  // moved since the last turn, so that turn did not begin a new 1500 ms wait.
  near.Down = 1;
  CollectFighters(*fight);
  TurnTowardsNearestEnemy(*fight, 0);
  EXPECT_EQ(npc.Facing, 6);

  // A target index outside the list turns nobody.
  npc.TargetIndex = 900;
  // 1 differs from the 6 that a turn towards the remaining enemy would give, so an unwanted turn
  // would show.
  npc.Facing = 1;
  TurnTowardsNearestEnemy(*fight, 0);
  EXPECT_EQ(npc.Facing, 1);
}

TEST_F(StepTest, StepSettlesArrivingNpcsAndClearsItsRequests) {
  Human& npc = Stand(2, 0, 3, 4, 2);
  fight->CellAt(3, 4).PointX = 700;
  fight->CellAt(3, 4).PointY = 400;
  fight->ViewX = -20;
  npc.Placed = 0;
  npc.ActionKind = 1;
  npc.JumpKind = 2;
  // Position, destination and waypoint coincide, which is what makes the fighter count as arrived.
  npc.ScreenX = npc.DestX = npc.WaypointX = 640;
  npc.ScreenY = npc.DestY = npc.WaypointY = 300;
  fight->JudgeRequest = fight->CommandsChanged = fight->RebuildFighters = 1;
  StepBattle(*fight);
  EXPECT_EQ(npc.Placed, 1);
  EXPECT_EQ(npc.ActionKind, 0);
  EXPECT_EQ(npc.JumpKind, 0);
  // The cell point less 81, less the view offset of -20, gives 639. That is one off the starting
  // 640, so the fighter really was moved onto its cell.
  EXPECT_EQ(npc.ScreenX, 700 - 81 + 20);
  EXPECT_EQ(npc.RestY, 400 - 91);
  // The fighter list must hold the settled position, so within a step it has to reflect the move
  // to 639 and not the earlier 640.
  EXPECT_EQ(fight->Fighters[0].ScreenX, npc.ScreenX);
  EXPECT_EQ(fight->CampTwoChanged + fight->JudgeRequest + fight->CommandsChanged + fight->RebuildFighters, 0);
}

// Step 7 leaves the result alone and step 8 ends the battle. The show step then returns to 0,
// below the value that triggers the ending.
TEST_F(StepTest, SummoningPictureEndsTheBattleOnceShown) {
  fight->SummonShowStep = 7;
  CheckSummonFinished(*fight);
  EXPECT_EQ(fight->ResultCode, 0);
  fight->SummonShowStep = 8;
  CheckSummonFinished(*fight);
  EXPECT_EQ(fight->ResultCode, 1006);  // result 6 is reported at once
  EXPECT_EQ(fight->SummonShowStep, 0);
}

}  // namespace

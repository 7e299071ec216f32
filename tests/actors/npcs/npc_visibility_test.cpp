// NPC visibility: the time window, the scene and clock rules, the server's switches and tables, the board
// NPCs, and the period and sub-period updates.
#include <gtest/gtest.h>

#include "actors/npcs/npc_fixture.h"

namespace {

// Checks when an NPC is visible, both by the full evaluation and by the updates that follow a
// change of the clock. Placing an NPC or calling ApplyVisibilityRules evaluates its state from the
// scene, period and services, so the tests set these first. ApplyPeriod and ApplySubPeriod instead
// adjust NPCs that already stand in the scene. VisWindowNpc supplies an NPC whose time window lies
// in the fourth byte of its two stamps.
Tqo_NPC& VisWindowNpc(NpcWorld& world, uint8_t start, uint8_t end) {
  Tqo_NPC& npc = world.Place(13009);
  npc.StartStamp[3] = start;
  npc.EndStamp[3] = end;
  return npc;
}

TEST(NpcVisibilityTest, TheTimeWindowHidesOutsideItsPeriodsAndNeverWhenItsEndIsItsStart) {
  struct Case {
    uint8_t start, end;
    std::vector<int32_t> visible;  // the periods 0..11 in which the NPC shows
  };
  // Both ends belong to the window, and a start above the end wraps past period 11: 10..1 covers
  // 10, 11, 0 and 1. Equal ends mean no limit here, so 4..4 shows in all twelve periods.
  for (const Case& c : {Case{2, 5, {2, 3, 4, 5}}, Case{10, 1, {0, 1, 10, 11}},
                        Case{4, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}}) {
    NpcWorld world(1000);
    Tqo_NPC& npc = VisWindowNpc(world, c.start, c.end);
    for (int32_t p = 0; p < 12; ++p) {
      world.scene.period = p;
      npc.ApplyVisibilityRules();
      const bool expected = std::find(c.visible.begin(), c.visible.end(), p) != c.visible.end();
      EXPECT_EQ(npc.Visible, expected ? 1 : 0) << int(c.start) << ".." << int(c.end) << " period " << p;
    }
  }
}

TEST(NpcVisibilityTest, APeriodChangeOpensTheWindowAtItsStartAndClosesItAfterItsEnd) {
  struct Case {
    uint8_t start, end;
    int32_t period;
    int32_t before, after;
  };
  // A period change acts only at the window's edges. For 2..5, period 2 shows the NPC and period 6
  // hides it, but period 4 leaves a hidden one hidden. The period after the end wraps, so 3..11
  // closes at 0. Unlike in the full evaluation, 4..4 opens at 4 and closes at 5.
  for (const Case c : {Case{2, 5, 2, 0, 1}, Case{2, 5, 6, 1, 0}, Case{2, 5, 4, 0, 0}, Case{4, 4, 4, 0, 1},
                       Case{4, 4, 5, 1, 0}, Case{3, 11, 0, 1, 0}}) {
    NpcWorld world(1000);
    Tqo_NPC& npc = VisWindowNpc(world, c.start, c.end);
    // Placing has already evaluated the NPC, so the state before the change is written over that
    // result.
    npc.Visible = static_cast<uint8_t>(c.before);
    npc.MoveState = 1;
    world.npcs->ApplyPeriod(c.period);
    EXPECT_EQ(npc.Visible, c.after) << int(c.start) << ".." << int(c.end) << " to " << c.period;
    if (c.before == 1 && c.after == 0) {
      EXPECT_EQ(npc.MoveState, 0) << "a hidden NPC stops";
    }
  }
}

TEST(NpcVisibilityTest, SceneAndClockRulesOfTheFullEvaluation) {
  struct Case {
    int32_t scene, id, object, period, subPeriod;
    bool visible;
  };
  const std::vector<Case> cases{
      {5000, 20001, 145, 0, 0, true},  {5000, 20001, 145, 1, 0, true}, {5000, 20001, 145, 9, 0, false},
      {5000, 20001, 145, 10, 0, true}, {5000, 20001, 142, 0, 0, true}, {5000, 20001, 142, 1, 0, false},
      {2822, 20001, 5, 10, 0, true},   {2822, 20001, 6, 9, 0, false},  {3313, 38536, 1, 0, 2, true},
      {3313, 38536, 1, 0, 4, false},   {3324, 23005, 1, 8, 3, true},   {9113, 22085, 1, 0, 1, false},
      {6000, 56483, 1, 1, 0, true},    {6000, 56483, 1, 2, 0, false},  {7000, 56483, 1, 2, 0, true},
      {1000, 39005, 1, 0, 0, false},   {1000, 39005, 1, 3, 0, true},   {8000, 39007, 1, 3, 0, false},
      {2801, 39003, 1, 3, 0, false},   {3301, 39035, 1, 3, 0, false},  {2807, 38708, 1, 3, 0, false},
      {1000, 55003, 1, 3, 0, false},   {1000, 60040, 1, 3, 0, false},  {15, 26049, 1, 8, 0, true},
      {15, 26049, 1, 7, 0, false},
  };
  for (const Case& c : cases) {
    NpcWorld world(c.scene);
    // The clock must be set before placing, because the test reads the visibility that placing
    // leaves and runs no update afterwards.
    world.scene.period = c.period;
    world.scene.subPeriod = c.subPeriod;
    Tqo_NPC& npc = world.Place(static_cast<uint16_t>(c.id), static_cast<uint16_t>(c.object));
    EXPECT_EQ(npc.Visible, c.visible ? 1 : 0) << c.scene << " id " << c.id << " object " << c.object
                                              << " period " << c.period << "." << c.subPeriod;
  }
}

TEST(NpcVisibilityTest, TheStageNpcsOfScene2806ShowOnlyAtTheirStage) {
  NpcWorld world(2806);
  world.services.stageByte = 3;
  EXPECT_EQ(world.Place(41271, 7).Visible, 1);
  EXPECT_EQ(world.Place(41271, 8).Visible, 0);
  EXPECT_EQ(world.Place(41272, 10).Visible, 0);
}

TEST(NpcVisibilityTest, SwitchesOfTheCommandWindowAndTheGameMaster) {
  NpcWorld world(1000);
  world.services.commandSwitches = {2, 6};
  EXPECT_EQ(world.Place(60913).Visible, 0);
  EXPECT_EQ(world.Place(60916).Visible, 1);
  EXPECT_EQ(world.Place(38414).Visible, 1);
  Tqo_NPC& statue = world.Place(41500);
  Tqo_NPC& other = world.Place(42500);
  // The switch is changed after both NPCs stand, so it takes effect through UpdateAll. It hides
  // 41500 but leaves 42500 showing.
  Npc41Switch = 1;
  world.npcs->UpdateAll();
  EXPECT_EQ(statue.Visible, 0);
  EXPECT_EQ(other.Visible, 1);
  // Besides checking that the statue returns, this puts the global back to 0 for the tests that
  // follow.
  Npc41Switch = 0;
  world.npcs->UpdateAll();
  EXPECT_EQ(statue.Visible, 1);
}

TEST(NpcVisibilityTest, PlacedEventNpcsStandAtTheServersPointInTheirCityScene) {
  NpcWorld world(2000);
  world.players->EventFigures[3] = TEventFigure{59003, 2000, 640, 480};
  Tqo_NPC& placed = world.Place(59003);
  EXPECT_EQ(placed.Visible, 1);
  // The position comes from the table entry (640, 480), and the home point moves with it.
  EXPECT_EQ(placed.X, 640);
  EXPECT_EQ(placed.HomeY, 480);
  world.EnterScene(2100);
  placed.ApplyVisibilityRules();
  EXPECT_EQ(placed.Visible, 0) << "not a city scene";
  world.EnterScene(3000);
  placed.ApplyVisibilityRules();
  EXPECT_EQ(placed.Visible, 0) << "the table names another scene";
  world.players->EventPlaceFlags[2] = 1;
  EXPECT_EQ(world.Place(59006).Visible, 1);
  EXPECT_EQ(world.Place(59007).Visible, 0);
}

TEST(NpcVisibilityTest, TheEventNpcStandsAtItsPointOfTheEventScene) {
  NpcWorld world(1305);
  world.services.eventScene = 1305;
  Tqo_NPC& npc = world.Place(60375);
  EXPECT_EQ(npc.Visible, 1);
  EXPECT_EQ(npc.X, 2159);
  EXPECT_EQ(npc.Y, 639);
  // The NPC stays where it is and only the named event scene changes, so the mismatch with scene
  // 1305 is what hides it.
  world.services.eventScene = 1306;
  npc.ApplyVisibilityRules();
  EXPECT_EQ(npc.Visible, 0);
}

TEST(NpcVisibilityTest, BoardNpcsShowByTheCountOfTheirSlotAndOffTheBoardCountNothing) {
  NpcWorld world(2885, smSceneMap);
  world.services.boardCounts[5] = 3;  // slot 6 at (960, 1380)
  // Counts are indexed by slot minus one, so this is slot 1. It is filled to show that an NPC off
  // the board, with slot 0, does not pick up a neighbouring count.
  world.services.boardCounts[0] = 9;
  world.npcs->BuildFromEvents({NpcEntry(56661, 1, 48, 69), NpcEntry(56662, 2, 3, 3)});
  const Tqo_NPC& onBoard = *world.npcs->At(0);
  const Tqo_NPC& offBoard = *world.npcs->At(1);
  EXPECT_EQ(onBoard.BoardSlot, 6);
  EXPECT_EQ(onBoard.Visible, 1);
  EXPECT_EQ(offBoard.BoardSlot, 0);
  EXPECT_EQ(offBoard.Visible, 0);
  // Slot 0 means off the board and must not reach the services, whose slots run from 1 to 24.
  for (int32_t slot : world.services.boardSlotsAsked) EXPECT_TRUE(slot >= 1 && slot <= 24) << slot;
}

TEST(NpcVisibilityTest, PeriodAndSubPeriodUpdatesShowAndHide) {
  NpcWorld world(3501);
  world.scene.period = 0;
  Tqo_NPC& clockNpc = world.Place(39005);
  Tqo_NPC& dayNpc = world.Place(56483);
  Tqo_NPC& stepNpc = world.Place(58021);
  // The two NPCs follow opposite rules: at period 1 the first appears and the second goes, and
  // period 0 reverses both.
  world.npcs->ApplyPeriod(1);
  EXPECT_EQ(clockNpc.Visible, 1);
  EXPECT_EQ(dayNpc.Visible, 0);
  world.npcs->ApplyPeriod(0);
  EXPECT_EQ(clockNpc.Visible, 0);
  EXPECT_EQ(dayNpc.Visible, 1);
  // ApplySubPeriod takes no argument and reads the scene's value, so that must be set before the
  // call. ApplyPeriod is handed its period instead.
  world.scene.subPeriod = 1;
  world.npcs->ApplySubPeriod();
  EXPECT_EQ(stepNpc.Visible, 0);
  world.scene.subPeriod = 0;
  world.npcs->ApplySubPeriod();
  EXPECT_EQ(stepNpc.Visible, 1);
}

}  // namespace

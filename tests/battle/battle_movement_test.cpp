// The camp-one step, the sliding and jumping pictures, the view and the story playback on the fake
// clock.
#include <gtest/gtest.h>

#include "battle/battle_movement.h"
#include "battle/battle_step.h"
#include "battle/battle_tick_fixture.h"
#include "common/format.h"

namespace {

using MovementTest = BattleTickFixture;

// The longer axis moves 9 pixels and the shorter one in proportion, rounded: for (10, 100) x moves
// 10 * 9 / 100 = 0.9, so 1. A waypoint 5 pixels away moves nothing, and a distance of zero must
// not lead to a division by zero.
TEST_F(MovementTest, PicturesSlideUpToNinePixelsAlongTheMajorAxis) {
  struct Case {
    int32_t toX, toY;  // waypoint relative to the picture
    int32_t movedX, movedY;
  };
  const Case cases[] = {
      {100, 0, 9, 0},      {-100, 0, -9, 0}, {100, 100, 9, 9}, {10, 100, 1, 9},
      {-10, -100, -1, -9}, {5, 0, 0, 0},     {0, 0, 0, 0},
  };
  // The picture is put back to (300, 200) for each row, because the same fighter is reused and the
  // slide changes its position.
  for (const Case& c : cases) {
    Human& h = fight->CampTwo[1];
    h.ScreenX = 300;
    h.ScreenY = 200;
    h.WaypointX = 300 + c.toX;
    h.WaypointY = 200 + c.toY;
    SlideToWaypoint(*fight, 2, 1);
    EXPECT_EQ(h.ScreenX - 300, c.movedX) << c.toX << "," << c.toY;
    EXPECT_EQ(h.ScreenY - 200, c.movedY) << c.toX << "," << c.toY;
  }
}

// The arc depends on the distance still to go, not on time: with the destination at 0, ScreenX is
// itself the distance left. Height is 130 on landing, 194 halfway through the span of 100, and
// falls below the line when the distance exceeds the span.
TEST_F(MovementTest, JumpArcPeaksHalfwayAndStaysDefinedPastItsSpan) {
  Human& h = fight->CampOne[2];
  h.JumpKind = 1;
  h.JumpSpan = 100;
  h.DestX = 0;
  h.DestY = 0;
  // The start value lies below the heights expected here, so the first sample is taken; the strict
  // comparison below then keeps the first of equal peaks.
  int32_t highest = -100, highestAt = -1;
  for (int32_t left = 0; left <= 100; left += 5) {
    h.ScreenX = left;
    UpdateJumpArc(*fight, 1, 2);
    EXPECT_EQ(h.JumpLeft, left);
    if (h.JumpHeight > highest) {
      highest = h.JumpHeight;
      highestAt = left;
    }
  }
  EXPECT_EQ(highestAt, 50);
  EXPECT_EQ(highest, 194);
  h.ScreenX = 0;
  UpdateJumpArc(*fight, 1, 2);
  EXPECT_EQ(h.JumpHeight, 130);
  // Further away than the span the arc is below the line but stays a number.
  h.ScreenX = 400;
  UpdateJumpArc(*fight, 1, 2);
  EXPECT_EQ(h.JumpHeight, -10);
  // Without a jump kind the height is left as it was, so the 7 set here must survive the call.
  h.JumpKind = 0;
  h.JumpHeight = 7;
  UpdateJumpArc(*fight, 1, 2);
  EXPECT_EQ(h.JumpHeight, 7);
}

// A held key scrolls 60 pixels and a pointer at the edge 30. Requests in entries 0 and 1 are added
// to the view, those in entries 2 and 3 are subtracted: a request of 100 in entry 2 takes x from
// -500 to -600.
TEST_F(MovementTest, ViewScrollsByKeysEdgesAndRequestsWithinTheField) {
  struct Case {
    const char* name;
    uint8_t warKind = 1;
    int32_t fieldWidth = 2000, fieldHeight = 1500;
    int32_t viewX = -500, viewY = -500;
    std::array<uint8_t, 4> keys{};
    int32_t mouseX = 400, mouseY = 300;
    std::array<int32_t, 4> shift{};
    int32_t wantX, wantY;
  };
  // The limits follow from the field size. A field 700 wide is pinned at 800 - 700 = 100, and the
  // lowest y is 565 minus the height: -935 for 1500 and -35 for 600. In kinds 4 and 9 x may reach
  // 200 instead of 0, so 170 + 60 stops at 200.
  const Case cases[] = {
      {.name = "narrow field pinned", .fieldWidth = 700, .viewX = 0, .wantX = 100, .wantY = -500},
      {.name = "left key", .viewX = -100, .keys = {0, 0, 0, 1}, .wantX = -40, .wantY = -500},
      {.name = "left key stops at the edge", .viewX = -20, .keys = {0, 0, 0, 1}, .wantX = 0, .wantY = -500},
      {.name = "kinds 4 and 9 scroll further left",
       .warKind = 9,
       .viewX = 170,
       .keys = {0, 0, 0, 1},
       .wantX = 200,
       .wantY = -500},
      {.name = "down key", .keys = {0, 1, 0, 0}, .wantX = -500, .wantY = -560},
      // A shaken view may stand short of the bottom: the down key is tested after the up key moved it.
      {.name = "up and down keys in turn",
       .fieldHeight = 600,
       .viewY = -50,
       .keys = {1, 1, 0, 0},
       .wantX = -500,
       .wantY = -35},
      {.name = "keys win over the pointer", .keys = {1, 0, 0, 0}, .mouseX = 0, .wantX = -500, .wantY = -440},
      {.name = "pointer at the right edge", .mouseX = 798, .wantX = -530, .wantY = -500},
      {.name = "pointer at the top", .mouseY = 0, .wantX = -500, .wantY = -470},
      {.name = "bottom clamp", .viewY = -1000, .mouseY = 599, .wantX = -500, .wantY = -935},
      {.name = "centring request", .shift = {0, 0, 100, -50}, .wantX = -600, .wantY = -450},
      {.name = "follow request", .shift = {-12, 7, 0, 0}, .wantX = -512, .wantY = -493},
  };
  for (const Case& c : cases) {
    fight->WarKind = c.warKind;
    fight->FieldWidth = c.fieldWidth;
    fight->FieldHeight = c.fieldHeight;
    fight->ViewX = c.viewX;
    fight->ViewY = c.viewY;
    fight->ScrollKeys = c.keys;
    fight->MouseX = c.mouseX;
    fight->MouseY = c.mouseY;
    fight->ViewShiftRequest = c.shift;
    ScrollView(*fight);
    EXPECT_EQ(fight->ViewX, c.wantX) << c.name;
    EXPECT_EQ(fight->ViewY, c.wantY) << c.name;
    // A request is used up by one call; if it stayed, the view would shift again on the next step.
    EXPECT_EQ(fight->ViewShiftRequest, (std::array<int32_t, 4>{})) << c.name;
  }
}

TEST_F(MovementTest, CentringAsksToBringThePictureToTheScreenCentre) {
  fight->ViewX = -30;
  fight->ViewY = -10;
  CenterView(*fight, 500, 250);
  // 81 and 91 lead from the picture's corner to its cell point, 400 and 300 are the screen centre,
  // and the last term is the present view: 151 in x and 31 in y.
  EXPECT_EQ(fight->ViewShiftRequest[2], 500 + 81 - 400 - 30);
  EXPECT_EQ(fight->ViewShiftRequest[3], 250 + 91 - 300 - 10);

  // A spectator of a zone battle looks at the middle of the field.
  fight->WarKind = 11;
  fight->ViewMode = 6;
  fight->CellAt(90, 60).PointX = 1000;
  fight->CellAt(90, 60).PointY = 700;
  CenterView(*fight, 0, 0);
  EXPECT_EQ(fight->ViewShiftRequest[2], (1000 - 81 + 30) + 81 - 400 - 30);
  // The pointer is brought to the middle as well, away from the edges where it would scroll the
  // view.
  EXPECT_EQ(fight->MouseX, 400);
}

// A finished walk onto a cell with an item leads to a pick-up request, a notice that refuses it,
// or nothing at all. A row with neither wantRequest nor wantNotice expects silence.
TEST_F(MovementTest, ArrivalPicksUpByBattleKind) {
  struct Case {
    const char* name;
    uint8_t warKind;
    uint16_t item;
    uint8_t outcomeFixed = 0;
    int32_t load = 0, weight = 1, slots = 0;
    bool wantRequest = false;
    const std::string* wantNotice = nullptr;
  };
  // The load test counts the new item: 100 + 1 exceeds the maximum of 100. Kind 13 refuses without
  // a notice and kind 28 does not look at the load. For tallies in kind 5 the bag limit is 300
  // slots, so 299 still has room for one.
  const Case cases[] = {
      {.name = "plain pick-up", .warKind = 2, .item = 1000, .wantRequest = true},
      {.name = "over the load",
       .warKind = 2,
       .item = 1000,
       .load = 100,
       .wantNotice = &GB("负重不足,无法捡拾")},
      {.name = "over the load, kind 13", .warKind = 13, .item = 1000, .load = 100},
      {.name = "tally in kind 13", .warKind = 13, .item = 40422, .wantRequest = true},
      {.name = "tally after the outcome",
       .warKind = 5,
       .item = 40421,
       .outcomeFixed = 1,
       .wantNotice = &GB("胜败已定,无法捡拾虎符")},
      {.name = "tally, bags full", .warKind = 5, .item = 33732, .slots = 300, .wantNotice = &GB("空间不足")},
      {.name = "tally, room", .warKind = 5, .item = 33732, .slots = 299, .wantRequest = true},
      {.name = "kind 28 takes anything", .warKind = 28, .item = 5, .load = 100, .wantRequest = true},
      {.name = "pass item", .warKind = 2, .item = 58028},
  };
  for (const Case& c : cases) {
    NextCase();
    fight->WarKind = c.warKind;
    fight->OutcomeFixed = c.outcomeFixed;
    around.load = c.load;
    around.maxLoad = 100;
    around.weight = c.weight;
    around.carriedSlots = c.slots;
    Human& own = Stand(1, 0, 7, 8, 1);
    fight->CellAt(7, 8).ItemId = c.item;
    own.Placed = 0;
    // Picture, waypoint and destination coincide while Placed is 0, so a single step already
    // counts as the arrival.
    own.ScreenX = own.DestX = own.WaypointX = 10;
    own.ScreenY = own.DestY = own.WaypointY = 10;
    StepCampOne(*fight);
    EXPECT_EQ(own.Placed, 1) << c.name;
    EXPECT_EQ(sends.sent.size(), c.wantRequest ? 1u : 0u) << c.name;
    // The emptiness check keeps a failed count above from turning into a read past the end of the
    // list.
    if (c.wantRequest && !sends.sent.empty()) {
      EXPECT_EQ(std::get<0>(sends.sent[0]), 228) << c.name;
    }
    // This one is an ASSERT because the notice is indexed right after it.
    ASSERT_EQ(hud.notices.size(), c.wantNotice ? 1u : 0u) << c.name;
    if (c.wantNotice) {
      EXPECT_EQ(hud.notices[0], *c.wantNotice) << c.name;
    }
  }
}

TEST_F(MovementTest, OwnArrivalSettlesOnTheCellAndTellsTheTeamBattle) {
  fight->WarKind = 19;
  around.heroSlotFree = true;
  Human& own = Stand(1, 0, 0x12, 0x34, 1);
  // The resting place is the cell point less the picture offset: 500 - 81 = 419 and 300 - 91 =
  // 209. The picture starts 4 pixels short in both axes, so the step has to settle it exactly.
  fight->CellAt(0x12, 0x34).PointX = 500;
  fight->CellAt(0x12, 0x34).PointY = 300;
  fight->CellAt(0x12, 0x34).ItemId = 0x0102;
  fight->CellAt(0x12, 0x34).ItemKind = 9;
  own.Placed = 0;
  own.ActionKind = 1;
  own.JumpKind = 1;
  own.ScreenX = own.DestX = own.WaypointX = 415;
  own.ScreenY = own.DestY = own.WaypointY = 205;
  StepCampOne(*fight);
  EXPECT_EQ(own.Placed, 1);
  EXPECT_EQ(own.ActionKind, 0);
  EXPECT_EQ(own.ScreenX, 419);
  EXPECT_EQ(own.RestY, 209);
  EXPECT_EQ(fight->CampOneChanged, 1);
  EXPECT_EQ(fight->JudgeRequest, 0) << "kind 19 judges on its own";
  ASSERT_EQ(around.queued.size(), 2u);
  // Row and column travel as words, low byte first. The second message puts the item 0x0102 before
  // them as 02 01 and the item kind 9 after them. The explicit lengths are needed because the
  // bytes contain zeros.
  EXPECT_EQ(around.queued[0], std::string("\xD1\x0C\x12\x00\x34\x00", 6));
  EXPECT_EQ(around.queued[1], std::string("\xD1\x04\x02\x01\x12\x00\x34\x00\x09", 9));
  // The view follows the picture by the distance it moved.
  EXPECT_EQ(fight->ViewShiftRequest[0], 415 - 419);
}

TEST_F(MovementTest, OwnFighterWalksToItsCellOverTicks) {
  fight->FieldWidth = 2000;
  fight->FieldHeight = 1500;
  fight->WarKind = 2;
  Human& own = Stand(1, 0, 4, 6, 1);
  // The cell point matches the destination, 181 - 81 = 100 and 91 - 91 = 0, so settling on the
  // cell at the end adds no extra shift.
  fight->CellAt(4, 6).PointX = 181;
  fight->CellAt(4, 6).PointY = 91;
  own.Placed = 0;
  own.ActionKind = 1;
  own.ScreenX = 0;
  own.ScreenY = 0;
  own.DestX = own.WaypointX = 100;
  own.DestY = own.WaypointY = 0;
  int32_t ticks = 0;
  // The bound of 50 ends the loop if the fighter does not arrive; the tick count below then fails
  // instead of the test hanging.
  while (!own.Placed && ticks < 50) {
    clock.Advance(20);
    Tick(*fight);
    ++ticks;
  }
  EXPECT_EQ(ticks, 10);  // 9 pixels a step, within 10 pixels after the tenth
  EXPECT_EQ(own.ActionKind, 0);
  // The view follows the walking picture, so the final screen position is the field position less
  // whatever the view has become.
  EXPECT_EQ(own.ScreenX, 100 - fight->ViewX);
  EXPECT_EQ(own.ScreenY, 0 - fight->ViewY);
}

// The start runs through phases, one per step: the first step asks for centring and brings the
// pointer to the middle, the second moves on to phase 2, and a further step stays there.
TEST_F(MovementTest, FirstStepsCentreThenSpreadTheOwnArea) {
  Human& own = Stand(1, 0, 5, 5, 1);
  own.ScreenX = 100;
  own.ScreenY = 40;
  fight->MouseX = 3;
  StepCampOne(*fight);
  EXPECT_EQ(fight->StartPhase, 1);
  EXPECT_EQ(fight->MouseX, 400);
  EXPECT_EQ(fight->ViewShiftRequest[2], 100 + 81 - 400);
  StepCampOne(*fight);
  EXPECT_EQ(fight->StartPhase, 2);
  StepCampOne(*fight);
  EXPECT_EQ(fight->StartPhase, 2);
}

// The sync copies life, inner force and confusion at once, but the switch to automatic has to wait
// for a ready gauge. The request therefore stays set until a later step can finish the job.
TEST_F(MovementTest, StatusSyncSwitchesAConfusedFighterToAutomatic) {
  Human& own = Stand(1, 0, 5, 5, 1);
  around.confusion = 1;
  around.life = 80;
  around.innerForce = 30;
  own.InnerForce = 20;
  fight->SyncVitalsRequest = 1;
  StepCampOne(*fight);
  EXPECT_EQ(own.Life, 80);
  EXPECT_EQ(own.InnerForce, 30);
  // Inner force rises from 20 to 30 in this sync, and the heal flash is set along with it.
  EXPECT_EQ(own.HealFlash, 1);
  EXPECT_EQ(own.Status[10], 1);
  EXPECT_EQ(fight->AutoMode, 0) << "not ready: tried again next step";
  EXPECT_EQ(fight->SyncVitalsRequest, 1);

  // A gauge of 43 is enough. The fighter goes over to side 3, HomeSide remembers side 1, and
  // messages 214 and 222 go out in that order.
  own.ActionGauge = 43;
  StepCampOne(*fight);
  EXPECT_EQ(fight->AutoMode, 1);
  EXPECT_EQ(own.Side, 3);
  EXPECT_EQ(own.HomeSide, 1);
  EXPECT_EQ(own.Stance, 11);
  ASSERT_EQ(sends.sent.size(), 2u);
  EXPECT_EQ(std::get<0>(sends.sent[0]), 214);
  EXPECT_EQ(std::get<0>(sends.sent[1]), 222);
}

TEST_F(MovementTest, ItemEffectsEndWithANotice) {
  fight->WarKind = 13;
  Stand(1, 0, 5, 5, 1);
  // The two timers start together with different names in them, so the notice shows which one ran
  // out. After 60 s slot 0 is cleared and slot 2 still runs.
  fight->ItemTimers[0] = std::make_unique<TGTime>();
  fight->ItemTimers[0]->Text = "Ann";
  fight->ItemTimers[2] = std::make_unique<TGTime>();
  fight->ItemTimers[2]->Text = "Bo";
  clock.Advance(60000);
  StepCampOne(*fight);
  EXPECT_EQ(fight->ItemTimers[0], nullptr);
  ASSERT_NE(fight->ItemTimers[2], nullptr) << "the shoes last 120 s in kind 13";
  ASSERT_EQ(hud.notices.size(), 1u);
  EXPECT_EQ(hud.notices[0], "Ann" + GB("使用") + GB("狂暴丹") + GB("结束"));
}

// When the effect ends, the move range is looked up anew through the own person's entry in the
// role list. The range of 1 set before the step shows whether the lookup wrote anything.
TEST_F(MovementTest, TheShoesEndingGivesBackTheMoveRangeOfTheListedRole) {
  struct Case {
    const char* name;
    bool listed;
    int32_t role;
    uint8_t wantRange;
  };
  // Role 10 moves 6 cells, role 11 moves 3; an unlisted own person or a role outside the table keeps 1.
  const Case cases[] = {{"role 10", true, 10, 6},
                        {"role 11", true, 11, 3},
                        {"not listed", false, 10, 1},
                        {"role 24", true, 24, 1}};
  for (const Case& c : cases) {
    fight->WarKind = 13;
    fight->BattleId = 9601;
    Human& own = Stand(1, 0, 5, 5, 1);
    own.MoveRange = 1;
    around.ownPersonId = 7001;
    around.roleList.clear();
    if (c.listed) around.roleList[7001] = {.RoleNo = c.role};
    fight->ItemTimers[2] = std::make_unique<TGTime>();
    // In battle 9601 the shoes are over after 30 s, unlike the 120 s of the test before.
    clock.Advance(30000);
    StepCampOne(*fight);
    EXPECT_EQ(fight->ItemTimers[2], nullptr) << c.name;
    EXPECT_EQ(own.MoveRange, c.wantRange) << c.name;
  }
}

// The story finds its speaker by Number, hides the panel, centres the view on the speaker and
// holds the line for its duration. When the next entry brings no further line, story mode ends and
// the panel returns.
TEST_F(MovementTest, StoryLinesPlayInTurnAndTheStoryEnds) {
  fight->WarKind = 3;
  Human& speaker = Stand(2, 0, 5, 5, 2);
  speaker.Number = 4100;
  speaker.ScreenX = 640;
  CollectFighters(*fight);
  fight->StoryScript[0] = {.Speaker = 4100, .TextId = 7};
  around.lines[7] = "0123456789";

  PlayStory(*fight);
  EXPECT_TRUE(around.StoryMode());
  EXPECT_EQ(around.panel, std::vector<bool>{false});
  EXPECT_EQ(fight->LineDuration, 1180);
  EXPECT_EQ(fight->ViewShiftRequest[2], 640 + 81 - 400);
  EXPECT_EQ(fight->NpcTurnTimer->Counter, 1);

  // The comparison is strict: at exactly 1180 ms the line still stands, and one millisecond more
  // ends it.
  clock.Advance(1180);
  PlayStory(*fight);
  EXPECT_TRUE(around.StoryMode()) << "the line stays 1180 ms";
  clock.Advance(1);
  PlayStory(*fight);
  EXPECT_FALSE(around.StoryMode());
  EXPECT_EQ(around.panel, (std::vector<bool>{false, true}));
}

TEST_F(MovementTest, StoryLinesBeyondTheScriptEndTheStory) {
  fight->WarKind = 6;
  fight->StoryBase = 70;
  for (auto& entry : fight->StoryScript) entry.Speaker = 65535;
  around.SetStoryMode(true);
  clock.Advance(2001);
  PlayStory(*fight);
  EXPECT_FALSE(around.StoryMode());
  EXPECT_EQ(fight->StoryLine, 70);

  // A spectator sees no story.
  fight->StoryBase = 0;
  // The clock is not advanced here: for a spectator the story mode ends on the call itself, not
  // after a line has run out.
  fight->ViewMode = 6;
  around.SetStoryMode(true);
  PlayStory(*fight);
  EXPECT_FALSE(around.StoryMode());
}

}  // namespace

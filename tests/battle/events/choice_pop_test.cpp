// The choice pop-up: the picks of each purpose and the messages they send, the rows' click rectangles,
// the task question's countdown and time-out, the siege entry's refusal and entry way, the edition box of
// the ranking display, and the pop-up's life (one global, destroyed when closed).
#include "battle/events/choice_pop.h"

#include <gtest/gtest.h>

#include "actors/own/condition_counters.h"
#include "actors/own/contest_choice.h"
#include "actors/own/own_role.h"
#include "battle/battle_director.h"
#include "common/format.h"
#include "platform/machine_facts.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "support/battle_test_director.h"
#include "support/event_window_test.h"
#include "support/null_actor_services.h"
#include "support/scene_fakes.h"
#include "support/scoped_global.h"
#include "ui/window_manager.h"

namespace {

class ChoicePopTest : public EventWindowTest {};
TEST_F(ChoicePopTest, EachPurposeSendsItsPickAndClosesOrStaysOpen) {
  struct Case {
    uint8_t count, purpose;
    int32_t row;
    std::string sent;
    bool closes;
  };
  const Case cases[] = {
      {3, 0, 2, "9B 04 00 00 02", true},
      {3, 2, 3, "9B 05 03", true},
      {2, Tzeb_Pop_5::kTokenPurpose, 1, "31 43", false},
      {2, Tzeb_Pop_5::kTokenPurpose, 2, "", true},
      {5, Tzeb_Pop_5::kRankingPurpose, 1, "31 2B 64", true},
      {5, Tzeb_Pop_5::kRankingPurpose, 2, "31 2B 00", true},
      {5, Tzeb_Pop_5::kRankingPurpose, 4, "31 5A 02", true},
      {5, Tzeb_Pop_5::kRankingPurpose, 5, "31 5A 03 00 00", true},
      {2, 9, 2, "9B 1C 02 04", true},
      {2, 28, 2, "9B 1C 02 0A", true},
      // Rows outside the count and purposes without actions do nothing.
      {2, 0, 3, "", false},
      {3, 0, 0, "", false},
      {3, 16, 1, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("purpose %d row %d", c.purpose, c.row));
    Tzeb_Pop_5& pop = OpenChoicePop(c.count, c.purpose);
    EXPECT_TRUE(manager.IsRegistered(&pop));
    pop.PickRow(c.row);
    EXPECT_EQ(SentHex(), c.sent);
    EXPECT_EQ(zeb_Pop_5 == nullptr, c.closes);
    FreeContestHistoryPop();
  }
  EXPECT_EQ(OwnChosenContestKind, 2) << "purpose 0 keeps the hero-list category";
}

TEST_F(ChoicePopTest, TheTokenExchangeMayBePickedAgainAndAgain) {
  Tzeb_Pop_5& pop = OpenChoicePop(2, Tzeb_Pop_5::kTokenPurpose);
  pop.PickRow(1);
  pop.PickRow(1);
  EXPECT_EQ(SentHex(), "31 43 | 31 43");
  EXPECT_EQ(zeb_Pop_5, &pop);
}

// Continuing a task sends the answer, then asks for the task's battle: kind bytes 1 1 0 14 0 0 and the
// purpose's opponent group (purposes 22 and 23 share one).
TEST_F(ChoicePopTest, ContinuingATaskAsksForItsBattleAfterTheAnswer) {
  for (uint8_t purpose : {22, 23}) {
    OpenChoicePop(2, purpose).PickRow(1);
    // The answer, then 48 with target 0, the six kind bytes and group 1713300 (0x1A2494).
    const std::string sent = SentHex();
    EXPECT_EQ(sent.substr(0, 59), "9B 1C 01 07 | 30 00 00 00 00 01 01 00 0E 00 00 94 24 1A 00 ") << sent;
    EXPECT_EQ(zeb_Pop_5, nullptr);
  }
  EXPECT_EQ(Tzeb_Pop_5::TaskOpponentGroup(3), 430200);
  EXPECT_EQ(Tzeb_Pop_5::TaskCode(15), 5);
  EXPECT_FALSE(Tzeb_Pop_5::IsTaskPurpose(16));
}

TEST_F(ChoicePopTest, TheTaskCountdownTurnsRedBelowAMinuteAndAbandonsTheTaskAtItsEnd) {
  Tzeb_Pop_5& pop = OpenChoicePop(2, 5);
  pop.StartTick = 1000;
  EXPECT_EQ(pop.TaskSecondsLeft(1000), 180);
  EXPECT_EQ(pop.TaskSecondsLeft(1000 + 120999), 60);
  EXPECT_EQ(pop.TaskSecondsLeft(1000 + 121000), 59);
  // A start tick after now (a late tick) counts as no time passed; a tick that wrapped past zero since the
  // start counts the few seconds between.
  EXPECT_EQ(pop.TaskSecondsLeft(999), 180);
  EXPECT_FALSE(pop.CheckTaskTimeOut(999));
  pop.StartTick = 0xFFFFF000u;
  EXPECT_EQ(pop.TaskSecondsLeft(0x10), 176);
  pop.StartTick = 1000;
  EXPECT_FALSE(pop.CheckTaskTimeOut(1000 + 179999));
  EXPECT_EQ(SentHex(), "");
  EXPECT_TRUE(pop.CheckTaskTimeOut(1000 + 180000));
  EXPECT_EQ(SentHex(), "9B 1C 02 02");
  EXPECT_EQ(zeb_Pop_5, nullptr);
}

TEST_F(ChoicePopTest, RowsAreClickedInsideTheirTextRectangles) {
  Tzeb_Pop_5& pop = OpenChoicePop(2, 12);
  // Row 1 "A.直接进入总坛" is 14 bytes: x + 18 .. x + 12 × 14, y + 42 .. y + 61.
  struct Case {
    int32_t x, y, row;
  };
  for (const Case& c : {Case{318, 242, 1}, Case{467, 260, 1}, Case{317, 250, 0}, Case{468, 250, 0},
                        Case{318, 267, 2}, Case{318, 292, 0}}) {
    EXPECT_EQ(pop.RowAt(c.x, c.y), c.row) << c.x << ", " << c.y;
  }
  OpenChoicePop(1, 12);
  EXPECT_EQ(pop.RowAt(318, 267), 0) << "rows beyond the count";
}

TEST_F(ChoicePopTest, TheLargeLayoutTakesItsPlaceAndTheEditionBoxAsksForANumberThatFits) {
  Tzeb_Pop_5& pop = OpenChoicePop(0, 254);
  EXPECT_TRUE(pop.LargeLayout);
  EXPECT_EQ(pop.left, 250);
  EXPECT_EQ(pop.top, 80);
  EXPECT_EQ(pop.width, 300);
  EXPECT_EQ(pop.height, 400);
  EXPECT_EQ(pop.RowAt(268, 125), 0) << "the large layout has no rows";
  struct Case {
    bool ok;
    int32_t number;
    std::string sent;
  };
  for (const Case& c : {Case{true, 7, "31 5A 03 07 00"}, Case{true, 65535, "31 5A 03 FF FF"},
                        Case{true, 65536, ""}, Case{true, 0, ""}, Case{false, 9, ""}}) {
    pop.Shown = false;
    pop.OnEditionNumberEntered(c.ok, c.number);
    EXPECT_TRUE(pop.Shown);
    EXPECT_EQ(SentHex(), c.sent) << c.number;
  }
}

TEST_F(ChoicePopTest, ASmallOpenerAfterTheLargeLayoutFindsANewPopUp) {
  OpenChoicePop(0, 253).CloseWindow();
  manager.FlushQueues();
  EXPECT_EQ(zeb_Pop_5, nullptr);
  Tzeb_Pop_5& pop = OpenChoicePop(3, 1);
  EXPECT_FALSE(pop.LargeLayout);
  EXPECT_EQ(pop.left, 300);
  EXPECT_EQ(manager.WindowCount(), 1);
}

// The siege entry on a headquarters floor: cart rows refused while a condition runs, the direct entry
// not; otherwise the scene changes and message 48 carries the entry way in its last word.
class SiegeEntryTest : public ChoicePopTest {
 protected:
  class FloorActors : public TNullActorServices {
   public:
    int32_t OwnMapNumber() override { return 9605; }
  };
  void SetUp() override {
    ChoicePopTest::SetUp();
    saved_ = Machine();
    Machine().availableMemoryFixed = true;
    Machine().availablePhysicalBytes = 64 << 20;
    Machine().availableVirtualBytes = 64 << 20;
  }
  void TearDown() override {
    Machine() = saved_;
    ChoicePopTest::TearDown();
  }
  // The entry way of the queued message 48 (its second word), -1 when none went out.
  int32_t SentWay() {
    for (const std::string& m : Sent())
      if (m.size() == 28 && static_cast<uint8_t>(m[0]) == 48)
        return static_cast<uint8_t>(m[21]) | static_cast<uint8_t>(m[22]) << 8;
    return -1;
  }
  MachineFacts saved_;
  ScopedBattleDirector director_;
  FloorActors actors_;
  SceneFakeShell shell_;
  Tqo_SceneCtrl scene_;
  ScopedGlobal<TActorServices> actorSlot_{ActorServices, &actors_};
  ScopedGlobal<TShellServices> shellSlot_{ShellServices, &shell_};
  ScopedGlobal<Tqo_SceneCtrl> sceneSlot_{qo_SceneCtrl, &scene_};
};

TEST_F(SiegeEntryTest, CartRowsAreRefusedWhileAConditionRunsAndTheWayGoesOut) {
  OwnConditionCounters[26] = 5;
  Tzeb_Pop_5& pop = OpenChoicePop(3, 11);
  for (int32_t row : {2, 3}) pop.PickRow(row);
  EXPECT_EQ(notices.texts, (std::vector<std::string>{GB("状态中无法使用"), GB("状态中无法使用")}));
  EXPECT_EQ(SentWay(), -1);
  pop.PickRow(1);
  EXPECT_EQ(SentWay(), 0);
  EXPECT_EQ(zeb_Pop_5, &pop) << "the siege entry keeps the pop-up";

  OwnConditionCounters[26] = 0;
  struct Case {
    uint8_t count, purpose;
    int32_t row, way;
  };
  for (const Case& c : {Case{3, 11, 2, 1}, Case{3, 11, 3, 2}, Case{2, 12, 2, 1}, Case{2, 13, 2, 2}}) {
    OpenChoicePop(c.count, c.purpose).PickRow(c.row);
    EXPECT_EQ(SentWay(), c.way) << static_cast<int32_t>(c.purpose) << " row " << c.row;
  }
}

}  // namespace

// The city work model (TLir_Work): its rectangle table against rows copied from the design, the areas
// each map searches (exceptions, edges, maps below 1000), starting work by tool and object, the work
// and tilling timers with the messages they send, farm growth, the server's area and plot updates with
// their range checks, and the work gains.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/own/own_role_services.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/timers.h"
#include "features/housing/city_work.h"
#include "features/housing/housing_live.h"
#include "items/work_tools.h"
#include "link/msg_sender.h"
#include "scene/scene_ctrl.h"
#include "scene/tile_map.h"
#include "services/shell_services.h"
#include "shell/stage_ctrl.h"
#include "support/item_table_fixture.h"
#include "support/null_shell_services.h"
#include "support/scene_fakes.h"
#include "support/scoped_global.h"
#include "support/stage_harness.h"
#include "ui/cursor.h"

namespace {

constexpr uint16_t kAxe = 45010;
constexpr uint16_t kRod = 45001;
constexpr uint16_t kPick = 45007;
constexpr uint16_t kSeed = 44201;
constexpr uint16_t kHoe = 45014;
constexpr uint16_t kLog = 30040;
constexpr int32_t kOwnId = 4321;

class CityWorkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    items.Add({.id = kSeed, .kind = 20, .maxUses = 1, .name = "seed"});
    items.Add({.id = kLog, .kind = 20, .maxUses = 7, .name = "log"});
    CreateSceneController();
    ASSERT_NE(qo_Role, nullptr);
    ASSERT_NE(Lir_Draw, nullptr);
    qo_Role->SetOwnId(kOwnId);
    qo_Role->Energy = 100;
    FrameTick = 1000;
    h.TakeQueued();
    h.TakeJournal();
  }
  void TearDown() override {
    FreeSceneController();
    FrameTick = 0;
  }
  // Hex of the queued messages; the guarded 90 and 92 without their sequence number and check byte.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const std::string& m : h.TakeQueued()) {
      const bool guarded = m.rfind("5A ", 0) == 0 || m.rfind("5C ", 0) == 0;
      out.push_back(guarded ? m.substr(0, 3) + m.substr(15, m.size() - 18) : m);
    }
    return out;
  }
  void Hover(int32_t objectKind, int32_t groundEntry = 0) {
    Lir_Draw->HoveredClass = objectKind;
    Lir_Draw->HoveredGroundEntry = groundEntry;
  }

  ItemTableFixture items;
  StageHarness h;
  SceneFakeActors actors;
  ScopedGlobal<TActorServices> actorsSet{ActorServices, &actors};
  Tqo_Cursor cursor;
  ScopedGlobal<Tqo_Cursor> cursorSet{qo_Cursor, &cursor};
  Tqo_MsgSender sender;
  ScopedGlobal<Tqo_MsgSender> senderSet{qo_MsgSender, &sender};
  TLir_Work work;
};

TEST(CityWorkAreas, TheRectanglesAreTheDesignsRows) {
  struct Row {
    int32_t kind, area;
    TWorkAreaRect rect;
  };
  const Row rows[] = {
      {1, 1, {7500, 2731, 8120, 3248}},
      {1, 22, {0, 0, 0, 0}},
      {1, 36, {1157, 1487, 2297, 2303}},
      {1, 53, {8112, 3504, 90244, 4224}},
      {1, 56, {5280, 8544, 5856, 9024}},
      {1, 57, {547, 587, 969, 939}},
      {2, 1, {6322, 4162, 7176, 4692}},
      {2, 11, {3833, 3533, 8596, 4141}},
      {2, 41, {0, 0, 0, 0}},
      {2, 50, {12000, 0, 12384, 240}},
      {2, 53, {4992, 192, 5376, 528}},
      {3, 1, {7240, 1109, 7725, 1496}},
      {3, 35, {0, 0, 0, 0}},
      {3, 49, {3168, 608, 3792, 4992}},
      {3, 58, {245, 380, 1211, 704}},
      {3, 59, {48, 96, 480, 384}},
      {3, 60, {118, 125, 435, 299}},
  };
  const TLir_Work work;
  const int32_t offsets[] = {0, 0, 57, 110};
  for (const Row& r : rows) {
    const TWorkAreaRect& got = work.Areas[static_cast<size_t>(offsets[r.kind] + r.area - 1)];
    EXPECT_EQ((std::vector<int32_t>{got.Left, got.Top, got.Right, got.Bottom}),
              (std::vector<int32_t>{r.rect.Left, r.rect.Top, r.rect.Right, r.rect.Bottom}))
        << r.kind << "/" << r.area;
  }
  EXPECT_EQ(work.AreaState(1, 1), 0) << "every area starts exhausted";
  EXPECT_EQ(work.WorkKind, -1);
  EXPECT_EQ(work.WorkTarget, -1);
}

TEST(CityWorkAreas, WorkKindsOfToolsAndSeedsAndWhatTheyFit) {
  struct Case {
    uint16_t item;
    int32_t kind;
  };
  const Case cases[] = {{45010, 1}, {45423, 1}, {45001, 2}, {45425, 2}, {45007, 3}, {45421, 3},
                        {16121, 4}, {44211, 4}, {44231, 4}, {59696, 4}, {59633, 0}, {44206, 0},
                        {45014, 5}, {45428, 5}, {45005, 0}, {0, 0}};
  for (const Case& c : cases) EXPECT_EQ(WorkKindOfItem(c.item), c.kind) << c.item;
  EXPECT_TRUE(WorkItemFitsObject(kAxe, 1));
  EXPECT_FALSE(WorkItemFitsObject(kRod, 1));
  EXPECT_TRUE(WorkItemFitsObject(kSeed, 4));
  EXPECT_TRUE(WorkItemFitsObject(kHoe, 4));
  EXPECT_FALSE(WorkItemFitsObject(kHoe, 5));
  EXPECT_FALSE(WorkItemFitsObject(kPick, 4));
}

TEST_F(CityWorkTest, EachMapSearchesItsOwnAreas) {
  struct Case {
    int32_t map, kind, x, y, area;
  };
  const Case cases[] = {
      {3001, 1, 8000, 2200, 11},  // (3 - 1) x 5 + 1 = 11..15
      {1001, 1, 8000, 2200, -1},  // 1..5 does not hold it
      {9122, 1, 600, 600, 57},    // chopping on 9122 starts at 57: area 41 holds the point too
      {9122, 2, 600, 600, 44},    // fishing there searches 41..45
      {9123, 3, 200, 200, 60},    // mining on 9123 starts at 60
      {9350, 3, 200, 200, 59},    // 50..59: the first holding area wins
      {9350, 3, 479, 200, 59},     {9350, 3, 480, 200, -1},  // the right edge is outside
      {9350, 3, 200, 384, -1},                               // and the bottom edge
      {9350, 2, 12100, 100, 50},                             // fishing 50..53
      {11001, 1, 50000, 3600, 53},                           // 51..55: area 53 reaches to 90244
      {500, 1, 7600, 2800, -1},   // below 1000 the start is -4: nothing is read before area 1
      {3001, 5, 8000, 2200, -1},  // no such kind
  };
  for (const Case& c : cases) {
    actors.scene = c.map;
    EXPECT_EQ(work.FindAreaAt(c.x, c.y, c.kind), c.area) << c.map << " kind " << c.kind;
  }
  Hover(4, 7);
  EXPECT_EQ(work.FindAreaAt(0, 0, 4), 7) << "the plot under the pointer";
  work.TillingPlot = 3;
  EXPECT_EQ(work.FindAreaAt(0, 0, 4), 3) << "the plot being tilled";
}

TEST_F(CityWorkTest, StartingWorkNeedsTheRightToolEnergyAndAnArea) {
  actors.scene = 3001;
  // A rod over a tree, nothing hovered, an item that is no tool: no work, nothing said.
  Hover(1);
  EXPECT_FALSE(work.StartWork(8000, 2200, 3, 9, kRod));
  EXPECT_FALSE(work.StartWork(8000, 2200, 3, 9, kLog));
  Hover(-1);
  EXPECT_FALSE(work.StartWork(8000, 2200, 3, 9, kAxe));
  EXPECT_TRUE(h.TakeJournal().empty());
  EXPECT_TRUE(Sent().empty());

  Hover(1);
  qo_Role->Energy = 29;
  EXPECT_FALSE(work.StartWork(8000, 2200, 3, 9, kAxe));
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker " + GB("(精力不足)好..累..喔....")});
  qo_Role->Code238 = 4;
  qo_Role->Code239 = 4;  // 30 - 8 / 8 = 29
  EXPECT_FALSE(work.StartWork(100, 100, 3, 9, kAxe)) << "no area holds the point";
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker " + GB("砍树...")});
  EXPECT_TRUE(Sent().empty());

  EXPECT_TRUE(work.StartWork(8000, 2200, 3, 9, kAxe));
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker " + GB("砍树...")});
  // Action 1, kind 1, grade 3, word 9, the axe, area 11 (the sender's byte order).
  EXPECT_EQ(Sent(), std::vector<std::string>{"5A 01 01 03 09 00 D2 AF 0B"});
  EXPECT_EQ(work.WorkKind, 1);
  EXPECT_EQ(work.WorkTarget, 11);

  // Chopping area 56 asks for chopping at level 100.
  actors.scene = 12001;  // 56..60
  EXPECT_FALSE(work.StartWork(5300, 8600, 3, 9, kAxe));
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker " + GB("等级不足 无法在此工作区工作")});
  qo_Role->PractisedSkills[4].skillKind = 1;
  qo_Role->PractisedSkills[4].value = 100;
  EXPECT_TRUE(work.StartWork(5300, 8600, 3, 9, kAxe));
}

TEST_F(CityWorkTest, SowingAndTillingWorkAFarmPlot) {
  Hover(4, 5);
  EXPECT_FALSE(work.StartWork(0, 0, 1, 0, kHoe)) << "no seed in the plot";
  EXPECT_FALSE(work.StartWork(0, 0, 1, 0, kPick)) << "a pick over a plot";
  EXPECT_TRUE(work.StartWork(0, 0, 1, 0, kSeed));
  EXPECT_EQ(Sent(), std::vector<std::string>{"5B 05 A9 AC"});
  Hover(4, 21);
  EXPECT_FALSE(work.StartWork(0, 0, 1, 0, kSeed)) << "no plot 21";
  EXPECT_TRUE(Sent().empty());

  // Tilling skips the energy check.
  Hover(4, 5);
  work.SetPlotState(5, 1, kSeed, 0);
  qo_Role->Energy = 0;
  h.TakeJournal();
  EXPECT_TRUE(work.StartWork(0, 0, 2, 6, kHoe));
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker " + GB("耕种...")});
  EXPECT_EQ(Sent(), std::vector<std::string>{"5C 05 01 D6 AF 06 00 02"});
  EXPECT_EQ(work.WorkTarget, 5);
  EXPECT_EQ(work.TillingPlot, 5);

  // Four seconds a stage: from stage 1, four steps reach 5, and past 1000 ms more the tilling ends.
  cursor.SetKind(22);
  qo_Role->WorkState = 5;
  work.WorkTick(kHoe, 6, 2);
  EXPECT_EQ(work.WorkingKind, 4);
  FrameTick += 16000;
  work.WorkTick(kHoe, 6, 2);
  EXPECT_EQ(work.Plot(5)->Stage, 5);
  EXPECT_EQ(work.Plot(5)->GrowthTime, 0u);
  EXPECT_TRUE(Sent().empty());
  FrameTick += 1001;
  work.WorkTick(kHoe, 6, 2);
  EXPECT_EQ(Sent(), std::vector<std::string>{"5C 05 02 D6 AF 06 00 02"});
  EXPECT_EQ(work.Plot(5)->SeedItem, 0);
  EXPECT_EQ(work.Plot(5)->Stage, 0);
  EXPECT_EQ(work.WorkTarget, 0);
  EXPECT_EQ(work.TillingPlot, 0);
  EXPECT_EQ(cursor.cursorKind, 0);
  EXPECT_EQ(qo_Role->WorkState, 0);
}

TEST_F(CityWorkTest, EightSecondsOfWorkSendOneIntervalAndCarryTheRest) {
  actors.scene = 3001;
  Hover(1);
  ASSERT_TRUE(work.StartWork(8000, 2200, 3, 9, kAxe));
  Sent();
  cursor.SetKind(22);
  work.WorkTick(kAxe, 9, 3);
  FrameTick += 8000;
  work.WorkTick(kAxe, 9, 3);
  EXPECT_TRUE(Sent().empty()) << "exactly 8000 ms";
  FrameTick += 1;
  work.WorkTick(kAxe, 9, 3);
  EXPECT_EQ(Sent(), std::vector<std::string>{"5A 02 01 03 09 00 D2 AF 0B"});
  EXPECT_EQ(work.WorkCarry, 1u);
  EXPECT_EQ(work.WorkingKind, 1);
  // A long pause carries at most 2000 ms; another tool sends nothing.
  FrameTick += 20000;
  work.WorkTick(kRod, 9, 3);
  EXPECT_EQ(work.WorkCarry, 2000u);
  EXPECT_TRUE(Sent().empty());
  // The pointer left the working kind: the work stops with message 90 action 3.
  qo_Role->WorkState = 5;
  Lir_Draw->WorkTargeting = true;
  cursor.SetKind(20);
  work.WorkTick(kAxe, 9, 3);
  EXPECT_EQ(Sent(), std::vector<std::string>{"5A 03 00 00 00 00 00 00 00"});
  EXPECT_EQ(qo_Role->WorkState, 0);
  EXPECT_FALSE(Lir_Draw->WorkTargeting);
  EXPECT_EQ(work.WorkingKind, 0);
  EXPECT_EQ(work.WorkStart, 0u);
}

TEST_F(CityWorkTest, TiredWorkStopsWithItsNotice) {
  actors.scene = 3001;
  Hover(1);
  ASSERT_TRUE(work.StartWork(8000, 2200, 3, 9, kAxe));
  Sent();
  h.TakeJournal();
  cursor.SetKind(22);
  qo_Role->Energy = 0;
  work.WorkTick(kAxe, 9, 3);
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker " + GB("(精力不足)好..累..喔....")});
  EXPECT_EQ(Sent(), std::vector<std::string>{"5A 03 00 00 00 00 00 00 00"});
  EXPECT_EQ(cursor.cursorKind, 0);
}

TEST_F(CityWorkTest, PlotsGrowFourSecondsAStageWithOneSharedCarry) {
  work.SetPlotState(1, 2, kSeed, 3);
  work.SetPlotState(2, 1, kSeed, 0);  // sown, waiting for the server's start
  work.SetPlotState(3, 3, kSeed, 1);
  work.SetPlotState(4, 3, kSeed, 1);
  work.WorkTarget = 4;  // the own work's plot does not grow here
  work.GrowTick();
  FrameTick += 5000;
  work.GrowTick();
  EXPECT_EQ(work.Plot(1)->Stage, 3);
  EXPECT_EQ(work.Plot(1)->GrowthTime, 1000u);
  EXPECT_EQ(work.Plot(2)->Stage, 1);
  // Plot 3's elapsed time takes plot 1's carry: 5000 + 1000 gives one step and 2000 ms.
  EXPECT_EQ(work.Plot(3)->Stage, 4);
  EXPECT_EQ(work.Plot(3)->GrowthTime, 2000u);
  EXPECT_EQ(work.GrowthCarry, 2000u);
  EXPECT_EQ(work.Plot(4)->Stage, 3);
  // Stage 5 with more than 1000 ms falls back to 0.
  FrameTick += 4000;
  work.GrowTick();
  EXPECT_EQ(work.Plot(1)->Stage, 4);
  EXPECT_EQ(work.Plot(3)->Stage, 0);
  work.StartGrowth(0, 2);
  FrameTick += 4000;
  work.GrowTick();
  EXPECT_EQ(work.Plot(2)->Stage, 2);
}

TEST_F(CityWorkTest, ServerUpdatesKeepToTheirTablesAndAChildsPlot) {
  work.SetAreaState(1, 57, 9);
  work.SetAreaState(2, 53, 1);
  work.SetAreaState(3, 60, 1);
  EXPECT_EQ(work.AreaState(1, 57), 1);
  EXPECT_EQ(work.AreaState(2, 53), 1);
  EXPECT_EQ(work.AreaState(3, 60), 1);
  const auto before = work.AreaStates;
  for (const auto& [kind, area] :
       std::vector<std::pair<int32_t, int32_t>>{{1, 58}, {2, 54}, {3, 61}, {4, 1}, {0, 1}, {1, 0}, {2, -1}}) {
    work.SetAreaState(kind, area, 1);
  }
  EXPECT_EQ(work.AreaStates, before) << "out of range kinds and areas are ignored";
  // A 0 exhausts the area and ends the own work on this side, without a message.
  cursor.SetKind(22);
  qo_Role->WorkState = 5;
  work.SetAreaState(1, 57, 0);
  EXPECT_EQ(work.AreaState(1, 57), 0);
  EXPECT_EQ(cursor.cursorKind, 0);
  EXPECT_EQ(qo_Role->WorkState, 0);
  EXPECT_TRUE(Sent().empty());

  // A child's sown plot keeps its stage when the plot list arrives; an empty one is set.
  work.OccupySlot(TLir_Work::kChildWorkerBase + 1, 6, kSeed);
  work.SetPlotState(6, 4, 0, 9);
  EXPECT_EQ(work.Plot(6)->Stage, 1);
  work.SetSlotOccupied(6, 0);
  EXPECT_EQ(work.Plot(6)->SeedItem, 0);
  work.SetPlotState(6, 4, kSeed, 9);
  EXPECT_EQ(work.Plot(6)->Stage, 4);
  EXPECT_EQ(work.Plot(6)->GrowthTime, 9000u);
  work.OccupySlot(1, 21, kSeed);
  work.SetPlotState(0, 1, kSeed, 1);
  EXPECT_EQ(work.Plot(21), nullptr);
}

TEST_F(CityWorkTest, TheOwnSowingUsesOneSeedAndTakesThePlot) {
  const int32_t bag = Tqo_Role::BagOfItem(kSeed);
  ASSERT_TRUE(qo_Role->AddItem(kSeed, 0, 1, kSlotNormal));
  ASSERT_TRUE(qo_Role->AddItem(kSeed, 0, 1, kSlotNormal));
  Lir_Draw->WorkTargeting = true;
  work.OccupySlot(99, 2, kSeed);
  EXPECT_EQ(qo_Role->CountItemSlots(kSeed), 2) << "another worker's seed";
  work.OccupySlot(kOwnId, 3, kSeed);
  EXPECT_EQ(qo_Role->CountItemSlots(kSeed), 1);
  EXPECT_EQ(work.WorkTarget, 3);
  EXPECT_EQ(work.Plot(3)->Stage, 1);
  EXPECT_EQ(work.Plot(3)->WorkerId, kOwnId);
  EXPECT_FALSE(Lir_Draw->WorkTargeting);
  EXPECT_GE(bag, 1);
}

class CityWorkStore : public TNullShellServices {
 public:
  bool AutoStoresWorkGain(uint16_t item) override { return item == kLog; }
};

TEST_F(CityWorkTest, GainsFillTheBagsOrTheAutomaticStoreAndTheSkill) {
  work.ApplyWorkGain(kLog, 2, 1, 5, 700);
  EXPECT_EQ(qo_Role->CountItemSlots(kLog), 2);
  EXPECT_TRUE(qo_Role->TestAttribute(192, 2, 5));
  EXPECT_TRUE(qo_Role->TestAttribute(193, 2, 700));
  EXPECT_TRUE(Sent().empty());
  // Automatic storing of a listed item while the character works on its own: message 153.
  CityWorkStore store;
  ScopedGlobal<TShellServices> storeSet{ShellServices, &store};
  work.ApplyWorkGain(kLog, 3, 1, 5, 700);
  EXPECT_EQ(qo_Role->CountItemSlots(kLog), 5) << "the character does not work on its own";
  qo_Role->AutoWorkMode = 1;
  work.ApplyWorkGain(kLog, 3, 2, 6, 80);
  EXPECT_EQ(qo_Role->CountItemSlots(kLog), 5);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"99 23 58 75 00 00 07 03 00"});
  EXPECT_TRUE(qo_Role->TestAttribute(194, 2, 6));
  // A failure stores the skill only.
  work.ApplyWorkGain(0, 0, 3, 2, 9);
  EXPECT_TRUE(qo_Role->TestAttribute(196, 2, 2));
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(CityWorkTest, EachWorldStageMakesAFreshWorkModelAndFreesIt) {
  FreeSceneController();
  ScopedGlobal<THousingServices> housingSet{HousingServices, &HousingLive()};
  ASSERT_EQ(Lir_Work, nullptr);
  // Without the model the work members answer nothing and send nothing.
  bool flag = true;
  EXPECT_EQ(HousingLive().FindWorkAreaAt(7600, 2800, 1, flag), -1);
  EXPECT_FALSE(flag);
  HousingLive().SetWorkAreaValue(1, 1, 1);
  HousingLive().StopWork();
  EXPECT_TRUE(Sent().empty());

  CreateSceneController();
  ASSERT_NE(Lir_Work, nullptr);
  HousingLive().SetWorkAreaValue(1, 1, 1);
  EXPECT_EQ(Lir_Work->AreaState(1, 1), 1);
  FreeSceneController();
  EXPECT_EQ(Lir_Work, nullptr);
  CreateSceneController();
  ASSERT_NE(Lir_Work, nullptr);
  EXPECT_EQ(Lir_Work->AreaState(1, 1), 0) << "the next world stage starts with every area exhausted";
  FreeSceneController();
}

// The own character as the actor services answer for it: the pointer (no window manager) points at the
// map view's origin, which is the own person's point; the work state is the own role's.
class CityWorker : public SceneFakeActors {
 public:
  int32_t ViewLeft() override { return x; }
  int32_t ViewTop() override { return y; }
  int32_t WorkState() override { return role.WorkState(); }
  TOwnRoleServices role;
};

TEST_F(CityWorkTest, AToolClickStartsWorkThatTheSceneTickStepsUntilThePointerLeavesIt) {
  CityWorker worker;
  worker.scene = 3001;
  worker.x = 8000;
  worker.y = 2200;
  ScopedGlobal<TActorServices> workerSet{ActorServices, &worker};
  ScopedGlobal<THousingServices> housingSet{HousingServices, &HousingLive()};
  HousingLive().CreateWorkAreas();
  Hover(1);
  qo_Role->BeginWorkTargeting(kAxe, 9, 3);
  cursor.SetKind(21);
  qo_Role->OnWorkTargetClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{"5A 01 01 03 09 00 D2 AF 0B"});
  EXPECT_EQ(cursor.cursorKind, 22);
  EXPECT_EQ(qo_Role->WorkState, 2);
  EXPECT_EQ(worker.WorkState(), 5) << "working an area";

  qo_SceneCtrl->Tick();
  FrameTick += 8001;
  qo_SceneCtrl->Tick();
  EXPECT_EQ(Sent(), std::vector<std::string>{"5A 02 01 03 09 00 D2 AF 0B"}) << "the tick steps the work";

  // The pointer leaves the working kind: the work stops once, and the tick steps it no more.
  cursor.SetKind(20);
  qo_SceneCtrl->Tick();
  EXPECT_EQ(Sent(), std::vector<std::string>{"5A 03 00 00 00 00 00 00 00"});
  EXPECT_EQ(worker.WorkState(), 0);
  EXPECT_EQ(qo_Role->WorkCursorState, 0);
  FrameTick += 9000;
  qo_SceneCtrl->Tick();
  EXPECT_TRUE(Sent().empty());
  HousingLive().FreeWorkAreas();
}

}  // namespace

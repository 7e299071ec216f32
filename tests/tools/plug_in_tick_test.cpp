// The automation panel's tick: item use by thresholds once per detection interval in battle only, the
// timed rows at any time, the automatic rest with its 500 ms throttle and the cases that stop it, the
// buttons that use a timed row's item at once, and the batch card recharge window it shows and steps.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/fight_state.h"
#include "plug_in_fixture.h"
#include "services/scene_services.h"
#include "support/null_scene_services.h"
#include "tools/plug_in_batchrecharge.h"

namespace {

class SceneAt : public TNullSceneServices {
 public:
  int32_t SceneId() override { return scene; }
  int32_t scene = 0;
};

class PlugInTickTest : public PlugInTest {
 protected:
  void SetUp() override {
    PlugInTest::SetUp();
    PanelEnabled = 1;
  }
  // A battle with the own fighter on its side.
  void StartBattle() {
    fight = std::make_unique<TQM_Fight>();
    fight->CampOneCount = 1;
    QM_Fight = fight.get();
  }
  void TearDown() override {
    // The global is cleared before the fight is freed, so that it never points at a destroyed
    // object.
    QM_Fight = nullptr;
    fight.reset();
    PlugInTest::TearDown();
  }

  std::unique_ptr<TQM_Fight> fight;
  SceneAt scene;
  ScopedGlobal<TSceneServices> sceneSlot{SceneServices, &scene};
};

TEST_F(PlugInTickTest, OutsideBattleOnlyTheTimedRowsUseItems) {
  Carry(3, kLifeItem, 2);
  Carry(4, kTimedItem, 2);
  WatchedPanel panel;
  panel.TogglePanel(false);
  panel.CheckBox(1).checked = true;
  panel.Edit(2).text = "90";
  panel.Edit(3).text = "10";
  panel.CheckBox(2).checked = true;
  panel.Edit(4).text = "100";
  // With 10 of 100 life, both the rest row and the life row are below their thresholds. Only the
  // absence of a battle keeps them from acting.
  role.Health = 10;
  role.MaxHealth = 100;
  panel.CheckBox(8).checked = true;
  panel.Edit(10).text = "1";
  // The interval of 1 is in seconds: 1200 ms contain one full second, and the next use would fall
  // at 2000 ms.
  Run(panel, 1200);
  EXPECT_EQ(UsedItems(), std::vector<uint16_t>{kTimedItem}) << "one full second after loading";
  EXPECT_TRUE(panel.commands.empty());

  PanelEnabled = 0;
  // These 2000 ms would bring further timed uses if the tick still ran.
  Run(panel, 2000);
  EXPECT_TRUE(UsedItems().empty()) << "the tick stops with the server's switch";
}

TEST_F(PlugInTickTest, EveryRowBelowItsThresholdUsesOneItemPerDetectionStep) {
  Carry(3, kLifeItem, 5);
  Carry(3, kSharedItem, 5);
  StartBattle();
  WatchedPanel panel;
  panel.TogglePanel(false);
  panel.CheckBox(2).checked = true;
  panel.Edit(4).text = "100";
  role.Health = 50;
  panel.CheckBox(3).checked = true;
  panel.ComboBox(2).itemIndex = 1;
  panel.Edit(5).text = "100";
  role.InnerForce = 10;
  panel.CheckBox(4).checked = true;  // kill: no item of its list is carried, and the value is not below
  panel.Edit(6).text = "5";
  role.KillingAura = 5;

  panel.Tick();
  EXPECT_TRUE(UsedItems().empty()) << "the detection timer starts at loading";
  // 300 ms is the detection interval that edit 1 holds from creation on.
  clock.Advance(300);
  panel.Tick();
  // One step serves every row that is below its threshold, in the order of the rows, with one
  // piece each.
  EXPECT_EQ(UsedItems(), (std::vector<uint16_t>{kLifeItem, kSharedItem}));
  // Five slots are carried and one request was just sent, so the label shows 4 although the bag
  // itself has not changed.
  EXPECT_EQ(panel.lbl(1).caption, Shown(GB("数量:4")));
  clock.Advance(299);
  panel.Tick();
  EXPECT_TRUE(UsedItems().empty());
  clock.Advance(1);
  panel.Tick();
  EXPECT_EQ(UsedItems().size(), 2u);
  // Kill has no item in the bag, so counting it would untick the row. The box is still ticked
  // because 5 is not below 5 and the row is left before the count.
  EXPECT_TRUE(panel.CheckBox(4).checked) << "a row not below its threshold is not counted";

  Run(panel, 300);
  ASSERT_EQ(UsedItems().size(), 2u);
  role.Health = 100;
  Run(panel, 300);
  // Life of 100 against a threshold of 100 is no longer below it, so only the inner force row
  // still uses its item.
  EXPECT_EQ(UsedItems(), std::vector<uint16_t>{kSharedItem});
}

TEST_F(PlugInTickTest, RestIsAskedAtMostEvery500MsAndStopsWhereItCannotBeTaken) {
  struct Case {
    const char* name;
    uint16_t spirit, maxSpirit, god, maxGod;
    const char* upper;
    bool arena;
    size_t rests;
    bool stillTicked;
    const char* upperAfter;
  } cases[] = {
      {"rests", 50, 100, 50, 100, "80", false, 2, true, "80"},
      {"spirit below a fifth", 19, 100, 50, 100, "80", false, 0, false, "80"},
      {"god maximum 0", 50, 100, 0, 0, "80", false, 0, false, "80"},
      {"upper value above the maximum life", 50, 100, 50, 100, "120", false, 0, true, ""},
      {"arena", 50, 100, 50, 100, "80", true, 0, true, "80"},
  };
  // Life of 30 out of 100 is below the lower value of 60 in each case, so what differs is the
  // reason to refuse. Too little spirit (19 of 100, under a fifth) or a god maximum of 0 unticks
  // the row. An upper value of 120 is only emptied, and on the arena the row just waits.
  for (const Case& c : cases) {
    StartBattle();
    WatchedPanel panel;
    panel.TogglePanel(false);
    panel.CheckBox(1).checked = true;
    panel.Edit(2).text = "60";
    panel.Edit(3).text = c.upper;
    role.Health = 30;
    role.MaxHealth = 100;
    // The case's spirit goes into Energy and its god value into Spirit: the role's field names do
    // not follow the names used by the panel's rows.
    role.Energy = c.spirit;
    role.MaxEnergy = c.maxSpirit;
    role.Spirit = c.god;
    role.MaxSpirit = c.maxGod;
    // The arena case needs the fight's fields as well as scene 2807, which is set below.
    if (c.arena) {
      fight->WarKind = 12;
      fight->ViewMode = 3;
      fight->BattleId = 100;
    }
    scene.scene = c.arena ? 2807 : 1;
    // Detection steps at 300, 600, 900 and 1200 ms; the throttle lets the ones at 600 and 1200 through.
    Run(panel, 1200);
    EXPECT_EQ(panel.commands.size(), c.rests) << c.name;
    for (const WatchedPanel::Command& command : panel.commands)
      EXPECT_EQ(command, (WatchedPanel::Command{9, false})) << c.name;
    EXPECT_EQ(panel.CheckBox(1).checked, c.stillTicked) << c.name;
    EXPECT_EQ(panel.Edit(3).text, c.upperAfter) << c.name;
  }
}

TEST_F(PlugInTickTest, ATimedIntervalOfZeroUsesOnEveryTickUntilNoneIsLeft) {
  Carry(4, kTimedItem, 2);
  WatchedPanel panel;
  panel.TogglePanel(false);
  panel.CheckBox(9).checked = true;
  panel.Edit(11).text = "0";
  // The clock has not moved since loading, and an interval of 0 is already due.
  panel.Tick();
  EXPECT_EQ(UsedItems(), std::vector<uint16_t>{kTimedItem});
  EXPECT_EQ(panel.lbl(7).caption, Shown(GB("数量:1")));
  role.BagLength[3] = 1;  // the server took the used piece
  panel.Tick();
  // The last piece is still used and the row stays on. Only the next tick, which finds none,
  // unticks it and turns the label red.
  EXPECT_EQ(UsedItems(), std::vector<uint16_t>{kTimedItem});
  role.BagLength[3] = 0;
  panel.Tick();
  EXPECT_TRUE(UsedItems().empty());
  EXPECT_FALSE(panel.CheckBox(9).checked);
  EXPECT_EQ(panel.lbl(7).colour, kPanelRed);
}

TEST_F(PlugInTickTest, TheUseButtonTakesTheLastPieceAndLeavesTheBoxAsItWas) {
  WatchedPanel panel;
  panel.CheckBox(8).checked = true;
  panel.Button1Click();
  EXPECT_TRUE(UsedItems().empty()) << "none carried";
  Carry(4, kTimedItem, 1);
  panel.Button1Click();
  EXPECT_EQ(UsedItems(), std::vector<uint16_t>{kTimedItem});
  EXPECT_EQ(panel.lbl(6).caption, Shown(GB("数量:0")));
  EXPECT_EQ(panel.lbl(6).colour, kPanelRed);
  // The button leaves the box ticked even though the label now shows 0, unlike the list change
  // below, which unticks a row with nothing carried.
  EXPECT_TRUE(panel.CheckBox(8).checked);
  // Changing the list recounts the row and unticks it when nothing is carried.
  panel.ComboBox(6).itemIndex = 1;
  panel.ItemListChange(6);
  EXPECT_FALSE(panel.CheckBox(8).checked);
}

TEST_F(PlugInTickTest, TheMenuShowsTheBatchWindowAndTheEnabledTickSendsItsCards) {
  TForm4 batch;
  batch.FormCreate();
  // The panel reaches the batch window through Form4, so the slot must be set before the menu
  // click.
  ScopedGlobal<TForm4> batchSlot(Form4, &batch);
  WatchedPanel panel;
  panel.N3Click();
  EXPECT_TRUE(batch.visible);
  batch.Memo1.lines = {"1234567890 abcdefghij"};
  batch.Button1Click();
  PanelEnabled = 0;
  // The run is already started, but the batch window is stepped by the panel's tick. With the
  // switch off that tick does nothing, so the card waits and is sent once the switch is back on.
  Run(panel, 400);
  EXPECT_TRUE(Sent().empty());
  PanelEnabled = 1;
  Run(panel, 400);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 120) << "the card recharge request";
}

}  // namespace

// The practice window: the drill-map list, the 5-second gate, the refusals before any rule, the
// learning-point item, the running art repeated without its checks, the item-opened window closed by its
// request, the partner pick of art 2501, the refill switch with the stage controller's memory, and the
// resume after a reconnect through the growth service.
#include "features/growth/martial/practice_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "battle/arts/kf_manager.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/growth/growth_live.h"
#include "features/growth/martial/practice_rules.h"
#include "hud/command_menu.h"
#include "hud/dialog_buttons.h"
#include "services/actor_services.h"
#include "services/scene_services.h"
#include "services/shell_services.h"
#include "support/art_table_writers.h"
#include "support/catalogue_test.h"
#include "support/item_table_fixture.h"
#include "support/null_actor_services.h"
#include "support/null_scene_services.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "ui/cursor.h"
#include "ui/scroll_bars.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t kDrillOrdinaryArt = 1100;  // carried by basic art 6 (position 5)
constexpr uint16_t kDrillCopyArt = 1051;      // class 1, school 10's copy 58184
constexpr uint16_t kDrillCopyItem = 58184;
constexpr int32_t kDrillMap = 10718;
constexpr int32_t kDrillGardenMap = 9501;

class DrillActors : public TNullActorServices {
 public:
  int32_t OwnMapNumber() override { return map; }
  int32_t OwnSchoolId() override { return 10; }
  int32_t BagSlotCount(int32_t bag) override { return bag == kMainBag && qo_Role != nullptr ? kBagSlots : 0; }
  TBagSlotView BagSlotAt(int32_t bag, int32_t index) override {
    if (bag != kMainBag || qo_Role == nullptr || index < 0 || index >= kBagSlots) return {};
    const BagSlot& slot = qo_Role->BagAt(3)[static_cast<size_t>(index)];
    return TBagSlotView{slot.item, slot.valueWord, slot.uses, slot.state};
  }
  int32_t map = 1;
};

class DrillShell : public TNullShellServices {
 public:
  void RecordPracticeClick(int32_t top, int32_t x, int32_t y) override { click = {top, x, y}; }
  void SetPracticeRefillMemory(bool on) override { refill = on; }
  bool PracticeRefillMemory() override { return refill; }
  void MarkPracticeRefill() override { refillMark = true; }
  void ClearPracticeActivity() override { activity = 0; }
  int32_t OnlineTimeUnits() override { return 0; }
  std::vector<int32_t> click;
  bool refill = false;
  int32_t activity = -1;
  bool refillMark = false;
};

class DrillScene : public TNullSceneServices {
 public:
  int32_t SceneMode() override { return mode; }
  int32_t mode = smTileMap;
};

class PracticeWindowTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    savedTick_ = FrameTick;
    FrameTick = 100000;
    for (uint16_t item : {kDrillCopyItem, uint16_t{63524}, uint16_t{58265}})
      items.Add({.id = item, .kind = 20, .maxUses = 1});
    role.Energy = 100;
    role.LearningPoints = 10;
    role.CombatExperience = 10000000;
    role.MaxEnergy = 888;
    role.MaxHealth = 8888;
    role.MaxSpirit = 888;
    role.SchoolSkillLevel = 100;
    for (BasicSkillRecord& basic : role.BasicSkills) basic = {200, 1};
    role.EquippedArts.fill(1);
  }
  void TearDown() override {
    if (Dox_DrillWugon != nullptr) Dox_DrillWugon->CloseForm();
    manager.FlushQueues();
    FrameTick = savedTick_;
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  void Learn(std::vector<std::pair<uint16_t, uint16_t>> arts) {
    for (const auto& [art, level] : arts) role.SetArtRecord(art, level, 7);
  }
  // A press on visible row r.
  void PressRow(int32_t r) {
    TDox_DrillWugon& w = *Dox_DrillWugon;
    w.MouseDown({}, w.left + 20, w.top + TDox_DrillWugon::kFirstRowTop + TDox_DrillWugon::kRowStep * r + 2);
  }
  // The head of each message sent: its first `n` bytes.
  std::vector<std::string> SentHeads(size_t n) {
    std::vector<std::string> heads;
    for (const std::string& m : Sent()) heads.push_back(ToHex(m.substr(0, n)));
    return heads;
  }

  ItemTableFixture items;
  Tqo_Role role;
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  TickerNotices notices;
  DrillActors actors;
  ScopedGlobal<TActorServices> actorScope{ActorServices, &actors};
  DrillShell shell;
  ScopedGlobal<TShellServices> shellScope{ShellServices, &shell};
  DrillScene scene;
  ScopedGlobal<TSceneServices> sceneScope{SceneServices, &scene};
  Tqo_Cursor cursor;
  ScopedGlobal<Tqo_Cursor> cursorScope{qo_Cursor, &cursor};
  TVO_KFManager catalogue{
      {MakeArtName(kDrillOrdinaryArt, "Inner")},
      {},
      {MakeArtAttributes({.art = kDrillOrdinaryArt, .kinds = {6, 0, 0}}),
       MakeArtAttributes({.art = kDrillCopyArt, .teachClass = 1}), MakeArtAttributes({.art = 2501})}};
  ScopedGlobal<TVO_KFManager> catalogueScope{KFManager, &catalogue};

 private:
  uint32_t savedTick_ = 0;
};

TEST_F(PracticeWindowTest, TheDrillMapListsOnlyHighArtsAndClosesWhenNoneIsLeft) {
  actors.map = kDrillMap;
  Learn({{kDrillOrdinaryArt, 199}});
  EXPECT_EQ(OpenPracticeWindow(0), nullptr);
  EXPECT_EQ(Dox_DrillWugon, nullptr);
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("『修练等级不符』！")});
  manager.FlushQueues();
  // Elsewhere every learnt art is listed, with its name, level and proficiency.
  actors.map = 1;
  TDox_DrillWugon* window = OpenPracticeWindow(0);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->artIds, std::vector<uint16_t>{kDrillOrdinaryArt});
  EXPECT_EQ(window->names, std::vector<std::string>{"Inner"});
  EXPECT_EQ(window->levels, std::vector<int32_t>{199});
  EXPECT_EQ(window->proficiencies, std::vector<int32_t>{7});
  EXPECT_TRUE(manager.IsRegistered(window));
  EXPECT_FALSE(manager.modal);
}

TEST_F(PracticeWindowTest, TenArtsGiveTheThumbTwoPlacesAndTheRowsFollowTheTop) {
  for (uint16_t art = 1100; art < 1110; ++art) Learn({{art, 10}});
  TDox_DrillWugon* window = OpenPracticeWindow(0);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->thumb->top, 78);
  EXPECT_EQ(window->RowsShown(), 9);
  window->ScrollDown();
  EXPECT_EQ(window->thumb->top, 250);
  EXPECT_EQ(window->RowsShown(), 9);
  window->ScrollDown();
  EXPECT_EQ(window->firstItem, 1) << "no room for a second step";
  window->ScrollUp();
  EXPECT_EQ(window->thumb->top, 78);
}

TEST_F(PracticeWindowTest, AnOrdinaryArtIsSentWithItsBasicArtAndRepeatsWaitFiveSeconds) {
  Learn({{kDrillOrdinaryArt, 100}});
  TDox_DrillWugon* window = OpenPracticeWindow(0);
  PressRow(0);
  EXPECT_EQ(SentHeads(4), std::vector<std::string>{"63 4C 04 05"});
  EXPECT_EQ(window->selection, 0);
  EXPECT_EQ(shell.click, (std::vector<int32_t>{0, window->left + 20, window->top + 82}));
  // Within 5 seconds nothing happens, not even the selection is cleared.
  FrameTick += 4999;
  PressRow(0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(window->selection, 0);
  FrameTick += 1;
  PressRow(1);  // no row there: the selection goes
  EXPECT_EQ(window->selection, -1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(PracticeWindowTest, RefusalsBeforeTheRequestSendNothing) {
  Learn({{kDrillOrdinaryArt, 100}});
  struct Case {
    std::string name;
    std::function<void(TDox_DrillWugon&)> change;
    std::string notice;
  };
  const std::vector<Case> cases = {
      {"battle", [&](TDox_DrillWugon&) { scene.mode = smBattle; }, GB("战斗中不得执行本指令")},
      {"coma", [&](TDox_DrillWugon&) { role.Status[9] = 31; }, GB("昏迷中......")},
      {"self-practice effect", [&](TDox_DrillWugon&) { role.ActiveItemEffects = 1u << 7; },
       GB("[自修效果]使用期间内，无法自修")},
      {"self-castrated, art 1001",
       [&](TDox_DrillWugon& w) {
         role.SelfFlag = 1;
         w.artIds[0] = 1001;
       },
       GB("自宫者不能再自修此武功")},
      {"energy 9", [&](TDox_DrillWugon&) { role.Energy = 9; }, GB("精不足")},
      {"no learning points and no item", [&](TDox_DrillWugon&) { role.LearningPoints = 0; },
       GB("学习点数不足")},
      {"no designated art", [&](TDox_DrillWugon&) { role.EquippedArts[5] = 0; },
       GB("必须先装备该武功才可以练习")},
  };
  for (const Case& c : cases) {
    TDox_DrillWugon* window = OpenPracticeWindow(0);
    ASSERT_NE(window, nullptr) << c.name;
    c.change(*window);
    notices.texts.clear();
    PressRow(0);
    EXPECT_EQ(notices.texts, std::vector<std::string>{c.notice}) << c.name;
    EXPECT_TRUE(Sent().empty()) << c.name;
    EXPECT_EQ(window->lastRequestTime, 0u) << c.name;
    window->CloseForm();
    manager.FlushQueues();
    scene.mode = smTileMap;
    role.Status[9] = 0;
    role.ActiveItemEffects = 0;
    role.Energy = 100;
    role.LearningPoints = 10;
    role.SelfFlag = 0;
    role.EquippedArts.fill(1);
  }
}

TEST_F(PracticeWindowTest, WithoutLearningPointsTheFirstItemFoundIsUsedAndThePressGoesOn) {
  Learn({{kDrillOrdinaryArt, 100}});
  role.LearningPoints = 0;
  ASSERT_TRUE(role.AddItem(63524, 0, 1, 0));
  OpenPracticeWindow(0);
  PressRow(0);
  // The use request of item 63524 (0xF824), then the practice request.
  EXPECT_EQ(SentHeads(3), (std::vector<std::string>{"0B 24 F8", "63 4C 04"}));
}

TEST_F(PracticeWindowTest, TheRunningSchoolArtIsRepeatedWithoutItsChecks) {
  Learn({{kDrillCopyArt, 100}});
  ASSERT_TRUE(role.AddItem(kDrillCopyItem, 0, 1, 0));
  TDox_DrillWugon* window = OpenPracticeWindow(0);
  PressRow(0);
  EXPECT_EQ(SentHeads(4), std::vector<std::string>{"63 1B 04 05"});
  EXPECT_EQ(window->currentArt, kDrillCopyArt);
  // The copy is gone, but the running art is sent again at once.
  role.RemoveItem(kDrillCopyItem, 0, 1, 0);
  FrameTick += 5000;
  PressRow(0);
  EXPECT_EQ(SentHeads(4), std::vector<std::string>{"63 1B 04 05"});
  // Above the level cap a new choice is refused after the demands, and the art is no longer running.
  window->currentArt = 0;
  ASSERT_TRUE(role.AddItem(kDrillCopyItem, 0, 1, 0));
  window->levels[0] = 101;
  FrameTick += 5000;
  notices.texts.clear();
  PressRow(0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("武功等级过高，无法再练")});
  EXPECT_EQ(window->currentArt, 0);
  // Its demands passed: the next press waits its 5 seconds.
  FrameTick += 10;
  notices.texts.clear();
  PressRow(0);
  EXPECT_TRUE(notices.texts.empty());
}

TEST_F(PracticeWindowTest, AWindowOpenedByAnItemClosesWithItsRequest) {
  Learn({{kDrillOrdinaryArt, 100}});
  OpenPracticeWindow(28300);
  PressRow(0);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(ToHex(sent[0].substr(sent[0].size() - 2)), "8C 6E") << "the count names the item";
  EXPECT_EQ(Dox_DrillWugon, nullptr);
  EXPECT_EQ(shell.activity, 0);
}

TEST_F(PracticeWindowTest, ThePartnerArtArmsThePickInTheGardenScenesOnly) {
  Learn({{2501, 10}});
  TDox_DrillWugon* window = OpenPracticeWindow(0);
  PressRow(0);
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("在菜园场景内才可以练习")});
  EXPECT_FALSE(cursor.armed);
  actors.map = kDrillGardenMap;
  role.CombatExperience = 499;  // 10 x 10 x 5 = 500
  FrameTick += 5000;
  notices.texts.clear();
  PressRow(0);
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("实战经验不足")});
  role.CombatExperience = 500;
  FrameTick += 5000;
  notices.texts.clear();
  PressRow(0);
  EXPECT_TRUE(cursor.armed);
  EXPECT_EQ(cursor.cursorKind, 6);
  EXPECT_EQ(notices.texts,
            std::vector<std::string>{GB("请点选要和你一起修练") + PartnerPracticeArtName() + GB("的对象")});
  // Nothing under the pointer: nothing is sent.
  window->PartnerPicked();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(PracticeWindowTest, TheRefillSwitchCarriesItsStateToTheRoleAndTheStageController) {
  Learn({{kDrillOrdinaryArt, 100}});
  TDox_DrillWugon* window = OpenPracticeWindow(0);
  EXPECT_EQ(window->refillCaption, GB("自动补精"));
  window->MouseDown({}, window->left + 20, window->top + 30);
  EXPECT_EQ(window->refill, 1);
  EXPECT_EQ(window->refillCaption, GB("取消补精"));
  EXPECT_EQ(role.EnergyRefill, 1);
  EXPECT_TRUE(shell.refill);
  EXPECT_TRUE(shell.refillMark);
  EXPECT_TRUE(GrowthLive().DrillAutoRefill());
  EXPECT_TRUE(Sent().empty());
  window->MouseDown({}, window->left + 20, window->top + 30);
  EXPECT_EQ(window->refillCaption, GB("自动补精"));
  EXPECT_FALSE(shell.refill);
  EXPECT_EQ(role.EnergyRefill, 0);
  // Closing clears the activity and the role's refill.
  window->MouseDown({}, window->left + 20, window->top + 30);
  GrowthLive().ClosePractice();
  EXPECT_EQ(shell.activity, 0);
  EXPECT_EQ(role.EnergyRefill, 0);
  EXPECT_EQ(GrowthLive().PracticeWindow(), nullptr);
}

TEST_F(PracticeWindowTest, TheReconnectRestoreScrollsToTheRememberedRowAndSendsAgain) {
  for (uint16_t art = 1090; art < 1100; ++art) Learn({{art, 10}});
  Learn({{kDrillOrdinaryArt, 100}});  // the eleventh row
  shell.refill = true;
  // The window stands at (290, 85); the press was on visible row 8.
  const int32_t x = 290 + 20;
  const int32_t y = 85 + TDox_DrillWugon::kFirstRowTop + TDox_DrillWugon::kRowStep * 8 + 2;
  GrowthLive().OpenPracticeArtList(2, x, y);
  ASSERT_NE(Dox_DrillWugon, nullptr);
  EXPECT_EQ(Dox_DrillWugon->firstItem, 2);
  EXPECT_EQ(Dox_DrillWugon->refill, 1);
  EXPECT_EQ(Dox_DrillWugon->selection, 10);
  EXPECT_EQ(role.EnergyRefill, 1);
  EXPECT_EQ(SentHeads(4), std::vector<std::string>{"63 4C 04 05"});
  // The practice result updates the row.
  GrowthLive().UpdateDrillArtRow(kDrillOrdinaryArt, 101, 55);
  EXPECT_EQ(Dox_DrillWugon->levels[10], 101);
  EXPECT_EQ(Dox_DrillWugon->proficiencies[10], 55);
}

}  // namespace

namespace {

// The pointer's repeat of a practice step: the click point of the last row hit, the stop a click beside
// the target sets, and the window's own controls that the scene's input route leaves to it.
TEST_F(PracticeWindowTest, ThePointerRepeatsThePressAtTheLastRowHitUntilPractisingStops) {
  Learn({{kDrillOrdinaryArt, 100}});
  TDox_DrillWugon* window = OpenPracticeWindow(0);
  TGrowthLive& live = GrowthLive();
  PressRow(0);
  Sent();
  int32_t x = 0, y = 0;
  live.PracticeClickPoint(x, y);
  EXPECT_EQ(x, window->left + 20);
  EXPECT_EQ(y, window->top + TDox_DrillWugon::kFirstRowTop + 2);
  EXPECT_FALSE(live.PracticeStopped());
  live.SetPracticeStop();
  EXPECT_TRUE(live.PracticeStopped());
  // A new request starts practising again.
  FrameTick += 5000;
  window->MouseDown({}, x, y);
  EXPECT_EQ(SentHeads(4), std::vector<std::string>{"63 4C 04 05"});
  EXPECT_FALSE(live.PracticeStopped());
  EXPECT_TRUE(live.IsPracticeButton(window->closeBox));
  EXPECT_TRUE(live.IsPracticeButton(window->thumb));
  EXPECT_FALSE(live.IsPracticeButton(window));
  window->CloseForm();
  EXPECT_TRUE(live.PracticeStopped());
  EXPECT_FALSE(live.DrillWindowPresent());
}

TEST(PracticeAutoArtMark, TheRowsOfTheThreeAutomaticPracticeArtsAreMarked) {
  EXPECT_FALSE(IsAutoPracticeArt(2709)) << "no command window";
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
  commands.AutoPracticeArts() = {2709, 0, 3801};
  EXPECT_TRUE(IsAutoPracticeArt(2709));
  EXPECT_TRUE(IsAutoPracticeArt(3801));
  EXPECT_FALSE(IsAutoPracticeArt(1201));
  EXPECT_FALSE(IsAutoPracticeArt(0)) << "an empty choice marks nothing";
}

}  // namespace

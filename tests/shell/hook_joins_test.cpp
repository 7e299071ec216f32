// The hooks the start-up joins, driven through the routines the program fills them with: the settings'
// reach into the own character, the known players and the channel table; the map paint's remains switch
// and ranking holder; the battle state the message builders read; the pointer's timed action; the saved
// panel layout on the control panel and the main buttons; the stage's messages in the shared box; the
// master study the learning rules ask about.
#include "shell/hook_joins.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/view/paint_layers.h"
#include "battle/arts/learn_rules.h"
#include "battle/fight_state.h"
#include "common/format.h"
#include "features/lists/command_menu_lists.h"
#include "hud/control_form.h"
#include "hud/standard_dialogs.h"
#include "hud/sys_buttons.h"
#include "link/game_state_hooks.h"
#include "login/login_stage_services.h"
#include "login/stage_hooks.h"
#include "platform/message_box.h"
#include "shell/game_set.h"
#include "shell/main_window_hooks.h"
#include "shell/rank_union.h"
#include "support/test_dirs.h"
#include "ui/cursor.h"

namespace {

// The six main buttons as the world stage makes them (in view), in qo_SysButtons.
using MainButtons = std::array<std::unique_ptr<Tqo_SysButton>, Tqo_SysButton::kButtons>;
MainButtons MakeMainButtons() {
  MainButtons buttons;
  for (int32_t i = 0; i < Tqo_SysButton::kButtons; ++i) {
    buttons[static_cast<size_t>(i)] = std::make_unique<Tqo_SysButton>(i);
    qo_SysButtons[static_cast<size_t>(i)] = buttons[static_cast<size_t>(i)].get();
  }
  return buttons;
}

class HookJoinsTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallHookJoins(); }
  void TearDown() override {
    GameSetHooks = TGameSetHooks{};
    MapPaintHooks = TMapPaintHooks{};
    MainWindowHooks = TMainWindowHooks{};
    BattleInProgressHook = nullptr;
    StageHooks = TStageHooks{};
    MasterStudyUnderWay = nullptr;
    PanelLayout = {};
  }
};

TEST_F(HookJoinsTest, TheSettingsReachTheOwnCharacterTheKnownPlayersAndTheChannelTable) {
  Tqo_GameSet set;
  // The belt-bag item is refused only while the own character's belt bag holds something.
  EXPECT_FALSE(set.IsNonStorableItem(false, 40943)) << "no own character";
  Tqo_Role role;
  qo_Role = &role;
  EXPECT_FALSE(set.IsNonStorableItem(false, 40943));
  role.WaistPack[3].item = 500;
  EXPECT_TRUE(set.IsNonStorableItem(false, 40943));
  qo_Role = nullptr;

  // A known player's value, found by name ignoring the case; nothing for an unknown name.
  EXPECT_FALSE(GameSetHooks.knownPlayerValue("Hero").has_value()) << "no directory";
  Tqo_PlayerManager players;
  qo_PlayerManager = &players;
  Tqo_Player* hero = players.GetPlayer(players.AddPlayer(4711));
  ASSERT_NE(hero, nullptr);
  hero->SetName("Hero");
  hero->RecordValue = 420;
  EXPECT_EQ(GameSetHooks.knownPlayerValue("hero"), 420);
  EXPECT_FALSE(GameSetHooks.knownPlayerValue("nobody").has_value());
  qo_PlayerManager = nullptr;

  EXPECT_EQ(GameSetHooks.sixthChannelName(), GB("好友交谈"));
  EXPECT_EQ(GameSetHooks.sceneMusicChoice(), 0) << "no scene";
}

TEST_F(HookJoinsTest, TheMapPaintSwitchesFollowTheSettingsAndTheRankingRecord) {
  EXPECT_FALSE(MapPaintHooks.remainsOnTop());
  Tqo_GameSet set;
  qo_GameSet = &set;
  set.Setting(65) = 1;
  EXPECT_TRUE(MapPaintHooks.remainsOnTop());
  set.Setting(65) = 0;
  EXPECT_FALSE(MapPaintHooks.remainsOnTop());
  qo_GameSet = nullptr;

  EXPECT_EQ(MapPaintHooks.rankingHolderId(), 0);
  Tqo_RankUnion* saved = qo_RankUnion;
  Tqo_RankUnion ranking;
  ranking.LeaderId = 90210;
  qo_RankUnion = &ranking;
  EXPECT_EQ(MapPaintHooks.rankingHolderId(), 90210);
  qo_RankUnion = saved;
}

TEST_F(HookJoinsTest, ABattleRunsWhileTheBattleStateExists) {
  EXPECT_FALSE(BattleInProgress());
  TQM_Fight fight;
  QM_Fight = &fight;
  EXPECT_TRUE(BattleInProgress());
  QM_Fight = nullptr;
  EXPECT_FALSE(BattleInProgress());
}

TEST_F(HookJoinsTest, ThePointerStepEndsARunOutTimedAction) {
  MainWindowHooks.drawPointer();  // no pointer yet: nothing
  Tqo_Cursor* saved = qo_Cursor;
  Tqo_Cursor cursor;
  qo_Cursor = &cursor;
  int32_t calls = 0;
  cursor.StartTimedAction(-1, [&](int32_t) { ++calls; });
  MainWindowHooks.drawPointer();
  EXPECT_EQ(calls, 1);
  MainWindowHooks.drawPointer();
  EXPECT_EQ(calls, 1) << "the action ended once";
  qo_Cursor = saved;
}

TEST_F(HookJoinsTest, TheSavedPanelLayoutFoldsThePanelAndTheMainButtonsAsItSays) {
  struct Case {
    std::string menu;  // the Menu file: the two panel switches, the buttons' switch, the mode byte
    int32_t compact, barHidden, slid, notePanelState;
  };
  const Case cases[] = {
      {std::string(4, '\0'), 0, 0, 0, 0},  // nothing folded, the second message panel shown
      {"\1\1\1\1", 1, 1, 1, 1},            // everything folded, the second panel hidden
      {std::string("\1\0\0\2", 4), 1, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.menu));
    ScratchDir dir;
    dir.Write("prlfile/Menu77.set", c.menu);
    // As the world stage makes them: the panel unfolded, the buttons in view.
    Tqo_ControlForm panel;
    qo_ControlForm = &panel;
    MainButtons buttons = MakeMainButtons();
    Tqo_GameSet set;
    const std::string folder = dir / "prlfile/";
    set.Load(folder + "none.prl", folder, 77, false);
    for (int32_t again = 0; again < 2; ++again) {
      SCOPED_TRACE(again == 0 ? "as loaded" : "applied once more");
      EXPECT_EQ(panel.compactFlag, c.compact);
      EXPECT_EQ(panel.barHidden, c.barHidden);
      EXPECT_EQ(panel.notePanelState, c.notePanelState);
      for (const auto& button : buttons) EXPECT_EQ(button->slideFlag, c.slid) << button->tag;
      GameSetHooks.applyPanelLayout(PanelLayout.panelMode);
    }
    buttons = {};
    qo_ControlForm = nullptr;
  }
  // Without the panel and the buttons (a link that was redirected makes no buttons) nothing is touched.
  GameSetHooks.applyPanelLayout(2);
}

// A layout saved at shut-down comes back as the player left it: the first session, with no Menu file,
// keeps the buttons in view at the next login, and what the player folded stays folded.
TEST_F(HookJoinsTest, TheSavedPanelLayoutIsThePanelAndTheButtonsAsThePlayerLeftThem) {
  for (const bool folded : {false, true}) {
    SCOPED_TRACE(folded ? "folded by the player" : "as the world stage made them");
    ScratchDir dir;
    const std::string folder = dir / "prlfile/";
    std::filesystem::create_directories(folder);
    int32_t compact = 0, barHidden = 0, slid = 0, notePanelState = 0;
    for (int32_t session = 0; session < 2; ++session) {
      SCOPED_TRACE(session == 0 ? "first session" : "next login");
      Tqo_ControlForm panel;
      qo_ControlForm = &panel;
      MainButtons buttons = MakeMainButtons();
      PanelLayout = {};
      Tqo_GameSet set;
      set.Load(folder + "main.prl", folder, 77, false);
      if (session == 0 && folded) {
        panel.ToggleGauges();
        panel.ToggleShortcutBar();
        panel.CycleNotePanel();
        for (const auto& button : buttons) button->ToggleSlide();
      }
      if (session == 0) {
        compact = panel.compactFlag;
        barHidden = panel.barHidden;
        slid = buttons[0]->slideFlag;
        notePanelState = panel.notePanelState;
        ASSERT_TRUE(set.Save(folder + "main.prl"));
      } else {
        EXPECT_EQ(panel.compactFlag, compact);
        EXPECT_EQ(panel.barHidden, barHidden);
        EXPECT_EQ(panel.notePanelState == 0, notePanelState == 0) << "the second message panel";
        for (const auto& button : buttons) EXPECT_EQ(button->slideFlag, slid) << button->tag;
      }
      buttons = {};
      qo_SysButtons = {};
      qo_ControlForm = nullptr;
    }
  }
}

TEST_F(HookJoinsTest, TheStageMessagesGoToTheSharedBoxAndKeepAQuitThatIsStillToCome) {
  std::vector<std::string> system;
  MessageBoxCapture = [&](const std::string& utf8) { system.push_back(utf8); };
  std::vector<std::string> steps;
  Tqo_MessageForm* const saved = qo_MessageForm;
  qo_MessageForm = nullptr;
  // Before the toolkit's start-up there is no shared box: the system's box, and what follows at once.
  ShowLoginMessage("early", [&] { steps.push_back("early closed"); });
  EXPECT_EQ(system, std::vector<std::string>{"early"});
  EXPECT_EQ(steps, std::vector<std::string>{"early closed"});
  steps.clear();

  Tqo_MessageForm box;
  qo_MessageForm = &box;
  ShowLoginMessage(GB("帐号已有人使用，游戏即将结束"), [&] { steps.push_back("quit"); });
  EXPECT_TRUE(box.visible);
  EXPECT_EQ(box.text, GB("帐号已有人使用，游戏即将结束"));
  EXPECT_TRUE(steps.empty()) << "the quit waits for the OK";
  // A later message takes the box; its OK runs its own step and then the quit that was waiting.
  ShowLoginMessage("later", [&] { steps.push_back("later closed"); });
  EXPECT_EQ(box.text, "later");
  box.Close();
  EXPECT_EQ(steps, (std::vector<std::string>{"later closed", "quit"}));
  EXPECT_FALSE(box.visible);
  // A box without a step after it, then one with: only the one step runs.
  steps.clear();
  ShowLoginMessage("plain");
  ShowLoginMessage("then", [&] { steps.push_back("then closed"); });
  box.Close();
  EXPECT_EQ(steps, std::vector<std::string>{"then closed"});
  EXPECT_EQ(system.size(), 1u) << "no system box while the shared one exists";
  qo_MessageForm = saved;
  MessageBoxCapture = nullptr;
}

TEST_F(HookJoinsTest, TheLearningRulesSeeTheStudyTheCommandMenuAskedTheMasterFor) {
  EXPECT_FALSE(OwnLearnerFacts().MasterStudy);
  CommandListState.learningPending = true;
  EXPECT_TRUE(OwnLearnerFacts().MasterStudy);
  CommandListState.learningPending = false;
  EXPECT_FALSE(OwnLearnerFacts().MasterStudy);
}

}  // namespace

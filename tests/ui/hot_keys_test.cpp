// The key-down handler under the null backend: sequences of keys against recording services, from the
// stage checks through the hot-key table to the editors, the chat line and the map view.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/format.h"
#include "common/timers.h"
#include "media/mouse_hover.h"
#include "platform/clock.h"
#include "platform/machine_facts.h"
#include "services/actor_services.h"
#include "services/automation_services.h"
#include "services/battle_services.h"
#include "services/gm_tool_services.h"
#include "services/hud_services.h"
#include "services/organisation_services.h"
#include "services/scene_services.h"
#include "services/shell_services.h"
#include "support/hex_bytes.h"
#include "support/null_actor_services.h"
#include "support/null_automation_services.h"
#include "support/null_battle_services.h"
#include "support/null_gm_tool_services.h"
#include "support/null_hud_services.h"
#include "support/null_organisation_services.h"
#include "support/null_scene_services.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "ui/cursor.h"
#include "ui/input_targets.h"
#include "ui/window_manager.h"
#include "ui_test_widgets.h"

namespace {

using Log = std::vector<std::string>;

// These are Windows virtual key codes: a letter has the code of its ASCII capital, and function
// key n has 111 + n.
constexpr uint16_t kA = 65;
constexpr uint16_t kJ = 74;
constexpr uint16_t kM = 77;
constexpr uint16_t kT = 84;
constexpr uint16_t kZ = 90;
constexpr uint16_t kF1 = 112;
constexpr uint16_t kF4 = 115;
constexpr uint16_t kF9 = 120;
constexpr uint16_t kF10 = 121;
constexpr uint16_t kF11 = 122;
constexpr uint16_t kF12 = 123;
constexpr int32_t kGameMasterId = 75;  // in the game masters' sets
constexpr int32_t kRefereeId = 110;    // in the referees' sets

// Like the other fakes below, it answers queries from plain fields that a test sets and writes
// actions to the shared log. The log pointer is null until SetUp fills it, so no logging call may
// come earlier.
struct KeyShell : TNullShellServices {
  Log* log = nullptr;
  // Stage 3 is where the hot keys work. The tests also use 0, where a key leaves the stage, and 2,
  // where Esc does nothing.
  int32_t stage = 3;
  bool blocked = false;
  bool option89 = false;
  bool InputBlocked() override { return blocked; }
  int32_t Stage() override { return stage; }
  void LeaveStage() override { log->push_back("leave stage"); }
  void SetKeyQuit() override { log->push_back("key quit"); }
  // Messages are binary, so they are logged as hex pairs, which makes every byte comparable.
  void QueueMessage(const std::string& message) override { log->push_back("queue " + ToHex(message)); }
  void SendMapRequest() override { log->push_back("map request"); }
  void SendGmCommand(uint32_t target, uint8_t command) override {
    log->push_back(Format("gm %u,%u", target, static_cast<unsigned>(command)));
  }
  void SendGmItemCommand(uint32_t target, uint8_t command, uint16_t value) override {
    log->push_back(
        Format("gm item %u,%u,%u", target, static_cast<unsigned>(command), static_cast<unsigned>(value)));
  }
  void SendHallTest(int32_t scene, int32_t seconds) override {
    log->push_back(Format("hall test %d,%d", scene, seconds));
  }
  // Answers for number 89 alone, so asking for another option leaves the arrow keys without their
  // effect.
  bool Option(int32_t number) override { return number == 89 && option89; }
  void ReloadSettings() override { log->push_back("settings read"); }
  void ClearGmMonitorValues() override { log->push_back("gm monitor cleared"); }
  void ToggleGmDisplay() override { log->push_back("gm display"); }
};

struct KeyScene : TNullSceneServices {
  Log* log = nullptr;
  int32_t mode = smTileMap;
  int32_t SceneMode() override { return mode; }
  void MiniGameKeyDown(uint16_t key, TShiftState) override {
    log->push_back("mini-game " + std::to_string(key));
  }
  void GmTeleport(int32_t data, bool ok, const std::string& text) override {
    log->push_back(Format("teleport %d %d %s", data, ok ? 1 : 0, text.c_str()));
  }
  void GmSetHallTest(int32_t, bool, const std::string& text) override {
    log->push_back("hall test set " + text);
  }
  uint32_t PrepareBattleRequest(uint32_t target, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4,
                                uint8_t b5) override {
    // The five bytes are printed without separators: "16210" in the Alt+Z table means 1, 6, 2, 1,
    // 0.
    log->push_back(Format("battle request %u %u%u%u%u%u", target, b1, b2, b3, b4, b5));
    return target;
  }
  void ToggleGroundTransparency() override { log->push_back("ground transparency"); }
  void ToggleSceneTransparency() override { log->push_back("scene transparency"); }
};

// By default the player is no game master, has no power and is on foot, so each test raises just
// the condition it is about.
struct KeyActors : TNullActorServices {
  Log* log = nullptr;
  bool gm = false;
  int32_t ownId = 1;
  int32_t power = 0;
  int32_t mapNumber = 100;
  bool ridesCart = false;
  int32_t cartNumber = 0;
  bool GmFlag() override { return gm; }
  int32_t OwnPersonId() override { return ownId; }
  int32_t OwnMapNumber() override { return mapNumber; }
  int32_t InternalPower() override { return power; }
  bool RidesCart() override { return ridesCart; }
  int32_t CartNumber() override { return cartNumber; }
  void SetLeapFlag() override { log->push_back("leap"); }
  void SetScrollDirection(int32_t direction) override {
    log->push_back("scroll " + std::to_string(direction));
  }
  void UpdateAllNpcs() override { log->push_back("npcs updated"); }
};

struct KeyHud : TNullHudServices {
  Log* log = nullptr;
  Tqo_GrBasic* control = nullptr;
  Tqo_GrBasic* editor = nullptr;
  Tqo_GrBasic* shortcut = nullptr;
  int32_t shortcutCommand = 0;
  int32_t paneStep = 1;
  int32_t noteMode = 1;
  // AskText keeps the callback instead of calling it, so a test can check the prompt first and
  // answer afterwards.
  TTextAnswerEvent pendingAnswer;
  Tqo_GrBasic* ControlForm() override { return control; }
  Tqo_GrBasic* ChatEditor() override { return editor; }
  // The control panel doubles as the note form, so both queries return the same window.
  Tqo_GrBasic* NoteForm() override { return control; }
  void PostTickerNotice(const std::string& text, int32_t colour) override {
    // The colour is appended only when it is not 0: a notice in colour 2 ends in " /2".
    log->push_back("notice " + text + (colour != 0 ? " /" + std::to_string(colour) : ""));
  }
  void AskText(const std::string& prompt, TTextAnswerEvent answer) override {
    log->push_back("ask " + prompt);
    pendingAnswer = std::move(answer);
  }
  void ToggleSysButton(int32_t index) override { log->push_back("sys button " + std::to_string(index)); }
  void ToggleCollapse() override { log->push_back("collapse"); }
  void ToggleShortcuts() override { log->push_back("shortcuts"); }
  int32_t ChatPaneStep() override { return paneStep; }
  // Only logs: paneStep keeps its value until a test changes it, unlike the note mode below.
  void SetChatPaneStep(int32_t step) override { log->push_back("pane step " + std::to_string(step)); }
  void NextChatPaneStep() override { log->push_back("next pane step"); }
  Tqo_GrBasic* ShortcutButton(int32_t) override { return shortcut; }
  int32_t ShortcutCommand(int32_t) override { return shortcutCommand; }
  void FirstShortcutPage() override { log->push_back("first shortcut page"); }
  void PrevCommandPage() override { log->push_back("previous command page"); }
  void ClearScreenChat() override { log->push_back("chat cleared"); }
  int32_t NoteDisplayMode() override { return noteMode; }
  void SetNoteDisplayMode(int32_t mode, bool flag) override {
    // The new mode is stored, so pressing the key again continues the cycle from there.
    noteMode = mode;
    log->push_back(Format("note mode %d%s", mode, flag ? " flag" : ""));
  }
};

struct KeyBattle : TNullBattleServices {
  Log* log = nullptr;
  bool inBattle = false;
  bool InBattle() override { return inBattle; }
  void BattleKeyDown(uint16_t key, uint8_t flag) override {
    log->push_back(Format("battle key %u,%u", static_cast<unsigned>(key), static_cast<unsigned>(flag)));
  }
  void SelectArtByHotKey(uint16_t key, int32_t) override {
    log->push_back("select art " + std::to_string(key));
  }
  void UseArtSlotByHotKey(uint16_t key) override { log->push_back("use art slot " + std::to_string(key)); }
  void SendPendingBattleRequest() override { log->push_back("start battle"); }
};

struct Maps : TNullOrganisationServices {
  Log* log = nullptr;
  // Both forms are null until assigned. SetUp supplies the world map, and only the small-map test
  // supplies the other.
  Tqo_GrBasic* map = nullptr;
  Tqo_GrBasic* small = nullptr;
  Tqo_GrBasic* MapForm() override { return map; }
  Tqo_GrBasic* SmallMapForm() override { return small; }
  void ClearMapState() override { log->push_back("map state cleared"); }
};

struct GmTools : TNullGmToolServices {
  Log* log = nullptr;
  // A target of 0 means that nobody is selected, and the target command is then not sent.
  int32_t target = 0;
  bool GmWindowExists() override { return true; }
  int32_t GmTargetId() override { return target; }
  void OpenGmWindow() override { log->push_back("gm window"); }
};

struct Automation : TNullAutomationServices {
  Log* log = nullptr;
  uint16_t consumed = 0;
  // True tells the key handler that the key is used up. With consumed at 0 none of the pressed
  // keys match.
  bool HandleHotKey(uint16_t key, TShiftState) override { return key == consumed; }
  void TogglePanel(int32_t show) override { log->push_back("automation panel " + std::to_string(show)); }
};

// A widget that logs the keys it receives; optionally it takes characters as editors do.
class KeyWidget : public RecordingWidget {
 public:
  using RecordingWidget::RecordingWidget;
  // The log line starts with the widget's name, as in "chat:key 65", so it shows who received the
  // key.
  void KeyDown(uint16_t key, TShiftState) override { Log("key " + std::to_string(key)); }
};
// The character-input interface is all that sets it apart from KeyWidget. InsertChar leaves no
// trace, so the log shows key-downs only.
class KeyEditor : public KeyWidget, public TCharInputTarget {
 public:
  using KeyWidget::KeyWidget;
  void InsertChar(char) override {}
  bool IsSingleLineEditor() const override { return false; }
};

class HotKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Machine().headless = true;
    // The fake clock goes in before FrameTick is read, so that the tick and all later times come
    // from the same source.
    SetClockSource(&clock_);
    FrameTick = MillisecondsSinceStart();
    // The hover claim is a global and could otherwise carry over from an earlier test.
    MouseHover = {};
    // All fakes write to one log, which lets a test compare the order of calls across different
    // services.
    for (auto* service :
         std::initializer_list<Log**>{&shell_.log, &scene_.log, &actors_.log, &hud_.log, &battle_.log,
                                      &maps_.log, &gmTools_.log, &automation_.log}) {
      *service = &log_;
    }
    // The control panel with its chat editor and one short-cut button, and a window with an editor.
    control_ = AddWindow("control");
    chat_ = new KeyEditor(control_, "chat", &log_);
    shortcut_ = new KeyWidget(control_, "shortcut", &log_);
    hud_.control = control_;
    hud_.editor = chat_;
    hud_.shortcut = shortcut_;
    other_ = AddWindow("other");
    editor_ = new KeyEditor(other_, "editor", &log_);
    map_ = AddWindow("map");
    // AddWindow shows every window, but the map has to start hidden, since opening it is what
    // Ctrl+M is tested for.
    map_->SetVisible(false);
    maps_.map = map_;
  }
  void TearDown() override {
    // The manager keeps plain pointers, so each window is taken out before clear() frees it
    // together with its children.
    for (auto& window : windows_) manager_.RemoveWindow(window.get());
    windows_.clear();
    // The clock is a member of the fixture and must not stay installed once the fixture is gone.
    SetClockSource(nullptr);
  }

  RecordingWindow* AddWindow(const std::string& name) {
    // The vector owns the windows through pointers, so the returned address stays valid when the
    // vector grows. The window itself gets no log and adds no lines of its own.
    windows_.push_back(std::make_unique<RecordingWindow>(name, nullptr));
    RecordingWindow* window = windows_.back().get();
    window->SetBounds(0, 0, 100, 100);
    manager_.AddWindow(window);
    manager_.SetWindowVisible(window, true);
    return window;
  }
  // Presses the keys in order; returns what the services and widgets received.
  Log Press(std::initializer_list<std::pair<uint16_t, TShiftState>> keys) {
    // Clearing first drops what setup or earlier presses logged. Work that the manager puts in its
    // queues is not run here; tests that need it call FlushQueues.
    log_.clear();
    for (const auto& [key, shift] : keys) manager_.KeyDown(key, shift);
    return log_;
  }
  void BecomeGameMaster(int32_t id) {
    // The flag alone is not enough: the id decides which commands are open, so referees are set up
    // through this method too.
    actors_.gm = true;
    actors_.ownId = id;
  }

  FakeClock clock_;
  Tqo_MenuHandler manager_;
  Tqo_Cursor cursor_;
  Log log_;
  KeyShell shell_;
  KeyScene scene_;
  KeyActors actors_;
  KeyHud hud_;
  KeyBattle battle_;
  Maps maps_;
  GmTools gmTools_;
  Automation automation_;
  // The slots are declared after the fakes they point to. Members are destroyed in reverse order,
  // so each slot goes before its target does.
  ScopedGlobal<Tqo_MenuHandler> managerSlot_{qo_MenuHandler, &manager_};
  ScopedGlobal<Tqo_Cursor> cursorSlot_{qo_Cursor, &cursor_};
  ScopedGlobal<TShellServices> shellSlot_{ShellServices, &shell_};
  ScopedGlobal<TSceneServices> sceneSlot_{SceneServices, &scene_};
  ScopedGlobal<TActorServices> actorsSlot_{ActorServices, &actors_};
  ScopedGlobal<THudServices> hudSlot_{HudServices, &hud_};
  ScopedGlobal<TBattleServices> battleSlot_{BattleServices, &battle_};
  ScopedGlobal<TOrganisationServices> mapsSlot_{OrganisationServices, &maps_};
  ScopedGlobal<TGmToolServices> gmToolsSlot_{GmToolServices, &gmTools_};
  ScopedGlobal<TAutomationServices> automationSlot_{AutomationServices, &automation_};
  std::vector<std::unique_ptr<RecordingWindow>> windows_;
  RecordingWindow* control_ = nullptr;
  RecordingWindow* other_ = nullptr;
  RecordingWindow* map_ = nullptr;
  KeyEditor* chat_ = nullptr;
  KeyWidget* shortcut_ = nullptr;
  KeyEditor* editor_ = nullptr;
};

TEST_F(HotKeysTest, StageChecksComeFirst) {
  shell_.stage = 0;
  // The key is used up by leaving the stage and triggers nothing else that logs.
  EXPECT_EQ(Press({{kA, 0}}), (Log{"leave stage"}));
  shell_.stage = 3;
  shell_.blocked = true;
  EXPECT_EQ(Press({{vkEscape, 0}, {kA, 0}}), Log{});
  shell_.blocked = false;
  // With no shell service there is no stage to ask for, and the handler must return quietly
  // instead of calling through the null pointer.
  ShellServices = nullptr;
  EXPECT_EQ(Press({{kA, 0}}), Log{});
}

TEST_F(HotKeysTest, MapOpenedByItsKeyIsClosedByTheNextKeyOfAnyKind) {
  EXPECT_EQ(Press({{kM, ssCtrl}}), (Log{"map state cleared", "map request"}));
  // The window opens and takes the focus at once, without waiting for an answer to the map
  // request.
  EXPECT_TRUE(map_->visible);
  EXPECT_EQ(manager_.focused, map_);
  // Esc would toggle the heads-up display; here it only closes the map.
  EXPECT_EQ(Press({{vkEscape, 0}}), Log{});
  // Closing goes through the manager's queues, so the flush has to come before the checks.
  manager_.FlushQueues();
  EXPECT_FALSE(map_->visible);
  EXPECT_FALSE(manager_.mapWindowOpen);
  // On the farm maps the map is refused; in battle Ctrl+M is no hot key at all.
  actors_.mapNumber = 9512;
  EXPECT_EQ(Press({{kM, ssCtrl}}), (Log{"notice " + GB("农场内无法使用地图")}));
  // The farm map number is still set, yet no notice appears: the battle check decides first. The
  // trailing 0 in the log is the flag that Shift would set.
  battle_.inBattle = true;
  EXPECT_EQ(Press({{kM, ssCtrl}}), (Log{"battle key 77,0"}));
}

// The small area map shows in place of the world map: a click on it closes the world map window,
// whose hidden frame then hides the small map too.
TEST_F(HotKeysTest, AClickOnTheSmallMapShownInsteadClosesTheWorldMap) {
  RecordingWindow* small = AddWindow("small map");
  // Placed clear of the other windows, which all cover (0, 0) to (100, 100), so the click at (250,
  // 250) can hit nothing else.
  small->SetBounds(200, 200, 100, 100);
  maps_.small = small;
  Press({{kM, ssCtrl}});
  ASSERT_TRUE(map_->visible);
  // The move comes first so that the manager knows the pointer position before the press arrives.
  manager_.MouseMove(0, 250, 250);
  manager_.MouseDown(mbLeft, 0, 250, 250);
  manager_.FlushQueues();
  EXPECT_FALSE(manager_.mapWindowOpen);
  EXPECT_FALSE(map_->visible);
}

TEST_F(HotKeysTest, EscTogglesTheHeadsUpDisplayAndNeverReachesAnEditor) {
  // An editor has the focus, so a key that was passed on would show as "editor:key" in the log.
  manager_.FocusWidget(editor_);
  EXPECT_EQ(Press({{vkEscape, 0}}),
            (Log{"sys button 0", "sys button 1", "sys button 2", "sys button 3", "sys button 4",
                 "sys button 5", "collapse", "shortcuts", "pane step 2", "next pane step"}));
  hud_.paneStep = 3;
  // In stage 2 Esc toggles nothing, but it is still kept from the focused editor.
  shell_.stage = 2;
  EXPECT_EQ(Press({{vkEscape, 0}}), Log{});
  EXPECT_EQ(manager_.focused, editor_);
}

TEST_F(HotKeysTest, AltF4SetsTheQuitFlagAndGoesOnToTheTable) {
  // In battle F4 also has an entry in the hot-key table, which makes it visible that Alt+F4 goes
  // on after setting the flag. With Ctrl the same key picks a slot and no quit flag is set.
  battle_.inBattle = true;
  EXPECT_EQ(Press({{kF4, ssAlt}}), (Log{"key quit", "select art 115"}));
  EXPECT_EQ(Press({{kF4, ssCtrl}}), (Log{"use art slot 115"}));
}

TEST_F(HotKeysTest, ShortcutKeysWaitForAFreePointerExceptTheirAlwaysCommands) {
  // A targeting pointer is waiting for its target, so an ordinary short-cut must not start another
  // command meanwhile.
  cursor_.targeting = true;
  EXPECT_EQ(Press({{kF1, 0}}), Log{});
  cursor_.targeting = false;
  // The key acts as a mouse press at (0, 0) on the short-cut button, so keyboard and mouse share
  // one path.
  EXPECT_EQ(Press({{kF1, 0}}), (Log{"shortcut:down@0,0"}));
  cursor_.targeting = true;
  // Command 2024 is one of those that work even while the pointer targets; the same press was
  // ignored above with command 0.
  hud_.shortcutCommand = 2024;
  EXPECT_EQ(Press({{kF1, 0}}), (Log{"shortcut:down@0,0"}));
}

TEST_F(HotKeysTest, TypingInTheWorldFocusesTheChatEditor) {
  EXPECT_EQ(Press({{kA, 0}}), Log{});
  // The log stayed empty: the first key only moves the focus and is not delivered to the editor as
  // a key-down.
  EXPECT_EQ(manager_.focused, chat_);
  // From now on the chat editor takes the keys; Ctrl held does not start a chat line.
  EXPECT_EQ(Press({{kA, ssShift}}), (Log{"chat:key 65"}));
  manager_.FocusWidget(nullptr);
  Press({{kA, ssCtrl}});
  EXPECT_EQ(manager_.focused, nullptr);
}

TEST_F(HotKeysTest, ModalWindowTakesKeysOnlyForItsOwnFocus) {
  manager_.SetModal(true, other_);
  // This editor is a child of the modal window, so its keys pass.
  manager_.FocusWidget(editor_);
  EXPECT_EQ(Press({{kA, 0}}), (Log{"editor:key 65"}));
  // The button belongs to the control panel, outside the modal window, and the key is dropped
  // although the button has the focus.
  manager_.FocusWidget(shortcut_);
  EXPECT_EQ(Press({{kA, 0}}), Log{});
  // While the pointer targets, keys go to the chat editor instead.
  cursor_.targeting = true;
  EXPECT_EQ(Press({{kA, 0}}), (Log{"chat:key 65"}));
  // The focus moves as well, even though the chat editor lies outside the modal window.
  EXPECT_EQ(manager_.focused, chat_);
}

TEST_F(HotKeysTest, KeysAfterTheTable) {
  // Shift+A in battle carries the flag; an editor in focus then takes the key and ends the handling.
  battle_.inBattle = true;
  manager_.FocusWidget(editor_);
  EXPECT_EQ(Press({{kA, ssShift}}), (Log{"battle key 65,1", "editor:key 65"}));
  battle_.inBattle = false;
  manager_.FocusWidget(nullptr);
  // Ctrl pages of the control panel.
  EXPECT_EQ(Press({{vkPrior, ssCtrl}, {vkUp, ssCtrl}}),
            (Log{"first shortcut page", "previous command page"}));
  // Arrows scroll the map view only with option 89; a carriage (number up to 499) keeps it still.
  shell_.option89 = true;
  // The direction numbers are 3 for up, 1 for down, 4 for left and 2 for right.
  EXPECT_EQ(Press({{vkUp, 0}, {vkDown, 0}, {vkLeft, 0}, {vkRight, 0}}),
            (Log{"scroll 3", "scroll 1", "scroll 4", "scroll 2"}));
  shell_.option89 = false;
  // Without the option the arrow still makes the call, but with direction 0.
  EXPECT_EQ(Press({{vkUp, 0}}), (Log{"scroll 0"}));
  actors_.ridesCart = true;
  // The cart number is 0 here, within the range up to 499, so not even direction 0 is sent.
  EXPECT_EQ(Press({{vkUp, 0}}), Log{});
  // 500 is the first number past that range, and the call is made again.
  actors_.cartNumber = 500;
  EXPECT_EQ(Press({{vkUp, 0}}), (Log{"scroll 0"}));
  // Delete clears the chat on the screen.
  EXPECT_EQ(Press({{vkDelete, 0}}), (Log{"chat cleared", "notice " + GB("荧幕对话清除")}));
  // A mini-game takes every key.
  scene_.mode = smMiniGame;
  EXPECT_EQ(Press({{kA, 0}, {vkDelete, 0}}),
            (Log{"mini-game 65", "mini-game 46", "chat cleared", "notice " + GB("荧幕对话清除")}));
  // The letter went to the mini-game and did not open a chat line. Delete reached the game too and
  // still went on to clear the chat.
  EXPECT_EQ(manager_.focused, nullptr);
}

TEST_F(HotKeysTest, SmallerHotKeys) {
  // The automation panel sees keys first.
  automation_.consumed = vkEscape;
  EXPECT_EQ(Press({{vkEscape, 0}}), Log{});
  // Alt+Space cycles the chat panel's display mode, with the flag exactly in mode 2.
  EXPECT_EQ(Press({{vkSpace, ssAlt}, {vkSpace, ssAlt}, {vkSpace, ssAlt}}),
            (Log{"note mode 2 flag", "note mode 3", "note mode 1"}));
  // Ctrl turns cursor kind 10 into kind 2.
  cursor_.cursorKind = 10;
  Press({{vkControl, ssCtrl}});
  EXPECT_EQ(cursor_.cursorKind, 2);
  // F12 shows the automation panel; the game master's settings are read again first.
  EXPECT_EQ(Press({{kF12, 0}}), (Log{"automation panel 1"}));
  BecomeGameMaster(kGameMasterId);
  // Being a game master adds the reading of the settings, which has to come before the panel shows
  // them.
  EXPECT_EQ(Press({{kF12, 0}}), (Log{"settings read", "automation panel 1"}));
}

TEST_F(HotKeysTest, LeapNeedsPowerOrALeapItem) {
  // Power is 0 and there is no leap item, so only the notice about lacking power comes.
  EXPECT_EQ(Press({{kJ, ssAlt}}), (Log{"notice " + GB("内力不足")}));
  actors_.power = 5;
  EXPECT_EQ(Press({{kJ, ssAlt}}), (Log{"leap"}));
  // A successful leap puts the focus on the control panel.
  EXPECT_EQ(manager_.focused, control_);
  // Nothing while an action is armed or in another scene mode.
  cursor_.armed = true;
  EXPECT_EQ(Press({{kJ, ssAlt}}), Log{});
}

TEST_F(HotKeysTest, GameMasterKeysNeedTheFlagAndTheirIdSet) {
  // Without the flag F10 asks nothing but is consumed; F9 is no hot key and starts a chat line.
  EXPECT_EQ(Press({{kF10, 0}, {kF9, 0}}), (Log{}));
  // The focus shows that F9 ran through to the end of the handler, where a free key opens the chat
  // line.
  EXPECT_EQ(manager_.focused, chat_);
  manager_.FocusWidget(nullptr);
  BecomeGameMaster(kGameMasterId);
  EXPECT_EQ(Press({{kF10, 0}}), (Log{"ask " + GB("场景号码-X-Y")}));
  // The answer arrives after Press has returned its copy, so the check reads the log itself. The
  // text reaches the teleport call unparsed.
  hud_.pendingAnswer(0, true, "101-20-30");
  EXPECT_EQ(log_.back(), "teleport 0 1 101-20-30");
  EXPECT_EQ(Press({{kF11, 0}}), (Log{"ask EvtNO:"}));
  EXPECT_EQ(Press({{kF9, 0}}), (Log{"gm monitor cleared", "gm window"}));
  // Nobody is selected yet, so Alt+T sends nothing.
  EXPECT_EQ(Press({{kT, ssAlt}}), Log{});
  gmTools_.target = 4321;
  EXPECT_EQ(Press({{kT, ssAlt}}), (Log{"gm 4321,3"}));
  // None of these keys went on to the chat line, so each was used up by its command.
  EXPECT_EQ(manager_.focused, nullptr);
  // The headquarters test: default scene and time, then the ones the game master set. These keys go
  // on after the table: the first starts a chat line, which then receives the following ones.
  EXPECT_EQ(Press({{vkHome, 0}}), (Log{"hall test 9602,300"}));
  EXPECT_EQ(manager_.focused, chat_);
  // Both values are taken over as set: scene 9605 and 60 seconds.
  manager_.gmTestScene = 9605;
  manager_.gmTestDuration = 60;
  EXPECT_EQ(Press({{vkHome, 0}}), (Log{"hall test 9605,60", "chat:key 36"}));
  // 9700 is not accepted as a test scene, so the default 9602 is sent, while the 60 seconds set
  // before are kept.
  manager_.gmTestScene = 9700;
  EXPECT_EQ(Press({{vkHome, 0}}), (Log{"hall test 9602,60", "chat:key 36"}));
  EXPECT_EQ(Press({{vkEnd, 0}}), (Log{"ask " + GB("总坛场景-秒数"), "chat:key 35"}));
  // A referee's F9 only toggles the display and goes on.
  BecomeGameMaster(kRefereeId);
  EXPECT_EQ(Press({{kF9, 0}}), (Log{"gm display", "chat:key 120"}));
  // The chat editor still has the focus, so the empty log shows that F10 is used up for a referee
  // as well, without the question.
  EXPECT_EQ(Press({{kF10, 0}}), Log{});
}

// Alt+Z repeats the last command that a GM builder recorded.
struct RepeatCase {
  uint8_t command;
  int32_t ownId;
  // Empty means that no notice is expected either.
  Log expected;  // after the notice
};

TEST_F(HotKeysTest, AltZRepeatsTheLastGmCommand) {
  // These values can be found again in the table: the first appears as 04 03 02 01 in a message
  // and as 16909060 in a logged call, the second as 06 05 or 1286, and the text as 61 62.
  manager_.lastGmValue = 0x01020304;
  manager_.lastGmSecondValue = 0x0506;
  manager_.lastGmText = "ab";
  manager_.lastGmExtra = 7;
  // In a queued message, four bytes for the target follow the first byte, then the command.
  // Commands 9, 14 and 16 carry fixed numbers (8, 0 and 15) in place of the last target. Commands
  // 18 and 21 are sent as 0x11 and 0x14, which is one less than their own number. Id 75 is in the
  // narrow part of the set and 85 is not; 95 gets two further effects from command 19.
  const std::vector<RepeatCase> cases = {
      {1, 75, {"queue 73 04 03 02 01 01"}},
      {5, 75, {"queue 73 04 03 02 01 05 06 05 01"}},
      {8, 75, {"queue 73 04 03 02 01 08 61 62"}},
      {9, 75, {"queue 73 08 00 00 00 09"}},
      {12, 75, {"queue 73 04 03 02 01 0C 06 05 07"}},
      {12, 85, {}},  // outside the narrow part of the set: nothing
      {13, 75, {"queue 73 04 03 02 01 0D 61 62"}},
      {14, 85, {"queue 73 00 00 00 00 0E 61 62"}},
      {16, 85, {"queue 73 0F 00 00 00 10"}},
      {18, 85, {"queue 73 04 03 02 01 11"}},
      {21, 85, {"queue 73 04 03 02 01 14"}},
      {10, 85, {"gm item 16909060,10,1286"}},
      {17, 85, {"battle request 16909060 16210", "start battle"}},
      {19, 85, {"ground transparency"}},
      {19, 95, {"ground transparency", "scene transparency", "npcs updated"}},
      {0, 85, {}},
      {22, 85, {}},
  };
  for (const RepeatCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.command));
    // The id changes from case to case, because the same command can do more, or nothing, for
    // another id.
    BecomeGameMaster(c.ownId);
    manager_.lastGmCommand = c.command;
    Log expected;
    // Indexed by command number, with entries for 0 to 21. An empty name marks a command that has
    // no notice in the table above.
    static const char* const kNames[] = {"",
                                         "禁言",
                                         "",
                                         "",
                                         "",
                                         "锁帐号",
                                         "",
                                         "",
                                         "帮玩家改名字",
                                         "查询玩家被锁状况",
                                         "关人",
                                         "",
                                         "要物品",
                                         "删组织",
                                         "查玩家ID",
                                         "",
                                         "查玩家被关状况",
                                         "观战",
                                         "解锁",
                                         "地表透明",
                                         "",
                                         "查询实战经验"};
    // This check also keeps command 22, which has no name, from reading past the end of the array.
    if (!c.expected.empty())
      expected.push_back("notice " +
                         Utf8ToGb((std::string("使用了GM 特异功能 ") + kNames[c.command]).c_str()) + " /2");
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    // The repeat goes on to the keys after the table, which focus the chat editor.
    EXPECT_EQ(Press({{kZ, ssAlt}}), expected);
    // Left in focus, the chat editor would receive the next Alt+Z and add "chat:key 90" to the
    // following case.
    manager_.FocusWidget(nullptr);
  }
  // Without the set, Alt+Z is no hot key.
  BecomeGameMaster(kRefereeId);
  // Command 1 worked for id 75 above, so the referee's id is the reason that neither a notice nor
  // a message follows.
  manager_.lastGmCommand = 1;
  EXPECT_EQ(Press({{kZ, ssAlt}}), Log{});
}

}  // namespace

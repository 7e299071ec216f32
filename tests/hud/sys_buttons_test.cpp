// The main HUD buttons: which window each press opens and which it closes, the refusals before them, the
// slide of the column and where the slide button takes the pointer; the system menu's choices and its
// quit question.
#include "hud/sys_buttons.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/format.h"
#include "common/timers.h"
#include "hud/command_menu.h"
#include "hud/hud_windows.h"
#include "hud/standard_dialogs.h"
#include "items/item_form.h"
#include "media/picture_store.h"
#include "media/picture_store_setup.h"
#include "platform/display_surfaces.h"
#include "platform/machine_facts.h"
#include "services/battle_services.h"
#include "services/hud_services.h"
#include "services/item_services.h"
#include "services/shell_services.h"
#include "support/block_canvas.h"
#include "support/interface_picture_census.h"
#include "support/null_battle_services.h"
#include "support/null_hud_services.h"
#include "support/null_item_services.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "ui/display_target.h"
#include "ui/interface_pictures.h"
#include "ui/window_manager.h"

namespace {

// Answers the buttons' questions from plain fields whose defaults meet none of the refusals, so a
// test sets just the field it is about. Assigning a fresh SysBtnWorld{} resets the whole state but
// also clears the log pointer, which has to be set again before the inventory button is pressed.
class SysBtnWorld : public TSysButtonWorld {
 public:
  bool QuizContest() override { return quiz; }
  bool SharkLobbyShown() override { return shark; }
  int32_t SceneNumber() override { return scene; }
  int32_t SceneMode() override { return sceneMode; }
  bool InBattle() override { return battle; }
  uint8_t FirstRankByte() override { return rank; }
  bool OwnBusy() override { return busy; }
  int32_t SkillWorkValue() override { return skillWork; }
  bool ZoneWorkFormExists() override { return zoneWork; }
  // Writes through the borrowed pointer with no null check, so log must point at a vector before a
  // press can reach this.
  void CompactBags() override { log->push_back("compact"); }

  bool quiz = false, shark = false, battle = false, busy = false, zoneWork = false;
  int32_t scene = 100, sceneMode = 0, skillWork = 0;
  uint8_t rank = 0;
  // Borrowed from SysBtnNeighbours, so bag compaction and service calls land in one list in the
  // order they happened.
  std::vector<std::string>* log = nullptr;
};

// One object answers for four services, which keeps all their calls in a single ordered log. Its
// inBattle is separate from SysBtnWorld::battle: this one drives the cancel at the end of a menu
// choice, the other the slide and the hiding of the buttons.
class SysBtnNeighbours : public TNullHudServices,
                         public TNullItemServices,
                         public TNullShellServices,
                         public TNullBattleServices {
 public:
  // The second argument is dropped, so expected logs compare the text alone.
  void PostTickerNotice(const std::string& text, int32_t) override { log.push_back("notice " + text); }
  void ClearScreenChat() override { log.push_back("clear chat"); }
  Tqo_GrBasic* ArtsForm() override { return &arts; }
  // Two distinct forms. The button cases start with both visible and both stay so, which is why
  // the refresh entry in the log, not Visible(), tells which one was chosen.
  Tqo_GrBasic* InfoForm(bool merchant) override { return merchant ? &merchantInfo : &info; }
  void RefreshInfoForm(bool merchant) override {
    log.push_back(merchant ? "refresh merchant" : "refresh info");
  }
  void RebuildArtLists() override { log.push_back("rebuild arts"); }
  // Setting 4 answers the music field, 5 the sound field, and other numbers 0. With the defaults a
  // music choice therefore switches on and a sound choice switches off.
  uint8_t SettingByte(int32_t number) override { return number == 4 ? music : number == 5 ? sound : 0; }
  // Records the request without changing the music field, so a later SettingByte(4) still gives
  // the value the test set.
  void SetMusicOn(bool on) override { log.push_back(Format("music %d", on)); }
  void SetSoundOn(bool on) override { log.push_back(Format("sound %d", on)); }
  bool NoticeSwitchOn() override { return noticeOn; }
  void SetNoticeSwitch(bool on) override { log.push_back(Format("notice switch %d", on)); }
  int32_t OnlineTimeUnits() override { return onlineUnits; }
  void LeaveGame() override { log.push_back("leave"); }
  bool InBattle() override { return inBattle; }
  void CancelCommand() override { log.push_back("cancel battle command"); }

  Tqo_Form arts, info, merchantInfo;
  uint8_t music = 0, sound = 1;
  bool noticeOn = true, inBattle = false;
  int32_t onlineUnits = 0;
  std::vector<std::string> log;
};

// Installs the fakes in the globals through the scopes, then builds the buttons in the constructor
// body, when the members are complete. The destructor body undoes this before any scope restores
// its global.
class SysButtonsTest : public ::testing::Test {
 protected:
  SysButtonsTest()
      : managerScope(qo_MenuHandler, &manager),
        hudScope(HudServices, &neighbours),
        itemScope(ItemServices, &neighbours),
        shellScope(ShellServices, &neighbours),
        battleScope(BattleServices, &neighbours),
        itemFormScope(qo_ItemForm, &itemForm),
        dialogScope(qo_OKCancelForm, &question) {
    // The slide test counts its milliseconds from this tick, so changing it shifts all of that
    // test's frame times.
    FrameTick = 10000;
    world.log = &neighbours.log;
    SetSysButtonWorld(&world);
    // Has to come after the world is set and before the loop below, because Windows() reads
    // qo_SysForm, which the fixture does not set itself.
    CreateSysButtons();
    for (Tqo_GrBasic* window : Windows()) manager.AddWindow(window);
  }
  ~SysButtonsTest() override {
    // The buttons go first, while the world and the service globals are still in place.
    FreeSysButtons();
    SetSysButtonWorld(nullptr);
  }

  // The six windows of the buttons, in a fixed order.
  std::vector<Tqo_GrBasic*> Windows() {
    // The order is tied to kNames in Visible() by index; a window added here needs its name there,
    // or the lookup would run past the array.
    return {&neighbours.arts, &neighbours.info, &neighbours.merchantInfo,
            &commandForm,     qo_SysForm,       &itemForm};
  }
  // The names of the visible ones.
  std::string Visible() {
    static const char* const kNames[] = {"arts", "info", "merchant-info", "command", "system", "inventory"};
    std::string text;
    std::vector<Tqo_GrBasic*> windows = Windows();
    for (size_t i = 0; i < windows.size(); ++i) {
      // Puts a space before a name only when text is no longer empty, so the result has no leading
      // or trailing space and is empty when nothing is visible.
      if (windows[i]->visible) text += std::string(text.empty() ? "" : " ") + kNames[i];
    }
    return text;
  }
  // Takes the zero-based place in qo_SysButtons: 0 arts, 1 character, 2 inventory, 3 command menu,
  // 4 system menu, and kSlideButton for the slide button.
  Tqo_SysButton& Button(int32_t index) { return *qo_SysButtons[static_cast<size_t>(index)]; }

  Tqo_MenuHandler manager;
  SysBtnNeighbours neighbours;
  SysBtnWorld world;
  ScopedGlobal<Tqo_MenuHandler> managerScope;
  ScopedGlobal<THudServices> hudScope;
  ScopedGlobal<TItemServices> itemScope;
  ScopedGlobal<TShellServices> shellScope;
  ScopedGlobal<TBattleServices> battleScope;
  ScopedGlobal<Tqo_ItemForm> itemFormScope;
  ScopedGlobal<Tqo_OKCancelForm> dialogScope;
  Tqo_CommandForm commandForm;
  Tqo_ItemForm itemForm;
  Tqo_OKCancelForm question;
};

// All six windows are visible before each press. An accepted press leaves its own window and hides
// the rest, while a refused one leaves all six, so one string tells both outcomes apart.
TEST_F(SysButtonsTest, EachButtonOpensItsWindowAndClosesTheOthersUnlessRefused) {
  const std::string all = "arts info merchant-info command system inventory";
  const std::string quizNotice = "notice " + GB("「智力大挑战活动尚未结束」");
  struct Case {
    std::string name;
    int32_t button;
    std::function<void(SysBtnWorld&)> set;
    std::string visible;
    std::vector<std::string> log;
  };
  // An expected log that is empty next to all six windows means a refusal without a notice, as
  // while busy or in scene 17004. Refusals by rank, quiz or special scene also post their text.
  const std::vector<Case> cases = {
      {"arts", 0, nullptr, "arts", {"rebuild arts"}},
      {"arts refused to a merchant",
       0,
       [](SysBtnWorld& w) { w.rank = 11; },
       all,
       {"notice " + GB("商人,不能使用此指令")}},
      {"character", 1, nullptr, "info merchant-info", {"refresh info"}},
      {"merchant character",
       1,
       [](SysBtnWorld& w) { w.rank = 140; },
       "info merchant-info",
       {"refresh merchant"}},
      {"inventory", 2, nullptr, "inventory", {"compact"}},
      {"inventory while busy", 2, [](SysBtnWorld& w) { w.busy = true; }, all, {}},
      {"inventory while editing a house", 2, [](SysBtnWorld& w) { w.sceneMode = 9; }, all, {}},
      {"inventory during skill work", 2, [](SysBtnWorld& w) { w.skillWork = 3; }, all, {}},
      {"command menu", 3, nullptr, "command", {}},
      {"system menu", 4, nullptr, "system", {}},
      {"quiz refuses the first four", 3, [](SysBtnWorld& w) { w.quiz = true; }, all, {quizNotice}},
      {"quiz leaves the system menu", 4, [](SysBtnWorld& w) { w.quiz = true; }, "system", {}},
      {"quiz scene refuses the system menu too",
       4,
       [](SysBtnWorld& w) {
         // The quiz alone lets button 4 through, as the case before shows; only together with
         // scene 2800 does it stop the system menu as well.
         w.quiz = true;
         w.scene = 2800;
       },
       all,
       {quizNotice}},
      {"shark lobby", 2, [](SysBtnWorld& w) { w.shark = true; }, all, {}},
      {"special scene",
       1,
       [](SysBtnWorld& w) { w.scene = 6457; },
       all,
       {"notice " + GB("特殊场景不能使用此指令")}},
      {"special scene leaves the system menu", 4, [](SysBtnWorld& w) { w.scene = 1741; }, "system", {}},
      {"silent scene", 4, [](SysBtnWorld& w) { w.scene = 17004; }, all, {}},
      {"contest scenes", 0, [](SysBtnWorld& w) { w.scene = 17050; }, all, {}},
  };
  for (const Case& c : cases) {
    // A case changes a few fields only, so the world starts afresh and no refusal leaks into the
    // next case.
    world = SysBtnWorld{};
    // The assignment above has just reset this pointer to null, and the inventory case writes
    // through it.
    world.log = &neighbours.log;
    if (c.set) c.set(world);
    neighbours.log.clear();
    // With 0 here the inventory button would not open its window and that case would fail for
    // another reason than the one it tests.
    commandForm.inventoryFlag = 1;
    for (Tqo_GrBasic* window : Windows()) window->SetVisible(true);
    Button(c.button).MouseDown({}, 0, 0);
    EXPECT_EQ(Visible(), c.visible) << c.name;
    EXPECT_EQ(neighbours.log, c.log) << c.name;
    // Holds for refused presses too: the button shows its pressed frame whether or not the window
    // opened.
    EXPECT_EQ(Button(c.button).state, Tqo_SysButton::kPressedFrame) << c.name;
  }
}

// The world keeps its defaults, which refuse nothing, so the flag alone decides between the two
// presses.
TEST_F(SysButtonsTest, TheInventoryButtonWaitsForTheCommandMenusInventoryFlag) {
  commandForm.inventoryFlag = 0;
  Button(2).MouseDown({}, 0, 0);
  EXPECT_FALSE(itemForm.visible);
  commandForm.inventoryFlag = 1;
  Button(2).MouseDown({}, 0, 0);
  EXPECT_TRUE(itemForm.visible);
}

// The offset adds up over the paints, so it depends on when frames come and not just on the time
// passed. Tracing the table: 100 ms gives 8, then 16 more makes 24, 24 more makes 48, and 80 more
// makes 128. The last step would be 240 and reach 368, but the column stops at 309.
TEST_F(SysButtonsTest, TheSlideButtonMovesTheColumnOutFasterWithTimeAndBackAgain) {
  Button(Tqo_SysButton::kSlideButton).MouseDown({}, 0, 0);
  for (Tqo_SysButton* button : qo_SysButtons) EXPECT_EQ(button->slideFlag, 1);
  // The slide button returns to frame 0 at once, unlike the window buttons, which stay on their
  // pressed frame.
  EXPECT_EQ(Button(Tqo_SysButton::kSlideButton).state, 0);
  // Each step takes 0.08 pixels for every millisecond since the press.
  const std::vector<std::pair<uint32_t, int32_t>> out = {
      {100, -8}, {200, -24}, {300, -48}, {1000, -128}, {3000, -309}};
  for (const auto& [ms, offset] : out) {
    FrameTick = 10000 + ms;
    Button(0).PaintAndHitTest(manager);
    EXPECT_EQ(Button(0).slideOffset, offset) << ms;
  }
  // Escape slides every button back through the HUD; a battle freezes the column where it is.
  THudWindows hud;
  // FrameTick still stands at 13000 from the last row of the table, so the way back is timed from
  // there.
  for (int32_t index = 0; index < Tqo_SysButton::kButtons; ++index) hud.ToggleSysButton(index);
  world.battle = true;
  FrameTick = 14000;
  Button(0).PaintAndHitTest(manager);
  EXPECT_EQ(Button(0).slideOffset, -309);
  world.battle = false;
  Button(0).PaintAndHitTest(manager);
  // At tick 14000 the way back has run 1000 ms, a step of 80, so -309 becomes -229. The battle
  // paint at the same tick moved nothing.
  EXPECT_EQ(Button(0).slideOffset, -229);
  FrameTick = 20000;
  Button(0).PaintAndHitTest(manager);
  // 7000 ms give a step of 560, far more than the 229 left; the offset stops at 0 instead of
  // passing it.
  EXPECT_EQ(Button(0).slideOffset, 0);
  // MainButton counts from one, so key 3 is index 2.
  EXPECT_EQ(hud.MainButton(3), &Button(2));
  EXPECT_EQ(hud.MainButton(6), nullptr) << "the slide button has no key";
}

TEST_F(SysButtonsTest, TheSlideButtonTakesThePointerOverItsBackPictureToo) {
  // Pictures of solid colour: the button's strip of nine frames and its back picture, 32 x 32 at nine
  // pixels left of it and ten above.
  Machine().headless = true;
  TDXDraw display;
  // The display must be ready before the store below, which takes its DDraw().
  display.Initialize(800, 600);
  const std::unique_ptr<Tqo_CachePicDB> store =
      PictureStoreOf({{"zav013", Canvas(24 * 9, 24, kGold).PictureEntry()},
                      {"zav012", Canvas(32, 32, kPaper).PictureEntry()}},
                     display.DDraw());
  // Holds a plain pointer; store is declared earlier and therefore outlives this slot.
  const ScopedGlobal<Tqo_CachePicDB> storeSlot(qo_CachePicDB, store.get());
  Tqo_SysButton& slide = Button(Tqo_SysButton::kSlideButton);
  slide.pictureId = FindInterfacePictureId("zav013");
  slide.secondPicture = FindInterfacePictureId("zav012");
  // A frame draws them first, as every frame does before its hit tests.
  const ScopedGlobal<TDXDraw> drawSlot(DXDraw, &display);
  manager.StartFrame();
  manager.DrawWindows();
  // Repeats the hit test for the point first, because Hover() would otherwise still answer for the
  // previous one.
  const auto takes = [&](int32_t x, int32_t y) {
    manager.RefreshHitTest(x, y);
    return manager.Hover() == &slide;
  };
  EXPECT_TRUE(takes(779, 327)) << "the button";
  // The back picture reaches nine pixels further left than the button. Since 757 is outside both,
  // the button cannot start before 767, so 760 can belong to the back picture alone.
  EXPECT_TRUE(takes(760, 307)) << "its back picture's corner beyond the button";
  EXPECT_FALSE(takes(757, 307)) << "left of both";
  // Slid out, it takes the pointer where it stands now.
  slide.slideOffset = Tqo_SysButton::kSlidOut;
  // The offset moves the hit area vertically: the same column now answers at row 0 and no longer
  // at row 307.
  EXPECT_TRUE(takes(760, 0));
  EXPECT_FALSE(takes(760, 307));
  display.Finalize();
}

// HiddenByScene is static and asks the installed world, so no button has to be painted.
TEST_F(SysButtonsTest, TheSceneHidesTheButtons) {
  struct Case {
    bool battle;
    int32_t scene;
    bool zoneWork;
    bool hidden;
  };
  // A battle hides the buttons in scene 100. Scene 9606 hides them with the zone work form
  // present, while 9614 does not even with it. 17011 and 17090 hide them without any form, and
  // 17091 is past that range.
  const Case cases[] = {{false, 100, false, false},  {true, 100, false, true},    {false, 9606, true, true},
                        {false, 9613, false, false}, {false, 9614, true, false},  {false, 17011, false, true},
                        {false, 17090, false, true}, {false, 17091, false, false}};
  for (const Case& c : cases) {
    world.battle = c.battle;
    world.scene = c.scene;
    world.zoneWork = c.zoneWork;
    EXPECT_EQ(Tqo_SysButton::HiddenByScene(), c.hidden) << c.scene << " " << c.battle;
  }
}

TEST_F(SysButtonsTest, MenuChoicesActAndEndByCancellingTheBattleCommand) {
  struct Case {
    std::string name;
    int32_t choice;
    std::function<void(SysBtnNeighbours&)> set;
    std::vector<std::string> log;
  };
  // The logs fix the order too: first the setting, then the notice, and in battle the cancelled
  // command at the end.
  const std::vector<Case> cases = {
      {"music on", Tqo_SysForm::kMusic, nullptr, {"music 1", "notice " + GB("音乐打开")}},
      {"music off",
       Tqo_SysForm::kMusic,
       [](SysBtnNeighbours& n) { n.music = 1; },
       {"music 0", "notice " + GB("音乐关闭")}},
      {"sound off", Tqo_SysForm::kSoundEffects, nullptr, {"sound 0", "notice " + GB("音效关闭")}},
      {"clear chat", Tqo_SysForm::kClearChat, nullptr, {"clear chat", "notice " + GB("荧幕对话清除")}},
      {"chat display off",
       Tqo_SysForm::kChatDisplay,
       nullptr,
       {"notice switch 0", "notice " + GB("荧幕对话关闭")}},
      {"chat display on",
       Tqo_SysForm::kChatDisplay,
       [](SysBtnNeighbours& n) { n.noticeOn = false; },
       {"notice switch 1", "notice " + GB("荧幕对话打开")}},
      {"in battle",
       Tqo_SysForm::kSoundEffects,
       [](SysBtnNeighbours& n) { n.inBattle = true; },
       {"sound 0", "notice " + GB("音效关闭"), "cancel battle command"}},
  };
  for (const Case& c : cases) {
    // Resets the fields the cases change. Sound needs no reset, since no case sets it and
    // SetSoundOn only logs.
    neighbours.music = 0;
    neighbours.noticeOn = true;
    neighbours.inBattle = false;
    if (c.set) c.set(neighbours);
    neighbours.log.clear();
    qo_SysForm->RunChoice(c.choice);
    EXPECT_EQ(neighbours.log, c.log) << c.name;
  }
}

// A unit is 75 seconds and seconds left over are dropped: 49 units are 3675 s, one hour, one
// minute and 15 s. For 0x7FFFFFFF the product is 161061273525 s, which does not fit 32 bits; it
// gives 44739242 hours and 2325 s, shown as 38 minutes.
TEST_F(SysButtonsTest, OnlineTimeCountsUnitsOf75SecondsIn64Bits) {
  struct Case {
    int64_t units;
    std::string hours, minutes;
  };
  const Case cases[] = {
      {0, "0", "0"}, {48, "1", "0"}, {49, "1", "1"}, {9600, "200", "0"}, {0x7FFFFFFF, "44739242", "38"}};
  for (const Case& c : cases) {
    EXPECT_EQ(OnlineTimeText(c.units), GB("累计上线时间：") + c.hours + GB("小时") + c.minutes + GB("分"))
        << c.units;
  }
}

TEST_F(SysButtonsTest, QuitAsksFirstAndLeavesOnlyOnOk) {
  qo_SysForm->RunChoice(Tqo_SysForm::kQuit);
  // Choosing quit merely opens the question, so LeaveGame has not been called yet.
  EXPECT_TRUE(neighbours.log.empty());
  question.Cancel();
  EXPECT_TRUE(neighbours.log.empty()) << "Cancel keeps the game running";
  // The cancelled question is finished, so quit has to be chosen again before OK can mean
  // anything.
  qo_SysForm->RunChoice(Tqo_SysForm::kQuit);
  question.okButton->MouseDown({}, 0, 0);
  EXPECT_EQ(neighbours.log, std::vector<std::string>{"leave"});
}

}  // namespace

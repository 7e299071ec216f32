// The main window under the null backend: start-up against a fixture installation and its stops,
// the display's loss and rebuild, the tick's order, the keep-alive, the server date-time, the
// re-opening on the second socket, input forwarding and the shut-down with its settings files.
#include "shell/main_window.h"

#include <gtest/gtest.h>

#include "ui/standard_windows.h"

#include <filesystem>

#include "common/dirty_words.h"
#include "common/language.h"
#include "common/timers.h"
#include "link/game_state_hooks.h"
#include "link/link_settings.h"
#include "link/ping.h"
#include "link/server_link.h"
#include "media/item_table_view.h"
#include "media/picture_store_setup.h"
#include "media/resource_root.h"
#include "media/text_renderer.h"
#include "platform/clock.h"
#include "platform/ini_file.h"
#include "scene/npc_data.h"
#include "services/scene_services.h"
#include "shell/client_program.h"
#include "shell/game_set.h"
#include "shell/main_window_hooks.h"
#include "shell/settings_files.h"
#include "shell/stage_control.h"
#include "support/client_folder.h"
#include "support/null_scene_services.h"
#include "support/null_stage_control.h"
#include "support/test_dirs.h"
#include "ui/display_target.h"

namespace {

// A stage controller that writes what is asked of it into a shared journal.
class RecordingStage : public TNullStageController {
 public:
  // The handlers capture this object and write through a reference, so the controller must stay at
  // its address and the journal must outlive it.
  explicit RecordingStage(std::vector<std::string>& journal) : journal_(journal) {
    OnKeyDown = [this](uint16_t& key, TShiftState) { journal_.push_back("key " + std::to_string(key)); };
    OnMouseDown = [this](TMouseButton b, TShiftState, int32_t x, int32_t y) {
      journal_.push_back("down " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    OnChar = [this](char& c) { journal_.push_back(std::string("char ") + c); };
  }
  // Marks the stage ready at every pump, so when a tick draws nothing the reason lies elsewhere,
  // such as an inactive window.
  void Pump() override {
    journal_.push_back("pump");
    ReadyToDraw = true;
    if (pumpWork) pumpWork();
  }
  void DrawStage() override {
    journal_.push_back("stage");
    if (drawWork) drawWork();
  }
  int32_t Stage() const override { return stage; }
  bool FrameCoversSurface() const override { return coversSurface; }
  void Connect(const std::string& account, const std::string& password) override {
    journal_.push_back("connect " + account + " " + password);
  }
  void SurfacesMade() override { journal_.push_back("surfaces made"); }
  void SurfacesReleased() override { journal_.push_back("surfaces released"); }

  int32_t stage = 0;
  bool coversSurface = false;
  // Optional work run inside the pump or the drawing; the timing test uses the drawing one to let
  // the clock advance in the middle of a frame.
  std::function<void()> pumpWork;
  std::function<void()> drawWork;

 private:
  std::vector<std::string>& journal_;
};

// Tests install it by setting SceneServices to a local object, which is why TearDown clears that
// pointer.
class BattleScene : public TNullSceneServices {
 public:
  int32_t SceneMode() override { return smBattle; }
};

// The server and gateway names end up in the window's caption, as "Alpha Gate".
TCommandLine Launcher(bool showContract = false) {
  TCommandLine line;
  line.showContract = showContract;
  line.gatewayAddress = "127.0.0.1";
  line.gatewayPort = 7000;
  line.hasAddress = line.hasPort = true;
  line.serverName = "Alpha";
  line.gatewayName = "Gate";
  return line;
}

// The form is built on a reference to the host, which is therefore declared before it. The journal
// is declared after the form and would be destroyed first, so TearDown drops the form explicitly
// while the journal still exists.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadChineseTypeSetting(ClientRoot); }
  void TearDown() override {
    form.reset();
    FreeStandardWindows();
    // Hooks set by the tests often capture their local variables by reference, so none may stay
    // installed for the next test.
    MainWindowHooks = TMainWindowHooks{};
    SceneServices = nullptr;
    ServerDateTime = 0;
    ServerDateTimeMark = 0;
  }

  // Builds the form without starting it. The factory is only stored here, so the stage pointer
  // stays null until FormCreate calls it; the pointer does not own the controller.
  TForm1& Make(TCommandLine line = Launcher()) {
    // The new form is constructed before the assignment destroys an old one. A test that needs two
    // forms in turn therefore resets the first one itself.
    form = std::make_unique<TForm1>(*host, std::move(line));
    form->MakeStageController = [this] {
      auto made = std::make_unique<RecordingStage>(journal);
      stage = made.get();
      return made;
    };
    return *form;
  }
  // Gives a running, active window. The journal is emptied last, so that the entries written
  // during start-up do not show up in a test's expectations.
  TForm1& Started() {
    TForm1& f = Make();
    EXPECT_TRUE(f.FormCreate()) << (folder.messages.empty() ? "" : folder.messages.front());
    f.AppActivate();
    journal.clear();
    return f;
  }

  ClientFolder folder;
  std::unique_ptr<TMainWindowHost> host = MakeNullWindowHost();
  std::unique_ptr<TForm1> form;
  std::vector<std::string> journal;
  RecordingStage* stage = nullptr;
};

}  // namespace

TEST_F(MainWindowTest, StartsUpWithTheDisplayTheServicesAndTheStageControllerThenRunsAndShutsDown) {
  TForm1& f = Make();
  ASSERT_TRUE(f.FormCreate()) << (folder.messages.empty() ? "" : folder.messages.front());
  EXPECT_EQ(f.BuildNumber, kClientBuildNumber);
  EXPECT_EQ(host->Caption(), "Alpha Gate");
  EXPECT_EQ(LaunchArguments.gatewayAddress, "127.0.0.1");
  EXPECT_EQ(MillisecondsSinceStart(), 432000u);
  EXPECT_TRUE(f.DXDraw1.Initialized());
  EXPECT_EQ(DXDraw, &f.DXDraw1);
  EXPECT_TRUE(f.DXTimer1.Enabled);
  ASSERT_NE(qo_GameSet, nullptr);
  EXPECT_EQ(qo_GameSet->MemoryClass, 3);
  EXPECT_EQ(qo_GameSet->VideoMemoryClass, 1);  // 6,000 KB less the two 800 x 600 surfaces
  EXPECT_NE(qo_Chinese, nullptr);
  EXPECT_NE(qo_CachePicDB, nullptr);
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(StageController, stage);
  EXPECT_FALSE(f.FirstSurfaces);
  EXPECT_TRUE(folder.messages.empty()) << folder.messages.front();
  // Both NPC files are loaded, merged in id order and mapped.
  ASSERT_EQ(NpcMainTable.Count, 3);
  // The map gives positions counted from 1: with three records the last id, 205, maps to 3, and
  // the position found for 150 is used directly as the index into Records.
  EXPECT_EQ(NpcIndexOfId[150], 2);
  EXPECT_EQ(NpcMainTable.Records[2].name.str(), "Innkeeper");
  EXPECT_EQ(NpcIndexOfId[205], 3);

  TMessageLoop loop;
  f.SetMessageLoop(&loop);
  f.AppActivate();
  // The run ends after five ticks, and the count below shows one presented frame for each of them.
  loop.Run(*host, f, f.DXTimer1, TRunLimits{5, 0});
  EXPECT_EQ(loop.Ticks(), 5u);
  EXPECT_EQ(host->PresentCount(), 5u);

  f.FormDestroy();
  EXPECT_EQ(f.BuildNumber, 0);
  // The length is given because the expected content is two zero bytes, which a plain literal
  // would cut to nothing. The first byte holds the full-screen choice, the second the automatic
  // relogin.
  EXPECT_EQ(folder.dir.Read("rarir/Other.dat"), std::string("\0\0", 2));
  EXPECT_EQ(TIniFile(ClientRoot + "GameSetting.ini").ReadString("ChineseTranslate", "ChineseType", "none"),
            "0");
  EXPECT_EQ(StageController, nullptr);
  EXPECT_EQ(qo_GameSet, nullptr);
  EXPECT_EQ(qo_Chinese, nullptr);
  EXPECT_EQ(DXDraw, nullptr);
}

TEST_F(MainWindowTest, ARefusedStartStopsWithItsMessageInTheBoxAndOnStandardErrorAndANonZeroExitCode) {
  // Each case takes away or spoils one thing in an otherwise complete installation, so the message
  // can only come from that one check.
  struct Case {
    const char* name;
    std::function<void(ClientFolder&)> prepare;
    const char* message;
  };
  const Case cases[] = {
      {"version", [](ClientFolder&) { Machine().versionText.clear(); }, "请仔细查验执行文件的版本信息！"},
      {"processor", [](ClientFolder&) { Machine().hasMmx = false; }, "Playing the game needs MMX CPU !"},
      {"expansion short", [](ClientFolder& c) { c.SetExpansionSize("npc32", 29999999); },
       "版本错误，请安装「霜天远行」资料片再进行游戏！"},
      {"expansion missing", [](ClientFolder& c) { std::filesystem::remove(c.dir / "share/role/npc31.mrg"); },
       "版本错误，请安装「霜天远行」资料片再进行游戏！"},
      {"effect table", [](ClientFolder& c) { std::filesystem::remove(c.dir / "dat/Effect.dat"); },
       "do not find <dat\\Effect.dat>"},
      {"daily login table", [](ClientFolder& c) { std::filesystem::remove(c.dir / "dat/DayLoginItem.dat"); },
       "do not find <dat\\DayLoginItem.dat>"},
      {"interface archive", [](ClientFolder& c) { std::filesystem::remove(c.dir / "pic/menu.mrg"); },
       "do not find <pic\\menu.mrg>"},
      {"item files", [](ClientFolder& c) { std::filesystem::remove(c.dir / "dat/item3.dat"); },
       "do not find <Dat\\Item3.dat> or <Dat\\Item4.dat>"},
      {"too many items",
       [](ClientFolder& c) {
         // The resized file alone holds 29999 definitions, one more than the limit, whatever the
         // second item file adds.
         std::filesystem::resize_file(c.dir / "dat/item3.dat", 29999u * kItemDefinitionBytes);
       },
       "<Dat\\Item3.dat> and <Dat\\Item4.dat> hold more than 29998 item definitions"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClientFolder fresh;
    c.prepare(fresh);
    std::unique_ptr<TMainWindowHost> nullHost = MakeNullWindowHost();
    {
      // The inner scope destroys the form before its host and its folder go.
      TForm1 f(*nullHost, Launcher());
      ::testing::internal::CaptureStderr();
      EXPECT_FALSE(f.FormCreate());
      const std::string told = ::testing::internal::GetCapturedStderr();
      EXPECT_TRUE(f.StartupStopped);
      EXPECT_EQ(f.ExitCode(), kRefusedStartExitCode);
      ASSERT_FALSE(fresh.messages.empty());
      // The last message is the one compared, since the refusal is what ends the start.
      EXPECT_EQ(fresh.messages.back(), c.message);
      // The box was shown (here: captured), and its text went to standard error as well, whole.
      EXPECT_EQ(told, std::string(c.message) + "\n");
      // Every one of these refusals comes before the display is started.
      EXPECT_FALSE(f.DXDraw1.Initialized());
      f.FormDestroy();
      // Shutting down a form that never started still writes the display preferences.
      EXPECT_TRUE(std::filesystem::exists(fresh.ProgramFolder() + "Other.dat"));
    }
  }
}

TEST_F(MainWindowTest, TheContractIsShownOnlyWhenAskedAndADisagreementStopsTheStartUp) {
  folder.WriteProgramFile("agrees.dat", std::string("\xE2\xE3", 2));  // "hi" under the key
  {
    TForm1& f = Make();
    ASSERT_TRUE(f.FormCreate());
    EXPECT_TRUE(folder.messages.empty());  // not asked for: not shown
    form.reset();
  }
  // The answer 0 stands for agreement and lets the start go on; 1, set further down, declines.
  folder.answer = 0;
  {
    TForm1& f = Make(Launcher(true));
    ASSERT_TRUE(f.FormCreate());
    ASSERT_EQ(folder.messages.size(), 1u);
    EXPECT_EQ(folder.messages[0], "hi\n");
    EXPECT_FALSE(f.ContractShowing);
    // The form goes before the next Make, so that two forms never exist at the same time.
    form.reset();
  }
  folder.answer = 1;
  TForm1& f = Make(Launcher(true));
  EXPECT_FALSE(f.FormCreate());
  EXPECT_TRUE(f.StartupStopped);
  // After a refusal the flag stays set, whereas an agreement clears it.
  EXPECT_TRUE(f.ContractShowing);
  EXPECT_EQ(f.ExitCode(), 0) << "declining is the player's choice, not a refused start";
}

TEST_F(MainWindowTest, TheLauncherPasswordMovesToTheLoginWindowsRecordWithoutACopy) {
  // The text must be too long for the string's inline storage. Only then does it live in a heap
  // buffer whose address survives a move; a short text would be copied into the new object and the
  // pointer comparison would fail.
  const std::string secret = "Qz7-a-password-longer-than-a-string-holds-inline";
  TCommandLine line = Launcher();
  line.password = secret;
  // Taken before the move, since afterwards the line no longer holds the buffer.
  const char* const buffer = line.password.data();
  TForm1& f = Make(std::move(line));
  EXPECT_EQ(line.password, "") << "the program entry's record keeps nothing";
  ASSERT_TRUE(f.FormCreate());
  // The same buffer all the way: handed on, never copied.
  EXPECT_EQ(LaunchArguments.password, secret);
  EXPECT_EQ(LaunchArguments.password.data(), buffer);
  EXPECT_EQ(host->Caption(), "Alpha Gate") << "the window reads the rest of the record there";
  // What the login window does once its field has the password: the one copy is wiped in place.
  LaunchArguments.WipePassword();
  // Reads the bytes through the pointer taken at the start. This works only as long as
  // WipePassword overwrites the text and keeps the buffer allocated.
  EXPECT_EQ(std::string_view(buffer, secret.size()), std::string(secret.size(), '\0'));
}

TEST_F(MainWindowTest, OtherDatChoosesFullScreenAndShutDownWritesTheReloginOption) {
  // A file of one byte is enough to choose full screen; the relogin byte is missing here and is
  // added at shut-down.
  folder.WriteProgramFile("Other.dat", std::string("\x01", 1));
  TForm1& f = Make();
  ASSERT_TRUE(f.FormCreate());
  EXPECT_TRUE(f.FullScreen);
  EXPECT_EQ(f.AutomaticMode, 0);
  EXPECT_TRUE(host->FullScreen());
  // Changed after the start, so the second byte written below comes from the setting as it stands
  // at shut-down.
  qo_GameSet->AutomaticRelogin = 0;
  f.FormDestroy();
  EXPECT_EQ(folder.dir.Read("rarir/Other.dat"), std::string("\x01\x00", 2));
}

TEST_F(MainWindowTest, AStoppedStartUpWritesBackTheDisplayPreferencesItFound) {
  struct Case {
    const char* name;
    std::function<void(ClientFolder&)> prepare;
  };
  const Case cases[] = {
      // Stopped before Other.dat is read, and after it but before the per-character settings exist.
      {"processor", [](ClientFolder&) { Machine().hasMmx = false; }},
      {"effect table", [](ClientFolder& c) { std::filesystem::remove(c.dir / "dat/Effect.dat"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClientFolder fresh;
    // The first byte differs from the default of window mode, so a shut-down that wrote defaults
    // instead of what it found would be noticed.
    fresh.WriteProgramFile("Other.dat", std::string("\x01\x00", 2));
    c.prepare(fresh);
    std::unique_ptr<TMainWindowHost> nullHost = MakeNullWindowHost();
    TForm1 f(*nullHost, Launcher());
    ASSERT_FALSE(f.FormCreate());
    f.FormDestroy();
    EXPECT_EQ(fresh.dir.Read("rarir/Other.dat"), std::string("\x01\x00", 2));
  }
}

TEST_F(MainWindowTest, WithoutPrlfileTheOldListFilesMoveThereAndTheSettingsAreSaved) {
  TForm1& f = Started();
  ScratchDir current;  // the current folder, where the old list files lie
  // Both names belong to person 42, but the .frd name is padded with one more zero than the .stp
  // name. The move has to build each name in its own width.
  current.Write("tov0000000042.stp", "blocked");
  current.Write("tov00000000042.frd", "friends");
  MainWindowHooks.personManagerExists = [] { return true; };
  MainWindowHooks.ownPersonId = [] { return 42u; };
  MainWindowHooks.ownCharacterExists = [] { return true; };
  OwnRoleIdHook = [] { return 42u; };
  // The current folder belongs to the whole process. It is put back before the checks, so that the
  // scratch folder is no longer in use when it is removed and later tests are not affected.
  const std::filesystem::path saved = std::filesystem::current_path();
  std::filesystem::current_path(current.Path());
  f.FormDestroy();
  std::filesystem::current_path(saved);
  OwnRoleIdHook = nullptr;
  EXPECT_EQ(folder.dir.Read("prlfile/tov0000000042.stp"), "blocked");
  EXPECT_EQ(folder.dir.Read("prlfile/tov00000000042.frd"), "friends");
  EXPECT_FALSE(std::filesystem::exists(current / "tov0000000042.stp"));
  // The character's settings file is written in the same shut-down, after no prlfile folder
  // existed before it.
  EXPECT_EQ(std::filesystem::file_size(folder.dir / "prlfile/gn30000000042.prl"), 1092u);
}

TEST_F(MainWindowTest, AFailingSettingsFileDoesNotKeepTheOthersFromBeingSaved) {
  TForm1& f = Started();
  // A value other than the default shows that this file was really written; being global, it is
  // set back to 0 at the end.
  ChineseType = 1;
  // A folder of that name makes the write fail on its own, while the rest of the program folder
  // stays writable.
  std::filesystem::create_directories(folder.ProgramFolder() + "Other.dat");  // cannot be written as a file
  MainWindowHooks.ownCharacterExists = [] { return true; };
  f.FormDestroy();
  EXPECT_EQ(TIniFile(ClientRoot + "GameSetting.ini").ReadInteger("ChineseTranslate", "ChineseType", -1), 1);
  EXPECT_TRUE(std::filesystem::is_directory(folder.dir / "prlfile"));
  // The failure is not silent: the log names the file.
  EXPECT_NE(folder.logs.Text().find("Other.dat"), std::string::npos);
  ChineseType = 0;
}

TEST_F(MainWindowTest, DeactivationReleasesTheSurfacesAndActivationRebuildsThemKeepingTheStageController) {
  TForm1& f = Started();
  RecordingStage* before = stage;
  f.AppDeactivate();
  EXPECT_FALSE(f.Active);
  EXPECT_FALSE(f.DXDraw1.Initialized());
  EXPECT_EQ(qo_Chinese, nullptr);
  EXPECT_EQ(qo_CachePicDB, nullptr);
  f.AppActivate();
  EXPECT_TRUE(f.DXDraw1.Initialized());
  EXPECT_NE(qo_Chinese, nullptr);
  EXPECT_NE(qo_CachePicDB, nullptr);
  // Only what depends on the surfaces is rebuilt; the controller is the same object and is merely
  // told of the release and the rebuild.
  EXPECT_EQ(stage, before);
  EXPECT_EQ(journal, (std::vector<std::string>{"surfaces released", "surfaces made"}));
}

TEST_F(MainWindowTest, TheBattleHearsOfEachDeactivationAndReactivation) {
  TForm1& f = Started();
  std::vector<std::string> battle;
  MainWindowHooks.setBattleDeactivation = [&] { battle.push_back("deactivated"); };
  MainWindowHooks.setBattleReactivation = [&] { battle.push_back("reactivated"); };
  f.AppDeactivate();
  f.AppActivate();
  EXPECT_EQ(battle, (std::vector<std::string>{"deactivated", "reactivated"}));
}

TEST_F(MainWindowTest, TheTickPumpsThenDrawsStageWindowsBattleMenuFlipAndPointer) {
  TForm1& f = Started();
  MainWindowHooks.drawBattleMenu = [&] { journal.push_back("battle menu"); };
  MainWindowHooks.drawPointer = [&] { journal.push_back("pointer"); };
  MainWindowHooks.battleStepWithoutDrawing = [&] { journal.push_back("battle step"); };
  // Counted after the start, so that only the frames of this test are compared.
  const uint64_t presents = host->PresentCount();
  f.DXTimer1Timer();
  EXPECT_EQ(journal, (std::vector<std::string>{"pump", "stage", "battle menu", "pointer"}));
  EXPECT_EQ(host->PresentCount(), presents + 1);
  // The test clock moves only when told to, so the tick's time still equals the present one.
  EXPECT_EQ(FrameTick, MillisecondsSinceStart());

  // Inactive: the pump still runs, nothing is drawn; in a battle the battle steps without drawing.
  f.Active = false;
  journal.clear();
  f.DXTimer1Timer();
  // The pump has to run even when nothing is drawn, since the inactive window goes on handling its
  // work.
  EXPECT_EQ(journal, (std::vector<std::string>{"pump"}));
  BattleScene battle;
  SceneServices = &battle;
  journal.clear();
  f.DXTimer1Timer();
  EXPECT_EQ(journal, (std::vector<std::string>{"pump", "battle step"}));
  EXPECT_EQ(host->PresentCount(), presents + 1);

  // In window mode a display that cannot draw is started again, and nothing is drawn in that tick.
  f.AppDeactivate();
  // Deactivation released the surfaces and cleared the flag. Setting the flag back by hand leaves
  // the missing display as the only reason not to draw.
  f.Active = true;
  journal.clear();
  f.DXTimer1Timer();
  EXPECT_TRUE(f.DXDraw1.Initialized());
  // There is no "stage" entry: the repaired display is first drawn to in the next tick.
  EXPECT_EQ(journal, (std::vector<std::string>{"pump", "surfaces made"}));
}

TEST_F(MainWindowTest, TheBackSurfaceIsClearedBeforeEachFrameUnlessTheStageWritesAllOfIt) {
  TForm1& f = Started();
  for (const bool covers : {false, true}) {
    stage->coversSurface = covers;
    // The recording stage draws nothing, so the pixel read from the primary surface is either this
    // fill, carried through the flip, or the 0 left by the clearing.
    f.DXDraw1.Surface().Fill(0x1234);
    f.DXTimer1Timer();
    EXPECT_EQ(f.DXDraw1.Primary().Row(300)[400], covers ? 0x1234 : 0) << covers;
  }
}

TEST_F(MainWindowTest, ASpecialBattleTickLastsAtLeast25Ms) {
  TForm1& f = Started();
  BattleScene battle;
  SceneServices = &battle;
  MainWindowHooks.specialBattleMode = [] { return true; };
  // Below, at and above the minimum: 7 ms of work is stretched to 25, 25 stays 25, and 40 is not
  // lengthened, because the wait only fills what is missing.
  for (uint32_t work : {7u, 25u, 40u}) {
    stage->drawWork = [&] { folder.clock->Advance(work); };
    const uint32_t start = MillisecondsSinceStart();
    f.DXTimer1Timer();
    EXPECT_EQ(MillisecondsSinceStart() - start, std::max(work, 25u)) << work;
  }
  MainWindowHooks.specialBattleMode = [] { return false; };
  const uint32_t start = MillisecondsSinceStart();
  // Replaces the loop's lambda too, which refers to a variable that ended with the loop. Outside
  // the special mode the 7 ms are not stretched.
  stage->drawWork = [&] { folder.clock->Advance(7); };
  f.DXTimer1Timer();
  EXPECT_EQ(MillisecondsSinceStart() - start, 7u);
}

TEST_F(MainWindowTest, TheKeepAliveStartsWithTheLoginReplyAndRepeatsEvery30Seconds) {
  Tqo_Commute link;
  qo_Commute = &link;
  TPing ping;
  folder.clock->Advance(60000);
  // However much time has passed, nothing is sent before the timer is armed.
  EXPECT_FALSE(ping.Tick());
  EXPECT_TRUE(link.Queues().normal.empty());
  ping.Armed = true;
  // The 30 seconds count from here, not from the timer's creation a minute earlier: 29999 ms is
  // too early, one more sends.
  ping.Restart();
  folder.clock->Advance(29999);
  EXPECT_FALSE(ping.Tick());
  folder.clock->Advance(1);
  EXPECT_TRUE(ping.Tick());
  // Sending starts a new period, so a second call at the same moment does nothing.
  EXPECT_FALSE(ping.Tick());
  folder.clock->Advance(30000);
  EXPECT_TRUE(ping.Tick());
  // One single-byte message was queued for each call that returned true.
  EXPECT_EQ(link.Queues().normal, (std::deque<std::string>{"\xAA", "\xAA"}));
  qo_Commute = nullptr;
}

TEST_F(MainWindowTest, TheServerDateTimeAdvancesByWholeSecondsAndZeroStays) {
  TForm1& f = Started();
  f.DXTimer1Timer();
  ServerDateTime = 1.0;
  ServerDateTimeMark = FrameTick;
  folder.clock->Advance(1900);
  f.DXTimer1Timer();
  // The date-time counts in days, so one second is 1 / 86400. Of the 1900 ms only the whole second
  // is added.
  EXPECT_DOUBLE_EQ(ServerDateTime, 1.0 + 1 / 86400.0);
  // The mark moves to the present tick and not to the last whole second, so the remaining 900 ms
  // are dropped. The next 900 ms therefore add nothing, although 2800 ms have passed in all.
  EXPECT_EQ(ServerDateTimeMark, FrameTick);
  folder.clock->Advance(900);
  f.DXTimer1Timer();
  EXPECT_DOUBLE_EQ(ServerDateTime, 1.0 + 1 / 86400.0);

  // Zero means that no date-time is set, so neither the value nor its mark may move, even after 5
  // seconds.
  ServerDateTime = 0;
  ServerDateTimeMark = 0;
  folder.clock->Advance(5000);
  f.DXTimer1Timer();
  EXPECT_EQ(ServerDateTime, 0);
  EXPECT_EQ(ServerDateTimeMark, 0u);
}

TEST_F(MainWindowTest, ARedirectLogsInOnceOnTheSecondSocketOneTickAfterTheRequest) {
  TForm1& f = Started();
  Tqo_Commute link;
  qo_Commute = &link;
  OwnRoleIdHook = [] { return 4711u; };
  link.ReopenPending = true;
  f.DXTimer1Timer();
  // The first tick only switches to the second link and clears the request; the login waits for
  // the next tick.
  EXPECT_TRUE(link.SecondLinkFlag);
  EXPECT_FALSE(link.ReopenPending);
  EXPECT_EQ(journal.front(), "pump");
  journal.clear();
  f.DXTimer1Timer();
  // The login goes out ahead of the pump in that tick, with the own person's id as the account.
  EXPECT_EQ(journal.front(), "connect 4711 " + ReconnectPassword);
  EXPECT_TRUE(f.ReconnectTried);
  EXPECT_TRUE(link.FirstReplyMode());
  journal.clear();
  f.DXTimer1Timer();
  // No further login follows, since the request was cleared and the attempt is remembered.
  EXPECT_EQ(journal.front(), "pump");
  OwnRoleIdHook = nullptr;
  qo_Commute = nullptr;
}

TEST_F(MainWindowTest, InGameMasterModeTheRepeatedCommandGoesOutOncePerRepeatTime) {
  TForm1& f = Started();
  int sent = 0;
  int32_t minutes = 1;
  bool gameMaster = true;
  MainWindowHooks.gameMasterMode = [&] { return gameMaster; };
  MainWindowHooks.gmRepeatMinutes = [&] { return minutes; };
  MainWindowHooks.resendGmCommand = [&] { ++sent; };
  f.GmRepeatSwitch = 1;
  f.DXTimer1Timer();  // the period begins
  folder.clock->Advance(59999);
  f.DXTimer1Timer();
  EXPECT_EQ(sent, 0);
  folder.clock->Advance(1);
  f.DXTimer1Timer();
  EXPECT_EQ(sent, 1);
  // The tick that sends does not itself open the next period; this one does, so the 60000 ms below
  // are measured from here.
  f.DXTimer1Timer();  // the next period begins with this tick
  folder.clock->Advance(60000);
  f.DXTimer1Timer();
  EXPECT_EQ(sent, 2);

  // A repeat time of 0 clears the repeat state; without the switch or out of game-master mode nothing goes.
  minutes = 0;
  // Set by hand to show that the tick clears it when the repeat time is 0.
  f.GmRepeatState = 1;
  folder.clock->Advance(600000);
  f.DXTimer1Timer();
  EXPECT_EQ(f.GmRepeatState, 0);
  minutes = 1;
  f.GmRepeatSwitch = 0;
  // Ten minutes are far more than the one-minute period, so only the switched-off condition can
  // hold the command back, here and in the last case.
  folder.clock->Advance(600000);
  f.DXTimer1Timer();
  f.GmRepeatSwitch = 1;
  gameMaster = false;
  folder.clock->Advance(600000);
  f.DXTimer1Timer();
  // Still the two from before: none of the three cases sent anything.
  EXPECT_EQ(sent, 2);
}

TEST_F(MainWindowTest, InputGoesToTheStageControllerExceptTheTabKey) {
  TForm1& f = Started();
  // The Tab key leaves no entry in the journal, while key 65 passes through unchanged.
  f.KeyDown(9, 0);
  f.KeyDown(65, 0);
  f.MouseDown(1, 0, 12, 34);
  f.CharTyped('x');
  EXPECT_EQ(journal, (std::vector<std::string>{"key 65", "down 1 12,34", "char x"}));
}

TEST_F(MainWindowTest, TheUpdaterIsReplacedOnlyWhenEveryPictureIsThere) {
  // The form is only built, not started: the swap needs nothing from FormCreate.
  TForm1& f = Make();
  for (const char* name :
       {"BISP", "BUpdate", "ConD", "ConU", "FUD", "FUU", "LGD", "LGU", "SGD", "SGU", "SUD"}) {
    folder.WriteProgramFile(std::string("ftp/") + name + ".bmp", "");
  }
  folder.WriteProgramFile("Update.b97", "new");
  folder.WriteProgramFile("Update.exe", "old");
  f.SwapUpdater();
  // Eleven pictures are present and SUU is missing, which is enough to keep the old updater.
  EXPECT_EQ(folder.dir.Read("rarir/Update.exe"), "old");
  folder.WriteProgramFile("ftp/SUU.bmp", "");
  f.SwapUpdater();
  EXPECT_EQ(folder.dir.Read("rarir/Update.exe"), "new");
  // The new file takes the place of the old one and does not remain under its own name, so a later
  // call finds nothing to swap.
  EXPECT_FALSE(std::filesystem::exists(folder.ProgramFolder() + "Update.b97"));
}

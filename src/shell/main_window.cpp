// The main window's creation and destruction, its display events, activation and input forwarding.
#include "shell/main_window.h"

#include <utility>

#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/arts/picture_cache.h"
#include "common/day_login_table.h"
#include "common/dirty_words.h"
#include "common/effect_table.h"
#include "common/font_order.h"
#include "common/format.h"
#include "common/language.h"
#include "common/logs.h"
#include "common/random_numbers.h"
#include "common/text_utils.h"
#include "common/timers.h"
#include "common/windows_version.h"
#include "hud/standard_dialogs.h"
#include "items/item_table.h"
#include "link/game_state_hooks.h"
#include "link/server_link.h"
#include "login/contract.h"
#include "media/display_pixels.h"
#include "media/glyph_files.h"
#include "media/mrg_file.h"
#include "media/picture_store_setup.h"
#include "media/resource_root.h"
#include "media/role_appearance.h"
#include "media/sound_player.h"
#include "media/text_renderer.h"
#include "platform/code_pages.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/machine_facts.h"
#include "platform/message_box.h"
#include "platform/terminal.h"
#include "scene/npc_data.h"
#include "shell/client_program.h"
#include "shell/game_set.h"
#include "shell/main_window_hooks.h"
#include "shell/settings_files.h"
#include "shell/stage_control.h"
#include "ui/display_target.h"
#include "ui/markup_text.h"
#include "ui/standard_windows.h"

TForm1* Form1 = nullptr;
double ServerDateTime = 0;
uint32_t ServerDateTimeMark = 0;
uint8_t WindowsVersionCode = 0;

namespace {

template <typename Hook, typename... Args>
void Call(const Hook& hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}

// One step of the shut-down: a failure is logged and the next step runs.
template <typename Step>
void TryStep(const char* what, Step step) {
  try {
    step();
  } catch (const std::exception& e) {
    WriteErrorLog(Format("%s: %s", what, e.what()));
  }
}

}  // namespace

TForm1::TForm1(TMainWindowHost& host, TCommandLine commandLine, std::string programFolder)
    : host_(host), commandLine_(std::move(commandLine)), programFolder_(std::move(programFolder)) {
  if (programFolder_.empty()) programFolder_ = ClientRoot;
  Form1 = this;
  DXTimer1.Interval = 20;
  DXTimer1.Enabled = false;
  DXTimer1.OnTimer = [this] { DXTimer1Timer(); };
}

TForm1::~TForm1() {
  FormDestroy();
  if (Form1 == this) Form1 = nullptr;
}

bool TForm1::Stop(const std::string& gbText) {
  // A refused start: in the box and on standard error, where a user who typed the command looks.
  ShowMessageBoxOnTerminal(GbToDisplayPChar(gbText));
  StartupStopped = true;
  exitCode_ = kRefusedStartExitCode;
  return false;
}

bool TForm1::FormCreate() {
  BuildNumber = kClientBuildNumber;
  ReconnectTried = ContractShowing = Closing = Active = false;
  EditionFlagC = EditionFlagD = 0;
  EditionFlagA = EditionFlagB = 1;

  FileVersion.Clear();
  FileVersion.versionText = GetFileVersionText(ProgramFile());
  if (FileVersion.versionText.empty()) return Stop(GB("请仔细查验执行文件的版本信息！"));

  ReadLanguageType(ResourceRoot);
  // The command line was read by the program's entry; the caption and the login window take it from
  // LaunchArguments. Moved, not copied: the login window wipes the password there, and no other copy
  // remains.
  LaunchArguments = std::move(commandLine_);
  SetChineseTypeAndReloadFonts(static_cast<int16_t>(ChineseType));
  LoadFontOrderTables(ResourceRoot);
  if (!Machine().hasMmx) return Stop("Playing the game needs MMX CPU !");
  if (!CheckExpansionData()) return false;
  WindowsVersionCode = DetectWindowsVersion();

  const TDisplayPreferences prefs = ReadDisplayPreferences(programFolder_ + "Other.dat");
  FullScreen = prefs.fullScreen;
  AutomaticMode = prefs.automaticMode;
  displayPreferencesRead_ = true;
  // The desktop keeps its mode: full screen scales the picture onto it, so neither the switch to
  // 16-bit colour nor its question is needed.
  host_.SetFullScreen(FullScreen);

  gmTimer_ = std::make_unique<TvoTime>();
  const std::string caption =
      Format("%s %s", LaunchArguments.serverName.c_str(), LaunchArguments.gatewayName.c_str());
  host_.SetCaption(CodePageToUtf8(kCodePageGb, caption));

  FirstSurfaces = true;
  Randomize();
  if (LaunchArguments.showContract && !ShowContract(programFolder_, LanguageType, ContractShowing)) {
    StartupStopped = true;
    return false;
  }
  StartMillisecondClock();
  // There is no input-method description to read here: the default text stands.
  ImeDescription = GB("英数");

  Call(MainWindowHooks.createBattleDirector);
  if (const std::string refusal = LoadItemTable(); !refusal.empty()) return Stop(refusal);
  LoadNpcTable();

  CreateEffectTable();
  if (!EffectTable->Load(ResourceRoot + "dat\\Effect.dat")) return Stop("do not find <dat\\Effect.dat>");
  CreateDayLoginTable();
  if (!DayLoginTable->Load(ResourceRoot + "dat\\DayLoginItem.dat")) {
    return Stop("do not find <dat\\DayLoginItem.dat>");
  }
  Closing = false;
  if (DirtyWordFilter) DirtyWordFilter->LoadFromFile(ResourceRoot + "Dat\\DirtyWord.Dat");
  Call(MainWindowHooks.createEffectManager);
  // Without the interface archive the login window has neither frame nor buttons: nothing could be used.
  if (!Tqo_MrgFile(kInterfaceArchiveName).Readable()) {
    if (!FileExists(ResourceRoot + kInterfaceArchiveName))
      return Stop(Format("do not find <%s>", kInterfaceArchiveName));
    return Stop(Format("<%s> is damaged", kInterfaceArchiveName));
  }

  InitializeDisplay();

  Call(MainWindowHooks.createRankUnion);
  Call(MainWindowHooks.createPaymentCodeManager);
  return true;
}

bool TForm1::CheckExpansionData() {
  // The program folder lies one level below the shared folder ("...\rarir\"): dropping its last six
  // characters gives the parent.
  const std::string parent =
      programFolder_.size() > 6 ? programFolder_.substr(0, programFolder_.size() - 6) : std::string();
  const bool present = FileSizeOf(parent + "share\\role\\npc31.mrg") >= 36000000 &&
                       FileSizeOf(parent + "share\\role\\npc32.mrg") >= 30000000;
  if (present) return true;
  if (IsSimplifiedChinese(false)) return Stop(GB("版本错误，请安装「霜天远行」资料片再进行游戏！"));
  return Stop(GB("版本错误，请安装「七峰刀会」资料片再进行游戏！"));
}

void TForm1::SwapUpdater() {
  try {
    static const char* const kPictures[] = {"BISP", "BUpdate", "ConD", "ConU", "FUD", "FUU",
                                            "LGD",  "LGU",     "SGD",  "SGU",  "SUD", "SUU"};
    for (const char* name : kPictures) {
      if (!FileExists(programFolder_ + "ftp\\" + name + ".bmp")) return;
    }
    const std::string waiting = programFolder_ + "Update.b97";
    const std::string updater = programFolder_ + "Update.exe";
    if (!FileExists(waiting)) return;
    if (FileExists(updater) && !DeleteFileNamed(updater)) return;
    RenameFileNamed(waiting, updater);
  } catch (const std::exception&) {
  }
}

void TForm1::InitializeDisplay() {
  DXDraw1.Initialize(kPictureWidth, kPictureHeight);
  DXDraw = &DXDraw1;
  DXDraw1Initialize();
  DXDraw1InitializeSurface();
}

void TForm1::FinalizeDisplay() {
  if (!DXDraw1.Initialized()) return;
  DXDraw1FinalizeSurface();
  DXDraw = nullptr;
  DXDraw1.Finalize();
}

void TForm1::DXDraw1Initialize() {
  SwapUpdater();
  DXTimer1.Enabled = true;
  if (!FirstSurfaces) return;
  NoteDisplayPixelFormat(DXDraw1.DDraw());
  gameSet_ = std::make_unique<Tqo_GameSet>();
  qo_GameSet = gameSet_.get();
  qo_GameSet->MemoryClass = MemoryClassOf(Machine().physicalMemoryBytes);
  loginMemory_ = std::make_unique<TMox_ForTeststr>();
  Mox_ForTeststr = loginMemory_.get();
  CreateMainRole(qo_GameSet->MemoryClass);
  soundPlayer_ = CreateSoundPlayer(DXSound1);
  Call(MainWindowHooks.createMartialArtsCatalogue);
  Call(MainWindowHooks.createPictureCache,
       static_cast<uint32_t>(PictureCacheCapacityOf(qo_GameSet->MemoryClass)));
  Call(MainWindowHooks.turnOnControlPanelSwitches);
}

void TForm1::DXDraw1InitializeSurface() {
  const uint8_t videoClass = VideoMemoryClassOf(DXDraw1.DDraw().FreeVideoMemoryKb());
  qo_GameSet->VideoMemoryClass = videoClass;
  MakeTextRenderer(DXDraw1.DDraw(), videoClass);
  MakeInterfacePictureStore(DXDraw1.DDraw(), qo_GameSet->MemoryClass, videoClass);
  Call(MainWindowHooks.makeBattleSurfaces);
  if (FirstSurfaces) {
    CreateStandardWindows();
    stageController_ = MakeStageController();
    StageController = stageController_.get();
    FirstSurfaces = false;
  }
  if (StageController) StageController->SurfacesMade();
}

void TForm1::DXDraw1FinalizeSurface() {
  if (StageController) StageController->SurfacesReleased();
  FreeInterfacePictureStore();
  Call(MainWindowHooks.freeBattleSurfaces);
  FreeTextRenderer();
}

void TForm1::AppActivate() {
  Active = true;
  if (!DXDraw1.Initialized() && !ContractShowing) InitializeDisplay();
  Call(MainWindowHooks.setBattleReactivation);
}

void TForm1::AppDeactivate() {
  Active = false;
  Call(MainWindowHooks.setBattleDeactivation);
  FinalizeDisplay();
}

void TForm1::Close() {
  if (loop_) loop_->Terminate();
}

void TForm1::CloseRequested() {
  TryStep("close", [] {
    if (StageController) StageController->CloseByPlayer();
  });
  Close();
}

bool TForm1::ScriptedConditionHolds(const std::string& name) {
  if (name == "box") return qo_MessageForm != nullptr && qo_MessageForm->visible;
  if (name == "link-gone") return linkWasUp_ && (qo_Commute == nullptr || !qo_Commute->Connected);
  // "got-TYPE": a server message of that type (decimal) has come in over the link.
  int32_t type = -1;
  if (name.rfind("got-", 0) == 0 && TryTextToInt(std::string_view(name).substr(4), type)) {
    return type >= 0 && type < 256 && qo_Commute != nullptr &&
           qo_Commute->ArrivedCount(static_cast<uint8_t>(type)) > 0;
  }
  if (name == "team") {
    const Tqo_Man* own = OwnPersonOrNull();
    return own != nullptr && own->Team != nullptr;
  }
  return false;
}

void TForm1::DeliverSocketNotifications() {
  // The link's events run here, between ticks; an exception is swallowed as by the application's handler.
  TryStep("link", [] {
    if (qo_Commute) qo_Commute->PollSockets();
  });
  if (qo_Commute != nullptr && qo_Commute->Connected) linkWasUp_ = true;
}

void CloseMainWindow() {
  if (Form1) Form1->Close();
}

void TForm1::SaveCharacterFiles() {
  const std::string folder = ResourceRoot + "prlfile";
  // Without the own character's owner the character is the one whose settings the world stage loaded
  // (under the login id while no own character's id is known): they are saved back to where they came.
  const bool ownCharacter = MainWindowHooks.ownCharacterExists ? MainWindowHooks.ownCharacterExists()
                                                               : qo_GameSet != nullptr && qo_GameSet->Loaded;
  auto saveSettings = [&] {
    if (!ownCharacter || !qo_GameSet) return;
    const uint32_t id = OwnRoleId() != 0 ? OwnRoleId() : qo_GameSet->CharacterId;
    TryStep("prlfile", [&] { qo_GameSet->Save(MainSettingsFileName(folder + "\\", id)); });
  };
  if (DirectoryExists(folder)) {
    saveSettings();
    return;
  }
  if (!ForceDirectories(folder)) {
    // The folder could not be made: the error is noted and the shut-down goes on.
    WriteErrorLog("Cannot create " + folder);
  }
  if (MainWindowHooks.personManagerExists && MainWindowHooks.personManagerExists()) {
    const uint32_t id = MainWindowHooks.ownPersonId ? MainWindowHooks.ownPersonId() : 0;
    for (const std::string& name : {Format("tov%.10u.stp", id), Format("tov%.11u.frd", id)}) {
      if (FileExists(name)) RenameFileNamed(name, folder + "\\" + name);
    }
  }
  saveSettings();
}

void TForm1::FormDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  BuildNumber = 0;
  // Each file is tried on its own: one that cannot be written does not keep the others from being saved.
  TryStep("Other.dat", [&] {
    const std::string name = programFolder_ + "Other.dat";
    // A start-up that stopped before reading the file writes back what it holds, not the defaults.
    if (!displayPreferencesRead_) {
      const TDisplayPreferences held = ReadDisplayPreferences(name);
      FullScreen = held.fullScreen;
      AutomaticMode = held.automaticMode;
    }
    // Byte 1 takes the automatic re-login option when it is 0 or 1, else a copy of byte 0; before the
    // per-character settings exist (a stopped start-up) it keeps what was read.
    uint8_t byte1 = AutomaticMode;
    if (qo_GameSet) {
      const uint8_t relogin = qo_GameSet->AutomaticRelogin;
      byte1 = relogin <= 1 ? relogin : static_cast<uint8_t>(FullScreen ? 1 : 0);
    }
    WriteDisplayPreferences(name, FullScreen, byte1);
  });
  if (!StartupStopped) {
    StoreChineseTypeSetting(programFolder_);
    TryStep("prlfile", [&] { SaveCharacterFiles(); });
    TryStep("link", [&] {
      if (qo_Commute && qo_Commute->Connected) {
        Closing = true;
        qo_Commute->Disconnect();
      }
    });
    StageController = nullptr;
    stageController_.reset();
    Call(MainWindowHooks.freePaymentCodeManager);
  }
  Call(MainWindowHooks.freeBattleDirector);
  Call(MainWindowHooks.freeSideWindows);
  FinalizeDisplay();
  gmTimer_.reset();
  soundPlayer_.reset();
  Mox_ForTeststr = nullptr;
  loginMemory_.reset();
  qo_GameSet = nullptr;
  gameSet_.reset();
  DXTimer1.Enabled = false;
}

// The input events: an exception that leaves the windows is logged and swallowed, as by the
// application's handler, and the program goes on.
void TForm1::KeyDown(uint16_t key, uint8_t shift) {
  if (key == 9) return;  // Tab never reaches the windows
  TryStep("key down", [&] {
    if (StageController && StageController->OnKeyDown) StageController->OnKeyDown(key, shift);
  });
}

void TForm1::KeyUp(uint16_t key, uint8_t shift) {
  TryStep("key up", [&] {
    if (StageController && StageController->OnKeyUp) StageController->OnKeyUp(key, shift);
  });
}

void TForm1::CharTyped(char gbByte) {
  TryStep("character", [&] {
    if (StageController && StageController->OnChar) StageController->OnChar(gbByte);
  });
}

void TForm1::MouseDown(int32_t button, uint8_t shift, int32_t x, int32_t y) {
  TryStep("mouse down", [&] {
    if (StageController && StageController->OnMouseDown) {
      StageController->OnMouseDown(static_cast<TMouseButton>(button), shift, x, y);
    }
  });
}

void TForm1::MouseUp(int32_t button, uint8_t shift, int32_t x, int32_t y) {
  TryStep("mouse up", [&] {
    if (StageController && StageController->OnMouseUp) {
      StageController->OnMouseUp(static_cast<TMouseButton>(button), shift, x, y);
    }
  });
}

void TForm1::MouseMove(uint8_t shift, int32_t x, int32_t y) {
  TryStep("mouse move", [&] {
    if (StageController && StageController->OnMouseMove) StageController->OnMouseMove(shift, x, y);
  });
}

void TForm1::DblClick() {
  TryStep("double click", [&] {
    if (StageController && StageController->OnDblClick) StageController->OnDblClick();
  });
}

// The module start-up and exit of the shell, and one run of the client.
#include "shell/client_program.h"

#include <memory>
#include <utility>

#include "common/common_data.h"
#include "common/day_login_table.h"
#include "common/effect_table.h"
#include "common/format.h"
#include "common/logs.h"
#include "common/message_fields.h"
#include "common/payment_settings.h"
#include "hud/hud_windows.h"
#include "items/item_table.h"
#include "link/link_settings.h"
#include "link/ping.h"
#include "login/command_line.h"
#include "media/glyph_files.h"
#include "media/light_masks.h"
#include "media/resource_root.h"
#include "platform/clock.h"
#include "platform/end_signal.h"
#include "platform/exceptions.h"
#include "platform/machine_facts.h"
#include "platform/message_box.h"
#include "platform/shared_clock.h"
#include "platform/streams.h"
#include "platform/terminal.h"
#include "shell/data_folder.h"
#include "shell/glyph_dialogs.h"
#include "shell/main_window.h"
#include "shell/own_character_hooks.h"
#include "shell/settings_files.h"
#include "shell/table_game_start.h"
#include "ui/screenshots.h"
#include "ui/standard_windows.h"

namespace {

std::unique_ptr<TPing> pingOwner;

// The picture on the screen at the end of a run, for runs that nobody watches.
void SaveShownPicture(TDXDraw& display, const std::string& fileName) {
  if (!display.Initialized()) return;
  try {
    SaveBitmapFile(MakeScreenshotBitmap(display, "", ""), fileName);
  } catch (const Exception& e) {
    WriteErrorLog(Format("picture not saved: %s", e.what()));
  }
}

// Every turn of the loop's work, one line each ("turn TICK CPU_US WALL_US WORLD", WORLD 1 when the world's
// scene stood ready at the turn's end), for runs that measure how long a tick takes.
void SaveTickReport(const TMessageLoop& loop, const std::string& fileName) {
  std::string text;
  for (const TMessageLoop::TTurn& turn : loop.RecordedTurns()) {
    text += Format("turn %llu %llu %llu %u\n", static_cast<unsigned long long>(turn.tick),
                   static_cast<unsigned long long>(turn.cpuUs), static_cast<unsigned long long>(turn.wallUs),
                   static_cast<unsigned>(turn.note));
  }
  try {
    TFileStream file(fileName, FileMode::Create);
    file.Write(text.data(), text.size());
  } catch (const Exception& e) {
    WriteErrorLog(Format("tick report not saved: %s", e.what()));
  }
}

}  // namespace

void StartShellModules() {
  LaunchArguments = TCommandLine{};
  InitResourceRoots();
  MigrateDataFolders();
  StartMessageFields();
  StartCommonData();
  // The logs lie beside the program's other files, wherever the program was started from.
  OpenLogsAndWordFilter(ClientRoot);
  // Without any data folder nothing below could start: said once, in plain words, before the first
  // reader names a file of it.
  if (const std::string missing = MissingDataFolderText(); !missing.empty()) throw EInOutError(missing);
  LoadChineseTypeSetting(ClientRoot);
  ReadLinkSettings(ClientRoot + "GameSetting.ini");
  ReadPaymentSettings(ClientRoot + "GameSetting.ini");
  ReadTestSettings();
  LoadLightMasks();
  pingOwner = std::make_unique<TPing>();
  Ping = pingOwner.get();
  InstallOwnCharacterHooks();
}

void StopShellModules() {
  RemoveOwnCharacterHooks();
  Ping = nullptr;
  pingOwner.reset();
  FreeLightMasks();
  FreeGlyphFiles();
  FreeDayLoginTable();
  FreeEffectTable();
  // Loaded by the main window's creation; kept until the program ends.
  ClearItemTable();
  CloseLogsAndWordFilter();
  ClearResourceRoots();
}

int RunClient(TCommandLine commandLine, const TRunOptions& options) {
  if (options.headless) Machine().headless = true;
  std::unique_ptr<FakeClock> fakeClock;
  if (options.fakeClock) {
    // Shared, the clock runs as fast as the program and the server waits on it; otherwise paced, so that
    // the run's time keeps in step with a server that waits in real time.
    if (options.clockFile.empty()) {
      fakeClock = std::make_unique<PacedFakeClock>();
    } else {
      fakeClock = std::make_unique<SharedFakeClock>(options.clockFile);
    }
    SetClockSource(fakeClock.get());
  }
  int exitCode = 0;
  // SIGTERM and its kind close the program by the main window's close rules, also while a box is open.
  InstallEndSignal();
  // Message boxes are drawn with the game's glyphs once they are loaded.
  InstallGlyphDialogs();
  try {
    StartShellModules();
  } catch (const Exception& e) {
    // Data the start-up needs is missing or broken: said once (in the box, and on the terminal the
    // program was started from), and the program ends.
    ShowMessageBoxOnTerminal(e.what());
    StopShellModules();
    RemoveGlyphDialogs();
    if (fakeClock) SetClockSource(nullptr);
    return kRefusedStartExitCode;
  }
  {
    std::unique_ptr<TMainWindowHost> host = OpenMainWindowHost(false);
    TForm1 form(*host, std::move(commandLine));
    TMessageLoop loop;
    loop.SetInput(options.input);
    if (!options.tickReportFile.empty())
      loop.RecordTurns([]() -> uint8_t { return WorldSceneStandsReady() ? 1 : 0; });
    form.SetMessageLoop(&loop);
    bool started = false;
    try {
      started = form.FormCreate();
    } catch (const Exception& e) {
      // A start-up that fails on a file or table ends the program like its other stops, in the box and
      // on standard error; the box goes to the error log, unless the file it names is named there already.
      ShowMessageBoxOnTerminal(e.what());
      form.StartupStopped = true;
      exitCode = kRefusedStartExitCode;
    }
    if (started) {
      host->Show();
      if (!host->HasDisplay()) form.AppActivate();
      loop.Run(*host, form, form.DXTimer1, options.limits);
      if (!options.pictureFile.empty()) SaveShownPicture(form.DXDraw1, options.pictureFile);
      if (!options.tickReportFile.empty()) SaveTickReport(loop, options.tickReportFile);
      SaveChatPanel();
    }
    // A stopped start's code, or the code the run ended with (a failed link).
    if (exitCode == 0) exitCode = form.ExitCode();
    form.FormDestroy();
  }
  // The toolkit's standard windows live until the main window is gone.
  FreeStandardWindows();
  StopShellModules();
  RemoveGlyphDialogs();
  if (fakeClock) SetClockSource(nullptr);
  return exitCode;
}

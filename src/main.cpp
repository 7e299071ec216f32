// The program entry: checks the command line and runs the client.
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "actors/actor_hooks.h"
#include "actors/directories/player_manager.h"
#include "actors/persons/man_manager.h"
#include "battle/arts/kf_manager.h"
#include "battle/arts/picture_cache.h"
#include "battle/battle_director.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/presentation/battle_pictures.h"
#include "battle/presentation/screen_menu.h"
#include "common/format.h"
#include "common/language.h"
#include "common/state_file.h"
#include "features/kit/amusement_live.h"
#include "features/kit/game_live.h"
#include "features/kit/world_object_live.h"
#include "features/organisations/social_text_input.h"
#include "features/sea/sea_live.h"
#include "features/social/gm_windows.h"
#include "features/social/social_live.h"
#include "handlers/message_table.h"
#include "hud/control_form.h"
#include "hud/hud_windows.h"
#include "hud/standard_dialogs.h"
#include "login/command_line.h"
#include "platform/exceptions.h"
#include "platform/machine_facts.h"
#include "platform/message_box.h"
#include "platform/terminal.h"
#include "services/actor_services.h"
#include "shell/client_program.h"
#include "shell/game_set.h"
#include "shell/hook_joins.h"
#include "shell/main_window.h"
#include "shell/main_window_hooks.h"
#include "shell/npc_live_services.h"
#include "shell/stage_unit_services.h"
#include "shell/table_game_start.h"
#include "shell/world_windows.h"
#include "tools/automation_live.h"
#include "tools/effect_manager.h"
#include "tools/payment_codes.h"
#include "tools/plug_in_batchrecharge_view.h"
#include "tools/plug_in_view.h"
#include "tools/recharge_live.h"

namespace {

// What a launcher passes, and where the client looks for its data.
constexpr const char* kUsageLines[] = {
    "usage: jichuan -gwsip ADDRESS -gwsport PORT [-account NAME] [-password PASSWORD] [-lsname NAME]",
    "               [-gwsname NAME] [-showcontract] [--headless] [--help]",
    "  -gwsip, -gwsport  the game server's gateway (both needed: the launcher passes them)",
    "  -account, -password  fill the login window; -lsname, -gwsname  the window caption's two names",
    "  -showcontract  shows the user contract first; --headless  runs without a window",
    "  --help  prints this usage and exits",
    "The game's data lies in share/ beside a program folder named rarir/ (else beside the program);",
    "scripts/demo writes a small installation into build/demo/ and starts the client with a server.",
};

// Our own switches, which the launcher never passes: --headless, --fake-clock (with --clock-file FILE: its
// time shared through FILE, for a server that waits on it), --ticks N, --run-ms N,
// --input STEPS (clicks, keys and text at chosen ticks), --save-picture FILE (the last picture as a BMP),
// --tick-report FILE (the run's ticks and its longest turn of work, by processor and wall time),
// --save-chat FILE (the chat panel and the second message panel as text when the world's windows close),
// --save-state FILE (the own character's state as text when the world's objects are freed),
// --table-game KIND,TABLE,TIME,CURRENCY,ID,... (a table game started once in the world, as the game-table
// lobby would start it).
// `own` marks the places of these switches and of their values.
TRunOptions ReadRunOptions(int argc, char** argv, std::vector<bool>& own) {
  TRunOptions options;
  own.assign(static_cast<size_t>(argc), false);
  // Switch i is ours, its value (when it takes one) with it.
  const auto is = [argv, &own](int i, const char* name, bool takesValue) {
    if (std::strcmp(argv[i], name) != 0) return false;
    own[static_cast<size_t>(i)] = true;
    if (takesValue && static_cast<size_t>(i) + 1 < own.size()) own[static_cast<size_t>(i) + 1] = true;
    return true;
  };
  // The word after switch i, which a switch that takes one cannot do without.
  const auto value = [argc, argv](int i) -> const char* {
    if (i + 1 >= argc) throw EConvertError(std::string(argv[i]) + " without its value");
    return argv[i + 1];
  };
  // The whole decimal number after switch i.
  const auto number = [&value, argv](int i) {
    const std::string_view text = value(i);
    uint64_t n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
      throw EConvertError(std::string(argv[i]) + " takes a whole number, not \"" + std::string(text) + "\"");
    return n;
  };
  for (int i = 1; i < argc; ++i) {
    if (is(i, "--headless", false)) options.headless = true;
    if (is(i, "--fake-clock", false)) options.fakeClock = true;
    if (is(i, "--clock-file", true)) options.clockFile = value(i);
    if (is(i, "--ticks", true)) options.limits.maxTicks = number(i);
    if (is(i, "--run-ms", true)) options.limits.maxMs = number(i);
    if (is(i, "--input", true)) options.input = ParseInputScript(value(i));
    if (is(i, "--save-picture", true)) options.pictureFile = value(i);
    if (is(i, "--tick-report", true)) options.tickReportFile = value(i);
    if (is(i, "--save-chat", true)) SaveChatFile = value(i);
    if (is(i, "--save-state", true)) SaveStateFile = value(i);
    if (is(i, "--table-game", true)) PendingTableGame = ParseTableGameStart(value(i));
  }
  return options;
}

// An argument that is neither the launcher's nor ours is passed over, as a launcher's run would pass it
// over; someone who typed it is told, so that a misspelt switch is not taken for one that did nothing.
void TellPassedOver(const TCommandLine& line, const std::vector<bool>& own, char** argv) {
  for (const int i : line.passedOver) {
    if (own.at(static_cast<size_t>(i))) continue;
    WriteTerminalLine(std::string("jichuan: unknown argument \"") + argv[i] +
                      "\" passed over (--help lists the switches)");
  }
}

}  // namespace

int main(int argc, char** argv) {
  DetectSimplifiedLocale();
  // Read first, so that the password leaves the argument list at once. The record moves on to the run
  // (and from there to the login window's), so that this frame keeps no copy for the session.
  TCommandLine commandLine = ReadCommandLine(argc, argv);
  // Asked for the usage: it goes to standard output, and nothing starts.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      for (const char* line : kUsageLines) WriteOutputLine(line);
      return 0;
    }
  }
  TRunOptions options;
  std::vector<bool> ownSwitches;
  try {
    options = ReadRunOptions(argc, argv, ownSwitches);
  } catch (const Exception& e) {
    // A run without a window says so on the terminal, whichever switch could not be read.
    for (int i = 1; i < argc; ++i)
      if (std::strcmp(argv[i], "--headless") == 0) Machine().headless = true;
    ShowMessageBox(e.what());
    return kBadSwitchExitCode;
  }
  TellPassedOver(commandLine, ownSwitches, argv);
  if (!commandLine.HasGateway()) {
    if (options.headless) Machine().headless = true;
    // A refused start: in the box and on standard error, whether the box could be shown or not.
    ShowMessageBoxOnTerminal(GbToDisplayPChar(GB("无法单独启动客户端，需要通过登陆器启动！")));
    // The launcher's words do not tell someone at a terminal what to give: the usage follows them there.
    for (const char* line : kUsageLines) WriteTerminalLine(line);
    return kRefusedStartExitCode;
  }
  // The standard dialogs live above the toolkit: their subsystems hand the toolkit's start-up their makers.
  InstallStandardDialogs();
  InstallSocialTextInput();
  InstallWorldWindows();
  InstallSocialServices();
  InstallSeaServices();
  InstallGameServices();
  InstallAmusementServices();
  InstallRechargeServices();
  InstallAutomationServices();
  // The automation panel's and the batch card recharge window's own windows beside the game window.
  MainWindowHooks.stepSideWindows = [](const TRect& mainWindow) {
    StepPanelWindow(mainWindow);
    StepBatchRechargeWindow();
  };
  MainWindowHooks.freeSideWindows = [] {
    FreeBatchRechargeWindow();
    FreePanelWindow();
  };
  InstallWorldObjectServices();
  // The scene's NPCs read the control panel and open the feature windows through their services.
  InstallLiveNpcServices();
  // The stage controller's small services reach the persons, the battle and the rank union's creation.
  InstallStageUnitServices();
  // The pointer, the shut-down steps, the settings' and the map paint's reach and the battle state.
  InstallHookJoins();
  // The stage controller reaches the server message handlers through the hook they fill here.
  InstallMessageHandlers();
  // The battle director: made with the main window, it starts and steps the battles the server begins.
  MainWindowHooks.createBattleDirector = CreateBattleDirector;
  MainWindowHooks.freeBattleDirector = FreeBattleDirector;
  // The item-effect manager and the payment-code manager live with the main window.
  MainWindowHooks.createEffectManager = [] { EnsureEffectManager(); };
  MainWindowHooks.createPaymentCodeManager = CreatePaymentCodeManager;
  MainWindowHooks.freePaymentCodeManager = FreePaymentCodeManager;
  MainWindowHooks.createPictureCache = CreatePictureCache;
  // The battle pictures and the random table, and the screen menu kit (adapter, then menu), made and
  // freed with the drawing surfaces.
  MainWindowHooks.makeBattleSurfaces = [] {
    MakeBattleSurfaces();
    CreateScreenMenu();
  };
  MainWindowHooks.freeBattleSurfaces = [] {
    FreeScreenMenu();
    FreeBattleSurfaces();
  };
  // The screen menu kit is painted in every scene, after the windows and the battle's panels.
  MainWindowHooks.drawBattleMenu = [] {
    if (QM_Menu != nullptr) QM_Menu->Paint();
  };
  // Over the windows in battle: the command panels on "Table2" go first here, then the talk window.
  MainWindowHooks.drawBattle = [] {
    if (QM == nullptr) return;
    QM->DrawCommandPanels();
    QM->DrawTalkWindow();
  };
  // Without drawing surfaces the battle's scene counters still run from the main tick.
  MainWindowHooks.battleStepWithoutDrawing = [] {
    if (QM != nullptr) QM->RunSceneEffects();
  };
  // The name plates of a watcher read and set the director's watched person and battlefield number.
  ActorHooks.watchedPersonId = [] { return QM != nullptr ? QM->WatchedPersonId : 0; };
  ActorHooks.setWatchedPersonId = [](int32_t personId) {
    if (QM != nullptr) QM->WatchedPersonId = personId;
  };
  ActorHooks.battlefieldNumber = [] { return QM != nullptr ? QM->BattlefieldNumber : 0; };
  MainWindowHooks.specialBattleMode = [] {
    return FightSurroundings != nullptr && FightSurroundings->IsSpecialBattleMode();
  };
  // The display back after a switch away: the battle's screen points are refreshed.
  // The martial-arts catalogue: made at the display's first start-up, kept to the end.
  MainWindowHooks.createMartialArtsCatalogue = [] {
    CreateMartialArtsCatalogue(MainWindowHooks.gameMasterMode && MainWindowHooks.gameMasterMode());
  };
  MainWindowHooks.setBattleReactivation = [] {
    if (QM_Fight != nullptr) QM_Fight->RefreshCountdown = 1;
  };
  MainWindowHooks.setBattleDeactivation = [] {
    if (QM_Fight != nullptr) QM_Fight->NoOverlay = 1;
  };
  // The game master's tick: the monitor's switch is the main window's repeat switch, its interval and
  // query are the command window's; the overlay reads the persons and the own position.
  MainWindowHooks.gameMasterMode = [] { return ActorServices != nullptr && ActorServices->GmFlag(); };
  GmMonitorSwitchHook = [](bool on) {
    if (Form1 != nullptr) Form1->GmRepeatSwitch = on ? 1 : 0;
  };
  MainWindowHooks.gmRepeatMinutes = GmMonitorTickMinutes;
  MainWindowHooks.resendGmCommand = [] {
    if (VO_GMForm != nullptr) VO_GMForm->SendMonitorQuery();
  };
  MainWindowHooks.gmOverlayFacts = [] {
    TGmOverlayFacts facts;
    if (qo_ManManager != nullptr) {
      for (int32_t slot = 0; slot < qo_ManManager->Top(); ++slot) {
        if (qo_ManManager->GetMan(slot) != nullptr) ++facts.personsInScene;
      }
    }
    if (qo_PlayerManager != nullptr) facts.playersKnown = qo_PlayerManager->Count();
    if (ActorServices != nullptr) {
      facts.mapNumber = ActorServices->OwnMapNumber();
      facts.ownX = ActorServices->OwnX();
      facts.ownY = ActorServices->OwnY();
    }
    return facts;
  };
  // The character's stored chat channel goes to the control panel's channel button.
  GameSetHooks.setChatChannel = [](uint8_t channel, const std::string& /*caption*/) {
    if (qo_ControlForm != nullptr) qo_ControlForm->SelectChannel(channel);
  };
  return RunClient(std::move(commandLine), options);
}

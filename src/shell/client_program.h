// The program as a whole: the module start-up and exit of the shell and the services below it, and
// one run of the client from the command line to the end of the main window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/main_window_host.h"

struct TCommandLine;

// The exit code of a start that the program refused: the launcher's arguments or data the start-up
// needs are missing or wrong, or the machine cannot run the game.
constexpr int kRefusedStartExitCode = 1;
// The exit code of a command line whose own switches (--ticks, --input ...) cannot be read.
constexpr int kBadSwitchExitCode = 2;
// The exit code of a run that ended on a failed link: the server could not be reached (refused, no such
// host, no answer in time), or the link broke or was closed by the other end while the game ran.
constexpr int kConnectionFailedExitCode = 3;

// Options of a run that are ours, not the launcher's.
struct TRunOptions {
  bool headless = false;              // the null backend: no window, silent sound, message boxes answered
  bool fakeClock = false;             // a clock that moves only by the loop's own waiting (null backend runs)
  std::string clockFile;              // with fakeClock: where its time is shared, unpaced (SharedFakeClock)
  TRunLimits limits;                  // ticks or milliseconds after which the run ends (0 = none)
  std::vector<TScriptedInput> input;  // clicks, keys and text at chosen ticks (runs without a player)
  std::string pictureFile;            // where the last picture shown is saved as a BMP at the end
  std::string tickReportFile;         // where the longest turn of the loop's work is told at the end
};

// Module start-up, before the main window exists: the resource roots (and the moving of old data
// folders), the message fields and common data, the logs and the word filter, the settings files
// (GameSetting.ini, the link settings, setting\Setting.ini), the light masks, the keep-alive pinger.
void StartShellModules();
// Module exit: frees what the start-up and the main window's creation made, in reverse.
void StopShellModules();

// One run: the window (or the null backend), the main window's creation, the message loop, the
// destruction. The launcher's record moves into the main window (which hands it on to LaunchArguments).
// Returns the program's exit code.
int RunClient(TCommandLine commandLine, const TRunOptions& options);

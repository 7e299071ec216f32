// TForm1, the main window: its creation (machine and installation checks, command line, display
// preferences, start-up tables), the events of its display component that build the drawing surfaces
// and the long-lived services, the 20 ms tick, the forwarding of input to the stage controller, the
// activation handlers and its destruction, which writes the settings back and releases everything.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "login/command_line.h"
#include "platform/display_surfaces.h"
#include "platform/dx_sound.h"
#include "platform/dx_timer.h"
#include "platform/main_window_host.h"
#include "shell/stage_control.h"

class Tqo_GameSet;
class TMox_ForTeststr;
class TsoundForm;
class TvoTime;

constexpr int32_t kClientBuildNumber = 384679;

// The server's date-time as a day count, and the global tick of its last whole second; the handler
// of message 169 sets both, the tick advances them. 0 means unknown (never advanced).
extern double ServerDateTime;
extern uint32_t ServerDateTimeMark;
// The Windows version code of the start-up (0 here: no Windows edition is recognised).
extern uint8_t WindowsVersionCode;

class TForm1 : public TWindowEvents {
 public:
  // `programFolder`: the folder of the program (with its trailing separator) where Other.dat, the
  // contract, the updater files and GameSetting.ini lie, and below whose parent the expansion data
  // is looked for; empty means ClientRoot. The launcher's record moves in; the creation moves it on to
  // LaunchArguments, so that the password has one holder.
  TForm1(TMainWindowHost& host, TCommandLine commandLine, std::string programFolder = "");
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // The start-up sequence. False when it stopped (its message shown); ExitCode then tells the code:
  // kRefusedStartExitCode (shell/client_program.h) for a refused start, 0 when the player declined the
  // contract. After a run ExitCode tells how it ended (kConnectionFailedExitCode for a failed link).
  bool FormCreate();
  // The shut-down sequence; runs once (the destructor runs it when nobody did).
  void FormDestroy();
  int ExitCode() const { return exitCode_; }
  // The code the program ends with after the run (the first one set stands).
  void SetExitCode(int code) {
    if (exitCode_ == 0) exitCode_ = code;
  }

  // The display component's events: DirectDraw started (every time), the drawing surfaces made or
  // released.
  void DXDraw1Initialize();
  void DXDraw1InitializeSurface();
  void DXDraw1FinalizeSurface();
  // Starting and releasing the display component: the surfaces, then the events above.
  void InitializeDisplay();
  void FinalizeDisplay();

  // The 20 ms tick.
  void DXTimer1Timer();

  void AppActivate();
  void AppDeactivate();
  // Ends the message loop; the destruction follows.
  void Close();
  // The loop that runs this window, told when the window closes.
  void SetMessageLoop(TMessageLoop* loop) { loop_ = loop; }

  // TWindowEvents: the input goes on to the stage controller's input method pointers.
  void KeyDown(uint16_t key, uint8_t shift) override;
  void KeyUp(uint16_t key, uint8_t shift) override;
  void CharTyped(char gbByte) override;
  void MouseDown(int32_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseUp(int32_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseMove(uint8_t shift, int32_t x, int32_t y) override;
  void DblClick() override;
  void Activated() override { AppActivate(); }
  void Deactivated() override { AppDeactivate(); }
  // The window's close button or the end signal: the stage controller's leave, then the close.
  void CloseRequested() override;
  // The conditions the scripted input can wait for: "box", the shared message box on the screen;
  // "link-gone", the link to the server was up and is closed now.
  bool ScriptedConditionHolds(const std::string& name) override;
  void DeliverSocketNotifications() override;

  // The start-up checks on their own.
  bool CheckExpansionData();
  void SwapUpdater();

  // State of the main window.
  int32_t BuildNumber = 0;  // 384679 at creation, 0 at destruction; a redirect stores another
  bool StartupStopped = false;
  bool linkWasUp_ = false;  // the link was seen connected once (for the scripted input's "link-gone")
  bool ReconnectTried = false;
  bool Active = false;
  bool ContractShowing = false;
  bool FirstSurfaces = false;
  bool Closing = false;
  uint8_t GmRepeatSwitch = 0;  // set by the GM window: 1 repeats GM command 15
  uint8_t GmRepeatState = 0;
  std::array<int32_t, 2> GmMonitorValues{};  // cleared by the game master's F9
  bool GmDisplay = false;                    // toggled by the game master's F9
  std::string ImeDescription;                // GB, at most 4 bytes
  bool FullScreen = false;                   // Other.dat byte 0
  uint8_t AutomaticMode = 0;                 // Other.dat byte 1
  // The four edition flags: all cleared at creation, then A and B set. A set flag waives the online
  // time of several learning rules.
  uint8_t EditionFlagA = 0, EditionFlagB = 0, EditionFlagC = 0, EditionFlagD = 0;
  // The two client-variant flags that TruncateRoleName reads (1: names cut to 5 bytes); 0 in this client.
  std::array<uint8_t, 2> ClientVariantFlags{};
  // The server's switch (set by 50/11) that feature windows read: the role creation offers 12 choices
  // in place of 5 while it is set.
  uint8_t ServerSwitch = 0;

  // Makes the stage controller at the first surface set-up.
  std::function<std::unique_ptr<TStageController>()> MakeStageController = CreateStageController;

  TDXDraw DXDraw1;
  TDXTimer DXTimer1;
  TDXSound DXSound1;
  TMainWindowHost& Host() { return host_; }

 private:
  // A refused start: the message, the stop flag and kRefusedStartExitCode.
  bool Stop(const std::string& gbText);
  void DrawFrame();
  void DrawGmOverlay();
  void SaveCharacterFiles();

  TMainWindowHost& host_;
  TCommandLine commandLine_;
  std::string programFolder_;
  TMessageLoop* loop_ = nullptr;
  int exitCode_ = 0;
  bool destroyed_ = false;
  bool displayPreferencesRead_ = false;  // Other.dat was read by the creation
  std::unique_ptr<TvoTime> gmTimer_;
  std::unique_ptr<Tqo_GameSet> gameSet_;
  std::unique_ptr<TMox_ForTeststr> loginMemory_;
  std::unique_ptr<TsoundForm> soundPlayer_;
  std::unique_ptr<TStageController> stageController_;
};

// The main window while it exists; null otherwise.
extern TForm1* Form1;
// Closes the main window (stage 4, or the end of a failure path); nothing without a main window.
void CloseMainWindow();

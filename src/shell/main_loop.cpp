// The main window's 20 ms tick: clock, keep-alive, server date-time, the re-opening on the second
// socket, the game master's repeat, the stage pump and the drawing of one frame.
#include <string>

#include "common/format.h"
#include "common/logs.h"
#include "common/timers.h"
#include "link/game_state_hooks.h"
#include "link/link_settings.h"
#include "link/msg_sender.h"
#include "link/ping.h"
#include "link/server_link.h"
#include "media/picture_store.h"
#include "media/picture_store_setup.h"
#include "media/text_renderer.h"
#include "platform/clock.h"
#include "services/scene_services.h"
#include "shell/main_window.h"
#include "shell/main_window_hooks.h"
#include "shell/service_slots.h"
#include "shell/stage_control.h"
#include "shell/table_game_start.h"
#include "ui/window_manager.h"

namespace {

constexpr uint32_t kSpecialBattleTickMs = 25;

bool Ask(const std::function<bool()>& hook) {
  return hook && hook();
}

bool SceneInBattle() {
  return SceneServices && SceneServices->SceneMode() == smBattle;
}

// Whole seconds since the mark move the server's date-time on; the part below a second is dropped.
void AdvanceServerDateTime() {
  if (ServerDateTime == 0) return;
  const uint32_t seconds = (FrameTick - ServerDateTimeMark) / 1000;
  if (seconds < 1) return;
  ServerDateTimeMark = FrameTick;
  ServerDateTime += seconds / 86400.0;
}

// After a redirect the link moves to its second socket: once per run it is prepared afresh and the
// client logs in there with its own id.
void ReopenOnSecondSocket() {
  if (!qo_Commute || !Form1) return;
  if (qo_Commute->SecondLinkFlag && !Form1->ReconnectTried && !qo_Commute->ActiveSocket().Active()) {
    qo_Commute->ResetForSecondLink();
    if (qo_MsgSender) qo_MsgSender->ResetAfterLinkLoss();
    if (StageController) StageController->Connect(Format("%u", OwnRoleId()), ReconnectPassword);
    Form1->ReconnectTried = true;
  }
  if (qo_Commute->ReopenPending) {
    qo_Commute->SecondLinkFlag = true;
    qo_Commute->ReopenPending = false;
  }
}

}  // namespace

void TForm1::DXTimer1Timer() {
  // Exceptions end the tick and are swallowed, as by the application's handler; the next tick runs.
  try {
    FrameTick = MillisecondsSinceStart();
    WriteDueLogCounts();
    if (Ping) Ping->Tick();
    AdvanceServerDateTime();
    ReopenOnSecondSocket();

    if (Ask(MainWindowHooks.gameMasterMode) && gmTimer_) {
      gmTimer_->StartPeriod();
      if (GmRepeatSwitch == 1) {
        const int32_t minutes = MainWindowHooks.gmRepeatMinutes ? MainWindowHooks.gmRepeatMinutes() : 0;
        if (minutes == 0) {
          GmRepeatState = 0;
        } else if (gmTimer_->PeriodElapsed(static_cast<uint32_t>(minutes) * 60000u)) {
          if (MainWindowHooks.resendGmCommand) MainWindowHooks.resendGmCommand();
        }
      }
    }

    if (StageController) StageController->Pump();
    if (MainWindowHooks.stepSideWindows) MainWindowHooks.stepSideWindows(host_.DesktopRect());
    NoteServiceSlotsInWorld();
    StartPendingTableGame();

    if (!host_.FullScreen() && !DXDraw1.Initialized()) {
      InitializeDisplay();
      return;
    }
    if (Active && DXDraw1.Initialized() && StageController && StageController->ReadyToDraw) {
      DrawFrame();
      if (SceneInBattle() && Ask(MainWindowHooks.specialBattleMode)) {
        const uint32_t elapsed = MillisecondsSinceStart() - FrameTick;
        if (elapsed < kSpecialBattleTickMs) Sleep(kSpecialBattleTickMs - elapsed);
      }
    } else if (SceneInBattle() && MainWindowHooks.battleStepWithoutDrawing) {
      MainWindowHooks.battleStepWithoutDrawing();
    }
  } catch (const std::exception& e) {
    WriteErrorLog(Format("tick: %s", e.what()));
  }
}

void TForm1::DrawFrame() {
  if (qo_Chinese) qo_Chinese->StartFrame();
  // The back surface holds the frame before last after a flip: it is cleared unless the stage writes
  // all of it.
  if (!StageController->FrameCoversSurface()) DXDraw1.Surface().Fill(0);
  StageController->DrawStage();
  if (qo_MenuHandler) qo_MenuHandler->DrawWindows();
  if (qo_CachePicDB) qo_CachePicDB->AgeCaches();
  if (StageController->Stage() == 3 && SceneInBattle() && MainWindowHooks.drawBattle)
    MainWindowHooks.drawBattle();
  if (MainWindowHooks.drawBattleMenu) MainWindowHooks.drawBattleMenu();
  if (Ask(MainWindowHooks.gameMasterMode)) DrawGmOverlay();
  DXDraw1.Flip();
  if (MainWindowHooks.drawPointer) MainWindowHooks.drawPointer();
  host_.Present(DXDraw1.Primary());
}

void TForm1::DrawGmOverlay() {
  if (!qo_Chinese || !MainWindowHooks.gmOverlayFacts) return;
  const TGmOverlayFacts f = MainWindowHooks.gmOverlayFacts();
  TDirectDrawSurface& surface = DXDraw1.Surface();
  constexpr int32_t kRed = 0xF800;
  auto text = [&](int32_t x, int32_t y, const std::string& gb) {
    qo_Chinese->DrawText(x, y, 0, kRed, 0, 800, 15, gb, surface, true);
  };
  text(20, 20, Format("%u", DXTimer1.FrameRate()));
  text(36, 20,
       Format("%s%d/%d   %s%d", GB("人数:").c_str(), f.personsInScene, f.playersKnown, GB("地上物:").c_str(),
              f.groundItems));
  text(20, 40, Format("(%d  %d,%d)", f.mapNumber, f.ownX, f.ownY));
  if (f.battleExists && f.battleValue > 0) text(20, 60, Format("CJ:%d ,CI:%d", f.battleByteA, f.battleByteB));
  if (f.battleExists && f.battleThinking) text(20, 80, GB("战斗:思考人"));
  if (!f.windowUnderMouseClass.empty()) {
    text(400 - 4 * static_cast<int32_t>(f.windowUnderMouseClass.size()), 20, f.windowUnderMouseClass);
  }
  if (f.atSea) {
    text(20, 360, GB("海域：") + f.seaAreaName);
    text(20, 380, Format("%s%d_%d", GB("座标：").c_str(), f.seaX, f.seaY));
  }
}

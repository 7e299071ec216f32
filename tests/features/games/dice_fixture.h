// The world the dice tables run in for their tests: the own character with its money, the window
// manager, the shared number box, the work picture and the running client's games service; a frame of
// scene mode 4 on the fake clock, a press and release of a mouse button, and a number typed into the
// box with OK.
#pragma once

#include <cstdint>
#include <string>

#include "actors/own/own_role.h"
#include "common/timers.h"
#include "features/kit/game_live.h"
#include "hud/standard_dialogs.h"
#include "media/mem_pictures.h"
#include "platform/clock.h"
#include "scene/scene_ctrl.h"
#include "services/events.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

class DiceWorldTest : public WorldHandlerTest {
 public:
  // The world of the own character `ownId` on a scene map, holding `money`.
  void EnterDiceWorld(int32_t ownId, uint16_t scene, uint32_t money) {
    StartWorld(hud, ownId, scene);
    qo_SceneCtrl->SceneMode = smSceneMap;
    qo_Role->Money = money;
    canvas.SetSize(800, 600);
    h.TakeQueued();
  }
  // `ms` on the clock, then one frame of the dice table.
  void Frame(uint32_t ms = 20) {
    h.clock->Advance(ms);
    FrameTick = MillisecondsSinceStart();
    qo_SceneCtrl->DrawDice();
  }
  void Press(int32_t x, int32_t y, int32_t button = mbLeft) {
    qo_SceneCtrl->DiceMouseMove(0, x, y);
    qo_SceneCtrl->DiceMouseDown(button, 0, x, y);
    qo_SceneCtrl->DiceMouseUp(button, 0, x, y);
  }
  // The text typed into the open number box, then OK.
  void Type(const std::string& typed) {
    input.plainEditor->visible = true;  // as the running client shows the box with its editor
    input.Editor().SetText(typed);
    input.Confirm();
  }

  NoticeRecordingHud hud;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  Tqo_TextInputForm input;
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
  Tqo_PlainPic canvas;
  ScopedGlobal<Tqo_PlainPic> canvasScope{FrameCanvas, &canvas};
  ScopedGlobal<TMiniGameServices> games{MiniGameServices, &MiniGameLive()};
};

// The host of the scene skill-game tests: the world with the own id 4321 in scene 1001, the running
// client's games service, the control panel (event words and counter mode), a window manager whose pointer
// the tests place, the global tick at 100000 and a fixed random state. Start() runs the scene controller's
// start of a kind with the queue emptied, Frame() one main tick (the tick moved on, the game stepped with the
// aimed pointer and drawn), and the press and release go through the scene controller as the window manager
// hands them over.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/random_numbers.h"
#include "common/timers.h"
#include "features/kit/game_live.h"
#include "features/minigames/scene_game_table.h"
#include "hud/control_form.h"
#include "platform/clock.h"
#include "scene/mini_games.h"
#include "scene/scene_ctrl.h"
#include "services/mini_game_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

class TMiniGameHost : public WorldHandlerTest {
 public:
  static constexpr uint32_t kStartTick = 100000;
  static constexpr uint32_t kSeed = 20091;

  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 1001);
    savedTick_ = FrameTick;
    savedSeed_ = RandSeed;
    FrameTick = kStartTick;
    RandSeed = kSeed;
  }
  void TearDown() override {
    if (qo_SceneCtrl->SceneMode == smMiniGame) qo_SceneCtrl->CloseMiniGame();
    FrameTick = savedTick_;
    RandSeed = savedSeed_;
    WorldHandlerTest::TearDown();
  }
  // The scene controller starts the game of `kind`; what it queued is dropped.
  void Start(int32_t kind) {
    qo_SceneCtrl->StartMiniGame(kind);
    h.TakeQueued();
  }
  // One main tick: the tick and the platform clock (the interval timers' and the system counter's time)
  // moved on together by `ms`, the game stepped with the pointer it aims at, then drawn.
  void Frame(uint32_t ms = 20) {
    FrameTick += ms;
    h.clock->Advance(ms);
    if (qo_SceneCtrl->SceneMode != smMiniGame) return;
    qo_SceneCtrl->StepMiniGame();
    if (qo_SceneCtrl->SceneMode == smMiniGame) qo_SceneCtrl->DrawMiniGame();
  }
  // Main ticks until `ms` have passed or the game has ended.
  void Run(uint32_t ms, uint32_t step = 20) {
    for (uint32_t t = 0; t < ms && Running(); t += step) Frame(step);
  }
  // The pointer placed at screen (x, y).
  void Aim(int32_t x, int32_t y) {
    manager.mouseX = x;
    manager.mouseY = y;
  }
  void Press(int32_t x, int32_t y, int32_t button = mbLeft) {
    Aim(x, y);
    qo_SceneCtrl->MiniGameMouseDown(button, 0, x, y);
  }
  void Release(int32_t x, int32_t y, int32_t button = mbLeft) {
    Aim(x, y);
    qo_SceneCtrl->MiniGameMouseUp(button, x, y);
  }
  bool Running() const { return qo_SceneCtrl->SceneMode == smMiniGame; }
  // Whether the queued messages (hex, as TakeQueued gives them) hold `hex`, or one starting with `prefix`.
  static bool HasMessage(const std::vector<std::string>& sent, const std::string& hex) {
    return std::find(sent.begin(), sent.end(), hex) != sent.end();
  }
  static bool HasMessageStarting(const std::vector<std::string>& sent, const std::string& prefix) {
    return std::any_of(sent.begin(), sent.end(),
                       [&](const std::string& m) { return m.rfind(prefix, 0) == 0; });
  }
  template <class Game>
  Game* GameAs() const {
    return RunningSceneGameAs<Game>();
  }

  NoticeRecordingHud hud;
  Tqo_ControlForm panel;  // the event words and the event counter mode
  ScopedGlobal<Tqo_ControlForm> panelScope{qo_ControlForm, &panel};
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<TMiniGameServices> miniScope{MiniGameServices, &MiniGameLive()};

 private:
  uint32_t savedTick_ = 0;
  uint32_t savedSeed_ = 0;
};

// The chip tables' test bench: the world with the own player 4321 and three others known to the player
// directory, the running client's games services, a window manager for the tables' hit tests, the ticker
// notices, and the scene controller's mini-game routes driven by hand. The fake tick moves only when a
// test says so. No picture archive exists, so the tables draw nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "common/timers.h"
#include "features/kit/game_live.h"
#include "scene/scene_ctrl.h"
#include "services/events.h"
#include "services/mini_game_services.h"
#include "services/table_game_services.h"
#include "support/hex_bytes.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

class ChipTableTest : public WorldHandlerTest {
 public:
  static constexpr int32_t kOwn = 4321;
  // Seated after the own player in the server's order: right (seat 2), opposite (3), left (4).
  static constexpr int32_t kRight = 601;
  static constexpr int32_t kAcross = 602;
  static constexpr int32_t kLeft = 603;
  static constexpr uint8_t kTable = 7;

  void SetUp() override {
    StartWorld(hud, kOwn, 1001);
    AddPerson(kRight, "East").Player()->Profession = 12;
    AddPerson(kAcross, "North").Player()->Profession = 130;
    AddPerson(kLeft, "West").Player()->Profession = 141;
    own->Player()->Profession = 3;
  }
  void TearDown() override {
    MiniGameLive().FreeGame(55);
    MiniGameLive().FreeGame(56);
    WorldHandlerTest::TearDown();
  }
  // The game started as the lobby starts it.
  void StartGame(int32_t kind) {
    qo_SceneCtrl->SceneMode = smTileMap;
    qo_SceneCtrl->StartMiniGame(kind);
    h.TakeQueued();
  }
  // Messages sent since the last call, in hex.
  std::vector<std::string> Sent() { return h.TakeQueued(); }
  // One main-loop tick after `ms`: the scene's step, then the frame with the mouse at (mx, my).
  void Tick(uint32_t ms = 20, int32_t mx = 0, int32_t my = 0) {
    FrameTick += ms;
    manager.mouseX = mx;
    manager.mouseY = my;
    manager.SetHover(nullptr);
    qo_SceneCtrl->StepMiniGame();
    if (qo_SceneCtrl->SceneMode == smMiniGame) qo_SceneCtrl->DrawMiniGame();
  }
  // A left press at (mx, my), after a frame has found what lies there.
  void Press(int32_t mx, int32_t my) {
    Tick(0, mx, my);
    qo_SceneCtrl->MiniGameMouseDown(mbLeft, 0, mx, my);
  }
  // A table-game button pressed at its middle and, 251 ms later, clicked.
  void Click(int32_t mx, int32_t my) {
    Press(mx, my);
    Tick(251, mx, my);
  }
  bool Send184(const std::string& body) { return Send(184, body); }
  bool Running() const { return qo_SceneCtrl->SceneMode == smMiniGame; }

  NoticeRecordingHud hud;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<TMiniGameServices> gamesScope{MiniGameServices, &MiniGameLive()};
  ScopedGlobal<TTableGameServices> tablesScope{TableGameServices, &TableGameLive()};
};

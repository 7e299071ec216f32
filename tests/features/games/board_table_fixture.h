// The fixture of the board-table tests: the world with the own id 4321 and an opponent 8642, the running
// client's games services, a window manager whose mouse the tests place, a fake tick, and the table
// opened through the scene controller as the lobby would (table 7).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/timers.h"
#include "features/games/board_game_objects.h"
#include "features/kit/game_live.h"
#include "scene/scene_ctrl.h"
#include "services/events.h"
#include "services/mini_game_services.h"
#include "services/table_game_services.h"
#include "support/family_body.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

// A state message of a stone table that ends the game, and the end question the next result message
// then asks.
struct StoneStateCase {
  const char* name;
  uint8_t sentSeat;  // seat + 1
  uint8_t kind;
  const char* question;
};

class BoardTableTest : public WorldHandlerTest {
 public:
  static constexpr int32_t kOwnId = 4321;
  static constexpr int32_t kOtherId = 8642;

  void SetUp() override {
    StartWorld(hud, kOwnId, 1001);
    savedTick_ = FrameTick;
    FrameTick = 100000;
  }
  void TearDown() override {
    if (qo_SceneCtrl->SceneMode == smMiniGame) qo_SceneCtrl->EndMiniGame();
    FrameTick = savedTick_;
    WorldHandlerTest::TearDown();
  }
  // The game of `kind` at table 7 with the time setting, the own id in seat 0 or 1; the queue emptied.
  void OpenTable(int32_t kind, bool ownSeatZero, uint8_t time) {
    qo_SceneCtrl->TableNumber = 7;
    qo_SceneCtrl->TableSetting1 = time;
    qo_SceneCtrl->TableSeats =
        ownSeatZero ? std::vector<int32_t>{kOwnId, kOtherId} : std::vector<int32_t>{kOtherId, kOwnId};
    qo_SceneCtrl->StartMiniGame(kind);
    h.TakeQueued();
  }
  // A left press with the mouse on the stone point (column, row), nothing under the mouse.
  void ClickPoint(int32_t column, int32_t row) {
    manager.mouseX = 285 + 21 * column + 10;
    manager.mouseY = 45 + 21 * row + 10;
    manager.SetHover(nullptr);
    qo_SceneCtrl->MiniGameMouseDown(mbLeft, 0, manager.mouseX, manager.mouseY);
  }
  // The tick moved on and one frame drawn.
  void Frame(uint32_t ms = 20) {
    FrameTick += ms;
    manager.SetHover(nullptr);
    qo_SceneCtrl->DrawMiniGame();
  }
  // The queue holds the table's leave (190, table, 3) and leave notice (22, 5, 0) first.
  void ExpectLeaveSent() {
    const std::vector<std::string> sent = h.TakeQueued();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 2),
              (std::vector<std::string>{"98 BE 07 03", "98 16 05 00"}));
  }
  // The shared message box's lines joined.
  static std::string BoxText() {
    std::string text;
    for (const TSGameMsgLine& line : B_SGameMsgForm->lines) text += line.text;
    return text;
  }

  NoticeRecordingHud hud;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<TMiniGameServices> miniScope{MiniGameServices, &MiniGameLive()};
  ScopedGlobal<TTableGameServices> tableScope{TableGameServices, &TableGameLive()};

 private:
  uint32_t savedTick_ = 0;
};

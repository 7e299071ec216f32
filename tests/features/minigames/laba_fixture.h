// The world of the prize-ring slot machine, the prize choice windows and the poke board: the handlers'
// world (link, journal), the shared OK/Cancel box, a control panel, a window manager, a few named items,
// FrameTick under the test's hand, and every window of these features freed at the end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/format.h"
#include "common/timers.h"
#include "features/minigames/poke_board.h"
#include "features/minigames/prize_choice.h"
#include "features/minigames/prize_ring_laba.h"
#include "hud/control_form.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "support/item_table_fixture.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

class LabaWorldTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    WorldHandlerTest::SetUp();
    h.TakeJournal();
    h.TakeQueued();
    items.Add({.id = 5000, .kind = 48, .name = "sword"});
    items.Add({.id = 5001, .kind = 48, .name = "shield"});
    items.Add({.id = 45430, .kind = 48, .name = "pill"});
    FrameTick = kStart;
  }
  void TearDown() override {
    delete Zeb_Laba;
    delete Zeb_HappyPoke;
    delete Zeb_Laba_Select2;
    delete Zeb_Lotto2;
    manager.FlushQueues();
    WorldHandlerTest::TearDown();
  }
  // The ticker notices since the last call.
  std::vector<std::string> Notices() {
    std::vector<std::string> notices;
    for (const std::string& entry : h.TakeJournal()) {
      if (entry.rfind("ticker ", 0) == 0) notices.push_back(entry.substr(7));
    }
    return notices;
  }
  // The messages queued since the last call, in hex.
  std::vector<std::string> Sent() { return h.TakeQueued(); }

  static constexpr uint32_t kStart = 100000;
  ItemTableFixture items;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_OKCancelForm> questionScope{qo_OKCancelForm, &question};
  Tqo_ControlForm panel;
  ScopedGlobal<Tqo_ControlForm> panelScope{qo_ControlForm, &panel};
};

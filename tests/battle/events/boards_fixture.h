// The world of the board and bounty tests: the own person in the scene, the window manager, the shared
// text box, the running event-battle service and a list window that records what it is asked to show.
// Every window and table the tests open is freed at TearDown.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/followers/group.h"
#include "battle/events/king_forms.h"
#include "battle/events/king_tables.h"
#include "battle/events/prize_hunter_handle.h"
#include "battle/events/top_ten_boards.h"
#include "common/format.h"
#include "features/kit/event_battle_live.h"
#include "hud/standard_dialogs.h"
#include "services/event_battle_services.h"
#include "services/list_window_services.h"
#include "support/null_list_window_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

class RecordingLists : public TNullListWindowServices {
 public:
  void ShowFeatureChoiceList(int32_t skip, int32_t kind, const std::string& payload) override {
    shown.push_back(Format("%d %d ", skip, kind) + payload);
  }
  std::vector<std::string> shown;
};

class BoardsTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 100);
    // The shared boxes show as the game shows them: registered windows focused by their questions.
    manager.AddWindow(&input);
    manager.AddWindow(&question);
    ClearKingTables();
  }
  void TearDown() override {
    own->Team = nullptr;
    FreeKingWindows();
    FreeTopTenWindows();
    FreePrizeHunterHandle();
    manager.FlushQueues();
    ClearKingTables();
    WorldHandlerTest::TearDown();
  }
  // Messages queued since the last call, in hex.
  std::vector<std::string> Sent() { return h.TakeQueued(); }
  std::string Notices() { return hud.TakeNotices(); }
  // The shared text box answered as a player would: the text typed and OK, or Cancel.
  void Type(Tqo_TextInputForm& box, const std::string& text) {
    box.Editor().SetText(text);
    box.Confirm();
  }
  // The own person in a party of `size` (itself included), leading it or not.
  void JoinParty(int32_t size, bool leads) {
    party.MemberCount = size - 1;
    own->Team = &party;
    own->IsLeader = leads ? 1 : 0;
  }

  NoticeRecordingHud hud;
  Tqo_MenuHandler manager;
  Tqo_TextInputForm input;
  RecordingLists lists;
  Tqo_Group party;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
  ScopedGlobal<TListWindowServices> listScope{ListWindowServices, &lists};
  ScopedGlobal<TEventBattleServices> eventScope{EventBattleServices, &EventBattleLive()};
};

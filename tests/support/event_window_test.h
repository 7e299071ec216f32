// The fixture of the event windows' tests: the catalogue's link and message sender, a window manager, the
// own character (id 4321) and the ticker notices; every event window is freed after each test.
#pragma once

#include "actors/own/contest_choice.h"
#include "actors/own/own_role.h"
#include "battle/events/choice_pop.h"
#include "battle/events/famous_fight_windows.h"
#include "battle/events/role_choice_windows.h"
#include "support/catalogue_test.h"
#include "support/scoped_global.h"
#include "ui/window_manager.h"

class EventWindowTest : public CatalogueTest {
 protected:
  static constexpr int32_t kEventOwnId = 4321;

  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    role.OwnId = kEventOwnId;
  }
  void TearDown() override {
    FreeContestHistoryPop();
    FreeMatchPicker();
    FreeCampWindow();
    FreeFamousBuyItem();
    FreeFamousSelNpc();
    FreeEminentFightSelect();
    OwnChosenContestKind = 0;
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  Tqo_Role role;
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  TickerNotices notices;
};

// The fixture of the land and house command window, the house dialogs and the offer window: the
// organisation windows' stage (the dispatcher, a window manager, the own character 0x1111 in guild 7 with
// Ann and Bob known, the queued messages and ticker notices read back) standing on a house's ground
// floor, with the running housing service and a battle that can be started.
#pragma once

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/housing/home_handle.h"
#include "features/housing/housing_live.h"
#include "features/organisations/org_ranks_fixture.h"
#include "hud/standard_dialogs.h"
#include "scene/scene_ctrl.h"
#include "services/battle_services.h"
#include "support/null_battle_services.h"
#include "support/scoped_global.h"

// The housing service as it runs, with the buy stall's closing counted.
class HouseCommerceLive : public THousingLive {
 public:
  void ClosePurchaseOrderWindow() override { ++stallClosings; }
  int stallClosings = 0;
};

class HouseCommerceBattle : public TNullBattleServices {
 public:
  bool InBattle() override { return running; }
  bool running = false;
};

// The organisation windows' fixture (own character 0x1111 in guild 7, Ann and Bob known) standing on a
// ground floor, with the housing service, the shared question box and a battle lent to their globals.
class HouseCommerceTest : public OrgRanksTest {
 protected:
  static constexpr uint16_t kGroundFloor = 23105;  // plot 3 of land map 21001

  void SetUp() override {
    HomeHandle() = Tmav_homeHandle{};
    OrgRanksTest::SetUp();
    qo_SceneCtrl->SceneId = kGroundFloor;
  }
  void TearDown() override {
    OrgRanksTest::TearDown();
    HomeHandle() = Tmav_homeHandle{};
  }
  // Puts an item into the next slot of the own character's main bag (bag 3).
  static void CarryItem(uint16_t item, uint16_t valueWord) {
    const auto slot = static_cast<size_t>(qo_Role->BagLength[2]++);
    qo_Role->BagAt(3)[slot] = BagSlot{item, valueWord, 1, 1, 0, 0};
  }

  HouseCommerceLive housing;
  ScopedGlobal<THousingServices> housingSlot{HousingServices, &housing};
  Tqo_OKCancelForm question;
  ScopedGlobal<Tqo_OKCancelForm> questionSlot{qo_OKCancelForm, &question};
  HouseCommerceBattle battle;
  ScopedGlobal<TBattleServices> battleSlot{BattleServices, &battle};
};

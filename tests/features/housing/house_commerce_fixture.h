// The fixture of the land and house command window, the house dialogs and the offer window: a stage
// controller whose dispatcher reaches the running housing service, a window manager, the own character
// (id 0x1111, in guild 7, standing on a ground floor) with Ann and Bob known to the client, a battle that
// can be started, and the queued messages and ticker notices read back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "features/housing/home_handle.h"
#include "features/housing/housing_live.h"
#include "hud/standard_dialogs.h"
#include "scene/scene_ctrl.h"
#include "services/battle_services.h"
#include "shell/stage_ctrl.h"
#include "support/scoped_global.h"
#include "support/stage_harness.h"
#include "ui/window_manager.h"

// The housing service as it runs, with the buy stall's closing counted.
class HouseCommerceLive : public THousingLive {
 public:
  void ClosePurchaseOrderWindow() override { ++stallClosings; }
  int stallClosings = 0;
};

class HouseCommerceBattle : public TBattleServices {
 public:
  bool InBattle() override { return running; }
  bool running = false;
};

class HouseCommerceTest : public ::testing::Test {
 protected:
  static constexpr int32_t kOwnId = 0x1111;
  static constexpr int32_t kAnnId = 0x2222;
  static constexpr int32_t kBobId = 0x3333;
  static constexpr uint16_t kGuild = 7;
  static constexpr uint16_t kGroundFloor = 23105;  // plot 3 of land map 21001

  void SetUp() override {
    HomeHandle() = Tmav_homeHandle{};
    h.stage->LoginId = kOwnId;
    h.stage->LeaveStage();  // the message sender exists
    CreateSceneController();
    qo_Role->SetOwnId(kOwnId);
    ASSERT_NE(qo_ManManager->EnterScene(10, 20), nullptr);
    qo_SceneCtrl->SceneId = kGroundFloor;
    AddPlayer(kOwnId, "me", kGuild);
    AddPlayer(kAnnId, "Ann", 0);
    AddPlayer(kBobId, "Bob", 0);
    h.TakeQueued();
    h.TakeJournal();
  }
  void TearDown() override {
    manager.FlushQueues();
    FreeSceneController();
    HomeHandle() = Tmav_homeHandle{};
  }
  static void AddPlayer(int32_t id, const std::string& name, uint16_t guild) {
    int32_t slot = qo_PlayerManager->IndexOfId(id);
    if (slot < 0) slot = qo_PlayerManager->AddPlayer(id);
    Tqo_Player& player = *qo_PlayerManager->GetPlayer(slot);
    player.SetName(name);
    player.OrgId = guild;
  }
  // Puts an item into the next slot of the own character's main bag (bag 3).
  static void CarryItem(uint16_t item, uint16_t valueWord) {
    const auto slot = static_cast<size_t>(qo_Role->BagLength[2]++);
    qo_Role->BagAt(3)[slot] = BagSlot{item, valueWord, 1, 1, 0, 0};
  }
  // Dispatches a server message; false when its body ended early.
  bool Send(uint8_t type, const std::string& body) {
    try {
      h.stage->Dispatch(type, body);
      return true;
    } catch (const Exception&) {
      return false;
    }
  }
  // The messages queued since the last call, each in hex.
  std::vector<std::string> Sent() { return h.TakeQueued(); }
  // The ticker notices since the last call.
  std::vector<std::string> Tickers() {
    std::vector<std::string> tickers;
    for (const std::string& entry : h.TakeJournal()) {
      if (entry.rfind("ticker ", 0) == 0) tickers.push_back(entry.substr(7));
    }
    return tickers;
  }

  StageHarness h;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  HouseCommerceLive housing;
  ScopedGlobal<THousingServices> housingSlot{HousingServices, &housing};
  Tqo_OKCancelForm question;
  ScopedGlobal<Tqo_OKCancelForm> questionSlot{qo_OKCancelForm, &question};
  HouseCommerceBattle battle;
  ScopedGlobal<TBattleServices> battleSlot{BattleServices, &battle};
};

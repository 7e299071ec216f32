// The world of the main halls' window tests: a window manager, a message sender whose messages are
// collected, the ticker's notices, an organisation directory with the hall holders and the own
// character's organisation, and a battle director stand-in that records the talks' battle joins.
#pragma once

#include <string>
#include <vector>

#include "actors/directories/org_manager.h"
#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "link/msg_sender.h"
#include "services/battle_services.h"
#include "support/catalogue_test.h"
#include "support/given_record.h"
#include "support/null_battle_services.h"
#include "support/null_own_person_link.h"
#include "support/scoped_global.h"
#include "ui/window_manager.h"

class MainHallOwnLink : public TNullOwnPersonLink {
 public:
  uint16_t GuildId() override { return guild; }
  std::string Name() override { return "me"; }
  uint16_t guild = 0;
};

class MainHallBattles : public TNullBattleServices {
 public:
  void JoinSiegeBattle(int32_t siegeMap, TSiegeSide side) override {
    joins.push_back("siege " + std::to_string(siegeMap) + " " + std::to_string(static_cast<int>(side)));
  }
  void JoinSummitBattle() override { joins.emplace_back("summit"); }
  void WatchSummitBattle() override { joins.emplace_back("watch summit"); }
  void SetBattleLimits(const TBattleLimits& l) override { limits = l; }
  void StartRoadFight(int32_t group, uint8_t first, uint8_t second) override {
    joins.push_back("road " + std::to_string(group) + " " + std::to_string(first) + " " +
                    std::to_string(second));
  }
  std::vector<std::string> joins;
  TBattleLimits limits{};
};

class MainHallTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
  }
  void TearDown() override {
    manager.FlushQueues();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // Guild `id` named `name` in the directory.
  void AddOrg(uint16_t id, const std::string& name) {
    Given(orgs.GetOrganization(orgs.AddOrganization(id))).SetName(name);
  }
  // The bid hall (entry 0) and the holders of halls 1..8.
  void SetHalls(uint8_t current, std::vector<uint16_t> holders) {
    std::string message(2, '\0');
    message[1] = static_cast<char>(holders.size());
    for (uint16_t id : holders) {
      message.push_back(static_cast<char>(id & 0xFF));
      message.push_back(static_cast<char>(id >> 8));
    }
    orgs.ReadHeadquartersHolders(message);
    orgs.SetBidHeadquarters(current);
  }

  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  TickerNotices ticker;
  Tqo_OrgManager orgs;
  ScopedGlobal<Tqo_OrgManager> orgScope{qo_OrgManager, &orgs};
  MainHallOwnLink link;
  ScopedGlobal<TOwnPersonLink> linkScope{OwnPersonLink, &link};
  Tqo_Role role;
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  MainHallBattles battles;
  ScopedGlobal<TBattleServices> battleScope{BattleServices, &battles};
};

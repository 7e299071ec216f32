// The fixture of the organisation rank, invitation and membership windows: a stage controller whose
// dispatcher reaches the running organisation service, a window manager, the own character in guild 7
// as its leader (post 1), Ann holding post 3, Bob a plain member, Cid of another guild, and the queued
// messages and ticker notices read back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/org_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man_manager.h"
#include "common/errors.h"
#include "common/message_fields.h"
#include "features/organisations/organisation_live.h"
#include "scene/scene_ctrl.h"
#include "shell/stage_ctrl.h"
#include "support/given_record.h"
#include "support/scoped_global.h"
#include "support/stage_harness.h"
#include "ui/window_manager.h"

class OrgRanksTest : public ::testing::Test {
 protected:
  static constexpr int32_t kOwnId = 0x1111;
  static constexpr int32_t kAnnId = 0x2222;
  static constexpr int32_t kBobId = 0x3333;
  static constexpr int32_t kCidId = 0x4444;
  static constexpr uint16_t kGuild = 7;

  void SetUp() override {
    h.stage->LoginId = kOwnId;
    h.stage->LeaveStage();  // the message sender exists
    CreateSceneController();
    qo_Role->SetOwnId(kOwnId);
    ASSERT_NE(qo_ManManager->EnterScene(10, 20), nullptr);
    AddPlayer(kOwnId, "me", kGuild);
    AddPlayer(kAnnId, "Ann", kGuild);
    AddPlayer(kBobId, "Bob", kGuild);
    AddPlayer(kCidId, "Cid", kGuild + 1);
    Tqo_Organization& guild = Given(qo_OrgManager->GetOrganization(qo_OrgManager->AddOrganization(kGuild)));
    guild.SetName("Lotus");
    guild.Posts[0] = {kOwnId, 1};
    guild.Posts[2] = {kAnnId, 2};
    h.TakeQueued();
    h.TakeJournal();
  }
  void TearDown() override {
    manager.FlushQueues();
    FreeSceneController();
  }
  static void AddPlayer(int32_t id, const std::string& name, uint16_t guild) {
    int32_t slot = qo_PlayerManager->IndexOfId(id);
    if (slot < 0) slot = qo_PlayerManager->AddPlayer(id);
    Tqo_Player* player = qo_PlayerManager->GetPlayer(slot);
    ASSERT_NE(player, nullptr);
    player->SetName(name);
    player->OrgId = guild;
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
  ScopedGlobal<TOrganisationServices> organisationSlot{OrganisationServices, &OrganisationLive()};
};

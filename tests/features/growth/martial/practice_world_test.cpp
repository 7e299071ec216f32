// The practice window in the world: the reconnect restore as the server drives it (the first page of the
// self-made arts, 182/3, arriving while the pending-action record names a practice makes the window,
// repeats the remembered press and so sends the practice request again, with the refill on; without that
// record nothing opens), and the partner pick of art 2501 on a player of the scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "battle/arts/kf_manager.h"
#include "features/growth/growth_live.h"
#include "features/growth/martial/practice_rules.h"
#include "features/growth/martial/practice_window.h"
#include "hud/command_menu.h"
#include "support/art_table_writers.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t kWorldArt = 1100;  // carried by basic art 6 (position 5)

class PracticeWorldTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    WorldHandlerTest::SetUp();
    Tqo_Role& role = *qo_Role;
    role.Energy = 100;
    role.LearningPoints = 10;
    role.CombatExperience = 10000000;
    for (BasicSkillRecord& basic : role.BasicSkills) basic = {200, 1};
    role.EquippedArts.fill(1);
    role.SetArtRecord(1099, 5, 1);
    role.SetArtRecord(kWorldArt, 100, 9);
    h.Tick(6000);
    h.TakeQueued();
  }
  void TearDown() override {
    if (Dox_DrillWugon != nullptr) Dox_DrillWugon->CloseForm();
    manager.FlushQueues();
    WorldHandlerTest::TearDown();
  }

  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &GrowthLive()};
  TVO_KFManager catalogue{{}, {}, {MakeArtAttributes({.art = kWorldArt, .kinds = {6, 0, 0}})}};
  ScopedGlobal<TVO_KFManager> catalogueScope{KFManager, &catalogue};
};

TEST_F(PracticeWorldTest, TheFirstSelfMadePageResumesTheRememberedPractice) {
  TPendingAction& record = h.stage->PendingAction;
  record.kind = 1;
  record.practiceFlag = 1;
  record.drillListOffset = 0;
  record.drillClickX = 290 + 20;  // the second row of the window at (290, 85)
  record.drillClickY = 85 + TDox_DrillWugon::kFirstRowTop + TDox_DrillWugon::kRowStep + 2;
  ASSERT_TRUE(Send(182, "\x03"));
  ASSERT_NE(Dox_DrillWugon, nullptr);
  EXPECT_EQ(Dox_DrillWugon->selection, 1);
  EXPECT_EQ(Dox_DrillWugon->refill, 1);
  EXPECT_EQ(qo_Role->EnergyRefill, 1);
  const std::vector<std::string> sent = h.TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 11), "63 4C 04 05");
  // A second page 0 while the window exists opens nothing more and sends nothing.
  ASSERT_TRUE(Send(182, "\x03"));
  EXPECT_TRUE(h.TakeQueued().empty());
  // The window's close clears the record's activity, so a later page restores nothing.
  Dox_DrillWugon->CloseForm();
  manager.FlushQueues();
  EXPECT_EQ(record.kind, 0);
  ASSERT_TRUE(Send(182, "\x03"));
  EXPECT_EQ(Dox_DrillWugon, nullptr);
}

TEST_F(PracticeWorldTest, ThePartnerPickAsksAKnownPlayerAndKeepsHimAsThePendingPartner) {
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
  Tqo_Man& partner = AddPerson(5000, "Lan");
  qo_Role->SetArtRecord(kPartnerPracticeArt, 10, 1);
  h.stage->PendingAction = {};
  TDox_DrillWugon* window = OpenPracticeWindow(0);
  ASSERT_NE(window, nullptr);
  // The own person is not a partner; the player under the pointer is.
  manager.SetHover(own);
  window->PartnerPicked();
  EXPECT_TRUE(h.TakeQueued().empty());
  manager.SetHover(&partner);
  window->PartnerPicked();
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"94 01 88 13 00 00"});
  EXPECT_EQ(commands.targetId, 5000);
}

}  // namespace

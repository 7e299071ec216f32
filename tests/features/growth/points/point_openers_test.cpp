// The running client's roads to the point windows: the drill puppets' item use opens the distribution
// window at the puppet's kind (and an unknown kind opens nothing), using another puppet while it is open
// reuses it at the new kind, and the server's art limits reach its table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/growth/growth_live.h"
#include "features/growth/points/drill_points.h"
#include "items/item_use_world.h"
#include "shell/item_use_live.h"
#include "support/hex_bytes.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

namespace {

class PointOpenersTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 1001);
    InstallItemUseWorld();
    h.TakeQueued();
  }
  void TearDown() override {
    if (zeb_DrillWugon != nullptr) zeb_DrillWugon->CloseForm();
    manager.FlushQueues();
    RemoveItemUseWorld();
    WorldHandlerTest::TearDown();
  }
  NoticeRecordingHud hud;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &GrowthLive()};
};

TEST_F(PointOpenersTest, DrillPuppetsOpenTheDistributionWindowAtTheirKind) {
  ItemUseWorld()->OpenFeature(TItemFeature::DrillWindow, 11);
  EXPECT_EQ(zeb_DrillWugon, nullptr);
  EXPECT_TRUE(h.TakeQueued().empty());

  ItemUseWorld()->OpenFeature(TItemFeature::DrillWindow, 5);
  Tzeb_DrillWugon* form = zeb_DrillWugon;
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->kind, 5);
  EXPECT_EQ(form->remaining, 2000000);
  EXPECT_TRUE(manager.IsRegistered(form) && manager.modal && manager.modalWindow == form);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"31 10"});

  ItemUseWorld()->OpenFeature(TItemFeature::DrillWindow, 0);
  EXPECT_EQ(zeb_DrillWugon, form);
  EXPECT_EQ(form->kind, 0);
  EXPECT_EQ(form->remaining, 10000);

  // The server's art limits fill the open window's table from entry 0.
  ASSERT_TRUE(Send(50, HexBytes("17 EB 03 C8 00 10 27 00 00 EC 03 05 00 FF FF FF FF")));
  EXPECT_EQ(form->limits[0].artId, 1003);
  EXPECT_EQ(form->limits[0].levelCap, 200);
  EXPECT_EQ(form->limits[0].valueCap, 10000u);
  EXPECT_EQ(form->limits[1].artId, 1004);
  EXPECT_EQ(form->limits[1].valueCap, 0xFFFFFFFFu);
}

}  // namespace

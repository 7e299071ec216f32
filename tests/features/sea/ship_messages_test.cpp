// The ship manager as message 186 reaches it in the running client: the own character boards (30), the
// scene's ships are listed (60), the captain clicks the sea, the server moves the own ship (27), another
// ship loses durability (53) and sinks (77), a boarding fight starts (80), and a scene change off the sea
// frees everything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "common/format.h"
#include "features/sea/boat_manager.h"
#include "features/sea/ctrl_boat.h"
#include "features/sea/sea_live.h"
#include "platform/clock.h"
#include "scene/scene_ctrl.h"
#include "services/sea_services.h"
#include "support/journaled_dispatch.h"
#include "support/scoped_global.h"
#include "support/sea_ship_bodies.h"
#include "support/sea_ship_files.h"
#include "support/stage_harness.h"

namespace {

constexpr int32_t kSeaRunOwn = 4321;

class ShipMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.stage->LeaveStage();
    CreateSceneController();
    WriteSampleShipFiles(h.root.Path());
    qo_Role->SetOwnId(kSeaRunOwn);
    // The boarding body carries no position: the own ship starts where the own person stands, so
    // the person must be placed before any message is sent.
    own = qo_ManManager->EnterScene(1200, 1000);
    own->SetX(1200);
    own->SetY(1000);
    qo_SceneCtrl->SceneId = 9804;
    qo_SceneCtrl->SceneMode = smTileMap;
    // Discards what the setup itself queued, so the command lists compared later hold only what
    // the test steps sent.
    h.TakeQueued();
  }
  void TearDown() override {
    FreeBoatManager();
    FreeCtrlBoat();
    FreeSceneController();
  }
  void Send(const TFamilyBody& body) { DispatchJournaled(*h.stage, 186, body.Bytes(), journal); }

  StageHarness h;
  ScopedGlobal<TSeaServices> seaSlot{SeaServices, &SeaLive()};
  std::vector<std::string> journal;
  Tqo_Man* own = nullptr;
};

TEST_F(ShipMessagesTest, AVoyageFromBoardingToLeavingTheSea) {
  Send(BoardShipBody(kSeaRunOwn, 3, GB("海龙号"), {{4, 12, 50}, {7, 20, 100}, {10, 50, 80}}));
  ASSERT_NE(Dox_BoatManager, nullptr);
  TDox_BoatManager& manager = *Dox_BoatManager;
  TDox_Boat* ship = manager.GetBoat(0);
  ASSERT_NE(ship, nullptr);
  EXPECT_EQ(ship->id, kSeaRunOwn);
  EXPECT_EQ(manager.ownShip, ship);
  EXPECT_EQ(ship->x, 1200);
  EXPECT_EQ(ship->y, 1000);
  // The durability is the sum over the boarded parts, 50 + 100 + 80 = 230, and the maximum starts
  // at the same value.
  EXPECT_EQ(ship->durability, 230);
  EXPECT_EQ(ship->maxDurability, 230);
  ASSERT_NE(dox_CtrlBoat, nullptr);
  EXPECT_FALSE(dox_CtrlBoat->visible);  // the captain works without the control window until he sails
  EXPECT_EQ(dox_CtrlBoat->shipClass, 3);
  EXPECT_EQ(dox_CtrlBoat->maxDurability, 230);
  EXPECT_EQ(qo_Role->ShipCartValue, kSeaRunOwn);

  Send(ShipListBody({{2002, 1, GB("飞鱼号"), 500, 500, 1400, 1000}}));
  ASSERT_EQ(manager.FindBoatIndex(2002), 1);
  ASSERT_NE(qo_MapCtrl, nullptr);
  Tqo_MapCtrl& view = *qo_MapCtrl;
  view.DrawCount = 0;
  view.ViewX = 800;
  view.ViewY = 700;
  manager.AddToDrawList(view.ViewX, view.ViewY);
  ASSERT_EQ(view.DrawEntries().size(), 2u);
  EXPECT_EQ(view.DrawEntries()[0].Object, ship);

  SeaLive().SteerTo(1300, 1050);
  const std::vector<std::string> sent = h.TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  // Low byte first, 74 00 is the bearing 116, 14 05 is x 1300 and 1A 04 is y 1050; the last 05 is
  // the direction down-right. The click lies 100 right and 50 down of the ship, which gives 180 -
  // 64 = 116 degrees.
  EXPECT_EQ(sent[0], "9C 10 74 00 14 05 1A 04 05");

  Send(ShipMoveBody(kSeaRunOwn, 100, 0, 1200, 1000, 3000, 1000, 6));
  // Fifty steps of 20 ms make one second, in which the ship covers 130 pixels to the right and
  // takes the own person with it.
  for (int32_t i = 0; i < 50; ++i) {
    h.clock->Advance(20);
    SeaLive().StepShips();
  }
  EXPECT_EQ(ship->x, 1330);
  EXPECT_EQ(own->GetX(), 1330);

  Send(ShipDurabilityBody(2002, 100));
  TDox_Boat& other = *manager.GetBoat(1);
  EXPECT_EQ(other.durability, 100);
  EXPECT_EQ(other.figureId, 20609);
  // A sunk ship stays in the manager's list, so the reference taken above is still read after this
  // message. Its y goes 70 down, from 1000 to 1070.
  Send(ShipsSinkBody({{2002, 1, GB("飞鱼号"), 0, 0, 1400, 1000}}));
  EXPECT_EQ(other.y, 1070);
  EXPECT_EQ(other.figureId, 41095);
  EXPECT_EQ(other.state, TDox_Boat::kSunk);

  Send(BoardingFightBody(kSeaRunOwn, 2002));
  // Anchored, then the boarding battle of a large against a small ship (990100).
  const std::vector<std::string> battle = h.TakeQueued();
  ASSERT_EQ(battle.size(), 2u);
  EXPECT_EQ(battle[0], "9C 28 02");
  // Fifteen bytes print as 44 characters, so only the head of the command is compared: D2 07 00 00
  // is the ship 2002 and 94 1B 0F 00 is 990100.
  EXPECT_EQ(battle[1].substr(0, 44), "30 D2 07 00 00 01 01 01 08 00 01 94 1B 0F 00");
  EXPECT_TRUE(journal.empty());

  // Frees the manager and the control window, so the references and pointers taken above must not
  // be used after this call.
  SeaLive().ClearShips(false);
  EXPECT_EQ(Dox_BoatManager, nullptr);
  EXPECT_EQ(dox_CtrlBoat, nullptr);
}

TEST_F(ShipMessagesTest, CutBodiesChangeNothing) {
  Send(BoardShipBody(kSeaRunOwn, 3, GB("海龙号")));
  ASSERT_NE(Dox_BoatManager, nullptr);
  const TFamilyBody move = ShipMoveBody(kSeaRunOwn, 100, 0, 5, 5, 9, 9, 1);
  DispatchJournaled(*h.stage, 186, move.Cut(1), journal);
  EXPECT_EQ(Dox_BoatManager->GetBoat(0)->x, 1200);
  DispatchJournaled(*h.stage, 186, ShipDurabilityBody(kSeaRunOwn, 7).Cut(1), journal);
  // Two cut bodies were sent, yet there is one entry: one of them is dropped without journaling a
  // stop.
  EXPECT_EQ(journal, (std::vector<std::string>{"stopped"}));
  // The ship was boarded without parts, so its durability was 0 already, and the 7 of the cut body
  // was not stored.
  EXPECT_EQ(Dox_BoatManager->GetBoat(0)->durability, 0);
}

}  // namespace

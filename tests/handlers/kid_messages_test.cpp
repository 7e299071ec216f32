// The child messages of the directory, the own child's items and its equipment through the running
// companion service: route walkers appear and leave on 191/101 and 191/83, items put into and taken out
// of the own child land in its pages, equipment shows on its body.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "actors/children/child_route.h"
#include "actors/directories/player_manager.h"
#include "common/format.h"
#include "features/companions/child_manager.h"
#include "features/companions/kid_manager.h"
#include "features/kit/companion_live.h"
#include "scene/scene_ctrl.h"
#include "scene/tile_map.h"
#include "support/child_route_writer.h"
#include "support/item_table_fixture.h"
#include "support/kid_bodies.h"
#include "support/world_handler_test.h"

namespace {

constexpr int32_t kKidOwnChild = WorldHandlerTest::kWorldOwnId + 30000000;

class KidMessagesTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    live_.emplace(CompanionServices, &CompanionLive());
    WorldHandlerTest::SetUp();
    ASSERT_NE(Dox_ChildManager, nullptr);
    ASSERT_NE(Dox_KidManager, nullptr);
    ASSERT_NE(Child_Route, nullptr);
    const std::string routes = ChildLineFixture({StraightRoute()});
    ASSERT_TRUE(Child_Route->LoadRoutes({routes.begin(), routes.end()}));
    qo_SceneCtrl->SceneId = 1000;
    items.Add({.id = 41001, .kind = 2, .maxUses = 4});
  }
  void TearDown() override {
    WorldHandlerTest::TearDown();
    live_.reset();
  }
  int32_t ClothesCarried() const { return Dox_ChildManager->CountCarriedItemOf(1, 41001, 0, 0); }

  ItemTableFixture items;
  std::optional<ScopedGlobal<TCompanionServices>> live_;
};

TEST_F(KidMessagesTest, RouteWalkersAppearOnTheirRoadAndLeaveForAnotherRegion) {
  ASSERT_TRUE(
      Send(191, KidTravelMessage({{.id = 30000001, .state = 5, .routeCode = 121, .secondsWalked = 3}})));
  const TDox_ChildMan* child = Dox_ChildManager->FindChild(30000001);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->X, 100 + 130 * 4);
  ASSERT_TRUE(Send(191, KidRouteMessage(30000001, 2101)));
  EXPECT_EQ(Dox_ChildManager->FindChild(30000001), nullptr);
  EXPECT_EQ(+Dox_KidManager->Entry(0)->RouteCode, 2101);
  // A cut record at the end is dropped; the whole one before it is kept.
  const std::string two = KidTravelMessage({{.id = 30000002, .state = 5}, {.id = 30000003, .state = 5}});
  ASSERT_TRUE(Send(191, two.substr(0, two.size() - 4)));
  EXPECT_GE(Dox_KidManager->IndexOfKid(30000002), 0);
  EXPECT_EQ(Dox_KidManager->IndexOfKid(30000003), -1);
  // The lowest id has no owner id: it is stored without looking one up.
  ASSERT_TRUE(Send(191, KidTravelMessage({{.id = INT32_MIN, .state = 5}})));
  EXPECT_GE(Dox_KidManager->IndexOfKid(INT32_MIN), 0);
}

TEST_F(KidMessagesTest, TheOwnChildsItemsAndEquipmentFollowTheServer) {
  ASSERT_GE(Dox_ChildManager->CreateChild(kKidOwnChild), 0);
  ASSERT_NE(Dox_ChildManager->OwnChild, nullptr);
  ASSERT_TRUE(Send(191, KidItemsMessage(69, {{41001, 0, 4}, {41001, 7, 4}})));
  EXPECT_EQ(ClothesCarried(), 2);
  ASSERT_TRUE(Send(191, KidItemsMessage(70, {{41001, 7, 4}})));
  EXPECT_EQ(ClothesCarried(), 1);

  // The window marks the piece before asking; the server's answer puts it on.
  Dox_ChildManager->SetCarriedItemState(41001, 0, 18, 4);
  ASSERT_TRUE(Send(191, KidEquipmentMessage(71, kKidOwnChild, {41001, 0, 4}, 1)));
  EXPECT_EQ(ClothesCarried(), 0);
  EXPECT_EQ(+Dox_ChildManager->Equipment[0].item, 41001);
  EXPECT_EQ(Dox_ChildManager->OwnChild->Looks[0].item, 41001);
  ASSERT_TRUE(Send(191, KidEquipmentMessage(72, kKidOwnChild, {41001, 0, 4}, 1)));
  EXPECT_EQ(ClothesCarried(), 1);
  EXPECT_EQ(Dox_ChildManager->OwnChild->Looks[0].item, 0);
}

TEST_F(KidMessagesTest, AnOwnersIdleChildIsPlacedBesideTheOwnerWhenTheOwnerAppears) {
  Tqo_Man& owner = AddPerson(72001, "owner");
  TChildSceneRecord record;
  record.id = 72001 + 30000000;
  record.state = 5;
  Dox_KidManager->StoreSceneRecord(record);
  // A child walking a route, or one whose owner has no child mark, is not placed.
  owner.Player()->ChildOut = 1;
  CompanionServices->PlaceKidOfPlayer(72001, -1);
  EXPECT_EQ(Dox_ChildManager->FindChild(record.id), nullptr);
  CompanionServices->SetKidState(record.id, 0);
  owner.Player()->ChildOut = 0;
  CompanionServices->PlaceKidOfPlayer(72001, -1);
  EXPECT_EQ(Dox_ChildManager->FindChild(record.id), nullptr);

  owner.Player()->ChildOut = 1;
  CompanionServices->PlaceKidOfPlayer(72001, -1);
  const TDox_ChildMan* child = Dox_ChildManager->FindChild(record.id);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(+Dox_KidManager->Entry(0)->X, owner.X);
  const int32_t dx = child->X - owner.X;
  const int32_t dy = child->Y - owner.Y;
  EXPECT_LE(dx * dx + dy * dy, 70 * 70);
}

TEST_F(KidMessagesTest, TheOwnChildsWorkStopsWhenItsToolsRunOut) {
  NoticeRecordingHud hud;
  ScopedGlobal<THudServices> hudSlot{HudServices, &hud};
  ASSERT_GE(Dox_ChildManager->CreateChild(kKidOwnChild), 0);
  TChildSceneRecord record;
  record.id = kKidOwnChild;
  Dox_KidManager->StoreSceneRecord(record);
  Dox_ChildManager->WorkKind = 2;
  ASSERT_NE(Lir_Draw, nullptr);
  Lir_Draw->ChildTargeting = true;
  ASSERT_TRUE(Send(191, KidIdMessage(79, kKidOwnChild)));
  EXPECT_EQ(Dox_ChildManager->WorkKind, 0);
  EXPECT_FALSE(Lir_Draw->ChildTargeting);
  EXPECT_EQ(Dox_ChildManager->OwnChild->State, kChildStoppedWork);
  EXPECT_EQ(+Dox_KidManager->Entry(0)->State, kChildStoppedWork);
  EXPECT_EQ(hud.TakeNotices(), GB("工具或种子用完，小孩停止做技能") + "|");
}

}  // namespace

// The ship manager's cannon balls and effects: the muzzle and its flash, the hit animations by ship class
// and hit kind, effects that follow their ship by its id, the splashes of flying wood, the deferred
// removal of the balls of an id and the hit report of a landing with the ships near it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/view/map_ctrl.h"
#include "common/message_fields.h"
#include "common/timers.h"
#include "features/sea/ammu_fire.h"
#include "features/sea/ammunition.h"
#include "features/sea/boat_manager.h"
#include "features/sea/sea_balls.h"
#include "features/sea/sea_live.h"
#include "features/sea/sea_zone_facilities.h"
#include "media/mem_pictures.h"
#include "scene/scene_ctrl.h"
#include "support/catalogue_test.h"
#include "support/scene_map_writer.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"

namespace {

class SeaBallsTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    FrameTick = 5000;
    role_->OwnId = 4321;
    view_.ViewX = 600;
    view_.ViewY = 600;
    canvas_.SetSize(800, 600);
    CreateSceneController();
    qo_SceneCtrl->SceneId = 9804;
    manager_ = &EnsureBoatManager();
  }
  void TearDown() override {
    FreeBoatManager();
    FreeSceneController();
    CatalogueTest::TearDown();
  }
  TDox_Boat& Ship(int32_t id, uint8_t shipClass, int32_t x, int32_t y) {
    const int32_t slot = manager_->AddBoat(id, shipClass, "ship", x, y, 200, 200);
    return *manager_->GetBoat(slot);
  }
  // The kinds of the effects in slot order.
  std::vector<int32_t> EffectKinds() const {
    std::vector<int32_t> kinds;
    for (int32_t i = 0; i < manager_->effectMark; ++i)
      if (const auto& effect = manager_->effects[static_cast<size_t>(i)]) kinds.push_back(effect->kind);
    return kinds;
  }
  void Frame(uint32_t ms) {
    FrameTick += ms;
    DrawSeaEffects(*manager_, canvas_, view_.ViewX, view_.ViewY);
  }

  // The scene controller and the ship manager read and write below this root.
  SceneResourceRoot root_;
  std::unique_ptr<Tqo_Role> role_ = std::make_unique<Tqo_Role>();
  ScopedGlobal<Tqo_Role> roleSlot_{qo_Role, role_.get()};
  Tqo_MapCtrl view_;
  ScopedGlobal<Tqo_MapCtrl> viewSlot_{qo_MapCtrl, &view_};
  ScopedGlobal<Tqo_MsgSender> senderSlot_{qo_MsgSender, &sender_};
  ScopedGlobal<TSeaServices> seaSlot_{SeaServices, &SeaLive()};
  Tqo_PlainPic canvas_;
  TDox_BoatManager* manager_ = nullptr;
};

TEST_F(SeaBallsTest, TheHitAnimationsFollowTheShipsClassAndTheHitKind) {
  struct Case {
    uint8_t shipClass;
    uint8_t hitKind;
    std::vector<int32_t> kinds;
  };
  const Case cases[] = {
      {1, 0, {2}},     {2, 1, {10}}, {3, 0, {3, 7}}, {4, 1, {10, 7}}, {5, 0, {9, 8}},
      {6, 1, {10, 8}}, {5, 2, {8}},  {1, 2, {}},     {7, 0, {}},
  };
  Ship(2002, 3, 1000, 1000);
  for (const Case& c : cases) {
    for (auto& effect : manager_->effects) effect.reset();
    manager_->effectMark = 0;
    ShowImpact(*manager_, 7, c.shipClass, 1000, 1000, 2002, c.hitKind);
    EXPECT_EQ(EffectKinds(), c.kinds) << int(c.shipClass) << " " << int(c.hitKind);
  }
  // Class 3, hit kind 0: the explosion at (x - 105, y - 185) and the wood at (x - 135, y - 170), both
  // with the ball's id, following the hit ship.
  for (auto& effect : manager_->effects) effect.reset();
  manager_->effectMark = 0;
  ShowImpact(*manager_, 7, 3, 1000, 1000, 2002, 0);
  EXPECT_EQ(manager_->effects[0]->x, 895);
  EXPECT_EQ(manager_->effects[0]->y, 815);
  EXPECT_EQ(manager_->effects[1]->x, 865);
  EXPECT_EQ(manager_->effects[1]->y, 830);
  EXPECT_EQ(manager_->effects[1]->id, 7);
  EXPECT_EQ(manager_->effects[1]->anchorId, 2002);
  // Kinds 17..20 have no pictures and are never made.
  EXPECT_EQ(AddSeaEffect(*manager_, 7, 17, 0, 0, 0), -1);
  EXPECT_EQ(AddSeaEffect(*manager_, 7, 16, 0, 0, 0), 2);
}

TEST_F(SeaBallsTest, AnEffectFollowsItsShipByIdAndNotTheNextShipInItsSlot) {
  TDox_Boat& ship = Ship(2002, 1, 1000, 1000);
  AddSeaEffect(*manager_, 7, 2, 900, 800, 2002);
  AddSeaEffect(*manager_, 7, 4, 950, 850, 9999);  // no ship has this id: it stands
  ship.x = 1100;
  Frame(20);
  EXPECT_EQ(manager_->effects[0]->x, 1000);
  EXPECT_EQ(manager_->effects[0]->y, 800);
  EXPECT_EQ(manager_->effects[1]->anchorSlot, -1);

  manager_->RemoveBoat(2002);
  TDox_Boat& next = Ship(3003, 1, 5000, 5000);
  ASSERT_EQ(manager_->FindBoatIndex(3003), 0) << "the new ship takes the freed slot";
  next.x = 5100;
  Frame(20);
  EXPECT_EQ(manager_->effects[0]->x, 1000) << "the effect stays where its ship left it";
  EXPECT_EQ(manager_->effects[0]->anchorSlot, -1);
  EXPECT_EQ(manager_->effects[0]->done, 0) << "and keeps running";
}

TEST_F(SeaBallsTest, FlyingWoodEndsAfterItsSixthFrameStepWithEightSplashes) {
  AddSeaEffect(*manager_, 7, 7, 1000, 1000, 0);
  for (int32_t step = 1; step <= 5; ++step) {
    Frame(101);
    EXPECT_EQ(manager_->effects[0]->frame, step);
  }
  Frame(100);
  EXPECT_EQ(manager_->effects[0]->done, 0) << "a step needs more than 100 ms";
  Frame(1);
  EXPECT_EQ(manager_->effects[0]->done, 1);
  const std::vector<int32_t> kinds = EffectKinds();
  ASSERT_EQ(kinds.size(), 9u);
  for (size_t i = 1; i < kinds.size(); ++i) {
    const TDox_AmmuFire& splash = *manager_->effects[i];
    EXPECT_EQ(splash.kind, 6);
    EXPECT_EQ(splash.id, 0);
    EXPECT_TRUE(splash.x >= 1000 - 99 + 60 && splash.x <= 1000 + 99 + 200) << splash.x;
    EXPECT_TRUE(splash.y >= 1000 - 99 + 100 && splash.y <= 1000 + 99 + 240) << splash.y;
  }
  FreeFinishedEffects(*manager_);
  EXPECT_EQ(manager_->effects[0], nullptr);
  EXPECT_EQ(manager_->effectCount, 8);
}

TEST_F(SeaBallsTest, AShotLeavesTheMuzzleWithItsFlashAndItsLandingReportsTheShipsNearIt) {
  TDox_Boat& shooter = Ship(2002, 3, 1000, 1000);
  shooter.direction = 0;
  Ship(3003, 1, 1150, 1000);
  manager_->ownShipId = 2002;
  manager_->ownShip = &shooter;
  qo_SceneCtrl->SceneId = 9801;
  // Row 0 of classes 3-4 moves the muzzle 20 right and 10 up for a shot to the right (direction 6).
  SeaLive().FireShot(2002, 1300, 1, true, 30, 1, 7, 1000);
  ASSERT_NE(manager_->balls[0], nullptr);
  EXPECT_EQ(manager_->balls[0]->startX, 1020);
  EXPECT_EQ(manager_->balls[0]->startY, 990);
  EXPECT_EQ(manager_->balls[0]->report, 1);
  EXPECT_EQ(EffectKinds(), std::vector<int32_t>{1});
  EXPECT_EQ(manager_->effects[0]->x, 988);
  EXPECT_EQ(manager_->effects[0]->y, 950);

  // A second ball with the same id goes when the first lands.
  AddCannonBall(*manager_, 7, 1, 30, 1020, 990, 3000, 990, 0, 0, 1);
  for (int32_t i = 0; i < 500 && manager_->ballCount > 0; ++i) {
    FrameTick += 20;
    StepCannonBalls(*manager_);
  }
  EXPECT_EQ(manager_->ballCount, 0);
  EXPECT_EQ(manager_->ballMark, 0);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  const std::string& report = sent[0];
  // 156/32: ball 7, x + k, y + k, k, then the other ships within +-500/+-400 (not the own one).
  ASSERT_EQ(report.size(), 2u + 7u + 4u);
  EXPECT_EQ(report.substr(0, 4), std::string("\x9C\x20\x07\x00", 4));
  const uint8_t k = LandingReportKey();
  EXPECT_EQ(static_cast<uint8_t>(report[8]), k);
  const int32_t landedX = ByteStringToWordAt(report, 5) - k;
  EXPECT_GT(landedX, 1020);
  EXPECT_EQ(report.substr(9), Int32ToLeBytes(3003));
}

TEST_F(SeaBallsTest, AFacilityKeepsItsFlashAndItsExplosionInItsOwnTwoSlots) {
  SeaZoneFacilities.Clear();
  Tmav_SeaZoneEqu* tower = SeaZoneFacilities.Add();
  tower->SetKind(szkCannonTower);
  SeaZoneFacilities.Add()->SetKind(szkCannonFort);
  manager_->effectsLive = 0;
  SeaLive().AddFacilityEffect(0, 1, 0, 985, 1890);
  SeaLive().AddFacilityEffect(0, 2, 1, 1370, 1445);
  EXPECT_TRUE(EffectKinds().empty()) << "the ship manager's own effects stay free";
  EXPECT_EQ(manager_->effectsLive, 1);
  ASSERT_NE(tower->effects[0], nullptr);
  EXPECT_EQ(tower->effects[0]->kind, 1);
  EXPECT_EQ(tower->effects[0]->anchorSlot, -1);
  ASSERT_NE(tower->effects[1], nullptr);
  EXPECT_EQ(tower->effects[1]->kind, 2);
  // A second flash takes the first one's place; a slot past the table or a third effect slot makes none.
  SeaLive().AddFacilityEffect(0, 1, 0, 1000, 1900);
  EXPECT_EQ(tower->effects[0]->x, 1000);
  EXPECT_EQ(tower->effects[0]->y, 1900);
  SeaLive().AddFacilityEffect(2, 1, 0, 1, 1);
  SeaLive().AddFacilityEffect(1, 1, 2, 1, 1);
  EXPECT_EQ(SeaZoneFacilities.Find(2)->effects[0], nullptr);
  // The frame frees a finished one and keeps the other.
  tower->effects[1]->done = 1;
  SeaLive().StepSeaZoneFacilities();
  EXPECT_EQ(tower->effects[1], nullptr);
  EXPECT_NE(tower->effects[0], nullptr);
  SeaZoneFacilities.Clear();
}

TEST_F(SeaBallsTest, ALandingInTheHarbourSendsTheReportAlone) {
  // Scene 9804's harbour: 1200..1487 across, 4704..5072 down.
  Ship(2002, 1, 1250, 4800);
  Ship(3003, 1, 1300, 4800);
  AddCannonBall(*manager_, 9, 1, 30, 1250, 4800, 1400, 4800, 1, 0, 1);
  for (int32_t i = 0; i < 500 && manager_->ballCount > 0; ++i) {
    FrameTick += 20;
    StepCannonBalls(*manager_);
  }
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 2u + 7u);
}

TEST_F(SeaBallsTest, AFullBallTableLaunchesNothingButShowsTheFlash) {
  Ship(2002, 1, 1000, 1000);
  for (int32_t i = 0; i < TDox_BoatManager::kBallSlots; ++i)
    ASSERT_EQ(AddCannonBall(*manager_, 1, 1, 30, 1000, 1000, 1300, 1000, 0, 0, 1), i);
  FireCannonBall(*manager_, 2002, 1300, 1000, 2, 1, 30, 0, 1);
  EXPECT_EQ(manager_->ballCount, TDox_BoatManager::kBallSlots);
  EXPECT_EQ(EffectKinds(), std::vector<int32_t>{1});
  RemoveCannonBalls(*manager_, 1);
  EXPECT_EQ(manager_->ballCount, 0);
}

}  // namespace

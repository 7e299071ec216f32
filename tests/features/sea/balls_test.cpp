// The thrown and sea-zone balls: the range step of a throw, the flight of a ball from launch to landing, the
// ball manager's slots with its deferred removal, the throw and burst notices and the thrown ball's landing
// report.
#include <gtest/gtest.h>

#include <string>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "common/errors.h"
#include "common/message_fields.h"
#include "common/timers.h"
#include "features/sea/ammu_fire.h"
#include "features/sea/ammu_manager.h"
#include "features/sea/ammunition.h"
#include "features/sea/sea_geometry.h"
#include "features/sea/throw_range_table.h"
#include "media/resource_root.h"
#include "support/catalogue_test.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "support/throw_range_writer.h"

namespace {

// Every test of the balls runs on the frame tick it sets and leaves no ball manager behind.
class BallsTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    FrameTick = 1000;
    role_->OwnId = 4321;
    view_.ViewX = 0;
    view_.ViewY = 0;
  }
  void TearDown() override {
    FreeAmmuManager();
    ResourceRoot = savedRoot_;
    CatalogueTest::TearDown();
  }
  // The manager over a folder with the fixture's range file, or none.
  TDox_AmmuManager& ManagerWithRanges(bool withFile) {
    if (withFile) folder_.Write("dat/snowlen.dat", ThrowRangeFixture(360));
    ResourceRoot = withFile ? folder_.Path() : emptyFolder_.Path();
    return EnsureAmmuManager();
  }
  Tqo_Man& PersonAt(int32_t id, int32_t x, int32_t y) {
    Tqo_Man* person = men_.GetMan(men_.FindOrAddMan(id));
    person->X = x;
    person->Y = y;
    return *person;
  }
  // Steps the manager's balls every 20 ms until none is left or `ms` have passed.
  void FlyFor(uint32_t ms) {
    for (uint32_t t = 0; t < ms && Dox_AmmuManager->liveBalls > 0; t += 20) {
      FrameTick += 20;
      Dox_AmmuManager->MoveBalls();
    }
  }

  ScratchDir folder_;
  ScratchDir emptyFolder_;
  std::string savedRoot_ = ResourceRoot;
  std::unique_ptr<Tqo_Role> role_ = std::make_unique<Tqo_Role>();
  ScopedGlobal<Tqo_Role> roleSlot_{qo_Role, role_.get()};
  Tqo_ManManager men_;
  ScopedGlobal<Tqo_ManManager> menSlot_{qo_ManManager, &men_};
  Tqo_MapCtrl view_;
  ScopedGlobal<Tqo_MapCtrl> viewSlot_{qo_MapCtrl, &view_};
  ScopedGlobal<Tqo_MsgSender> senderSlot_{qo_MsgSender, &sender_};
};

TEST_F(BallsTest, TheShotsAngleAndSectorFollowTheTargetsSide) {
  struct Case {
    int32_t tx, ty;
    int32_t sector;
  };
  // Straight left is 270 degrees, right 90, up and down 0; up-right at 45 degrees is sector 1.
  const Case cases[] = {{-100, 0, 9}, {100, 0, 3}, {0, -100, 0}, {0, 100, 0}, {100, -100, 1}, {-100, 100, 7}};
  for (const Case& c : cases) {
    EXPECT_EQ(TDox_AmmuManager::DirectionSector(DirectionOfStep(0, 0, c.tx, c.ty), 0, 0, c.tx, c.ty),
              c.sector)
        << c.tx << " " << c.ty;
  }
}

TEST_F(BallsTest, TheRangeStepComesFromTheFileAndIs45WithoutIt) {
  // Row 90 (straight right, the start moved to the hand 30 to the right and 25 up) of the fixture rises
  // from 50 by 20: a target 25 below and 30 + 110 to the right is 110 away, step 15 + 3.
  TDox_AmmuManager& manager = ManagerWithRanges(true);
  EXPECT_EQ(manager.RangeStep(0, 25, 140, 0), 18);
  EXPECT_EQ(manager.RangeStep(0, 25, 30 + 40, 0), 15);
  FreeAmmuManager();
  EXPECT_EQ(ManagerWithRanges(false).RangeStep(0, 25, 140, 0), 45);
}

TEST_F(BallsTest, ABallOfNoLengthEndsSilentlyAndLeavesItsSlotInTheNextStep) {
  TDox_AmmuManager& manager = ManagerWithRanges(false);
  ASSERT_EQ(manager.AddThrownBall(9, 12, 1, 1, 0, 0, 200, 100, 200, 100, 30), 0);
  FrameTick += 20;
  manager.MoveBalls();
  ASSERT_NE(manager.balls[0], nullptr);
  EXPECT_EQ(manager.balls[0]->mode, kBallEnded);
  FrameTick += 20;
  manager.MoveBalls();
  EXPECT_EQ(manager.balls[0], nullptr);
  EXPECT_EQ(manager.liveBalls, 0);
  EXPECT_EQ(SentHex(), "") << "no report for a ball that never flew";
}

TEST_F(BallsTest, ACannonBallAimedAtItsStartIsAShotDownward) {
  const TDox_Ammunition ball(1, 1, 500, 400, 500, 400, 30, false);
  EXPECT_EQ(ball.direction, 4);
  // Type 1 straight down at 30 degrees: speed 440, gravity 800.
  const double range = 2 * ball.horizontalSpeed * ball.verticalSpeed / 800;
  EXPECT_EQ(ball.speed, 440);
  EXPECT_EQ(ball.targetY, 400 + static_cast<int32_t>(0.6 * range));
  EXPECT_GT(ball.targetY, 400);
}

TEST_F(BallsTest, FlightType4TakesOnlyItsAnglesAndSectors) {
  EXPECT_THROW(TDox_Ammunition(11, 4, 300, 100, 100, 100, 14, true), ERangeError);
  EXPECT_THROW(TDox_Ammunition(11, 4, 300, 100, 100, 100, 46, true), ERangeError);
  const TDox_Ammunition ball(11, 4, 300, 100, 100, 100, 15, true);
  EXPECT_EQ(ball.speed, ThrowFlightSpeed(ball.direction, 15));
  EXPECT_EQ(ball.gravity, 1800);
  EXPECT_EQ(ThrowFlightSpeed(0, 15), 840);
  EXPECT_EQ(ThrowFlightSpeed(0, 45), 900);
  EXPECT_EQ(ThrowFlightSpeed(6, 45), 780);
  EXPECT_EQ(ThrowFlightSpeed(11, 45), 1040);
  for (int32_t sector = 0; sector < 12; ++sector)
    for (int32_t angle = 16; angle <= 45; ++angle)
      EXPECT_GT(ThrowFlightSpeed(sector, angle), ThrowFlightSpeed(sector, angle - 1))
          << sector << " " << angle;
}

TEST_F(BallsTest, ASidewaysBallLandsAtItsTargetAndAnUndrawnKindIsFreedOnce) {
  TDox_AmmuManager& manager = ManagerWithRanges(false);
  // Kind 7 is never drawn; it flies sideways (direction 6) and ends where it crossed its aim line.
  ASSERT_EQ(manager.AddThrownBall(3, 7, 0, 1, 0, 0, 300, 400, 300, 100, 30), 0);
  manager.AddThrownBall(3, 7, 0, 1, 0, 0, 300, 500, 300, 100, 30);
  FlyFor(5000);
  EXPECT_EQ(manager.liveBalls, 0);
  EXPECT_EQ(manager.balls[0], nullptr);
  EXPECT_EQ(manager.balls[1], nullptr);
}

TEST_F(BallsTest, TheBallManagerKeeps1000BallsAndRemovesEveryBallOfAnId) {
  TDox_AmmuManager& manager = ManagerWithRanges(false);
  for (int32_t i = 0; i < TDox_AmmuManager::kSlots; ++i)
    ASSERT_EQ(manager.AddThrownBall(i % 2 == 0 ? 5 : 6, 11, 0, 1, 0, 0, 900, 900, 100, 100, 30), i);
  EXPECT_EQ(manager.AddThrownBall(7, 11, 0, 1, 0, 0, 900, 900, 100, 100, 30), -1);
  manager.RemoveBall(6);
  EXPECT_EQ(manager.liveBalls, 500);
  EXPECT_EQ(manager.ballMark, 999);
  manager.RemoveBall(5);
  EXPECT_EQ(manager.liveBalls, 0);
  EXPECT_EQ(manager.ballMark, 999) << "unchanged when no slot is occupied";
}

TEST_F(BallsTest, BurstsStandAtTheirPointOrFollowTheirPerson) {
  TDox_AmmuManager& manager = ManagerWithRanges(false);
  Tqo_Man& target = PersonAt(777, 600, 500);
  const auto burst = [](uint16_t hit, int32_t x, int32_t y, int32_t person, int32_t flag) {
    std::string body = Int16ToLeBytes(hit) + Int16ToLeBytes(static_cast<uint16_t>(x + 30000)) +
                       Int16ToLeBytes(static_cast<uint16_t>(y + 30000)) + Int32ToLeBytes(person);
    if (flag >= 0) body += static_cast<char>(flag);
    return body;
  };
  manager.HandleBurst(1, burst(1, 300, 200, 0, -1));
  manager.HandleBurst(1, burst(2, 600, 500, 777, -1));
  manager.HandleBurst(2, burst(3, 600, 500, 777, 4));
  EXPECT_THROW(manager.HandleBurst(3, burst(4, 600, 500, 777, -1)), ERangeError) << "kind 3 needs its flag";
  ASSERT_EQ(manager.liveHits, 3);
  EXPECT_EQ(manager.hits[0]->kind, 11);
  EXPECT_EQ(manager.hits[0]->x, 250);
  EXPECT_EQ(manager.hits[0]->y, 150);
  EXPECT_EQ(manager.hits[0]->anchorSlot, -1);
  EXPECT_EQ(manager.hits[1]->kind, 12);
  EXPECT_EQ(manager.hits[1]->x, 570);
  EXPECT_EQ(manager.hits[2]->kind, 13);
  EXPECT_EQ(men_.LastShotKind, 2u) << "flag 4 becomes 2";
  EXPECT_EQ(manager.hitsActive, 1);

  // The person walks: the hits follow by its id.
  target.X = 700;
  FrameTick += 20;
  manager.DrawHitsIfActive(0, 0);
  EXPECT_EQ(manager.hits[1]->x, 670);
  EXPECT_EQ(manager.hits[0]->x, 250);

  // The festive burst ends after its last frame (15 steps of more than 60 ms): its person is marked and
  // it leaves after the loop by its id; the others, done earlier, have left their slots too.
  for (int32_t i = 0; i < 20; ++i) {
    FrameTick += 61;
    manager.DrawHitsIfActive(0, 0);
  }
  EXPECT_EQ(manager.hits[2], nullptr);
  EXPECT_NE(target.EffectBits, 0);
  EXPECT_EQ(manager.liveHits, 0);
  manager.DrawHitsIfActive(0, 0);
  EXPECT_EQ(manager.hitsActive, 0);
}

TEST_F(BallsTest, AnOwnSnowballUsesItsItemFliesToTheTargetAndReportsThePersonHit) {
  TDox_AmmuManager& manager = ManagerWithRanges(true);
  Tqo_Man& own = PersonAt(4321, 300, 400);
  PersonAt(888, 520, 440);  // body point (525, 400)
  const size_t bag = static_cast<size_t>(role_->BagOfItem(58107) - 1);
  role_->BagLength[bag] = 10;
  role_->Bags[bag][3] = {58107, 0, 200, 1, 0, 0};
  const std::string body =
      Int32ToLeBytes(4321) + Int16ToLeBytes(31) + Int16ToLeBytes(520) + Int16ToLeBytes(420);
  manager.HandleThrow(1, body);
  EXPECT_EQ(+role_->Bags[bag][3].item, 0) << "the snowball left the bags";
  EXPECT_EQ(manager.lastThrowKind, 1);
  ASSERT_EQ(manager.liveBalls, 1);
  const TDox_Ammunition& ball = *manager.balls[0];
  EXPECT_EQ(ball.kind, 11);
  EXPECT_EQ(ball.personReport, 1);
  EXPECT_EQ(own.PoseOverride, 4) << "the thrower turns to the target";
  FlyFor(10000);
  ASSERT_EQ(manager.liveBalls, 0);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // 152/161: ball id, x + k, y + k, k, then the id of the person hit.
  const std::string& report = sent[0];
  ASSERT_GE(report.size(), 13u);
  EXPECT_EQ(report.substr(report.size() - 4), Int32ToLeBytes(888));
  EXPECT_EQ(static_cast<uint8_t>(report[report.size() - 5]), LandingReportKey());

  // Another's throw uses nothing of the own bags and reports nothing.
  manager.HandleThrow(1,
                      Int32ToLeBytes(888) + Int16ToLeBytes(32) + Int16ToLeBytes(300) + Int16ToLeBytes(400));
  ASSERT_EQ(manager.liveBalls, 1);
  FlyFor(10000);
  EXPECT_EQ(SentHex(), "");
}

TEST_F(BallsTest, ALandingThatTheReportCannotCarrySendsNothing) {
  TDox_Ammunition ball(1, 1, 500, 400, 100, 400, 30, false);
  ball.id = 0x0102;
  ball.x = 65535 - 10;
  ball.y = 20;
  EXPECT_EQ(LandingReportBody(ball, 10).size(), 7u);
  EXPECT_EQ(LandingReportBody(ball, 11), "");
  ball.x = -5;
  EXPECT_EQ(LandingReportBody(ball, 4), "");
  EXPECT_EQ(LandingReportBody(ball, 5), std::string("\x02\x01\x00\x00\x19\x00\x05", 7));
}

}  // namespace

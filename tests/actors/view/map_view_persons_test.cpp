// The map view with the persons of the scene: the camera's wider margins towards the side the own
// person walks to, and the walk targets that the occupancy grid keeps free of followers.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

#include "actors/own/own_role.h"
#include "actors/persons_fixture.h"
#include "actors/view/map_ctrl.h"
#include "services/shell_services.h"
#include "support/null_shell_services.h"

namespace {

struct WalkingViewSettings : TNullShellServices {
  bool Option(int32_t number) override { return number == Tqo_MapCtrl::kEdgeScrollOption; }
};

class MapViewPersonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ShellServices = &settings_;
    qo_Role->SetOwnId(7);
    own_ = world_.persons->EnterScene(160, 160);
    ASSERT_NE(own_, nullptr);
  }
  void TearDown() override { ShellServices = nullptr; }

  WalkingViewSettings settings_;
  PersonsWorld world_;
  Tqo_Man* own_ = nullptr;
  Tqo_MapCtrl view_;
};

TEST_F(MapViewPersonsTest, TheMarginIsWiderTowardsTheSideTheOwnPersonWalksTo) {
  struct Case {
    uint8_t action;
    uint8_t facing;
    int32_t screenX, screenY;  // before the step
    int32_t afterX, afterY;
  };
  const Case cases[] = {
      {kActionWalk, 2, 30, 300, 100, 300},  {kActionWalk, 6, 30, 300, 40, 300},  // left edge
      {kActionStand, 2, 30, 300, 40, 300},  // standing: the narrow margin
      {kActionWalk, 0, 770, 300, 700, 300}, {kActionWalk, 1, 770, 300, 760, 300},  // right edge
      {kActionWalk, 7, 400, 90, 400, 160},  {kActionWalk, 3, 400, 90, 400, 100},   // top
      {kActionWalk, 2, 400, 450, 400, 380}, {kActionWalk, 1, 400, 450, 400, 440},  // bottom
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "facing " << int{c.facing} << " at " << c.screenX << "," << c.screenY);
    own_->Action = c.action;
    own_->Facing = c.facing;
    view_.SetMapSize(4000, 3000);
    view_.CenterViewOn(2000, 1500);
    view_.ViewX = view_.ViewY = 1000;
    view_.FollowTarget(1000 + c.screenX, 1000 + c.screenY);
    EXPECT_EQ(1000 + c.screenX - view_.ViewX, c.afterX);
    EXPECT_EQ(1000 + c.screenY - view_.ViewY, c.afterY);
  }
}

TEST_F(MapViewPersonsTest, TheGridMarksTheWalkTargetsOfThePersonsInTheOwnScene) {
  own_->SceneId = 3;
  own_->TargetX = 200;  // cell (12, 12)
  own_->TargetY = 200;
  Tqo_Man& near = world_.Person(20);
  near.SceneId = 3;
  near.TargetX = 150;  // cell (9, 9): the first of ring 1 around the own cell (10, 10)
  near.TargetY = 150;
  Tqo_Man& elsewhere = world_.Person(21);
  elsewhere.SceneId = 4;
  elsewhere.TargetX = 170;  // cell (10, 9)
  elsewhere.TargetY = 150;
  Tqo_Man& walled = world_.Person(22);
  walled.SceneId = 3;
  walled.TargetX = 180;  // cell (11, 9), blocked: the wall wins
  walled.TargetY = 150;
  world_.scene.blockedTiles = {{11, 9}};

  view_.BuildOccupancyGrid();
  EXPECT_EQ(std::tie(view_.GridCornerColumn, view_.GridCornerRow), std::make_tuple(-40, -40));
  const auto at = [&](int32_t column, int32_t row) { return view_.OccupancyGrid[column + 40][row + 40]; };
  EXPECT_EQ(at(9, 9), Tqo_MapCtrl::kCellWalkTarget);
  EXPECT_EQ(at(10, 9), Tqo_MapCtrl::kCellFree);
  EXPECT_EQ(at(11, 9), Tqo_MapCtrl::kCellBlocked);
  EXPECT_EQ(at(12, 12), Tqo_MapCtrl::kCellFree);  // the own person's own target is left out here

  // A formation point on a walk target moves to the first free cell of ring 1 around it, (8, 8).
  uint16_t x = 150, y = 151;
  EXPECT_TRUE(view_.TakeFreeCell(x, y, 50));
  EXPECT_EQ(std::make_tuple(x, y), std::make_tuple(uint16_t{134}, uint16_t{135}));

  // Built with a corner, the own person's target counts too; the search steps over the first target.
  x = 168;
  y = 168;  // cell (10, 10)
  EXPECT_TRUE(view_.FindFreeSpotNear(x, y, 1));
  EXPECT_EQ(view_.OccupancyGrid[52][52],
            Tqo_MapCtrl::kCellWalkTarget);  // (12, 12) from the corner (-40, -40)
  EXPECT_EQ(std::make_tuple(x, y), std::make_tuple(uint16_t{168}, uint16_t{152}));
}

}  // namespace

// The own child's walk orders: straight walks, walks around a wall leg by leg with the legs kept when the
// finder is searched again, blocked goals, goals and starts near and beyond the finder window's edge, the
// deck's legs in ship coordinates, and the headquarters' smoothing.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "features/companions/child_manager.h"
#include "media/diamond_path_finder.h"
#include "media/path_finder.h"
#include "services/housing_services.h"
#include "services/scene_services.h"
#include "support/null_housing_services.h"
#include "support/null_scene_services.h"
#include "support/scoped_global.h"

extern Tqo_FindPath* qo_FindPathG;
extern Tqo_FindPath* qo_FindPathH;
extern Tqo_FindDiamondPath* qo_FindDiamondPathF;

namespace {

// A map of free cells with a set of blocked ones (tile cells and deck cells alike).
class WalkSceneStub : public TNullSceneServices {
 public:
  int32_t SceneMode() override { return mode; }
  bool IsTileCellBlocked(int32_t column, int32_t row) override { return blocked.count({column, row}) != 0; }
  bool IsSceneCellBlocked(int32_t row, int32_t column) override { return blocked.count({column, row}) != 0; }
  int32_t mode = smTileMap;
  std::set<std::pair<int32_t, int32_t>> blocked;
};

// A headquarters floor of 20-pixel square cells, all free.
class OpenFloorStub : public TNullHousingServices {
 public:
  MapCell DrawerPointToCell(int32_t /*mode*/, int32_t x, int32_t y) override { return {x / 20, y / 20}; }
  IntPoint DrawerCellToPoint(int32_t /*mode*/, MapCell cell) override {
    return {cell.column * 20 + 10, cell.row * 20 + 10};
  }
  IntPoint DrawerSnapPointToCell(int32_t /*mode*/, IntPoint p) override {
    return {p.x / 20 * 20 + 10, p.y / 20 * 20 + 10};
  }
  bool DrawerCellBlocked(int32_t /*mode*/, MapCell /*cell*/) override { return false; }
  bool DrawerBlockedAtPoint(int32_t /*mode*/, IntPoint /*point*/) override { return false; }
};

// The centre of a 16-pixel tile cell.
IntPoint TileCentre(int32_t column, int32_t row) {
  return {column * 16 + 8, row * 16 + 8};
}

class ChildWalkOrdersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tileFinder.SetGridSize(51, 39);
    tileFinder.SetMaxLength(360);
    deckFinder.SetGridSize(41, 31);
    deckFinder.SetMaxLength(288);
    hallFinder.SetGridSize(28, 28);
    hallFinder.SetMaxLength(224);
    ASSERT_GE(children.CreateChild(30000000), 0);
    child = children.OwnChild;
    ASSERT_NE(child, nullptr);
    StandAt(TileCentre(5, 10));
  }
  void StandAt(IntPoint p) { child->PlaceAt(p.x, p.y, 4); }
  // The child arrives where it walked and stands; the manager gives the next leg.
  void Arrive() {
    child->PlaceAt(child->TargetX, child->TargetY, child->Facing);
    children.NextWalkOrderLeg();
  }
  IntPoint Target() const { return {child->TargetX, child->TargetY}; }
  // A wall at column 10 from row 0 to row 20.
  void BuildWall() {
    for (int32_t row = 0; row <= 20; ++row) scene.blocked.insert({10, row});
  }

  WalkSceneStub scene;
  Tqo_FindPath tileFinder;
  Tqo_FindPath deckFinder;
  Tqo_FindDiamondPath hallFinder;
  TDox_ChildManager children;
  TDox_ChildMan* child = nullptr;
  ScopedGlobal<TSceneServices> sceneSlot{SceneServices, &scene};
  ScopedGlobal<Tqo_FindPath> tileSlot{qo_FindPathG, &tileFinder};
  ScopedGlobal<Tqo_FindPath> deckSlot{qo_FindPathH, &deckFinder};
  ScopedGlobal<Tqo_FindDiamondPath> hallSlot{qo_FindDiamondPathF, &hallFinder};
};

TEST_F(ChildWalkOrdersTest, StraightWalksNearAndBeyondTheWindowEdge) {
  struct Case {
    const char* name;
    IntPoint from;
    IntPoint goal;
  };
  const Case cases[] = {
      {"a goal in the child's own cell", TileCentre(5, 10), {5 * 16 + 2, 10 * 16 + 3}},
      {"a free straight line", TileCentre(5, 10), TileCentre(20, 30)},
      {"to the window's last column", TileCentre(5, 10), TileCentre(50, 38)},
      {"a goal one column beyond the window", TileCentre(5, 10), TileCentre(51, 10)},
      {"a goal one row beyond the window", TileCentre(5, 10), TileCentre(5, 39)},
      {"a start beyond the window", TileCentre(60, 10), TileCentre(5, 10)},
      {"a start left of the window", {-20, 40}, TileCentre(5, 10)},
  };
  for (const Case& c : cases) {
    StandAt(c.from);
    children.PathStep = 3;
    children.WalkOwnChildOnTileMap(c.goal.x, c.goal.y);
    EXPECT_EQ(Target(), c.goal) << c.name;
    EXPECT_EQ(child->Action, kChildWalk) << c.name;
    EXPECT_EQ(children.PathStep, -1) << c.name;
  }
}

TEST_F(ChildWalkOrdersTest, AWallIsWalkedAroundLegByLegFromTheCopiedTurnPoints) {
  BuildWall();
  const IntPoint goal = TileCentre(15, 10);
  children.WalkOwnChildOnTileMap(goal.x, goal.y);
  ASSERT_EQ(children.PathStep, 1);
  EXPECT_EQ(children.GoalX, goal.x);
  const IntPoint firstLeg = Target();
  EXPECT_NE(firstLeg, goal);
  // Another walker searches the scene's finder before the next leg.
  tileFinder.SetGridSize(51, 39);
  std::vector<IntPoint> legs{firstLeg};
  for (int32_t guard = 0; guard < 20 && children.PathStep > 0; ++guard) {
    Arrive();
    legs.push_back(Target());
  }
  EXPECT_EQ(children.PathStep, -1);
  EXPECT_EQ(legs.back(), goal);
  // The way passes the wall's end below row 20 and no leg stands in the wall.
  bool belowWall = false;
  for (const IntPoint& leg : legs) {
    EXPECT_FALSE(scene.blocked.count({leg.x / 16, leg.y / 16})) << leg.x << "," << leg.y;
    belowWall = belowWall || leg.y / 16 > 20;
  }
  EXPECT_TRUE(belowWall);
}

TEST_F(ChildWalkOrdersTest, ABlockedGoalIsApproachedAsFarAsTheLineGoes) {
  BuildWall();
  scene.blocked.insert({15, 10});
  children.WalkOwnChildOnTileMap(TileCentre(15, 10).x, TileCentre(15, 10).y);
  EXPECT_EQ(Target(), TileCentre(9, 10));
  EXPECT_EQ(children.PathStep, -1);

  // The first cell beyond the child's own is blocked: the child does not move.
  StandAt(TileCentre(9, 10));
  children.WalkOwnChildOnTileMap(TileCentre(15, 10).x, TileCentre(15, 10).y);
  EXPECT_EQ(child->Action, kChildStand);
  EXPECT_EQ(Target(), TileCentre(9, 10));
}

TEST_F(ChildWalkOrdersTest, OrdersGoToAFreeSpotNearTheGoalAndOnlyForAnIdleChild) {
  const IntPoint goal = TileCentre(20, 20);
  children.OrderOwnChildWalk(goal.x, goal.y, 4);
  EXPECT_EQ(child->Action, kChildWalk);
  EXPECT_NE(Target(), goal);  // beside the owner's goal, not on it

  // No free spot around the goal: the child stays.
  StandAt(TileCentre(5, 10));
  for (int32_t c = 0; c < 51; ++c)
    for (int32_t r = 0; r < 39; ++r)
      if (c != 5 || r != 10) scene.blocked.insert({c, r});
  children.OrderOwnChildWalk(goal.x, goal.y, 4);
  EXPECT_EQ(child->Action, kChildStand);

  // A working child takes no order.
  scene.blocked.clear();
  child->State = kChildInWorkArea;
  children.OrderOwnChildWalk(goal.x, goal.y, 4);
  EXPECT_EQ(child->Action, kChildStand);
}

TEST_F(ChildWalkOrdersTest, DeckOrdersWalkAllTheirLegsInShipCoordinates) {
  scene.mode = smSceneMap;
  for (int32_t row = 0; row <= 15; ++row) scene.blocked.insert({10, row});
  child->ShipX = 5 * 20 + 10;
  child->ShipY = 8 * 20 + 10;
  const IntPoint goal{15 * 20 + 10, 8 * 20 + 10};
  const IntPoint mapPlace{child->X, child->Y};
  children.WalkOwnChildOnDeck(goal.x, goal.y);
  ASSERT_EQ(children.PathStep, 1);
  for (int32_t guard = 0; guard < 20 && children.PathStep > 0; ++guard) {
    child->ShipX = child->TargetX;
    child->ShipY = child->TargetY;
    child->Action = kChildStand;
    children.NextWalkOrderLeg();
    // Each leg starts from the ship position the child reached.
    EXPECT_EQ(child->StartX, child->ShipX);
  }
  EXPECT_EQ(Target(), goal);
  EXPECT_EQ((IntPoint{child->X, child->Y}), mapPlace);
}

TEST_F(ChildWalkOrdersTest, AnOpenHeadquartersFloorGivesOneWalkPoint) {
  OpenFloorStub floor;
  ScopedGlobal<THousingServices> floorSlot{HousingServices, &floor};
  scene.mode = smHall;
  StandAt({250, 250});
  children.WalkOwnChildInHeadquarters(410, 330);
  EXPECT_EQ(Target(), (IntPoint{410, 330}));
  EXPECT_EQ(children.PathStep, -1);
  // A goal beyond the window's 28 cells is walked straight.
  children.WalkOwnChildInHeadquarters(40 * 20, 250);
  EXPECT_EQ(Target(), (IntPoint{800, 250}));
}

}  // namespace

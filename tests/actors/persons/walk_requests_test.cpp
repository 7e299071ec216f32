// The persons manager's walk requests on small map fixtures: legs by scene mode, the pending legs as the
// own person stops, refused windows, team members' orders, reachability, and the walk-target and
// stopping-point messages through the stage controller on a fake clock.
#include "actors/persons/walk_requests.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "link/msg_sender.h"
#include "link/sender_hooks.h"
#include "media/diamond_path_finder.h"
#include "media/path_finder.h"
#include "scene/tile_map.h"
#include "services/housing_services.h"
#include "services/scene_services.h"
#include "services/sea_services.h"
#include "services/shell_services.h"
#include "shell/stage_ctrl.h"
#include "support/hex_bytes.h"
#include "support/mrg_writer.h"
#include "support/null_housing_services.h"
#include "support/null_scene_services.h"
#include "support/null_sea_services.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "support/stage_harness.h"
#include "support/tile_map_writer.h"

namespace {

using Points = std::vector<IntPoint>;

// The scene of a walk test: its mode and id, blocked cells (both map kinds share them) and the finders
// sized as the scene controller sizes them.
class WalkScene : public TNullSceneServices {
 public:
  WalkScene() {
    for (Tqo_FindPath* f : {&finderA, &finderB}) {
      f->SetGridSize(51, 39);
      f->SetMaxLength(360);
    }
    diamond.SetGridSize(28, 28);
    diamond.SetMaxLength(224);
  }
  int32_t SceneMode() override { return mode; }
  int32_t SceneId() override { return scene; }
  bool IsTileCellBlocked(int32_t column, int32_t row) override { return Blocked(column, row); }
  bool IsSceneCellBlocked(int32_t row, int32_t column) override { return Blocked(column, row); }
  Tqo_FindPath* TileMapFinder() override { return &finderB; }
  Tqo_FindPath* SceneMapFinder() override { return &finderA; }
  Tqo_FindDiamondPath* DiamondFinder() override { return &diamond; }
  bool Blocked(int32_t column, int32_t row) const {
    return column < 0 || row < 0 || walls.count({column, row}) != 0;
  }

  int32_t mode = smTileMap;
  int32_t scene = 1;
  std::set<std::pair<int32_t, int32_t>> walls;
  Tqo_FindPath finderA;
  Tqo_FindPath finderB;
  Tqo_FindDiamondPath diamond;
};

// Walk targets and ship targets as the server would be told them.
class RecordingShell : public TNullShellServices {
 public:
  void RequestWalk(int32_t x, int32_t y) override { walks.push_back({x, y}); }
  Points walks;
};

class RecordingSea : public TNullSeaServices {
 public:
  bool BoatManagerFlag() override { return active; }
  void SendMoveTarget(int32_t x, int32_t y) override { targets.push_back({x, y}); }
  bool active = false;
  Points targets;
};

// House floors of square 32-pixel cells.
class SquareHousing : public TNullHousingServices {
 public:
  MapCell DrawerPointToCell(int32_t, int32_t x, int32_t y) override { return {x / 32, y / 32}; }
  IntPoint DrawerCellToPoint(int32_t, MapCell c) override { return {c.column * 32 + 16, c.row * 32 + 16}; }
  IntPoint DrawerSnapPointToCell(int32_t mode, IntPoint p) override {
    return DrawerCellToPoint(mode, DrawerPointToCell(mode, p.x, p.y));
  }
  bool DrawerCellBlocked(int32_t, MapCell c) override { return scene->Blocked(c.column, c.row); }
  bool DrawerBlockedAtPoint(int32_t mode, IntPoint p) override {
    return DrawerCellBlocked(mode, DrawerPointToCell(mode, p.x, p.y));
  }
  WalkScene* scene = nullptr;
};

class WalkRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    housing.scene = &scene;
    CreateOwnRole(7);
    own = persons.EnterScene(100, 100);
    ASSERT_NE(own, nullptr);
    own->SceneId = 1;
  }
  void TearDown() override { FreeOwnRole(); }
  void Place(int32_t x, int32_t y) {
    own->X = x;
    own->Y = y;
    own->Action = kActionStand;
  }
  // The own person stops after each leg until the walk is over.
  void WalkAllLegs() {
    for (int32_t i = 0; i < 100 && persons.PathIndex >= 1; ++i) {
      own->Action = kActionStand;
      persons.ContinueWalk();
    }
  }
  void WallAcrossRow(int32_t row, int32_t gapColumn) {
    for (int32_t c = 0; c < 200; ++c) {
      if (c != gapColumn) scene.walls.insert({c, row});
    }
  }

  WalkScene scene;
  RecordingShell shell;
  RecordingSea sea;
  SquareHousing housing;
  Tqo_MapCtrl view;
  Tqo_ManManager persons;
  Tqo_Man* own = nullptr;
  ScopedGlobal<TSceneServices> sceneSlot{SceneServices, &scene};
  ScopedGlobal<TShellServices> shellSlot{ShellServices, &shell};
  ScopedGlobal<TSeaServices> seaSlot{SeaServices, &sea};
  ScopedGlobal<THousingServices> housingSlot{HousingServices, &housing};
  ScopedGlobal<Tqo_MapCtrl> viewSlot{qo_MapCtrl, &view};
  ScopedGlobal<Tqo_ManManager> personsSlot{qo_ManManager, &persons};
};

TEST_F(WalkRequestTest, AClickOnTheOwnCellWalksStraightAndLeavesNothingPending) {
  Place(100, 100);
  persons.PathIndex = 3;
  persons.WalkOnTileMap(104, 98);
  EXPECT_EQ(shell.walks, (Points{{104, 98}}));
  EXPECT_EQ(persons.PathIndex, -1);
}

TEST_F(WalkRequestTest, APathRoundAWallGoesLegByLegAsTheOwnPersonStops) {
  // Tile map: a wall across row 7 with a gap at column 20.
  WallAcrossRow(7, 20);
  Place(2 * 16 + 8, 2 * 16 + 8);
  persons.WalkOnTileMap(2 * 16 + 5, 12 * 16 + 3);
  ASSERT_EQ(persons.PathIndex, 1);
  ASSERT_EQ(shell.walks.size(), 1u);
  // The walk waits while the own person walks.
  own->Action = kActionWalk;
  persons.ContinueWalk();
  EXPECT_EQ(shell.walks.size(), 1u);
  WalkAllLegs();
  EXPECT_EQ(persons.PathIndex, -1);
  EXPECT_EQ(static_cast<int32_t>(shell.walks.size()), scene.finderB.TurnCount());
  EXPECT_EQ(shell.walks.back(), (IntPoint{37, 195}));
  // Every leg before the last ends on a cell centre below the gap or above it, never on the wall.
  for (size_t i = 0; i + 1 < shell.walks.size(); ++i) {
    EXPECT_EQ(shell.walks[i].x % 16, 8);
    EXPECT_FALSE(scene.Blocked(shell.walks[i].x / 16, shell.walks[i].y / 16));
  }
}

TEST_F(WalkRequestTest, AClickBehindAWallWalksToTheWallAndLeavesNothingPending) {
  WallAcrossRow(7, -1);
  Place(2 * 16 + 8, 2 * 16 + 8);
  persons.WalkOnTileMap(2 * 16 + 8, 12 * 16 + 8);
  EXPECT_EQ(shell.walks, (Points{{2 * 16 + 8, 6 * 16 + 8}}));
  EXPECT_EQ(persons.PathIndex, -1);
}

TEST_F(WalkRequestTest, AnOwnPersonOutsideTheViewsWindowGetsNoSearchAndNoWalk) {
  // The view scrolled away: the own cell lies left of the window's first column and above its first
  // row. The finders must not be asked (a line leaving the grid would raise).
  view.ViewX = 2000;
  view.ViewY = 1600;
  Place(100, 100);
  EXPECT_NO_THROW(persons.WalkOnTileMap(2300, 1800));
  EXPECT_NO_THROW(persons.WalkOnSceneMap(2300, 1800));
  EXPECT_TRUE(shell.walks.empty());
}

TEST_F(WalkRequestTest, TheContestSceneIgnoresClicksUntilTheContestFlagIsSet) {
  scene.scene = 6457;
  Place(100, 100);
  persons.WalkOnTileMap(300, 100);
  EXPECT_TRUE(shell.walks.empty());
  qo_Role->ContestFlag = 1;
  persons.WalkOnTileMap(300, 100);
  EXPECT_EQ(shell.walks, (Points{{300, 100}}));
}

TEST_F(WalkRequestTest, ASeaWalkGoesOnInSeaLegsFromTheFinderThatFoundIt) {
  // Mode 0 with the sea scene active: the search runs on 20-pixel cells of finder A from the draw
  // position; the later legs are read back from finder A on 20-pixel cells, not finder B on 16.
  WallAcrossRow(7, 20);
  sea.active = true;
  own->DrawX = 2 * 20 + 10;
  own->DrawY = 2 * 20 + 10;
  persons.WalkOnSea(2 * 20 + 3, 12 * 20 + 3);
  ASSERT_EQ(persons.PathIndex, 1);
  WalkAllLegs();
  EXPECT_TRUE(shell.walks.empty());
  ASSERT_EQ(static_cast<int32_t>(sea.targets.size()), scene.finderA.TurnCount());
  for (size_t i = 0; i + 1 < sea.targets.size(); ++i) EXPECT_EQ(sea.targets[i].x % 20, 10) << i;
  EXPECT_EQ(sea.targets.back(), (IntPoint{43, 243}));
}

TEST_F(WalkRequestTest, ATeamMembersOrderBeyondTheWindowWalksStraight) {
  Place(100, 100);
  persons.MemberWalkOnTileMap(100 + 51 * 16, 100);
  EXPECT_EQ(shell.walks, (Points{{100 + 51 * 16, 100}}));
  // Within reach the window is laid around both cells, wherever the view is.
  view.ViewX = 5000;
  WallAcrossRow(7, 20);
  shell.walks.clear();
  Place(2 * 16 + 8, 2 * 16 + 8);
  persons.MemberWalkOnTileMap(2 * 16 + 8, 12 * 16 + 8);
  EXPECT_EQ(persons.PathIndex, 1);
  ASSERT_EQ(shell.walks.size(), 1u);
  EXPECT_FALSE(scene.Blocked(shell.walks[0].x / 16, shell.walks[0].y / 16));
}

TEST_F(WalkRequestTest, AHouseWalkPassesAWallByWaypoints) {
  scene.mode = smHouse;
  view.ViewY = 9 * 32;  // the floor window starts at cell (0, 0)
  for (int32_t r = 0; r <= 20; ++r) scene.walls.insert({10, r});
  Place(5 * 32 + 16, 5 * 32 + 16);
  persons.WalkOnDiamond(15 * 32 + 16, 5 * 32 + 16);
  ASSERT_EQ(persons.PathIndex, 1);
  WalkAllLegs();
  EXPECT_EQ(static_cast<int32_t>(shell.walks.size()), scene.diamond.WaypointCount());
  EXPECT_EQ(shell.walks.back(), (IntPoint{15 * 32 + 16, 5 * 32 + 16}));
}

TEST_F(WalkRequestTest, ReachabilityByModeSceneAndId) {
  const int32_t slot = persons.FindOrAddMan(8);
  Tqo_Man* other = persons.GetMan(slot);
  ASSERT_NE(other, nullptr);
  other->SceneId = 1;
  Place(100, 100);
  other->X = 280;  // tile cell 17, scene cell 14
  other->Y = 100;
  EXPECT_TRUE(persons.CanReach(8));
  EXPECT_FALSE(persons.CanReach(9));  // not in the scene
  for (int32_t r = 0; r < 200; ++r) scene.walls.insert({15, r});
  EXPECT_FALSE(persons.CanReach(8));
  scene.mode = smSceneMap;  // on 20-pixel cells the wall in column 15 lies beyond the other person
  EXPECT_TRUE(persons.CanReach(8));
  scene.mode = smBattle;
  EXPECT_FALSE(persons.CanReach(8));
  scene.mode = smSceneMap;
  other->SceneId = 2;
  EXPECT_FALSE(persons.CanReachMan(*other));
}

// The world stage as the program makes it: a click routed to the actor services walks the own person and
// tells the server through the stage controller's throttle (message 6 at most once per 600 ms); the own
// person's stop sends its stopping point (7/1).
TEST(WalkMessages, ClicksAndTheStopReachTheLinkInTheWorldStage) {
  StageHarness h;
  Tqo_StageCtrl& s = *h.stage;
  // The world starts in tile-map mode: a free tile map of 10 x 5 tiles to walk on, in the archive the
  // drawer opens when the world is made.
  TileMapFixture ground;
  ground.Resize(10, 5);
  h.root.Write("pic/MapMrg5.mrg", MakeMrgArchive({{"1", ground.Packed()}}));
  s.LeaveStage();
  s.NextStage = Tqo_StageCtrl::kWorldStage;
  s.LeaveStage();
  h.TakeQueued();
  ASSERT_NE(qo_ManManager, nullptr);
  ASSERT_NE(ActorServices, nullptr);
  ASSERT_NE(Lir_Draw, nullptr);
  Lir_Draw->LoadMap("1");
  ASSERT_EQ(Lir_Draw->Width, 10);
  qo_Role->SetOwnId(7);
  Tqo_Man* own = qo_ManManager->EnterScene(100, 200);
  ASSERT_NE(own, nullptr);
  h.TakeQueued();
  const auto hex = [](std::initializer_list<uint16_t> words) {
    std::string bytes;
    for (uint16_t w : words) bytes += Tqo_MsgSender::WordToBytes(w);
    return ToHex(bytes);
  };

  ActorServices->WalkTo(300, 200);
  std::vector<std::string> sent = h.TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 2), "06");
  EXPECT_EQ(sent[0].substr(3, 23), hex({100, 200, 300, 200}));

  h.Tick(100);
  const IntPoint from{own->X, own->Y};
  ActorServices->WalkTo(310, 210);
  EXPECT_TRUE(h.TakeQueued().empty());  // held: the last went out 100 ms ago
  h.Tick(500);
  EXPECT_TRUE(h.TakeQueued().empty());
  // The held target goes out from where the own person stands when the tick's pump runs (before the
  // persons' step of that tick).
  const IntPoint before{own->X, own->Y};
  h.Tick(20);
  sent = h.TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(3, 11), hex({static_cast<uint16_t>(before.x), static_cast<uint16_t>(before.y)}));
  EXPECT_EQ(sent[0].substr(15, 11), hex({310, 210}));
  EXPECT_GT(own->X, from.x);  // the own person walked meanwhile

  own->StopAtCurrentPosition();
  sent = h.TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 20), "07 01 " +
                                       hex({static_cast<uint16_t>(own->X), static_cast<uint16_t>(own->Y)}) +
                                       " 0" + std::to_string(own->Facing));
}

}  // namespace

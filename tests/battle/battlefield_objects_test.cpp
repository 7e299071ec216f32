// Battlefield objects of war kind 8: objects made from the elements of a scene map written by the
// fixture writer, their fixed and own-cell rectangles on the grid, the marks of the pointer and the range
// display, and the object an NPC takes as its target.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "battle/battle_director.h"
#include "battle/battlefield_objects.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "common/random_numbers.h"
#include "scene/scene_map.h"
#include "support/battle_field_fixture.h"
#include "support/scene_map_writer.h"
#include "support/scoped_global.h"

namespace {

using BfoCell = std::pair<int32_t, int32_t>;  // (row, column)

constexpr int32_t kBfoFieldWidth = 2400;
constexpr int32_t kBfoFieldHeight = 1600;  // cells 0..100
constexpr int32_t kBfoLast = 100;

NpcRecord BfoNpc(uint16_t id, int32_t maxLife) {
  NpcRecord r{};
  r.id = id;
  r.maxLife = maxLife;
  return r;
}

// A scene element whose foot point (its picture's top-left corner moved by the offsets the element's
// kind gives) is the centre of the cell, on the field of the tests.
SceneMapElementFixture BfoElement(const std::string& name, BfoCell cell, int32_t offsetX, int32_t offsetY,
                                  uint16_t w, uint16_t h) {
  const auto [row, column] = cell;
  const int32_t footX = kBfoFieldWidth / 2 - 96 + 48 * (column - row) + 48;
  const int32_t footY = -kBfoFieldHeight / 2 + 16 * (column + row) + 16;
  SceneMapElementFixture e;
  e.pictureName = name;
  e.x = static_cast<uint16_t>(footX - offsetX);
  e.y = static_cast<uint16_t>(footY - offsetY);
  e.frameWidth = w;
  e.frameHeight = h;
  return e;
}

// A fresh battle of war kind 8 on an open field whose scene map holds the elements.
class BattlefieldObjectsTest : public ::testing::Test {
 protected:
  void SetUpField(int32_t battleId, const std::vector<SceneMapElementFixture>& elements) {
    SceneMapFixture map;
    map.mapWidth = 4000;
    map.mapHeight = 2000;
    map.layers[1] = elements;  // the upright layer 3
    root_.Dir().Write("dat/WSG.dat", MakeMrgArchive({{"2001", map.Bytes()}}));
    handle_ = std::make_unique<TVO_SceneHandle>();
    handle_->LoadScene("2001");
    VO_SceneHandle = handle_.get();
    fight_ = std::make_unique<TQM_Fight>();
    LayBattleField(*fight_, kBfoLast);
    fight_->FieldWidth = kBfoFieldWidth;
    fight_->FieldHeight = kBfoFieldHeight;
    // The view moves the elements and the cells alike.
    fight_->ViewX = 37;
    fight_->ViewY = -20;
    fight_->WarKind = 8;
    fight_->BattleId = battleId;
  }
  void TearDown() override {
    fight_.reset();
    VO_SceneHandle = savedHandle_;
  }

  std::set<BfoCell> BlockedCells() const {
    std::set<BfoCell> cells;
    for (int32_t y = 0; y <= kBfoLast; ++y)
      for (int32_t x = 0; x <= kBfoLast; ++x)
        if (fight_->OccupancyAt(y, x).StepCost == 99) cells.insert({y, x});
    return cells;
  }
  static std::set<BfoCell> Rect(int32_t top, int32_t bottom, int32_t left, int32_t right) {
    std::set<BfoCell> cells;
    for (int32_t y = top; y <= bottom; ++y)
      for (int32_t x = left; x <= right; ++x) cells.insert({y, x});
    return cells;
  }
  const BattlefieldObject& Object(int32_t i) const {
    return fight_->BattlefieldObjects[static_cast<size_t>(i)];
  }

  SceneResourceRoot root_;
  ScopedNpcDefinitions npcs_{{BfoNpc(50021, 300), BfoNpc(50022, 80), BfoNpc(50023, 90), BfoNpc(50024, 500)}};
  TVO_SceneHandle* savedHandle_ = VO_SceneHandle;
  std::unique_ptr<TVO_SceneHandle> handle_;
  std::unique_ptr<TQM_Fight> fight_;
  // The director's live surroundings read the elements of the scene map in memory.
  TQM director_;
  ScopedGlobal<TFightSurroundings> around_{FightSurroundings, &director_.LiveSurroundings()};
};

}  // namespace

TEST_F(BattlefieldObjectsTest, SceneElementsOfObjectKindsBecomeObjectsOnTheirCells) {
  SetUpField(990200, {
                         BfoElement("SmpTree", {50, 50}, 0, 0, 40, 40),  // no number: no object
                         BfoElement("205", {40, 45}, 50, 105, 113, 140),
                         BfoElement("201", {25, 50}, 50, 37, 101, 60),
                         BfoElement("1107", {30, 31}, 40, 47, 101, 90),  // kind 107 by its last three digits
                         BfoElement("", {50, 50}, 0, 0, 0, 0),
                         BfoElement("101", {70, 70}, -6, -15, 0, 0),
                         BfoElement("150", {70, 75}, -6, -15, 0, 0),
                         BfoElement("300", {70, 80}, -6, -15, 0, 0),
                         BfoElement("203", {60, 60}, 0, 0, 12, 15),
                     });
  SetupBattlefieldObjects(*fight_);

  EXPECT_EQ(fight_->BattlefieldObjectCount, 9);
  for (int32_t skipped : {0, 4, 7}) EXPECT_EQ(Object(skipped).InUse, 0) << skipped;
  struct Want {
    int32_t i, elementKind;
    uint16_t kind;
    int32_t offsetX, offsetY, anchorRow, anchorColumn, rows, columns;
  } wants[] = {
      {1, 205, 50022, 50, 105, 40, 45, 1, 1}, {2, 201, 50023, 50, 37, 25, 50, 1, 1},
      {3, 107, 50021, 40, 47, 30, 31, 3, 2},  {5, 101, 50024, -6, -15, 44, 44, 2, 3},
      {6, 150, 0, -6, -15, 70, 75, 0, 0},     {8, 203, 50022, 0, 0, 60, 60, 1, 1},
  };
  for (const Want& w : wants) {
    const BattlefieldObject& o = Object(w.i);
    SCOPED_TRACE(w.i);
    EXPECT_EQ(o.InUse, 1);
    EXPECT_EQ(o.ElementKind, w.elementKind);
    EXPECT_EQ(o.Kind, w.kind);
    EXPECT_EQ(o.ObjectId, 200000000 + 100000 * w.i + w.kind);
    EXPECT_EQ(o.DefIndex, NpcIndexOfId[w.kind]);
    EXPECT_EQ(o.OffsetX, w.offsetX);
    EXPECT_EQ(o.OffsetY, w.offsetY);
    EXPECT_EQ(std::make_pair(o.AnchorRow, o.AnchorColumn), std::make_pair(w.anchorRow, w.anchorColumn));
    EXPECT_EQ(std::make_pair(o.Rows, o.Columns), std::make_pair(w.rows, w.columns));
  }
  EXPECT_EQ(Object(1).DefIndex, 2);

  std::set<BfoCell> expected = {{40, 45}, {25, 50}, {60, 60}};
  expected.merge(Rect(28, 30, 30, 31));
  expected.merge(Rect(43, 44, 42, 44));
  EXPECT_EQ(BlockedCells(), expected);
  EXPECT_EQ(BattlefieldObjectAt(*fight_, 29, 30), 3);
  EXPECT_EQ(BattlefieldObjectAt(*fight_, 70, 75), -1);  // kind 150 has no cells of its own
}

TEST_F(BattlefieldObjectsTest, RectanglesOfWallsAndGatesDependOnTheMap) {
  struct Case {
    int32_t battleId;
    const char* name;
    BfoCell foot;
    std::set<BfoCell> cells;
  };
  const Case cases[] = {
      // The gate of battle 990000 stands in the lower wall when its element is below row 26.
      {990000, "107", {30, 25}, Rect(38, 40, 31, 32)},
      {990000, "107", {26, 30}, Rect(18, 20, 31, 32)},
      {990000, "104", {50, 50}, Rect(23, 23, 29, 31)},
      {990100, "101", {50, 50}, {}},
      {990100, "106", {50, 50}, Rect(24, 25, 36, 37)},
      {990200, "106", {50, 50}, Rect(53, 54, 51, 52)},
      {990300, "105", {50, 50}, {}},
      // An own-cell rectangle on the first row reaches past the grid: its cells on the grid block.
      {990100, "107", {0, 60}, Rect(0, 0, 59, 60)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.battleId) + " " + c.name);
    // Kind 107 of width 36 has its foot 8 pixels right; the others of width 0, 6 pixels left.
    const bool gate = std::string(c.name) == "107";
    SetUpField(c.battleId, {BfoElement(c.name, c.foot, gate ? 8 : -6, gate ? -43 : -15, gate ? 36 : 0, 0),
                            BfoElement("205", {70, 70}, -6, -35, 0, 0)});
    SetupBattlefieldObjects(*fight_);
    std::set<BfoCell> expected = c.cells;
    expected.insert({70, 70});  // the element after it is set up too
    EXPECT_EQ(BlockedCells(), expected);
    EXPECT_EQ(Object(0).InUse, 1);
    for (int32_t y = 0; y <= kBfoLast; ++y) {
      for (int32_t x = 0; x <= kBfoLast; ++x) {
        if (c.cells.count({y, x}) == 0 && BfoCell{y, x} != BfoCell{70, 70}) {
          ASSERT_EQ(BattlefieldObjectAt(*fight_, y, x), -1) << y << "," << x;
        }
      }
    }
  }
}

TEST_F(BattlefieldObjectsTest, PlacingBlocksCellsUnlessTheObjectIsDestroyed) {
  SetUpField(990200, {});
  fight_->OccupancyAt(5, 5).StepCost = 1;
  BattlefieldObject& o = fight_->BattlefieldObjects[7];
  o.State = 2;
  PlaceBattlefieldObject(*fight_, 7, 6, 6, 2, 2);
  EXPECT_EQ(std::make_pair(o.AnchorRow, o.AnchorColumn), std::make_pair(6, 6));
  EXPECT_EQ(std::make_pair(o.Rows, o.Columns), std::make_pair(2, 2));
  EXPECT_TRUE(BlockedCells().empty());
  o.State = 1;
  PlaceBattlefieldObject(*fight_, 7, 6, 6, 2, 1);  // two columns of one row
  EXPECT_EQ(BlockedCells(), Rect(6, 6, 5, 6));
  // Without an object only the cells block.
  PlaceBattlefieldObject(*fight_, -1, 9, 9, 1, 1);
  EXPECT_EQ(BlockedCells().count({9, 9}), 1u);
  EXPECT_EQ(o.AnchorRow, 6);
}

TEST_F(BattlefieldObjectsTest, PointerAndRangeMarksFindTheLastObjectOnTheCell) {
  SetUpField(990200, {});
  fight_->BattlefieldObjectCount = 3;
  for (int32_t i : {0, 1, 2}) fight_->BattlefieldObjects[static_cast<size_t>(i)].InUse = 1;
  PlaceBattlefieldObject(*fight_, 0, 10, 10, 3, 3);  // rows and columns 8..10
  PlaceBattlefieldObject(*fight_, 1, 10, 10, 1, 1);  // on top of object 0 at (10, 10)
  PlaceBattlefieldObject(*fight_, 2, 20, 20, 1, 1);
  fight_->BattlefieldObjects[2].Side = 1;  // the own side
  fight_->CampOne[0].Side = 1;
  EXPECT_EQ(BattlefieldObjectAt(*fight_, 10, 10), 1);
  EXPECT_EQ(BattlefieldObjectAt(*fight_, 8, 9), 0);
  EXPECT_EQ(BattlefieldObjectAt(*fight_, 7, 9), -1);

  fight_->CursorCellY = 9;
  fight_->CursorCellX = 8;
  MarkHoveredBattlefieldObjects(*fight_);
  EXPECT_EQ(Object(0).Hovered, 1);
  EXPECT_EQ(Object(1).Hovered, 0);

  fight_->Selection[1] = 3;  // an attack command
  for (BfoCell cell : {BfoCell{10, 10}, BfoCell{8, 8}, BfoCell{20, 20}})
    fight_->CellAt(cell.first, cell.second).AttackMark = 1;
  MarkBattlefieldObjectInRange(*fight_, 10, 10);
  MarkBattlefieldObjectInRange(*fight_, 9, 9);    // no attack mark
  MarkBattlefieldObjectInRange(*fight_, 20, 20);  // an own object
  EXPECT_EQ(Object(1).InReach, 1);
  EXPECT_EQ(Object(0).InReach, 0);
  EXPECT_EQ(Object(2).InReach, 0);
  fight_->CampOne[0].ActionKind = 2;  // an action running takes every reach mark away
  MarkBattlefieldObjectInRange(*fight_, 8, 8);
  EXPECT_EQ(Object(1).InReach, 0);

  fight_->CellAt(8, 8).ZoneMark = 1;
  fight_->CellAt(20, 20).ZoneMark = 1;
  MarkBattlefieldObjectInArea(*fight_, 8, 8);
  MarkBattlefieldObjectInArea(*fight_, 20, 20);
  MarkBattlefieldObjectInArea(*fight_, 10, 10);  // no zone mark
  EXPECT_EQ(Object(0).InArea, 1);
  EXPECT_EQ(Object(1).InArea, 0);
  EXPECT_EQ(Object(2).InArea, 0);

  // Outside war kind 8 the marks are left alone and no object is found.
  fight_->WarKind = 5;
  ClearBattlefieldObjectAreaMarks(*fight_);
  fight_->CursorCellY = 30;
  MarkHoveredBattlefieldObjects(*fight_);
  EXPECT_EQ(Object(0).InArea, 1);
  EXPECT_EQ(Object(0).Hovered, 1);
  EXPECT_EQ(BattlefieldObjectAt(*fight_, 10, 10), -1);
  fight_->WarKind = 8;
  ClearBattlefieldObjectAreaMarks(*fight_);
  EXPECT_EQ(Object(0).InArea, 0);
}

TEST_F(BattlefieldObjectsTest, NpcTargetsTheNearestEnemyObjectWithinSightAndChaseRange) {
  SetUpField(990200, {});
  Human& npc = fight_->CampTwo[4];
  npc.Side = 2;
  npc.CellY = 50;
  npc.CellX = 50;
  npc.TargetIndex = -1;
  npc.AiCopy[0] = 8;   // sight
  npc.AiCopy[8] = 1;   // targeting on
  npc.AiCopy[10] = 6;  // chase range
  // Distance 5 twice (the later wins), own side and destroyed ones nearer, one beyond sight.
  const struct {
    int32_t row, column;
    uint8_t side, state;
  } objects[] = {{53, 52, 1, 0}, {50, 55, 3, 0}, {50, 51, 2, 0}, {51, 50, 1, 2}, {59, 50, 1, 0}};
  fight_->BattlefieldObjectCount = 5;
  for (size_t i = 0; i < 5; ++i) {
    BattlefieldObject& o = fight_->BattlefieldObjects[i];
    o = {.InUse = 1,
         .AnchorRow = objects[i].row,
         .AnchorColumn = objects[i].column,
         .State = objects[i].state,
         .Side = objects[i].side};
  }
  int32_t d = 0;
  EXPECT_EQ(NearestEnemyBattlefieldObject(*fight_, 4, d), 1);
  EXPECT_EQ(d, 5);
  EXPECT_EQ(npc.TargetKind, 4);

  npc.TargetKind = 1;
  npc.AiCopy[10] = 4;  // the object is beyond the chase range
  EXPECT_EQ(NearestEnemyBattlefieldObject(*fight_, 4, d), -1);
  npc.AiCopy[10] = 6;
  npc.AiCopy[8] = 0;
  EXPECT_EQ(NearestEnemyBattlefieldObject(*fight_, 4, d), -1);
  EXPECT_EQ(npc.TargetKind, 1);
  npc.AiCopy[8] = 1;

  // Nothing in sight: the object aimed at before (out of sight) is kept eight times in nine.
  npc.AiCopy[0] = 2;
  npc.AiCopy[10] = 2;
  npc.TargetIndex = 4;
  npc.TargetKind = 4;
  const uint32_t savedSeed = RandSeed;
  RandSeed = 20261214;
  int32_t kept = 0;
  for (int32_t k = 0; k < 900; ++k) {
    const int32_t got = NearestEnemyBattlefieldObject(*fight_, 4, d);
    ASSERT_TRUE(got == 4 || got == -1);
    kept += got == 4 ? 1 : 0;
    EXPECT_EQ(d, 2);
  }
  RandSeed = savedSeed;
  EXPECT_GT(kept, 760);
  EXPECT_LT(kept, 840);

  // A destroyed target is dropped.
  fight_->BattlefieldObjects[4].State = 2;
  EXPECT_EQ(NearestEnemyBattlefieldObject(*fight_, 4, d), -1);
  EXPECT_EQ(npc.TargetIndex, -1);
  // A target index outside the objects is no target.
  npc.TargetIndex = 300;
  EXPECT_EQ(NearestEnemyBattlefieldObject(*fight_, 4, d), -1);
  EXPECT_EQ(npc.TargetIndex, 300);
}

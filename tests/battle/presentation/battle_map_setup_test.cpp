// The battle map set-up: the scene and zone each kind and number choose, the ground copied with the
// view's height deciding the grid, the zones a number cannot name, the kinds' changes to the patch cells
// (side swaps, the siege rows, kind 8's battle 990300, the marks by side-marking mode, at random from the
// battle's shared table, and the guaranteed marks), and the special scripted battles that read only their
// ground.
#include "battle/presentation/battle_map_setup.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "scene/scene_map.h"
#include "support/battle_file_writer.h"
#include "support/error_log_capture.h"
#include "support/mrg_writer.h"
#include "support/null_fight_surroundings.h"
#include "support/scene_map_writer.h"
#include "support/scoped_global.h"

namespace {

TEST(BattleMapSetUp, EachKindAndNumberChooseTheirSceneAndZone) {
  struct Case {
    uint8_t kind;
    int32_t number;
    std::optional<TBattleSceneChoice> choice;
  };
  const Case cases[] = {
      {9, 10350, TBattleSceneChoice{"g11350", 0}},  // map mode 3, thousands 10
      {4, 20350, TBattleSceneChoice{"g20350", 0}},  // map mode 3
      {4, 12245, TBattleSceneChoice{"g12045", 0}},  // map mode 2
      {9, 12145, TBattleSceneChoice{"g12145", 0}},  // any other map mode
      {12, 9602, TBattleSceneChoice{"9602", std::nullopt}},
      {12, 123405, TBattleSceneChoice{"1234", 5}},
      {1, 123415, TBattleSceneChoice{"1234", 15}},  // a zone no scene has
      {5, 9608, TBattleSceneChoice{"9608", 0}},
      {11, 9601, TBattleSceneChoice{"9601", std::nullopt}},
      {13, 9603, TBattleSceneChoice{"9603", std::nullopt}},
      {13, 45600, TBattleSceneChoice{"456", 0}},
      {2, 123405, std::nullopt},
      {16, 123405, std::nullopt},
      {28, 123405, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.kind} << " " << c.number);
    const std::optional<TBattleSceneChoice> got = ChooseBattleScene(c.kind, c.number);
    ASSERT_EQ(got.has_value(), c.choice.has_value());
    if (!got) continue;
    EXPECT_EQ(got->SceneName, c.choice->SceneName);
    EXPECT_EQ(got->Zone, c.choice->Zone);
  }
}

// Scenes "1234" and "8191": zone 1 of the first and zone 0 of the second span (0, 0) .. (300, 60), so
// the view is 400 x 160 and the grid runs to 10; their 4 x 4 cells hold their index as ground and the
// mark 2, but cell 4 (scene cell (1, 0)) the mark 1.
struct MapSetUpFixture : ::testing::Test {
  SceneResourceRoot root;
  std::unique_ptr<TVO_SceneHandle> scene;
  std::unique_ptr<TQM_Fight> fight = std::make_unique<TQM_Fight>();
  void SetUp() override {
    SceneMapZoneFixture zone{.firstX = 0, .firstY = 0, .secondX = 300, .secondY = 60, .side = 4};
    for (uint8_t k = 0; k < 16; ++k) zone.cells.insert(zone.cells.end(), {k, 0, uint8_t(k == 4 ? 1 : 2), 0});
    SceneMapFixture map = LeastSceneMap();
    map.groundName = "1234";
    map.zones = {{.side = 2}, zone};
    SceneMapFixture other = LeastSceneMap();
    other.groundName = "8191";
    other.zones = {zone};
    root.Dir().Write("dat/WSG.dat", MakeMrgArchive({{"1234", map.Bytes()}, {"8191", other.Bytes()}}));
    scene = std::make_unique<TVO_SceneHandle>();
  }
};

TEST_F(MapSetUpFixture, AMapBattleTakesItsZoneTransposedOnAGridOfTheViewsHeight) {
  ScopedGlobal<TVO_SceneHandle> slot(VO_SceneHandle, scene.get());
  fight->WarKind = 12;
  fight->BattleId = 123401;
  fight->OccupancyAt(8, 9).InField = 5;  // inside the grid, beyond the zone: cleared
  uint8_t zone = 7;
  const auto view = SetupMapFromScene(*fight, zone);
  ASSERT_TRUE(view.has_value());
  EXPECT_EQ(zone, 1);
  EXPECT_EQ(fight->FieldWidth, 400);
  EXPECT_EQ(fight->FieldHeight, 160);
  EXPECT_EQ(fight->GroundOffsetX, 0);
  EXPECT_EQ(fight->GridSize, 10);
  EXPECT_EQ(fight->OccupancyAt(1, 2).InField, 2 * 4 + 1);
  EXPECT_EQ(fight->OccupancyAt(2, 1).InField, 1 * 4 + 2);
  EXPECT_EQ(fight->OccupancyAt(0, 1).EscapeCell, 1);
  EXPECT_EQ(fight->OccupancyAt(8, 9).InField, 0);

  // Kind 14's battle 819100 has a view 30 larger each way, and its grid follows the taller view.
  fight->WarKind = 14;
  fight->BattleId = 819100;
  ASSERT_TRUE(SetupMapFromScene(*fight, zone).has_value());
  EXPECT_EQ(zone, 0);
  EXPECT_EQ(fight->FieldWidth, 430);
  EXPECT_EQ(fight->FieldHeight, 190);
  EXPECT_EQ(fight->GridSize, 11);
}

// A ground of 101 x 101 cells (the zone spans (0, 0) .. (3000, 1500): a view of 3100 x 1600, the grid to
// 100) under every scene name the cases choose (a name shorter than four characters is looked up with
// leading zeros), with known cells given in battle cells (j, k): the siege
// rows 20 and 93 with sides inside and outside their gates, a marked side cell (40, 60) off them, kind 8's
// rows 26, 27 and 43, the cells (19, 31) and (31, 19) of the start lines of kinds 4 and 9 with ten more
// side cells on each line's first columns or rows, kind 20's row 90, and a cell of mark 2. Four cells carry
// mark 1. A director's random table whose diagonal byte is its row, so a draw is (index + cursor) mod 256
// mod n.
struct PatchCellFixture : ::testing::Test {
  struct GroundCell {
    int32_t j, k;
    uint8_t ground, side, mark;
  };
  static constexpr uint8_t kSide = 101;
  static std::vector<GroundCell> KnownCells() {
    std::vector<GroundCell> cells = {
        {20, 50, 1, 1, 0}, {20, 55, 1, 1, 0}, {20, 56, 1, 0, 0}, {20, 60, 1, 2, 0}, {20, 70, 1, 2, 0},
        {93, 50, 1, 2, 0}, {93, 60, 1, 1, 0}, {93, 76, 1, 1, 0}, {40, 60, 1, 1, 1}, {26, 10, 1, 0, 0},
        {43, 10, 1, 0, 0}, {43, 45, 1, 0, 0}, {27, 31, 0, 0, 0}, {27, 34, 0, 0, 0}, {19, 31, 1, 1, 1},
        {31, 19, 1, 2, 1}, {90, 73, 1, 0, 1}, {90, 74, 1, 0, 0}, {50, 50, 1, 0, 2},
    };
    for (int32_t n = 0; n < 10; ++n) {
      cells.push_back({n, 31, 1, 1, 0});
      cells.push_back({31, n, 1, 2, 0});
    }
    return cells;
  }
  class DiagonalTable : public TNullFightSurroundings {
   public:
    uint8_t RandomTableByte(int32_t row, int32_t /*column*/) override { return static_cast<uint8_t>(row); }
  };

  SceneResourceRoot root;
  std::unique_ptr<TVO_SceneHandle> scene;
  std::unique_ptr<TQM_Fight> fight = std::make_unique<TQM_Fight>();
  DiagonalTable table;
  ScopedGlobal<TFightSurroundings> tableSlot{FightSurroundings, &table};

  void SetUp() override {
    SceneMapZoneFixture zone{.firstX = 0, .firstY = 0, .secondX = 3000, .secondY = 1500, .side = kSide};
    zone.cells.assign(size_t{kSide} * kSide * 4, 0);
    // Battle cell (j, k) is scene cell (k, j).
    for (const GroundCell& c : KnownCells()) {
      const size_t at = (size_t(c.k) * kSide + size_t(c.j)) * 4;
      zone.cells[at] = c.ground;
      zone.cells[at + 1] = c.side;
      zone.cells[at + 2] = c.mark;
    }
    std::vector<MrgFixtureEntry> maps;
    for (const char* name : {"4321", "9601", "9903", "0g45", "g1045", "g20350"}) {
      SceneMapFixture map = LeastSceneMap();
      map.groundName = name;
      map.zones = {zone};
      maps.push_back({name, map.Bytes()});
    }
    root.Dir().Write("dat/WSG.dat", MakeMrgArchive(maps));
    scene = std::make_unique<TVO_SceneHandle>();
  }
};

TEST_F(PatchCellFixture, EachKindChangesItsPatchCells) {
  using Cell = GroundCell;
  struct Case {
    const char* name;
    uint8_t kind;
    int32_t number;
    uint8_t markingMode;
    int32_t cursor;
    std::vector<Cell> expected;
  };
  const Case cases[] = {
      // The siege rows swap their sides, keep them in the gates and mark the gates; a cell off the rows
      // and a cell without a side stay.
      {"siege kind 11",
       11,
       4321,
       0,
       0,
       {{20, 50, 1, 0, 0},
        {20, 55, 1, 2, 1},
        {20, 56, 1, 0, 0},
        {20, 60, 1, 0, 1},
        {20, 70, 1, 0, 0},
        {93, 50, 1, 0, 0},
        {93, 60, 1, 2, 1},
        {93, 76, 1, 0, 0},
        {40, 60, 1, 1, 1}}},
      // Kind 13 is left three marked patch cells: its rows are taken from the scene again, every side cell
      // marked (the swap and the gates undone).
      {"kind 13, three marks",
       13,
       432100,
       0,
       0,
       {{20, 50, 1, 1, 1},
        {20, 55, 1, 1, 1},
        {20, 56, 1, 0, 0},
        {20, 60, 1, 2, 1},
        {20, 70, 1, 2, 1},
        {93, 50, 1, 2, 1},
        {93, 76, 1, 1, 1},
        {40, 60, 1, 1, 1}}},
      // Kind 12 on a headquarters map: every cell is a patch cell, so the sides swap everywhere.
      {"kind 12 on 9601",
       12,
       9601,
       0,
       0,
       {{20, 55, 1, 2, 1}, {20, 70, 1, 0, 0}, {40, 60, 1, 2, 1}, {31, 19, 1, 1, 1}}},
      {"kind 7",
       7,
       432100,
       0,
       0,
       {{20, 50, 1, 2, 0}, {20, 60, 1, 1, 0}, {20, 56, 1, 0, 0}, {40, 60, 1, 2, 1}}},
      {"kind 8 on 990300",
       8,
       990300,
       0,
       0,
       {{26, 10, 0, 0, 0},
        {43, 10, 0, 0, 0},
        {43, 45, 1, 0, 0},
        {27, 31, 1, 0, 0},
        {27, 34, 1, 2, 0},
        {20, 50, 1, 1, 0}}},
      {"kind 8 elsewhere", 8, 432100, 0, 0, {{26, 10, 1, 0, 0}, {27, 31, 0, 0, 0}, {27, 34, 0, 0, 0}}},
      // Kind 4 in map mode 2: the start lines are columns 17 and 31 (thousands digit 0) or rows 17 and 31
      // (1); the line's cell (19, 31) or (31, 19) loses its ground and the lines' side cells are marked.
      {"kind 4, columns",
       4,
       245,
       0,
       0,
       {{19, 31, 0, 1, 1}, {31, 19, 1, 2, 1}, {0, 31, 1, 1, 1}, {31, 0, 1, 2, 0}, {40, 60, 1, 1, 1}}},
      {"kind 4, rows",
       4,
       1245,
       1,
       0,
       {{31, 19, 0, 2, 1}, {19, 31, 1, 1, 1}, {31, 0, 1, 2, 1}, {0, 31, 1, 1, 0}}},
      // Kind 9 marks below mode 2 only, and draws no marks.
      {"kind 9, mode 2", 9, 245, 2, 0, {{19, 31, 0, 1, 1}, {0, 31, 1, 1, 0}}},
      // Kind 20 clears its marks 1 and marks (90, 74) .. (90, 81).
      {"kind 20",
       20,
       432100,
       0,
       0,
       {{90, 73, 1, 0, 0}, {90, 74, 1, 0, 1}, {90, 81, 0, 0, 1}, {40, 60, 1, 1, 0}, {50, 50, 1, 0, 2}}},
      // Random marks from the shared table: index j + 2k, with the battle's cursor.
      {"kind 21, cursor 0",
       21,
       432100,
       2,
       0,
       {{40, 60, 1, 1, 0}, {19, 31, 1, 1, 1}, {31, 19, 1, 2, 1}, {50, 50, 1, 0, 0}, {20, 55, 1, 1, 0}}},
      {"kind 21, cursor 1",
       21,
       432100,
       2,
       1,
       {{40, 60, 1, 1, 1}, {19, 31, 1, 1, 0}, {31, 19, 1, 2, 0}, {50, 50, 1, 0, 1}}},
      // Kind 4 on a whole field (map mode 3) draws 0 to 2 for every side cell, a 2 taken as 0.
      {"kind 4, drawn marks",
       4,
       20350,
       2,
       0,
       {{20, 55, 1, 1, 1}, {20, 60, 1, 2, 0}, {93, 60, 1, 1, 0}, {20, 70, 1, 2, 1}, {20, 56, 1, 0, 0}}},
      // Kind 14 is left exactly four marks: every side cell is marked.
      {"kind 14, four marks",
       14,
       432100,
       0,
       0,
       {{20, 50, 1, 1, 1}, {93, 76, 1, 1, 1}, {50, 50, 1, 0, 2}, {26, 10, 1, 0, 0}}},
  };
  ScopedGlobal<TVO_SceneHandle> slot(VO_SceneHandle, scene.get());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fight = std::make_unique<TQM_Fight>();
    fight->WarKind = c.kind;
    fight->BattleId = c.number;
    fight->SceneByte = c.markingMode;
    fight->RandomCursor = c.cursor;
    uint8_t zone = 0;
    ASSERT_TRUE(SetupMapFromScene(*fight, zone).has_value());
    ASSERT_EQ(fight->GridSize, 100);
    for (const Cell& e : c.expected) {
      const Occupancy& got = fight->OccupancyAt(e.j, e.k);
      EXPECT_EQ(got.InField, e.ground) << e.j << "," << e.k;
      EXPECT_EQ(got.StartSide, e.side) << e.j << "," << e.k;
      EXPECT_EQ(got.EscapeCell, e.mark) << e.j << "," << e.k;
    }
  }
}

TEST_F(MapSetUpFixture, AZoneANumberCannotNameLoadsNoGround) {
  ScopedGlobal<TVO_SceneHandle> slot(VO_SceneHandle, scene.get());
  ErrorLogCapture log;
  fight->WarKind = 1;
  fight->BattleId = 123415;
  uint8_t zone = 0;
  EXPECT_FALSE(SetupMapFromScene(*fight, zone).has_value());
  EXPECT_NE(log.Text().find("zone 15 is none of the ten"), std::string::npos) << log.Text();
}

TEST_F(MapSetUpFixture, TheSpecialScriptedBattlesReadOnlyTheirGround) {
  ScopedGlobal<TVO_SceneHandle> slot(VO_SceneHandle, scene.get());
  WriteScriptedBattleArchives(root.Dir().Path(), {MakeScriptedBattle(19002, "1234", 1)});
  fight->WarKind = 3;
  fight->BattleId = 19002;
  fight->RuleByte = 9;
  uint8_t zone = 0;
  ASSERT_TRUE(LoadBattleMapGround(*fight, 1, zone).has_value());
  EXPECT_EQ(zone, 1);
  EXPECT_EQ(fight->RuleByte, 0);
  EXPECT_EQ(fight->StartNpcRecords[0].Number, 0);
  EXPECT_EQ(fight->StoryScript[0].Speaker, 0);
  // Without the special flag the whole battle file is read, with its rule byte; kinds 0, 2 and 16
  // load nothing.
  ASSERT_TRUE(LoadBattleMapGround(*fight, 0, zone).has_value());
  EXPECT_EQ(fight->StartNpcRecords[0].Number, kScriptedPlacements[0].npc);
  EXPECT_EQ(fight->RuleByte, kScriptedRuleByte);
  EXPECT_EQ(fight->GridSize, 4);
  for (const uint8_t kind : {uint8_t{0}, uint8_t{2}, uint8_t{16}}) {
    fight->WarKind = kind;
    EXPECT_FALSE(LoadBattleMapGround(*fight, 0, zone).has_value()) << int{kind};
  }
}

}  // namespace

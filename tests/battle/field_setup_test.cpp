// The field terrain: the cell-type setter, the scattered terrain of war kind 4, the fixed obstacles of
// particular maps and the start-cell rule.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/field_setup.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "platform/clock.h"
#include "support/null_fight_surroundings.h"
#include "support/scoped_global.h"

namespace {

// A director's random table with the same byte everywhere, so every draw is that byte mod n.
class FieldSetupTable : public TNullFightSurroundings {
 public:
  uint8_t RandomTableByte(int32_t /*row*/, int32_t /*column*/) override { return byte; }
  uint8_t byte = 0;
};

// The clock source is set before the battle state is made and cleared after the state is gone, so
// the state never outlives its clock. The table is declared before the slot that points to it;
// members are destroyed in reverse order, so the slot lets go of the table first.
class FieldSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClockSource(&clock_);
    fight_ = std::make_unique<TQM_Fight>();
  }
  void TearDown() override {
    fight_.reset();
    SetClockSource(nullptr);
  }
  // Every cell 0..size belongs to the field.
  void FieldSetupFillField(uint8_t size) {
    fight_->GridSize = size;
    for (int32_t y = 0; y <= size; ++y)
      for (int32_t x = 0; x <= size; ++x) fight_->OccupancyAt(y, x).InField = 1;
  }
  // Cells are addressed by row, then column. Terrain lives in the cell grid, while step cost,
  // start side and field membership live in the occupancy grid, so a test has to look at both.
  uint8_t TerrainAt(int32_t y, int32_t x) { return fight_->CellAt(y, x).TerrainType; }

  FakeClock clock_;
  FieldSetupTable table_;
  ScopedGlobal<TFightSurroundings> tableSlot_{FightSurroundings, &table_};
  std::unique_ptr<TQM_Fight> fight_;
};

// Type 1 costs 2 steps, types 2 to 7 and 9 cost 99 and so block the cell, type 8 changes the
// terrain alone, and type 0 changes nothing.
TEST_F(FieldSetupTest, CellTypeSetsTerrainAndStepCostButSparesStartCells) {
  struct Row {
    std::string name;
    int32_t type;
    uint8_t startSide;
    uint8_t terrain;
    uint8_t stepCost;
  };
  const Row rows[] = {
      {"rough ground", 1, 0, 1, 2},          {"first blocked type", 2, 0, 2, 99},
      {"last blocked type", 7, 0, 7, 99},    {"type 9 blocks", 9, 0, 9, 99},
      {"type 8 keeps the cost", 8, 0, 8, 5}, {"type 0 does nothing", 0, 0, 0, 5},
      {"start cell untouched", 1, 2, 0, 5},
  };
  for (const Row& row : rows) {
    fight_ = std::make_unique<TQM_Fight>();
    // The cost starts at 5, a value that no type sets, so an untouched cost can be told from a
    // written one.
    fight_->OccupancyAt(10, 12).StepCost = 5;
    fight_->OccupancyAt(10, 12).StartSide = row.startSide;
    SetCellType(*fight_, row.type, 3, 10, 12);
    EXPECT_EQ(TerrainAt(10, 12), row.terrain) << row.name;
    EXPECT_EQ(fight_->OccupancyAt(10, 12).StepCost, row.stepCost) << row.name;
  }
  // The state left from the last row is the one with the start cell, so its picture number stays 0
  // although 3 was passed.
  EXPECT_EQ(fight_->CellAt(10, 12).TerrainSubType, 0);
  SetCellType(*fight_, 1, 3, 10, 13);
  EXPECT_EQ(fight_->CellAt(10, 13).TerrainSubType, 3);
  // Computed cells off the grid are skipped, not written.
  EXPECT_NO_THROW(SetCellType(*fight_, 2, 0, 251, 10));
  // The two skipped cells lie on either side of the grid: row 251 is one past the last index, 250,
  // and column -1 is below the first.
  EXPECT_NO_THROW(SetCellType(*fight_, 2, 0, 10, -1));
}

TEST_F(FieldSetupTest, KindFourScattersBetweenTheLinesOnTheChosenRows) {
  // Byte 0: every cell passes the one-in-six draw and v is 1, rough ground of picture 0.
  struct Cell {
    int32_t along, across;  // b, a
    bool terrain;
  };
  // With byte 0 only the position decides. Rows 19, 20 and 21 are filled from column 19 to 29,
  // except in column 28, where the sum rule applies: 19 + 28 = 47 leaves 3 and is filled, while 20
  // + 28 = 48 leaves 0 and 21 + 28 = 49 leaves 1, and both stay bare.
  const Cell cells[] = {
      {19, 19, true},  {21, 29, true},  {20, 24, true},  {28, 19, true},  // on row 28: (y + x) mod 4 = 3
      {28, 20, false},                                                    // on row 28, (y + x) mod 4 = 0
      {19, 28, true},  {20, 28, false}, {21, 28, false},                  // column 28 follows the same rule
      {22, 24, false}, {27, 24, false},                                   // rows off the chosen ones
      {19, 18, false}, {19, 30, false},  // outside the strip between the lines
  };
  // The second axis swaps rows and columns, so the same cell list is checked mirrored. A new state
  // is made each time because terrain from the first pass would remain.
  for (uint8_t axis : {0, 1}) {
    fight_ = std::make_unique<TQM_Fight>();
    FieldSetupFillField(40);
    fight_->LineAxis = axis;
    // This cell and the next one lie on chosen row 20 between the lines and would get terrain
    // otherwise; only the cleared field mark and the start side keep them bare. Both must be set
    // before the setup runs.
    fight_->OccupancyAt(axis == 0 ? 20 : 25, axis == 0 ? 25 : 20).InField = 0;
    fight_->OccupancyAt(axis == 0 ? 20 : 26, axis == 0 ? 26 : 20).StartSide = 1;
    SetupFieldKind4(*fight_);
    for (const Cell& c : cells) {
      const int32_t y = axis == 0 ? c.along : c.across;
      const int32_t x = axis == 0 ? c.across : c.along;
      EXPECT_EQ(TerrainAt(y, x), c.terrain ? 1 : 0) << "axis " << int(axis) << " cell " << y << "," << x;
      if (c.terrain) {
        EXPECT_EQ(fight_->OccupancyAt(y, x).StepCost, 2);
      }
    }
    EXPECT_EQ(TerrainAt(axis == 0 ? 20 : 25, axis == 0 ? 25 : 20), 0) << "outside the field";
    EXPECT_EQ(TerrainAt(axis == 0 ? 20 : 26, axis == 0 ? 26 : 20), 0) << "start cell";
  }
}

TEST_F(FieldSetupTest, KindFourDrawPicksTheTerrainAndItsRows) {
  struct Row {
    std::string name;
    uint8_t byte;
    int32_t variant;
    uint8_t onRow19, onRow20, onRow21;  // terrain at column 24 (even) of rows 19, 20, 21
    uint8_t onRow20Odd;                 // terrain at column 25 of row 20
  };
  // Two draws decide a cell. Bytes 0, 12, 18 and 48 are multiples of six and pass the first, while
  // byte 1 leaves 1 and fails. The second draw plus one is v, so byte 12 gives 13 and 18 gives 19.
  // Variant 2 narrows v 19 to cells that are both on row 20 and in an even column: column 24 is
  // filled and column 25 stays bare.
  const Row rows[] = {
      {"draw 6 of 6 fails", 1, 0, 0, 0, 0, 0},
      {"v 9: terrain 3", 48, 0, 3, 3, 3, 3},
      {"v 13: terrain 9 off row 19", 12, 0, 0, 9, 9, 9},
      {"v 19: terrain 2 on rows 19 and 20", 18, 0, 2, 2, 0, 2},
      {"v 19, variant 2: row 20 and even columns", 18, 2, 0, 2, 0, 0},
      {"variant 3: nothing", 0, 3, 0, 0, 0, 0},
  };
  for (const Row& row : rows) {
    fight_ = std::make_unique<TQM_Fight>();
    FieldSetupFillField(40);
    table_.byte = row.byte;
    fight_->FieldVariant = row.variant;
    SetupFieldKind4(*fight_);
    EXPECT_EQ(TerrainAt(19, 24), row.onRow19) << row.name;
    EXPECT_EQ(TerrainAt(20, 24), row.onRow20) << row.name;
    EXPECT_EQ(TerrainAt(21, 24), row.onRow21) << row.name;
    EXPECT_EQ(TerrainAt(20, 25), row.onRow20Odd) << row.name;
  }
}

TEST_F(FieldSetupTest, KindFourStaysInsideTheGridAndTheGridSize) {
  // A grid size beyond the cell arrays is clipped to them.
  fight_->GridSize = 255;
  EXPECT_NO_THROW(SetupFieldKind4(*fight_));
  // A small field scatters nothing beyond its size.
  FieldSetupFillField(20);
  // Cell (21, 21) is marked as part of the field, so only the grid size of 20 can keep it bare.
  fight_->OccupancyAt(21, 21).InField = 1;
  SetupFieldKind4(*fight_);
  EXPECT_EQ(TerrainAt(19, 19), 1);
  EXPECT_EQ(TerrainAt(21, 21), 0);
}

// Kind 13 has its obstacles on battles 9601 to 9605, kind 14 on 1713400, and kind 20 whatever the
// battle number. The lists aren't shared: the cell of a kind 13 map stays free when the kind is
// 20.
TEST_F(FieldSetupTest, MapObstaclesBlockTheListedCellsOfTheirMaps) {
  struct Row {
    std::string name;
    uint8_t warKind;
    int32_t battleId;
    uint8_t gridSize;
    int32_t y, x;
    bool blocked;
  };
  const Row rows[] = {
      {"kind 13, first map", 13, 9601, 100, 20, 51, true},
      {"kind 13, last map, last cell", 13, 9605, 100, 90, 69, true},
      {"kind 13, other map", 13, 9606, 100, 20, 51, false},
      {"kind 20, any map", 20, 5, 100, 82, 53, true},
      {"kind 14, its map", 14, 1713400, 100, 88, 78, true},
      {"kind 14, other map", 14, 1713401, 100, 88, 78, false},
      {"kind 13 list on kind 20", 20, 9601, 100, 20, 51, false},
      {"beyond a small field", 13, 9601, 50, 20, 51, false},
  };
  for (const Row& row : rows) {
    fight_ = std::make_unique<TQM_Fight>();
    FieldSetupFillField(100);
    // The field is marked up to 100 first and the size set afterwards. With size 50, column 51 is
    // therefore still a field cell, and the size alone keeps the obstacle out.
    fight_->GridSize = row.gridSize;
    fight_->WarKind = row.warKind;
    fight_->BattleId = row.battleId;
    SetupMapObstacles(*fight_);
    EXPECT_EQ(fight_->OccupancyAt(row.y, row.x).StepCost, row.blocked ? 99 : 0) << row.name;
    // An obstacle blocks through its step cost of 99 and doesn't take the cell out of the field.
    EXPECT_EQ(fight_->OccupancyAt(row.y, row.x).InField, 1) << row.name;
  }
}

// In kinds 4 and 9 the start lines are 17 and 31, read as columns on axis 0 and as rows on axis 1.
// The terrain of kind 4 fills 19 to 29, which leaves one free line next to each start line.
// Variant 3 acts in opposite ways: it opens a cell off the lines in kind 4 and closes column 17 in
// kind 9. Siege kinds start on rows 20 and 93.
TEST_F(FieldSetupTest, StartCellsFollowKindAndLayout) {
  struct Row {
    std::string name;
    uint8_t warKind;
    uint8_t axis;
    int32_t variant;
    int32_t y, x;
    bool allowed;
  };
  const Row rows[] = {
      {"kind 1 anywhere", 1, 0, 0, 5, 5, true},
      {"kind 32 anywhere", 32, 0, 0, 5, 5, true},
      {"kind 0 nowhere", 0, 0, 0, 5, 5, false},
      {"kind 2 nowhere", 2, 0, 0, 5, 5, false},
      {"kind 28 nowhere", 28, 0, 0, 5, 5, false},
      {"kind 33 nowhere", 33, 0, 0, 5, 5, false},
      {"kind 4 column line", 4, 0, 0, 5, 17, true},
      {"kind 9 second column line", 9, 0, 0, 5, 31, true},
      {"kind 4 row is not the line", 4, 0, 0, 17, 5, false},
      {"kind 4 row line", 4, 1, 0, 31, 5, true},
      {"kind 4 variant 3 anywhere", 4, 0, 3, 5, 5, true},
      {"kind 9 variant 3 nowhere", 9, 0, 3, 5, 17, false},
      {"siege top row", 11, 0, 0, 20, 40, true},
      {"siege bottom row", 15, 0, 0, 93, 40, true},
      {"siege other row", 5, 0, 0, 21, 40, false},
  };
  // One state serves all rows, so each row sets every field that differs between them.
  for (const Row& row : rows) {
    fight_->WarKind = row.warKind;
    fight_->LineAxis = row.axis;
    fight_->FieldVariant = row.variant;
    EXPECT_EQ(StartCellAllowed(*fight_, row.y, row.x), row.allowed) << row.name;
  }
}

TEST_F(FieldSetupTest, StartPlacementsReachTheirCellsUpToTheFirstEmptyRecord) {
  fight_->StartNpcRecords[0] = {.Row = 3, .Column = 4, .Number = 5001, .Side = 2};
  fight_->StartNpcRecords[1] = {.Row = 151, .Column = 4, .Number = 5002, .Side = 2};  // off the start rows
  fight_->StartNpcRecords[2] = {.Row = 150, .Column = 150, .Number = 5003, .Side = 1};
  fight_->StartNpcRecords[4] = {.Row = 7, .Column = 7, .Number = 5004, .Side = 1};  // after the end mark
  // Record 1 lies outside the start rows and is passed over without ending the list. Record 3 was
  // never filled and ends it, so record 4 isn't applied. Cell 150 is still accepted and 151 is
  // not, although the cell grid itself goes further.
  ApplyStartNpcRecords(*fight_);
  EXPECT_EQ(fight_->CellAt(3, 4).StartNpc, 5001);
  EXPECT_EQ(fight_->CellAt(3, 4).StartNpcSide, 2);
  EXPECT_EQ(fight_->CellAt(150, 150).StartNpc, 5003);
  EXPECT_EQ(fight_->CellAt(151, 4).StartNpc, 0);
  EXPECT_EQ(fight_->CellAt(7, 7).StartNpc, 0);
}

}  // namespace

// The special cells: the figures of the special cell tables, the area effects' patterns, ages and the
// grid's edges (also drawn), the kill-count lines, the headquarters buildings' shifts, the glowing
// equipment and the control panel's marked cells in their (y, x) order.
#include "battle/presentation/special_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/battle_director.h"
#include "battle/fight_state.h"
#include "battle/presentation/director_slots.h"
#include "battle/presentation/scene_counters.h"
#include "battle/presentation/team_effect_layers.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "services/shell_services.h"
#include "support/battle_test_director.h"
#include "support/figure_scene.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"

// Checks the figures and screen positions that special cells and area effects produce, partly
// through plain functions run over tables of cases and partly through a director whose battle
// state is filled in by hand. The fixture starts a battle and lays out cells. SpecialCellFigures,
// TeamBattleCellFigures and StepAreaEffects turn that state into lists of figures, and the tests
// compute rows and columns back from the positions. StepAreaEffects also changes the state, moving
// the effects on by a frame, so the number of calls matters. The drawing tests put a blank canvas
// into FrameCanvas and look at its pixels.
class Tmainrole;
extern Tmainrole* mainrole;

namespace {

class SpecialCellsTest : public ::testing::Test {
 protected:
  // The kind is set before the reset because a start acts on it, and Fight() is asked afterwards
  // because the reset provides the battle state. Tests that need another grid size or war kind
  // overwrite these values later.
  void SetUp() override {
    director->BattleKind = 20;
    director->ResetForBattle();
    fight = director->Fight();
    fight->WarKind = 20;
    fight->GridSize = 100;
  }
  // Cells of the rows and columns in the field, each at (10 column, 10 row) on the field picture.
  void FieldCells(int32_t firstRow, int32_t lastRow, int32_t firstColumn, int32_t lastColumn) {
    // Both ends are included, so FieldCells(0, 60, 0, 60) fills 61 rows of 61 columns. Cells left
    // out keep whatever the reset gave them.
    for (int32_t row = firstRow; row <= lastRow; ++row) {
      for (int32_t column = firstColumn; column <= lastColumn; ++column) {
        fight->OccupancyAt(row, column).InField = 1;
        fight->CellAt(row, column).BaseX = 10 * column;
        fight->CellAt(row, column).BaseY = 10 * row;
      }
    }
  }
  void SetAreaEffect(int32_t row, int32_t column, uint8_t kind, uint8_t age = 0) {
    // The three bytes are the kind, a running mark and the age in frames. When an effect ends, the
    // last two go back to 0 and the kind stays.
    fight->CellEffectAt(row, column).Counters = {kind, 1, age};
  }

  ScopedBattleDirector director;
  TQM_Fight* fight = nullptr;
};

TEST(SpecialCellFigureTest, TheTablesGiveEachBattlesFiguresByRowAndColumn) {
  struct Case {
    uint8_t kind;
    int32_t row, column, battle, scene;
    int32_t figure;
  };
  // The battle number separates cases of kinds 13 and 14, while kind 19 goes by the scene: (39,76)
  // has its figure in 17128 and none in 17129. A figure of 0 means that the cell is not special.
  const std::vector<Case> cases = {
      {20, 90, 73, 0, 0, 41131},       {20, 61, 65, 555, 0, 41130},  // any battle number of kind 20
      {20, 61, 68, 0, 0, 0},           {20, 73, 90, 0, 0, 0},        // (row, column), not (x, y)
      {13, 27, 57, 9602, 0, 41128},    {13, 77, 84, 9603, 0, 41130},  {13, 27, 57, 9604, 0, 0},
      {14, 84, 51, 1713400, 0, 41146}, {14, 84, 51, 1713300, 0, 0},   {19, 39, 76, 0, 17128, 10763},
      {19, 39, 76, 0, 17129, 0},       {19, 72, 73, 0, 17129, 10763}, {19, 72, 73, 0, 17000, 0},
      {15, 89, 46, 0, 0, 0},  // kind 15's flags are not table cells
  };
  for (const Case& c : cases)
    EXPECT_EQ(SpecialCellFigureOf(c.kind, c.row, c.column, c.battle, c.scene), c.figure)
        << int{c.kind} << " " << c.row << "," << c.column;
}

TEST(AreaEffectPatternTest, CrossesAndTheDiamondWithItsShortLowerRightQuarter) {
  const auto count = [](const std::vector<TGridCell>& cells, TGridCell cell) {
    return std::count(cells.begin(), cells.end(), cell);
  };
  // Kind 5 reaches 7 cells each way from the centre, so a line has 7 + 1 + 7 = 15 cells and the
  // two lines give 30. The centre is not merged, which is why it counts twice.
  const std::vector<TGridCell> cross = AreaEffectPattern(5, 20, 30);
  EXPECT_EQ(cross.size(), 30u);
  EXPECT_EQ(count(cross, {20, 30}), 2);  // once by each line
  EXPECT_EQ(count(cross, {13, 30}) + count(cross, {20, 37}), 2);
  EXPECT_EQ(count(cross, {12, 30}), 0);

  // Away from the axes, a quarter reaching 8 holds the cells whose row and column distances add up
  // to 8 or less: 7 + 6 + ... + 1 = 28. With a reach of 7 it is 6 + 5 + ... + 1 = 21.
  const std::vector<TGridCell> diamond = AreaEffectPattern(6, 20, 30);
  // The cross of half-length 8 (34), three quarters reaching 8 (28 each), the lower right reaching 7 (21).
  EXPECT_EQ(diamond.size(), 34u + 3 * 28 + 21);
  EXPECT_EQ(count(diamond, {16, 34}), 1);
  EXPECT_EQ(count(diamond, {24, 26}), 1);
  // Row 24, column 34 lies 4 + 4 = 8 steps from the centre in the lower right, one too many there,
  // while (23,34) with 3 + 4 = 7 is still in. The same distance of 8 is accepted in the upper
  // right and the lower left above.
  EXPECT_EQ(count(diamond, {24, 34}), 0);
  EXPECT_EQ(count(diamond, {23, 34}), 1);
  EXPECT_EQ(count(diamond, {28, 30}), 1);

  // 18 cells match two lines of nine with the centre counted twice. Kind 8 lies between two kinds
  // with a pattern but has none itself.
  EXPECT_EQ(AreaEffectPattern(7, 20, 30).size(), 18u);
  EXPECT_EQ(AreaEffectPattern(9, 20, 30).size(), 18u);
  EXPECT_TRUE(AreaEffectPattern(8, 20, 30).empty());
}

TEST_F(SpecialCellsTest, AnAreaEffectAtTheGridsCornerDrawsOnlyItsCellsInsideTheGrid) {
  fight->GridSize = 60;
  // Rows and columns run from 0 to GridSize inclusive, so column 60 is the last one inside a grid
  // of size 60 and the effect at (0,60) sits exactly in the upper right corner.
  FieldCells(0, 60, 0, 60);
  SetAreaEffect(0, 60, 6);
  const std::vector<TCellFigure> figures = StepAreaEffects(*fight);
  // Rows 0..8 of column 60, columns 52..60 of row 0, and the lower left quarter rows 1..7, columns 53..59.
  ASSERT_FALSE(figures.empty());
  for (const TCellFigure& f : figures) {
    EXPECT_EQ(f.figure, 42007);
    // With the view at 0, a figure stands 50 pixels right of and below its cell's base point.
    // Taking that off and dividing by the 10 pixel spacing gives the cell back.
    const int32_t column = (f.x - 50) / 10, row = (f.y - 50) / 10;
    EXPECT_TRUE(row >= 0 && row <= 8 && column >= 52 && column <= 60 && row + (60 - column) <= 8)
        << row << "," << column;
  }
  // The corner belongs to both arms, so it is in the list twice: 9 + 9 + 28 = 46 entries for 45
  // different cells.
  EXPECT_EQ(figures.size(), 9u + 9u + 28u);
}

TEST_F(SpecialCellsTest, AreaEffectsKeepToTheFieldTheScreenAndRowsBelowNinety) {
  FieldCells(70, 100, 0, 100);
  // The cross would cover rows 78 to 92 and columns 33 to 47. Rows 90 to 92 are dropped although
  // they are in the field, column 45 because it is outside the field, and column 33 because its x
  // is 330 - 430 + 50 = -50.
  SetAreaEffect(85, 40, 5);
  fight->OccupancyAt(85, 45).InField = 0;
  fight->ViewX = -430;  // columns below 34 leave the screen's left edge
  fight->ViewY = -300;
  std::vector<int32_t> rows, columns;
  for (const TCellFigure& f : StepAreaEffects(*fight)) {
    // Figures in column 40 are the vertical line plus the centre of the horizontal one, so they
    // are collected by row and the others by column.
    const int32_t column = (f.x - 50 + 430) / 10, row = (f.y - 50 + 300) / 10;
    (column == 40 ? rows : columns).push_back(column == 40 ? row : column);
  }
  std::vector<int32_t> expectedRows;
  for (int32_t row = 78; row <= 89; ++row) expectedRows.push_back(row);
  expectedRows.push_back(85);  // the centre, from the horizontal line
  std::sort(rows.begin(), rows.end());
  std::sort(expectedRows.begin(), expectedRows.end());
  EXPECT_EQ(rows, expectedRows);
  // The columns are compared unsorted, so this also requires the horizontal line to come from left
  // to right.
  EXPECT_EQ(columns, (std::vector<int32_t>{34, 35, 36, 37, 38, 39, 41, 42, 43, 44, 46, 47}));
}

TEST_F(SpecialCellsTest, AnAreaEffectDrawsForAHundredAndOneFramesAndItsEndSkipsTheRestOfItsRow) {
  FieldCells(0, 40, 0, 40);
  SetAreaEffect(20, 10, 7);
  // An effect draws at ages 0 to 100, which makes 101 frames, and ends in the step that finds it
  // at age 101. The loop below stops at that step because nothing is left to draw.
  SetAreaEffect(20, 30, 7, 101);  // ends this frame
  int32_t frames = 0;
  while (!StepAreaEffects(*fight).empty()) ++frames;
  EXPECT_EQ(frames, 101);
  EXPECT_EQ(fight->CellEffectAt(20, 10).Counters, (std::array<uint8_t, 3>{7, 0, 0}));

  // The record that ends holds back the rest of its row for one frame only.
  SetAreaEffect(20, 10, 7, 101);
  // Column 10 ends first and holds back column 30 behind it, while row 21 is unaffected: one
  // pattern of 18 cells in this step, two patterns or 36 in the next.
  SetAreaEffect(20, 30, 7);
  SetAreaEffect(21, 5, 7);
  EXPECT_EQ(StepAreaEffects(*fight).size(), 18u);
  EXPECT_EQ(StepAreaEffects(*fight).size(), 36u);
}

TEST_F(SpecialCellsTest, TheAreaFiguresAreDrawnOnTheWorkPicture) {
  RoleScene scene;
  // The same 4 x 4 block is registered under all three numbers, so the pixel count does not depend
  // on which of them a frame uses.
  for (int32_t id = 420071; id <= 420073; ++id) scene.AddFigure(id, 4, MakeTinyPart(1, 4, 4, 0x0400));
  ScopedGlobal<Tmainrole> roleSlot{mainrole, &scene.Make()};
  Tqo_PlainPic canvas;
  canvas.SetSize(800, 600);
  ScopedGlobal<Tqo_PlainPic> canvasSlot{FrameCanvas, &canvas};
  fight->GridSize = 60;
  // Row 0 has its base at y 0, so the view is moved down to keep the whole pattern well inside the
  // canvas.
  fight->ViewY = 100;
  FieldCells(0, 60, 0, 60);
  SetAreaEffect(0, 60, 5);
  director->DrawAreaEffects();
  // Rows 0..7 of column 60 and columns 53..60 of row 0: 15 figures of 4 x 4 pixels, 10 pixels apart.
  const std::vector<DrawnPart> parts = DrawnParts(canvas);
  ASSERT_EQ(parts.size(), 1u);
  // Eight figures 10 pixels apart span 7 * 10 + 4 = 74 pixels.
  EXPECT_EQ(parts[0].box.Right - parts[0].box.Left, 74);
  EXPECT_EQ(parts[0].box.Bottom - parts[0].box.Top, 74);
  int32_t drawn = 0;
  for (int32_t y = 0; y < canvas.height; ++y)
    for (int32_t x = 0; x < canvas.width; ++x) drawn += canvas.Row(y)[x] != 0;
  // The centre is listed twice but covers the same 16 pixels, so 16 entries leave 15 blocks, or
  // 240 pixels.
  EXPECT_EQ(drawn, 15 * 16);
}

TEST_F(SpecialCellsTest, SpecialCellsStandOnTheirCellsByKind) {
  FieldCells(0, 100, 0, 100);
  fight->ViewX = 5;
  fight->ViewY = -700;  // rows from 70 on are on screen
  std::vector<TCellFigure> figures = SpecialCellFigures(*fight, 0);
  ASSERT_FALSE(figures.empty());
  // The figure stands at the cell's base plus the view plus (40, 15), which is (785, 55) here. The
  // first and last entries also show that row 74 comes before row 90.
  EXPECT_EQ(figures.front(), (TCellFigure{41133, 10 * 74 + 5 + 40, 10 * 74 - 700 + 15}));  // (74,74)
  EXPECT_EQ(figures.back(), (TCellFigure{41131, 10 * 73 + 5 + 40, 10 * 90 - 700 + 15}));   // (90,73)

  // Kind 15 has seven figures here although SpecialCellFigureOf gives 0 for a cell of this kind,
  // so the two functions must not be assumed to agree.
  fight->WarKind = 15;
  figures = SpecialCellFigures(*fight, 0);
  ASSERT_EQ(figures.size(), 7u);
  EXPECT_EQ(figures[1], (TCellFigure{41131, 10 * 52 + 5 + 40, 10 * 89 - 700 + 15}));

  fight->WarKind = 19;
  // The cells of kind 19 tested here lie in rows 37 and 41, far above the screen with the view at
  // -700. Their figures stand 24 pixels below the base instead of 15.
  fight->ViewY = 0;
  EXPECT_EQ(SpecialCellFigures(*fight, 17128).size(), 5u);
  EXPECT_EQ(SpecialCellFigures(*fight, 17128)[0], (TCellFigure{10763, 10 * 76 + 5 + 40, 10 * 37 + 24}));
  const std::vector<TCellFigure> fixed = TeamBattleCellFigures(*fight, 17128);
  ASSERT_EQ(fixed.size(), 4u);
  EXPECT_EQ(fixed[3], (TCellFigure{10762, 10 * 50 + 5 + 40, 10 * 41 + 24}));
  // These fixed cells need both conditions: war kind 19 in another scene gives none, and neither
  // does scene 17128 with war kind 20.
  EXPECT_TRUE(TeamBattleCellFigures(*fight, 17000).empty());
  fight->WarKind = 20;
  EXPECT_TRUE(TeamBattleCellFigures(*fight, 17128).empty());
}

TEST(KillCountLineTest, EachEventBattleShowsItsOwnCounter) {
  EXPECT_EQ(KillCountLineIndex(13, 9601), 0);
  // -1 means that no line is shown. Kind 13 depends on the battle number, and kind 14 gets no line
  // even with the number that kind 13 accepts.
  EXPECT_EQ(KillCountLineIndex(13, 9604), -1);
  EXPECT_EQ(KillCountLineIndex(15, 1), 1);
  EXPECT_EQ(KillCountLineIndex(26, 1), 2);
  EXPECT_EQ(KillCountLineIndex(14, 9601), -1);
}

class BuildingLevels : public TNullShellServices {
 public:
  // Record 4 alone has a level, so a figure of another record must stay where it is while
  // levels.level is 5.
  uint8_t HeadquartersBuildingLevel(int32_t record) override { return record == 4 ? level : 0; }
  uint8_t level = 0;
};

TEST(FigureOffsetTest, HeadquartersBuildingsShiftByTheirLevel) {
  struct Case {
    uint16_t figure;
    int32_t level;
    int32_t record, dx, dy;
  };
  // Levels 0 and 6 lie outside the range with shifts and give (0, 0), but the record is still
  // reported. Figure 44008 belongs to no building and gives record 0.
  const std::vector<Case> cases = {
      {44003, 1, 1, 60, 20}, {44005, 2, 3, 40, 50}, {44005, 3, 3, 20, 50}, {44007, 1, 4, 20, 70},
      {44007, 4, 4, 60, 60}, {44007, 5, 4, 80, 40}, {44007, 0, 4, 0, 0},   {44007, 6, 4, 0, 0},
      {44006, 5, 5, 60, 20}, {41392, 5, 7, 20, 50}, {41393, 2, 8, 50, 70}, {44008, 3, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const TFigureShift shift = FigureShiftOf(c.figure, c.level);
    EXPECT_EQ(shift.record, c.record) << c.figure;
    EXPECT_EQ(shift.dx, c.dx) << c.figure << " " << c.level;
    EXPECT_EQ(shift.dy, c.dy) << c.figure << " " << c.level;
  }

  ScopedBattleDirector director;
  BuildingLevels levels;
  ScopedGlobal<TShellServices> slot{ShellServices, &levels};
  int32_t x = 100, y = 200;
  levels.level = 5;
  director->AdjustFigureOffset(44007, x, y);
  // The shift for level 5 is added to the coordinates passed in: 100 + 80 = 180 and 200 + 40 =
  // 240. The next two calls find level 0 and must leave them alone.
  EXPECT_EQ(std::pair(x, y), std::pair(180, 240));
  director->AdjustFigureOffset(44003, x, y);  // record 1 is at level 0 here
  levels.level = 0;
  director->AdjustFigureOffset(44007, x, y);
  EXPECT_EQ(std::pair(x, y), std::pair(180, 240));
}

TEST(GlowingEquipmentTest, AnyOfTheThreeItemsOnAListMakesTheEquipmentGlow) {
  struct Case {
    int32_t a, b, c;
    bool glows;
  };
  // The item may be in any of the three places, and 0 and -1 match nothing. The numbers 12019 and
  // 12848 lie right beside the listed 12020 and 12847, so a range that is one too wide fails here.
  const std::vector<Case> cases = {
      {12020, 0, 0, true},  {0, 0, 18137, true},  {0, 12176, 0, true},
      {11193, 1, 2, true},  {0, 0, 12847, true},  {0, 0, 0, false},
      {12019, 1, 2, false}, {15830, -1, 0, true}, {12848, 0, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsGlowingEquipment(c.a, c.b, c.c), c.glows) << c.a << " " << c.b << " " << c.c;
}

TEST(MarkedCellTest, EntriesMatchWithTheirCoordinatesCrossedAndTheModeListHeldForTwelveSeconds) {
  Tqo_ControlForm::TMarkedCells cells;
  cells.lists[0][3] = {.first = 7, .second = 9, .set = 1};    // battle 211200
  cells.lists[1][0] = {.first = 7, .second = 9, .set = 0};    // not set
  // A set entry at index 14 behind unset ones shows that the search does not stop at the first
  // unset entry.
  cells.lists[1][14] = {.first = 1, .second = 2, .set = 1};   // battle 211400, mode 0
  cells.lists[2][5] = {.first = 3, .second = 4, .set = 1};    // battle 211400, mode 1
  cells.lists[3][0] = {.first = 20, .second = 10, .set = 1};  // battle 1713300
  cells.stamp = 50000;
  struct Case {
    int32_t battle;
    uint8_t mode, hold;
    uint8_t first, second;
    uint32_t now;
    bool marked;
  };
  // Mode 1 marks its cells for less than 12000 ms after the stamp: 61999 - 50000 = 11999 is in,
  // 62000 is out, and a hold of 1 keeps them at 99000. Mode 0 ignores the time, and mode 2 does
  // not show the cell of mode 0.
  const std::vector<Case> cases = {
      {211200, 0, 0, 9, 7, 0, true},      {211200, 0, 0, 7, 9, 0, false},  // (y, x) order
      {211400, 0, 0, 9, 7, 0, false},     {211400, 0, 0, 2, 1, 0, true},
      {211400, 1, 0, 2, 1, 50000, false}, {211400, 1, 0, 4, 3, 61999, true},
      {211400, 1, 0, 4, 3, 62000, false}, {211400, 1, 1, 4, 3, 99000, true},
      {211400, 2, 1, 2, 1, 50000, false}, {1713300, 0, 0, 10, 20, 0, true},
      {1713400, 0, 0, 10, 20, 0, false},
  };
  for (const Case& c : cases) {
    cells.mode = c.mode;
    cells.hold = c.hold;
    EXPECT_EQ(IsMarkedCellOf(cells, c.battle, c.first, c.second, c.now), c.marked)
        << c.battle << " mode " << int{c.mode} << " (" << int{c.first} << "," << int{c.second} << ") at "
        << c.now;
  }
}

}  // namespace

namespace {

TEST(TeamEffectLayersTest, HeroItemsChooseStripsFiguresHidingAndGlow) {
  struct Case {
    std::vector<uint16_t> items;
    TTeamEffectLayers layers;
  };
  // Zero items are passed over, and one list can set several fields at once, as 4126 with 4222
  // does. 4083 gives nothing although it follows 4082, which has a strip.
  const std::vector<Case> cases = {
      {{}, {}},
      {{0, 0, 4082}, {.strips = {52}}},
      {{4104, 4121}, {.strips = {53, 51}}},
      {{4110}, {.replacement = 10686}},
      {{4126, 4222}, {.replacement = 10681, .invisible = true}},
      {{4167}, {.invisible = true}},
      {{4245, 4228}, {.strips = {52}, .glow = true}},
      {{4083, 4100}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(TeamEffectLayersOf(c.items), c.layers) << c.items.size();
}

// A strip of `columns` cells `cellWidth` wide and 2 high whose column k is coloured `base` + k.
std::unique_ptr<Tqo_Mem8bit> Strip(int32_t columns, int32_t cellWidth, uint16_t base) {
  auto strip = std::make_unique<Tqo_Mem8bit>();
  strip->width = cellWidth * columns;
  strip->height = 2;
  strip->AllocatePixels();
  // The colour tells which column was pasted: with base 0x0100 and cells of 640 pixels, x 640 to
  // 1279 holds 0x0101.
  for (int32_t y = 0; y < 2; ++y)
    for (int32_t x = 0; x < strip->width; ++x) strip->Row(y)[x] = static_cast<uint16_t>(base + x / cellWidth);
  strip->SetUseKey(true);
  return strip;
}

TEST_F(SpecialCellsTest, TheTeamBattlesScreenEffectShowsTheColumnOfItsCounter) {
  Tqo_PlainPic canvas;
  canvas.SetSize(800, 600);
  ScopedGlobal<Tqo_PlainPic> canvasSlot{FrameCanvas, &canvas};
  fight->WarKind = 19;
  // "twelve_8" has cells of 640 x 480 (two rows here): counter C shows column C - 1 at (0, 0).
  director->Slots.SetEffectPicture(TDirectorSlots::kTwelveStripSlot + 7, Strip(3, 640, 0x0100));
  // Counter 2 picks column 1, so the pixels must be 0x0101. The part lies at (0, 0) although the
  // call passes 300, 300, because this effect belongs to the screen.
  director->Slots.SetValue(kTeamCounterC, 2);
  director->DrawCombatantEffects(300, 300, 0, 2, 3, 0);
  EXPECT_EQ(DrawnParts(canvas), (std::vector<DrawnPart>{Whole(0x0101, 0, 0, 640, 2)}));
  // Without a run nothing is pasted; an entry outside the list draws nothing.
  canvas.SetSize(800, 600);
  // Counter 0 means that no effect runs. The canvas was sized anew just before, so pixels of the
  // first paste cannot remain in this check.
  director->Slots.SetValue(kTeamCounterC, 0);
  director->DrawCombatantEffects(300, 300, 0, 2, 3, 0);
  director->DrawCombatantEffects(300, 300, 0, 2, 3, 500);
  EXPECT_TRUE(DrawnParts(canvas).empty());
}

}  // namespace

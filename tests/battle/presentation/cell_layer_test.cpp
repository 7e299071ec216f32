// The battle's cell layer and pointer cell: the labelled special cells of the maps (finish, teleport,
// escape, safe), the marks a cell takes by its flags in their order, the marker values that pick art
// pictures (others draw nothing), and the pointer frame on the cell under the mouse with the name of the
// item lying there.
#include "battle/presentation/cell_layer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_director.h"
#include "battle/battle_grid.h"
#include "battle/battle_ranges.h"
#include "battle/battle_startup.h"
#include "battle/fight_state.h"
#include "battle/presentation/battle_grid_geometry.h"
#include "battle/presentation/battle_pictures.h"
#include "battle/presentation/director_slots.h"
#include "battle/presentation/draw_order.h"
#include "battle/presentation/my_image.h"
#include "battle/presentation/scene_counters.h"
#include "common/format.h"
#include "media/mem_pictures.h"
#include "media/resource_root.h"
#include "platform/colours16.h"
#include "support/battle_sheet_writer.h"
#include "support/battle_test_director.h"
#include "support/item_table_fixture.h"
#include "support/pictures.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"

namespace {

// Paints the battle's cell layer and pointer frame onto a canvas and reads single pixels back to
// learn which sheet cell was painted there last. Each fixture sheet has its own base colour, so a
// pixel names its picture, and a pixel still in the ground colour was left alone. The fixture
// moves the grid's cells off the screen and sets one at (300, 200); a test then changes battle
// state, draws, and checks pixels near that point. Texts and figures do not reach the canvas but
// land in lists through the painter's callbacks, where their order counts as well.
constexpr uint16_t kLayerGround = 0x0842, kLayerChip = 0x1000, kLayerPath = 0x2222;
uint16_t LayerArtColour(int32_t number) {
  return static_cast<uint16_t>(0x4000 + 0x100 * number);
}
// Mark c of "Chip2" (row 0: sheet y 0, row 1: sheet y 49).
uint16_t LayerChipMark(int32_t row, int32_t column) {
  // "Chip2" is 960 by 98 in cells of 96 by 49, so row is 0 or 1 and column 0 to 9.
  return SheetCellColour(kLayerChip, row, column);
}

struct LayerText {
  int32_t x, y;
  std::string text;
  bool operator==(const LayerText&) const = default;
};

// The grid, the canvas and the painter live for one test. Tests address the cell under test
// through Cell(), and draw with DrawLayer() or call the drawing function directly when they need
// the earlier pixels or texts kept.
class CellLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clear();
    director_->BattleKind = 1;
    director_->ResetForBattle();
    // The pointer is fetched after ResetForBattle, and the settings below go in after it too, so
    // the reset cannot undo them.
    fight_ = director_->Fight();
    fight_->WarKind = 1;
    fight_->GridSize = 120;
    // Every cell off the screen but the one under test, which stands at (300, 200).
    for (int32_t r = 0; r <= 120; ++r)
      for (int32_t c = 0; c <= 120; ++c) fight_->CellAt(r, c).BaseX = -1000;
    // InField is reached through OccupancyAt, not CellAt, so a test that replaces the whole
    // BattleCell leaves this flag standing.
    fight_->OccupancyAt(kRow, kColumn).InField = 1;
    Cell().BaseX = 300;
    Cell().BaseY = 200;
    painter_.text = [this](int32_t x, int32_t y, const std::string& text, uint16_t) {
      texts_.push_back({x, y, text});
    };
  }
  // Row and column differ, so a test that swapped them would look at another cell. As static
  // constants they can also be used in the lambdas without a capture.
  static constexpr int32_t kRow = 30, kColumn = 40;
  BattleCell& Cell() { return fight_->CellAt(kRow, kColumn); }
  void Clear() { sheets_.Fill(kLayerGround); }
  TMyImage& Chip() { return *director_->Picture("Chip2"); }
  // Starts from bare ground and an empty text list, so a check sees one frame's result. Lists that
  // a test keeps itself, such as figures, are not cleared here.
  void DrawLayer() {
    Clear();
    texts_.clear();
    DrawCellLayer(*fight_, Chip(), facts_, painter_);
  }
  ::testing::AssertionResult PixelIs(int32_t x, int32_t y, uint16_t colour, const char* bmp) {
    // The leading :: reaches the free function; a plain PixelIs would find this member and stop
    // there.
    return ::PixelIs(sheets_.canvas, x, y, colour, bmp);
  }

  // Static because it runs while sheets_ is being initialised, before the members declared after
  // it exist.
  static std::vector<BattleSheetFixture> Sheets() {
    std::vector<BattleSheetFixture> sheets = {{"Chip2", 960, 98, kLayerChip, 96, 49},
                                              {"Chip2g", 96, 33, kLayerPath}};
    // The six art pictures hold eight frames of 96 by 33 side by side, so a frame number is the
    // column of the expected colour.
    for (int32_t n = 1; n <= 6; ++n)
      sheets.push_back({Format("nBArt%d", n), 96 * 8, 33, LayerArtColour(n), 96, 33});
    return sheets;
  }
  // Declared before the director, so it is built first and destroyed last, and the pictures
  // outlive the object that draws from them.
  BattleSheetCanvas sheets_{Sheets()};
  ScopedBattleDirector director_;
  TQM_Fight* fight_ = nullptr;
  TCellLayerFacts facts_;
  TBattlePainter painter_;
  std::vector<LayerText> texts_;
};

// Asks SpecialCellMarksAt directly, without drawing. Some kinds are told apart by the battle id
// and others by the scene number, so each row fills the one that matters and leaves the other 0.
TEST_F(CellLayerTest, SpecialCellsOfTheMapsCarryTheirMarksAndLabels) {
  struct Case {
    const char* name;
    uint8_t kind;
    int32_t battle, scene, row, column;
    std::vector<std::pair<int32_t, std::string>> marks;
  };
  // Marks are compared in their order: the centre of the finish, (26, 66), gives mark 4 without a
  // label and then the labelled 7, while its neighbour (25, 65) gives 4 alone. Two rows further
  // down, (28, 66) has none.
  const Case cases[] = {
      {"kind 11 finish centre", 11, 0, 0, 26, 66, {{4, ""}, {7, GB("终点")}}},
      {"kind 11 around the centre", 11, 0, 0, 25, 65, {{4, ""}}},
      {"kind 11 beyond", 11, 0, 0, 28, 66, {}},
      {"kind 23 teleport", 23, 1710900, 0, 28, 25, {{4, GB("传送")}}},
      {"kind 31 danger (escape) cell: the plain mark 9", 31, 1711100, 0, 50, 38, {{9, ""}}},
      {"kind 1 has no escape cells", 1, 1711100, 0, 50, 38, {}},
      {"kind 25 teleport", 25, 1733700, 0, 21, 17, {{4, GB("传送")}}},
      {"kind 26 escape row", 26, 0, 17334, 81, 40, {{7, GB("逃跑")}}},
      {"kind 26 safe row", 26, 0, 17334, 80, 40, {{4, GB("安全")}}},
      {"kind 26 other scene", 26, 0, 17335, 81, 40, {{4, GB("传送")}}},
      {"kind 19 shop", 19, 0, 17001, 73, 44, {{4, GB("商店")}}},
      {"kind 19 rest", 19, 0, 17128, 27, 60, {{7, GB("休息")}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fight_->WarKind = c.kind;
    fight_->BattleId = c.battle;
    const TSpecialCellMarks found = SpecialCellMarksAt(*fight_, c.scene, c.row, c.column);
    std::vector<std::pair<int32_t, std::string>> marks;
    // Entries from index count on are not part of the answer, so the loop stops at found.count.
    for (int32_t k = 0; k < found.count; ++k) marks.emplace_back(found.marks[k].mark, found.marks[k].label);
    EXPECT_EQ(marks, c.marks);
  }
  // Row 33 of scene 17340 teleports only while fighter table entries 6 and 7 are empty.
  fight_->WarKind = 19;
  director_->Slots.ClearFighterTable();
  EXPECT_EQ(SpecialCellMarksAt(*fight_, 17340, 33, 55).count, 1);
  // Filling entry 7 alone is enough to take the mark away.
  director_->Slots.SetFighterEntry(7, 12);
  EXPECT_EQ(SpecialCellMarksAt(*fight_, 17340, 33, 55).count, 0);
}

TEST_F(CellLayerTest, ACellTakesTheMarksOfItsFlagsAndTheLastOneShows) {
  // The colour at the cell's middle after one frame, and at its left edge (x - 1 for the marks drawn
  // one pixel to the left).
  struct Case {
    const char* name;
    // A plain function pointer is enough, since the lambdas capture nothing and receive the fight
    // to change.
    void (*set)(TQM_Fight&);
    uint16_t middle;
    uint16_t leftEdge;
  };
  const Case cases[] = {
      {"nothing", [](TQM_Fight&) {}, kLayerGround, kLayerGround},
      {"Ctrl", [](TQM_Fight& f) { f.ShowDetails = 1; }, LayerChipMark(1, 4), kLayerGround},
      {"aimed", [](TQM_Fight& f) { f.Selection[1] = 3, f.CellAt(kRow, kColumn).ZoneMark = 1; },
       LayerChipMark(0, 7), LayerChipMark(0, 7)},
      {"aim flag without an aiming command is in range",
       [](TQM_Fight& f) { f.Selection[1] = 1, f.CellAt(kRow, kColumn).ZoneMark = 1; }, LayerChipMark(0, 4),
       kLayerGround},
      {"in range", [](TQM_Fight& f) { f.CellAt(kRow, kColumn).AttackMark = 1; }, LayerChipMark(0, 4),
       kLayerGround},
      {"in range while a command runs",
       [](TQM_Fight& f) { f.CellAt(kRow, kColumn).AttackMark = 1, f.CommandArmed = 1; }, kLayerGround,
       kLayerGround},
      {"in range while acting",
       [](TQM_Fight& f) { f.CellAt(kRow, kColumn).AttackMark = 1, f.CampOne[0].ActionKind = 1; },
       kLayerGround, kLayerGround},
      {"own cell", [](TQM_Fight& f) { f.CampOne[0].CellY = kRow, f.CampOne[0].CellX = kColumn; },
       LayerChipMark(0, 9), kLayerGround},
      {"own cell in kind 13",
       [](TQM_Fight& f) { f.WarKind = 13, f.CampOne[0].CellY = kRow, f.CampOne[0].CellX = kColumn; },
       kLayerGround, kLayerGround},
      {"within the move allowance with Ctrl",
       [](TQM_Fight& f) {
         // Ctrl alone shows mark (1, 4). A cost of 2 within a range of 3 adds mark (0, 9), which
         // is painted later and therefore is what the pixel shows.
         f.ShowDetails = 1, f.CampOne[0].MoveRange = 3, f.CellAt(kRow, kColumn).MoveCost = 2;
       },
       LayerChipMark(0, 9), kLayerGround},
      {"kind 15 beyond row 89 (row 30 is not)", [](TQM_Fight& f) { f.WarKind = 15; }, kLayerGround,
       kLayerGround},
      {"one marker of count 2", [](TQM_Fight& f) { f.CellAt(kRow, kColumn).MarkCount[1] = 1; },
       SheetCellColour(LayerArtColour(2), 0, 2), kLayerGround},
      {"count above 1 ends the search with picture 5",
       [](TQM_Fight& f) {
         // One marker at index 0 and two at index 3: picture 5 shows, so the count above 1 wins
         // over the single marker at the lower index.
         f.CellAt(kRow, kColumn).MarkCount[3] = 2, f.CellAt(kRow, kColumn).MarkCount[0] = 1;
       },
       SheetCellColour(LayerArtColour(5), 0, 2), kLayerGround},
  };
  // This one counter is set for both marker cases, which expect column 2 of pictures 2 and 5.
  director_->Picture("nBArt1")->FrameCounter = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases write straight into the fight, so the fields they touch go back to their start
    // first; otherwise the Ctrl or command of one case would colour the next.
    fight_->WarKind = 1;
    fight_->ShowDetails = 0;
    fight_->Selection = {};
    fight_->CommandArmed = 0;
    fight_->CampOne[0] = Human{};
    fight_->CampOne[0].CellY = fight_->CampOne[0].CellX = 0;
    // A fresh cell drops the marks of the last case and keeps the place on the screen. It has to
    // come before c.set, which may mark this very cell.
    Cell() = BattleCell{.BaseX = 300, .BaseY = 200};
    c.set(*fight_);
    DrawLayer();
    EXPECT_TRUE(PixelIs(350, 216, c.middle, "cell_layer_marks"));
    // x = 299 lies one pixel left of the cell, so only a mark drawn from there colours it; among
    // the cases that is the aimed one.
    EXPECT_TRUE(PixelIs(299, 216, c.leftEdge, "cell_layer_marks"));
  }
  // A move-path cell: the warning mark, then "Chip2g" one pixel lower.
  Cell() = BattleCell{.BaseX = 300, .BaseY = 200};
  Cell().MoveMark = 1;
  DrawLayer();
  // The path picture starts at y 201 and hides the warning mark below that, so row 200 is where
  // the mark can still be seen.
  EXPECT_TRUE(PixelIs(350, 200, LayerChipMark(0, 9), "cell_layer_path"));
  EXPECT_TRUE(PixelIs(350, 201, kLayerPath, "cell_layer_path"));
  fight_->WarKind = 19;  // no warning mark in kind 19
  DrawLayer();
  EXPECT_TRUE(PixelIs(350, 200, kLayerGround, "cell_layer_path"));
  EXPECT_TRUE(PixelIs(350, 201, kLayerPath, "cell_layer_path"));
}

TEST_F(CellLayerTest, MarkerValuesPickArtPicturesOneToSixAndOthersDrawNothing) {
  fight_->WarKind = 14;
  fight_->BattleId = 1739700;
  Chip().FrameCounter = 4;  // blinking frame 4 mod 3 + 1 = 2
  // The values sit on both sides of the range 1 to 6, with a negative and a very large one to show
  // that a number without a picture is passed over.
  for (const int32_t value : {-1, 0, 1, 6, 7, 42, 1000000}) {
    SCOPED_TRACE(value);
    // Empties the list at index 1, which the edit below addresses as number 2. Markers of earlier
    // values would otherwise still be there when the next one is drawn.
    fight_->MarkerLists[1] = {};
    fight_->MarkerCounts[1] = 0;
    // Takes the column before the row, the reverse of CellAt.
    EditCellMarker(*fight_, 2, kColumn, kRow, value, false);
    DrawLayer();
    EXPECT_TRUE(PixelIs(
        350, 216, value >= 1 && value <= 6 ? SheetCellColour(LayerArtColour(value), 0, 2) : kLayerGround,
        "cell_layer_marker"));
  }
}

TEST_F(CellLayerTest, TeamBattleGroundEffectsSpreadTheirAreaAndStandTheirFiguresOnTheirCells) {
  fight_->WarKind = 19;
  PutTwelveStrips(director_->Slots);
  std::vector<std::pair<int32_t, std::pair<int32_t, int32_t>>> figures;
  // Holds the local list by reference, so nothing may draw through this painter once the test body
  // has ended.
  painter_.figure = [&](int32_t figure, int32_t x, int32_t y) { figures.push_back({figure, {x, y}}); };
  // A second cell within radius 1 of the record's cell, a third outside it.
  fight_->CellAt(kRow + 1, kColumn - 1).BaseX = 500;
  fight_->CellAt(kRow + 1, kColumn - 1).BaseY = 250;
  fight_->CellAt(kRow + 2, kColumn).BaseX = 600;
  fight_->CellAt(kRow + 2, kColumn).BaseY = 300;
  // Records: figure kind, column, row, radius.
  director_->Slots.EffectRecord(0).Values = {60267, kColumn, kRow, 1, 0, 0};
  director_->Slots.EffectRecord(1).Values = {60269, kColumn, kRow, 0, 0, 0};
  director_->Slots.EffectRecord(3).Values = {60271, kColumn, kRow, 0, 0, 0};
  // One counter picks the strip for the whole area, so both cells inside it show the same colour.
  director_->Slots.SetValue(kTeamCounterB, 13);  // frame 13: "twelve_6"
  DrawLayer();
  EXPECT_TRUE(PixelIs(250, 0, TwelveStripColour(6), "cell_layer_area"));
  EXPECT_TRUE(PixelIs(450, 0, TwelveStripColour(6), "cell_layer_area"));
  EXPECT_TRUE(PixelIs(700, 0, kLayerGround, "cell_layer_area"));
  // The figures stand at the cell's (300, 200) plus (46, 10), the third at plus (56, 10), and
  // arrive in the order of records 0, 1 and 3.
  const std::vector<std::pair<int32_t, std::pair<int32_t, int32_t>>> standing = {
      {41132, {346, 210}}, {41057, {346, 210}}, {44070, {356, 210}}};
  EXPECT_EQ(figures, standing);

  // Frames beyond 41 draw no area; a record without a row spreads nothing and stands no figure.
  director_->Slots.SetValue(kTeamCounterB, 42);
  figures.clear();
  DrawLayer();
  EXPECT_TRUE(PixelIs(250, 0, kLayerGround, "cell_layer_area"));
  // Back to a frame that does draw, so that the missing row is what keeps the next picture empty.
  director_->Slots.SetValue(kTeamCounterB, 0);
  director_->Slots.ClearEffectRecords();
  director_->Slots.EffectRecord(0).Values = {60267, kColumn, 0, 5, 0, 0};
  figures.clear();
  DrawLayer();
  EXPECT_TRUE(PixelIs(250, 0, kLayerGround, "cell_layer_area"));
  EXPECT_TRUE(figures.empty());
}

// Cells of kind 26 are covered by their place on the grid and by the scene number, without a
// marker in the cell.
TEST_F(CellLayerTest, TheGateBattlesOfKind26CoverTheirFieldAndGateRowsWithArtPictures) {
  fight_->WarKind = 26;
  facts_.sceneNumber = 17335;
  director_->FrameCounters.Slow = 2;
  // A gate-row cell and a plain field cell.
  fight_->CellAt(37, 58).BaseX = 500;
  fight_->CellAt(37, 58).BaseY = 300;
  fight_->CellAt(50, 50).BaseX = 600;
  fight_->CellAt(50, 50).BaseY = 400;
  DrawLayer();
  EXPECT_TRUE(PixelIs(550, 316, SheetCellColour(LayerArtColour(5), 0, 2), "cell_layer_gates"));
  // With the slow counter at 2 the gate row shows column 2 of picture 5 and the field column 3 of
  // picture 6.
  EXPECT_TRUE(PixelIs(650, 416, SheetCellColour(LayerArtColour(6), 0, 3), "cell_layer_gates"));
  EXPECT_TRUE(PixelIs(350, 216, kLayerGround, "cell_layer_gates"));  // (30, 40) lies outside the field
  facts_.sceneNumber = 17337;
  DrawLayer();
  EXPECT_TRUE(PixelIs(650, 416, kLayerGround, "cell_layer_gates"));
}

TEST_F(CellLayerTest, LabelsAndCoordinatesAreWrittenBesideTheirCells) {
  fight_->WarKind = 11;
  // The grid is made smaller but must still hold column 66, where the finish centre lies.
  fight_->GridSize = 70;
  fight_->OccupancyAt(26, 66).InField = 1;
  fight_->CellAt(26, 66).BaseX = 500;
  fight_->CellAt(26, 66).BaseY = 100;
  fight_->CampOne[0].Id = 5;
  DrawLayer();
  // Row by row: the finish centre of row 26 first.
  EXPECT_EQ(texts_,
            (std::vector<LayerText>{{530, 110, GB("终点")}, {520, 110, "26,66"}, {320, 210, "30,40"}}));
}

TEST_F(CellLayerTest, ThePointerFramesTheCellUnderTheMouseAndNamesItsItem) {
  ItemTableFixture items;
  items.Add({.id = 2001, .name = "Sword"});
  fight_->FieldWidth = 800;
  fight_->FieldHeight = 600;
  // Gives the cells their real places, replacing the ones from SetUp, since picking by mouse needs
  // a full grid.
  ComputeCellPoints(*fight_);
  const int32_t i = 20, j = 22;
  fight_->OccupancyAt(i, j).InField = 1;
  const BattleScreenPoint centre = CellToScreen(i, j, 0, 0, 800, 600);
  // A point near the cell's top corner still picks it.
  fight_->MouseX = centre.X;
  fight_->MouseY = centre.Y - 14;
  // Finds the cell under the mouse and stores it in CursorCellY and CursorCellX, which the pointer
  // drawing reads; it has to run after the mouse is placed.
  ShowRange(*fight_, 0, 0);
  ASSERT_EQ(fight_->CursorCellY, i);
  ASSERT_EQ(fight_->CursorCellX, j);
  // Read after ShowRange, so the checks use the place the cell has when it is drawn.
  const int32_t x = fight_->CellAt(i, j).BaseX, y = fight_->CellAt(i, j).BaseY;

  DrawPointerCellOf(*fight_, Chip(), painter_);
  EXPECT_TRUE(PixelIs(x + 48, y + 37, LayerChipMark(0, 5), "pointer_cell"));
  EXPECT_TRUE(PixelIs(x + 48, y + 38, kLayerGround, "pointer_cell"));
  EXPECT_TRUE(texts_.empty()) << "an empty cell shows only the frame";

  fight_->CellAt(i, j).ItemId = 2001;
  DrawPointerCellOf(*fight_, Chip(), painter_);
  // The name is centred on x + 48 at 4 pixels to each side per letter: five letters start 20 to
  // the left, at x + 28.
  EXPECT_EQ(texts_, (std::vector<LayerText>{{x + 48 - 4 * 5, y - 15, "Sword"}}));

  // Hints off: nothing; a pointer style on the own fighter's cell: only the style cell.
  texts_.clear();
  // The frame from the earlier draws is still on the canvas and would hide that nothing new is
  // drawn.
  Clear();
  fight_->HintsOff = 1;
  DrawPointerCellOf(*fight_, Chip(), painter_);
  EXPECT_TRUE(PixelIs(x + 48, y + 20, kLayerGround, "pointer_cell"));
  fight_->HintsOff = 0;
  fight_->PointerStyle = 2;
  fight_->CampOne[0].CellY = static_cast<uint8_t>(i);
  fight_->CampOne[0].CellX = static_cast<uint8_t>(j);
  DrawPointerCellOf(*fight_, Chip(), painter_);
  EXPECT_TRUE(PixelIs(x + 48, y + 20, LayerChipMark(1, 6), "pointer_cell"));
  // The item still lies in the cell, yet the style cell replaces its name as well as the frame.
  EXPECT_TRUE(texts_.empty());
}

TEST_F(CellLayerTest, TheBattleScreenDrawsTheCellLayerAndThePointerCell) {
  // Ctrl marks the field cells; the pointer cell, another field cell, is framed later in the frame.
  fight_->ShowDetails = 1;
  fight_->OccupancyAt(kRow + 1, kColumn).InField = 1;
  fight_->CellAt(kRow + 1, kColumn).BaseX = 500;
  fight_->CellAt(kRow + 1, kColumn).BaseY = 300;
  fight_->CursorCellY = kRow + 1;
  fight_->CursorCellX = kColumn;
  Clear();
  // Goes through the director's whole frame. The second cell also takes the Ctrl mark, so finding
  // mark (0, 5) there shows that the pointer is drawn after the layer.
  director_->DrawBattleScreen();
  EXPECT_TRUE(PixelIs(350, 216, LayerChipMark(1, 4), "cell_layer_screen"));
  EXPECT_TRUE(PixelIs(550, 316, LayerChipMark(0, 5), "cell_layer_screen"));
}

}  // namespace

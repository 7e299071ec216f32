// Attack ranges and areas: where each action kind and pattern may aim and what it strikes, the range
// display's windows and marks, and the count of the own side's array cells.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "battle/battle_arts.h"
#include "battle/battle_paths.h"
#include "battle/battle_ranges.h"
#include "battle/fight_state.h"
#include "support/battle_field_fixture.h"

namespace {

using RangesCells = std::set<std::pair<int, int>>;

struct RangesFixture : ::testing::Test {
  std::unique_ptr<TQM_Fight> fight = std::make_unique<TQM_Fight>();
  void SetUp() override { LayBattleField(*fight, 20); }
  Human& Own() { return fight->CampOne[0]; }
  void PlaceOwn(int y, int x, uint8_t command) {
    Own().CellY = static_cast<uint8_t>(y);
    Own().CellX = static_cast<uint8_t>(x);
    Own().Placed = 1;
    Own().Side = 1;
    fight->Selection[1] = command;
  }
  // The cells of the 21 x 21 grid for which a test holds.
  template <typename Test>
  RangesCells CellsWhere(Test&& test) {
    RangesCells out;
    for (int y = 0; y <= 20; ++y)
      for (int x = 0; x <= 20; ++x)
        if (test(y, x)) out.insert({y, x});
    return out;
  }
};

TEST_F(RangesFixture, AimRangeByKindAndPattern) {
  struct Case {
    int32_t kind, pattern, range, area, camp, number, dy, dx;
    bool want;
  };
  const Case cases[] = {
      // Kind 2 reaches the eight neighbours, not two steps in a line; its range is always 2.
      {2, 0, 9, 0, 1, 0, 1, 1, true},
      {2, 0, 9, 0, 1, 0, 1, 0, true},
      {2, 0, 9, 0, 1, 0, 2, 0, false},
      {4, 0, 3, 0, 1, 0, 2, 1, true},
      {4, 0, 3, 0, 1, 0, 2, 2, false},
      {171, 0, 2, 0, 1, 0, 0, -2, true},  // force skills count as kind 17
      {7, 0, 5, 0, 1, 0, 0, 1, false},    // kinds without an aim
      {3, 0, 3, 0, 1, 0, -2, 1, true},
      {3, 0, 3, 0, 1, 0, 2, 2, false},
      {3, 1, 3, 0, 1, 0, 0, 3, true},
      {3, 1, 3, 0, 1, 0, 1, 1, false},
      {27, 3, 3, 0, 1, 0, 3, 3, true},
      {27, 3, 3, 0, 1, 0, -2, -2, true},
      {27, 3, 3, 0, 1, 0, 1, -1, false},
      // Pattern 9 with range 4: the whole main diagonal, the other one only three steps.
      {3, 9, 4, 0, 1, 0, 4, 4, true},
      {3, 9, 4, 0, 1, 0, 3, -3, true},
      {3, 9, 4, 0, 1, 0, 4, -4, false},
      {3, 9, 4, 0, 1, 0, 0, -4, true},
      // Pattern 6 with range 4: the ring two steps out on either axis, and the near ring.
      {3, 6, 4, 0, 1, 0, 2, 2, true},
      {3, 6, 4, 0, 1, 0, 2, 0, true},
      {3, 6, 4, 0, 1, 0, 3, 0, false},
      {3, 6, 4, 0, 1, 0, 1, 0, true},
      {3, 6, 4, 0, 1, 0, 0, 4, false},
      // Pattern 7: the square of half the range, within the even part of the range.
      {3, 7, 5, 0, 1, 0, 2, 2, true},
      {3, 7, 5, 0, 1, 0, 3, 0, false},
      {3, 7, 1, 0, 1, 0, 1, 0, true},
      {3, 13, 5, 0, 1, 0, 1, 0, false},  // no such pattern
      // Camp-2 fighters with an area art also reach the near ring, except the bodyguard and patterns 4, 5.
      {3, 1, 1, 1, 2, 0, 1, 1, true},
      {3, 1, 1, 1, 2, 38179, 1, 1, false},
      {3, 4, 1, 1, 2, 0, 1, 1, false},
      {3, 1, 1, 0, 2, 0, 1, 1, false},
      {3, 1, 1, 1, 1, 0, 1, 1, false},
  };
  for (const Case& c : cases) {
    Human& h = c.camp == 1 ? fight->CampOne[5] : fight->CampTwo[5];
    h.AttackPattern = c.pattern;
    h.ArtRange = static_cast<uint8_t>(c.range);
    h.ArtArea = static_cast<uint8_t>(c.area);
    h.Number = c.number;
    EXPECT_EQ(CanAim(*fight, 10 + c.dy, 10 + c.dx, 10, 10, c.kind, c.camp, 5), c.want)
        << "kind " << c.kind << " pattern " << c.pattern << " range " << c.range << " camp " << c.camp
        << " at " << c.dy << "," << c.dx;
  }
  EXPECT_FALSE(CanAim(*fight, 10, 11, 10, 10, 4, 3, 5));    // no such camp
  EXPECT_FALSE(CanAim(*fight, 10, 11, 10, 10, 4, 1, 250));  // no such record
}

TEST_F(RangesFixture, StruckCellsByPattern) {
  Human& h = fight->CampOne[2];
  auto struck = [&](int pattern, int range, int area, int oy, int ox, int ay, int ax, int kind = 3) {
    h.AttackPattern = pattern;
    h.ArtRange = static_cast<uint8_t>(range);
    h.ArtArea = static_cast<uint8_t>(area);
    return CellsWhere([&](int y, int x) { return InArea(*fight, y, x, oy, ox, ay, ax, kind, 1, 2); });
  };
  EXPECT_EQ(struck(11, 3, 1, 10, 10, 10, 10), (RangesCells{{10, 10}, {9, 9}, {9, 11}, {11, 9}, {11, 11}}));
  EXPECT_EQ(struck(8, 3, 0, 10, 10, 12, 11), (RangesCells{{12, 11}}));
  EXPECT_EQ(struck(8, 3, 5, 10, 10, 12, 11).size(), 9u);  // a larger area still strikes one step round
  EXPECT_EQ(struck(1, 4, 0, 10, 10, 10, 8), (RangesCells{{10, 9}, {10, 8}, {10, 7}, {10, 6}}));
  EXPECT_EQ(struck(1, 4, 0, 10, 10, 11, 11), RangesCells{});  // no shared row or column
  EXPECT_EQ(struck(12, 2, 0, 10, 10, 10, 11), (RangesCells{{10, 11}, {9, 10}, {11, 10}, {10, 9}}));
  EXPECT_EQ(struck(12, 3, 0, 10, 10, 10, 11).size(), 9u);
  EXPECT_EQ(struck(4, 2, 1, 10, 10, 10, 12), (RangesCells{{10, 11}, {10, 12}}));
  EXPECT_EQ(struck(10, 1, 0, 10, 10, 10, 11), (RangesCells{{10, 10}, {10, 11}, {9, 10}, {11, 10}, {10, 9}}));
  EXPECT_EQ(struck(9, 2, 0, 10, 10, 0, 0), (RangesCells{{10, 10},
                                                        {9, 9},
                                                        {8, 8},
                                                        {11, 11},
                                                        {12, 12},
                                                        {9, 11},
                                                        {11, 9},
                                                        {8, 12},
                                                        {12, 8},
                                                        {8, 10},
                                                        {9, 10},
                                                        {11, 10},
                                                        {12, 10},
                                                        {10, 8},
                                                        {10, 9},
                                                        {10, 11},
                                                        {10, 12}}));
  // Kinds with a plain area strike within it around the origin; kind 2 only the origin.
  EXPECT_EQ(struck(0, 5, 1, 10, 10, 3, 3, 5), (RangesCells{{10, 10}, {9, 10}, {11, 10}, {10, 9}, {10, 11}}));
  EXPECT_EQ(struck(0, 5, 3, 10, 10, 3, 3, 2), (RangesCells{{10, 10}}));
  EXPECT_EQ(struck(0, 5, 3, 10, 10, 3, 3, 8), RangesCells{});

  // The boss fighters 50001 to 50005 also strike round the cell they target, whatever the kind.
  Human& boss = fight->CampTwo[4];
  boss.Number = 50003;
  boss.ActionDetail[4] = 15;  // target row
  boss.ActionDetail[3] = 5;   // target column
  EXPECT_EQ(CellsWhere([&](int y, int x) { return InArea(*fight, y, x, 1, 1, 1, 1, 8, 2, 4); }).size(), 13u);
  EXPECT_TRUE(InArea(*fight, 17, 5, 1, 1, 1, 1, 8, 4, 4));
  boss.Number = 50006;
  EXPECT_FALSE(InArea(*fight, 17, 5, 1, 1, 1, 1, 8, 2, 4));
}

TEST(RangesLines, DiagonalsAndRays) {
  EXPECT_TRUE(OnDiagonal(2, 8, 8, 10, 10));
  EXPECT_FALSE(OnDiagonal(2, 7, 7, 10, 10));
  EXPECT_FALSE(OnDiagonal(2, 10, 10, 10, 10));
  EXPECT_TRUE(OnAntiDiagonal(2, 12, 8, 10, 10));
  EXPECT_FALSE(OnAntiDiagonal(2, 13, 7, 10, 10));
  EXPECT_FALSE(OnAntiDiagonal(4, 12, 12, 10, 10));
  EXPECT_TRUE(OnRay(10, 15, 10, 10, 10, 11));
  EXPECT_FALSE(OnRay(10, 5, 10, 10, 10, 11));
  EXPECT_TRUE(OnRay(4, 10, 10, 10, 8, 10));
  EXPECT_FALSE(OnRay(10, 10, 10, 10, 10, 11));
  EXPECT_FALSE(OnRay(10, 11, 10, 10, 10, 10));  // the aim on the origin points nowhere
}

TEST_F(RangesFixture, RangeAndAreaValuesByKind) {
  Human& h = fight->CampTwo[1];
  h.ArtRange = 6;
  h.ArtArea = 2;
  struct Case {
    int32_t kind, range, area;
  };
  for (const Case& c : {Case{2, 2, 0}, Case{3, 6, 2}, Case{27, 6, 2}, Case{19, 6, 2}, Case{201, 6, 2},
                        Case{1, 0, 0}, Case{7, 0, 0}, Case{18, 0, 0}, Case{99, 0, 0}}) {
    EXPECT_EQ(RangeOf(*fight, 2, c.kind, 1), c.range) << c.kind;
    EXPECT_EQ(AreaOf(*fight, 4, c.kind, 1), c.area) << c.kind;
  }
  EXPECT_EQ(RangeOf(*fight, 0, 3, 1), 0);
  EXPECT_EQ(AreaOf(*fight, 2, 3, -1), 0);
}

TEST_F(RangesFixture, PointerModeMovesTheCursorCellAndRemembersTheLastOne) {
  fight->CursorCellY = 3;
  fight->CursorCellX = 4;
  fight->ViewX = 30;
  fight->ViewY = -20;
  const BattleCell& cell = fight->CellAt(7, 12);
  fight->MouseX = cell.BaseX + 30 + 48 + 10;
  fight->MouseY = cell.BaseY - 20 + 16 - 5;
  ShowRange(*fight, 0, 0);
  EXPECT_EQ(fight->MarkedCellY, 3);
  EXPECT_EQ(fight->MarkedCellX, 4);
  EXPECT_EQ(fight->CursorCellY, 7);
  EXPECT_EQ(fight->CursorCellX, 12);
  // Far to the left of the field: the column is clamped to 0, the row stands past the field's last (20).
  fight->MouseX = -5000;
  ShowRange(*fight, 0, 0);
  EXPECT_GT(fight->CursorCellY, 20);
  EXPECT_EQ(fight->CursorCellX, 0);
}

TEST_F(RangesFixture, DisplayWindowFollowsTheModeRadiusAndStaysOnTheGrid) {
  struct Case {
    int32_t mode, cellY, cellX;
    size_t visited;
  };
  Own().MoveRange = 4;
  Own().ArtRange = 6;
  Own().LeapRadius = 1;
  const Case cases[] = {{3, 10, 10, 13 * 13}, {1, 10, 10, 9 * 9}, {4, 10, 10, 5 * 5},
                        {7, 10, 10, 21 * 21}, {2, 0, 20, 7 * 7},  {5, 18, 2, 9 * 9}};
  for (const Case& c : cases) {
    Own().CellY = static_cast<uint8_t>(c.cellY);
    Own().CellX = static_cast<uint8_t>(c.cellX);
    fight->ViewX += 7;  // each display refreshes the points of the cells it visits
    ShowRange(*fight, c.mode, 0);
    const auto visited = CellsWhere(
        [&](int y, int x) { return fight->CellAt(y, x).PointX == fight->CellAt(y, x).BaseX + fight->ViewX; });
    EXPECT_EQ(visited.size(), c.visited) << "mode " << c.mode;
  }
  // The leap display (mode 8) leaves the points alone; war kinds 6 and 10 show no moves.
  fight->ViewX += 7;
  ShowRange(*fight, 8, 0);
  EXPECT_NE(fight->CellAt(10, 10).PointX, fight->CellAt(10, 10).BaseX + fight->ViewX);
  fight->WarKind = 6;
  ShowRange(*fight, 1, 0);
  EXPECT_NE(fight->CellAt(10, 10).PointX, fight->CellAt(10, 10).BaseX + fight->ViewX);
  ShowRange(*fight, 1, 7);
  ShowRange(*fight, 1, -1);
}

TEST_F(RangesFixture, MoveAndLeapMarksFollowCostTerrainAndOwnState) {
  PlaceOwn(10, 10, 1);
  Own().MoveRange = 3;
  fight->CellAt(9, 10).TerrainType = 2;     // not a walking ground
  fight->CellAt(10, 9).TerrainType = 5;     // walkable
  fight->CellAt(11, 10).SideWeight[1] = 4;  // too crowded with the own side
  SpreadArea(*fight, 10, 10, 1, 0, 0);
  ShowRange(*fight, 1, 0);
  const RangesCells marked = CellsWhere([&](int y, int x) { return fight->CellAt(y, x).MoveMark != 0; });
  EXPECT_EQ(marked.size(), 24u - 2u);  // cells one to three steps away, less the two above
  EXPECT_FALSE(marked.count({9, 10}));
  EXPECT_TRUE(marked.count({10, 9}));
  EXPECT_FALSE(marked.count({11, 10}));
  EXPECT_FALSE(marked.count({10, 10}));  // the own cell costs 99 after the spread

  fight->CommandArmed = 1;
  ShowRange(*fight, 1, 0);
  EXPECT_EQ(fight->CellAt(10, 9).MoveMark, 0);
  fight->CommandArmed = 0;
  Own().Down = 1;
  ShowRange(*fight, 1, 0);
  EXPECT_EQ(fight->CellAt(10, 9).MoveMark, 0);
  Own().Down = 0;

  // Leaps: command 18, the leap radius, and rough cells no dearer than the move range.
  fight->Selection[1] = 18;
  Own().LeapRadius = 2;
  fight->OccupancyAt(10, 11).StepCost = 5;
  SpreadArea(*fight, 10, 10, 1, 0, 1);
  ShowRange(*fight, 8, 0);
  EXPECT_EQ(fight->CellAt(10, 12).MoveMark, 1);
  EXPECT_EQ(fight->CellAt(10, 11).MoveMark, 0);
  EXPECT_EQ(fight->CellAt(10, 13).MoveMark, 0);
}

TEST_F(RangesFixture, OwnMoveRangeIsShownOnlyForTheMoveAndLeapCommands) {
  auto marked = [&] { return CellsWhere([&](int y, int x) { return fight->CellAt(y, x).MoveMark != 0; }); };
  PlaceOwn(10, 10, 5);  // any other command leaves the marks alone
  Own().MoveRange = 2;
  ShowMoveRange(*fight);
  EXPECT_TRUE(marked().empty());

  fight->Selection[1] = 1;
  ShowMoveRange(*fight);
  EXPECT_EQ(marked().size(), 12u);  // the cells one and two steps away
  EXPECT_TRUE(marked().count({8, 10}));
  EXPECT_FALSE(marked().count({10, 13}));

  fight->Selection[1] = 18;
  Own().LeapRadius = 3;
  ShowMoveRange(*fight);
  EXPECT_TRUE(marked().count({10, 13}));
}

TEST_F(RangesFixture, AimAndStrikeMarksForTheArmedArt) {
  PlaceOwn(10, 10, 3);
  Own().ArtRange = 3;
  Own().ArtArea = 1;
  Own().AttackPattern = 10;
  SpreadActionArea(*fight, 10, 10, 1, 3, 0);
  fight->CellAt(9, 11).ActionCost = 100;  // an own piece stands there
  ShowRange(*fight, 2, 0);
  auto marked = [&](uint8_t BattleCell::*mark) {
    return CellsWhere([&](int y, int x) { return fight->CellAt(y, x).*mark != 0; });
  };
  const RangesCells aimed = marked(&BattleCell::AttackMark);
  EXPECT_EQ(aimed.size(), 24u);  // every cell up to three steps away, the own cell too, but the piece's
  EXPECT_FALSE(aimed.count({9, 11}));
  EXPECT_TRUE(aimed.count({10, 13}));
  EXPECT_FALSE(aimed.count({10, 14}));

  // Pattern 10 strikes round the cursor cell, only within the aimed cells.
  fight->CursorCellY = 10;
  fight->CursorCellX = 13;
  ShowRange(*fight, 5, 0);
  EXPECT_EQ(marked(&BattleCell::ZoneMark), (RangesCells{{10, 13}, {10, 12}, {10, 11}, {9, 12}, {11, 12}}));
  // Pattern 1 strikes along the line from the own cell through the cursor.
  Own().AttackPattern = 1;
  ShowRange(*fight, 5, 0);
  EXPECT_EQ(marked(&BattleCell::ZoneMark), (RangesCells{{10, 11}, {10, 12}, {10, 13}}));

  // A cursor outside the aim marks no strike area; an action in progress keeps the aim marks.
  fight->CursorCellX = 15;
  ShowRange(*fight, 5, 0);
  EXPECT_TRUE(marked(&BattleCell::ZoneMark).empty());
  Own().ActionKind = 3;
  fight->Selection[1] = 1;
  ShowRange(*fight, 2, 0);
  EXPECT_EQ(fight->CellAt(10, 13).AttackMark, 1);
  Own().ActionKind = 0;
  ShowRange(*fight, 2, 0);
  EXPECT_EQ(fight->CellAt(10, 13).AttackMark, 0);
  fight->CursorCellY = 255;  // a cursor cell off the grid aims at nothing
  ShowRange(*fight, 5, 0);
}

TEST_F(RangesFixture, FormationCellsShortOfTheArrayNeed) {
  Own().Side = 2;
  Own().ArrayId = 101901;  // needs three cells
  auto lay = [&](int y, int x, uint8_t side) {
    fight->CellAt(y, x).ArrayCell = 1;
    fight->CellAt(y, x).ArraySide = side;
  };
  lay(5, 5, 2);
  lay(5, 7, 2);
  lay(6, 6, 1);
  lay(21, 3, 2);  // beyond the field's last row
  CheckFormationCells(*fight);
  EXPECT_EQ(fight->FormationShort, 1);

  fight->FormationShort = 0;
  lay(6, 6, 2);
  CheckFormationCells(*fight);
  EXPECT_EQ(fight->FormationShort, 0);
  fight->OccupancyAt(6, 6).InField = 0;
  CheckFormationCells(*fight);
  EXPECT_EQ(fight->FormationShort, 1);
  fight->OccupancyAt(6, 6).InField = 1;
  CheckFormationCells(*fight);  // it never clears the flag itself
  EXPECT_EQ(fight->FormationShort, 1);

  // Battles 9601 to 9603 outside the zone kinds count no cell; without an array nothing is short.
  fight->FormationShort = 0;
  fight->BattleId = 9602;
  CheckFormationCells(*fight);
  EXPECT_EQ(fight->FormationShort, 1);
  fight->FormationShort = 0;
  fight->WarKind = 11;
  CheckFormationCells(*fight);
  EXPECT_EQ(fight->FormationShort, 0);
  Own().ArrayId = 0;
  fight->BattleId = 9601;
  fight->WarKind = 2;
  CheckFormationCells(*fight);
  EXPECT_EQ(fight->FormationShort, 0);
}

}  // namespace

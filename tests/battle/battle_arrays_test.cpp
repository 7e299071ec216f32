// Formation marks: the five cells of each shape, clipping at the grid's edges, and taking them down.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "battle/battle_arrays.h"
#include "battle/fight_state.h"

namespace {

using FormationCells = std::set<std::pair<int32_t, int32_t>>;  // (row, column)

// Collects the cells that bear at least one mark of the formation. Formations count from 1 and the
// counters from 0, hence the − 1; the scan includes row and column kGridLimit.
FormationCells FormationMarkedCells(const TQM_Fight& fight, int32_t formation) {
  FormationCells cells;
  for (int32_t y = 0; y <= kGridLimit; ++y)
    for (int32_t x = 0; x <= kGridLimit; ++x)
      if (fight.CellAt(y, x).MarkCount[static_cast<size_t>(formation - 1)] != 0) cells.insert({y, x});
  return cells;
}

TEST(FormationMarks, EachShapeMarksItsFiveCellsAndDropTakesThemBack) {
  struct Case {
    int32_t formation;
    FormationCells cells;
  };
  // Person at row 20, column 30; offsets are (column, row).
  const Case cases[] = {
      {1, {{20, 30}, {20, 28}, {19, 29}, {21, 31}, {22, 32}}},
      {2, {{20, 30}, {20, 28}, {19, 29}, {19, 31}, {20, 32}}},
      {3, {{20, 30}, {18, 28}, {19, 29}, {21, 31}, {22, 31}}},
      {4, {{20, 30}, {21, 29}, {22, 29}, {19, 31}, {18, 31}}},
  };
  for (const Case& c : cases) {
    // A fresh fight for each shape keeps the marks of one case out of the next.
    auto fight = std::make_unique<TQM_Fight>();
    Human& person = fight->CampOne[2];
    person.CellY = 20;
    person.CellX = 30;
    JoinFormation(*fight, 2, c.formation);
    EXPECT_EQ(FormationMarkedCells(*fight, c.formation), c.cells) << c.formation;
    // Each formation has its own counter in a cell, so joining one must leave the other three at
    // zero.
    for (int32_t other = 1; other <= 4; ++other) {
      if (other != c.formation) {
        EXPECT_TRUE(FormationMarkedCells(*fight, other).empty()) << c.formation;
      }
    }

    // DropFormation is given just the person's slot, so the shape to take down comes from this art
    // number: formation 1 is (1 + 4126) × 100 + 1 = 412701.
    person.FormationArt = (c.formation + 4126) * 100 + 1;
    DropFormation(*fight, 2);
    EXPECT_TRUE(FormationMarkedCells(*fight, c.formation).empty()) << c.formation;
  }
}

TEST(FormationMarks, MarksOffTheGridAreSkippedAndNeverTakenFromAnotherCell) {
  auto fight = std::make_unique<TQM_Fight>();
  // Another person's mark on the corner cell must survive this person's formation coming down.
  fight->CellAt(0, 0).MarkCount[0] = 1;
  Human& person = fight->CampOne[1];
  person.CellY = 0;
  person.CellX = 1;
  JoinFormation(*fight, 1, 1);
  // Formation 1 from (0, 1): (0,1) (0,-1)x (-1,0)x (1,2) (2,3).
  EXPECT_EQ(FormationMarkedCells(*fight, 1), (FormationCells{{0, 0}, {0, 1}, {1, 2}, {2, 3}}));
  // The offset that leads to row −1 is skipped and not moved to the nearest cell, so the corner
  // keeps its count of 1.
  EXPECT_EQ(fight->CellAt(0, 0).MarkCount[0], 1);

  person.FormationArt = 412701;
  DropFormation(*fight, 1);
  // Taking down has to skip the same cells that marking skipped. Otherwise the corner's count
  // would fall to 0 and the other person's mark would be lost.
  EXPECT_EQ(FormationMarkedCells(*fight, 1), (FormationCells{{0, 0}}));

  // The far corner clips the other way.
  person.CellY = kGridLimit;
  person.CellX = kGridLimit;
  JoinFormation(*fight, 1, 3);
  // Shape 3 keeps its centre and the two cells up and left; its two cells on the rows below fall
  // off the grid.
  EXPECT_EQ(FormationMarkedCells(*fight, 3), (FormationCells{{kGridLimit, kGridLimit},
                                                             {kGridLimit - 2, kGridLimit - 2},
                                                             {kGridLimit - 1, kGridLimit - 1}}));
}

TEST(FormationMarks, FormationNumberOutsideOneToFourMarksNothing) {
  auto fight = std::make_unique<TQM_Fight>();
  fight->CampOne[0].CellY = 10;
  fight->CampOne[0].CellX = 10;
  // The number minus one selects a counter, so 0 and −1 would reach before the first one if they
  // weren't refused.
  for (int32_t formation : {0, 5, -1}) JoinFormation(*fight, 0, formation);
  for (int32_t formation = 1; formation <= 4; ++formation) {
    EXPECT_TRUE(FormationMarkedCells(*fight, formation).empty()) << formation;
  }
}

}  // namespace

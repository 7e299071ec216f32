// The sight marks on the grid and the alert on an enemy's arrival over a real battle state.
#include <gtest/gtest.h>

#include <memory>

#include "battle/battle_watch.h"
#include "battle/fight_state.h"

namespace {

class BattleWatchTest : public ::testing::Test {
 protected:
  std::unique_ptr<TQM_Fight> fight_ = std::make_unique<TQM_Fight>();

  int SeenCount() const {
    int n = 0;
    for (int y = 0; y <= kGridLimit; ++y)
      for (int x = 0; x <= kGridLimit; ++x) n += fight_->CellAt(y, x).SeenBy != 0 ? 1 : 0;
    return n;
  }
};

TEST_F(BattleWatchTest, SightReachesCellsWithinItsGridDistance) {
  struct Case {
    uint8_t kind;
    int32_t radius, column, row, seen;
  };
  // A diamond of r steps holds 2r(r+1)+1 cells; at the grid's corner only its quarter lies on the grid.
  const Case cases[] = {
      {19, 2, 50, 40, 13}, {19, 0, 50, 40, 1},    {5, 2, 50, 40, 365},
      {19, 3, 0, 0, 10},   {19, 3, 250, 250, 10}, {19, 400, 0, 0, 31626},
  };
  for (const Case& c : cases) {
    fight_ = std::make_unique<TQM_Fight>();
    fight_->WarKind = c.kind;
    RevealAround(*fight_, c.column, c.row, 2, c.radius);
    EXPECT_EQ(SeenCount(), c.seen) << int(c.kind) << " r" << c.radius << " at " << c.column;
  }

  fight_ = std::make_unique<TQM_Fight>();
  fight_->WarKind = 19;
  RevealAround(*fight_, 50, 40, 1, 2);
  EXPECT_EQ(fight_->CellAt(40, 52).SeenBy, 1);  // (row, column)
  EXPECT_EQ(fight_->CellAt(41, 51).SeenBy, 1);
  EXPECT_EQ(fight_->CellAt(41, 52).SeenBy, 0);  // three steps away
  RevealAround(*fight_, 51, 40, 2, 0);
  EXPECT_EQ(fight_->CellAt(40, 51).SeenBy, 2);  // the last team to see it
  ClearSeenMarks(*fight_);
  EXPECT_EQ(SeenCount(), 0);
}

TEST_F(BattleWatchTest, AnArrivalDisarmsOnlyAnotherTeamsAlertAndRestartsTheClock) {
  struct Case {
    uint8_t armed, alertTeam, arriving, armedAfter;
  };
  const Case cases[] = {{1, 1, 2, 0}, {1, 2, 2, 1}, {0, 1, 2, 0}};
  for (const Case& c : cases) {
    fight_->AlertArmed = c.armed;
    fight_->AlertTeam = c.alertTeam;
    fight_->AlertTimer->Counter = 7;
    NoteEnemyArrival(*fight_, c.arriving);
    EXPECT_EQ(fight_->AlertArmed, c.armedAfter) << int(c.alertTeam) << "/" << int(c.arriving);
    EXPECT_EQ(fight_->AlertTimer->Counter, 0);
  }
  fight_->AlertArmed = 1;
  fight_->AlertTimer->Counter = 7;
  DisarmAlert(*fight_);
  EXPECT_EQ(fight_->AlertArmed, 0);
  EXPECT_EQ(fight_->AlertTimer->Counter, 0);
}

}  // namespace

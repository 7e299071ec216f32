// The own fighter's walk played through the battle input and the ticks, with the view scrolled between
// the frames drawn: the walk ends on its cell and the next command acts from there.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/battle_input.h"
#include "battle/battle_numbers.h"
#include "battle/battle_step.h"
#include "battle/battle_tick_fixture.h"
#include "support/battle_field_fixture.h"

namespace {

constexpr uint8_t kWalkOwnRow = 10, kWalkOwnColumn = 10;
// Two rows below the own cell, so that the opponent (on the next column) is only within a blow's reach
// once the walk has ended.
constexpr uint8_t kWalkRow = 12, kWalkColumn = 10;
constexpr uint8_t kFoeRow = 12, kFoeColumn = 11;

class WalkTest : public BattleTickFixture {
 protected:
  WalkTest() {
    // 800 x 640: the view cannot move sideways and moves up to 75 pixels up and down.
    LayBattleField(*fight, 40);
    fight->WarKind = 2;
    fight->StartPhase = 2;
    Human& own = Stand(1, 0, kWalkOwnRow, kWalkOwnColumn, 1);
    own.Id = around.ownPersonId = 77;
    own.MoveRange = 4;
    own.ActionGauge = 50;
    Human& foe = Stand(2, 0, kFoeRow, kFoeColumn, 2);
    foe.Id = 100000001;
    foe.Life = 100;
    for (Human* h : {&own, &foe}) {
      const BattleCell& cell = fight->CellAt(h->CellY, h->CellX);
      h->ScreenX = h->RestX = h->DestX = cell.BaseX - 81;
      h->ScreenY = h->RestY = h->DestY = cell.BaseY - 91;
    }
    CollectFighters(*fight);
    for (TableStructure& entry : fight->Commands) {
      entry.OptionCount = 1;
      entry.Enabled = 1;
      entry.ButtonX = entry.ButtonY = -1000;
    }
  }

  // The command bar's button of `command` pressed while the bar is open.
  void Press(uint8_t command) {
    fight->CommandArmed = 1;
    fight->CurrentOption = 1;
    fight->LastCommand = command;
    HandleClick(*fight, fight->MouseX, fight->MouseY, 0);
    ReleaseClick(*fight);
  }

  // A click on the middle of a cell as the view shows it now.
  void ClickCell(uint8_t row, uint8_t column) {
    const BattleCell& cell = fight->CellAt(row, column);
    const int32_t x = cell.BaseX + fight->ViewX + 48, y = cell.BaseY + fight->ViewY + 16;
    TrackPointer(*fight, x, y);
    HandleClick(*fight, x, y, 0);
    ReleaseClick(*fight);
  }

  // Ticks of 20 ms until the own fighter stands on its cell; the number of ticks (at most 100).
  int32_t WalkTicks() {
    int32_t ticks = 0;
    while (!fight->CampOne[0].Placed && ticks < 100) {
      clock.Advance(20);
      Tick(*fight);
      ++ticks;
    }
    return ticks;
  }

  bool Sent(uint8_t code) const {
    return std::any_of(sends.sent.begin(), sends.sent.end(),
                       [code](const auto& s) { return std::get<0>(s) == code; });
  }
};

TEST_F(WalkTest, AWalkAfterTheViewScrolledEndsOnItsCellAndTheNextBlowIsSent) {
  Human& own = fight->CampOne[0];
  Press(kCommandMove);
  ASSERT_EQ(fight->CellAt(kWalkRow, kWalkColumn).MoveMark, 1);
  // The down key scrolls the view by 60 pixels before the next frame is drawn.
  fight->ScrollKeys[1] = 1;
  clock.Advance(20);
  Tick(*fight);
  fight->ScrollKeys[1] = 0;
  ASSERT_EQ(fight->ViewY, -60);
  ClickCell(kWalkRow, kWalkColumn);
  ASSERT_TRUE(Sent(211));
  EXPECT_EQ(own.ActionKind, 1);
  EXPECT_LT(WalkTicks(), 100) << "the walk ends";
  EXPECT_EQ(own.ActionKind, 0);
  EXPECT_EQ(own.CellY, kWalkRow);
  EXPECT_EQ(own.ScreenX, fight->CellAt(kWalkRow, kWalkColumn).BaseX - 81);
  EXPECT_EQ(own.ScreenY, fight->CellAt(kWalkRow, kWalkColumn).BaseY - 91);
  // The server gives the next turn: the bar opens again, and HIT on the opponent next to the new cell
  // strikes it.
  own.ActionGauge = 43;
  clock.Advance(20);
  Tick(*fight);
  EXPECT_EQ(fight->ReadyPrompt, 1);
  sends.sent.clear();
  Press(kCommandAttack);
  ClickCell(kFoeRow, kFoeColumn);
  EXPECT_TRUE(Sent(215));
  EXPECT_EQ(own.ActionKind, kCommandAttack);
}

TEST_F(WalkTest, AWalkDuringWhichTheViewScrollsEndsOnItsCell) {
  Human& own = fight->CampOne[0];
  Press(kCommandMove);
  ClickCell(kWalkRow, kWalkColumn);
  ASSERT_TRUE(Sent(211));
  // The view is scrolled by the keys on every frame of the walk, and no frame is drawn.
  fight->ScrollKeys[1] = 1;
  EXPECT_LT(WalkTicks(), 100) << "the walk ends";
  EXPECT_EQ(own.ActionKind, 0);
  EXPECT_EQ(own.ScreenY, fight->CellAt(kWalkRow, kWalkColumn).BaseY - 91);
}

}  // namespace

// The fighters' cell flags, the strike-area test of a large fighter, the ground object under a cell and
// the place name that three kind-14 battles show on the control panel.
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/battle_receiver.h"
#include "battle/cell_flags.h"
#include "platform/clock.h"
#include "support/null_fight_surroundings.h"
#include "support/scoped_global.h"

namespace {

class CellFlagsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClockSource(&clock_);
    fight_ = std::make_unique<TQM_Fight>();
    fight_->GridSize = 20;
    Human& own = fight_->CampOne[0];
    own.InUse = own.Placed = 1;
    own.Side = 1;
    own.CellY = own.CellX = 2;
    fight_->CampOneCount = 2;
    fight_->CampTwoCount = 2;
  }
  void TearDown() override {
    fight_.reset();
    SetClockSource(nullptr);
  }
  Human& Enemy(int32_t camp, int32_t slot, int32_t y, int32_t x) {
    Human& h = (camp == 1 ? fight_->CampOne : fight_->CampTwo)[static_cast<size_t>(slot)];
    h.InUse = 1;
    h.Side = 2;
    h.Number = 4100;
    h.CellY = static_cast<uint8_t>(y);
    h.CellX = static_cast<uint8_t>(x);
    return h;
  }

  FakeClock clock_;
  std::unique_ptr<TQM_Fight> fight_;
};

TEST_F(CellFlagsTest, PersonsOnTheCursorAndInTheStrikeArea) {
  Human& enemy = Enemy(1, 1, 5, 6);
  fight_->CursorCellY = 5;
  fight_->CursorCellX = 6;
  fight_->CellAt(5, 6).ZoneMark = 1;
  fight_->CellAt(5, 6).AttackMark = 1;
  RefreshCellFlags(*fight_);
  EXPECT_EQ(enemy.OnCursorCell, 1);
  EXPECT_EQ(enemy.InZone, 1);
  EXPECT_EQ(fight_->TargetInRange, 0);  // only zone battles look at the attack marks

  fight_->WarKind = 5;
  RefreshCellFlags(*fight_);
  EXPECT_EQ(fight_->TargetInRange, 1);

  // A healing command aims at the own side: the enemy is no target.
  fight_->Selection[1] = 6;
  RefreshCellFlags(*fight_);
  EXPECT_EQ(enemy.InZone, 0);
  EXPECT_EQ(fight_->TargetInRange, 0);
}

TEST_F(CellFlagsTest, ALargeFighterCoversItsRectangle) {
  Human& big = Enemy(2, 1, 6, 6);
  big.SpanY = big.SpanX = 2;
  fight_->CursorCellY = 4;
  fight_->CursorCellX = 5;
  fight_->CellAt(4, 4).ZoneMark = 1;
  RefreshCellFlags(*fight_);
  EXPECT_EQ(big.OnCursorCell, 1);
  EXPECT_EQ(big.InZone, 1);

  fight_->CellAt(4, 4).ZoneMark = 0;
  fight_->CellAt(8, 7).ZoneMark = 1;  // below and right of its cell, within its span
  EXPECT_TRUE(FootprintInZone(*fight_, 1));
  fight_->CellAt(8, 7).ZoneMark = 0;
  EXPECT_FALSE(FootprintInZone(*fight_, 1));

  // A fighter standing on the last row looks past the grid without reading outside it.
  Human& edge = Enemy(2, 0, 250, 250);
  edge.SpanY = edge.SpanX = 5;
  EXPECT_FALSE(FootprintInZone(*fight_, 0));
}

TEST_F(CellFlagsTest, AGuardianIsInTheZoneWithItsMarkedSeat) {
  fight_->WarKind = 11;
  Human& guard = Enemy(2, 1, 9, 9);
  fight_->GroundObjectCount = 3;
  fight_->GroundObjects[2] = {.Kind = 44005, .Serial = 4, .InArea = 1};
  for (int32_t ownerSlot : {2, -1, 3, 1501, 65535}) {
    guard.OwnerSlot = ownerSlot;
    RefreshCellFlags(*fight_);
    EXPECT_EQ(guard.InZone, ownerSlot == 2 ? 1 : 0) << ownerSlot;
  }
}

TEST_F(CellFlagsTest, PickingAGroundObjectAimsAtItsAnchor) {
  fight_->GroundObjects[0] = {.Serial = 0, .AnchorRow = 9, .AnchorColumn = 9, .Rows = 5, .Columns = 5};
  fight_->GroundObjects[1] = {.Serial = 3, .AnchorRow = 9, .AnchorColumn = 8, .Rows = 2, .Columns = 3};
  fight_->GroundObjects[2] = {
      .Serial = 5, .AnchorRow = 300, .AnchorColumn = 300, .Rows = 400, .Columns = 400};
  fight_->GroundObjectCount = 3;
  struct Case {
    int32_t y, x;
    bool picked;
  };
  for (const Case& c : {Case{8, 6, true}, Case{9, 8, true}, Case{7, 8, false}, Case{9, 9, false}}) {
    fight_->CampOne[0].ActionDetail = {};
    EXPECT_EQ(PickGroundObjectAt(*fight_, c.y, c.x), c.picked) << c.y << "," << c.x;
    EXPECT_EQ(fight_->CampOne[0].ActionDetail[0], c.picked ? 8 : 0);
    EXPECT_EQ(fight_->CampOne[0].ActionDetail[1], c.picked ? 9 : 0);
  }
  // A count beyond the records stops at the last record.
  fight_->GroundObjectCount = 1 << 30;
  EXPECT_FALSE(PickGroundObjectAt(*fight_, 100, 100));
}

class PlaceNameSurroundings : public TNullFightSurroundings {
 public:
  std::string ControlPanelText() override { return panel; }
  void SetControlPanelText(const std::string& text) override { panel = text; }
  std::string GameText(int32_t index) override { return index == 379 ? "place" : "?"; }
  std::string panel = "own text";
};

TEST(BattlePlaceNameTest, ThePanelGetsItsOwnTextBackAfterTheBattle) {
  FakeClock clock;
  SetClockSource(&clock);
  PlaceNameSurroundings around;
  {
    ScopedGlobal<TFightSurroundings> slot{FightSurroundings, &around};
    for (int32_t battleId : {645500, 645600, 819100, 645501}) {
      around.panel = "own text";
      auto fight = std::make_unique<TQM_Fight>();
      fight->WarKind = 14;
      fight->BattleId = battleId;
      // Two rosters: the second must not keep the place name as the panel's own text.
      ReceiveBattleMessage(*fight, 220, "");
      ReceiveBattleMessage(*fight, 220, "");
      EXPECT_EQ(around.panel, battleId == 645501 ? "own text" : "place") << battleId;
      fight.reset();
      EXPECT_EQ(around.panel, "own text") << battleId;
    }
  }
  SetClockSource(nullptr);
}

}  // namespace

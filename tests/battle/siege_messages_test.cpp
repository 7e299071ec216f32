// The server messages of the siege ground objects: building them from the headquarters floor (240), the
// guardian's slot (241), hit levels and destruction (242) and what a piece is busy with (243), with
// the bodies and ids that end a message early.
#include <gtest/gtest.h>

#include "battle/battle_receiver.h"
#include "battle/siege_objects.h"
#include "siege_fixture.h"

namespace {

class SiegeMessagesTest : public SiegeFixture {
 protected:
  // The field set-up lays the pieces on their cells at battle start; code 240 (side 2, no hit records)
  // builds the objects again from the floor.
  void BuildObjects() {
    SetupSiegeField(*fight_);
    ReceiveBattleMessage(*fight_, 240, std::string(1, '\x02'));
  }
  int32_t IdOf(int32_t i) { return Object(i).ObjectId; }
};

TEST_F(SiegeMessagesTest, InitBuildsEveryPieceAndAppliesTheRecordsOnlyInSiegeBattles) {
  AddPiece(45001, 10, 10);
  AddPiece(45025, 20, 21, 3, 2);
  AddPiece(46500, 30, 30);

  fight_->BattleId = 9614;
  ReceiveBattleMessage(*fight_, 240, std::string(1, '\x02'));
  EXPECT_TRUE(around_.floorsLoaded.empty());
  EXPECT_EQ(fight_->GroundObjectCount, 0);
  SetupSiegeField(*fight_);
  for (int32_t y = 18; y <= 20; ++y)
    for (int32_t x = 20; x <= 21; ++x) fight_->OccupancyAt(y, x).StepCost = 30;

  fight_->BattleId = 9705;
  const int32_t towerId = 200000000 + 100000 * 1 + 12;
  ReceiveBattleMessage(*fight_, 240, std::string(1, '\x02') + SiegeRecord(towerId, 0) + SiegeRecord(999, 7));
  EXPECT_EQ(around_.floorsLoaded, std::vector<int32_t>{10});
  ASSERT_EQ(fight_->GroundObjectCount, 3);
  EXPECT_EQ(Object(0).ObjectId, 200000011);
  EXPECT_EQ(Object(0).HitLevel, 35);
  EXPECT_EQ(Object(2).Side, 2);
  EXPECT_EQ(Object(2).InUse, 1);
  EXPECT_EQ(Object(1).ObjectId, towerId);
  EXPECT_EQ(Object(1).State, 2);
  EXPECT_EQ(Object(1).HitLevel, 0);
  for (int32_t y = 18; y <= 20; ++y)
    for (int32_t x = 20; x <= 21; ++x) EXPECT_EQ(StepCost(y, x), 1) << y << "," << x;
  EXPECT_EQ(StepCost(17, 21), 0);
  EXPECT_EQ(around_.pieceStates, (std::vector<std::pair<int32_t, uint8_t>>{{1, 2}}));
}

TEST_F(SiegeMessagesTest, InitTakesAtMostFifteenHundredPiecesAndLinksTheGuardianOnlyFromASlotInTheCamp) {
  around_.pieces.assign(
      1600, {.Kind = 45001, .Serial = 1, .AnchorRow = 5, .AnchorColumn = 5, .Rows = 1, .Columns = 1});
  around_.pieces[4].Kind = 44010;
  AddNpc(0, 41000, 2, 3, 3);
  Human& guard = AddNpc(1, 44010, 2, 4, 4);

  fight_->CoreSlot = 300;
  BuildObjects();
  EXPECT_EQ(fight_->GroundObjectCount, 1500);
  EXPECT_EQ(fight_->StandingPieceCount, 0);
  EXPECT_EQ(Object(4).ObjectId, 200000000 + 400000 + 1);
  EXPECT_EQ(guard.OwnerSlot, -1);

  ReceiveBattleMessage(*fight_, 241, Int16ToLeBytes(7));
  EXPECT_EQ(fight_->CoreSlot, 7);
  EXPECT_EQ(fight_->RebuildFighters, 0);
  ReceiveBattleMessage(*fight_, 240, std::string(1, '\x02'));
  EXPECT_EQ(Object(4).ObjectId, 200000000 + 700000 + 1);
  EXPECT_EQ(guard.OwnerId, Object(4).ObjectId);
  EXPECT_EQ(guard.OwnerSlot, 7);
  EXPECT_EQ(fight_->GuardianNumber, 44010);

  around_.pieceCount = -5;
  ReceiveBattleMessage(*fight_, 240, std::string(1, '\x02'));
  EXPECT_EQ(fight_->GroundObjectCount, 0);
}

TEST_F(SiegeMessagesTest, HitLevelsGiveDamageStagesAndZeroDestroysAllButTraps) {
  struct Case {
    uint16_t kind;
    uint8_t level;
    int32_t standingBefore;
    std::vector<std::pair<int32_t, uint8_t>> states;
    uint8_t state, busy, stepCost;
    int32_t standingAfter;
    size_t phases;
  };
  const Case cases[] = {
      {45025, 12, 3, {{0, 4}}, 0, 0, 30, 3, 0}, {45025, 13, 3, {{0, 3}}, 0, 0, 30, 3, 0},
      {45025, 26, 3, {}, 0, 0, 30, 3, 0},       {45025, 0, 3, {{0, 2}}, 2, 0, 1, 2, 0},
      {45025, 0, 0, {{0, 2}}, 2, 0, 1, 0, 0},   {45029, 15, 3, {{0, 3}}, 0, 0, 30, 3, 0},
      {45001, 0, 3, {{0, 2}}, 2, 0, 1, 3, 0},   {46500, 0, 3, {}, 0, 2, 30, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " at " + std::to_string(c.level));
    around_ = SiegeSurroundings{};
    AddPiece(c.kind, 12, 12);
    BuildObjects();
    for (int32_t y = 11; y <= 12; ++y)
      for (int32_t x = 11; x <= 12; ++x) fight_->OccupancyAt(y, x).StepCost = 30;
    fight_->StandingPieceCount = c.standingBefore;
    ReceiveBattleMessage(*fight_, 242, SiegeRecord(IdOf(0), c.level));
    EXPECT_EQ(Object(0).HitLevel, c.level);
    EXPECT_EQ(around_.pieceStates, c.states);
    EXPECT_EQ(Object(0).State, c.state);
    EXPECT_EQ(Object(0).Busy, c.busy);
    EXPECT_EQ(StepCost(11, 11), c.stepCost);
    EXPECT_EQ(StepCost(12, 12), c.stepCost);
    EXPECT_EQ(fight_->StandingPieceCount, c.standingAfter);
    EXPECT_EQ(around_.drawerPhases.size(), c.phases);
    EXPECT_EQ(fight_->CellFlagsDirty, c.state == 2 ? 1 : 0);
  }
}

TEST_F(SiegeMessagesTest, HitRecordsThatNameNothingAreSkippedAndABadSlotOrRectangleEndsTheMessage) {
  AddPiece(45001, 10, 10);
  AddPiece(45001, 20, 20);
  AddPiece(45001, 2, 300, 2, 2);  // anchored beyond the grid
  AddPiece(45001, 1, 30, 4, 1);   // reaching above row 0
  BuildObjects();

  // A wrong serial changes nothing; the record after it still counts.
  ReceiveBattleMessage(*fight_, 242, SiegeRecord(IdOf(0) + 1, 5) + SiegeRecord(IdOf(1), 6));
  EXPECT_EQ(Object(0).HitLevel, 35);
  EXPECT_EQ(Object(1).HitLevel, 6);

  // Slot 1501 and a negative id end the message; what came before stays.
  for (int32_t badId : {200000000 + 1501 * 100000, -200000000 - 100000}) {
    ReceiveBattleMessage(*fight_, 242,
                         SiegeRecord(IdOf(0), 9) + SiegeRecord(badId, 1) + SiegeRecord(IdOf(1), 1));
    EXPECT_EQ(Object(0).HitLevel, 9);
    EXPECT_EQ(Object(1).HitLevel, 6);
    Object(0).HitLevel = 35;
  }

  // A destroyed piece whose rectangle leaves the grid frees nothing and ends the message.
  for (int32_t piece : {2, 3}) {
    fight_->OccupancyAt(0, 30).StepCost = 30;
    ReceiveBattleMessage(*fight_, 242, SiegeRecord(IdOf(piece), 0) + SiegeRecord(IdOf(1), 2));
    EXPECT_EQ(Object(piece).State, 2);
    EXPECT_EQ(StepCost(0, 30), 30);
    EXPECT_EQ(Object(1).HitLevel, 6);
  }
  // A piece no longer in use takes no hits.
  Object(1).InUse = 0;
  ReceiveBattleMessage(*fight_, 242, SiegeRecord(IdOf(1), 3));
  EXPECT_EQ(Object(1).HitLevel, 6);
}

TEST_F(SiegeMessagesTest, TargetMessageSetsTheBusyByteAndCellOfAPieceInUse) {
  AddPiece(45006, 10, 10);
  BuildObjects();
  // The id's serial is not compared.
  ReceiveBattleMessage(*fight_, 243, Int32ToLeBytes(IdOf(0) + 5) + std::string{'\x02', '\x21', '\x22'});
  EXPECT_EQ(Object(0).Busy, 2);
  EXPECT_EQ(Object(0).TargetRow, 0x21);
  EXPECT_EQ(Object(0).TargetColumn, 0x22);

  // Cut short: nothing changes.
  ReceiveBattleMessage(*fight_, 243, Int32ToLeBytes(IdOf(0)) + std::string{'\x00', '\x05'});
  EXPECT_EQ(Object(0).Busy, 2);
  EXPECT_EQ(Object(0).TargetRow, 0x21);

  // A slot beyond the pieces that is not in use.
  ReceiveBattleMessage(*fight_, 243,
                       Int32ToLeBytes(200000000 + 9 * 100000) + std::string{'\x02', '\x01', '\x01'});
  EXPECT_EQ(Object(9).Busy, 0);
}

}  // namespace

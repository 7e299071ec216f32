// The ground objects of the siege battles as the battle steps them: the step costs and guardian link of
// the field set-up, the towers' shots and the traps on the hosting client, the approach to the core
// piece, the guardian's life as its seat's hit level, the see-through marks and the goal items.
#include <gtest/gtest.h>

#include <set>

#include "battle/siege_objects.h"
#include "siege_fixture.h"

namespace {

class SiegeObjectsTest : public SiegeFixture {
 protected:
  // A fighter of the combined list.
  Human& AddFighter(int32_t index, uint8_t side, uint8_t y, uint8_t x) {
    Human& f = fight_->Fighters[static_cast<size_t>(index)];
    f.InUse = 1;
    f.Side = side;
    f.CellY = y;
    f.CellX = x;
    fight_->FighterCount = std::max<uint8_t>(fight_->FighterCount, static_cast<uint8_t>(index + 1));
    return f;
  }
};

TEST_F(SiegeObjectsTest, FieldSetupGivesEachCoveredCellTheStepCostOfItsPiece) {
  SetDefinitionIndex(45010, 21);
  SetDefinitionIndex(46100, 22);
  SetDefinitionIndex(45002, 23);
  around_.walkBytes = {{21, 0}, {22, 5}};
  const int32_t blocked = AddPiece(45010, 10, 10);        // walk byte 0: 99
  const int32_t trap = AddPiece(46100, 20, 20);           // keeps the walk byte
  const int32_t wall = AddPiece(45002, 30, 30);           // structure: 30
  const int32_t ruin = AddPiece(45002, 40, 40, 2, 2, 2);  // destroyed: 1
  const int32_t gate = AddPiece(45019, 50, 50, 1, 4);     // own gate: two columns left of the anchor pass
  const int32_t edge = AddPiece(45002, 251, 2, 3, 3);     // anchored below the grid's last row
  AddPiece(0, 5, 5);                                      // an empty piece stays out
  around_.pieces.back().Serial = 0;
  SetupSiegeField(*fight_);

  ASSERT_EQ(fight_->GroundObjectCount, 7);
  EXPECT_EQ(StepCost(9, 9), 99);
  EXPECT_EQ(StepCost(10, 10), 99);
  EXPECT_EQ(StepCost(19, 19), 5);
  EXPECT_EQ(StepCost(30, 29), 30);
  EXPECT_EQ(StepCost(39, 39), 1);
  EXPECT_EQ(StepCost(28, 30), 0);  // outside the wall
  const uint8_t gateCosts[] = {StepCost(50, 47), StepCost(50, 48), StepCost(50, 49), StepCost(50, 50)};
  EXPECT_EQ(std::vector<uint8_t>(std::begin(gateCosts), std::end(gateCosts)),
            (std::vector<uint8_t>{30, 1, 1, 30}));
  EXPECT_EQ(StepCost(250, 1), 30);  // the part on the grid
  EXPECT_EQ(Object(6).InUse, 0);
  for (int32_t i : {blocked, trap, wall, ruin, gate, edge}) {
    EXPECT_EQ(Object(i).HitLevel, 35);
    EXPECT_EQ(Object(i).Side, 1);
    EXPECT_EQ(Object(i).ObjectId, 200000000 + 100000 * i + Object(i).Serial);
  }
  EXPECT_EQ(Object(gate).Shape, 10);
  EXPECT_EQ(Object(wall).Shape, 4);

  // Another side's gate blocks all its cells.
  around_.pieces[static_cast<size_t>(gate)].Kind = 45020;
  fight_->CampOne[0].Side = 2;
  SetupSiegeField(*fight_);
  EXPECT_EQ(StepCost(50, 48), 30);
}

TEST_F(SiegeObjectsTest, FieldSetupCountsStandingTowersGrowsBeastSeatsAndLinksTheGuardian) {
  AddPiece(45006, 10, 10);
  AddPiece(45025, 20, 20, 2, 2, 2);  // destroyed tower
  AddPiece(45027, 30, 30);
  AddPiece(44005, 40, 40, 3, 3);
  AddNpc(0, 44008, 2, 5, 5);
  Human& guard = AddNpc(1, 44005, 2, 6, 6);
  around_.beastOne = 1;
  fight_->CoreSlot = 3;
  SetupSiegeField(*fight_);

  EXPECT_EQ(fight_->StandingPieceCount, 2);
  EXPECT_EQ(Object(3).AnchorRow, 41);
  EXPECT_EQ(Object(3).Rows, 4);
  EXPECT_EQ(StepCost(38, 38), 30);
  EXPECT_EQ(guard.OwnerSlot, 3);
  EXPECT_EQ(guard.OwnerId, 200000000 + 300000 + Object(3).Serial);
  EXPECT_EQ(fight_->GuardianNumber, 44005);
  EXPECT_EQ(fight_->CampTwo[0].OwnerSlot, -1);

  // A watching client keeps the objects it has and builds none.
  fight_->ViewMode = 5;
  fight_->GroundObjectCount = 0;
  SetupSiegeField(*fight_);
  EXPECT_EQ(fight_->GroundObjectCount, 0);
  EXPECT_EQ(fight_->StandingPieceCount, 0);
}

TEST_F(SiegeObjectsTest, TowersShootOnlyAtEnemiesInTheirRangeOffTheBufferRows) {
  const int32_t tower = AddPiece(45025, 21, 21);  // range 8 from (20, 20)
  SetupSiegeField(*fight_);
  Object(tower).Side = 2;
  fight_->NpcHost = 1;
  AddFighter(0, 1, 20, 26);           // enemy at 6
  AddFighter(1, 2, 21, 21);           // the tower's own side
  AddFighter(2, 1, 20, 24).Down = 1;  // down
  AddFighter(3, 1, 30, 20);           // enemy at 10, out of range
  AddFighter(4, 1, 22, 22);           // enemy at 4

  const uint32_t savedSeed = RandSeed;
  std::set<int32_t> chosen;
  int32_t shots = 0;
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    RandSeed = seed;
    Object(tower).Busy = 0;
    codes_.asked.clear();
    fight_->LastTowerTarget = 99;
    TowersPickTargets(*fight_);
    if (fight_->LastTowerTarget == 99) continue;  // the tower did not look this step
    chosen.insert(fight_->LastTowerTarget);
    if (fight_->LastTowerTarget < 0) {
      EXPECT_EQ(Object(tower).Busy, 0);
      continue;
    }
    ++shots;
    const Human& target = fight_->Fighters[static_cast<size_t>(fight_->LastTowerTarget)];
    EXPECT_EQ(Object(tower).Busy, 2);
    EXPECT_EQ(Object(tower).TargetRow, target.CellY);
    EXPECT_EQ(Object(tower).TargetColumn, target.CellX);
    EXPECT_EQ(codes_.Joined(), "243(3," + std::to_string(tower) + ")");
  }
  RandSeed = savedSeed;
  EXPECT_GT(shots, 0);
  for (int32_t e : chosen) EXPECT_TRUE(e == -1 || e == 0 || e == 4) << e;

  // A busy tower and a client that does not host the NPCs do not shoot.
  Object(tower).Busy = 2;
  fight_->NpcHost = 1;
  codes_.asked.clear();
  for (uint32_t seed = 1; seed <= 50; ++seed) {
    RandSeed = seed;
    TowersPickTargets(*fight_);
  }
  Object(tower).Busy = 0;
  fight_->NpcHost = 0;
  for (uint32_t seed = 1; seed <= 50; ++seed) {
    RandSeed = seed;
    TowersPickTargets(*fight_);
  }
  RandSeed = savedSeed;
  EXPECT_TRUE(codes_.asked.empty());
}

TEST_F(SiegeObjectsTest, TrapsSpringUnderFightersOfAnotherSideOnTheHostingClient) {
  const int32_t trap = AddPiece(46100, 15, 15);
  const int32_t wall = AddPiece(45001, 15, 15);
  const int32_t ruinedTrap = AddPiece(46200, 25, 25, 2, 2, 2);
  SetupSiegeField(*fight_);

  TriggerTraps(*fight_, 15, 15, 2);
  EXPECT_TRUE(codes_.asked.empty());  // not the host

  fight_->NpcHost = 1;
  TriggerTraps(*fight_, 15, 15, 1);  // the trap's own side
  TriggerTraps(*fight_, 24, 24, 2);  // destroyed
  EXPECT_TRUE(codes_.asked.empty());
  Object(trap).PhaseByte = 40;
  TriggerTraps(*fight_, 14, 14, 2);
  EXPECT_EQ(codes_.Joined(), "241(3," + std::to_string(trap) + ")");
  EXPECT_EQ(Object(trap).Busy, 2);
  EXPECT_EQ(Object(trap).PhaseByte, 0);
  EXPECT_EQ(around_.drawerPhases, std::vector<uint8_t>{0});
  EXPECT_EQ(Object(wall).Busy, 0);
  EXPECT_EQ(Object(ruinedTrap).Busy, 0);

  // The own pieces on a cell (traps never count) keep other sides' actions off it.
  EXPECT_TRUE(OwnPieceOnCell(*fight_, 14, 15, 1));
  EXPECT_FALSE(OwnPieceOnCell(*fight_, 14, 15, 2));
  Object(wall).State = 2;
  EXPECT_FALSE(OwnPieceOnCell(*fight_, 14, 15, 1));
}

TEST_F(SiegeObjectsTest, CoreApproachMarksPiecesNearTheGuardianSeatUntilTheSecondPass) {
  AddPiece(45001, 33, 34);
  AddPiece(44010, 30, 30);
  AddPiece(45001, 36, 30);  // six rows on: not near
  AddPiece(45001, 29, 31);  // above the core row
  SetupSiegeField(*fight_);

  CheckCoreApproach(*fight_);
  EXPECT_EQ(around_.core.Column, 30);
  EXPECT_EQ(around_.core.Row, 30);
  EXPECT_EQ(around_.coreChecksDone, 0);
  // The first piece came before the seat in the first pass.
  EXPECT_EQ(Object(0).NearCore, 0);
  EXPECT_EQ(Object(1).NearCore, 1);
  CheckCoreApproach(*fight_);
  EXPECT_EQ(Object(0).NearCore, 1);
  EXPECT_EQ(Object(2).NearCore, 0);
  EXPECT_EQ(Object(3).NearCore, 0);
  EXPECT_EQ(around_.coreChecksDone, 1);
  CheckCoreApproach(*fight_);
  EXPECT_EQ(around_.core.Counter, 2);

  // A fixed outcome stops the pass; other war kinds have no core.
  around_.core = {};
  fight_->OutcomeFixed = 1;
  CheckCoreApproach(*fight_);
  fight_->OutcomeFixed = 0;
  fight_->WarKind = 11;
  CheckCoreApproach(*fight_);
  EXPECT_EQ(around_.core.Counter, 0);
}

TEST_F(SiegeObjectsTest, GuardianLifeBecomesItsSeatsHitLevelAndItsFallFixesTheOutcome) {
  AddPiece(44010, 12, 12);
  Human& guard = AddNpc(0, 44010, 2, 5, 5);
  SetupSiegeField(*fight_);
  struct Case {
    int32_t maxLife, life, level;
  };
  const Case cases[] = {{350, 350, 35}, {350, 349, 34}, {350, 5, 1}, {350, 10, 1},
                        {20, 19, 19},   {0, 7, 7},      {-40, 3, 3}};
  for (const Case& c : cases) {
    guard.OwnerSlot = 0;
    guard.MaxLife = c.maxLife;
    GuardianLifeChanged(*fight_, 0, c.life);
    EXPECT_EQ(Object(0).HitLevel, c.level) << c.maxLife << " " << c.life;
    EXPECT_EQ(Object(0).State, 0);
  }
  EXPECT_EQ(fight_->OutcomeFixed, 0);

  guard.MaxLife = 350;
  fight_->OccupancyAt(11, 11).StepCost = 30;
  GuardianLifeChanged(*fight_, 0, 0);
  EXPECT_EQ(Object(0).State, 2);
  EXPECT_EQ(StepCost(11, 11), 1);
  EXPECT_EQ(fight_->OutcomeFixed, 1);
  EXPECT_EQ(fight_->JudgeRequest, 1);
  EXPECT_EQ(around_.pieceStates, (std::vector<std::pair<int32_t, uint8_t>>{{0, 2}}));

  // A seat slot beyond the objects is none.
  guard.OwnerSlot = 1;
  GuardianLifeChanged(*fight_, 0, 0);
  EXPECT_EQ(around_.pieceStates.size(), 1u);
}

TEST_F(SiegeObjectsTest, SleepingGuardWakesAtAFifthOfItsLife) {
  Human& guard = AddNpc(2, 60393, 2, 5, 5);
  guard.MaxLife = 500;
  guard.Life = 101;
  WakeSleepingGuard(*fight_, 2);
  EXPECT_NE(guard.AiClass, 7);
  guard.Life = 100;
  WakeSleepingGuard(*fight_, 2);
  EXPECT_EQ(guard.AiClass, 7);
}

TEST_F(SiegeObjectsTest, PiecesGoSeeThroughWhenTheOwnFighterOrAMarkedCellIsBehindThem) {
  const int32_t tower = AddPiece(45006, 2, 3);  // shape 8: the diagonal leaves the grid
  const int32_t wall = AddPiece(45002, 40, 40);
  const int32_t deco = AddPiece(45030, 50, 50);  // no see-through kind
  SetupSiegeField(*fight_);
  Human& own = fight_->CampOne[0];
  own.CellY = 55;
  own.CellX = 55;

  MarkShadowedObjects(*fight_);
  EXPECT_EQ(Object(tower).Shadowed, 0);
  fight_->CellAt(0, 1).MoveMark = 1;
  fight_->CellAt(47, 47).ItemId = 5;
  MarkShadowedObjects(*fight_);
  EXPECT_EQ(Object(tower).Shadowed, 1);
  EXPECT_EQ(Object(wall).Shadowed, 0);  // shape 4 reaches (36, 36) only

  own.CellY = 37;
  own.CellX = 36;
  fight_->CellAt(49, 49).ItemId = 5;
  MarkShadowedObjects(*fight_);
  EXPECT_EQ(Object(wall).Shadowed, 1);
  EXPECT_EQ(Object(deco).Shadowed, 0);
}

TEST_F(SiegeObjectsTest, GoalItemsSetAndClearThePrizeCellByWarKind) {
  AddPiece(45002, 40, 40);
  SetupSiegeField(*fight_);
  fight_->CellAt(38, 38).ItemId = 40423;
  GroundItemPlaced(*fight_, 38, 38);
  EXPECT_EQ(fight_->PrizeCellY, 38);
  EXPECT_EQ(fight_->PrizeCellX, 38);
  EXPECT_EQ(Object(0).Shadowed, 1);
  GroundItemTaken(*fight_, 38, 38);
  EXPECT_EQ(fight_->PrizeCellY, 0);
  EXPECT_EQ(fight_->CellAt(38, 38).ItemId, 0);
  EXPECT_EQ(Object(0).Shadowed, 0);

  fight_->WarKind = 13;
  fight_->CellAt(3, 4).ItemId = 40421;
  GroundItemPlaced(*fight_, 3, 4);
  fight_->CellAt(5, 6).ItemId = 40422;
  GroundItemPlaced(*fight_, 5, 6);
  GroundItemTaken(*fight_, 3, 4);
  EXPECT_EQ(fight_->CellAt(3, 4).ItemId, 0);
  EXPECT_EQ(
      std::vector<int32_t>({fight_->GoalCellY1, fight_->GoalCellX1, fight_->GoalCellY2, fight_->GoalCellX2}),
      (std::vector<int32_t>{3, 4, 5, 6}));
}

TEST_F(SiegeObjectsTest, EnemyPiecesUnderTheAttackAndAreaMarksAreMarked) {
  const int32_t enemy = AddPiece(45002, 10, 10);
  const int32_t own = AddPiece(45002, 20, 20);
  SetupSiegeField(*fight_);
  Object(enemy).Side = 2;
  fight_->Selection[1] = 3;
  fight_->CellAt(10, 10).AttackMark = 1;
  fight_->CellAt(20, 20).AttackMark = 1;
  MarkObjectsInRange(*fight_, 10, 10);
  MarkObjectsInRange(*fight_, 20, 20);
  EXPECT_EQ(Object(enemy).InReach, 1);
  EXPECT_EQ(Object(own).InReach, 0);
  fight_->Selection[1] = 1;
  MarkObjectsInRange(*fight_, 10, 10);
  EXPECT_EQ(Object(enemy).InReach, 0);

  fight_->CellAt(9, 9).ZoneMark = 1;
  MarkObjectsInArea(*fight_, 9, 9);
  EXPECT_EQ(Object(enemy).InArea, 1);
  ClearObjectAreaMarks(*fight_);
  EXPECT_EQ(Object(enemy).InArea, 0);
}

TEST_F(SiegeObjectsTest, FightersAimAtTheNearestEnemyPieceWithinSightAndReach) {
  const int32_t nearPiece = AddPiece(45002, 10, 14);
  const int32_t farPiece = AddPiece(45002, 10, 18);
  AddPiece(46100, 10, 12);  // traps are never aimed at
  SetupSiegeField(*fight_);
  Human& r = AddNpc(0, 41000, 2, 10, 10);
  r.AiCopy[0] = 9;   // sight
  r.AiCopy[8] = 1;   // aims at objects
  r.AiCopy[10] = 5;  // reach
  int32_t d = 0;
  EXPECT_EQ(NearestEnemyObject(*fight_, 0, d), nearPiece);
  EXPECT_EQ(d, 4);
  EXPECT_EQ(r.TargetKind, 3);

  // A destroyed target drops the choice of this turn; then the far piece lies beyond reach.
  Object(nearPiece).State = 2;
  r.TargetIndex = nearPiece;
  EXPECT_EQ(NearestEnemyObject(*fight_, 0, d), -1);
  EXPECT_EQ(r.TargetIndex, -1);
  EXPECT_EQ(NearestEnemyObject(*fight_, 0, d), -1);
  EXPECT_EQ(d, 8);
  r.AiCopy[10] = 8;
  EXPECT_EQ(NearestEnemyObject(*fight_, 0, d), farPiece);

  EXPECT_TRUE(IsObjectAnchorCell(*fight_, farPiece, 10, 18));
  EXPECT_FALSE(IsObjectAnchorCell(*fight_, farPiece, 10, 17));
  fight_->OccupancyAt(10, 18).StepCost = 99;
  EXPECT_FALSE(IsObjectAnchorCell(*fight_, farPiece, 10, 18));
}

}  // namespace

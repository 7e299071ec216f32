// Server codes 250 and 251 on the battlefield objects: sides and hit levels set, hits that damage and
// destroy objects, the cells a destroyed object frees, and the ids that end a message.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/battle_fields.h"
#include "battle/battle_receiver.h"
#include "battle/battlefield_objects.h"
#include "battle/fight_state.h"
#include "support/battle_field_fixture.h"

namespace {

NpcRecord BfmNpc(uint16_t id, int32_t maxLife) {
  NpcRecord r{};
  r.id = id;
  r.maxLife = maxLife;
  return r;
}

int32_t BfmObjectId(int32_t slot, int32_t serial) {
  return 200000000 + 100000 * slot + serial;
}

std::string BfmSet(int32_t id, uint8_t side, uint8_t level) {
  return BattleIntToBytes(id) + std::string{static_cast<char>(side), static_cast<char>(level)};
}
std::string BfmHit(int32_t id, uint8_t level) {
  return BattleIntToBytes(id) + std::string(1, static_cast<char>(level));
}

class BattlefieldMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LayBattleField(*fight_, 60);
    fight_->WarKind = 8;
    fight_->BattlefieldObjectCount = 10;
  }
  // Object `slot` of element kind `elementKind` and NPC 50022, blocking rows and columns 8..10 + slot.
  BattlefieldObject& Object(int32_t slot, int32_t elementKind) {
    BattlefieldObject& o = fight_->BattlefieldObjects[static_cast<size_t>(slot)];
    o.InUse = 1;
    o.Kind = 50022;
    o.ObjectId = BfmObjectId(slot, o.Kind);
    o.DefIndex = NpcIndexOfId[o.Kind];
    o.ElementKind = elementKind;
    o.HitLevel = 100;
    o.State = 0;
    PlaceBattlefieldObject(*fight_, slot, 10 + slot, 10 + slot, 3, 3);
    return o;
  }
  uint8_t StepAt(int32_t slot) const { return fight_->OccupancyAt(9 + slot, 9 + slot).StepCost; }

  ScopedNpcDefinitions npcs_{{BfmNpc(50022, 80)}};
  std::unique_ptr<TQM_Fight> fight_ = std::make_unique<TQM_Fight>();
};

}  // namespace

TEST_F(BattlefieldMessagesTest, SetGivesSideAndHitLevelWithoutFreeingCells) {
  BattlefieldObject& standing = Object(3, 205);
  standing.State = 1;
  BattlefieldObject& fallen = fight_->BattlefieldObjects[4];
  PlaceBattlefieldObject(*fight_, 4, 14, 14, 3, 3);
  // The id's slot names the object whatever serial the id carries.
  ReceiveBattleMessage(*fight_, 250, BfmSet(BfmObjectId(3, 1), 2, 50) + BfmSet(BfmObjectId(4, 50022), 1, 0));
  EXPECT_EQ(standing.Side, 2);
  EXPECT_EQ(standing.HitLevel, 50);
  EXPECT_EQ(standing.State, 0);
  EXPECT_EQ(fallen.InUse, 1);
  EXPECT_EQ(fallen.Side, 1);
  EXPECT_EQ(fallen.State, 2);
  EXPECT_EQ(fight_->OccupancyAt(13, 13).StepCost, 99);  // destroyed, but its cells stay blocked
  EXPECT_EQ(fight_->CellFlagsDirty, 1);

  ReceiveBattleMessage(*fight_, 250, "");
  EXPECT_EQ(fight_->CellFlagsDirty, 1);
}

TEST_F(BattlefieldMessagesTest, SlotsOutsideTheObjectsEndTheMessage) {
  for (int32_t badId : {BfmObjectId(256, 50022), -200000, BfmObjectId(-1, 0)}) {
    SCOPED_TRACE(badId);
    fight_->BattlefieldObjects[1] = {};
    fight_->BattlefieldObjects[2] = {};
    ReceiveBattleMessage(
        *fight_, 250,
        BfmSet(BfmObjectId(1, 0), 2, 9) + BfmSet(badId, 2, 9) + BfmSet(BfmObjectId(2, 0), 2, 9));
    EXPECT_EQ(fight_->BattlefieldObjects[1].HitLevel, 9);  // the record before it stays
    EXPECT_EQ(fight_->BattlefieldObjects[2].InUse, 0);
    EXPECT_EQ(fight_->CellFlagsDirty, 0);
  }
  BattlefieldObject& o = Object(5, 205);
  ReceiveBattleMessage(*fight_, 251, BfmHit(BfmObjectId(300, 0), 0) + BfmHit(o.ObjectId, 0));
  EXPECT_EQ(o.HitLevel, 100);
}

TEST_F(BattlefieldMessagesTest, HitsDamageAtHalfLifeAndDestroyAtZero) {
  // Maximum life 80: 40 is half of it and damages, 41 leaves the state as it was.
  struct Case {
    int32_t elementKind;
    uint8_t stateBefore, level, state;
    uint8_t step;  // of the object's cells afterwards
    uint8_t kind107Destroyed;
  } cases[] = {
      {205, 0, 41, 0, 99, 0}, {205, 2, 41, 2, 99, 0}, {205, 0, 40, 1, 99, 0}, {205, 0, 1, 1, 99, 0},
      {205, 0, 0, 2, 1, 0},   {150, 0, 0, 2, 99, 0},  {107, 0, 0, 2, 99, 1},  {99, 0, 0, 2, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.elementKind) + " at " + std::to_string(c.level));
    fight_->Kind107Destroyed = 0;
    BattlefieldObject& o = Object(6, c.elementKind);
    o.State = c.stateBefore;
    ReceiveBattleMessage(*fight_, 251, BfmHit(o.ObjectId, c.level));
    EXPECT_EQ(o.HitLevel, c.level);
    EXPECT_EQ(o.State, c.state);
    EXPECT_EQ(StepAt(6), c.step);
    EXPECT_EQ(fight_->OccupancyAt(16, 16).StepCost, c.step);
    EXPECT_EQ(fight_->Kind107Destroyed, c.kind107Destroyed);
  }
}

TEST_F(BattlefieldMessagesTest, HitsOnlyReachObjectsInUseWithTheirExactId) {
  BattlefieldObject& a = Object(1, 205);
  BattlefieldObject& b = Object(2, 205);
  BattlefieldObject& idle = Object(3, 205);
  idle.InUse = 0;
  ReceiveBattleMessage(*fight_, 251,
                       BfmHit(a.ObjectId + 1, 0) + BfmHit(idle.ObjectId, 0) + BfmHit(b.ObjectId, 30));
  EXPECT_EQ(a.HitLevel, 100);
  EXPECT_EQ(idle.HitLevel, 100);
  EXPECT_EQ(b.HitLevel, 30);
  EXPECT_EQ(b.State, 1);
  // An object at the grid's corner frees only its cells on the grid.
  BattlefieldObject& corner = Object(7, 205);
  corner.AnchorRow = 1;
  corner.AnchorColumn = 0;
  fight_->OccupancyAt(0, 0).StepCost = 99;
  ReceiveBattleMessage(*fight_, 251, BfmHit(corner.ObjectId, 0));
  EXPECT_EQ(corner.State, 2);
  EXPECT_EQ(fight_->OccupancyAt(0, 0).StepCost, 1);
}

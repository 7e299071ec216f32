// The placement (227) and facing (231) reports of the own fighter and of steered camp-2 fighters.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "battle/battle_sender.h"
#include "battle/fight_state.h"
#include "common/errors.h"
#include "support/hex_bytes.h"

namespace {

class PositionReportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fight_ = std::make_unique<TQM_Fight>();
    fight_->BattleId = 4711;
    Human& own = fight_->CampOne[0];
    own.Id = 0x01020304;
    own.CellY = 0x11;
    own.CellX = 0x22;
    own.MoveCellY = 0x77;
    own.Facing = 5;
    Human& npc = fight_->CampTwo[3];
    npc.Id = NpcFighterId(3, 50000);
    npc.CellY = 0x33;
    npc.CellX = 0x44;
    npc.MoveCellY = 0x55;
    npc.MoveCellX = 0x66;
    npc.Facing = 2;
  }
  std::unique_ptr<TQM_Fight> fight_;
};

TEST_F(PositionReportsTest, PlacementReportGivesIdCellFacingAndCheck) {
  // The own fighter sends where it stands, plainly.
  const std::optional<std::string> own = BuildBattlePayload(*fight_, 227, 0, 0);
  ASSERT_TRUE(own);
  EXPECT_EQ(ToHex(own->substr(0, 7)), "04 03 02 01 11 22 05");
  ASSERT_EQ(own->size(), 8u);
  EXPECT_EQ(static_cast<uint8_t>((*own)[7]), BattleCheckValue(227, {0x01020304u, 0x11, 0x22, 5}));

  // A camp-2 fighter sends the cell it is heading for, masked; the check covers the plain cell.
  const BattleWireMasks masks = CurrentBattleWireMasks();
  const Human& npc = fight_->CampTwo[3];
  const std::optional<std::string> other = BuildBattlePayload(*fight_, 227, 1, 3);
  ASSERT_TRUE(other);
  ASSERT_EQ(other->size(), 8u);
  EXPECT_EQ(other->substr(0, 4), BattleIntToBytes(npc.Id));
  EXPECT_EQ(static_cast<uint8_t>((*other)[4]), 0x55 ^ masks.cellRow);
  EXPECT_EQ(static_cast<uint8_t>((*other)[5]), 0x66 ^ masks.cellColumn);
  EXPECT_EQ((*other)[6], 2);
  EXPECT_EQ(static_cast<uint8_t>((*other)[7]),
            BattleCheckValue(227, {static_cast<uint32_t>(npc.Id), 0x55, 0x66, 2}));
}

TEST_F(PositionReportsTest, PlacementIsNotReportedWhileWatchingOrInSomeBattleKinds) {
  for (uint8_t kind : {19, 23, 24, 25, 26, 28, 31}) {
    fight_->WarKind = kind;
    EXPECT_FALSE(BuildBattlePayload(*fight_, 227, 0, 0)) << int(kind);
    EXPECT_TRUE(BuildBattlePayload(*fight_, 231, 0, 0)) << int(kind);
  }
  fight_->WarKind = 20;
  EXPECT_TRUE(BuildBattlePayload(*fight_, 227, 0, 0));
  fight_->ViewMode = 6;
  EXPECT_FALSE(BuildBattlePayload(*fight_, 227, 0, 0));
}

TEST_F(PositionReportsTest, FacingReportGivesIdAndFacingOnly) {
  EXPECT_EQ(ToHex(*BuildBattlePayload(*fight_, 231, 0, 0)), "04 03 02 01 05");
  EXPECT_EQ(*BuildBattlePayload(*fight_, 231, 1, 3), BattleIntToBytes(fight_->CampTwo[3].Id) + "\x02");
}

TEST_F(PositionReportsTest, ReportsOfAnUnknownVariantOrSlotSendNothing) {
  EXPECT_FALSE(BuildBattlePayload(*fight_, 227, 2, 0));
  EXPECT_FALSE(BuildBattlePayload(*fight_, 231, 7, 0));
  EXPECT_THROW(BuildBattlePayload(*fight_, 231, 1, 250), ERangeError);
  EXPECT_THROW(BuildBattlePayload(*fight_, 227, 1, -1), ERangeError);
}

}  // namespace

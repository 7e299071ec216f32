// Boss parts of war kind 8: the fixed cells of the parts, the cells where each part can be hit in each
// phase, the core cells and the cell a part aims at.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "battle/boss_parts.h"
#include "battle/fight_state.h"

namespace {

// Each test arranges one part in a fight of war kind 8 with grid size 250 and hands its camp-two
// slot to a function from boss_parts. The part's kind comes from its Number, but its place, open
// cells and core also depend on the slot, so the slot given to Part must be the one passed to the
// call. The tables run their rows on the same fight, and what one row leaves in a record is still
// there for the next unless it is written again. Placement is checked first, then open cells, core
// and strike marks, then aiming.
class BossPartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fight_->WarKind = 8;
    fight_->GridSize = 250;
  }
  // Overwrites just these five fields. Spans and target fields of the slot survive a second call,
  // which some tests below rely on. The default cell (100, 100) leaves room for the hit offsets on
  // both sides: -30 gives row 70 and 40 gives column 140, both inside the grid.
  Human& Part(int32_t slot, int32_t number, int32_t row = 100, int32_t column = 100, uint8_t phase = 0) {
    Human& h = fight_->CampTwo[static_cast<size_t>(slot)];
    h.InUse = 1;
    h.Number = number;
    h.CellY = static_cast<uint8_t>(row);
    h.CellX = static_cast<uint8_t>(column);
    h.BossPhase = phase;
    return h;
  }
  std::unique_ptr<TQM_Fight> fight_ = std::make_unique<TQM_Fight>();
};

}  // namespace

// In battle 990200 the rows for 50001 and 50003 fit column 49 plus the slot: slot 0 gives 49, slot
// 201 gives exactly 250, and slot 249 would give 298 and is held at 250. Parts numbered 50002 have
// cells of their own for each slot.
TEST_F(BossPartsTest, PartsTakeTheirFixedCellsInTheBossBattles) {
  struct Case {
    int32_t battleId, number, slot;
    std::optional<std::pair<int32_t, int32_t>> cell;  // nothing: the part keeps its start cell (1, 2)
  } cases[] = {
      {990200, 50001, 0, {{68, 49}}},
      {990200, 50003, 201, {{68, 250}}},
      // Columns past the grid are the grid's last column.
      {990200, 50001, 249, {{68, 250}}},
      {990300, 50003, 205, {{53, 250}}},
      {990300, 50001, 206, std::nullopt},
      {990300, 50001, 10, {{53, 60}}},
      {990200, 50002, 0, {{35, 37}}},
      {990300, 50002, 0, {{27, 34}}},
      {990200, 50002, 1, {{68, 52}}},
      {990300, 50002, 1, {{53, 48}}},
      {990200, 50002, 5, {{35, 45}}},
      {990300, 50002, 8, {{27, 42}}},
      {990200, 50002, 6, {{68, 55}}},
      {990300, 50002, 2, {{53, 48}}},
      {990200, 50002, 9, std::nullopt},
      {990200, 50004, 0, std::nullopt},
      {990000, 50001, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.battleId) + " " + std::to_string(c.number) + " slot " +
                 std::to_string(c.slot));
    fight_->BattleId = c.battleId;
    // Starting again from (1, 2) in each row makes a part that is not placed show up as such,
    // instead of keeping the cell of an earlier row.
    Human& h = Part(c.slot, c.number, 1, 2);
    PlaceBossParts(*fight_, c.slot);
    const std::pair<int32_t, int32_t> cell{h.CellY, h.CellX};
    EXPECT_EQ(cell, c.cell.value_or(std::make_pair(1, 2)));
  }
}

TEST_F(BossPartsTest, PartsCanBeHitOnlyOnTheCellsTheirPhaseLeavesOpen) {
  struct Case {
    int32_t number, slot;
    uint8_t phase;
    // Offsets from the part's own cell, so -21, -12 asks about cell (79, 88). Many rows come in
    // pairs on both sides of an edge: for 50001 in phase 2, (-17, -7) is open and (-16, -7) is
    // closed.
    int32_t dy, dx;
    bool hit;
  } cases[] = {
      {50001, 0, 2, -21, -12, true},
      {50001, 0, 2, -21, -9, false},
      {50001, 0, 2, -20, -8, true},
      {50001, 0, 2, -17, -7, true},
      {50001, 0, 2, -16, -7, false},
      {50001, 0, 2, -14, -11, true},
      {50001, 0, 2, -13, -11, false},
      {50001, 7, 3, -15, -5, true},
      {50001, 7, 3, -15, -7, false},
      {50001, 7, 3, -16, -6, true},
      {50001, 0, 4, -20, -8, true},
      {50001, 0, 4, -21, -8, false},
      {50001, 0, 1, -17, -10, false},
      {50001, 0, 5, -17, -10, false},
      {50003, 0, 0, -18, -12, true},
      {50003, 0, 1, -18, -14, false},
      {50003, 0, 1, -14, -5, true},
      {50003, 0, 2, -14, -12, true},
      {50003, 0, 2, -14, -5, false},
      {50003, 0, 7, -17, -15, true},
      {50003, 0, 9, -14, -12, true},
      {50003, 0, 3, -16, -9, true},
      {50003, 0, 3, -15, -11, false},
      {50003, 0, 3, -15, -10, true},
      {50003, 0, 5, -16, -3, true},
      {50003, 0, 6, -17, -6, false},
      {50002, 0, 0, 8, 5, true},
      {50002, 0, 6, 8, 9, true},
      {50002, 0, 0, 9, 5, false},
      {50002, 1, 1, -14, -12, false},
      {50002, 1, 2, -14, -12, true},
      {50002, 4, 0, -14, -10, true},
      {50002, 4, 0, -14, -15, false},
      {50002, 7, 3, -16, -7, true},
      {50002, 2, 1, -16, -12, false},
      {50002, 8, 3, 12, 5, true},
      {50002, 5, 4, 13, 6, true},
      {50002, 3, 5, 10, 5, true},
      {50002, 3, 3, 10, 6, false},
      {50002, 8, 2, 12, 5, false},
      {50002, 9, 3, 12, 5, false},
      // Every other fighter is hit on every cell.
      {40001, 0, 0, 0, 0, true},
      {50004, 3, 2, -30, 40, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.number) + " slot " + std::to_string(c.slot) + " phase " +
                 std::to_string(c.phase) + " at " + std::to_string(c.dy) + "," + std::to_string(c.dx));
    Part(c.slot, c.number, 100, 100, c.phase);
    EXPECT_EQ(IsBossHitCell(*fight_, c.slot, 100 + c.dy, 100 + c.dx), c.hit);
  }
}

// The core runs down and right from the part's cell, with both ends included: spans 2 and 3 from
// (35, 37) cover rows 35 to 37 and columns 37 to 40. Row 38 and column 36 are therefore outside.
TEST_F(BossPartsTest, CoreCellsAndHitsNeedTheStrikeArea) {
  Human& limb = Part(0, 50002, 35, 37);
  limb.SpanY = 2;
  limb.SpanX = 3;
  EXPECT_TRUE(IsBossCoreCell(*fight_, 0, 35, 37));
  EXPECT_TRUE(IsBossCoreCell(*fight_, 0, 37, 40));
  EXPECT_FALSE(IsBossCoreCell(*fight_, 0, 38, 37));
  EXPECT_FALSE(IsBossCoreCell(*fight_, 0, 35, 36));
  Part(3, 50002, 27, 37).SpanY = 1;
  EXPECT_TRUE(IsBossCoreCell(*fight_, 3, 28, 37));
  Part(1, 50002, 35, 37).SpanY = 2;
  EXPECT_FALSE(IsBossCoreCell(*fight_, 1, 35, 37));
  // Slot 0 still has the spans set above, so it is the number 50001 that denies this part a core.
  Part(0, 50001, 35, 37);
  EXPECT_FALSE(IsBossCoreCell(*fight_, 0, 35, 37));

  // Slot 0 of 50002 is open at (dy 8, dx 5..9).
  Part(0, 50002, 35, 37);
  // A hit needs an open cell, a strike mark and a place inside the grid. Cell (43, 42) is offset
  // (8, 5) and open, while (43, 41) is offset (8, 4) and stays closed even when marked.
  EXPECT_FALSE(CanHitBossAt(*fight_, 0, 43, 42));  // no strike mark
  fight_->CellAt(43, 42).ZoneMark = 1;
  EXPECT_TRUE(CanHitBossAt(*fight_, 0, 43, 42));
  fight_->CellAt(43, 41).ZoneMark = 1;
  EXPECT_FALSE(CanHitBossAt(*fight_, 0, 43, 41));
  fight_->GridSize = 42;  // beyond the field's grid
  EXPECT_FALSE(CanHitBossAt(*fight_, 0, 43, 42));
}

// The row comes from the part and the column from its target plus a shift. With the target at
// column 20, 50001 aims at 28, 50003 at 23, and 50002 at 28 from row 38 but at 12 from row 35. A
// target at column 7 would give -1 there, so the column is left alone.
TEST_F(BossPartsTest, PartsAimAlongTheirOwnRow) {
  fight_->Fighters[12].CellX = 20;
  fight_->Fighters[13].CellX = 7;
  fight_->BattlefieldObjects[5].AnchorColumn = 30;
  fight_->BattlefieldObjects[6].AnchorColumn = 20;
  struct Case {
    int32_t number, row;
    uint8_t targetKind;
    int32_t targetIndex;
    int32_t y, x;  // from (-5, -5)
  } cases[] = {
      {50001, 68, 1, 12, 68, 28},
      {50003, 68, 4, 5, 68, 33},
      {50003, 68, 2, 12, 68, 23},
      {50002, 38, 2, 12, 38, 28},
      {50002, 35, 1, 12, 35, 12},
      {50002, 35, 1, 13, 35, -5},
      {50002, 37, 1, 12, 37, -5},
      {50002, 36, 4, 6, 36, 28},
      {50002, 36, 4, 5, 36, 38},
      // No target, a target of another kind, an index outside the fighters: the column stays.
      {50001, 68, 1, -1, 68, -5},
      {50001, 68, 3, 12, 68, -5},
      {50001, 68, 1, 600, 68, -5},
      {50003, 68, 4, 256, 68, -5},
      {40001, 68, 1, 12, -5, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.number) + " row " + std::to_string(c.row) + " target " +
                 std::to_string(c.targetKind) + "/" + std::to_string(c.targetIndex));
    Human& h = Part(9, c.number, c.row, 60);
    h.TargetKind = c.targetKind;
    h.TargetIndex = c.targetIndex;
    // The call writes through these two variables. A start value that is no cell shows which of
    // them it left untouched.
    int32_t y = -5, x = -5;
    BossAimCell(*fight_, 9, y, x);
    EXPECT_EQ(std::make_pair(y, x), std::make_pair(c.y, c.x));
  }
  // The slot keeps target kind 1 from the last table row. In war kind 8 this part would aim at
  // (68, 28), so the unchanged pair is due to the war kind alone.
  fight_->WarKind = 7;
  Part(9, 50001, 68, 60).TargetIndex = 12;
  int32_t y = -5, x = -5;
  BossAimCell(*fight_, 9, y, x);
  EXPECT_EQ(std::make_pair(y, x), std::make_pair(-5, -5));
}

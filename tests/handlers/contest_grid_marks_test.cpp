// Message 169's marks on the battle grid: special cells (kept by the stage controller between battles),
// spots, pair tables, placements on cells, the marker lists with their (y, x) cells and the siege
// objects built from the headquarters with their durability.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "support/family_body.h"
#include "support/null_fight_surroundings.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

// A headquarters of three pieces: a wall in the corner whose rectangle reaches past the grid's edge, a
// tower and a trap.
class GridHeadquarters : public TNullFightSurroundings {
 public:
  int32_t HeadquartersPieceCount() override { return static_cast<int32_t>(pieces.size()); }
  // The piece is returned by value and the index is not checked, so callers must stay below the
  // count. Changing the returned copy does not change the list.
  HeadquartersPiece HeadquartersPieceAt(int32_t index) override { return pieces[static_cast<size_t>(index)]; }
  void LoadFloorPieces(int32_t floor) override { floors.push_back(floor); }
  // The call is only recorded. The pieces keep State 0, so a test sees what was reported, not a
  // changed headquarters.
  void SetPieceState(int32_t index, uint8_t state) override { states.push_back({index, state}); }

  // Position and serial make up the object id: 200000000 + index * 100000 + serial. The trap at
  // index 2 with serial 9 becomes 200200009.
  std::vector<HeadquartersPiece> pieces = {{.Kind = 45001, .Serial = 7, .State = 0},
                                           {.Kind = 45006, .Serial = 8, .State = 0},
                                           {.Kind = 46500, .Serial = 9, .State = 0}};
  std::vector<int32_t> floors;
  std::vector<std::pair<int32_t, uint8_t>> states;
};

// Each test begins outside a battle, which lets it check a message both before and after
// StartBattle. The fight is declared before the scoped global, so the global is released before
// the fight is freed.
class ContestGridMarksTest : public WorldHandlerTest {
 protected:
  TQM_Fight& StartBattle(int32_t battleId = 1) {
    fight = std::make_unique<TQM_Fight>();
    battle.emplace(QM_Fight, fight.get());
    fight->BattleId = battleId;
    return *fight;
  }
  bool Send169(const TFamilyBody& body) { return Send(169, body.Bytes()); }

  std::unique_ptr<TQM_Fight> fight;
  std::optional<ScopedGlobal<TQM_Fight>> battle;
};

TEST_F(ContestGridMarksTest, SpecialCellsAreListedAlwaysAndLaidOnTheGridInABattle) {
  // Outside a battle the message only fills the stage controller's list. The words are x, then y.
  ASSERT_TRUE(Send169(TFamilyBody(25).Word(4).Word(9)));
  EXPECT_EQ(h.stage->SpecialCells[0].Mark, 40941);
  EXPECT_EQ(h.stage->SpecialCells[0].X, 4);
  EXPECT_EQ(h.stage->SpecialCells[0].Y, 9);

  TQM_Fight& f = StartBattle();
  f.CellAt(150, 150).ItemId = 40941;
  // One row past the range that is cleared, to pin down where the clearing stops.
  f.CellAt(151, 3).ItemId = 40941;
  ASSERT_TRUE(Send169(TFamilyBody(25).Word(4).Word(9)));
  EXPECT_EQ(f.CellAt(150, 150).ItemId, 0) << "old special cells up to row and column 150 go";
  EXPECT_EQ(f.CellAt(151, 3).ItemId, 40941);
  // The cell is (row y, column x).
  EXPECT_EQ(f.CellAt(9, 4).ItemId, 40941);
  EXPECT_EQ(f.CellAt(9, 4).MarkRow, 9);
  EXPECT_EQ(f.CellAt(9, 4).MarkColumn, 4);
  EXPECT_EQ(f.Special.MarksChanged, 0) << "one cell leaves the flag";
  ASSERT_TRUE(Send169(TFamilyBody(25).Word(4).Word(9).Word(5).Word(6)));
  EXPECT_EQ(f.Special.MarksChanged, 1);
  // A 25 without cells empties both the grid's special cells and the stage controller's list.
  ASSERT_TRUE(Send169(TFamilyBody(25)));
  EXPECT_EQ(f.CellAt(9, 4).ItemId, 0);
  EXPECT_EQ(h.stage->SpecialCells[0].Mark, 0);

  TFamilyBody thirteen(25);
  // Thirteen cells are more than the message may carry, so it is refused.
  for (int i = 0; i < 13; ++i) thirteen.Word(i).Word(i);
  EXPECT_FALSE(Send169(thirteen));
  EXPECT_FALSE(Send169(TFamilyBody(25).Word(251).Word(1)));

  // 26 changes a single cell, where byte 1 lays the mark and 0 takes it away. Its words are x then
  // y too, so (3, 8) lands in row 8, column 3.
  ASSERT_TRUE(Send169(TFamilyBody(26).Byte(1).Word(3).Word(8)));
  EXPECT_EQ(f.CellAt(8, 3).ItemId, 40941);
  ASSERT_TRUE(Send169(TFamilyBody(26).Byte(0).Word(3).Word(8)));
  EXPECT_EQ(f.CellAt(8, 3).ItemId, 0);
}

TEST_F(ContestGridMarksTest, SpotsAndPairTablesFillTheirEntries) {
  TQM_Fight& f = StartBattle();
  ASSERT_TRUE(Send169(TFamilyBody(48).Byte(1).Byte(2).Word(30)));
  ASSERT_TRUE(Send169(TFamilyBody(48).Byte(3).Byte(4).Word(40)));
  // 49 finds the spot by its pair (1, 2) and empties it in place. The second spot stays in entry
  // 1, and the next 48 fills the gap.
  ASSERT_TRUE(Send169(TFamilyBody(49).Byte(1).Byte(2)));
  EXPECT_EQ(f.Special.Spots[0].Value, 0);
  EXPECT_EQ(f.Special.Spots[1].Value, 40);
  ASSERT_TRUE(Send169(TFamilyBody(48).Byte(5).Byte(6).Word(50)));
  EXPECT_EQ(f.Special.Spots[0].A, 5) << "the first free entry";

  TFamilyBody pairs(190);
  // The first byte selects the table and the rest are pairs. Sixteen bytes make eight pairs, so 15
  // and 16 end up at index 7.
  pairs.Byte(1);
  for (int i = 1; i <= 16; ++i) pairs.Byte(i);
  ASSERT_TRUE(Send169(pairs));
  EXPECT_EQ(f.Special.PairTables[1][7], (std::array<uint8_t, 2>{15, 16}));
  EXPECT_EQ(f.Special.PairTables[0][0], (std::array<uint8_t, 2>{}));
  // Table 2 is accepted even with a single byte after it, while table 0 is refused.
  ASSERT_TRUE(Send169(TFamilyBody(190).Byte(2).Byte(9)));
  EXPECT_FALSE(Send169(TFamilyBody(190).Byte(0).Byte(9)));
}

TEST_F(ContestGridMarksTest, PlacementsMoveFromTheOwnGridToTheBattleGrid) {
  TOwnContestMarks& marks = qo_Role->ContestMarks;
  // No person with id 9999 is added here, so only the cell's value matters. The last test of a
  // player's placement covers the cast.
  ASSERT_TRUE(Send169(TFamilyBody(55).Long(9999).Byte(3).Byte(4).Byte(7)));
  EXPECT_EQ(marks.PlacementAt(3, 4).Placed, 7);
  // Outside a battle 57 only clears the own cell.
  ASSERT_TRUE(Send169(TFamilyBody(57).Byte(3).Byte(4)));
  EXPECT_EQ(marks.PlacementAt(3, 4).Placed, 0);
  // 151 is refused, while 58 below still fills (150, 150), so 150 is the last valid index.
  EXPECT_FALSE(Send169(TFamilyBody(55).Long(9999).Byte(151).Byte(0).Byte(7)));

  TQM_Fight& f = StartBattle();
  ASSERT_TRUE(Send169(TFamilyBody(55).Long(9999).Byte(3).Byte(4).Byte(7)));
  // In a battle 57 moves the value: it is written to the battle grid, marked as taken and cleared
  // from the own grid.
  ASSERT_TRUE(Send169(TFamilyBody(57).Byte(3).Byte(4)));
  const auto& placed = f.Special.PlacementAt(3, 4);
  EXPECT_EQ(placed.Value, 7);
  EXPECT_EQ(placed.Taken, 1);
  EXPECT_EQ(marks.PlacementAt(3, 4).Placed, 0);

  // Set beforehand to show that 58 resets it as well as filling the listed cells.
  marks.EventMark = 4;
  ASSERT_TRUE(Send169(TFamilyBody(58).Byte(1).Byte(2).Byte(5).Byte(150).Byte(150).Byte(6)));
  EXPECT_EQ(marks.PlacementAt(1, 2).Listed, 5);
  EXPECT_EQ(marks.PlacementAt(150, 150).Listed, 6);
  EXPECT_EQ(marks.EventMark, 0);
  ASSERT_TRUE(Send169(TFamilyBody(60).Byte(1).Byte(2)));
  EXPECT_EQ(marks.PlacementAt(1, 2).Listed, 0);
}

TEST_F(ContestGridMarksTest, APlayerPlacingInABattleCastsAtTheCell) {
  TQM_Fight& f = StartBattle();
  AddPerson(5555, "ally");
  // The count takes in entry 0, so the ally is part of the camp.
  f.CampOneCount = 1;
  Human& ally = f.CampOne[0];
  ally.InUse = 1;
  ally.Id = 5555;
  ally.CellX = 10;
  ally.CellY = 11;
  ASSERT_TRUE(Send169(TFamilyBody(55).Long(5555).Byte(20).Byte(30).Byte(1)));
  EXPECT_EQ(ally.ArtId, 112901);
  EXPECT_EQ(ally.ActionKind, 3);
  EXPECT_EQ(ally.Live.ActionCounter, 10);
  // The cast aims from the ally's own cell (10, 11). The placed cell becomes the target with its
  // first byte as y: 20 goes to TargetY and 30 to TargetX.
  EXPECT_EQ(AimX(ally), 10);
  EXPECT_EQ(AimY(ally), 11);
  EXPECT_EQ(TargetY(ally), 20);
  EXPECT_EQ(TargetX(ally), 30);
}

TEST_F(ContestGridMarksTest, MarkerListsTakeTheirCellsAsYThenX) {
  // Without a battle there is no list to fill, yet the message is still accepted.
  EXPECT_TRUE(Send169(TFamilyBody(201).Byte(1).Byte(2)));
  TQM_Fight& f = StartBattle();
  ASSERT_TRUE(Send169(TFamilyBody(201).Byte(1).Byte(2).Byte(3).Byte(4)));
  ASSERT_EQ(f.MarkerCounts[0], 2);
  EXPECT_EQ(f.MarkerLists[0][0].X, 2);
  EXPECT_EQ(f.MarkerLists[0][0].Y, 1);
  EXPECT_EQ(f.MarkerLists[0][1].Value, 0) << "the free markers carry no frame";
  TFamilyBody many(201);
  // Markers are added to the two already there: 98 of these 99 fit, and the 101st marker fails the
  // message.
  for (int i = 0; i < 99; ++i) many.Byte(i).Byte(i);
  EXPECT_FALSE(Send169(many));
  EXPECT_EQ(f.MarkerCounts[0], 100) << "the markers before the 101st stay";

  // 202 belongs to battle 1736603 only.
  ASSERT_TRUE(Send169(TFamilyBody(202).Byte(0).Byte(5).Byte(6)));
  EXPECT_EQ(f.MarkerCounts[1], 0);
  f.BattleId = 1736603;
  ASSERT_TRUE(Send169(TFamilyBody(202).Byte(0).Byte(5).Byte(6)));
  ASSERT_EQ(f.MarkerCounts[1], 1);
  EXPECT_EQ(f.MarkerLists[1][0].X, 6);
  // Unlike the markers of 201, these carry a value.
  EXPECT_EQ(f.MarkerLists[1][0].Value, 37283);
  EXPECT_EQ(f.Special.MarksChanged, 1);
  // A first byte of 1 removes the marker at that cell, where 0 added it.
  ASSERT_TRUE(Send169(TFamilyBody(202).Byte(1).Byte(5).Byte(6)));
  EXPECT_EQ(f.MarkerCounts[1], 0);
  EXPECT_EQ(f.MarkerLists[1][0].Used, 0);
}

TEST_F(ContestGridMarksTest, SiegeObjectsAreBuiltFromTheHeadquartersAndLoseDurability) {
  GridHeadquarters headquarters;
  ScopedGlobal<TFightSurroundings> around(FightSurroundings, &headquarters);
  TQM_Fight& f = StartBattle(9703);
  // The single byte is the side, which each object takes over. Building loads floor 6 once and
  // makes one object for each piece.
  ASSERT_TRUE(Send169(TFamilyBody(72).Byte(2)));
  EXPECT_EQ(headquarters.floors, std::vector<int32_t>{6});
  ASSERT_EQ(f.GroundObjectCount, 3);
  const GroundObject& wall = f.GroundObjects[0];
  EXPECT_EQ(wall.ObjectId, 200000007);
  EXPECT_EQ(wall.HitLevel, 35);
  EXPECT_EQ(wall.Side, 2);
  EXPECT_EQ(f.GroundObjects[2].ObjectId, 200200009);
  EXPECT_TRUE(headquarters.states.empty()) << "no durability came with the side byte alone";

  // The wall covers rows and columns from 1 back to -3: the cells off the grid are passed over.
  GroundObject& corner = f.GroundObjects[0];
  corner.AnchorRow = 1;
  corner.AnchorColumn = 1;
  corner.Rows = corner.Columns = 5;
  // A step cost of 9 is a sentinel. It must become 1 at (0, 0), inside the wall's rectangle, and
  // stay 9 at (2, 2), outside it.
  f.OccupancyAt(0, 0).StepCost = 9;
  f.OccupancyAt(2, 2).StepCost = 9;
  // A record whose id is not its object's is ignored.
  ASSERT_TRUE(Send169(TFamilyBody(72).Byte(2).Long(200000007).Long(0).Long(200100099).Long(0)));
  // Durability 0 puts the wall in state 2, frees the cells under it and reports the state to the
  // headquarters.
  EXPECT_EQ(corner.State, 2);
  EXPECT_EQ(f.OccupancyAt(0, 0).StepCost, 1);
  EXPECT_EQ(f.OccupancyAt(1, 1).StepCost, 1);
  EXPECT_EQ(f.OccupancyAt(2, 2).StepCost, 9);
  // Id 200100099 points to index 1, but the serial there is 8 and not 99, so the tower is
  // untouched.
  EXPECT_EQ(f.GroundObjects[1].State, 0);
  EXPECT_EQ(headquarters.states, (std::vector<std::pair<int32_t, uint8_t>>{{0, 2}}));

  // The tower lowers the standing count; the trap keeps its state and only loses its flag.
  f.StandingPieceCount = 1;
  f.GroundObjects[1].Kind = 45006;
  f.GroundObjects[2].PhaseByte = 5;
  // 73 has no side byte, so its records start at once. The single byte left over at the end is too
  // short for a record and does no harm.
  ASSERT_TRUE(Send169(TFamilyBody(73).Long(200100008).Long(0).Long(200200009).Long(-1).Raw("\x01")));
  EXPECT_EQ(f.StandingPieceCount, 0);
  EXPECT_EQ(f.GroundObjects[1].State, 2);
  EXPECT_EQ(f.GroundObjects[2].State, 0);
  EXPECT_EQ(f.GroundObjects[2].PhaseByte, 0);
  // A negative durability is stored as it came.
  EXPECT_EQ(f.GroundObjects[2].HitLevel, -1);
  EXPECT_EQ(f.Special.ObjectsChanged, 1);
  // The id works out to object index 1501, which fails the message instead of being skipped like a
  // mismatched serial.
  EXPECT_FALSE(Send169(TFamilyBody(73).Long(200000000 + 1501 * 100000).Long(0)));
}

}  // namespace

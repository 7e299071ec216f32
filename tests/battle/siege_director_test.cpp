// The live road of a siege battle's headquarters: the director's surroundings read the pieces from the
// housing services and hand them the pieces' states, and the director keeps the core piece and the
// approach flag for one battle.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/battle_director.h"
#include "battle/battle_receiver.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/siege_objects.h"
#include "common/message_fields.h"
#include "services/housing_services.h"
#include "support/battle_test_director.h"
#include "support/null_housing_services.h"
#include "support/scoped_global.h"

namespace {

// Stands in for the housing services: it answers from a list the test fills and logs what the
// battle sends back. Pieces are addressed by their index in that list, not by serial. An index
// outside it throws through at(), so a bad lookup fails the test.
class SiegeDirectorHousing : public TNullHousingServices {
 public:
  int32_t HeadquartersPieceCount() override { return static_cast<int32_t>(pieces.size()); }
  THeadquartersPiece HeadquartersPieceAt(int32_t index) override {
    return pieces.at(static_cast<size_t>(index));
  }
  void LoadFloorPieces(int32_t floor) override { floors.push_back(floor); }
  void SetPieceState(int32_t index, uint8_t state) override { states.emplace_back(index, state); }
  void SetDrawerPhase(uint8_t phase) override { phases.push_back(phase); }
  // The drawer lists the tower at one cell only.
  std::vector<int32_t> ListPiecesAtCell(int32_t row, int32_t column) override {
    return row == 32 && column == 31 ? std::vector<int32_t>{1} : std::vector<int32_t>{};
  }
  std::vector<THeadquartersPiece> pieces;
  std::vector<int32_t> floors;
  std::vector<std::pair<int32_t, uint8_t>> states;
  std::vector<uint8_t> phases;
};

TEST(SiegeDirectorTest, TheHeadquartersComesFromTheHousingServicesAndTheCoreCheckEndsWithTheBattle) {
  SiegeDirectorHousing housing;
  housing.pieces = {
      {.Kind = 44010, .Serial = 4, .AnchorRow = 30, .AnchorColumn = 30, .Rows = 2, .Columns = 2},
      {.Kind = 45025, .Serial = 5, .AnchorRow = 33, .AnchorColumn = 31, .Rows = 2, .Columns = 2}};
  // The slot is filled before the director is created and outlives it, so the director never meets
  // other housing services here.
  ScopedGlobal<THousingServices> housingSlot{HousingServices, &housing};
  ScopedBattleDirector director;
  director->BattleKind = 5;
  director->ResetForBattle();
  // Taken after the reset, so it refers to the fight the new battle uses.
  TQM_Fight& fight = *QM_Fight;
  fight.WarKind = 5;
  fight.BattleId = 9607;
  SetupSiegeField(fight);
  ASSERT_EQ(fight.GroundObjectCount, 2);
  // The object id is 200100000 plus the serial, here 5.
  EXPECT_EQ(fight.GroundObjects[1].ObjectId, 200100005);
  EXPECT_EQ(fight.StandingPieceCount, 1);

  // The body is six bytes: 2, the id in little-endian order (A5 48 ED 0B for 200100005), then 12.
  // It reaches the housing as state 4 for index 1.
  ReceiveBattleMessage(fight, 240,
                       std::string(1, '\x02') + Int32ToLeBytes(200100005) + std::string(1, '\x0c'));
  EXPECT_EQ(housing.floors, std::vector<int32_t>{14});
  EXPECT_EQ(housing.states, (std::vector<std::pair<int32_t, uint8_t>>{{1, 4}}));
  EXPECT_TRUE(OwnPieceOnCell(fight, 32, 31, 2));
  // The tower is anchored at row 33, yet this cell fails: the answer follows the drawer's list,
  // which names it at (32, 31) alone.
  EXPECT_FALSE(OwnPieceOnCell(fight, 33, 31, 2));

  // One approach check is not enough: the flag is still 0 before the second pass and turns 1 after
  // it.
  for (int32_t pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(BattleSurroundings().CoreCheckDone(), 0);
    CheckCoreApproach(fight);
  }
  EXPECT_EQ(BattleSurroundings().CoreCheckDone(), 1);
  EXPECT_EQ(fight.GroundObjects[1].NearCore, 1);
  EXPECT_EQ(director->SiegeCore.Row, 30);

  // The flag and the counter live in the director, so without this reset they would carry over
  // into the next battle.
  director->ResetForBattle();
  EXPECT_EQ(BattleSurroundings().CoreCheckDone(), 0);
  EXPECT_EQ(director->SiegeCore.Counter, 0);
}

}  // namespace

// The housing service's headquarters members as the siege battle and the floor messages use them: the
// pieces of table 0 in the battle's terms, ignored kinds, slots and floors, and a siege prepared before
// the battle state exists.
#include <gtest/gtest.h>

#include "features/housing/housing_live.h"
#include "support/scene_fakes.h"

namespace {

TEST(HousingLiveHeadquarters, TheSiegeReadsTableZeroInItsOwnTerms) {
  SceneFakes fakes{SceneFakes::kActors | SceneFakes::kBattle | SceneFakes::kHud};
  fakes.actors.scene = 9601;
  THousingLive& live = HousingLive();
  live.LoadHeadquarters(9601);
  EXPECT_EQ(live.HeadquartersPieceCount(), 9) << "eight banners and the altar";

  live.ClearHeadquartersFloor();
  live.PutArenaPiece(0, 10, 10);
  live.PutArenaPiece(163, 10, 10);
  EXPECT_EQ(live.HeadquartersPieceCount(), 0) << "kinds outside 1..162 are left out";
  live.PutArenaPiece(78, 40, 50);
  ASSERT_EQ(live.HeadquartersPieceCount(), 1);
  THeadquartersPiece piece = live.HeadquartersPieceAt(0);
  EXPECT_EQ(piece.Kind, 45020) << "the material item";
  EXPECT_EQ(piece.Serial, 78) << "the piece kind";
  EXPECT_EQ(piece.AnchorRow, 40);
  EXPECT_EQ(piece.AnchorColumn, 50);
  EXPECT_EQ(piece.Shape, 1) << "the upright layer";
  EXPECT_EQ(live.HeadquartersPieceAt(1500).Kind, 0);
  EXPECT_EQ(live.HeadquartersPieceAt(-1).Kind, 0);

  live.SetPieceState(0, 3);
  live.SetPieceState(1500, 4);
  EXPECT_EQ(live.HeadquartersPieceAt(0).State, 3);
  live.LoadFloorPieces(28);  // a map beyond xx13: no floor, nothing happens
  live.LoadFloorPieces(2);
  EXPECT_EQ(live.HeadquartersPieceAt(0).Serial, 78);

  // The battle set-up lays out the floor of 9602 (index 4) before the battle state exists.
  fakes.actors.scene = 9705;
  live.PrepareHeadquartersFloor(9602);
  live.ClearHeadquartersFloor();
  live.PutArenaPiece(101, 30, 50);
  live.PutFixedPieces();
  EXPECT_EQ(live.HeadquartersPieceCount(), 1) << "no banners in a siege; 9705 has no fixed pieces";
  EXPECT_EQ(live.HeadquartersPieceAt(0).Serial, 101);
  live.LoadFloorPieces(4);
  EXPECT_EQ(live.HeadquartersPieceAt(0).Serial, 101) << "the siege floor is index 4";
  EXPECT_EQ(live.ListPiecesAtCell(30, 50), std::vector<int32_t>{});  // no definition: no footprint
  fakes.actors.scene = 9601;
  live.LoadHeadquarters(9601);
  EXPECT_EQ(live.HeadquartersPieceAt(0).Serial, 78) << "the scene change ends the prepared siege";
  EXPECT_EQ(live.HeadquartersPieceCount(), 10)
      << "the floor of 9601 again in table 0, its fixed pieces added";
}

}  // namespace

// The headquarters scene and its piece store over a small definition file: placement rules and limits,
// the full working table, the figure cells of each path, the walk grids (gates, passages, entrances,
// the altar forecourt), the siege floor, piece states, undo with its stock, and the state pictures.
#include "features/housing/headquarters_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "common/errors.h"
#include "common/format.h"
#include "support/house_piece_files.h"
#include "support/scene_fakes.h"

namespace {

// The stock of the arrangement window as the hooks see it: one count per base kind.
std::vector<int32_t> gHqStock;
// Gets one entry per call of the carry hook. The tests read its size, so the stored value carries
// no meaning.
std::vector<int32_t> gHqCarrying;

// Answers false and leaves every count as it was for base 0, a negative base, a base past the end
// of the vector or an empty stock. The bounds are tested before the count is read.
bool HqTestTake(int32_t base) {
  if (base <= 0 || base >= static_cast<int32_t>(gHqStock.size()) || gHqStock[static_cast<size_t>(base)] <= 0)
    return false;
  --gHqStock[static_cast<size_t>(base)];
  return true;
}
void HqTestReturn(int32_t base) {
  // A base outside 1..199 is dropped without a sign, and a count has no upper bound here.
  if (base > 0 && base < static_cast<int32_t>(gHqStock.size())) ++gHqStock[static_cast<size_t>(base)];
}
void HqTestCarry() {
  gHqCarrying.push_back(1);
}

// Kinds 0..162: catalogue A's 12 (a 2 x 2 tower), 13 (1 x 1), 36 (a class-2 rack) and 79 (a 2 x 2 flat
// pit); catalogue B's 65 (a 2 x 2 table) and 38 (a class-2 screen); catalogue C's 100 (a 2 x 2 arrow tower
// of pictures 309, 310), 101 and 103 (1 x 1 towers); the gates 76 (1 x 3) and 78 (4 x 3), the white
// tiger's altar 95, 105 (its class forced to 7) and the guardians' seats 160..162.
std::vector<PieceDefinitionFixture> HqTestDefinitions() {
  // 163 entries make the kind its own index, 0..162. Kinds not filled below keep the fixture's
  // default values. A row gives the class, the extents along i and j, then the pictures with their
  // cell offsets.
  std::vector<PieceDefinitionFixture> d(163);
  d[12] = {0, 2, 2, {{900, 0, 0}}, {}};
  d[13] = {0, 1, 1, {{901, 0, 0}}, {}};
  d[36] = {2, 1, 1, {{40, 0, 0}}, {}};
  d[79] = {7, 2, 2, {{902, 0, 0}}, {}};
  d[65] = {0, 2, 2, {{903, 0, 0}}, {}};
  d[38] = {2, 1, 1, {{904, 0, 0}}, {}};
  d[76] = {1, 1, 3, {{600, 0, 0}}, {}};
  d[78] = {1, 4, 3, {{700, 0, 0}}, {}};
  d[95] = {1, 3, 2, {{1003, 0, 0}}, {}};
  d[100] = {0, 2, 2, {{309, 0, 0}, {310, -1, 0}}, {}};
  d[101] = {0, 1, 1, {{326, 0, 0}}, {}};
  d[103] = {0, 1, 1, {{356, 0, 0}}, {}};
  // The class in the file is 0 on purpose: the records test expects 7 after selection, which shows
  // that the kind overrides the file.
  d[105] = {0, 2, 2, {{800, 0, 0}}, {}};
  // The seats get no pictures of their own, so a layer entry seen after putting one of them can
  // come from its guardian figure alone.
  for (int k = 160; k <= 162; ++k) d[static_cast<size_t>(k)] = {1, 2, 2, {}, {}};
  return d;
}

// GoogleTest makes a new fixture for each test, but the two vectors above are globals and live on
// between tests. Hence SetUp resets them, then builds a scene, loads its definitions and connects
// the hooks. A test picks its map itself, mostly through Show, before it puts any piece.
class HeadquartersSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // 200 counts cover every kind up to 162, so Place can index the vector with the selected base
    // kind.
    gHqStock.assign(200, 0);
    gHqCarrying.clear();
    scene = std::make_unique<TLir_KDraw>();
    const std::string file = MakePieceDefinitionFile(HqTestDefinitions());
    // A fatal failure in SetUp keeps the test body from running, so no test works on a scene
    // without definitions.
    ASSERT_TRUE(scene->PieceFiles.LoadDefinitions({file.begin(), file.end()}, "lir_Kcbs.pkb"));
    scene->TakeStock = HqTestTake;
    scene->ReturnStock = HqTestReturn;
    scene->ToolCarrying = HqTestCarry;
  }

  // The scene of a map outside battles, the working table loaded from its floor.
  void Show(int32_t map) {
    // The fields are the own map, the battle flag, the battle kind and the battle map. They are
    // set before the setup because the floor index is worked out from the situation, not from the
    // map argument alone.
    scene->Situation = {map, false, 0, 0};
    scene->SetupHqScene(map);
    // Must follow the setup, which puts the fixed pieces on the floor. Loaded in this order, the
    // working table holds them too, such as the altar of 9603.
    scene->Building->LoadWorkingTable();
  }
  // Selects a kind with stock and places it.
  void Place(int32_t kind, int32_t i, int32_t j, int32_t stock = 100) {
    // The selection comes first because it sets SelectedBaseKind, the index of the stock line
    // below. The stock is overwritten, not added to: after a successful Place with the default it
    // reads 99, after a refused one 100.
    scene->SelectPieceKind(kind);
    gHqStock[scene->SelectedBaseKind] = stock;
    scene->PlacePieceAt(i, j);
  }
  // Looks at every slot of the working table, not just the first Count of them, and does not look
  // at the floor. An empty slot has kind 0, so asking for kind 0 would count the free slots.
  int32_t WorkingCount(int32_t kind) const {
    int32_t n = 0;
    for (const HqPieceRecord& r : scene->Building->Working.Records) n += r.Kind == kind ? 1 : 0;
    return n;
  }
  // The layer entries (picture at cell) of a layer.
  std::vector<std::tuple<int32_t, int32_t, int32_t>> Entries(int32_t layer) const {
    std::vector<std::tuple<int32_t, int32_t, int32_t>> out;
    // Picture 0 marks a free entry. The rest come out in entry order, so the tests comparing whole
    // vectors also check that nothing else is in the layer.
    for (const TLayerEntry& e : scene->Layers[static_cast<size_t>(layer)].Entries)
      if (e.Picture != 0) out.emplace_back(e.Picture, e.I, e.J);
    return out;
  }

  // Declared before the scene, so the fakes exist when SetUp makes the scene and are destroyed
  // after it.
  SceneFakes fakes{SceneFakes::kHud};
  std::unique_ptr<TLir_KDraw> scene;
};

// The limit of 9610 is exclusive: 147 is refused and 146 accepted at the same j. The third try
// stays below the limit but at j 86, so the refusal there comes from the walk grid.
TEST_F(HeadquartersSceneTest, FixedLayoutMapsRefuseBeyondTheirLimitAndOnBlockedCells) {
  Show(9610);
  Place(101, 147, 106);
  EXPECT_EQ(WorkingCount(101), 0) << "i = 147 reaches the limit of 9610";
  Place(101, 146, 106);
  EXPECT_EQ(WorkingCount(101), 1);
  // Place set the count back to 100 before the second try, so 99 stands for exactly one take.
  EXPECT_EQ(gHqStock[101], 99) << "one piece taken from the stock";
  Place(101, 146, 86);
  EXPECT_EQ(WorkingCount(101), 1) << "a cell outside the passages is blocked";
  EXPECT_TRUE(fakes.hud.notices.empty()) << "refusals of the cells are silent";

  // On the upper floors the walk bitmap decides, whatever the class.
  Show(9701);
  Place(65, 63, 61);
  // A footprint runs from its cell towards lower i and j. The 2 x 2 table at (63, 61) covers i
  // 62..63 and j 60..61, so its lowest i is the first one allowed; at (62, 75) below it would
  // begin at 61.
  EXPECT_EQ(WorkingCount(65), 1);
  Place(38, 62, 70);
  EXPECT_EQ(WorkingCount(38), 1) << "class 2 placed by free cells on 97xx";
  Place(65, 62, 75);
  EXPECT_EQ(WorkingCount(65), 1) << "the footprint reaches i 61, outside the walk rectangle";
}

TEST_F(HeadquartersSceneTest, LowerFloorsUseTheRoomRectangleAndRefuseWallBandPieces) {
  Show(9602);
  // Covers i 21..22 and j 45..46, the very corner of the room rectangle.
  Place(12, 22, 46);
  EXPECT_EQ(WorkingCount(12), 1) << "inside i 21..86 x j 45..84";
  Place(12, 21, 50);
  EXPECT_EQ(WorkingCount(12), 1) << "the footprint starts at i 20";
  Place(36, 50, 50);
  EXPECT_EQ(WorkingCount(36), 0) << "no wall band below 9606";
  // The single cell (22, 46) is the anchor of the tower placed above.
  Place(13, 22, 46);
  EXPECT_EQ(WorkingCount(13), 0) << "overlaps the tower";
  // A flat piece lies under upright pieces but not on other flat pieces.
  Place(79, 23, 47);
  // The pit covers i 22..23 and j 46..47, so it shares (22, 46) with the tower and is still
  // accepted. The next one covers i 23..24 and j 47..48, shares (23, 47) with the first pit and is
  // refused.
  EXPECT_EQ(WorkingCount(79), 1);
  Place(79, 24, 48);
  EXPECT_EQ(WorkingCount(79), 1);
}

TEST_F(HeadquartersSceneTest, TheAltarForecourtStaysFreeWhileATigerOrUnicornAltarStands) {
  Show(9603);  // the floor puts the white tiger's altar (95) at (32, 64)
  // Fatal, because without the altar the refusal below would have no forecourt to come from.
  ASSERT_EQ(WorkingCount(95), 1);
  // The altar is 3 x 2 and covers i 30..32 and j 63..64, so (33, 65) is not under it. The
  // forecourt around it causes the refusal, and i 34 is already past it.
  Place(13, 33, 65);
  EXPECT_EQ(WorkingCount(13), 0);
  Place(13, 34, 65);
  EXPECT_EQ(WorkingCount(13), 1);
  Place(79, 31, 62);
  EXPECT_EQ(WorkingCount(79), 1) << "a flat piece may lie there";
}

// The limits are those of HqKindLimitOf: 15 for kind 103 and 20 for kind 101. Each piece gets a
// cell of its own, so a refusal comes from the limit and not from an overlap.
TEST_F(HeadquartersSceneTest, PerKindLimitsPostTheirNoticeAndTakeNoStock) {
  Show(9610);
  for (int32_t n = 0; n < 15; ++n) Place(103, 100 + n, 100);
  ASSERT_EQ(WorkingCount(103), 15);
  // The 16th piece goes to a free cell with a stock of 7. The count must still be 7 afterwards, so
  // a refusal by the limit costs the player nothing.
  Place(103, 100, 104, 7);
  EXPECT_EQ(WorkingCount(103), 15);
  EXPECT_EQ(gHqStock[103], 7);
  // Exactly one notice also shows that the fifteen accepted pieces posted none.
  ASSERT_EQ(fakes.hud.notices.size(), 1u);
  EXPECT_EQ(fakes.hud.notices[0], GB("毒气柱布置数量已达上限"));

  // Nineteen pieces at i 100..118; the 20th goes to (100, 103) and the 21st to (101, 103).
  for (int32_t n = 0; n < 19; ++n) Place(101, 100 + n, 102);
  Place(101, 100, 103);
  EXPECT_EQ(WorkingCount(101), 20) << "the 20th is accepted";
  Place(101, 101, 103);
  EXPECT_EQ(WorkingCount(101), 20) << "the 21st is refused";
  EXPECT_EQ(fakes.hud.notices.back(), GB("火箭塔布置数量已达上限"));
}

TEST_F(HeadquartersSceneTest, TheWorkingTableTakes1400NewPiecesThenRefusesWithoutTakingStock) {
  Show(9610);
  TLir_KBuildingNPC& b = *scene->Building;
  // Drops the fixed pieces that Show loaded from the floor, so the count up to 1400 starts from
  // nothing.
  b.Working = {};
  EXPECT_EQ(b.AddWorkingPiece(42, 0, 0, 1, 1, 0), 0) << "slot 0 is a valid slot";
  // With the piece in slot 0 this makes 1399 pieces, one short of the limit. They share one cell,
  // since AddWorkingPiece leaves the overlap check to its callers.
  for (int32_t n = 1; n < 1399; ++n) ASSERT_GE(b.AddWorkingPiece(42, 0, 0, 1, 1, 0), 0);
  // Both layers are summed, so the check holds whichever of the two receives the tower's picture.
  const int32_t pictures = scene->Layers[0].Count + scene->Layers[1].Count;
  Place(101, 120, 100, 5);
  EXPECT_EQ(WorkingCount(101), 1) << "the 1400th new piece";
  EXPECT_EQ(gHqStock[101], 4);
  Place(101, 121, 100, 5);
  EXPECT_EQ(WorkingCount(101), 1);
  EXPECT_EQ(gHqStock[101], 5) << "no stock taken for a full table";
  EXPECT_EQ(scene->Layers[0].Count + scene->Layers[1].Count, pictures + 1) << "no picture either";
  ASSERT_FALSE(fakes.hud.notices.empty());
  EXPECT_EQ(fakes.hud.notices.back(), GB("布置物不能超过1400个物品"));
  // The table has 1500 slots, but new pieces stop at 1400. Failure is -1 and slot 0 is a success,
  // so a caller has to test for a negative result and not for zero.
  EXPECT_EQ(b.AddWorkingPiece(42, 0, 0, 1, 1, 0), -1);
}

TEST_F(HeadquartersSceneTest, AFullFloorRecordsNothing) {
  Show(9701);
  TLir_KBuildingNPC& b = *scene->Building;
  // An upper floor has no fixed pieces, so the first record lands in slot 0 and the following ones
  // in rising order. RecordPiece accepts the same cell again and again: it does not check for
  // overlaps.
  EXPECT_EQ(b.RecordPiece(101, 70, 70, 1, 1, 1), 0);
  for (int32_t n = 1; n < TLir_KBuildingNPC::kSlots; ++n) ASSERT_EQ(b.RecordPiece(101, 70, 70, 1, 1, 1), n);
  EXPECT_EQ(b.RecordPiece(101, 70, 70, 1, 1, 1), -1);
  const int32_t pictures = scene->Layers[1].Count;
  // The record is tried first and the picture depends on it. Otherwise the layer would show a
  // piece that no slot knows.
  b.PutPiece(101, 71, 71);
  EXPECT_EQ(scene->Layers[1].Count, pictures) << "a dropped piece adds no picture";
  EXPECT_EQ(b.ShownFloor()->Count, 1500);
  EXPECT_EQ(b.Floors[0].Count, 1500) << "table 0 mirrors the floor";
}

TEST_F(HeadquartersSceneTest, RecordsCarryItemLayerHeightAndTheAltarsFixedExtents) {
  Show(9701);
  TLir_KBuildingNPC& b = *scene->Building;
  scene->SelectPieceKind(78);
  // Goes to the shown floor without touching the working table or the stock. The serial 45020 and
  // the height 15 come from the kind tables, the extents 4 x 3 from the definition.
  scene->PutSelectedPiece(70, 70);
  const HqPieceRecord& gate = b.ShownFloor()->Records[0];
  EXPECT_EQ(gate.Serial, 45020);
  EXPECT_EQ(gate.Blocks, 1);
  EXPECT_EQ(gate.Height, 15);
  EXPECT_EQ(gate.ExtentI, 4);
  EXPECT_EQ(gate.ExtentJ, 3);
  // Kind 96 is recorded 2 x 2, kind 97 3 x 2, whatever their definitions say.
  EXPECT_EQ(b.RecordPiece(96, 10, 10, 5, 5, 1), 1);
  // The call above passed 5 x 5, so a recorded 2 can only come from the rule for the kind.
  EXPECT_EQ(b.ShownFloor()->Records[1].ExtentI, 2);
  EXPECT_EQ(b.RecordPiece(97, 10, 10, 5, 5, 1), 2);
  EXPECT_EQ(b.ShownFloor()->Records[2].ExtentI, 3);
  EXPECT_EQ(b.ShownFloor()->Records[2].ExtentJ, 2);
  // Kind 105 lies flat although its file says class 0.
  scene->SelectPieceKind(105);
  EXPECT_EQ(scene->SelectedClass, 7);
}

// The same seat shows its figure at another cell depending on the method that put it. The offsets
// are those of HqFigureCell: (1, 1) for 161 put as selected, (0, 0) for 162 put as working piece,
// (0, 2) after a rebuild and (0, 1) when placed. The first two puts use i 50, outside the walk
// rectangle, which those methods accept.
TEST_F(HeadquartersSceneTest, FigureCellsOfTheGuardianSeatsFollowTheirPath) {
  Show(9701);
  scene->SelectPieceKind(161);
  scene->PutSelectedPiece(50, 60);
  EXPECT_EQ(Entries(1), (std::vector<std::tuple<int32_t, int32_t, int32_t>>{{1007, 51, 61}}));
  // Also empties the layer, so the next comparison sees one figure and not two.
  scene->Building->ClearFloor();
  scene->SelectPieceKind(162);
  scene->PutWorkingPiece(50, 60);
  EXPECT_EQ(Entries(1), (std::vector<std::tuple<int32_t, int32_t, int32_t>>{{1008, 50, 60}}));
  scene->Building->RebuildFromWorking();
  EXPECT_EQ(Entries(1), (std::vector<std::tuple<int32_t, int32_t, int32_t>>{{1008, 50, 62}})) << "rebuilt";
  // Clears the pictures but not the working table; the next piece goes to (70, 70), away from the
  // one recorded at (50, 60).
  scene->ClearPictures();
  gHqStock[162] = 1;
  scene->SelectPieceKind(162);
  // Set by hand so that the take hook looks at the count filled two lines above.
  scene->SelectedBaseKind = 162;
  scene->PlacePieceAt(70, 70);
  EXPECT_EQ(Entries(1), (std::vector<std::tuple<int32_t, int32_t, int32_t>>{{1008, 70, 71}}));
}

// The 4 x 3 gate at (100, 90) covers i 97..100 and j 88..90. Its row at j 88 becomes free, while j
// 89 stays blocked. The 1 x 3 gate at (60, 70) does the same at j 68 and 69.
TEST_F(HeadquartersSceneTest, GatesOpenTheirGatewayThroughTheirOwnFootprint) {
  Show(9601);
  scene->Building->PutPiece(78, 100, 90);
  scene->Building->PutPiece(76, 60, 70);
  // The grid is worked out from the pieces of the shown floor, so the gates must be on it before
  // this call.
  scene->RebuildWalkGrid();
  for (int32_t i = 97; i <= 100; ++i) EXPECT_FALSE(scene->IsCellBlocked(i, 88)) << i;
  // This cell is beside the gate and blocked anyway, which shows that the four free cells were
  // opened by the gate itself.
  EXPECT_TRUE(scene->IsCellBlocked(96, 88));
  EXPECT_TRUE(scene->IsCellBlocked(100, 89));
  EXPECT_FALSE(scene->IsCellBlocked(60, 68));
  EXPECT_TRUE(scene->IsCellBlocked(60, 69));
  EXPECT_FALSE(scene->IsCellBlocked(20, 45)) << "the walk rectangle starts at i 20";
  EXPECT_TRUE(scene->IsCellBlocked(19, 45));
}

TEST_F(HeadquartersSceneTest, TheEditGridKeepsTheForecourtOf9603Blocked) {
  Show(9603);
  // With an empty table no altar is recorded, so the blocked forecourt comes from the map number.
  // The edit grid reads the working table; RebuildWalkGrid below reads the floor, where the altar
  // still stands and blocks its own footprint but not the forecourt.
  scene->Building->Working = {};
  scene->RebuildEditWalkGrid();
  EXPECT_TRUE(scene->IsCellBlocked(33, 65));
  EXPECT_TRUE(scene->IsCellBlocked(30, 62));
  scene->RebuildWalkGrid();  // the floor holds the altar at (32, 64): i 30..32 x j 63..64
  EXPECT_FALSE(scene->IsCellBlocked(33, 65));
  EXPECT_FALSE(scene->IsCellBlocked(30, 62));
  EXPECT_TRUE(scene->IsCellBlocked(30, 63));
  Show(9605);
  scene->RebuildEditWalkGrid();
  EXPECT_FALSE(scene->IsCellBlocked(33, 65)) << "only 9603 and 9604 keep it";
}

TEST_F(HeadquartersSceneTest, PassagesAndEntrancesOfAFixedLayoutMap) {
  Show(9610);
  scene->RebuildWalkGrid();
  // The run at j 89 clears i 74..83, so its two ends are free and 84 is the first blocked cell.
  EXPECT_FALSE(scene->IsCellBlocked(74, 89));
  EXPECT_FALSE(scene->IsCellBlocked(83, 89));
  EXPECT_TRUE(scene->IsCellBlocked(84, 89));
  EXPECT_TRUE(scene->IsCellBlocked(85, 104)) << "a listed block";
  EXPECT_FALSE(scene->IsCellBlocked(70, 101)) << "the entrance outside battles";
  EXPECT_FALSE(scene->IsCellBlocked(69, 103));
  scene->Situation.InBattle = true;
  // Changing the flag alone does not touch the grid. The entrance closes when the grid is built
  // again.
  scene->RebuildWalkGrid();
  EXPECT_TRUE(scene->IsCellBlocked(70, 101));
  scene->RebuildEditWalkGrid();
  EXPECT_TRUE(scene->IsCellBlocked(69, 103)) << "the edit grid has no entrance";
  EXPECT_TRUE(scene->IsCellBlocked(60, 60)) << "fixed-layout maps clear no walk rectangle";
}

TEST_F(HeadquartersSceneTest, ASiegeOfKind12On9602UsesFloor4WhereverTheOwnPersonStands) {
  scene->Situation = {9705, true, 12, 9602};
  scene->SetupHqScene(9602);
  EXPECT_EQ(scene->LoadedScenePicture, "1234");
  TLir_KBuildingNPC& b = *scene->Building;
  // Battle map 9602 gives 2 * 2 = 4, whereas the own map 9705 would give 2 * 5 + 1 = 11.
  EXPECT_EQ(b.ShownFloor(), &b.Floors[4]);
  b.PutPiece(101, 30, 50);
  EXPECT_EQ(b.Floors[4].Records[0].Kind, 101);
  EXPECT_EQ(b.Floors[0].Records[0].Kind, 101) << "table 0 mirrors it";
  // The siege puts no banners; the own map's pieces only (none for 9705).
  EXPECT_EQ(b.Floors[4].Count, 1);
}

TEST_F(HeadquartersSceneTest, ScenePicturesAndRectanglesPerMap) {
  const struct {
    THqSituation s;
    int32_t map;
    const char* picture;
  } cases[] = {{{9603, false, 0, 0}, 9603, "1234"},
               {{9607, false, 0, 0}, 9607, "9607"},
               {{9702, false, 0, 0}, 9702, "1235"},
               {{9600, false, 0, 0}, 9600, ""},
               {{1005, true, 12, 9602}, 9602, "1234"}};
  for (const auto& c : cases) EXPECT_EQ(TLir_KDraw::ScenePictureOf(c.s, c.map), c.picture) << c.map;
  Show(9702);
  Show(9607);
  // The rectangle is i 62..77 and j 60..81, set for 9702. The setup of 9607 does not write
  // RoomRect, so its value there depends on the map shown earlier and must not be used for
  // placement.
  EXPECT_EQ(scene->RoomRect, (TCellRect{62, 77, 60, 81})) << "9607 keeps the rectangle of the map before";
}

TEST_F(HeadquartersSceneTest, PieceStatesAndTheBattleCopyOfAFloor) {
  Show(9701);
  TLir_KBuildingNPC& b = *scene->Building;
  b.PutPiece(101, 70, 70);
  // Writes the state to the shown floor and to its mirror in table 0. Slots outside 0..1499 are
  // ignored here, whereas KindAt throws for them.
  b.SetPieceState(0, 3);
  EXPECT_EQ(b.ShownFloor()->Records[0].State, 3);
  EXPECT_EQ(b.Floors[0].Records[0].State, 3);
  b.SetPieceState(-1, 4);
  b.SetPieceState(1500, 4);
  EXPECT_EQ(b.Floors[0].Records[0].State, 3) << "slots outside are left";
  // Empties the mirror alone. Floor 3, the one of 9701, keeps its piece and is the source of the
  // copy below.
  b.Floors[0] = {};
  b.CopyFloorForBattle(3);
  EXPECT_EQ(b.Floors[0].Records[0].Kind, 101);
  EXPECT_EQ(b.Floors[0].Count, 1);
  // The floors are numbered 0..27, 27 being that of 9713.
  EXPECT_THROW(b.CopyFloorForBattle(28), ERangeError);
  scene->CollectBattlePiecesAt(70, 70);
  ASSERT_EQ(scene->HitCount, 1);
  // The hit list holds slot numbers and 0 is a real slot, so HitCount tells whether anything was
  // hit.
  EXPECT_EQ(scene->HitList[0], 0);
}

TEST_F(HeadquartersSceneTest, RemoveAndMoveToolsSkipModulePiecesAndUndoFollowsTheStock) {
  Show(9603);
  Place(79, 40, 50, 3);
  ASSERT_EQ(WorkingCount(79), 1);
  ASSERT_EQ(gHqStock[79], 2);
  scene->DeletePieceAt(32, 64);
  EXPECT_EQ(WorkingCount(95), 1) << "the altar is not removed";
  // Keeps the table as it is before the deletion; the undo goes back to this state.
  scene->SnapshotWorkingTable();
  scene->DeletePieceAt(40, 50);
  EXPECT_EQ(WorkingCount(79), 0);
  EXPECT_EQ(gHqStock[79], 3);
  // Each undo exchanges the table with the kept one, so a second undo repeats the deletion. The
  // stock follows the difference: 2 after the first undo, 3 after the second, 2 after the third.
  scene->UndoArrangeStep();
  EXPECT_EQ(WorkingCount(79), 1);
  EXPECT_EQ(gHqStock[79], 2) << "the piece that came back is taken from the stock again";
  scene->UndoArrangeStep();
  EXPECT_EQ(WorkingCount(79), 0);
  EXPECT_EQ(gHqStock[79], 3);
  scene->UndoArrangeStep();
  // Empties the selection, so the 79 expected below must come from the pick-up.
  scene->SelectPieceKind(0);
  // The pit at (40, 50) covers i 39..40 and j 49..50. This is the corner opposite its anchor, so a
  // piece is found by its footprint and not by its own cell alone.
  scene->PickUpPieceAt(39, 49);
  EXPECT_EQ(WorkingCount(79), 0);
  EXPECT_EQ(scene->SelectedKind, 79) << "the carried kind is selected";
  EXPECT_EQ(gHqCarrying.size(), 1u);
}

TEST_F(HeadquartersSceneTest, RebuildingAFloorPutsItsFixedPiecesOnce) {
  scene->Situation = {9601, false, 0, 0};
  scene->SetupHqScene(9601);
  TLir_KBuildingNPC& b = *scene->Building;
  EXPECT_EQ(b.ShownFloor()->Count, 9) << "eight banners and the altar";
  // The rebuild looks at the last piece to decide whether the fixed pieces are there already.
  // Putting them again would give 18 records.
  b.RebuildFromFloor();
  EXPECT_EQ(b.ShownFloor()->Count, 9) << "the last piece is the altar: nothing put again";
  EXPECT_EQ(b.KindAt(8), 93);
  EXPECT_THROW(b.KindAt(1500), ERangeError);
}

// A picture store that records what it is asked to draw.
class HqRecordingStore : public THqPictureStore {
 public:
  // The same default answer for every picture, so sorting data plays no part in the drawing test.
  TPictureSortInfo SortInfoOf(uint16_t) override { return {}; }
  void DrawPiecePicture(TLir_KDraw&, int32_t viewX, int32_t viewY, uint8_t, int32_t, int32_t, int32_t,
                        uint16_t picture, int32_t, int32_t, int32_t) override {
    // The position arrives as the view's origin, already shifted by the offset of the picture. A
    // picture moved right or down therefore shows as a smaller x or y.
    drawn.emplace_back(picture, viewX, viewY);
  }
  std::vector<std::tuple<int32_t, int32_t, int32_t>> drawn;
};

TEST_F(HeadquartersSceneTest, UprightEntriesShowTheirPiecesState) {
  HqRecordingStore store;
  scene->Pictures = &store;
  scene->Ox = 2000;
  scene->Oy = 2000;
  Show(9701);
  scene->Building->PutPiece(100, 70, 70);
  int32_t entry = -1;
  // The index in the layer is not the piece's slot, so the entry is found by its picture.
  for (int32_t e = 0; e < TPictureLayer::kEntries; ++e)
    if (scene->Layers[1].Entries[static_cast<size_t>(e)].Picture == 309) entry = e;
  ASSERT_GE(entry, 0);
  const IntPoint p = scene->CellToPoint(70, 70);
  // Puts the piece 300 right of and 300 below the view's corner, well inside the view.
  const int32_t vx = p.x - 300, vy = p.y - 300;
  scene->Building->SetPieceState(0, 4);
  scene->DrawUprightEntry(vx, vy, 0, 0, entry);
  ASSERT_EQ(store.drawn.size(), 1u);
  // Kind 100 has item 45025, whose picture 309 becomes 323 in state 4 with the offset (48, 16).
  EXPECT_EQ(store.drawn[0], std::make_tuple(323, vx - 48, vy - 16)) << "48 right and 16 down";
  store.drawn.clear();
  scene->Situation = {9701, true, 11, 9701};
  scene->DrawUprightEntry(vx, vy, 0, 0, entry);
  EXPECT_TRUE(store.drawn.empty()) << "in a siege a damaged piece disappears";
  // Back outside the siege, so that the distance alone can hide the piece in the next call.
  scene->Situation = {9701, false, 0, 0};
  scene->DrawUprightEntry(p.x - 1300, vy, 0, 0, entry);
  EXPECT_TRUE(store.drawn.empty()) << "too far right of the view";

  // The play scene hands the map view only entries near the view.
  scene->ViewX = p.x - 1300;
  scene->ViewY = p.y - 100;
  EXPECT_FALSE(scene->Listed(scene->Layers[1].Entries[static_cast<size_t>(entry)]));
  scene->ViewX = p.x - 1200;
  // At 1300 to the right the entry is left out, at 1200 it is listed, with the vertical distance
  // the same both times.
  EXPECT_TRUE(scene->Listed(scene->Layers[1].Entries[static_cast<size_t>(entry)]));
}

TEST_F(HeadquartersSceneTest, WallsJoinTheirNeighboursAndDestroyedOnesHoldNothingInBattle) {
  Show(9701);
  // The last argument is the piece's slot. The second wall, at (i + 1, j), belongs to slot 1, and
  // that is how its state is found later.
  scene->AddPicture(1, 10, 10, 2, 0);
  scene->AddPicture(1, 11, 10, 3, 1);
  const auto joined = scene->JoinedPictures(2, 1, 10, 10);
  ASSERT_EQ(joined.size(), 2u);
  EXPECT_EQ(joined[0].Picture, 2);
  EXPECT_EQ(joined[1].Picture, 9);
  EXPECT_EQ(joined[1].Dy, -160);
  // AddPicture made pictures without records, so the record of slot 1 is filled by hand. State 2
  // counts as destroyed once InBattle is set, and the wall at (10, 10) then gets picture 7, the
  // one for a wall without neighbours.
  scene->Building->ShownFloor()->Records[1].Kind = 1;
  scene->Building->ShownFloor()->Records[1].State = 2;
  scene->Situation.InBattle = true;
  EXPECT_EQ(scene->JoinedPictures(2, 1, 10, 10)[0].Picture, 7) << "the destroyed neighbour holds nothing";
}

}  // namespace

// The scene and its floors of pieces, made at every world entry, lie where the last ones lay, and a
// scene made so starts as new: nothing of the last one's floors, layers or walk grid is left.
TEST_F(HeadquartersSceneTest, ASceneMadeAfterAnotherLiesInItsStorageAndStartsAsNew) {
  // Leaves marks in places far apart: a floor, the last working slot, a layer entry and the walk
  // grid.
  scene->Building->Floors[3].Records[7].Kind = 5;
  scene->Building->Floors[3].Count = 1;
  scene->Building->Working.Records[1499].CellI = 9;
  scene->Layers[1].Entries[10].Picture = 9;
  scene->Layers[1].Count = 11;
  scene->SetWalkCell(5, 5, false);
  // Both addresses are kept for comparison only and must not be read through after the reset.
  const TLir_KDraw* storage = scene.get();
  const TLir_KBuildingNPC* building = scene->Building.get();
  // The old scene has to go first. Assigning a new one directly would build it while the old one
  // still occupies its storage, and the addresses would differ.
  scene.reset();
  scene = std::make_unique<TLir_KDraw>();
  EXPECT_EQ(scene.get(), storage);
  EXPECT_EQ(scene->Building.get(), building);
  // A count of 0 is not enough: the mark in working slot 1499 changed only CellI, so every record
  // is looked at field by field.
  auto empty = [](const THqPieceTable& table) {
    return table.Count == 0 &&
           std::all_of(table.Records.begin(), table.Records.end(), [](const HqPieceRecord& r) {
             return r.Kind == 0 && r.CellI == 0 && r.CellJ == 0 && r.ExtentI == 0 && r.Height == 0;
           });
  };
  for (const THqPieceTable& floor : scene->Building->Floors) EXPECT_TRUE(empty(floor));
  EXPECT_TRUE(empty(scene->Building->Working));
  EXPECT_EQ(scene->Layers[1].Count, 0);
  EXPECT_EQ(scene->Layers[1].Entries[10].Picture, 0);
  // A new grid starts fully closed at this cell, although the last scene had opened it.
  EXPECT_TRUE(scene->IsCellBlocked(5, 5));
}

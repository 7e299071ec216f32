// The house editor on a small set of piece definitions: the placement rules (room, overlap, stairs,
// stall limits, 120 pieces, stock), delete and move with pieces that hold goods, undo with the stock and
// stall counts recounted, the confirmed arrangement becoming the floor with its blocking, the two walk
// rules, the windows' lists and the messages the editor and the placed pieces send.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/housing/home_handle.h"
#include "features/housing/house_arrange_forms.h"
#include "features/housing/house_furniture.h"
#include "features/housing/house_piece_use.h"
#include "features/housing/housing_lists.h"
#include "platform/exceptions.h"
#include "support/catalogue_test.h"
#include "support/house_piece_files.h"
#include "support/scoped_global.h"
#include "ui/list_box_variants.h"

namespace {

constexpr int32_t kLowerFloor = 23005;  // first series, room 5, lower floor: room 17..23 x 18..25
constexpr int32_t kUpperFloor = 23006;
constexpr int32_t kBed = 25;             // 2 x 3, upright
constexpr int32_t kCarpet = 70;          // 2 x 2, class 7, flat
constexpr int32_t kTable = 49;           // 2 x 2, upright
constexpr int32_t kBuyStall = 17;        // 1 x 1
constexpr int32_t kSellStall = 21;       // 1 x 1
constexpr int32_t kCabinet = 1;          // 1 x 1
constexpr int32_t kSkippedVariant = 42;  // class 2: the editor moves on to 43

// The definitions 0..77: every kind 1 x 1 of picture 101, with the bed, carpet, table and skipped
// variant above.
std::string ArrangementDefinitions() {
  // The index in this vector is the piece kind, so 78 entries give kinds 1 to 77. Entry 0 keeps
  // its default and stands for no piece.
  std::vector<PieceDefinitionFixture> definitions(78);
  for (size_t k = 1; k < definitions.size(); ++k) definitions[k] = {0, 1, 1, {{101, 0, 0}}};
  // The second picture sits at offset (-1, -2), the far corner of the 2 x 3 footprint. The cell a
  // piece is placed on is its highest corner, so a bed at (20, 22) covers 19..20 x 20..22.
  definitions[kBed] = {0, 2, 3, {{113, 0, 0}, {101, -1, -2}}};
  definitions[kCarpet] = {7, 2, 2, {{101, 0, 0}}};
  definitions[kTable] = {0, 2, 2, {{101, 0, 0}}};
  definitions[kSkippedVariant] = {2, 1, 1, {{101, 0, 0}}};
  return MakePieceDefinitionFile(definitions);
}

// A HUD that records the ticker and answers every question with `answer`.
class ArrangementHud : public TickerNotices {
 public:
  // The reply runs inside this call, so whatever the editor does after a yes has already happened
  // when the asking method returns. The tests can therefore check messages straight after the
  // action.
  void AskWithTag(int32_t tag, const std::string& question,
                  std::function<void(bool, int32_t)> reply) override {
    questions.push_back(question);
    reply(answer, tag);
  }
  std::vector<std::string> questions;
  bool answer = true;
};

// The drawer, the building and the home handle are program-wide objects, so the fixture resets
// them both before and after each test. Otherwise pieces, stock or stall counts of one test would
// decide placements in the next.
class HouseArrangementTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    // The definitions are loaded into the drawer's own PieceFiles, so the reset has to come before
    // the load.
    ResetHouseDrawer();
    HouseBuilding() = TZEB_KBuildingNPC{};
    HomeHandle() = Tmav_homeHandle{};
    const std::string file = ArrangementDefinitions();
    ASSERT_TRUE(Drawer().PieceFiles.LoadDefinitions(std::vector<uint8_t>(file.begin(), file.end()), "kcbs"));
    ShowFloor(kLowerFloor, 1);
  }
  void TearDown() override {
    // Deletes the windows a test left open. Deleting a null pointer does nothing, so tests that
    // open no window need no special case, but a test that frees a window itself must leave the
    // global null.
    delete ZEB_HomeWorkForm;
    delete ZEB_HomeStoreForm;
    ResetHouseDrawer();
    HouseBuilding() = TZEB_KBuildingNPC{};
    HomeHandle() = Tmav_homeHandle{};
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  static TZEB_KDraw& Drawer() { return HouseDrawer(); }
  static TZEB_KBuildingNPC& Building() { return HouseBuilding(); }
  // The floor on show: map, house kind (its layout class and stairs), room rectangle.
  void ShowFloor(int32_t map, int32_t houseKind) {
    // The layout and the room rectangle are those of layout 1 whatever houseKind is; only the
    // style changes with it. The working table is left alone, so pieces laid on one floor are
    // still there after switching to another.
    Drawer().CurrentMap = map;
    HomeHandle().currentStyle = static_cast<uint8_t>(houseKind);
    Drawer().layout = 1;
    Drawer().RoomRect = TZEB_KDraw::HouseLayoutOf(map, 1).room;
    Building().floorIndex = TZEB_KBuildingNPC::RoomSlotOfMap(map);
  }
  // Stock is counted per group and not per kind, so kinds that share a group draw on the same
  // number.
  void Stock(int32_t kind, int32_t amount) { Drawer().AddGroupStock(Drawer().GroupOfKind(kind), amount); }
  int32_t StockOf(int32_t kind) {
    // Group numbers start at 1 while the array starts at 0, hence the minus one.
    return Drawer().groups[static_cast<size_t>(Drawer().GroupOfKind(kind) - 1)].count;
  }
  // Success is read from the working count, which must grow by exactly one. The kind is selected
  // anew on each call because a refused placement can drop the selection, as it does when the
  // stock is empty.
  bool Place(int32_t kind, int32_t i, int32_t j) {
    const int32_t before = Building().workingCount;
    Drawer().SelectPieceKind(kind);
    Drawer().PlacePieceAt(i, j);
    return Building().workingCount == before + 1;
  }

  ArrangementHud hud;
};

TEST_F(HouseArrangementTest, CarpetsLieUnderFurnitureButNotOnEachOtherAndFurnitureDoesNotStack) {
  Stock(kCarpet, 5);
  Stock(kBed, 5);
  Stock(kTable, 5);
  // With the placing cell as the highest corner, this carpet covers 19..20 x 20..21 and lies
  // wholly under the bed placed next.
  EXPECT_TRUE(Place(kCarpet, 20, 21));
  EXPECT_TRUE(Place(kBed, 20, 22)) << "a bed over the carpet";
  // Covers 20..21 x 21..22 and meets the first carpet in the single cell (20, 21), which is enough
  // to refuse it.
  EXPECT_FALSE(Place(kCarpet, 21, 22)) << "a second carpet overlapping the first";
  // Covers 18..19 x 19..20 and shares only (19, 20) with the bed.
  EXPECT_FALSE(Place(kTable, 19, 20)) << "a table overlapping the bed";
  EXPECT_TRUE(Place(kTable, 22, 20));
  // Covers 16..17 x 17..18, while the room begins at 17 and 18, so one row and one column fall
  // outside.
  EXPECT_FALSE(Place(kTable, 17, 18)) << "a 2 x 2 piece reaching outside the room";
  EXPECT_FALSE(Place(kTable, 300, 20));
  // A refused placement costs no stock: of two carpets tried one was laid, and of four tables one
  // was laid, so both groups go from 5 to 4.
  EXPECT_EQ(StockOf(kCarpet), 4);
  EXPECT_EQ(StockOf(kTable), 4);
  // Slots are filled in the order of accepted placements, so the bed is at index 1 behind the
  // carpet.
  const HousePieceRecord& bed = Building().working[1];
  EXPECT_EQ(bed.Kind, kBed);
  EXPECT_EQ(bed.Blocks, 1);
  EXPECT_EQ(bed.ExtentI, 2);
  EXPECT_EQ(bed.ExtentJ, 3);
  EXPECT_EQ(Building().working[0].Blocks, 0) << "carpets never block";
}

TEST_F(HouseArrangementTest, TheStairAreaRefusesOnTheLowerFloorOfLargeHousesOnly) {
  Stock(kTable, 5);
  // The table covers exactly the stair cells 17..18 x 24..25. The next one, at (20, 25), covers
  // 19..20 and stands right beside them.
  EXPECT_FALSE(Place(kTable, 18, 25)) << "kind 1: stairs 17..18 x 24..25";
  EXPECT_TRUE(Place(kTable, 20, 25));
  ShowFloor(kUpperFloor, 1);
  EXPECT_TRUE(Place(kTable, 18, 25));
  ShowFloor(kLowerFloor, 3);
  // The table laid upstairs at (18, 25) is still in the working table and would refuse the next
  // placement by overlap, hiding what the stair rule does. Clearing the records by hand returns
  // nothing to the stock, but two of the five tables remain.
  Building().working = {};
  Building().workingCount = 0;
  EXPECT_TRUE(Place(kTable, 18, 25)) << "a small house has no stairs";
}

TEST_F(HouseArrangementTest, StallLimitsAndTheHundredTwentyPieceLimitLeaveStockAndCounts) {
  Stock(kBuyStall, 3);
  Stock(kSellStall, 3);
  EXPECT_TRUE(Place(kBuyStall, 20, 20));
  // A different kind on a free cell: the limit counts buy stalls together, not pieces of one kind.
  EXPECT_FALSE(Place(kBuyStall + 1, 21, 21));
  EXPECT_EQ(hud.texts.back(), GB("一楼收购摊只能布置一个"));
  EXPECT_EQ(StockOf(kBuyStall), 2);
  EXPECT_EQ(Drawer().BuyStalls, 1);
  Building().RemoveWorkingPiece(0);
  EXPECT_EQ(Drawer().BuyStalls, 0);
  EXPECT_EQ(StockOf(kBuyStall), 3) << "the removed stall goes back to the stock";
  EXPECT_TRUE(Place(kBuyStall, 21, 21));

  ShowFloor(kUpperFloor, 1);
  // Tried twice so that a refusal which wrongly raised the stall count or took stock would show up
  // in the checks after the loop.
  for (int k = 0; k < 2; ++k) {
    EXPECT_FALSE(Place(kSellStall, 20, 20));
    EXPECT_EQ(hud.texts.back(), GB("二楼不能布置贩卖摊"));
  }
  EXPECT_EQ(Drawer().SellStalls, 0);
  EXPECT_EQ(StockOf(kSellStall), 3);

  // A full table: the 121st piece is refused with its notice and the stock stays.
  for (size_t s = 0; s < Building().working.size(); ++s)
    Building().working[s] = {0, kCabinet, 0, 0, 1, 0, 1, 1};
  // The records were written straight into the table, so the count has to be set with them. No
  // stock was taken for them either, which leaves the single cabinet added next as the whole
  // stock.
  Building().workingCount = 120;
  Stock(kCabinet, 1);
  EXPECT_FALSE(Place(kCabinet, 20, 20));
  EXPECT_EQ(hud.texts.back(), GB("布置物不能超过120件物品"));
  EXPECT_EQ(StockOf(kCabinet), 1);

  // Without stock the kind is deselected; a class-2 variant moves on to the next kind.
  Building().working = {};
  Building().workingCount = 0;
  EXPECT_FALSE(Place(kTable, 20, 20));
  EXPECT_EQ(Drawer().SelectedKind, 0);
  // Only kind 42 is stocked and selected, yet the record that lands in the table has kind 43.
  Stock(kSkippedVariant, 2);
  OpenHomeWorkForm();
  Drawer().SelectPieceKind(kSkippedVariant);
  Drawer().PlacePieceAt(20, 20);
  EXPECT_EQ(Building().working[0].Kind, kSkippedVariant + 1);
}

TEST_F(HouseArrangementTest, AStockAbove65535IsARangeError) {
  // 65534 + 1 gives 65535, the largest value of an unsigned 16-bit number. One more must throw
  // before anything is stored, instead of wrapping round to 0.
  Stock(kCabinet, 65534);
  Stock(kCabinet, 1);
  EXPECT_EQ(StockOf(kCabinet), 65535);
  EXPECT_THROW(Stock(kCabinet, 1), ERangeError);
  EXPECT_EQ(StockOf(kCabinet), 65535) << "the stock keeps its value";
}

TEST_F(HouseArrangementTest, PiecesHoldingGoodsAreSkippedByDeleteAndMove) {
  Stock(kCarpet, 2);
  Stock(kBed, 2);
  ASSERT_TRUE(Place(kBed, 20, 22));
  ASSERT_TRUE(Place(kCarpet, 20, 22));
  TZEB_HomeWorkForm& form = *OpenHomeWorkForm();
  // The entry names the kind and the placing cell, so both must match the bed's record for the bed
  // to count as filled.
  form.AddContentsEntry(kBed, 20, 22);
  EXPECT_FALSE(form.IsPieceEmpty(kBed, 20, 22));
  // (19, 21) is the placing cell of neither piece but lies inside both footprints. The bed in slot
  // 0 is hit first and refused with the notice, and the search then goes on to the carpet in slot
  // 1.
  Drawer().DeletePieceAt(19, 21);
  EXPECT_EQ(hud.texts.back(), GB("此家俱内尚有物品,不能删除"));
  EXPECT_EQ(Building().working[1].Kind, 0) << "the carpet, the second hit, is deleted";
  EXPECT_EQ(StockOf(kCarpet), 2);

  ASSERT_TRUE(Place(kCarpet, 20, 22));
  form.tool = TZEB_HomeWorkForm::kMoveTool;
  // The bed is passed over again and the carpet is lifted instead. It leaves the table, becomes
  // the selected kind and turns the move tool into the carrying tool, so only the bed is still
  // counted.
  EXPECT_EQ(Drawer().PickUpPieceAt(20, 22), kCarpet);
  EXPECT_EQ(hud.texts.back(), GB("此家俱内尚有物品,不能编辑"));
  EXPECT_EQ(form.tool, TZEB_HomeWorkForm::kCarryingTool);
  EXPECT_EQ(Drawer().SelectedKind, kCarpet);
  EXPECT_EQ(Building().workingCount, 1);
}

TEST_F(HouseArrangementTest, UndoSwapsTheTablesAndRecountsStockAndStalls) {
  Stock(kSellStall, 2);
  // Fixes the empty table as the state the first undo returns to. The undo exchanges the two
  // tables, so the snapshot then holds the stall and a second undo brings it back.
  Drawer().SnapshotWorkingTable();
  ASSERT_TRUE(Place(kSellStall, 20, 20));
  EXPECT_EQ(StockOf(kSellStall), 1);
  Drawer().UndoArrangeStep();
  EXPECT_EQ(Building().workingCount, 0);
  EXPECT_EQ(StockOf(kSellStall), 2) << "the undone stall is back in the stock";
  EXPECT_EQ(Drawer().SellStalls, 0) << "so a stall may be placed again";
  Drawer().UndoArrangeStep();
  EXPECT_EQ(Building().working[0].Kind, kSellStall) << "a second undo redoes";
  EXPECT_EQ(StockOf(kSellStall), 1);
  EXPECT_EQ(Drawer().SellStalls, 1);
}

TEST_F(HouseArrangementTest, AConfirmedArrangementKeepsItsBlockingAndTheWalkRulesFollow) {
  Stock(kBed, 1);
  Stock(kCarpet, 1);
  ASSERT_TRUE(Place(kBed, 20, 22));
  ASSERT_TRUE(Place(kCarpet, 22, 19));
  // The walk grid follows the confirmed floor, so the commit comes before the rebuild.
  Building().CommitArrangement();
  Drawer().RebuildWalkGrid();
  for (int32_t i = 17; i <= 23; ++i) {
    for (int32_t j = 18; j <= 25; ++j) {
      // The bed at (20, 22) reaches back one cell in i and two in j. All other room cells must be
      // free, including the carpet's 21..22 x 18..19 and the stair cells, which only the editing
      // rule below blocks.
      const bool bed = i >= 19 && i <= 20 && j >= 20 && j <= 22;
      EXPECT_EQ(Drawer().IsCellBlocked(i, j), bed) << i << "," << j;
    }
  }
  EXPECT_FALSE(Drawer().IsCellBlocked(24, 22)) << "a fixed free cell outside the room";
  EXPECT_TRUE(Drawer().IsCellBlocked(16, 24)) << "the upstairs door is not open";
  // Cells beyond the grid count as blocked, below zero as well as above the range, so callers may
  // ask about them.
  EXPECT_TRUE(Drawer().IsCellBlocked(-1, 20));
  EXPECT_TRUE(Drawer().IsCellBlocked(300, 20));
  // The editing rule blocks the stairs of a class-1 house.
  Drawer().RebuildEditWalkGrid();
  EXPECT_TRUE(Drawer().IsCellBlocked(17, 24));
  EXPECT_TRUE(Drawer().IsCellBlocked(24, 22)) << "the editing rule frees nothing outside the room";

  // A second-series lower floor of class 5 with the door closed frees the stairs up to (12, 21).
  Building().floorIndex = TZEB_KBuildingNPC::RoomSlotOfMap(24011);
  Drawer().CurrentMap = 24011;
  Drawer().layout = 5;
  Drawer().door = 2;
  Drawer().RoomRect = TZEB_KDraw::HouseLayoutOf(24011, 5).room;
  Drawer().RebuildWalkGrid();
  EXPECT_TRUE(Drawer().IsCellBlocked(11, 20));
  EXPECT_TRUE(Drawer().IsCellBlocked(11, 19));
  EXPECT_FALSE(Drawer().IsCellBlocked(12, 21));
  EXPECT_TRUE(Drawer().IsCellBlocked(18, 25)) << "a counter";
}

TEST_F(HouseArrangementTest, FinishingSendsTheWorkingTableAndTheWindowsListTheirGroups) {
  Stock(kCabinet, 3);
  for (int32_t k = 0; k < 3; ++k) ASSERT_TRUE(Place(kCabinet, 20 + k, 20));
  TZEB_HomeWorkForm& form = *OpenHomeWorkForm();
  ASSERT_EQ(form.catalogue->Count(), 22);
  EXPECT_EQ(std::string(form.catalogue->Line(0)), PadHouseColumn(TZEB_KDraw::GroupName(0), 12) + "0");
  // Reads away whatever was queued while the pieces were laid and the window opened, so that the
  // check below sees only the message of finishing.
  Sent();
  form.AskFinish();
  EXPECT_EQ(hud.questions.back(), GB("警告!重新布置或搬移,家俱授权使用名单需重新设定,是否确定？"));
  // After the two leading bytes each piece takes three: its kind and its cell. Kind 1 at (20, 20),
  // (21, 20) and (22, 20) gives 01 14 14, 01 15 14 and 01 16 14.
  EXPECT_EQ(SentHex(), "9D 02 01 14 14 01 15 14 01 16 14");
  EXPECT_EQ(ZEB_HomeWorkForm, nullptr);
  // The global is already null, so TearDown would not reach this window and the test has to free
  // it.
  delete &form;

  TZEB_HomeStoreForm& store = *MakeHomeStoreForm();
  store.AddEntry(25, 3);
  store.AddEntry(200, 1);
  store.FillList();
  ASSERT_EQ(store.list->Count(), 1) << "an entry naming no group is left out";
  EXPECT_EQ(std::string(store.list->Line(0)),
            PadHouseColumn(TZEB_KDraw::GroupName(6), 20) + PadHouseColumn("3", 14) + PadHouseColumn("3", 14));
}

TEST_F(HouseArrangementTest, PlacedPiecesAnswerTheOccupantAndVisitorsApart) {
  Tqo_Role role;
  // Declared after role, so the global gets its former value back before role is destroyed.
  ScopedGlobal<Tqo_Role> ownRole{qo_Role, &role};
  role.OwnId = 5000;
  // Writes to the confirmed floor and not to the working table, since placed pieces are used from
  // there. The slot order matches the order of the expected messages in each case.
  THouseFloorTable& floor = *Building().CurrentFloor();
  const int32_t kinds[] = {kCabinet, kBuyStall, kSellStall, kBed, 77, kTable};
  for (size_t s = 0; s < std::size(kinds); ++s) floor[s].Kind = static_cast<int16_t>(kinds[s]);
  const struct {
    uint32_t owner, tenant;
    std::vector<std::string> sent;
  } cases[] = {
      // A visitor: the cabinet (slot 0 + 1), the stalls, the bed and the board ask the server.
      {77, 0, {"9D 05 01", "9E 10", "9E 14", "9E 22", "9E 21", ""}},
      // The occupant (the tenant of a rented house): the bed asks first (OK: 158/35), the board opens.
      {77, 5000, {"9D 05 01", "9E 10", "9E 14", "9E 23", "", ""}},
  };
  for (const auto& c : cases) {
    HomeHandle().currentOwner = c.owner;
    HomeHandle().currentTenant = c.tenant;
    for (size_t s = 0; s < std::size(kinds); ++s) {
      HousePieceModule(static_cast<int32_t>(s))->UsePiece();
      EXPECT_EQ(SentHex(), c.sent[s]) << c.tenant << " slot " << s;
    }
  }
  // One question over both rounds: the visitor's bed sends its message without asking, and only
  // the occupant is asked.
  EXPECT_EQ(hud.questions, std::vector<std::string>{GB("是否要休息？")});
  EXPECT_TRUE(HomeHandle().boardOpenedInHouse);
  role.OwnId = 300;  // ids 71..400 use nothing
  // The same cabinet sent 9D 05 01 for id 5000; for id 300 it must stay silent.
  HousePieceModule(0)->UsePiece();
  EXPECT_EQ(SentHex(), "");
}

}  // namespace

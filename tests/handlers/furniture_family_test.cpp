// Message 187 against the real persons, directory, scene controller and house model, with the house
// windows, cabinets and bookcases recorded: the notices and windows of every sub-code, the arrangement
// of a room and its result, the pieces of the room entered with its layout, the stock window, the
// contents of cabinets and bookcases, the fixed answer, and bodies cut short or out of range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "common/protocol_constants.h"
#include "features/housing/home_handle.h"
#include "features/housing/house_furniture.h"
#include "scene/map_objects.h"
#include "scene/scene_ctrl.h"
#include "services/commerce_services.h"
#include "services/housing_services.h"
#include "shell/stage_ctrl.h"
#include "support/byte_builder.h"
#include "support/family_body.h"
#include "support/hex_bytes.h"
#include "support/item_table_fixture.h"
#include "support/null_commerce_services.h"
#include "support/null_housing_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

// The tests send message 187 bodies, built with TFamilyBody from a sub-code and its fields, while
// the own person stands in a room holding three known pieces. Results are read from three places:
// the notices in the HUD, one shared list of window calls, and the global house building, drawer
// and home handle that the handler changes. Housing and commerce recorders write to that one list,
// so the order of calls across both services can be compared. The globals outlive a test, which is
// why the fixture resets them before and after.
constexpr int32_t kFurnitureOwn = 610;
constexpr int32_t kFurnitureGuest = 72001;
constexpr uint16_t kOwnRoom = 23007;  // a village house, room slot 14
constexpr uint16_t kLamp = 40100;

// Turns each window call into a line of text, so a test can compare what was opened, with which
// values and in which order.
class FurnitureWindows : public TNullHousingServices {
 public:
  void OpenHomeWorkWindow() override { calls.push_back("work window"); }
  void ClearListedPieces() override { calls.push_back("listed cleared"); }
  void AddListedPiece(uint8_t kind, uint8_t x, uint8_t y) override {
    calls.push_back(Format("listed %u %u %u", kind, x, y));
  }
  // Answers from the flag alone; MakeHomeStore does not set it. A test that wants the window to
  // exist already must set storeMade itself.
  bool HomeStoreExists() override { return storeMade; }
  void MakeHomeStore() override { calls.push_back("store"); }
  void AddHomeStoreEntry(uint8_t group, uint16_t count) override {
    calls.push_back(Format("store entry %u %u", group, count));
  }
  void RegisterHomeStore() override { calls.push_back("store registered"); }
  void RefreshHomeStore() override { calls.push_back("store refreshed"); }
  void OpenPermitList() override { calls.push_back("permit list"); }
  void SetPermitOrganisationMark() override { calls.push_back("organisation mark"); }
  void AddPermitName(const std::string& name) override { calls.push_back("permit " + name); }
  void ShowPermitList() override { calls.push_back("permit shown"); }
  void SetupHouseScene(int32_t scene) override { calls.push_back(Format("setup %d", scene)); }
  void SetHouseLayoutState(int32_t state) override { calls.push_back(Format("layout %d", state)); }

  std::vector<std::string> calls;
  bool storeMade = false;
};

// The cabinets and bookcases, which the commerce service holds, recorded in the same call list.
class FurnitureCabinets : public TNullCommerceServices {
 public:
  // Keeps a reference, not a copy, so the list must outlive this object.
  explicit FurnitureCabinets(std::vector<std::string>& callList) : calls(callList) {}
  // The two kinds of store are opened separately, so a test can leave the cabinet open while the
  // bookcase is missing.
  bool HouseStoreExists(bool bookcase) override { return bookcase ? bookcaseOpen : cabinetOpen; }
  void ReplaceHouseStore(bool bookcase, uint8_t piece) override {
    calls.push_back(Format("%s %u", bookcase ? "new bookcase" : "new cabinet", piece));
  }
  void SetHouseStorePageMode(bool bookcase, int32_t mode) override {
    calls.push_back(Format("%s mode %d", bookcase ? "bookcase" : "cabinet", mode));
  }
  // The cell line leaves out which store it belongs to; the mode line recorded before the cells
  // tells that.
  void SetHouseStoreCell(bool /*bookcase*/, int32_t column, int32_t row, uint16_t item, uint16_t attribute,
                         uint8_t count) override {
    calls.push_back(Format("cell %d,%d %u %u %u", column, row, item, attribute, count));
  }
  int32_t HouseStoreCount(bool bookcase) override { return bookcase ? bookcaseCount : cabinetCount; }
  // Changes the count without recording a line, so tests read cabinetCount and bookcaseCount
  // directly.
  void SetHouseStoreCount(bool bookcase, int32_t count) override {
    (bookcase ? bookcaseCount : cabinetCount) = count;
  }
  void AddOwnBook(uint16_t item, uint16_t attribute, uint8_t count, uint8_t flag) override {
    calls.push_back(Format("own book %u %u %u %u", item, attribute, count, flag));
  }

  std::vector<std::string>& calls;
  bool cabinetOpen = false;
  bool bookcaseOpen = false;
  int32_t cabinetCount = 0;
  int32_t bookcaseCount = 0;
};

class FurnitureFamilyTest : public WorldHandlerTest {
 public:
  // The house globals are blanked first, then the world is started in the own room, and only then
  // are the pieces placed.
  void SetUp() override {
    HouseBuilding() = TZEB_KBuildingNPC{};
    ResetHouseDrawer();
    HomeHandle() = Tmav_homeHandle{};
    StartWorld(hud, kFurnitureOwn, kOwnRoom);
    AddPerson(kFurnitureGuest, "guest");
    items.Add({.id = kLamp, .name = GB("油灯")});
    // The own room holds a cabinet (kind 2) at piece 1, a bookcase (kind 13) at 2, a table (kind 30) at 3.
    TZEB_KBuildingNPC& building = HouseBuilding();
    // Has to come before the loop: CurrentFloor, CurrentCount and the count raised below all
    // depend on this slot. With slot -1 CurrentFloor is null and could not be dereferenced.
    building.floorIndex = TZEB_KBuildingNPC::RoomSlotOfMap(kOwnRoom);
    for (const HousePieceRecord& piece : {HousePieceRecord{.Kind = 2, .CellI = 10, .CellJ = 11},
                                          HousePieceRecord{.Kind = 13, .CellI = 12, .CellJ = 13},
                                          HousePieceRecord{.Kind = 30, .CellI = 14, .CellJ = 15}}) {
      (*building.CurrentFloor())[static_cast<size_t>(building.CurrentCount())] = piece;
      // The count is also the next free index, so it goes up after the write. The three pieces
      // land at indices 0, 1 and 2, while messages call them pieces 1, 2 and 3.
      ++building.counts[static_cast<size_t>(building.floorIndex)];
    }
  }
  // Blanks the globals again so that no piece, drawer group or instalment reaches a later test;
  // the base fixture is torn down last.
  void TearDown() override {
    HouseBuilding() = TZEB_KBuildingNPC{};
    ResetHouseDrawer();
    HomeHandle() = Tmav_homeHandle{};
    WorldHandlerTest::TearDown();
  }
  void Deliver(const std::string& body) { WorldHandlerTest::Deliver(187, body); }
  // For bodies that may be malformed: the tests read a false result as the message having been
  // ended early by a cut or out-of-range field.
  bool Send(const std::string& body) { return WorldHandlerTest::Send(187, body); }

  NoticeRecordingHud hud;
  FurnitureWindows windows;
  ItemTableFixture items;
  ScopedGlobal<THousingServices> housing{HousingServices, &windows};
  // Bound to the list inside windows, so it has to be declared after windows to be built later and
  // destroyed earlier.
  FurnitureCabinets cabinets{windows.calls};
  ScopedGlobal<TCommerceServices> commerce{CommerceServices, &cabinets};
};

TEST_F(FurnitureFamilyTest, EachSubCodeTellsAndOpensWhatItSays) {
  // Shared body of sub-codes 10 and 11: piece 1, a zero byte, then two names each led by its
  // length. The case cut by one byte loses the end of "bo" and expects no notice at all, not even
  // for "ann", so the names are read in full before anything is told.
  const auto names = [](uint8_t sub) {
    return TFamilyBody(sub).Byte(1).Byte(0).Counted("ann").Counted("bo");
  };
  // In sub-code 5 the piece number comes first and then the result: 1 grants, 2 means in use and
  // is followed by a person's id, 3 refuses. What a grant opens depends on the kind standing at
  // that piece: kind 2 gives a cabinet, kind 13 a bookcase, and kind 30, a table, nothing. An id
  // that matches no person drops the notice in sub-code 1, but in sub-code 5 the notice is shown
  // without a name.
  const HandlerCase cases[] = {
      {"someone arranges",
       TFamilyBody(1).Word(kOwnRoom).Byte(2).Long(kFurnitureGuest).Bytes(),
       {"guest" + GB("正在布置家")},
       {}},
      {"an unknown person arranges", TFamilyBody(1).Word(kOwnRoom).Byte(2).Long(99).Bytes(), {}, {}},
      {"arranging refused",
       TFamilyBody(1).Word(kOwnRoom).Byte(3).Bytes(),
       {GB("您并非屋主及租主,无权布置")},
       {}},
      {"another room's arrangement", TFamilyBody(1).Word(kOwnRoom + 1).Byte(3).Bytes(), {}, {}},
      {"arrangement failed", TFamilyBody(2).Byte(2).Bytes(), {GB("布置玩家的家失败")}, {}},
      {"piece in use",
       TFamilyBody(5).Byte(1).Byte(2).Long(kFurnitureGuest).Bytes(),
       {"guest" + GB("正在使用此家俱")},
       {}},
      {"piece in use by a stranger",
       TFamilyBody(5).Byte(1).Byte(2).Long(99).Bytes(),
       {GB("正在使用此家俱")},
       {}},
      {"piece refused", TFamilyBody(5).Byte(1).Byte(3).Bytes(), {GB("您无权使用此柜")}, {}},
      {"cabinet granted", TFamilyBody(5).Byte(1).Byte(1).Bytes(), {}, {"new cabinet 1"}},
      {"bookcase granted", TFamilyBody(5).Byte(2).Byte(1).Bytes(), {}, {"new bookcase 2"}},
      {"table granted", TFamilyBody(5).Byte(3).Byte(1).Bytes(), {}, {}},
      {"piece number 0", TFamilyBody(5).Byte(0).Byte(1).Bytes(), {}, {}},
      {"stored, no item", TFamilyBody(7).Byte(1).Bytes(), {}, {}},
      {"stored", TFamilyBody(7).Byte(1).Word(kLamp).Word(0).Bytes(), {GB("您已经成功存入") + GB("油灯")}, {}},
      {"taken from no cabinet",
       TFamilyBody(8).Byte(1).Word(kLamp).Word(0).Byte(1).Bytes(),
       {GB("您已经成功提出") + GB("油灯")},
       {}},
      {"permit list",
       TFamilyBody(9).Byte(1).Byte(1).Counted("ann").Counted("bo").Bytes(),
       {},
       {"permit list", "organisation mark", "permit ann", "permit bo", "permit shown"}},
      {"permit list of an empty place",
       TFamilyBody(9).Byte(9).Byte(0).Counted("ann").Bytes(),
       {},
       {"permit list", "permit ann"}},
      // The names are read whole before the window is made; a piece number outside 1-120 makes none.
      {"permit list, name cut",
       TFamilyBody(9).Byte(1).Byte(1).Counted("ann").Byte(9).Text("bo").Bytes(),
       {},
       {}},
      {"permit list of piece 121", TFamilyBody(9).Byte(121).Byte(1).Counted("ann").Bytes(), {}, {}},
      {"granted", names(10).Bytes(), {GB("授权给") + "annbo" + GB("成功")}, {}},
      {"taken back", names(11).Bytes(), {GB("取消授权给") + "annbo" + GB("成功")}, {}},
      {"names cut short", names(10).Cut(1), {}, {}},
      {"organisation granted", TFamilyBody(12).Byte(1).Byte(1).Bytes(), {GB("授权给组织使用此家俱成功")}, {}},
      {"organisation refused", TFamilyBody(12).Byte(1).Byte(2).Bytes(), {GB("授权给组织使用此家俱失败")}, {}},
      {"organisation taken back", TFamilyBody(13).Byte(1).Bytes(), {GB("取消授权给组织使用此家俱成功")}, {}},
      {"land tax",
       TFamilyBody(14).Word(21003).Byte(7).Byte(3).Bytes(),
       {PlaceNameOfMap(21003) + "7" + GB(" 号") + GB("  此地请赶快缴交地税,") + GB(" 还剩") + "3" +
        GB(" 天到期")},
       {}},
      {"house tax",
       TFamilyBody(15).Word(22006).Byte(12).Byte(0).Bytes(),
       {PlaceNameOfMap(22006) + "12" + GB(" 号") + GB("  此屋请赶快缴交房税,") + GB(" 还剩") + "0" +
        GB(" 天到期")},
       {}},
      {"house loan",
       TFamilyBody(16).Word(21000).Byte(1).Byte(30).Bytes(),
       {PlaceNameOfMap(21000) + "1" + GB(" 号") + GB("  此屋请赶快缴交房贷,") + GB(" 还剩") + "30" +
        GB(" 天到期")},
       {}},
      {"land confiscated elsewhere",
       TFamilyBody(17).Word(1000).Byte(4).Bytes(),
       {"4" + GB(" 号") + GB("  因为地税没缴,地被没收")},
       {}},
      {"house tax confiscation",
       TFamilyBody(18).Word(22000).Byte(5).Bytes(),
       {PlaceNameOfMap(22000) + "5" + GB("  因为房税没缴,地和房子被没收")},
       {}},
      {"loan confiscation",
       TFamilyBody(19).Word(21009).Byte(6).Bytes(),
       {PlaceNameOfMap(21009) + "6" + GB("  因为房贷没缴,地和房子被没收")},
       {}},
      {"reminder without its days", TFamilyBody(14).Word(21003).Byte(7).Bytes(), {}, {}},
      {"unknown sub-code", TFamilyBody(21).Byte(1).Bytes(), {}, {}},
      {"empty body", "", {}, {}},
  };
  for (const HandlerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both lists are emptied for each case, but the house, the person and the current piece carry
    // over from one case to the next.
    hud.notices.clear();
    windows.calls.clear();
    // The result is left unchecked because the table mixes whole and cut bodies; what counts here
    // is what was told or opened before the message ended.
    Send(c.body);
    EXPECT_EQ(hud.notices, c.notices);
    EXPECT_EQ(windows.calls, c.calls);
  }
  // Checked once after the loop, so a packet sent by any of the cases would be found here.
  EXPECT_TRUE(h.TakeQueued().empty()) << "only the fixed answer sends";
}

TEST_F(FurnitureFamilyTest, PlaceNamesAreTheVillagesAndTownsOnly) {
  EXPECT_EQ(PlaceNameOfMap(21003), GB("剑芫村"));
  EXPECT_EQ(PlaceNameOfMap(22003), GB("扬州小镇"));
  // 20999 and 21010 lie either side of the village numbers, 21999 and 22007 either side of the
  // town ones. An unnamed map gives an empty string, which is why the case for map 1000 above
  // expects its notice to begin directly with the house number 4.
  for (int32_t map : {20999, 21010, 21999, 22007, 0}) EXPECT_EQ(PlaceNameOfMap(map), "") << map;
}

TEST_F(FurnitureFamilyTest, TheGrantedPieceBecomesCurrentAndReplacesOnlyItsOwnKindOfStore) {
  Deliver(TFamilyBody(5).Byte(2).Byte(1).Bytes());
  // The same grant again must build the store anew and not reuse the first, so two identical lines
  // are expected.
  Deliver(TFamilyBody(5).Byte(2).Byte(1).Bytes());
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"new bookcase 2", "new bookcase 2"}));
  EXPECT_EQ(h.stage->CurrentFurniturePiece, 2);
  // A refusal leaves the current piece; a piece number past 120 ends the message.
  Deliver(TFamilyBody(5).Byte(1).Byte(3).Bytes());
  EXPECT_EQ(h.stage->CurrentFurniturePiece, 2);
  EXPECT_FALSE(Send(TFamilyBody(5).Byte(121).Byte(1).Bytes()));
  // The number is checked before it is stored: 121 leaves the current piece at 2.
  EXPECT_EQ(h.stage->CurrentFurniturePiece, 2);
}

TEST_F(FurnitureFamilyTest, TheOwnArrangementCountsListsAndOpensOnlyWhenReadWhole) {
  // The arrangement switches to smHouseEditing from this mode, so it has to be set first for the
  // check further down to mean anything.
  qo_SceneCtrl->SceneMode = smHouse;
  // After the room and result 1 comes the number of group records, here 2, each a group byte and
  // an amount word. The rest of the body is three-byte records of piece number and two position
  // bytes, with no count of their own. The window is given the kind found at the piece, not its
  // number: piece 3 is listed as 30, and the empty place 9 as 0.
  const TFamilyBody body = TFamilyBody(1)
                               .Word(kOwnRoom)
                               .Byte(1)
                               .Byte(2)
                               .Byte(1)
                               .Word(4)  // group 1: four more in stock
                               .Byte(22)
                               .Word(1)  // group 22
                               .Byte(3)
                               .Byte(40)
                               .Byte(41)  // piece 3 (kind 30) holds goods
                               .Byte(9)
                               .Byte(1)
                               .Byte(2);  // an empty place listed
  Deliver(body.Bytes());
  EXPECT_EQ(windows.calls,
            (std::vector<std::string>{"work window", "listed cleared", "listed 30 40 41", "listed 0 1 2"}));
  // The floor's pieces counted by group (kind 2 group 1, 13 group 4, 30 group 8) plus the amounts; the
  // blank drawer has no definitions, so none goes back onto the working table.
  EXPECT_EQ(HouseDrawer().groups[0].count, 5);
  EXPECT_EQ(HouseDrawer().groups[3].count, 1);
  EXPECT_EQ(HouseDrawer().groups[7].count, 1);
  EXPECT_EQ(HouseDrawer().groups[21].count, 1);
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smHouseEditing);
  EXPECT_EQ(hud.notices, (std::vector<std::string>{GB("警告!重新布置或搬移,家俱授权使用名单需重新设定")}));

  // In another mode the mode stays.
  qo_SceneCtrl->SceneMode = smSceneMap;
  // No groups and no pieces is still a valid arrangement: a zero count followed directly by the
  // end of the body.
  Deliver(TFamilyBody(1).Word(kOwnRoom).Byte(1).Byte(0).Bytes());
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smSceneMap);

  // A group outside 1..22, a piece outside 1..120, 121 listed pieces or a cut record: nothing opens and
  // nothing changes.
  TFamilyBody tooMany = TFamilyBody(1).Word(kOwnRoom).Byte(1).Byte(0);
  // 121 records with a valid piece number, so it is their number alone, one above 120, that must
  // end the message.
  for (int k = 0; k < 121; ++k) tooMany.Byte(1).Byte(2).Byte(3);
  const std::string malformed[] = {
      TFamilyBody(1).Word(kOwnRoom).Byte(1).Byte(1).Byte(23).Word(1).Bytes(),
      TFamilyBody(1).Word(kOwnRoom).Byte(1).Byte(1).Byte(0).Word(1).Bytes(),
      TFamilyBody(1).Word(kOwnRoom).Byte(1).Byte(0).Byte(121).Byte(1).Byte(1).Bytes(),
      TFamilyBody(1).Word(kOwnRoom).Byte(1).Byte(0).Byte(0).Byte(1).Byte(1).Bytes(),
      tooMany.Bytes(),
      TFamilyBody(1).Word(kOwnRoom).Byte(1).Byte(0).Byte(3).Byte(1).Bytes(),
  };
  // Taken after the valid arrangements, so that a malformed body that got as far as the recount
  // would show up as a difference.
  const int32_t stock = HouseDrawer().groups[0].count;
  for (const std::string& bad : malformed) {
    windows.calls.clear();
    EXPECT_FALSE(Send(bad));
    EXPECT_TRUE(windows.calls.empty());
    // The groups are read before the pieces, so an unchanged stock shows that nothing is applied
    // while later records can still fail.
    EXPECT_EQ(HouseDrawer().groups[0].count, stock);
  }

  // Someone else arranging sets the house mode, known or not.
  qo_SceneCtrl->SceneMode = smHouseEditing;
  // Id 99 belongs to no person, so there is no name to tell, yet the mode must still go back from
  // editing.
  Deliver(TFamilyBody(1).Word(kOwnRoom).Byte(2).Long(99).Bytes());
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smHouse);
}

TEST_F(FurnitureFamilyTest, AConfirmedArrangementBecomesTheFloorWithItsBlocking) {
  TZEB_KBuildingNPC& building = HouseBuilding();
  // Index 5 is piece 6. The working table may have gaps: the five places before it stay empty and
  // workingCount is 1, the number of pieces and not the last place used.
  building.working[5] = {.Kind = 44, .CellI = 1, .CellJ = 2, .Blocks = 1, .ExtentI = 2, .ExtentJ = 3};
  building.workingCount = 1;
  // The failure is sent first, while the working table is already filled, to show that result 2
  // does not copy it.
  Deliver(TFamilyBody(2).Byte(2).Bytes());
  EXPECT_EQ(building.CurrentCount(), 3) << "a failure keeps the floor";
  Deliver(TFamilyBody(2).Byte(1).Bytes());
  EXPECT_EQ(hud.notices.back(), GB("布置玩家的家成功"));
  EXPECT_EQ(building.CurrentCount(), 1);
  // The piece keeps its place in the table, so its number is still 6 after the copy. Piece 1, the
  // cabinet from the fixture, reads as 0 because the floor is replaced and not merged.
  EXPECT_EQ(building.PieceKind(6), 44);
  EXPECT_EQ(building.PieceKind(1), 0);
  const HousePieceRecord& committed = (*building.CurrentFloor())[5];
  EXPECT_EQ(committed.Blocks, 1);
  EXPECT_EQ(committed.ExtentI, 2);
  EXPECT_EQ(committed.ExtentJ, 3);
}

TEST_F(FurnitureFamilyTest, TheRoomEnteredIsRefilledAndLaidOutByItsStyle) {
  // A value no style would leave behind by chance, so the check below shows that the layout was
  // really set.
  h.stage->HouseSceneLayout = 777;
  // Style 8, then 5 remaining instalments, then records of kind and two cell bytes up to the end:
  // kind 70 at 3, 4 and kind 12 at 5, 6. They replace the three pieces of the fixture, so the
  // count becomes 2.
  Deliver(TFamilyBody(3).Byte(8).Byte(5).Byte(70).Byte(3).Byte(4).Byte(12).Byte(5).Byte(6).Bytes());
  // A reference to the global, so the checks after the later deliveries see the new state through
  // it.
  const TZEB_KBuildingNPC& building = HouseBuilding();
  EXPECT_EQ(building.floorIndex, 14);
  EXPECT_EQ(building.CurrentCount(), 2);
  EXPECT_EQ(building.PieceKind(1), 70);
  EXPECT_EQ(building.PieceKind(2), 12);
  EXPECT_FALSE(building.moduleActive[0]) << "kinds 69-74 have no module";
  EXPECT_TRUE(building.moduleActive[1]);
  EXPECT_EQ(HomeHandle().remainingInstalments, 5);
  EXPECT_EQ(HouseDrawer().layout, 1);
  // The scene is set up under the room's own number, 23007, while its layout and map objects are
  // loaded under this derived one.
  EXPECT_EQ(h.stage->HouseSceneLayout, 23037) << "style 8, odd room, layout 1";
  EXPECT_EQ(Lir_objArray->LoadedSet, 23037);
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"setup 23007", "layout 1"}));

  // Style 0 keeps the previous scene layout and clears the layout byte; a cut record ends the message
  // with the records before it placed.
  windows.calls.clear();
  // One whole record, 9 1 1, and then a lone 9. The old pieces are cleared before reading starts,
  // so the count ends at 1 and not at 3.
  EXPECT_FALSE(Send(TFamilyBody(3).Byte(0).Byte(0).Byte(9).Byte(1).Byte(1).Byte(9).Bytes()));
  EXPECT_EQ(building.CurrentCount(), 1);
  Deliver(TFamilyBody(3).Byte(0).Byte(0).Bytes());
  EXPECT_EQ(h.stage->HouseSceneLayout, 23037);
  EXPECT_EQ(HouseDrawer().layout, 0);
}

TEST_F(FurnitureFamilyTest, RoomsPastTheStoreHaveNoSlotAndTakeNoPieces) {
  // Room 60 of a town house would be slot 121 of 120.
  own->SetSceneId(24060);
  Deliver(TFamilyBody(3).Byte(14).Byte(0).Byte(40).Byte(1).Byte(1).Bytes());
  EXPECT_EQ(HouseBuilding().floorIndex, -1);
  EXPECT_EQ(HouseBuilding().CurrentFloor(), nullptr);
  // The scene layout is still chosen: it comes from the room and its style and needs no slot in
  // the store.
  EXPECT_EQ(h.stage->HouseSceneLayout, 24002);
  // Its pieces read as empty: a grant opens nothing, an arrangement copies nothing.
  windows.calls.clear();
  // In the fixture's room piece 1 is a cabinet and this same body opens it. Here there is no floor
  // to look it up in, so no window may appear.
  Deliver(TFamilyBody(5).Byte(1).Byte(1).Bytes());
  Deliver(TFamilyBody(2).Byte(1).Bytes());
  EXPECT_EQ(windows.calls, std::vector<std::string>{});
}

TEST_F(FurnitureFamilyTest, TheStockWindowTakesItsRecordsOnlyWhenItIsMade) {
  // The room word is followed by records of a group byte and a count word up to the end of the
  // body: 7 of group 3 and 1 of group 22.
  const TFamilyBody stock = TFamilyBody(4).Word(kOwnRoom).Byte(3).Word(7).Byte(22).Word(1);
  Deliver(stock.Bytes());
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"store", "store entry 3 7", "store entry 22 1",
                                                     "store registered", "store refreshed"}));
  windows.calls.clear();
  // The recorder does not remember that a window was made, so the test says so. With the window
  // there, the same body must add no entry and register nothing, only refresh.
  windows.storeMade = true;
  Deliver(stock.Bytes());
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"store refreshed"}));

  // Another room's stock is ignored; 78 records overfill the 77 entries and end the message.
  windows.calls.clear();
  windows.storeMade = false;
  Deliver(TFamilyBody(4).Word(23008).Byte(3).Word(7).Bytes());
  EXPECT_TRUE(windows.calls.empty());
  TFamilyBody full = TFamilyBody(4).Word(kOwnRoom);
  // Group 1 is valid in each record, so it is the 78th record itself that has no room.
  for (int i = 0; i < 78; ++i) full.Byte(1).Word(i);
  EXPECT_FALSE(Send(full.Bytes()));
  // One line for making the window and 77 for entries. No registered or refreshed line follows,
  // because the message ends before it gets there.
  EXPECT_EQ(windows.calls.size(), 78u) << "made and 77 entries";
}

TEST_F(FurnitureFamilyTest, ContentsFillTheCellsOfTheOpenStoreInColumnOrder) {
  cabinets.cabinetOpen = true;
  // Starts at 1 and not 0, so the check at the end can tell adding to the count from overwriting
  // it.
  cabinets.cabinetCount = 1;
  TFamilyBody contents = TFamilyBody(6).Byte(1);
  // Five bytes a record: item, attribute and count. Items run from 50000 and attributes from 0, so
  // each recorded cell shows which record filled it.
  for (int i = 0; i < 42; ++i) contents.Word(50000 + i).Word(i).Byte(1);
  Deliver(contents.Bytes());
  ASSERT_EQ(windows.calls.size(), 41u) << "the mode, then 40 cells; the last two records have no cell";
  EXPECT_EQ(windows.calls[0], "cabinet mode 2");
  EXPECT_EQ(windows.calls[1], "cell 1,1 50000 0 1");
  EXPECT_EQ(windows.calls[5], "cell 5,1 50004 4 1");
  // Five columns are filled before the next row starts, so record i goes to column i % 5 + 1 and
  // row i / 5 + 1. Record 5 lands in 1,2 and record 39 in 5,8, the last cell.
  EXPECT_EQ(windows.calls[6], "cell 1,2 50005 5 1");
  EXPECT_EQ(windows.calls[40], "cell 5,8 50039 39 1");
  // The 1 from before plus the 40 records that found a cell; the two left over are not counted.
  EXPECT_EQ(cabinets.cabinetCount, 41);

  // A bookcase of kinds 13-16 pages in mode 1; without an open bookcase nothing is filled; a table
  // holds no contents.
  windows.calls.clear();
  Deliver(TFamilyBody(6).Byte(2).Word(1).Word(2).Byte(3).Bytes());
  EXPECT_TRUE(windows.calls.empty());
  cabinets.bookcaseOpen = true;
  Deliver(TFamilyBody(6).Byte(2).Word(1).Word(2).Byte(3).Bytes());
  Deliver(TFamilyBody(6).Byte(3).Word(1).Word(2).Byte(3).Bytes());
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"bookcase mode 1", "cell 1,1 1 2 3"}));
  // The record lacks its count byte, which ends the message even though the bookcase is open.
  EXPECT_FALSE(Send(TFamilyBody(6).Byte(2).Word(1).Word(2).Bytes()));
}

TEST_F(FurnitureFamilyTest, TakingOutLowersTheCountAndGivesBooksBack) {
  cabinets.cabinetOpen = cabinets.bookcaseOpen = true;
  cabinets.cabinetCount = 1;
  cabinets.bookcaseCount = 1;
  // Piece, item, attribute 3 and count 2. The piece decides which store's count goes down: 1 is
  // the cabinet, 2 the bookcase.
  const auto taken = [](uint8_t piece) {
    return TFamilyBody(8).Byte(piece).Word(kLamp).Word(3).Byte(2).Bytes();
  };
  Deliver(taken(1));
  // The count went from 1 to 0 with the first message, so this one has nothing left to lower.
  Deliver(taken(1));
  EXPECT_EQ(cabinets.cabinetCount, 0) << "never below 0";
  Deliver(taken(2));
  Deliver(taken(2));
  EXPECT_EQ(cabinets.bookcaseCount, 0);
  // Only one book comes back for two messages: the second found the bookcase's count at 0. The
  // cabinet returns none, as its pieces are not books for the own list.
  EXPECT_EQ(windows.calls, (std::vector<std::string>{Format("own book %u 3 2 0", kLamp)}));
  // Each of the four messages is told, including the two that changed no count.
  EXPECT_EQ(hud.notices.size(), 4u);
}

TEST_F(FurnitureFamilyTest, ItemNoticesKeepTheWholeNameOfTheLongestItem) {
  // The text's 14 bytes and a name of 32 two-byte characters, the most an item name holds: 78 bytes, the
  // notice's room, with no character split.
  items.Add({.id = 40200, .name = std::string(64, '\xB0')});
  Deliver(TFamilyBody(7).Byte(1).Word(40200).Bytes());
  // Exactly one notice means the long text was not broken into two; it also guards the index
  // below.
  ASSERT_EQ(hud.notices.size(), 1u);
  EXPECT_EQ(hud.notices[0], GB("您已经成功存入") + std::string(64, '\xB0'));
}

TEST_F(FurnitureFamilyTest, TheFixedAnswerIsAPlayerTradeRequest) {
  Deliver(TFamilyBody(20).Bytes());
  // Sub-code 20 carries no fields, so the answer is the same each time: three lead bytes and then
  // the partner's id in four bytes, lowest first. The queue hands packets out as hex text, hence
  // ToHex on the expected side.
  EXPECT_EQ(
      h.TakeQueued(),
      (std::vector<std::string>{ToHex(std::string("\x1C\x01\x01", 3) + Le32(kFurnitureAnswerPartner))}));
}

}  // namespace

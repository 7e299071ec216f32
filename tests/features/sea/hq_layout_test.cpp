// The sea-headquarters layout editor and its window: footprints and rectangles, the facility list, the
// placement rules and their notices, removal, the water gates' repair, the save messages, and the window's
// device counts, choice, modes and pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/view/map_ctrl.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "features/sea/sea_build_form.h"
#include "features/sea/sea_live.h"
#include "features/sea/sea_zone_edit.h"
#include "hud/standard_dialogs.h"
#include "support/scoped_global.h"
#include "support/sea_hq_bodies.h"
#include "support/seazone_records.h"
#include "support/world_handler_test.h"

namespace {

// The zone as the fit test sees it: water from map x 6400 on (cell x 400), land before it; the sea mask
// flags nothing but the tile at (9000, 3000).
bool ZoneWater(int32_t cellX, int32_t /*cellY*/) {
  // A cell is 16 map units wide, so map x 6400 is 6400 / 16 = cell 400. The row plays no part.
  return cellX >= 400;
}
bool ZoneFlagged(int32_t mapX, int32_t mapY) {
  // Tiles are 48 map units wide: 9000 / 48 = 187 and 3000 / 48 = 62, so the flagged tile spans x
  // 8976..9023 and y 2976..3023.
  return mapX / 48 == 9000 / 48 && mapY / 48 == 3000 / 48;
}

// Each test works on the global editor and the global device window together: a placement goes
// through the editor and is paid from the window's counters. Editor() resets both sides, so a test
// that wants other counters must set them after calling it.
class SeaZoneEditTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 9857);
    if (qo_MapCtrl != nullptr) {
      qo_MapCtrl->ViewX = 0;
      qo_MapCtrl->ViewY = 0;
    }
    // One counter per device, in the order fort, tower, water gate, large mine, small mine.
    counters = {3, 3, 2, 3, 3};
  }
  void TearDown() override {
    PWA_SeaZoneEdit.reset();
    WorldHandlerTest::TearDown();
  }
  // A new editor on the fixture's terrain with the coin's side.
  TPWA_SeaZoneEdit& Editor(uint32_t coin = 0) {
    // The assignment replaces the editor of an earlier call, so a reference returned by that call
    // must not be used any more.
    PWA_SeaZoneEdit = std::make_unique<TPWA_SeaZoneEdit>();
    PWA_SeaZoneEdit->terrain = {&ZoneWater, &ZoneFlagged};
    // The coin is captured by value because the function is called long after this parameter is
    // gone.
    PWA_SeaZoneEdit->coin = [coin] { return coin; };
    for (size_t i = 0; i < counters.size(); ++i) window.counters[i] = counters[i];
    return *PWA_SeaZoneEdit;
  }
  // Does what the window's choice would do and then clicks. Both fields are set for each placement
  // because a successful one clears them.
  static void Place(TPWA_SeaZoneEdit& editor, uint8_t type, int32_t x, int32_t y) {
    editor.chosenType = type;
    editor.placing = 1;
    editor.ClickAt(x, y);
  }
  std::string Notices() { return hud.TakeNotices(); }
  std::vector<std::string> Sent() { return h.TakeQueued(); }

  NoticeRecordingHud hud;
  TSea_Build window;
  // Declared after the window it points to, so it is destroyed first and the global never outlives
  // its window.
  ScopedGlobal<TSea_Build> windowScope{Sea_Build, &window};
  Tqo_MessageForm box;
  ScopedGlobal<Tqo_MessageForm> boxScope{qo_MessageForm, &box};
  std::vector<int32_t> counters;
};

TEST(SeaZoneFootprints, PicturesGiveTheirShapesAndTypesTheirRectangles) {
  struct Case {
    uint8_t type;
    int32_t rows, columns, cells;
  };
  // The mines fill their 3 by 3 box, but the fort covers only 138 of its 18 * 18 = 324 cells.
  // Counting the covered cells therefore checks the shape itself, which the rows and columns alone
  // would not.
  const Case cases[] = {{szeLargeMine, 3, 3, 9},
                        {szeSmallMine, 3, 3, 9},
                        {szeCannonFort, 18, 18, 138},
                        {szeCannonTower, 15, 9, 41},
                        {szeWaterGate, 33, 36, 545}};
  for (const Case& c : cases) {
    const TSeaZoneFootprint footprint = SeaZoneFootprint(SeaZoneEditFullPicture(c.type));
    int32_t cells = 0;
    for (int32_t r = 0; r < footprint.rows; ++r)
      for (int32_t col = 0; col < footprint.columns; ++col) cells += footprint.covered(r, col) ? 1 : 0;
    EXPECT_EQ(footprint.rows, c.rows) << int(c.type);
    EXPECT_EQ(footprint.columns, c.columns) << int(c.type);
    EXPECT_EQ(cells, c.cells) << int(c.type);
    // The rectangle is as large as the footprint.
    const TSeaZoneRect rect = SeaZoneEditRect(c.type, 5000, 5000);
    // Cells become map units here: the fort's 18 columns make a rectangle 18 * 16 = 288 wide.
    EXPECT_EQ(rect.right - rect.left, c.columns * 16) << int(c.type);
    EXPECT_EQ(rect.bottom - rect.top, c.rows * 16) << int(c.type);
  }
  // The damaged pictures keep their full-health shape; the gate's rectangles end where the gates are found.
  EXPECT_EQ(SeaZoneFootprint(41203).rows, 18);
  EXPECT_EQ(SeaZoneFootprint(41199).columns, 36);
  EXPECT_EQ(SeaZoneFootprint(12345).rows, 0);
  // The anchor first drops to the start of its cell, then the gate reaches 18 cells to each side,
  // 20 up and 13 down. For the second gate y 5966 becomes 372 * 16 = 5952, which gives top 5952 -
  // 320 = 5632 and bottom 5952 + 208 = 6160.
  EXPECT_EQ(SeaZoneEditRect(szeWaterGate, 5344, 5584), (TSeaZoneRect{5056, 5264, 5632, 5792}));
  EXPECT_EQ(SeaZoneEditRect(szeWaterGate, 4816, 5966), (TSeaZoneRect{4528, 5632, 5104, 6160}));
  // Truncation toward zero: -5 lies in the cell of 0, not of -16.
  EXPECT_EQ(SeaZoneEditRect(szeSmallMine, -5, 31).left, -16);
  EXPECT_EQ(SeaZoneEditRect(szeNone, 100, 100), TSeaZoneRect{});
}

TEST(SeaZoneEditPictures, FollowTheEditorsThresholdsNotTheScenes) {
  struct Case {
    uint8_t kind;
    int32_t hitPoints;
    uint16_t picture;
  };
  // The limit itself belongs to the lower picture: a gate at 5001 still looks whole, at 5000 it
  // does not, and the fort changes the same way between 2501 and 2500. Kinds 40, 50 and 60 have a
  // picture even at 0 or 7 hit points, and kind 10 has none.
  const Case cases[] = {{20, 6999, 41195}, {20, 5001, 41195}, {20, 5000, 41197}, {20, 1000, 41199},
                        {30, 2501, 41201}, {30, 2500, 41202}, {30, 500, 41203},  {40, 0, 41200},
                        {50, 0, 41193},    {60, 7, 41194},    {10, 50000, 0}};
  for (const Case& c : cases) EXPECT_EQ(SeaZoneEditPicture(c.kind, c.hitPoints), c.picture) << int(c.kind);
}

TEST_F(SeaZoneEditTest, LoadKeepsUnknownKindsStopsAtTheEndAndMarksOnlyCellsOfTheGrid) {
  TPWA_SeaZoneEdit& editor = Editor();
  // Kind 10 has no type, picture or rectangle in the editor, yet its record must survive loading
  // and saving byte for byte.
  const std::string mark = FacilityRecord({10, 7368, 3912, 50000});
  // Three records announced, two and a half given; an anchor at the corner reaches cells outside.
  std::string list = FacilityList({{10, 7368, 3912, 50000}, {30, 0, 0, 200}, {50, 7000, 3000, 100}});
  // Only the end of the last record is cut off. The count in front still says three, so the loader
  // has to stop by the length and not by the count.
  list.resize(list.size() - 4);
  editor.Load(list);
  ASSERT_EQ(editor.facilities.size(), 2u);
  EXPECT_EQ(editor.facilities[0].type, szeNone);
  EXPECT_EQ(editor.facilities[0].rect, TSeaZoneRect{});
  EXPECT_EQ(editor.facilities[1].picture, 41203) << "a fort at 200 hit points";
  // The fort's anchor row is row 12 of its shape. With the anchor at (0, 0) rows 0 to 11 fall
  // above the grid and must be skipped, not written.
  EXPECT_TRUE(editor.CellTaken(5, 0)) << "row 12 of the fort's shape lies at cell 0";
  EXPECT_FALSE(editor.CellTaken(437, 187)) << "the cut record is not loaded";
  // The saved count is the 2 records held, not the 3 announced.
  EXPECT_EQ(editor.SaveBody(""), Int16ToLeBytes(2) + mark + FacilityRecord({30, 0, 0, 200}));

  TPWA_SeaZoneEdit& full = Editor();
  // The records are of kind 10, which has no shape and so takes no cells. The fort placed
  // afterwards is thus refused for the number alone.
  std::vector<TFacilityFields> many(1200, TFacilityFields{10, 1, 1, 1});
  full.Load(FacilityList(many));
  EXPECT_EQ(full.facilities.size(), 1000u);
  Place(full, szeCannonFort, 3000, 3000);
  EXPECT_EQ(Notices(), GB("防守设施已达上限") + "|");
  EXPECT_EQ(full.facilities.size(), 1000u);
}

TEST_F(SeaZoneEditTest, PlacementFollowsTheAreaTerrainAndOccupancyRules) {
  struct Case {
    const char* name;
    uint8_t type;
    int32_t x, y;
    uint32_t coin;
    const char* notice;  // nullptr: placed
  };
  // The area limits apply to the clicked map point, not to its cell: y 7200 and 7201 both lie in
  // cell 450, but only the first is accepted. The area rule also comes before the terrain rule, as
  // the mine at (6300, 4500) stands on land and still gets the area notice. For the mine at x 6400
  // the anchor cell is water, but the column to its left, 399, is land.
  const Case cases[] = {
      {"left edge", szeCannonFort, 400, 3000, 0, nullptr},
      {"left of the area", szeCannonFort, 399, 3000, 0, "安全区域无法布置"},
      {"bottom edge", szeCannonFort, 3000, 7200, 0, nullptr},
      {"below the area", szeCannonFort, 3000, 7201, 0, "安全区域无法布置"},
      {"closed rectangle", szeLargeMine, 6300, 4500, 0, "安全区域无法布置"},
      {"harbour region", szeLargeMine, 5500, 5550, 0, "安全区域无法布置"},
      {"mine at sea", szeLargeMine, 7000, 3000, 0, nullptr},
      {"mine with a cell on land", szeSmallMine, 6400, 3000, 0, "该设施只能建设于海洋"},
      {"mine on a flagged tile", szeSmallMine, 9000, 2990, 0, "该设施只能建设于海洋"},
      {"fort with a cell at sea", szeCannonFort, 6288, 3000, 0, "该设施只能建设于陆地"},
      {"fort ashore", szeCannonFort, 6272, 3000, 0, nullptr},
      {"tower at sea", szeCannonTower, 8000, 3000, 0, "该设施只能建设于陆地"},
  };
  for (const Case& c : cases) {
    // A new editor for each case, so that a facility placed by one case cannot take the cells of
    // the next.
    TPWA_SeaZoneEdit& editor = Editor(c.coin);
    Place(editor, c.type, c.x, c.y);
    EXPECT_EQ(editor.facilities.size(), c.notice == nullptr ? 1u : 0u) << c.name;
    EXPECT_EQ(Notices(), c.notice == nullptr ? std::string() : Utf8ToGb(c.notice) + "|") << c.name;
    // The code reads 0 after a refusal too, so the notice is what tells the outcome.
    EXPECT_EQ(editor.failureCode, 0) << c.name;
    // A failed placement keeps the choice for another click.
    EXPECT_EQ(editor.chosenType, c.notice == nullptr ? uint8_t{szeNone} : c.type) << c.name;
  }
  // One taken cell refuses the placement with either notice by the coin; nothing changes.
  for (const auto& [coin, notice] : {std::pair{0u, "这个地方太小了"}, std::pair{1u, "别逆天! 尺寸不合啦!"}}) {
    TPWA_SeaZoneEdit& editor = Editor(coin);
    Place(editor, szeLargeMine, 7000, 3000);
    // 7020 / 16 is column 438, right next to the first mine's 437. Both mines are three columns
    // wide, so they share cells.
    Place(editor, szeSmallMine, 7020, 3000);
    EXPECT_EQ(Notices(), Utf8ToGb(notice) + "|");
    EXPECT_EQ(editor.facilities.size(), 1u);
    EXPECT_EQ(window.counters[4], 3) << "the small mine's device is kept";
  }
}

TEST_F(SeaZoneEditTest, CommitKeepsDrawingOrderSpendsTheDeviceAndShowsTheWindow) {
  TPWA_SeaZoneEdit& editor = Editor();
  // Hidden first, so that finding it visible below proves that the placement showed it.
  window.SetVisible(false);
  Place(editor, szeCannonFort, 3000, 3000);   // bottom 3088
  Place(editor, szeCannonFort, 1000, 1000);   // bottom 1088
  Place(editor, szeCannonTower, 3400, 3056);  // bottom 3088, right further out
  Place(editor, szeLargeMine, 7000, 3000);    // bottom 3008
  // The list is ordered by the bottom edge and, where that is equal, by the right edge. The fort
  // at 3000 and the tower both end at 3088, so the tower, reaching further right, comes last,
  // although the mine was the last one placed.
  ASSERT_EQ(editor.facilities.size(), 4u);
  EXPECT_EQ(editor.facilities[0].x, 1000);
  EXPECT_EQ(editor.facilities[1].type, szeLargeMine);
  EXPECT_EQ(editor.facilities[2].x, 3000);
  EXPECT_EQ(editor.facilities[3].type, szeCannonTower);
  EXPECT_EQ(editor.facilities[3].hitPoints, 2000);
  // Two forts were placed, 3 - 2 = 1, and one device each went for the tower and the large mine.
  EXPECT_EQ(window.counters[0], 1);
  EXPECT_EQ(window.counters[1], 2);
  EXPECT_EQ(window.counters[3], 2);
  EXPECT_TRUE(window.visible);
  EXPECT_EQ(editor.changed, 1);
  EXPECT_EQ(editor.placing, 0);
  EXPECT_EQ(editor.pending, TSeaZoneRect{});
}

TEST_F(SeaZoneEditTest, RemovalGivesBackOnlyUndamagedDevicesAndKeepsGatesClickedOnTheScene) {
  TPWA_SeaZoneEdit& editor = Editor();
  // A fort is whole at 5000 hit points, so the second one misses that by a single point.
  editor.Load(FacilityList({{30, 3000, 3000, 5000}, {30, 1000, 1000, 4999}, {20, 5344, 5584, 10000}}));
  editor.editMode = 1;
  // The click is above the anchor but inside the picture, whose rows reach from 2800 to 3088. A
  // facility is found by the cells it covers, not by its anchor.
  editor.ClickAt(3000, 2950);
  editor.ClickAt(1000, 950);
  EXPECT_EQ(window.counters[0], 4) << "only the fort at full hit points";
  // Removal must free the cells as well, or nothing could be built there again.
  EXPECT_FALSE(editor.CellTaken(3000 / 16, 2950 / 16));
  // Marks the click as a press on the scene. For a gate it then brings up the message box, and the
  // gate stays.
  editor.scenePress = 1;
  editor.ClickAt(5344, 5584);
  EXPECT_EQ(box.text, GB("水闸门仅能新增与修复"));
  // Both forts are gone, the damaged one too: damage costs the device but does not prevent the
  // removal.
  ASSERT_EQ(editor.facilities.size(), 1u);
  EXPECT_EQ(editor.facilities[0].kind, 20);
  editor.ClickAt(100, 100);
  EXPECT_EQ(editor.facilities.size(), 1u) << "nothing under the pointer";
}

TEST_F(SeaZoneEditTest, SaveSendsLeaveWithoutChangesAndTheWholeListAfterThem) {
  TPWA_SeaZoneEdit& editor = Editor();
  editor.Load(FacilityList({{50, 7000, 3000, 100}}));
  // Loading a list does not count as a change, so this save only sends the leave message.
  editor.Save(window.DeviceCountsText());
  EXPECT_EQ(Sent(), (std::vector<std::string>{"A6 03"}));
  editor.editMode = 1;
  // 100 hit points are a whole mine, so its removal raises the large mine counter from 3 to 4,
  // which the message below carries.
  editor.ClickAt(7000, 2990);
  editor.Save(window.DeviceCountsText());
  // Count 0, then the five device records: item, 0, 200, counter (the mine's device came back: 4).
  EXPECT_EQ(Sent(), (std::vector<std::string>{
                        "A6 01 00 00 9D BF 00 00 C8 03 00 9E BF 00 00 C8 03 00 9F BF 00 00 C8 02 "
                        "00 A0 BF 00 00 C8 04 00 A1 BF 00 00 C8 03 00"}));
}

TEST_F(SeaZoneEditTest, GateAnswersAddTheMissingGateThenRepairTheDamagedOne) {
  TPWA_SeaZoneEdit& editor = Editor();
  // Five devices let the steps below be told apart: two gates added (3 left), a refused answer
  // that costs nothing, then one repair (2 left).
  window.counters[2] = 5;
  editor.chosenType = szeWaterGate;
  editor.AnswerGateQuestion(true);
  ASSERT_EQ(editor.facilities.size(), 1u);
  EXPECT_EQ(editor.facilities[0].x, 4816) << "gate 2 first";
  // FindGate takes the gate's number counted from 0 and gives its place in the list, or -1 when
  // that gate is missing.
  EXPECT_EQ(editor.FindGate(1), 0);
  EXPECT_EQ(editor.FindGate(0), -1);
  editor.chosenType = szeWaterGate;
  editor.AnswerGateQuestion(true);
  // Gate 1 ends at 5792 and gate 2 at 6160, so the new gate is sorted in front and gate 2 moves to
  // place 1. A place in the list holds only until the next placement.
  EXPECT_EQ(editor.FindGate(0), 0) << "gate 1 ends higher on the map";
  EXPECT_EQ(window.counters[2], 3);
  editor.chosenType = szeWaterGate;
  editor.AnswerGateQuestion(true);
  // With both gates present and whole there is nothing to do, and the answer spends no device.
  EXPECT_EQ(Notices(), GB("不需新增或修复水闸门") + "|");
  // A damaged gate 2 is replaced at full hit points for one more device.
  editor.facilities[static_cast<size_t>(editor.FindGate(1))].hitPoints = 800;
  editor.chosenType = szeWaterGate;
  editor.AnswerGateQuestion(true);
  // The repair replaces the gate within the list, so there are still two facilities.
  ASSERT_EQ(editor.facilities.size(), 2u);
  EXPECT_EQ(editor.facilities[static_cast<size_t>(editor.FindGate(1))].hitPoints, 10000);
  EXPECT_EQ(window.counters[2], 2);
  EXPECT_EQ(editor.chosenType, szeNone);
  EXPECT_EQ(window.selectedEntry, -1);
  // Cancel changes nothing but the choice.
  editor.chosenType = szeWaterGate;
  editor.AnswerGateQuestion(false);
  EXPECT_EQ(window.counters[2], 2);
  EXPECT_EQ(editor.chosenType, szeNone);
}

TEST_F(SeaZoneEditTest, WindowCountsTheDepotsDevicesAndSpendsThemThroughTheChoice) {
  window.counters = {};
  // The body is passed without its first byte, and the three stray bytes at the end must be
  // ignored. The count 65535 shows that counters are read as unsigned 16-bit numbers, not as -1.
  window.SetDeviceCounts(HallDevicesBody({{49053, 3}, {40000, 9}, {49057, 65535}}).Bytes().substr(1) + "xyz");
  EXPECT_EQ(window.counters[0], 3);
  EXPECT_EQ(window.counters[4], 65535);
  EXPECT_EQ(window.counters[1], 0) << "the other item sets nothing";
  TPWA_SeaZoneEdit& editor = Editor();
  // Set after Editor(), which would otherwise overwrite these counters with the fixture's.
  window.counters = {3, 0, 1, 0, 0};
  // The rows start 45 below the window's top and are 25 high. The click at top + 75 hits row 1,
  // the tower with 0 left, and top + 50 hits row 0, the fort.
  window.SetVisible(true);
  // A device with nothing left: the notice, and the window stays.
  window.MouseDown({}, window.left + 50, window.top + 45 + 25 * 1 + 5);
  EXPECT_EQ(Notices(), GB("装置不足") + "|");
  EXPECT_TRUE(window.visible);
  EXPECT_EQ(editor.placing, 0);
  // The fort: chosen, the window hidden for the placement, then one fewer in the device text.
  window.MouseDown({}, window.left + 50, window.top + 50);
  EXPECT_EQ(editor.chosenType, szeCannonFort);
  EXPECT_FALSE(window.visible);
  editor.ClickAt(3000, 3000);
  // One device record is 7 bytes: the item in two, a zero in two, 200 in one and the counter in
  // two. The fort's counter went from 3 to 2.
  EXPECT_EQ(window.DeviceCountsText().substr(0, 7),
            Int16ToLeBytes(49053) + Int16ToLeBytes(0) + "\xC8" + Int16ToLeBytes(2));
  // The gate asks first; cancelling leaves its device.
  window.MouseDown({}, window.left + 50, window.top + 45 + 25 * 2 + 5);
  // The gate has fixed places, so its row leads to a question and not to a placement click.
  EXPECT_TRUE(question.visible);
  EXPECT_FALSE(window.visible);
  question.Cancel();
  EXPECT_EQ(window.counters[2], 1);
  EXPECT_TRUE(window.visible);
  // Rows past the five devices and the pages choose nothing.
  window.PageUp();
  // Paging up on the first page stays there.
  EXPECT_EQ(window.page, 0);
  window.PageDown();
  EXPECT_EQ(window.page, 1);
  for (const std::string& row : window.rows) EXPECT_TRUE(row.empty());
  window.MouseDown({}, window.left + 50, window.top + 50);
  // The same click chose the fort on page 0, so the row must be taken together with the page.
  EXPECT_EQ(editor.chosenType, szeNone);
}

TEST_F(SeaZoneEditTest, RemoveModeRightClickAndTheClosingButtons) {
  TPWA_SeaZoneEdit& editor = Editor();
  editor.chosenType = szeCannonFort;
  editor.placing = 1;
  window.RightMouseDown({}, 0, 0);
  EXPECT_EQ(editor.chosenType, szeNone);
  EXPECT_EQ(editor.placing, 0);
  // A right press on the zone itself drops the choice the same way.
  editor.chosenType = szeCannonFort;
  editor.placing = 1;
  SeaLive().ShipLayoutRightMouseDown({}, 400, 300);
  EXPECT_EQ(editor.chosenType, szeNone);
  EXPECT_EQ(editor.placing, 0);
  window.RemoveMode();
  EXPECT_EQ(editor.editMode, 1);
  // The fort still has devices here, so it is the mode that blocks the choice, not an empty
  // counter.
  window.MouseDown({}, window.left + 50, window.top + 50);
  EXPECT_EQ(editor.chosenType, szeNone) << "no choice in remove mode";
  window.AddMode();
  EXPECT_EQ(editor.editMode, 0);
  window.Confirm();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"A6 03"})) << "confirm without a change";
  // Confirm has destroyed the editor, so the reference taken at the top is dead from here on.
  EXPECT_EQ(PWA_SeaZoneEdit, nullptr);
  // A second editor is needed because the first went with Confirm. Cancel must send the leave
  // message as well.
  Editor();
  window.Cancel();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"A6 03"}));
  EXPECT_EQ(PWA_SeaZoneEdit, nullptr);
}

}  // namespace

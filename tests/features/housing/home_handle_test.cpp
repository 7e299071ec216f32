// The land and house directory: the plot tables (rows copied from the design), the floor-number maths,
// the land-map click with what each plot offers, the current house's selection, the house exit, the
// door under the pointer and the land-map labels.
#include "features/housing/home_handle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/own/own_tooltip_facts.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "features/housing/house_plot_tables.h"
#include "features/housing/house_trade.h"
#include "features/housing/housing_live.h"
#include "features/organisations/mercenary_tables.h"
#include "items/item_tooltip.h"
#include "services/housing_services.h"
#include "services/organisation_services.h"
#include "services/scene_services.h"
#include "support/catalogue_test.h"
#include "support/item_file_writer.h"
#include "support/null_housing_services.h"
#include "support/null_organisation_services.h"
#include "support/null_scene_services.h"
#include "support/scoped_global.h"

namespace {

// Checks the plot arithmetic and the shared directory behind it. Plain table tests come first; the
// fixture tests then fill HomeHandle().houses by hand and call the directory, directly or through
// HousingLive(). Three numberings meet here: a land map with a plot, a place index running over
// all plots, and a floor number for the inside of a house. Most expectations are one of these
// turned into another. Calls within a test often build on the state the previous one left, so the
// order of the case rows matters.
constexpr int32_t kDirectoryOwnId = 77;
// A village land map with 23 plots, which take place indices 24 to 46; plot 5 is therefore index
// 28.
constexpr uint16_t kYanyang = 21001;

TEST(HousePlotTablesTest, RowsOfThePlotTableAreTheDesignsRows) {
  // The rows sit at the edges of the index blocks. Villages 21000 to 21007 have 23 plots each and
  // fill 1 to 184, towns 22000 to 22003 have 22 each and fill 185 to 272, villages 21008 and 21009
  // go on to 318, and towns 22004 to 22006 end at 384. The index therefore does not follow the map
  // number: 21008 comes after 22003.
  const struct {
    int32_t index;
    uint16_t map;
    uint8_t plot;
    const char* address;
    int32_t price, tax;
    TRect area;
  } rows[] = {
      {1, 21000, 1, "百花村1号", 1000000, 800000, {2900, 120, 3060, 180}},
      {28, 21001, 5, "雁阳村5号", 1000000, 800000, {2180, 545, 2340, 605}},
      {46, 21001, 23, "雁阳村23号", 1000000, 800000, {140, 1250, 340, 1310}},
      {139, 21006, 1, "梅村1号", 1000000, 800000, {2900, 120, 3060, 180}},
      {184, 21007, 23, "欣合村23号", 1000000, 800000, {140, 1250, 340, 1310}},
      {185, 22000, 1, "大理镇1号", 3000000, 1600000, {2115, 199, 2315, 259}},
      {228, 22001, 22, "京城小镇22号", 3000000, 1600000, {2065, 2000, 2245, 2080}},
      {272, 22003, 22, "扬州小镇22号", 3000000, 1600000, {2065, 2000, 2245, 2080}},
      {273, 21008, 1, "沁扬村1号", 1000000, 800000, {2900, 120, 3060, 180}},
      {318, 21009, 23, "青郎村23号", 1000000, 800000, {140, 1250, 340, 1310}},
      {319, 22004, 1, "艋□小镇1号", 3000000, 1600000, {2115, 199, 2315, 259}},
      {341, 22005, 1, "打狗小镇1号", 3000000, 1600000, {2115, 199, 2315, 259}},
      {376, 22006, 14, "莞香镇14号", 3000000, 1600000, {460, 350, 640, 430}},
      {384, 22006, 22, "莞香镇22号", 3000000, 1600000, {2065, 2000, 2245, 2080}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.index);
    const Rmav_EmptySpace* row = LandPlotTable(r.index);
    // Has to stop the test on failure, since the lines below read through the pointer.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->map, r.map);
    EXPECT_EQ(row->plot, r.plot);
    EXPECT_EQ(row->address, Utf8ToGb(r.address));
    EXPECT_EQ(row->landPrice, r.price);
    EXPECT_EQ(row->landTax, r.tax);
    EXPECT_EQ(row->clickArea, r.area);
    // The table describes land only; an owner and a house kind come from the directory's records.
    EXPECT_EQ(row->owner, 0u);
    EXPECT_EQ(row->style, 0);
    EXPECT_EQ(PlaceIndexOf(r.map, r.plot), r.index);
  }
  // Indices start at 1, so 0 is free to mean "no such plot", as PlaceIndexOf uses it for plot 24
  // of a village and plot 23 of a town.
  EXPECT_EQ(LandPlotTable(0), nullptr);
  EXPECT_EQ(LandPlotTable(385), nullptr);
  EXPECT_EQ(PlaceIndexOf(21001, 24), 0);
  EXPECT_EQ(PlaceIndexOf(22000, 23), 0);
  EXPECT_EQ(GB("艋□小镇"), std::string("\xF4\xBB\xA1\xF5\xD0\xA1\xD5\xF2")) << "the white square is A1 F5";
}

// The house deed's tooltip names the plot of its word from the plot table; a word outside the land
// maps, or a plot the table lacks, names none.
TEST(HousePlotTablesTest, TheDeedTooltipNamesItsPlot) {
  ScopedGlobal<THousingServices> housing{HousingServices, &HousingLive()};
  // Must come before the first plotName call, which dereferences ItemTooltipFacts.
  InstallOwnTooltipFacts();
  const ItemDefinition deed = MakeItemDefinition(40840, "deed");
  const auto plotName = [&](uint16_t word) {
    return BuildItemTooltipText(deed, 40840, word, 2, -1, *ItemTooltipFacts)[TTipLabel::Right2].text;
  };
  // The word is a floor number: 23000 for villages, plus 100 for the second one, plus 2 * 5 - 1 =
  // 9 for the ground floor of plot 5.
  EXPECT_EQ(plotName(23109), Utf8ToGb("雁阳村5号"));
  // An even word is the upper floor and names the same plot: 44 / 2 = 22, in the town 22001.
  EXPECT_EQ(plotName(24144), Utf8ToGb("京城小镇22号"));
  EXPECT_EQ(plotName(23147), "") << "plot 24 of a village";
  EXPECT_EQ(plotName(22000), "");
  RemoveOwnTooltipFacts();
}

TEST(HousePlotTablesTest, GeometryAnchorsAndKindGroupsAreTheDesignsRows) {
  // Plots 18 and 19 of a village and 12 and 13 of a town are the neighbours between which the
  // first house kind changes.
  const struct {
    bool town;
    int32_t plot;
    TRect area;
    int32_t ax, ay;
    uint8_t first;
  } rows[] = {
      {false, 1, {2900, 120, 3060, 180}, 3058, 311, 1},
      {false, 7, {440, 640, 600, 700}, 214, 689, 1},
      {false, 13, {1545, 1705, 1705, 1785}, 1336, 1765, 1},
      {false, 18, {985, 2165, 1170, 2230}, 756, 2225, 1},
      {false, 19, {2565, 440, 2725, 520}, 2894, 521, 7},
      {false, 23, {140, 1250, 340, 1310}, 496, 1325, 7},
      {true, 1, {2115, 199, 2315, 259}, 2274, 385, 12},
      {true, 10, {1172, 1280, 1332, 1355}, 934, 1325, 12},
      {true, 12, {1750, 2135, 1930, 2210}, 1936, 2320, 12},
      {true, 13, {898, 212, 1078, 280}, 1256, 287, 17},
      {true, 20, {20, 1928, 180, 2007}, 396, 1985, 17},
      {true, 22, {2065, 2000, 2245, 2080}, 2456, 2069, 17},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(Format("%s %d", r.town ? "town" : "village", r.plot));
    const TPlotGeometry* g = r.town ? TownPlotGeometry(r.plot) : VillagePlotGeometry(r.plot);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->clickArea, r.area);
    EXPECT_EQ(g->anchorX, r.ax);
    EXPECT_EQ(g->anchorY, r.ay);
    EXPECT_EQ(g->firstKind, r.first);
    // Anchors are numbered with the 22 town plots first, so village plot 1 is 23 and village plot
    // 23 is 45, the last one.
    EXPECT_EQ(HouseAnchor(r.town ? r.plot : 22 + r.plot), (IntPoint{r.ax, r.ay})) << "towns first";
  }
  EXPECT_EQ(VillagePlotGeometry(24), nullptr);
  EXPECT_EQ(TownPlotGeometry(23), nullptr);
  // One past the last anchor gives a zero point, not an error.
  EXPECT_EQ(HouseAnchor(46), (IntPoint{}));
  // The first kind of every place index agrees with the purchase list's plot groups (1, 7, 12, 17).
  constexpr uint8_t kFirstOfGroup[] = {0, 1, 7, 12, 17};
  int32_t plots = 0;
  for (const TLandPlotBlock& block : LandPlotBlocks()) plots += block.plots;
  EXPECT_EQ(plots, kLandPlots);
  // Starts at 0 and ends one past the last plot, so both numbers without a plot are compared as
  // well. PlotGroupOf must stay within 0 to 4, the size of the array.
  for (int32_t i = 0; i <= kLandPlots + 1; ++i)
    EXPECT_EQ(FirstHouseKindOfPlace(i), kFirstOfGroup[PlotGroupOf(i)]) << i;

  // The kinds are picked where a value changes: layout goes from 1 to 4 between kinds 2 and 3, and
  // facing from 1 to 2 between 6 and 7. Kinds 0 and 21 lie outside the range and give 0 for both.
  const struct {
    int32_t kind;
    uint8_t layout, facing;
  } kinds[] = {{0, 0, 0},  {1, 1, 1},  {2, 1, 1},  {3, 4, 1},  {6, 4, 1},  {7, 1, 2},
               {8, 1, 2},  {9, 4, 2},  {11, 4, 2}, {12, 5, 1}, {13, 5, 1}, {14, 7, 1},
               {16, 7, 1}, {17, 5, 2}, {18, 5, 2}, {19, 7, 2}, {20, 7, 2}, {21, 0, 0}};
  for (const auto& k : kinds) {
    EXPECT_EQ(HouseLayoutClassOfKind(k.kind), k.layout) << k.kind;
    EXPECT_EQ(HouseFacingOfKind(k.kind), k.facing) << k.kind;
  }
}

// Records what the directory opens through the housing and organisation services.
class DirectoryWindows : public TNullHousingServices {
 public:
  void MakePickUpWindow() override { calls.push_back("pick-up made"); }
  void RegisterPickUpWindow() override { calls.push_back("pick-up registered"); }
  // Takes the mode at the moment of the call, so a mode stored only after the window is shown
  // would be recorded wrongly.
  void ShowPickUpWindow() override { calls.push_back(Format("pick-up shown %u", HomeHandle().commandMode)); }
  void ShowHouseConfirmation() override { calls.push_back(Format("confirm %u", HomeHandle().ConfirmMode)); }
  void ShowHouseInput() override { calls.push_back(Format("input %u", HomeHandle().InputMode)); }
  std::vector<std::string> calls;
};

class DirectoryOrganisations : public TNullOrganisationServices {
 public:
  void OpenHousePurchase(int32_t plotIndex, uint16_t plotNumber) override {
    purchase = Format("%d %u", plotIndex, plotNumber);
  }
  std::string purchase;
};

// Stands in for the current scene, which HouseClickAt is not given as an argument.
class DirectoryScene : public TNullSceneServices {
 public:
  int32_t SceneId() override { return scene; }
  int32_t scene = 0;
};

class HomeHandleTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    HomeHandle() = Tmav_homeHandle{};
    CreateOwnRole(kDirectoryOwnId);
    men.EnterScene(1000, 1000);
  }
  // Undoes SetUp in reverse: the scene is left while the own role still exists, and the shared
  // directory is emptied so that no plots reach the next test.
  void TearDown() override {
    men.LeaveScene();
    FreeOwnRole();
    HomeHandle() = Tmav_homeHandle{};
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // A listed plot of the land map.
  static Rmav_EmptySpace Plot(uint16_t map, uint8_t plot, uint32_t owner, uint8_t kind) {
    Rmav_EmptySpace house;
    house.map = map;
    house.plot = plot;
    house.owner = owner;
    house.style = kind;
    // A house has two consecutive floor numbers, the odd ground floor and the even upper one: plot
    // 3 of 21001 gets 23105 and 23106. Kind 0 makes an empty plot.
    const uint16_t ground = Tmav_homeHandle::HouseSceneOfPlot(map, plot);
    house.scenes = {ground, static_cast<uint16_t>(ground + 1)};
    return house;
  }

  DirectoryWindows windows;
  DirectoryOrganisations organisations;
  TickerNotices notices;
  Tqo_ManManager men;
  Tqo_PlayerManager players;
  ScopedGlobal<THousingServices> housingScope{HousingServices, &windows};
  ScopedGlobal<TOrganisationServices> organisationScope{OrganisationServices, &organisations};
  ScopedGlobal<Tqo_ManManager> menScope{qo_ManManager, &men};
  ScopedGlobal<Tqo_PlayerManager> playersScope{qo_PlayerManager, &players};
};

TEST_F(HomeHandleTest, FloorNumbersGiveTheirLandMapAndPlot) {
  const struct {
    int32_t floor;
    uint16_t map;
    uint8_t plot;
  } cases[] = {{23105, 21001, 3},  {23106, 21001, 3},  {24001, 22000, 1}, {24002, 22000, 1},
               {23945, 21009, 23}, {23946, 21009, 23}, {24643, 22006, 22}};
  Tmav_homeHandle& home = HomeHandle();
  for (const auto& c : cases) {
    ASSERT_TRUE(home.LocateHouseMap(c.floor)) << c.floor;
    EXPECT_EQ(home.currentMap, c.map) << c.floor;
    EXPECT_EQ(home.currentPlot, c.plot) << c.floor;
    // The way back always gives the ground floor, so 1 is taken off an even number: 23106 becomes
    // 23105.
    EXPECT_EQ(Tmav_homeHandle::HouseSceneOfPlot(c.map, c.plot), c.floor - (c.floor % 2 == 0 ? 1 : 0));
  }
  // Other numbers change nothing (the hundreds digit is not added to the last land map).
  for (int32_t other : {1234, 21001, 25105, -23105}) EXPECT_FALSE(home.LocateHouseMap(other)) << other;
  EXPECT_EQ(home.currentMap, 22006);
  EXPECT_EQ(home.currentPlot, 22);
}

TEST_F(HomeHandleTest, AClickOnALandMapOpensWhatThePlotOffers) {
  Tmav_homeHandle& home = HomeHandle();
  // Plot 5 is left out on purpose: an unlisted plot counts as for sale, while a listed one of kind
  // 0 is sold but empty.
  home.houses = {Plot(kYanyang, 3, kDirectoryOwnId, 1), Plot(kYanyang, 4, 900, 0),
                 Plot(kYanyang, 6, kDirectoryOwnId, 0)};
  // The click area includes its left and top edges but not its right and bottom ones: x 2339 hits
  // and x 2340 misses. A miss also sets the clicked place back to 0, as the rows after a hit show.
  const struct {
    const char* name;
    int32_t scene, x, y;
    bool hit;
    int32_t place;
    std::vector<std::string> calls;
    std::string sent;
    std::vector<std::string> notices;
  } cases[] = {
      // Plot 5 (2180, 545, 2340, 605) is not listed: the own plots are asked for and the plot offered.
      {"for sale", kYanyang, 2180, 545, true, 28, {"confirm 0"}, "9E 18", {}},
      {"for sale, last inner point", kYanyang, 2339, 604, true, 28, {"confirm 0"}, "9E 18", {}},
      {"right edge", kYanyang, 2340, 550, false, 0, {}, "", {}},
      {"bottom edge", kYanyang, 2200, 605, false, 0, {}, "", {}},
      {"another land map's plot", 21002, 1000, 1000, false, 0, {}, "", {}},
      {"not a land map", 1000, 2200, 550, false, 0, {}, "", {}},
      {"another player's empty plot", kYanyang, 1800, 420, true, 27, {}, "", {GB("此空地不属于你的")}},
      {"own empty plot",
       kYanyang,
       3000,
       800,
       true,
       29,
       {"pick-up made", "pick-up registered", "pick-up shown 5"},
       "",
       {}},
      {"own plot with a house", kYanyang, 1300, 260, true, 26, {}, "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    windows.calls.clear();
    notices.texts.clear();
    // HouseClickAt clears this flag after a hit, but the test calls ClickLandMap directly and so
    // clears it itself.
    home.PlotClickConsumed = false;
    EXPECT_EQ(home.ClickLandMap(c.scene, c.x, c.y), c.hit);
    EXPECT_EQ(home.PlotClickConsumed, c.hit);
    EXPECT_EQ(home.ClickedPlaceIndex, c.place);
    EXPECT_EQ(windows.calls, c.calls);
    EXPECT_EQ(notices.texts, c.notices);
    const std::string sent = SentHex();
    // Only the start of the message is compared, so whatever follows 9E 18 is left open. With
    // nothing expected this comparison always holds; the next line is the one that then proves
    // nothing was sent.
    EXPECT_EQ(sent.substr(0, std::min(sent.size(), c.sent.size())), c.sent);
    EXPECT_EQ(sent.empty(), c.sent.empty());
  }
  // The click on plot 4 remembered its owner; the one on plot 3 that a house stands there.
  EXPECT_EQ(home.ClickedPlotNo, 3);
  EXPECT_TRUE(home.ClickedPlotBuilt);
  EXPECT_EQ(home.ClickedMapId, static_cast<int16_t>(kYanyang));
  // Works from the last click, so the "own plot with a house" row must stay last: place 24 + 3 - 1
  // = 26, plot 3.
  home.OpenHouseStyleList();
  EXPECT_EQ(organisations.purchase, "26 3");
}

TEST_F(HomeHandleTest, TheHousingServiceConsumesOnlyAPlotHit) {
  DirectoryScene scene{};
  scene.scene = kYanyang;
  ScopedGlobal<TSceneServices> sceneScope{SceneServices, &scene};
  EXPECT_TRUE(HousingLive().HouseClickAt({}, 2200, 560));
  EXPECT_FALSE(HomeHandle().PlotClickConsumed) << "cleared once the click was consumed";
  EXPECT_FALSE(HousingLive().HouseClickAt({}, 10, 10));
}

TEST_F(HomeHandleTest, SelectingTheCurrentHouseTakesItsKindAndAddressOrKeepsThePrevious) {
  Tmav_homeHandle& home = HomeHandle();
  // Plot 2 answers to floors 23103 and 23104, plot 3 to 23105 and 23106. Kind 12 is a town's kind
  // on a village plot, so the values below can only come from the record's kind.
  home.houses = {Plot(kYanyang, 2, 5, 0), Plot(kYanyang, 3, 900, 12)};
  home.houses[1].tenant = 901;
  home.houses[1].secondDoor = 2;
  home.remainingInstalments = 9;
  ASSERT_TRUE(SelectHouseOfCurrentMap(home, 23106));
  EXPECT_EQ(home.currentHouse, 1);
  EXPECT_EQ(home.currentOwner, 900u);
  EXPECT_EQ(home.currentTenant, 901u);
  EXPECT_EQ(home.currentSecondDoor, 2);
  // Selecting a house also writes to its record: the remaining instalments held by the directory
  // are copied into it.
  EXPECT_EQ(home.houses[1].loanLeft, 9);
  EXPECT_EQ(home.HouseKindName, GB("城镇大房子"));
  EXPECT_EQ(home.HouseTotalPrice, 20000000);
  EXPECT_EQ(home.HouseTax, 40000);
  EXPECT_EQ(home.HouseLoanInstalment, 2600000);
  EXPECT_EQ(home.HouseAddress, GB("雁阳村3号"));
  EXPECT_TRUE(home.IsOccupant(901));
  EXPECT_FALSE(home.IsOccupant(900)) << "a rented house's occupant is its tenant";

  // A floor no record lists keeps the previous house; a record of kind 0 keeps the kind's values.
  EXPECT_FALSE(SelectHouseOfCurrentMap(home, 23201));
  EXPECT_EQ(home.currentOwner, 900u);
  EXPECT_EQ(home.HouseAddress, GB("雁阳村3号"));
  ASSERT_TRUE(SelectHouseOfCurrentMap(home, 23104));
  EXPECT_EQ(home.currentStyle, 0);
  // The name still belongs to kind 12 although the current style is now 0; only the address
  // follows the new plot.
  EXPECT_EQ(home.HouseKindName, GB("城镇大房子"));
  EXPECT_EQ(home.HouseAddress, GB("雁阳村2号"));
  // Without a tenant, the owner is the occupant.
  EXPECT_TRUE(home.IsOccupant(5));
}

TEST_F(HomeHandleTest, LeavingAHouseFindsItsStreetDoorAndARangeErrorStillEndsTheEffect) {
  Tmav_homeHandle& home = HomeHandle();
  // Kind 7 stands for layout 1 and facing 2, kind 19 for layout 7 and facing 2.
  home.houses = {Plot(kYanyang, 3, 9, 7), Plot(22002, 13, 9, 19)};
  int32_t street = 0, x = 0, y = 0, facing = 0;
  ASSERT_TRUE(home.HouseDoorOf(23105, street, x, y, facing));
  EXPECT_EQ(street, kYanyang);
  EXPECT_EQ(x, 1436);
  EXPECT_EQ(y, 443);
  EXPECT_EQ(facing, 2);
  EXPECT_EQ(home.HouseLayoutClass, 1);
  // 24225 is 24000 for towns, plus 200 for map 22002, plus 2 * 13 - 1.
  ASSERT_TRUE(home.HouseDoorOf(24225, street, x, y, facing));  // a town's plot 13
  EXPECT_EQ(street, 22002);
  EXPECT_EQ((std::vector<int32_t>{x, y, facing, home.HouseLayoutClass}),
            (std::vector<int32_t>{1256, 287, 2, 7}));
  // An unlisted plot keeps layout and facing but still has its anchor.
  ASSERT_TRUE(home.HouseDoorOf(23001, street, x, y, facing));
  // Facing 2 is left from the house before; the first kind of village plot 1 would face 1.
  EXPECT_EQ((std::vector<int32_t>{street, x, y, facing}), (std::vector<int32_t>{21000, 3058, 311, 2}));
  // An upper floor, a plot beyond its place's plots (24 in a village, 23 in a town) and other maps give
  // no door; the plot error is a range error inside the exit itself.
  street = 0;
  for (int32_t floor : {23106, 23147, 24245, 1001})
    EXPECT_FALSE(home.HouseDoorOf(floor, street, x, y, facing)) << floor;
  EXPECT_EQ(street, 0);
  // The same floor only made HouseDoorOf return false; a direct caller of the exit has to expect
  // the exception.
  EXPECT_THROW(home.PrepareHouseExit(23147), ERangeError);
}

TEST_F(HomeHandleTest, DoorsUnderThePointerAndBuiltHousesOneAnswer) {
  Tmav_homeHandle& home = HomeHandle();
  home.houses = {Plot(kYanyang, 3, 9, 1), Plot(kYanyang, 4, 9, 0)};
  home.houses[0].secondDoor = 2;
  THousingLive& live = HousingLive();
  EXPECT_TRUE(live.IsHouseBuilt(23105));
  EXPECT_FALSE(live.IsHouseBuilt(23107)) << "an empty plot";
  // 23106 belongs to the built house on plot 3, so the refusal comes from the even number alone.
  EXPECT_FALSE(live.IsHouseBuilt(23106)) << "upper floors are not doors of the land map";
  EXPECT_EQ(home.UpstairsDoorOfHouseMap(23105), 2);
  EXPECT_EQ(home.UpstairsDoorOfHouseMap(23109), 0);
  // Neither 0 nor an ordinary scene number is a house door, so the flag must stay down.
  live.SetPointedDoor(0);
  live.SetPointedDoor(1000);
  EXPECT_FALSE(home.HoverHouseDoor);
  live.SetPointedDoor(23105);
  EXPECT_TRUE(home.HoverHouseDoor);
  EXPECT_EQ(home.HoverHouseMapId, 23105);
  live.ClearHoverFlag();
  EXPECT_FALSE(home.HoverHouseDoor);
}

TEST_F(HomeHandleTest, LandMapLabelsFollowTheListedPlots) {
  Tmav_homeHandle& home = HomeHandle();
  home.houses = {Plot(kYanyang, 3, kDirectoryOwnId, 1), Plot(kYanyang, 5, 4242, 0)};
  home.houses[0].name = GB("一二三四五六七八");
  // Keep this order, places before positions, and run both after the list is filled and before any
  // label is read.
  home.FillPlotPlaces();
  home.FillPlotPositions();
  const auto sold = home.SoldPlotLabels(100, 200);
  ASSERT_EQ(sold.size(), 1u) << "only the plot without a house";
  EXPECT_EQ(sold[0].text, GB("此空地已售出"));
  // The arguments are the view's corner on the map. The label starts 30 right of and 20 below the
  // corner of plot 5's click area: 2180 - 100 + 30 = 2110 and 545 - 200 + 20 = 365.
  EXPECT_EQ((std::vector<int32_t>{sold[0].x, sold[0].y}),
            (std::vector<int32_t>{2180 - 100 + 30, 545 - 200 + 20}));
  const auto signs = home.SignboardLabels(100, 200);
  ASSERT_EQ(signs.size(), 2u);
  // The sign hangs from the house's anchor (1436, 443), not from its click area, which gives
  // (1361, 25). The wrap width of 16 leaves room for one double-byte character per line.
  EXPECT_EQ((std::vector<int32_t>{signs[0].x, signs[0].y, signs[0].wrapWidth, signs[0].lineHeight}),
            (std::vector<int32_t>{1436 + 25 - 100, 443 - 218 - 200, 16, 20}))
      << "16 bytes run downwards as eight characters 20 pixels apart";

  // The hover label: a known owner's name, an absent owner's house, an unknown empty plot.
  int32_t slot = players.IndexOfId(kDirectoryOwnId);
  if (slot < 0) slot = players.AddPlayer(kDirectoryOwnId);
  players.GetPlayer(slot)->SetName("me");
  home.HoverHouseMapId = 23105;
  auto hover = home.HoveredHouseLabels(0, 0);
  ASSERT_EQ(hover.size(), 2u);
  EXPECT_EQ(hover[0].text, "me" + GB("的家"));
  EXPECT_EQ((std::vector<int32_t>{hover[0].x, hover[0].y}), (std::vector<int32_t>{1300 + 30, 260 - 30}));
  EXPECT_EQ(hover[1].text, GB("雁阳村3号"));
  // No player in the list has id 31, which the label takes as an absent owner.
  home.houses[0].owner = 31;
  EXPECT_EQ(home.HoveredHouseLabels(0, 0)[0].text, GB("主人不在家"));
  home.HoverHouseMapId = 23109;
  // Plot 5 is listed without a house and its owner is unknown: the label is there but its text is
  // empty. Plot 6 below is not listed and gets no label at all.
  EXPECT_EQ(home.HoveredHouseLabels(0, 0)[0].text, "");
  home.HoverHouseMapId = 23111;
  EXPECT_TRUE(home.HoveredHouseLabels(0, 0).empty());
  home.houses.clear();
  EXPECT_TRUE(home.SoldPlotLabels(0, 0).empty());
  EXPECT_TRUE(home.SignboardLabels(0, 0).empty());
}

TEST_F(HomeHandleTest, UsingAPlacedPieceOpensItsCommandByItsClass) {
  Tmav_homeHandle& home = HomeHandle();
  const struct {
    int32_t slot, kind, furnitureClass;
    std::vector<std::string> calls;
  } cases[] = {
      {0, 1, 1, {"pick-up made", "pick-up registered", "pick-up shown 3"}},
      {5, 16, 4, {"pick-up made", "pick-up registered", "pick-up shown 3"}},
      {6, 17, 5, {}},
      {7, 25, 7, {"input 6"}},
      {8, 32, 8, {"input 6"}},
      {9, 73, 19, {}},
      {10, 75, 20, {}},
      {11, 76, 21, {}},
      {119, 77, 22, {"input 6"}},
      {3, 78, 22, {}},  // beyond the kinds: the class stays
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    windows.calls.clear();
    home.UseFurniturePiece(c.slot, c.kind);
    // Slots count from 0, but the selected piece counts from 1.
    EXPECT_EQ(home.SelectedPieceNo, c.slot + 1);
    EXPECT_EQ(home.FurnitureClass, c.furnitureClass);
    EXPECT_EQ(windows.calls, c.calls);
  }
  // Slot 119 in the table is the last valid one; 120 is refused with an exception.
  EXPECT_THROW(home.UseFurniturePiece(120, 1), ERangeError);
}

}  // namespace

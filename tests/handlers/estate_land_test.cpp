// Message 188's land sub-codes against the real scene controller and scene map, with the land-and-house
// command window recorded: the full land list with its registry and its plot elements in villages and
// towns, one plot's change in the registry, on the scene map and inside its house, the own houses, and
// bodies cut short or out of range.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/format.h"
#include "features/housing/home_handle.h"
#include "features/housing/house_furniture.h"
#include "scene/scene_ctrl.h"
#include "scene/scene_map.h"
#include "services/housing_services.h"
#include "shell/stage_ctrl.h"
#include "support/family_body.h"
#include "support/null_housing_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

constexpr int32_t kLandOwn = 620;
// The village has 23 plots and 100 plot elements in these tests, the town below 22 plots and 87
// elements, so one plot number can be valid on one map and not on the other.
constexpr uint16_t kVillage = 21003;
constexpr uint16_t kTown = 22001;

// The defaults describe plot 1 with an owner, no tenant and no house style, so a test names just
// the fields it is about. The ids are 64 bits wide here so that a test can also write -1.
struct LandFields {
  int64_t owner = 9;
  int64_t tenant = 0;
  uint8_t plot = 1;
  uint8_t style = 0;
  uint8_t firstDoor = 1;
  uint8_t secondDoor = 1;
  uint8_t sign = 0;
  std::string name = "home";
};

std::string LandBytes(const LandFields& f) {
  // Starts without a sub-code, because the record is placed behind the sub-code and the map that
  // LandList and OnePlot write.
  return TFamilyBody::Plain()
      .Long(f.owner)
      .Long(f.tenant)
      .Byte(f.plot)
      .Byte(f.style)
      .Byte(f.firstDoor)
      .Byte(f.secondDoor)
      .Byte(f.sign)
      .Short(f.name, 16)
      .Bytes();
}

std::string LandList(uint16_t map, const std::vector<LandFields>& records) {
  // Sub-code 16 gives the map once for all records and no count, so the number of records follows
  // from the length of the body.
  TFamilyBody body = TFamilyBody(16).Word(map);
  for (const LandFields& f : records) body.Raw(LandBytes(f));
  return body.Bytes();
}

std::string OnePlot(uint16_t map, const LandFields& f) {
  // Sub-code 34 carries exactly one record of the same layout.
  return TFamilyBody(34).Word(map).Raw(LandBytes(f)).Bytes();
}

class LandWindows : public TNullHousingServices {
 public:
  void MakePickUpWindow() override { calls.push_back("pick-up made"); }
  void SetPickUpCounts(int32_t listed, int32_t styled) override {
    // Keeps both numbers in the text: "counts 2 1" means two plots listed, one of which has a
    // house style.
    calls.push_back(Format("counts %d %d", listed, styled));
  }
  void FreePickUpWindow() override { calls.push_back("pick-up freed"); }
  void RegisterPickUpWindow() override { calls.push_back("pick-up registered"); }
  void ShowPickUpWindow() override { calls.push_back("pick-up shown"); }
  void ClearHouseCommandFlag() override { calls.push_back("command flag cleared"); }
  std::vector<std::string> calls;
};

class EstateLandTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    // The registry and the drawer are globals, so they are put back to their initial state before
    // the test and again after it.
    HomeHandle() = Tmav_homeHandle{};
    ResetHouseDrawer();
    StartWorld(hud, kLandOwn, kVillage);
    qo_SceneCtrl->SceneMode = smSceneMap;
  }
  void TearDown() override {
    HomeHandle() = Tmav_homeHandle{};
    ResetHouseDrawer();
    WorldHandlerTest::TearDown();
  }
  // Hides the base method of the same name and fixes the message number at 188. The base name has
  // to be written out, since the plain name would find this one-argument version.
  void Deliver(const std::string& body) { WorldHandlerTest::Deliver(188, body); }
  bool Send(const std::string& body) { return WorldHandlerTest::Send(188, body); }
  const TElmHandle& Element(int32_t number) const { return VO_SceneHandle->Element(3, number); }
  // One value for each plot element, with the element's number as index: Values()[20] decides what
  // Element(20) shows.
  std::vector<int32_t>& Values() { return h.stage->PlotElementValues; }
  // Gives the plots in the order of the house list, so comparing the result checks the order of
  // the records as well.
  std::vector<uint8_t> HousePlots() const {
    std::vector<uint8_t> plots;
    for (const Rmav_EmptySpace& house : HomeHandle().houses) plots.push_back(house.plot);
    return plots;
  }

  NoticeRecordingHud hud;
  LandWindows windows;
  // Declared after the recorder, so it is destroyed before the object it points at.
  ScopedGlobal<THousingServices> housing{HousingServices, &windows};
};

TEST_F(EstateLandTest, AFullListFillsTheRegistryAndDressesTheVillage) {
  const std::string gbName = GB("松风居");
  std::string body = LandList(kVillage, {{.owner = 77,
                                          .tenant = 78,
                                          .plot = 5,
                                          .style = 7,
                                          .firstDoor = 2,
                                          .secondDoor = 1,
                                          .sign = 3,
                                          .name = gbName},
                                         {.plot = 30, .style = 4}});
  body += std::string(29, '\x01');  // a tail shorter than a record is left out
  Deliver(body);

  const Tmav_homeHandle& home = HomeHandle();
  ASSERT_EQ(home.landList.size(), 2u);
  // The raw list keeps both records, while the house list takes only plots that the map has, and a
  // village ends at 23.
  ASSERT_EQ(home.houses.size(), 1u) << "plot 30 is no plot of the village";
  ASSERT_EQ(home.sceneLandList.size(), 2u);
  const Rmav_EmptySpace& house = home.houses[0];
  EXPECT_EQ(house.map, kVillage);
  EXPECT_EQ(house.owner, 77u);
  EXPECT_EQ(house.tenant, 78u);
  // A plot has two rooms with consecutive scene numbers. Village 21003 starts at 23301, and plot 5
  // lies four pairs further: 23301 + 8 = 23309, then 23310.
  EXPECT_EQ(house.scenes, (std::array<uint16_t, 2>{23309, 23310}));
  EXPECT_EQ(house.firstDoor, 2);
  EXPECT_EQ(house.signboard, 3);
  EXPECT_EQ(house.name, gbName) << "the name whole";
  EXPECT_EQ(home.sceneLandList[1].plot, 30);

  ASSERT_EQ(Values().size(), 100u);
  // The house picture is 2100000 plus the style, 7. The door element after it has 600 more, and
  // the sign is 21030 plus its number, 3.
  EXPECT_EQ(Values()[20], 2100007);
  EXPECT_EQ(Values()[21], 2100607);
  EXPECT_EQ(Values()[27], 21033);
  // The value 2 marks elements that keep their own picture. They do not depend on the plots: an
  // empty list gives the same 31.
  EXPECT_EQ(std::count(Values().begin(), Values().end(), 2), 31);
  // The values reached the scene: pictures shown, the own pictures kept, the rest hidden.
  EXPECT_EQ(Element(20).PictureName.str(), "2100007");
  EXPECT_EQ(Element(20).State, 1);
  EXPECT_EQ(Element(27).PictureName.str(), "21033");
  EXPECT_EQ(Element(2).State, 1);
  // Element 0 belongs to plot 1, which is not in this list, so it is hidden: state 5, against
  // state 1 for a shown element.
  EXPECT_EQ(Element(0).State, 5);
  EXPECT_EQ(Element(99).State, 1);
}

TEST_F(EstateLandTest, EachPlotsElementsTakeTheValuesOfItsState) {
  // The elements stand in the order house, door, sign, and values[i] is what elements[i] must
  // hold.
  struct PlotCase {
    const char* name;
    uint16_t map;
    LandFields land;
    std::array<uint8_t, 3> elements;
    std::array<int32_t, 3> values;
  };
  // Village plots add the style to a base that can differ by plot: plot 1 with style 3 gives
  // 2100203, plot 9 with style 11 gives 2100011. Towns subtract 11 from the style first: 12 ends
  // in 01, 20 in 09. Town plot 13 keeps the endings 806 and 606 for style 14 and style 0 alike. A
  // leading 5 in place of the 2 stands for the hidden form, used when there is no house or the
  // door is open.
  const PlotCase cases[] = {
      {"village plot 1", kVillage, {.plot = 1, .style = 3, .firstDoor = 1}, {0, 3, 8}, {2100203, 5, 5}},
      {"village plot 23 without a house",
       kVillage,
       {.plot = 23, .style = 0, .firstDoor = 2, .sign = 6},
       {54, 55, 52},
       {5100300, 5100600, 21036}},
      {"village plot 9",
       kVillage,
       {.plot = 9, .style = 11, .firstDoor = 2},
       {50, 51, 49},
       {2100011, 2100611, 5}},
      {"town plot 13", kTown, {.plot = 13, .style = 14, .firstDoor = 1}, {1, 4, 2}, {2200806, 5200606, 5}},
      {"town plot 13 without a house",
       kTown,
       {.plot = 13, .style = 0, .firstDoor = 2},
       {1, 4, 2},
       {5200806, 2200606, 5}},
      {"town plot 15",
       kTown,
       {.plot = 15, .style = 12, .firstDoor = 2, .sign = 1},
       {15, 17, 16},
       {2200701, 2200601, 21031}},
      {"town plot 22", kTown, {.plot = 22, .style = 20, .firstDoor = 2}, {73, 75, 74}, {2200009, 2200609, 5}},
  };
  for (const PlotCase& c : cases) {
    SCOPED_TRACE(c.name);
    Deliver(LandList(c.map, {c.land}));
    // The values are rebuilt for the map in the message, so their number changes when the cases
    // pass from village to town.
    ASSERT_EQ(Values().size(), c.map == kTown ? 87u : 100u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Values()[c.elements[i]], c.values[i]) << i;
  }
  // A town plot 13 house shows its picture; its open door is hidden.
  Deliver(LandList(kTown, {{.plot = 13, .style = 14, .firstDoor = 1}}));
  EXPECT_EQ(Element(1).PictureName.str(), "2200806");
  EXPECT_EQ(Element(1).State, 1);
  // The door's value is 5200606. The leading 5 hides the element, just as the plain value 5 does.
  EXPECT_EQ(Element(4).State, 5);
}

TEST_F(EstateLandTest, AnEmptyListEmptiesTheListsAndOutsideTheSceneMapOnlyTheListsChange) {
  Deliver(LandList(kVillage, {{.plot = 5, .style = 7}}));
  Deliver(LandList(kVillage, {}));
  EXPECT_TRUE(HomeHandle().landList.empty());
  EXPECT_TRUE(HomeHandle().houses.empty());
  EXPECT_TRUE(HomeHandle().sceneLandList.empty());
  EXPECT_EQ(std::count(Values().begin(), Values().end(), 2), 31);
  // Together with the 31 above this accounts for all 100 elements: without plots an element either
  // keeps its own picture or is hidden.
  EXPECT_EQ(std::count(Values().begin(), Values().end(), 5), 69);
  EXPECT_EQ(Element(20).State, 5);

  // Inside a house the elements keep their values; the lists still follow the message.
  qo_SceneCtrl->SceneMode = smHouse;
  Deliver(LandList(kVillage, {{.plot = 5, .style = 7}, {.plot = 6}}));
  EXPECT_EQ(HomeHandle().houses.size(), 2u);
  EXPECT_EQ(HomeHandle().sceneLandList.size(), 2u);
  // The list just sent has style 7 on plot 5, which would give 2100007. The 5 left by the empty
  // list shows that the values were not built again.
  EXPECT_EQ(Values()[20], 5);
  // Another map on the scene map keeps the values too; the scene takes them again.
  qo_SceneCtrl->SceneMode = smSceneMap;
  // Written by hand to tell two steps apart: map 1234 has no plot elements to build, so this value
  // survives, but it is still handed to the scene, whose picture changes to it.
  Values()[20] = 2100001;
  Deliver(LandList(1234, {{.plot = 5, .style = 7}}));
  EXPECT_EQ(Values().size(), 100u);
  EXPECT_EQ(Element(20).PictureName.str(), "2100001");
  // More than 255 records end the message before any list changes.
  TFamilyBody many = TFamilyBody(16).Word(kVillage);
  // 256 records, one more than allowed. The single house checked below is the one from the list
  // for map 1234, so the limit is tested before the old lists are emptied.
  for (int i = 0; i < 256; ++i) many.Raw(LandBytes({.plot = 1}));
  EXPECT_FALSE(Send(many.Bytes()));
  EXPECT_EQ(HomeHandle().houses.size(), 1u);
}

TEST_F(EstateLandTest, OnePlotsChangeKeepsTheHouseListInStep) {
  // Neither the scene map nor a house, so no element or drawer is touched and the house list can
  // be watched by itself.
  qo_SceneCtrl->SceneMode = smTileMap;  // the registry alone
  Deliver(LandList(kVillage, {}));
  Deliver(OnePlot(kVillage, {.owner = 0, .plot = 4}));
  // Owner 0 means that the plot is free: it removes a record if there is one and never adds one.
  EXPECT_TRUE(HousePlots().empty()) << "an owner-0 entry creates no record, not even in an empty list";
  Deliver(OnePlot(kVillage, {.owner = 8, .plot = 4, .name = "ab"}));
  EXPECT_EQ(HousePlots(), (std::vector<uint8_t>{4}));
  EXPECT_EQ(HomeHandle().houses[0].name, "ab") << "the single record of an empty list keeps the name whole";
  // Plots the map does not have change nothing, the raw entry included.
  Deliver(OnePlot(kVillage, {.owner = 8, .plot = 24}));
  Deliver(OnePlot(kTown, {.owner = 8, .plot = 23}));
  Deliver(OnePlot(kVillage, {.owner = 8, .plot = 0}));
  EXPECT_EQ(HousePlots(), (std::vector<uint8_t>{4}));
  // Index 0 still holds plot 4, the last change that was accepted.
  EXPECT_EQ(HomeHandle().landList[0].plot, 4);

  Deliver(LandList(kVillage, {{.plot = 3}, {.plot = 5}, {.plot = 7}}));
  Deliver(OnePlot(kVillage, {.owner = 0, .plot = 9}));
  EXPECT_EQ(HousePlots(), (std::vector<uint8_t>{3, 5, 7}));
  // The raw list is replaced by the single record of the message, although owner 0 on a plot
  // without a house leaves the three houses alone.
  ASSERT_EQ(HomeHandle().landList.size(), 1u);
  EXPECT_EQ(HomeHandle().landList[0].plot, 9);

  const std::string gbName = GB("竹影轩");
  Deliver(OnePlot(kVillage, {.owner = 8, .plot = 9, .name = gbName}));
  // A new plot is added behind the existing records.
  EXPECT_EQ(HousePlots(), (std::vector<uint8_t>{3, 5, 7, 9}));
  EXPECT_EQ(HomeHandle().houses[3].name, gbName) << "a new record takes the name whole";
  // Plot 9 lies eight pairs of rooms after the first: 23301 + 16 = 23317.
  EXPECT_EQ(HomeHandle().houses[3].scenes[0], 23317);

  Deliver(OnePlot(kVillage, {.owner = 8, .tenant = 2, .plot = 5, .style = 12, .name = gbName}));
  // The plot is found by its number and overwritten in place, so it stays at index 1 and the
  // records around it do not move.
  const Rmav_EmptySpace& updated = HomeHandle().houses[1];
  EXPECT_EQ(updated.owner, 8u);
  EXPECT_EQ(updated.tenant, 2u);
  EXPECT_EQ(updated.style, 12);
  EXPECT_EQ(updated.name, gbName);

  Deliver(OnePlot(kVillage, {.owner = 0, .plot = 5}));
  EXPECT_EQ(HousePlots(), (std::vector<uint8_t>{3, 7, 9}));
  // Plot 9 moves from index 3 to 2 when plot 5 is taken out. Its name must come along with it.
  EXPECT_EQ(HomeHandle().houses[2].name, gbName) << "the records after it move up whole";
}

TEST_F(EstateLandTest, OnePlotsChangeReachesTheSceneByItsOwnRules) {
  Deliver(LandList(kVillage, {{.plot = 5, .style = 7, .firstDoor = 2, .sign = 3}}));
  // The single change leaves an element of value 2 or 2200807 as it is.
  Values()[40] = 2200807;
  VO_SceneHandle->Element(3, 40).State = 1;
  // A full list would set element 2 to state 1, because its value is 2. Starting from 5 shows that
  // the single change skips it.
  VO_SceneHandle->Element(3, 2).State = 5;
  Deliver(OnePlot(kVillage, {.plot = 5, .style = 0, .firstDoor = 2, .sign = 0}));
  // Style 0 gives 5100000, the hidden form. The door is hidden with the house, and sign 0 hides
  // the sign.
  EXPECT_EQ(Values()[20], 5100000);
  EXPECT_EQ(Element(20).State, 5);
  EXPECT_EQ(Element(21).State, 5);
  EXPECT_EQ(Element(27).State, 5);
  EXPECT_EQ(Element(40).State, 1);
  EXPECT_EQ(Element(2).State, 5);
  // firstDoor is back at its default of 1. The house has to come out of the hidden state again:
  // the picture is 2100000 + 9 and the state returns to 1.
  Deliver(OnePlot(kVillage, {.plot = 5, .style = 9, .sign = 1}));
  EXPECT_EQ(Element(20).PictureName.str(), "2100009");
  EXPECT_EQ(Element(20).State, 1);
  EXPECT_EQ(Element(27).PictureName.str(), "21031");

  // A negative owner ends the scene update after the registry took the record.
  EXPECT_FALSE(Send(OnePlot(kVillage, {.owner = -1, .plot = 5, .style = 3})));
  // The -1 is kept as an unsigned 32-bit number. The registry is written first, so it holds this
  // record while the element still shows style 9 and not 3.
  EXPECT_EQ(HomeHandle().landList[0].owner, 0xFFFFFFFFu);
  EXPECT_EQ(Values()[20], 2100009);
  // Values never built for this scene end the message at the first element.
  Values().clear();
  EXPECT_FALSE(Send(OnePlot(kVillage, {.plot = 6, .style = 3})));
  EXPECT_EQ(HomeHandle().landList[0].plot, 6);
}

TEST_F(EstateLandTest, InsideTheHouseOfThePlotTheDrawerFollowsItsSecondDoor) {
  qo_SceneCtrl->SceneMode = smHouse;
  own->SetSceneId(23310);  // plot 5's second room
  Deliver(OnePlot(kVillage, {.plot = 6, .secondDoor = 2}));
  // The own character is in a room of plot 5, so a change to plot 6 must not reach the drawer.
  EXPECT_EQ(HouseDrawer().door, 0);
  Deliver(OnePlot(kVillage, {.plot = 5, .secondDoor = 2}));
  EXPECT_EQ(HouseDrawer().door, 2);
  // Inside a house the message goes to the drawer instead of the elements, so the values are never
  // built in this test.
  EXPECT_TRUE(Values().empty());
}

TEST_F(EstateLandTest, TheOwnHousesOpenTheCommandWindowOnlyWhenAsked) {
  // Sub-code 31 has records of four bytes: the map, the plot and the style. The second plot has
  // style 0, so it is listed but counts as no house.
  const std::string two = TFamilyBody(31).Word(kVillage).Byte(5).Byte(7).Word(kTown).Byte(2).Byte(0).Bytes();
  Deliver(two);
  const Tmav_homeHandle& home = HomeHandle();
  EXPECT_EQ(home.ownHouses[0].scenes, (std::array<uint16_t, 2>{23309, 23310}));
  // Town 22001 starts at 24101, and plot 2 is one pair of rooms further: 24103 and 24104.
  EXPECT_EQ(home.ownHouses[1].scenes, (std::array<uint16_t, 2>{24103, 24104}));
  EXPECT_EQ(home.ownHouses[0].style, 7);
  EXPECT_EQ(home.commandMode, 4);
  // Nobody asked for the window, so it is made and given its counts but neither registered nor
  // shown.
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"pick-up made", "counts 2 1"}));

  // Two things decide the outcome: whether the command was asked for and whether at least one plot
  // has a style. Without a house the window is freed in both cases, but the notice and the
  // clearing of the command flag come only if it was asked for.
  const struct {
    const char* name;
    bool asked;
    std::string body;
    std::vector<std::string> calls;
    std::vector<std::string> notices;
  } cases[] = {
      {"asked, a house",
       true,
       two,
       {"pick-up made", "counts 2 1", "pick-up registered", "pick-up shown"},
       {}},
      {"asked, no house",
       true,
       TFamilyBody(31).Word(kVillage).Byte(5).Byte(0).Bytes(),
       {"pick-up made", "counts 1 0", "command flag cleared", "pick-up freed"},
       {GB("目前你没有任何房子 无法使用此指令")}},
      {"not asked, no house",
       false,
       TFamilyBody(31).Bytes(),
       {"pick-up made", "counts 0 0", "pick-up freed"},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    windows.calls.clear();
    hud.notices.clear();
    // Has to be set again for each case, because the message clears it whatever the outcome, as
    // the last check in the loop shows.
    HomeHandle().houseCommandAsked = c.asked;
    Deliver(c.body);
    EXPECT_EQ(windows.calls, c.calls);
    EXPECT_EQ(hud.notices, c.notices);
    EXPECT_FALSE(HomeHandle().houseCommandAsked);
  }
  // The last case sent no records, and the list is emptied before the new records go in, so the
  // house of the case before is gone.
  EXPECT_EQ(home.ownHouses[0].plot, 0) << "cleared by the last list";

  // A seventh record ends the message with the six before it kept and no window; a cut record ends it
  // before the window too.
  windows.calls.clear();
  TFamilyBody seven = TFamilyBody(31);
  for (int i = 1; i <= 7; ++i) seven.Word(kVillage).Byte(static_cast<uint8_t>(i)).Byte(1);
  EXPECT_FALSE(Send(seven.Bytes()));
  EXPECT_EQ(home.ownHouses[5].plot, 6);
  // Not even "pick-up made" is recorded: the records are read to the end before the window is
  // created.
  EXPECT_TRUE(windows.calls.empty());
  EXPECT_TRUE(home.OwnPlotsFull());
  TFamilyBody six = TFamilyBody(31);
  for (int i = 1; i <= 6; ++i) six.Word(kVillage).Byte(static_cast<uint8_t>(i)).Byte(1);
  EXPECT_TRUE(Send(six.Bytes()));
  // Six records are the most that fit, and a full list is still accepted.
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"pick-up made", "counts 6 6"}));
  windows.calls.clear();
  // A successful list sets the mode to 4. Starting from 0 shows that the failed one ends before
  // that step.
  HomeHandle().commandMode = 0;
  // The builder still holds the six records sent above, so this adds a seventh to the same body.
  EXPECT_FALSE(Send(six.Word(kVillage).Byte(7).Byte(1).Bytes()));
  EXPECT_EQ(home.ownHouses[5].plot, 6);
  EXPECT_TRUE(windows.calls.empty());
  EXPECT_EQ(home.commandMode, 0);
  windows.calls.clear();
  // The record stops after the plot, and without its style byte it cannot be read.
  EXPECT_FALSE(Send(TFamilyBody(31).Word(kVillage).Byte(1).Bytes()));
  EXPECT_TRUE(windows.calls.empty());
}

TEST_F(EstateLandTest, HouseScenesOfPlotsFollowTheirVillageOrTown) {
  const struct {
    uint16_t map;
    uint8_t plot;
    // The first room is the map's base plus two for each plot after the first, and each map has a
    // hundred numbers. Village 21009, plot 23: 23001 + 9 * 100 + 22 * 2 = 23945. Town 22006, plot
    // 22: 24001 + 6 * 100 + 21 * 2 = 24643. A plot outside the map's range counts as plot 1, so
    // 22000 with plot 0 gives 24001. Map 1000 is neither kind and starts from 1: 1 + 2 * 2 = 5.
    uint16_t scene;
  } cases[] = {{21000, 1, 23001}, {21009, 23, 23945}, {22006, 22, 24643},
               {22000, 0, 24001}, {21003, 24, 23301}, {1000, 3, 5}};
  for (const auto& c : cases)
    EXPECT_EQ(Tmav_homeHandle::HouseSceneOfPlot(c.map, c.plot), c.scene) << c.map << " " << int(c.plot);
  // By the village rule this would be 23001 + 999 * 100 = 122901, more than a 16-bit scene number
  // can hold.
  EXPECT_THROW(Tmav_homeHandle::HouseSceneOfPlot(21999, 1), ERangeError);
}

TEST_F(EstateLandTest, LabelAndSignboardPositionsComeFromThePlotTables) {
  Tmav_homeHandle& home = HomeHandle();
  // Plots 0 and 24 of a village and 23 of a town are not the map's: the list drops them.
  Deliver(LandList(kVillage, {{.plot = 5}, {.plot = 0}, {.plot = 24}, {.plot = 23}}));
  // Plot 23 stays because a village has that many plots. It moves to index 1, as the dropped ones
  // leave no gap.
  EXPECT_EQ(HousePlots(), (std::vector<uint8_t>{5, 23}));
  EXPECT_EQ(home.landList.size(), 4u) << "the raw entries stay as received";
  EXPECT_EQ(home.houses[0].places, (std::array<int32_t, 2>{2180, 545}));
  EXPECT_EQ(home.houses[0].positions, (std::array<int32_t, 2>{2305, 513}));
  EXPECT_EQ(home.houses[1].places, (std::array<int32_t, 2>{140, 1250}));
  EXPECT_EQ(home.houses[1].positions, (std::array<int32_t, 2>{521, 1107}));
  Deliver(LandList(kTown, {{.plot = 22}, {.plot = 23}}));
  // The same number 23 is dropped here: a town ends at plot 22.
  EXPECT_EQ(HousePlots(), (std::vector<uint8_t>{22}));
  // The town's plot 5 taken over in place: the town's geometry.
  Deliver(LandList(kVillage, {{.plot = 5}}));
  Deliver(OnePlot(kTown, {.owner = 3, .plot = 5}));
  // The record is matched by plot number although it came from the village. The map changes with
  // it, so the positions must be looked up again: the village's 2180 and 545 would put the label
  // in the wrong place.
  EXPECT_EQ(home.houses[0].places, (std::array<int32_t, 2>{2000, 860}));
  EXPECT_EQ(home.houses[0].positions, (std::array<int32_t, 2>{2201, 807}));
}

}  // namespace

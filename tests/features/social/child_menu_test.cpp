// The own child window: the status texts, equipment requests and the server's results in the cells, the
// item windows' counts, capacity guards and messages, the tick lists' marks and messages, and the readers
// of the children's visit lists.
#include "features/social/child_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "actors/children/child_route.h"
#include "actors/own/own_role_services.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/companions/child_manager.h"
#include "features/kit/companion_live.h"
#include "features/lists/server_list_fixture.h"
#include "features/social/child_view_records.h"
#include "media/item_table_view.h"
#include "services/actor_services.h"
#include "services/item_services.h"
#include "services/shell_services.h"
#include "support/child_bodies.h"
#include "support/child_route_writer.h"
#include "support/child_view_bodies.h"
#include "support/item_table_fixture.h"
#include "support/null_actor_services.h"
#include "support/null_item_services.h"
#include "support/null_shell_services.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/picture_scroll_bar.h"
#include "ui/scroll_bars.h"
#include "ui/tabbed_grid.h"

namespace {

// Tests the child window in its several kinds against a child, an item table and a route table
// built in memory. The fixture puts its own services into the globals that the window reads, then
// a test opens one kind, clicks grids, rows or buttons, and compares the bytes sent, the last
// notice or the count prompt. Only one child window exists at a time, so a test closes it, or lets
// OK do so, before it opens the next. Plain tests at either end check the slot and portrait rules
// and the readers of the visit lists.
constexpr uint16_t kSword = 11001;  // equip position 3, weight 4
constexpr uint16_t kHerb = 44151;   // a resource of category 1 (kind 20, weight 10)
constexpr uint16_t kOre = 44001;    // category 2
constexpr uint16_t kLarge = 58413;  // the child's capacity items (kind 20)
constexpr uint16_t kSmall = 58415;
constexpr uint16_t kLongName = 11005;  // a name of 20 double-byte characters
constexpr uint16_t kPotion = 31004;    // twice in the pick-up table
constexpr uint16_t kUnlisted = 11009;  // in no pick-up table row
// Carried items of this kind lie on the third page, CarriedPages[2]; the sword, which has no kind
// set, lies on CarriedPages[0].
constexpr uint8_t kThirdPageKind = 20;

// Answers from the item table the fixture fills, so an item's kind here is the one given to
// items.Add.
class ChildItemKinds : public TNullItemServices {
 public:
  uint8_t ItemKind(uint16_t item) override { return ItemKindOfRecord(ItemRecordOfNumber(item)); }
};

// Passes just the two bag readers on to the own role's real services, so the put-on window lists
// what role.AddItem placed there.
class ChildBagView : public TNullActorServices {
 public:
  int32_t BagSlotCount(int32_t bag) override { return bags.BagSlotCount(bag); }
  TBagSlotView BagSlotAt(int32_t bag, int32_t index) override { return bags.BagSlotAt(bag, index); }
  TOwnRoleServices bags;
};

// Keeps the filter switches in a map, where an index that was never written reads as 0, and counts
// the requests to rebuild the discard list.
class FilterSettings : public TNullShellServices {
 public:
  uint8_t ResourceFilterSwitch(int32_t index) override { return switches[index]; }
  void SetResourceFilterSwitch(int32_t index, uint8_t value) override { switches[index] = value; }
  void RebuildDiscardList() override { ++rebuilt; }
  std::map<int32_t, uint8_t> switches;
  int32_t rebuilt = 0;
};

// The companion service with the scene's home city of the children's trips.
class TripCompanions : public TCompanionLive {
 public:
  // A test sets home directly to choose the city. While it is 0 no home is chosen, and
  // ChooseHomeScene makes it 1000.
  uint16_t ChildHomeCity() override { return home; }
  void ChooseHomeScene() override { home = 1000; }
  uint16_t home = 0;
};

// Sets up the items, one route and one child for each test. The constructor's body runs after the
// members below are built, so the services are already in their globals when the routes and the
// child are loaded.
class ChildMenuTest : public ServerListTest {
 protected:
  ChildMenuTest() {
    items.Add({.id = kSword, .weight = 4, .equipSlot = 3, .name = GB("短剑")});
    items.Add({.id = 11002, .weight = 1, .equipSlot = 6, .name = GB("头巾")});
    items.Add({.id = kHerb, .kind = kThirdPageKind, .weight = 10, .name = GB("木材")});
    items.Add({.id = kOre, .kind = kThirdPageKind, .weight = 10, .name = GB("铁矿")});
    items.Add({.id = kLarge, .kind = kThirdPageKind, .name = GB("大背包")});
    items.Add({.id = kSmall, .kind = kThirdPageKind, .name = GB("小背包")});
    items.Add({.id = kLongName, .weight = 1, .name = GB("一二三四五六七八九十一二三四五六七八九十")});
    items.Add({.id = kPotion, .kind = kThirdPageKind, .name = GB("金创药")});
    items.Add({.id = kUnlisted, .kind = kThirdPageKind, .name = GB("干粮")});
    role.Strength = 100;
    role.Constitution = 100;
    const std::string line = ChildLineFixture({[] {
      RouteFixture road = StraightRoute();
      // The selling trip looks for its route under this code; the test there starts from home
      // 9804, which is taken as 7000.
      road.mapCode = 7000;
      road.routeNumber = 3;
      return road;
    }()});
    routes.LoadRoutes(std::vector<uint8_t>(line.begin(), line.end()));
    LoadChild({});
  }
  // Closes a window that a test left open while the services it uses still exist, empties the
  // window queues and puts the shared clock back.
  ~ChildMenuTest() override {
    if (Dox_ChildMenu != nullptr) Dox_ChildMenu->Close();
    manager.FlushQueues();
    FrameTick = savedTick_;
  }
  // Takes the record by value because it overwrites the id and fills in a missing name. The id is
  // the same for every load, whatever the caller sets.
  void LoadChild(OwnChildRecordFixture record) {
    record.childId = 30000000;
    if (record.name.empty()) record.name = "Bao";
    children.LoadOwnChild(OwnChildRecordPayload(record));
  }
  // If a window is already open, OpenChildMenu leaves it in place and this returns that one,
  // whatever its kind.
  TDox_ChildMenu& Open(uint8_t kind) {
    OpenChildMenu(kind);
    EXPECT_NE(Dox_ChildMenu, nullptr);
    return *Dox_ChildMenu;
  }
  // The right-click of the grid's cell showing slot `index` of its current tab.
  static void RightClick(TDox_Grid& grid, int32_t index) {
    // An index past the tab's slots throws here instead of clicking on nothing.
    const GridSlot& slot = grid.CurrentTabSlots().slots.at(static_cast<size_t>(index));
    grid.OnCellRightClick(slot.itemId, slot.secondValue, slot.grade, slot.inUse, index, 0);
  }
  // Reads the first tab only and leaves out empty slots, whose item id is 0; the order is that of
  // the slots.
  static std::vector<uint16_t> Listed(const TDox_Grid& grid) {
    std::vector<uint16_t> listed;
    for (const GridSlot& slot : grid.tabs.at(0).slots)
      if (slot.itemId != 0) listed.push_back(uint16_t{slot.itemId});
    return listed;
  }
  // Adds the pieces one by one, so a count of 3 is three carried items and not a stack of 3.
  void Carry(uint16_t item, int32_t count, uint8_t grade = 0) {
    for (int32_t i = 0; i < count; ++i) children.AddCarriedItem(item, 0, grade);
  }
  // Gives an empty string when no notice came, since back() may not be called on an empty list.
  std::string Last() const { return notices.texts.empty() ? std::string() : notices.texts.back(); }

  ItemTableFixture items;
  TChild_Route routes;
  TDox_ChildManager children;
  ChildItemKinds kinds;
  ChildBagView bagView;
  FilterSettings settings;
  TripCompanions companions;
  uint32_t savedTick_ = FrameTick;
  // The globals are declared after the objects they point to. Members are destroyed in reverse
  // order, so each global is restored before its object goes.
  ScopedGlobal<TChild_Route> routeSlot{Child_Route, &routes};
  ScopedGlobal<TDox_ChildManager> childSlot{Dox_ChildManager, &children};
  ScopedGlobal<TCompanionServices> companionSlot{CompanionServices, &companions};
  ScopedGlobal<TItemServices> kindSlot{ItemServices, &kinds};
  ScopedGlobal<TActorServices> bagSlot{ActorServices, &bagView};
  ScopedGlobal<TShellServices> settingsSlot{ShellServices, &settings};
};

TEST(ChildMenuRules, SlotsLandOnTheirCellsAndPortraitsFollowTheLooksByte) {
  // Values 4 and 5 share cell 4, which moves the later ones down by one: 8 lands in cell 7. From 9
  // on there is no cell, and the answer is -1.
  const int32_t cells[] = {0, 1, 2, 3, 4, 4, 5, 6, 7, -1};
  for (uint8_t v = 0; v < 10; ++v) EXPECT_EQ(ChildEquipCellOfSlot(v), cells[v]) << "slot " << v + 1;
  EXPECT_EQ(ChildEquipCellOfSlot(255), -1);
  // Up to 127 the whole number follows "hbd10". Above that the prefix is "hgd10" and the number
  // starts again from 1, so 130 gives 130 - 127 = 3.
  EXPECT_EQ(ChildPortraitName(130), "hgd103");
  EXPECT_EQ(ChildPortraitName(5), "hbd105");
  EXPECT_EQ(ChildPortraitName(127), "hbd10127");
}

TEST_F(ChildMenuTest, TheStatusWindowShowsSexGuardianAndTheCarriedWeightAgainstTheCapacity) {
  struct Case {
    const char* name;
    uint16_t capacityItem;
    uint8_t capacityGrade;
    uint32_t guardian;
    const char* weight;
    std::string guardianName;
  };
  // Without a pack the child bears 50. The large pack brings this to 300 and the small one to 200,
  // but only at grade 200. Guardian 7 is the mother's id, 8 the father's, and 9 is neither, so no
  // name shows.
  const Case cases[] = {
      {"large pack", kLarge, 200, 7, "120/300", GB("母亲")},
      {"small pack", kSmall, 200, 8, "120/200", GB("父亲")},
      {"a pack of another grade counts not", kLarge, 1, 9, "120/50", ""},
      {"no pack", 0, 0, 0, "120/50", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same child serves all the cases, so a pack from the case before would still count.
    children.ClearCarriedItems();
    LoadChild({.motherId = 7,
               .fatherId = 8,
               .guardianId = c.guardian,
               .model = 130,
               .fatherName = GB("父亲"),
               .motherName = GB("母亲")});
    // Twelve herbs of weight 10 make the 120 in each expected text.
    Carry(kHerb, 12);
    if (c.capacityItem != 0) Carry(c.capacityItem, 1, c.capacityGrade);
    TDox_ChildMenu& menu = Open(kChildMenuStatus);
    EXPECT_EQ(menu.weightText, c.weight);
    EXPECT_EQ(menu.guardianName, c.guardianName);
    EXPECT_EQ(menu.sexWord, GB("女"));
    // Without this the next Open would hand back the window of this case.
    menu.Close();
  }
  OpenChildMenu(kChildMenuStatus);
  OpenChildMenu(kChildMenuEquipment);
  EXPECT_EQ(ChildMenuKind(), kChildMenuStatus) << "one window at a time";
}

TEST_F(ChildMenuTest, EquipmentRequestsWaitHalfASecondAndTheServersResultsFillTheCells) {
  FrameTick = 10000;
  Carry(kSword, 2);
  TDox_ChildMenu& menu = Open(kChildMenuEquipment);
  // The request holds the item id low byte first, F9 2A for 11001, and ends with the equip
  // position 3 from the item table.
  RightClick(*menu.leftGrid, 0);
  EXPECT_EQ(SentHex(), "A4 0A F9 2A 00 00 00 03");
  EXPECT_EQ(int{children.CarriedPages[0][0].state}, 18) << "waiting to be worn";
  // The second sword is clicked because the first is already waiting. The request at 10000 blocks
  // those at 10000 and 10499, and the one at 10500 goes out.
  RightClick(*menu.leftGrid, 1);
  FrameTick += 499;
  RightClick(*menu.leftGrid, 1);
  EXPECT_EQ(SentHex(), "") << "within 500 ms nothing goes out";
  FrameTick += 1;
  RightClick(*menu.leftGrid, 1);
  EXPECT_EQ(SentHex(), "A4 0A F9 2A 00 00 00 03");

  // Server slot 6 and slot 5 both show in the cell captioned 6; the piece there goes back to the grid.
  companions.ChildMenuShowEquipped(5, kSword, 0, 0);
  TDox_Grid& cell = *menu.equipCells[4];
  EXPECT_EQ(cell.caption, "6");
  EXPECT_EQ(int{cell.tabs[0].slots[0].itemId}, kSword);
  // The numbers passed here count from 0, so 4 is slot 5. It shares its cell with slot 6, and the
  // hat pushes the sword out.
  companions.ChildMenuShowEquipped(4, 11002, 0, 0);
  EXPECT_EQ(int{cell.tabs[0].slots[0].itemId}, 11002);
  EXPECT_EQ(Listed(*menu.leftGrid).size(), 2u) << "the sword came back";
  companions.ChildMenuShowUnequipped(4);
  EXPECT_EQ(int{cell.tabs[0].slots[0].itemId}, 0);
  // Slot numbers beyond 9 name no cell.
  companions.ChildMenuShowEquipped(9, kSword, 0, 0);
  companions.ChildMenuShowUnequipped(9);
  // Cell 4 was emptied just before, so a piece in any cell now could only come from the two calls
  // with 9.
  for (TDox_Grid* each : menu.equipCells) EXPECT_EQ(int{each->tabs[0].slots[0].itemId}, 0);
}

TEST_F(ChildMenuTest, UnequippingAsksForRoomAndLoadOnTheChild) {
  FrameTick = 20000;
  TDox_ChildMenu& menu = Open(kChildMenuEquipment);
  // The sword weighs 4, so taking it off would bring the load to 54.
  Carry(kHerb, 5);  // weight 50 of 50
  menu.UnequipFromCell(kSword, 0, 0);
  EXPECT_EQ(Last(), GB("负重不足"));
  children.ClearCarriedItems();
  Carry(kLarge, 1, 200);
  // Here both limits are passed, which shows that the load is checked before the room.
  Carry(kLongName, 308);  // 309 items, weight 308 of 300 ... the load test comes first
  menu.UnequipFromCell(kSword, 0, 0);
  EXPECT_EQ(Last(), GB("负重不足"));
  children.ClearCarriedItems();
  Carry(kLarge, 1, 200);
  // Potions weigh nothing, so the load test passes and the room test alone can refuse.
  Carry(kPotion, 308);  // weightless: 309 items of 308
  menu.UnequipFromCell(kSword, 0, 0);
  EXPECT_EQ(Last(), GB("空间不足"));
  EXPECT_EQ(SentHex(), "");
  // With nothing carried the same call goes out, so the silence above came from the two guards.
  children.ClearCarriedItems();
  menu.UnequipFromCell(kSword, 0, 0);
  EXPECT_EQ(SentHex(), "A4 0B F9 2A 00 00 00 03");
}

TEST_F(ChildMenuTest, PuttingItemsOnTheChildAsksForACountOnlyWhenSeveralLieInTheBags) {
  role.AddItem(kSword, 0, 0, 0);
  for (int32_t i = 0; i < 3; ++i) role.AddItem(kLongName, 0, 0, 0);
  TDox_ChildMenu& menu = Open(kChildMenuPutOn);
  RightClick(*menu.leftGrid, 0);
  EXPECT_EQ(Listed(*menu.rightGrid), std::vector<uint16_t>{kSword}) << "one piece moves at once";
  RightClick(*menu.leftGrid, 1);
  // The item's name appears in the prompt in full, all 40 bytes of it.
  const std::string lead = GB("请输入要存放於小孩身上「") + GB("一二三四五六七八九十一二三四五六七八九十") +
                           GB("」") + GB("物品的数量");
  EXPECT_EQ(input.text, lead + "(1..3)");
  Type("1");
  EXPECT_EQ(Listed(*menu.rightGrid), (std::vector<uint16_t>{kSword, kLongName}));
  RightClick(*menu.leftGrid, 2);
  EXPECT_EQ(input.text, lead + "(1..2)") << "one of them is listed already";
  // The range is 1 to 2 by now, so 0 and 3 lie just outside it, and x is no number at all.
  for (const char* typed : {"0", "3", "x"}) {
    notices.texts.clear();
    Type(typed);
    EXPECT_EQ(Last(), GB("请输入正确数量")) << typed;
    // A wrong count ends the prompt, so the click opens it again. The last one is left open for
    // the cancel below.
    RightClick(*menu.leftGrid, 2);
  }
  Type("2", false);
  EXPECT_EQ(Listed(*menu.rightGrid).size(), 2u) << "a cancelled count moves nothing";
  menu.okButton->onClick(menu.okButton, 0);
  // Each item takes five bytes, its id first: F9 2A is the sword 11001 and FD 2A the long-named
  // 11005.
  EXPECT_EQ(SentHex(), "A4 08 F9 2A 00 00 00 FD 2A 00 00 00");
  EXPECT_EQ(Dox_ChildMenu, nullptr);
}

TEST_F(ChildMenuTest, TakingACapacityItemOffNeedsTheRestToFit) {
  struct Case {
    const char* name;
    uint16_t taken;
    int32_t herbs;  // 10 each
    bool withSmall;
    bool leaves;
  };
  // The packs weigh nothing in this table, so the load is ten times the herbs. With the small pack
  // staying behind, 150 passes and 160 does not; with no pack left, 50 passes and 60 does not. The
  // last row shows that the small pack is guarded in the same way.
  const Case cases[] = {
      {"160 with the small pack", kLarge, 16, true, false},
      {"150 with the small pack", kLarge, 15, true, true},
      {"60 without the small pack", kLarge, 6, false, false},
      {"50 without the small pack", kLarge, 5, false, true},
      {"the small pack at 60 without the large", kSmall, 6, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    children.ClearCarriedItems();
    notices.texts.clear();
    Carry(c.taken, 1, 200);
    if (c.withSmall) Carry(kSmall, 1, 200);
    Carry(kHerb, c.herbs);
    TDox_ChildMenu& menu = Open(kChildMenuTakeOff);
    menu.PickForTransfer(c.taken, 0, 200, 2, 0);
    // One comparison covers both outcomes: the pack is listed on the right exactly when it may
    // leave. The next line expects a notice exactly when it may not.
    EXPECT_EQ(Listed(*menu.rightGrid) == std::vector<uint16_t>{c.taken}, c.leaves);
    EXPECT_EQ(notices.texts.empty(), c.leaves);
    menu.Close();
  }
}

TEST_F(ChildMenuTest, TheReturnPromptsAskWithTheOtherKindsWords) {
  Carry(kLongName, 3);
  TDox_ChildMenu& takeOff = Open(kChildMenuTakeOff);
  takeOff.PickForTransfer(kLongName, 0, 0, 0, 0);
  EXPECT_EQ(input.text.substr(0, GB("请输入要取出「").size()), GB("请输入要取出「"));
  Type("3");
  ASSERT_EQ(Listed(*takeOff.rightGrid).size(), 3u);
  // A click in the right grid sends items back. In the take-off window that means back onto the
  // child, so the prompt uses the put-on words.
  RightClick(*takeOff.rightGrid, 0);
  EXPECT_EQ(input.text.substr(0, GB("请输入要存放於小孩身上「").size()), GB("请输入要存放於小孩身上「"));
  Type("2");
  EXPECT_EQ(Listed(*takeOff.rightGrid).size(), 1u);
  takeOff.Close();

  for (int32_t i = 0; i < 2; ++i) role.AddItem(kLongName, 0, 0, 0);
  TDox_ChildMenu& putOn = Open(kChildMenuPutOn);
  putOn.PickForTransfer(kLongName, 0, 0, 0, 0);
  Type("2");
  ASSERT_EQ(Listed(*putOn.rightGrid).size(), 2u);
  RightClick(*putOn.rightGrid, 0);
  // The upper bound is the two pieces listed on the right, since only those can go back.
  EXPECT_EQ(input.text, GB("请输入要取出「") + GB("一二三四五六七八九十一二三四五六七八九十") + GB("」") +
                            GB("物品的数量") + "(1..2)");
}

TEST_F(ChildMenuTest, TheListBarsOfTheItemWindowsStopTheirThumbAt240) {
  for (uint8_t kind : {kChildMenuSellingTrip, kChildMenuPutOn, kChildMenuTakeOff}) {
    TDox_ChildMenu& menu = Open(kind);
    ASSERT_NE(menu.rightGrid->scrollBar, nullptr);
    // The kind is widened for the message because a uint8_t would print as a character.
    EXPECT_EQ(menu.rightGrid->scrollBar->thumb->maxPosition, 240) << int32_t{kind};
    EXPECT_EQ(menu.rightGrid->scrollBar->highlightPicture, FindInterfacePictureId("vscrBG1"))
        << int32_t{kind};
    menu.Close();
  }
}

TEST_F(ChildMenuTest, ASellingTripGoesOutWithTheFirstRouteCodeOfTheHomeCity) {
  companions.home = 9804;  // taken as 7000
  Carry(kHerb, 2);
  TDox_ChildMenu& menu = Open(kChildMenuSellingTrip);
  // The tab has to be chosen before the offer, because the herb is on the third page.
  menu.leftGrid->tag = 2;  // the third tab, where the resources lie
  menu.OfferForSale(kHerb, 0, 0, 0);
  menu.okButton->onClick(menu.okButton, 0);
  // DB 02 is the route code 731, low byte first, the first of the three leg codes checked below.
  // 77 AC is the herb 44151.
  EXPECT_EQ(SentHex(), "A4 0F DB 02 01 77 AC 00 00 00");
  EXPECT_EQ(int{children.CarriedPages[2][0].state}, 16) << "offered for sale";
  EXPECT_EQ(children.LegCodes, (std::array<uint16_t, 3>{731, 811, 861}));
  EXPECT_EQ(children.OwnChild->Route.record.routeNumber, 3);
  EXPECT_EQ(Dox_ChildMenu, nullptr);

  // The OK above left Dox_ChildMenu null. This still works because the called expression, with
  // Open in it, is evaluated before the argument that reads Dox_ChildMenu, a rule since C++17.
  Open(kChildMenuSellingTrip).okButton->onClick(Dox_ChildMenu->okButton, 0);
  EXPECT_EQ(SentHex(), "") << "no goods: nothing sent, the window closes";
  EXPECT_EQ(Dox_ChildMenu, nullptr);
}

TEST_F(ChildMenuTest, KeptResourcesStartFromTheChildAndHoldAtMostTenMarks) {
  children.OwnRecord.FirstSettings = {kHerb, kOre};
  TDox_ChildMenu& menu = Open(kChildMenuKeptResources);
  EXPECT_EQ(menu.markedCount, 2);
  EXPECT_EQ(menu.marks[0][0], 1);
  EXPECT_EQ(menu.marks[1][0], 1);
  // Categories count from 1 and marks from 0, so category 3 is marks[2]. Two marks exist already;
  // rows 0 to 7 bring them to ten, and row 8 is refused.
  menu.SelectCategory(3);
  for (int32_t row = 0; row < 9; ++row) menu.ToggleRow(row);
  EXPECT_EQ(menu.markedCount, 10);
  EXPECT_EQ(Last(), GB("最多只能设定10项")) << "the eleventh mark";
  EXPECT_EQ(menu.marks[2][8], 0);
  menu.SelectCategory(2);
  menu.ClearCategory();
  EXPECT_EQ(menu.markedCount, 9) << "only the mark of category 2 goes";
  menu.okButton->onClick(menu.okButton, 0);
  // The message has ten places of two bytes. Nine ids fill it from the front, the herb 77 AC
  // first, and the last place stays 00 00.
  EXPECT_EQ(SentHex(), "A4 19 02 | A4 12 77 AC AE AC AF AC B0 AC B1 AC B2 AC B4 AC B5 AC B6 AC 00 00");
  EXPECT_EQ(children.OwnRecord.FirstSettings[0], kHerb);

  Open(kChildMenuKeptResources).ClearCategory();
  Dox_ChildMenu->SelectCategory(1);
  Dox_ChildMenu->ClearCategory();
  Dox_ChildMenu->SelectCategory(3);
  Dox_ChildMenu->ClearCategory();
  Dox_ChildMenu->okButton->onClick(Dox_ChildMenu->okButton, 0);
  EXPECT_EQ(SentHex(), "A4 19 02 | A4 12 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")
      << "no marks: twenty zero bytes";
}

TEST_F(ChildMenuTest, PickUpsShowAnUnlistedKeptItemFirstAndKeepTwinRowsApart) {
  children.OwnRecord.SecondSettings = {kUnlisted};
  TDox_ChildMenu& menu = Open(kChildMenuPickups);
  // The unlisted item is put in front of the table's own rows, which makes 91 of them.
  ASSERT_EQ(menu.ids[0].size(), 91u);
  EXPECT_EQ(menu.ids[0][0], kUnlisted);
  EXPECT_EQ(menu.marks[0][0], 1);
  EXPECT_EQ(menu.names[0], GB("干粮"));
  const std::vector<uint16_t>& ids = menu.ids[0];
  const auto first = std::find(ids.begin(), ids.end(), kPotion) - ids.begin();
  // The search goes on behind the first potion. If there were no second one the result would be
  // 91, which the next check stops.
  const auto second = std::find(ids.begin() + first + 1, ids.end(), kPotion) - ids.begin();
  ASSERT_LT(second, 91);
  // The marks are set directly, without ToggleRow, so markedCount does not follow. The ids sent
  // below come from the marks.
  menu.marks[0][static_cast<size_t>(first)] = 1;
  EXPECT_EQ(menu.marks[0][static_cast<size_t>(second)], 0) << "two separate rows";
  menu.marks[0][static_cast<size_t>(second)] = 1;
  menu.okButton->onClick(menu.okButton, 0);
  // 01 2B is the unlisted 11009 and 1C 79 the potion 31004, once for each of its rows.
  EXPECT_EQ(SentHex(), "A4 1A 02 | A4 13 01 2B 1C 79 1C 79 00 00 00 00 00 00 00 00 00 00 00 00 00 00")
      << "the twin id goes out twice";
}

TEST_F(ChildMenuTest, TheResourceFilterKeepsItsUnshownEntriesThroughOk) {
  settings.switches[0] = 1;    // category 1, first shown entry
  settings.switches[73] = 1;   // 61724, unshown
  settings.switches[143] = 1;  // 36041, unshown
  TDox_ChildMenu& menu = Open(kChildMenuResourceFilter);
  EXPECT_EQ(menu.names.size(), 7u) << "only the shown entries are named";
  EXPECT_EQ(menu.marks[0][0], 1);
  // Row 0 goes off and row 1 on, so OK has to write both a cleared and a set switch.
  menu.ToggleRow(0);
  menu.ToggleRow(1);
  menu.okButton->onClick(menu.okButton, 0);
  EXPECT_EQ(settings.switches[0], 0);
  EXPECT_EQ(settings.switches[1], 1);
  // These two have no row in the window, so they must come through OK with the value they had when
  // it opened.
  EXPECT_EQ(settings.switches[73], 1);
  EXPECT_EQ(settings.switches[143], 1);
  EXPECT_EQ(settings.switches[74], 0);
  EXPECT_EQ(settings.rebuilt, 1);
  EXPECT_EQ(Last(), GB("设定技能要保留的资源 完成"));
  EXPECT_EQ(SentHex(), "") << "the filter stays with the character";
}

TEST(ChildViewRecords, OnlyWholeRecordsAreReadAndNamesStayInTheirField) {
  const std::string body =
      ChildViewPayload({{.number = 3,
                         .guardian = 1,
                         .sex = 2,
                         .stage = 5,
                         .birthday = 2880,
                         .name = "kid",
                         .fatherIntimacy = 16},
                        {.number = 4, .name = GB("一二三四五六七八"), .nameLength = 200}});
  // The second record claims a name of 200 bytes, while its eight double-byte characters fill the
  // field at 16.
  const std::vector<TChildViewRecord> records = ReadChildViewRecords(body);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].number, 3);
  EXPECT_EQ(records[0].birthday, 2880);
  EXPECT_EQ(records[0].name, "kid");
  EXPECT_EQ(records[0].fatherIntimacy, 16);
  EXPECT_EQ(records[1].name, GB("一二三四五六七八")) << "a length of 200 reads as the 16-byte field";
  // One byte short is enough to lose the last record, and the whole one before it is still read.
  EXPECT_EQ(ReadChildViewRecords(body.substr(0, body.size() - 1)).size(), 1u) << "a cut record is dropped";
  // The builder is given 255 for a single record, and below 9 for two. The readers return only as
  // many records as the bytes hold.
  EXPECT_EQ(ReadChildViewRecords(ChildViewPayload({{.number = 3}}, 255)).size(), 1u);
  EXPECT_TRUE(ReadChildViewRecords("").empty());

  const std::string visits = VisitTimesPayload({{.number = 3, .father = 45000.5}, {.number = 4}}, 9);
  const std::vector<TChildVisitTimes> times = ReadChildVisitTimes(visits);
  ASSERT_EQ(times.size(), 2u);
  // 45000.5 has an exact binary form, so the doubles can be compared with plain equality.
  EXPECT_EQ(times[0].fatherVisit, 45000.5);
  // Thirty bytes end inside the second entry, so only the first is returned.
  EXPECT_EQ(ReadChildVisitTimes(visits.substr(0, 30)).size(), 1u);
}

}  // namespace

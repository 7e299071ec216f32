// The child purchase, skill and setting lists: the purchase rows and their amounts within the child's
// capacity, the order with the home city's roads, an answer that comes after another list opened, the
// work pointer of the skills, and the bytes each setting sends.
#include "features/lists/child_lists.h"

#include <memory>

#include "actors/children/child_route.h"
#include "common/format.h"
#include "features/lists/server_list_fixture.h"
#include "services/companion_services.h"
#include "services/growth_services.h"
#include "services/item_services.h"
#include "services/shell_services.h"
#include "support/child_route_writer.h"
#include "support/item_table_fixture.h"
#include "support/null_companion_services.h"
#include "support/null_growth_services.h"
#include "support/null_item_services.h"
#include "support/null_shell_services.h"
#include "ui/buttons.h"
#include "ui/cursor.h"

namespace {

// Drives the child lists through row choices, typed amounts and the OK and Cancel buttons, with a
// fixed shop of three items and one stored road. The child stub plays both sides: its fields
// supply load, slots, home and work state, and its setters record what the lists hand back. An
// amount always takes two steps, a row choice that asks and a typed answer, and the list can
// change in between. What reaches the server is read from the queue with SentHex, which empties
// it.
class ChildShell : public TNullShellServices {
 public:
  std::vector<uint16_t> ChildShopItems() override { return {11001, 11002, 11003}; }
};

class ChildManager : public TNullCompanionServices {
 public:
  bool OwnChildPresent() override { return present; }
  uint8_t OwnChildWorkState() override { return workState; }
  int32_t CountCarriedItem(uint16_t item, uint8_t grade) override {
    // The capacity item counts only when asked for with grade 200; a query with another grade
    // finds nothing.
    return grade == 200 && item == capacityItem ? 1 : 0;
  }
  int32_t CarriedWeight() override { return weight; }
  int32_t CountCarriedItems() override { return slots; }
  uint16_t ChildHomeCity() override { return home; }
  // Stands in for the choice of a home: afterwards ChildHomeCity answers 1000.
  void ChooseHomeScene() override { home = 1000; }
  void SetOwnChildRoute(uint16_t first, uint16_t second, uint16_t third, const std::string& route) override {
    routeCodes = {first, second, third};
    this->route = route;
  }
  void SetPendingWorkSkill(uint8_t code) override { pendingSkill = code; }
  void SetChildRefillMinimum(int32_t minimum) override { refill = minimum; }
  void OpenChildMenuInfo(int32_t mode) override { menuMode = mode; }

  bool present = true;
  uint8_t workState = 0;
  uint16_t capacityItem = 0;
  int32_t weight = 0, slots = 0;
  uint16_t home = 9804;
  std::vector<uint16_t> routeCodes;
  std::string route;
  int32_t pendingSkill = 0, refill = 0, menuMode = 0;
};

class TooltipRecorder : public TNullItemServices {
 public:
  void ShowItemTooltip(uint16_t item, uint16_t word, uint8_t byte, int32_t x, int32_t y,
                       int32_t price) override {
    calls.push_back(
        Format("tooltip %u %u %u %d %d %d", unsigned{item}, unsigned{word}, unsigned{byte}, x, y, price));
  }
  std::vector<std::string> calls;
};

class SafeBox : public TNullGrowthServices {
 public:
  bool HasSafeBox() override { return owned; }
  bool owned = false;
};

// Builds the expected row: the name padded to 20 bytes, then the amount right-aligned in 10. The
// name must not exceed 20 bytes, because the unsigned subtraction would wrap round; a longer one
// is passed already cut.
std::string Row(const std::string& name, int32_t amount) {
  return name + std::string(20 - name.size(), ' ') + Format("%10d", amount);
}

class ChildListsTest : public ServerListTest {
 protected:
  ChildListsTest() {
    // The weights 2, 1 and 0 let a case run into the weight limit or the piece limit separately:
    // the third item can only fail on pieces.
    items.Add({.id = 11001, .maxUses = 1, .weight = 2, .name = GB("短剑")});
    items.Add({.id = 11002, .weight = 1, .name = GB("一二三四五六七八九十甲")});  // 22 bytes
    items.Add({.id = 11003, .weight = 0, .name = "Rope"});
    RouteFixture road = StraightRoute();
    road.mapCode = 7000;
    road.routeNumber = 3;
    // The road goes through the byte form that LoadRoutes reads, so the tests also cover its
    // loading.
    std::string bytes = ChildLineFixture({road});
    routes.LoadRoutes(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  }
  void Purchase() {
    ShowServerChoiceList(255, 111, "");
    // A failed assertion here leaves just this helper, not the test that called it.
    ASSERT_TRUE(list.Showing);
  }
  // The amount asked for the row and typed.
  void SetAmount(int32_t row, const std::string& typed) {
    // The choice opens the number question and Type answers it; the list must already be showing.
    Choose(row);
    Type(typed);
  }

  ItemTableFixture items;
  TChild_Route routes;
  ChildShell shell;
  ChildManager child;
  SafeBox safeBox;
  Tqo_Cursor cursor;
  ScopedGlobal<TChild_Route> routeSlot{Child_Route, &routes};
  ScopedGlobal<TShellServices> shellSlot{ShellServices, &shell};
  ScopedGlobal<TCompanionServices> childSlot{CompanionServices, &child};
  ScopedGlobal<TGrowthServices> growthSlot{GrowthServices, &safeBox};
  ScopedGlobal<Tqo_Cursor> cursorSlot{qo_Cursor, &cursor};
  TooltipRecorder tooltips;
  ScopedGlobal<TItemServices> tooltipSlot{ItemServices, &tooltips};
};

TEST_F(ChildListsTest, ThePurchaseListHoldsTheShopItemsWithAmountZero) {
  child.weight = 7;
  child.slots = 3;
  Purchase();
  EXPECT_EQ(list.Title, GB("购买物品"));
  // The second name has 11 characters of two bytes. Cut to 20 bytes it keeps 10 whole characters,
  // with no half of the next one.
  EXPECT_EQ(Rows(), (std::vector<std::string>{Row(GB("短剑"), 0), Row(GB("一二三四五六七八九十"), 0),
                                              Row("Rope", 0)}))
      << "a name past 20 bytes is cut at a character";
  EXPECT_EQ(list.DataList1, (std::vector<int32_t>{11001, 11002, 11003}));
  EXPECT_EQ(list.DataStrings[0], "11001@0@1");
  // Value1 and Value2 take the weight and the slots already carried as the list opens, and amounts
  // are checked on top of them.
  EXPECT_EQ(list.Value1, 7);
  EXPECT_EQ(list.Value2, 3);
  // The list must survive a row choice, as amounts for several rows are gathered before OK.
  EXPECT_FALSE(list.CloseOnChoose);
  EXPECT_TRUE(list.OkButton->visible && list.CancelButton->visible);
  // The hover is the storehouse's row tooltip: the row's data string, no shop price.
  list.OnHover(0);
  // The data string 11001@0@1 supplies the first three numbers, and -1 stands where a price would
  // be.
  EXPECT_EQ(tooltips.calls, std::vector<std::string>{"tooltip 11001 0 1 210 80 -1"});
}

TEST_F(ChildListsTest, AmountsStayWithinTheChildsCapacity) {
  struct Case {
    const char* name;
    uint16_t capacityItem;
    int32_t carriedWeight, carriedSlots;
    int32_t row;
    std::string typed;
    std::string notice;  // empty: the amount is written
  };
  // One limit holds for both pieces and weight: 50, or 200 or 300 with a bag. 25 pieces of weight
  // 2 make exactly 50 and fit; with 1 already carried they make 51 and do not. A row above the
  // limit by itself gets the first notice, as does an empty answer; a total above it gets the
  // second.
  const Case cases[] = {
      {"above the plain 50", 0, 0, 0, 3, "51", GB("数量过多")},
      {"nothing typed", 0, 0, 0, 3, "", GB("数量过多")},
      {"50 pieces of weight 2", 0, 0, 0, 1, "50", GB("空间或负重不足")},
      {"25 pieces of weight 2", 0, 0, 0, 1, "25", ""},
      {"the weight carried counts", 0, 1, 0, 1, "25", GB("空间或负重不足")},
      {"the slots taken count", 0, 0, 1, 3, "50", GB("空间或负重不足")},
      {"50 pieces of weight 0", 0, 0, 0, 3, "50", ""},
      {"the bag of 200", 58415, 0, 0, 3, "200", ""},
      {"the bag of 200 and 201", 58415, 0, 0, 3, "201", GB("数量过多")},
      {"the bag of 300", 58413, 0, 0, 1, "150", ""},
  };
  for (const Case& c : cases) {
    // The load has to be set before the list opens, because the opening reads it.
    child.capacityItem = c.capacityItem;
    child.weight = c.carriedWeight;
    child.slots = c.carriedSlots;
    notices.texts.clear();
    Purchase();
    Choose(c.row);
    // Hover highlighting is off while the number is being asked and comes back after a refusal
    // too.
    EXPECT_FALSE(list.HighlightHover) << c.name;
    Type(c.typed);
    EXPECT_EQ(notices.texts,
              c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice})
        << c.name;
    // A refused amount leaves the row at 0. The typed text is converted only for accepted cases,
    // so the empty one never reaches stoi, which would throw.
    EXPECT_EQ(PurchaseRowAmount(list.Lines[static_cast<size_t>(c.row - 1)]),
              c.notice.empty() ? std::stoi(c.typed) : 0)
        << c.name;
    EXPECT_TRUE(list.HighlightHover) << c.name;
    EXPECT_EQ(manager.modalWindow, &list) << c.name;
    list.CloseList();
  }
}

TEST_F(ChildListsTest, OtherRowsCountWithTheirCurrentAmounts) {
  Purchase();
  SetAmount(3, "30");
  // The old amount is left out of the sum: 30 and 40 together would be 70 and break the limit of
  // 50.
  SetAmount(3, "40");  // replaces the row's 30
  SetAmount(1, "5");
  EXPECT_TRUE(notices.texts.empty());
  SetAmount(2, "1");  // 40 + 5 + 1 pieces, weight 10 + 1: fits
  // The weight would be 10 + 6 = 16, well within 50, so it is the count of 51 pieces that refuses
  // this.
  SetAmount(2, "6");  // 40 + 5 + 6 pieces: one too many
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("空间或负重不足")});
  // The refusal keeps the amount accepted before it, 1, rather than clearing the row.
  EXPECT_EQ(PurchaseRowAmount(list.Lines[1]), 1);
}

TEST_F(ChildListsTest, TheOrderGoesWithTheHomeCityAndItsRoads) {
  Purchase();
  SetAmount(1, "5");
  SetAmount(3, "12");
  // Row 2 still has amount 0 and is left out: the byte after the city, 02, counts only the rows
  // that follow.
  list.OkButton->onClick(list.OkButton, 0);
  // Home 9804 is sent as 7000; rows 1 and 3 in order: (11001, 5), (11003, 12).
  EXPECT_EQ(SentHex(), "A4 0E 58 1B 02 F9 2A 05 00 FB 2A 0C 00");
  EXPECT_EQ(child.routeCodes, (std::vector<uint16_t>{731, 811, 861}));
  // Must stop the test on a wrong size, since index 86 is read below.
  ASSERT_EQ(child.route.size(), 87u);
  EXPECT_EQ(static_cast<uint8_t>(child.route[0]), 3) << "route 3 of map 7000";
  EXPECT_EQ(static_cast<uint8_t>(child.route[86]), 1) << "forward";
  EXPECT_FALSE(list.Showing);

  // With home 0 the order has a home chosen first and then uses the new value, 1000, which is E8
  // 03 in the bytes.
  child.home = 0;  // chosen now: 1000
  Purchase();
  SetAmount(2, "1");
  list.OkButton->onClick(list.OkButton, 0);
  // 01 is the number of rows, FA 2A is item 11002 and 01 00 its amount.
  EXPECT_EQ(SentHex(), "A4 0E E8 03 01 FA 2A 01 00");
  EXPECT_EQ(child.routeCodes, (std::vector<uint16_t>{121, 642, 691}));

  Purchase();
  list.OkButton->onClick(list.OkButton, 0);
  EXPECT_EQ(SentHex(), "") << "an order without amounts sends nothing";
  EXPECT_FALSE(list.Showing);
}

TEST_F(ChildListsTest, CancelSetsEveryAmountBackAndAnAnswerAfterAnotherListChangesNothing) {
  Purchase();
  SetAmount(1, "5");
  // Cancel clears the amounts but leaves the list open, so the player can start again.
  list.CancelButton->onClick(list.CancelButton, 0);
  EXPECT_TRUE(list.Showing);
  EXPECT_EQ(list.Lines[0], Row(GB("短剑"), 0));

  // Leaves the number question open on purpose, so that its answer arrives when the rows it was
  // asked for are gone.
  Choose(1);
  ShowServerChoiceList(255, 112, "");  // another list while the amount is asked
  // Copied before the late answer, which would otherwise write 5 into the first skill row.
  const std::vector<std::string> skills = Rows();
  Type("5");
  EXPECT_EQ(Rows(), skills);
  EXPECT_TRUE(notices.texts.empty());
}

TEST_F(ChildListsTest, SkillRowsArmTheWorkPointerForAnIdleChild) {
  struct Case {
    bool present;
    uint8_t workState;
    int32_t row;
    int32_t skill;  // 0: nothing armed
  };
  // The skill code is not the row number: row 2 arms 3 and row 4 arms 2. Work states 0 and 7 both
  // allow a new job, while state 3 or an absent child arms nothing.
  const Case cases[] = {{true, 0, 1, 1}, {true, 7, 2, 3}, {true, 0, 4, 2}, {true, 3, 3, 0}, {false, 0, 1, 0}};
  for (const Case& c : cases) {
    child.present = c.present;
    child.workState = c.workState;
    // Both marks are cleared so that a refused case cannot pass on what the previous one armed.
    child.pendingSkill = 0;
    cursor.armed = false;
    ShowServerChoiceList(255, 112, "");
    Choose(c.row);
    EXPECT_EQ(child.pendingSkill, c.skill) << c.row;
    EXPECT_EQ(cursor.armed, c.skill != 0) << c.row;
  }
  ShowServerChoiceList(255, 112, "");
  EXPECT_EQ(Rows(),
            (std::vector<std::string>{GB("伐木"), GB("采矿"), GB("农夫"), GB("捕鱼"), GB("停止工作")}));
  // The last case left the child absent, and the order to stop still goes out, without the
  // pointer.
  Choose(5);
  EXPECT_EQ(SentHex(), "A4 11");
}

TEST_F(ChildListsTest, SettingsAndResourcePlaces) {
  // The character's own maximum is the upper bound for the amount typed in row 3.
  role.MaxInnerForce = 800;
  ShowServerChoiceList(255, 113, "");
  Choose(1);
  EXPECT_EQ(child.menuMode, 8);
  // 801 is one too many and gives the only notice, 0 is dropped without notice or command, and 800
  // is accepted as the bound itself.
  for (const char* typed : {"801", "0", "800"}) {
    ShowServerChoiceList(255, 113, "");
    Choose(3);
    Type(typed);
  }
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("数量过多")});
  // 800 is 0x320, sent as four bytes with the low one first.
  EXPECT_EQ(SentHex(), "A4 15 20 03 00 00");
  EXPECT_EQ(child.refill, 800);

  notices.texts.clear();
  // Without a safe box rows 1 and 2 send 00 and 01, and row 3 is refused. Once the box is owned,
  // row 3 sends 02, so the byte is the row number less one.
  for (int32_t row : {1, 2, 3}) {
    ShowServerChoiceList(255, 120, "");
    Choose(row);
  }
  safeBox.owned = true;
  ShowServerChoiceList(255, 120, "");
  Choose(3);
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("你没有保险箱")});
  EXPECT_EQ(SentHex(), "A4 1E 00 | A4 1E 01 | A4 1E 02");
}

}  // namespace

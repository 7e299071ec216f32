// The ticket window: the lines sold at a station, the destinations ahead, the fare in 64 bits, the checks
// before a purchase and the purchase request; the window closes after every OK.
#include "features/transport/cart_ticket.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "services/special_services.h"
#include "shell/feature_special_functions.h"
#include "ticket_world.h"
#include "ui/buttons.h"

namespace {

// The screen point inside row `row` of a drop-down, clear of its left margins.
int32_t RowX(const Tqo_GrBasic& pop) {
  return pop.left + 40;
}
int32_t RowY(const Tqo_GrBasic& pop, int32_t row) {
  return pop.top + 10 + 20 * row + 8;
}

class CartTicketTest : public TicketWorldTest {
 protected:
  TDox_CartTicket& OpenAt(int32_t station) {
    OpenCartTicket(station);
    EXPECT_NE(Dox_CartTicket, nullptr);
    return *Dox_CartTicket;
  }
  // The choices as the drop-downs take them: a press on the row (the destination list scrolled to it).
  static void ChooseLine(TDox_CartTicket& t, int32_t row) {
    t.linePop->MouseDown({}, RowX(*t.linePop), RowY(*t.linePop, row));
  }
  static void ChooseDestination(TDox_CartTicket& t, int32_t index) {
    TDox_CartTicketPop2& pop = *t.destinationPop;
    while (index >= pop.firstVisibleItem + pop.visibleCount && pop.visibleCount > 0) pop.ScrollDown();
    pop.MouseDown({}, RowX(pop), RowY(pop, index - pop.firstVisibleItem));
  }
  static void ChooseKind(TDox_CartTicket& t, int32_t row) {
    t.kindPop->MouseDown({}, RowX(*t.kindPop), RowY(*t.kindPop, row));
  }
  static void PressOk(TDox_CartTicket& t) { Press(*t.okButton); }
  // A button pressed again at once: its pressed look from the last press is over.
  static void Press(Tqo_Button& button) {
    button.state = 0;
    button.MouseDown({}, 0, 0);
  }
};

TEST_F(CartTicketTest, PurchasesSendLineBoardingAlightingAndPersons) {
  struct Case {
    const char* name;
    int32_t station;
    int32_t lineRow, destination, kindRow;  // -1: not chosen
    uint32_t money;
    std::string sent;
    std::string notice;  // GB text, without the separator
  };
  const std::vector<Case> cases = {
      // Station 3 is position 4 of line 1; its fourth destination ("华 山 站") is position 8.
      {"single ticket", 3, 0, 3, 0, 400, "99 05 01 04 08 01", ""},
      {"group ticket", 3, 0, 3, 1, 2800, "99 05 01 04 08 07", ""},
      {"one unit short", 3, 0, 3, 1, 2799, "", "钱不够"},
      // The far port of line 6 sells line 6 only, back to the home port.
      {"far port", 15, 0, 0, 0, 600, "99 05 06 02 03 01", ""},
      {"home port, the round trip", 14, 0, 1, 0, 1000, "99 05 05 01 03 01", ""},
      {"a terminus to itself", 1, 0, 8, 0, 900, "99 05 01 01 0A 01", ""},
      {"line 3 from station 1", 1, 2, 2, 0, 900, "99 05 03 09 0C 01", ""},
      {"nothing chosen", 3, -1, -1, -1, 9999, "", "请选择路线"},
      {"no destination", 3, 0, -1, 0, 9999, "", "请选择讫站"},
      {"no kind", 3, 0, 3, -1, 9999, "", "请选择人数"},
  };
  for (const Case& c : cases) {
    qo_Role->Money = c.money;
    TDox_CartTicket& t = OpenAt(c.station);
    if (c.lineRow >= 0) ChooseLine(t, c.lineRow);
    if (c.destination >= 0) ChooseDestination(t, c.destination);
    if (c.kindRow >= 0) ChooseKind(t, c.kindRow);
    PressOk(t);
    EXPECT_EQ(Sent(), c.sent) << c.name;
    EXPECT_EQ(Notices(), c.notice.empty() ? "" : Utf8ToGb(c.notice.c_str()) + "|") << c.name;
    // The window is gone after every OK, its drop-downs with it.
    EXPECT_EQ(Dox_CartTicket, nullptr) << c.name;
    Flush();
    EXPECT_EQ(manager.WindowCount(), 0) << c.name;
  }
}

TEST_F(CartTicketTest, ListsFollowTheStationAndTheChosenLine) {
  TDox_CartTicket& far = OpenAt(15);
  EXPECT_EQ(far.linePop->items, std::vector<std::string>{GB("扬州赤嵌线")});
  EXPECT_TRUE(far.kindPop->items.empty()) << "no kind before a line";
  ChooseKind(far, 0);
  EXPECT_EQ(far.kindPop->choice, -1);
  ChooseLine(far, 0);
  EXPECT_EQ(far.destinations, std::vector<std::string>{GB("扬州港")});
  EXPECT_EQ(far.kindPop->items, std::vector<std::string>{GB("个人票")});
  // The empty second row of a ferry's kinds takes no click.
  ChooseKind(far, 1);
  EXPECT_EQ(far.kindPop->choice, -1);
  far.Close();
  Flush();

  TDox_CartTicket& home = OpenAt(14);
  EXPECT_EQ(home.linePop->items, (std::vector<std::string>{GB("扬州艋舯线"), GB("扬州赤嵌线")}));
  ChooseLine(home, 0);
  EXPECT_EQ(home.ChosenLine(), 5);
  EXPECT_EQ(home.destinations, (std::vector<std::string>{GB("艋舯港"), GB("扬州港")}));
  home.Close();
  Flush();

  TDox_CartTicket& terminus = OpenAt(1);
  EXPECT_EQ(terminus.stationName, GB("京城站"));
  EXPECT_EQ(terminus.nameOffset, (167 - 8 * 6) / 2);
  ChooseLine(terminus, 0);
  ASSERT_EQ(terminus.destinations.size(), 9U);
  EXPECT_EQ(terminus.destinations.front(), GB("扬 州 站"));
  EXPECT_EQ(terminus.destinations.back(), GB("京 城 站"));
  // Nine destinations: six rows shown, scrolled to the top by the new list.
  EXPECT_EQ(terminus.destinationPop->visibleCount, 6);
  terminus.destinationPop->ScrollDown();
  ChooseLine(terminus, 1);
  EXPECT_EQ(terminus.destinationPop->firstVisibleItem, 0);
}

TEST_F(CartTicketTest, ALineThatDoesNotStopHereChangesNothing) {
  TDox_CartTicket& t = OpenAt(7);
  ChooseLine(t, 2);
  ChooseDestination(t, 1);
  ChooseKind(t, 0);
  const int64_t fare = t.fare;
  EXPECT_EQ(fare, 300 * 2);
  ChooseLine(t, 0);
  EXPECT_EQ(Notices(), GB("本站无售此路线的票") + "|");
  EXPECT_EQ(t.ChosenLine(), 3);
  EXPECT_EQ(t.destinationPop->choice, 1);
  EXPECT_EQ(t.fare, fare);
  // Line 4 stops here: the destination and the fare go, the kind stays until a destination is chosen.
  ChooseLine(t, 3);
  EXPECT_EQ(Notices(), "");
  EXPECT_EQ(t.destinationPop->choice, -1);
  EXPECT_EQ(t.fare, 0);
  EXPECT_EQ(t.kindPop->choice, 0);
  ChooseDestination(t, 0);
  EXPECT_EQ(t.fare, 400);
}

TEST_F(CartTicketTest, TheFareIsComparedWithTheMoneyInSixtyFourBits) {
  // 400,000,000 × 9 stops × 7 is 25.2 billion; cut to 32 bits it would be 3,725,163,520, below the
  // money.
  PriceTicket(1, 400'000'000);
  qo_Role->Money = 0xFFFFFFFF;
  TDox_CartTicket& t = OpenAt(1);
  ChooseLine(t, 0);
  ChooseDestination(t, 8);
  ChooseKind(t, 1);
  EXPECT_EQ(t.fare, int64_t{400'000'000} * 9 * 7);
  PressOk(t);
  EXPECT_EQ(Sent(), "");
  EXPECT_EQ(Notices(), GB("钱不够") + "|");
}

TEST_F(CartTicketTest, ClicksCountOnlyInsideTheRowsOfADropDown) {
  TDox_CartTicket& t = OpenAt(3);
  // Opened through the line button: a press on a row of the shown drop-down reaches it.
  Press(*t.lineButton);
  Flush();
  ASSERT_TRUE(t.linePop->visible);
  ClickAt(t.linePop->left + 7, RowY(*t.linePop, 0));
  EXPECT_EQ(t.ChosenLine(), 0) << "left of the rows";
  EXPECT_FALSE(t.linePop->visible) << "any press closes the drop-down";
  Press(*t.lineButton);
  Flush();
  ClickAt(t.linePop->left + 8, RowY(*t.linePop, 1));
  EXPECT_EQ(t.ChosenLine(), 2);
  // The kind rows take a click from x 20, the destination rows likewise.
  Press(*t.kindButton);
  Flush();
  ClickAt(t.kindPop->left + 19, RowY(*t.kindPop, 0));
  EXPECT_EQ(t.kindPop->choice, -1);
  Press(*t.kindButton);
  Flush();
  ClickAt(t.kindPop->left + 20, t.kindPop->top + 10 + 20 + 15);
  EXPECT_EQ(t.kindPop->choice, 1);
  Press(*t.destinationButton);
  Flush();
  ASSERT_TRUE(t.destinationPop->visible);
  ClickAt(t.destinationPop->left + 25, RowY(*t.destinationPop, 2));
  EXPECT_EQ(t.destinationPop->choice, 2);
  EXPECT_EQ(t.fare, 200 * 3 * 7);
  // Clicks outside the window are dropped while it is modal.
  EXPECT_EQ(manager.modalWindow, &t);
}

TEST_F(CartTicketTest, TheStationEventOpensOneWindowForAStation) {
  TSpecialFunctionServices& functions = FeatureSpecialFunctions();
  const auto open = static_cast<int32_t>(TFeatureWindow::CartTicket);
  for (int32_t code : {0, 20, -1}) {
    functions.OpenFeatureWindow(TFeatureWindow::CartTicket, {code});
    EXPECT_EQ(functions.OwnFact(TOwnFact::WindowOpen, open), 0) << code;
  }
  functions.OpenFeatureWindow(TFeatureWindow::CartTicket, {5});
  ASSERT_NE(Dox_CartTicket, nullptr);
  TDox_CartTicket* first = Dox_CartTicket;
  EXPECT_EQ(functions.OwnFact(TOwnFact::WindowOpen, open), 1);
  EXPECT_TRUE(first->visible);
  EXPECT_TRUE(manager.IsRegistered(first));
  EXPECT_TRUE(manager.IsRegistered(first->linePop));
  EXPECT_EQ(first->linePop->items, (std::vector<std::string>{GB("京华上行线"), GB("京衡下行线")}));
  functions.OpenFeatureWindow(TFeatureWindow::CartTicket, {3});
  EXPECT_EQ(Dox_CartTicket, first);
  EXPECT_EQ(first->stationCode, 5);
  first->cancelButton->MouseDown({}, 0, 0);
  EXPECT_EQ(functions.OwnFact(TOwnFact::WindowOpen, open), 0);
  EXPECT_EQ(manager.modalWindow, nullptr);
  Flush();
  EXPECT_EQ(manager.WindowCount(), 0);
  EXPECT_EQ(Sent(), "");
}

}  // namespace

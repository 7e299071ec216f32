// The destination window: the stops ahead on the vehicle's line, the search for the best fitting ticket
// or else the highest pass, and the boarding request alone or for a team leader's team.
#include "features/transport/cart_goal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "actors/followers/group.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/transport/transport_tables.h"
#include "ticket_world.h"
#include "ui/buttons.h"

namespace {

// Checks PickCartTicket, which chooses from a bag given as an argument, and the destination
// window, which lists the stops ahead, looks for a ticket when OK is pressed and sends the
// boarding request. The table cases work on positions along a line, while the window tests go from
// bag 3 through a press on a stop row to the bytes sent and the callback. OK and Cancel close the
// window, so a further attempt needs a new one.
constexpr uint16_t kLine1Ticket = 38001;

BagSlot Slot(uint16_t item, uint16_t word = 0, uint8_t uses = 0) {
  return BagSlot{item, word, uses, 1, 0, 0};
}

// Packs a trip into 16 bits; the requests below show the layout: destination times 2048, persons
// times 256 and start times 8. From 1 to 3 for one person is 6144 + 256 + 8 = 0x1908, sent as 08
// 19.
uint16_t Word(int32_t from, int32_t persons, int32_t to) {
  return TicketAttributeWord(from, persons, to);
}

// A ticket fits when its line matches, it starts at or before the boarding position, ends at or
// after the alighting one and suits the number of persons. Price decides among those that fit,
// then bag order; passes count when no ticket fits.
TEST(PickCartTicket, TakesTheCheapestFittingTicketElseTheHighestPass) {
  struct Case {
    const char* name;
    std::vector<BagSlot> bag;
    int32_t line = 1, boarding = 3, alighting = 6, persons = 1;
    bool inTeam = false;
    std::optional<TCartTicketPick> expected;
  };
  // Prices go by the ticket's own trip at 2,000 a stop, not by the stretch travelled: 1 to 7 and 2
  // to 8 both cost 12,000, so the first in the bag wins. Outside a team a ticket for seven is
  // passed over, while a leader boarding alone may use it. Among passes the higher item number
  // wins, and the first of two alike: 38104 with word 1, not word 3.
  const std::vector<Case> cases = {
      // From 1 to 10 costs 18,000, from 2 to 8 12,000.
      {"the cheaper of two singles",
       {Slot(kLine1Ticket, Word(1, 1, 10), 1), Slot(kLine1Ticket, Word(2, 1, 8), 2)},
       1,
       3,
       6,
       1,
       false,
       TCartTicketPick{kLine1Ticket, Word(2, 1, 8), 2, false}},
      {"the first of equal cost",
       {Slot(kLine1Ticket, Word(1, 1, 7), 1), Slot(kLine1Ticket, Word(2, 1, 8), 2)},
       1,
       3,
       6,
       1,
       false,
       TCartTicketPick{kLine1Ticket, Word(1, 1, 7), 1, false}},
      {"alone a group ticket is not used",
       {Slot(kLine1Ticket, Word(1, 7, 10))},
       1,
       3,
       6,
       1,
       false,
       std::nullopt},
      {"alone with a group ticket and a pass",
       {Slot(kLine1Ticket, Word(1, 7, 10)), Slot(38101, 9, 4)},
       1,
       3,
       6,
       1,
       false,
       TCartTicketPick{38101, 9, 4, true}},
      {"a team of four needs a group ticket",
       {Slot(kLine1Ticket, Word(1, 1, 10)), Slot(kLine1Ticket, Word(1, 7, 10), 3)},
       1,
       3,
       6,
       4,
       true,
       TCartTicketPick{kLine1Ticket, Word(1, 7, 10), 3, false}},
      {"a team of four with singles only",
       {Slot(kLine1Ticket, Word(1, 1, 10))},
       1,
       3,
       6,
       4,
       true,
       std::nullopt},
      {"a leader boarding alone may use a group ticket",
       {Slot(kLine1Ticket, Word(1, 7, 10))},
       1,
       3,
       6,
       1,
       true,
       TCartTicketPick{kLine1Ticket, Word(1, 7, 10), 0, false}},
      {"another line, boarding too late, alighting too early",
       {Slot(38002, Word(1, 1, 10)), Slot(kLine1Ticket, Word(4, 1, 10)), Slot(kLine1Ticket, Word(1, 1, 5))},
       1,
       3,
       6,
       1,
       false,
       std::nullopt},
      {"a ticket for no persons costs too much",
       {Slot(kLine1Ticket, Word(1, 0, 10))},
       1,
       3,
       6,
       1,
       true,
       std::nullopt},
      {"the highest pass held",
       {Slot(38104, 1), Slot(38101, 2), Slot(38104, 3)},
       1,
       3,
       6,
       1,
       false,
       TCartTicketPick{38104, 1, 0, true}},
      {"pass 38105 counts", {Slot(38105)}, 6, 1, 3, 1, false, TCartTicketPick{38105, 0, 0, true}},
      {"no line, no ticket", {Slot(kLine1Ticket, Word(1, 1, 10))}, 7, 1, 3, 1, false, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto pick = PickCartTicket(c.bag, c.line, c.boarding, c.alighting, c.persons, c.inTeam);
    // Stops here on a mismatch, because the comparisons below read both values.
    ASSERT_EQ(pick.has_value(), c.expected.has_value()) << c.name;
    if (!pick) continue;
    EXPECT_EQ(pick->item, c.expected->item) << c.name;
    EXPECT_EQ(pick->word, c.expected->word) << c.name;
    EXPECT_EQ(pick->uses, c.expected->uses) << c.name;
    EXPECT_EQ(pick->pass, c.expected->pass) << c.name;
  }
}

class CartGoalTest : public TicketWorldTest {
 protected:
  // A destination window for vehicle 101 of line 1 standing at station 1 (position 1).
  TDox_CartGoal& OpenLine1() {
    EXPECT_TRUE(OpenCartGoal(101, 1, 1, [this] { ++requests; }));
    return *Dox_CartGoal;
  }
  // The stop at `position` chosen with a press on its row (scrolled into view).
  static void ChooseStop(TDox_CartGoal& goal, int32_t position) {
    TDox_CartGoalPop& pop = *goal.stopPop;
    int32_t index = 0;
    while (goal.stopPositions[static_cast<size_t>(index)] != position) ++index;
    while (index >= pop.firstVisibleItem + pop.visibleCount) pop.ScrollDown();
    // Rows are 20 pixels high below a 10-pixel border, and 8 more lands inside the row:
    // unscrolled, index 1 gives 10 + 20 + 8 = 38.
    pop.MouseDown({}, pop.left + 4, pop.top + 10 + 20 * (index - pop.firstVisibleItem) + 8);
  }
  void Give(int32_t slot, uint16_t item, uint16_t word, uint8_t uses) {
    qo_Role->SetBagSlot(3, slot, item, word, uses);
  }
  // The own person leads a team with the given members.
  void LeadTeam(const std::vector<int32_t>& memberIds) {
    ASSERT_NE(qo_GroupManager, nullptr);
    Tqo_Group* team = qo_GroupManager->GetGroup(qo_GroupManager->AddGroup(kWorldOwnId, "team"));
    ASSERT_NE(team, nullptr);
    for (int32_t id : memberIds) team->AddMember(AddPerson(id, Format("m%d", id)));
    ASSERT_EQ(own->Team, team);
    ASSERT_NE(own->IsLeader, 0);
  }

  int32_t requests = 0;
};

TEST_F(CartGoalTest, OkSendsTheBoardingRequestWithTheChosenTicket) {
  Give(0, kLine1Ticket, Word(1, 1, 10), 7);
  // Both tickets reach stop 3, but 1 to 3 costs less than 1 to 10, so slot 1 is used although slot
  // 0 comes first.
  Give(1, kLine1Ticket, Word(1, 1, 3), 5);
  TDox_CartGoal& goal = OpenLine1();
  EXPECT_EQ(goal.stationName, GB("京 城 站"));
  ASSERT_EQ(goal.stopTexts.size(), 9U);
  EXPECT_EQ(goal.stopPositions.front(), 2);
  EXPECT_EQ(goal.stopPositions.back(), 10);
  ChooseStop(goal, 3);
  goal.okButton->MouseDown({}, 0, 0);
  // Vehicle 101 as 16 bits, station 1, item 38001, the word of the trip 1 -> 3, its uses.
  EXPECT_EQ(Sent(), "99 01 65 00 01 71 94 08 19 05");
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(Dox_CartGoal, nullptr);
  Flush();
  EXPECT_EQ(manager.WindowCount(), 0);
}

TEST_F(CartGoalTest, APassCarriesTheAlightingPosition) {
  Give(4, 38101, 0, 1);
  Give(2, 38104, 0x1234, 9);
  TDox_CartGoal& goal = OpenLine1();
  ChooseStop(goal, 10);
  goal.okButton->MouseDown({}, 0, 0);
  // Item 38104 is 0x94D8, followed by the pass's word and uses. The chosen position 10 is added as
  // a last byte, 0A, which a ticket's request lacks because the ticket's word already holds a
  // destination.
  EXPECT_EQ(Sent(), "99 01 65 00 01 D8 94 34 12 09 0A");
  EXPECT_EQ(requests, 1);
}

TEST_F(CartGoalTest, ATeamLeaderBoardsTheWholeTeam) {
  Give(0, kLine1Ticket, Word(1, 1, 10), 0);
  Give(1, kLine1Ticket, Word(1, 7, 10), 2);
  LeadTeam({5001, 5002, 5003});
  EXPECT_EQ(TDox_CartGoal::BoardingPersons(), 4);
  TDox_CartGoal& goal = OpenLine1();
  ChooseStop(goal, 6);
  goal.okButton->MouseDown({}, 0, 0);
  // The second byte is 03 for a team instead of 01, and after the ticket come the four person ids,
  // 32 bits each, low byte first: the leader's, then 5001 (0x1389) to 5003. The single in slot 0
  // is passed over, as four persons need the group ticket.
  EXPECT_EQ(Sent(), "99 03 65 00 01 71 94 08 57 02 E1 10 00 00 89 13 00 00 8A 13 00 00 8B 13 00 00");

  // A leader whose team has no other member boards alone, and may use the group ticket.
  qo_GroupManager->Clear();
  LeadTeam({});
  // Takes the single away, leaving the group ticket as the one choice.
  qo_Role->BagAt(3)[0] = BagSlot{};
  TDox_CartGoal& alone = OpenLine1();
  ChooseStop(alone, 6);
  alone.okButton->MouseDown({}, 0, 0);
  EXPECT_EQ(Sent(), "99 01 65 00 01 71 94 08 57 02");
  EXPECT_EQ(requests, 2);
}

// OK closes the window in both failures, but the notice appears just when a stop was chosen and no
// ticket fits; neither case runs the callback.
TEST_F(CartGoalTest, NothingIsSentWithoutAStopOrATicket) {
  Give(0, kLine1Ticket, Word(1, 7, 10), 0);
  TDox_CartGoal& first = OpenLine1();
  first.okButton->MouseDown({}, 0, 0);
  EXPECT_EQ(Dox_CartGoal, nullptr) << "OK without a stop closes the window";
  Flush();
  TDox_CartGoal& second = OpenLine1();
  ChooseStop(second, 4);
  second.okButton->MouseDown({}, 0, 0);
  EXPECT_EQ(Notices(), GB("身上无符合的票") + "|");
  EXPECT_EQ(Dox_CartGoal, nullptr);
  EXPECT_EQ(Sent(), "");
  EXPECT_EQ(requests, 0);
}

TEST_F(CartGoalTest, OpensOnlyForAVehicleStoppingAtTheStation) {
  // A ferry at its far port offers the one stop back home.
  ASSERT_TRUE(OpenCartGoal(502, 5, 16, nullptr));
  TDox_CartGoal& goal = *Dox_CartGoal;
  // A position counts along the line and is not a station number: station 16 is position 2 here.
  EXPECT_EQ(goal.boardingPosition, 2);
  EXPECT_EQ(goal.stationName, GB("艋舯港"));
  EXPECT_EQ(goal.stopTexts, std::vector<std::string>{GB("扬州港")});
  EXPECT_EQ(goal.stopPositions, std::vector<int32_t>{3});
  EXPECT_TRUE(goal.visible);
  EXPECT_EQ(manager.modalWindow, &goal);
  EXPECT_FALSE(OpenCartGoal(101, 1, 1, nullptr)) << "one window at a time";
  // With this window closed, the refusals below come from the line and the station, not from the
  // one-window rule.
  goal.cancelButton->MouseDown({}, 0, 0);
  Flush();
  EXPECT_FALSE(OpenCartGoal(701, 7, 1, nullptr));
  EXPECT_FALSE(OpenCartGoal(101, 1, 6, nullptr)) << "line 1 does not stop at station 6";
  EXPECT_EQ(Dox_CartGoal, nullptr);
}

}  // namespace

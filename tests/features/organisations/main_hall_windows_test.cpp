// The main halls' windows: the bid list (rows, scrolling, one at a time), the summit ranking (refilled in
// one window, unknown organisations), the siege booking (booked slots refused, what OK sends) and the
// schedule view (rows close up; NaN dates show nothing).
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "common/format.h"
#include "common/main_hall_texts.h"
#include "features/organisations/hall_bid_forms.h"
#include "features/organisations/siege_schedule_forms.h"
#include "support/family_body.h"
#include "support/main_hall_fixture.h"
#include "ui/buttons.h"
#include "ui/scroll_bars.h"

namespace {

class MainHallWindowsTest : public MainHallTest {
 protected:
  void TearDown() override {
    FreeHallBidForms();
    FreeSiegeScheduleForms();
    MainHallTest::TearDown();
  }
};

std::string Bids(int count) {
  TFamilyBody body(0);
  for (int k = 0; k < count; ++k) body.Counted(k == 0 ? "" : "org").Long(1000 + k).Long(0);
  return body.Bytes().substr(1);
}

TEST_F(MainHallWindowsTest, BidRecordsReadWholeOnesOnlyWithSignedBids) {
  const std::string records =
      TFamilyBody(0).Counted("ab").Long(-2).Long(-1).Counted("c").Long(5).Bytes().substr(1);
  const std::vector<THallBid> bids = ReadHallBids(records);
  ASSERT_EQ(bids.size(), 1u);  // the second record lacks its bid's last bytes
  EXPECT_EQ(bids[0].name, "ab");
  EXPECT_EQ(bids[0].bid, -2);
  EXPECT_TRUE(ReadHallBids(std::string(1, '\xFF')).empty());
}

TEST_F(MainHallWindowsTest, BidListShowsElevenRowsScrollsAndStaysOneWindow) {
  OpenHallBidList(2, Bids(12));
  TDox_OrgCompetePrice* list = Dox_OrgCompetePrice;
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->title, GB("「") + MainHallNames[2] + GB("」竞标情况"));
  EXPECT_EQ(list->names[0], "1_");  // an empty name still shows its number
  EXPECT_EQ(list->names[1], "2_org");
  EXPECT_EQ(list->bids[11], "1011");
  EXPECT_EQ(list->rowsShown, 11);
  EXPECT_EQ(manager.modalWindow, list);
  list->LineDown();
  list->LineDown();
  EXPECT_EQ(list->firstRow, 1);
  EXPECT_EQ(list->thumb->top, TDox_OrgCompetePrice::kThumbBottom);
  list->LineUp();
  list->LineUp();
  EXPECT_EQ(list->firstRow, 0);
  // A press on the second shown row selects it; 180/1 while the list is open changes nothing.
  list->MouseDown(0, list->left + 100, list->top + TDox_OrgCompetePrice::kRowTop + 20 + 3);
  EXPECT_EQ(list->selected, 1);
  OpenHallBidList(5, Bids(1));
  EXPECT_EQ(Dox_OrgCompetePrice, list);
  EXPECT_EQ(list->rowCount, 12);
  list->Close();
  manager.FlushQueues();
  EXPECT_EQ(Dox_OrgCompetePrice, nullptr);
  // Eleven records: all shown, the arrows move nothing.
  OpenHallBidList(1, Bids(11));
  Dox_OrgCompetePrice->LineDown();
  EXPECT_EQ(Dox_OrgCompetePrice->firstRow, 0);
  EXPECT_EQ(Dox_OrgCompetePrice->rowsShown, 11);
}

TEST_F(MainHallWindowsTest, RankingRefillsOneWindowAndNamesUnknownOrganisationsNone) {
  AddOrg(7, "seven");
  const std::string pairs = TFamilyBody(0).Long(7).Long(-40).Long(9).Long(3).Long(5).Bytes().substr(1);
  OpenOrgIntegrationRanking(pairs);
  TDox_IntegrationRankOrg* ranking = Dox_IntegrationRankOrg;
  ASSERT_NE(ranking, nullptr);
  const int32_t windows = manager.WindowCount();
  std::string name, score;
  ASSERT_TRUE(ranking->RowTexts(1, name, score));
  EXPECT_EQ(name, "seven");
  EXPECT_EQ(score, "-40");
  ASSERT_TRUE(ranking->RowTexts(2, name, score));
  EXPECT_EQ(name, GB("无"));
  EXPECT_EQ(score, GB("无"));
  EXPECT_FALSE(ranking->RowTexts(3, name, score));  // a lone id without its score is no entry
  // A second 181/34 refills the same window; the entries it lacks are emptied.
  OpenOrgIntegrationRanking(TFamilyBody(0).Long(9).Long(1).Bytes().substr(1));
  EXPECT_EQ(Dox_IntegrationRankOrg, ranking);
  EXPECT_EQ(manager.WindowCount(), windows);
  EXPECT_EQ(ranking->entries[0].orgId, 9);
  EXPECT_EQ(ranking->entries[1].orgId, 0);
  EXPECT_TRUE(ranking->visible);
}

TEST_F(MainHallWindowsTest, BookingRefusesBookedSlotsAndSendsTheChosenOne) {
  AddOrg(4, "own");
  link.guild = 4;
  SetHalls(2, {0, 4});
  // Day 38854 (2006-05-17); booking 1 held by hall 2 (the own hall), booking 7 by hall 5.
  OpenSiegeBooking(TFamilyBody(0).Word(38854).Byte(1).Byte(2).Byte(7).Byte(5).Bytes().substr(1));
  TDox_SetOrgFightDay* booking = Dox_SetOrgFightDay;
  ASSERT_NE(booking, nullptr);
  EXPECT_EQ(booking->firstDate, "2006-05-17");
  EXPECT_EQ(booking->currentBooking, "2006-05-17  " + BookingSlotText(1));
  EXPECT_EQ(booking->bookings[2].number, 0);  // pairs the body lacks are empty
  EXPECT_FALSE(booking->secondDropDown->visible);
  booking->OpenSlotsForDate1();
  TDox_OrgFightTimePop& pop = *booking->pop;
  EXPECT_EQ(pop.lines[0], GB("14:00°15:30"));
  EXPECT_TRUE(booking->IsSlotBooked(0));
  EXPECT_FALSE(booking->IsSlotBooked(1));
  EXPECT_EQ(booking->BookedHint(0), MainHallNames[2] + GB("已预定"));
  const auto lineY = [&pop](int32_t line) { return pop.top + 18 * line; };
  pop.MouseDown(0, pop.left + 10, lineY(1));
  EXPECT_EQ(pop.tag, -1);  // booked: not chosen
  pop.MouseDown(0, pop.left + 10, lineY(2));
  EXPECT_EQ(pop.tag, 2);
  booking->UpdateChosenSlot();
  EXPECT_EQ(booking->firstChosen, SiegeTimeSlots[2]);
  booking->Book();
  EXPECT_EQ(SentHex(), "94 0A 02");
  manager.FlushQueues();
  EXPECT_EQ(Dox_SetOrgFightDay, nullptr);
  // OK without a chosen slot sends nothing; booking numbers of the second date are +5.
  OpenSiegeBooking(TFamilyBody(0).Word(1).Bytes().substr(1));
  Dox_SetOrgFightDay->Book();
  EXPECT_EQ(SentHex(), "");
  manager.FlushQueues();
  OpenSiegeBooking(TFamilyBody(0).Word(1).Byte(9).Byte(3).Bytes().substr(1));
  Dox_SetOrgFightDay->OpenSlotsForDate2();
  EXPECT_TRUE(Dox_SetOrgFightDay->IsSlotBooked(3));
  Dox_SetOrgFightDay->pop->MouseDown(0, Dox_SetOrgFightDay->pop->left + 10,
                                     Dox_SetOrgFightDay->pop->top + 18);
  Dox_SetOrgFightDay->Book();
  EXPECT_EQ(SentHex(), "94 0A 06");
}

TEST_F(MainHallWindowsTest, ScheduleViewKeepsDatedHallsOnlyAndShowsNoDateForNaN) {
  TFamilyBody body(0);
  for (int hall = 1; hall <= 8; ++hall) {
    const double moment =
        hall == 2 ? 38854.0 + 20.0 / 24 : (hall == 5 ? std::numeric_limits<double>::quiet_NaN() : 0);
    body.Byte(hall).Double(moment);
  }
  OpenSiegeScheduleView(body.Bytes().substr(1));
  TDox_ViewOrgFightDay* view = Dox_ViewOrgFightDay;
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->openings[1], "2006/05/17 , 20:00:00");
  EXPECT_EQ(view->openings[4], "");
  EXPECT_EQ(view->openings[0], "");
  EXPECT_EQ(manager.modalWindow, view);
  // A body cut inside hall 3's date leaves halls 3..8 without one; a second 181/9 leaves the open view.
  view->Close();
  manager.FlushQueues();
  OpenSiegeScheduleView(body.Bytes().substr(1, 2 * 9 + 4));
  EXPECT_EQ(Dox_ViewOrgFightDay->openings[1], "2006/05/17 , 20:00:00");
  EXPECT_EQ(Dox_ViewOrgFightDay->openings[2], "");
  TDox_ViewOrgFightDay* second = Dox_ViewOrgFightDay;
  OpenSiegeScheduleView(body.Bytes().substr(1));
  EXPECT_EQ(Dox_ViewOrgFightDay, second);
  EXPECT_EQ(second->openings[4], "");
}

}  // namespace

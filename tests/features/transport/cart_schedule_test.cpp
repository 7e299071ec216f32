// The timetable window: the runs of lines 1 and 2 by departure, the clock's run of lines 3 and 4 and of
// the ferries, the own station in red, the scrolling of the rows and the paged list of timetables.
#include "features/transport/cart_schedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "hud/dialog_buttons.h"
#include "scene/scene_ctrl.h"
#include "services/special_services.h"
#include "shell/feature_special_functions.h"
#include "ticket_world.h"
#include "ui/buttons.h"
#include "ui/scroll_bars.h"

namespace {

// "约 " + double-hour + "时" + the quarters + "刻", written readably.
std::string At(const char* utf8) {
  return Utf8ToGb(utf8);
}

class CartScheduleTest : public TicketWorldTest {
 protected:
  TDox_CartSchedule& OpenAt(int32_t station, int32_t doubleHour = 0) {
    qo_SceneCtrl->ClockPeriod = static_cast<uint8_t>(doubleHour);
    OpenCartSchedule(station);
    EXPECT_NE(Dox_CartSchedule, nullptr);
    return *Dox_CartSchedule;
  }
  // An item of the list chosen with a press on its row (the list paged to it).
  static void ChooseItem(TDox_CartSchedule& s, int32_t item) {
    // Works out page and row from the zero-based item: item 18 is on page 1, row 8, pressed at top
    // + 10 + 144 + 8. The item's page must exist, since PageDown stops at the last page and the
    // loop would then never end.
    TDox_CartSchedulePop& pop = *s.listPop;
    while (pop.page < item / 10) pop.PageDown();
    while (pop.page > item / 10) pop.PageUp();
    pop.MouseDown({}, pop.left + 50, pop.top + 10 + 18 * (item % 10) + 8);
  }
  // Only closes the window and flushes the manager; the next OpenAt makes the new one.
  void Reopen() {
    Dox_CartSchedule->Close();
    Flush();
  }
};

TEST_F(CartScheduleTest, RunsShowEveryStopWithItsArrival) {
  struct Case {
    const char* name;
    int32_t station, doubleHour, item;
    size_t row;
    const char* stationText;
    const char* timeText;
    const char* caption;
  };
  const std::vector<Case> cases = {
      {"line 1 leaving 酉, second to last", 2, 0, 8, 8, "9.外国市集", "约 亥时 0 刻", "京华上行(酉)"},
      {"line 1 leaving 酉, last", 2, 0, 8, 9, "10.京 城 站", "约 亥时 1 刻", "京华上行(酉)"},
      {"line 2 leaving 丑, stop 5", 2, 0, 9, 4, "5.西 夏 站", "约 寅时 1 刻", "京衡下行(丑)"},
      // Station 3 is reached late on line 4: in 卯 the run of 寅 is shown.
      {"line 4 at station 3 in 卯", 3, 3, 18, 8, "9.大理站", "约 卯时 4 刻", "西高上行线"},
      // After the last run the first of the day; station 6 is reached late, in the run of 戌.
      {"line 4 at station 4 in 亥", 4, 11, 18, 0, "1.西夏站", "约 丑时 2 刻", "西高上行线"},
      {"line 4 at station 6 in 亥", 6, 11, 18, 0, "1.西夏站", "约 戌时 2 刻", "西高上行线"},
      {"line 4 in 子 at a late station", 6, 0, 18, 0, "1.西夏站", "约 丑时 2 刻", "西高上行线"},
      {"line 3 stop 5", 4, 5, 19, 4, "5.白石洞站", "约 巳时 7 刻", "西雁下行线"},
      {"line 3 stop 6, the next double-hour", 4, 5, 19, 5, "6.云岩洞站", "约 午时 0 刻", "西雁下行线"},
  };
  for (const Case& c : cases) {
    TDox_CartSchedule& s = OpenAt(c.station, c.doubleHour);
    ChooseItem(s, c.item);
    ASSERT_GT(s.timeTexts.size(), c.row) << c.name;
    EXPECT_EQ(s.stationTexts[c.row], At(c.stationText)) << c.name;
    EXPECT_EQ(s.timeTexts[c.row], At(c.timeText)) << c.name;
    EXPECT_EQ(s.caption, At(c.caption)) << c.name;
    EXPECT_EQ(s.shownLine, 1) << c.name;
    Reopen();
  }
}

TEST_F(CartScheduleTest, TheOwnStationIsTheRedRow) {
  TDox_CartSchedule& s = OpenAt(3, 3);
  EXPECT_EQ(s.rowCount, 0) << "a land station opens empty";
  ChooseItem(s, 18);
  EXPECT_EQ(s.ownPosition, 9);
  EXPECT_EQ(s.ruleText, GB("(每日的丑时到戌时，每隔一个时辰发一班车)"));
  ChooseItem(s, 0);
  EXPECT_EQ(s.ownPosition, 4) << "station 3 on line 1";
  EXPECT_EQ(s.ruleText, GB("(每日的丑时到酉时，每隔一个时辰发一班车)"));
  s.Close();
  Flush();
  TDox_CartSchedule& other = OpenAt(6);
  ChooseItem(other, 0);
  EXPECT_EQ(other.ownPosition, 0) << "line 1 does not stop at station 6";
}

TEST_F(CartScheduleTest, FerryPortsShowTheClocksCrossing) {
  struct Case {
    int32_t station, doubleHour, item;
    const char* departure;
    const char* arrival;
    const char* farPort;
  };
  const std::vector<Case> cases = {
      {14, 10, 0, "约 戌时0刻", "约 戌时3刻", "2.艋舯港"},
      {14, 0, 0, "约 丑时0,4刻", "约 丑时3,6刻", "2.艋舯港"},
      {14, 11, 1, "约 丑时0,4刻", "约 丑时3,7刻", "2.赤嵌港"},
      {14, 4, 1, "约 辰时0,4刻", "约 辰时3,7刻", "2.赤嵌港"},
      {15, 2, 1, "约 寅时0,4刻", "约 寅时3,7刻", "2.赤嵌港"},
      {16, 9, 0, "约 酉时0,4刻", "约 酉时3,6刻", "2.艋舯港"},
  };
  for (const Case& c : cases) {
    TDox_CartSchedule& s = OpenAt(c.station, c.doubleHour);
    // A port opens with line 5 shown and lists the two ferry lines on one page.
    EXPECT_EQ(s.caption, GB("扬州艋舯线"));
    EXPECT_EQ(s.listPop->items.size(), 2U);
    ChooseItem(s, c.item);
    ASSERT_EQ(s.rowCount, 2);
    EXPECT_EQ(s.stationTexts[0], GB("1.扬州港"));
    EXPECT_EQ(s.stationTexts[1], At(c.farPort));
    EXPECT_EQ(s.timeTexts[0], At(c.departure)) << c.station << " " << c.doubleHour;
    EXPECT_EQ(s.timeTexts[1], At(c.arrival)) << c.station << " " << c.doubleHour;
    // The home port, station 14, is the first row of both lines, so stations 15 and 16 are the
    // second.
    EXPECT_EQ(s.ownPosition, c.station == 14 ? 1 : 2);
    Reopen();
  }
}

TEST_F(CartScheduleTest, RowsScrollSevenAtATime) {
  TDox_CartSchedule& s = OpenAt(4, 5);
  ChooseItem(s, 19);
  ASSERT_EQ(s.rowCount, 12);
  EXPECT_EQ(s.rowsShown, 7);
  for (int32_t step = 1; step <= 5; ++step) {
    s.rowDownButton->MouseDown({}, 0, 0);
    // Clears the pressed look, as a release would, so that the next press in the loop counts.
    s.rowDownButton->state = 0;
    EXPECT_EQ(s.firstShownRow, step);
  }
  EXPECT_EQ(s.thumb->top, TDox_CartSchedule::kThumbBottom);
  s.ScrollDown();
  EXPECT_EQ(s.firstShownRow, 5) << "the last row is shown";
  s.ScrollUp();
  // One step up from the end is row 4 of 5; 142 * 4 / 5 is cut to 113, which puts the thumb at
  // 271.
  EXPECT_EQ(s.thumb->top, 158 + 142 * 4 / 5);
  // Dragging the thumb halfway shows row (12 - 7) × 71 / 142.
  s.thumb->top = 158 + 71;
  s.ThumbMoved();
  // 5 * 71 / 142 is 2.5 and is cut to 2.
  EXPECT_EQ(s.firstShownRow, 2);
  // A new timetable starts at the top.
  ChooseItem(s, 0);
  EXPECT_EQ(s.firstShownRow, 0);
  EXPECT_EQ(s.rowCount, 10);
}

TEST_F(CartScheduleTest, TheListPagesTenItemsAndIgnoresEmptyRows) {
  TDox_CartSchedule& land = OpenAt(1);
  TDox_CartSchedulePop& pop = *land.listPop;
  ASSERT_EQ(pop.items.size(), 20U);
  EXPECT_EQ(pop.items[0], GB("京华上行线(丑)"));
  EXPECT_EQ(pop.items[17], GB("京衡下行线(酉)"));
  EXPECT_EQ(pop.items[18], GB("西高上行线"));
  EXPECT_EQ(pop.items[19], GB("西雁下行线"));
  EXPECT_EQ(pop.RowsOnPage(), 10);
  pop.PageDown();
  pop.PageDown();
  EXPECT_EQ(pop.page, 1);
  pop.PageUp();
  pop.PageUp();
  EXPECT_EQ(pop.page, 0);
  // Rows are 18 pixels apart and take a press from x 5 to 100.
  pop.MouseDown({}, pop.left + 4, pop.top + 10 + 8);
  pop.MouseDown({}, pop.left + 100, pop.top + 10 + 8);
  // x 4 and x 100 both miss: the left edge counts and the right one does not, so the last pixel
  // taken is 99.
  EXPECT_EQ(pop.lastChosen, -1);
  pop.MouseDown({}, pop.left + 5, pop.top + 10 + 18 + 8);
  EXPECT_EQ(pop.lastChosen, 1);
  // The caption drops the 线 that the list entry has before its bracket.
  EXPECT_EQ(land.caption, GB("京华上行(寅)"));
  land.Close();
  Flush();

  TDox_CartSchedule& port = OpenAt(15);
  TDox_CartSchedulePop& ferries = *port.listPop;
  EXPECT_EQ(ferries.RowsOnPage(), 2);
  ferries.PageDown();
  EXPECT_EQ(ferries.page, 0);
  ChooseItem(port, 2);
  ChooseItem(port, 9);
  EXPECT_EQ(ferries.lastChosen, -1) << "empty rows take no press";
}

TEST_F(CartScheduleTest, TheStationEventOpensTheWindowOnce) {
  TSpecialFunctionServices& functions = FeatureSpecialFunctions();
  const auto open = static_cast<int32_t>(TFeatureWindow::CartSchedule);
  functions.OpenFeatureWindow(TFeatureWindow::CartSchedule, {0});
  // Code 0 is no station and opens nothing.
  EXPECT_EQ(functions.OwnFact(TOwnFact::WindowOpen, open), 0);
  functions.OpenFeatureWindow(TFeatureWindow::CartSchedule, {14});
  ASSERT_NE(Dox_CartSchedule, nullptr);
  TDox_CartSchedule* first = Dox_CartSchedule;
  EXPECT_EQ(functions.OwnFact(TOwnFact::WindowOpen, open), 1);
  EXPECT_EQ(manager.modalWindow, first);
  functions.OpenFeatureWindow(TFeatureWindow::CartSchedule, {3});
  EXPECT_EQ(Dox_CartSchedule, first);
  EXPECT_EQ(first->stationCode, 14);
  first->closeBox->MouseDown({}, 0, 0);
  EXPECT_EQ(Dox_CartSchedule, nullptr);
  Flush();
  EXPECT_EQ(manager.WindowCount(), 0);
  EXPECT_EQ(Sent(), "");
}

}  // namespace

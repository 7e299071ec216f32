// The jail window: the game time of a prisoner's release as month, day, double-hour and quarter; the
// window shown modal with at most ten lines, and its close box ending the modality.
#include "features/organisations/jail_list_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "support/scoped_global.h"
#include "ui/window_manager.h"

namespace {

TEST(JailTimeText, GameUnitsReadAsMonthDayDoubleHourAndQuarter) {
  struct Case {
    int32_t units;
    std::string text;
  };
  const auto date = [](int month, int day, const char* hour, int quarter) {
    return std::to_string(month) + GB("月") + std::to_string(day) + GB("日") + Utf8ToGb(hour) + GB("时") +
           std::to_string(quarter) + GB("刻");
  };
  const std::vector<Case> cases = {
      {0, date(1, 1, "子", 1)},
      {7, date(1, 1, "子", 8)},
      {8, date(1, 1, "丑", 1)},
      {95, date(1, 1, "亥", 8)},
      {96, date(1, 2, "子", 1)},
      {2879, date(1, 30, "亥", 8)},
      {2880 * 11 + 96 * 29 + 47, date(12, 30, "巳", 8)},
      {34560 + 2880 + 8, date(2, 1, "丑", 1)},  // the year wraps
      {2147483647, date(11, 2, "卯", 8)},
      {-1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(JailTimeText(c.units), c.text) << c.units;
}

TEST(JailWindow, ShowsModalWithTenLinesAtMostAndTheCloseBoxEndsIt) {
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope(qo_MenuHandler, &manager);
  Tfy_PureListForm& window = JailListWindow();
  EXPECT_EQ(&JailListWindow(), &window);
  EXPECT_EQ(manager.WindowCount(), 1);
  window.prisoners.assign(12, TPrisonerEntry{7, "p", 96});
  window.ShowInMode(1);
  EXPECT_EQ(window.mode, 1);
  EXPECT_EQ(window.visibleLines, 10);
  EXPECT_EQ(window.nameColumn.size(), 12u);
  EXPECT_TRUE(window.visible);
  EXPECT_EQ(manager.modalWindow, &window);
  window.Close();
  manager.FlushQueues();
  EXPECT_FALSE(window.visible);
  EXPECT_NE(manager.modalWindow, &window);
  // The jailer's talk keeps the mode and the jail; -1 leaves the jail as it was.
  OpenJailListWindow(2, 1701);
  OpenJailListWindow(0, -1);
  EXPECT_EQ(window.jailCode, 1701);
  EXPECT_EQ(window.mode, 0);
  FreeJailListWindow();
  EXPECT_EQ(fy_PureListForm, nullptr);
}

}  // namespace

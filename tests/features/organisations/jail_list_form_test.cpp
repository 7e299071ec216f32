// The jail window: the release time as a padded game date, the jail of a school, the window shown modal
// with at most ten lines, its scrolling and thumb, and the first visible entry kept within a new roster.
#include "features/organisations/jail_list_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "support/scoped_global.h"
#include "ui/scroll_bars.h"
#include "ui/window_manager.h"

namespace {

TEST(JailTimeText, ReleaseTimesPadMonthAndDayAndSchoolsMapToTheirJails) {
  EXPECT_EQ(JailTimeText(35000), Utf8ToGb(" 1月 5日未时0刻"));
  EXPECT_EQ(JailTimeText(2880 * 11 + 96 * 29 + 47), Utf8ToGb("12月30日巳时7刻"));
  EXPECT_EQ(JailTimeText(34560 + 2880 + 8), Utf8ToGb(" 2月 1日丑时0刻")) << "the year wraps";
  EXPECT_EQ(JailTimeText(-1), "");
  const std::vector<std::pair<int32_t, int32_t>> schools = {
      {10, 2446}, {13, 1520}, {21, 10333}, {27, 6122}, {36, 5102}, {17, -1}, {55, -1}, {9, 0}, {38, 0},
  };
  for (const auto& [school, scene] : schools) EXPECT_EQ(JailSceneOfSchool(school), scene) << school;
}

class JailWindowTest : public ::testing::Test {
 protected:
  void TearDown() override { FreeJailListWindow(); }
  void Fill(size_t count) {
    window.prisoners.assign(count, TPrisonerEntry{7, "p", 96});
    window.ShowInMode(Tfy_PureListForm::kViewMode);
  }
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  Tfy_PureListForm& window = JailListWindow();
};

TEST_F(JailWindowTest, ShowsModalWithTenLinesAtMostAndTheCloseBoxEndsIt) {
  EXPECT_EQ(&JailListWindow(), &window);
  EXPECT_EQ(manager.WindowCount(), 1);
  Fill(12);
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
}

TEST_F(JailWindowTest, LinesScrollWithinTheRosterAndTheThumbFollows) {
  Fill(12);
  window.LineDown();
  EXPECT_EQ(window.topIndex, 1);
  window.LineDown();
  window.LineDown();
  EXPECT_EQ(window.topIndex, 2);
  EXPECT_EQ(window.thumb->top, 250);
  window.LineUp();
  EXPECT_EQ(window.thumb->top, 78 + 172 * 1 / 2);
  window.thumb->SetTop(250);
  window.ThumbMoved();
  EXPECT_EQ(window.topIndex, 2);

  // A shorter roster brings the first visible entry within max(0, count - 10); a short one shows from 0.
  Fill(11);
  EXPECT_EQ(window.topIndex, 1);
  EXPECT_EQ(window.thumb->top, 250);
  Fill(3);
  EXPECT_EQ(window.topIndex, 0);
  EXPECT_EQ(window.visibleLines, 3);
  EXPECT_EQ(window.thumb->top, 78);
  window.LineDown();
  window.thumb->SetTop(200);
  window.ThumbMoved();
  EXPECT_EQ(window.topIndex, 0);
  // The selection of an entry past the new roster is dropped.
  window.selected = 9;
  Fill(2);
  EXPECT_EQ(window.selected, -1);
}

}  // namespace

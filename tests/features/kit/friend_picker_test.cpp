// The friend picker: one pop-up for every opening, the rows shown and scrolled, and the clicks that hand
// a friend's index to the opener.
#include "features/kit/friend_picker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "services/shell_services.h"
#include "support/display_bench.h"
#include "support/glyph_file_writer.h"
#include "support/null_shell_services.h"
#include "support/test_dirs.h"
#include "ui/window_manager.h"

namespace {

class FriendShell : public TNullShellServices {
 public:
  std::vector<std::string> FriendNames() override { return names; }
  std::vector<std::string> names;
};

class FriendPickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qo_MenuHandler = &manager;
    ShellServices = &shell;
  }
  void TearDown() override {
    ShellServices = nullptr;
    if (mav_SearchFriPop != nullptr) {
      manager.RemoveWindow(mav_SearchFriPop);
      delete mav_SearchFriPop;
    }
    qo_MenuHandler = nullptr;
  }
  void Open() {
    OpenFriendPicker([this](int32_t index) { chosen.push_back(index); });
  }
  // The screen point inside shown row `row` of the picker at (405, 100).
  static int32_t RowY(int32_t row) { return 100 + 22 + 20 * row + 5; }

  Tqo_MenuHandler manager;
  FriendShell shell;
  std::vector<int32_t> chosen;
};

TEST_F(FriendPickerTest, EveryOpeningReusesTheOneRegisteredPicker) {
  shell.names = {"a", "b"};
  Open();
  Tmav_SearchFriPop* first = mav_SearchFriPop;
  ASSERT_NE(first, nullptr);
  const int32_t windows = manager.windowCount;
  shell.names = {"a", "b", "c"};
  for (int i = 0; i < 3; ++i) Open();
  EXPECT_EQ(mav_SearchFriPop, first);
  EXPECT_EQ(manager.windowCount, windows);
  EXPECT_EQ(first->itemCount, 3);
  EXPECT_EQ(first->left, 405);
  EXPECT_EQ(first->top, 100);
  EXPECT_EQ(first->tag, -1);
}

TEST_F(FriendPickerTest, TwelveFriendsShowEightRowsAndScrollToTheLast) {
  for (int i = 1; i <= 12; ++i) shell.names.push_back(Format("f%d", i));
  Open();
  Tmav_SearchFriPop& picker = *mav_SearchFriPop;
  EXPECT_EQ(picker.visibleCount, 8);
  picker.MouseDown({}, 450, RowY(0));
  for (int i = 0; i < 4; ++i) picker.ScrollDown();
  picker.ScrollDown();  // no further than the last page
  EXPECT_EQ(picker.firstVisibleItem, 4);
  picker.MouseDown({}, 450, RowY(7));
  EXPECT_EQ(picker.friendNames[static_cast<size_t>(picker.firstVisibleItem + 7)], "f12");
  EXPECT_EQ(chosen, (std::vector<int32_t>{0, 11}));

  // Between the rows, right of the rows and below the last row nothing is chosen.
  chosen.clear();
  picker.MouseDown({}, 450, 100 + 22 + 17);  // the gap under row 0
  picker.MouseDown({}, 405 + 133, RowY(1));
  picker.MouseDown({}, 405 + 3, RowY(1));
  picker.MouseDown({}, 450, RowY(8));
  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(picker.RowAt(405 + 4, RowY(2)), 2);
}

TEST_F(FriendPickerTest, WithoutFriendsClicksChooseNothing) {
  Open();
  EXPECT_EQ(mav_SearchFriPop->visibleCount, 0);
  mav_SearchFriPop->MouseDown({}, 450, RowY(0));
  EXPECT_TRUE(chosen.empty());
}

class FriendPickerDrawingTest : public DisplayBench {
 protected:
  void SetUp() override {
    WriteFixtureGlyphFiles(root_, 0);
    OpenDisplay(root_);
    ShellServices = &shell_;
    shell_.names = {"BBB", "BBB"};
  }
  void TearDown() override {
    ShellServices = nullptr;
    if (mav_SearchFriPop != nullptr) {
      manager_.RemoveWindow(mav_SearchFriPop);
      delete mav_SearchFriPop;
    }
    CloseDisplay();
  }
  bool RedIn(int32_t row) {
    const int32_t y0 = 100 + 22 + 20 * row;
    for (int32_t y = y0; y < y0 + 15; ++y) {
      for (int32_t x = 405 + 5; x < 405 + 60; ++x) {
        if (Pixel(x, y) == 0xF800) return true;
      }
    }
    return false;
  }

  ScratchDir root_;
  FriendShell shell_;
};

// The name under the mouse is drawn in green on red; the others on no background.
TEST_F(FriendPickerDrawingTest, TheHoveredNameStandsOnItsRedBackground) {
  OpenFriendPicker([](int32_t) {});
  manager_.FlushQueues();  // the pop-up shows at the queue flush
  manager_.MouseMove(0, 450, 100 + 22 + 5);
  manager_.DrawWindows();
  EXPECT_TRUE(RedIn(0));
  EXPECT_FALSE(RedIn(1));
}

}  // namespace

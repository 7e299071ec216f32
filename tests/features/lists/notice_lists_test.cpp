// The death-notice, time-query, auto-connect warning and month lists: their windows, the notices shown
// for each caption, the bytes each choice sends and the warning's only way out.
#include "features/lists/notice_lists.h"

#include "common/format.h"
#include "features/lists/server_list_fixture.h"
#include "services/shell_services.h"
#include "support/null_shell_services.h"
#include "ui/buttons.h"

namespace {

// Drives the lists of kind 255 through ShowServerChoiceList and reads the one shared list window
// afterwards. A picked row either sends bytes to the server or reopens the window with texts from
// the shell, which here gives fixed notices and counts returns to the option window. The window
// keeps its last contents between calls, so several expectations depend on which list was opened
// last.
class NoticeShell : public TNullShellServices {
 public:
  std::vector<std::string> DeathNoticeList(int32_t which) override {
    return which == 1 ? std::vector<std::string>{"killed by A", "killed by B"}
                      : std::vector<std::string>{"A killed"};
  }
  void ReturnToOptionSwitches() override { ++returns; }
  int32_t returns = 0;
};

class NoticeListsTest : public ServerListTest {
 protected:
  NoticeShell shell;
  // Declared after shell, so it is destroyed first and the global slot does not outlive the object
  // it points to.
  ScopedGlobal<TShellServices> shellSlot{ShellServices, &shell};
};

TEST_F(NoticeListsTest, MenusShowTheirRowsInTheirWindows) {
  struct Case {
    int32_t value;
    std::vector<std::string> rows;
    const char* frame;
    std::string title;
    int32_t left, width;
  };
  const Case cases[] = {
      {100, {GB("被杀公告"), GB("杀人公告")}, "add004", "", 302, 196},
      {138, {GB("查询防沉迷系统累积时间"), GB("查询离线自修剩余时间  ")}, "add004", "", 302, 196},
      {114, {GB("1 个月"), GB("3 个月")}, "add003", GB("请选择要转的月数"), 290, 238},
      {108, {}, "cwugon2", GB("！警告！"), 285, 295},
  };
  for (const Case& c : cases) {
    ShowServerChoiceList(255, c.value, "");
    EXPECT_TRUE(list.Showing) << c.value;
    EXPECT_EQ(list.FramePicture, c.frame) << c.value;
    EXPECT_EQ(list.Title, c.title) << c.value;
    EXPECT_EQ(list.left, c.left) << c.value;
    EXPECT_EQ(list.width, c.width) << c.value;
    // The warning has no expected rows in the table. It is checked by its row count after the
    // loop, which works because value 108 is the last case and still fills the window.
    if (!c.rows.empty()) {
      EXPECT_EQ(Rows(), c.rows) << c.value;
    }
  }
  EXPECT_EQ(list.Lines.size(), 7u) << "the warning's seven rows";
  EXPECT_EQ(list.LineSpacing, 25);
  EXPECT_FALSE(list.HighlightHover);
}

TEST_F(NoticeListsTest, ChoicesSendTheirBytes) {
  struct Case {
    int32_t value, row;
    const char* sent;
  };
  const Case cases[] = {
      {138, 1, "31 85"},
      {138, 2, "31 B5"},
      {114, 1, "7F 02"},
      {114, 2, "7F 02 03"},
  };
  for (const Case& c : cases) {
    ShowServerChoiceList(255, c.value, "");
    Choose(c.row);
    EXPECT_FALSE(list.Showing);
    // Each case expects its own bytes alone, so reading them also empties what was sent. Rows
    // count from 1.
    EXPECT_EQ(SentHex(), c.sent) << c.value << "/" << c.row;
  }
}

TEST_F(NoticeListsTest, EachCaptionShowsItsOwnNoticesInTheScrolledList) {
  ShowServerChoiceList(255, 100, "");
  EXPECT_EQ(list.LineSpacing, 30);
  EXPECT_EQ(list.FirstLineTop, 50);
  // Row 2 asks the shell for a list other than 1, which holds one text, while row 1 gives two.
  // Swapped captions would therefore show in the row count as well.
  Choose(2);
  EXPECT_TRUE(list.Showing);
  EXPECT_EQ(list.Mode, 2);
  EXPECT_EQ(list.Title, GB("死亡公告查询-杀人公告"));
  EXPECT_EQ(list.TitleColor, 0xF800);
  EXPECT_EQ(list.Heading1, GB("注:此公告只纪录最近期死亡资讯"));
  EXPECT_EQ(Rows(), std::vector<std::string>{"A killed"});
  // The notices are for reading, so no choice handler may remain from the menu that opened them.
  EXPECT_FALSE(list.OnChoose);

  ShowServerChoiceList(255, 100, "");
  Choose(1);
  EXPECT_EQ(list.Title, GB("死亡公告查询-被杀公告"));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"killed by A", "killed by B"}));
  EXPECT_EQ(SentHex(), "");
}

TEST_F(NoticeListsTest, TheWarningIsLeftOnlyWithOkWhichGivesBackTheOptionWindow) {
  ShowServerChoiceList(255, 108, "");
  EXPECT_FALSE(list.CloseBox->visible);
  EXPECT_FALSE(list.CancelButton->visible);
  ASSERT_TRUE(list.OkButton->visible);
  EXPECT_EQ(list.OkButton->left, 120);
  EXPECT_EQ(list.OkButton->top, 280);
  EXPECT_FALSE(list.OnChoose);
  // The handler is called directly, as a click would do.
  list.OkButton->onClick(list.OkButton, 0);
  EXPECT_FALSE(list.Showing);
  EXPECT_EQ(shell.returns, 1);
}

}  // namespace

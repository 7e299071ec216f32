// The school discipline lists: their rows (punishment texts, the vote column at bytes 41 to 46, the
// punishment masks), the bytes each confirmed choice sends, the rows changed in place, and answers that
// keep what their question was about when another list opens before them.
#include <gtest/gtest.h>

#include "actors/directories/player_manager.h"
#include "features/lists/choice_list_fixture.h"
#include "features/lists/school_discipline_lists.h"
#include "hud/lookup_input.h"
#include "platform/exceptions.h"
#include "ui/buttons.h"
#include "ui/picture_scroll_bar.h"

namespace {

// Shows the discipline lists from byte payloads, picks rows, answers the question window and
// compares the bytes sent with the list left behind. A row's text, its person id in DataList1 and,
// for the blacklist, its vote mark in DataStrings share one index, so they must change together.
// The question keeps the person it was opened for, because the list may be replaced before the
// answer comes.
class SchoolDisciplineListsTest : public ChoiceListTest {
 public:
  void SetUp() override {
    // The base sets up the player directory first; AddPerson needs it. The nicknames form the last
    // column of the apprentice rows.
    ChoiceListTest::SetUp();
    AddPerson(70001, "first").Player()->SetNickname("n1");
    AddPerson(70002, "second").Player()->SetNickname("n2");
  }
};

TEST_F(SchoolDisciplineListsTest, EachListMakesItsRows) {
  struct Case {
    const char* name;
    int32_t kind, value;
    std::string payload;
    std::vector<std::string> rows;
    std::vector<int32_t> ids;
    std::vector<std::string> strings;
  };
  // Apprentices are the records marked 0, so 70002 with mark 1 is left out, as is 70009, who is
  // not in the directory. In the punish list each mask bit adds one name in bit order: 0x05 has
  // bits 0 and 2 and gives the first and third names, 0x1F gives all five, and 0 leaves the padded
  // name alone.
  const Case cases[] = {
      {"apprentices: members only, absent persons left out",
       185,
       47,
       MemberBody({{70001, "master", 0}, {70002, "master", 1}, {70009, "x", 0}}),
       {"first               master              n1"},
       {70001},
       {}},
      {"pardons: another kind keeps the text before it",
       191,
       24,
       PardonBody({{70001, "first", 1, 30}, {70002, "second", 9, 5}, {70003, "third", 2, 255}}),
       {"first               " + GB("关监狱") + "              30  " + GB("分"),
        "second              " + GB("关监狱") + "              5   " + GB("分"),
        "third               " + GB("无法学习武功") + "        255 " + GB("分")},
       {70001, 70002, 70003},
       {}},
      {"a first pardon of another kind has no text",
       191,
       24,
       PardonBody({{70001, "first", 7, 1}}),
       {"first                                   1   " + GB("分")},
       {70001},
       {}},
      {"blacklist: votes in bytes 41 to 46, then the elders",
       191,
       43,
       BlacklistBody(12, {{70001, "first", 2, 3, 1}, {70002, "second", 1, 0, 0}}) + "\x01\x02",
       {"first                      2                 3/12",
        "second                     1                 0/12"},
       {70001, 70002},
       {"1", "0"}},
      {"punish list: the mask's names joined by commas",
       191,
       49,
       PunishBody({{"first", 0x05}, {"second", 0}, {"third", 0x1F}}),
       {"first             " + GB("PK 值,不准吃荤"), "second            ",
        "third             " + GB("PK 值,同门相残,不准吃荤,煞气,善恶值")},
       {},
       {}},
  };
  for (const Case& c : cases) {
    Show(c.kind, c.value, c.payload);
    EXPECT_TRUE(form.Showing) << c.name;
    EXPECT_EQ(form.Lines, c.rows) << c.name;
    // The ids follow the rows shown, not the records received, so a skipped record must leave no
    // id behind.
    EXPECT_EQ(form.DataList1, c.ids) << c.name;
    EXPECT_EQ(form.DataStrings, c.strings) << c.name;
    form.CloseList();
  }
  // A body too short for its header ends the handling with the list hidden.
  EXPECT_THROW(Show(191, 43, "\x01"), EReadError);
  EXPECT_FALSE(form.Showing);
}

TEST_F(SchoolDisciplineListsTest, ConfirmedChoicesSendTheRowsPersonAndChangeTheList) {
  struct Case {
    const char* name;
    int32_t kind, value;
    std::string payload;
    int32_t row;
    bool ok;
    std::vector<std::string> sent;
    std::vector<std::string> rowsAfter;
  };
  // The 12 is the number of elders, shown after the slash. The last field of an entry says whether
  // a vote may still be given.
  const std::string blacklist = BlacklistBody(12, {{70001, "first", 2, 3, 1}, {70002, "second", 1, 0, 1}});
  // The sent id must belong to the picked row: row 2 of the first case is 70002, or 0x11172, sent
  // low byte first as 72 11 01 00. Dismissing and pardoning take the row out, while a vote keeps
  // it and turns 3/12 into 4/12 without waiting for a new list.
  const Case cases[] = {
      {"dismiss an apprentice",
       185,
       47,
       MemberBody({{70001, "m", 0}, {70002, "m", 0}}),
       2,
       true,
       {ToHex(Le8(153) + Le8(42) + Le32(70002))},
       {"first               m                   n1"}},
      {"dismiss cancelled",
       185,
       47,
       MemberBody({{70001, "m", 0}}),
       1,
       false,
       {},
       {"first               m                   n1"}},
      {"pardon",
       191,
       24,
       PardonBody({{70001, "first", 2, 1}, {70002, "second", 3, 2}}),
       1,
       true,
       {ToHex(Le8(161) + Le8(15) + Le32(70001))},
       {"second              " + GB("无法使用门频") + "        2   " + GB("分")}},
      {"vote: the column counts the vote",
       191,
       43,
       blacklist,
       1,
       true,
       {ToHex(Le8(161) + Le8(35) + Le32(70001))},
       {"first                      2                 4/12",
        "second                     1                 0/12"}},
  };
  for (const Case& c : cases) {
    Show(c.kind, c.value, c.payload);
    Choose(c.row);
    EXPECT_TRUE(form.Showing) << c.name << ": the list stays open while it asks";
    EXPECT_TRUE(question.visible) << c.name;
    if (c.ok) {
      question.Confirm();
    } else {
      // Cancelling must send nothing and leave the row in place.
      question.Cancel();
    }
    EXPECT_EQ(Sent(), c.sent) << c.name;
    EXPECT_EQ(form.Lines, c.rowsAfter) << c.name;
    form.CloseList();
  }
}

TEST_F(SchoolDisciplineListsTest, AVoteIsTakenOncePerPersonAndList) {
  Show(191, 43, BlacklistBody(12, {{70001, "first", 2, 3, 1}, {70002, "second", 1, 0, 0}}));
  // The second person's mark is 0, so the choice ends in a notice and the question window never
  // opens.
  Choose(2);
  EXPECT_FALSE(question.visible);
  EXPECT_EQ(hud.TakeNotices(), GB("此人已投过或无权投票") + "|");
  Choose(1);
  question.Confirm();
  // Empties the bytes of the accepted vote, so that the last expectation sees just what the
  // repeated choice sends.
  Sent();
  // Confirming turns the mark from 1 to 0 in the open list; this is what refuses the same row the
  // next time.
  EXPECT_EQ(form.DataStrings[0], "0");
  Choose(1);
  EXPECT_EQ(hud.TakeNotices(), GB("此人已投过或无权投票") + "|");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SchoolDisciplineListsTest, AnAnswerSendsWhatWasAskedAboutWhenAnotherListOpenedMeanwhile) {
  Show(185, 47, MemberBody({{70001, "m", 0}, {70002, "m", 0}}));
  // Opens the question about 70002 and leaves it unanswered while the next list takes over the
  // window.
  Choose(2);
  Show(191, 24, PardonBody({{70009, "other", 1, 1}, {70008, "more", 1, 1}}));
  const std::vector<std::string> rows = form.Lines;
  // Row 2 is now 70008, so an answer that read the row again would send the wrong person. It must
  // also leave the new list's rows alone, since they are not the ones it was asked about.
  question.Confirm();
  EXPECT_EQ(Sent(), std::vector<std::string>{ToHex(Le8(153) + Le8(42) + Le32(70002))});
  EXPECT_EQ(form.Lines, rows);
  EXPECT_EQ(form.ListKind, 191);
}

TEST_F(SchoolDisciplineListsTest, RemovingARowOfAScrolledListScrollsUpByOne) {
  std::vector<PardonEntry> entries;
  for (int32_t i = 0; i < 30; ++i) entries.push_back({80000 + i, Format("p%d", i), 1, 1});
  Show(191, 24, PardonBody(entries));
  // Scrolled by hand. With one row fewer the first visible row moves from 5 to 4.
  form.ScrollBar->firstVisibleItem = 5;
  Choose(30);
  question.Confirm();
  EXPECT_EQ(Sent(), std::vector<std::string>{ToHex(Le8(161) + Le8(15) + Le32(80029))});
  EXPECT_EQ(form.Lines.size(), 29u);
  // If the ids did not shrink with the rows, later choices would send the id of a neighbouring
  // row.
  EXPECT_EQ(form.DataList1.size(), 29u);
  EXPECT_EQ(form.ScrollBar->firstVisibleItem, 4);
  EXPECT_EQ(form.ScrollBar->itemCount, 29);
}

TEST_F(SchoolDisciplineListsTest, ThePunishListIsConfirmedWithItsOkButton) {
  Show(191, 49, PunishBody({{"first", 1}}));
  EXPECT_FALSE(form.CloseBox->visible);
  ASSERT_TRUE(form.OkButton->visible);
  ASSERT_TRUE(form.CancelButton->visible);
  EXPECT_EQ(form.OkButton->left, 170);
  EXPECT_EQ(form.CancelButton->left, 290);
  form.CancelButton->onClick(nullptr, 0);
  EXPECT_FALSE(form.Showing);
  EXPECT_TRUE(Sent().empty());
  // Cancel closed the list, so it is shown again before OK is tried.
  Show(191, 49, PunishBody({{"first", 1}}));
  form.OkButton->onClick(nullptr, 0);
  EXPECT_FALSE(form.Showing);
  // The answer carries no person id, since OK confirms the list as a whole.
  EXPECT_EQ(Sent(), std::vector<std::string>{ToHex(Le8(161) + Le8(5))});
}

TEST_F(SchoolDisciplineListsTest, TheLookupNamesBecomeTheAskingInputsEntries) {
  commandForm.schoolMode = 1;
  // This payload opens no list window: the names go to the text input form as its entries, and the
  // trailing bytes, which make no whole name, are dropped.
  Show(255, 107, LookupNamesBody({"first", "second"}) + "cut");
  ASSERT_NE(Dox_TextInputForm, nullptr);
  EXPECT_EQ(Dox_TextInputForm->entries, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(commandForm.schoolMode, 0);
  EXPECT_FALSE(form.Showing);
}

}  // namespace

// The player name lists: the rows each list makes of its payload (whole records only, fixed fields cut to
// their room without splitting a GB pair, byte padding), the whisper choices, the roster's online marks,
// and a list prepared while another shows.
#include <gtest/gtest.h>

#include "actors/directories/player_manager.h"
#include "features/lists/choice_list_fixture.h"
#include "features/lists/player_name_lists.h"
#include "shell/game_set.h"

namespace {

// Feeds byte payloads to the player name lists and reads the rows, row data and handlers left in
// the form. Rows are plain padded text, and a choice cuts the name back out of the row and looks
// it up in the player directory to start a whisper. The directory must therefore hold the people
// before a list is shown or chosen from, and it also decides who counts as online.
class PlayerNameListsTest : public ChoiceListTest {};

TEST_F(PlayerNameListsTest, EachListMakesItsRowsOfWholeRecords) {
  // Ids 99 and 301 lie just outside the game master range of 100 to 300, so A and D drop out of
  // that list although they are in the directory.
  AddPerson(99, "A");
  AddPerson(100, "B");
  AddPerson(300, "C");
  AddPerson(301, "D");
  Tqo_Man& member = AddPerson(70001, "member");
  member.Player()->SetNickname("elder");
  // One GB character is two bytes. After 15 letters it would need byte 17 of a 16-byte name, so
  // the roster row drops it whole instead of keeping half of it.
  const std::string cut = GB("中");
  struct Case {
    const char* name;
    int32_t kind, value;
    std::string payload;
    std::vector<std::string> rows;
    std::vector<int32_t> online;
  };
  // The amount is unsigned: 0xFFFFFFFF prints as 4294967295, whose ten digits run past the
  // nine-wide column instead of being cut. In the roster, "member" is the one name found in the
  // directory, so the online data holds row 1, counted from 1.
  const Case cases[] = {
      {"bounty: 16 bytes, two blanks, the amount in 9; a cut record is dropped",
       115,
       0,
       BountyBody({{"killer", 1500}, {"max", 0xFFFFFFFF}}) + CountedNameBytes("cut") + "\x01\x02",
       {"killer                 1500", "max" + std::string(15, ' ') + "4294967295"},
       {}},
      {"game masters: directory ids 100..300 only",
       121,
       0,
       NamesBody({"A", "b", "C", "D", "E"}),
       {"b", "C"},
       {}},
      {"tutors: every counted name, a cut one dropped",
       144,
       7,
       NamesBody({"B", "nobody"}) + "\x05zz",
       {"B", "nobody"},
       {}},
      {"members: name and master in 20 bytes, nickname, apprentice mark; absent members left out",
       185,
       46,
       MemberBody({{70001, "master", 0}, {70009, "gone", 1}, {70001, "master", 1}}) + Le32(70001),
       {"member              master              elder" + GB("(见习生)"),
        "member              master              elder"},
       {}},
      {"roster: name in 18 bytes and title, (※) as GB; online rows kept; cut fields and records",
       191,
       8,
       RosterBody({{"member", "title", 0}, {"away", "t2", 1}}) +
           FixedFieldBytes("abcdefghijklmno" + cut, 17, 40) + FixedFieldBytes("x", 9, 200) + Le8(1) +
           std::string(26, 'p'),
       {"member            title" + GB("(※)"), "away              t2", "abcdefghijklmno   x"},
       {1}},
      {"empty payloads show no rows", 144, 0, "", {}, {}},
      {"an empty roster shows no rows", 191, 8, "", {}, {}},
  };
  for (const Case& c : cases) {
    // Set to a nonzero value before each list, so that the 0 expected after the member list proves
    // that list reset it.
    commandForm.schoolMode = 111;
    Show(c.kind, c.value, c.payload);
    EXPECT_TRUE(form.Showing) << c.name;
    EXPECT_EQ(form.Mode, 2) << c.name;
    EXPECT_EQ(form.Lines, c.rows) << c.name;
    EXPECT_EQ(form.DataList1, c.online) << c.name;
    EXPECT_EQ(form.ListKind, c.kind) << c.name;
    if (c.kind == 185) {
      EXPECT_EQ(commandForm.schoolMode, 0) << c.name;
    }
    // Closed so that the next case starts from a hidden window.
    form.CloseList();
  }
}

TEST_F(PlayerNameListsTest, TheWindowsCarryTheirTitlesAndChoices) {
  Show(115, 0, "");
  EXPECT_EQ(form.Title, GB("悬赏名单"));
  EXPECT_EQ(form.FramePicture, "add010");
  // The bounty list is for reading, so rows neither light up nor answer a click. The roster below
  // has both a choice and a hover handler.
  EXPECT_FALSE(form.HighlightHover);
  EXPECT_FALSE(form.OnChoose);
  Show(191, 8, Le16(0));
  EXPECT_EQ(form.Title, GB("门派人员清单"));
  EXPECT_EQ(form.Heading1, GB("姓名          位阶封号"));
  EXPECT_TRUE(form.OnChoose);
  EXPECT_TRUE(form.OnHover);
  // Pairs of other groups and unknown values are not this group's.
  EXPECT_FALSE(ShowPlayerNameList(185, 47, ""));
  EXPECT_FALSE(ShowPlayerNameList(191, 17, ""));
  EXPECT_FALSE(ShowPlayerNameList(255, 102, ""));
}

TEST_F(PlayerNameListsTest, ChoosingANameWhispersToThatPlayer) {
  AddPerson(70001, "Tutor");
  AddPerson(70002, GB("好友"));
  struct Case {
    const char* name;
    int32_t kind, value;
    std::string payload;
    std::vector<std::string> friends;
    int32_t row;
    std::vector<int32_t> whispers;
  };
  // In the first case "tutor" finds the directory's "Tutor". In the second the name is unknown:
  // the list still closes, but no whisper starts.
  const Case cases[] = {
      {"tutor by its row, names compared without case", 144, 0, NamesBody({"x", "tutor"}), {}, 2, {70001}},
      {"a tutor not in the directory", 144, 0, NamesBody({"x", "tutor"}), {}, 1, {}},
      {"a member row's first 16 bytes", 185, 46, MemberBody({{70001, "master", 0}}), {}, 1, {70001}},
      {"a friend online: the name without its mark", 255, 101, "", {"nobody", GB("好友")}, 2, {70002}},
  };
  for (const Case& c : cases) {
    hud.whispers.clear();
    // Set before Show, because the friend list comes with an empty payload and takes its names
    // from here.
    h.gameSet->FriendNames = c.friends;
    Show(c.kind, c.value, c.payload);
    Choose(c.row);
    EXPECT_FALSE(form.Showing) << c.name;
    EXPECT_EQ(hud.whispers, c.whispers) << c.name;
  }
}

TEST_F(PlayerNameListsTest, TheRosterMarksOnlyOnlineMembers) {
  AddPerson(70002, "second");
  // Both records carry the same last value, so the difference in online state comes from the
  // directory, which holds "second" alone.
  Show(191, 8, RosterBody({{"first", "t", 1}, {"second", "t", 1}}));
  EXPECT_FALSE(RosterMemberOnline(0));
  EXPECT_TRUE(RosterMemberOnline(1));
  ShowOnlineMark(1);  // draws without a display
}

TEST_F(PlayerNameListsTest, AListPreparedWhileAnotherShowsReplacesIt) {
  // The same name stands in both lists and is online, so a choice handler left over from the tutor
  // list would have someone to whisper to.
  AddPerson(70001, "Tutor");
  Show(144, 0, NamesBody({"Tutor"}));
  Show(115, 0, BountyBody({{"Tutor", 5}}));
  EXPECT_TRUE(form.Showing);
  EXPECT_EQ(form.ListKind, 115);
  // The name is padded to 18 characters and the 5 stands at the right of nine, which makes 13 + 8
  // = 21 blanks between them.
  EXPECT_EQ(form.Lines, std::vector<std::string>{"Tutor" + std::string(21, ' ') + "5"});
  EXPECT_FALSE(form.OnChoose);
  EXPECT_TRUE(hud.whispers.empty());
}

}  // namespace

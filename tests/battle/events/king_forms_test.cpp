// The champion-king windows: founding, joining and leaving a team with their refusals in order, the
// password questions, the member list, and the prize box's scrolling and count question; the windows as
// message 169 and a map change open and close them.
#include "battle/events/king_forms.h"

#include <gtest/gtest.h>

#include "battle/events/boards_fixture.h"
#include "ui/scroll_bars.h"

namespace {

class KingFormsTest : public BoardsTest {
 protected:
  // Team t (1..20) with its members ("" for none) and password.
  static void SetTeam(int32_t t, std::vector<std::string> members, const std::string& password = "") {
    // Teams are numbered from 1 but stored from 0, so t = 0 would index outside the table.
    KingTeamRecord& team = KingTeams[static_cast<size_t>(t - 1)];
    // The whole record is reset first, so a shorter member list leaves no names from an earlier
    // call behind.
    team = {};
    team.Password.assign(password);
    for (size_t m = 0; m < members.size(); ++m) team.Members[m].assign(members[m]);
  }
  // Opens the window and returns the global one. The reference is valid only until the window
  // closes, which ShowMembers does when it finds a team.
  TTov_KingForm& Form() {
    ShowKingForm();
    return *Tov_KingForm;
  }
  // Notices() puts a bar after each text, so the expected value of a single notice ends with one
  // too.
  static std::string Said(const char* utf8) { return Utf8ToGb(utf8) + "|"; }
};

TEST_F(KingFormsTest, FoundingATeamChecksInOrderThenAsksForAPassword) {
  struct Case {
    const char* name;
    int32_t partySize;  // 0: no party
    bool leads;
    bool fullList;
    bool alreadyLeads;
    std::string notices;
    bool asks;
  };
  // Cases overlap on purpose to fix the order of the checks. The first has no party either, yet
  // only the full list is reported; the player who does not lead is turned away without any
  // notice.
  const std::vector<Case> cases = {
      {"twenty teams", 0, false, true, false, Said("队伍已满"), false},
      {"no party", 0, false, false, false, Said("你尚未组队无法报名"), false},
      {"not the party's leader", 5, false, false, false, "", false},
      {"a party of three", 3, true, false, false, Said("人数不对"), false},
      {"a leader already", 4, true, false, true, Said("已报名过.."), false},
      {"a leader of four", 4, true, false, false, "", true},
  };
  for (const Case& c : cases) {
    // The tables, the party and the question box outlive a round of the loop, so each case starts
    // by resetting them.
    ClearKingTables();
    own->Team = nullptr;
    input.SetVisible(false);
    if (c.fullList)
      for (int32_t t = 1; t <= 20; ++t) SetTeam(t, {Format("lead%d", t)});
    if (c.partySize > 0) JoinParty(c.partySize, c.leads);
    // "me" is the player's own name. Being listed in team 7 refuses the founding although the
    // party of four would pass.
    if (c.alreadyLeads) SetTeam(7, {"me", "other"});
    Form().CreateTeam();
    EXPECT_EQ(Notices(), c.notices) << c.name;
    EXPECT_EQ(input.visible, c.asks) << c.name;
    if (c.asks) {
      EXPECT_EQ(input.text, Utf8ToGb("请输入密码,(空白将不设定密码)"));
    }
    // Even the accepted case sends nothing yet: the message leaves only after the password has
    // been answered.
    EXPECT_TRUE(Sent().empty()) << c.name;
  }
}

TEST_F(KingFormsTest, ThePasswordIsSentAfterItsConfirmationOrNotAtAll) {
  TTov_KingForm& form = Form();
  // Empty: founded at once without a password.
  form.CreatePasswordAnswer(true, "");
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 66"});
  // Cancel and a password above 8 bytes send nothing.
  form.CreatePasswordAnswer(false, "abc");
  // Nine characters, one more than the limit.
  form.CreatePasswordAnswer(true, "123456789");
  EXPECT_TRUE(Sent().empty());
  // A password hides the window while the OK/Cancel box asks; the answer shows it again.
  form.CreatePasswordAnswer(true, "pw");
  EXPECT_FALSE(form.visible);
  ASSERT_TRUE(question.visible);
  EXPECT_EQ(question.text, Utf8ToGb("确定将密码设定为: 「pw」？"));
  EXPECT_TRUE(Sent().empty());
  question.Confirm();
  EXPECT_TRUE(form.visible);
  // The password's bytes follow the message code without a length: 70 77 is "pw".
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 66 70 77"});
  // Cancelling the confirmation must also bring the window back, otherwise it would stay hidden
  // with nothing left to show it.
  form.CreatePasswordAnswer(true, "pw");
  question.Cancel();
  EXPECT_TRUE(form.visible);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(KingFormsTest, JoiningChecksThePartyTheListsAndTheTeamBeforeAnyPassword) {
  SetTeam(3, {"lead3"});
  SetTeam(5, {"lead5", "a"}, "pw");
  // Ten members make a team full. It also has a password, so the case proves that the full check
  // comes before the password question.
  SetTeam(6, {"l", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, "pw");
  TTov_KingForm& form = Form();
  struct Case {
    const char* name;
    int32_t team;
    std::string notices;
    std::vector<std::string> sent;
    bool asks;
  };
  const std::vector<Case> cases = {
      {"a team that does not exist", 9, "", {}, false},
      {"a full team with a password", 6, Said("队伍已满"), {}, false},
      {"a team without a password", 3, "", {"31 67 03"}, false},
      {"a team with a password", 5, "", {}, true},
  };
  for (const Case& c : cases) {
    // The box is shared, so it is hidden before each case; otherwise one opened earlier could pass
    // for a new question.
    input.SetVisible(false);
    form.JoinTeam(c.team);
    EXPECT_EQ(Notices(), c.notices) << c.name;
    EXPECT_EQ(Sent(), c.sent) << c.name;
    EXPECT_EQ(input.visible, c.asks) << c.name;
  }
  // The last case left the box open for team 5. The answer carries no team, so the window has to
  // remember it: 05 is the team, 70 77 the password.
  Type(input, "pw");
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 67 05 70 77"});
  form.JoinPasswordAnswer(true, "123456789");
  EXPECT_TRUE(Sent().empty()) << "above 8 bytes nothing is sent";

  // In a party nothing can be joined; listed in a team, neither.
  JoinParty(2, false);
  form.JoinTeam(3);
  EXPECT_EQ(Notices(), Said("组队状况下,不能使用此指令"));
  // The party has to go first, because its refusal comes before the check for the own name and
  // would hide it.
  own->Team = nullptr;
  SetTeam(8, {"lead8", "me"});
  form.JoinTeam(3);
  EXPECT_EQ(Notices(), Said("已报名过.."));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(KingFormsTest, JoiningByLeaderNamePicksTheLaterTeamOfTwo) {
  SetTeam(2, {"boss"});
  SetTeam(11, {"boss"});
  TTov_KingForm& form = Form();
  // Team 0 stands for no row chosen and leads to the question for the leader's name.
  form.JoinTeam(0);
  ASSERT_TRUE(input.visible);
  EXPECT_EQ(input.text, Utf8ToGb("请输入队长名称"));
  Type(input, "boss");
  // 0B is 11, the later of the two teams led by "boss".
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 67 0B"});
  form.LeaderNameAnswer(true, "nobody");
  EXPECT_EQ(Notices(), Said("无此队伍,请输入正确的队长名称"));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(KingFormsTest, LeavingAndTheMemberListFollowTheTeamListingTheOwnName) {
  TTov_KingForm& form = Form();
  form.LeaveTeam();
  form.ShowMembers();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices(), Said("你尚未加入队伍"));
  EXPECT_NE(Tov_KingForm, nullptr);

  // The empty second place is skipped in the member list, which shows the two names next to each
  // other. The own name is also in team 9 below, and here the first match counts, unlike in the
  // search by leader name: 04 is sent.
  SetTeam(4, {"lead", "", "me"});
  SetTeam(9, {"me"});
  form.LeaveTeam();
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 68 04"});
  form.ShowMembers();
  EXPECT_EQ(lists.shown, std::vector<std::string>{"0 20 lead            me              "});
  EXPECT_EQ(Tov_KingForm, nullptr) << "the member list closes the window";
}

TEST_F(KingFormsTest, RowsAndButtonsAreFoundWhereTheWindowDrawsThem) {
  SetTeam(1, {"one"});
  SetTeam(16, {"sixteen"});
  TTov_KingForm& form = Form();
  // Empty records are not counted: two teams exist even though the second stands at number 16.
  EXPECT_EQ(form.TeamCount, 2);
  EXPECT_EQ(form.RowAt(form.left + 45, form.top + 80), 0);
  // Rows start at top + 80, lie 21 apart and are 16 high, so an offset of 15 still hits while 16
  // falls into the gap. Column 449 is the last one that hits.
  EXPECT_EQ(form.RowAt(form.left + 449, form.top + 80 + 21 * 13 + 15), 13);
  EXPECT_EQ(form.RowAt(form.left + 450, form.top + 80), -1);
  EXPECT_EQ(form.RowAt(form.left + 45, form.top + 96), -1);
  // Buttons lie 114 apart, so the fourth is tried at 332 + 342 = 674. Column 407 falls between the
  // first two, tried at 332 and 446.
  EXPECT_EQ(form.ButtonAt(332 + 114 * 3, 444), 3);
  EXPECT_EQ(form.ButtonAt(407, 444), -1);
  // Scrolled to the end, the last row is team 20; a click on the row of team 16 joins it.
  for (int i = 0; i < 10; ++i) form.ScrollDown();
  // Ten steps are asked for but the list stops at 6, which leaves 14 rows for teams 7 to 20.
  EXPECT_EQ(form.Offset, 6);
  EXPECT_EQ(form.thumb->top, 345);
  // Row 9 at offset 6 is index 15, team 16, sent as hexadecimal 10.
  form.MouseDown({}, form.left + 100, form.top + 80 + 21 * 9);
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 67 10"});
  form.thumb->SetTop(244);
  // ThumbMoved works from the thumb's present position, so SetTop has to come first. Here 6 x 202
  // / 303 is exactly 4; one pixel higher would round down to 3.
  form.ThumbMoved();
  EXPECT_EQ(form.Offset, 4) << "6 x (244 - 42) div (345 - 42)";
}

TEST_F(KingFormsTest, ThePrizeBoxScrollsOnlyBeyondTenPrizes) {
  for (int32_t n = 0; n < 25; ++n)
    KingPrizes[static_cast<size_t>(n)] = {static_cast<uint16_t>(100 + n), 3, "x"};
  ShowKingBox(5);
  TTov_KingBox& box = *Tov_KingBox;
  EXPECT_EQ(box.VisibleRows, 5);
  box.ScrollDown();
  // Both ways of scrolling are tried, by button and by dragging the thumb, and neither may move a
  // list that fits.
  box.thumb->SetTop(200);
  box.ThumbMoved();
  EXPECT_EQ(box.Offset, 0) << "five prizes do not scroll";
  ShowKingBox(25);
  // The second call reuses the window, which is why the reference taken above remains valid for
  // the rest of the test.
  EXPECT_EQ(Tov_KingBox, &box) << "made once";
  EXPECT_EQ(box.VisibleRows, 10);
  for (int i = 0; i < 20; ++i) box.ScrollDown();
  // 25 prizes less 10 visible rows leaves 15 as the largest offset, however often the button is
  // pressed.
  EXPECT_EQ(box.Offset, 15);
  box.thumb->SetTop(42);
  box.ThumbMoved();
  EXPECT_EQ(box.Offset, 0);
  // A count above the limit is cut to 600 and not refused.
  ShowKingBox(900);
  EXPECT_EQ(box.PrizeCount, 600);
}

TEST_F(KingFormsTest, ThePrizeCountMustLieBetweenOneAndThePrizesCount) {
  // Item 0 marks an empty row, even with a count of 5 beside it.
  KingPrizes[0] = {0, 5, ""};
  KingPrizes[1] = {4321, 3, "herb"};
  ShowKingBox(2);
  TTov_KingBox& box = *Tov_KingBox;
  box.AskCount(0);
  EXPECT_FALSE(input.visible) << "a row without an item asks nothing";
  // Rows are 21 apart, so this click lands on the second one, the herb with a count of 3.
  box.MouseDown({}, box.left + 60, box.top + 80 + 21);
  ASSERT_TRUE(input.visible);
  EXPECT_EQ(input.text, Utf8ToGb("  请输入数量 1..3"));
  EXPECT_EQ(input.Editor().maxLength, 3);
  struct Case {
    bool ok;
    int32_t number;
    std::string notices;
    std::vector<std::string> sent;
  };
  // The item and the count go out low byte first: E1 10 is 4321 and 03 00 is 3. Cancelling, which
  // arrives here as false with -1, gets the same notice as a number outside 1 to 3.
  const std::vector<Case> cases = {
      {true, 3, "", {"31 6A 01 E1 10 03 00"}},
      {true, 4, Said("请输入正确数字"), {}},
      {true, 0, Said("请输入正确数字"), {}},
      {false, -1, Said("请输入正确数字"), {}},
  };
  for (const Case& c : cases) {
    box.CountAnswer(c.ok, c.number);
    EXPECT_EQ(Notices(), c.notices) << c.number;
    EXPECT_EQ(Sent(), c.sent) << c.number;
  }
  // A list without the remembered item answers nothing.
  KingPrizes[1] = {};
  box.CountAnswer(true, 1);
  EXPECT_EQ(Notices(), "");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(KingFormsTest, MessagesOpenTheWindowsAndAMapChangeClosesThePrizeBox) {
  std::string teams(1, '\xAA');
  // Twenty records of 179 bytes follow the first byte. Zeros mean empty teams, so only the one
  // filled in below is counted.
  teams += std::string(20 * 179, '\0');
  // The name is stored with its length in front: 2, then its two letters.
  teams[1 + 9] = 2;  // team 1's leader "ab"
  teams[1 + 10] = 'a';
  teams[1 + 11] = 'b';
  ASSERT_TRUE(Send(169, teams));
  ASSERT_NE(Tov_KingForm, nullptr);
  EXPECT_TRUE(manager.IsRegistered(Tov_KingForm));
  EXPECT_EQ(Tov_KingForm->TeamCount, 1);
  // The length 5 is given because the bytes contain zeros, at which a plain C string would end.
  ASSERT_TRUE(Send(169, std::string("\xAF\x01\x00\x02\x00", 5)));
  ASSERT_NE(Tov_KingBox, nullptr);
  EXPECT_EQ(Tov_KingBox->PrizeCount, 1);
  EventBattleServices->CloseTreasureBox();
  EXPECT_EQ(Tov_KingBox, nullptr);
  // The box is opened again so that the next message has something to close. The team window is
  // untouched by both and is closed by hand at the end.
  ASSERT_TRUE(Send(169, std::string("\xAF\x01\x00\x02\x00", 5)));
  ASSERT_TRUE(Send(169, std::string(1, '\xB0')));
  EXPECT_EQ(Tov_KingBox, nullptr);
  Tov_KingForm->Close();
  EXPECT_EQ(Tov_KingForm, nullptr);
  EXPECT_EQ(manager.modalWindow, nullptr);
}

}  // namespace

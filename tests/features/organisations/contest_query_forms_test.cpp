// The contest query windows: the lines each reply fills (schedules with their dates, results with the
// school sums past a byte, histories bounded by school), the queries each menu line sends with its two
// numberings, the name and number prompts, the school check, the result lines' heights, and the
// service's replies that reach only windows that exist.
#include "features/organisations/contest_query_forms.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "actors/own/contest_choice.h"
#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "actors/persons/name_plate_tables.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/language.h"
#include "features/kit/event_battle_live.h"
#include "features/organisations/organisation_live.h"
#include "hud/standard_dialogs.h"
#include "support/catalogue_test.h"
#include "support/null_own_person_link.h"
#include "support/scoped_global.h"
#include "ui/window_manager.h"

namespace {

// A name as the replies carry it: a length byte and the text.
std::string ContestQueryName(const std::string& text) {
  // "Wu" becomes 02 57 75. The length is a single byte, so the text must not exceed 255 bytes.
  return std::string(1, static_cast<char>(text.size())) + text;
}

// The argument is a day count with the time of day as its fraction. Tests also pass 0, -1 and NaN
// to stand for replies without a usable date.
std::string ContestQueryDate(double moment) {
  std::string bytes(8, '\0');
  // Copies the bits unchanged, so a NaN reaches the form as a NaN; the bytes are in the host's own
  // order.
  std::memcpy(bytes.data(), &moment, 8);
  return bytes;
}

// 2026-12-16 08:30:00 as days since 1899-12-30.
constexpr double kContestDay = 46372.0 + 8.5 / 24;

// Lets a test choose the own character's school, which the school menu compares with the school
// its window was opened for.
class ContestSchoolLink : public TNullOwnPersonLink {
 public:
  uint16_t SchoolId() override { return school; }
  uint16_t school = 0;
};

// Gives each test a message sender whose bytes can be read back, an own role, a text and number
// prompt answered by hand, and a settable school. The forms are freed in TearDown, while the
// manager and the link they use, both members here, are still alive.
class ContestQueryTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    CreateOwnRole(5);
    // A global that outlives the test. The personal history query appends it when it isn't 0, so a
    // leftover value would lengthen that packet in another test.
    OwnChosenContestKind = 0;
  }
  void TearDown() override {
    FreeContestQueryForms();
    FreeOwnRole();
    OwnChosenContestKind = 0;
    // The sender belongs to the fixture, so the global must not keep pointing at it.
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // A press on menu line i of the window (its hover rectangle's left top corner).
  static void PressLine(TContestQueryForm& form, int32_t top, int32_t line) {
    // Menu lines are 20 pixels apart. The first starts at 80 in the personal, history and team
    // windows and at 110 in the two school windows, so the caller passes the top. Offset 60 is the
    // first column that counts; 59 already misses.
    form.MouseDown({}, form.left + 60, form.top + top + 20 * line);
  }

  Tqo_MenuHandler manager;
  Tqo_TextInputForm input;
  TickerNotices notices;
  ContestSchoolLink link;
  // The scopes follow the objects they install, so they are destroyed first and no global is left
  // pointing at a dead member.
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
  ScopedGlobal<TOwnPersonLink> linkScope{OwnPersonLink, &link};
};

// Day 3.0e6 falls after the year 9999 and day -7.0e5 before the year 1. Together with NaN and
// infinity they must give an empty text, since these values come straight from a reply.
TEST(ContestDisplayDate, NoDateForNaNOrYearsOutsideTheCalendar) {
  EXPECT_EQ(ContestDisplayDate(kContestDay), DateTimeToDisplayText(kContestDay));
  for (double bad :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 3.0e6, -7.0e5})
    EXPECT_EQ(ContestDisplayDate(bad), "") << bad;
}

// The height is 18 times the byte count divided by 26 and rounded up: 26 bytes still fit one line,
// 27 start a second (36), and 52 fill two exactly.
TEST(ContestQueryLines, EveryStarted26BytesTakeOneLineHeight) {
  for (const auto& [bytes, height] :
       std::vector<std::pair<size_t, int32_t>>{{26, 18}, {27, 36}, {30, 36}, {52, 36}, {1, 18}})
    EXPECT_EQ(TContestQueryForm::ResultLineAdvance(std::string(bytes, 'a')), height) << bytes;
}

TEST_F(ContestQueryTest, TheRepliesFillTheirLines) {
  // Date lines are indented by two spaces, so a date that can't be shown leaves a line of just
  // those two spaces.
  const std::string date = "  " + ContestDisplayDate(kContestDay);
  const std::string nan = ContestQueryDate(std::numeric_limits<double>::quiet_NaN());
  // This window shows the first round and the final apart, and adds the final only when all four
  // result bytes have arrived.
  Tqo_WugonRaceForm& personal = WugonRaceForm();
  // This window adds the two rounds: 3, 1, 2, 0 gives 3 + 2 = 5 wins and 1 + 0 = 1 loss. Each sum
  // has to fit a byte: 200 + 55 = 255 passes, while 255 + 1 = 256 raises ERangeError after the
  // title and player lines are already written.
  Tqo_FactionRaceForm& school = FactionRaceForm();
  Tzeb_NpcRaceForm& team = NpcRaceForm();
  struct Case {
    const char* name;
    std::function<void()> fill;
    std::vector<std::string>* lines;
    std::vector<std::string> expected;
  };
  // The three windows are shared by all cases, so each expected list also shows that a fill
  // replaces the lines of the one before. A date of 0 gives the no-schedule text, a NaN an empty
  // date line, and a date cut short no line at all; a name cut short is dropped, while the names
  // before it stay.
  const std::vector<Case> cases = {
      {"personal own schedule, the second date 0",
       [&] {
         // Two dates follow the opponent's name. The first is shown under its label; the second,
         // being 0, turns into the closing no-schedule line.
         personal.ShowOwnSchedule(ContestQueryName("Li") + ContestQueryDate(kContestDay) +
                                  ContestQueryDate(0));
       },
       &personal.lines,
       {GB("个人预定赛程"), GB("对手 ") + "Li", GB("预计比赛时间"), date, GB("已无赛程")}},
      {"personal own schedule, a NaN date and a cut one",
       [&] { personal.ShowOwnSchedule(ContestQueryName("Li") + nan + "\x01\x02"); },
       &personal.lines,
       {GB("个人预定赛程"), GB("对手 ") + "Li", GB("预计比赛时间"), "  "}},
      {"school own schedule, a negative date",
       [&] { school.ShowOwnSchedule(ContestQueryName("Li") + ContestQueryDate(-1)); },
       &school.lines,
       {GB("个人预定赛程"), GB("对手 ") + "Li", GB("比赛正在进行或已无赛程")}},
      {"personal player schedule",
       [&] { personal.ShowPlayerSchedule(ContestQueryName("Wu") + ContestQueryDate(kContestDay) + "Zhao"); },
       &personal.lines,
       {GB("玩家赛程"), GB("选手 ") + "Wu", GB("对手 ") + "Zhao", GB("预计比赛时间"), date}},
      {"school player schedule, date 0",
       [&] { school.ShowPlayerSchedule(ContestQueryName("Wu") + ContestQueryDate(0) + "Zhao"); },
       &school.lines,
       {GB("玩家赛程"), GB("选手 ") + "Wu", GB("比赛正在进行或已无赛程")}},
      {"personal results with the final",
       [&] { personal.ShowResults(ContestQueryName("Wu") + std::string("\x03\x01\x02\x00", 4)); },
       &personal.lines,
       {GB("比赛成绩"), GB("选手 ") + "Wu", GB("初赛"), "  3" + GB(" 胜 ") + "1" + GB(" 负"), GB("决赛"),
        "  2" + GB(" 胜 ") + "0" + GB(" 负")}},
      {"personal results of three bytes: no final",
       [&] { personal.ShowResults(ContestQueryName("Wu") + "\x03\x01\x02"); },
       &personal.lines,
       {GB("比赛成绩"), GB("选手 ") + "Wu", GB("初赛"), "  3" + GB(" 胜 ") + "1" + GB(" 负")}},
      {"school results summed",
       [&] { school.ShowResults(ContestQueryName("Wu") + std::string("\x03\x01\x02\x00", 4)); },
       &school.lines,
       {GB("比赛成绩"), GB("选手 ") + "Wu", "  5" + GB(" 胜 ") + "1" + GB(" 负")}},
      {"school results summing to 255 each",
       [&] { school.ShowResults(ContestQueryName("Wu") + "\xC8\x37\x37\xC8"); },
       &school.lines,
       {GB("比赛成绩"), GB("选手 ") + "Wu", "  255" + GB(" 胜 ") + "255" + GB(" 负")}},
      {"school results past a byte end the reply after the player line",
       [&] { EXPECT_THROW(school.ShowResults(ContestQueryName("Wu") + "\x01\xFF\x02\x01"), ERangeError); },
       &school.lines,
       {GB("比赛成绩"), GB("选手 ") + "Wu"}},
      {"personal last eight, a name cut short",
       [&] { personal.ShowTopEight(ContestQueryName("A") + ContestQueryName("B") + "\x05" + "C"); },
       &personal.lines,
       {GB("前八强名单"), "  A", "  B"}},
      {"team schedule of another team",
       [&] {
         // For another team a line with a single space separates the date from the members, and
         // each name that follows becomes its own member line.
         team.ShowOtherTeamSchedule(ContestQueryName("Tigers") + ContestQueryDate(kContestDay) +
                                    ContestQueryName("A") + ContestQueryName("B"));
       },
       &team.lines,
       {GB("其他玩家赛程"), GB("比赛队伍") + "Tigers", GB("预计比赛时间"), date, " ", GB("队员: ") + "A",
        GB("队员: ") + "B"}},
      {"own team schedule whose date is 0 keeps the label",
       [&] {
         // The own team's label is written whenever a date is present, even one of 0, so here it
         // stands above the no-schedule text.
         team.ShowOwnTeamSchedule(ContestQueryName("Tigers") + ContestQueryDate(0) + ContestQueryName("A"));
       },
       &team.lines,
       {GB("个人预定赛程"), GB("比赛队伍") + "Tigers", GB("预计比赛时间"), GB("已无赛程"),
        GB("队员: ") + "A"}},
      {"own team schedule with a date has no blank line",
       [&] { team.ShowOwnTeamSchedule(ContestQueryName("Tigers") + ContestQueryDate(kContestDay)); },
       &team.lines,
       {GB("个人预定赛程"), GB("比赛队伍") + "Tigers", GB("预计比赛时间"), date}},
      {"another team's schedule whose date is 0 has no label",
       [&] {
         // For another team the label depends on the date's value, so a 0 leaves only the
         // no-schedule text. This is where the two team schedules differ, so they can't share one
         // layout unchanged.
         team.ShowOtherTeamSchedule(ContestQueryName("Tigers") + ContestQueryDate(0) + ContestQueryName("A"));
       },
       &team.lines,
       {GB("其他玩家赛程"), GB("比赛队伍") + "Tigers", GB("已无赛程"), GB("队员: ") + "A"}},
      {"own team schedule without a date",
       [&] { team.ShowOwnTeamSchedule(ContestQueryName("Tigers")); },
       &team.lines,
       {GB("个人预定赛程"), GB("比赛队伍") + "Tigers"}},
      {"team results",
       [&] { team.ShowPage(4, ContestQueryName("Tigers") + "\x02\x01"); },
       &team.lines,
       {GB("比赛成绩"), GB("队伍名称") + "Tigers", GB("初赛"), "  2" + GB(" 胜 ") + "1" + GB(" 负")}},
      {"team roster",
       [&] { team.ShowPage(6, ContestQueryName("A")); },
       &team.lines,
       {GB("队伍名称"), GB("队员: ") + "A"}},
  };
  for (const Case& c : cases) {
    // The case that throws catches the error inside its own fill, so the loop goes on and still
    // checks the lines written before the throw.
    c.fill();
    EXPECT_EQ(*c.lines, c.expected) << c.name;
  }
  EXPECT_FALSE(personal.visible) << "the fills change only the lines";
}

TEST_F(ContestQueryTest, HistoriesListTheirNamesAndShowTheWindow) {
  std::string nine;
  // Nine names, more than the school window will list, so that its limit shows.
  for (char n = '1'; n <= '9'; ++n) nine += ContestQueryName(std::string("P") + n);
  Tqo_FactionHistoryForm& fame = FactionHistoryForm();
  // The arguments are the school, the number of contests held, the names and the contest shown.
  // The personal window's call further down takes the contest shown before the names.
  fame.ShowHistory(23, 5, nine, 4);
  // Two heading lines and seven of the nine names: school 23 lists at most seven.
  ASSERT_EQ(fame.lines.size(), 2u + 7u);
  EXPECT_EQ(fame.lines[0], GB("比赛已举办 ") + "5" + GB(" 届"));
  EXPECT_EQ(fame.lines[1], GB(" 第 ") + "4" + GB(" 届 比赛成绩"));
  // Index 8 is the last line; names are numbered from 1 after the two headings.
  EXPECT_EQ(fame.lines[8], "   7 P7");
  EXPECT_EQ(fame.schoolName, BuiltInSchoolName(23));
  EXPECT_TRUE(fame.visible);
  fame.ShowHistory(11, 5, nine, 4);
  EXPECT_EQ(fame.lines.size(), 3u) << "one name for every other school";
  Tqo_WugonHistoryForm& personal = WugonHistoryForm();
  personal.ShowHistory(5, 4, nine);
  // The personal history has no such limit and keeps all nine names.
  EXPECT_EQ(personal.lines.size(), 2u + 9u);
  EXPECT_TRUE(personal.visible);
}

TEST_F(ContestQueryTest, MenuLinesSendTheirQueries) {
  Tqo_WugonRaceForm& personal = WugonRaceForm();
  // The kind given here returns as the third byte of each personal query.
  personal.Open(2);
  PressLine(personal, 80, 0);
  PressLine(personal, 80, 3);
  EXPECT_EQ(SentHex(), "9B 03 02 01 | 9B 03 02 03");
  // Lines 2 and 3 ask a name; "玩家比赛成绩" is query 4 here.
  PressLine(personal, 80, 2);
  ASSERT_TRUE(input.textAnswer);
  // The prompt is answered by calling the stored callback: the flag says whether it was confirmed,
  // the text is the name. The name goes out as bare bytes, 57 75 for "Wu", without the length byte
  // that replies carry.
  input.textAnswer(true, "Wu");
  PressLine(personal, 80, 1);
  input.textAnswer(true, "Li");
  EXPECT_EQ(SentHex(), "9B 03 02 04 57 75 | 9B 03 02 02 4C 69");
  PressLine(personal, 80, 1);
  input.textAnswer(true, "");
  PressLine(personal, 80, 1);
  input.textAnswer(false, "Li");
  personal.MouseDown({}, personal.left + 59, personal.top + 80);
  EXPECT_EQ(SentHex(), "") << "an empty name, a cancel and a press beside the menu send nothing";

  // The school menu: "玩家比赛成绩" is query 3; line 1 only for the own school.
  link.school = 14;
  Tqo_FactionRaceForm& school = FactionRaceForm();
  school.Open(15);
  PressLine(school, 110, 0);
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("门派不符合")});
  link.school = 15;
  PressLine(school, 110, 0);
  PressLine(school, 110, 2);
  input.textAnswer(true, "Wu");
  // The school goes out as two bytes, 0F 00 for 15, ahead of the query number.
  EXPECT_EQ(SentHex(), "9B 07 0F 00 01 | 9B 07 0F 00 03 57 75");

  // The history lines ask a contest number 1..65535; the personal one adds the chosen kind when set.
  Tqo_WugonHistoryForm& history = WugonHistoryForm();
  PressLine(history, 80, 0);
  ASSERT_TRUE(input.numberAnswer);
  input.numberAnswer(true, 3);
  OwnChosenContestKind = 2;
  PressLine(history, 80, 0);
  input.numberAnswer(true, 65535);
  // The neighbours of the valid range. The number is sent in two bytes, so 65536 would otherwise
  // wrap to 0.
  for (int32_t bad : {0, -1, 65536}) {
    PressLine(history, 80, 0);
    input.numberAnswer(true, bad);
  }
  Tqo_FactionHistoryForm& fame = FactionHistoryForm();
  // Sets the school that the next query names; the empty text only means that no winners are
  // listed.
  fame.ShowHistory(23, 5, "", 4);
  PressLine(fame, 110, 0);
  input.numberAnswer(true, 258);
  // 65535 is followed by the chosen kind 2, while the 3 was asked before a kind was set. The
  // school query has 17 00 for school 23 and 02 01 for 258 (0x0102); it carries no kind although
  // one is still set.
  EXPECT_EQ(SentHex(), "9B 04 03 00 | 9B 04 FF FF 02 | 9B 08 17 00 02 01");

  // The NPC-team menu: own team at once, another team after the name; the window is modal.
  Tzeb_NpcRaceForm& team = NpcRaceForm();
  team.Open();
  EXPECT_EQ(manager.modalWindow, &team);
  PressLine(team, 80, 0);
  PressLine(team, 80, 1);
  input.textAnswer(true, "Wu");
  EXPECT_EQ(SentHex(), "9B 0D 05 | 9B 0D 06 57 75");
}

TEST_F(ContestQueryTest, TheServiceFillsOnlyWindowsThatExistAndMakesHistoriesOnFirstUse) {
  TEventBattleLive live;
  uint16_t school = 0;
  // The number is that of the school window, which doesn't exist yet, so the call reports false.
  EXPECT_FALSE(live.FactionContestQueryNumber(school));
  // A page or line reply that arrives without its window is dropped; it must not create the
  // window.
  live.ShowPersonalContestPage(3, ContestQueryName("A"));
  live.ShowNpcTeamContestPage(5, ContestQueryName("A"));
  live.SetNpcTeamContestLines({"x"});
  EXPECT_EQ(qo_WugonRaceForm, nullptr);
  EXPECT_EQ(zeb_NpcRaceForm, nullptr);
  EXPECT_TRUE(OrganisationLive().CompetitionWindows().empty());

  // A history reply is different: it creates and registers its window.
  live.ShowPersonalContestHistory(4, 2, ContestQueryName("A"));
  ASSERT_NE(qo_WugonHistoryForm, nullptr);
  EXPECT_TRUE(manager.IsRegistered(qo_WugonHistoryForm));
  OrganisationLive().OpenPersonalContestWindow(3);
  ASSERT_NE(qo_WugonRaceForm, nullptr);
  EXPECT_EQ(qo_WugonRaceForm->contestKind, 3);
  // Page 3 is the last-eight list in the personal window but the results in the school window
  // further down.
  live.ShowPersonalContestPage(3, ContestQueryName("A"));
  EXPECT_EQ(qo_WugonRaceForm->lines, (std::vector<std::string>{GB("前八强名单"), "  A"}));
  EXPECT_EQ(OrganisationLive().CompetitionWindows(),
            (std::vector<Tqo_GrBasic*>{qo_WugonHistoryForm, qo_WugonRaceForm}));

  FactionRaceForm().Open(15);
  // Once the school window has been opened the call succeeds and hands back the school it was
  // opened for.
  ASSERT_TRUE(live.FactionContestQueryNumber(school));
  EXPECT_EQ(school, 15);
  live.ShowFactionContestPage(3, ContestQueryName("Wu") + "\x01\x02");
  // Only two result bytes came, so there is nothing to add and they are shown as they are.
  EXPECT_EQ(qo_FactionRaceForm->lines.back(), "  1" + GB(" 胜 ") + "2" + GB(" 负"));
  NpcRaceForm().Open();
  live.SetNpcTeamContestLines({"x", "y"});
  // These lines are taken as given, without a title or any parsing.
  EXPECT_EQ(zeb_NpcRaceForm->lines, (std::vector<std::string>{"x", "y"}));
  // Opening again clears the lines.
  qo_WugonRaceForm->Open(1);
  EXPECT_TRUE(qo_WugonRaceForm->lines.empty());
}

}  // namespace

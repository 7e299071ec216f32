// Message 169's contest entries against the real persons, own character, question boxes and sender, with
// the contest windows recorded: sign-up and query results, histories, prizes, wrong-time and reward
// notices; duel invitations and answers, ring offers and summons with the answers sent back, the
// scripted battle request; hero duel slots and horse races; the sub-codes that do nothing, and bodies
// cut short.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/followers/group.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/hero_tables.h"
#include "handlers/contest_entry_routines.h"
#include "hud/action_callbacks.h"
#include "hud/command_menu.h"
#include "hud/standard_dialogs.h"
#include "items/item_table.h"
#include "link/game_state_hooks.h"
#include "scene/scene_ctrl.h"
#include "services/event_battle_services.h"
#include "services/growth_services.h"
#include "services/list_window_services.h"
#include "services/special_services.h"
#include "shell/stage_ctrl.h"
#include "support/byte_builder.h"
#include "support/family_body.h"
#include "support/hex_bytes.h"
#include "support/item_file_writer.h"
#include "support/null_event_battle_services.h"
#include "support/null_growth_services.h"
#include "support/null_list_window_services.h"
#include "support/null_special_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/buttons.h"

namespace {

constexpr uint8_t kContest = 169;
// Of the three persons the own one and the rival are in the scene. The stranger is never added, so
// lookups of its id fail and the tests can check what happens to a message from an unknown person.
constexpr int32_t kEntrantOwn = 500;
constexpr int32_t kEntrantRival = 71001;
constexpr int32_t kEntrantStranger = 71002;
constexpr uint16_t kEntrantScene = 1001;
// This id and the next one get records of their own in the item file written by the fixture.
constexpr uint16_t kEntrantPrize = 31001;

// One object stands behind four service interfaces, so window calls from different services land
// in one list in the order they happen. Methods not overridden here keep the null behaviour of the
// bases.
class ContestWindows : public TNullEventBattleServices,
                       public TNullGrowthServices,
                       public TNullListWindowServices,
                       public TNullSpecialFunctionServices {
 public:
  void ShowPersonalContestPage(uint8_t page, const std::string& data) override {
    calls.push_back(Format("personal page %u %s", page, data.c_str()));
  }
  void ShowPersonalContestHistory(uint16_t held, uint16_t asked, const std::string& data) override {
    calls.push_back(Format("personal history %u %u %s", held, asked, data.c_str()));
  }
  // Two answers in one: the result tells whether the faction window exists, and the number is the
  // query it is showing. A page is passed on when the message carries that same number.
  bool FactionContestQueryNumber(uint16_t& number) override {
    number = factionQuery;
    return factionWindow;
  }
  void ShowFactionContestPage(uint8_t page, const std::string& data) override {
    calls.push_back(Format("faction page %u %s", page, data.c_str()));
  }
  void ShowFactionContestHistory(uint16_t contest, uint16_t held, const std::string& data,
                                 uint16_t asked) override {
    calls.push_back(Format("faction history %u %u %s %u", contest, held, data.c_str(), asked));
  }
  void ShowNpcTeamContestPage(uint8_t page, const std::string& data) override {
    calls.push_back(Format("npc page %u %s", page, data.c_str()));
  }
  // The lines are joined with a bar in front of each one, so an empty line still shows up and the
  // count can be checked in a single string.
  void SetNpcTeamContestLines(const std::vector<std::string>& lines) override {
    std::string all = "npc lines";
    for (const std::string& line : lines) all += "|" + line;
    calls.push_back(all);
  }
  void ShowPrizeChoice(const std::vector<uint16_t>& items, uint8_t rank, uint8_t column) override {
    std::string all = Format("prizes rank %u column %u:", rank, column);
    for (uint16_t item : items) all += Format(" %u", item);
    calls.push_back(all);
  }
  bool HeroChoiceWindowExists() override { return heroWindow; }
  // Opening also sets heroWindow, so the next message finds the window existing, as it would in
  // the running program, and does not open it again.
  void OpenHeroChoiceWindow(bool single) override {
    heroWindow = true;
    calls.push_back(Format("hero choice single %d", single));
  }
  // Only null or not null matters to the code under test. The pointer does not lead to a real
  // window and must not be dereferenced.
  Tqo_GrBasic* PracticeWindow() override {
    return practising ? reinterpret_cast<Tqo_GrBasic*>(this) : nullptr;
  }
  void CloseListWindow() override { calls.push_back("list closed"); }
  // Answers 1 for a single question, whether the NPC talk window is open, and 0 for any other fact
  // or window.
  int64_t OwnFact(TOwnFact fact, int32_t arg) override {
    return fact == TOwnFact::WindowOpen && arg == static_cast<int32_t>(TFeatureWindow::NpcTalk) && talking;
  }

  // Filled by the overrides above and emptied by TakeCalls, so a comparison covers what happened
  // since the last take.
  std::vector<std::string> calls;
  bool factionWindow = true;
  uint16_t factionQuery = 7;
  bool heroWindow = false;
  bool practising = false;
  bool talking = false;
};

class ContestEntriesTest : public WorldHandlerTest {
 public:
  // Starts the world with its own HUD, id and scene rather than through the base SetUp; the item
  // file has to be written before the table is loaded from it.
  void SetUp() override {
    StartWorld(hud, kEntrantOwn, kEntrantScene);
    AddPerson(kEntrantRival, "rival");
    // Unknown ids name record 0.
    h.root.Write("dat/item3.dat",
                 RawItemRecord(MakeItemDefinition(7, "zero")) +
                     ScrambledItemRecords({MakeItemDefinition(kEntrantPrize, "Sword"),
                                           MakeItemDefinition(kEntrantPrize + 1, GB("宝剑"))}));
    // Loading returns an error text, and an empty one means success. A failure here stops the
    // set-up, since prize names would be wrong later.
    ASSERT_EQ(LoadItemTable(), "");
    qo_Role->SetOwnId(kEntrantOwn);
  }
  // The item table outlives the fixture, so it is cleared here to keep its records out of other
  // tests.
  void TearDown() override {
    ClearItemTable();
    WorldHandlerTest::TearDown();
  }
  // Deliver lets the handler's exceptions through, which EXPECT_THROW relies on. Send, used for
  // the cut bodies, reports a broken message by returning false.
  void Deliver(const TFamilyBody& body) { WorldHandlerTest::Deliver(kContest, body.Bytes()); }
  void Deliver(const std::string& body) { WorldHandlerTest::Deliver(kContest, body); }
  // Swapping hands over the list and leaves an empty one behind, so the same call both reads and
  // resets.
  std::vector<std::string> TakeCalls() {
    std::vector<std::string> taken;
    taken.swap(windows.calls);
    return taken;
  }

  NoticeRecordingHud hud{true};
  // Declared before the scopes that point at it, and so destroyed after them.
  ContestWindows windows;
  Tqo_CommandForm commands;
  ScopedGlobal<TEventBattleServices> eventScope{EventBattleServices, &windows};
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &windows};
  ScopedGlobal<TListWindowServices> listScope{ListWindowServices, &windows};
  ScopedGlobal<TSpecialFunctionServices> specialScope{SpecialFunctionServices, &windows};
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
};

// A racer of the race table as plain values (the packed record's fields are not aligned).
struct RacerValues {
  int32_t personId;
  int value;
  int horseKind;
};
// Copies the packed entry and returns its fields as ordinary values, because EXPECT_EQ binds its
// arguments by reference and an unaligned field cannot be bound that way.
RacerValues Racer(size_t index) {
  const RacerEntry entry = qo_Role->Racers[index];
  return {entry.personId, entry.value, entry.horseKind};
}

// The recorded form of a notice is its colour number, a space and the text. Ticker("x", 2) is "2
// x", and the default colour is 0.
std::string Ticker(const std::string& text, int colour = 0) {
  return Format("%d ", colour) + text;
}

TEST_F(ContestEntriesTest, ContestResultsPagesAndHistoriesReachTheTickerOrTheirWindows) {
  const std::string notHeld = Ticker(GB("目前未办比赛或报名结束"));
  // A row gives a name, the body, the expected notices and the expected window calls; an omitted
  // last list means no call. The history rows pin the comparison of the edition asked for with the
  // number held: 4 asked of 3 held is refused, 4 of 4 is shown.
  const HandlerCase cases[] = {
      {"sign-up refused",
       TFamilyBody(3).Byte(9).Byte(0).Bytes(),
       {Ticker(GB("您的实战不满足要求, 报名失败"))}},
      {"sign-up not held", TFamilyBody(3).Byte(9).Byte(1).Bytes(), {notHeld}},
      {"signed up", TFamilyBody(3).Byte(9).Byte(2).Bytes(), {Ticker(GB("报名成功"))}},
      {"sign-up full", TFamilyBody(3).Byte(9).Byte(3).Bytes(), {Ticker(GB("参赛名额已满"))}},
      {"signed up before", TFamilyBody(3).Byte(9).Byte(4).Bytes(), {Ticker(GB("已经报名过"))}},
      {"sign-up result 5", TFamilyBody(3).Byte(9).Byte(5).Bytes(), {}},
      {"cancel result 0", TFamilyBody(4).Byte(9).Byte(0).Bytes(), {}},
      {"cancel not held", TFamilyBody(4).Byte(9).Byte(1).Bytes(), {notHeld}},
      {"cancelled", TFamilyBody(4).Byte(9).Byte(2).Bytes(), {Ticker(GB("取消报名成功"))}},
      {"not entered", TFamilyBody(4).Byte(9).Byte(3).Bytes(), {Ticker(GB("你未参加比赛"))}},
      {"query page 0", TFamilyBody(5).Byte(9).Byte(0).Text("data").Bytes(), {notHeld}},
      {"query page 3", TFamilyBody(5).Byte(9).Byte(3).Text("data").Bytes(), {}, {"personal page 3 data"}},
      {"query page 5", TFamilyBody(5).Byte(9).Byte(5).Text("data").Bytes(), {}},
      {"history none held", TFamilyBody(6).Word(0).Word(0).Text("h").Bytes(), {notHeld}},
      {"history not yet held",
       TFamilyBody(6).Word(3).Word(4).Text("h").Bytes(),
       {Ticker(GB("欲查询届数尚未举办"))}},
      {"history shown", TFamilyBody(6).Word(4).Word(4).Text("h").Bytes(), {}, {"personal history 4 4 h"}},
      {"faction page 0", TFamilyBody(8).Word(3).Byte(0).Bytes(), {Ticker(GB("未有比赛或查无此人"))}},
      {"faction page of the query shown",
       TFamilyBody(8).Word(7).Byte(2).Text("d").Bytes(),
       {},
       {"faction page 2 d"}},
      {"faction page of another query", TFamilyBody(8).Word(8).Byte(2).Text("d").Bytes(), {}},
      {"faction page 4", TFamilyBody(8).Word(7).Byte(4).Text("d").Bytes(), {}},
      {"faction history not yet held",
       TFamilyBody(9).Word(2).Word(1).Word(2).Bytes(),
       {Ticker(GB("欲查询届数尚未举办"))}},
      {"faction history",
       TFamilyBody(9).Word(2).Word(5).Word(3).Text("h").Bytes(),
       {},
       {"faction history 2 5 h 3"}},
      {"team sign-up closed", TFamilyBody(12).Byte(1).Bytes(), {Ticker(GB("非报名时间"))}},
      {"team name taken", TFamilyBody(12).Byte(6).Bytes(), {Ticker(GB("小队名字已有人使用"))}},
      {"team sign-up 7", TFamilyBody(12).Byte(7).Bytes(), {}},
      {"team deleted", TFamilyBody(13).Byte(2).Bytes(), {Ticker(GB("删除成功"))}},
      {"team count wrong", TFamilyBody(13).Byte(4).Bytes(), {Ticker(GB("人数不对"))}},
      {"NPC-team own schedule", TFamilyBody(14).Text("s").Bytes(), {}, {"npc page 1 s"}},
      {"NPC-team teams", TFamilyBody(19).Text("t").Bytes(), {}, {"npc page 6 t"}},
      {"NPC-team history without names",
       TFamilyBody(20).Word(5).Word(2).Bytes(),
       {},
       {"npc lines|" + GB("已经办 ") + "5" + GB("几届") + "|" + GB("  第") + "2" + GB("几届")}},
      {"NPC-team history with names",
       TFamilyBody(20).Word(5).Word(2).Counted("Wu").Counted("").Bytes(),
       {},
       {"npc lines|" + GB("已经办 ") + "5" + GB("几届") + "|" + GB("  第") + "2" + GB("几届") + "|" +
        GB("前八强名单") + "|" + GB("队员: ") + "Wu|" + GB("队员: ")}},
  };
  for (const HandlerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Notices are cleared here and calls are taken at the end of the round, so a row cannot pass
    // or fail through what an earlier one left.
    hud.notices.clear();
    Deliver(c.body);
    EXPECT_EQ(hud.notices, c.notices);
    EXPECT_EQ(TakeCalls(), c.calls);
  }
  // Without the faction window its pages are dropped.
  windows.factionWindow = false;
  // The same body was shown as "faction page 2 d" in the table above. With the window gone the
  // number still matches, so it is the missing window that drops it.
  Deliver(TFamilyBody(8).Word(7).Byte(2).Text("d"));
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(ContestEntriesTest, APrizeChoiceShowsUpToEightItemsUnlessItsTimeIsOverOrTheRankMissed) {
  // The first byte after the sub-code is the rank, the second a state. States 9 and 10 give a
  // notice and no window, even though an item follows.
  Deliver(TFamilyBody(7).Byte(2).Byte(9).Word(1));
  Deliver(TFamilyBody(7).Byte(2).Byte(10).Word(1));
  EXPECT_EQ(hud.TakeNotices(), Ticker(GB("选择奖品之时限已过")) + "|" + Ticker(GB("你不是前三名")) + "|");
  EXPECT_TRUE(TakeCalls().empty());
  // No items at all is still a choice: the window opens with an empty list.
  Deliver(TFamilyBody(7).Byte(2).Byte(1));
  TFamilyBody eight(7);
  eight.Byte(3).Byte(0);
  for (uint32_t i = 1; i <= 8; ++i) eight.Word(i);
  Deliver(eight);
  EXPECT_EQ(TakeCalls(),
            (std::vector<std::string>{"prizes rank 2 column 7:", "prizes rank 3 column 7: 1 2 3 4 5 6 7 8"}));
  // A ninth item ends the message before the window opens.
  EXPECT_THROW(Deliver(TFamilyBody(eight).Word(9)), ERangeError);
  // The items are read completely before the window is called, so a body that is too long leaves
  // no partly filled window.
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(ContestEntriesTest, TheWrongTimeNoticeNamesTheNextOpeningAndRewardsAreToldLineByLine) {
  // 2026-12-15 06:30:00 is day 46371.
  const double opening = 46371.0 + 6.5 / 24;
  // Moments are counted in days from 1899-12-30 with the time as a fraction: 6.5 / 24 is half past
  // six in the morning. 80 differs from 39 by the words about the resting horses in front of the
  // second line.
  Deliver(TFamilyBody(39).Double(opening));
  Deliver(TFamilyBody(80).Double(opening));
  const std::string next = GB("下次开启时间为: ") + "2026/12/15 , 06:30:00";
  EXPECT_EQ(hud.TakeNotices(), Ticker(GB("启动与加入时间不对")) + "|" + Ticker(next) + "|" +
                                   Ticker(GB("启动与加入时间不对")) + "|" +
                                   Ticker(GB("马匹正在休息中..") + next) + "|");
  // A value that is no date leaves the time out.
  Deliver(TFamilyBody(71).Double(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_EQ(hud.TakeNotices(), Ticker(GB("启动与加入时间不对")) + "|" + Ticker(GB("下次开启时间为: ")) + "|");

  // A value of 0 gets no line, so only the first reward is told here. The -2 below shows that the
  // check is for zero and not for a positive amount.
  Deliver(TFamilyBody(44).Long(1500).Long(0));
  EXPECT_EQ(hud.TakeNotices(), Ticker(GB("获得奖励金: ") + "1500") + "|");
  Deliver(TFamilyBody(44)
              .Long(-2)
              .Long(30)
              .Word(kEntrantPrize)
              .Byte(3)
              .Word(kEntrantPrize + 1)
              .Byte(1)
              .Word(4444)
              .Byte(255));
  // The expected order is reward, bank reward, then the items as sent. Item 4444 has no record and
  // takes the name of record 0, and a count of 255 shows that the byte is read as unsigned.
  EXPECT_EQ(hud.TakeNotices(), Ticker(GB("获得奖励金: ") + "-2") + "|" +
                                   Ticker(GB("钱庄获得奖励金: ") + "30") + "|" +
                                   Ticker(GB("获得: ") + "SwordX3" + GB("个")) + "|" +
                                   Ticker(GB("获得: ") + GB("宝剑") + "X1" + GB("个")) + "|" +
                                   Ticker(GB("获得: ") + "zeroX255" + GB("个")) + "|");
  // A cut item record ends the message after the lines before it.
  EXPECT_THROW(Deliver(TFamilyBody(44).Long(1).Long(0).Word(kEntrantPrize)), EReadError);
  // Lines go out while the body is being read, so the reward is already told when the item without
  // its count raises the error.
  EXPECT_EQ(hud.TakeNotices(), Ticker(GB("获得奖励金: ") + "1") + "|");
}

// A plain TEST without a world, because ContestDateText depends on nothing but its argument.
TEST(ContestDates, DaysOutsideTheCalendarHaveNoDate) {
  // The bounds are day 0 and the last day of 9999, number 2958465; -0.5 and 2958466 fall just
  // outside. The 59.9996 seconds are rounded before the split into fields, so they carry into the
  // minute and give 00:01:00.
  const struct {
    double moment;
    const char* text;
  } cases[] = {
      {0.0, "1899/12/30 , 00:00:00"},
      {2958465.5, "9999/12/31 , 12:00:00"},
      {1.0 / 86400 * 59.9996, "1899/12/30 , 00:01:00"},
      {-0.5, ""},
      {2958466.0, ""},
      {1e300, ""},
      {-std::numeric_limits<double>::infinity(), ""},
      {std::numeric_limits<double>::quiet_NaN(), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ContestDateText(c.moment), c.text) << c.moment;
}

TEST_F(ContestEntriesTest, SubCodesWithoutARowAndCutBodiesChangeNothing) {
  // These sub-codes get a body with an id and two bytes, so that a handler reading a person and an
  // answer would have something to act on.
  const uint8_t nothing[] = {0, 11, 50, 61, 69, 74, 79, 87, 95, 96, 139, 155, 169, 199, 216, 255};
  for (uint8_t subCode : nothing) {
    SCOPED_TRACE(subCode);
    Deliver(TFamilyBody(subCode).Long(kEntrantRival).Byte(1).Byte(1).Bytes());
  }
  // Each body stops before a field its sub-code needs: 39 has seven of the eight bytes of its
  // moment, one of the 20 rows announces five characters and brings two, and 86 ends within its
  // last word.
  const std::string cut[] = {
      TFamilyBody(3).Byte(1).Bytes(),
      TFamilyBody(5).Byte(1).Bytes(),
      TFamilyBody(6).Word(1).Byte(0).Bytes(),
      TFamilyBody(8).Word(7).Bytes(),
      TFamilyBody(9).Word(1).Word(1).Bytes(),
      TFamilyBody(12).Bytes(),
      TFamilyBody(20).Word(1).Byte(0).Bytes(),
      TFamilyBody(20).Word(1).Word(1).Byte(5).Text("ab").Bytes(),
      TFamilyBody(39).Zeros(7).Bytes(),
      TFamilyBody(44).Long(1).Bytes(),
      TFamilyBody(33).Word(1).Bytes(),
      TFamilyBody(34).Long(kEntrantRival).Bytes(),
      TFamilyBody(90).Long(kEntrantRival).Byte(1).Bytes(),
      TFamilyBody(92).Byte(1).Bytes(),
      TFamilyBody(23).Bytes(),
      TFamilyBody(85).Long(1).Long(2).Long(3).Bytes(),
      TFamilyBody(86).Long(kEntrantRival).Word(1).Word(2).Word(3).Byte(4).Bytes(),
      TFamilyBody(84).Long(kEntrantRival).Bytes(),
  };
  for (const std::string& body : cut) {
    SCOPED_TRACE(ToHex(body));
    // False means the message was recognised as broken. The checks after the loop then show that
    // none of these bodies left a notice, window call, answer or box behind.
    EXPECT_FALSE(Send(kContest, body));
  }
  EXPECT_TRUE(hud.notices.empty());
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(h.TakeQueued().empty());
  EXPECT_FALSE(question.visible);
  EXPECT_FALSE(countdown.visible);
}

// --- Duels, rings and summons.

TEST_F(ContestEntriesTest, ADuelInvitationAsksForSixtySecondsAndAnswersByTheDuelKind) {
  Deliver(TFamilyBody(33).Long(kEntrantRival));
  EXPECT_TRUE(countdown.visible);
  // The tag carries the inviter's id to the callback, which has no other way to know whom to
  // answer.
  EXPECT_EQ(countdown.integerTag, kEntrantRival);
  EXPECT_EQ(countdown.text, "rival" + GB("邀请你单人切磋"));
  EXPECT_EQ(countdown.remainingSeconds, 60);
  EXPECT_EQ(countdown.cancelButton->left, 100);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"list closed"});
  countdown.Confirm();
  // Queued messages are compared as hex. 71001 is 0x11559 and goes out low byte first as 59 15 01
  // 00, between the code 15 (decimal 21) and the answer, 01 for yes or 02 for no.
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"9B 15 " + ToHex(Le32(kEntrantRival)) + " 01"});

  // In the life-and-death ring the single duel costs a ticket; a team duel answers with 24.
  own->SetSceneId(2807);
  // The invitation is the same as before; the scene alone adds the ticket to the question.
  Deliver(TFamilyBody(33).Long(kEntrantRival));
  EXPECT_EQ(countdown.text, "rival" + GB("邀请你单人切磋") + GB("，需扣除一张生死帖"));
  Deliver(TFamilyBody(35).Long(kEntrantRival));
  EXPECT_EQ(countdown.text, "rival") << "no group: nothing added";
  // The box answers with the code of the latest invitation, so cancelling after 35 sends 18, which
  // is 24 in decimal.
  countdown.Cancel();
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"9B 18 " + ToHex(Le32(kEntrantRival)) + " 02"});
  Tqo_Group group;
  // Team is a bare pointer to a local group. It is set back to null below, before the group goes
  // out of scope.
  own->Team = &group;
  Deliver(TFamilyBody(35).Long(kEntrantRival));
  EXPECT_EQ(countdown.text, "rival" + GB("邀请你单人切磋")) << "a group without members";
  // The wording follows the member count: 0 still reads as a single duel, 2 as a team duel.
  group.MemberCount = 2;
  Deliver(TFamilyBody(35).Long(kEntrantRival));
  EXPECT_EQ(countdown.text, "rival" + GB("邀请你团体切磋"));
  own->Team = nullptr;
  countdown.Cancel();
  h.TakeQueued();
  TakeCalls();

  // A stranger's invitation is dropped; a merchant is never asked, though the kind is taken.
  countdown.text.clear();
  // The text was cleared first, so an empty text afterwards proves that no new question was
  // written into the box.
  Deliver(TFamilyBody(33).Long(kEntrantStranger));
  EXPECT_EQ(countdown.text, "");
  own->SetProfession(140);
  // The rival is known here, so the own profession 140 is what holds the question back. The spar
  // mode is set before that check and therefore changes to 1 all the same.
  Deliver(TFamilyBody(35).Long(kEntrantRival));
  EXPECT_EQ(countdown.text, "");
  EXPECT_EQ(commands.sparMode, 1);
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(ContestEntriesTest, ADuelAnswerIsToldAndEndsThePendingRequestsWaitingBox) {
  const struct {
    uint8_t answer;
    std::string notice;
  } cases[] = {
      {1, "rival" + GB("不同意切磋")},
      {2, "rival" + GB("不在线上")},
      {3, "rival" + GB("切磋叫战开关关闭")},
      {4, "rival" + GB("取消切磋")},
      {5, GB("对方状态忙碌中,稍后再试")},
      {6, GB("开战")},
      {7, "rival" + GB("没有生死帖，不能进行生死擂台")},
      {8, "rival" + GB("取消比武")},
      {9, "rival" + GB("不同意比武")},
  };
  for (const auto& c : cases) {
    // Even answers go through 34 and odd ones through 36, so one pass over the table covers both
    // sub-codes, which share their texts.
    Deliver(TFamilyBody(c.answer % 2 == 0 ? 34 : 36).Long(kEntrantRival).Byte(c.answer));
    EXPECT_EQ(hud.TakeNotices(), Ticker(c.notice) + "|") << int{c.answer};
  }
  Deliver(TFamilyBody(34).Long(kEntrantStranger).Byte(1));
  Deliver(TFamilyBody(34).Long(kEntrantRival).Byte(10));
  // Two messages, one notice: for the stranger the text stays but the name in front is empty, and
  // answer 10 has no text.
  EXPECT_EQ(hud.TakeNotices(), Ticker(GB("不同意切磋")) + "|");

  // The own request waits in the second box (tag 0: a single duel); the answer presses its Cancel, which
  // withdraws the request.
  h.stage->SetWaitingForFight();
  // Rebuilds the state after the own person has sent a duel request: the stage waits and the box
  // counts down with the callback that handles its Cancel.
  countdown.AskWithCountdown(0, GB("等待对方回应中"), SparWaitAnswer, 60);
  Deliver(TFamilyBody(34).Long(kEntrantRival).Byte(1));
  EXPECT_FALSE(h.stage->WaitingForFight());
  // The withdrawal has no person in it. It is code 16, decimal 22, and it is sent by the callback
  // of the box, not by the answer's handler itself.
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"9B 16"});
  // The waiting state ended with the first answer, so this one finds no request and presses
  // nothing.
  Deliver(TFamilyBody(36).Long(kEntrantRival).Byte(6));
  EXPECT_TRUE(h.TakeQueued().empty()) << "no request pending: only the text";
}

TEST_F(ContestEntriesTest, ARingOfferIsAnsweredOnlyForTheWeddingRings) {
  Deliver(TFamilyBody(90).Long(kEntrantRival).Word(23045));
  EXPECT_TRUE(question.visible);
  EXPECT_EQ(question.integerTag, kEntrantRival);
  EXPECT_EQ(question.text, GB("『") + "rival" + GB("』") + GB("询问你是否愿意接受他的对戒"));
  question.Confirm();
  // The ring's number is returned with the answer, low byte first: 23045 is 0x5A05 and appears as
  // 05 5A.
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"9B 34 " + ToHex(Le32(kEntrantRival)) + " 01 05 5A"});
  // An unknown person is still asked about and answered here, unlike with duel invitations, where
  // a stranger is dropped.
  Deliver(TFamilyBody(90).Long(kEntrantStranger).Word(23046));
  question.Cancel();
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"9B 34 " + ToHex(Le32(kEntrantStranger)) + " 02 06 5A"});
  Deliver(TFamilyBody(90).Long(kEntrantRival).Word(23047));
  // 23047 follows directly after the two wedding rings. Confirming sends nothing, so the ring is
  // checked again at the time of the answer.
  question.Confirm();
  EXPECT_TRUE(h.TakeQueued().empty());

  // These rows cover the replies to the own offers. A stranger's reply is dropped even for answer
  // 4, whose text contains no name.
  const HandlerCase answers[] = {
      {"ring taken",
       TFamilyBody(91).Long(kEntrantRival).Byte(1).Bytes(),
       {Ticker(GB("『") + "rival" + GB("』") + GB("同意收下你的对戒"), 2)}},
      {"ring refused",
       TFamilyBody(91).Long(kEntrantRival).Byte(2).Bytes(),
       {Ticker(GB("『") + "rival" + GB("』") + GB("拒绝收下你的对戒"), 2)}},
      {"ring answer of a stranger", TFamilyBody(91).Long(kEntrantStranger).Byte(1).Bytes(), {}},
      {"summons refused",
       TFamilyBody(93).Long(kEntrantRival).Byte(2).Bytes(),
       {Ticker(GB("『") + "rival" + GB("』") + GB("不同意被召唤"), 2)}},
      {"summoned busy",
       TFamilyBody(93).Long(kEntrantRival).Byte(3).Bytes(),
       {Ticker(GB("『") + "rival" + GB("』") + GB("忙碌中..."), 2)}},
      {"summons place wrong",
       TFamilyBody(93).Long(kEntrantRival).Byte(4).Bytes(),
       {Ticker(GB("场景位置不对"))}},
      {"summons answer 1", TFamilyBody(93).Long(kEntrantRival).Byte(1).Bytes(), {}},
      {"summons answer of a stranger", TFamilyBody(93).Long(kEntrantStranger).Byte(4).Bytes(), {}},
  };
  for (const HandlerCase& c : answers) {
    SCOPED_TRACE(c.name);
    hud.notices.clear();
    Deliver(c.body);
    EXPECT_EQ(hud.notices, c.notices);
  }
}

TEST_F(ContestEntriesTest, ASummonsIsAskedUnlessTheOwnPersonIsBusyWhichAnswersAtOnce) {
  // The busy answer uses the same code as yes and no, with 03 as its last byte.
  const std::string busy = "9B 36 " + ToHex(Le32(kEntrantStranger)) + " 03";
  Tqo_Group group;
  // Each reason is a switch that the loop turns on and off again, so one reason alone is active at
  // a time and has to be enough by itself.
  const struct {
    const char* name;
    std::function<void(bool)> set;
  } reasons[] = {
      {"practising", [this](bool on) { windows.practising = on; }},
      {"in an NPC talk", [this](bool on) { windows.talking = on; }},
      {"in a group", [this, &group](bool on) { own->Team = on ? &group : nullptr; }},
      {"busy bit", [this](bool on) { own->StatusFlags = on ? 8 : 0xF7; }},
  };
  for (const auto& reason : reasons) {
    SCOPED_TRACE(reason.name);
    reason.set(true);
    Deliver(TFamilyBody(92).Long(kEntrantStranger));
    EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{busy});
    EXPECT_FALSE(question.visible);
    reason.set(false);
  }
  // With every reason off the same sub-code opens the question, and nothing is sent until it is
  // answered.
  Deliver(TFamilyBody(92).Long(kEntrantRival));
  EXPECT_EQ(question.text, GB("是否愿意接受『") + "rival" + GB("』") + GB("的召唤"));
  question.Confirm();
  Deliver(TFamilyBody(92).Long(kEntrantStranger));
  // The stranger has no name to show, so the brackets stand empty, but the id in the answer is
  // still the right one.
  EXPECT_EQ(question.text, GB("是否愿意接受『") + GB("』") + GB("的召唤"));
  question.Cancel();
  EXPECT_EQ(h.TakeQueued(), (std::vector<std::string>{"9B 36 " + ToHex(Le32(kEntrantRival)) + " 01",
                                                      "9B 36 " + ToHex(Le32(kEntrantStranger)) + " 02"}));
}

// Stands in for the hook that reports a running battle. The hook holds a plain function, so a
// named one is used.
bool ContestBattleRuns() {
  return true;
}

TEST_F(ContestEntriesTest, TheScriptedBattleIsRequestedOnlyOutsideABattleAndNotByAReservedPerson) {
  Deliver(TFamilyBody(115));
  const std::vector<std::string> sent = h.TakeQueued();
  // Stops the test here if nothing was sent, since the lines below index the first message.
  ASSERT_EQ(sent.size(), 1u);
  // Target 0, the six bytes 1 1 0 3 0 1, group 17503; then the tag, two zero words, sequence and check.
  EXPECT_EQ(sent[0].substr(0, 3 * 15), "30 00 00 00 00 01 01 00 03 00 01 5F 44 00 00 ");
  // A byte takes two digits and a space, with no space after the last, so 28 bytes make 83
  // characters. The group number 17503 is 0x445F and closes the first fifteen bytes as 5F 44 00
  // 00.
  EXPECT_EQ(sent[0].size(), 3 * 28u - 1);
  // Starts at byte 19, the first after the four-byte tag at 15 to 18. The tag, the sequence and
  // the check are not compared.
  EXPECT_EQ(sent[0].substr(3 * 19, 12), "00 00 00 00 ");
  {
    // The inner block ends the hook before the next case, so the silence for id 300 comes from the
    // id and not from a battle that still seems to run.
    ScopedGlobal<bool()> battle{BattleInProgressHook, &ContestBattleRuns};
    Deliver(TFamilyBody(115));
  }
  qo_Role->SetOwnId(300);
  Deliver(TFamilyBody(115));
  EXPECT_TRUE(h.TakeQueued().empty());
}

// --- Hero duels and horse races.

TEST_F(ContestEntriesTest, HeroDuelSlotsFillFromTheParticipantsAndTheChoiceWindowOpensOnce) {
  std::array<TRaceTeamPick, 10>& slots = qo_SceneCtrl->RaceTeamPicks;
  // A marker in a slot that the message does not reach: 21 overwrites from slot 0 on and leaves
  // the rest alone, whereas 24 clears them.
  slots[3] = {77, 5};
  Deliver(TFamilyBody(21).Long(kEntrantRival).Byte(4).Long(0).Byte(0));
  EXPECT_EQ(slots[0].personId, kEntrantRival);
  EXPECT_EQ(slots[0].choice, 4);
  EXPECT_EQ(slots[3].personId, 77) << "slots after the last record keep their values";
  // One participant and a record with id 0 open the window with single 1; the ten participants
  // near the end open it with single 0.
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"hero choice single 1"});
  Deliver(TFamilyBody(21).Long(kEntrantRival).Byte(4).Long(kEntrantOwn).Byte(6));
  EXPECT_EQ(slots[1].personId, kEntrantOwn);
  EXPECT_TRUE(TakeCalls().empty()) << "the open window is only updated";

  // Changes find the first slot of the id; an unknown id has no place.
  Deliver(TFamilyBody(22).Long(kEntrantOwn).Byte(12).Long(424242).Byte(1));
  // 424242 is in no slot, so its record is read and skipped without ending the message.
  EXPECT_EQ(slots[1].choice, 12);
  // 36 is the highest hero number accepted; 0 and 37 are the nearest values outside.
  Deliver(TFamilyBody(23).Byte(36));
  EXPECT_EQ(hud.TakeNotices(),
            Ticker(GB("选择 ") + HeroTable[36].name.Gb() + GB("失败,已有人使用"), 2) + "|");
  // A hero outside the table ends the message before any notice.
  for (uint8_t hero : {0, 37}) {
    EXPECT_THROW(Deliver(TFamilyBody(23).Byte(hero)), ERangeError) << int{hero};
    EXPECT_EQ(hud.TakeNotices(), "") << int{hero};
  }

  // The reset empties every slot before it fills them again.
  Deliver(TFamilyBody(24).Byte(0).Long(9).Byte(2));
  // Sub-code 24 has a byte in front of its records, hence the Byte(0). Apart from slot 0
  // everything is 0 now, including the 77 that 21 had spared.
  EXPECT_EQ(slots[0].personId, 9);
  for (size_t i = 1; i < slots.size(); ++i) EXPECT_EQ(slots[i].personId, 0) << i;
  Deliver(TFamilyBody(24).Byte(0));
  EXPECT_EQ(slots[0].personId, 0);

  // An eleventh record ends the message after the ten slots are filled, and the window does not open;
  // ten records open it. A negative id ends the message too; the slots before it stay filled.
  windows.heroWindow = false;
  // heroWindow was set to false so that an opening would be recorded again; the crowded bodies
  // must not cause one.
  TFamilyBody crowd(24);
  crowd.Byte(0);
  for (int n = 1; n <= 11; ++n) crowd.Long(n).Byte(1);
  EXPECT_THROW(Deliver(crowd), ERangeError);
  // Ids 1 to 10 fill slots 0 to 9 and the eleventh has nowhere to go. The records are stored while
  // reading, so the error comes after ten changes.
  EXPECT_EQ(slots[9].personId, 10);
  TFamilyBody eleven(21);
  for (int n = 21; n <= 31; ++n) eleven.Long(n).Byte(1);
  EXPECT_THROW(Deliver(eleven), ERangeError);
  EXPECT_EQ(slots[9].personId, 30);
  EXPECT_TRUE(TakeCalls().empty()) << "the message ended before the window";
  TFamilyBody ten(21);
  for (int n = 41; n <= 50; ++n) ten.Long(n).Byte(1);
  Deliver(ten);
  EXPECT_EQ(slots[9].personId, 50);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"hero choice single 0"});
  EXPECT_THROW(Deliver(TFamilyBody(21).Long(40).Byte(1).Long(-1).Byte(1)), ERangeError);
  EXPECT_EQ(slots[0].personId, 40);
  // The id 42 comes from the ten records sent before, 41 to 50: the negative id stopped the
  // message before slot 1 was written.
  EXPECT_EQ(slots[1].personId, 42);
}

TEST_F(ContestEntriesTest, TheRaceFieldPlacesRacersInTheSceneAndNpcHorsesAndTakesStaminaOnce) {
  qo_Role->RaceStamina = 650;
  qo_Role->SecondRaceFlag = 1;
  // A marker in the place of the third record, whose person is not in the scene. It must survive,
  // because a skipped record still uses up its index.
  qo_Role->Racers[2] = {123, 9, 9};
  // A record is the id, a speed level and a rank counted from 1. The place in the race table
  // follows the order of the records and not the rank.
  TFamilyBody field(81);
  field.Long(kEntrantOwn).Byte(6).Byte(3);
  field.Long(kEntrantRival).Byte(4).Byte(1);
  field.Long(kEntrantStranger).Byte(7).Byte(2);  // not in the scene: entry 3 stays
  field.Long(100000001).Byte(8).Byte(4);         // an NPC racer in entry 4
  field.Long(100000002).Byte(8).Byte(5);         // and in entry 5
  field.Long(kEntrantRival).Byte(4).Byte(6);
  field.Long(0).Byte(1).Byte(7);
  Deliver(field);
  EXPECT_EQ(Racer(0).personId, kEntrantOwn);
  EXPECT_EQ(Racer(0).value, 6);
  EXPECT_EQ(Racer(0).horseKind, 2) << "the rank counts from 0";
  EXPECT_EQ(Racer(2).personId, 123);
  // An NPC racer is stored under another id than the one sent: 100000001 becomes 100020709 and
  // 100000002 becomes 100020708.
  EXPECT_EQ(Racer(3).personId, 100020709);
  EXPECT_EQ(Racer(4).personId, 100020708);
  EXPECT_EQ(Racer(4).horseKind, 4);
  // Speed is level * 14 - 20, so level 4 gives 36.
  EXPECT_EQ(qo_ManManager->FindMan(kEntrantRival)->GetSpeed(), 4 * 14 - 20);
  EXPECT_EQ(qo_Role->RaceFlag, 1);
  EXPECT_EQ(qo_Role->SecondRaceFlag, 0);
  EXPECT_EQ(qo_Role->RaceStamina, 350);
  // The stamina goes from 650 to 350 with the first field and to 50 with the second. The third
  // finds less than 300 and leaves it, so the value cannot drop below zero.
  Deliver(field);
  Deliver(field);
  EXPECT_EQ(qo_Role->RaceStamina, 50) << "below 300 nothing is taken";

  // A rank of 0 ends the message; the entries before it are placed.
  qo_Role->Racers = {};
  // The table was emptied before this, so entry 0 proves that the first record was placed and
  // entry 1 that the one with rank 0 was not. The error also comes before any stamina is taken.
  EXPECT_THROW(Deliver(TFamilyBody(81).Long(kEntrantOwn).Byte(6).Byte(1).Long(kEntrantRival).Byte(6).Byte(0)),
               ERangeError);
  EXPECT_EQ(Racer(0).personId, kEntrantOwn);
  EXPECT_EQ(Racer(1).personId, 0);
  EXPECT_EQ(qo_Role->RaceStamina, 50);
}

TEST_F(ContestEntriesTest, RaceValuesSpeedChangesLeadersAndMovesFollowTheirMessages) {
  Deliver(TFamilyBody(82).Byte(7));
  EXPECT_EQ(qo_Role->RaceValue, 7);
  // Set beforehand to make it visible that a new race mode ends a running sprint.
  qo_Role->SprintFlag = 1;
  Deliver(TFamilyBody(83).Byte(2));
  EXPECT_EQ(qo_Role->RaceMode, 2);
  EXPECT_EQ(qo_Role->RaceFlag, 1);
  EXPECT_EQ(qo_Role->RaceFlagC, 1);
  EXPECT_EQ(qo_Role->RaceFlagD, 1);
  EXPECT_EQ(qo_Role->SprintFlag, 0);

  // Faster than the field's level: a sprint; the same level: the normal speed. The table stays.
  qo_Role->Racers[0] = {kEntrantOwn, 5, 0};
  // The new level 6 is compared with the level 5 in the race table. The table is not updated,
  // otherwise the following 5 would count as slower than 6 and not as the normal speed.
  Deliver(TFamilyBody(84).Long(kEntrantOwn).Byte(6));
  EXPECT_EQ(qo_Role->SprintFlag, 1);
  // RaceValue was 7 from the first message of this test, so the sprint resets it.
  EXPECT_EQ(qo_Role->RaceValue, 0);
  EXPECT_EQ(own->GetSpeed(), 6 * 14 - 20);
  Deliver(TFamilyBody(84).Long(kEntrantOwn).Byte(5));
  EXPECT_EQ(qo_Role->SprintFlag, 0);
  EXPECT_EQ(Racer(0).value, 5);
  EXPECT_EQ(hud.TakeNotices(), Ticker("me" + GB("加速冲刺")) + "|" + Ticker("me" + GB("恢复一般速度")) + "|");
  // Another racer only changes speed; racers outside the scene are passed over.
  Deliver(TFamilyBody(84).Long(kEntrantRival).Byte(9));
  // Neither of these two has an entry in the race table. The rival is in the scene and gets the
  // speed 9 * 14 - 20 = 106; the stranger is ignored.
  Deliver(TFamilyBody(84).Long(kEntrantStranger).Byte(9));
  EXPECT_EQ(qo_ManManager->FindMan(kEntrantRival)->GetSpeed(), 9 * 14 - 20);
  EXPECT_TRUE(hud.notices.empty());

  // Three leaders and the own rank. The NPC id 100000001 is shown with the name of hero 2, one
  // above its last digit, and the unknown stranger leaves the place after "3." blank.
  Deliver(TFamilyBody(85).Long(kEntrantRival).Long(100000001).Long(kEntrantStranger).Byte(3));
  EXPECT_EQ(hud.TakeNotices(),
            Ticker(GB("赛马目前领先名次:") + " 1.rival 2." + HeroTable[2].name.Gb() + " 3.") + "|" +
                Ticker(GB("您目前排名第") + GB("三"), 2) + "|");
  // 0 and 8 are ranks without a numeral, so the line about the own place is left out while the
  // leaders are still told. Ids 1 to 3 belong to nobody here and stay blank.
  for (uint8_t rank : {0, 8}) {
    Deliver(TFamilyBody(85).Long(1).Long(2).Long(3).Byte(rank));
    EXPECT_EQ(hud.TakeNotices(), Ticker(GB("赛马目前领先名次:") + " 1. 2. 3.") + "|");
  }

  // A corrected move takes the racer halfway to the point and walks it on towards the targets.
  Tqo_Man& rival = *qo_ManManager->FindMan(kEntrantRival);
  // Chosen so that halfway is easy to see: from (100, 200) towards (300, 400) the racer is put at
  // (200, 300), and the last two words become its targets.
  rival.X = 100;
  rival.Y = 200;
  Deliver(TFamilyBody(86).Long(kEntrantRival).Word(300).Word(400).Word(500).Word(600));
  EXPECT_EQ(rival.X, 200);
  EXPECT_EQ(rival.Y, 300);
  EXPECT_EQ(rival.TargetX, 500);
  EXPECT_EQ(rival.TargetY, 600);
  // An arbitrary position far from the one in the message, so that any correction of the own
  // person would show.
  own->X = 10;
  Deliver(TFamilyBody(86).Long(kEntrantOwn).Word(300).Word(400).Word(500).Word(600));
  EXPECT_EQ(own->X, 10) << "the own person is not moved";
}

}  // namespace

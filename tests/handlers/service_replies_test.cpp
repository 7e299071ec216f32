// Message 181 against the real directory, persons, own character, pointer, map view and question boxes,
// with the windows of later subsystems recorded: the notices of each sub-code, the end of a rest with
// its poison and coma, the fight-day periods, the lantern riddle's need of its handler, the quiz game's
// end, the auction lists' columns, renaming, and bodies cut short or out of range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "hud/standard_dialogs.h"
#include "scene/scene_ctrl.h"
#include "services/amusement_services.h"
#include "services/commerce_services.h"
#include "services/growth_services.h"
#include "services/hud_services.h"
#include "services/organisation_services.h"
#include "shell/stage_ctrl.h"
#include "support/byte_builder.h"
#include "support/item_table_fixture.h"
#include "support/null_amusement_services.h"
#include "support/null_commerce_services.h"
#include "support/null_growth_services.h"
#include "support/null_organisation_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/cursor.h"

namespace {

// Own id and the id of the one other person SetUp adds. The tests use 4242 as an id that nobody
// has.
constexpr int32_t kServiceOwn = 500;
constexpr int32_t kServicePartner = 71001;

// Chat lines, text prompts and the cancel switch go into the same notices list as the ordinary
// notices, so a test can compare their order too. The name-taken reply, for example, must give its
// notice, then the prompt, then the hidden cancel.
class ServiceRecordingHud : public NoticeRecordingHud {
 public:
  void AddChatLine(const std::string& text, uint8_t kind, int32_t /*value*/, bool /*checkLinks*/) override {
    notices.push_back(Format("chat %u ", kind) + text);
  }
  // The answer callback is dropped, so no test here can answer the prompt; just its text is
  // checked.
  void AskText(const std::string& prompt, TTextAnswerEvent /*answer*/) override {
    notices.push_back("asks " + prompt);
  }
  void ShowTextInputCancel(bool shown) override {
    notices.push_back(shown ? "cancel shown" : "cancel hidden");
  }
  // Kept as a value and not as a notice, so the exact comparisons of the notices are not disturbed
  // by it.
  void SetCommandPendingTarget(int32_t value) override { pendingTarget = value; }
  int32_t pendingTarget = 0;
};

// One object stands in for four service interfaces and writes to one calls list, which makes the
// order of calls across the services comparable. The queries for an existing window answer from
// plain flags that start as false, so a handler finds no quiz, riddle or auction window until a
// test sets the flag.
class ServiceRecordingWindows : public TNullGrowthServices,
                                public TNullOrganisationServices,
                                public TNullAmusementServices,
                                public TNullCommerceServices {
 public:
  void ClosePractice() override { calls.push_back("practice closed"); }
  void OpenNpcTalk(int32_t kind, const std::string& text) override {
    calls.push_back(Format("talk %d ", kind) + text);
  }
  void OpenFightDayView(const std::string& text) override { calls.push_back("fight days " + text); }
  void OpenFightDaySetting(const std::string& text) override { calls.push_back("fight day setting " + text); }
  void OpenOrgRanking(const std::string& text) override { calls.push_back("ranking " + text); }
  // StartQuiz and CloseQuiz leave this flag alone. A test that wants an open quiz sets it by hand,
  // and it stays set after the closing is recorded.
  bool QuizExists() override { return quiz; }
  void StartQuiz(int32_t mode, const std::string& text) override {
    calls.push_back(Format("quiz %d ", mode) + text);
  }
  void CloseQuiz() override { calls.push_back("quiz closed"); }
  bool LanternRiddleExists() override { return riddle; }
  // Records the call without setting riddle. That is why the lantern rows after "riddle made" in
  // the table still run without a riddle.
  void MakeLanternRiddle() override { calls.push_back("riddle made"); }
  void FreeLanternRiddle() override { calls.push_back("riddle freed"); }
  void PlaceLanterns(const std::string& text) override { calls.push_back("lanterns " + text); }
  void RemoveLantern(int32_t number) override { calls.push_back(Format("lantern %d removed", number)); }
  void SetLanternValue(int32_t number, int32_t value) override {
    calls.push_back(Format("lantern %d = %d", number, value));
  }
  void ShowLanternAnswers(const std::string& text) override { calls.push_back("answers " + text); }
  // Fixed at 4, so a lantern quiz for number 4 matches the current lantern and one for number 3
  // does not.
  int32_t CurrentLantern() override { return 4; }
  bool AuctionWindowExists() override { return auction; }
  void ClearAuctionLists() override { calls.push_back("auction cleared"); }
  // The quotes make the padding spaces visible at both ends of a line when a comparison fails.
  void AddAuctionLine(int32_t list, const std::string& line) override {
    calls.push_back(Format("auction %d '", list) + line + "'");
  }
  void RefreshAuctionLists() override { calls.push_back("auction redrawn"); }
  std::vector<std::string> calls;
  bool quiz = false;
  bool riddle = false;
  bool auction = false;
};

class ServiceRepliesTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    StartWorld(hud, kServiceOwn, 1001);
    AddPerson(kServicePartner, "partner");
  }
  // This one-argument form hides the base class's Deliver, so the call has to be qualified to
  // reach the version that takes a message number.
  void Deliver(const std::string& body) { WorldHandlerTest::Deliver(181, body); }

  ServiceRecordingHud hud;
  ServiceRecordingWindows windows;
  // These scopes are declared after windows, so they are destroyed before it and the global
  // pointers never outlast their installation on a live object. Each one takes a different base of
  // the same recorder.
  ScopedGlobal<TGrowthServices> growth{GrowthServices, &windows};
  ScopedGlobal<TOrganisationServices> organisations{OrganisationServices, &windows};
  ScopedGlobal<TAmusementServices> amusements{AmusementServices, &windows};
  ScopedGlobal<TCommerceServices> commerce{CommerceServices, &windows};
};

TEST_F(ServiceRepliesTest, EachSubCodeTellsAndOpensWhatItSays) {
  // Each row gives a body, starting with its sub-code byte, and the exact notices and calls
  // expected; two empty lists mean the message must pass silently. Fight-day periods run through
  // two weeks of five: number 1 is 00:00 to 01:30 of the first week, and number 10 is 10 - 5 =
  // period 5 of the second, 22:00 to 23:30.
  const HandlerCase cases[] = {
      {"training refused",
       Le8(3) + Le32(kServicePartner),
       {"partner" + GB("拒绝与你修练") + GB("双人合练")},
       {}},
      {"training refused by a stranger", Le8(3) + Le32(4242), {}, {}},
      {"practice closed", Le8(4), {}, {"practice closed"}},
      {"rest too soon", Le8(5) + Le8(2), {GB("要隔30分钟")}, {}},
      {"overnight rest failed", Le8(7) + Le8(2), {GB("休息失败")}, {}},
      {"overnight rest over, failed", Le8(8) + Le8(2), {GB("休息失败")}, {}},
      {"fight days of a member", Le8(9) + "days", {}, {"fight days days"}},
      {"talk of kind 2", Le8(10) + "hello", {}, {"talk 2 hello"}},
      {"fight day setting", Le8(11) + "set", {}, {"fight day setting set"}},
      {"period 1 booked", Le8(12) + Le8(1) + Le8(1), {"00:00" + GB("°") + "01:30  " + GB("预定成功")}, {}},
      {"period 5 of the second week refused",
       Le8(12) + Le8(10) + Le8(0),
       {"22:00" + GB("°") + "23:30  " + GB("不能预定")},
       {}},
      {"quiz", Le8(15) + "q", {}, {"quiz 1 q"}},
      {"riddle made", Le8(17), {}, {"riddle made"}},
      {"lanterns without a riddle", Le8(19) + "x", {}, {}},
      {"lantern quiz without a riddle", Le8(22) + Le8(4) + "x", {}, {}},
      {"wrong guess", Le8(24) + Le8(0), {GB("你猜错了！")}, {}},
      {"auction channel",
       Le8(26) + Le8(10) + "sword",
       {"chat 14 " + GB("拍卖讯息：你所查询的「") + "sword" + GB("」物品，目前在第") + GB("十") +
        GB("频道拍卖")},
       {}},
      {"auction query failed", Le8(27) + Le8(2), {GB("设定查询拍卖物品失败")}, {}},
      {"renamed", Le8(28), {GB("更名成功")}, {}},
      {"name taken",
       Le8(29),
       {GB("此名字已有人使用"), "asks " + GB("您的姓名跟其他的玩家重复，必须更名"), "cancel hidden"},
       {}},
      {"rename prompt", Le8(31), {"asks " + GB("您的姓名跟其他的玩家重复，必须更名"), "cancel hidden"}, {}},
      {"auction lists without the window", Le8(32) + Le8(1) + Le16(1) + Le8(1), {}, {}},
      {"ranking", Le8(34) + "r", {}, {"ranking r"}},
      {"sub-code 13", Le8(13) + "x", {}, {}},
      {"sub-code 36", Le8(36) + "x", {}, {}},
  };
  for (const HandlerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All rows share one world, so both records are emptied before each delivery; otherwise
    // entries of earlier rows would fail the comparison.
    hud.notices.clear();
    windows.calls.clear();
    Deliver(c.body);
    EXPECT_EQ(hud.notices, c.notices);
    EXPECT_EQ(windows.calls, c.calls);
  }
}

TEST_F(ServiceRepliesTest, TheJointTrainingQuestionKeepsThePartner) {
  // The unknown partner comes first, while the box is still hidden. After the valid question the
  // box would be visible anyway and the check would prove nothing.
  Deliver(Le8(1) + Le32(4242));
  EXPECT_FALSE(question.visible);
  Deliver(Le8(1) + Le32(kServicePartner));
  EXPECT_TRUE(question.visible);
  // The partner's id is kept twice, in the question box and as the pending target of the hud.
  EXPECT_EQ(question.integerTag, kServicePartner);
  EXPECT_EQ(question.text, "partner" + GB("问你现在要一起修练") + GB("双人合练") + GB("吗？"));
  EXPECT_EQ(hud.pendingTarget, kServicePartner);
}

TEST_F(ServiceRepliesTest, RestingArmsItsCursorAndEndsWithTheRestoredValues) {
  Deliver(Le8(5) + Le8(1));
  EXPECT_EQ(qo_Cursor->cursorKind, 66);
  EXPECT_TRUE(qo_Cursor->targeting);
  EXPECT_EQ(hud.notices.back(), GB("休息中..."));
  Deliver(Le8(2));
  // Sub-code 2 has to follow the armed cursor, so that 78 is seen to replace 66.
  EXPECT_EQ(qo_Cursor->cursorKind, 78);
  // Poisoned while resting: the poison level is the code above 20000.
  hud.notices.clear();
  // The body holds energy (16 bits), health (32), spirit (16), the poison code and the coma level
  // (16 each). Here 20005 - 20000 = 5 becomes Status[5], and the coma level 0 leaves Status[9] at
  // 0.
  Deliver(Le8(6) + Le16(120) + Le32(3000) + Le16(80) + Le16(20005) + Le16(0));
  EXPECT_EQ(qo_Role->Energy, 120);
  EXPECT_EQ(qo_Role->Health, 3000);
  EXPECT_EQ(qo_Role->Spirit, 80);
  EXPECT_EQ(qo_Role->Status[5], 5);
  EXPECT_EQ(qo_Role->Status[9], 0);
  EXPECT_EQ(hud.notices, (std::vector<std::string>{
                             GB("休息结束，目前的精：") + "120" + GB("  气：") + "3000" + GB("  神：") + "80",
                             GB("因为被小毒虫咬到以致中毒")}));
  // A cold caught while sleeping: the coma level is stored, the poison level stays.
  hud.notices.clear();
  // Code 20000 means no poison and is not stored as level 0, so Status[5] still holds the 5 of the
  // delivery before. These deliveries build on each other and cannot be reordered freely.
  Deliver(Le8(6) + Le16(1) + Le32(2) + Le16(3) + Le16(20000) + Le16(40));
  EXPECT_EQ(qo_Role->Status[5], 5);
  EXPECT_EQ(qo_Role->Status[9], 40);
  EXPECT_EQ(hud.notices.back(), GB("刚刚睡觉时受到风寒现在昏迷中"));
  // Both: an empty notice; neither: no further notice.
  hud.notices.clear();
  // A code below 20000 counts as poison too: 19990 - 20000 = -10 is stored as it is. With coma
  // level 1 both conditions hold.
  Deliver(Le8(6) + Le16(1) + Le32(2) + Le16(3) + Le16(19990) + Le16(1));
  EXPECT_EQ(qo_Role->Status[5], -10);
  EXPECT_EQ(hud.notices.back(), "");
  hud.notices.clear();
  Deliver(Le8(6) + Le16(1) + Le32(2) + Le16(3) + Le16(20000) + Le16(0));
  // The single notice is the one with the restored values.
  EXPECT_EQ(hud.notices.size(), 1u);
  // A poison code beyond the level's range ends the handling after the values.
  EXPECT_THROW(Deliver(Le8(6) + Le16(9) + Le32(2) + Le16(3) + Le16(52768) + Le16(0)), ERangeError);
  // 52768 - 20000 = 32768, one more than a signed 16-bit number can hold. Energy is already 9
  // because the values are written before the level is checked, while Status[5] keeps the -10 from
  // before.
  EXPECT_EQ(qo_Role->Energy, 9);
  EXPECT_EQ(qo_Role->Status[5], -10);
  // The overnight rest fills every pool and satisfies hunger and thirst.
  qo_Role->MaxEnergy = 500;
  // The four maximums differ, so a pool filled from the wrong one would show.
  qo_Role->MaxHealth = 6000;
  qo_Role->MaxSpirit = 400;
  qo_Role->MaxInnerForce = 900;
  Deliver(Le8(8) + Le8(1));
  EXPECT_EQ(qo_Role->Energy, 500);
  EXPECT_EQ(qo_Role->Health, 6000);
  EXPECT_EQ(qo_Role->Spirit, 400);
  EXPECT_EQ(qo_Role->InnerForce, 900);
  EXPECT_EQ(qo_Role->Satiety, 100);
  EXPECT_EQ(qo_Role->Thirst, 100);
  EXPECT_EQ(hud.notices.back(), GB("结束休息,你感到精神饱满."));
}

TEST_F(ServiceRepliesTest, TheLanternRiddleActsOnlyWhileItsHandlerExists) {
  windows.riddle = true;
  // With a handler already there no second one is made: the expected calls contain no "riddle
  // made".
  Deliver(Le8(17));
  Deliver(Le8(25) + "places");
  // One body can name several lanterns, a byte for each; they are removed in the order given.
  Deliver(Le8(20) + Le8(1) + Le8(2));
  Deliver(Le8(21) + Le8(3) + Le16(900));
  Deliver(Le8(22) + Le8(3) + "not current");
  // Number 4 equals CurrentLantern, so the quiz starts, in mode 2, where sub-code 15 uses mode 1.
  // The body before it named lantern 3 and is dropped.
  Deliver(Le8(22) + Le8(4) + "current");
  Deliver(Le8(23) + "answers");
  windows.quiz = true;
  // With a quiz open the text starts no further quiz. This delivery and the next together record
  // just the closing of the quiz and then the freeing of the riddle, in that order.
  Deliver(Le8(22) + Le8(4) + "quiz open");
  Deliver(Le8(18));
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"lanterns places", "lantern 1 removed",
                                                     "lantern 2 removed", "lantern 3 = 900", "quiz 2 current",
                                                     "answers answers", "quiz closed", "riddle freed"}));
  // A right guess starts the short fire-show stream.
  Deliver(Le8(24) + Le8(1));
  EXPECT_EQ(qo_MapCtrl->FireShowCounter, 70);
  EXPECT_EQ(qo_MapCtrl->FireShowRunning, 1);
}

TEST_F(ServiceRepliesTest, RenamingChangesTheDirectoryAndThePerson) {
  Deliver(Le8(30) + Le32(kServicePartner) + "newname");
  EXPECT_EQ(qo_PlayerManager->FindPlayer(kServicePartner)->GetName(), "newname");
  // The directory entry and the person on the map are looked up separately, so a rename that
  // reached one of them would fail here.
  EXPECT_EQ(qo_ManManager->FindMan(kServicePartner)->GetName(), "newname");
  Deliver(Le8(30) + Le32(4242) + "nobody");
  // Renaming an unknown id must not create a directory entry for it.
  EXPECT_EQ(qo_PlayerManager->FindPlayer(4242), nullptr);
}

TEST_F(ServiceRepliesTest, TheAuctionQuerySetsTheMoneyAndTheListsSkipOtherNumbers) {
  // Result 1 is followed by the money as 32 bits; the failed query in the table, result 2, carries
  // none.
  Deliver(Le8(27) + Le8(1) + Le32(12345));
  EXPECT_EQ(qo_Role->Money, 12345u);
  EXPECT_EQ(hud.notices.back(), GB("设定查询拍卖物品成功，等候系统佳音"));
  windows.auction = true;
  ItemTableFixture items;
  items.Add({.id = 1, .name = "Sword"});
  items.Add({.id = 2, .name = std::string(25, 'n')});
  // After the sub-code come records of four bytes: list, item (16 bits) and a number. The first
  // names list 5 and is skipped; lists 1 and 4 are filled. The name is padded to 22 columns and
  // the number to 3, so "Sword" gets 17 spaces before "  2". The name of 25 letters is not cut,
  // and its 125 follows directly.
  Deliver(Le8(32) + Le8(5) + Le16(1) + Le8(2) + Le8(1) + Le16(1) + Le8(2) + Le8(4) + Le16(2) + Le8(125));
  EXPECT_EQ(windows.calls,
            (std::vector<std::string>{"auction cleared", "auction 1 'Sword" + std::string(17, ' ') + "  2'",
                                      "auction 4 '" + std::string(25, 'n') + "125'", "auction redrawn"}));
  // An item without a record takes the name of record 0 (empty here); the records after it and the
  // redrawing follow.
  windows.calls.clear();
  // No record has the number 60000, so its line is 22 spaces and "  2". The second record shows
  // that the loop goes on after it.
  Deliver(Le8(32) + Le8(1) + Le16(60000) + Le8(2) + Le8(2) + Le16(1) + Le8(3));
  EXPECT_EQ(windows.calls, (std::vector<std::string>{
                               "auction cleared", "auction 1 '" + std::string(22, ' ') + "  2'",
                               "auction 2 'Sword" + std::string(17, ' ') + "  3'", "auction redrawn"}));
}

TEST_F(ServiceRepliesTest, TheQuizGameEndsWithItsResult) {
  // The mini game has to be running first, or the check that its scene mode has ended would have
  // nothing to show.
  qo_SceneCtrl->StartMiniGame(40);
  Deliver(Le8(16) + Le8(1));
  EXPECT_EQ(hud.notices.back(), GB("成功"));
  EXPECT_NE(qo_SceneCtrl->SceneMode, smMiniGame);
}

TEST_F(ServiceRepliesTest, OutOfRangeNumbersAndCutBodiesEndTheHandling) {
  // Period numbers run from 1 to 10, so 11 and 0 are tried just outside both ends; the auction
  // channels below have the same limits.
  EXPECT_THROW(Deliver(Le8(12) + Le8(11) + Le8(1)), ERangeError);
  EXPECT_THROW(Deliver(Le8(12) + Le8(0) + Le8(1)), ERangeError);
  EXPECT_THROW(Deliver(Le8(26) + Le8(0) + "x"), ERangeError);
  EXPECT_THROW(Deliver(Le8(26) + Le8(11) + "x"), ERangeError);
  // The body stops after the health, before the spirit.
  EXPECT_THROW(Deliver(Le8(6) + Le16(1) + Le32(2)), EReadError);
  // The riddle flag is false here, yet the missing value still throws: the body is read before the
  // handler's existence matters.
  EXPECT_THROW(Deliver(Le8(21) + Le8(3)), EReadError);
  // Two of the money's four bytes are there.
  EXPECT_THROW(Deliver(Le8(27) + Le8(1) + Le16(1)), EReadError);
  // An empty body lacks even the sub-code.
  EXPECT_THROW(Deliver(""), EReadError);
  // Checked once after all the failures: none of them may have told or opened anything before it
  // threw.
  EXPECT_TRUE(hud.notices.empty());
  EXPECT_TRUE(windows.calls.empty());
}

}  // namespace

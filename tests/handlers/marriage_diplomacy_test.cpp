// Messages 174, 173 and 152 against the real persons, own character, map, command window, bonus window
// and mail button, with the wedding, organisation and list windows recorded: the notices and windows of
// each sub-code, the questions and the answers they send, the wedding's map show, the names kept by the
// own character, the referral, the diplomacy state, the organisation mail, and bodies cut short.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/directories/org_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/view/map_ctrl.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "features/growth/bonus_form.h"
#include "features/social/wedding_booking.h"
#include "hud/bird_button.h"
#include "hud/command_menu.h"
#include "hud/standard_dialogs.h"
#include "scene/scene_ctrl.h"
#include "services/companion_services.h"
#include "services/gm_tool_services.h"
#include "services/list_window_services.h"
#include "services/mini_game_services.h"
#include "services/organisation_services.h"
#include "support/byte_builder.h"
#include "support/given_record.h"
#include "support/null_companion_services.h"
#include "support/null_gm_tool_services.h"
#include "support/null_list_window_services.h"
#include "support/null_mini_game_services.h"
#include "support/null_organisation_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kWedOwn = 500;
// 71001 is 0x11559, so it needs three of its four bytes, and the replies below show its byte order
// as 59 15 01 00.
constexpr int32_t kWedBride = 71001;
constexpr int32_t kWedGroom = 71002;
// SetUp never adds this id to the persons, so a message naming it has no name to show. Adding it
// would turn the stranger cases into ordinary ones.
constexpr int32_t kWedStranger = 71003;

// Keeps questions and chat lines as text with their tag or kind in front. A question is not
// answered by itself: the test calls lastAnswer when it wants the reply sent.
class WedRecordingHud : public NoticeRecordingHud {
 public:
  void AskWithTag(int32_t tag, const std::string& question,
                  std::function<void(bool, int32_t)> answer) override {
    questions.push_back(Format("%d:", tag) + question);
    // Only the newest answer and its tag are kept. A test must pass lastTag back with it, because
    // the tag can carry the person or the proposal that the reply names.
    lastAnswer = std::move(answer);
    lastTag = tag;
  }
  void AddChatLine(const std::string& text, uint8_t kind, int32_t /*value*/, bool /*checkLinks*/) override {
    chatLines.push_back(Format("%u:", unsigned{kind}) + text);
  }
  std::vector<std::string> questions;
  std::vector<std::string> chatLines;
  std::function<void(bool, int32_t)> lastAnswer;
  int32_t lastTag = 0;
};

// One object stands in for five services, so calls made through different services land in a
// single list and their order can be compared.
class WedRecordingWindows : public TNullGmToolServices,
                            public TNullOrganisationServices,
                            public TNullListWindowServices,
                            public TNullMiniGameServices,
                            public TNullCompanionServices {
 public:
  // Stands for the windows already open. The list starts empty, so a handler that asks first is
  // told that no wedding window exists until a test fills it.
  bool WeddingWindowExists(TWeddingWindow window) override {
    return std::find(existing.begin(), existing.end(), window) != existing.end();
  }
  void OpenWeddingBooking(int32_t mode, const std::string& text) override {
    calls.push_back(Format("booking %d '%s'", mode, text.c_str()));
  }
  void OpenWeddingGifts(int32_t mode, const std::string& text) override {
    calls.push_back(Format("gifts %d '%s'", mode, text.c_str()));
  }
  void FillInvitationCards(const std::string& text) override { calls.push_back("fill cards '" + text + "'"); }
  void AddInvitationCards(const std::string& text) override { calls.push_back("add cards '" + text + "'"); }
  void OpenInvitationCard(const std::string& text) override { calls.push_back("read card '" + text + "'"); }
  void AskMarriage(int32_t proposerId, const std::string& question) override {
    calls.push_back(Format("ask marriage %d '", proposerId) + question + "'");
  }
  void OpenOrgMailWindow() override { calls.push_back("org mail window"); }
  void OpenOrgsNews(const std::string& text) override { calls.push_back("news '" + text + "'"); }
  void HandleOrgDiplomacyNotice(const std::string& text) override {
    calls.push_back("diplomacy notice '" + text + "'");
  }
  void ShowFeatureChoiceList(int32_t skip, int32_t kind, const std::string& payload) override {
    calls.push_back(Format("feature list %d %d '%s'", skip, kind, payload.c_str()));
  }
  // Gives a companion kind only to the person whose id is in companionOwner. The default 0 matches
  // none of the persons used here, so weddings run without a companion unless a test names its
  // owner.
  int32_t PetKind(Tqo_Man& person) override { return person.PersonId == companionOwner ? 52016 : 0; }

  std::vector<TWeddingWindow> existing;
  std::vector<std::string> calls;
  int32_t companionOwner = 0;
};

// Runs the handlers in a started world with four ids: the own character, a known bride and groom,
// and a stranger who is left out. Window services are replaced by the recorder, while the command
// window and the mail button are real.
class MarriageDiplomacyTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    StartWorld(hud, kWedOwn, 1001);
    AddPerson(kWedBride, "bride");
    AddPerson(kWedGroom, "groom");
    // Built only after StartWorld, so the command window is created inside a world that is already
    // running.
    commandForm = std::make_unique<Tqo_CommandForm>();
  }
  void TearDown() override {
    // The command window goes before the world it was created in; the base TearDown must come
    // second.
    commandForm.reset();
    WorldHandlerTest::TearDown();
  }
  void Marriage(const std::string& body) { Deliver(174, body); }
  void Diplomacy(const std::string& body) { Deliver(173, body); }
  // Runs every row: its notices and recorded window calls, each row from a clean record.
  void RunCases(uint8_t type, const std::vector<HandlerCase>& cases) {
    // Only notices and window calls are cleared between rows. Other state, such as the stored
    // organisation name or the mail window state, passes from one row to the next, so the order of
    // rows can matter.
    for (const HandlerCase& c : cases) {
      SCOPED_TRACE(c.name);
      hud.notices.clear();
      windows.calls.clear();
      Deliver(type, c.body);
      EXPECT_EQ(hud.notices, c.notices);
      EXPECT_EQ(windows.calls, c.calls);
    }
  }

  WedRecordingHud hud;
  WedRecordingWindows windows;
  Tqo_BirdButton bird;
  std::unique_ptr<Tqo_CommandForm> commandForm;
  // These scopes are declared after windows and so are destroyed before it: no service pointer is
  // left aimed at a dead recorder.
  ScopedGlobal<TGmToolServices> gmScope{GmToolServices, &windows};
  ScopedGlobal<TOrganisationServices> orgScope{OrganisationServices, &windows};
  ScopedGlobal<TListWindowServices> listScope{ListWindowServices, &windows};
  ScopedGlobal<TMiniGameServices> gameScope{MiniGameServices, &windows};
  ScopedGlobal<TCompanionServices> companionScope{CompanionServices, &windows};
};

// The first byte of each body is the sub-code and the rest depends on it. Notices that name two
// persons need both: a marriage refusal with one stranger shows nothing. A proposal is different,
// as a stranger's still opens the window, with an empty question.
TEST_F(MarriageDiplomacyTest, EachMarriageSubCodeTellsAndOpensWhatItSays) {
  // Sub-code 4 has a mode byte: 1 fills the cards and needs no open window, while 2 without one
  // gives the failure notice. Booking and gift windows get mode 1 for a first entry and 2 for a
  // change, as sub-codes 16 and 9 show.
  RunCases(174,
           {
               {"booking window", Le8(1) + "slots", {}, {"booking 1 'slots'"}},
               {"booking changed", Le8(16) + "old", {}, {"booking 2 'old'"}},
               {"booking failed", Le8(2) + Le16(0), {GB("预约失败")}, {}},
               {"gifts set", Le8(3) + Le8(1), {GB("设定抽奖礼品成功")}, {}},
               {"gifts refused", Le8(3) + Le8(2), {GB("设定抽奖礼品失败")}, {}},
               {"not booked", Le8(3) + Le8(3), {GB("没预约")}, {}},
               {"wedding over", Le8(3) + Le8(4), {GB("婚礼已经结束")}, {}},
               {"gift result unknown", Le8(3) + Le8(5), {}, {}},
               {"cards received", Le8(4) + Le8(1) + "cards", {}, {"fill cards 'cards'"}},
               {"more cards without a window", Le8(4) + Le8(2) + "more", {GB("发送喜帖失败")}, {}},
               {"proposal of a known player",
                Le8(5) + Le32(kWedBride),
                {},
                {Format("ask marriage %d '", kWedBride) + "me" + GB("，你愿意和") + "bride" +
                 GB("白头偕老，不离不弃，携手共渡一辈子吗？") + "'"}},
               {"proposal of a stranger",
                Le8(5) + Le32(kWedStranger),
                {},
                {Format("ask marriage %d ''", kWedStranger)}},
               {"marriage refused",
                Le8(7) + Le32(kWedBride) + Le32(kWedGroom) + "why",
                {"bride" + GB("与") + "groom" + GB("拒绝结成连理，") + "why"},
                {}},
               {"refused by a stranger", Le8(7) + Le32(kWedBride) + Le32(kWedStranger) + "why", {}, {}},
               {"card sent", Le8(8) + Le32(kWedGroom) + Le16(1) + Le16(2), {"groom" + GB("寄喜帖给你")}, {}},
               {"gift change", Le8(9) + "gifts", {}, {"gifts 2 'gifts'"}},
               {"card reading", Le8(10) + "card", {}, {"read card 'card'"}},
               {"divorce refused",
                Le8(12) + Le32(kWedBride) + Le32(kWedGroom) + Le8(2),
                {"bride" + GB("与") + "groom" + GB("不同意离婚")},
                {}},
               {"divorce agreed",
                Le8(12) + Le32(kWedBride) + Le32(kWedGroom) + Le8(1),
                {"bride" + GB("与") + "groom" + GB("同意离婚")},
                {}},
               {"bonus exchanged",
                Le8(19) + Le8(1) + Le16(42),
                {GB("兑换成功，剩余红利点数：") + "42", GB("玩家可至灯笼中的装备，点选”其它”查看及核对物品")},
                {}},
               {"bonus short", Le8(19) + Le8(0) + Le16(3), {GB("红利点数不足，剩余红利点数：") + "3"}, {}},
               {"unknown sub-code", Le8(99) + Le32(kWedBride), {}, {}},
           });
}

TEST_F(MarriageDiplomacyTest, ABookingAsksForTheGiftsOnceAndTakesTheirFee) {
  qo_Role->Money = 5000;
  // 256 is sent as 00 01, so its low byte is zero. Reading one byte instead of two would take this
  // booking for a failure.
  Marriage(Le8(2) + Le16(256));  // any result but 0 is a booking
  // TakeNotices ends each notice with a bar and empties the record, so two notices give two bars.
  EXPECT_EQ(hud.TakeNotices(),
            GB("预约成功") + "|" + GB("请提供三样礼品给婚礼当天的来宾抽奖(身上有喜帖才能抽奖)") + "|");
  EXPECT_EQ(windows.calls, std::vector<std::string>{"gifts 1 ''"});
  // The fee is 2000: 5000 becomes 3000. It is taken together with the request for gifts, so the
  // two bookings that follow, which ask for none, leave 3000 untouched.
  EXPECT_EQ(qo_Role->Money, 3000u);
  // With the gift window open, or the own booking found at the grid's last opening, only the success is
  // told.
  windows.calls.clear();
  windows.existing = {TWeddingWindow::Gifts};
  Marriage(Le8(2) + Le16(1));
  // The window list is emptied again so that the next message is held back by WeddingBookedFlag
  // alone. Each of the two conditions is enough by itself.
  windows.existing.clear();
  WeddingBookedFlag = 1;
  Marriage(Le8(2) + Le16(1));
  EXPECT_EQ(hud.TakeNotices(), GB("预约成功") + "|" + GB("预约成功") + "|");
  EXPECT_TRUE(windows.calls.empty());
  EXPECT_EQ(qo_Role->Money, 3000u);
  // Less money than the fee leaves nothing, never a wrapped sum.
  WeddingBookedFlag = 0;
  // Both conditions are off again, so the fee of 2000 is due against 500 and the money must end at
  // exactly 0.
  qo_Role->Money = 500;
  Marriage(Le8(2) + Le16(1));
  EXPECT_EQ(qo_Role->Money, 0u);
}

TEST_F(MarriageDiplomacyTest, AnOpenWindowIsNotOpenedAgain) {
  // With every window reported open, the messages that would open one record no call. Cards are
  // the exception because they go into the existing window: mode 3 adds to it and mode 1 fills it
  // anew.
  windows.existing = {TWeddingWindow::Booking, TWeddingWindow::Gifts, TWeddingWindow::InvitationCards,
                      TWeddingWindow::CardReading, TWeddingWindow::Proposal};
  RunCases(174, {
                    {"booking", Le8(1) + "x", {}, {}},
                    {"booking changed", Le8(16) + "x", {}, {}},
                    {"gifts", Le8(9) + "x", {}, {}},
                    {"card reading", Le8(10) + "x", {}, {}},
                    {"proposal", Le8(5) + Le32(kWedBride), {}, {}},
                    {"more cards", Le8(4) + Le8(3) + "more", {}, {"add cards 'more'"}},
                    {"new cards replace", Le8(4) + Le8(1) + "new", {}, {"fill cards 'new'"}},
                });
}

TEST_F(MarriageDiplomacyTest, TheWeddingStartsTheMapShowAndPicturesOnlyWithTheCompanion) {
  // One known person is not enough for sub-code 6: without both names there is neither a show nor
  // a notice.
  Marriage(Le8(6) + Le32(kWedBride) + Le32(kWedStranger));
  EXPECT_EQ(qo_MapCtrl->FireShowRunning, 0) << "a stranger's wedding shows nothing";
  EXPECT_EQ(hud.TakeNotices(), "");
  // A value other than 0, so that the check below proves the show starts from the beginning and
  // was not merely left at its initial count.
  qo_MapCtrl->FireShowCounter = 30;
  Marriage(Le8(6) + Le32(kWedBride) + Le32(kWedGroom));
  EXPECT_EQ(hud.TakeNotices(), GB("恭喜") + "bride" + GB("与") + "groom" + GB("结婚") + "|");
  EXPECT_EQ(qo_MapCtrl->FireShowCounter, 0);
  EXPECT_EQ(qo_MapCtrl->FireShowRunning, 1);
  EXPECT_EQ(qo_MapCtrl->FirstFireShow, 1);
  EXPECT_EQ(qo_MapCtrl->WeddingFlag, 0);
  // Only the groom has the companion now, and that is enough to set WeddingFlag. The message
  // before was the same but found no companion, so the flag stayed 0.
  windows.companionOwner = kWedGroom;
  Marriage(Le8(6) + Le32(kWedBride) + Le32(kWedGroom));
  EXPECT_EQ(qo_MapCtrl->WeddingFlag, 1);
  // The short show of sub-code 13.
  qo_MapCtrl->FireShowRunning = 0;
  // Both flags were left at 1 by the wedding. They are cleared so that sub-code 13 has to set
  // FireShowRunning itself and can be seen to leave FirstFireShow alone. Its counter starts at 65,
  // not at 0.
  qo_MapCtrl->FirstFireShow = 0;
  Marriage(Le8(13));
  EXPECT_EQ(qo_MapCtrl->FireShowCounter, 65);
  EXPECT_EQ(qo_MapCtrl->FireShowRunning, 1);
  EXPECT_EQ(qo_MapCtrl->FirstFireShow, 0);
}

TEST_F(MarriageDiplomacyTest, TheDivorceAndPledgeQuestionsAnswerThroughTheCommandWindow) {
  // A stranger's divorce request is dropped without a question, since there is no name to put in
  // it.
  Marriage(Le8(11) + Le32(kWedStranger));
  EXPECT_TRUE(hud.questions.empty());
  Marriage(Le8(11) + Le32(kWedBride));
  ASSERT_EQ(hud.questions,
            std::vector<std::string>{Format("%d:", kWedBride) + "bride" + GB("提出离婚的要求，你答应吗？")});
  hud.lastAnswer(false, hud.lastTag);
  // 8A is message 138 and 0C is sub-code 12. 59 15 01 00 is 71001, the bride's id that was also
  // the question's tag, and the last byte 02 is the refusal, the same value that sub-code 12 uses
  // when it arrives.
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"8A 0C 59 15 01 00 02"});
  hud.questions.clear();
  Marriage(Le8(17) + Le32(kWedStranger));
  Marriage(Le8(17) + Le32(kWedGroom));
  // Just one question after two messages: the stranger's pledge was dropped. The groom's has tag 0
  // and does not name him, unlike the divorce question, which is tagged with the asker's id.
  EXPECT_EQ(hud.questions, std::vector<std::string>{"0:" + GB("你是否肯为了爱你眼前的人而死？")});
}

TEST_F(MarriageDiplomacyTest, TheSpouseAndPartnerNamesKeepSixteenBytesAndABlankOneDropsTheId) {
  qo_Role->Spouse = 7;
  qo_Role->PartnerId = 8;
  // Twenty-one letters, a to u; the sixteen kept end at p. A name with visible letters leaves the
  // id alone, so Spouse is still 7 afterwards.
  Marriage(Le8(14) + "abcdefghijklmnopqrstu");
  Marriage(Le8(15) + "partner");
  EXPECT_EQ(qo_Role->SpouseName, "abcdefghijklmnop");
  EXPECT_EQ(qo_Role->Spouse, 7);
  EXPECT_EQ(qo_Role->PartnerName, "partner");
  // Three spaces count as blank for the id, which becomes 0, but the name itself is stored
  // untrimmed.
  Marriage(Le8(14) + "   ");
  // No bytes after the sub-code is a valid, empty name and not a short body: it clears both the
  // partner's name and id.
  Marriage(Le8(15));
  EXPECT_EQ(qo_Role->SpouseName, "   ");
  EXPECT_EQ(qo_Role->Spouse, 0);
  EXPECT_EQ(qo_Role->PartnerName, "");
  EXPECT_EQ(qo_Role->PartnerId, 0);
  // A divorce agreed empties the spouse name even between strangers.
  qo_Role->SpouseName = "spouse";
  // Neither id is known, so no notice can be made, yet the spouse name is emptied all the same.
  // The two effects do not depend on each other.
  Marriage(Le8(12) + Le32(kWedStranger) + Le32(kWedStranger + 1) + Le8(1));
  EXPECT_EQ(qo_Role->SpouseName, "");
  EXPECT_EQ(hud.TakeNotices(), "");
}

TEST_F(MarriageDiplomacyTest, TheReferralResultGoesToTheChatLogOrTellsTheNewPlayer) {
  // The body order is mode, new player, referrer. Both ids are 32-bit numbers, so swapping them
  // would still parse but would name the wrong persons.
  const auto referral = [](uint8_t mode, int32_t newPlayer, int32_t referrer) {
    return Le8(18) + Le8(mode) + Le32(newPlayer) + Le32(referrer);
  };
  // The three results cover both persons known, the referrer unknown and the new player unknown.
  // An unknown referrer gives a line without names; an unknown new player gives one that starts
  // with the referrer. All go to the chat log with kind 11.
  Marriage(referral(1, kWedBride, kWedGroom));
  Marriage(referral(1, kWedBride, kWedStranger));
  Marriage(referral(1, kWedStranger, kWedGroom));
  EXPECT_EQ(hud.chatLines, (std::vector<std::string>{
                               "11:bride" + GB("推荐优质玩家") + "groom" + GB("，获得回馈红利 1 点"),
                               "11:" + GB("推荐介绍人成功，对方获得回馈红利 1 点"),
                               "11:groom" + GB("，获得回馈红利 1 点"),
                           }));
  hud.chatLines.clear();
  Marriage(referral(2, kWedBride, kWedGroom));
  EXPECT_EQ(hud.TakeNotices(), "") << "another player's refusal shows nothing";
  // A refusal is told only when the new player's id is the own one, 500 here. The same message
  // about the bride was silent.
  Marriage(referral(2, kWedOwn, kWedGroom));
  EXPECT_EQ(hud.TakeNotices(), GB("你不是新玩家或尚未储值或已推荐过") + "|");
  EXPECT_TRUE(hud.chatLines.empty());
}

// The bonus window closed (unless its answer closed it) and freed.
void WedDropBonusWindow(TDox_Bonus* form) {
  // An answer that closed the window has already set Dox_Bonus to null, so the comparison keeps
  // Close from running a second time on the same form.
  if (Dox_Bonus == form) form->Close();
  if (qo_MenuHandler != nullptr) {
    // With a menu handler, a closed window is freed when the queues are flushed. Deleting it here
    // as well would free it twice, so the direct delete is left for the case without a handler.
    qo_MenuHandler->FlushQueues();
  } else {
    delete form;
  }
}

TEST_F(MarriageDiplomacyTest, TheReferrerQuestionsOpenAHiddenBonusWindowThatAnswersThem) {
  // A bonus window left by an earlier run of the whole link is not this test's.
  ScopedGlobal<TDox_Bonus> bonusScope{Dox_Bonus, nullptr};
  Tqo_TextInputForm input;
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
  // The third and fourth flags are both set; the third comes first and decides the prefix SG. The
  // flags are reset right after the message, so the later cases run without a region.
  ServerRegionFlags = {false, false, true, true};
  Marriage(Le8(20));
  ServerRegionFlags = {};
  ASSERT_NE(Dox_Bonus, nullptr);
  EXPECT_FALSE(Dox_Bonus->visible);
  EXPECT_EQ(input.Editor().Text(), "SG") << "the first region flag set chooses the prefix";
  ASSERT_TRUE(input.textAnswer != nullptr);
  // The pointer is kept because the answer sets Dox_Bonus to null, and the form still has to be
  // handed over to be freed.
  TDox_Bonus* form = Dox_Bonus;
  input.textAnswer(true, "SG00000042");
  // The prefix is dropped and the digits 00000042 are sent as the number 42, which is 2A 00 00 00
  // in four little-endian bytes, behind message 138 and sub-code 16.
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"8A 10 2A 00 00 00"});
  EXPECT_EQ(Dox_Bonus, nullptr) << "the answer closes the window";
  WedDropBonusWindow(form);
  Marriage(Le8(20));
  EXPECT_EQ(input.Editor().Text(), "TW") << "no region flag: the home prefix";
  WedDropBonusWindow(Dox_Bonus);
  // Sub-code 21 opens the same hidden window but starts the input empty, without a region prefix.
  Marriage(Le8(21));
  ASSERT_NE(Dox_Bonus, nullptr);
  EXPECT_EQ(input.Editor().Text(), "");
  WedDropBonusWindow(Dox_Bonus);
}

TEST_F(MarriageDiplomacyTest, MarriageBodiesCutShortOrWithNegativeIdsStopAtTheField) {
  qo_Role->SpouseName = "kept";
  // The answer byte here is 1, which would empty the spouse name. The name survives because the
  // negative id is refused first.
  EXPECT_THROW(Marriage(Le8(12) + Le32(-1) + Le32(kWedBride) + Le8(1)), ERangeError);
  EXPECT_EQ(qo_Role->SpouseName, "kept");
  // Both ids are good and only the answer byte is missing. The name may be touched only after the
  // whole body has been read.
  EXPECT_THROW(Marriage(Le8(12) + Le32(kWedBride) + Le32(kWedGroom)), EReadError);
  EXPECT_EQ(qo_Role->SpouseName, "kept");
  EXPECT_THROW(Marriage(Le8(18) + Le8(1) + Le32(kWedBride) + Le32(-5)), ERangeError);
  // The second id has two of its four bytes, so the show must not have started on the strength of
  // the first.
  EXPECT_THROW(Marriage(Le8(6) + Le32(kWedBride) + Le16(1)), EReadError);
  EXPECT_EQ(qo_MapCtrl->FireShowRunning, 0);
  qo_Role->Money = 5000;
  // One byte of the two-byte result: the read fails before the fee is taken, so 5000 stays 5000.
  EXPECT_THROW(Marriage(Le8(2) + Le8(1)), EReadError);
  EXPECT_EQ(qo_Role->Money, 5000u);
  EXPECT_THROW(Marriage(Le8(19) + Le8(1) + Le8(2)), EReadError);
  EXPECT_THROW(Marriage(""), EReadError);
  EXPECT_TRUE(hud.chatLines.empty());
  EXPECT_EQ(hud.TakeNotices(), "");
  EXPECT_TRUE(windows.calls.empty());
}

TEST_F(MarriageDiplomacyTest, DiplomacyQuestionsAndAnswersFollowTheAwaitedState) {
  Given(qo_OrgManager->GetOrganization(qo_OrgManager->AddOrganization(40))).SetName("Own");
  // The own character's organisation is looked up for the notice that an alliance has ended, where
  // its name Own stands beside Red.
  own->Player()->OrgId = 40;
  const std::string yes = GB("接受");
  const std::string no = GB("不接受");
  // ownSideDiplomacyFlag is 0 throughout these rows, so an answer is told as the own side's reply
  // to Red. A row with empty lists does not prove that nothing happened: the question for sub-code
  // 1 goes to hud.questions, which RunCases does not compare.
  RunCases(
      173,
      {
          {"war asked", Le8(1) + "Red", {}, {}},
          {"war accepted, not awaited", Le8(4) + Le8(1) + "Red", {GB("我方") + yes + "Red" + GB("宣战")}, {}},
          {"help refused", Le8(5) + Le8(2) + "Red", {GB("我方") + no + "Red" + GB("求援")}, {}},
          {"peace", Le8(6) + Le8(1) + "Red", {GB("我方") + yes + "Red" + GB("谈和")}, {}},
          {"alliance refused", Le8(7) + Le8(2) + "Red", {GB("我方") + no + "Red" + GB("结盟")}, {}},
          {"alliance ended", Le8(9) + "Red", {"Red" + GB("与") + "Own" + GB("解除同盟")}, {}},
          {"answer byte above 17", Le8(30) + Le8(1) + "Blue", {}, {}},
          {"sub-code 0", Le8(0) + "Green", {}, {}},
      });
  // Green came with sub-code 0, the last row. It shows nothing but still replaces the stored name.
  EXPECT_EQ(commandForm->diplomacyOrgName, "Green");
  EXPECT_EQ(commandForm->ownSideDiplomacyFlag, 0);
  // The own proposal awaits: the answer is told from the own side and the state moves on.
  const struct {
    uint8_t subCode;
    uint8_t answer;
    std::string notice;
  } awaited[] = {
      {4, 1, "Red" + yes + GB("我方宣战")},
      {5, 2, "Red" + no + GB("我方求援")},
      {6, 1, "Red" + yes + GB("我方谈和")},
      {7, 2, "Red" + no + GB("和我方结盟")},
  };
  for (const auto& c : awaited) {
    // Each answer moves the flag from 1 to 2, so it has to be set again for every row. With 1 the
    // notice puts Red first, as the side that answers.
    commandForm->ownSideDiplomacyFlag = 1;
    Diplomacy(Le8(c.subCode) + Le8(c.answer) + "Red");
    EXPECT_EQ(hud.TakeNotices(), c.notice + "|");
    EXPECT_EQ(commandForm->ownSideDiplomacyFlag, 2);
  }
  commandForm->ownSideDiplomacyFlag = 1;
  // A body with nothing after the sub-code is accepted: the awaited state still moves on to 2 and
  // the stored name becomes empty.
  Diplomacy(Le8(0));
  EXPECT_EQ(commandForm->ownSideDiplomacyFlag, 2);
  EXPECT_EQ(commandForm->diplomacyOrgName, "");
}

TEST_F(MarriageDiplomacyTest, DiplomacyProposalsAskAndTheAnswerCarriesTheStoredName) {
  // The tag is not always the sub-code: the alliance proposal arrives as 8 but asks with tag 4,
  // and the reply carries 04 as well.
  const struct {
    uint8_t subCode;
    std::string question;
    const char* sent;
  } proposals[] = {
      {1, "1:Red" + GB("向我方宣战，是否接受？"), "89 01 01 52 65 64"},
      {2, "2:Red" + GB("向我方求援，是否接受？"), "89 02 01 52 65 64"},
      {3, "3:Red" + GB("向我方谈和，是否接受？"), "89 03 01 52 65 64"},
      {8, "4:Red" + GB("向我方要求结盟，是否接受？"), "89 04 01 52 65 64"},
  };
  for (const auto& c : proposals) {
    hud.questions.clear();
    Diplomacy(Le8(c.subCode) + "Red");
    EXPECT_EQ(hud.questions, std::vector<std::string>{c.question});
    // Only the acceptance and the tag are passed in, so the name in the reply, 52 65 64 for Red,
    // has to come from what the command window stored. The 01 before it is the acceptance.
    hud.lastAnswer(true, hud.lastTag);
    EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{c.sent});
  }
}

TEST_F(MarriageDiplomacyTest, DiplomacyNewsListsAndNoticesGoToTheirWindows) {
  // Set to the awaited state so that a change would show: had one of these sub-codes been handled
  // as an answer, the flag would be 2 afterwards.
  commandForm->ownSideDiplomacyFlag = 1;
  RunCases(173, {
                    {"news", Le8(10) + "today", {}, {"news 'today'"}},
                    {"merge refused 13", Le8(13), {GB("双方组织合并后的人数超过最大上限,合并失败!")}, {}},
                    {"merge refused 14", Le8(14), {GB("对方帮主不在线上,无法合并组织")}, {}},
                    {"merge refused 15", Le8(15) + "x", {"x" + GB("组织") + GB("拒绝与你们合并")}, {}},
                    {"notice", Le8(16) + "peace", {}, {"diplomacy notice 'peace'"}},
                });
  EXPECT_EQ(commandForm->ownSideDiplomacyFlag, 1) << "the routed sub-codes leave the state";
  // Sub-code 16 has two readers. While FeatureListPending is set, its text goes to the feature
  // list; that use clears the flag, so the same body sent again is a diplomacy notice.
  qo_SceneCtrl->FeatureListPending = 1;
  RunCases(173, {
                    {"awaited feature list", Le8(16) + "rows", {}, {"feature list 0 14 'rows'"}},
                    {"then the notice again", Le8(16) + "rows", {}, {"diplomacy notice 'rows'"}},
                });
  EXPECT_EQ(qo_SceneCtrl->FeatureListPending, 0);
  EXPECT_THROW(Diplomacy(""), EReadError);
  // Sub-code 4 needs an answer byte. Without it the message fails before the awaited state moves,
  // so the flag is still 1.
  EXPECT_THROW(Diplomacy(Le8(4)), EReadError);
  EXPECT_EQ(commandForm->ownSideDiplomacyFlag, 1);
}

TEST_F(MarriageDiplomacyTest, OrganisationMailOpensTheWriterOrTellsTheCost) {
  // The body is a result byte and a 32-bit amount: a cost for results 1 and 2, a number of persons
  // for 3. An empty body is passed over in silence here, while messages 173 and 174 throw on one.
  RunCases(152, {
                    {"empty body", "", {}, {}},
                    {"writer opened",
                     Le8(1) + Le32(500),
                     {GB("寄信给全组织人员，共需花费：") + "500"},
                     {"org mail window"}},
                    {"sent", Le8(3) + Le32(12), {GB("已经成功寄给") + "12" + GB("人")}, {}},
                    {"unknown result", Le8(4) + Le32(12), {}, {}},
                });
  // Set by the row that opened the writer; the two rows after it left the state alone.
  EXPECT_EQ(bird.mailWindowState, Tqo_BirdButton::kMailBeingWritten);
  // Too little money ends the writing, so the state goes from kMailBeingWritten to kNoMailWindow.
  Deliver(152, Le8(2) + Le32(700));
  EXPECT_EQ(hud.TakeNotices(), GB("组织里的钱不够，需花费：") + "700|");
  EXPECT_EQ(bird.mailWindowState, Tqo_BirdButton::kNoMailWindow);
  // The same refusal while the list is shown must leave the state as it is: only a letter being
  // written is given up.
  bird.mailWindowState = Tqo_BirdButton::kMailListShown;
  Deliver(152, Le8(2) + Le32(700));
  EXPECT_EQ(bird.mailWindowState, Tqo_BirdButton::kMailListShown);
  windows.calls.clear();
  // Two of the four amount bytes: the read has to fail before the writer opens or the mail state
  // changes.
  EXPECT_THROW(Deliver(152, Le8(1) + Le16(5)), EReadError);
  EXPECT_TRUE(windows.calls.empty());
  EXPECT_EQ(bird.mailWindowState, Tqo_BirdButton::kMailListShown);
}

}  // namespace

// Message 93, the notice family, against the real own character, dialogs and item and effect tables:
// the numbered notice table, numbered notices by number and by kind with their parameters, item effects
// added, expired and refused, refused moves, the daily login state, rankings read as whole records, the
// catalogues through the capped readers, the sparring invitation and countdown, recharge results, the
// reward bag's sub-family, and sub-codes that are ignored without a trace in the log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "battle/battle_timers.h"
#include "battle/fight_state.h"
#include "common/common_data.h"
#include "common/effect_table.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/role_sync.h"
#include "features/commerce/reward_bag.h"
#include "features/growth/day_login_form.h"
#include "features/social/server_notices.h"
#include "hud/note_form.h"
#include "hud/standard_dialogs.h"
#include "items/item_table.h"
#include "services/list_window_services.h"
#include "shell/stage_ctrl.h"
#include "support/bank_bodies.h"
#include "support/byte_builder.h"
#include "support/error_log_capture.h"
#include "support/hex_bytes.h"
#include "support/item_file_writer.h"
#include "support/notice_bodies.h"
#include "support/null_list_window_services.h"
#include "support/scoped_global.h"
#include "support/table_writers.h"
#include "support/world_handler_test.h"
#include "tools/effect_manager.h"
#include "ui/buttons.h"
#include "ui/window_manager.h"

namespace {

constexpr uint8_t kNoticeFamily = 93;
constexpr int32_t kNoticeOwnId = 600;
constexpr int32_t kInviter = 72001;
// SetUp adds no person with this id, unlike kInviter, so the invitation test can use it as an
// unknown sender.
constexpr int32_t kNoticeStranger = 72002;
constexpr uint16_t kNoticeScene = 1001;
constexpr uint16_t kSword = 31001;
constexpr int32_t kSwift = 301;  // named, with a start text
constexpr int32_t kQuiet = 302;  // named, without a start text
// SetUp writes no effect record for this id, so notices about it have no name to show.
constexpr int32_t kUnknownEffect = 777;

// Counts the requests to close the list window; the sparring test uses the count to tell an
// accepted invitation from an ignored one.
class RecordingLists : public TNullListWindowServices {
 public:
  void CloseListWindow() override { ++closed; }
  int closed = 0;
};

// Runs the notice family over item and effect tables that are written to files under the harness
// root and loaded from there. Numbered notices are read back from hud, notices by kind from note.
class NoticeFamilyTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    StartWorld(hud, kNoticeOwnId, kNoticeScene);
    AddPerson(kInviter, "rival");
    // The first record is written raw and the ones after it scrambled, so the two parts need
    // different writers and must stay in this order.
    h.root.Write("dat/item3.dat", RawItemRecord(MakeItemDefinition(7, "zero")) +
                                      ScrambledItemRecords({MakeItemDefinition(kSword, "Sword")}));
    ASSERT_EQ(LoadItemTable(), "");
    EffectTableRecord swift = MakeEffectRecord(kSwift);
    swift.name.assign("Swift");
    swift.notice.assign("Swift on");
    EffectTableRecord quiet = MakeEffectRecord(kQuiet);
    quiet.name.assign("Quiet");
    h.root.Write("dat/Effect.dat", TableFileBytes<EffectTableRecord>({swift, quiet}));
    CreateEffectTable();
    ASSERT_TRUE(EffectTable->Load(h.root.Path() + "dat\\Effect.dat"));
    note.SetBounds(0, 0, 1000, 368);
    note.SetFontKind(0);
  }
  // The effect manager goes first because its entries point at records of the effect table, as the
  // effects test checks. The base class tears down its world last.
  void TearDown() override {
    FreeEffectManager();
    FreeEffectTable();
    ClearItemTable();
    WorldHandlerTest::TearDown();
  }
  // Hides the base Send and fixes the message type. False means that the body ended the message
  // with an error.
  bool Send(const std::string& body) { return WorldHandlerTest::Send(kNoticeFamily, body); }

  // The objects are declared before the scopes that publish them. Members are destroyed in reverse
  // order, so the scopes end while the objects still exist.
  NoticeRecordingHud hud;
  RecordingLists lists;
  Tqo_NoteForm note;
  ScopedGlobal<TListWindowServices> listScope{ListWindowServices, &lists};
  ScopedGlobal<Tqo_NoteForm> noteScope{qo_NoteForm, &note};
};

struct NoticeCase {
  const char* name;
  std::string body;
  std::string notices;  // each followed by "|"
  bool whole = true;    // false: the body ends the message with an error
};

// Each case is compared with the notices gathered since the last TakeNotices, so anything left
// over from earlier sends would show up in the first case. Tests that send before calling this
// drain the hud first.
void ExpectNotices(NoticeFamilyTest& t, const std::vector<NoticeCase>& cases) {
  for (const NoticeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(t.Send(c.body), c.whole);
    EXPECT_EQ(t.hud.TakeNotices(), c.notices);
  }
}

TEST(ServerNoticeTexts, EmptyAndRepeatedNumbersAndTextsOutsideGb2312) {
  for (uint16_t empty : {0, 15, 101, 312, 313, 65535}) EXPECT_EQ(NoticeText(empty), "") << empty;
  EXPECT_EQ(NoticeText(29), GB("从现在开始开放买地"));
  // Sharing a text does not mean sharing behaviour: the next test shows 20 with an item name
  // before it, and 21 not at all.
  EXPECT_EQ(NoticeText(20), NoticeText(21));
  EXPECT_EQ(NoticeText(20), NoticeText(132));
  EXPECT_EQ(NoticeText(275), NoticeText(278));
  EXPECT_NE(NoticeText(1), NoticeText(2));
  // 於 (75), 屍 (124) and 後 (147) have code-page-936 forms outside GB2312; no text falls back to '?'.
  EXPECT_NE(NoticeText(75).find("\xEC\xB6"), std::string::npos);
  EXPECT_NE(NoticeText(124).find("\x8C\xC6"), std::string::npos);
  EXPECT_NE(NoticeText(147).find("\xE1\xE1"), std::string::npos);
  int filled = 0;
  for (uint16_t n = 0; n < kServerNoticeCount; ++n) {
    // In code page 936 the second byte of a character is 40 hex or higher, so the byte 3F of '?'
    // cannot be half of a character and a hit is a real question mark.
    EXPECT_EQ(NoticeText(n).find('?'), std::string::npos) << n;
    filled += NoticeText(n).empty() ? 0 : 1;
  }
  // Pins how many numbers have a text, so a text lost or added anywhere in the table fails even if
  // no other check names it.
  EXPECT_EQ(filled, 309);
}

// For notice 20 the first parameter's number is an item id: 31001 puts "Sword" before the text,
// 31999 has no definition, and 70000 does not fit 16 bits and ends the message with an error.
// Claiming three parameters and sending none is accepted, while six sent parameters are an error.
TEST_F(NoticeFamilyTest, NumberedNoticesShowTheirTextsAndFillTheParameters) {
  const std::vector<NoticeParameterFields> sword = {{kSword, "p1"}};
  ExpectNotices(
      *this,
      {
          {"notice 29", NumberedNoticeBody(29), GB("从现在开始开放买地") + "|"},
          {"empty 0", NumberedNoticeBody(0), ""},
          {"empty 15", NumberedNoticeBody(15), ""},
          {"empty 101", NumberedNoticeBody(101), ""},
          {"empty 312", NumberedNoticeBody(312), ""},
          {"beyond the table", NumberedNoticeBody(400), ""},
          {"20 after the item", NumberedNoticeBody(20, sword), "Sword" + NoticeText(20) + "|"},
          {"20 without a definition", NumberedNoticeBody(20, {{31999, ""}}), ""},
          {"20 with an id past 16 bits", NumberedNoticeBody(20, {{70000, ""}}), "", false},
          {"21 never shown", NumberedNoticeBody(21, sword), ""},
          {"22 alone", NumberedNoticeBody(22, {{SectCodes[0], ""}}), NoticeText(22) + "|"},
          {"parameters claimed, none sent", NumberedNoticeBody(29, {}, 3), NoticeText(29) + "|"},
          {"a sixth parameter", NumberedNoticeBody(29, std::vector<NoticeParameterFields>(6)), "", false},
      });
  // The parameters stay in the global NoticeParameters after the message, in the order sent. The
  // -6 shows that numbers are read as signed.
  Send(NumberedNoticeBody(3, {{5, "a"}, {-6, "b"}}));
  EXPECT_EQ(NoticeParameters[0].number, 5);
  EXPECT_EQ(NoticeParameters[1].number, -6);
  EXPECT_EQ(NoticeParameters[1].text, "b");
  EXPECT_EQ(NoticeParameters[2].text, "");
  hud.TakeNotices();
}

TEST_F(NoticeFamilyTest, NoticesByKindGoToTheServerTextDisplayAndKindFourReadsNothingMore) {
  // Kind 3 puts the sect's name in angle brackets before notice 22, whereas the same number sent
  // as a numbered notice shows the bare text.
  Send(NoticeByKindBody(3, 22, {{SectCodes[0], ""}}));
  ASSERT_EQ(note.MessageCount(), 1);
  EXPECT_EQ(note.messageRing.back(),
            GB("系统讯息: ") + "<" + SectNameById(SectCodes[0]) + ">" + NoticeText(22));
  // The kind chooses the heading: 1 gives the daily announcement, 3 the system message above.
  Send(NoticeByKindBody(1, 29));
  EXPECT_EQ(note.messageRing.back(), GB("每日公告: ") + NoticeText(29));
  // An empty text shows nothing; kind 4 keeps the parameters of the notice before.
  Send(NumberedNoticeBody(0, {{9, "kept"}}));
  // The 30 extra bytes stand where parameters would be. If kind 4 read on, they would replace the
  // "kept" text set just before.
  Send(NoticeByKindBody(4, 29) + std::string(30, '\x07'));
  EXPECT_EQ(NoticeParameters[0].text, "kept");
  Send(NoticeByKindBody(3, 15));
  // Still the two messages from kinds 3 and 1 above; the three sends since then added none.
  EXPECT_EQ(note.MessageCount(), 2);
  EXPECT_EQ(hud.TakeNotices(), "");
}

// The cases build on each other: they share one effect manager, and the counts and lookups after
// them depend on all six having run. In the flag 1 case 65000 ms is told as 1 minute 5 seconds.
TEST_F(NoticeFamilyTest, EffectsAreAddedAndExpiredFromWholeRecordsWithTheirNotices) {
  ExpectNotices(*this,
                {
                    {"no time left: the start text whatever the flag",
                     AddedEffectsBody(1, 1, {{.id = kSwift, .announce = 2}}), "Swift on|"},
                    {"time left and flag 2: silent",
                     AddedEffectsBody(2, 1, {{.id = kSwift, .announce = 2, .remainingMs = 5000}}), ""},
                    {"time left and flag 1",
                     AddedEffectsBody(4, 1, {{.id = kSwift, .announce = 1, .remainingMs = 65000}}),
                     "Swift on" + GB(",剩余时间为") + "1" + GB("分") + "5" + GB("秒") + "|"},
                    {"no start text", AddedEffectsBody(1, 1, {{.id = kQuiet}}), ""},
                    {"not in the table", AddedEffectsBody(1, 1, {{.id = kUnknownEffect, .remainingMs = 1}}),
                     GB("效果添加成功") + "|"},
                    {"other list kind", AddedEffectsBody(5, 1, {{.id = 900}}), ""},
                });
  ASSERT_NE(EffectManager, nullptr);
  // Six messages leave three effects: kSwift came three times but is held once, kQuiet and
  // kUnknownEffect once each, and 900 came under list kind 5, which adds nothing here.
  EXPECT_EQ(EffectManager->ActiveCount(), 3);
  ASSERT_NE(EffectManager->Find(kSwift), nullptr);
  // The time is that of the last kSwift message, so a repeated id updates the entry it already
  // has.
  EXPECT_EQ(EffectManager->Find(kSwift)->remainingMs, 65000);
  EXPECT_EQ(EffectManager->Find(kSwift)->record, EffectTable->FindEffect(kSwift));

  // A count beyond the body: the whole records are taken, the cut one and the rest are not.
  const std::string two = AddedEffectsBody(1, 9, {{.id = 401, .value3 = 7}, {.id = 402}});
  EXPECT_TRUE(Send(two.substr(0, two.size() - 1)));
  EXPECT_NE(EffectManager->Find(401), nullptr);
  // The record's value3 lands at index 2 of extraValues.
  EXPECT_EQ(EffectManager->Find(401)->extraValues[2], 7);
  EXPECT_EQ(EffectManager->Find(402), nullptr);
  // Drops the notices of the cut message so that the expiry case below sees only its own.
  hud.TakeNotices();

  // Three ids give two notices: kSwift with its name, kUnknownEffect without one, and nothing for
  // the id 0. kUnknownEffect was added under list kind 1 and is still removed by this kind 4
  // message.
  ExpectNotices(*this, {{"expired", ExpiredEffectsBody(4, {kSwift, 0, kUnknownEffect}),
                         "Swift" + GB("效果到达使用时间") + "|" + GB("效果到达使用时间") + "|"}});
  EXPECT_EQ(EffectManager->Find(kSwift), nullptr);
  EXPECT_EQ(EffectManager->Find(kUnknownEffect), nullptr);
  // Four effects were active after 401 joined; two expired, which leaves kQuiet and 401.
  EXPECT_EQ(EffectManager->ActiveCount(), 2);

  // The top bit is set on purpose: all 32 bits must arrive unchanged.
  Send(EffectBitsBody(0x80000081u));
  EXPECT_EQ(qo_Role->ActiveItemEffects, 0x80000081u);
}

// The meaning of the values depends on the code. Status 4 names an effect and status 5 an item. In
// a use refusal the last value is a number of hours for codes 27 and 28, otherwise an item id, and
// the effect id is used only when the item id is 0.
TEST_F(NoticeFamilyTest, EffectAndUseRefusalsAndRefusedMovesAreToldByCode) {
  const std::string used = GB("]已使用");
  // Only the low byte of the use code decides: 011B hex gives 1B = 27, and FFFF acts like 00FF.
  // Hours of 0 or -1 choose the text without a number. The item id 70000 does not fit 16 bits and
  // ends the message with an error.
  ExpectNotices(
      *this,
      {
          {"status 1", EffectRefusedBody(1, 0), GB("效果添加失败") + "|"},
          {"status 3", EffectRefusedBody(3, 0), GB("效果添加失败") + "|"},
          {"status 2", EffectRefusedBody(2, 0), GB("条件不足,无法添加效果") + "|"},
          {"status 4 named", EffectRefusedBody(4, kSwift), "Swift" + GB("效果内无法使用") + "|"},
          {"status 4 unknown", EffectRefusedBody(4, kUnknownEffect), GB("效果内无法使用") + "|"},
          {"status 5", EffectRefusedBody(5, kSword), "<Sword>" + GB("物品已使用") + "|"},
          {"status 5 without an item", EffectRefusedBody(5, 0), ""},
          {"status 6", EffectRefusedBody(6, kSword), ""},
          {"online time too short", UseRefusedBody(27, 0, 5), GB("上线时间不足，需要5小时") + "|"},
          {"only the low byte counts", UseRefusedBody(0x011B, 0, 5), GB("上线时间不足，需要5小时") + "|"},
          {"too short, no hours", UseRefusedBody(27, 0, 0), GB("上线时间不足") + "|"},
          {"online time too long", UseRefusedBody(28, 0, 3), GB("上线时间高于3小时,不可使用") + "|"},
          {"too long, no hours", UseRefusedBody(28, 0, -1), GB("上线时间过高") + "|"},
          {"another rule", UseRefusedBody(5, 0, 5), ""},
          {"used item", UseRefusedBody(0x00FF, kSwift, kSword), "[Sword" + used + "|"},
          {"used effect", UseRefusedBody(0xFFFF, kSwift, 0), "[Swift" + used + "|"},
          {"used unknown effect", UseRefusedBody(0xFFFF, kUnknownEffect, 0), GB("无法使用") + "|"},
          {"used nothing", UseRefusedBody(0xFFFF, 0, 0), ""},
          {"no self-practice", UseRefusedBody(0xFE, 0, kSword), "[Sword" + GB("]使用期间，无法自修") + "|"},
          {"item refused", UseRefusedBody(0x80, kSwift, kSword), "Sword" + GB("无法使用") + "|"},
          {"effect refused", UseRefusedBody(0x80, kSwift, 0), "Swift" + GB("效果添加失败") + "|"},
          {"unknown effect refused", UseRefusedBody(0x80, kUnknownEffect, 0), GB("效果添加失败") + "|"},
          {"item id past 16 bits", UseRefusedBody(0xFF, 0, 70000), "", false},
          {"move failed", MoveRefusedBody(2), GB("移动失败") + "|"},
          {"in a battle", MoveRefusedBody(3), GB("战斗中，不能移动") + "|"},
          {"not the leader", MoveRefusedBody(10), GB("不是队长，不能移动") + "|"},
          {"in jail", MoveRefusedBody(15), GB("监狱中，不能移动") + "|"},
          {"reason 7", MoveRefusedBody(7), ""},
      });
}

TEST_F(NoticeFamilyTest, TheDailyGiftWindowAndTheFreePkBoxAreOfferedOnce) {
  // A window manager of the test's own, so that the closed gift window can be flushed below.
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  Tqo_OKCancelForm_Big bigBox;
  ScopedGlobal<Tqo_OKCancelForm_Big> bigScope{qo_OKCancelForm_Big, &bigBox};
  // The reward already taken (high byte 1): no window, but the free-PK box.
  Send(DailyLoginBody(0x0103, 44000));
  EXPECT_EQ(qo_Role->DailyLoginWord, 0x0103);
  EXPECT_EQ(qo_Role->LoginGiftValue, 44000);
  EXPECT_EQ(Day_Login, nullptr);
  // Compares the first 8 bytes, which are four characters of two bytes each in code page 936.
  EXPECT_EQ(bigBox.text.substr(0, 8), GB("本游戏为"));
  EXPECT_TRUE(h.stage->FreePkWarningShown);
  // Offered once: a later state with the reward open opens nothing, and the box is not asked again.
  bigBox.text.clear();
  Send(DailyLoginBody(0x0003, 44001));
  EXPECT_EQ(Day_Login, nullptr);
  EXPECT_EQ(bigBox.text, "");

  // Clearing the flag by hand makes the offer possible again; the same kind of state that was
  // ignored above now opens the window.
  qo_Role->DailyGiftOffered = false;
  Send(DailyLoginBody(0x0003, 44001));
  ASSERT_NE(Day_Login, nullptr);
  // Close and the flush both come before the next send. Otherwise the old window could still be in
  // Day_Login, and the last check could not tell it from a newly opened one.
  Day_Login->Close();
  manager.FlushQueues();
  // Opening the window has set the flag again, so the same state sent a second time opens nothing.
  Send(DailyLoginBody(0x0003, 44001));
  EXPECT_EQ(Day_Login, nullptr);

  ExpectNotices(*this, {{"reward taken", DailyRewardBody(0), GB("领取每日奖励成功") + "|"},
                        {"reward refused", DailyRewardBody(1), GB("领取每日奖励失败") + "|"},
                        {"result 2", DailyRewardBody(2), ""}});
}

// Two endings are kept apart: a list that runs out of bytes stops quietly and Send returns true,
// while an entry or value out of range makes it return false. In both, whole records read earlier
// stay stored.
TEST_F(NoticeFamilyTest, RankingsTakeWholeRecordsAndEndAtAnEntryOrValueOutOfRange) {
  Send(KillTallyBody(812));
  EXPECT_EQ(qo_Role->PersonKillValue, 812);

  // Three claimed, two whole, the third cut inside its name: the list stops after the second.
  const std::string persons = PersonRankingBody(3, {{1, 900, "ann"}, {5, 65535, "bo"}, {2, 7, "cut"}});
  EXPECT_TRUE(Send(persons.substr(0, persons.size() - 1)));
  // Entry numbers start at 1 and slots at 0: entry 1 fills slot 0 and entry 5 slot 4. Slot 1 stays
  // empty because the record for entry 2 was the one cut.
  EXPECT_EQ(qo_Role->TitledValues[0].text, "ann");
  EXPECT_EQ(qo_Role->TitledValues[0].value, 900);
  EXPECT_EQ(qo_Role->TitledValues[4].value, 65535);
  EXPECT_EQ(qo_Role->TitledValues[1].text, "");
  // Entry 6 and a value above 65535 end the message; the records before stay.
  EXPECT_FALSE(Send(PersonRankingBody(2, {{2, 3, "cy"}, {6, 1, "x"}})));
  EXPECT_EQ(qo_Role->TitledValues[1].text, "cy");
  // 65536 is one more than the highest value taken, 65535, which was stored above. The record is
  // refused before slot 2 changes.
  EXPECT_FALSE(Send(PersonRankingBody(1, {{3, 65536, "dee"}})));
  EXPECT_EQ(qo_Role->TitledValues[2].text, "");

  // Nine claimed, two sent, the last byte missing: entry 2 is stored in slot 1, and slot 2 keeps
  // its 0.
  const std::string sects = SectRankingBody(9, {{2, 40, SectCodes[1]}, {3, 50, SectCodes[2]}});
  EXPECT_TRUE(Send(sects.substr(0, sects.size() - 1)));
  EXPECT_EQ(qo_Role->SectRanking[1].sectCode, SectCodes[1]);
  EXPECT_EQ(qo_Role->SectRanking[1].value, 40);
  EXPECT_EQ(qo_Role->SectRanking[2].value, 0);
  // Entry 0 lies below the first entry, so it is refused just as 6 is for persons.
  EXPECT_FALSE(Send(SectRankingBody(1, {{0, 1, SectCodes[0]}})));
}

TEST_F(NoticeFamilyTest, CataloguesGoThroughTheCappedReadersWhateverTheirCounts) {
  Send(ExchangeListBody(2, {{kSword, 30}, {kSword + 1, 45}}));
  ASSERT_EQ(CoinExchangeList.size(), 2u);
  EXPECT_EQ(CoinExchangeList[1].price, 45);
  EXPECT_TRUE(qo_Role->SyncInfo->ExchangeListReceived);
  // Counts of FFFF over a few bytes end at once.
  EXPECT_TRUE(Send(ExchangeListBody(0xFFFF, {{kSword, 30}})));
  EXPECT_LE(CoinExchangeList.size(), 2u);
  // Here only counts are sent, all at their maximum. The message is still handled, and the
  // received flag is set.
  EXPECT_TRUE(Send(ClaimingMallCatalogueBody(0xFF, 0xFFFF, 0xFFFF)));
  EXPECT_LE(MallCatalogue.size(), 16u);
  EXPECT_TRUE(qo_Role->SyncInfo->MallCatalogueReceived);
  // Empties the lists so that the entries of this test do not reach later ones.
  CoinExchangeList.clear();
  MallCatalogue.clear();
}

TEST_F(NoticeFamilyTest, ASparringInvitationAsksSixtySecondsAndTheAnswerGoesOutAs193) {
  Send(SparringInvitationBody(kInviter));
  EXPECT_TRUE(countdown.visible);
  // The box carries the inviter's id, which the answer below has to contain.
  EXPECT_EQ(countdown.integerTag, kInviter);
  EXPECT_EQ(countdown.text, "rival" + GB("邀请你单人切磋") + GB("，需扣除一张比武帖"));
  EXPECT_EQ(countdown.remainingSeconds, 60);
  EXPECT_EQ(countdown.cancelButton->left, 100);
  EXPECT_TRUE(h.stage->WaitingForFight());
  EXPECT_EQ(lists.closed, 1);
  // Discards what was queued up to here, so the next check sees the answer alone.
  h.TakeQueued();
  countdown.Cancel();
  // C1 hex is 193, the message type. The inviter's id 72001 follows low byte first, as 41 19 01
  // 00.
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"C1 07 02 " + ToHex(Le32(kInviter)) + " 02"});

  // A stranger, and a merchant, are not asked.
  countdown.text.clear();
  Send(SparringInvitationBody(kNoticeStranger));
  // From here the inviter is known, so only the own profession, 12, can stop the question.
  own->SetProfession(12);
  Send(SparringInvitationBody(kInviter));
  EXPECT_EQ(countdown.text, "");
  // Still the one closing from the accepted invitation: the two ignored ones left the list window
  // alone.
  EXPECT_EQ(lists.closed, 1);
}

TEST_F(NoticeFamilyTest, TheSparringCountdownStartsInABattleOnly) {
  // No fight exists yet; the message must still be handled without an error.
  EXPECT_TRUE(Send(SparringCountdownBody(1, 30)));
  auto fight = std::make_unique<TQM_Fight>();
  // Declared after the fight, so it goes out of scope first and the global does not outlive the
  // object it points to.
  ScopedGlobal<TQM_Fight> running{QM_Fight, fight.get()};
  // The two values end up in Mode and Seconds of the fight's countdown text, and Active shows that
  // it was started.
  Send(SparringCountdownBody(1, 30));
  EXPECT_EQ(fight->CountdownText->Active, 1);
  EXPECT_EQ(fight->CountdownText->Mode, 1);
  EXPECT_EQ(fight->CountdownText->Seconds, 30);
}

TEST_F(NoticeFamilyTest, RechargeResultsShowInTheMessageBox) {
  // Clears the journal first, because the comparison below takes in every entry.
  h.TakeJournal();
  Send(RechargeResultBody(0, 300, "C123"));
  Send(RechargeResultBody(1, 0, "C123"));
  Send(RechargeResultBody(4, 0, "C123"));
  Send(RechargeResultBody(9, 0, "C123"));
  const std::string refused = "box " + GB("卡片资料错误，请重新输入");
  // Four results give three boxes: the success text with card and points, then the same refusal
  // twice.
  EXPECT_EQ(h.TakeJournal(), (std::vector<std::string>{
                                 "box " + GB("卡片<") + "C123" + GB(">充值完成！共充值了") + "300" + GB("点"),
                                 refused, refused}));
}

TEST_F(NoticeFamilyTest, TheRewardBagTakesSubFamilyOneAndOtherCodesLeaveNoTrace) {
  // The bag has to exist before its contents arrive; they are read back through VO_BackHandle.
  CreateRewardBag();
  Send(RewardContentsBody(1, 1, {{.key = 8, .item = kSword, .count = 3}}));
  ASSERT_NE(VO_BackHandle, nullptr);
  // One record was stored; the item count of 3 inside it does not enter storedCount.
  EXPECT_EQ(VO_BackHandle->storedCount, 1);
  FreeRewardBag();

  ErrorLogCapture log;
  // These bodies are accepted and leave the error log untouched, unlike the codes without a row in
  // the message table tests, which are logged once.
  for (const std::string& body :
       {HexBytes("0D 01 43 31 32 33"), HexBytes("03 01 02"), HexBytes("0A 02 01 00"), HexBytes("00"),
        HexBytes("02"), HexBytes("09 03 FF FF")}) {
    EXPECT_TRUE(Send(body)) << ToHex(body);
  }
  EXPECT_EQ(log.Text(), "");
  EXPECT_EQ(hud.TakeNotices(), "");
  EXPECT_FALSE(countdown.visible);
}

}  // namespace

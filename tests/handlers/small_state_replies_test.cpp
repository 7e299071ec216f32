// The short state messages through the stage controller's dispatch: the SMS result (151), guard smoke
// and light-foot speed (153), the month fee (157) with its date and organisation ids, map points (149),
// NPC speech (94) and the overnight rest (95) against the scene controller and the pointer; the love,
// child and safe-box answers; bodies cut short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/org_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/timers.h"
#include "handlers/message_handlers.h"
#include "platform/clock.h"
#include "platform/exceptions.h"
#include "scene/scene_ctrl.h"
#include "services/hud_services.h"
#include "services/list_window_services.h"
#include "services/organisation_services.h"
#include "services/talk_services.h"
#include "shell/stage_ctrl.h"
#include "support/hex_bytes.h"
#include "support/null_list_window_services.h"
#include "support/null_organisation_services.h"
#include "support/null_talk_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/cursor.h"

namespace {

constexpr int32_t kStateOwn = WorldHandlerTest::kWorldOwnId;
constexpr int32_t kStateWalker = 70700;

// Keeps the last answer callback so that a test can play the player's press itself. The list of
// questions is not emptied between sends, so an unchanged size shows that a message asked nothing.
class StateRecordingHud : public NoticeRecordingHud {
 public:
  StateRecordingHud() : NoticeRecordingHud(true) {}
  void AskWithTag(int32_t tag, const std::string& question,
                  std::function<void(bool, int32_t)> answer) override {
    asked.push_back(Format("%d ", tag) + question);
    lastAnswer = std::move(answer);
  }
  std::vector<std::string> asked;
  std::function<void(bool, int32_t)> lastAnswer;
};

class StateRecordingMaps : public TNullOrganisationServices {
 public:
  // The returned pointer is just a non-null marker for "the small map is open". It does not point
  // at a real form, so code under test may compare it with null but must not use it.
  Tqo_GrBasic* SmallMapForm() override { return smallMap ? reinterpret_cast<Tqo_GrBasic*>(this) : nullptr; }
  void SetWorldMapPoints(const std::vector<TWorldMapPoint>& list) override {
    points = list;
    // Counts calls apart from the list, so that storing an empty list can be told from storing
    // nothing.
    ++stored;
  }
  void PlaceSmallMapPoints() override { ++placed; }
  bool smallMap = false;
  std::vector<TWorldMapPoint> points;
  int32_t stored = 0;
  int32_t placed = 0;
};

class StateRecordingLists : public TNullListWindowServices {
 public:
  void ShowServerChoiceList(int32_t kind, int32_t value, const std::string& text) override {
    // The brackets make an empty text visible in the expected string, as in "255 114 []".
    shown.push_back(Format("%d %d [", kind, value) + text + "]");
  }
  std::vector<std::string> shown;
};

class StateRecordingTalk : public TNullTalkFormServices {
 public:
  void SetSpeech(const std::string& text) override { speech = text; }
  std::string speech;
};

class SmallStateRepliesTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    WorldHandlerTest::SetUp();
    // A second person whose id differs from the own one, so that the speed test can tell whose
    // record a message changed.
    walker = qo_ManManager->GetMan(qo_ManManager->FindOrAddMan(kStateWalker));
  }
  std::string Notices() { return hud.TakeNotices(); }

  StateRecordingHud hud;
  StateRecordingMaps maps;
  StateRecordingLists lists;
  StateRecordingTalk talk;
  // The recorders stand above these scopes because members are destroyed in reverse order: the
  // globals are released while the recorders still exist.
  ScopedGlobal<THudServices> hudGlobal{HudServices, &hud};
  ScopedGlobal<TOrganisationServices> mapGlobal{OrganisationServices, &maps};
  ScopedGlobal<TListWindowServices> listGlobal{ListWindowServices, &lists};
  ScopedGlobal<TTalkFormServices> talkGlobal{TalkFormServices, &talk};
  Tqo_Man* walker = nullptr;
};

// The body is a result byte and a signed 32-bit number of points. Result 3 is accepted but gives
// no notice, and -1 is shown with its sign.
TEST_F(SmallStateRepliesTest, SmsResultsTellThePointsLeft) {
  ASSERT_TRUE(Send(151, HexBytes("01") + Int32ToLeBytes(88)));
  ASSERT_TRUE(Send(151, HexBytes("02") + Int32ToLeBytes(-1)));
  ASSERT_TRUE(Send(151, HexBytes("03") + Int32ToLeBytes(5)));
  EXPECT_EQ(Notices(), "0 " + GB("简讯发送成功  剩余点数:") + "88" + GB("点") + "|0 " +
                           GB("简讯发送失败  剩余点数:") + "-1" + GB("点") + "|");
  // Two of the four number bytes are missing, so the message fails and no notice goes out.
  EXPECT_FALSE(Send(151, HexBytes("01 05 00")));
  EXPECT_EQ(Notices(), "");
}

TEST_F(SmallStateRepliesTest, GuardSmokeMarksTheOwnPersonAndLightFootSetsSpeeds) {
  ASSERT_TRUE(Send(153, HexBytes("01")));
  EXPECT_EQ(qo_Role->DisplayEffectFlag, 1);
  EXPECT_NE(own->StatusFlags & 0x40, 0);
  ASSERT_TRUE(Send(153, HexBytes("02")));
  EXPECT_EQ(own->StatusFlags & 0x40, 0);
  // The third sub-code sets the contest flag silently, which is why the three messages leave two
  // notices.
  ASSERT_TRUE(Send(153, HexBytes("03")));
  EXPECT_EQ(qo_Role->ContestFlag, 1);
  EXPECT_EQ(Notices(), "0 " + GB("使用守护者之烟") + "|0 " + GB("守护者之烟失效了") + "|");

  const std::string ownId = Int32ToLeBytes(kStateOwn);
  // The body is sub-code, person id and a level byte. The four messages carry levels 21, 20, 19
  // and 22 for the own person, yet just two notices follow.
  ASSERT_TRUE(Send(153, "\x05" + ownId + "\x15"));
  ASSERT_TRUE(Send(153, "\x05" + ownId + "\x14"));
  ASSERT_TRUE(Send(153, "\x05" + ownId + "\x13"));
  ASSERT_TRUE(Send(153, "\x06" + ownId + "\x16"));
  EXPECT_EQ(Notices(), "1 " + GB("你感到身轻如燕...") + "|1 " + GB("轻功效果已结束") + "|");
  ASSERT_TRUE(Send(153, "\x05" + Int32ToLeBytes(kStateWalker) + "\x19"));
  // Speed is level * 14 - 20: the walker's 0x19 is 25 and gives 330, while the own person keeps
  // 288 from its last level, 22. The id in the body decides who changes.
  EXPECT_EQ(walker->Speed, 25 * 14 - 20);
  EXPECT_EQ(own->Speed, 22 * 14 - 20);
  // Cut short before the level: the person keeps its speed.
  EXPECT_FALSE(Send(153, "\x06" + ownId));
}

TEST_F(SmallStateRepliesTest, MonthFeeAsksFromItsDateOnAndKeepsItsFlagAndTheOrganisationIds) {
  // The fields are year, month, day of week, day, hour, minute, second and millisecond. The two
  // clock settings lie one second apart across the month's start, so they test both sides of the
  // switch from list window to question.
  h.clock->SetLocalTime({2003, 6, 0, 1, 0, 0, 0, 0});
  ASSERT_TRUE(Send(157, HexBytes("01")));
  ASSERT_EQ(hud.asked, std::vector<std::string>{"0 " + GB("点数确定要转成月费吗？")});
  // Accepting the question is what queues the request; the message itself sends nothing that this
  // test counts separately.
  hud.lastAnswer(true, 0);
  EXPECT_EQ(h.TakeQueued().size(), 1u);
  h.clock->SetLocalTime({2003, 5, 0, 31, 23, 59, 59, 0});
  ASSERT_TRUE(Send(157, HexBytes("01")));
  EXPECT_EQ(lists.shown, std::vector<std::string>{"255 114 []"});
  EXPECT_EQ(hud.asked.size(), 1u);

  ASSERT_TRUE(Send(157, HexBytes("03")));
  EXPECT_EQ(qo_Role->MonthFeeFlag, 1);
  ASSERT_TRUE(Send(157, HexBytes("04")));
  EXPECT_EQ(qo_Role->MonthFeeFlag, 0);
  // Empties the journal so that the next check sees nothing but the refusal, which arrives as a
  // message box and not as a HUD notice.
  h.TakeJournal();
  ASSERT_TRUE(Send(157, HexBytes("02")));
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"box " + GB("剩余点数不足以转成月费")});

  Tqo_OrgManager orgs;
  ScopedGlobal<Tqo_OrgManager> orgGlobal{qo_OrgManager, &orgs};
  // 157/6 fills the one main-hall table that the name plates and the rank window read.
  ASSERT_TRUE(Send(157, HexBytes("06 02 05 00 07 01")));
  // After the sub-code comes a count of 2, then little-endian words: 05 00 is 5 and 07 01 is
  // 0x0107, or 263. Entries are numbered from 1.
  EXPECT_EQ(orgs.HeadquartersEntry(1), 5);
  EXPECT_EQ(orgs.HeadquartersEntry(2), 263);
  EXPECT_EQ(orgs.HeadquartersEntry(3), 0);
  // A count past the body ends the message at the first missing id.
  EXPECT_FALSE(Send(157, HexBytes("06 03 01 00")));
  // The first id is stored before the missing second one is noticed, and it stays stored. Entry 2
  // still holds 263, so the table is neither cleared beforehand nor rolled back.
  EXPECT_EQ(orgs.HeadquartersEntry(1), 1);
  EXPECT_EQ(orgs.HeadquartersEntry(2), 263);
}

TEST_F(SmallStateRepliesTest, MapPointsTakeAtMostTenWholePoints) {
  std::string seventy;
  for (uint16_t i = 0; i < 12; ++i)
    seventy += Int16ToLeBytes(i) + Int16ToLeBytes(100 + i) + Int16ToLeBytes(200 + i);
  // Twelve points of 6 bytes make 72 bytes; cut to 70 they hold 11 whole points and 4 spare bytes.
  // Ten are kept, so the last has index 9 and y 200 + 9.
  seventy.resize(70);
  ASSERT_TRUE(Send(149, seventy));
  ASSERT_EQ(maps.points.size(), 10u);
  EXPECT_EQ(maps.points[9].piece, 9);
  EXPECT_EQ(maps.points[9].y, 209);
  EXPECT_EQ(maps.placed, 0);
  maps.smallMap = true;
  // Five bytes are less than one point, yet the message succeeds and replaces the old list with an
  // empty one. Placing happens now because the small map is reported open.
  ASSERT_TRUE(Send(149, HexBytes("01 02 03 04 05")));
  EXPECT_TRUE(maps.points.empty());
  EXPECT_EQ(maps.stored, 2);
  EXPECT_EQ(maps.placed, 1);
}

TEST_F(SmallStateRepliesTest, NpcSpeechAndTheOvernightRest) {
  ASSERT_TRUE(Send(94, "hello"));
  EXPECT_EQ(talk.speech, "hello");

  Tqo_Cursor cursor;
  ScopedGlobal<Tqo_Cursor> pointer{qo_Cursor, &cursor};
  // The frame tick is set by hand so that the start of the rest can be compared with a known
  // value.
  FrameTick = 5000;
  ASSERT_TRUE(Send(95, HexBytes("01 01")));
  EXPECT_EQ(qo_SceneCtrl->RestStartedAt, 5000u);
  EXPECT_EQ(qo_SceneCtrl->RestFirstFlag, 1);
  EXPECT_EQ(qo_SceneCtrl->RestSecondFlag, 1);
  EXPECT_EQ(cursor.cursorKind, 15);
  EXPECT_TRUE(cursor.targeting);

  // The maxima all differ, so a current value filled from the wrong maximum would show. Money
  // comes from the number in the body.
  Tqo_Role& role = *qo_Role;
  role.MaxEnergy = 300;
  role.MaxHealth = 400;
  role.MaxSpirit = 500;
  role.MaxInnerForce = 600;
  ASSERT_TRUE(Send(95, HexBytes("02 01") + Int32ToLeBytes(777)));
  EXPECT_EQ(role.Money, 777u);
  EXPECT_EQ(role.Energy, 300);
  EXPECT_EQ(role.Spirit, 500);
  EXPECT_EQ(role.InnerForce, 600);
  EXPECT_EQ(role.Satiety, 100);
  EXPECT_EQ(role.Thirst, 100);
  EXPECT_FALSE(cursor.targeting);
  EXPECT_EQ(qo_SceneCtrl->RestFirstFlag, 0);
  EXPECT_EQ(Notices(), "0 " + GB("过夜休息...") + "|0 " + GB("结束休息,你感到精神饱满.") + "|");

  // Phase 2 with two bytes: the money becomes 0.
  ASSERT_TRUE(Send(95, HexBytes("02 02")));
  EXPECT_EQ(role.Money, 0u);
  EXPECT_EQ(Notices(), "0 " + GB("休息失败") + "|");
  // The phase byte alone is not enough; the second byte is needed as well.
  EXPECT_FALSE(Send(95, HexBytes("01")));
}

TEST_F(SmallStateRepliesTest, LoveChildAndSafeBoxAnswersSendTheirMessages) {
  // Both a yes and a no are sent, so a refusal also has to queue a message.
  AnswerLoveRequest(h.Context(), true, 0);
  AnswerChildQuestion(h.Context(), false, 0);
  const std::vector<std::string> answers = h.TakeQueued();
  ASSERT_EQ(answers.size(), 2u);

  // Holding exactly the rent is enough: 500 against 500 is sent, 501 is refused with the notice.
  // Declining sends nothing and says nothing.
  qo_Role->Money = 500;
  AnswerSafeBoxRent(h.Context(), true, 500);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{ToHex(HexBytes("99 28 01"))});
  AnswerSafeBoxRent(h.Context(), true, -3);
  EXPECT_EQ(h.TakeQueued().size(), 1u);
  AnswerSafeBoxRent(h.Context(), true, 501);
  AnswerSafeBoxRent(h.Context(), false, 1);
  EXPECT_TRUE(h.TakeQueued().empty());
  EXPECT_EQ(Notices(), "0 " + GB("你的金钱不足 缴月租费失败") + "|");
}

}  // namespace

// The growth and partner messages through the stage controller's dispatch: skills deleted (122) with
// its range check, the attribute window of pills (176) by code and result, the partner messages (179)
// with the invitation and its answer, and bodies cut short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "platform/exceptions.h"
#include "scene/scene_ctrl.h"
#include "services/growth_services.h"
#include "services/hud_services.h"
#include "shell/game_set.h"
#include "shell/stage_ctrl.h"
#include "support/hex_bytes.h"
#include "support/null_growth_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

constexpr int32_t kGrowthFriend = 70500;

class GrowthRecordingHud : public NoticeRecordingHud {
 public:
  void AskWithTag(int32_t tag, const std::string& question,
                  std::function<void(bool, int32_t)> answer) override {
    asked.push_back(Format("%d ", tag) + question);
    lastAnswer = std::move(answer);
  }
  std::vector<std::string> asked;
  std::function<void(bool, int32_t)> lastAnswer;
};

class GrowthRecordingWindows : public TNullGrowthServices {
 public:
  void OpenAttributeWindow(const std::array<uint8_t, 7>& values, int32_t mode, int32_t secondMode) override {
    calls.push_back(Format("open %u..%u mode %d/%d", values[0], values[6], mode, secondMode));
  }
  void CloseAttributeWindow() override { calls.push_back("close"); }
  void SkillDeletionDone() override { calls.push_back("deletion done"); }
  std::vector<std::string> calls;
};

class GrowthRepliesTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    WorldHandlerTest::SetUp();
    Tqo_Man& friendMan = *qo_ManManager->GetMan(qo_ManManager->FindOrAddMan(kGrowthFriend));
    friendMan.Player()->SetName("Lan");
  }
  std::string Notices() { return hud.TakeNotices(); }

  GrowthRecordingHud hud;
  GrowthRecordingWindows windows;
  ScopedGlobal<THudServices> hudGlobal{HudServices, &hud};
  ScopedGlobal<TGrowthServices> growthGlobal{GrowthServices, &windows};
};

TEST_F(GrowthRepliesTest, DeletedLifeSkillsAndArtsLeaveTheOwnRecords) {
  Tqo_Role& role = *qo_Role;
  role.LifeSkills[4] = {7, 900};
  ASSERT_TRUE(Send(122, HexBytes("03 04 00 02")));
  EXPECT_EQ(+role.LifeSkills[4].level, 2);
  EXPECT_EQ(+role.LifeSkills[4].proficiency, 0);
  EXPECT_EQ(windows.calls, std::vector<std::string>{"deletion done"});
  EXPECT_EQ(Notices(), GB("删除成功") + "|");

  // An art held twice: only the first record goes, every art in use with the id is cleared, the list
  // closes its gap.
  role.Arts[0] = {0, 5, 10, 600};
  role.Arts[1] = {0, 3, 10, 601};
  role.Arts[2] = {0, 4, 10, 600};
  role.ArtCount = 3;
  role.EquippedArts[0] = 600;
  role.EquippedArts[5] = 600;
  role.EquippedArts[6] = 601;
  ASSERT_TRUE(Send(122, HexBytes("02 58 02")));
  EXPECT_EQ(role.ArtCount, 2);
  EXPECT_EQ(+role.Arts[0].artId, 601);
  EXPECT_EQ(+role.Arts[1].artId, 600);
  EXPECT_EQ(role.EquippedArts[0], 0);
  EXPECT_EQ(role.EquippedArts[5], 0);
  EXPECT_EQ(role.EquippedArts[6], 601);
}

TEST_F(GrowthRepliesTest, ALifeSkillAboveTenEndsTheDeletionAfterTheSkillsBeforeIt) {
  Tqo_Role& role = *qo_Role;
  role.LifeSkills[1] = {9, 50};
  EXPECT_FALSE(Send(122, HexBytes("03 01 00 04 0B 00 01")));
  EXPECT_EQ(+role.LifeSkills[1].level, 4);
  EXPECT_EQ(Notices(), "");
  EXPECT_TRUE(windows.calls.empty());
  // Cut short in the middle of a pair.
  EXPECT_FALSE(Send(122, HexBytes("03 02 00")));
}

TEST_F(GrowthRepliesTest, PillCodesOpenTheWindowInTheirModeAndResultsCloseIt) {
  struct Case {
    const char* body;
    const char* call;
    std::string notice;
  };
  const Case cases[] = {
      {"01 0A 02 03 04 05 06 0B", "open 10..11 mode 1/-1", ""},
      {"05 01 02 03 04 05 06 07", "open 1..7 mode 5/1", ""},
      {"07 01 02 03 04 05 06 07", "open 1..7 mode 3/0", ""},
      {"17 01 02 03 04 05 06 07", "open 1..7 mode 12/-1", ""},
      {"02 01", "close", GB("您已经使用过脱胎换骨丹") + "|"},
      {"03 03", "close", GB("设定属性成功") + "|"},
      {"06 01", "close", GB("吃红蛋的数量太多") + "|"},
      {"10 01", "close", ""},  // code 16: no notice for result 1
      {"0C 02", "close", GB("您所设定的属性值不符合规定") + "|"},
      {"18 07", "close", ""},  // code 24 closes on any result
      {"19 04", "close", GB("已佩戴用于属性的装备，无法使用此物品") + "|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    windows.calls.clear();
    ASSERT_TRUE(Send(176, HexBytes(c.body)));
    EXPECT_EQ(windows.calls, std::vector<std::string>{c.call});
    EXPECT_EQ(Notices(), c.notice);
  }
  // Code 2 with result 4, code 0 and codes above 25 change nothing.
  windows.calls.clear();
  for (const char* body : {"02 04", "00 01", "1A 01"}) ASSERT_TRUE(Send(176, HexBytes(body)));
  EXPECT_TRUE(windows.calls.empty());
  EXPECT_EQ(Notices(), "");
  // Seven values cut short: no window.
  EXPECT_FALSE(Send(176, HexBytes("01 01 02 03")));
  EXPECT_TRUE(windows.calls.empty());
}

TEST_F(GrowthRepliesTest, PartnerInvitationAsksWhileTheSwitchIsOnAndTheAnswerNamesTheInviter) {
  qo_GameSet->PartnerInviteSwitch = 0;
  ASSERT_TRUE(Send(179, HexBytes("01") + Int32ToLeBytes(kGrowthFriend)));
  EXPECT_TRUE(hud.asked.empty());
  EXPECT_EQ(h.stage->PartnerInviterId, 0);

  qo_GameSet->PartnerInviteSwitch = 1;
  ASSERT_TRUE(Send(179, HexBytes("01") + Int32ToLeBytes(kGrowthFriend)));
  ASSERT_EQ(hud.asked.size(), 1u);
  EXPECT_EQ(hud.asked[0], "0 Lan" + GB("想要邀你成为合体对象"));
  hud.lastAnswer(false, 0);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{
                                ToHex(HexBytes("90 02") + Int32ToLeBytes(kGrowthFriend) + HexBytes("02"))});

  // An inviter not in the scene: kept, but nothing is asked.
  ASSERT_TRUE(Send(179, HexBytes("01") + Int32ToLeBytes(99)));
  EXPECT_EQ(h.stage->PartnerInviterId, 99);
  EXPECT_EQ(hud.asked.size(), 1u);
}

TEST_F(GrowthRepliesTest, PartnerNewsNamesScenePersonsAndKeepsHarmonyAndRapport) {
  Tqo_Role& role = *qo_Role;
  const std::string lan = Int32ToLeBytes(kGrowthFriend);
  ASSERT_TRUE(Send(179, HexBytes("02") + lan));
  ASSERT_TRUE(Send(179, HexBytes("0A") + lan));
  ASSERT_TRUE(Send(179, HexBytes("06")));
  EXPECT_EQ(Notices(), "Lan" + GB("对你使用感情培养指令") + "|" + GB("指定") + "Lan" +
                           GB("成为合体对象失败") + "|" + GB("配合度不足") + "|");
  // Someone not in the scene: no notice, the partner id is still taken.
  ASSERT_TRUE(Send(179, HexBytes("09") + Int32ToLeBytes(123)));
  EXPECT_EQ(role.PartnerId, 123);
  EXPECT_EQ(Notices(), "");

  ASSERT_TRUE(Send(179, HexBytes("0B") + lan + HexBytes("2A 07")));
  EXPECT_EQ(role.PartnerId, kGrowthFriend);
  EXPECT_EQ(role.Teamwork, 42);
  EXPECT_EQ(role.Rapport, 7);
  EXPECT_EQ(Notices(), GB("目前的配合度:") + "42 " + GB("目前默契值:") + "7|");
  ASSERT_TRUE(Send(179, HexBytes("0C 05")));
  EXPECT_EQ(role.Teamwork, 5);

  // A negative partner id ends the message before anything changes; so does a cut-short body.
  EXPECT_FALSE(Send(179, HexBytes("0B FF FF FF FF 01 01")));
  EXPECT_EQ(role.PartnerId, kGrowthFriend);
  EXPECT_FALSE(Send(179, HexBytes("0B") + lan + HexBytes("09")));
  EXPECT_EQ(role.Teamwork, 5);
  EXPECT_FALSE(Send(179, HexBytes("08 01")));
}

}  // namespace

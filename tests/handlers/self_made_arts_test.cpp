// Message 182, the self-made arts, through the stage controller's dispatch: the director's values and
// their range check, the pages and single records of self-made arts with their size checks, the set
// check, learning costs, combined-art invitations and answers with the messages they send, light
// previews and closing, the partner list and the sea-edit switch; bodies cut short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/self_made_arts.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "platform/exceptions.h"
#include "scene/scene_ctrl.h"
#include "services/growth_services.h"
#include "services/hud_services.h"
#include "shell/stage_ctrl.h"
#include "support/hex_bytes.h"
#include "support/null_growth_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

constexpr int32_t kSelfMadeOwn = WorldHandlerTest::kWorldOwnId;
constexpr int32_t kSelfMadePartner = 70600;

class SelfMadeRecordingHud : public NoticeRecordingHud {
 public:
  void AskWithCountdown(int32_t tag, const std::string& question, std::function<void(bool, int32_t)> answer,
                        int32_t seconds) override {
    asked.push_back(Format("%d %ds ", tag, seconds) + question);
    lastAnswer = std::move(answer);
  }
  int32_t CheckSelfMadeSet(int32_t set) override {
    return set < static_cast<int32_t>(setFailures.size()) ? setFailures[set] : 0;
  }
  void SetCommandPendingTarget(int32_t value) override { calls.push_back(Format("kept %d", value)); }
  void SetComboPartnerId(int32_t partnerId) override { calls.push_back(Format("partner %d", partnerId)); }
  void SetSeaEditFlag(bool on) override { calls.push_back(Format("sea edit %d", on ? 1 : 0)); }
  std::vector<std::string> asked;
  std::vector<std::string> calls;
  // The failure of sets 1..3 (index 0 unused).
  std::vector<int32_t> setFailures{0, 0, 0, 0};
  std::function<void(bool, int32_t)> lastAnswer;
};

class SelfMadeRecordingWindows : public TNullGrowthServices {
 public:
  bool SelfMadeWindowOpen() override { return selfMadeOpen; }
  void OpenSelfMadeWindow(int32_t step, int32_t mode, int32_t set) override {
    calls.push_back(Format("open step %d mode %d set %d", step, mode, set));
  }
  void ShowSelfMadeFight(int32_t mode, const std::string& eightBytes) override {
    calls.push_back(Format("fight mode %d ", mode) + ToHex(eightBytes));
  }
  void CloseSelfMadeWindow() override { calls.push_back("close self-made"); }
  void HideSelfMadeWindow() override { calls.push_back("hide self-made"); }
  void CloseLightWindow() override { calls.push_back("close light"); }
  bool LightEditorExists() override { return editor; }
  void StartLightPreview(uint32_t first, uint32_t second, const std::array<int32_t, 4>& lights,
                         const std::string& sound, int32_t mode) override {
    calls.push_back(Format("preview %d %u %u %s %d %d %d %d", mode, first, second, sound.c_str(), lights[0],
                           lights[1], lights[2], lights[3]));
  }
  void EndLightPreview() override { calls.push_back("end preview"); }
  bool selfMadeOpen = false;
  bool editor = false;
  std::vector<std::string> calls;
};

// One 24-byte record of an art number with a name.
std::string SelfMadeRecordBytes(uint16_t number, const std::string& name) {
  std::string record = Int16ToLeBytes(number) + HexBytes("01 02 03 04 05 06 07");
  record += static_cast<char>(name.size());
  record += name + std::string(14 - name.size(), '\0');
  return record;
}

class SelfMadeArtsTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    WorldHandlerTest::SetUp();
    Tqo_Man& partner = *qo_ManManager->GetMan(qo_ManManager->FindOrAddMan(kSelfMadePartner));
    partner.Player()->SetName("Yun");
    SelfMadeArts = TSelfMadeArtStore{};
    SelfMadeDirector = TSelfMadeDirectorValues{};
  }
  void TearDown() override {
    WorldHandlerTest::TearDown();
    SelfMadeArts = TSelfMadeArtStore{};
  }
  bool Send(const std::string& body) { return WorldHandlerTest::Send(182, body); }
  std::string Notices() { return hud.TakeNotices(); }

  SelfMadeRecordingHud hud;
  SelfMadeRecordingWindows windows;
  ScopedGlobal<THudServices> hudGlobal{HudServices, &hud};
  ScopedGlobal<TGrowthServices> growthGlobal{GrowthServices, &windows};
};

TEST_F(SelfMadeArtsTest, DirectorValuesAreClearedThenSetAndAFlagAboveEightEndsTheMessage) {
  ASSERT_TRUE(Send(HexBytes("00 09")));
  EXPECT_EQ(SelfMadeDirector.value0, 9);
  EXPECT_FALSE(Send(HexBytes("00")));
  EXPECT_EQ(SelfMadeDirector.value0, 0);
  ASSERT_TRUE(Send(HexBytes("02 34 12")));
  EXPECT_EQ(SelfMadeDirector.value2, 0x1234);

  ASSERT_TRUE(Send(HexBytes("01 00 08")));
  EXPECT_TRUE(SelfMadeDirector.flags[0] && SelfMadeDirector.flags[8]);
  EXPECT_FALSE(Send(HexBytes("01 03 09 04")));
  EXPECT_EQ(SelfMadeDirector.subCode, 1);
  EXPECT_TRUE(SelfMadeDirector.flags[3]);
  EXPECT_FALSE(SelfMadeDirector.flags[0]);
  EXPECT_FALSE(SelfMadeDirector.flags[4]);
}

TEST_F(SelfMadeArtsTest, PagesOfRecordsResizeTheListAndSingleRecordsUpdateOrAppend) {
  // Page 0: two whole records, the cut-off third is not read.
  ASSERT_TRUE(
      Send("\x03" + SelfMadeRecordBytes(10001, "Storm") + SelfMadeRecordBytes(10002, "Rain") + "\x05\x06"));
  ASSERT_EQ(SelfMadeArts.records.size(), 2u);
  EXPECT_EQ(h.stage->SelfMadeArtCount, 2);
  EXPECT_EQ(SelfMadeArts.records[1].name.str(), "Rain");
  EXPECT_EQ(+SelfMadeArts.records[1].d, 7);

  // Page 2 with ten records: indexes 5,400 to 5,409, empty records before them.
  std::string page;
  for (uint16_t i = 0; i < 10; ++i) page += SelfMadeRecordBytes(static_cast<uint16_t>(12000 + i), "P");
  ASSERT_TRUE(Send("\x16" + page));
  EXPECT_EQ(h.stage->SelfMadeArtCount, 5410);
  EXPECT_EQ(+SelfMadeArts.records[5400].artNumber, 12000);
  EXPECT_EQ(+SelfMadeArts.records[5409].artNumber, 12009);
  EXPECT_EQ(+SelfMadeArts.records[2].artNumber, 0);
  EXPECT_EQ(+SelfMadeArts.records[0].artNumber, 10001);

  // Page 1 drops what lies beyond it.
  ASSERT_TRUE(Send("\x15" + SelfMadeRecordBytes(11000, "Q")));
  EXPECT_EQ(h.stage->SelfMadeArtCount, 2701);
  EXPECT_EQ(+SelfMadeArts.records[2700].artNumber, 11000);

  // A page of more than 2,700 records ends the message before anything changes.
  std::string tooMany;
  for (int i = 0; i < 2701; ++i) tooMany += SelfMadeRecordBytes(1, "X");
  EXPECT_FALSE(Send("\x17" + tooMany));
  EXPECT_EQ(SelfMadeArts.records.size(), 2701u);

  // 16: an art held is updated in place, a new one appended; the name keeps 14 characters.
  ASSERT_TRUE(Send(HexBytes("10 11 27 09 08 01 02 03 04 05") + "Wind"));
  EXPECT_EQ(+SelfMadeArts.records[0].a, 9);
  EXPECT_EQ(SelfMadeArts.records[0].name.str(), "Wind");
  ASSERT_TRUE(Send(HexBytes("10 99 99 00 00 00 00 00 00 00") + "ABCDEFGHIJKLMNOPQ"));
  EXPECT_EQ(h.stage->SelfMadeArtCount, 2702);
  EXPECT_EQ(SelfMadeArts.records.back().name.str(), "ABCDEFGHIJKLMN");
  // Cut short before the name: nothing is stored.
  EXPECT_FALSE(Send(HexBytes("10 98 99 00 00")));
  EXPECT_EQ(SelfMadeArts.records.size(), 2702u);
}

TEST_F(SelfMadeArtsTest, TheSetCheckOpensTheNextSetOrNamesTheFailedRequirement) {
  struct Case {
    uint8_t held;
    std::vector<int32_t> failures;  // sets 1..3
    std::string call;
    std::string notice;
  };
  // The sets are checked up to the first that fails; the sets passed before it (3 when none fails) are
  // the sets allowed, and fewer sets held than that open the next set.
  const Case cases[] = {
      {0, {0, 0, 4, 0}, "open step 1 mode 0 set 1", ""},
      {1, {0, 0, 4, 0}, "", GB("江湖历练不足") + "|"},
      {1, {0, 0, 0, 3}, "open step 1 mode 0 set 2", ""},
      {2, {0, 0, 0, 3}, "", GB("名声不足") + "|"},
      {1, {0, 1, 0, 0}, "", GB("实战经验不足") + "|"},
      {0, {0, 6, 0, 0}, "", GB("学习点数不足") + "|"},
      {2, {0, 0, 0, 0}, "open step 1 mode 0 set 3", ""},
      {3, {0, 0, 0, 0}, "", GB("自创武功套数已满，每个人最多3套") + "|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.held));
    windows.calls.clear();
    hud.setFailures = c.failures;
    ASSERT_TRUE(Send(std::string{'\x12', static_cast<char>(c.held)}));
    EXPECT_EQ(windows.calls, c.call.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call});
    EXPECT_EQ(Notices(), c.notice);
  }
}

TEST_F(SelfMadeArtsTest, LearningCostsNeverGoBelowZero) {
  Tqo_Role& role = *qo_Role;
  role.LearningPoints = 65535;
  ASSERT_TRUE(Send(HexBytes("0F 11 27 03 00")));
  EXPECT_EQ(role.LearningPoints, 335);
  EXPECT_EQ(role.Energy, 1);
  ASSERT_NE(role.FindArtRecord(10001), nullptr);
  EXPECT_EQ(+role.FindArtRecord(10001)->level, 3);
  role.LearningPoints = 1000;
  ASSERT_TRUE(Send(HexBytes("0F 12 27 01 00")));
  EXPECT_EQ(role.LearningPoints, 0);

  role.LearningPoints = 12000;
  ASSERT_TRUE(Send(HexBytes("0D 01")));
  EXPECT_EQ(role.LearningPoints, 2000);
  EXPECT_EQ(role.Energy, 0);
  ASSERT_TRUE(Send(HexBytes("0D 02")));
  EXPECT_EQ(role.LearningPoints, 2000);
  EXPECT_EQ(Notices(), GB("修改光影成功") + "|" + GB("修改光影失败") + "|");
}

TEST_F(SelfMadeArtsTest, CombinedArtInvitationIsAskedOrRefusedAndItsAnswersSendTheTestFight) {
  const std::string partner = Int32ToLeBytes(kSelfMadePartner);
  // The self-made window open: refused at once with 150/6 and byte 2.
  windows.selfMadeOpen = true;
  ASSERT_TRUE(Send("\x05" + partner + "\x04"));
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{ToHex("\x96\x06" + partner + "\x02")});
  EXPECT_TRUE(hud.asked.empty());

  windows.selfMadeOpen = false;
  ASSERT_TRUE(Send("\x05" + partner + "\x04"));
  EXPECT_EQ(hud.calls, std::vector<std::string>{"kept 4"});
  ASSERT_EQ(hud.asked.size(), 1u);
  EXPECT_EQ(hud.asked[0], Format("%d 30s Yun", kSelfMadePartner) + GB("想要邀你共创合体技武功"));
  hud.lastAnswer(false, kSelfMadePartner);
  EXPECT_EQ(h.TakeQueued(),
            (std::vector<std::string>{ToHex("\x96\x06" + partner + "\x02"), ToHex("\x96\x0A")}));

  // A partner not in the directory: the byte is kept, nothing asked; the invitation cut short changes
  // nothing.
  hud.calls.clear();
  ASSERT_TRUE(Send("\x05" + Int32ToLeBytes(55) + "\x01"));
  EXPECT_EQ(hud.asked.size(), 1u);
  EXPECT_FALSE(Send("\x05" + partner));
  EXPECT_EQ(hud.calls, std::vector<std::string>{"kept 1"});

  // 6 answer 1: the partner is kept and the test fight asked for against the partner.
  hud.calls.clear();
  qo_Role->ComboArtFlag = 1;
  ASSERT_TRUE(Send("\x06" + partner + "\x01"));
  EXPECT_EQ(qo_Role->ComboArtFlag, 0);
  EXPECT_EQ(hud.calls, std::vector<std::string>{Format("partner %d", kSelfMadePartner)});
  const std::vector<std::string> queued = h.TakeQueued();
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0].substr(0, ToHex("\x30" + partner + HexBytes("01 00 01 09 02 06 FA 2A 00 00")).size()),
            ToHex("\x30" + partner + HexBytes("01 00 01 09 02 06 FA 2A 00 00")));
  EXPECT_EQ(qo_SceneCtrl->BattleWait, 1) << "the scene waits for the test fight";
  // 6 with another answer: the refusal is told.
  ASSERT_TRUE(Send("\x06" + partner + "\x02"));
  EXPECT_EQ(Notices(), "Yun" + GB("不答应跟你共创合体技") + "|");
  // 17: the scene waits no more.
  ASSERT_TRUE(Send("\x11"));
  EXPECT_EQ(qo_SceneCtrl->BattleWait, 0);
}

TEST_F(SelfMadeArtsTest, TestFightsResultsLightPreviewsAndClosing) {
  // 7 step 2 result 1 for the own person: the window at step 4 in mode 1 with the eight bytes from the id.
  const std::string own = Int32ToLeBytes(kSelfMadeOwn);
  ASSERT_TRUE(Send("\x07\x02\x01" + own + HexBytes("0A 0B 0C 0D")));
  EXPECT_EQ(windows.calls, std::vector<std::string>{"fight mode 1 " + ToHex(own + HexBytes("0A 0B 0C 0D"))});
  // Both fights won: the partner is kept for the light preview.
  EXPECT_TRUE(hud.calls.empty());
  // Step 2 result 2 for someone else: the notice and 150/10; the partner is forgotten.
  ASSERT_TRUE(Send("\x07\x02\x02" + Int32ToLeBytes(kSelfMadePartner) + HexBytes("00 00 00 00")));
  EXPECT_EQ(Notices(), GB("自我挑战失败") + "|");
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{ToHex("\x96\x0A")});
  EXPECT_EQ(hud.calls, std::vector<std::string>{"partner 0"});
  // Step 2 without its eight bytes is malformed.
  windows.calls.clear();
  EXPECT_FALSE(Send("\x07\x02\x01" + own));
  EXPECT_TRUE(windows.calls.empty());

  // 9: sound 1 for the own person as the first starts the preview with both ids and lights 1..4 in
  // order; sound 121 starts nothing; for the partner an open preview restarts in mode 2.
  ASSERT_TRUE(Send("\x09" + own + Int32ToLeBytes(10001) + HexBytes("01 02 03 04 01")));
  EXPECT_EQ(windows.calls,
            std::vector<std::string>{Format("preview 1 %d 10001 100602A 1 2 3 4", kSelfMadeOwn)});
  windows.calls.clear();
  ASSERT_TRUE(Send("\x09" + own + Int32ToLeBytes(10001) + HexBytes("01 02 03 04 79")));
  EXPECT_TRUE(windows.calls.empty());
  windows.editor = true;
  windows.selfMadeOpen = true;
  ASSERT_TRUE(
      Send("\x09" + Int32ToLeBytes(kSelfMadePartner) + Int32ToLeBytes(10001) + HexBytes("05 06 07 08 78")));
  EXPECT_EQ(windows.calls,
            (std::vector<std::string>{"hide self-made",
                                      Format("preview 2 %d 10001 100709B 5 6 7 8", kSelfMadePartner)}));

  // 11 reason 2: the notice, then everything self-made closes.
  windows.calls.clear();
  ASSERT_TRUE(Send(HexBytes("0B 02")));
  EXPECT_EQ(Notices(), GB("对方离线，自创武功失败") + "|");
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"close self-made", "close light", "end preview"}));
  // 14: the notice of the failure's reason; reason 2 has none.
  ASSERT_TRUE(Send(HexBytes("0E 05")));
  ASSERT_TRUE(Send(HexBytes("0E 0F")));
  ASSERT_TRUE(Send(HexBytes("0E 02")));
  EXPECT_EQ(Notices(), GB("名声不足") + "|" + GB("线上同时创合体技人数过多") + "|");
}

TEST_F(SelfMadeArtsTest, PartnerListIsBoundedByItsCountByteAndTheSeaEditSwitchIsKept) {
  ASSERT_TRUE(Send("\x13" + Int32ToLeBytes(7) + HexBytes("01 00 02 00") + Int32ToLeBytes(8) +
                   HexBytes("03 00 04 00")));
  ASSERT_EQ(SelfMadeArts.partners.size(), 2u);
  EXPECT_EQ(+SelfMadeArts.partners[1].partnerId, 8);
  EXPECT_EQ(+SelfMadeArts.partners[1].second, 4);
  std::string many = "\x13";
  for (int i = 0; i < 300; ++i) many += Int32ToLeBytes(i) + HexBytes("00 00 00 00");
  EXPECT_FALSE(Send(many));
  EXPECT_EQ(SelfMadeArts.partners.size(), 255u);

  ASSERT_TRUE(Send(HexBytes("14 01")));
  ASSERT_TRUE(Send(HexBytes("14 00")));
  EXPECT_EQ(hud.calls, (std::vector<std::string>{"sea edit 1", "sea edit 0"}));
  EXPECT_FALSE(Send(HexBytes("14")));
}

}  // namespace

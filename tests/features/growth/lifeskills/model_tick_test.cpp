// The model's tick on the fake clock: the porter deposits 50 pieces every 5 seconds while 50 are held,
// the work item's reminder comes every 10 minutes, a defence timer that has run 20 minutes asks for its
// end on every tick until the server's end notice, the timed effects end after their
// own durations with or without a message and a notice (on the frame tick, across its wrap), and the
// server's bonus levels take their codes.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/format.h"
#include "common/language.h"
#include "common/timers.h"
#include "features/kit/high_level_skill.h"
#include "platform/clock.h"
#include "support/family_body.h"
#include "support/hex_bytes.h"
#include "support/item_table_fixture.h"
#include "support/world_handler_test.h"

namespace {

using Skill = Tmav_HighLevelSkill;

constexpr uint16_t kTickOre = 30111;
constexpr uint16_t kTickWood = 30112;

class ModelTickTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 100);
    items.Add({kTickOre, 20, 50, 1, 0, 0});
    items.Add({kTickWood, 20, 50, 1, 0, 0});
    ResetModel();
    h.TakeQueued();
  }
  void TearDown() override {
    ResetModel();
    WorldHandlerTest::TearDown();
  }
  static void ResetModel() {
    Skill::ClearPorterState();
    Skill::PillTicks.fill(0);
    Skill::DefenceTotals.fill(0);
    Skill::TimedEntries.fill(0);
    Skill::StudyPillExpiry = 0;
    Skill::WorkItemName.clear();
    Skill::WorkItemNoticeTick = 0;
    Skill::ZoneBonusLevels = {};
  }
  // The clock and the frame tick moved on, then one model tick.
  void TickAfter(uint32_t ms) {
    h.clock->Advance(ms);
    FrameTick += ms;
    Skill::Tick();
  }
  void Hold(uint16_t item, int32_t count) {
    Bag& bag = qo_Role->BagAt(3);
    int32_t& length = qo_Role->BagLength[2];
    for (int32_t i = 0; i < count; ++i) bag[static_cast<size_t>(length++)] = BagSlot{item, 0, 1, 1, 0, 0};
  }

  ItemTableFixture items;
  NoticeRecordingHud hud;
};

TEST_F(ModelTickTest, PorterDepositsFiftyEveryFiveSecondsWhileFiftyAreHeld) {
  Hold(kTickOre, 50);
  Hold(kTickWood, 49);
  Skill::PorterEntries = {TPorterEntry{kTickOre, 0x0203, 4}, TPorterEntry{kTickWood, 0, 1}, TPorterEntry{}};
  Skill::PorterTick = FrameTick;
  TickAfter(5000);
  EXPECT_TRUE(h.TakeQueued().empty()) << "5000 ms is not more than 5000";
  TickAfter(1);
  // Safe box mode: 153/37 with the item, second value, grade and a 2-byte count; the 49 pieces stay.
  const std::string safeBox = "99 25 " + ToHex(HexBytes("9F 75 03 02 04 32 00"));
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{safeBox});
  EXPECT_EQ(hud.TakeNotices(), GB("脚夫正在帮你存放东西") + "|");
  TickAfter(2500);
  EXPECT_TRUE(h.TakeQueued().empty());
  TickAfter(2501);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{safeBox}) << "the count stayed at 50";

  // Bank mode: message 34 with kind 0 and the count 50 (then its sequence and check).
  Skill::PorterMode = 1;
  TickAfter(5001);
  const std::vector<std::string> bank = h.TakeQueued();
  ASSERT_EQ(bank.size(), 1u);
  EXPECT_EQ(bank[0].substr(0, 26), "22 00 9F 75 03 02 04 32 00");

  Skill::ClearPorterState();
  TickAfter(5001);
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(ModelTickTest, WorkItemReminderEveryTenMinutes) {
  Skill::WorkItemName = GB("金刚石");
  Skill::WorkItemNoticeTick = FrameTick;
  TickAfter(600000);
  EXPECT_TRUE(hud.TakeNotices().empty());
  TickAfter(1);
  EXPECT_EQ(hud.TakeNotices(), GB("金刚石") + GB(" 使用中") + "|");
  TickAfter(600000);
  EXPECT_TRUE(hud.TakeNotices().empty()) << "the reminder's tick moved on";
}

TEST_F(ModelTickTest, DefenceTimerAsksForItsEndOnEveryTickUntilTheServerEndsIt) {
  ASSERT_TRUE(Send(188, TFamilyBody(91).Byte(3).Byte(1).Bytes()));
  hud.TakeNotices();
  TickAfter(1199999);
  EXPECT_TRUE(h.TakeQueued().empty());
  TickAfter(1);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"9E 4A 03 02"});
  for (int32_t i = 0; i < 3; ++i) {
    TickAfter(20);
    EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"9E 4A 03 02"}) << "tick " << i;
  }

  ASSERT_TRUE(Send(188, TFamilyBody(91).Byte(3).Byte(0).Bytes()));
  TickAfter(10000);
  EXPECT_TRUE(h.TakeQueued().empty());
  EXPECT_EQ(Skill::DefenceTotals[2], 0);
}

TEST_F(ModelTickTest, TimedEffectsEndAfterTheirDurations) {
  struct Case {
    int32_t effect;
    uint32_t runs;
    std::vector<std::string> sent;
    std::string notices;
  };
  const std::vector<Case> cases = {
      {1, 7200000, {"9E 50 01 02 00 00 00 00 00"}, GB("自修加倍丹药效结束") + "|"},
      {6, 180000, {"9E 50 06 02 00 00 00 00 00"}, GB("正露丸药效结束") + "|"},
      {12, 43200000, {"9E 50 0C 02 00 00 00 00 00"}, GB("无敌幸运之星药效结束") + "|"},
      {14, 600000, {}, ""},
      {16, 1200000, {}, "|"},
  };
  for (const Case& c : cases) {
    Skill::TimedEntries[static_cast<size_t>(c.effect - 1) * 9] = 0x77;
    Skill::SetTimedEffectTick(c.effect, FrameTick);
    TickAfter(c.runs);
    EXPECT_NE(Skill::TimedEffectTick(c.effect), 0u) << c.effect << " runs its whole time";
    EXPECT_TRUE(h.TakeQueued().empty()) << c.effect;
    TickAfter(1);
    EXPECT_EQ(Skill::TimedEffectTick(c.effect), 0u) << c.effect;
    EXPECT_EQ(Skill::TimedEntries[static_cast<size_t>(c.effect - 1) * 9], 0) << c.effect << " entry cleared";
    EXPECT_EQ(h.TakeQueued(), c.sent) << c.effect;
    EXPECT_EQ(hud.TakeNotices(), c.notices) << c.effect;
    TickAfter(c.runs + 1);
    EXPECT_TRUE(h.TakeQueued().empty()) << c.effect << " ends once";
  }
}

// An effect the item use starts takes the frame tick; the model measures it on the same clock, so it
// runs its whole time even across the frame tick's wrap (the system counter stands elsewhere).
TEST_F(ModelTickTest, AnEffectStartedByAnItemRunsItsWholeTimeAcrossTheFrameTicksWrap) {
  FrameTick = 0xFFFFFFFFu - 1000;
  ASSERT_NE(GetTickCount(), FrameTick);
  Skill::StartTimedEffect(6, kTickOre, 0, 1, FrameTick);
  TickAfter(1000);
  TickAfter(179000);
  EXPECT_NE(Skill::TimedEffectTick(6), 0u);
  EXPECT_TRUE(h.TakeQueued().empty());
  TickAfter(1);
  EXPECT_EQ(Skill::TimedEffectTick(6), 0u);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"9E 50 06 02 00 00 00 00 00"});
}

TEST_F(ModelTickTest, LargeStudyPillRunsToItsDateAndRepeatedPillNoticesKeepTheTotals) {
  ASSERT_TRUE(Send(188, TFamilyBody(98).Double(1.0 / 24).Bytes()));
  hud.TakeNotices();
  TickAfter(3599000);
  EXPECT_TRUE(hud.TakeNotices().empty());
  TickAfter(2000);
  EXPECT_EQ(hud.TakeNotices(), GB("自修加倍丹(大)药效结束") + "|");
  EXPECT_EQ(Skill::StudyPillExpiry, 0);
  EXPECT_TRUE(h.TakeQueued().empty()) << "the server ends it itself";

  // A repeated start or end changes the defence once.
  for (const uint8_t state : {1, 1, 0, 0, 0})
    ASSERT_TRUE(Send(188, TFamilyBody(91).Byte(1).Byte(state).Bytes()));
  EXPECT_EQ(Skill::DefenceTotals[0], 0);
  ASSERT_TRUE(Send(188, TFamilyBody(91).Byte(1).Byte(1).Bytes()));
  ASSERT_TRUE(Send(188, TFamilyBody(91).Byte(1).Byte(1).Bytes()));
  EXPECT_EQ(Skill::DefenceTotals[0], 200);
}

TEST(ModelBonusLevels, PairsSetTheirCodesAndALoneByteIsIgnored) {
  Skill::ZoneBonusLevels = {};
  Skill::ApplyBonusLevels(HexBytes("01 05 04 02"));
  EXPECT_EQ(Skill::ZoneBonusLevels, (std::array<uint8_t, 4>{5, 0, 0, 2}));
  Skill::ApplyBonusLevels(HexBytes("00 09 05 09 02 03 03"));
  EXPECT_EQ(Skill::ZoneBonusLevels, (std::array<uint8_t, 4>{5, 3, 0, 2}));
  Skill::ZoneBonusLevels = {};
}

}  // namespace

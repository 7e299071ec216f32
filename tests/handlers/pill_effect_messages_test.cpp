// Message 188's pill effects and small values: the lottery draw number and exchange points are stored,
// defence pills raise and lower their defence, timed effects 2..5 exclude each other, numbers outside the
// tables are ignored, trade points reach the open trade only while it may run, stone making needs its
// window, the study pill's duration is checked, and the tokens tell their remaining time.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/game_texts.h"
#include "common/language.h"
#include "common/timers.h"
#include "features/commerce/commerce_handles.h"
#include "features/kit/high_level_skill.h"
#include "platform/clock.h"
#include "shell/game_set.h"
#include "support/family_body.h"
#include "support/lottery_horse_recorders.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/cursor.h"

namespace {

// Sends message 188 bodies through the world handler and checks the static values of
// Tmav_HighLevelSkill, the open trade, the cursor and the texts that reach the recorded HUD. The
// sub-code at the head of a body picks what is done. A body cut inside a value gives false, while
// a number outside a table gives true and changes nothing. hud.Take() hands over the texts since
// the last take, and later checks in a test rely on that.
constexpr int32_t kPillPartnerId = 7301;
// Index into the game settings; trade points are stored while this setting is 1 and dropped while
// it is 0.
constexpr int32_t kPillTradeSwitch = 67;

// Runs the tests on a started world with cleared pill values. Those are static members, so they
// would otherwise carry over from test to test.
class PillEffectMessagesTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 100);
    ResetModel();
  }
  void TearDown() override {
    // Releases the trade handle before the base class takes the world down. Tests that made no
    // handle pass through the same call.
    FreeTradeHandle();
    ResetModel();
    WorldHandlerTest::TearDown();
  }
  static void ResetModel() {
    Tmav_HighLevelSkill::PillTicks.fill(0);
    Tmav_HighLevelSkill::DefenceTotals.fill(0);
    Tmav_HighLevelSkill::TimedEntries.fill(0);
    Tmav_HighLevelSkill::StudyPillExpiry = 0;
  }
  // Body for the sub-codes that switch something on or off: 91 for pills, 95 for timed effects.
  // State 1 starts it.
  static std::string State(uint8_t subCode, uint8_t number, uint8_t state) {
    return TFamilyBody(subCode).Byte(number).Byte(state).Bytes();
  }

  LotteryHud hud;
  StoneMakerRecorder growth;
  // Members are destroyed in reverse order, so this scope ends before the recorder it points to is
  // gone.
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &growth};
};

TEST_F(PillEffectMessagesTest, DrawNumberAndExchangePointsAreStoredAndCutBodiesEndTheMessage) {
  // 513 is 2 * 256 + 1, so swapped bytes would give 258 and fail.
  ASSERT_TRUE(Send(188, TFamilyBody(78).Word(513).Bytes()));
  EXPECT_EQ(h.stage->LotteryDrawNumber, 513);
  // Above 32767, so a signed 16-bit read would turn it negative.
  ASSERT_TRUE(Send(188, TFamilyBody(92).Word(60000).Bytes()));
  EXPECT_EQ(qo_Role->ExchangePoints, 60000);
  EXPECT_FALSE(Send(188, TFamilyBody(78).Byte(1).Bytes()));
  EXPECT_FALSE(Send(188, TFamilyBody(92).Bytes()));
  EXPECT_FALSE(Send(188, TFamilyBody(91).Byte(1).Bytes()));
  EXPECT_EQ(h.stage->LotteryDrawNumber, 513);
  EXPECT_EQ(qo_Role->ExchangePoints, 60000);
}

TEST_F(PillEffectMessagesTest, DefencePillsRaiseTheirDefenceWhileTheyRunAndPillFourNone) {
  ASSERT_TRUE(Send(188, State(91, 2, 1)));
  // Pill numbers count from 1: pill 2 uses tick 1 and defence total 1.
  EXPECT_NE(Tmav_HighLevelSkill::PillTicks[1], 0u);
  EXPECT_EQ(Tmav_HighLevelSkill::DefenceTotals, (std::array<int32_t, 3>{0, 200, 0}));
  EXPECT_EQ(hud.Take(), std::vector<std::string>{GB("月痕丹药效开始 月防加200")});
  ASSERT_TRUE(Send(188, State(91, 2, 0)));
  EXPECT_EQ(Tmav_HighLevelSkill::PillTicks[1], 0u);
  EXPECT_EQ(Tmav_HighLevelSkill::DefenceTotals[1], 0);
  EXPECT_EQ(hud.Take(), std::vector<std::string>{GB("月痕丹药效结束")});

  ASSERT_TRUE(Send(188, State(91, 4, 1)));
  EXPECT_NE(Tmav_HighLevelSkill::PillTicks[3], 0u);
  ASSERT_TRUE(Send(188, State(91, 4, 2)));  // any state but 1 ends the pill
  EXPECT_EQ(Tmav_HighLevelSkill::PillTicks[3], 0u);
  // Pill 4 has its tick at index 3, past the three totals, so none of them may change.
  EXPECT_EQ(Tmav_HighLevelSkill::DefenceTotals, (std::array<int32_t, 3>{}));
  EXPECT_EQ(hud.Take(), (std::vector<std::string>{GB("寒冰丹药效开始 冰防加200"), GB("寒冰丹药效结束")}));

  // Pills 1 to 4 exist. Pill 0 would give index -1, so the number has to be checked before it is
  // used.
  for (const uint8_t pill : {0, 5, 255}) {
    ASSERT_TRUE(Send(188, State(91, pill, 1))) << int{pill};
  }
  EXPECT_TRUE(hud.Take().empty());
  EXPECT_EQ(Tmav_HighLevelSkill::DefenceTotals, (std::array<int32_t, 3>{}));
}

TEST_F(PillEffectMessagesTest, TimedEffectsTwoToFiveExcludeEachOtherSilently) {
  ASSERT_TRUE(Send(188, State(95, 2, 1)));
  ASSERT_TRUE(Send(188, State(95, 7, 1)));
  // Kept to show that starting effect 3 leaves the running effect 7 with its old tick.
  const uint32_t seventh = Tmav_HighLevelSkill::TimedEffectTick(7);
  EXPECT_NE(Tmav_HighLevelSkill::TimedEffectTick(2), 0u);
  EXPECT_NE(seventh, 0u);
  EXPECT_EQ(hud.Take(), (std::vector<std::string>{GB("海洋之心药效开始"), GB("战斗狼烟药效开始")}));

  ASSERT_TRUE(Send(188, State(95, 3, 1)));
  EXPECT_EQ(Tmav_HighLevelSkill::TimedEffectTick(2), 0u) << "effect 2 stopped by effect 3";
  EXPECT_NE(Tmav_HighLevelSkill::TimedEffectTick(3), 0u);
  EXPECT_EQ(Tmav_HighLevelSkill::TimedEffectTick(7), seventh) << "effects outside 2..5 run on";
  // A single text: the stop of effect 2 is not announced.
  EXPECT_EQ(hud.Take(), std::vector<std::string>{GB("圣洁之心药效开始")});

  // An end clears the whole 9-byte entry, values included.
  Tmav_HighLevelSkill::TimedEntries[6 * 9] = 0x55;
  ASSERT_TRUE(Send(188, State(95, 7, 0)));
  // Effect 7 is entry 6, bytes 54 to 62; the 0x55 planted in byte 54 has to go as well.
  for (size_t i = 6 * 9; i < 7 * 9; ++i) EXPECT_EQ(Tmav_HighLevelSkill::TimedEntries[i], 0) << i;
  ASSERT_TRUE(Send(188, State(95, 14, 1)));
  EXPECT_EQ(hud.Take(), (std::vector<std::string>{GB("战斗狼烟药效结束"), GB("无极武卷开始使用")}));

  // Effects 16 and 17 have no text; numbers outside 1..17 change nothing.
  ASSERT_TRUE(Send(188, State(95, 17, 1)));
  EXPECT_NE(Tmav_HighLevelSkill::TimedEffectTick(17), 0u);
  // A copy of the whole table, so a write into a neighbouring entry by effect 0 or 18 would show.
  const auto before = Tmav_HighLevelSkill::TimedEntries;
  for (const uint8_t effect : {0, 18}) ASSERT_TRUE(Send(188, State(95, effect, 1)));
  EXPECT_EQ(Tmav_HighLevelSkill::TimedEntries, before);
  EXPECT_TRUE(hud.Take().empty());
}

TEST_F(PillEffectMessagesTest, TradePointsReachTheOpenTradeOnlyWhileItMayRun) {
  // The id decides the side: the own id feeds OwnTradePoints, the partner's id PartnerTradePoints.
  const std::string own = TFamilyBody(93).Long(kWorldOwnId).Word(40).Bytes();
  const std::string partner = TFamilyBody(93).Long(kPillPartnerId).Word(7).Bytes();
  h.gameSet->Setting(kPillTradeSwitch) = 1;
  ASSERT_TRUE(Send(188, own));  // no trade open: nothing to change, nothing raised

  TVO_PlayerTradeHandle& trade = MakeTradeHandle();
  // With the switch at 0 the message is accepted but its 40 points are dropped; the same body is
  // stored once the switch is 1.
  h.gameSet->Setting(kPillTradeSwitch) = 0;
  ASSERT_TRUE(Send(188, own));
  EXPECT_EQ(trade.OwnTradePoints, 0);
  h.gameSet->Setting(kPillTradeSwitch) = 1;
  ASSERT_TRUE(Send(188, own));
  ASSERT_TRUE(Send(188, partner));
  EXPECT_EQ(trade.OwnTradePoints, 40);
  EXPECT_EQ(trade.PartnerTradePoints, 7);
  EXPECT_FALSE(Send(188, TFamilyBody(93).Long(kWorldOwnId).Byte(1).Bytes()));
}

TEST_F(PillEffectMessagesTest, StoneMakingStartsOnlyWithItsWindow) {
  ASSERT_TRUE(Send(188, TFamilyBody(94).Bytes()));
  EXPECT_TRUE(growth.ticks.empty());
  // The cursor stays as it was too: a start means both a tick for the window and the targeting
  // cursor.
  EXPECT_EQ(cursor.cursorKind, 0);

  growth.exists = true;
  ASSERT_TRUE(Send(188, TFamilyBody(94).Bytes()));
  EXPECT_EQ(growth.ticks, std::vector<uint32_t>{FrameTick});
  EXPECT_EQ(cursor.cursorKind, 15);
  EXPECT_TRUE(cursor.targeting);
}

TEST_F(PillEffectMessagesTest, StudyPillExpiryIsNowPlusItsDaysAndOddDurationsAreChecked) {
  // Dates are counted in days, so 1.5 means 36 hours. The clock runs on between this reading and
  // the handler's own, which is why the checks allow 1e-3 days, about 86 seconds.
  const double now = SystemTimeToDateTime(GetLocalTime());
  ASSERT_TRUE(Send(188, TFamilyBody(98).Double(1.5).Bytes()));
  EXPECT_NEAR(Tmav_HighLevelSkill::StudyPillExpiry, now + 1.5, 1e-3);
  EXPECT_EQ(Tmav_HighLevelSkill::StudyPillNoticeTick, FrameTick);
  // Built from the stored expiry instead of now + 1.5, so the two clock readings cannot make the
  // texts differ.
  EXPECT_EQ(hud.Take(),
            std::vector<std::string>{GB("自修加倍丹(大)期限至") +
                                     DateTimeToDisplayText(Tmav_HighLevelSkill::StudyPillExpiry)});

  // NaN fails both < and >, so a limit written with comparisons alone could let it through. Both
  // values are read whole, hence the true result.
  for (const double odd :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    ASSERT_TRUE(Send(188, TFamilyBody(98).Double(odd).Bytes()));
  }
  EXPECT_NEAR(Tmav_HighLevelSkill::StudyPillExpiry, now + 1.5, 1e-3)
      << "a duration that is no number is refused";
  EXPECT_TRUE(hud.Take().empty());
  ASSERT_TRUE(Send(188, TFamilyBody(98).Double(1e300).Bytes()));
  // Long durations are capped at 36500 days, about 100 years.
  EXPECT_NEAR(Tmav_HighLevelSkill::StudyPillExpiry, now + 36500, 1e-3);
  ASSERT_TRUE(Send(188, TFamilyBody(98).Double(-4).Bytes()));
  // A negative duration counts as 0, so the pill ends now and not four days ago.
  EXPECT_NEAR(Tmav_HighLevelSkill::StudyPillExpiry, now, 1e-3);
  hud.Take();
  // Four bytes where the duration needs eight.
  EXPECT_FALSE(Send(188, TFamilyBody(98).Long(0).Bytes()));
}

TEST_F(PillEffectMessagesTest, TokensTellTheirRemainingTimeInHoursAndMinutes) {
  struct Case {
    std::string body;
    std::vector<std::string> notices;
  };
  // 125 minutes are 2 * 60 + 5, and 59 stay below one hour. Tokens 0 and 3 say nothing. A body
  // without the token number is accepted silently, while one cut inside the minutes gives false at
  // the end of the test.
  const std::vector<Case> cases = {
      {TFamilyBody(99).Byte(1).Word(125).Bytes(), {GB("根骨令牌效果剩余约2小时5分")}},
      {TFamilyBody(99).Byte(2).Word(59).Bytes(), {GB("胆识令牌效果剩余约0小时59分")}},
      {TFamilyBody(99).Byte(0).Word(125).Bytes(), {}},
      {TFamilyBody(99).Byte(3).Word(125).Bytes(), {}},
      {TFamilyBody(99).Bytes(), {}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Send(188, c.body)) << ToHex(c.body);
    EXPECT_EQ(hud.Take(), c.notices) << ToHex(c.body);
  }
  EXPECT_FALSE(Send(188, TFamilyBody(99).Byte(1).Byte(5).Bytes()));
}

}  // namespace

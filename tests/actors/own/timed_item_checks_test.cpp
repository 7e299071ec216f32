// The own character's timed item checks: the battle-state timer's message, effects that run out, leaving
// the training cave, and the automatic use of the training pills from the quick bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/own/own_role_fixture.h"
#include "actors/persons/man.h"
#include "common/format.h"
#include "common/timers.h"
#include "support/hex_bytes.h"
#include "support/scoped_global.h"

namespace {

constexpr int32_t kTimedOwnId = 4321;
constexpr uint16_t kCaveScene = 13050;
constexpr uint16_t kTownScene = 1003;

class TimedItemChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameTick = 1000;
    CreateOwnRole(kTimedOwnId);
    own_.PersonId = kTimedOwnId;
    own_.SceneId = kCaveScene;
  }
  void TearDown() override { FreeOwnRole(); }
  std::vector<std::string> Notices() {
    std::vector<std::string> texts;
    for (const auto& [text, colour] : hud_.notices) texts.push_back(text);
    hud_.notices.clear();
    return texts;
  }
  void PutPillOnQuickBar(uint16_t pill, int32_t entry) {
    qo_Role->QuickBar[static_cast<size_t>(entry)] = QuickBarEntry{pill, 0, 1, 1, 0, 0, 0};
  }

  own_role_test::RecordingHud hud_;
  ScopedGlobal<THudServices> hudSlot_{HudServices, &hud_};
  own_role_test::QueuedMessages sent_;
  Tqo_Man own_;
};

TEST_F(TimedItemChecksTest, RunningOutPostsItsNoticeOnceAndTheBattleTimerTellsTheServer) {
  qo_Role->EffectTimers[0].Start(1200u * 1000u);
  qo_Role->BattleStateTimer.Start(300u * 1000u);
  own_.CheckTimedItems();
  EXPECT_TRUE(Notices().empty());
  EXPECT_TRUE(sent_.Sent().empty());
  // At exactly its duration a timer still runs; one millisecond later it has run out.
  FrameTick += 300u * 1000u;
  own_.CheckTimedItems();
  EXPECT_TRUE(sent_.Sent().empty());
  FrameTick += 1;
  own_.CheckTimedItems();
  const std::vector<std::string> sent = sent_.Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(ToHex(sent[0]), "31 07");
  FrameTick += 900u * 1000u - 1;
  own_.CheckTimedItems();
  EXPECT_TRUE(Notices().empty());
  FrameTick += 1;
  own_.CheckTimedItems();
  own_.CheckTimedItems();
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("「煞气不减丹」药效已过")});
  EXPECT_TRUE(sent_.Sent().empty());
}

TEST_F(TimedItemChecksTest, LeavingTheCaveEndsAutomaticUseAndThePillsEffect) {
  qo_Role->AutoTrainingPill = true;
  qo_Role->EffectTimers[1].Start(7200u * 1000u);
  own_.SceneId = kTownScene;
  own_.CheckTimedItems();
  own_.CheckTimedItems();
  EXPECT_EQ(Notices(), (std::vector<std::string>{GB("停止,自动使用「练功丹」"),
                                                 GB("离开练功山洞，「练功丹」药效结束")}));
  EXPECT_FALSE(qo_Role->AutoTrainingPill);
  EXPECT_FALSE(qo_Role->EffectTimers[1].Running());
}

TEST_F(TimedItemChecksTest, InTheCaveTheNextPillIsUsedOnceTheLastOneRanOut) {
  qo_Role->AutoInnerTrainingPill = true;
  PutPillOnQuickBar(28204, 3);
  own_.CheckTimedItems();
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("「内力练功丹」药效开始")});
  std::vector<std::string> sent = sent_.Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(ToHex(sent[0]).substr(0, 14), "0B 2C 6E 00 00") << "the item-use message of 28204";
  EXPECT_TRUE(qo_Role->EffectTimers[2].Running());

  // It runs out in the cave: the notice, and on the next frame the next pill (none left: automatic use
  // stops).
  FrameTick += 7200u * 1000u + 1;
  own_.CheckTimedItems();
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("「内力练功丹」药效已过")});
  own_.CheckTimedItems();
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("停止,自动使用「内力练功丹」")});
  EXPECT_FALSE(qo_Role->AutoInnerTrainingPill);
}

TEST_F(TimedItemChecksTest, OnlyTheOwnPersonOfADrawnKindRunsTheChecks) {
  qo_Role->EffectTimers[0].Start(0);
  FrameTick += 1;
  Tqo_Man other;
  other.PersonId = 77;
  other.CheckTimedItems();
  own_.KindAndStatus = 0x40 | 10;  // kind 10 with a status mark
  own_.CheckTimedItems();
  EXPECT_TRUE(Notices().empty());
  own_.KindAndStatus = 0;
  own_.CheckTimedItems();
  EXPECT_EQ(Notices().size(), 1u);
}

}  // namespace

// Message 93, the notice family: sub-family 1 reaches the reward bag (a 12-byte record skipped, bodies cut
// short read up to their end), the daily login state keeps the free-PK warning, and the other
// sub-families are only logged.
#include <gtest/gtest.h>

#include <string>

#include "features/commerce/reward_bag.h"
#include "handlers/message_table.h"
#include "link/server_link.h"
#include "shell/stage_ctrl.h"
#include "support/bank_bodies.h"
#include "support/error_log_capture.h"
#include "support/stage_harness.h"

namespace {

TEST(NoticeFamily, SubFamilyOneFillsTheRewardBagAndCutBodiesEndAtTheirLastByte) {
  StageHarness h;
  CreateRewardBag();
  const RewardRecordFields whole{.key = 8, .item = 101, .count = 3};
  const RewardRecordFields twelve{.key = 7, .item = 101, .count = 2, .length = 12};
  h.stage->Dispatch(93, RewardContentsBody(1, 2, {twelve, whole}));
  ASSERT_NE(VO_BackHandle, nullptr);
  EXPECT_EQ(VO_BackHandle->storedCount, 1);
  EXPECT_EQ(VO_BackHandle->Entry(1).key, 8u);
  // Cut short: the records that are whole stay, nothing is read past the end.
  h.stage->Dispatch(93, CutShortBody(RewardContentsBody(1, 2, {whole, whole})));
  EXPECT_EQ(VO_BackHandle->storedCount, 1);
  // A claim cut inside its key claims nothing; the byte after the key is not read.
  h.stage->Dispatch(93, CutShortBody(CutShortBody(RewardClaimBody(8))));
  EXPECT_EQ(VO_BackHandle->storedCount, 1);
  h.stage->Dispatch(93, CutShortBody(RewardClaimBody(8)));
  EXPECT_EQ(VO_BackHandle->storedCount, 0);
  // Another sub-family is logged once and touches nothing.
  ForgetLoggedUnknownMessages();
  ErrorLogCapture log;
  h.stage->Dispatch(93, RewardContentsBody(1, 1, {whole}).replace(0, 1, 1, '\x09'));
  EXPECT_EQ(VO_BackHandle->storedCount, 0);
  EXPECT_NE(log.Text().find("message 93 sub-code 9 "), std::string::npos) << log.Text();
  FreeRewardBag();
  // Without the reward bag (before the world stage) sub-family 1 does nothing.
  h.stage->Dispatch(93, RewardContentsBody(1, 1, {whole}));
  EXPECT_TRUE(h.TakeQueued().empty());
}

}  // namespace

// The server's answer to a map event sent for confirmation (125): the returned effects taken, the
// object's next event tried after a refusal, the answers naming numbers outside the tables, and answers
// nothing asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handlers/message_handlers.h"
#include "scene/event_pack.h"
#include "scene/map_objects.h"
#include "scene/scene_ctrl.h"
#include "shell/stage_ctrl.h"
#include "support/error_log_capture.h"
#include "support/event_fixture.h"
#include "support/hex_bytes.h"
#include "support/stage_harness.h"

namespace {

class EventReplyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.stage->LeaveStage();  // the login stage: the message sender exists
    CreateSceneController();
    qo_SceneCtrl->SceneLoading = 0;
    LayCondition(40, 9);
    LayEffect(10, 1);
    LayEffect(11, 1).Code = 5;
    LayEvent(1, {40}, {10});
    LayEvent(2, {}, {11});
    LayObject(20, 0, {1, 2});
    ASSERT_TRUE(Lir_Event->Happen(20, nullptr));
    ASSERT_EQ(Lir_Event->Busy, 1);
    h.TakeQueued();
  }
  void TearDown() override { FreeSceneController(); }
  void Reply(const std::string& hex) {
    std::string body = HexBytes(hex);
    HandleEventReply(h.Context(), body);
  }

  StageHarness h;
};

TEST_F(EventReplyTest, ReturnedEffectsAreTakenAndThePackFreed) {
  Reply("01 00 00 00 0A 00 2C 01 07");
  EXPECT_EQ(Lir_Event->PendingEffects, (std::vector<int32_t>{10, 300}));
  EXPECT_EQ(Lir_Event->Busy, 0);
  EXPECT_EQ(Lir_Event->InputLocked, 0);
  EXPECT_EQ(h.TakeQueued(), (std::vector<std::string>{"24 05 01"}));
}

TEST_F(EventReplyTest, ARefusalTriesTheObjectsNextEvent) {
  Reply("01 00 00 00");
  EXPECT_EQ(Lir_Event->Busy, 0);
  EXPECT_EQ(Lir_Event->ObjectEventPos, 1);
  ASSERT_EQ(qo_SceneCtrl->EffectCount, 1);
  EXPECT_EQ(qo_SceneCtrl->Effects[0]->Code, 5);
  EXPECT_EQ(h.TakeQueued(), (std::vector<std::string>{"24 05 01"}));
}

TEST_F(EventReplyTest, AnswersOutsideTheTablesOnlyEndTheWait) {
  for (const char* body : {"70 11 01 00 0A 00", "01 08 00 00 0A 00", "01 00 00 00 80 0C"}) {
    Lir_Event->Busy = 1;
    Lir_Event->InputLocked = 1;
    Lir_Event->AnswersAwaited = 1;
    Reply(body);
    EXPECT_EQ(Lir_Event->Busy, 0) << body;
    EXPECT_EQ(Lir_Event->InputLocked, 1) << body;
    EXPECT_TRUE(h.TakeQueued().empty()) << body;
    EXPECT_EQ(qo_SceneCtrl->EffectCount, 0) << body;
  }
}

TEST_F(EventReplyTest, AnEmptyBodyFreesTheInputAndTriesTheNextEvent) {
  Reply("");
  EXPECT_EQ(Lir_Event->Busy, 0);
  EXPECT_EQ(Lir_Event->InputLocked, 0);
  EXPECT_EQ(qo_SceneCtrl->EffectCount, 1);  // the refusal's retry fired event 2
}

TEST_F(EventReplyTest, AnAnswerBeyondTheEventsSentIsDroppedUnread) {
  Reply("01 00 00 00 0A 00");
  ASSERT_EQ(qo_SceneCtrl->EffectCount, 1);
  h.TakeQueued();
  // Nothing more was sent for confirmation: a second answer, or a flood of them, changes nothing, and
  // the flood is one line of the error log until its count is due.
  ErrorLogCapture log;
  for (int i = 0; i < 3; ++i) Reply("01 00 00 00 0A 00 0A 00");
  EXPECT_EQ(qo_SceneCtrl->EffectCount, 1);
  EXPECT_EQ(Lir_Event->PendingEffects, (std::vector<int32_t>{10}));
  EXPECT_TRUE(h.TakeQueued().empty());
  const std::string text = log.Text();
  const std::string line = "event answer dropped (8 bytes): nothing asked for it";
  ASSERT_NE(text.find(line), std::string::npos) << text;
  EXPECT_EQ(text.find(line, text.find(line) + 1), std::string::npos) << text;
}

TEST_F(EventReplyTest, AShortBodyStopsTheHandler) {
  std::string body = HexBytes("01 00");
  EXPECT_ANY_THROW(HandleEventReply(h.Context(), body));
  EXPECT_EQ(Lir_Event->Busy, 1);
}

}  // namespace

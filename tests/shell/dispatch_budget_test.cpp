// The stage pump's share of a tick: received messages are dispatched in order until the tick's budget of
// the frame clock is spent (one message at the least), the rest wait in order for the next tick, and the
// link reads no more from its socket (nor sees its end) until every message it had delivered is handled.
// The handlers' cost is played by the fake clock, so that every case is the same on every machine.
#include <gtest/gtest.h>

#include <poll.h>

#include <string>
#include <vector>

#include "link/server_link.h"
#include "platform/clock.h"
#include "shell/stage_ctrl.h"
#include "shell/stage_handler_hooks.h"
#include "support/scripted_link.h"
#include "support/scripted_server.h"
#include "support/stage_harness.h"

namespace {

// What the stand-in dispatch saw, and what each message costs on the clock.
struct DispatchRecord {
  std::vector<uint8_t> types;
  uint32_t costMs = 0;
  FakeClock* clock = nullptr;
};
DispatchRecord* record = nullptr;

void RecordingDispatch(Tqo_StageCtrl& /*stage*/, uint8_t type, std::string& /*body*/) {
  record->types.push_back(type);
  record->clock->Advance(record->costMs);
}

class DispatchBudgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = StageHandlerHooks.dispatch;
    StageHandlerHooks.dispatch = RecordingDispatch;
    seen.clock = h.clock.get();
    record = &seen;
  }
  void TearDown() override {
    StageHandlerHooks.dispatch = saved;
    record = nullptr;
  }
  // Messages of types first..last waiting in the link's inbound list.
  void Waiting(uint8_t first, uint8_t last) {
    for (int type = first; type <= last; ++type)
      qo_Commute->Inbound().push_back(ReceivedMessage{static_cast<uint8_t>(type), "x"});
  }
  static std::vector<uint8_t> Types(uint8_t first, uint8_t last) {
    std::vector<uint8_t> types;
    for (int type = first; type <= last; ++type) types.push_back(static_cast<uint8_t>(type));
    return types;
  }

  StageHarness h;
  DispatchRecord seen;
  void (*saved)(Tqo_StageCtrl&, uint8_t, std::string&) = nullptr;
};

TEST_F(DispatchBudgetTest, APumpStopsOnceItsBudgetIsSpentAndTheRestFollowInOrder) {
  struct BudgetCase {
    uint32_t costMs;
    size_t firstPump;  // messages the first pump dispatches
  };
  constexpr uint32_t kBudget = Tqo_StageCtrl::kDispatchBudgetMs;
  const std::vector<BudgetCase> cases = {
      {0, 40},                 // free messages: all of them at once, as ever
      {1, kBudget},            // the one that reaches the budget is the last
      {3, (kBudget + 2) / 3},  // 3, 6, 9: the third passes the budget of 8
      {kBudget, 1},            // one message spends it all
      {50, 1},                 // a dear message still goes: one a pump at the least
  };
  for (const BudgetCase& c : cases) {
    seen.types.clear();
    seen.costMs = c.costMs;
    Waiting(1, 40);
    h.stage->Pump();
    EXPECT_EQ(seen.types, Types(1, static_cast<uint8_t>(c.firstPump))) << c.costMs;
    EXPECT_EQ(qo_Commute->Inbound().size(), 40 - c.firstPump) << c.costMs;
    for (int pump = 0; pump < 40 && !qo_Commute->Inbound().empty(); ++pump) h.stage->Pump();
    // None lost, none reordered.
    EXPECT_EQ(seen.types, Types(1, 40)) << c.costMs;
  }
}

TEST_F(DispatchBudgetTest, TheLinkReadsAgainAndSeesItsEndOnlyAfterTheMessagesBeforeAreHandled) {
  ScriptedServer server;
  ASSERT_TRUE(ConnectPastFirstReply(*qo_Commute, h, server));
  seen.types.clear();
  // Each message costs more than a tick's budget: one a tick. The server sends five and hangs up.
  seen.costMs = 2 * Tqo_StageCtrl::kDispatchBudgetMs;
  for (uint8_t type = 101; type <= 105; ++type) server.Send(type, "\x01");
  server.Hangup();
  std::vector<size_t> handledWhileConnected;
  for (int tick = 0; tick < 400 && qo_Commute->Connected; ++tick) {
    server.Poll();
    const size_t waiting = qo_Commute->Inbound().size();
    h.Tick();
    // A tick that found messages waiting read nothing more.
    if (waiting > 0) {
      EXPECT_EQ(qo_Commute->Inbound().size(), waiting - 1);
    }
    ::poll(nullptr, 0, 1);
  }
  EXPECT_FALSE(qo_Commute->Connected);
  // Every message the server sent before its end was handled, in order, before the end was seen.
  EXPECT_EQ(seen.types, Types(101, 105));
}

}  // namespace

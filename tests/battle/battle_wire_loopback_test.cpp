// A guarded battle message from SendBattleCommand over loopback: the scripted server finds the check
// value and the masked id with the same rules as the client, from the challenge it sent.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/battle_sender.h"
#include "common/timers.h"
#include "link/game_state_hooks.h"
#include "link/handshake.h"
#include "link/server_link.h"
#include "platform/clock.h"
#include "support/hex_bytes.h"
#include "support/scoped_global.h"
#include "support/scripted_server.h"

namespace {

constexpr uint32_t kWireRoleId = 40961;
constexpr uint32_t kWireMaskValue = 9001;
constexpr uint8_t kWireCode = 215;

// Builds "masked id, one plain byte, check" for the code: the check covers the plain id and the byte.
class WireBattleState : public BattleMessageSource {
 public:
  std::optional<std::string> BuildBattlePayload(uint8_t code, uint8_t /*variant*/, int32_t value) override {
    const int32_t id = 100000000 + value;
    const uint8_t field = 33;
    return BattleIntToBytes(MaskBattleId(id, CurrentBattleWireMasks())) + BattleByteToBytes(field) +
           BattleByteToBytes(BattleCheckValue(code, {static_cast<uint64_t>(id), field}));
  }
  int32_t WarKind() const override { return 1; }
  int32_t BattleId() const override { return 1; }
  uint32_t BattleMaskValue() const override { return kWireMaskValue; }
};

TEST(BattleWireLoopbackTest, ServerChecksTheClientsBattleMessageWithTheSharedRules) {
  FakeClock clock;
  SetClockSource(&clock);
  Handshake = HandshakeResults{};
  FrameTick = MillisecondsSinceStart();
  OwnRoleIdHook = [] { return kWireRoleId; };
  {
    ScriptedServer server;
    server.SendHandshake(HexBytes("5A 17 C3 08")).AwaitType(kWireCode);
    auto link = std::make_unique<Tqo_Commute>();
    link->Connect("127.0.0.1", server.Port());
    ASSERT_TRUE(RunExchange(*link, server, [&] { return link->Inbound().size() == 1; }));
    link->AcceptHandshake(link->Inbound().front().body.substr(1, 4));

    WireBattleState state;
    ScopedGlobal<BattleMessageSource> source(BattleSendSource, &state);
    SendBattleCommand(kWireCode, 1, 12);
    for (int i = 0; i < 3 && !server.Done(); ++i) {
      clock.Advance(20);
      FrameTick = MillisecondsSinceStart();
      link->PumpSend();
      link->FlushPending();
      RunExchange(
          *link, server, [&] { return server.Done(); }, 50);
    }
    ASSERT_TRUE(server.Done());
    ASSERT_EQ(server.Received().size(), 1u);
    const std::string& message = server.Received().front();
    ASSERT_EQ(message.size(), 7u);

    // The server's side: masks from the own person and the battle, check from its challenge.
    const BattleWireMasks masks = DeriveBattleWireMasks(OwnBattlePersonId(), kWireMaskValue);
    const int32_t id = MaskBattleId(BattleBytesToInt(message.substr(1)), masks);
    EXPECT_EQ(id, 100000012);
    const uint8_t expected = BattleCheckValueFor(kWireCode, {static_cast<uint64_t>(id), 33},
                                                 server.ChallengeResults(), kWireRoleId);
    EXPECT_EQ(static_cast<uint8_t>(message[6]), expected);
    EXPECT_EQ(server.ChallengeResults().checkDivisor, Handshake.checkDivisor);
    EXPECT_TRUE(server.Failures().empty());
    link.reset();
  }
  OwnRoleIdHook = nullptr;
  Handshake = HandshakeResults{};
  SetClockSource(nullptr);
}

}  // namespace

// SendBattleCommand's code checks and message bytes, the battle check value over the connection, the
// turn grant, the pick-up permission and the diagnostic log.
#include "battle/battle_sender.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "actors/own/own_role.h"
#include "link/game_state_hooks.h"
#include "link/handshake.h"
#include "platform/clock.h"
#include "platform/exceptions.h"
#include "support/catalogue_test.h"
#include "support/item_table_fixture.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"

namespace {

// A battle state that answers every code with the payload "variant, low byte of value" (or nothing for
// the codes in `empty`) and records what it was asked.
class SenderBattleState : public BattleMessageSource {
 public:
  std::optional<std::string> BuildBattlePayload(uint8_t code, uint8_t variant, int32_t value) override {
    asked.push_back(code);
    if (code == emptyCode) return std::nullopt;
    return std::string{static_cast<char>(variant), static_cast<char>(value & 0xFF)};
  }
  int32_t WarKind() const override { return warKind; }
  int32_t BattleId() const override { return battleId; }
  uint32_t BattleMaskValue() const override { return 77; }

  std::vector<uint8_t> asked;
  uint8_t emptyCode = 0;
  int32_t warKind = 1;
  int32_t battleId = 0;
};

class BattleSenderTest : public CatalogueTest {
 protected:
  SenderBattleState state_;
};

TEST_F(BattleSenderTest, CommandsLeaveAsCodeAndPayloadOnTheNormalQueue) {
  ScopedGlobal<BattleMessageSource> source(BattleSendSource, &state_);
  state_.emptyCode = 230;
  struct Row {
    std::string name;
    uint8_t code;
    uint8_t variant;
    int32_t value;
    std::string expected;
  };
  const Row rows[] = {
      {"own fighter", 215, 0, 0, "D7 00 00"},
      {"first code", 210, 0, 3, "D2 00 03"},
      {"last code", 249, 1, 249, "F9 01 F9"},
      {"camp-2 fighter", 226, 1, 17, "E2 01 11"},
      {"own meaning of the value", 211, 1, 300, "D3 01 2C"},
      {"below the battle codes", 209, 0, 0, ""},
      {"above the battle codes", 250, 0, 0, ""},
      {"the state builds nothing", 230, 0, 0, ""},
  };
  for (const Row& row : rows) {
    SendBattleCommand(row.code, row.variant, row.value);
    EXPECT_EQ(SentHex(), ToHex(HexBytes(row.expected))) << row.name;
  }
  EXPECT_TRUE(link_->Queues().priority.empty());
  // Codes outside the range never reach the builders.
  EXPECT_EQ(state_.asked, (std::vector<uint8_t>{215, 210, 249, 226, 211, 230}));
}

TEST_F(BattleSenderTest, SilentCodesAndNoBattleSendNothing) {
  for (uint8_t code : {213, 221, 224, 225, 239, 240, 244, 247, 248}) {
    ScopedGlobal<BattleMessageSource> source(BattleSendSource, &state_);
    SendBattleCommand(code, 0, 0);
    EXPECT_EQ(SentHex(), "") << int(code);
  }
  EXPECT_TRUE(state_.asked.empty());
  SendBattleCommand(215, 0, 0);  // no battle state
  EXPECT_EQ(SentHex(), "");
}

TEST_F(BattleSenderTest, FighterIndexOutsideTheCampIsARangeError) {
  ScopedGlobal<BattleMessageSource> source(BattleSendSource, &state_);
  EXPECT_THROW(SendBattleCommand(215, 1, 250), ERangeError);
  EXPECT_THROW(SendBattleCommand(215, 1, -1), ERangeError);
  // The codes with meanings of their own take any value; the own fighter's value is not an index.
  for (uint8_t code : {211, 232, 241, 243, 245})
    EXPECT_NO_THROW(SendBattleCommand(code, 1, 1000)) << int(code);
  EXPECT_NO_THROW(SendBattleCommand(215, 0, 1000));
  EXPECT_EQ(Sent().size(), 6u);
}

TEST_F(BattleSenderTest, CheckValueUsesTheConnectionAndTheOwnCharacter) {
  // The fixture's connection: divisor 12, own id 0; calculator k's byte is its addend.
  const uint8_t addends[12] = {0x11, 0x65, 0x1D, 0xE9, 0x47, 0x05, 0xA1, 0xD3, 0x2B, 0x61, 0xB5, 0x3B};
  for (int32_t selector = 1; selector <= 12; ++selector)
    EXPECT_EQ(MessageCheckByteOf(selector), addends[selector - 1]) << selector;
  EXPECT_EQ(MessageCheckByteOf(0), 0);
  EXPECT_EQ(MessageCheckByteOf(13), 0);
  // What the server expects over the same challenge and character is what the client writes.
  HandshakeRoutine(HexBytes("11 22 33 44"));
  OwnRoleIdHook = [] { return 12345u; };
  EXPECT_EQ(BattleCheckValue(215, {4, 9}), BattleCheckValueFor(215, {4, 9}, Handshake, 12345));
  EXPECT_EQ(BattleCheckValue(215, {4, 9}),
            BattleCheckValueFor(215, {4, 9}, DeriveHandshakeResults(HexBytes("11 22 33 44")), 12345));
}

TEST_F(BattleSenderTest, SequenceAndMasksFollowTheSenderAndTheBattle) {
  ScopedGlobal<Tqo_MsgSender> sender(qo_MsgSender, &sender_);
  EXPECT_EQ(NextBattleSequence(), kFirstSequence);
  EXPECT_EQ(NextBattleSequence(), kFirstSequence + 3);
  EXPECT_EQ(CurrentBattleWireMasks().id, 0u);  // no battle
  ScopedGlobal<BattleMessageSource> source(BattleSendSource, &state_);
  EXPECT_EQ(CurrentBattleWireMasks().id, DeriveBattleWireMasks(OwnBattlePersonId(), 77).id);
}

TEST(BattleTurnGrantTest, GrantIsUsedUpWhetherOrNotTheCodeSends) {
  struct Row {
    std::string name;
    bool specialMode;
    uint8_t granted;
    int32_t interval;
    bool sends;
    int32_t intervalAfter;
  };
  const Row rows[] = {
      {"mode off", false, 0, 1, true, 900},
      {"mode on, granted", true, 1, 1, true, 900},
      {"mode on, not granted", true, 0, 1, false, 900},
      {"interval already restored", true, 1, 450, true, 450},
  };
  for (const Row& row : rows) {
    uint8_t granted = row.granted;
    int32_t interval = row.interval;
    EXPECT_EQ(TakeTurnGrant(row.specialMode, granted, interval, 900), row.sends) << row.name;
    EXPECT_EQ(granted, 0) << row.name;
    EXPECT_EQ(interval, row.intervalAfter) << row.name;
  }
}

TEST(BattlePickUpTest, OneBattleRefusesWhileTheBagsHoldItsItem) {
  SenderBattleState state;
  EXPECT_FALSE(MayPickUpItems());  // no battle
  ScopedGlobal<BattleMessageSource> source(BattleSendSource, &state);
  ItemTableFixture items;  // unknown items are bag-1 items
  Tqo_Role role;
  ScopedGlobal<Tqo_Role> roleGlobal(qo_Role, &role);
  role.BagAt(1)[0].item = kNoPickUpItem;
  role.BagLength[0] = 1;
  EXPECT_TRUE(MayPickUpItems());  // another battle
  state.warKind = kNoPickUpWarKind;
  EXPECT_TRUE(MayPickUpItems());  // kind 14, another battle number
  state.battleId = kNoPickUpBattleId;
  EXPECT_FALSE(MayPickUpItems());
  role.BagLength[0] = 0;
  EXPECT_TRUE(MayPickUpItems());
}

TEST(BattleLogTest, EachCallAppendsOneTimedLine) {
  ScratchDir dir;
  const std::filesystem::path saved = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  FakeClock clock({2026, 12, 1, 14, 9, 5, 41, 62});
  SetClockSource(&clock);
  AppendBattleLog("first");
  clock.SetLocalTime({2026, 12, 1, 14, 23, 0, 7, 0});
  AppendBattleLog("second");
  SetClockSource(nullptr);
  std::filesystem::current_path(saved);
  EXPECT_EQ(dir.Read("ab198.txt"), "first 09:05:41\r\nsecond 23:00:07\r\n");
}

}  // namespace

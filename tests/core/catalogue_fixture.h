// The fixture of the message catalogue's tests: a link that collects what the builders queue, a fixed
// sequence number and a handshake under which every check calculator gives a known byte.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/random_numbers.h"
#include "common/timers.h"
#include "core/game_state_hooks.h"
#include "core/handshake.h"
#include "core/msg_sender.h"
#include "core/server_link.h"
#include "support/hex_bytes.h"

// With check divisor 12 and own id 0, a guarded message's check byte is calculator (choice mod 12),
// whose byte is its addend (calculator 6 adds the divisor itself):
//   choice mod 12:  0  1  2  3  4  5  6  7  8  9  10 11
//   check byte:     11 65 1D E9 47 05 A1 D3 2B 61 B5 3B
// The choice is the builder's constant (type * 37 + sub-code * 11 + 5) mod 251 plus its chosen fields.
// The sequence number of every call is 4: the seeded generator's first step from 0.
class CatalogueBytesTest : public ::testing::Test {
 protected:
  // One call of a builder and the messages it queues, as bytes.
  struct Row {
    const char* name;
    std::function<void(Tqo_MsgSender&)> call;
    std::vector<std::string> expected;
  };

  void SetUp() override {
    link_ = std::make_unique<Tqo_Commute>();
    qo_Commute = link_.get();
    Handshake = HandshakeResults{};
    Handshake.checkDivisor = 12;
    OwnRoleIdHook = nullptr;
    sender_.SceneMarkTime = FrameTick;
  }

  void TearDown() override {
    qo_Commute = nullptr;
    link_.reset();
    Handshake = HandshakeResults{};
  }

  // The next guarded message carries the sequence number 4.
  void FixSequence() {
    RandSeed = 0x12345678;
    sender_.SetSequence(0);
  }

  // Everything queued since the last call, oldest first (chat messages before the others); both
  // queues are emptied.
  std::vector<std::string> Sent() {
    std::vector<std::string> sent;
    for (auto* queue : {&link_->Queues().priority, &link_->Queues().normal}) {
      sent.insert(sent.end(), queue->begin(), queue->end());
      queue->clear();
    }
    return sent;
  }

  // Runs every row on a fixed sequence number and compares the queued bytes.
  void ExpectRows(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
      FixSequence();
      row.call(sender_);
      const std::vector<std::string> sent = Sent();
      ASSERT_EQ(sent.size(), row.expected.size()) << row.name;
      for (size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(ToHex(sent[i]), ToHex(row.expected[i])) << row.name;
    }
  }

  std::unique_ptr<Tqo_Commute> link_;
  Tqo_MsgSender sender_;
};

// Hex bytes followed by plain text, for rows that carry texts.
inline std::string HexThen(std::string_view hex, std::string_view text) {
  return HexBytes(hex) + std::string(text);
}

// A fixture for tests of the message catalogue: a link whose queues collect what the builders send, and
// a connection whose sequence numbers and check bytes are known in advance.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/msg_sender.h"
#include "core/server_link.h"

// One row of a catalogue table: a call and the message it must queue, as hex.
struct CatalogueRow {
  const char* name;
  std::function<void(Tqo_MsgSender&)> send;
  const char* bytes;
};

// The connection of these tests: check divisor 12, every handshake value 0, own character id 0 (so
// calculator k gives the byte kTestCheckBytes[k]), RandSeed 0 and the sequence number at 1000, so
// that the next guarded messages carry 1001 (E9 03 00 00), 1002, ...
class CatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Sequence number 1000 and RandSeed 0 again: the next guarded message carries 1001.
  void RestartSequence();
  // Runs each row and compares the one message it queued; with restartSequence every row starts from
  // sequence number 1000 (guarded rows carry 1001).
  void ExpectRows(std::span<const CatalogueRow> rows, bool restartSequence = false);
  // Every message queued since the last call, as hex (the priority queue's after the normal one's),
  // and the queues emptied.
  std::vector<std::string> Sent();
  // The one message queued since the last call, as hex; fails unless exactly one was queued.
  std::string SentOne();

  std::unique_ptr<Tqo_Commute> link_;
  Tqo_MsgSender sender_;
};

// The check byte of calculator k (0..11) on the test connection.
extern const uint8_t kTestCheckBytes[12];

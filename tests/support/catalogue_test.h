// The fixture of the message catalogue's tests: a link whose queues collect what the builders send, a
// connection whose sequence numbers and check bytes are known in advance, the rows of builder tables, and
// a heads-up display that records the builders' ticker notices.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "link/msg_sender.h"
#include "link/server_link.h"
#include "services/hud_services.h"
#include "support/hex_bytes.h"
#include "support/null_hud_services.h"

// One row of a catalogue table: a builder call and what it must queue, as hex in the order the link sends
// it; several messages are separated by " | ", and an empty text means that nothing may be queued.
struct CatalogueRow {
  std::string name;
  std::function<void(Tqo_MsgSender&)> send;
  std::string expected;
};

// The connection of these tests: check divisor 12, every other handshake value 0 and own character id 0,
// so that a guarded message's check byte is that of calculator (choice mod 12), whose byte is its addend
// (calculator 6 adds the divisor itself):
//   choice mod 12:  0  1  2  3  4  5  6  7  8  9  10 11
//   check byte:     11 65 1D E9 47 05 A1 D3 2B 61 B5 3B
// The choice is the builder's constant (type * 37 + sub-code * 11 + 5) mod 251 plus its chosen fields.
// The random generator is seeded so that the sequence number steps by 4, then 3, then 5: after
// RestartSequence() the next guarded message carries 4 (04 00 00 00).
class CatalogueTest : public ::testing::Test {
 protected:
  static constexpr uint32_t kFirstSequence = 4;

  void SetUp() override;
  void TearDown() override;

  // Seeds the random generator again and sets the sequence number so that the next guarded message
  // carries `next` (at least 4) and the two after it `next` + 3 and `next` + 8.
  void RestartSequence(uint32_t next = kFirstSequence);
  // Runs each row on the fixture's sender from a restarted sequence (a guarded row carries
  // `firstSequence`) and compares what it queued; a failure names the row.
  void ExpectRows(std::span<const CatalogueRow> rows, uint32_t firstSequence = kFirstSequence);
  void ExpectRows(std::initializer_list<CatalogueRow> rows, uint32_t firstSequence = kFirstSequence);
  // Every message queued since the last call, the priority queue's first (the order the link sends
  // them), each oldest first; both queues are emptied.
  std::vector<std::string> Sent();
  // The same as hex, messages separated by " | "; empty when nothing was queued.
  std::string SentHex();

  std::unique_ptr<Tqo_Commute> link_;
  Tqo_MsgSender sender_;
};

// A heads-up display that stands in as HudServices while it lives and records the ticker notices; the
// builders post theirs in the ticker's standard colour 0.
class TickerNotices : public TNullHudServices {
 public:
  TickerNotices();
  ~TickerNotices() override;
  TickerNotices(const TickerNotices&) = delete;
  TickerNotices& operator=(const TickerNotices&) = delete;

  void PostTickerNotice(const std::string& text, int32_t colour) override;

  std::vector<std::string> texts;
  // Messages waiting on the link's normal queue when each notice was posted.
  std::vector<size_t> queuedAtPost;
};

// The catalogue test fixture.
#include "support/catalogue_test.h"

#include "common/random_numbers.h"
#include "core/game_state_hooks.h"
#include "core/handshake.h"
#include "support/hex_bytes.h"

// The calculators' addends; calculator 6 adds the divisor 12 to its 149.
const uint8_t kTestCheckBytes[12] = {17, 101, 29, 233, 71, 5, 161, 211, 43, 97, 181, 59};

void CatalogueTest::SetUp() {
  Handshake = HandshakeResults{};
  Handshake.checkDivisor = 12;
  OwnRoleIdHook = nullptr;
  link_ = std::make_unique<Tqo_Commute>();
  qo_Commute = link_.get();
  RestartSequence();
}

void CatalogueTest::RestartSequence() {
  sender_.SetSequence(1000);
  RandSeed = 0;
}

void CatalogueTest::TearDown() {
  qo_Commute = nullptr;
  link_.reset();
  Handshake = HandshakeResults{};
  OwnRoleIdHook = nullptr;
}

std::vector<std::string> CatalogueTest::Sent() {
  std::vector<std::string> sent;
  SendQueues& queues = link_->Queues();
  for (const std::string& m : queues.normal) sent.push_back(ToHex(m));
  for (const std::string& m : queues.priority) sent.push_back(ToHex(m));
  queues.normal.clear();
  queues.priority.clear();
  return sent;
}

std::string CatalogueTest::SentOne() {
  std::vector<std::string> sent = Sent();
  EXPECT_EQ(sent.size(), 1u);
  return sent.empty() ? std::string() : sent.front();
}

void CatalogueTest::ExpectRows(std::span<const CatalogueRow> rows, bool restartSequence) {
  for (const CatalogueRow& row : rows) {
    if (restartSequence) RestartSequence();
    row.send(sender_);
    EXPECT_EQ(SentOne(), row.bytes) << row.name;
  }
}

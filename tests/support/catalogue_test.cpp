// The catalogue test fixture.
#include "support/catalogue_test.h"

#include "common/random_numbers.h"
#include "link/game_state_hooks.h"
#include "link/handshake.h"

namespace {

// From this seed the generator's first sequence steps are 4, 3 and 5.
constexpr uint32_t kSequenceSeed = 0x12345678;

// The row's hex written the way ToHex writes it, message by message.
std::string NormalHex(const std::string& expected) {
  // Splits the row at each '|' and formats every piece again, so a row's own hex style does not
  // matter in the comparison. An empty row skips the loop and stays empty, which is what SentHex
  // gives when nothing was queued.
  std::string hex;
  size_t start = 0;
  while (start < expected.size()) {
    size_t end = expected.find('|', start);
    if (end == std::string::npos) end = expected.size();
    if (!hex.empty()) hex += " | ";
    hex += ToHex(HexBytes(std::string_view(expected).substr(start, end - start)));
    start = end + 1;
  }
  return hex;
}

}  // namespace

void CatalogueTest::SetUp() {
  Handshake = HandshakeResults{};
  Handshake.checkDivisor = 12;
  OwnRoleIdHook = nullptr;
  link_ = std::make_unique<Tqo_Commute>();
  qo_Commute = link_.get();
  RestartSequence();
}

void CatalogueTest::TearDown() {
  // The global pointer is cleared before the link is destroyed, so it never points at a dead
  // object.
  qo_Commute = nullptr;
  link_.reset();
  Handshake = HandshakeResults{};
  OwnRoleIdHook = nullptr;
}

void CatalogueTest::RestartSequence(uint32_t next) {
  // A smaller value would wrap in the unsigned subtraction below: 3 - 4 becomes 4294967295.
  ASSERT_GE(next, kFirstSequence);
  RandSeed = kSequenceSeed;
  // The first step adds 4, so the start lies 4 below the wanted number: for 10 it is set to 6, and
  // guarded messages then carry 10, 13 and 18.
  sender_.SetSequence(next - kFirstSequence);
}

void CatalogueTest::ExpectRows(std::span<const CatalogueRow> rows, uint32_t firstSequence) {
  for (const CatalogueRow& row : rows) {
    // Restarting for each row keeps its expected bytes independent of how many guarded messages
    // earlier rows sent.
    RestartSequence(firstSequence);
    row.send(sender_);
    EXPECT_EQ(SentHex(), NormalHex(row.expected)) << row.name;
  }
}

void CatalogueTest::ExpectRows(std::initializer_list<CatalogueRow> rows, uint32_t firstSequence) {
  ExpectRows(std::span<const CatalogueRow>(rows.begin(), rows.size()), firstSequence);
}

std::vector<std::string> CatalogueTest::Sent() {
  std::vector<std::string> sent;
  for (auto* queue : {&link_->Queues().priority, &link_->Queues().normal}) {
    sent.insert(sent.end(), queue->begin(), queue->end());
    queue->clear();
  }
  return sent;
}

std::string CatalogueTest::SentHex() {
  std::string hex;
  for (const std::string& message : Sent()) {
    if (!hex.empty()) hex += " | ";
    hex += ToHex(message);
  }
  return hex;
}

TickerNotices::TickerNotices() {
  HudServices = this;
}

TickerNotices::~TickerNotices() {
  // Another display may have taken the place since; only this object's own registration is
  // withdrawn.
  if (HudServices == this) HudServices = nullptr;
}

void TickerNotices::PostTickerNotice(const std::string& text, int32_t colour) {
  EXPECT_EQ(colour, 0) << "ticker notice in another colour";
  texts.push_back(text);
  // Lets a test tell whether a notice came before or after the builder queued its message.
  queuedAtPost.push_back(qo_Commute != nullptr ? qo_Commute->Queues().normal.size() : 0);
}

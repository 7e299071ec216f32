// Catching queued client messages and checking message builders row by row.
#include "support/sent_messages.h"

#include <gtest/gtest.h>

#include "core/msg_sender.h"
#include "core/server_link.h"
#include "support/hex_bytes.h"

SentMessages::SentMessages() : link_(std::make_unique<Tqo_Commute>()) {
  qo_Commute = link_.get();
}

SentMessages::~SentMessages() {
  // This body runs before link_ is destroyed, so the global never points at a freed link.
  qo_Commute = nullptr;
}

// Order across the two queues is lost: a priority message queued before a normal one still comes
// out after it.
std::vector<std::string> SentMessages::Take() {
  std::vector<std::string> messages;
  SendQueues& queues = link_->Queues();
  for (const std::string& message : queues.normal) messages.push_back(ToHex(message));
  for (const std::string& message : queues.priority) messages.push_back(ToHex(message));
  queues.normal.clear();
  queues.priority.clear();
  return messages;
}

void ExpectBuilderRows(SentMessages& sent, Tqo_MsgSender& sender, const std::vector<BuilderRow>& rows) {
  // Drops messages left from earlier calls, which would otherwise count against the first row.
  sent.Take();
  for (const BuilderRow& row : rows) {
    row.call(sender);
    // Normalise the row's spelling of the bytes so that it compares with ToHex.
    EXPECT_EQ(sent.Take(), std::vector<std::string>{ToHex(HexBytes(row.hex))}) << row.what;
  }
}

TickerNotices::TickerNotices() {
  HudServices = this;
}

TickerNotices::~TickerNotices() {
  // A display installed later stays in place when this one goes.
  if (HudServices == this) HudServices = nullptr;
}

void TickerNotices::PostTickerNotice(const std::string& text, int32_t /*colour*/) {
  texts.push_back(text);
  // Pushed together with the text, so both vectors share an index; without a link the count is 0.
  queuedAtPost.push_back(qo_Commute != nullptr ? qo_Commute->Queues().normal.size() : 0);
}

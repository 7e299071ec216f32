// Catches what client code puts out: a link made for one test with its queued messages read back in
// hex, a table runner for message builders (the call, the one message it must queue), and the notices
// posted on the ticker.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/hud_services.h"

class Tqo_Commute;
class Tqo_MsgSender;

class SentMessages {
 public:
  // Makes a link and makes it the global one (qo_Commute), so that builders queue on it.
  SentMessages();
  // Frees the link and clears qo_Commute.
  ~SentMessages();
  SentMessages(const SentMessages&) = delete;
  SentMessages& operator=(const SentMessages&) = delete;

  // The messages queued since the last call (normal queue, then priority queue), as hex; both queues
  // are emptied.
  std::vector<std::string> Take();

 private:
  std::unique_ptr<Tqo_Commute> link_;
};

// One builder call and the message it must queue, written in hex.
struct BuilderRow {
  std::string what;
  std::function<void(Tqo_MsgSender&)> call;
  std::string hex;
};

// Runs each row on the sender and expects exactly the row's message to be queued by it.
void ExpectBuilderRows(SentMessages& sent, Tqo_MsgSender& sender, const std::vector<BuilderRow>& rows);

// A heads-up display that stands in as HudServices while it lives and records the ticker notices.
class TickerNotices : public THudServices {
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

// A link for message-builder tests: it catches what builders queue, on a connection whose handshake,
// own character id and random generator are fixed, so that sequence numbers and check bytes are known.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Tqo_Commute;
class Tqo_MsgSender;

// One row of a builder table: what the test calls and the messages it must queue, as TakeHex gives them.
struct BuilderCase {
  std::string name;
  std::function<void(Tqo_MsgSender&)> call;
  std::string expectedHex;
};

class QueuedMessages {
 public:
  // Makes the link (the global one while this object lives) and runs the handshake over 11 22 33 44
  // for the character id 12345: check divisor 211, calculator 0 gives 0xDE and calculator 1 gives 0xEB.
  QueuedMessages();
  ~QueuedMessages();
  QueuedMessages(const QueuedMessages&) = delete;
  QueuedMessages& operator=(const QueuedMessages&) = delete;

  // Every message queued since the last call (priority queue first, then normal, each oldest first) as
  // hex, messages separated by " | "; empty when nothing was queued. Both queues are emptied.
  std::string TakeHex();

  // Runs every case on a fresh sender and compares what it queued; a failure names the case.
  void ExpectCases(const std::vector<BuilderCase>& cases);

  // Seeds the random generator so that the next sequence step is 4.
  static void SeedSequenceSteps();

 private:
  std::unique_ptr<Tqo_Commute> link_;
};

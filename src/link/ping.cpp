// The keep-alive pinger.
#include "link/ping.h"

#include <string>

#include "link/server_link.h"
#include "platform/clock.h"

// Keeps the link alive by polling: each Tick call queues at most one message, however late it
// comes.
TPing* Ping = nullptr;

TPing::TPing() : LastSend(GetTickCount()) {}

void TPing::Restart() {
  LastSend = GetTickCount();
}

bool TPing::Tick() {
  if (!Armed || !qo_Commute) return false;
  const uint32_t now = GetTickCount();
  // The subtraction survives counter wraparound: LastSend 0xFFFFFFF0 and now 0x10 give 32 ms.
  if (now - LastSend < kKeepAliveIntervalMs) return false;
  LastSend = now;
  qo_Commute->QueueMessage(std::string(1, '\xAA'));
  return true;
}

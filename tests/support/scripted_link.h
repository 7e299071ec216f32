// The stage controller's link brought up against a scripted server on loopback, for the tests that
// drive the real link tick by tick.
#pragma once

#include <poll.h>

#include "link/server_link.h"
#include "support/scripted_server.h"
#include "support/stage_harness.h"

// Connects the link to the server and sends a first reply that keeps nothing waiting, ticking the
// harness (at most 400 ticks) until the link is connected and out of first-reply mode; whether it is.
inline bool ConnectPastFirstReply(Tqo_Commute& link, StageHarness& h, ScriptedServer& server) {
  link.Connect("127.0.0.1", server.Port());
  server.Send(137, "\x03pad");
  for (int i = 0; i < 400 && (!link.Connected || link.FirstReplyMode()); ++i) {
    server.Poll();
    h.Tick();
    ::poll(nullptr, 0, 2);
  }
  return link.Connected && !link.FirstReplyMode();
}

// TPing, the keep-alive: once armed by the login reply, a one-byte message 0xAA every 30 s of the
// system tick count.
#pragma once

#include <cstdint>

constexpr uint32_t kKeepAliveIntervalMs = 30000;

class TPing {
 public:
  // Unarmed; the interval counts from now.
  TPing();
  // The interval starts again from now.
  void Restart();
  // When armed, a link exists and at least the interval passed since the last send (unsigned difference of
  // the tick count), queues the keep-alive on the link and returns true.
  bool Tick();

  bool Armed = false;
  uint32_t LastSend = 0;
};

// Made by the shell's module start-up, freed at its exit.
extern TPing* Ping;

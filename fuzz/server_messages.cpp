// Fuzz target of the server's door: arbitrary bytes as the server sends them go through the link's read
// entry into the real handlers (ReadServerBytes, seed_world.h), in the world stage of the seed client:
// the stage harness's fake clock, scratch resource root and recording windows under the null backend,
// logged in with the seeds' login id, put back before every input. The handlers find no services.
// Seeds: the table of tests/support/server_message_seeds.cpp, written by jichuan_server_seeds.
#include <cstdint>
#include <cstdlib>

#include "seed_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReadServerBytes(SeedWorld(), data, size);
  return 0;
}

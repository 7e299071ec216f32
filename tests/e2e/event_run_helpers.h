// What the map-event runs share: the plain object around the world entry point that fires event 0,
// reading a 32-bit value of a message the client sent, and counting a notice on the saved ticker.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "e2e/client_run_fixture.h"
#include "support/event_archive_writer.h"

// One plain object (number 0) covering the cells around (400, 300), where the own person enters the world,
// and (380, 300), where it may step to; it fires event 0.
inline void WriteEntryPointObject(const ScratchDir& share, const std::string& entry) {
  MapObjectFileFixture objects;
  objects.objects.push_back(
      {.number = 0, .cellX = 18, .cellY = 14, .objType = 0, .width = 60, .height = 40, .events = {0}});
  WritePackedArchive(share, "pic/NpcMrg3.mrg", {{entry, objects.Bytes()}});
}

// The 32-bit value at `at`, least significant byte first.
inline uint32_t EventRunLe32(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= uint32_t{static_cast<uint8_t>(bytes[at + i])} << (8 * i);
  return v;
}

// How often the saved chat shows the notice as a ticker line of colour 0.
inline int32_t TickerLinesOf(const std::string& chat, const std::string& notice) {
  const std::string line = "ticker 0 " + notice + "\n";
  int32_t count = 0;
  for (size_t at = chat.find(line); at != std::string::npos; at = chat.find(line, at + 1)) ++count;
  return count;
}

// Tqo_GameSet, the per-character settings object: so far the two machine classes that size the caches
// and the automatic re-login option; the numbered settings and the character's files join it.
#pragma once

#include <cstdint>
#include <string>

class Tqo_GameSet {
 public:
  // Setting 20: 0..3 by physical memory, set at the display's first start-up.
  uint8_t MemoryClass = 0;
  // Setting 19: 0..2 by free video memory, set each time the drawing surfaces are made.
  uint8_t VideoMemoryClass = 0;
  // Setting 85: automatic re-login (on exactly when a password is remembered).
  uint8_t AutomaticRelogin = 0;

  // Writes the character's settings file (prlfile\gn3<id>.prl) and its companions. Nothing is stored
  // yet beyond what the fields above hold in memory.
  void SaveToFile(const std::string& fileName);
};

// Made at the display's first start-up by the main window, which owns it; null before.
extern Tqo_GameSet* qo_GameSet;

// The classes of the machine: memory by physical bytes (below 51,201,024 class 0, below 81,921,024
// class 1, below 153,601,024 class 2, else 3) and video memory by free KB (above 6,300 class 2, above
// 2,400 class 1, else 0).
uint8_t MemoryClassOf(uint64_t physicalBytes);
uint8_t VideoMemoryClassOf(uint32_t freeKb);

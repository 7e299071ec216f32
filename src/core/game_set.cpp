// The per-character settings object and the machine classes.
#include "core/game_set.h"

Tqo_GameSet* qo_GameSet = nullptr;

void Tqo_GameSet::SaveToFile(const std::string& /*fileName*/) {}

uint8_t MemoryClassOf(uint64_t physicalBytes) {
  if (physicalBytes < 51201024) return 0;
  if (physicalBytes < 81921024) return 1;
  if (physicalBytes < 153601024) return 2;
  return 3;
}

uint8_t VideoMemoryClassOf(uint32_t freeKb) {
  if (freeKb > 6300) return 2;
  if (freeKb > 2400) return 1;
  return 0;
}

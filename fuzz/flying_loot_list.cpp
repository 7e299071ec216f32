// Fuzz target of the flying-loot list (server message 169/211): any body is launched and flown to the
// end; no read may pass the body, no slot beyond the manager's, no landing off its target.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "actors/view/flying_loot.h"
#include "common/timers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  TMox_GushItemMrg manager;
  FrameTick = 1000;
  // Twice, so that the second list reuses the slots of the first.
  for (int list = 0; list < 2; ++list) {
    manager.StartFromMessage(body);
    if (manager.count > TMox_GushItemMrg::kMaxInUse) std::abort();
    for (int step = 0; step < 40; ++step) {
      FrameTick += 1000;
      manager.StepAll();
    }
  }
  for (int32_t i = 0; i < manager.count; ++i) {
    const TMox_GushItem* item = manager.items[i].get();
    if (item != nullptr && item->landed && (item->x != item->targetX || item->y != item->targetY) &&
        item->distance >= 5) {
      std::abort();
    }
  }
  return 0;
}

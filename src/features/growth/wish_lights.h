// The wish lights (Tmav_WhishLightHandler): 36 lantern slots in which players hang a wish text, with
// the wisher's name and a shown flag; whether the own character has a wish hung and the slot being
// edited. One instance, made on demand; the lanterns it hangs in the scene are the world objects'.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class Tmav_WhishLightHandler {
 public:
  static constexpr int32_t kSlots = 36;
  struct TSlot {
    std::string name;  // GB text
    std::string wish;  // GB text
    bool shown = false;
  };

  // Slot 1..36; another number raises ERangeError.
  TSlot& Slot(int32_t number);

  std::array<TSlot, kSlots> Slots{};
  bool OwnWish = false;
  uint8_t EditSlot = 0;
};

// The instance while it exists; null otherwise.
extern std::unique_ptr<Tmav_WhishLightHandler> mav_WhishLightHandler;
// The instance, made when missing.
Tmav_WhishLightHandler& WishLightHandler();
// Releases the handler's lanterns (through the growth services) and frees it; nothing while none exists.
void FreeWishLightHandler();

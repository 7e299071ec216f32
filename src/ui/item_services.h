// What the widgets need of the character, inventory and item subsystem: the shared item description
// pop-up (Tqo_ItemInfoForm).
#pragma once

#include <cstdint>

class TItemServices {
 public:
  virtual ~TItemServices() = default;
  // Fills and shows the shared item description at the screen point; a price of -1 shows none.
  virtual void ShowItemTooltip(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/, int32_t /*x*/,
                               int32_t /*y*/, int32_t /*price*/) {}
  // Hides it (its SetVisible with false).
  virtual void HideItemTooltip() {}
};

// Set by the item subsystem once the shared item description exists; null before.
extern TItemServices* ItemServices;

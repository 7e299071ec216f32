// What the window toolkit needs of the character, inventory and items subsystem: the inventory window
// and the item table.
#pragma once

#include <cstdint>

class Tqo_GrBasic;

class TItemServices {
 public:
  virtual ~TItemServices() = default;
  // The inventory window (Tqo_ItemForm); null while not made.
  virtual Tqo_GrBasic* ItemForm() { return nullptr; }
  // The grade byte of the item's definition in the item table; 0 for unknown items.
  virtual uint8_t ItemGrade(uint16_t /*item*/) { return 0; }
};

// Set once the item table and the inventory window exist; null before.
extern TItemServices* ItemServices;

// The storage bag window's world as the running client has it: the own character's load, carried
// slots and storage-used flag, and the window created, registered and opened with the server's list.
#pragma once

#include <cstdint>
#include <string_view>

#include "items/storage_bag_form.h"

class TStorageBagLiveWorld : public TStorageBagWorld {
 public:
  int32_t CurrentLoad() override;
  int32_t MaxLoad() override;
  int32_t CountCarriedSlots(bool skipBagFive) override;
  void SetStorageBagNotEmpty(bool flag) override;
};

// A new storage bag window of the mode (1 store, 2 withdraw) over the live world, registered with the
// window manager and opened with the contents; an earlier one is closed first. Nothing without a window
// manager.
void OpenStorageBagWindow(int32_t mode, std::string_view contents);

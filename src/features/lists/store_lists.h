// The item stores of the storage lists: the safe-box withdrawal entries and the storage-box entries (each
// entry as the server listed it, with the item's name), the entry a list choice picked and the amount
// typed for it, and the logistics centre's chosen row and pending grant. The handlers of the store
// messages fill them, the list choices read them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One stored item: item id, attribute word, slot byte, count and the item's name (at most 20
// characters).
struct TStoreEntry {
  uint16_t item = 0;
  uint16_t word = 0;
  uint8_t slot = 0;
  uint16_t count = 0;
  std::string name;
};

struct TStoreLists {
  static constexpr size_t kSafeBoxEntries = 5000;
  static constexpr size_t kStorageBoxEntries = 100;
  // The safe-box withdrawal entries in the server's order (entries of count 0 included); the entry
  // (from 1, 0 none) the last choice picked and the amount typed for it.
  std::vector<TStoreEntry> SafeBox;
  int32_t SafeBoxEntry = 0;
  int32_t SafeBoxAmount = 0;
  // The storage-box entries in ascending item order; the entry (from 1, 0 none) picked and its amount.
  std::vector<TStoreEntry> StorageBox;
  int32_t StorageBoxEntry = 0;
  int32_t StorageBoxAmount = 0;
  // The logistics lists: the row (from 1, 0 none) of the last deposit or withdrawal choice, and the
  // grant request waiting for its answer (1 grant, 2 revoke, 0 none).
  int32_t ChosenStoreLine = 0;
  uint8_t PendingGrantMode = 0;
};

// The one store of the storage lists.
extern TStoreLists StoreLists;

// The pack the current Q-pet carries, as the pet bank window (four pages of 25 slots) and the pet
// errand window (three pages of 34 slots) show it, with the load of the bank pages and the requests
// that wait for the server's reply. The pet messages of family 183 change it; both pet windows read it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A slot of the pack: 15 bytes, of which the item (0 = empty), its second value and its grade are used
// here; the rest belongs to the windows.
struct TPetPackSlot {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  std::array<uint8_t, 10> rest{};
};

// An item as the pet messages carry it: item id, second value, grade.
struct TPetPackItem {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
};

struct TPetPackState {
  static constexpr int32_t kBankPages = 4;
  static constexpr int32_t kBankSlots = 25;
  static constexpr int32_t kErrandPages = 3;
  static constexpr int32_t kErrandSlots = 34;

  std::array<std::array<TPetPackSlot, kBankSlots>, kBankPages> bankPages{};
  std::array<std::array<TPetPackSlot, kErrandSlots>, kErrandPages> errandPages{};
  int32_t load = 0;         // the weight of the items in the bank pages
  int32_t errandValue = 0;  // cleared with the pack
  std::vector<TPetPackItem> errandItems;
  // The item records (5 bytes each) of the last put, take and errand requests, which the message
  // builders remember (link/pet_request_hooks.h): kept from the request to its reply.
  std::string putList;
  std::string takeList;
  std::string errandList;
};

// The one pack of the own current pet.
extern TPetPackState PetPack;

// Both page sets, the load and the errand value emptied (the whole pack follows).
void ClearPetPackPages(TPetPackState& pack);
// Everything emptied, the saved requests and the errand item list too (the pet was abandoned).
void ClearPetPack(TPetPackState& pack);
// Slots are searched slot index first and page second: slot 0 of every page, then slot 1 of every
// page, and so on. Put: into the first empty slot of the errand pages and into the first empty slot of
// the bank pages (a full set is passed over); true when the bank pages took it.
bool PutInPetPack(TPetPackState& pack, const TPetPackItem& item);
// Take: the first slot of each set holding exactly the item, second value and grade is emptied; true
// when the bank pages held it.
bool TakeFromPetPack(TPetPackState& pack, const TPetPackItem& item);
// Regrade: the first slot of each set holding the item and second value takes the new grade.
void RegradePetPackItem(TPetPackState& pack, const TPetPackItem& item);

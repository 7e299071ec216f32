// Fixed game facts consulted by several parts of the client: treasure books and their manuals, the
// manuals that cannot be exchanged, the sect table, headquarters equipment and server groups.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The manual a treasure book is composed from; 0 when the id is no treasure book.
uint16_t ManualOfTreasureBook(uint16_t itemId);
// True for the manuals that cannot be had by exchanging fragments.
bool IsUnexchangeableManual(uint16_t itemId);

// The sect table: entry k (1..17) has the code SectCodes[k - 1].
constexpr int32_t kSectCount = 17;
extern const std::array<uint8_t, kSectCount> SectCodes;
// The entry number 1..17 of the first entry with the code; 0 for code 0 or a code not in the table.
int32_t SectIndexOfCode(int32_t code);
// The sect's name (GB2312); an empty text for code 0 or a code not in the table.
const std::string& SectNameById(int32_t code);

// 1 for servers 1..100, 2 for 101..200, 3 for 201..300, 4 for 301..400, else 0.
int32_t ServerGroupOfServerId(int32_t serverId);
// True for 1..9.
inline bool IsEquipSlotNumber(int32_t number) {
  return number >= 1 && number <= 9;
}
// The same 16 bits as an unsigned number.
inline uint16_t WordOf(int16_t value) {
  return static_cast<uint16_t>(value);
}

// Headquarters equipment: rows 1..19 of item-id lists, one per faction headquarters.
constexpr int32_t kHeadquartersRows = 19;
struct HeadquartersEquipmentRow {
  int32_t count = 0;
  std::vector<int32_t> itemIds;
};
// Appends the id to the row's list; a row outside 1..19 raises ERangeError.
void AddHeadquartersEquipment(int32_t row, int32_t itemId);
// The row's list; a row outside 1..19 raises ERangeError.
const HeadquartersEquipmentRow& HeadquartersEquipmentOfRow(int32_t row);

// Module start-up: fills the headquarters-equipment table (rows 1..16). Running it again starts the
// table afresh.
void StartCommonData();

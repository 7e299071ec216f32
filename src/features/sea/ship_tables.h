// The two ship data tables of the sea voyage: the ship parts of "dat\ShipItem.dat" (ShipItemRecord, read
// by the ship manager, the ship control window, the layout editor and the shipyard menu through the one
// loader here) and the NPC ships known to the client in "dat\SerShip.Dat" (ServerShipRecord).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "common/short_string.h"

#pragma pack(push, 1)
// One ship part: 54 bytes.
struct ShipItemRecord {
  struct Material {
    uint16_t itemId;  // 0: none
    uint8_t count;
    uint8_t unused;
  };
  struct Skill {
    uint8_t number;  // 0: none
    uint8_t level;
  };
  uint8_t code;  // the part id; its tens digit is the part class
  ShortString<20> name;
  uint8_t durability;  // durability the part adds
  uint8_t unused1;
  Material materials[5];
  Skill skills[3];
  int8_t propulsion;  // effect on propulsion, signed
  uint8_t slotClass;  // the kind of layout slot the part fits
  uint8_t capacity;
  uint8_t unused2;
};
static_assert(sizeof(ShipItemRecord) == 54);
static_assert(offsetof(ShipItemRecord, durability) == 22);
static_assert(offsetof(ShipItemRecord, materials) == 24);
static_assert(offsetof(ShipItemRecord, skills) == 44);
static_assert(offsetof(ShipItemRecord, propulsion) == 50);
static_assert(offsetof(ShipItemRecord, capacity) == 52);

// One NPC ship known to the client: 31 bytes.
struct ServerShipRecord {
  int32_t id;
  ShortString<22> name;
  uint16_t homeX;
  uint16_t homeY;
};
static_assert(sizeof(ServerShipRecord) == 31);
static_assert(offsetof(ServerShipRecord, homeX) == 27);
#pragma pack(pop)

// The part records of a ShipItem.dat image: an int32 count, then 54-byte records. The count is clamped to
// the records the bytes hold ((size - 4) div 54); a negative count or a file shorter than the count reads
// nothing more.
std::vector<ShipItemRecord> ReadShipItems(std::span<const uint8_t> bytes);
// The part table of the resource root's "dat\ShipItem.dat"; empty when the file is missing.
std::vector<ShipItemRecord> LoadShipItems();
// The index of the last record with the code (the ship manager's lookup), or of the first one (the
// control window's and the shipyard menu's lookup); -1 when none.
int32_t FindShipItem(std::span<const ShipItemRecord> items, uint8_t code);
int32_t FindFirstShipItem(std::span<const ShipItemRecord> items, uint8_t code);

// The NPC ship table: always 500 rows, zero-filled beyond the file's records.
struct ServerShipTable {
  static constexpr int32_t kRows = 500;
  std::array<ServerShipRecord, kRows> rows{};
  int32_t count = 0;  // records the file held (at most kRows)
};
// The records of a SerShip.Dat image (31-byte records, no header): the first 500 are kept.
ServerShipTable ReadServerShips(std::span<const uint8_t> bytes);
// The table of the resource root's "dat\SerShip.Dat"; empty when the file is missing.
ServerShipTable LoadServerShips();
// The first row (of all 500, counted or not) whose id matches; -1 when none. Id 0 matches an empty row.
int32_t FindServerShip(const ServerShipTable& table, int32_t id);

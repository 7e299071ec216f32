// Writers of the ship data files: "dat\ShipItem.dat" (an int32 count and 54-byte part records) and
// "dat\SerShip.Dat" (31-byte NPC ship records, no header), shared by tests, fuzz seeds and the e2e runs.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/mrg_writer.h"
#include "support/role_fixtures.h"

struct ShipItemFixture {
  uint8_t code = 0;
  std::string name;  // GB text
  uint8_t durability = 0;
  int8_t propulsion = 0;
  uint8_t slotClass = 0;
  uint8_t capacity = 0;
  // Materials (item id, count) and skills (number, level) the part asks for; 0 ids and numbers are none.
  std::vector<std::pair<uint16_t, uint8_t>> materials = {};
  std::vector<std::pair<uint8_t, uint8_t>> skills = {};
};

struct ServerShipFixture {
  int32_t id = 0;
  std::string name;  // GB text
  uint16_t homeX = 0;
  uint16_t homeY = 0;
};

// The file bytes; `count` overrides the header's count when not -1.
std::string ShipItemFileBytes(const std::vector<ShipItemFixture>& items, int32_t count = -1);
std::string ServerShipFileBytes(const std::vector<ServerShipFixture>& ships);

// The usual small tables: a mast 12, a gun 20, a repair 50, a class-6 record 61, a hull 30 and the mast
// code 12 a second time (durabilities 10, 20, 50, 61, 30, 15); two NPC ships.
std::vector<ShipItemFixture> SampleShipItems();
std::vector<ServerShipFixture> SampleServerShips();

// Writes both sample files below a resource root (with its trailing '/').
void WriteSampleShipFiles(const std::string& root);

// The ship figures for "role\NPC.mrg": the classes' 20601..20606, the damaged 20607..20609 and the wrecks
// 41094 and 41095, anchored ("s") and sailing ("w"), each a solid frame of its size group around the
// ship's point in a colour of its own (4 frames per direction).
std::vector<MrgFixtureEntry> ShipFigureEntries();
// The same figures, each ship drawn by `draw` in its box and colour.
std::vector<MrgFixtureEntry> ShipFigureEntries(const FigureDrawer& draw);

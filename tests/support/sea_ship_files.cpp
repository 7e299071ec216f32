// Writers of the ship data files.
#include "support/sea_ship_files.h"

#include <cstring>

#include "common/format.h"
#include "features/sea/ship_tables.h"
#include "support/role_fixtures.h"
#include "support/test_dirs.h"

// Writes ship data files by filling the program's own record structs and appending their raw
// bytes, so the files follow any change to those structs. Item files begin with a 32-bit count,
// while server ship files are records only. A count of -1 means the real number of items; another
// value is written as given, so a count of 3 over two items makes a header that disagrees with its
// records. Sample data and solid-colour figure entries complete the set.
std::string ShipItemFileBytes(const std::vector<ShipItemFixture>& items, int32_t count) {
  const int32_t header = count == -1 ? static_cast<int32_t>(items.size()) : count;
  std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
  for (const ShipItemFixture& item : items) {
    // Value-initialised so that slots not filled below, such as unused materials, hold no leftover
    // memory.
    ShipItemRecord record{};
    record.code = item.code;
    record.name.assign(item.name);
    record.durability = item.durability;
    record.propulsion = item.propulsion;
    record.slotClass = item.slotClass;
    record.capacity = item.capacity;
    // The record takes five materials at most; further ones are dropped. The same holds for skills
    // beyond three.
    for (size_t k = 0; k < item.materials.size() && k < 5; ++k)
      record.materials[k] = {item.materials[k].first, item.materials[k].second, 0};
    for (size_t k = 0; k < item.skills.size() && k < 3; ++k)
      record.skills[k] = {item.skills[k].first, item.skills[k].second};
    bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
  }
  return bytes;
}

std::string ServerShipFileBytes(const std::vector<ServerShipFixture>& ships) {
  std::string bytes;
  for (const ServerShipFixture& ship : ships) {
    // There is no header, so the number of ships follows only from the file's length.
    ServerShipRecord record{};
    record.id = ship.id;
    record.name.assign(ship.name);
    record.homeX = ship.homeX;
    record.homeY = ship.homeY;
    bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
  }
  return bytes;
}

std::vector<ShipItemFixture> SampleShipItems() {
  // Code 12 appears twice, with another name and other values the second time, so the sample also
  // covers a repeated code.
  return {
      {12, GB("桅杆"), 10, 5, 1, 0}, {20, GB("火炮"), 20, -2, 2, 1}, {50, GB("修补"), 50, 0, 5, 3},
      {61, GB("巨舰"), 61, 1, 6, 0}, {30, GB("船身"), 30, 0, 3, 4},  {12, GB("新桅杆"), 15, 6, 1, 0},
  };
}

std::vector<ServerShipFixture> SampleServerShips() {
  // The second ship lies 100 pixels from the right and bottom edges of a 12800 by 9600 map.
  return {{100000013, GB("海盗船"), 3000, 2000}, {100000026, GB("巡逻船"), 12700, 9500}};
}

void WriteSampleShipFiles(const std::string& root) {
  ScratchDir dir(root);
  dir.Write("dat/ShipItem.dat", ShipItemFileBytes(SampleShipItems()));
  // The capital D in the extension matters on file systems that tell case apart.
  dir.Write("dat/SerShip.Dat", ServerShipFileBytes(SampleServerShips()));
}

std::vector<MrgFixtureEntry> ShipFigureEntries() {
  return ShipFigureEntries([](uint16_t width, uint16_t height, uint16_t colour) {
    return MakeSolidFigurePart(4, width, height, colour).Bytes();
  });
}

std::vector<MrgFixtureEntry> ShipFigureEntries(const FigureDrawer& draw) {
  struct ShipLook {
    int32_t figure;
    uint16_t width, height, colour;
  };
  // Small, middle and large hulls in browns and greys; the damaged ones darker, the wrecks grey.
  static constexpr ShipLook kLooks[] = {
      {20601, 200, 110, 0xA3C8}, {20602, 200, 110, 0x9346}, {20603, 220, 150, 0x8AC4},
      {20604, 220, 150, 0x7A84}, {20605, 270, 190, 0x6A42}, {20606, 270, 190, 0x5A02},
      {20607, 270, 190, 0x4941}, {20608, 220, 150, 0x4141}, {20609, 200, 110, 0x3901},
      {41094, 270, 80, 0x4208},  {41095, 200, 60, 0x4208},
  };
  std::vector<MrgFixtureEntry> entries;
  for (const ShipLook& look : kLooks) {
    // Drawn once per look, because both actions below share the same frames.
    const std::string frames = draw(look.width, look.height, look.colour);
    // Eleven looks with two actions give 22 entries; figure 20601 becomes "20601s.cp" and
    // "20601w.cp" under "role", joined by a single backslash.
    for (const char* action : {"s", "w"})
      entries.push_back({"role\\" + std::to_string(look.figure) + action + ".cp", frames});
  }
  return entries;
}

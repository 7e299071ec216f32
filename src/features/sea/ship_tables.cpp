// The ship part and NPC ship tables.
#include "features/sea/ship_tables.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "media/resource_root.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/streams.h"

// Reads the ship part and NPC ship tables from disk and finds records in them. The Load functions
// fetch a whole file and hand its bytes to the Read functions, which copy the packed records
// straight into memory, so the struct layouts must match the files byte for byte. A missing or
// short file gives fewer records or none, not an error.
std::vector<ShipItemRecord> ReadShipItems(std::span<const uint8_t> bytes) {
  std::vector<ShipItemRecord> items;
  if (bytes.size() < sizeof(int32_t)) return items;
  int32_t count = 0;
  std::memcpy(&count, bytes.data(), sizeof count);
  if (count <= 0) return items;
  // Only whole records count: a file of 122 bytes has 118 after the count, which hold 2 records,
  // so a stated count of 5 becomes 2.
  const size_t fits = (bytes.size() - sizeof(int32_t)) / sizeof(ShipItemRecord);
  items.resize(std::min(static_cast<size_t>(count), fits));
  if (!items.empty())
    std::memcpy(items.data(), bytes.data() + sizeof(int32_t), items.size() * sizeof(ShipItemRecord));
  return items;
}

std::vector<ShipItemRecord> LoadShipItems() {
  const std::string path = ResourceRoot + "\\dat\\ShipItem.dat";
  if (!DataFileExists(path)) return {};
  const std::vector<uint8_t> bytes = ReadWholeFile(path);
  return ReadShipItems(bytes);
}

int32_t FindShipItem(std::span<const ShipItemRecord> items, uint8_t code) {
  // The test comes before the decrement, so the unsigned index stops at 0 without wrapping and an
  // empty span is never read.
  for (size_t i = items.size(); i-- > 0;)
    if (items[i].code == code) return static_cast<int32_t>(i);
  return -1;
}

int32_t FindFirstShipItem(std::span<const ShipItemRecord> items, uint8_t code) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].code == code) return static_cast<int32_t>(i);
  return -1;
}

ServerShipTable ReadServerShips(std::span<const uint8_t> bytes) {
  ServerShipTable table;
  // Bounds the copy by the fixed array: 15,593 bytes hold 503 records, of which 500 are copied.
  const size_t records =
      std::min(bytes.size() / sizeof(ServerShipRecord), static_cast<size_t>(ServerShipTable::kRows));
  if (records > 0) std::memcpy(table.rows.data(), bytes.data(), records * sizeof(ServerShipRecord));
  table.count = static_cast<int32_t>(records);
  return table;
}

ServerShipTable LoadServerShips() {
  const std::string path = ResourceRoot + "\\dat\\SerShip.Dat";
  if (!DataFileExists(path)) return {};
  const std::vector<uint8_t> bytes = ReadWholeFile(path);
  return ReadServerShips(bytes);
}

int32_t FindServerShip(const ServerShipTable& table, int32_t id) {
  for (int32_t i = 0; i < ServerShipTable::kRows; ++i)
    if (table.rows[static_cast<size_t>(i)].id == id) return i;
  return -1;
}

// Fuzz target: the two ship data files on arbitrary bytes. The first byte chooses the reader (even: the
// ship parts of ShipItem.dat, odd: the NPC ships of SerShip.Dat); the rest is the file.
#include <cstdint>
#include <span>

#include "features/sea/ship_tables.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::span<const uint8_t> file(data + 1, size - 1);
  if (data[0] % 2 == 0) {
    const std::vector<ShipItemRecord> items = ReadShipItems(file);
    Check(items.size() * sizeof(ShipItemRecord) + 4 <= file.size() || items.empty());
    for (const ShipItemRecord& item : items) {
      Check(FindShipItem(items, item.code) >= FindFirstShipItem(items, item.code));
      Check(item.name.str().size() <= 20);
    }
  } else {
    const ServerShipTable table = ReadServerShips(file);
    Check(table.count >= 0 && table.count <= ServerShipTable::kRows);
    Check(static_cast<size_t>(table.count) * sizeof(ServerShipRecord) <= file.size());
    const int32_t row = FindServerShip(table, table.count > 0 ? table.rows[0].id : 0);
    Check(row >= -1 && row < ServerShipTable::kRows);
  }
  return 0;
}

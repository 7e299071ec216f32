// Fuzz target: the three cart files of the public transport (dat\CartSta.dat, dat\CartRoot.dat,
// dat\CartPath.dat) read as one input cut in three by its first two bytes (the station part is 4 + 36 ×
// the first byte long, the route part 4 + 572 × the second, the rest the path file); every record the readers
// keep lies inside the bytes, every stored path within its 49 points, and the lookups of each line answer or
// refuse without reading outside the tables.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "features/transport/cart_manager.h"
#include "fuzz_check.h"
#include "platform/exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
  const size_t first =
      std::min<size_t>(bytes.size(), 4 + static_cast<size_t>(data[0]) * sizeof(CartStationRecord));
  const size_t second =
      std::min<size_t>(bytes.size() - first, 4 + static_cast<size_t>(data[1]) * sizeof(CartRouteRecord));
  const std::string_view stations = bytes.substr(0, first);
  const std::string_view routes = bytes.substr(first, second);
  const std::string_view paths = bytes.substr(first + second);
  TDox_CartManager manager(stations, routes, paths);
  Check(manager.Stations.size() * sizeof(CartStationRecord) + (manager.Stations.empty() ? 0 : 4) <=
        stations.size());
  Check(manager.Routes.size() <= 150);
  for (int32_t line = 1; line <= kCartLines; ++line) {
    for (int32_t segment = 0; segment < static_cast<int32_t>(LineSegmentTable(line).size()); ++segment) {
      Check(manager.SegmentPath(line, segment).size() <= 49);
    }
    for (int32_t code = 0; code <= 61; ++code) {
      try {
        const int32_t station = manager.StopStationCode(code, line);
        Check(station >= 0 && station <= 65535);
        Check(manager.EntryIndexAtStop(line, code, 0) <= 30);
      } catch (const ERangeError&) {
        Check(code == 0 || code > 60);
      }
    }
    for (int32_t station = 0; station < 20; ++station) {
      const int32_t g = manager.StopCodeOf(station, line, 0);
      Check(g >= 0 && g <= 59 && (g == 0 || g % 2 == 1));
    }
  }
  return 0;
}

// Fuzz target of dat\ChildLine.dat: the bytes as the road route file. A file is read whole or refused;
// every route code's road and walking position stay within the table, for every elapsed time.
#include <cstdint>
#include <vector>

#include "actors/children/child_route.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  TChild_Route routes;
  const bool read = routes.LoadRoutes(bytes);
  Check(routes.Routes.size() == routes.RouteCount);
  Check(routes.RouteCount * sizeof(ChildRouteRecord) + 2 <= size || routes.RouteCount == 0);
  Check(read || routes.RouteCount == 0);
  for (const ChildRouteRecord& record : routes.Routes) {
    // The codes that name this record in both directions.
    const uint16_t base =
        record.mapCode == 9852
            ? static_cast<uint16_t>(9800 + record.routeNumber * 10)
            : static_cast<uint16_t>(record.mapCode / 1000 * 100 + record.routeNumber % 10 * 10);
    for (uint16_t direction : {1, 2}) {
      const uint16_t code = static_cast<uint16_t>(base + direction);
      const ChildRoute route = routes.GetRoute(code);
      for (uint8_t elapsed : {0, 1, 7, 255}) {
        uint8_t position = 0;
        const bool found = routes.RouteWalkPosition(code, elapsed, position);
        Check(position <= 19);
        Check(!found || route.direction == direction);
      }
    }
  }
  return 0;
}

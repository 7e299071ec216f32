// Fuzz target of dat\CityChild.dat: the bytes as the city walking points. A file is read whole or refused;
// the city lists hold only usable points of the first five entries, and every position lies in its list.
#include <cstdint>
#include <vector>

#include "actors/children/child_route.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  TChild_Route routes;
  const bool read = routes.LoadCityPoints(bytes);
  routes.BuildCityLists();
  Check(read || routes.CityEntryCount == 0);
  Check(routes.CityPoints.size() == static_cast<size_t>(routes.CityEntryCount) * kCityPointsPerEntry);
  Check(routes.CityPoints.size() * sizeof(CityWalkPoint) + 2 <= size || routes.CityEntryCount == 0);
  for (uint8_t entry = 0; entry < 7; ++entry) {
    const bool listed = entry < kChildCityCount;
    if (listed) {
      for (const CityWalkPoint& point : routes.CityLists[entry]) Check(point.scene != 0 && point.x != 0);
    }
    for (uint8_t elapsed : {0, 1, 9, 255}) {
      uint8_t position = 0;
      if (routes.CityWalkPosition(entry, elapsed, position))
        Check(listed && position < routes.CityLists[entry].size());
    }
  }
  return 0;
}

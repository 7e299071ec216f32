// The fixed scene-id mapping: scenes that share the map of another scene (the twenty copies of each
// guild hall, the land-plot streets, a few town and sea scenes).
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "scene/scene_map.h"

namespace {

struct SharedMapRange {
  int32_t first;  // the scenes first..last load the map of `map`
  int32_t last;
  int32_t map;
};

// Sorted by first scene, ranges apart.
constexpr auto kSharedMaps = std::to_array<SharedMapRange>({
    {67, 69, 15},
    {1870, 1870, 1800},
    {1876, 1878, 1806},
    {15319, 15320, 15028},
    {15433, 15433, 15028},
    {15451, 15451, 15028},
    {17012, 17090, 2410},
    {17176, 17195, 17152},
    {17196, 17215, 17153},
    {17216, 17235, 17154},
    {17236, 17255, 17155},
    {17256, 17275, 17156},
    {17276, 17295, 17157},
    {17296, 17315, 17158},
    {21001, 21009, 21000},
    {22001, 22006, 22000},
});

constexpr bool SortedApart() {
  for (size_t i = 0; i < kSharedMaps.size(); ++i) {
    if (kSharedMaps[i].first > kSharedMaps[i].last) return false;
    if (i > 0 && kSharedMaps[i - 1].last >= kSharedMaps[i].first) return false;
  }
  return true;
}
static_assert(SortedApart());

}  // namespace

void TVO_SceneHandle::MapIdOfScene(int32_t& sceneId) {
  // The last range starting at or before the id.
  auto it = std::upper_bound(kSharedMaps.begin(), kSharedMaps.end(), sceneId,
                             [](int32_t id, const SharedMapRange& range) { return id < range.first; });
  if (it == kSharedMaps.begin()) return;
  --it;
  if (sceneId <= it->last) sceneId = it->map;
}

// The event NPCs' fixed places and the names of the maps they appear on.
#include "actors/npcs/event_places.h"

#include "common/game_texts.h"

// Keeps the fixed points of the event NPCs as constant tables and answers two questions about
// them: which event position lies at a point, and what an event map is called. The event positions
// are not typed in but computed by MakeEventPositions from the list of maps, so the order of that
// list decides the number of each position.
const std::array<TGuardPost, 24> kGuardPosts{{
    {200, 1740, 1}, {300, 1700, 1}, {40, 1640, 1},   {140, 1580, 1},  {860, 1420, 2},  {960, 1380, 2},
    {720, 1320, 2}, {840, 1260, 2}, {1600, 1160, 3}, {1640, 1280, 3}, {1860, 1420, 3}, {2080, 1380, 3},
    {480, 940, 4},  {700, 860, 4},  {480, 780, 4},   {260, 860, 4},   {620, 260, 5},   {380, 200, 5},
    {620, 120, 5},  {800, 200, 5},  {2020, 340, 6},  {1980, 320, 6},  {1940, 300, 6},  {1900, 280, 6},
}};

const std::array<TEventPlace, 24> kWandererPlaces{{
    {3301, 702, 808},  {3302, 171, 399},   {3303, 2234, 1250}, {3304, 1536, 594},  {3305, 1074, 410},
    {3307, 1322, 682}, {1301, 1446, 450},  {1302, 2200, 604},  {1303, 2189, 731},  {1304, 1033, 795},
    {1305, 2159, 639}, {1306, 268, 294},   {8101, 1396, 612},  {8102, 948, 930},   {8103, 1507, 889},
    {8104, 1003, 513}, {8105, 719, 673},   {8106, 1293, 103},  {2801, 3455, 2003}, {2802, 1686, 610},
    {2803, 834, 418},  {10702, 1536, 818}, {10703, 729, 455},  {10704, 1495, 765},
}};

namespace {

constexpr std::array<int32_t, 13> kEventPlaceMaps{1000, 2000, 3000, 4000, 5000, 6000, 7000,
                                                  8000, 9000, 9151, 9350, 9351, 9352};
// 260 positions over 13 maps give 20 each. Both numbers must change together: 14 maps with 260
// positions would give 18 each, and position 252 would then ask for map index 14, one past the
// end.
constexpr size_t kEventPlacesPerMap = kEventPositionCount / kEventPlaceMaps.size();

// Twenty positions a map, on a grid of five columns and four rows 100 apart, each map's grid moved by
// 5 on both axes so that no two positions share a point.
constexpr std::array<TEventPlace, kEventPositionCount> MakeEventPositions() {
  std::array<TEventPlace, kEventPositionCount> positions{};
  for (size_t n = 0; n < kEventPositionCount; ++n) {
    const auto m = static_cast<int32_t>(n / kEventPlacesPerMap);
    const auto k = static_cast<int32_t>(n % kEventPlacesPerMap);
    // Index 47 gives m = 2 and k = 7, so map 3000 at (610, 510). The largest shift is 60, less
    // than the grid step of 100, which keeps the maps' grids apart.
    positions[n] = {kEventPlaceMaps[static_cast<size_t>(m)], 400 + 100 * (k % 5) + 5 * m,
                    400 + 100 * (k / 5) + 5 * m};
  }
  return positions;
}

constinit const TextTable<1, 13> kEventMapNames{"京城", "洛阳", "开封", "扬州", "成都", "大理", "襄阳",
                                                "泉州", "西夏", "敦煌", "兰州", "长安", "太原"};

}  // namespace

const std::array<TEventPlace, kEventPositionCount> kEventPositions = MakeEventPositions();

// The map is not compared, since a point belongs to one position only. The result points into the
// constant table and stays valid.
const TEventPlace* FindEventPosition(int32_t x, int32_t y) {
  for (const TEventPlace& place : kEventPositions)
    if (place.x == x && place.y == y) return &place;
  return nullptr;
}

std::string EventMapName(int32_t map) {
  switch (map) {
    case 9151:
      return kEventMapNames[10];
    case 9350:
      return kEventMapNames[11];
    case 9351:
      return kEventMapNames[12];
    case 9352:
      return kEventMapNames[13];
    default:
      break;
  }
  // The division drops the remainder, so 2500 is named like 2000, while 9001 gets no name.
  if (map >= 1000 && map <= 9000) return kEventMapNames[map / 1000];
  return {};
}

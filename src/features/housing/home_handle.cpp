// The home handle's single instance, the house scene numbers of the plots, the plot places and
// positions, and the place names of the villages and towns.
#include "features/housing/home_handle.h"

#include <algorithm>

#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/errors.h"
#include "common/game_texts.h"
#include "services/organisation_services.h"

namespace {

constexpr int32_t kVillageSceneBase = 2077000;  // 100 x 21000 - 2077000 = 23000, the first village house
constexpr int32_t kTownSceneBase = 2176000;     // 100 x 22000 - 2176000 = 24000, the first town house
constexpr int32_t kPositionDx = 25;
constexpr int32_t kPositionDy = -218;

// The position table's index of a plot: town plots first, then village plots; -1 for none.
int32_t PlotPositionIndex(uint16_t map, uint8_t plot) {
  if (IsTownMap(map) && plot >= 1 && plot <= Tmav_homeHandle::kTownPlots) return plot - 1;
  if (IsVillageMap(map) && plot >= 1 && plot <= Tmav_homeHandle::kVillagePlots)
    return Tmav_homeHandle::kTownPlots + plot - 1;
  return -1;
}

}  // namespace

Tmav_homeHandle& HomeHandle() {
  static Tmav_homeHandle handle;
  return handle;
}

uint16_t Tmav_homeHandle::HouseSceneOfPlot(uint16_t map, uint8_t plot) {
  const int32_t p = plot >= 1 && plot <= kVillagePlots ? plot : 1;
  int32_t first = 2 * p - 1;
  if (map >= 21000 && map <= 21999) first += 100 * map - kVillageSceneBase;
  if (map >= 22000 && map <= 22999) first += 100 * map - kTownSceneBase;
  return RangeChecked<uint16_t>(first);
}

void Tmav_homeHandle::FillPlotPlaces() {
  for (Rmav_EmptySpace& house : houses) {
    for (const TPlotPlace& entry : plotPlaces) {
      if (entry.map == house.map && entry.plot == house.plot) {
        house.places = entry.places;
        break;
      }
    }
  }
}

void Tmav_homeHandle::FillPlotPositions() {
  for (Rmav_EmptySpace& house : houses) {
    const int32_t index = PlotPositionIndex(house.map, house.plot);
    if (index < 0 || static_cast<size_t>(index) >= plotPositions.size()) continue;
    const TPlotPoint& point = plotPositions[static_cast<size_t>(index)];
    house.positions = {point.x + kPositionDx, point.y + kPositionDy};
  }
}

// The ten villages (maps 21000-21009) and the seven towns (22000-22006), in map order.
constinit const TextTable<0, 10> kVillageNames{"青石村", "柳溪村", "桃源村", "白云村", "杏花村",
                                               "落霞村", "松风村", "清泉村", "枫林村", "竹影村"};
constinit const TextTable<0, 7> kTownNames{"临水镇",   "望江镇", "金沙镇", "丰乐小镇",
                                           "云溪小镇", "安平镇", "长宁镇"};

std::string PlaceNameOfMap(int32_t map) {
  if (IsVillageMap(map)) return kVillageNames[map - 21000];
  if (IsTownMap(map)) return kTownNames[map - 22000];
  return {};
}

bool Tmav_homeHandle::LocateHouseMap(int32_t floorMap) {
  if (floorMap < 0) return false;
  const int32_t kind = (floorMap % 20000) / 1000;
  if (kind != 3 && kind != 4) return false;
  currentMap = static_cast<uint16_t>((kind == 3 ? 21000 : 22000) + (floorMap % 1000) / 100);
  currentPlot = static_cast<uint8_t>((floorMap % 100 + 1) / 2);
  return true;
}

bool Tmav_homeHandle::OwnPlotsFull() const {
  return std::count_if(ownHouses.begin(), ownHouses.end(),
                       [](const Rmav_EmptySpace& house) { return house.plot != 0; }) >= 3;
}

int32_t Tmav_homeHandle::OwnId() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->Id() : 0;
}

void Tmav_homeHandle::OpenHouseStyleList() {
  if (OrganisationServices != nullptr)
    OrganisationServices->OpenHousePurchase(ClickedPlaceIndex, static_cast<uint16_t>(ClickedPlotNo));
}

// Message 188's land plots and house registry of villages and towns: the full land list of a scene
// (sub-code 16), one plot's change (34) and the own houses (31). The home handle keeps the lists; the
// scene shows each plot's house, door and signboard as elements whose values follow the plot's state.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "features/housing/home_handle.h"
#include "features/housing/house_furniture.h"
#include "handlers/body_reader.h"
#include "handlers/second_level_rows.h"
#include "scene/scene_ctrl.h"
#include "scene/scene_map.h"
#include "services/housing_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"

namespace {

constexpr size_t kMostLandRecords = 255;
constexpr int32_t kVillageElements = 100;
constexpr int32_t kTownElements = 87;
constexpr int32_t kOwnPicture = 2;     // the element keeps its own picture
constexpr int32_t kHidden = 5;         // the element is hidden
constexpr int32_t kNoStyle = 3000000;  // a plot without a house: every house and door value hides

// The elements that keep their own picture when a full list arrives; every other one starts hidden.
constexpr std::array<uint8_t, 31> kVillageShown = {2,  5,  9,  10, 16, 23, 24, 39, 41, 42, 43,
                                                   44, 47, 53, 59, 60, 61, 63, 68, 70, 74, 76,
                                                   79, 80, 82, 93, 95, 96, 97, 98, 99};
constexpr std::array<uint8_t, 21> kTownShown = {5,  14, 19, 21, 23, 25, 28, 30, 33, 44, 55,
                                                56, 60, 63, 72, 78, 80, 81, 83, 85, 86};

// The house, door and signboard elements of each plot (plots 1-23 at 0-22; towns have 22 plots).
struct TPlotElements {
  uint8_t house, door, sign;
};
constexpr std::array<TPlotElements, 23> kVillagePlotElements = {{
    {0, 3, 8},    {1, 4, 6},    {7, 11, 12},  {13, 14, 19}, {20, 21, 27}, {33, 34, 37},
    {25, 26, 22}, {32, 35, 31}, {50, 51, 49}, {57, 58, 56}, {64, 66, 62}, {67, 69, 65},
    {72, 73, 71}, {77, 78, 75}, {84, 87, 81}, {89, 94, 88}, {85, 86, 83}, {91, 92, 90},
    {17, 18, 15}, {29, 30, 28}, {38, 40, 36}, {45, 48, 46}, {54, 55, 52},
}};
constexpr std::array<TPlotElements, 22> kTownPlotElements = {{
    {0, 3, 6},    {7, 10, 13},  {12, 18, 20}, {22, 24, 26}, {27, 29, 32}, {35, 36, 38},
    {41, 43, 47}, {31, 37, 34}, {39, 42, 40}, {48, 51, 46}, {71, 76, 79}, {77, 82, 84},
    {1, 4, 2},    {8, 11, 9},   {15, 17, 16}, {45, 49, 50}, {52, 54, 53}, {57, 59, 58},
    {61, 64, 62}, {67, 70, 69}, {65, 68, 66}, {73, 75, 74},
}};

// A land record of the body. The registry keeps the ids as the bytes give them; the scene, which keeps
// them unsigned, refuses a negative id (`checked`).
LandRecord ReadLandRecord(TBodyReader& reader, bool checked) {
  LandRecord record;
  const int32_t owner = reader.Named("owner").Long();
  const int32_t tenant = reader.Named("tenant").Long();
  if (checked && (owner < 0 || tenant < 0)) throw ERangeError();
  record.owner = static_cast<uint32_t>(owner);
  record.tenant = static_cast<uint32_t>(tenant);
  record.plot = reader.Named("plot").Byte();
  record.style = reader.Named("style").Byte();
  record.firstDoor = reader.Named("first door").Byte();
  record.secondDoor = reader.Named("second door").Byte();
  record.signboard = reader.Named("signboard").Byte();
  const std::string name = reader.Named("house name").Bytes(LandRecord::kNameRoom + 1);
  record.name = name.substr(1, std::min<size_t>(static_cast<uint8_t>(name[0]), LandRecord::kNameRoom));
  return record;
}

// A house record's fields that come from a land record (the name whole).
void TakeLandRecord(Rmav_EmptySpace& house, uint16_t map, const LandRecord& record) {
  house.map = map;
  house.owner = record.owner;
  house.tenant = record.tenant;
  house.plot = record.plot;
  house.style = record.style;
  const uint16_t first = Tmav_homeHandle::HouseSceneOfPlot(map, record.plot);
  house.scenes = {first, RangeChecked<uint16_t>(first + 1)};
  house.firstDoor = record.firstDoor;
  house.secondDoor = record.secondDoor;
  house.signboard = record.signboard;
  house.name = record.name;
}

Rmav_EmptySpace HouseOfLandRecord(uint16_t map, const LandRecord& record) {
  Rmav_EmptySpace house;
  TakeLandRecord(house, map, record);
  return house;
}

void FillPlotPlacesAndPositions(Tmav_homeHandle& home) {
  home.FillPlotPlaces();
  home.FillPlotPositions();
}

uint8_t LandSceneMode() {
  return qo_SceneCtrl != nullptr ? qo_SceneCtrl->SceneMode : 0;
}

// The elements of the plot of a village or town map with their values; false for a plot outside the
// table or a map that is neither.
bool PlotElementsOf(uint16_t map, const LandRecord& record, TPlotElements& elements,
                    std::array<int32_t, 3>& values) {
  const int32_t s = record.style != 0 ? record.style : kNoStyle;
  const bool doorClosed = record.firstDoor == 2;
  const int32_t sign = record.signboard != 0 ? 21030 + record.signboard : kHidden;
  const uint8_t plot = record.plot;
  if (IsVillageMap(map) && plot >= 1 && plot <= kVillagePlotElements.size()) {
    elements = kVillagePlotElements[plot - 1u];
    const int32_t house = plot <= 2 ? 2100200 : (plot == 3 || plot == 23 ? 2100300 : 2100000);
    values = {house + s, doorClosed ? 2100600 + s : kHidden, sign};
    return true;
  }
  if (IsTownMap(map) && plot >= 1 && plot <= kTownPlotElements.size()) {
    elements = kTownPlotElements[plot - 1u];
    if (plot == 13) {
      values = {record.style != 0 ? 2200806 : 5200806, doorClosed ? 2200606 : 5200606, sign};
    } else {
      const int32_t house = plot == 1 || plot == 15 || plot == 20 ? 2200689 : 2199989;
      values = {house + s, doorClosed ? 2200589 + s : kHidden, sign};
    }
    return true;
  }
  return false;
}

// The plot's three element values written; an array too short for them raises ERangeError.
void SetPlotElementValues(std::vector<int32_t>& values, uint16_t map, const LandRecord& record) {
  TPlotElements elements{};
  std::array<int32_t, 3> plotValues{};
  if (!PlotElementsOf(map, record, elements, plotValues)) return;
  const std::array<uint8_t, 3> at = {elements.house, elements.door, elements.sign};
  for (size_t i = 0; i < at.size(); ++i) {
    if (at[i] >= values.size()) throw ERangeError();
    values[at[i]] = plotValues[i];
  }
}

// The element values of a full list of a village or town: every element hidden but the listed ones.
std::vector<int32_t> InitialElementValues(bool village) {
  std::vector<int32_t> values(village ? kVillageElements : kTownElements, kHidden);
  if (village) {
    for (uint8_t element : kVillageShown) values[element] = kOwnPicture;
  } else {
    for (uint8_t element : kTownShown) values[element] = kOwnPicture;
  }
  return values;
}

// Sub-code 16: the registry step (land list and house list) and the scene step (scene land list and, on
// the scene map, the plot elements), each reading the body on its own.
void FullLandList(THandlerContext& ctx, TBodyReader& body) {
  const std::string_view rest = body.RestView();
  Tmav_homeHandle& home = HomeHandle();
  {
    TBodyReader reader(rest);
    const uint16_t map = reader.Named("map").Word();
    const size_t n = reader.Remaining() / LandRecord::kBytes;
    if (n > kMostLandRecords) throw ERangeError();
    // The whole list is read before the registry changes; a plot the map does not have is dropped.
    std::vector<LandRecord> records(n);
    for (LandRecord& record : records) record = ReadLandRecord(reader, false);
    home.landList = records;
    home.houses.clear();
    for (const LandRecord& record : records)
      if (IsPlotOfMap(map, record.plot)) home.houses.push_back(HouseOfLandRecord(map, record));
    FillPlotPlacesAndPositions(home);
  }
  TBodyReader reader(rest);
  const uint16_t map = reader.Named("map").Word();
  const size_t n = reader.Remaining() / LandRecord::kBytes;
  home.sceneLandList.resize(n);
  if (LandSceneMode() != smSceneMap) return;
  std::vector<int32_t>& values = ctx.stage.PlotElementValues;
  if (IsVillageMap(map) || IsTownMap(map)) values = InitialElementValues(IsVillageMap(map));
  for (size_t i = 0; i < n; ++i) {
    home.sceneLandList[i] = ReadLandRecord(reader, true);
    SetPlotElementValues(values, map, home.sceneLandList[i]);
  }
  if (VO_SceneHandle != nullptr)
    VO_SceneHandle->ApplyElementStates(values, static_cast<int32_t>(values.size()) - 1);
}

// Sub-code 34, registry update: the land list becomes the one record, and the house list follows it. A
// plot the map does not have changes nothing; an owner-0 entry never creates a record (it would stand
// for a sold plot nobody owns and block the purchase question).
void UpdateHouseRegistry(uint16_t map, const LandRecord& record) {
  Tmav_homeHandle& home = HomeHandle();
  if (!IsPlotOfMap(map, record.plot)) return;
  home.landList.assign(1, record);
  std::vector<Rmav_EmptySpace>& houses = home.houses;
  const auto ofPlot = [&](const Rmav_EmptySpace& house) { return house.plot == record.plot; };
  const bool found = std::any_of(houses.begin(), houses.end(), ofPlot);
  if (record.owner != 0 && !found) {
    houses.push_back(HouseOfLandRecord(map, record));
  } else if (record.owner != 0) {
    for (Rmav_EmptySpace& house : houses) {
      if (ofPlot(house)) TakeLandRecord(house, map, record);
    }
  } else if (found) {
    houses.erase(std::find_if(houses.begin(), houses.end(), ofPlot));
  }
  FillPlotPlacesAndPositions(home);
}

// Sub-code 34, scene update: on the scene map the plot's elements change and every element is applied
// again; inside the plot's house the drawer's door follows the second door.
void UpdatePlotScene(THandlerContext& ctx, uint16_t map, TBodyReader& reader) {
  const LandRecord record = ReadLandRecord(reader, true);
  const uint8_t mode = LandSceneMode();
  if (mode == smSceneMap && (IsVillageMap(map) || IsTownMap(map))) {
    std::vector<int32_t>& values = ctx.stage.PlotElementValues;
    SetPlotElementValues(values, map, record);
    const int32_t last = (IsVillageMap(map) ? kVillageElements : kTownElements) - 1;
    if (VO_SceneHandle != nullptr) VO_SceneHandle->UpdateElementStates(values, last);
  } else if (mode == smHouse) {
    const Tqo_Man* own = OwnPersonOrNull();
    const int32_t ownMap = own != nullptr ? own->SceneId : 0;
    if (record.plot == (ownMap % 100 + 1) / 2) HouseDrawer().door = record.secondDoor;
  }
}

void OnePlot(THandlerContext& ctx, TBodyReader& body) {
  const std::string_view rest = body.RestView();
  {
    TBodyReader reader(rest);
    const uint16_t map = reader.Named("map").Word();
    UpdateHouseRegistry(map, ReadLandRecord(reader, false));
  }
  TBodyReader reader(rest);
  const uint16_t map = reader.Named("map").Word();
  UpdatePlotScene(ctx, map, reader);
}

// Sub-code 31: the six own houses, and the land-and-house command window when the player asked for it.
void OwnHouses(TBodyReader& reader) {
  Tmav_homeHandle& home = HomeHandle();
  home.ownHouses.fill(Rmav_EmptySpace{});
  size_t i = 0;
  ReadRecordsUntilEmpty(reader, [&](TBodyReader& r) {
    const uint16_t map = r.Named("own house map").Word();
    const uint8_t plot = r.Named("own house plot").Byte();
    const uint8_t style = r.Named("own house style").Byte();
    // A seventh own plot is a range error that ends the message: no window follows.
    if (i >= home.ownHouses.size()) throw ERangeError();
    Rmav_EmptySpace& house = home.ownHouses[i++];
    house.map = map;
    house.plot = plot;
    const uint16_t first = Tmav_homeHandle::HouseSceneOfPlot(map, plot);
    house.scenes = {first, RangeChecked<uint16_t>(first + 1)};
    house.style = style;
  });
  home.commandMode = Tmav_homeHandle::kOwnHousesMode;
  const auto listed = std::count_if(home.ownHouses.begin(), home.ownHouses.end(),
                                    [](const Rmav_EmptySpace& h) { return h.plot != 0; });
  const auto styled = std::count_if(home.ownHouses.begin(), home.ownHouses.end(),
                                    [](const Rmav_EmptySpace& h) { return h.style != 0; });
  THousingServices* windows = HousingServices;
  if (windows != nullptr) {
    windows->MakePickUpWindow();
    windows->SetPickUpCounts(static_cast<int32_t>(listed), static_cast<int32_t>(styled));
  }
  if (styled == 0) {
    if (home.houseCommandAsked) {
      if (windows != nullptr) windows->ClearHouseCommandFlag();
      PostTicker(GB("目前你没有任何房子 无法使用此指令"));
      home.houseCommandAsked = false;
    }
    if (windows != nullptr) windows->FreePickUpWindow();
  } else if (home.houseCommandAsked) {
    if (windows != nullptr) {
      windows->RegisterPickUpWindow();
      windows->ShowPickUpWindow();
    }
    home.houseCommandAsked = false;
  }
}

constexpr TSubCodeRow kEstateLandRows[] = {
    {16, "FullLandList", 1, AfterSubCode<FullLandList>},
    {31, "OwnHouses", 1, AfterSubCode<OwnHouses>},
    {34, "OnePlot", 1, AfterSubCode<OnePlot>},
};

}  // namespace

std::span<const TSubCodeRow> EstateLandRows() {
  return kEstateLandRows;
}

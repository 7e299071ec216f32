// The home handle's single instance, the house floor numbers of the plots, the label and signboard
// positions, the land-map click, the house exit and the land-map labels.
#include "features/housing/home_handle.h"

#include <algorithm>

#include "actors/directories/player_manager.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/logs.h"
#include "features/housing/house_plot_tables.h"
#include "link/msg_sender.h"
#include "services/actor_services.h"
#include "services/housing_services.h"
#include "services/organisation_services.h"
#include "services/ticker.h"

namespace {

// Keeps the client's picture of the land plots and turns clicks, floor numbers and pointer
// positions into actions, exits and labels. Plots, land maps and house floors are tied by
// arithmetic that HouseSceneOfPlot applies and LocateHouseMap inverts. A land-map click is first
// stored in the Clicked fields, then matched against `houses`, and that match decides between
// buying, refusing and the command window. Dialogs get their mode through fields of the handle, so
// the mode is set before the window is shown.
constexpr int32_t kVillageSceneBase = 2077000;  // 100 x 21000 - 2077000 = 23000, the first village house
constexpr int32_t kTownSceneBase = 2176000;     // 100 x 22000 - 2176000 = 24000, the first town house
constexpr int32_t kPositionDx = 25;
constexpr int32_t kPositionDy = -218;
constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kYellow = 0xFFE0;

// The house anchor of a plot: town plots are anchors 1..22, village plots 23..45; null for a plot
// outside its place's plots.
const TPlotGeometry* DirectoryPlotGeometry(bool town, int32_t plot) {
  return town ? TownPlotGeometry(plot) : VillagePlotGeometry(plot);
}

}  // namespace

// The instance is built on the first call and shared by all callers, so its state outlasts any
// window that reads it.
Tmav_homeHandle& HomeHandle() {
  static Tmav_homeHandle handle;
  return handle;
}

// Each plot owns two consecutive numbers and each map a block of 100. Map 21003, plot 5: 2 * 5 - 1
// = 9, plus 2100300 - 2077000 = 23300, gives 23309, with 23310 as the second floor. The sum is
// made in 32 bits and checked only when narrowed.
uint16_t Tmav_homeHandle::HouseSceneOfPlot(uint16_t map, uint8_t plot) {
  const int32_t p = plot >= 1 && plot <= kVillagePlots ? plot : 1;
  int32_t first = 2 * p - 1;
  if (map >= 21000 && map <= 21999) first += 100 * map - kVillageSceneBase;
  if (map >= 22000 && map <= 22999) first += 100 * map - kTownSceneBase;
  return RangeChecked<uint16_t>(first);
}

void Tmav_homeHandle::FillPlotPlaces() {
  for (Rmav_EmptySpace& house : houses) {
    const Rmav_EmptySpace* row = LandPlotTable(PlaceIndexOf(house.map, house.plot));
    if (row != nullptr) house.places = {row->clickArea.Left, row->clickArea.Top};
  }
}

void Tmav_homeHandle::FillPlotPositions() {
  for (Rmav_EmptySpace& house : houses) {
    // Positions come from the house anchor, not from the click area used for places: an anchor at
    // (1000, 800) puts the signboard at (1025, 582).
    const TPlotGeometry* geometry = DirectoryPlotGeometry(house.map >= 22000, house.plot);
    if (geometry == nullptr) continue;
    house.positions = {geometry->anchorX + kPositionDx, geometry->anchorY + kPositionDy};
  }
}

// Inverse of HouseSceneOfPlot. For 23309 the kind is 3, the hundreds digit 3 gives map 21003, and
// (9 + 1) / 2 gives plot 5; 23310 gives (10 + 1) / 2, also 5, by integer division.
bool Tmav_homeHandle::LocateHouseMap(int32_t floorMap) {
  if (floorMap < 0) return false;
  const int32_t kind = (floorMap % 20000) / 1000;
  if (kind != 3 && kind != 4) return false;
  currentMap = static_cast<uint16_t>((kind == 3 ? 21000 : 22000) + (floorMap % 1000) / 100);
  currentPlot = static_cast<uint8_t>((floorMap % 100 + 1) / 2);
  return true;
}

bool Tmav_homeHandle::PrepareHouseExit(int32_t floorMap) {
  // The odd test comes first so that an even floor returns before LocateHouseMap can overwrite
  // currentMap and currentPlot.
  if (floorMap % 2 != 1 || !LocateHouseMap(floorMap)) return false;
  // LocateHouseMap yields only 21xxx or 22xxx here, so an even thousands number means a town.
  const bool town = (currentMap / 1000) % 2 == 0;
  const TPlotGeometry* geometry = DirectoryPlotGeometry(town, currentPlot);
  if (geometry == nullptr) throw ERangeError();
  uint8_t kind = 0;
  for (const Rmav_EmptySpace& house : houses) {
    if (house.map == currentMap && house.plot == currentPlot) {
      kind = house.style;
      break;
    }
  }
  // Kind 0 means an unlisted plot or one without a house; the layout class and facing then keep
  // their earlier values, while the exit point is still set below.
  if (kind != 0) {
    HouseLayoutClass = HouseLayoutClassOfKind(kind);
    HouseFacing = HouseFacingOfKind(kind);
  }
  HouseExitX = geometry->anchorX;
  HouseExitY = geometry->anchorY;
  return true;
}

// The output arguments are written only on success. A range error is logged and turned into false,
// but currentMap and currentPlot have already moved to the requested floor by then.
bool Tmav_homeHandle::HouseDoorOf(int32_t floorMap, int32_t& street, int32_t& x, int32_t& y,
                                  int32_t& facing) {
  try {
    if (!PrepareHouseExit(floorMap)) return false;
  } catch (const Exception& e) {
    WriteErrorLog(Format("house exit of scene %d: %s", floorMap, e.what()));
    return false;
  }
  street = currentMap;
  x = HouseExitX;
  y = HouseExitY;
  facing = HouseFacing;
  return true;
}

uint8_t Tmav_homeHandle::UpstairsDoorOfHouseMap(int32_t map) const {
  // Only scenes[0], the ground floor number, is compared, so passing an upstairs number finds
  // nothing and gives 0.
  for (const Rmav_EmptySpace& house : houses)
    if (house.scenes[0] == map) return house.secondDoor;
  return 0;
}

bool Tmav_homeHandle::HasHouseOnMap(int32_t map) const {
  return std::any_of(houses.begin(), houses.end(), [map](const Rmav_EmptySpace& house) {
    return house.scenes[0] == map && house.style != 0;
  });
}

bool Tmav_homeHandle::OwnPlotsFull() const {
  // A zero plot number marks a free slot of the fixed array, so the used slots are counted, not
  // the array's size.
  return std::count_if(ownHouses.begin(), ownHouses.end(),
                       [](const Rmav_EmptySpace& house) { return house.plot != 0; }) >= 3;
}

int32_t Tmav_homeHandle::OwnId() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->Id() : 0;
}

void Tmav_homeHandle::Reset() {
  ClickedPlaceIndex = 0;
  ClickedPlotNo = 0;
  ClickedOwnerId = 0;
  ClickedPlotBuilt = false;
}

bool Tmav_homeHandle::ClickLandMap(int32_t scene, int32_t x, int32_t y) {
  // The old click is cleared first because ClickedPlotNo == 0 is the test for a miss after the
  // loop.
  ClickedPlotNo = 0;
  ClickedMapId = 0;
  ClickedPlaceIndex = 0;
  for (int32_t i = 1; i <= kLandPlots; ++i) {
    const Rmav_EmptySpace* row = LandPlotTable(i);
    if (row->map != scene || !row->clickArea.Contains(x, y)) continue;
    ClickedPlaceIndex = i;
    ClickedPlotNo = row->plot;
    ClickedMapId = static_cast<int16_t>(row->map);
    PlotClickConsumed = true;
    break;
  }
  if (ClickedPlotNo == 0) return false;
  // The return value reports the hit, not the outcome: a built plot opens nothing, yet the click
  // still counts as taken.
  OpenPlotCommand();
  return true;
}

bool Tmav_homeHandle::FindClickedPlot() {
  ClickedPlotBuilt = false;
  for (const Rmav_EmptySpace& house : houses) {
    // Both map numbers are compared as int16_t because ClickedMapId is stored that way. When
    // nothing matches, ClickedOwnerId keeps its earlier value, so read it only after a true
    // result.
    if (house.plot != ClickedPlotNo || static_cast<int16_t>(house.map) != ClickedMapId) continue;
    ClickedOwnerId = static_cast<int32_t>(house.owner);
    ClickedPlotBuilt = house.style != 0;
    return true;
  }
  return false;
}

void Tmav_homeHandle::OpenPlotCommand() {
  // Only plots that have an owner record are in `houses`, so a failed lookup is the for-sale case.
  // The built test must precede the owner test, or a click on another player's house would post
  // the empty-plot refusal.
  if (!FindClickedPlot()) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendHomeCmd24();
    AskBuyPlot();
    return;
  }
  if (ClickedPlotBuilt) return;
  if (!IsOwnId(ClickedOwnerId)) {
    PostTicker(GB("此空地不属于你的"));
    return;
  }
  ShowCommandWindow(kOwnPlotMode);
}

void Tmav_homeHandle::ShowCommandWindow(uint8_t mode) {
  // The mode is stored before the window is made, and stays stored even when no housing services
  // are installed.
  commandMode = mode;
  if (HousingServices == nullptr) return;
  HousingServices->MakePickUpWindow();
  HousingServices->RegisterPickUpWindow();
  HousingServices->ShowPickUpWindow();
}

void Tmav_homeHandle::AskBuyPlot() {
  ConfirmMode = 0;
  if (HousingServices != nullptr) HousingServices->ShowHouseConfirmation();
}

void Tmav_homeHandle::OpenHouseStyleList() {
  if (OrganisationServices != nullptr)
    OrganisationServices->OpenHousePurchase(ClickedPlaceIndex, static_cast<uint16_t>(ClickedPlotNo));
}

void Tmav_homeHandle::UseFurniturePiece(int32_t slot, int32_t kind) {
  if (slot < 0 || slot >= 120) throw ERangeError();
  // Slots count from 0 but SelectedPieceNo from 1, so slot 0 becomes 1 and slot 119 becomes 120.
  // The range check above throws before any field changes.
  SelectedPieceNo = static_cast<uint8_t>(slot + 1);
  // Kinds 1 to 72 run in fours: 1 to 4 give class 1, 25 to 28 class 7, 29 to 32 class 8. After
  // them 73 and 74 share class 19, and 75, 76 and 77 give 20, 21 and 22.
  if (kind >= 1 && kind <= 72) FurnitureClass = (kind + 3) / 4;
  if (kind == 73 || kind == 74) FurnitureClass = 19;
  if (kind >= 75 && kind <= 77) FurnitureClass = kind - 55;
  // These kinds set no class, so leaving here keeps the class of an earlier piece from opening a
  // window.
  if (kind == 0 || kind > 77) return;
  if (FurnitureClass >= 1 && FurnitureClass <= 4) {
    ShowCommandWindow(kPermissionMode);
  } else if (FurnitureClass == 7 || FurnitureClass == 8 || FurnitureClass == 22) {
    InputMode = 6;
    if (HousingServices != nullptr) HousingServices->ShowHouseInput();
  }
}

std::vector<Tmav_homeHandle::TLandLabel> Tmav_homeHandle::SoldPlotLabels(int32_t viewLeft,
                                                                         int32_t viewTop) const {
  std::vector<TLandLabel> labels;
  for (const Rmav_EmptySpace& house : houses) {
    if (house.style != 0) continue;
    // Map coordinates become view coordinates by subtracting the view origin: a corner at (500,
    // 300) in a view at (400, 200) puts the text at (130, 120).
    labels.push_back({GB("此空地已售出"), house.places[0] - viewLeft + 30, house.places[1] - viewTop + 20, 18,
                      168, kWhite, false});
  }
  return labels;
}

std::vector<Tmav_homeHandle::TLandLabel> Tmav_homeHandle::SignboardLabels(int32_t viewLeft,
                                                                          int32_t viewTop) const {
  std::vector<TLandLabel> labels;
  for (const Rmav_EmptySpace& house : houses)
    labels.push_back(
        {house.name, house.positions[0] - viewLeft, house.positions[1] - viewTop, 20, 16, kYellow, false});
  return labels;
}

std::vector<Tmav_homeHandle::TLandLabel> Tmav_homeHandle::HoveredHouseLabels(int32_t viewLeft,
                                                                             int32_t viewTop) {
  std::vector<TLandLabel> labels;
  // HoverHouseMapId is matched with the ground floor number, and an unmatched door gives an empty
  // list.
  const auto it = std::find_if(houses.begin(), houses.end(), [this](const Rmav_EmptySpace& house) {
    return house.scenes[0] == HoverHouseMapId;
  });
  if (it == houses.end()) return labels;
  Rmav_EmptySpace& house = *it;
  bool known = false;
  const std::string name = PlayerNameOf(static_cast<int32_t>(house.owner), &known);
  std::string ownerLine;
  if (known) {
    // The owner text is also written back to the house record, which is why this method is not
    // const. An unknown owner gets the not-at-home text for a house and an empty text for bare
    // land.
    house.ownerLabel = name;
    ownerLine = name + (house.style != 0 ? GB("的家") : GB("的空地"));
  } else {
    house.ownerLabel = house.style != 0 ? GB("主人不在家") : std::string();
    ownerLine = house.ownerLabel;
  }
  const Rmav_EmptySpace* row = LandPlotTable(PlaceIndexOf(house.map, house.plot));
  const int32_t x = house.places[0] - viewLeft + 30;
  const int32_t y = house.places[1] - viewTop;
  if (ActorServices != nullptr && ActorServices->GmFlag())
    labels.push_back({Format("%u", house.owner), x, y - 60, 18, 220, kYellow, true});
  // Lines are stacked 30 apart: the owner id for game masters at y - 60, the owner at y - 30, the
  // address at y.
  labels.push_back({ownerLine, x, y - 30, 18, 220, kYellow, true});
  labels.push_back({row != nullptr ? row->address : std::string(), x, y, 18, 220, kYellow, true});
  return labels;
}

std::string PlaceNameOfMap(int32_t map) {
  // Table names are held as UTF-8 and converted to GB, the encoding of the label texts.
  for (const TLandPlotBlock& block : LandPlotBlocks())
    if (block.map == map) return Utf8ToGb(block.placeName);
  return {};
}

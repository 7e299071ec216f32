// The running client's housing service (THousingServices): the land and house directory, the house and
// headquarters interiors with their editors and windows, the house commerce windows and the city work
// areas. Each area defines its members in its own file (housing_live_<area>.cpp); members no area
// overrides answer the defaults.
#pragma once

#include "services/housing_services.h"

class THousingLive : public THousingServices {
 public:
  // --- directory: the land and house directory, the land-map click, the labels, the attribute window
  // (housing_live_directory.cpp)
  // --- end directory

  // --- interior: the house interior scene, its pictures and piece definitions, the drawers' shared
  // cell grid (housing_live_interior.cpp)
  // --- end interior

  // --- arrangement: the house's floor pieces, placement, walk grid, arrangement and store windows
  // (housing_live_arrangement.cpp)
  // --- end arrangement

  // --- headquarters scene: the headquarters interior, its pieces, fixed pieces and walk grid
  // (housing_live_hqscene.cpp)
  // --- end headquarters scene

  // --- headquarters windows: the arrangement windows, templates, piece use and pictures
  // (housing_live_hqwindows.cpp)
  void MakeHeadquartersWorkWindow() override;
  void HideHeadquartersWorkButtons() override;
  void SetHeadquartersPieceAmount(int32_t kind, int32_t amount) override;
  void SelectHeadquartersMapPage() override;
  bool ZoneStoreExists() override;
  void MakeZoneStore() override;
  void AddZoneStorePiece(int32_t kind, int32_t total, int32_t used) override;
  void RegisterZoneStore() override;
  void RefreshZoneStore() override;
  void OpenBoxSelectMenu() override;
  Tqo_GrBasic* TakeBoxSelectMenu() override;
  void RequestHqArrangeMode() override;
  // The members of both arrangement windows: the headquarters' answers here; the house's window answers
  // the defaults until the arrangement area's answers join these bodies.
  int32_t CataloguePage(TArrangementWindow window) override;
  uint8_t PlacementMode(TArrangementWindow window) override;
  void SetPlacementMode(TArrangementWindow window, uint8_t mode) override;
  void PickCatalogueEntry(TArrangementWindow window, int32_t entry) override;
  int32_t StorePage(TArrangementWindow window) override;
  bool ArrangementWindowExists(TArrangementWindow window) override;
  int32_t SelectedPieceKind(TArrangementWindow window) override;
  void SetSelectedPieceKind(TArrangementWindow window, int32_t kind) override;
  // --- end headquarters windows

  // --- commerce: the land and house command window, the dialogs, the offers (housing_live_commerce.cpp)
  // --- end commerce

  // --- shops: the buy stall, the house shop, the permission list, the mini-game chooser board
  // (housing_live_shops.cpp)
  // --- end shops

  // --- work: the city work areas (housing_live_work.cpp)
  // --- end work
};

// The one instance; InstallHousingServices sets HousingServices to it.
THousingLive& HousingLive();
void InstallHousingServices();

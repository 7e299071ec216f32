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
  bool HouseClickAt(TShiftState shift, int32_t mapX, int32_t mapY) override;
  void SetLandScene(bool on) override;
  int32_t SelectHouseOfCurrentMap() override;
  void SetPointedDoor(int32_t scene) override;
  bool IsHouseBuilt(int32_t scene) override;
  void ClearHoverFlag() override;
  void DiscardHouseAttributes() override;
  void DrawLandLabels(int32_t viewLeft, int32_t viewTop) override;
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
  // --- end headquarters windows

  // --- commerce: the land and house command window, the dialogs, the offers (housing_live_commerce.cpp)
  void MakePickUpWindow() override;
  void SetPickUpCounts(int32_t listed, int32_t styled) override;
  void FreePickUpWindow() override;
  void RegisterPickUpWindow() override;
  void ShowPickUpWindow() override;
  void ClearHouseCommandFlag() override;
  void ShowTradeOffer(int32_t sceneOrMap, int32_t personId, int32_t price, uint8_t plot) override;
  void ShowHouseConfirmation() override;
  void ShowHouseInput() override;
  void ShowHouseConfirmDialog() override;
  void ShowHouseInputDialog() override;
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

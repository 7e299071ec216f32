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
  void CreateHouseInterior() override;
  void FreeHouseInterior() override;
  void DrawInteriorGround(int32_t mode, int32_t viewX, int32_t viewY,
                          std::vector<TMapPiece>& pieces) override;
  void DrawInteriorPiece(int32_t mode, int32_t viewX, int32_t viewY, int32_t entry) override;
  void DrawInteriorEdit(int32_t mode, int32_t& viewX, int32_t& viewY) override;
  void SetupHouseScene(int32_t scene) override;
  void SetHouseLayoutState(int32_t state) override;
  MapCell DrawerPointToCell(int32_t mode, int32_t x, int32_t y) override;
  IntPoint DrawerCellToPoint(int32_t mode, MapCell cell) override;
  bool DrawerCellBlocked(int32_t mode, MapCell cell) override;
  IntPoint DrawerSnapPointToCell(int32_t mode, IntPoint point) override;
  bool DrawerBlockedAtPoint(int32_t mode, IntPoint point) override;
  void DrawerFreePoint(int32_t mode, int32_t& x, int32_t& y) override;
  void DrawerMapSize(int32_t mode, int32_t& width, int32_t& height) override;
  void DrawerMouseMove(int32_t mode, int32_t x, int32_t y) override;
  void MoveDrawerSelection(int32_t mode, int32_t direction) override;
  bool DragEnabled(int32_t mode) override;
  void BeginPieceDrag(int32_t mode) override;
  void EndPieceDrag(int32_t mode) override;
  bool EditorEnabled(int32_t mode) override;
  bool PieceButtonHeld(int32_t mode) override;
  bool PieceReleaseMark(int32_t mode) override;
  void ClearPieceReleaseMark(int32_t mode) override;
  // --- end interior

  // --- arrangement: the house's floor pieces, placement, walk grid, arrangement and store windows
  // (housing_live_arrangement.cpp)
  void OpenHomeWorkWindow() override;
  void RefreshHomeWorkWindow() override;
  void ClearListedPieces() override;
  void AddListedPiece(uint8_t kind, uint8_t i, uint8_t j) override;
  bool HomeStoreExists() override;
  void MakeHomeStore() override;
  void AddHomeStoreEntry(uint8_t firstKind, uint16_t total) override;
  void RegisterHomeStore() override;
  void RefreshHomeStore() override;
  int32_t CataloguePage(TArrangementWindow window) override;
  uint8_t PlacementMode(TArrangementWindow window) override;
  void SetPlacementMode(TArrangementWindow window, uint8_t mode) override;
  void PickCatalogueEntry(TArrangementWindow window, int32_t entry) override;
  int32_t StorePage(TArrangementWindow window) override;
  bool ArrangementWindowExists(TArrangementWindow window) override;
  void RightClickInEditor(int32_t mode) override;
  int32_t SelectedPieceKind(TArrangementWindow window) override;
  void SetSelectedPieceKind(TArrangementWindow window, int32_t kind) override;
  void PlacePiece(int32_t mode, MapCell cell, int32_t kind) override;
  int32_t RemovePiece(int32_t mode, MapCell cell) override;
  void RebuildHouseFloor(int32_t floorIndex) override;
  void RequestArrangement(int32_t cellNumber) override;
  // --- end arrangement

  // --- headquarters scene: the headquarters interior, its pieces, fixed pieces and walk grid
  // (housing_live_hqscene.cpp)
  // --- end headquarters scene

  // --- headquarters windows: the arrangement windows, templates, piece use and pictures
  // (housing_live_hqwindows.cpp)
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

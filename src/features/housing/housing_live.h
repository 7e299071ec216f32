// The running client's housing service (THousingServices): the land and house directory, the house and
// headquarters interiors with their editors and windows, the house commerce windows and the city work
// areas. Each area defines its members in its own file (housing_live_<area>.cpp); members no area
// overrides answer the defaults.
#pragma once

#include "services/housing_services.h"

class TLir_KDraw;

class THousingLive : public THousingServices {
 public:
  // --- directory: the land and house directory, the land-map click, the labels, the attribute window
  // (housing_live_directory.cpp)
  bool HouseClickAt(TShiftState shift, int32_t mapX, int32_t mapY) override;
  void SetLandScene(bool on) override;
  int32_t SelectHouseOfCurrentMap() override;
  void SetPointedDoor(int32_t scene) override;
  bool IsHouseBuilt(int32_t scene) override;
  std::string HousePlaceName(int32_t landMap, int32_t plot) override;
  void ClearHoverFlag() override;
  void DiscardHouseAttributes() override;
  void DrawLandLabels(int32_t viewLeft, int32_t viewTop) override;
  // The occupant's use of a placed piece and the house input dialog's mode, asked by the piece modules.
  void UseFurniturePiece(int32_t slot, int32_t kind) override;
  void SetHouseInputMode(uint8_t mode) override;
  // The buy stall's and the shop visitor's twelve item cells, 2 columns x 6 rows, 40 pixels apart.
  void MakeHouseItemCells(Tqo_GrBasic* window, int32_t left, int32_t top) override;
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
  int32_t HouseCataloguePage(TArrangementWindow window);
  uint8_t HousePlacementMode(TArrangementWindow window);
  void HouseSetPlacementMode(TArrangementWindow window, uint8_t mode);
  void HousePickCatalogueEntry(TArrangementWindow window, int32_t entry);
  int32_t HouseStorePage(TArrangementWindow window);
  bool HouseArrangementWindowExists(TArrangementWindow window);
  void RightClickInEditor(int32_t mode) override;
  int32_t HouseSelectedPieceKind(TArrangementWindow window);
  void HouseSetSelectedPieceKind(TArrangementWindow window, int32_t kind);
  void PlacePiece(int32_t mode, MapCell cell, int32_t kind) override;
  int32_t RemovePiece(int32_t mode, MapCell cell) override;
  void RebuildHouseFloor(int32_t floorIndex) override;
  void RequestArrangement(int32_t cellNumber) override;
  // --- end arrangement

  // --- headquarters scene: the headquarters interior, its pieces, fixed pieces and walk grid
  // (housing_live_hqscene.cpp)
  void LoadHeadquarters(int32_t scene) override;
  bool HeadquartersDrawerOpen() override;
  bool HeadquartersSelectionSet() override;
  int32_t HeadquartersPieceCount() override;
  THeadquartersPiece HeadquartersPieceAt(int32_t index) override;
  void LoadFloorPieces(int32_t floor) override;
  void SetPieceState(int32_t index, uint8_t state) override;
  void SetDrawerPhase(uint8_t phase) override;
  void DrawHeadquartersPiece(int32_t index, int32_t viewX, int32_t viewY, uint8_t state) override;
  void DrawHeadquartersCellMark(int32_t object, int32_t column, int32_t row, int32_t viewX,
                                int32_t viewY) override;
  std::vector<int32_t> ListPiecesAtCell(int32_t row, int32_t column) override;
  void PrepareHeadquartersFloor(int32_t group) override;
  void PutArenaPiece(uint8_t kind, uint8_t x, uint8_t y) override;
  void PutFixedPieces() override;
  void RebuildWalkGrid() override;
  void ClearHeadquartersFloor() override;
  std::vector<THqWorkingPiece> HeadquartersWorkingPieces() override;
  void ReplaceHeadquartersWorkingPieces(const std::vector<THqWorkingPiece>& pieces) override;
  void HeadquartersKindChosen(int32_t kind) override;
  void SetHeadquartersEditingArmed(bool armed) override;
  void RebuildHeadquartersEditWalkGrid() override;
  void SwitchHeadquartersGridOverlay() override;
  void UndoHeadquartersArrangeStep() override;
  void LoadHeadquartersWorkingTable() override;
  void RebuildHeadquartersFromFloor() override;
  void SetHeadquartersCabinetLocked(bool locked) override;
  // The hover label of a house piece (its group name) or of a guardian altar (its name), drawn on the
  // back surface at the map view.
  void DrawPieceLabel(const TSceneObject& module) override;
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
  // The members of both arrangement windows: the headquarters' answers here, the house's through the
  // arrangement block's House* members.
  int32_t CataloguePage(TArrangementWindow window) override;
  uint8_t PlacementMode(TArrangementWindow window) override;
  void SetPlacementMode(TArrangementWindow window, uint8_t mode) override;
  void PickCatalogueEntry(TArrangementWindow window, int32_t entry) override;
  int32_t StorePage(TArrangementWindow window) override;
  bool ArrangementWindowExists(TArrangementWindow window) override;
  int32_t SelectedPieceKind(TArrangementWindow window) override;
  void SetSelectedPieceKind(TArrangementWindow window, int32_t kind) override;
  // What the headquarters scene asks of the arrangement window: its stock and tool.
  bool HeadquartersTakeStock(int32_t baseKind) override;
  void HeadquartersReturnStock(int32_t baseKind) override;
  void HeadquartersToolCarrying() override;
  uint8_t HeadquartersEditTool() override;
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
  // --- end commerce

  // --- shops: the buy stall, the house shop, the permission list, the mini-game chooser board
  // (housing_live_shops.cpp)
  TPurchaseOrderBook* PurchaseOrderWindow() override;
  TPurchaseOrderBook* OpenPurchaseOrderWindow() override;
  void RebuildPurchaseCatalogue() override;
  void ShowPurchaseOrders() override;
  void ClosePurchaseOrderWindow() override;
  THouseShopGoods* OwnShopWindow() override;
  THouseShopGoods* OpenOwnShopWindow() override;
  void ShowOwnShopGoods() override;
  THouseShopGoods* CustomerShopWindow() override;
  THouseShopGoods* OpenCustomerShopWindow() override;
  void ShowCustomerShopGoods() override;
  void CloseCustomerShop() override;
  bool GameBoardExists() override;
  void CreateGameBoard() override;
  void FillAndShowGameBoard() override;
  void OpenPermitList() override;
  void SetPermitOrganisationMark() override;
  void AddPermitName(const std::string& name) override;
  void ShowPermitList() override;
  // --- end shops

  // --- work: the city work areas (housing_live_work.cpp)
  void CreateWorkAreas() override;
  void FreeWorkAreas() override;
  int32_t LifeSkillWorkKind() override;
  int32_t WorkSlotAt(int32_t mapX, int32_t mapY) override;
  bool WorkSlotTaken(int32_t slot) override;
  bool StartWorkAt(int32_t mapX, int32_t mapY, uint8_t uses, uint16_t valueWord, uint16_t item) override;
  int32_t DrawerWorkAreaIndex() override;
  void SetDrawerWorkAreaIndex(int32_t index) override;
  int32_t DrawerWorkAreaValue() override;
  void ClearDrawerWorkFlag() override;
  void CancelWork() override;
  void SetDrawerWorkFlag() override;
  void ClearDrawerWorkFlags() override;
  void StepWorkArea(uint16_t workItem, int32_t place, uint8_t facing) override;
  void StepWorkAreaScene() override;
  bool FarmPlot(int32_t plot, uint8_t& state, int32_t& seedItem) override;
  int32_t FindWorkAreaAt(int32_t x, int32_t y, int32_t kind, bool& flag) override;
  int32_t CurrentWorkAreaKind() override;
  void ApplyWorkResult(uint16_t item, uint8_t count, int32_t experience, uint8_t level,
                       uint8_t skillIndex) override;
  void SetWorkAreaValue(int32_t kind, int32_t index, int32_t value) override;
  void StopWork() override;
  void OccupyWorkSlot(int32_t workerId, int32_t slot, uint16_t item) override;
  void MarkWorkSlotSown(int32_t slot) override;
  void SetWorkSlotOccupied(int32_t slot, uint8_t flag) override;
  void SetFieldState(int32_t slot, uint8_t crop, uint16_t seed, uint8_t seconds) override;
  void ClearWork() override;
  // --- end work
};

// The one instance; InstallHousingServices sets HousingServices to it.
THousingLive& HousingLive();
void InstallHousingServices();
// The headquarters interior (TLir_KDraw with its picture store), prepared and freed with the house
// interior (housing_live_hqscene.cpp): within the world it is made when first needed.
void CreateHeadquartersInterior();
void FreeHeadquartersInterior();
// The scene in use (Lir_KDraw): within the world made when first needed; outside it, the one made on
// first use by the service's members, if any.
TLir_KDraw* HeadquartersInterior();

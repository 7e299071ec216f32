// The do-nothing answers of the housing services interfaces for test doubles: a double derives from its base
// here and overrides what its test needs.
#pragma once

#include "services/housing_services.h"

class TNullHousingServices : public THousingServices {
 public:
  int32_t LifeSkillWorkKind() override { return 0; }
  int32_t WorkSlotAt(int32_t /*mapX*/, int32_t /*mapY*/) override { return 0; }
  bool WorkSlotTaken(int32_t /*slot*/) override { return false; }
  bool StartWorkAt(int32_t /*mapX*/, int32_t /*mapY*/, uint8_t /*uses*/, uint16_t /*valueWord*/,
                   uint16_t /*item*/) override {
    return false;
  }
  int32_t DrawerWorkAreaIndex() override { return 0; }
  void SetDrawerWorkAreaIndex(int32_t /*index*/) override {}
  int32_t DrawerWorkAreaValue() override { return 0; }
  void ClearDrawerWorkFlag() override {}
  void CancelWork() override {}
  void DrawerMouseMove(int32_t /*mode*/, int32_t /*x*/, int32_t /*y*/) override {}
  bool DragEnabled(int32_t /*mode*/) override { return false; }
  void BeginPieceDrag(int32_t /*mode*/) override {}
  void EndPieceDrag(int32_t /*mode*/) override {}
  bool EditorEnabled(int32_t /*mode*/) override { return false; }
  void RightClickInEditor(int32_t /*mode*/) override {}
  bool HouseClickAt(TShiftState /*shift*/, int32_t /*mapX*/, int32_t /*mapY*/) override { return false; }
  void SetDrawerWorkFlag() override {}
  void ClearDrawerWorkFlags() override {}
  int32_t CataloguePage(TArrangementWindow /*window*/) override { return 0; }
  uint8_t PlacementMode(TArrangementWindow /*window*/) override { return 0; }
  void SetPlacementMode(TArrangementWindow /*window*/, uint8_t /*mode*/) override {}
  void PickCatalogueEntry(TArrangementWindow /*window*/, int32_t /*entry*/) override {}
  int32_t StorePage(TArrangementWindow /*window*/) override { return 0; }
  bool ArrangementWindowExists(TArrangementWindow /*window*/) override { return false; }
  bool HeadquartersDrawerOpen() override { return false; }
  bool HeadquartersSelectionSet() override { return false; }
  Tqo_GrBasic* TakeBoxSelectMenu() override { return nullptr; }
  void MoveDrawerSelection(int32_t /*mode*/, int32_t /*direction*/) override {}
  void SetLandScene(bool /*on*/) override {}
  void LoadHeadquarters(int32_t /*scene*/) override {}
  int32_t SelectHouseOfCurrentMap() override { return 0; }
  void RebuildHouseFloor(int32_t /*floorIndex*/) override {}
  void SetPointedDoor(int32_t /*scene*/) override {}
  bool IsHouseBuilt(int32_t /*scene*/) override { return false; }
  std::string HousePlaceName(int32_t /*landMap*/, int32_t /*plot*/) override { return {}; }
  void SetupHouseScene(int32_t /*scene*/) override {}
  void SetHouseLayoutState(int32_t /*state*/) override {}
  void ClearHoverFlag() override {}
  void StepWorkArea(uint16_t /*workItem*/, int32_t /*place*/, uint8_t /*facing*/) override {}
  void StepWorkAreaScene() override {}
  bool PieceButtonHeld(int32_t /*mode*/) override { return false; }
  bool PieceReleaseMark(int32_t /*mode*/) override { return false; }
  void ClearPieceReleaseMark(int32_t /*mode*/) override {}
  int32_t SelectedPieceKind(TArrangementWindow /*window*/) override { return 0; }
  void SetSelectedPieceKind(TArrangementWindow /*window*/, int32_t /*kind*/) override {}
  void PlacePiece(int32_t /*mode*/, MapCell /*cell*/, int32_t /*kind*/) override {}
  int32_t RemovePiece(int32_t /*mode*/, MapCell /*cell*/) override { return 0; }
  bool FarmPlot(int32_t /*plot*/, uint8_t& /*state*/, int32_t& /*seedItem*/) override { return false; }
  int32_t FindWorkAreaAt(int32_t /*x*/, int32_t /*y*/, int32_t /*kind*/, bool& /*flag*/) override {
    return 0;
  }
  void DrawerFreePoint(int32_t /*mode*/, int32_t& /*x*/, int32_t& /*y*/) override {}
  void DrawerMapSize(int32_t /*mode*/, int32_t& /*width*/, int32_t& /*height*/) override {}
  MapCell DrawerPointToCell(int32_t /*mode*/, int32_t /*x*/, int32_t /*y*/) override { return {}; }
  IntPoint DrawerCellToPoint(int32_t /*mode*/, MapCell /*cell*/) override { return {}; }
  bool DrawerCellBlocked(int32_t /*mode*/, MapCell /*cell*/) override { return true; }
  IntPoint DrawerSnapPointToCell(int32_t /*mode*/, IntPoint point) override { return point; }
  bool DrawerBlockedAtPoint(int32_t /*mode*/, IntPoint /*point*/) override { return true; }
  void PrepareHeadquartersFloor(int32_t /*group*/) override {}
  void PutArenaPiece(uint8_t /*kind*/, uint8_t /*x*/, uint8_t /*y*/) override {}
  void PutFixedPieces() override {}
  void RebuildWalkGrid() override {}
  int32_t CurrentWorkAreaKind() override { return 0; }
  void ApplyWorkResult(uint16_t /*item*/, uint8_t /*count*/, int32_t /*experience*/, uint8_t /*level*/,
                       uint8_t /*skillIndex*/) override {}
  void SetWorkAreaValue(int32_t /*kind*/, int32_t /*index*/, int32_t /*value*/) override {}
  void StopWork() override {}
  void OccupyWorkSlot(int32_t /*workerId*/, int32_t /*slot*/, uint16_t /*item*/) override {}
  void MarkWorkSlotSown(int32_t /*slot*/) override {}
  void SetWorkSlotOccupied(int32_t /*slot*/, uint8_t /*flag*/) override {}
  void SetFieldState(int32_t /*slot*/, uint8_t /*crop*/, uint16_t /*seed*/, uint8_t /*seconds*/) override {}
  void ClearWork() override {}
  void CreateWorkAreas() override {}
  void FreeWorkAreas() override {}
  void MakeHeadquartersWorkWindow() override {}
  void HideHeadquartersWorkButtons() override {}
  void SetHeadquartersPieceAmount(int32_t /*kind*/, int32_t /*amount*/) override {}
  void SelectHeadquartersMapPage() override {}
  bool ZoneStoreExists() override { return false; }
  void MakeZoneStore() override {}
  void AddZoneStorePiece(int32_t /*kind*/, int32_t /*a*/, int32_t /*b*/) override {}
  void RegisterZoneStore() override {}
  void RefreshZoneStore() override {}
  void ClearHeadquartersFloor() override {}
  void OpenBoxSelectMenu() override {}
  void RequestHqArrangeMode() override {}
  std::vector<THqWorkingPiece> HeadquartersWorkingPieces() override { return {}; }
  void ReplaceHeadquartersWorkingPieces(const std::vector<THqWorkingPiece>& /*pieces*/) override {}
  void HeadquartersKindChosen(int32_t /*kind*/) override {}
  void SetHeadquartersEditingArmed(bool /*armed*/) override {}
  void RebuildHeadquartersEditWalkGrid() override {}
  void SwitchHeadquartersGridOverlay() override {}
  void UndoHeadquartersArrangeStep() override {}
  void LoadHeadquartersWorkingTable() override {}
  void RebuildHeadquartersFromFloor() override {}
  void SetHeadquartersCabinetLocked(bool /*locked*/) override {}
  int32_t HeadquartersPieceCount() override { return 0; }
  THeadquartersPiece HeadquartersPieceAt(int32_t /*index*/) override { return {}; }
  void LoadFloorPieces(int32_t /*floor*/) override {}
  void SetPieceState(int32_t /*index*/, uint8_t /*state*/) override {}
  void SetDrawerPhase(uint8_t /*phase*/) override {}
  void DrawHeadquartersPiece(int32_t /*index*/, int32_t /*viewX*/, int32_t /*viewY*/,
                             uint8_t /*state*/) override {}
  void DrawHeadquartersCellMark(int32_t /*object*/, int32_t /*column*/, int32_t /*row*/, int32_t /*viewX*/,
                                int32_t /*viewY*/) override {}
  std::vector<int32_t> ListPiecesAtCell(int32_t /*row*/, int32_t /*column*/) override { return {}; }
  bool HeadquartersTakeStock(int32_t /*baseKind*/) override { return false; }
  void HeadquartersReturnStock(int32_t /*baseKind*/) override {}
  void HeadquartersToolCarrying() override {}
  uint8_t HeadquartersEditTool() override { return 0; }
  void ShowTradeOffer(int32_t /*sceneOrMap*/, int32_t /*personId*/, int32_t /*price*/,
                      uint8_t /*plot*/) override {}
  void DiscardHouseAttributes() override {}
  TPurchaseOrderBook* PurchaseOrderWindow() override { return nullptr; }
  TPurchaseOrderBook* OpenPurchaseOrderWindow() override { return nullptr; }
  void RebuildPurchaseCatalogue() override {}
  void ShowPurchaseOrders() override {}
  THouseShopGoods* OwnShopWindow() override { return nullptr; }
  THouseShopGoods* OpenOwnShopWindow() override { return nullptr; }
  void ShowOwnShopGoods() override {}
  THouseShopGoods* CustomerShopWindow() override { return nullptr; }
  THouseShopGoods* OpenCustomerShopWindow() override { return nullptr; }
  void ShowCustomerShopGoods() override {}
  void CloseCustomerShop() override {}
  bool GameBoardExists() override { return false; }
  void CreateGameBoard() override {}
  void FillAndShowGameBoard() override {}
  void OpenHomeWorkWindow() override {}
  void RefreshHomeWorkWindow() override {}
  void ClearListedPieces() override {}
  void AddListedPiece(uint8_t /*kind*/, uint8_t /*x*/, uint8_t /*y*/) override {}
  bool HomeStoreExists() override { return false; }
  void MakeHomeStore() override {}
  void AddHomeStoreEntry(uint8_t /*group*/, uint16_t /*count*/) override {}
  void RegisterHomeStore() override {}
  void RefreshHomeStore() override {}
  void OpenPermitList() override {}
  void SetPermitOrganisationMark() override {}
  void AddPermitName(const std::string& /*name*/) override {}
  void ShowPermitList() override {}
  void MakePickUpWindow() override {}
  void SetPickUpCounts(int32_t /*listed*/, int32_t /*styled*/) override {}
  void FreePickUpWindow() override {}
  void RegisterPickUpWindow() override {}
  void ShowPickUpWindow() override {}
  void ClearHouseCommandFlag() override {}
  void ShowHouseConfirmation() override {}
  void ShowHouseInput() override {}
  void DrawLandLabels(int32_t /*viewLeft*/, int32_t /*viewTop*/) override {}
  void RequestArrangement(int32_t /*group*/) override {}
  void MakeHouseItemCells(Tqo_GrBasic* /*window*/, int32_t /*left*/, int32_t /*top*/) override {}
  void ClosePurchaseOrderWindow() override {}
  void CreateHouseInterior() override {}
  void FreeHouseInterior() override {}
  void DrawInteriorGround(int32_t /*mode*/, int32_t /*viewX*/, int32_t /*viewY*/,
                          std::vector<TMapPiece>& /*pieces*/) override {}
  void DrawInteriorPiece(int32_t /*mode*/, int32_t /*viewX*/, int32_t /*viewY*/, int32_t /*entry*/) override {
  }
  void DrawInteriorEdit(int32_t /*mode*/, int32_t& /*viewX*/, int32_t& /*viewY*/) override {}
  void DrawPieceLabel(const TSceneObject& /*module*/) override {}
  void UseFurniturePiece(int32_t /*slot*/, int32_t /*kind*/) override {}
  void SetHouseInputMode(uint8_t /*mode*/) override {}
};

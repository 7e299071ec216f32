// Housing and guild buildings' service (THousingServices) with the arrangement windows and headquarters
// pieces; the housing feature fills HousingServices at start-up (features/housing/housing_live.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "media/grid_geometry.h"
#include "services/events.h"

class Tqo_GrBasic;
struct TPurchaseOrderBook;
struct THouseShopGoods;
struct TMapPiece;
class TSceneObject;

// The two arrangement windows and their store windows: the headquarters' (TLir_ZoneWorkForm,
// TLir_ZoneStoreForm) and the house's (TZEB_HomeWorkForm, TZEB_HomeStoreForm).
enum class TArrangementWindow { Headquarters, House };

// One piece of a headquarters floor as a siege battle reads it: its kind (an NPC number; 0 empty),
// serial, state byte (2 destroyed, 3 and 4 damage stages), anchor (the largest row and column it
// covers), shape byte and size in rows and columns.
struct THeadquartersPiece {
  uint16_t Kind = 0;
  uint16_t Serial = 0;
  uint8_t State = 0;
  uint16_t AnchorRow = 0, AnchorColumn = 0;
  uint8_t Shape = 0;
  int32_t Rows = 0, Columns = 0;
};

// One slot of the headquarters working table as the arrangement window reads and writes it: kind (0
// empty) and cell.
struct THqWorkingPiece {
  int32_t Kind = 0;
  int32_t I = 0;
  int32_t J = 0;
  bool operator==(const THqWorkingPiece&) const = default;
};

// Housing and guild buildings: the scene drawer's life-skill work (TLir_Draw, TLir_Work), the
// headquarters and house drawers (TLir_KDraw, TZEB_KDraw) with their editors, and the house handler
// (Tmav_homeHandle). `mode` is the scene mode of the drawer (6 or 7 headquarters, 8 or 9 house).
class THousingServices {
 public:
  virtual ~THousingServices() = default;
  virtual int32_t LifeSkillWorkKind() = 0;  // 1..4
  // The work areas (TLir_Work): the own character's work slot (1..20) at a map point (0: none), whether
  // a slot is taken, and the work request at a map point with the item aimed (false: refused); the
  // scene drawer's current work-area index and value.
  virtual int32_t WorkSlotAt(int32_t /*mapX*/, int32_t /*mapY*/) = 0;
  virtual bool WorkSlotTaken(int32_t /*slot*/) = 0;
  virtual bool StartWorkAt(int32_t /*mapX*/, int32_t /*mapY*/, uint8_t /*uses*/, uint16_t /*valueWord*/,
                           uint16_t /*item*/) = 0;
  virtual int32_t DrawerWorkAreaIndex() = 0;
  virtual void SetDrawerWorkAreaIndex(int32_t /*index*/) = 0;
  virtual int32_t DrawerWorkAreaValue() = 0;
  virtual void ClearDrawerWorkFlag() = 0;
  virtual void CancelWork() = 0;
  virtual void DrawerMouseMove(int32_t /*mode*/, int32_t /*x*/, int32_t /*y*/) = 0;
  virtual bool DragEnabled(int32_t /*mode*/) = 0;
  virtual void BeginPieceDrag(int32_t /*mode*/) = 0;
  // The drag ends: drag flag 0, released flag 1.
  virtual void EndPieceDrag(int32_t /*mode*/) = 0;
  virtual bool EditorEnabled(int32_t /*mode*/) = 0;
  virtual void RightClickInEditor(int32_t /*mode*/) = 0;
  // A click in a house scene; true when the house handler consumed it (its flag is then cleared).
  virtual bool HouseClickAt(TShiftState /*shift*/, int32_t /*mapX*/, int32_t /*mapY*/) = 0;
  virtual void SetDrawerWorkFlag() = 0;
  // Both work flags of the scene drawer.
  virtual void ClearDrawerWorkFlags() = 0;
  // The arrangement windows: catalogue page, placement mode, and the catalogue entry whose piece kind is
  // to be placed (the house's entries lie below 22).
  virtual int32_t CataloguePage(TArrangementWindow /*window*/) = 0;
  virtual uint8_t PlacementMode(TArrangementWindow /*window*/) = 0;
  virtual void SetPlacementMode(TArrangementWindow /*window*/, uint8_t /*mode*/) = 0;
  virtual void PickCatalogueEntry(TArrangementWindow /*window*/, int32_t /*entry*/) = 0;
  // The page of the store window's stock list.
  virtual int32_t StorePage(TArrangementWindow /*window*/) = 0;
  // The arrangement window of that kind exists.
  virtual bool ArrangementWindowExists(TArrangementWindow /*window*/) = 0;
  // The headquarters drawer's open-state flag (TLir_KDraw).
  virtual bool HeadquartersDrawerOpen() = 0;
  // One of the two selection values of the headquarters picture cache is not 0.
  virtual bool HeadquartersSelectionSet() = 0;
  // The headquarters action menu (TLir_BoxSelectMenu): hands out the window and clears the global that
  // held it; null when there is none.
  virtual Tqo_GrBasic* TakeBoxSelectMenu() = 0;
  // The arrow keys move the drawer's selection: 1 up, 2 down, 3 left, 4 right.
  virtual void MoveDrawerSelection(int32_t /*mode*/, int32_t /*direction*/) = 0;
  // The scene change into headquarters (mode 6) and houses (mode 8): the land-scene flag of the housing
  // controller; the headquarters loaded; the house of the map selected (its kind) with its floor
  // rebuilt; the house drawer set up, then given its layout state; a blocked point moved to a free one; the
  // drawer's map size.
  virtual void SetLandScene(bool /*on*/) = 0;
  virtual void LoadHeadquarters(int32_t /*scene*/) = 0;
  virtual int32_t SelectHouseOfCurrentMap() = 0;
  virtual void RebuildHouseFloor(int32_t /*floorIndex*/) = 0;
  // --- map event objects
  // The door the own person points at on a land scene (the scene its event leads to), and whether a
  // built house has that scene.
  virtual void SetPointedDoor(int32_t /*scene*/) = 0;
  virtual bool IsHouseBuilt(int32_t /*scene*/) = 0;
  // The plot name of the first plot-table row of a land map and plot (the item tooltip's house deed);
  // empty when the table has none.
  virtual std::string HousePlaceName(int32_t /*landMap*/, int32_t /*plot*/) = 0;
  // --- end map event objects
  virtual void SetupHouseScene(int32_t /*scene*/) = 0;
  virtual void SetHouseLayoutState(int32_t /*state*/) = 0;
  // The housing hover flag, cleared by the scene tick before the map objects under the pointer are sought.
  virtual void ClearHoverFlag() = 0;
  // The scene tick's work-area step: the work area is told the own character's work item, place and
  // facing; the work area's own step of the 95xx scenes.
  virtual void StepWorkArea(uint16_t /*workItem*/, int32_t /*place*/, uint8_t /*facing*/) = 0;
  virtual void StepWorkAreaScene() = 0;
  // The headquarters (mode 7) and house (mode 9) editors: the drawer's held mark (set by a mouse-down,
  // cleared by the mouse-up, which sets the release mark), the release mark and its clearing; the
  // selected piece kind of the arrangement window (0 none); a piece placed at a cell, and removed from
  // it (its kind, 0 when the cell held none).
  virtual bool PieceButtonHeld(int32_t /*mode*/) = 0;
  virtual bool PieceReleaseMark(int32_t /*mode*/) = 0;
  virtual void ClearPieceReleaseMark(int32_t /*mode*/) = 0;
  virtual int32_t SelectedPieceKind(TArrangementWindow /*window*/) = 0;
  virtual void SetSelectedPieceKind(TArrangementWindow /*window*/, int32_t /*kind*/) = 0;
  virtual void PlacePiece(int32_t /*mode*/, MapCell /*cell*/, int32_t /*kind*/) = 0;
  virtual int32_t RemovePiece(int32_t /*mode*/, MapCell /*cell*/) = 0;
  // The work system as the tile-map objects show it (TLir_Work): the state byte (0..17) and seed item of
  // farm plot 1..20, false without one; the work area of the kind (1 tree, 2 fishing spot, 3 mine) at a
  // map point, its index (1 or more when found) with its tree, fishing or mine flag in `flag`.
  virtual bool FarmPlot(int32_t /*plot*/, uint8_t& /*state*/, int32_t& /*seedItem*/) = 0;
  virtual int32_t FindWorkAreaAt(int32_t /*x*/, int32_t /*y*/, int32_t /*kind*/, bool& /*flag*/) = 0;
  virtual void DrawerFreePoint(int32_t /*mode*/, int32_t& /*x*/, int32_t& /*y*/) = 0;
  virtual void DrawerMapSize(int32_t /*mode*/, int32_t& /*width*/, int32_t& /*height*/) = 0;
  // The cell grid of the headquarters (mode 6) or house (mode 8) drawer: a map point's cell
  // (PointToCell), a cell's map point (CellToPoint), and whether a cell is blocked or outside the grid
  // (IsCellBlocked). Without a drawer every cell is blocked.
  virtual MapCell DrawerPointToCell(int32_t /*mode*/, int32_t /*x*/, int32_t /*y*/) = 0;
  virtual IntPoint DrawerCellToPoint(int32_t /*mode*/, MapCell /*cell*/) = 0;
  virtual bool DrawerCellBlocked(int32_t /*mode*/, MapCell /*cell*/) = 0;
  // The same drawer's point snapped to the centre of its cell (SnapPointToCell), and whether a map point
  // lies on a blocked cell or outside the grid (IsBlockedAtPoint); without a drawer every point is.
  virtual IntPoint DrawerSnapPointToCell(int32_t /*mode*/, IntPoint point) = 0;
  virtual bool DrawerBlockedAtPoint(int32_t /*mode*/, IntPoint /*point*/) = 0;
  // Laying out a headquarters or race arena for a battle: the floor of the group's headquarters, a
  // piece of the arena file at a cell, the headquarters' fixed pieces and the rebuilt walk grid.
  virtual void PrepareHeadquartersFloor(int32_t /*group*/) = 0;
  virtual void PutArenaPiece(uint8_t /*kind*/, uint8_t /*x*/, uint8_t /*y*/) = 0;
  virtual void PutFixedPieces() = 0;
  virtual void RebuildWalkGrid() = 0;
  // --- work-area results: the work model (TLir_Work): the kind of the current work area (1 wood, 2
  // fishing, 3 mining, 4 fields; 0 none); a work result applied (the items given to the bags or to
  // storage, the life skill's level and experience stored); an area value stored as 1 or 0; the own
  // work stopped (the stop-work message sent, the current work forgotten); work slots 1..20 taken by a
  // worker, sown, marked taken or free, and a field's crop, seed and timer; the current work forgotten.
  virtual int32_t CurrentWorkAreaKind() = 0;
  virtual void ApplyWorkResult(uint16_t /*item*/, uint8_t /*count*/, int32_t /*experience*/,
                               uint8_t /*level*/, uint8_t /*skillIndex*/) = 0;
  virtual void SetWorkAreaValue(int32_t /*kind*/, int32_t /*index*/, int32_t /*value*/) = 0;
  virtual void StopWork() = 0;
  virtual void OccupyWorkSlot(int32_t /*workerId*/, int32_t /*slot*/, uint16_t /*item*/) = 0;
  virtual void MarkWorkSlotSown(int32_t /*slot*/) = 0;
  virtual void SetWorkSlotOccupied(int32_t /*slot*/, uint8_t /*flag*/) = 0;
  virtual void SetFieldState(int32_t /*slot*/, uint8_t /*crop*/, uint16_t /*seed*/, uint8_t /*seconds*/) = 0;
  virtual void ClearWork() = 0;
  // The work model made fresh at the world stage's start (the scene controller's creation step) and
  // freed with the scene controller's other managers; while there is none the work members above do
  // nothing.
  virtual void CreateWorkAreas() = 0;
  virtual void FreeWorkAreas() = 0;
  // --- end work-area results
  // --- Headquarters arrangement, store and cabinets of the bidding replies.
  // The arrangement window (TLir_ZoneWorkForm) made and registered, its two buttons hidden, a piece
  // kind's amount in its catalogue (SetPieceAmount), the catalogue page of the own map (SelectMapPage).
  virtual void MakeHeadquartersWorkWindow() = 0;
  virtual void HideHeadquartersWorkButtons() = 0;
  virtual void SetHeadquartersPieceAmount(int32_t /*kind*/, int32_t /*amount*/) = 0;
  virtual void SelectHeadquartersMapPage() = 0;
  // The store window (TLir_ZoneStoreForm): whether it exists, made and shown, a piece added, registered,
  // its list rebuilt (RefreshList).
  virtual bool ZoneStoreExists() = 0;
  virtual void MakeZoneStore() = 0;
  virtual void AddZoneStorePiece(int32_t /*kind*/, int32_t /*a*/, int32_t /*b*/) = 0;
  virtual void RegisterZoneStore() = 0;
  virtual void RefreshZoneStore() = 0;
  // The headquarters floor cleared (TLir_KBuildingNPC.ClearFloor); its pieces go through PutArenaPiece.
  virtual void ClearHeadquartersFloor() = 0;
  // A new box choice menu of the cabinets (TLir_BoxSelectMenu), shown and registered.
  virtual void OpenBoxSelectMenu() = 0;
  // Asks the server again for the headquarters arrangement (RequestHqArrangeMode).
  virtual void RequestHqArrangeMode() = 0;
  // --- headquarters windows: what the arrangement window and the piece modules ask of the headquarters
  // scene (TLir_KDraw, TLir_KBuildingNPC); filled by the headquarters scene area. The working table's
  // pieces in slot order (every slot, empty ones as kind 0), and the table replaced by such a list; the
  // kind chosen for placing (its definition read, 0 deselects); editing armed or disarmed; the edit walk
  // grid rebuilt (RebuildEditWalkGrid); the grid overlay switched; the last step undone
  // (UndoArrangeStep); the shown floor copied into the working table (LoadWorkingTable); the floor shown
  // again (RebuildFromFloor); the locked-cabinet flag that HeadquartersDrawerOpen answers.
  virtual std::vector<THqWorkingPiece> HeadquartersWorkingPieces() = 0;
  virtual void ReplaceHeadquartersWorkingPieces(const std::vector<THqWorkingPiece>& /*pieces*/) = 0;
  virtual void HeadquartersKindChosen(int32_t /*kind*/) = 0;
  virtual void SetHeadquartersEditingArmed(bool /*armed*/) = 0;
  virtual void RebuildHeadquartersEditWalkGrid() = 0;
  virtual void SwitchHeadquartersGridOverlay() = 0;
  virtual void UndoHeadquartersArrangeStep() = 0;
  virtual void LoadHeadquartersWorkingTable() = 0;
  virtual void RebuildHeadquartersFromFloor() = 0;
  virtual void SetHeadquartersCabinetLocked(bool /*locked*/) = 0;
  // --- end headquarters windows
  // --- siege battles on a headquarters floor: the piece list of the current floor (TLir_KBuildingNPC)
  // with its count and piece `index`, a floor (0, 2, ...) copied into the list, a piece's state byte
  // stored for the base and the current floor, and the animation phase of the drawer (TLir_KDraw).
  virtual int32_t HeadquartersPieceCount() = 0;
  virtual THeadquartersPiece HeadquartersPieceAt(int32_t /*index*/) = 0;
  virtual void LoadFloorPieces(int32_t /*floor*/) = 0;
  virtual void SetPieceState(int32_t /*index*/, uint8_t /*state*/) = 0;
  virtual void SetDrawerPhase(uint8_t /*phase*/) = 0;
  // The drawer's drawing of a siege battle's pieces at a view position: piece `index` in a state that is
  // its tint (TLir_KDraw.DrawPiece with 0; TLir_KDraw.DrawPieceInBattle: 6 in reach, 8 under the
  // pointer, 10 seen through), and its cell mark for ground object `object` on the battle cell (column,
  // row) (TLir_KDraw.DrawCellMark).
  virtual void DrawHeadquartersPiece(int32_t /*index*/, int32_t /*viewX*/, int32_t /*viewY*/,
                                     uint8_t /*state*/) = 0;
  virtual void DrawHeadquartersCellMark(int32_t /*object*/, int32_t /*column*/, int32_t /*row*/,
                                        int32_t /*viewX*/, int32_t /*viewY*/) = 0;
  // The drawer's list of the pieces whose rectangle covers a cell (TLir_KDraw.ListPiecesAtCell).
  virtual std::vector<int32_t> ListPiecesAtCell(int32_t /*row*/, int32_t /*column*/) = 0;
  // --- end siege battles
  // --- headquarters scene: what the headquarters scene (TLir_KDraw) asks of its arrangement window
  // (TLir_ZoneWorkForm); filled by the headquarters windows area. One piece of a catalogue entry's stock
  // taken by its base kind (false when none is left: nothing is placed), one given back, the window's tool
  // switched to carrying after a pick-up, and the tool in use (0 place, 1 remove, 2 move, 3 carrying).
  virtual bool HeadquartersTakeStock(int32_t /*baseKind*/) = 0;
  virtual void HeadquartersReturnStock(int32_t /*baseKind*/) = 0;
  virtual void HeadquartersToolCarrying() = 0;
  virtual uint8_t HeadquartersEditTool() = 0;
  // --- end headquarters scene
  // --- house trade and services: the windows of the land and house transactions, the house shops and
  // the house services, each made and registered with the window manager on first use.
  // The authorised persons' list (Tmav_PermitFriListForm): the furniture block's permit-list members.
  // The offer answer window (Tmav_TradeAnsForm.ShowOffer) opened and filled by the home handle's offer
  // kind: a house scene number (rent) or a map number (land), the person, the price and the plot.
  virtual void ShowTradeOffer(int32_t /*sceneOrMap*/, int32_t /*personId*/, int32_t /*price*/,
                              uint8_t /*plot*/) = 0;
  // The house attribute window (Tmav_homeAttForm) hidden, taken off the window list and freed, so that
  // the next use makes it anew.
  virtual void DiscardHouseAttributes() = 0;
  // The purchase-order window (Tmav_RegraterForm): its model while it exists (null otherwise); opened
  // (made when absent) giving its model; its catalogue rebuilt from the item definitions; shown with
  // its scrolling set, focused and modal. Without the window these give null and do nothing.
  virtual TPurchaseOrderBook* PurchaseOrderWindow() = 0;
  virtual TPurchaseOrderBook* OpenPurchaseOrderWindow() = 0;
  virtual void RebuildPurchaseCatalogue() = 0;
  virtual void ShowPurchaseOrders() = 0;
  // The own shop window (Tmav_ChandleryForm) and the customer's (Tmav_Chandlery_BuyerForm): the goods
  // model while the window exists, the window opened giving it, ShowGoods; the customer's window closed
  // (Close: it also frees the own shop object and tells the server that the player left the shop).
  virtual THouseShopGoods* OwnShopWindow() = 0;
  virtual THouseShopGoods* OpenOwnShopWindow() = 0;
  virtual void ShowOwnShopGoods() = 0;
  virtual THouseShopGoods* CustomerShopWindow() = 0;
  virtual THouseShopGoods* OpenCustomerShopWindow() = 0;
  virtual void ShowCustomerShopGoods() = 0;
  virtual void CloseCustomerShop() = 0;
  // The mini-game chooser board (Tmav_Game_BoardForm): whether it exists, made and registered
  // (Create), filled with the mini-game names and shown (FillAndShow).
  virtual bool GameBoardExists() = 0;
  virtual void CreateGameBoard() = 0;
  virtual void FillAndShowGameBoard() = 0;
  // --- end house trade and services
  // --- furniture and land: the house windows of the furniture family and of the land registry.
  // The arrangement window (TZEB_HomeWorkForm) opened (made and registered once), refreshed after a
  // group's stock changed (AddGroupStock), its list of listed pieces emptied and one appended
  // (AddListedPiece).
  virtual void OpenHomeWorkWindow() = 0;
  virtual void RefreshHomeWorkWindow() = 0;
  virtual void ClearListedPieces() = 0;
  virtual void AddListedPiece(uint8_t /*kind*/, uint8_t /*x*/, uint8_t /*y*/) = 0;
  // The stock window (TZEB_HomeStoreForm): whether it exists, made and shown, an entry stored
  // (AddEntry), registered, and its list refilled (RefreshList).
  virtual bool HomeStoreExists() = 0;
  virtual void MakeHomeStore() = 0;
  virtual void AddHomeStoreEntry(uint8_t /*group*/, uint16_t /*count*/) = 0;
  virtual void RegisterHomeStore() = 0;
  virtual void RefreshHomeStore() = 0;
  // The list of authorised persons (Tmav_PermitFriListForm): opened (made and registered when absent),
  // its organisation mark set, a name appended, shown (ShowList).
  virtual void OpenPermitList() = 0;
  virtual void SetPermitOrganisationMark() = 0;
  virtual void AddPermitName(const std::string& /*name*/) = 0;
  virtual void ShowPermitList() = 0;
  // The land-and-house command window (Tmav_PickUpForm): made when absent (not registered), its counts
  // of listed houses and of houses with a style, freed and forgotten, registered, shown (ShowForm); the
  // command window's house-command flag cleared (Tqo_CommandForm).
  virtual void MakePickUpWindow() = 0;
  virtual void SetPickUpCounts(int32_t /*listed*/, int32_t /*styled*/) = 0;
  virtual void FreePickUpWindow() = 0;
  virtual void RegisterPickUpWindow() = 0;
  virtual void ShowPickUpWindow() = 0;
  virtual void ClearHouseCommandFlag() = 0;
  // --- end furniture and land
  // --- directory: the house dialogs the land and house directory opens, filled by the commerce area
  // (housing_live_commerce.cpp): the house confirmation dialog (Tmav_OkCancelForm) and the house input
  // dialog (Tmav_InPutForm) in the mode the home handle holds (ConfirmMode, InputMode), each made and
  // registered on first use and shown modally.
  virtual void ShowHouseConfirmation() = 0;
  virtual void ShowHouseInput() = 0;
  // The land-map labels (sold plots and signboards while on a land map, the hover label of a house door)
  // drawn over the scene at the view origin; filled by the directory.
  virtual void DrawLandLabels(int32_t /*viewLeft*/, int32_t /*viewTop*/) = 0;
  // The house interior asked to place a piece of a furniture group 1..22 (TZEB_KDraw.RequestArrangement:
  // 157/1 while on a house map); filled by the arrangement area (housing_live_arrangement.cpp).
  virtual void RequestArrangement(int32_t /*group*/) = 0;
  // --- end directory
  // --- shops: what the buy stall and the house shop ask of their neighbours. The house input and
  // confirmation dialogs are the directory block's ShowHouseInput and ShowHouseConfirmation; the twelve item
  // cells (Tmav_FurnitureItemImage, 2 columns x 6 rows at (left, top) of `window`, 40 pixels apart) that show
  // the stall's orders or the customer's cart by ItemCellMode (the directory block fills it:
  // housing_live_directory.cpp); the buy stall closed as by its close box (CloseStall: the server is told;
  // the shops area fills it, the confirmation dialog's sale calls it).
  virtual void MakeHouseItemCells(Tqo_GrBasic* /*window*/, int32_t /*left*/, int32_t /*top*/) = 0;
  virtual void ClosePurchaseOrderWindow() = 0;
  // --- end shops
  // --- interior: the house interior (TZEB_KDraw) and the drawing of both interiors by scene mode; filled
  // by the housing feature (features/housing/housing_live_interior.cpp).
  // The house and headquarters interiors: prepared at the world stage's start (the scene controller's
  // creation step draws their random phases; each is made with its files when first needed), and freed
  // with the scene controller's other managers.
  virtual void CreateHouseInterior() = 0;
  virtual void FreeHouseInterior() = 0;
  // The play frame of the interior of `mode` (6 or 8): ground and flat pieces drawn, and the upright
  // pictures listed in `pieces` (entry number, sort x, sort y) for the map view's depth sort; one listed
  // picture drawn (DrawUprightEntry). The caller empties `pieces` first.
  virtual void DrawInteriorGround(int32_t /*mode*/, int32_t /*viewX*/, int32_t /*viewY*/,
                                  std::vector<TMapPiece>& /*pieces*/) = 0;
  virtual void DrawInteriorPiece(int32_t /*mode*/, int32_t /*viewX*/, int32_t /*viewY*/,
                                 int32_t /*entry*/) = 0;
  // The editing frame of the interior of `mode` (7 or 9); the view comes back scrolled at the screen edge.
  virtual void DrawInteriorEdit(int32_t /*mode*/, int32_t& /*viewX*/, int32_t& /*viewY*/) = 0;
  // --- end interior
  // --- hqscene: the hover label of the piece module under the pointer (a house piece's group name,
  // TZEB_KDraw.DrawPieceLabel; a guardian altar's name, TLir_KDraw.DrawPieceLabel), drawn over the scene
  // with the map view's pointer layers (scene modes 0, 1, 6 and 8); filled by housing_live_hqscene.cpp.
  virtual void DrawPieceLabel(const TSceneObject& /*module*/) = 0;
  // --- end hqscene
  // --- arrangement: what the house pieces' use asks of the house directory, filled by the directory
  // block (housing_live_directory.cpp): the occupant's command for the piece in floor slot 0..119 of that
  // kind (Tmav_homeHandle.UseFurniturePiece), and the mode of the house input dialog (InputMode).
  virtual void UseFurniturePiece(int32_t /*slot*/, int32_t /*kind*/) = 0;
  virtual void SetHouseInputMode(uint8_t /*mode*/) = 0;
  // --- end arrangement
};
extern THousingServices* HousingServices;

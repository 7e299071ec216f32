// The housing service's members of the house arrangement: the arrangement and store windows, the
// editing input of scene mode 9 and the floor put back on entering a house. The headquarters' editor
// (modes 6 and 7, TArrangementWindow::Headquarters) answers in its own block.
#include "features/housing/house_arrange_forms.h"
#include "features/housing/house_furniture.h"
#include "features/housing/housing_live.h"

#include "features/housing/headquarters_scene.h"
#include "services/scene_services.h"
#include "ui/window_manager.h"

namespace {

bool ArrangeHouseWindow(TArrangementWindow window) {
  return window == TArrangementWindow::House;
}

bool ArrangeHouseEditing(int32_t mode) {
  return mode == smHouseEditing;
}

// The undo copy of a press: the editing tick acts first on a press with the release mark still set
// (every action clears it), and nothing changes the working table between the press and that tick.
void ArrangeSnapshotOnPress(TZEB_KDraw& drawer) {
  if (drawer.Released != 0) drawer.SnapshotWorkingTable();
}

// The headquarters editor's undo copy, taken on a press the same way.
void ArrangeHqSnapshotOnPress() {
  TLir_KDraw* scene = HeadquartersInterior();
  if (scene != nullptr && scene->Released != 0) scene->SnapshotWorkingTable();
}

}  // namespace

void THousingLive::OpenHomeWorkWindow() {
  OpenHomeWorkForm();
}

void THousingLive::RefreshHomeWorkWindow() {
  if (ZEB_HomeWorkForm != nullptr) ZEB_HomeWorkForm->FillList();
}

void THousingLive::ClearListedPieces() {
  if (ZEB_HomeWorkForm != nullptr) ZEB_HomeWorkForm->ClearContents();
}

void THousingLive::AddListedPiece(uint8_t kind, uint8_t i, uint8_t j) {
  if (ZEB_HomeWorkForm != nullptr) ZEB_HomeWorkForm->AddContentsEntry(kind, i, j);
}

bool THousingLive::HomeStoreExists() {
  return ZEB_HomeStoreForm != nullptr;
}

void THousingLive::MakeHomeStore() {
  MakeHomeStoreForm();
}

void THousingLive::AddHomeStoreEntry(uint8_t firstKind, uint16_t total) {
  if (ZEB_HomeStoreForm != nullptr) ZEB_HomeStoreForm->AddEntry(firstKind, total);
}

void THousingLive::RegisterHomeStore() {
  if (ZEB_HomeStoreForm != nullptr && qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(ZEB_HomeStoreForm);
}

void THousingLive::RefreshHomeStore() {
  if (ZEB_HomeStoreForm != nullptr) ZEB_HomeStoreForm->FillList();
}

int32_t THousingLive::HouseCataloguePage(TArrangementWindow window) {
  if (!ArrangeHouseWindow(window)) return 0;
  return ZEB_HomeWorkForm != nullptr ? ZEB_HomeWorkForm->page : 0;
}

uint8_t THousingLive::HousePlacementMode(TArrangementWindow window) {
  if (!ArrangeHouseWindow(window)) return 0;
  return ZEB_HomeWorkForm != nullptr ? ZEB_HomeWorkForm->tool : 0;
}

// Carrying (3) needs a piece picked up: the editing tick asks for it after every move press, and a
// press that found nothing to pick up keeps the move tool.
void THousingLive::HouseSetPlacementMode(TArrangementWindow window, uint8_t mode) {
  if (!ArrangeHouseWindow(window) || ZEB_HomeWorkForm == nullptr) return;
  if (mode == TZEB_HomeWorkForm::kCarryingTool && HouseDrawer().SelectedKind == 0) return;
  ZEB_HomeWorkForm->tool = mode;
}

void THousingLive::HousePickCatalogueEntry(TArrangementWindow window, int32_t entry) {
  if (ArrangeHouseWindow(window) && ZEB_HomeWorkForm != nullptr) ZEB_HomeWorkForm->SelectGroup(entry);
}

int32_t THousingLive::HouseStorePage(TArrangementWindow window) {
  if (!ArrangeHouseWindow(window)) return 0;
  return ZEB_HomeStoreForm != nullptr ? ZEB_HomeStoreForm->page : 0;
}

bool THousingLive::HouseArrangementWindowExists(TArrangementWindow window) {
  return ArrangeHouseWindow(window) && ZEB_HomeWorkForm != nullptr;
}

void THousingLive::RightClickInEditor(int32_t mode) {
  if (ArrangeHouseEditing(mode) && ZEB_HomeWorkForm != nullptr) ZEB_HomeWorkForm->NextVariant();
}

int32_t THousingLive::HouseSelectedPieceKind(TArrangementWindow window) {
  return ArrangeHouseWindow(window) ? HouseDrawer().SelectedKind : 0;
}

void THousingLive::HouseSetSelectedPieceKind(TArrangementWindow window, int32_t kind) {
  if (ArrangeHouseWindow(window)) HouseDrawer().SelectPieceKind(kind);
}

void THousingLive::PlacePiece(int32_t mode, MapCell cell, int32_t /*kind*/) {
  if (mode == smHallEditing) {
    ArrangeHqSnapshotOnPress();
    HqEditorPlace(cell);
    return;
  }
  if (!ArrangeHouseEditing(mode)) return;
  TZEB_KDraw& drawer = HouseDrawer();
  ArrangeSnapshotOnPress(drawer);
  drawer.PlacePieceAt(cell.column, cell.row);
}

int32_t THousingLive::RemovePiece(int32_t mode, MapCell cell) {
  if (mode == smHallEditing) {
    ArrangeHqSnapshotOnPress();
    return HqEditorRemove(cell);
  }
  if (!ArrangeHouseEditing(mode)) return 0;
  TZEB_KDraw& drawer = HouseDrawer();
  ArrangeSnapshotOnPress(drawer);
  const uint8_t tool = ZEB_HomeWorkForm != nullptr ? ZEB_HomeWorkForm->tool : TZEB_HomeWorkForm::kPlaceTool;
  if (tool == TZEB_HomeWorkForm::kMoveTool) return drawer.PickUpPieceAt(cell.column, cell.row);
  drawer.DeletePieceAt(cell.column, cell.row);
  return 0;
}

// The house entry: the floor slot set, its pieces snapshotted, cleared and put back, the modules
// refreshed (the scene is set up next).
void THousingLive::RebuildHouseFloor(int32_t floorIndex) {
  TZEB_KBuildingNPC& building = HouseBuilding();
  building.floorIndex = floorIndex >= 0 && floorIndex < TZEB_KBuildingNPC::kRoomSlots ? floorIndex : -1;
  building.SnapshotFloorForReentry();
  building.ClearFloor();
  building.PutBackReentry();
  building.RefreshPieceModules();
}

void THousingLive::RequestArrangement(int32_t cellNumber) {
  HouseDrawer().RequestArrangement(cellNumber);
}

// The housing service's headquarters windows: the arrangement window, the store window and the cabinet
// menu as the handlers, the command menu and the catalogue lists reach them.
#include "features/housing/housing_live.h"
#include "features/housing/hq_piece_use.h"
#include "features/housing/hq_zone_store_form.h"
#include "features/housing/hq_zone_work_form.h"
#include "ui/window_manager.h"

// Passes the headquarters calls on to two global windows, Lir_ZoneWorkForm for arranging and
// Lir_ZoneStoreForm for the store, and to the cabinet menu's free functions. Each use of a window
// follows a null test, so a call made while the window is missing changes nothing, and a query
// then answers 0 or false. Members that take a TArrangementWindow first send any value other than
// Headquarters to the matching House function. The store window has to be made with MakeZoneStore
// before pieces are added, the window is registered or the list is refreshed, because those steps
// are dropped without it.
void THousingLive::MakeHeadquartersWorkWindow() {
  MakeZoneWorkForm();
}

void THousingLive::HideHeadquartersWorkButtons() {
  if (Lir_ZoneWorkForm != nullptr) Lir_ZoneWorkForm->HidePageButtons();
}

void THousingLive::SetHeadquartersPieceAmount(int32_t kind, int32_t amount) {
  if (Lir_ZoneWorkForm != nullptr) Lir_ZoneWorkForm->SetStock(kind, amount);
}

// The grant's step after the stock: the shown floor becomes the working table.
void THousingLive::SelectHeadquartersMapPage() {
  LoadHeadquartersWorkingTable();
}

bool THousingLive::ZoneStoreExists() {
  return Lir_ZoneStoreForm != nullptr;
}

void THousingLive::MakeZoneStore() {
  // A second call keeps the present window with its entries; otherwise the only pointer held here
  // would be overwritten by a new, empty form.
  if (Lir_ZoneStoreForm != nullptr) return;
  Lir_ZoneStoreForm = new TLir_ZoneStoreForm;
  Lir_ZoneStoreForm->SetVisible(true);
}

void THousingLive::AddZoneStorePiece(int32_t kind, int32_t total, int32_t used) {
  if (Lir_ZoneStoreForm != nullptr) Lir_ZoneStoreForm->AddEntry(kind, total, used);
}

void THousingLive::RegisterZoneStore() {
  // Nothing is remembered when the window or the menu handler is missing, so registration then has
  // to be asked for again.
  if (Lir_ZoneStoreForm != nullptr && qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Lir_ZoneStoreForm);
}

void THousingLive::RefreshZoneStore() {
  if (Lir_ZoneStoreForm != nullptr) Lir_ZoneStoreForm->FillList();
}

void THousingLive::OpenBoxSelectMenu() {
  OpenHqBoxSelectMenu();
}

Tqo_GrBasic* THousingLive::TakeBoxSelectMenu() {
  return TakeHqBoxSelectMenu();
}

void THousingLive::RequestHqArrangeMode() {
  RequestHqArrangement();
}

int32_t THousingLive::CataloguePage(TArrangementWindow window) {
  if (window != TArrangementWindow::Headquarters) return HouseCataloguePage(window);
  // The 0 for a missing window looks the same as a real page 0; ArrangementWindowExists tells the
  // two apart.
  return Lir_ZoneWorkForm != nullptr ? Lir_ZoneWorkForm->page : 0;
}

uint8_t THousingLive::PlacementMode(TArrangementWindow window) {
  if (window != TArrangementWindow::Headquarters) return HousePlacementMode(window);
  return Lir_ZoneWorkForm != nullptr ? Lir_ZoneWorkForm->tool : 0;
}

void THousingLive::SetPlacementMode(TArrangementWindow window, uint8_t mode) {
  // Returning the void call ends the member here, so a house request never reaches the
  // headquarters form below.
  if (window != TArrangementWindow::Headquarters) return HouseSetPlacementMode(window, mode);
  if (Lir_ZoneWorkForm != nullptr) Lir_ZoneWorkForm->tool = mode;
}

void THousingLive::PickCatalogueEntry(TArrangementWindow window, int32_t entry) {
  if (window != TArrangementWindow::Headquarters) return HousePickCatalogueEntry(window, entry);
  if (Lir_ZoneWorkForm != nullptr) Lir_ZoneWorkForm->SelectEntry(entry);
}

int32_t THousingLive::StorePage(TArrangementWindow window) {
  if (window != TArrangementWindow::Headquarters) return HouseStorePage(window);
  return Lir_ZoneStoreForm != nullptr ? Lir_ZoneStoreForm->page : 0;
}

bool THousingLive::ArrangementWindowExists(TArrangementWindow window) {
  if (window != TArrangementWindow::Headquarters) return HouseArrangementWindowExists(window);
  return Lir_ZoneWorkForm != nullptr;
}

int32_t THousingLive::SelectedPieceKind(TArrangementWindow window) {
  if (window != TArrangementWindow::Headquarters) return HouseSelectedPieceKind(window);
  return Lir_ZoneWorkForm != nullptr ? Lir_ZoneWorkForm->selectedKind : 0;
}

void THousingLive::SetSelectedPieceKind(TArrangementWindow window, int32_t kind) {
  if (window != TArrangementWindow::Headquarters) return HouseSetSelectedPieceKind(window, kind);
  // The choice goes through SelectKind instead of a plain write to selectedKind, the field that
  // SelectedPieceKind reads back.
  if (Lir_ZoneWorkForm != nullptr) Lir_ZoneWorkForm->SelectKind(kind);
}

bool THousingLive::HeadquartersTakeStock(int32_t baseKind) {
  // A missing window counts as a failed take, and the && keeps TakeFromStock from running on a
  // null form.
  return Lir_ZoneWorkForm != nullptr && Lir_ZoneWorkForm->TakeFromStock(baseKind);
}

void THousingLive::HeadquartersReturnStock(int32_t baseKind) {
  if (Lir_ZoneWorkForm != nullptr) Lir_ZoneWorkForm->ReturnToStock(baseKind);
}

void THousingLive::HeadquartersToolCarrying() {
  // This is the same field that PlacementMode and HeadquartersEditTool read, so both report kCarry
  // afterwards.
  if (Lir_ZoneWorkForm != nullptr) Lir_ZoneWorkForm->tool = TLir_ZoneWorkForm::kCarry;
}

uint8_t THousingLive::HeadquartersEditTool() {
  return Lir_ZoneWorkForm != nullptr ? Lir_ZoneWorkForm->tool : 0;
}

// The sea service's sea headquarters: the layout editor and its window (opened by 194/3, fed by 194/2,
// driven by the scene's pointer and arrow keys in scene mode 12, closed by a sea-zone battle), and the
// beast, reward-price and depot windows that the headquarters menu and 194 open and fill.
#include <string>

#include "actors/view/paint_layers.h"
#include "features/sea/sea_build_form.h"
#include "features/sea/sea_hall_forms.h"
#include "features/sea/sea_live.h"
#include "features/sea/sea_zone_edit.h"
#include "hud/command_menu.h"

namespace {

// The editor's facilities and its preview or selection, drawn after the map's own objects.
void DrawSeaZoneEditor(int32_t viewX, int32_t viewY) {
  if (PWA_SeaZoneEdit == nullptr) return;
  PWA_SeaZoneEdit->DrawElements(viewX, viewY);
  PWA_SeaZoneEdit->DrawOverlay();
}

}  // namespace

bool TSeaLive::SeaZoneEditOpen() {
  return Sea_Build != nullptr;
}

void TSeaLive::CloseSeaZoneEdit() {
  CloseSeaZoneEditor();
  if (Sea_Build != nullptr) Sea_Build->Close();
}

void TSeaLive::ScrollSeaZone(uint16_t arrowKey) {
  if (PWA_SeaZoneEdit == nullptr) return;
  if (arrowKey == vkRight) PWA_SeaZoneEdit->ScrollRight();
  if (arrowKey == vkLeft) PWA_SeaZoneEdit->ScrollLeft();
  if (arrowKey == vkDown) PWA_SeaZoneEdit->ScrollDown();
  if (arrowKey == vkUp) PWA_SeaZoneEdit->ScrollUp();
}

void TSeaLive::SeaZoneMouseDownAt(int32_t x, int32_t y) {
  if (PWA_SeaZoneEdit == nullptr) return;
  PWA_SeaZoneEdit->scenePress = 1;
  PWA_SeaZoneEdit->ClickAt(x, y);
}

void TSeaLive::SeaZoneMouseMoveAt(int32_t x, int32_t y) {
  if (PWA_SeaZoneEdit != nullptr) PWA_SeaZoneEdit->PointerMoved(x, y);
}

void TSeaLive::ClearSeaZoneDrag() {
  if (PWA_SeaZoneEdit != nullptr) PWA_SeaZoneEdit->scenePress = 0;
}

void TSeaLive::ShipLayoutRightMouseDown(TShiftState shift, int32_t x, int32_t y) {
  if (Sea_Build != nullptr) Sea_Build->RightMouseDown(shift, x, y);
}

void TSeaLive::OpenSacredBeastFeeding() {
  OpenSacredBeastWindow();
}

void TSeaLive::OpenRewardFeeding() {
  OpenRewardFeedWindow();
}

bool TSeaLive::DepotWindowOpen() {
  return PWA_InquireDepotForm != nullptr;
}

void TSeaLive::RefreshDepotWindow(const std::string& body) {
  if (PWA_InquireDepotForm == nullptr) return;
  PWA_InquireDepotForm->SetDepotCounts(body);
  PWA_InquireDepotForm->ShowWindow();
}

void TSeaLive::LoadWaterGateWindow(const std::string& body) {
  if (TSea_Build* window = EnsureSeaBuild()) window->SetDeviceCounts(body);
}

bool TSeaLive::FeedingWindowOpen() {
  return PWA_FeedStBeast != nullptr;
}

void TSeaLive::RefreshFeedingWindow(const std::string& body) {
  if (PWA_FeedStBeast == nullptr) return;
  PWA_FeedStBeast->SetState(body);
  PWA_FeedStBeast->ShowWindow();
}

void TSeaLive::OpenSeaZoneEditor(const std::string& facilities) {
  if (PWA_SeaZoneEdit == nullptr) {
    PWA_SeaZoneEdit = std::make_unique<TPWA_SeaZoneEdit>();
    PWA_SeaZoneEdit->Load(facilities);
  }
  MapPaintHooks.drawSeaZoneFacilities = &DrawSeaZoneEditor;
  if (TSea_Build* window = EnsureSeaBuild()) window->ShowWindow();
}

void InstallSeaZoneEditHooks() {
  // While the sea-zone contest is on (182/20), an edit window that is open makes the map show only the
  // editor's own drawing (the window draws in the window pass), and the map drawer asks the server once
  // to end the editing.
  MapPaintHooks.seaZoneEditRequested = [] {
    return Sea_Build != nullptr && qo_CommandForm != nullptr && qo_CommandForm->seaZoneBattle;
  };
  MapPaintHooks.drawSeaZoneEditWindows = [] {
    if (PWA_SeaZoneEdit != nullptr) PWA_SeaZoneEdit->DrawOverlay();
  };
}

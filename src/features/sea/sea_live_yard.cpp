// The sea service's shipyard members: message 186's shipyard sub-codes reach the ship layout editor
// (TDox_BuildShip), the scene tick and pointer of scene mode 5 reach its screen, and the arrow keys,
// channel commands and talk-partner names reach the stock window (TDox_BuildStock).
#include "features/sea/build_ship.h"
#include "features/sea/build_stock.h"
#include "features/sea/sea_live.h"
#include "ui/window_manager.h"

void TSeaLive::ShipBuilderHandle(const std::string& whole, bool createWhenAbsent) {
  if (createWhenAbsent) EnsureBuildShip();
  if (Dox_BuildShip != nullptr) Dox_BuildShip->HandleMessage(whole);
}

bool TSeaLive::ShipyardPresent() {
  return Dox_BuildShip != nullptr;
}

void TSeaLive::StepShipyard() {
  if (Dox_BuildShip == nullptr) return;
  Dox_BuildShip->Animate();
  Dox_BuildShip->Draw();
}

void TSeaLive::ShipyardMouseDown(TMouseButton /*button*/, TShiftState /*shift*/, int32_t x, int32_t y) {
  if (Dox_BuildShip == nullptr) return;
  // A press on the stock window or its controls does not reach the scene (the window hands its own
  // presses to the editor).
  if (Dox_BuildStock != nullptr && qo_MenuHandler != nullptr) {
    for (auto* element = dynamic_cast<Tqo_GrBasic*>(qo_MenuHandler->Hover()); element != nullptr;
         element = element->parent) {
      if (element == Dox_BuildStock) return;
    }
  }
  Dox_BuildShip->MouseDown(x, y);
}

void TSeaLive::ShipyardMouseUp(TMouseButton /*button*/, TShiftState /*shift*/, int32_t x, int32_t y) {
  if (Dox_BuildShip != nullptr) Dox_BuildShip->MouseUp(x, y);
}

void TSeaLive::ShipyardMouseMove(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (Dox_BuildShip != nullptr) Dox_BuildShip->MouseMove(x, y);
}

bool TSeaLive::BuildStockPresent() {
  return Dox_BuildStock != nullptr;
}

void TSeaLive::MoveBuildStock(uint16_t arrowKey) {
  if (Dox_BuildStock == nullptr) return;
  switch (arrowKey) {
    case vkUp:
      Dox_BuildStock->PreviousItem();
      break;
    case vkDown:
      Dox_BuildStock->NextItem();
      break;
    case vkLeft:
      Dox_BuildStock->GroupsLeft();
      break;
    case vkRight:
      Dox_BuildStock->GroupsRight();
      break;
    default:
      break;
  }
}

void TSeaLive::SelectStockChannel(int32_t channel) {
  if (Dox_BuildStock != nullptr) Dox_BuildStock->SelectChannel(channel);
}

void TSeaLive::SetStockWhisperTargetByName(const std::string& name) {
  if (Dox_BuildStock != nullptr) Dox_BuildStock->SetWhisperTargetByName(name);
}

// The housing service's commerce members: the land and house command window as the own-plots reply
// drives it, the house dialogs, and the offers of other players.
#include <algorithm>

#include "features/housing/home_handle.h"
#include "features/housing/house_dialogs.h"
#include "features/housing/house_offer_form.h"
#include "features/housing/housing_live.h"
#include "features/housing/land_command_form.h"
#include "ui/opened_windows.h"
#include "ui/window_manager.h"

void THousingLive::MakePickUpWindow() {
  // A second call keeps the existing window together with the counts already set on it.
  if (mav_PickUpForm == nullptr) mav_PickUpForm = new Tmav_PickUpForm;
}

void THousingLive::SetPickUpCounts(int32_t listed, int32_t styled) {
  if (mav_PickUpForm == nullptr) return;
  // Both counts are clamped before the narrowing to a byte, because a bare cast would turn -1 into
  // 255; here it becomes 0, and anything above kOwnHouses becomes kOwnHouses.
  mav_PickUpForm->ownPlotCount = static_cast<uint8_t>(std::clamp(listed, 0, Tmav_homeHandle::kOwnHouses));
  mav_PickUpForm->ownHouseCount = static_cast<uint8_t>(std::clamp(styled, 0, Tmav_homeHandle::kOwnHouses));
}

void THousingLive::FreePickUpWindow() {
  Tmav_PickUpForm* window = mav_PickUpForm;
  if (window == nullptr) return;
  // A window the menu handler knows is closed through CloseOpenedWindow and must not reach the
  // delete below, hence the early return. Only a window that was made but not registered, or one
  // left without a handler, is deleted directly.
  if (qo_MenuHandler != nullptr && qo_MenuHandler->IsRegistered(window)) {
    CloseOpenedWindow(window, mav_PickUpForm);
    return;
  }
  delete window;
}

void THousingLive::RegisterPickUpWindow() {
  // The IsRegistered test makes repeated calls harmless: the handler gets the window from here
  // once.
  if (mav_PickUpForm != nullptr && qo_MenuHandler != nullptr && !qo_MenuHandler->IsRegistered(mav_PickUpForm))
    qo_MenuHandler->AddWindow(mav_PickUpForm);
}

void THousingLive::ShowPickUpWindow() {
  if (mav_PickUpForm != nullptr) mav_PickUpForm->ShowForm();
}

void THousingLive::ClearHouseCommandFlag() {
  HomeHandle().TaxVoucherMode = false;
}

void THousingLive::ShowTradeOffer(int32_t sceneOrMap, int32_t personId, int32_t price, uint8_t plot) {
  ShowHouseTradeOffer(sceneOrMap, personId, price, plot);
}

void THousingLive::ShowHouseConfirmation() {
  ShowHouseConfirmForm();
}

void THousingLive::ShowHouseInput() {
  ShowHouseInputForm();
}

// The sea service's crew windows: the supplies window the harbour opens for a chosen ship (186/45), and
// the calls through which the control window and the ferry ride reach the crew windows.
#include "features/sea/boarding_invitation.h"
#include "features/sea/boat_menu_temp.h"
#include "features/sea/crew_job_window.h"
#include "features/sea/ctrl_boat.h"
#include "features/sea/sea_live.h"
#include "features/sea/sea_supply.h"
#include "features/transport/cart_manager.h"

void TSeaLive::OpenSupplyWindow(const std::string& text) {
  OpenSeaSupply(TDox_SeaSupply::kModeHarbour, text);
}

bool TSeaLive::OpenSupplyAtSeaHarbour() {
  CloseSeaSupply();
  if (dox_CtrlBoat == nullptr) return false;
  OpenSeaSupply(TDox_SeaSupply::kModeSeaHarbour, std::string());
  return true;
}

void InstallCrewWindowHooks() {
  CtrlCrewWindows.openCrewJobs = OpenCrewJobWindow;
  CtrlCrewWindows.openInvitation = OpenBoardingInvitation;
  CtrlCrewWindows.addGuest = AddInvitedGuest;
  CtrlCrewWindows.removeGuest = RemoveInvitedGuest;
  CtrlCrewWindows.reshowInvitation = ReshowBoardingInvitation;
  // The control window hands the message with its sub-code byte; the window fills from the records.
  CtrlCrewWindows.openSupplies = [](uint8_t mode, const std::string& message) {
    OpenSeaSupply(mode, message.empty() ? message : message.substr(1));
  };
  CtrlCrewWindows.closeWithShip = [] {
    CloseCrewJobWindow();
    CloseBoardingInvitation();
  };
  CartRideHooks.shipLineTalkExists = [] { return Dox_BoatMenuTemp != nullptr; };
  CartRideHooks.openShipLineTalk = OpenShipLineTalkPanel;
  CartRideHooks.closeShipLineTalk = CloseShipLineTalkPanel;
}

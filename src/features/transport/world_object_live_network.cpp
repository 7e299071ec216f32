// The transport manager's members of the running client's world objects service, and the stage's ride
// hooks it fills while it exists.
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "features/kit/world_object_live.h"
#include "features/transport/cart_goal.h"
#include "features/transport/cart_manager.h"
#include "login/stage_hooks.h"
#include "scene/scene_ctrl.h"

namespace {

// The lambdas capture nothing and look up Dox_CartManager at each call, so a hook called while
// there is no manager does nothing or answers false.
void FillRideHooks() {
  StageHooks.endCarriageRide = [] { return Dox_CartManager != nullptr && Dox_CartManager->EndRide(); };
  StageHooks.hideRideButtons = [] {
    if (Dox_CartManager != nullptr) Dox_CartManager->HideRideButtons();
  };
  StageHooks.reapplyWeather = [] {
    const Tqo_Man* own = OwnPersonOrNull();
    // ApplyRideWeather is called on the class, so this hook works without a manager; with no own
    // person it passes scene 0.
    TDox_CartManager::ApplyRideWeather(own != nullptr ? own->SceneId : 0);
  };
  StageHooks.leaveCarriage = [] {
    // The question is asked only when the inside view is on and the own cart can be found;
    // otherwise the call has no effect.
    if (Dox_CartManager != nullptr && Dox_CartManager->InsideView == 1 &&
        Dox_CartManager->OwnCart() != nullptr) {
      Dox_CartManager->AskAlight();
    }
  };
}

// The boarding click opens the destination window, whose sent request marks the boarding pending.
void FillDestinationHooks() {
  CartRideHooks.destinationWindowExists = [] { return Dox_CartGoal != nullptr; };
  CartRideHooks.openDestinationWindow = [](int32_t vehicleId, int32_t line, int32_t station) {
    OpenCartGoal(vehicleId, line, station, [] {
      // This callback is handed to the destination window and may run later than the click, so it
      // tests the manager again before marking the boarding.
      if (Dox_CartManager != nullptr) Dox_CartManager->BoardingPending = 1;
    });
  };
}

// Undoes both FillRideHooks and FillDestinationHooks. A hook added to either of them must be reset
// here too, or it stays set after FreeVehicles.
void EmptyRideHooks() {
  CartRideHooks.destinationWindowExists = nullptr;
  CartRideHooks.openDestinationWindow = nullptr;
  StageHooks.endCarriageRide = nullptr;
  StageHooks.hideRideButtons = nullptr;
  StageHooks.reapplyWeather = nullptr;
  StageHooks.leaveCarriage = nullptr;
}

}  // namespace

bool TWorldObjectLive::OwnPersonOnVehicle() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr && own->Team != nullptr;
}

bool TWorldObjectLive::OwnVehicleBoarding() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr && own->IsLeader != 0;
}

int32_t TWorldObjectLive::VehicleFlag(const TObject* vehicle) {
  const TSceneObject* object = AsSceneObject(const_cast<TObject*>(vehicle));
  // The kind test must come before the static_cast to TDox_Cart: another kind of scene object has
  // no Moving field to read. Anything that is not a public vehicle answers 0.
  if (object == nullptr || object->SceneKind() != TSceneObjectKind::PublicVehicle) return 0;
  return static_cast<const TDox_Cart*>(object)->Moving;
}

int32_t TWorldObjectLive::FindCartIndex(int32_t cartId) {
  // Without a manager the answer is -1, since 0 could be taken for a cart index.
  return Dox_CartManager != nullptr ? Dox_CartManager->FindCartIndex(cartId) : -1;
}

int32_t TWorldObjectLive::PassengerAt(int32_t cartIndex, int32_t seat) {
  return Dox_CartManager != nullptr ? Dox_CartManager->SeatPerson(cartIndex, seat) : 0;
}

bool TWorldObjectLive::RideViewOn() {
  return Dox_CartManager != nullptr && Dox_CartManager->InsideView == 1;
}

bool TWorldObjectLive::RideSceneOn() {
  return Dox_CartManager != nullptr && Dox_CartManager->RideUnderWay == 1;
}

void TWorldObjectLive::HandleCartMessage(const std::string& body) {
  if (Dox_CartManager != nullptr) Dox_CartManager->HandleMessage(body);
}

bool TWorldObjectLive::CartPosition(int32_t cartIndex, int32_t& x, int32_t& y) {
  const TDox_Cart* cart = Dox_CartManager != nullptr ? Dox_CartManager->GetCart(cartIndex) : nullptr;
  // On failure x and y keep the caller's values, so they may be used only after a true result.
  if (cart == nullptr) return false;
  x = cart->X;
  y = cart->Y;
  return true;
}

void TWorldObjectLive::CreateVehicles() {
  // The hooks are filled after the manager has been created, and FreeVehicles takes the steps in
  // reverse order.
  CreateCartManager();
  FillRideHooks();
  FillDestinationHooks();
}

void TWorldObjectLive::FreeVehicles() {
  // Emptying the hooks first means that none of them can be reached through StageHooks or
  // CartRideHooks while the manager is being freed.
  EmptyRideHooks();
  FreeCartManager();
}

void TWorldObjectLive::StepVehicles() {
  // The frame step may run before CreateVehicles or after FreeVehicles; it then does nothing.
  if (Dox_CartManager != nullptr) Dox_CartManager->Tick();
}

void TWorldObjectLive::ShowRideViewButton() {
  if (Dox_CartManager != nullptr) Dox_CartManager->ShowRideViewButton();
}

void TWorldObjectLive::ClearVehicles() {
  if (Dox_CartManager != nullptr) Dox_CartManager->Clear();
}

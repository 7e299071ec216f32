// The sea service's ship members: the ship manager (TDox_BoatManager) as message 186, the scene tick,
// the map drawing, the window manager's clicks and the camera reach it; and the map paint hooks that
// draw the ships and their names.
#include "actors/own/own_role.h"
#include "actors/view/map_ctrl.h"
#include "actors/view/paint_layers.h"
#include "features/sea/boat_manager.h"
#include "features/sea/sea_live.h"
#include "features/sea/ship_control_link.h"

namespace {

// Passes the sea service's ship calls on to the one global ship manager and links ships into the
// map painting. The manager pointer is read anew on each call, because ClearShips can free the
// manager between calls. While there is no manager, setters do nothing and queries answer false, 0
// or -1; only EnsureBoatManager and SetCurrentShipNumber create one. The paint hooks are installed
// once and handle objects of the Boat kind, passing others to the handlers that were there before.
TDox_BoatManager* ShipsManager() {
  return Dox_BoatManager;
}

bool shipHooksInstalled = false;
// The handlers found at installation are kept here because the hook lambdas capture nothing. Any
// of them may be empty, so each is tested before it is called.
std::function<void(TSceneObject&, int32_t, int32_t)> drawOtherListObjects;
std::function<void(TSceneObject&)> drawOtherHoverLabels;
std::function<void(TSceneObject&, int32_t, int32_t, int32_t)> overlaidBeforeShips;
// The overlay pass of the map drawing that writes the names (while the name plates are shown).
constexpr int32_t kShipNamePass = 4;

// The view origin for drawing calls that are given none: the hover label and DrawShipsAfterList.
// Without a map control it is 0.
int32_t ShipViewX() {
  return qo_MapCtrl != nullptr ? qo_MapCtrl->ViewX : 0;
}

int32_t ShipViewY() {
  return qo_MapCtrl != nullptr ? qo_MapCtrl->ViewY : 0;
}

}  // namespace

void InstallShipPaintHooks() {
  // A second installation would save the ship handlers as their own predecessors, and the first
  // object that is not a ship would then recurse without end.
  if (shipHooksInstalled) return;
  shipHooksInstalled = true;
  TMapPaintHooks& hooks = MapPaintHooks;
  // Assigned outright, with no earlier handler kept, unlike the three hooks below.
  hooks.addShips = [](int32_t viewX, int32_t viewY) {
    if (TDox_BoatManager* manager = ShipsManager()) manager->AddToDrawList(viewX, viewY);
  };
  drawOtherListObjects = hooks.drawListObject;
  hooks.drawListObject = [](TSceneObject& object, int32_t viewX, int32_t viewY) {
    // The kind test is all that guards the unchecked cast, so an object may report Boat only if it
    // really is a TDox_Boat.
    if (object.SceneKind() == TSceneObjectKind::Boat) {
      static_cast<TDox_Boat&>(object).Draw(viewX, viewY);
    } else if (drawOtherListObjects) {
      drawOtherListObjects(object, viewX, viewY);
    }
  };
  // Every ship in the draw list carries its name in the name pass, hovered or not.
  overlaidBeforeShips = hooks.drawObjectOverlay;
  hooks.drawObjectOverlay = [](TSceneObject& object, int32_t pass, int32_t viewX, int32_t viewY) {
    if (object.SceneKind() == TSceneObjectKind::Boat) {
      // For a ship the other passes end here too: they draw nothing and are not handed to the
      // earlier handler.
      if (pass == kShipNamePass) static_cast<TDox_Boat&>(object).DrawNameLabel(viewX, viewY);
    } else if (overlaidBeforeShips) {
      overlaidBeforeShips(object, pass, viewX, viewY);
    }
  };
  drawOtherHoverLabels = hooks.drawHoverLabel;
  hooks.drawHoverLabel = [](TSceneObject& hovered) {
    if (hovered.SceneKind() == TSceneObjectKind::Boat) {
      static_cast<TDox_Boat&>(hovered).DrawNameLabel(ShipViewX(), ShipViewY());
    } else if (drawOtherHoverLabels) {
      drawOtherHoverLabels(hovered);
    }
  };
}

bool TSeaLive::BoatManagerFlag() {
  return ShipsManager() != nullptr && ShipsManager()->onDeck != 0;
}

bool TSeaLive::DeckViewShown() {
  return BoatManagerFlag();
}

void TSeaLive::SteerTo(int32_t mapX, int32_t mapY) {
  if (TDox_BoatManager* manager = ShipsManager()) manager->ClickSea(mapX, mapY);
}

void TSeaLive::SendMoveTarget(int32_t mapX, int32_t mapY) {
  if (TDox_BoatManager* manager = ShipsManager()) manager->SendMoveTarget(mapX, mapY);
}

// -1 stands for no manager; callers must test for it before using the result as an index.
int32_t TSeaLive::FindBoatIndex(int32_t shipId) {
  return ShipsManager() != nullptr ? ShipsManager()->FindBoatIndex(shipId) : -1;
}

bool TSeaLive::ShipControlActive() {
  return ShipControl().Exists() && ShipControl().Shown();
}

int32_t TSeaLive::CurrentShipNumber() {
  return ShipsManager() != nullptr ? ShipsManager()->ownShipId : 0;
}

bool TSeaLive::ShipManagerRiding() {
  return ShipsManager() != nullptr && ShipsManager()->atSea != 0;
}

// On false, x and y keep whatever the caller had in them.
bool TSeaLive::CurrentShipPosition(int32_t& x, int32_t& y) {
  const TDox_Boat* own = ShipsManager() != nullptr ? ShipsManager()->ownShip : nullptr;
  if (own == nullptr) return false;
  x = own->x;
  y = own->y;
  return true;
}

void TSeaLive::StepShips() {
  if (TDox_BoatManager* manager = ShipsManager()) manager->Tick();
}

int32_t TSeaLive::BoatId() {
  return CurrentShipNumber();
}

// With keepManager the ships are cleared and the manager starts the sea scene again. Otherwise the
// control window is closed first, while the manager still exists, and then the manager is freed.
void TSeaLive::ClearShips(bool keepManager) {
  TDox_BoatManager* manager = ShipsManager();
  if (manager == nullptr) return;
  if (keepManager) {
    manager->ClearBoats();
    manager->EnterSeaScene();
    return;
  }
  if (ShipControl().Exists()) ShipControl().CloseWindow();
  FreeBoatManager();
}

void TSeaLive::PlaceShipOf(int32_t id, int32_t x, int32_t y) {
  TDox_BoatManager* manager = ShipsManager();
  TDox_Boat* boat = manager != nullptr ? manager->GetBoat(manager->FindBoatIndex(id)) : nullptr;
  if (boat == nullptr) return;
  // Shown, exact and target position are set together. With x = 120 all three become 120, so no
  // distance to an old target remains for the ship to cover.
  boat->x = boat->exactX = boat->targetX = x;
  boat->y = boat->exactY = boat->targetY = y;
}

bool TSeaLive::ShipManagerPresent() {
  return ShipsManager() != nullptr;
}

// 0 is also the answer when there is no own ship, so it does not prove that a ship exists.
uint8_t TSeaLive::CurrentShipState() {
  const TDox_Boat* own = ShipsManager() != nullptr ? ShipsManager()->ownShip : nullptr;
  return own != nullptr ? own->state : 0;
}

bool TSeaLive::SeaSceneManagerPresent() {
  return ShipsManager() != nullptr;
}

// Stricter than BoatManagerFlag, which is satisfied by onDeck even while no own ship is set.
bool TSeaLive::OwnShipShown() {
  return ShipsManager() != nullptr && ShipsManager()->ownShip != nullptr && ShipsManager()->onDeck != 0;
}

void TSeaLive::DrawShipsAfterList() {
  if (TDox_BoatManager* manager = ShipsManager()) manager->DrawOverlays(ShipViewX(), ShipViewY());
}

void TSeaLive::DrawShipOverlay(int32_t viewX, int32_t viewY) {
  if (TDox_BoatManager* manager = ShipsManager()) manager->DrawDeckFires(viewX, viewY);
}

bool TSeaLive::CurrentShipIsKind7() {
  const TDox_Boat* own = ShipsManager() != nullptr ? ShipsManager()->ownShip : nullptr;
  return own != nullptr && own->shipClass == 7;
}

void TSeaLive::EnsureBoatManager() {
  ::EnsureBoatManager();
}

// Creates the manager if needed, so a number that arrives early is kept. SetCaptainName, by
// contrast, drops the name when there is no manager.
void TSeaLive::SetCurrentShipNumber(int32_t shipId) {
  ::EnsureBoatManager().ownShipId = shipId;
}

void TSeaLive::SetCaptainName(const std::string& name) {
  if (TDox_BoatManager* manager = ShipsManager()) manager->captainName = name;
}

void TSeaLive::SetBoarded() {
  if (TDox_BoatManager* manager = ShipsManager()) manager->passenger = 1;
}

void TSeaLive::SetHitFlag() {
  if (TDox_BoatManager* manager = ShipsManager()) manager->shaking = 1;
}

void TSeaLive::HandleShipInfo(const std::string& text) {
  if (TDox_BoatManager* manager = ShipsManager()) manager->MoveBoat(text);
}

void TSeaLive::AddShip(int32_t shipId, uint8_t kind, uint16_t maxDurability, uint16_t durability, int32_t y,
                       int32_t x, const std::string& name) {
  // Both pairs change order here: this method takes y before x and maximum before current
  // durability, AddBoat the reverse. The types convert silently, so a mix-up would still compile.
  if (TDox_BoatManager* manager = ShipsManager())
    manager->AddBoat(shipId, kind, name, x, y, durability, maxDurability);
}

void TSeaLive::SetDurability(int32_t shipId, uint16_t durability, uint16_t maxDurability) {
  TDox_BoatManager* manager = ShipsManager();
  if (manager == nullptr) return;
  // A listed ship that exists: the own ship takes the values and its figure, another only its crew mark.
  const int32_t slot = manager->AddBoat(shipId, 0, std::string(), 0, 0, durability, maxDurability);
  TDox_Boat* boat = manager->GetBoat(slot);
  // The null test is needed even with the comparison: without it, a missing boat would equal a
  // missing own ship and be dereferenced.
  if (boat != nullptr && boat == manager->ownShip)
    manager->UpdateBoatFigure(*boat, durability, maxDurability);
}

// Goes to the control window, not the manager; the maximum is ignored.
void TSeaLive::SetCurrentShipDurability(uint16_t durability, uint16_t /*maxDurability*/) {
  ShipControl().SetCurrentDurability(durability);
}

void TSeaLive::SetShipDurability(int32_t shipId, uint16_t durability) {
  if (TDox_BoatManager* manager = ShipsManager()) manager->SetDurability(shipId, durability);
}

void TSeaLive::RemoveShip(int32_t shipId) {
  if (TDox_BoatManager* manager = ShipsManager()) manager->RemoveBoat(shipId);
}

void TSeaLive::SetShipFlag(int32_t shipId, bool on) {
  if (TDox_BoatManager* manager = ShipsManager()) manager->SetSailing(shipId, on ? 1 : 0);
}

void TSeaLive::ShipLeaves(int32_t shipId, int32_t x, int32_t y) {
  if (TDox_BoatManager* manager = ShipsManager()) manager->SinkBoat(shipId, x, y);
}

bool TSeaLive::IsPointInView(int32_t x, int32_t y) {
  return ShipsManager() != nullptr && ShipsManager()->IsNearView(x, y);
}

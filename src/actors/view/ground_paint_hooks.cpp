// The map paint pass's call points for ground items, remains, the own character's timed checks, fire
// shows and wedding pictures, filled while the scene's actors exist. The hooks that several kinds of
// object share (list entries, overlays, hover labels) keep whatever was installed before for the
// other kinds.
#include "actors/view/ground_paint_hooks.h"

#include "actors/followers/remains.h"
#include "actors/persons/man.h"
#include "actors/view/ground_items.h"
#include "actors/view/map_ctrl.h"
#include "actors/view/paint_layers.h"
#include "ui/display_target.h"

namespace {

// The hooks as they were before ours, for the kinds we do not draw.
std::function<void(TSceneObject&, int32_t, int32_t)> otherListObjects;
std::function<void(TSceneObject&, int32_t, int32_t, int32_t)> otherOverlays;
std::function<void(TSceneObject&)> otherHoverLabels;
bool installed = false;

// The overlay pass that draws ground items again, with their names, while Ctrl is held.
constexpr int32_t kCtrlPass = 5;

// Who draws an object of the list: the ground items and remains are ours, every other kind is drawn by
// the hook its owner installed before us.
enum class TGroundDrawer { GroundItem, Remains, Earlier };

TGroundDrawer DrawerOf(const TSceneObject& object) {
  switch (object.SceneKind()) {
    case TSceneObjectKind::GroundItem:
      return TGroundDrawer::GroundItem;
    case TSceneObjectKind::Body:
      return TGroundDrawer::Remains;
    case TSceneObjectKind::Person:
    case TSceneObjectKind::Npc:
    case TSceneObjectKind::Cart:
    case TSceneObjectKind::Horse:
    case TSceneObjectKind::Pet:
    case TSceneObjectKind::Child:
    case TSceneObjectKind::HallPiece:
    case TSceneObjectKind::HousePiece:
    case TSceneObjectKind::PublicVehicle:
    case TSceneObjectKind::RiddleLantern:
    case TSceneObjectKind::WishLantern:
    case TSceneObjectKind::Boat:
    case TSceneObjectKind::PlacedObject:
    case TSceneObjectKind::SeaFacility:
    case TSceneObjectKind::Hunter:
    case TSceneObjectKind::NpcBoat:
      return TGroundDrawer::Earlier;
  }
  return TGroundDrawer::Earlier;
}

int32_t ViewX() {
  return qo_MapCtrl != nullptr ? qo_MapCtrl->ViewX : 0;
}
int32_t ViewY() {
  return qo_MapCtrl != nullptr ? qo_MapCtrl->ViewY : 0;
}

}  // namespace

void InstallGroundPaintHooks() {
  if (installed) return;
  installed = true;
  TMapPaintHooks& hooks = MapPaintHooks;
  hooks.addGroundItems = [](int32_t viewX, int32_t viewY) {
    if (qo_GdItemManager != nullptr) qo_GdItemManager->AddToDrawList(viewX, viewY);
  };
  hooks.addRemains = [](int32_t viewX, int32_t viewY) {
    if (qo_BodyManager != nullptr) qo_BodyManager->AddVisibleToDrawList(viewX, viewY);
  };
  otherListObjects = hooks.drawListObject;
  hooks.drawListObject = [](TSceneObject& object, int32_t viewX, int32_t viewY) {
    switch (DrawerOf(object)) {
      case TGroundDrawer::GroundItem:
        static_cast<Tqo_GroundItem&>(object).Draw(viewX, viewY);
        break;
      case TGroundDrawer::Remains:
        static_cast<Tqo_Body&>(object).DrawAndHitTest(viewX, viewY);
        break;
      case TGroundDrawer::Earlier:
        if (otherListObjects) otherListObjects(object, viewX, viewY);
        break;
    }
  };
  hooks.drawCarriedItem = [](TObject& item) {
    if (IsSceneKind(&item, TSceneObjectKind::GroundItem))
      static_cast<Tqo_GroundItem&>(item).Draw(ViewX(), ViewY());
  };
  otherOverlays = hooks.drawObjectOverlay;
  hooks.drawObjectOverlay = [](TSceneObject& object, int32_t pass, int32_t viewX, int32_t viewY) {
    switch (DrawerOf(object)) {
      case TGroundDrawer::GroundItem:
        if (pass == kCtrlPass) static_cast<Tqo_GroundItem&>(object).Draw(viewX, viewY);
        break;
      case TGroundDrawer::Remains:  // the overlay passes draw nothing of the remains
        break;
      case TGroundDrawer::Earlier:
        if (otherOverlays) otherOverlays(object, pass, viewX, viewY);
        break;
    }
  };
  otherHoverLabels = hooks.drawHoverLabel;
  hooks.drawHoverLabel = [](TSceneObject& hovered) {
    switch (DrawerOf(hovered)) {
      case TGroundDrawer::GroundItem:
        static_cast<Tqo_GroundItem&>(hovered).DrawName(ViewX(), ViewY());
        break;
      case TGroundDrawer::Remains:
        static_cast<Tqo_Body&>(hovered).DrawName(ViewX(), ViewY());
        break;
      case TGroundDrawer::Earlier:
        if (otherHoverLabels) otherHoverLabels(hovered);
        break;
    }
  };
  hooks.runOwnTimedChecks = [](Tqo_Man& own) { own.CheckTimedItems(); };
  hooks.runFireShows = [](int32_t, int32_t) {
    if (qo_MapCtrl != nullptr && BackSurface() != nullptr) qo_MapCtrl->PaintFireShows(*BackSurface());
  };
  hooks.runWeddingPictures = [](int32_t, int32_t) {
    if (qo_MapCtrl != nullptr && BackSurface() != nullptr) qo_MapCtrl->PaintWeddingPictures(*BackSurface());
  };
}

void RemoveGroundPaintHooks() {
  if (!installed) return;
  installed = false;
  TMapPaintHooks& hooks = MapPaintHooks;
  hooks.addGroundItems = nullptr;
  hooks.addRemains = nullptr;
  hooks.drawListObject = std::move(otherListObjects);
  hooks.drawCarriedItem = nullptr;
  hooks.drawObjectOverlay = std::move(otherOverlays);
  hooks.drawHoverLabel = std::move(otherHoverLabels);
  hooks.runOwnTimedChecks = nullptr;
  hooks.runFireShows = nullptr;
  hooks.runWeddingPictures = nullptr;
  otherListObjects = nullptr;
  otherOverlays = nullptr;
  otherHoverLabels = nullptr;
}

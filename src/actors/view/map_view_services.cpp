// The map view's side of the actor services; each does nothing while there is no map view.
#include "actors/view/map_view_services.h"

#include "actors/directories/faction_manager.h"
#include "actors/directories/org_manager.h"
#include "actors/view/ground_items.h"
#include "actors/view/map_ctrl.h"
#include "actors/view/paint_layers.h"
#include "services/housing_services.h"
#include "services/world_object_services.h"
#include "ui/scene_object.h"
#include "ui/window_manager.h"

int32_t TMapViewServices::ViewLeft() {
  return qo_MapCtrl != nullptr ? qo_MapCtrl->ViewX : 0;
}

int32_t TMapViewServices::ViewTop() {
  return qo_MapCtrl != nullptr ? qo_MapCtrl->ViewY : 0;
}

void TMapViewServices::SetScrollDirection(int32_t direction) {
  if (qo_MapCtrl != nullptr) qo_MapCtrl->ScrollKey = static_cast<uint32_t>(direction);
}

// The services name sort y first; the map view's list takes sort x first, as its entries hold them.
void TMapViewServices::AddToDrawList(TObject* object, int32_t kind, int32_t sortY, int32_t sortX) {
  if (qo_MapCtrl != nullptr) qo_MapCtrl->AddToDrawList(object, kind, sortX, sortY);
}

void TMapViewServices::AddGroundItem(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t y,
                                     int32_t x) {
  if (qo_GdItemManager != nullptr) qo_GdItemManager->AddItem(item, secondValue, x, y, grade);
}

void TMapViewServices::SetMapSize(int32_t width, int32_t height) {
  if (qo_MapCtrl != nullptr) qo_MapCtrl->SetMapSize(width, height);
}

void TMapViewServices::SetCameraTarget(int32_t x, int32_t y) {
  if (qo_MapCtrl != nullptr) qo_MapCtrl->SetCameraTarget(x, y);
}

void TMapViewServices::CentreViewOnOwnPerson() {
  if (qo_MapCtrl != nullptr) qo_MapCtrl->CenterViewOn(OwnX(), OwnY());
}

void TMapViewServices::DrawPointerLayers() {
  // The balls in flight and their bursts go over the scene first.
  if (WorldObjectServices != nullptr) WorldObjectServices->DrawAmmunition(ViewLeft(), ViewTop());
  if (qo_MenuHandler == nullptr) return;
  TSceneObject* hovered = AsSceneObject(qo_MenuHandler->Hover());
  if (hovered == nullptr) return;
  switch (hovered->SceneKind()) {
    case TSceneObjectKind::GroundItem:
    case TSceneObjectKind::Body:
    case TSceneObjectKind::Horse:
    case TSceneObjectKind::Cart:
    case TSceneObjectKind::RiddleLantern:
    case TSceneObjectKind::WishLantern:
    case TSceneObjectKind::PlacedObject:
    case TSceneObjectKind::Boat:
    case TSceneObjectKind::PublicVehicle:
      // The label of the kind's owner: item and remains names, the horse's plate, the cart's label,
      // the riddle's texts, the lantern's wish, the placed object's label, the ship's name, the
      // vehicle's line.
      if (MapPaintHooks.drawHoverLabel) MapPaintHooks.drawHoverLabel(*hovered);
      break;
    case TSceneObjectKind::HousePiece:
    case TSceneObjectKind::HallPiece:
      // A house or headquarters piece names itself through the housing service.
      if (HousingServices != nullptr) HousingServices->DrawPieceLabel(*hovered);
      break;
    case TSceneObjectKind::Person:
    case TSceneObjectKind::Npc:
    case TSceneObjectKind::Pet:
    case TSceneObjectKind::Child:
    case TSceneObjectKind::Hunter:
    case TSceneObjectKind::NpcBoat:
      // These show their names in the map's overlay passes; hovering adds no label.
      break;
    case TSceneObjectKind::SeaFacility:  // a sea-zone facility has no label of its own
      break;
  }
}

void TMapViewServices::SetTopGuildId(uint16_t guildId) {
  if (qo_OrgManager != nullptr) qo_OrgManager->TopGuildId = guildId;
}

void TMapViewServices::SetSchoolsSwitch(bool on) {
  if (qo_FactionManager != nullptr) qo_FactionManager->SchoolLock = on ? 1 : 0;
}

void TMapViewServices::SetSchoolSwitch(uint16_t schoolId, bool on) {
  if (qo_FactionManager != nullptr) qo_FactionManager->SetSchoolOpen(schoolId, on);
}

void TMapViewServices::ReadSchoolPosts(std::string_view posts) {
  if (qo_FactionManager != nullptr) qo_FactionManager->ReadTitleHolders(std::string(posts));
}

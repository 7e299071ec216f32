// The map view's paint pass: the ground, the managers' entries in the draw list, the list drawn back to
// front and the layers over it, by scene mode (with the ride and voyage scenes); then, after the lit
// frame is on the screen, the overlay passes and the persons' fight marks.
#include <vector>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/cash_gift.h"
#include "actors/view/flying_loot.h"
#include "actors/view/map_ctrl.h"
#include "actors/view/paint_layers.h"
#include "common/text_utils.h"
#include "link/msg_sender.h"
#include "services/actor_services.h"
#include "services/companion_services.h"
#include "services/hud_services.h"
#include "services/scene_services.h"
#include "services/sea_services.h"
#include "services/world_object_services.h"
#include "ui/cursor.h"
#include "ui/display_target.h"
#include "ui/scene_object.h"

TMapPaintHooks MapPaintHooks;

namespace {

// A scene element sorts after every actor on its own sort row.
constexpr int32_t kElementSortX = 65535;
constexpr int32_t kSeaFacilityScene = 9857;
// The pointer's work kind and the own character's work state while its work cursor shows.
constexpr int32_t kWorkCursorKind = 22;
constexpr int32_t kWorkCursorShown = 5;

// Bits of the scene modes in which a class of list entry is drawn.
constexpr uint32_t ModeBit(int32_t mode) {
  return 1u << static_cast<uint32_t>(mode);
}
constexpr uint32_t kMapModes = ModeBit(smTileMap) | ModeBit(smSceneMap) | ModeBit(smHall) | ModeBit(smHouse);
constexpr uint32_t kOpenMapModes = ModeBit(smTileMap) | ModeBit(smSceneMap);

uint32_t ModesOf(TSceneObjectKind kind) {
  switch (kind) {
    case TSceneObjectKind::Person:
    case TSceneObjectKind::Child:
    case TSceneObjectKind::Cart:
    case TSceneObjectKind::Pet:
    case TSceneObjectKind::GroundItem:
    case TSceneObjectKind::Body:
      return kMapModes;
    case TSceneObjectKind::Npc:
    case TSceneObjectKind::Hunter:
    case TSceneObjectKind::PlacedObject:
      return kOpenMapModes;
    case TSceneObjectKind::Horse:
    case TSceneObjectKind::PublicVehicle:
    case TSceneObjectKind::Boat:
    case TSceneObjectKind::NpcBoat:
    case TSceneObjectKind::SeaFacility:
      return ModeBit(smTileMap);
    case TSceneObjectKind::RiddleLantern:
    case TSceneObjectKind::WishLantern:
      return ModeBit(smSceneMap);
    case TSceneObjectKind::HallPiece:
    case TSceneObjectKind::HousePiece:
      // A piece module is only the pointer's target: its piece enters the list without an object and
      // the room drawer draws it, so a module met in the list is skipped.
      return 0;
  }
  return 0;
}

bool Switch(const std::function<bool()>& hook, bool otherwise) {
  return hook ? hook() : otherwise;
}

bool CtrlHeld() {
  return HudServices != nullptr && HudServices->CtrlHeld();
}

void DrawObject(TSceneObject& object, int32_t viewX, int32_t viewY) {
  if (MapPaintHooks.drawListObject) MapPaintHooks.drawListObject(object, viewX, viewY);
}

// What the list drawing does with a kind beyond handing it to its owner's drawer.
enum class TListDraw { Person, Child, Remains, SeaFacility, Ship, Owner };

TListDraw ListDrawOf(TSceneObjectKind kind) {
  switch (kind) {
    case TSceneObjectKind::Person:
      return TListDraw::Person;
    case TSceneObjectKind::Child:
      return TListDraw::Child;
    case TSceneObjectKind::Body:
      return TListDraw::Remains;
    case TSceneObjectKind::SeaFacility:
      return TListDraw::SeaFacility;
    case TSceneObjectKind::Boat:
      return TListDraw::Ship;
    case TSceneObjectKind::GroundItem:
    case TSceneObjectKind::Npc:
    case TSceneObjectKind::Cart:
    case TSceneObjectKind::Horse:
    case TSceneObjectKind::Pet:
    case TSceneObjectKind::HallPiece:
    case TSceneObjectKind::HousePiece:
    case TSceneObjectKind::PublicVehicle:
    case TSceneObjectKind::RiddleLantern:
    case TSceneObjectKind::WishLantern:
    case TSceneObjectKind::PlacedObject:
    case TSceneObjectKind::Hunter:
    case TSceneObjectKind::NpcBoat:
      return TListDraw::Owner;
  }
  return TListDraw::Owner;
}

// The ride and voyage scenes draw the persons and children of their list.
void DrawPassengerOrCrew(TObject* entry, int32_t viewX, int32_t viewY) {
  TSceneObject* object = AsSceneObject(entry);
  if (object == nullptr) return;
  switch (ListDrawOf(object->SceneKind())) {
    case TListDraw::Person:
      static_cast<Tqo_Man*>(object)->DrawPerson(viewX, viewY);
      break;
    case TListDraw::Child:
      DrawObject(*object, viewX, viewY);
      break;
    case TListDraw::Remains:
    case TListDraw::SeaFacility:
    case TListDraw::Ship:
    case TListDraw::Owner:
      // Not drawn in these scenes.
      break;
  }
}

// The lanterns age and expire every frame whether they are shown or not: the companions read the
// display switch themselves.
void SkyLanterns(int32_t layer, int32_t viewX, int32_t viewY) {
  if (CompanionServices != nullptr) CompanionServices->DrawSkyLanterns(layer, viewX, viewY);
}

// The number in a scene element's picture name ("0" for an unnamed one); a name that is no number
// counts as 0.
int32_t ElementNumber(const std::string& name) {
  int32_t n = 0;
  return TryTextToInt(name, n) ? n : 0;
}

}  // namespace

// --- Step one.

void Tqo_MapCtrl::PaintMap() {
  DrawCount = 0;
  queued_.clear();  // what a pass that failed left queued
  const int32_t mode = CurrentSceneMode();
  bool finished = false;
  switch (mode) {
    case smTileMap:
      finished = PaintTileMap();
      break;
    case smSceneMap:
      PaintSceneMap();
      break;
    case smHall:
    case smHouse:
      PaintRoom(mode);
      break;
    case smSeaZoneEditing:
      finished = PaintSeaZoneEdit();
      break;
    default:
      break;
  }
  if (finished) return;
  // The carried ground item is drawn once more over everything, then forgotten until the next frame's
  // ground item draw sets it again.
  if (CarriedGroundItem != nullptr && IsSceneKind(CarriedGroundItem, TSceneObjectKind::GroundItem) &&
      MapPaintHooks.drawCarriedItem) {
    MapPaintHooks.drawCarriedItem(*CarriedGroundItem);
  }
  CarriedGroundItem = nullptr;
}

void Tqo_MapCtrl::AddPieces(const std::vector<TMapPiece>& pieces, bool elements) {
  for (const TMapPiece& piece : pieces) {
    AddToDrawList(nullptr, piece.index, elements ? kElementSortX : piece.sortX, piece.sortY);
  }
}

void Tqo_MapCtrl::AddPersons() {
  if (qo_ManManager != nullptr) qo_ManManager->AddPersonsToDrawList(ViewX, ViewY);
}

void Tqo_MapCtrl::AddGroundItemsAndRemains(bool withNpcs, bool withFlyingLoot) {
  // On the open maps NPCs and hunters enter after the persons, before the ground items; headquarters and
  // houses list none of them, so that neither their bodies nor their names are drawn there.
  if (withNpcs && MapPaintHooks.addNpcs) MapPaintHooks.addNpcs(ViewX, ViewY);
  if (withNpcs && MapPaintHooks.addHunters) MapPaintHooks.addHunters(ViewX, ViewY);
  if (MapPaintHooks.addGroundItems) MapPaintHooks.addGroundItems(ViewX, ViewY);
  // The scene map lists the scattered items in flight between the ground items and the remains.
  if (withFlyingLoot && Mox_GushItemMrg != nullptr) Mox_GushItemMrg->AddToDrawList(ViewX, ViewY);
  if (MapPaintHooks.addRemains) MapPaintHooks.addRemains(ViewX, ViewY);
}

void Tqo_MapCtrl::DrawEntry(const TDrawEntry& entry, int32_t mode, bool remainsOnTop, bool ctrlHeld,
                            std::vector<TSceneObject*>& setAside) {
  TSceneObject* object = entry.SceneObject();
  if (object == nullptr) {
    // A scattered item in flight is no scene object: it takes no click, and draws in the map modes.
    if (const auto* loot = dynamic_cast<const TMox_GushItem*>(entry.Object)) {
      if ((kMapModes & ModeBit(mode)) != 0) loot->Draw(ViewX, ViewY);
    }
    return;
  }
  const TSceneObjectKind kind = entry.SceneKind;
  if ((ModesOf(kind) & ModeBit(mode)) == 0) return;
  switch (ListDrawOf(kind)) {
    case TListDraw::Person:
      static_cast<Tqo_Man*>(object)->DrawPerson(ViewX, ViewY);
      return;
    case TListDraw::Remains:
      // Remains drawn on top wait for the end of the list.
      if (remainsOnTop) return;
      break;
    case TListDraw::SeaFacility:
      if (SceneServices == nullptr || SceneServices->SceneId() != kSeaFacilityScene) return;
      break;
    case TListDraw::Ship:
      // Under Ctrl the ships are set aside and drawn after the list.
      if (ctrlHeld) {
        setAside.push_back(object);
        return;
      }
      break;
    case TListDraw::Child:
    case TListDraw::Owner:
      break;
  }
  DrawObject(*object, ViewX, ViewY);
}

void Tqo_MapCtrl::DrawEntriesOfKind(TSceneObjectKind kind) {
  for (const TDrawEntry& entry : DrawEntries()) {
    if (entry.IsSceneKind(kind)) DrawObject(*entry.SceneObject(), ViewX, ViewY);
  }
}

bool Tqo_MapCtrl::PaintTileMap() {
  const int32_t carriage = ActorServices != nullptr ? ActorServices->CartNumber() : 0;
  if (carriage != 0 && WorldObjectServices != nullptr && WorldObjectServices->RideViewOn()) {
    const int32_t hundreds = carriage / 100;
    if (hundreds == 5 || hundreds == 6) {
      PaintRideScene(ViewX, ViewY);
    } else {
      PaintRideScene(0, 0);
    }
    return true;
  }
  const bool seaManager = SeaServices != nullptr && SeaServices->SeaSceneManagerPresent();
  if (qo_Role != nullptr && qo_Role->ShipCartValue != 0 && seaManager && SeaServices->OwnShipShown()) {
    PaintSeaScene();
    return true;
  }
  std::vector<TMapPiece>& pieces = pieces_;
  if (SceneServices != nullptr) SceneServices->DrawTileGround(ViewX, ViewY, pieces);
  AddPersons();
  AddGroundItemsAndRemains(true, false);
  if (MapPaintHooks.addShips) MapPaintHooks.addShips(ViewX, ViewY);
  AddPieces(pieces, false);
  SkyLanterns(0, ViewX, ViewY);
  const bool remainsOnTop = Switch(MapPaintHooks.remainsOnTop, false);
  const bool ctrlHeld = CtrlHeld();
  std::vector<TSceneObject*> ships;
  for (int32_t i = 0; i < DrawCount; ++i) {
    const TDrawEntry& entry = DrawList[static_cast<size_t>(i)];
    if (entry.Object == nullptr) {
      if (SceneServices != nullptr) SceneServices->DrawTileObject(ViewX, ViewY, i, entry.Kind);
    } else {
      DrawEntry(entry, smTileMap, remainsOnTop, ctrlHeld, ships);
    }
  }
  for (TSceneObject* ship : ships) DrawObject(*ship, ViewX, ViewY);
  if (ctrlHeld) DrawEntriesOfKind(TSceneObjectKind::GroundItem);
  if (remainsOnTop) DrawEntriesOfKind(TSceneObjectKind::Body);
  if (seaManager) SeaServices->DrawShipsAfterList();
  if (SceneServices != nullptr) SceneServices->DrawTileUpperLayers();
  SkyLanterns(1, ViewX, ViewY);
  return false;
}

void Tqo_MapCtrl::PaintSceneMap() {
  std::vector<TMapPiece>& pieces = pieces_;
  if (SceneServices != nullptr) SceneServices->DrawSceneGround(ViewX, ViewY, pieces);
  AddPersons();
  AddGroundItemsAndRemains(true, true);
  AddPieces(pieces, true);
  SkyLanterns(0, ViewX, ViewY);
  const bool remainsOnTop = Switch(MapPaintHooks.remainsOnTop, false);
  std::vector<TSceneObject*> unused;
  for (const TDrawEntry& entry : DrawEntries()) {
    if (entry.Object == nullptr) {
      if (SceneServices != nullptr) SceneServices->DrawSceneElement(ViewX, ViewY, entry.Kind, 0, 0);
    } else {
      DrawEntry(entry, smSceneMap, remainsOnTop, false, unused);
    }
  }
  // The items in flight move on and the landed ones become ground items; after the pass that finds none
  // in flight the manager frees itself.
  if (Mox_GushItemMrg != nullptr) Mox_GushItemMrg->StepAll();
  if (CtrlHeld()) DrawEntriesOfKind(TSceneObjectKind::GroundItem);
  if (remainsOnTop) DrawEntriesOfKind(TSceneObjectKind::Body);
  if (SceneServices != nullptr) SceneServices->DrawSceneOverlays(ViewX, ViewY);
  SkyLanterns(1, ViewX, ViewY);
}

void Tqo_MapCtrl::PaintRoom(int32_t mode) {
  std::vector<TMapPiece>& pieces = pieces_;
  if (SceneServices != nullptr) SceneServices->DrawRoomGround(ViewX, ViewY, pieces);
  AddPersons();
  AddGroundItemsAndRemains(false, false);
  AddPieces(pieces, false);
  SkyLanterns(0, ViewX, ViewY);
  const bool remainsOnTop = Switch(MapPaintHooks.remainsOnTop, false);
  std::vector<TSceneObject*> unused;
  for (const TDrawEntry& entry : DrawEntries()) {
    if (entry.Object == nullptr) {
      if (SceneServices != nullptr) SceneServices->DrawRoomPiece(ViewX, ViewY, entry.Kind);
    } else {
      DrawEntry(entry, mode, remainsOnTop, false, unused);
    }
  }
  if (remainsOnTop) DrawEntriesOfKind(TSceneObjectKind::Body);
  SkyLanterns(1, ViewX, ViewY);
}

bool Tqo_MapCtrl::PaintSeaZoneEdit() {
  // The editing request is sent once when the server's flag rises, not every frame while it stays up.
  const bool requested = Switch(MapPaintHooks.seaZoneEditRequested, false);
  const bool rising = requested && SeaZoneEditWasRequested == 0;
  SeaZoneEditWasRequested = requested ? 1 : 0;
  if (requested) {
    if (rising && qo_MsgSender != nullptr) qo_MsgSender->SendHallCmd(3, std::string());
    if (MapPaintHooks.drawSeaZoneEditWindows) MapPaintHooks.drawSeaZoneEditWindows();
    return true;
  }
  std::vector<TMapPiece>& pieces = pieces_;
  if (SceneServices != nullptr) SceneServices->DrawTileGround(ViewX, ViewY, pieces);
  AddPieces(pieces, false);
  for (int32_t i = 0; i < DrawCount; ++i) {
    const TDrawEntry& entry = DrawList[static_cast<size_t>(i)];
    if (entry.Object == nullptr && SceneServices != nullptr)
      SceneServices->DrawTileObject(ViewX, ViewY, i, entry.Kind);
  }
  if (MapPaintHooks.drawSeaZoneFacilities) MapPaintHooks.drawSeaZoneFacilities(ViewX, ViewY);
  return false;
}

void Tqo_MapCtrl::PaintRideScene(int32_t viewX, int32_t viewY) {
  std::vector<TMapPiece>& pieces = pieces_;
  if (SceneServices != nullptr) SceneServices->DrawSceneGround(viewX, viewY, pieces);
  if (qo_ManManager != nullptr) qo_ManManager->AddCartPassengersToDrawList(viewX, viewY);
  AddPieces(pieces, true);
  const bool rideScene = WorldObjectServices != nullptr && WorldObjectServices->RideSceneOn();
  for (const TDrawEntry& entry : DrawEntries()) {
    if (entry.Object == nullptr) {
      if (rideScene && SceneServices != nullptr)
        SceneServices->DrawSceneElement(viewX, viewY, entry.Kind, 0, 0);
    } else {
      DrawPassengerOrCrew(entry.Object, viewX, viewY);
    }
  }
  if (rideScene && SceneServices != nullptr) SceneServices->DrawSceneOverlays(viewX, viewY);
}

int32_t ShipSceneElementFlags(int32_t number, int32_t shipState) {
  const int32_t n = number % 1000;
  if (n == 25 && (shipState == 3 || shipState == 4)) return -1;
  if (n == 107) return 6;
  if (n >= 100 && n <= 199) return 1;
  if (n >= 200 && n <= 299) return 0;
  if (n >= 300) return -1;
  const bool shown = (n != 6 || shipState == 3) && (n != 7 || shipState == 4) &&
                     (n != 18 || shipState == 5) && (n != 19 || shipState == 6) &&
                     ((n != 1 && n != 2) || shipState == 2);
  return shown ? 0 : -1;
}

void Tqo_MapCtrl::PaintSeaScene() {
  if (qo_Cursor != nullptr && qo_Cursor->cursorKind == kWorkCursorKind && ActorServices != nullptr &&
      ActorServices->WorkState() == kWorkCursorShown && SceneServices != nullptr) {
    SceneServices->ClearTileWorkKind();
  }
  std::vector<TMapPiece>& pieces = pieces_;
  if (SceneServices != nullptr) SceneServices->DrawSceneGround(ViewX, ViewY, pieces);
  if (qo_ManManager != nullptr) qo_ManManager->AddShipCrewToDrawList(ViewX, ViewY);
  AddPieces(pieces, true);
  const int32_t state = SeaServices != nullptr ? SeaServices->CurrentShipState() : 0;
  for (const TDrawEntry& entry : DrawEntries()) {
    if (entry.Object == nullptr) {
      if (SceneServices == nullptr) continue;
      const int32_t flags = ShipSceneElementFlags(
          ElementNumber(SceneServices->SceneElementName(ViewX, ViewY, entry.Kind)), state);
      if (flags >= 0)
        SceneServices->DrawSceneElement(ViewX, ViewY, entry.Kind, static_cast<uint8_t>(flags), 0);
    } else {
      DrawPassengerOrCrew(entry.Object, ViewX, ViewY);
    }
  }
  if (SceneServices != nullptr) SceneServices->DrawSceneOverlays(ViewX, ViewY);
  if (SeaServices != nullptr) SeaServices->DrawShipOverlay(ViewX, ViewY);
}

// --- Step two.

void Tqo_MapCtrl::PaintOverlays() {
  const auto person = [](const TDrawEntry& entry) -> Tqo_Man* {
    return entry.IsSceneKind(TSceneObjectKind::Person) ? static_cast<Tqo_Man*>(entry.Object) : nullptr;
  };
  const auto other = [this](const TDrawEntry& entry, int32_t pass) {
    TSceneObject* object = entry.SceneObject();
    if (object != nullptr && entry.SceneKind != TSceneObjectKind::Person && MapPaintHooks.drawObjectOverlay)
      MapPaintHooks.drawObjectOverlay(*object, pass, ViewX, ViewY);
  };
  const auto personPass = [&](const TPersonLayer& layer, int32_t pass) {
    for (const TDrawEntry& entry : DrawEntries()) {
      if (Tqo_Man* man = person(entry)) {
        if (layer) layer(*man, ViewX, ViewY);
      } else if (pass != 0) {
        other(entry, pass);
      }
    }
  };
  personPass(MapPaintHooks.drawStatusIcon, 1);
  personPass(MapPaintHooks.drawBubble, 2);
  // The rotating signs some persons carry over their heads, drawn with the bubbles.
  for (const TDrawEntry& entry : DrawEntries()) {
    if (Tqo_Man* man = person(entry)) man->DrawSignBubble(ViewX, ViewY);
  }
  for (const TDrawEntry& entry : DrawEntries()) {
    if (Tqo_Man* man = person(entry)) {
      if (MapPaintHooks.drawEmoteAndEffects) MapPaintHooks.drawEmoteAndEffects(*man, ViewX, ViewY);
      if (CompanionServices != nullptr) CompanionServices->DrawCompanionMarks(*man);
    }
  }
  if (Switch(MapPaintHooks.namePlatesShown, true)) {
    const bool rideView = WorldObjectServices != nullptr && WorldObjectServices->RideViewOn();
    // The pets' labels go first: a pet walks close beside its owner, and the plates drawn after them
    // stay on top, so that the owner's plate is not covered by the labels of its pet.
    for (const TDrawEntry& entry : DrawEntries()) {
      if (entry.IsSceneKind(TSceneObjectKind::Pet)) other(entry, 4);
    }
    for (const TDrawEntry& entry : DrawEntries()) {
      Tqo_Man* man = person(entry);
      if (man == nullptr) {
        if (!entry.IsSceneKind(TSceneObjectKind::Pet)) other(entry, 4);
      } else if (rideView) {
        if (MapPaintHooks.drawRiderPlate) MapPaintHooks.drawRiderPlate(*man, ViewX, ViewY);
      } else if (man->VehicleId == 0 && man->ShipId == 0 && man->KindAndStatus != 14) {
        // Only persons on foot get the full plate: no public vehicle, no ship under them.
        if (MapPaintHooks.drawNamePlate) MapPaintHooks.drawNamePlate(*man, ViewX, ViewY);
      }
    }
  }
  if (CtrlHeld()) {
    for (const TDrawEntry& entry : DrawEntries()) other(entry, 5);
  }
  if (MapPaintHooks.runFireShows) MapPaintHooks.runFireShows(ViewX, ViewY);
  SkyLanterns(2, ViewX, ViewY);
  if (BackSurface() != nullptr) StepAndDrawCashGift(ViewX, ViewY, *BackSurface());
  if (MapPaintHooks.runWeddingPictures) MapPaintHooks.runWeddingPictures(ViewX, ViewY);
}

void Tqo_MapCtrl::PaintPersonTops() {
  if (!MapPaintHooks.drawFightMark) return;
  for (const TDrawEntry& entry : DrawEntries()) {
    if (entry.IsSceneKind(TSceneObjectKind::Person))
      MapPaintHooks.drawFightMark(*static_cast<Tqo_Man*>(entry.Object), ViewX, ViewY);
  }
}

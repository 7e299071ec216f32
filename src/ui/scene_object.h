// TSceneObject, the base of the objects of the scene that the scene's hit tests record as the object
// under the mouse, and that the window manager's mouse routes click.
#pragma once

#include <cstdint>

#include "services/events.h"
#include "ui/object.h"

// What a scene object is, for the window manager's class tests (one byte: the map's draw list notes it
// in each entry).
enum class TSceneObjectKind : uint8_t {
  GroundItem,     // Tqo_GroundItem (actors)
  Body,           // Tqo_Body, remains (actors)
  Person,         // Tqo_Man (actors)
  Npc,            // Tqo_NPC (actors)
  Cart,           // Tqo_Car, carts and escorts (actors)
  Horse,          // Tqo_Horse (actors)
  Pet,            // Tfy_Pet (companions)
  Child,          // TDox_ChildMan (companions)
  HallPiece,      // TLir_NPCModule, a headquarters piece (housing)
  HousePiece,     // TZEB_NPCModule, a house piece (housing)
  PublicVehicle,  // TDox_Cart (world objects)
  RiddleLantern,  // TDox_GuessLightHandler (world objects)
  WishLantern,    // Tmav_WishLight (world objects)
  Boat,           // TDox_Boat (sea)
  PlacedObject,   // TDox_ItemNpc (world objects)
  SeaFacility,    // Tmav_SeaZoneEqu (sea)
  Hunter,         // Tqo_Hunter (actors)
  NpcBoat,        // TDox_NpcBoat (sea): hovered, takes no click
};

class TSceneObject : public TObject {
 public:
  TSceneObject* SceneObjectOrNull() final { return this; }
  virtual TSceneObjectKind SceneKind() const = 0;
  // The left click of each kind: pick-up for ground items and remains, selection for NPCs, mounting
  // for horses, the object's own click operation for the others.
  virtual void Click(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
  // Right clicks of house pieces, children and horses.
  virtual void RightClick(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
  // Double click of carts (the own mercenary opens the mercenary window).
  virtual void DblClick() {}
  // A carried ground item or remains put down onto the object under the mouse (`target`, may be null).
  virtual void Drop(TObject* /*target*/, TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
  // Persons: the person's id. NPCs: the NPC's number.
  virtual int32_t Id() const { return 0; }
};

// The object as a scene object; null for anything else.
inline TSceneObject* AsSceneObject(TObject* object) {
  return object != nullptr ? object->SceneObjectOrNull() : nullptr;
}
inline bool IsSceneKind(TObject* object, TSceneObjectKind kind) {
  const TSceneObject* sceneObject = AsSceneObject(object);
  return sceneObject != nullptr && sceneObject->SceneKind() == kind;
}

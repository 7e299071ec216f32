// World objects and public transport's service (TWorldObjectServices); the transport feature fills
// WorldObjectServices at start-up (features/transport/world_object_live.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TObject;

// World objects and public transport: the own person's public vehicle.
class TWorldObjectServices {
 public:
  virtual ~TWorldObjectServices() = default;
  virtual bool OwnPersonOnVehicle() = 0;
  virtual bool OwnVehicleBoarding() = 0;
  // The flag of a public vehicle under the mouse.
  virtual int32_t VehicleFlag(const TObject* /*vehicle*/) = 0;
  // The placed map objects (TDox_ItemNpc): the own campfire's use, the search by owner and kind (slot
  // or -1), and the ammunition manager, made on first use.
  virtual void UseOwnCampfire(TObject* /*campfire*/) = 0;
  // Roasts an item on the placed object of that id ("此物品不能烤" when the object refuses it).
  virtual void RoastItem(int32_t /*objectId*/, uint16_t /*item*/, uint8_t /*uses*/,
                         uint16_t /*valueWord*/) = 0;
  virtual int32_t FindItemNpc(int32_t /*ownerId*/, int32_t /*kind*/) = 0;
  // A map point lies in the footprint of a placed object (TDox_ItemNpcManager.IsPointBlocked). The placed
  // objects do not exist yet: no point is covered.
  virtual bool IsPointBlocked(int32_t /*x*/, int32_t /*y*/) = 0;
  virtual void MakeAmmunitionManager() = 0;
  // Leaving a scene: the flying items, the money shower, the lantern riddle and the placed objects freed.
  virtual void ClearSceneObjects() = 0;
  // The scene tick's steps of the ammunition manager and the item-NPC manager, each while it exists.
  virtual void StepAmmunition() = 0;
  virtual void StepItemNpcs() = 0;
  // A placed map object takes the 16-pixel cell (TDox_ItemNpcManager.IsCellTaken), asked only while the
  // placed-object manager exists and one of its three activity flags is set; otherwise false.
  virtual bool PlacedObjectTakesCell(int32_t /*column*/, int32_t /*row*/) = 0;
  // The public-transport vehicle of an id (TDox_CartManager.FindCartIndex; -1 absent) and the person id
  // in its seat 1..20 (PassengerAt; 0 none).
  virtual int32_t FindCartIndex(int32_t /*cartId*/) = 0;
  virtual int32_t PassengerAt(int32_t /*cartIndex*/, int32_t /*seat*/) = 0;
  // The placed-object manager exists and shows the goods of portable stalls on the ground (a new scene
  // item list then keeps them).
  virtual bool StallGoodsShown() = 0;
  // The map paint pass: the public-transport manager's ride-view and ride-scene flags.
  virtual bool RideViewOn() = 0;
  virtual bool RideSceneOn() = 0;
  // TDox_CartManager.HandleMessage: a public-transport message (message 185 with its first byte 0..11,
  // given whole).
  virtual void HandleCartMessage(const std::string& /*body*/) = 0;
  // --- leisure: placed objects, the barbecue window, cannon balls and carriages.
  // The placed-object manager (TDox_ItemNpcManager): whether it exists; made when missing with the
  // pictures of a kind loaded once (LoadKind); objects by (id, kind): placed (AddItemNpc), look and state
  // of a kind-1 object (SetLook, SetState), removed (RemoveItemNpc); the work areas' messages 90..95
  // (HandleWorkAreaMessage), the festival tree placed from a message (AddTreeFromMessage) and a wish
  // shown on it (ShowTreeWish).
  virtual bool PlacedObjectsExist() = 0;
  virtual void PreparePlacedObjects(int32_t /*kind*/) = 0;
  virtual void AddItemNpc(int32_t /*id*/, int32_t /*kind*/, int32_t /*x*/, int32_t /*y*/, uint8_t /*look*/,
                          uint8_t /*state*/) = 0;
  virtual void SetItemNpcLook(int32_t /*id*/, uint8_t /*look*/) = 0;
  virtual void SetItemNpcState(int32_t /*id*/, uint8_t /*state*/) = 0;
  virtual void RemoveItemNpc(int32_t /*id*/, int32_t /*kind*/) = 0;
  virtual void WorkAreaMessage(uint8_t /*subCode*/, const std::string& /*data*/) = 0;
  virtual void AddTreeFromMessage(const std::string& /*data*/) = 0;
  virtual void ShowTreeWish(const std::string& /*data*/) = 0;
  // The barbecue window (TDox_Barbecue): whether it exists; made, registered and opened with the data;
  // refreshed; its two values (SetValueA for which 1, SetValueB for which 2).
  virtual bool BarbecueExists() = 0;
  virtual void OpenBarbecue(const std::string& /*data*/) = 0;
  virtual void UpdateBarbecue(const std::string& /*data*/) = 0;
  virtual void SetBarbecueValue(int32_t /*which*/, uint16_t /*value*/) = 0;
  // Cannon balls in flight, by the ammunition manager made on first use (AddShots, UpdateShots).
  virtual void AddCannonShots(int32_t /*mode*/, const std::string& /*data*/) = 0;
  virtual void UpdateCannonShots(int32_t /*mode*/, const std::string& /*data*/) = 0;
  // The position of the public-transport vehicle at an index (false when there is none).
  virtual bool CartPosition(int32_t /*cartIndex*/, int32_t& /*x*/, int32_t& /*y*/) = 0;
  // --- stalls: the portable stalls of the placed-object manager (TDox_ItemNpcManager, kind 22). A stall
  // object placed for its owner at a map point with its goods entries (three bytes each, as sent) and
  // its style; for second-kind stalls the manager first keeps the stall's name colour, talk lines (at
  // most five of up to 50 bytes) and name (KeepStallSign).
  virtual void PlaceStallObject(int32_t /*ownerId*/, int32_t /*x*/, int32_t /*y*/,
                                const std::string& /*goods*/, uint8_t /*style*/) = 0;
  virtual void KeepStallSign(uint16_t /*nameColour*/, const std::vector<std::string>& /*talkLines*/,
                             const std::string& /*name*/) = 0;
  // --- end stalls
  // --- advanced skills: the work areas (kind 21) of the placed-object manager (TDox_ItemNpcManager).
  // The manager made when missing, then the work areas loaded from the message's body (LoadWorkAreas).
  virtual void LoadWorkAreas(const std::string& /*body*/) = 0;
  // Whether the work area of an id exists; its worker slots take the player ids in order.
  virtual bool WorkAreaExists(uint16_t /*areaId*/) = 0;
  virtual void SetWorkAreaWorkers(uint16_t /*areaId*/, const std::vector<int32_t>& /*workerIds*/) = 0;
  // --- end advanced skills
  // --- permits: the four permit slots of a work area (player ids, 0 = free); false for an unknown area.
  virtual bool WorkAreaPermits(uint16_t /*areaId*/, std::array<int32_t, 4>& /*slots*/) = 0;
  // --- end permits
  // --- ships: the own character went on the own ship's deck: the first ride button (the view button,
  // whose click ends the ride) is queued for showing. Filled by the transport manager, which owns the ride
  // buttons.
  virtual void ShowRideViewButton() = 0;
  // --- end ships
  // --- ammo: the ball manager (TDox_AmmuManager, features/sea/ammu_manager.h) draws its balls and hits
  // over the scene at the view origin while it exists (the map view's pointer layers).
  virtual void DrawAmmunition(int32_t /*viewX*/, int32_t /*viewY*/) = 0;
  // --- end ammo
  // --- network: the transport manager (TDox_CartManager, filled by features/transport): made when the
  // world stage begins and freed with the scene's actors; its vehicles stepped by the scene tick (scene
  // modes 0, 1, 6 and 8) and emptied when the own person enters another scene.
  virtual void CreateVehicles() = 0;
  virtual void FreeVehicles() = 0;
  virtual void StepVehicles() = 0;
  virtual void ClearVehicles() = 0;
  // --- end network
};
extern TWorldObjectServices* WorldObjectServices;

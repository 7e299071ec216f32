// The running client's world objects and public transport service (TWorldObjectServices): the transport
// network, its vehicles and manager, boarding and riding, the ticket, destination and timetable windows,
// the placed objects and the barbecue. Each area defines its members in its own file
// (world_object_live_<area>.cpp); members no area overrides answer the defaults.
#pragma once

#include "services/world_object_services.h"

class TWorldObjectLive : public TWorldObjectServices {
 public:
  // --- network: the transport data, vehicles, the transport manager and riding
  // (world_object_live_network.cpp). The vehicle click's team rule: the own person is in a team
  // (OwnPersonOnVehicle), leads it (OwnVehicleBoarding), the vehicle is moving (VehicleFlag 1).
  bool OwnPersonOnVehicle() override;
  bool OwnVehicleBoarding() override;
  int32_t VehicleFlag(const TObject* vehicle) override;
  int32_t FindCartIndex(int32_t cartId) override;
  // The ship's deck shows the view button of the ride buttons.
  void ShowRideViewButton() override;
  int32_t PassengerAt(int32_t cartIndex, int32_t seat) override;
  bool RideViewOn() override;
  bool RideSceneOn() override;
  void HandleCartMessage(const std::string& body) override;
  bool CartPosition(int32_t cartIndex, int32_t& x, int32_t& y) override;
  void CreateVehicles() override;
  void FreeVehicles() override;
  void StepVehicles() override;
  void ClearVehicles() override;
  // --- end network

  // --- tickets: the ticket, destination and timetable windows (world_object_live_tickets.cpp)
  // --- end tickets

  // --- ammo: the ball manager's members of this service (the sea's balls area, world_object_live_ammo.cpp
  // in features/sea/)
  // The ball manager made when missing, its frame while it exists, the throw (184/160) and burst
  // (184/161) notices of a kind, and its drawing.
  void MakeAmmunitionManager() override;
  void StepAmmunition() override;
  void AddCannonShots(int32_t mode, const std::string& data) override;
  void UpdateCannonShots(int32_t mode, const std::string& data) override;
  void DrawAmmunition(int32_t viewX, int32_t viewY) override;
  // --- end ammo

  // --- placed: the placed objects, their server updates and the barbecue (world_object_live_placed.cpp)
  void UseOwnCampfire(TObject* campfire) override;
  void RoastItem(int32_t objectId, uint16_t item, uint8_t uses, uint16_t valueWord) override;
  int32_t FindItemNpc(int32_t ownerId, int32_t kind) override;
  bool IsPointBlocked(int32_t x, int32_t y) override;
  // The placed objects' part of leaving a scene (ClearSceneObjects calls it).
  void ClearPlacedSceneObjects();
  void ClearSceneObjects() override;
  void StepItemNpcs() override;
  bool PlacedObjectTakesCell(int32_t column, int32_t row) override;
  bool StallGoodsShown() override;
  bool PlacedObjectsExist() override;
  void PreparePlacedObjects(int32_t kind) override;
  void AddItemNpc(int32_t id, int32_t kind, int32_t x, int32_t y, uint8_t look, uint8_t state) override;
  void SetItemNpcLook(int32_t id, uint8_t look) override;
  void SetItemNpcState(int32_t id, uint8_t state) override;
  void RemoveItemNpc(int32_t id, int32_t kind) override;
  void WorkAreaMessage(uint8_t subCode, const std::string& data) override;
  void AddTreeFromMessage(const std::string& data) override;
  void ShowTreeWish(const std::string& data) override;
  bool BarbecueExists() override;
  void OpenBarbecue(const std::string& data) override;
  void UpdateBarbecue(const std::string& data) override;
  void SetBarbecueValue(int32_t which, uint16_t value) override;
  void PlaceStallObject(int32_t ownerId, int32_t x, int32_t y, const std::string& goods,
                        uint8_t style) override;
  void KeepStallSign(uint16_t nameColour, const std::vector<std::string>& talkLines,
                     const std::string& name) override;
  void LoadWorkAreas(const std::string& body) override;
  bool WorkAreaExists(uint16_t areaId) override;
  void SetWorkAreaWorkers(uint16_t areaId, const std::vector<int32_t>& workerIds) override;
  bool WorkAreaPermits(uint16_t areaId, std::array<int32_t, 4>& slots) override;

 private:
  // A second-family stand's sign is staged for the stand placed next.
  bool stallSignStaged_ = false;

 public:
  // --- end placed
};

// The one instance; InstallWorldObjectServices sets WorldObjectServices to it.
TWorldObjectLive& WorldObjectLive();
void InstallWorldObjectServices();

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
  // --- end ammo

  // --- placed: the placed objects, their server updates and the barbecue (world_object_live_placed.cpp)
  // --- end placed
};

// The one instance; InstallWorldObjectServices sets WorldObjectServices to it.
TWorldObjectLive& WorldObjectLive();
void InstallWorldObjectServices();

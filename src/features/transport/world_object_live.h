// The running client's world objects and public transport service (TWorldObjectServices): the transport
// network, its vehicles and manager, boarding and riding, the ticket, destination and timetable windows,
// the placed objects and the barbecue. Each area defines its members in its own file
// (world_object_live_<area>.cpp); members no area overrides answer the defaults.
#pragma once

#include "services/world_object_services.h"

class TWorldObjectLive : public TWorldObjectServices {
 public:
  // --- network: the transport data, vehicles, the transport manager and riding
  // (world_object_live_network.cpp)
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
  // --- end placed
};

// The one instance; InstallWorldObjectServices sets WorldObjectServices to it.
TWorldObjectLive& WorldObjectLive();
void InstallWorldObjectServices();

// Bodies of message 185 for the transport manager's sub-codes 1..11 (tests, seeds and the end-to-end
// runs). Every field defaults to zero; vehicle ids travel as 16 bits, passenger ids as 32.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/family_body.h"

struct CartPassengerFixture {
  int32_t id = 0;
  uint8_t seat = 0;
};

struct ListedVehicleFixture {
  uint16_t id = 0;
  uint8_t station = 0;  // the station code where it stands, or the leg it runs on
  std::vector<CartPassengerFixture> passengers;
};

// 185/1: the vehicles of the scene, each with its counted passenger list.
TFamilyBody VehicleListBody(const std::vector<ListedVehicleFixture>& vehicles = {});
// 185/2: a vehicle arrives at a station; the passengers that get off there follow to the end.
TFamilyBody VehicleArrivesBody(uint16_t id = 0, uint8_t station = 0,
                               const std::vector<CartPassengerFixture>& alighting = {});
// 185/3: a vehicle departs from a station.
TFamilyBody VehicleDepartsBody(uint16_t id = 0, uint8_t station = 0);
// 185/4: passengers board (an unused byte, then the passengers to the end).
TFamilyBody PassengersBoardBody(uint16_t id = 0, const std::vector<CartPassengerFixture>& boarding = {});
// 185/5: persons leave a vehicle (their ids to the end).
TFamilyBody PassengersLeaveBody(uint16_t id = 0, const std::vector<int32_t>& ids = {});
// 185/6: a vehicle comes into the scene on its way (its station code, then its passengers to the end).
TFamilyBody VehicleEntersSceneBody(uint16_t id = 0, uint8_t station = 0,
                                   const std::vector<CartPassengerFixture>& passengers = {});
// 185/7: a vehicle leaves the scene.
TFamilyBody VehicleRemovedBody(uint16_t id = 0);
// 185/8, 9 and 10: no seats left, boarding failed, alighting failed (the sub-code alone).
TFamilyBody CartRefusalBody(uint8_t subCode = 8);
// 185/11: the ticket purchase's result (1 bought, 2 refused).
TFamilyBody TicketResultBody(uint8_t result = 0);

// One body of every sub-code with a vehicle and a passenger in it, by name: what the seeds send whole and
// cut short.
std::vector<std::pair<std::string, TFamilyBody>> SampleCartNoticeBodies();

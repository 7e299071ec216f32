// Bodies of message 185 for the transport manager's sub-codes.
#include "support/cart_notice_bodies.h"

namespace {

// Writes no count of its own: each passenger is a 32-bit id and a seat byte, so the caller must
// either put a count in front or make this the last thing in the body.
void PutPassengers(TFamilyBody& body, const std::vector<CartPassengerFixture>& passengers) {
  for (const CartPassengerFixture& p : passengers) body.Long(p.id).Byte(p.seat);
}

}  // namespace

TFamilyBody VehicleListBody(const std::vector<ListedVehicleFixture>& vehicles) {
  TFamilyBody body(1);
  for (const ListedVehicleFixture& v : vehicles) {
    // Only this body counts its passengers, because another vehicle may follow them; in the others
    // the list runs to the end of the body.
    body.Word(v.id).Byte(v.station).Byte(static_cast<uint32_t>(v.passengers.size()));
    PutPassengers(body, v.passengers);
  }
  return body;
}

TFamilyBody VehicleArrivesBody(uint16_t id, uint8_t station,
                               const std::vector<CartPassengerFixture>& alighting) {
  TFamilyBody body(2);
  body.Word(id).Byte(station);
  PutPassengers(body, alighting);
  return body;
}

TFamilyBody VehicleDepartsBody(uint16_t id, uint8_t station) {
  TFamilyBody body(3);
  body.Word(id).Byte(station);
  return body;
}

TFamilyBody PassengersBoardBody(uint16_t id, const std::vector<CartPassengerFixture>& boarding) {
  TFamilyBody body(4);
  // This byte holds the place where the arrival and scene-entry bodies carry the station; without
  // it the first passenger's id would start one byte early.
  body.Word(id).Byte(0);
  PutPassengers(body, boarding);
  return body;
}

TFamilyBody PassengersLeaveBody(uint16_t id, const std::vector<int32_t>& ids) {
  TFamilyBody body(5);
  // Here the ids follow the vehicle word directly, with no byte between and no seats.
  body.Word(id);
  for (const int32_t person : ids) body.Long(person);
  return body;
}

TFamilyBody VehicleEntersSceneBody(uint16_t id, uint8_t station,
                                   const std::vector<CartPassengerFixture>& passengers) {
  TFamilyBody body(6);
  body.Word(id).Byte(station);
  PutPassengers(body, passengers);
  return body;
}

TFamilyBody VehicleRemovedBody(uint16_t id) {
  TFamilyBody body(7);
  body.Word(id);
  return body;
}

TFamilyBody CartRefusalBody(uint8_t subCode) {
  return TFamilyBody(subCode);
}

TFamilyBody TicketResultBody(uint8_t result) {
  TFamilyBody body(11);
  body.Byte(result);
  return body;
}

std::vector<std::pair<std::string, TFamilyBody>> SampleCartNoticeBodies() {
  constexpr int32_t kRider = 4321;
  // Vehicle 101 and the one rider run through the samples; the list adds vehicle 203 with nobody
  // aboard, so a passenger count of zero is covered too.
  return {
      {"list", VehicleListBody({{101, 1, {{kRider, 2}}}, {203, 4, {}}})},
      {"arrive", VehicleArrivesBody(101, 10, {{kRider, 2}})},
      {"depart", VehicleDepartsBody(101, 10)},
      {"board", PassengersBoardBody(101, {{kRider, 1}})},
      {"leave", PassengersLeaveBody(101, {kRider})},
      {"enter_scene", VehicleEntersSceneBody(101, 2, {{kRider, 1}})},
      {"remove", VehicleRemovedBody(101)},
      {"no_seats", CartRefusalBody(8)},
      {"board_failed", CartRefusalBody(9)},
      {"alight_failed", CartRefusalBody(10)},
      {"ticket_result", TicketResultBody(1)},
  };
}

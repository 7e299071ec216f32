// Bodies of message 186 for the shipyard and harbour windows.
#include "support/sea_harbour_bodies.h"

namespace {

// Builds the bodies for ship lists, sales and offers by appending each record's fields in order to
// a TFamilyBody. The sale list and the single added ship go through one record writer, so their
// layouts cannot drift apart. Lists carry no record count, and an empty one leaves just the
// sub-code.
void AppendSaleShip(TFamilyBody& body, const SaleShipFixture& ship) {
  body.Byte(ship.id).Byte(ship.shipClass).Long(ship.price).Counted(ship.name);
}

}  // namespace

TFamilyBody ShipyardResultBody(uint8_t result) {
  TFamilyBody body(1);
  body.Byte(result);
  return body;
}

TFamilyBody ShipChoiceStateBody(uint8_t subCode, const std::vector<ListedOwnShipFixture>& ships) {
  TFamilyBody body(subCode);
  for (const ListedOwnShipFixture& s : ships) body.Byte(s.shipClass).Counted(s.name).Byte(s.state);
  return body;
}

// Unlike ShipChoiceStateBody, each record opens with the ship's id and has no state after the
// name.
TFamilyBody ShipChoiceIdBody(uint8_t subCode, const std::vector<ListedOwnShipFixture>& ships) {
  TFamilyBody body(subCode);
  for (const ListedOwnShipFixture& s : ships) body.Byte(s.id).Byte(s.shipClass).Counted(s.name);
  return body;
}

TFamilyBody ShipChoiceAmountBody(uint8_t subCode, const std::vector<ListedOwnShipFixture>& ships) {
  TFamilyBody body(subCode);
  for (const ListedOwnShipFixture& s : ships)
    body.Byte(s.id).Byte(s.shipClass).Counted(s.name).Long(s.amount);
  return body;
}

TFamilyBody ShipSaleListBody(const std::vector<SaleShipFixture>& ships) {
  TFamilyBody body(104);
  for (const SaleShipFixture& ship : ships) AppendSaleShip(body, ship);
  return body;
}

TFamilyBody ShipSaleAddedBody(const SaleShipFixture& ship) {
  TFamilyBody body(105);
  AppendSaleShip(body, ship);
  return body;
}

TFamilyBody ShipSaleRemovedBody(uint8_t id) {
  TFamilyBody body(106);
  body.Byte(id);
  return body;
}

// Each part takes three Bytes, with only the middle one from the caller: parts 3 and 9 append 0,
// 3, 50, 0, 9, 50.
TFamilyBody ShipOfferBody(uint8_t shipClass, const std::string& name, const std::vector<uint8_t>& partIds) {
  TFamilyBody body(107);
  body.Byte(shipClass).Counted(name);
  for (uint8_t part : partIds) body.Byte(0).Byte(part).Byte(50);
  return body;
}

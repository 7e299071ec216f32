// Bodies of message 186 for the shipyard and harbour windows (tests, seeds and the end-to-end runs): the
// shipyard's answer, the ship choice lists and the ship sale list. Every field defaults to zero; the texts
// are GB.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/family_body.h"

// One ship of a list; which fields travel depends on the list (see the writers).
struct ListedOwnShipFixture {
  uint8_t id = 0;
  uint8_t shipClass = 0;
  std::string name;
  uint8_t state = 0;   // 1 = awaiting repair (sub-codes 14 and 83)
  int32_t amount = 0;  // the value (47) or the repair cost (49)
};

struct SaleShipFixture {
  uint8_t id = 0;
  uint8_t shipClass = 0;
  int32_t price = 0;
  std::string name;
};

// 186/1: the shipyard's result (1 room, 2 full, 3 three ships held).
TFamilyBody ShipyardResultBody(uint8_t result = 0);
// 186/14 (modify) and 83 (thunderbolt shells): class, name, state per ship.
TFamilyBody ShipChoiceStateBody(uint8_t subCode = 14, const std::vector<ListedOwnShipFixture>& ships = {});
// 186/15 (set sail) and 44 (supply): id, class, name per ship.
TFamilyBody ShipChoiceIdBody(uint8_t subCode = 15, const std::vector<ListedOwnShipFixture>& ships = {});
// 186/47 (sell, consign) and 49 (repair): id, class, name and a 4-byte amount per ship.
TFamilyBody ShipChoiceAmountBody(uint8_t subCode = 47, const std::vector<ListedOwnShipFixture>& ships = {});
// 186/104: the sale list; 105: one ship added to it; 106: the ship of an id taken away.
TFamilyBody ShipSaleListBody(const std::vector<SaleShipFixture>& ships = {});
TFamilyBody ShipSaleAddedBody(const SaleShipFixture& ship = {});
TFamilyBody ShipSaleRemovedBody(uint8_t id = 0);
// 186/107: a ship offered for sale: class, name, then (spare, part id, durability) per part.
TFamilyBody ShipOfferBody(uint8_t shipClass = 0, const std::string& name = {},
                          const std::vector<uint8_t>& partIds = {});

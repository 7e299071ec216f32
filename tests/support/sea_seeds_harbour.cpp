// Seeds of the server messages of the shipyard and harbour menu, the ship choice and the ship part windows,
// each whole and cut short.
#include <string>

#include "common/format.h"
#include "support/sea_harbour_bodies.h"
#include "support/second_level_seeds.h"

// Turns a table of named bodies into seeds of one message each, first whole and then one byte
// short. The sample ships are shared between the rows, and each body builder takes from them just
// the fields its list carries.
std::vector<ServerMessageSeed> SeaHarbourSeeds() {
  const ListedOwnShipFixture ship{7, 3, GB("海龙号"), 1, 5000};
  // Here the price comes before the name, while in the ship above the name comes before state and
  // amount; the initialisers depend on that order.
  const SaleShipFixture sale{9, 2, 120000, GB("飞鱼号")};
  const struct {
    const char* name;
    TFamilyBody body;
  } kinds[] = {
      {"yard_full", ShipyardResultBody(2)},
      {"choice_modify", ShipChoiceStateBody(14, {ship, {8, 7, GB("幽灵"), 0, 0}})},
      {"choice_sail", ShipChoiceIdBody(15, {ship})},
      {"choice_supply", ShipChoiceIdBody(44, {ship})},
      {"choice_sell", ShipChoiceAmountBody(47, {ship})},
      {"choice_repair", ShipChoiceAmountBody(49, {ship})},
      {"choice_shells", ShipChoiceStateBody(83, {ship})},
      {"sale_list", ShipSaleListBody({sale, {10, 8, 1, "x"}})},
      {"sale_added", ShipSaleAddedBody(sale)},
      {"sale_removed", ShipSaleRemovedBody(9)},
      {"sale_offer", ShipOfferBody(2, GB("飞鱼号"), {12, 20})},
  };
  std::vector<ServerMessageSeed> seeds;
  // Eleven rows give 22 seeds, such as "harbour_sale_list" and "harbour_sale_list_short".
  for (const auto& kind : kinds) {
    const std::string name = std::string("harbour_") + kind.name;
    seeds.push_back(OneMessageSeed(name, 186, kind.body.Bytes()));
    seeds.push_back(OneMessageSeed(name + "_short", 186, kind.body.Cut(1)));
  }
  return seeds;
}

// Seeds of the server messages of the pet trade and its item selection (183): each trade sub-code
// whole, cut short and as its sub-code alone.
#include <string>
#include <utility>
#include <vector>

#include "support/pet_trade_bodies.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> PetTradeSeeds() {
  const std::vector<std::pair<std::string, TFamilyBody>> bodies = {
      {"pettrade_start",
       PetTradeStartBody({.offering = 4321, .partner = 7700, .values = {.mood = 60}, .kind = 52009})},
      {"pettrade_items", PetTradeItemsBody(7700, 1, {{101, 2, 3}, {52009, 0, 5}})},
      {"pettrade_money", PetTradeMoneyBody(7700, 500)},
      {"pettrade_state", PetTradeStateBody(1, 7700)},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, body] : bodies) {
    seeds.push_back(OneMessageSeed(name, 183, body.Bytes()));
    seeds.push_back(OneMessageSeed(name + "_cut", 183, body.Cut(1)));
    seeds.push_back(OneMessageSeed(name + "_subcode", 183, body.Empty()));
  }
  seeds.push_back(OneMessageSeed("pettrade_done", 183, PetTradeDoneBody().Bytes()));
  seeds.push_back(OneMessageSeed("pettrade_state_full", 183, PetTradeStateBody(4).Bytes()));
  return seeds;
}

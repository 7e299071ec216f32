// Seeds of the card recharge result (146) that the batch recharge window reads, each whole and cut short
// inside the card's number: the answer that asks for the same card again, a refusal, and one without a
// card number.
#include "support/recharge_bodies.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> RechargeBatchSeeds() {
  const std::pair<const char*, std::string> bodies[] = {
      {"too_fast", CardRechargeResultBody(8, 0, "12345678901")},
      {"wrong_kind", CardRechargeResultBody(7, 0, "12345678901234567890")},
      {"no_card", CardRechargeResultBody(5, -1, "")},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, body] : bodies) {
    seeds.push_back({.name = std::string("recharge_batch_") + name, .messages = {{146, body}}});
    seeds.push_back({.name = std::string("recharge_batch_") + name + "_cut",
                     .messages = {{146, body.substr(0, body.size() - 1)}}});
  }
  return seeds;
}

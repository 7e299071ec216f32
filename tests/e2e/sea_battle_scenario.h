// The sea battle the end-to-end battle runs start in the world entry's scene: its start header (209),
// the roster of the own person, another person and one non-player fighter (220), and the scenario line
// that sends a server message.
#pragma once

#include <cstdint>
#include <string>

#include "support/battle_message_builder.h"
#include "support/hex_bytes.h"

inline std::string BattleRunLine(uint8_t type, const std::string& body) {
  return "send " + std::to_string(type) + " " + ToHex(body) + "\n";
}

inline std::string SeaBattleStart() {
  return BattleStartBody({.number = 1200, .battleId = 60001, .kind = 8, .group = 990200, .effect = 7});
}

inline std::string SeaBattleRoster(int32_t ownId) {
  return BattleRosterBody({{.id = ownId, .side = 1, .row = 3, .column = 4, .life = 500},
                           {.id = 70001, .side = 2, .row = 5, .column = 6, .life = 300},
                           {.id = BattleNpcId(2, 40001), .side = 2, .row = 7, .column = 8}},
                          kBattleRosterWide);
}

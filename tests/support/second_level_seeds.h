// The server-message seeds of the second-level families, one function per group of handlers (each in its
// own second_level_seeds_<group>.cpp); ServerMessageSeeds() appends them all.
#pragma once

#include <vector>

#include "support/server_message_seeds.h"

std::vector<ServerMessageSeed> CompanionFamilySeeds();   // 183
std::vector<ServerMessageSeed> LeisureFamilySeeds();     // 184
std::vector<ServerMessageSeed> JailOrgBattleSeeds();     // 175, 133, 158, 173/11-17, 50/3-11, 183/52-55
std::vector<ServerMessageSeed> ContestEntrySeeds();      // 169: sign-ups to horse races
std::vector<ServerMessageSeed> ContestBattleSeeds();     // 169: special battles, grid marks, event switches
std::vector<ServerMessageSeed> ContestNoticeSeeds();     // 169: own values to list-window data
std::vector<ServerMessageSeed> FurnitureAndLandSeeds();  // 187, 188 land and registry
std::vector<ServerMessageSeed> EstateTradeSeeds();       // 188 transactions, shops, services
std::vector<ServerMessageSeed> EventCodeSeeds();         // 50: simple codes, relayed chat, redirection
std::vector<ServerMessageSeed> EventContestSeeds();      // 50: quiz, event NPCs, famous-family battles
std::vector<ServerMessageSeed> EventGameSeeds();         // 50: lobby, slot machines, poke game, history

// One seed of one message.
inline ServerMessageSeed OneMessageSeed(std::string name, uint8_t type, std::string body) {
  return {std::move(name), {{type, std::move(body)}}};
}

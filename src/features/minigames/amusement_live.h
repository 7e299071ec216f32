// The running client's amusements service (TAmusementServices): the lottery characters' windows (their
// collection, prize exchange and trade). Each area defines its members in its own file; members no area
// overrides answer the defaults.
#pragma once

#include "services/amusement_services.h"

class TAmusementLive : public TAmusementServices {
 public:
  // --- lottery: the lottery character windows of message 151 (features/games/game_live_lottery.cpp)
  // --- end lottery
};

TAmusementLive& AmusementLive();

// Sets AmusementServices to the running client's amusements.
void InstallAmusementServices();

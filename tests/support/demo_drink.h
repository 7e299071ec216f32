// The demo's drinking contest: its pictures (a tavern wall behind a gold frame, the opponent and the
// player in their poses, the cups, the spilled wine and the two bars) and the scenario that starts the
// contest as the event game again and again.
#pragma once

#include <cstdint>
#include <string>

#include "support/scenario_file.h"
#include "support/test_dirs.h"

// "pic/DoxGB.mrg" (the 640 x 480 JPEG "DrinkBG") and "pic/DoxGame.mrg" (the sheets "Drink01",
// "Drink02" and "WineQty" as keyed 8-bit pictures).
void WriteDemoDrink(const ScratchDir& resources);

// After the world entry: the character arrives in the demo world (its ground, its own looks and the
// persons, which stand between contests), then the server sets the event counter mode 3 and starts the
// contest (169/180, game 62); each time the client reports the outcome, the next contest starts four
// seconds later, for `rounds` more contests.
std::string DemoDrinkText(const LoginScenarioValues& values = {}, int32_t rounds = 20);

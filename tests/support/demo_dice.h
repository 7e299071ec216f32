// The demo's dice table: the table's pictures (a felt table with its betting areas, the cup shaken in
// six frames, the dice, the chips and the three buttons) and the scenario that seats the character at
// the table and throws the dice for every bet.
#pragma once

#include <string>

#include "support/scenario_file.h"
#include "support/test_dirs.h"

// "pic/GambleBG.mrg" (the 800 x 600 JPEG table, both interface variants) and "pic/Gamble1.mrg" (the
// buttons, cup, dice and chip as keyed 8-bit pictures).
void WriteDemoDice(const ScratchDir& resources);

// After the world entry: the character arrives in the demo world (its ground, its own looks and the
// persons, which the table's Leave gives back), then the server seats it at the dice table (154/1) and
// answers every bet (126) at once with the throw 1, 2, 3 and the money grown by 300.
std::string DemoDiceText(const LoginScenarioValues& values = {});

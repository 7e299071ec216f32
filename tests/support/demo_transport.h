// The demo's public transport: tile-map scene 5000 with a small cart network of line 1, a carriage
// waiting at its first station beside the character and a second one that comes into the scene and
// drives along the line across the view; the scenario that shows them.
#pragma once

#include <cstdint>
#include <string>

#include "support/scenario_file.h"
#include "support/test_dirs.h"

constexpr uint16_t kDemoTransportScene = 5000;
// Where the own character arrives: the view stands at (1400, 850).
constexpr uint16_t kDemoTransportOwnX = 1800;
constexpr uint16_t kDemoTransportOwnY = 1150;
// The first station's stop, where the standing carriage waits (on the screen at 300, 200).
constexpr uint16_t kDemoTransportStopX = 1700;
constexpr uint16_t kDemoTransportStopY = 1050;

// The scene's tile map ("pic/MapMrg6.mrg") and the cart files (dat\CartSta.dat, dat\CartRoot.dat,
// dat\CartPath.dat). The carriages' figures go into "role/NPC.mrg" with the demo world's figures
// (VehicleFigureEntries).
void WriteDemoTransport(const ScratchDir& resources);

// After the world entry: the own character arrives in scene 5000 (with its looks); `rounds` times
// carriage 101 arrives at the first station and waits while carriage 102 comes into the scene from the
// west three times, `passMs` + 1000 ms apart, and drives east along the road past the character (for
// `passMs`); with the third 101 departs east. At the end 101 arrives once more and waits.
std::string DemoTransportText(const LoginScenarioValues& values = {}, int32_t rounds = 10,
                              int32_t passMs = 9000);

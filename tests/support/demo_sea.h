// The demo's sea: sea scene 9804 on a tile map, the own character's ship with two others near it, the
// cannon balls that one of them keeps firing at it, their hits and splashes, and a third ship under
// sail; the pictures they need and the scenario that shows them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/mrg_writer.h"
#include "support/scenario_file.h"
#include "support/test_dirs.h"

constexpr uint16_t kDemoSeaScene = 9804;
// Where the own character arrives and its ship lies.
constexpr uint16_t kDemoSeaOwnX = 1000;
constexpr uint16_t kDemoSeaOwnY = 1000;

// The ball sprites the ammunition draws by name (interface pictures, "pic/menu.mrg"): "seaf64", a row
// of four 21 x 17 frames of a round ball per kind above its shadow.
std::vector<MrgFixtureEntry> DemoSeaPictures();

// The sea scene's tile map ("pic/MapMrg5.mrg") and the ship archives' effect frames ("pic/DoxShip.mrg",
// "pic/DoxShip01.mrg"). The ship figures go into "role/NPC.mrg" with the demo world's figures
// (ShipFigureEntries).
void WriteDemoSea(const ScratchDir& resources);

// After the world entry: the own character arrives in the sea scene aboard its ship "海龙号" (class 3),
// ships "飞鱼号" (class 1) to the east and "白鹭号" (class 5) to the south-west join it, the latter sails
// slowly west, and the first fires `shots` balls at the own ship, one every two seconds, each hitting it
// or splashing beside it wherever the ship has sailed (the server's helm, a sail line, keeps its place).
std::string DemoSeaText(const LoginScenarioValues& values = {}, int32_t shots = 30);

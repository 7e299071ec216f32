// The demo's team battle: team battle map 17316 (a field of grass with a lane between two camps and a
// river across it), the hero definitions and skill notes the panel shows, the panel's interface pictures,
// and the scenario in which the character arrives on the map and the server starts a team battle there.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/mrg_writer.h"
#include "support/scenario_file.h"
#include "support/test_dirs.h"

constexpr uint16_t kDemoTeamMap = 17316;
// Where the own character arrives on the map before the battle starts.
constexpr uint16_t kDemoTeamOwnX = 600;
constexpr uint16_t kDemoTeamOwnY = 450;

// The panel's pictures (interface pictures, "pic/menu.mrg"): the frame "war19_01", the three bars, the
// attribute icons, the command buttons, the skill pictures and the state icon of the map's family, the
// ready frame and the cooldown strip.
std::vector<MrgFixtureEntry> DemoTeamBattlePictures();
// The colours the frame's parts are drawn in, for the paint check: the wood of its body and the red of
// the HP bar.
inline constexpr int kDemoTeamPanelWood[3] = {64, 48, 40};
inline constexpr int kDemoTeamHpRed[3] = {200, 32, 32};

// The map's scene ("dat/WSG9.dat") with its battle zone 0 and trees on its overlay layer, its ground
// ("pic/SceneBG3.mrg"), the team battle's data files "dat/Dota.dat" and "dat/Dota_Note.DAT" (four
// heroes with their skills and notes), and the own hero's figure ("role/NPC02.mrg").
void WriteDemoTeamBattle(const ScratchDir& resources);

// After the world entry: the character arrives on the map with the other heroes' persons (the ally in
// the blue coat of body model 1, the opponents in the red of model 3), the server names the two teams (the
// own hero and an ally against two opponents), starts the battle with the four heroes on their cells (252/4),
// and gives the own hero its items, a state and its gold.
std::string DemoTeamBattleText(const LoginScenarioValues& values = {});

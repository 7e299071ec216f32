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

// The heroes as the battle fights them: id, team, cell (row, column), life and MP when the battle starts,
// the reach of the blow (rows plus columns) and the life it takes. The own hero (id `own`) first, then
// its ally and the two opponents.
struct DemoTeamFighter {
  int32_t id;
  uint8_t team;
  uint16_t row, column;
  int32_t hp, mp;
  uint8_t reach;
  int32_t blow;
};
std::vector<DemoTeamFighter> DemoTeamFighters(int32_t own);
inline constexpr int32_t kDemoTeamOpponents[] = {5002, 5003};
// The own hero's arts (skills 1, 3 and 4, keys S, F and G; skill 4 once learnt with the free point): the
// art number the client sends, the life it takes from each opponent within `area` cells of the target
// cell, its MP.
struct DemoTeamArt {
  uint16_t art;
  int32_t damage, mp;
  uint8_t area;
};
inline constexpr DemoTeamArt kDemoTeamArts[] = {{4147, 200, 10, 0}, {4149, 260, 20, 0}, {4150, 150, 60, 1}};
// The screen point where a hero standing on a cell (row, column) has its feet, while the view is not
// scrolled: where a player clicks to pick the cell.
constexpr std::pair<int32_t, int32_t> DemoTeamCellPoint(uint16_t row, uint16_t column) {
  return {352 + 48 * (column - row), 16 * (row + column) - 292};
}
// The verdict the server tells on the ticker and in the chat log (UTF-8).
inline constexpr char kDemoTeamWonText[] = "蓝方获胜！敌方英雄全部倒下";
inline constexpr char kDemoTeamLostText[] = "你的英雄倒下了，红方获胜";

// After the world entry: the character arrives on the map with the other heroes' persons (the ally in
// the blue coat of body model 1, the opponents in the red of model 3), the server names the two teams (the
// own hero and an ally against two opponents), starts the battle with the four heroes on their cells (252/4),
// gives the own hero its items, a state and its gold, and grants the first turn: the server fights the
// battle in turns of `turnMs` (DemoTeamRefereeText).
std::string DemoTeamBattleText(const LoginScenarioValues& values = {}, uint32_t turnMs = 8000);
// The referee's lines (team_battle_referee.h): the heroes of DemoTeamFighters, the own hero's arts, the
// verdicts (kDemoTeamWonText or kDemoTeamLostText on the ticker and in the chat log) and the first turn.
std::string DemoTeamRefereeText(const LoginScenarioValues& values, uint32_t turnMs);
// After DemoTeamBattleText: once the battle is decided, five seconds later the character arrives in the
// demo world again (DemoWorldScenarioText, its persons walking for `walks` rounds), which ends the battle
// and its panel.
std::string DemoTeamBattlePlayText(const LoginScenarioValues& values = {}, int32_t walks = 4);

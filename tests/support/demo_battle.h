// The demo's battle: a scripted battle fought on an arena scene (a paved diamond in a sandy courtyard,
// grass at the edges and trees hanging over the top corners), its battle files, and the scenario in which
// the server starts it a few seconds after the character has entered the demo world.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "support/scenario_file.h"
#include "support/test_dirs.h"

// The scripted battle's number (its entries in the rol\ archives) and the arena scene its Sce entry
// names, with the zone the battle is fought in.
constexpr int32_t kDemoBattleNumber = 19020;
inline constexpr char kDemoBattleScene[] = "g902";
constexpr uint8_t kDemoBattleZone = 1;
// The zone's corners in the scene: its battle view is 800 x 600 (the zone plus 100 pixels each way), so
// the ground fills the screen; the scene point (kDemoBattleLeft, kDemoBattleTop) lies at the screen's
// top-left corner when the view is not scrolled.
constexpr int32_t kDemoBattleLeft = 200;
constexpr int32_t kDemoBattleTop = 150;

// The arena's ground at a scene point, as red, green and blue (what the ground picture holds there
// before it is packed as a JPEG).
struct DemoArenaColour {
  int r, g, b;
};
DemoArenaColour DemoArenaGroundAt(int32_t x, int32_t y);
// The trees over the top corners (overlay layer): the places of their pictures ("DemoTree" of the demo
// world, 64 x 112) in the scene.
inline constexpr std::pair<int32_t, int32_t> kDemoArenaTrees[] = {
    {185, 165}, {255, 140}, {880, 145}, {950, 170}};

// The fighters: the own fighter on side 1, the guard (NPC 101) and the smith (NPC 205) placed on side 2 by
// the scripted battle, and a person of the demo world (Lotus) who joins side 2 with the first layout. Each
// stands on a cell (row, column) of the zone; the three opponents on cells next to the own one, within
// reach of its plain blow (HIT) from the start: the guard to its right, the smith to its left and Lotus
// below between it and the guard.
struct DemoFighterCell {
  uint8_t row, column;
};
inline constexpr DemoFighterCell kDemoOwnCell{17, 19};
inline constexpr DemoFighterCell kDemoGuardCell{16, 20};
inline constexpr DemoFighterCell kDemoSmithCell{18, 18};
inline constexpr DemoFighterCell kDemoLotusCell{17, 20};
// The screen point where a fighter standing on a cell has its feet, while the view is not scrolled
// (cells are diamonds 96 x 32 pixels; the feet stand 7 pixels above the diamond's centre): the own
// fighter's and the guard's and smith's (NPC figures drawn to stand as the persons do); Lotus's body
// model stands 6 pixels lower.
constexpr std::pair<int32_t, int32_t> DemoFighterFeet(DemoFighterCell cell) {
  return {352 + 48 * (cell.column - cell.row), 16 * (cell.row + cell.column) - 292};
}
// The screen point that picks a cell for a command (while the view is not scrolled): where a fighter
// standing on it has its feet, as a player clicks an opponent.
constexpr std::pair<int32_t, int32_t> DemoCellClickPoint(DemoFighterCell cell) {
  return DemoFighterFeet(cell);
}
inline constexpr uint16_t kDemoGuardNpc = 101, kDemoSmithNpc = 205;
constexpr int32_t kDemoLotusId = 5001;

// The command bar: the buttons of commands 1 to 14 in a row from (kDemoBarLeft, kDemoBarTop), one every
// kDemoBarStep pixels, each 50 x 48; their faces are the cells of "Table2", a raised brown face in a gold
// frame with the command's word.
constexpr int32_t kDemoBarLeft = 40, kDemoBarTop = 360, kDemoBarStep = 52;
constexpr int32_t kDemoBarButtons = 14;
inline constexpr DemoArenaColour kDemoButtonFace{150, 90, 40};
// The "Table2" sheet of the interface pictures: three rows (pressed, normal, pointed) of the buttons'
// 48-pixel cells, the healing and dodging buttons' faces at their own places further right.
std::string DemoCommandButtonSheet();

// Writes the battle's files below the resource folder (after WriteDemoWorld, whose tree picture the
// arena uses): the arena's scene map ("dat/WSG8.dat"), its ground ("pic/SceneBG2.mrg") and the scripted
// battle's entries of the five rol\ archives.
void WriteDemoBattle(const ScratchDir& resources);

// The scenario text after the login: the demo world entered (persons walking for `walks` rounds of
// 1500 ms), then the battle: its start (209, a scripted battle), the client made the host of the
// non-player fighters (235) and the first layout with the own fighter (220); the text ends once the
// client has asked for the battle's opening data (its last request, 219) and `drawnMs` more have passed.
std::string DemoBattleScenarioText(const LoginScenarioValues& values = {}, int32_t walks = 2,
                                   int32_t drawnMs = 1500);

// The camp-2 ids of the guard and the smith, as the client numbers the scripted battle's placements
// (in the order of their cells, row by row).
int32_t DemoGuardFighterId();
int32_t DemoSmithFighterId();
// The client's hit list (216) of the own fighter's blow that reached `target` alone, up to the target's
// id (its sequence number and check value follow): the ids and the count masked as the client masks
// them in this battle.
std::string DemoOwnHitListHead(const LoginScenarioValues& values, int32_t target);
// The battle played on after DemoBattleScenarioText: the server's standing answers to the player's
// commands, and the battle's end. A blow of the own fighter that reaches an opponent leaves it 1 of its
// life (216: the number of the life lost rises over it); every hit list of the own fighter, and every
// move of it, is followed by its next turn (223 and 198). After the own fighter's kDemoBlows-th blow the
// three opponents fall (216); the client's outcome judge reports the result (230), and the server removes
// the own fighter (230) and lets it arrive in the demo world again, whose persons walk for `walks` rounds.
constexpr int32_t kDemoBlows = 3;
std::string DemoBattlePlayText(const LoginScenarioValues& values = {}, int32_t walks = 4);

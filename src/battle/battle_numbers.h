// The numbers the battle's rules share by name: the player's commands (the command table's entries 1..34,
// which are also the stance a fighter takes), the spectator's view mode and the war kinds whose rules the
// battle files tell apart.
// Plain enums over the byte fields that hold them (Selection, LastCommand, Stance, WarKind), so the
// records keep their widths and a name compares with a field as the number did.
#pragma once

#include <cstdint>

// A command of the command panel, by its entry in the command table.
enum TBattleCommand : uint8_t {
  kCommandNone = 0,
  kCommandMove = 1,
  kCommandAttack = 2,
  kCommandSpecialAttack = 3,
  kCommandHiddenWeapon = 4,
  kCommandPoison = 5,
  kCommandHealing = 6,
  kCommandDefend = 7,
  kCommandDodge = 8,
  kCommandRest = 9,
  kCommandEscape = 10,
  kCommandAuto = 11,
  kCommandEquipment = 12,
  kCommandMartialArts = 13,
  kCommandSystem = 14,
  kCommandAttributes = 15,
  kCommandArray = 16,
  kCommandInnerForce = 17,
  kCommandLeap = 18,
  kCommandSealPoints = 19,
  kCommandTame = 20,
  kCommandMercenary = 21,
  // The boosts 22..26 (26 has no name and is always refused).
  kCommandRaiseAttack = 22,
  kCommandRaiseDefence = 23,
  kCommandRestoreForce = 24,
  kCommandRaiseDodge = 25,
  kCommandSpareBoost = 26,
  kCommandUltimateArt = 27,
  // The kill-count scenes: 28 switches the kill-count display, 29 has no name.
  kCommandKillCount = 28,
  kCommandSpareKillCount = 29,
  // The four reinforcements, one use each per battle, named by their keys Z, X, C and V.
  kCommandReinforceZ = 30,
  kCommandReinforceX = 31,
  kCommandReinforceC = 32,
  kCommandReinforceV = 33,
  // Peace in war kind 26 (the service and all-party modes rename it).
  kCommandPeace = 34,
};

// The stance of a fighter is the command it stands in (kCommandDefend, kCommandDodge, kCommandRest,
// kCommandAuto, the reinforcements), or none.
inline constexpr uint8_t kStanceNone = kCommandNone;

// The view mode (ViewMode) of a spectator, who watches without acting.
inline constexpr uint8_t kViewModeSpectating = 6;

// War kinds with rules of their own in the battle files.
enum TWarKind : uint8_t {
  kWarKindScripted = 3,            // opening and limits scripted per battle number (rol\Lim.mrg)
  kWarKindScatteredTerrain = 4,    // terrain scattered between the two start lines
  kWarKindHeadquarters = 5,        // a guild headquarters: its pieces, tallies and the prize cell
  kWarKindBattlefieldObjects = 8,  // destructible scene objects and boss parts
  kWarKindStartLines = 9,          // start lines laid out from the battle number, as in kind 4
  kWarKindSchoolContest = 10,      // arts barred by school
  kWarKindNpcTournament = 11,      // 36 roles, goal persons on the flag cells
  kWarKindRoleCampaign = 13,       // 23 roles with kill counts, goal cells and flee rows
  kWarKindNpcStory = 14,           // story battles against NPCs: targets, markers and locks by battle number
  kWarKindSiegeEngine = 15,        // the wall rammed, bombs set off, the gate and safe rows
  kWarKindHeroBattle = 19,         // heroes with their skills, the minimap and family 209
  kWarKindThreeSidesA = 23,        // three sides scored apart, teleport and escape cells; NPCs go for persons
  kWarKindPeace = 26,              // the only kind that offers the peace command (34)
  kWarKindStage = 28,              // stage entrants, the top three and the event effects
  kWarKindThreeSidesB = 31,        // as 23, with a person's fall shown by the server
};

// The two three-side battles.
inline bool IsThreeSideBattle(uint8_t warKind) {
  return warKind == kWarKindThreeSidesA || warKind == kWarKindThreeSidesB;
}

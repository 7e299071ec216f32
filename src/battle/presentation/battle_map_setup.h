// The battle map set-up, once per battle on the first frame after both the battle start (209) and the
// server's first battle layout: the ground chosen by the battle kind and number (a scripted battle's
// own files, or a zone of a scene map), the kind's own ground work, the start-up of the battle state
// and the opening messages. The director's frame calls it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "battle/presentation/scripted_battle_files.h"

class TQM_Fight;

// The scene a battle that is not scripted is fought on: its name, and its zone (nothing: the zone the
// director kept stays). No scene for kinds outside the table.
struct TBattleSceneChoice {
  std::string SceneName;
  std::optional<int32_t> Zone;
};
std::optional<TBattleSceneChoice> ChooseBattleScene(uint8_t kind, int32_t number);

// TQM.SetupMapFromScene: builds the duel's talk of kinds 6 and 9, loads the chosen scene's zone as the battle
// ground (transposed, one grid row per 16 pixels of the view's height) and makes the kind's changes to the
// ground it copied. `battleZone` is the director's zone byte: the choice may keep it or replace it.
std::optional<TBattleGroundView> SetupMapFromScene(TQM_Fight& fight, uint8_t& battleZone);

// Step 1 of the set-up: the ground by kind (none for kinds 0, 2 and 16; the ground entry alone for the
// special battles 19002 and 19003 of kind 3, whose rule byte becomes 0; the whole battle file for other
// kind-3 battles; the scene for every other kind). The kind and number are the state's.
std::optional<TBattleGroundView> LoadBattleMapGround(TQM_Fight& fight, uint8_t specialBattle,
                                                     uint8_t& battleZone);

// Steps 2 to 9: the kind's ground work, the start-up, the fixed obstacles (the combatants the first
// layout placed then stand on their cells' points), then the opening messages in
// their order (217, 210, 218, 219 from a host that does not only watch; 238 from a watcher), what the
// pointer carries put down, and 227 for kinds 11, 13, 15 and 29.
void FinishBattleMapSetUp(TQM_Fight& fight);

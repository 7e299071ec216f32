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

// TQM.SetupMapFromScene: builds the duel's talk of kinds 6 and 9, stores the layout digits of kinds 4 and 9
// (LineAxis, FieldVariant), loads the chosen scene's zone as the battle ground (transposed, one grid row per
// 16 pixels of the view's height) and makes the kind's changes to the ground it copied. Kind 20 moves its
// marks to (90, 74)..(90, 81). On the patch cells (StartCellAllowed): the siege kinds (and kind 12 on
// 9601..9603) swap the sides and keep the gates of rows 20 and 93, kind 7 swaps the sides, battle 990300
// of kind 8 reshapes rows 26, 27 and 43 on; the marking kinds mark by the side-marking mode (SceneByte),
// at random from the battle's shared draws with mode 2. A kind that needs marks and was left four or fewer
// takes its patch cells from the scene again, every side cell marked. `battleZone` is the director's zone
// byte: the choice may keep it or replace it.
std::optional<TBattleGroundView> SetupMapFromScene(TQM_Fight& fight, uint8_t& battleZone);

// Step 1 of the set-up: the ground by kind (none for kinds 0, 2 and 16; the ground entry alone for the
// special battles 19002 and 19003 of kind 3, whose rule byte becomes 0; the whole battle file for other
// kind-3 battles; the scene for every other kind). The kind and number are the state's.
std::optional<TBattleGroundView> LoadBattleMapGround(TQM_Fight& fight, uint8_t specialBattle,
                                                     uint8_t& battleZone);

// Steps 2 to 9: the kind's ground work, the start-up, the fixed obstacles, the counters of kind 5's battles
// 9608 and 9612 (the combatants the first layout placed then stand on their cells' points), then the
// opening messages in
// their order (217, 210, 218, 219 from a host that does not only watch; 238 from a watcher), what the
// pointer carries put down, and 227 for kinds 11, 13, 15 and 29.
void FinishBattleMapSetUp(TQM_Fight& fight);

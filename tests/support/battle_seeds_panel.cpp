// Seeds of the server messages of the team battle panel: entering and leaving the maps (8) and the
// battle start of kind 19 (209), each whole and cut short.
#include "support/battle_panel_bodies.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> TeamPanelSeeds() {
  const TSceneChangeBody onto{.scene = 17001, .x = 300, .y = 400, .facing = 2};
  const TSceneChangeBody reduced{.scene = 17050, .x = 300, .y = 400, .facing = 2};
  const TSceneChangeBody off{.scene = 1001, .x = 30, .y = 40, .facing = 2};
  const std::string start = TeamBattleStartBody(1700100);
  return {
      // Onto the maps, a battle of kind 19 there, and off the maps again (the panel is freed).
      {"team_panel_maps_and_battle", {{8, onto.Bytes()}, {209, start}, {8, off.Bytes()}}},
      {"team_panel_reduced_map", {{8, reduced.Bytes()}, {8, reduced.Cut()}}},
      OneMessageSeed("team_panel_onto_map_short", 8, onto.Cut(3)),
      // A battle of kind 19 away from the maps shows the panel too.
      OneMessageSeed("team_panel_battle_start", 209, start),
      OneMessageSeed("team_panel_battle_start_short", 209, start.substr(0, 12)),
  };
}

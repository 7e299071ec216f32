// The effect layers of the team battle (kind 19): the heroes' items shown as effects around their
// figures (glowing strips, a changed or hidden figure, a glow), and the screen effects of the team
// battle's counters drawn with every team-battle combatant.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class TQM_Fight;

// What the items of a hero record make of its combatant's drawing: the "twelve" strips (51, 52, 53)
// added around the figure, a figure drawn in place of its own (0 none), a hidden figure, and the glow.
struct TTeamEffectLayers {
  std::vector<int32_t> strips;
  int32_t replacement = 0;
  bool invisible = false;
  bool glow = false;
  friend bool operator==(const TTeamEffectLayers&, const TTeamEffectLayers&) = default;
};
TTeamEffectLayers TeamEffectLayersOf(std::span<const uint16_t> items);

// What the layers read of a combined-list entry: its figure number and the items in the used slots of
// its hero record (0 for an empty slot).
struct TTeamCombatantFacts {
  uint16_t figure = 0;
  std::vector<uint16_t> heroItems;
};
// Filled by the team battle's hero records; empty: the entry's record figure and no items.
extern std::function<TTeamCombatantFacts(const TQM_Fight& fight, int32_t entry)> TeamCombatantFactsOf;

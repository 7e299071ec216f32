// The placement grid's checked access and the command mode the battle takes from the command window.
#include "battle/special_battle_values.h"

#include "battle/fight_state.h"
#include "common/errors.h"

namespace {

// The two words of command modes 0, 1 and 2: the share of the turn the own side waits for and the share
// its automatic actions take, in thousandths.
constexpr std::array<std::array<int32_t, 2>, 3> kCommandModeWords = {{{0, 0}, {500, 500}, {1000, 0}}};

}  // namespace

TSpecialBattleValues::Placement& TSpecialBattleValues::PlacementAt(int32_t a, int32_t b) {
  CheckRange(a, 0, kPlacementCells - 1);
  CheckRange(b, 0, kPlacementCells - 1);
  return Placements[static_cast<size_t>(a * kPlacementCells + b)];
}

void ApplyCommandMode(TQM_Fight& fight, uint8_t mode) {
  if (mode >= kCommandModeWords.size()) return;
  fight.Special.CommandMode = mode;
  fight.Special.CommandModeWords = kCommandModeWords[mode];
}

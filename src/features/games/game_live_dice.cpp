// The dice tables' part of the games services: the single and team dice tables of scene mode 4, the
// odd-or-even game, and the windows and pointers around a game.
#include "features/games/game_kinds.h"
#include "features/games/game_live.h"

const TGameKindOps* DiceGameOps(int32_t /*kind*/) {
  return nullptr;
}

// The pet shark's part of the games services: its window, the race lobby, the race and the training and
// catching games.
#include "features/games/game_kinds.h"
#include "features/games/game_live.h"

const TGameKindOps* SharkGameOps(int32_t /*kind*/) {
  return nullptr;
}

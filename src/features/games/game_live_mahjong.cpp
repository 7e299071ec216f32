// The mahjong table's part of the games services.
#include "features/games/game_kinds.h"
#include "features/games/game_live.h"

const TGameKindOps* MahjongGameOps(int32_t /*kind*/) {
  return nullptr;
}

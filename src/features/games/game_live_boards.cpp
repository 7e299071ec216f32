// The board games' part of the games services: Go, Gobang and Chinese chess.
#include "features/games/game_kinds.h"
#include "features/games/game_live.h"

const TGameKindOps* BoardGameOps(int32_t /*kind*/) {
  return nullptr;
}

bool BoardTableExists(uint8_t /*kind*/) {
  return false;
}

void LeaveBoardTable(uint8_t /*kind*/, const std::string& /*data*/) {}

// The chip tables' part of the games services: chess-piece mahjong and the card table.
#include "features/games/game_kinds.h"
#include "features/games/game_live.h"

const TGameKindOps* ChipGameOps(int32_t /*kind*/) {
  return nullptr;
}

bool ChipTableExists(uint8_t /*kind*/) {
  return false;
}

void LeaveChipTable(uint8_t /*kind*/, const std::string& /*data*/) {}

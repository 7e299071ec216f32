// The messages that act on a running battle: message 50's sub-codes 3-11 and message 183's poison mines.
#include <string>

#include "handlers/receive_dispatcher.h"
#include "handlers/second_level_rows.h"

std::span<const TSubCodeRow> CompanionBattleRows() {
  return {};
}

void HandleBattleSubMessage(std::string& /*body*/) {}

// Message 169's live values of special battles, grid marks, siege objects, map event switches and boss
// notices.
#include "handlers/second_level_rows.h"

std::span<const TSubCodeRow> ContestBattleRows() {
  return {};
}

// Message 169's own character values, person marks, NPC talks, rankings, champions, holy beasts, card
// trades and list-window data.
#include "handlers/second_level_rows.h"

std::span<const TSubCodeRow> ContestNoticeRows() {
  return {};
}

// Message 169's contest sign-ups, queries, histories, prizes, duels, rings, summons, hero duels and horse
// races.
#include "handlers/second_level_rows.h"

std::span<const TSubCodeRow> ContestEntryRows() {
  return {};
}

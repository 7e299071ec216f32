// Event NPC sightings, withdrawals, appearances and the guard posts.
#include "handlers/server_event_rows.h"

std::span<const TSubCodeRow> EventNpcRows() {
  return {};
}

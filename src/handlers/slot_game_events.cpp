// Slot machines, key boxes, the box-opening ranking and the poke game.
#include "handlers/server_event_rows.h"

std::span<const TSubCodeRow> SlotGameRows() {
  return {};
}

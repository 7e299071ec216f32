// The contest history pop-up and the flash pictures on persons.
#include "handlers/server_event_rows.h"

std::span<const TSubCodeRow> ContestHistoryRows() {
  return {};
}

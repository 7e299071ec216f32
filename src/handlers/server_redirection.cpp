// Event sub-codes 66, 67 and 69: the move to another server and the second link.
#include "handlers/server_event_rows.h"

std::span<const TSubCodeRow> RedirectionRows() {
  return {};
}

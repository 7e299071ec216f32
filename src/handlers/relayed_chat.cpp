// Event sub-code 62: chat lines the server relays.
#include "handlers/server_event_rows.h"

std::span<const TSubCodeRow> RelayedChatRows() {
  return {};
}

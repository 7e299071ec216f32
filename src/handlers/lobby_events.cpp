// The cross-server battle lobby: tables, seats, rankings and per-server titles.
#include "handlers/server_event_rows.h"

std::span<const TSubCodeRow> LobbyEventRows() {
  return {};
}

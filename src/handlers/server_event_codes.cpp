// The server's simple event sub-codes: probe answers, own values, notices and the lists they open.
#include "handlers/server_event_rows.h"

std::span<const TSubCodeRow> ServerEventCodeRows() {
  return {};
}

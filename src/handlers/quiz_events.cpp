// The quiz contest's event sub-codes.
#include "handlers/server_event_rows.h"

std::span<const TSubCodeRow> QuizEventRows() {
  return {};
}

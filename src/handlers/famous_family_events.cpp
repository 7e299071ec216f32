// The famous-family battles: match picker, camps and kill board.
#include "handlers/server_event_rows.h"

std::span<const TSubCodeRow> FamousFamilyRows() {
  return {};
}

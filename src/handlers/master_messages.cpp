// Message 185's master-and-apprentice routines (12..28, 30).
#include "handlers/second_level_rows.h"

std::span<const TSubCodeRow> MasterApprenticeRows() {
  return {};
}

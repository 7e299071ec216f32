// Message 185's person status flags (29), safe box, withdrawals and porter storage (34..40) and the memory
// points and poses.
#include <string>

#include "handlers/receive_dispatcher.h"
#include "handlers/second_level_rows.h"

std::span<const TSubCodeRow> SafeBoxRows() {
  return {};
}

void HandleMemoryPoints(uint8_t /*subCode*/, std::string& /*body*/) {}

// Message 188's sea-zone facilities and cannons (82..90).
#include "handlers/second_level_rows.h"

std::span<const TSubCodeRow> SeaZoneRows() {
  return {};
}

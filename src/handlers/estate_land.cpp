// Message 188's land plots and house registry of villages and towns.
#include "handlers/second_level_rows.h"

std::span<const TSubCodeRow> EstateLandRows() {
  return {};
}

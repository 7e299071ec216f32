// Message 188's logistics centre and money house (46..53).
#include "handlers/second_level_rows.h"

std::span<const TSubCodeRow> LogisticsRows() {
  return {};
}

// Message 188's sect merges, wish lights and jewel box (67..77, 79..81).
#include "handlers/second_level_rows.h"

std::span<const TSubCodeRow> SectMergeRows() {
  return {};
}

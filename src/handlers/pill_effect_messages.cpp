// Message 188's pill effects and small values (78, 91..95, 98, 99).
#include "handlers/second_level_rows.h"

std::span<const TSubCodeRow> PillEffectRows() {
  return {};
}

// Message 189's portable stalls (21..33, 41..60), confession board (63) and pass-code challenge (64).
#include "handlers/second_level_rows.h"

std::span<const TSubCodeRow> StallRows() {
  return {};
}

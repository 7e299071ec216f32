// Message 188's life skills, owls, masters, marks and weather (54..66, 96) and the fixed probe answer (97).
#include "handlers/second_level_rows.h"

std::span<const TSubCodeRow> LifeSkillRows() {
  return {};
}

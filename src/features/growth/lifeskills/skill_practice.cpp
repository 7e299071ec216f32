// Practice with advanced-skill books, life-skill practice items and life books.
#include "features/growth/lifeskills/high_level_skill.h"

void Tmav_HighLevelSkill::StepPractice() {
  // No practice is kept yet: nothing repeats.
}

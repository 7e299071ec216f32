// The advanced life-skill model's step once per main-loop tick.
#include "features/growth/lifeskills/high_level_skill.h"

void Tmav_HighLevelSkill::Tick() {
  StepPractice();
}

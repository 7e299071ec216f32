// Tmav_HighLevelSkill's skill test: no practised advanced skill is kept yet, so none is held.
#include "features/growth/high_level_skill.h"

bool Tmav_HighLevelSkill::HasSkillAtLevel(int32_t /*family*/, int32_t /*grade*/, int32_t /*level*/) {
  return false;
}

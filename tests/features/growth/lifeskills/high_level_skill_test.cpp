// Tmav_HighLevelSkill's skill test holds no practised advanced skill yet: every family, grade and level is
// refused, so the skill-gated recipe lists stay empty until the growth feature keeps those entries.
#include "features/growth/lifeskills/high_level_skill.h"

#include <gtest/gtest.h>

TEST(HighLevelSkillStandIn, NoPractisedSkillIsHeldYet) {
  for (int32_t family : {0, 19, 20, 21, 24, 25}) {
    EXPECT_FALSE(Tmav_HighLevelSkill::HasSkillAtLevel(family, 1, 0)) << family;
    EXPECT_FALSE(Tmav_HighLevelSkill::HasSkillAtLevel(family, 7, 1)) << family;
  }
}

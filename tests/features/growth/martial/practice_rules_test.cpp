// The self-castration list: its edges and its length.
#include "features/growth/martial/practice_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(PracticeRulesTest, SelfCastrationListHoldsItsSixtyEightArts) {
  int barred = 0;
  for (uint32_t art = 0; art <= 0xFFFF; ++art)
    barred += IsSelfCastrationBarred(static_cast<uint16_t>(art)) ? 1 : 0;
  EXPECT_EQ(barred, 68);
  for (uint16_t art : {1001, 1002, 1019, 2300, 2308, 3827, 4018, 4028, 4031})
    EXPECT_TRUE(IsSelfCastrationBarred(art)) << art;
  for (uint16_t art : {1000, 1003, 1020, 2309, 4022, 4029, 4032})
    EXPECT_FALSE(IsSelfCastrationBarred(art)) << art;
}

}  // namespace

// The named item-id sets: the ancient and the grown weapons.
#include "items/item_id_ranges.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The first block is probed on both sides of each edge: 11179 and 11185 fall out, 11180 and 11184
// belong. The block that ends at 18124 is closed off by 18125.
TEST(ItemIdRangesTest, AncientWeaponsAreFiveIdsInEachOfSixClasses) {
  struct Case {
    int32_t id;
    bool ancient;
  };
  const Case cases[] = {{11179, false},
                        {11180, true},
                        {11184, true},
                        {11185, false},
                        {12181, true},
                        {13109, true},
                        {14095, true},
                        {15123, true},
                        {18120, true},
                        {18124, true},
                        {18125, false},
                        {15901, false},
                        // A wide battle value is not cut to 16 bits (11180 + 65536).
                        {76716, false},
                        {-1, false}};
  // The id is streamed into the failure message, since the loop would not otherwise tell which
  // case failed.
  for (const Case& c : cases) EXPECT_EQ(IsAncientWeapon(c.id), c.ancient) << c.id;
}

TEST(ItemIdRangesTest, GrownWeaponsAre15901To15906) {
  EXPECT_FALSE(IsGrownWeapon(15900));
  EXPECT_TRUE(IsGrownWeapon(15901));
  EXPECT_TRUE(IsGrownWeapon(15906));
  EXPECT_FALSE(IsGrownWeapon(15907));
  // An id of the grown set must not count as ancient too, so the two predicates stay disjoint
  // here.
  EXPECT_FALSE(IsAncientWeapon(15906));
}

}  // namespace

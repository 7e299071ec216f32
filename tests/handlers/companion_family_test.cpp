// Message 183's routing: codes the family does not list and an empty body change nothing and leave the
// next message alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "handlers/companion_fixture.h"

namespace {

class CompanionFamilyTest : public CompanionTest {};

TEST_F(CompanionFamilyTest, UnlistedCodesAndAnEmptyBodyChangeNothing) {
  for (uint8_t code : {0, 45, 49, 56, 200}) EXPECT_TRUE(Send183(TFamilyBody(code).Long(1).Long(2)));
  EXPECT_FALSE(Send183(std::string()));
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(TakeNotices().empty());
  ASSERT_TRUE(Send183(TFamilyBody(4).Byte(2)));
  EXPECT_EQ(qo_Role->CurrentMercenary, 2);
}

}  // namespace

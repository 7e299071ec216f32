// The own character record's answers to the actor services.
#include "actors/own/own_role_services.h"

#include <climits>

#include "actors/own/own_role_fixture.h"

namespace own_role_test {

using RoleServicesTest = OwnRoleTest;

TEST_F(RoleServicesTest, AnswersFromTheRecordAndNothingWithoutIt) {
  TOwnRoleServices services;
  EXPECT_EQ(services.BagSlotCount(3), 0);
  EXPECT_EQ(services.Money(), 0);
  CreateOwnRole(5);
  qo_Role->AddItem(kBagThreeItem, 4, 9, 0);
  qo_Role->AddItem(kBagOneItem, 0, 1, 0);
  qo_Role->EquipAt(9).item = kBagTwoItem;
  qo_Role->Status[9] = 31;
  qo_Role->Money = 3000000000u;
  EXPECT_EQ(services.BagSlotCount(kMainBag), 1);
  EXPECT_EQ(services.BagSlotAt(kMainBag, 0).item, kBagThreeItem);
  EXPECT_EQ(services.BagSlotAt(3, 0).secondValue, 4);
  EXPECT_EQ(services.BagSlotAt(1, 0).item, kBagOneItem);
  EXPECT_EQ(services.BagSlotAt(1, 1).item, 0);  // beyond the used length
  EXPECT_EQ(services.BagSlotAt(1, -1).item, 0);
  EXPECT_EQ(services.BagSlotCount(5), 0);
  EXPECT_EQ(services.EquipmentItem(9), kBagTwoItem);
  EXPECT_EQ(services.EquipmentItem(10), 0);
  EXPECT_EQ(services.Stun(), 31);
  EXPECT_EQ(services.Money(), INT32_MAX);
  EXPECT_TRUE(services.TestItemCount(kBagThreeItem, 2, 1));
  EXPECT_FALSE(services.TestItemCount(70000, 2, 0));
  FreeOwnRole();
  EXPECT_EQ(services.BagSlotCount(kMainBag), 0);
}

}  // namespace own_role_test

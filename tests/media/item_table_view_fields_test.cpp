// The item table view's readers of the class byte (offset 132) and of the 32-bit word at 468 that marks a
// tool recipe together with the group code, over the item-record fixture; records the view does not hold
// read as 0.
#include <gtest/gtest.h>

#include "media/item_table_view.h"
#include "support/item_table_fixture.h"

TEST(ItemTableViewFields, ClassByteAndToolRecipeWord) {
  ItemTableFixture items;
  const int32_t tool = items.Add({.id = 14010, .group = 2, .itemClass = 7, .useClassValue = 1});
  const int32_t wide = items.Add({.id = 14011, .itemClass = 255, .useClassValue = -2});
  EXPECT_EQ(ItemClassOfRecord(tool), 7);
  EXPECT_EQ(ItemGroupOfRecord(tool), 2);
  EXPECT_EQ(ItemUseClassValueOfRecord(tool), 1);
  EXPECT_EQ(ItemClassOfRecord(wide), 255);
  EXPECT_EQ(ItemUseClassValueOfRecord(wide), -2);
  EXPECT_EQ(ItemClassOfRecord(wide + 1), 0);
  EXPECT_EQ(ItemUseClassValueOfRecord(-1), 0);
}

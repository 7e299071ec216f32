// The drawing-order list: order, bring-to-front and index errors.
#include "media/draw_order.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/errors.h"

namespace {

// Exercises a list of pointers by changing it and reading the ids back from index 0 upward, where
// the last index is the front. The fixture refills the list with widgets 0 to 3 before each test,
// so no test depends on another's changes.
struct Widget {
  int id;
};

std::vector<int> Order(const Tqo_ZOrderList<Widget>& list) {
  std::vector<int> ids;
  for (int32_t i = 0; i < list.Count(); ++i) ids.push_back(list.Get(i)->id);
  return ids;
}

class ZOrderListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (Widget& w : widgets_) list_.Add(&w);
  }
  Widget widgets_[4] = {{0}, {1}, {2}, {3}};
  Tqo_ZOrderList<Widget> list_;
};

TEST_F(ZOrderListTest, BringToFrontMovesOneEntryToTheEnd) {
  list_.BringToFront(1);
  EXPECT_EQ(Order(list_), (std::vector<int>{0, 2, 3, 1}));
  list_.BringToFront(3);  // already on top
  EXPECT_EQ(Order(list_), (std::vector<int>{0, 2, 3, 1}));
  // Indices 4 and -1 lie just outside the four entries; BringToFront ignores them, whereas Delete
  // throws on a bad index.
  list_.BringToFront(4);
  list_.BringToFront(-1);
  EXPECT_EQ(Order(list_), (std::vector<int>{0, 2, 3, 1}));
}

TEST_F(ZOrderListTest, AddRemoveDeleteAndLookUp) {
  EXPECT_EQ(list_.Add(&widgets_[2]), 4);  // a second occurrence
  EXPECT_EQ(list_.IndexOf(&widgets_[2]), 2);
  // The list reads 0, 1, 2, 3, 2 here, so removing index 2 keeps the copy at the end.
  EXPECT_EQ(list_.Remove(&widgets_[2]), 2);  // the first one goes
  EXPECT_EQ(Order(list_), (std::vector<int>{0, 1, 3, 2}));
  Widget stranger{9};
  EXPECT_EQ(list_.Remove(&stranger), -1);
  EXPECT_EQ(list_.RemoveLast(&stranger), -1);
  EXPECT_EQ(list_.IndexOf(&stranger), -1);
  list_.Delete(0);
  EXPECT_EQ(Order(list_), (std::vector<int>{1, 3, 2}));
  EXPECT_EQ(list_.Get(3), nullptr);
  EXPECT_EQ(list_.Get(-1), nullptr);
  EXPECT_THROW(list_.Delete(3), ERangeError);
  EXPECT_THROW(list_.Delete(-1), ERangeError);
  EXPECT_EQ(list_.Count(), 3);
}

TEST_F(ZOrderListTest, RemoveLastTakesTheLastOccurrence) {
  list_.Add(&widgets_[1]);
  // The list reads 0, 1, 2, 3, 1; searching from the end finds index 4 and leaves the entry at
  // index 1.
  EXPECT_EQ(list_.RemoveLast(&widgets_[1]), 4);
  EXPECT_EQ(Order(list_), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(list_.RemoveLast(&widgets_[0]), 0);
  EXPECT_EQ(Order(list_), (std::vector<int>{1, 2, 3}));
}

}  // namespace

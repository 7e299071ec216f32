// The tool-group list of the utility function (kind 27, function 33, parameter 3) shown in the list
// window: the hovered row paints its exchange row's items beside the list, a chosen row asks whether to
// exchange them, and the answer sends the exchange.
#include <gtest/gtest.h>

#include <string>

#include "hud/list_form.h"
#include "hud/special_lists.h"
#include "hud/standard_dialogs.h"
#include "special_bench.h"
#include "support/scoped_global.h"

namespace {

class ToolGroupListTest : public ::testing::Test {
 protected:
  void TearDown() override { delete Dox_Form; }

  Tqo_OKCancelForm question_;
  ScopedGlobal<Tqo_OKCancelForm> questionSlot_{qo_OKCancelForm, &question_};
};

TEST_F(ToolGroupListTest, AChosenToolGroupAsksForItsExchangeAndOkSendsIt) {
  special_bench::Bench b;
  b.Run(27, 33, 3);
  ASSERT_EQ(b.services.lists.size(), 1u);
  ShowSpecialList(b.services.lists[0]);
  TDox_Form& form = ListForm();
  ASSERT_TRUE(form.Showing);
  ASSERT_TRUE(form.OnChoose) << "the choice answer is registered";
  ASSERT_TRUE(form.OnHover) << "the hover answer is registered";
  // Row 2 ("进阶猎人工具组"): the exchange row of items 45322, 45323 and 45324, tag 2 + 2.
  const int32_t rowX = form.left + form.FixedLineLeft + 4;
  const int32_t rowY = form.top + form.FirstLineTop + form.LineSpacing + 4;
  form.MouseDown(0, rowX, rowY);
  EXPECT_FALSE(form.Showing) << "the list closes on its choice";
  EXPECT_EQ(question_.integerTag, 4);
  EXPECT_EQ(question_.text.rfind(GB("确定要兑换"), 0), 0u);
  EXPECT_EQ(question_.text.back(), '?');
  question_.Confirm();
  EXPECT_EQ(b.SentHex(), (std::vector<std::string>{"A3 12 7F E3 00 00 C8 04"}));
}

}  // namespace

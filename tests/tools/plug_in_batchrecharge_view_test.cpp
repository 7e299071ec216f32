// The batch card recharge window's own window under the null backend: pasted cards reach the model,
// the start loads them and wipes the pasted lines from the control too, the buttons and the result lines
// follow the model, and the close box closes it.
#include "tools/plug_in_batchrecharge_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/keyboard.h"
#include "platform/machine_facts.h"
#include "tools/plug_in_batchrecharge.h"

namespace {

class BatchRechargeViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedHeadless_ = Machine().headless;
    Machine().headless = true;
    form.FormCreate();
  }
  void TearDown() override { Machine().headless = savedHeadless_; }
  static TSideEvent At(TSideEvent::Kind kind, int32_t x, int32_t y) {
    TSideEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    return e;
  }
  void Click(TBatchRechargeView& view, int32_t x, int32_t y) {
    view.Handle(At(TSideEvent::MouseDown, x, y));
    view.Handle(At(TSideEvent::MouseUp, x, y));
  }
  TForm4 form;
  bool savedHeadless_ = false;
};

TEST_F(BatchRechargeViewTest, PastedCardsStartARunAndLeaveNoCopyInTheControl) {
  TBatchRechargeView view(form);
  Click(view, 20, 40);
  SetClipboardText("1234567890 abcdefghij\n22345678901234567890 klmnopqrstuvwxyz0123\n");
  view.Handle(TSideEvent{.kind = TSideEvent::KeyDown, .key = 'V', .shift = 4});
  EXPECT_EQ(form.Memo1.lines,
            (std::vector<std::string>{"1234567890 abcdefghij", "22345678901234567890 klmnopqrstuvwxyz0123"}));
  SetClipboardText("");

  // "冲卡" at (10, 176).
  Click(view, 30, 186);
  EXPECT_EQ(form.Count(), 2);
  EXPECT_EQ(view.CardLines().text, "") << "the pasted passwords are wiped from the control";
  EXPECT_FALSE(form.Button1.enabled);
  view.Step();

  // "中断" at (120, 176) ends the run with its line.
  Click(view, 140, 186);
  EXPECT_EQ(form.State(), TForm4::kIdle);
  EXPECT_FALSE(form.Memo2.lines.empty());
}

TEST_F(BatchRechargeViewTest, TheWindowFollowsTheModelAndItsCloseBoxClosesIt) {
  TBatchRechargeView view(form);
  view.Step();
  EXPECT_FALSE(view.Window().Visible());
  form.visible = true;
  view.Step();
  EXPECT_TRUE(view.Window().Visible());
  EXPECT_EQ(view.Window().Left(), form.left);
  view.Handle(TSideEvent{.kind = TSideEvent::Close});
  view.Step();
  EXPECT_FALSE(form.visible);
  EXPECT_FALSE(view.Window().Visible());
}

}  // namespace

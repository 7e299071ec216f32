// The stall style picker: its steps at the ends of the carpets and styles, the thumbs, the body models of
// the styles, the message OK sends, and the one window hidden and shown again for the next stall.
#include "features/commerce/stall_style_picker.h"

#include <gtest/gtest.h>

#include <string>

#include "support/catalogue_test.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/scroll_bars.h"
#include "ui/window_manager.h"

namespace {

class StallStylePickerTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
  }
  void TearDown() override {
    if (zeb_FaceOffForm2 != nullptr) manager.RemoveWindow(zeb_FaceOffForm2);
    delete zeb_FaceOffForm2;
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  static void Press(Tqo_Button* button) { button->MouseDown({}, 0, 0); }

  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
};

TEST_F(StallStylePickerTest, StepsStopAtTheEndsWithTheirButtonDisabledOnTheExtraPress) {
  OpenStallStylePicker();
  TZeb_FaceOffForm2& picker = *zeb_FaceOffForm2;
  EXPECT_TRUE(picker.visible && manager.modal);
  EXPECT_EQ(picker.carpet, 1);
  EXPECT_EQ(picker.style, 1);
  EXPECT_FALSE(picker.rows[0].previous->enabled);
  EXPECT_TRUE(picker.rows[0].next->enabled);
  picker.carpet = 9;
  Press(picker.rows[0].next);
  EXPECT_EQ(picker.carpet, 10);
  EXPECT_TRUE(picker.rows[0].next->enabled) << "the last value reached, the button still enabled";
  EXPECT_TRUE(picker.rows[0].previous->enabled);
  EXPECT_EQ(picker.rows[0].thumb->left, 138);
  picker.NextCarpet();  // the button's own press stays down for 250 ms
  EXPECT_EQ(picker.carpet, 10);
  EXPECT_FALSE(picker.rows[0].next->enabled);
  // The style row alike at its first value.
  picker.PreviousStyle();
  EXPECT_EQ(picker.style, 1);
  EXPECT_FALSE(picker.rows[1].previous->enabled);
  picker.NextStyle();
  EXPECT_EQ(picker.style, 2);
  EXPECT_TRUE(picker.rows[1].previous->enabled);
  EXPECT_EQ(picker.rows[1].thumb->left, 248 + 51 / 15);
}

TEST_F(StallStylePickerTest, ThumbsAndStyleBodies) {
  OpenStallStylePicker();
  TZeb_FaceOffForm2& picker = *zeb_FaceOffForm2;
  Tqo_ScrollButton& styleThumb = *picker.rows[1].thumb;
  styleThumb.SetLeft(299);
  picker.StyleThumbMoved();
  EXPECT_EQ(picker.style, 16);
  EXPECT_FALSE(picker.rows[1].next->enabled);
  styleThumb.SetLeft(248 + 28);  // 1 + 28 * 15 / 51 = 9
  picker.StyleThumbMoved();
  EXPECT_EQ(picker.style, 9);
  EXPECT_TRUE(picker.rows[1].next->enabled && picker.rows[1].previous->enabled);
  struct Case {
    int32_t style, model;
  };
  for (const Case c : {Case{1, 11}, Case{8, 18}, Case{9, 138}, Case{16, 145}, Case{0, 0}, Case{17, 0}})
    EXPECT_EQ(TZeb_FaceOffForm2::StyleBodyModel(c.style), c.model) << c.style;
}

TEST_F(StallStylePickerTest, OkSendsTheChoiceAndTheWindowIsShownAgainForTheNextStall) {
  OpenStallStylePicker();
  TZeb_FaceOffForm2* picker = zeb_FaceOffForm2;
  picker->NextCarpet();
  picker->NextCarpet();
  picker->NextStyle();
  Press(picker->okButton);
  EXPECT_EQ(SentHex(), "A0 2D 03 02");
  manager.FlushQueues();
  EXPECT_FALSE(picker->visible);
  EXPECT_TRUE(manager.IsRegistered(picker));
  // The next stall: the same window from (1, 1) with both rows' buttons set afresh.
  picker->carpet = 10;
  picker->NextCarpet();
  ASSERT_FALSE(picker->rows[0].next->enabled);
  OpenStallStylePicker();
  EXPECT_EQ(zeb_FaceOffForm2, picker);
  EXPECT_TRUE(picker->visible);
  EXPECT_EQ(picker->carpet, 1);
  EXPECT_TRUE(picker->rows[0].next->enabled);
  EXPECT_EQ(picker->rows[0].thumb->left, 87);
  Press(picker->cancelButton);
  manager.FlushQueues();
  EXPECT_FALSE(picker->visible);
  EXPECT_EQ(SentHex(), "");
}

}  // namespace

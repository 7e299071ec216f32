// The scrolled window base (scrolling, the thumb both ways, a thumb without travel) and the number
// editor (digits only, its value, and the ship-supplies window told which editor is worked on).
#include "features/kit/scroll_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "hud/dialog_buttons.h"
#include "support/scoped_global.h"
#include "ui/scroll_bars.h"
#include "ui/text_input_support.h"

namespace {

// A window of 25 rows with a page of 10 and a thumb running from 50 to 150.
std::unique_ptr<TDox_ScrollForm> PagedForm(int32_t items, int32_t minimum = 50, int32_t maximum = 150) {
  auto form = std::make_unique<TDox_ScrollForm>();
  form->page = 10;
  form->itemCount = items;
  form->thumb->minPosition = minimum;
  form->thumb->maxPosition = maximum;
  form->PlaceThumb();
  return form;
}

TEST(ScrollFormTest, ScrollingRunsFromTheFirstItemToTheLastPageAndTheThumbFollows) {
  auto form = PagedForm(25);
  form->ScrollUp();
  EXPECT_EQ(form->firstItem, 0);
  EXPECT_EQ(form->thumb->top, 50);
  for (int i = 0; i < 20; ++i) form->ScrollDown();
  EXPECT_EQ(form->firstItem, 15);
  EXPECT_EQ(form->thumb->top, 150);
  form->ScrollUp();
  EXPECT_EQ(form->firstItem, 14);
  EXPECT_EQ(form->thumb->top, 50 + 100 * 14 / 15);
  // Dragging the thumb: its maximum shows the last page, its middle the middle.
  form->thumb->top = 150;
  form->ThumbMoved();
  EXPECT_EQ(form->firstItem, 15);
  form->thumb->top = 100;
  form->ThumbMoved();
  EXPECT_EQ(form->firstItem, 7);
}

TEST(ScrollFormTest, RowsThatFitAPageDoNotScrollAndAThumbWithoutTravelDividesByNothing) {
  auto fits = PagedForm(10);
  fits->ScrollDown();
  EXPECT_EQ(fits->firstItem, 0);
  EXPECT_EQ(fits->thumb->top, 50);
  fits->thumb->top = 120;
  fits->ThumbMoved();
  EXPECT_EQ(fits->firstItem, 0);
  // A subclass that leaves the thumb's range empty.
  auto still = PagedForm(25, 0, 0);
  still->firstItem = 5;
  still->ThumbMoved();
  EXPECT_EQ(still->firstItem, 0);
}

TEST(ScrollFormTest, TheCloseBoxRunsTheSubclassClose) {
  struct Closing : TDox_ScrollForm {
    void Close() override { ++closes; }
    int closes = 0;
  } form;
  form.closeBox->onClick(form.closeBox, 0);
  EXPECT_EQ(form.closes, 1);
}

TEST(NumberEditorTest, OnlyDigitsAreTypedAndTheValueFollowsTheText) {
  TDox_Editor editor(nullptr);
  editor.SetBounds(0, 0, 100, 20);
  for (char c : std::string("1a2 -")) editor.InsertChar(c);
  EXPECT_EQ(editor.Text(), "12");
  EXPECT_EQ(editor.number, 12);
  editor.KeyDown(kKeyBackspace, 0);
  EXPECT_EQ(editor.number, 1);
  editor.KeyDown(kKeyBackspace, 0);
  EXPECT_EQ(editor.Text(), "");
  EXPECT_EQ(editor.number, 0);
  for (char c : std::string("99999999999")) editor.InsertChar(c);
  EXPECT_EQ(editor.number, INT32_MAX);
}

class SupplyEditors : public TNumberEditorHost {
 public:
  int32_t ActiveEditor() const override { return active; }
  void SetActiveEditor(int32_t number) override { active = number; }
  void CheckEditor(int32_t number) override { checked.push_back(number); }
  int32_t active = -1;
  std::vector<int32_t> checked;
};

TEST(NumberEditorTest, APressMakesTheEditorActiveAfterTheLastOneIsChecked) {
  TDox_Editor first(nullptr), second(nullptr);
  first.tag = 1;
  second.tag = 2;
  first.MouseDown(0, 0, 0);  // no supplies window: nothing
  SupplyEditors host;
  ScopedGlobal<TNumberEditorHost> installed(SeaSupplyEditors, &host);
  first.MouseDown(0, 0, 0);
  EXPECT_EQ(host.active, 1);
  EXPECT_TRUE(host.checked.empty());
  first.MouseDown(0, 0, 0);
  second.MouseDown(0, 0, 0);
  EXPECT_EQ(host.active, 2);
  EXPECT_EQ(host.checked, (std::vector<int32_t>{1}));
}

}  // namespace

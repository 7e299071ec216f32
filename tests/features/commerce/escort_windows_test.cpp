// The escort agency's windows: the list's selection with Shift, Ctrl and the right button (lines past its
// 240 flags ignored), its pages, the take button's line numbers, the consignment window's scroll ranges,
// slots past the bags' end, the waist-pack refusal and the cells' clicks.
#include "features/commerce/escort_windows.h"

#include "features/commerce/escort_fixture.h"
#include "ui/scroll_bars.h"
#include "ui/tabbed_grid.h"

namespace {

class EscortWindowsTest : public EscortTest {
 protected:
  // The consigned-goods window with `count` lines, as message 73 opens it.
  TVO_BodyGaurdReciveObjForm& Goods(int32_t count) {
    MakeBodyGaurdHandle(kEscortCollectKind);
    std::vector<std::string> lines;
    for (int32_t i = 0; i < count; ++i) lines.push_back(Format("goods %d", i));
    CommerceLive().ShowConsignedGoods(lines);
    EXPECT_NE(VO_BodyGaurdReciveObjForm, nullptr);
    return *VO_BodyGaurdReciveObjForm;
  }
};

TEST_F(EscortWindowsTest, ShiftSelectsARangeCtrlAddsAndTheRightButtonMovesTheAnchor) {
  TVO_BodyGaurdReciveObjForm& form = Goods(12);
  EXPECT_EQ(form.multiSelect, 1);
  EXPECT_EQ(manager.modalWindow, &form);
  TVO_BodyGaurdListBox& list = *form.list;
  Click(list, 3);
  Click(list, 9, ssShift);
  EXPECT_EQ(SelectedLines(list), (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 9}));
  RightClick(list, 9);
  EXPECT_EQ(list.anchor, 8);
  RightClick(list, 5);
  EXPECT_EQ(list.anchor, 8) << "another line keeps the anchor";
  Click(list, 11, ssCtrl);
  EXPECT_EQ(SelectedLines(list), (std::vector<int32_t>{3, 4, 6, 7, 8, 11}));
  Click(list, 1);
  EXPECT_EQ(SelectedLines(list), std::vector<int32_t>{1});
  // Deselecting the anchor with nothing else selected leaves no anchor.
  RightClick(list, 1);
  EXPECT_EQ(list.anchor, -1);
  // A click beside the lines changes nothing.
  list.MouseDown(0, 0, 0);
  EXPECT_TRUE(SelectedLines(list).empty());
}

TEST_F(EscortWindowsTest, LinesPastTheFlagsCannotBeSelected) {
  TVO_BodyGaurdListBox& list = *Goods(250).list;
  list.firstLine = 238;
  int32_t fired = -2;
  list.onSelect = [&fired](int32_t anchor) { fired = anchor; };
  Click(list, 239);
  EXPECT_EQ(fired, 239);
  Click(list, 245, ssShift);
  EXPECT_EQ(fired, 239) << "the event names the old anchor";
  EXPECT_EQ(SelectedLines(list), std::vector<int32_t>{239});
  RightClick(list, 245);
  EXPECT_EQ(list.anchor, 239);
}

TEST_F(EscortWindowsTest, PagesMoveByFourteenLinesWhileMoreThanFourteenRemain) {
  TVO_BodyGaurdReciveObjForm& form = Goods(30);
  std::vector<int32_t> firsts;
  for (int32_t i = 0; i < 3; ++i) {
    form.PageDown();
    firsts.push_back(form.list->firstLine);
  }
  for (int32_t i = 0; i < 3; ++i) {
    form.PageUp();
    firsts.push_back(form.list->firstLine);
  }
  EXPECT_EQ(firsts, (std::vector<int32_t>{14, 28, 28, 14, 0, 0}));
}

TEST_F(EscortWindowsTest, TakingSendsTheChosenLineNumbersCountedFromOne) {
  TVO_BodyGaurdReciveObjForm& form = Goods(3);
  form.TakeSelected();
  EXPECT_TRUE(Sent().empty()) << "nothing selected";
  Click(*form.list, 0);
  Click(*form.list, 2, ssCtrl);
  form.TakeSelected();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 4u);
  EXPECT_EQ(sent[0][0], '\x3F');
  EXPECT_EQ(ToHex(sent[0].substr(2)), "01 03");
  EXPECT_EQ(VO_BodyGaurdReciveObjForm, nullptr);
  EXPECT_EQ(VO_BodyGaurdHandle, nullptr);
}

TEST_F(EscortWindowsTest, TheConsignmentWindowScrollsEachBagAndShowsNoSlotPastTheBagsEnd) {
  role.BagLength = {21, 20, 0, 515};
  MakeBodyGaurdHandle(kEscortConsignKind).OpenConsignForm();
  TVO_BodyGaurdItemForm& form = *VO_BodyGaurdItemForm;
  EXPECT_EQ(form.lastFirstRow, (std::array<int32_t, 4>{4, 3, 0, 102}));
  EXPECT_EQ(form.scrollBar->maximum, 4);
  form.tag = 4;
  form.TabChanged();
  EXPECT_TRUE(form.tabs[3]->selected);
  EXPECT_FALSE(form.tabs[0]->selected);
  form.scrollBar->SetPosition(102);
  form.ScrollChanged();
  EXPECT_EQ(form.SlotOf(4, 0), 514);
  EXPECT_EQ(form.SlotOf(0, 1), -1);
  EXPECT_EQ(form.SlotOf(4, 3), -1);
  // The cell of slot 529 paints empty and takes no click.
  TVO_BodyGaurdItemImage& last = *form.cells.back();
  ASSERT_EQ(last.column * 10 + last.row, 43);
  last.Paint();
  EXPECT_TRUE(last.empty);
  last.MouseDown(0, 0, 0);
  EXPECT_FALSE(talk.shown);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(EscortWindowsTest, ACellClickSelectsItsSlotUnlessTheLoadedWaistPackIsInIt) {
  Put(3, 0, 40943);
  Put(3, 1, kEscortSword, 0, 2);
  role.WaistPack[0].item = kEscortSword;
  MakeBodyGaurdHandle(kEscortConsignKind).OpenConsignForm();
  TVO_BodyGaurdItemForm& form = *VO_BodyGaurdItemForm;
  form.tag = 3;
  form.TabChanged();
  TVO_BodyGaurdItemImage& pack = *form.cells[0];   // column 0, row 0
  TVO_BodyGaurdItemImage& sword = *form.cells[4];  // column 1, row 0
  ASSERT_EQ(sword.column, 1);
  pack.empty = false;
  pack.RightMouseDown(0, 0, 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("请先卸下霹雳腰包上的东西")});
  EXPECT_EQ(EscortInputMode, 2);
  // An empty cell does nothing; a filled one takes its piece and asks the fee.
  sword.empty = true;
  sword.MouseDown(0, 0, 0);
  EXPECT_FALSE(talk.shown);
  sword.empty = false;
  sword.MouseDown(0, 0, 0);
  EXPECT_EQ(EscortInputMode, 1);
  EXPECT_TRUE(talk.shown);
  EXPECT_EQ(VO_BodyGaurdItemForm, nullptr);
  manager.FlushQueues();
  // The close box of a window without a handle closes it all the same.
  FreeBodyGaurdHandle();
  OpenBodyGaurdItemForm();
  ASSERT_NE(VO_BodyGaurdItemForm, nullptr);
  VO_BodyGaurdItemForm->closeBox->onClick(nullptr, 0);
  EXPECT_EQ(VO_BodyGaurdItemForm, nullptr);
}

}  // namespace

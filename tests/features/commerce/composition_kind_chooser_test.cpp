// The composition kind chooser: the rows and first kind of each tool family, the second sets' codes, the
// drop-down choice, OK opening the composition window for the chosen kind, and cancel freeing the catalogue
// without a message.
#include "features/commerce/composition_kind_chooser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "features/commerce/commerce_live.h"
#include "features/commerce/composition_form.h"
#include "features/commerce/recipe_catalogue.h"
#include "support/catalogue_test.h"
#include "support/composition_fixture.h"
#include "support/scoped_global.h"
#include "ui/labels.h"
#include "ui/window_manager.h"

namespace {

// Opens the chooser for a tool number, picks rows in it and reads back the kind code, the caption
// and the global window pointers. The fixture supplies a window manager, the faked composition
// facts and a recording message sender. OK hands the chosen code to the composition window and
// leaves the catalogue loaded, while cancel and a battle start free both. Windows are freed before
// the catalogue, and the manager's queues are flushed between the two.
class KindChooserTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
  }
  void TearDown() override {
    // Called without a null check because several tests end with the chooser already closed; the
    // composition window below is freed only when OK opened one.
    FreeCompositionKindChooser();
    if (Lir_ComChooseForm2 != nullptr) FreeCompositionForm();
    manager.FlushQueues();
    FreeRecipeCatalogue();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  std::vector<std::string> Rows() const { return Lir_ComChooseForm1->kindList->lines; }

  FakeCompositionFacts facts;
  Tqo_MenuHandler manager;
  // Declared after the manager, so it is destroyed before it.
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
};

TEST_F(KindChooserTest, WeaponToolChoosesAKindAndOpensTheWindow) {
  CommerceLive().OpenCompositionKindChooser(45292);
  ASSERT_NE(Lir_ComChooseForm1, nullptr);
  EXPECT_NE(Lir_ComPos, nullptr);
  TLir_ComChooseForm1& chooser = *Lir_ComChooseForm1;
  EXPECT_EQ(Rows().size(), 6u);
  EXPECT_EQ(chooser.kindCode, 11);
  EXPECT_EQ(chooser.captionLabel->caption, GB("刀"));
  EXPECT_EQ(facts.workKind, 8);
  chooser.ToggleList();
  EXPECT_TRUE(chooser.listOpen);
  // Rows count from 0 and this tool's codes rise with them: first kind 11, row 3 gives 11 + 3 =
  // 14.
  chooser.ChooseRow(3);
  EXPECT_EQ(chooser.kindCode, 14);
  EXPECT_EQ(chooser.captionLabel->caption, GB("枪"));
  EXPECT_FALSE(chooser.listOpen);
  chooser.OkClick();
  EXPECT_EQ(Lir_ComChooseForm1, nullptr);
  ASSERT_NE(Lir_ComChooseForm2, nullptr);
  EXPECT_EQ(Lir_ComChooseForm2->toolCode, 14);
  EXPECT_NE(Lir_ComPos, nullptr);
  EXPECT_TRUE(Sent().empty());
  // A battle start finds the composition state without its chooser.
  EXPECT_TRUE(CommerceLive().FreeCompositionState());
  // The chooser was already gone, so the true result above came from the remaining composition
  // state, which this call freed.
  EXPECT_EQ(Lir_ComPos, nullptr);
}

TEST_F(KindChooserTest, APendingToolUseKeepsTheChooserFromDrawingAndTheMouse) {
  CommerceLive().OpenCompositionKindChooser(45292);
  ASSERT_NE(Lir_ComChooseForm1, nullptr);
  TLir_ComChooseForm1& chooser = *Lir_ComChooseForm1;
  chooser.SetVisible(true);
  auto* probe = new PaintProbe(&chooser);
  // The pass with no pending use comes first and proves that the probe is painted at all; without
  // it the 0 expected in the second pass would prove nothing.
  for (const bool pending : {false, true}) {
    facts.toolUsePending = pending;
    probe->painted = 0;
    chooser.PaintAndHitTest(manager);
    EXPECT_EQ(probe->painted, pending ? 0 : 1) << pending;
  }
}

TEST_F(KindChooserTest, ToolsGiveTheirTablesAndFirstKinds) {
  struct Row {
    int32_t tool;
    size_t rows;
    uint8_t first;
    // 0 marks a tool with only two rows, for which no fourth row is chosen. Codes need not rise
    // with the rows: tool 45006 starts at 25 and has 22 in its fourth.
    uint8_t fourth;
    const char* caption;
  };
  const Row rows[] = {
      {45417, 6, 101, 104, "刀"}, {45437, 6, 101, 104, "刀"}, {45006, 5, 25, 22, "帽"},
      {45338, 5, 25, 22, "帽"},   {45415, 5, 107, 110, "帽"}, {45352, 2, 23, 0, "戒子"},
      {45440, 2, 112, 0, "戒子"},
  };
  for (const Row& row : rows) {
    OpenCompositionKindChooser(row.tool);
    TLir_ComChooseForm1& chooser = *Lir_ComChooseForm1;
    EXPECT_EQ(Rows().size(), row.rows) << row.tool;
    EXPECT_EQ(chooser.kindCode, row.first) << row.tool;
    EXPECT_EQ(chooser.captionLabel->caption, Utf8ToGb(row.caption)) << row.tool;
    if (row.fourth != 0) {
      chooser.ChooseRow(3);
      EXPECT_EQ(chooser.kindCode, row.fourth) << row.tool;
    }
    // Each tool needs a fresh chooser, because a kind code outlives a second opening over the same
    // window.
    FreeCompositionKindChooser();
    manager.FlushQueues();
  }
}

TEST_F(KindChooserTest, OtherToolsLeaveTheListEmptyAndTheKindAsItWas) {
  OpenCompositionKindChooser(45006);
  // Opened over the first chooser without freeing it, so 25, the first kind of tool 45006, is
  // still there to be seen.
  OpenCompositionKindChooser(41001);
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(Lir_ComChooseForm1->kindCode, 25);
  // With no rows, even row 0 is out of range and must leave the code alone.
  Lir_ComChooseForm1->ChooseRow(0);
  EXPECT_EQ(Lir_ComChooseForm1->kindCode, 25);
}

TEST_F(KindChooserTest, CancelFreesTheCatalogueAndSendsNothing) {
  OpenCompositionKindChooser(45292);
  Lir_ComChooseForm1->ChooseRow(1);
  Lir_ComChooseForm1->CancelClick();
  EXPECT_EQ(Lir_ComChooseForm1, nullptr);
  EXPECT_EQ(Lir_ComPos, nullptr);
  // Opening with this same tool sets the work kind to 8, so 0 shows that cancel resets it.
  EXPECT_EQ(facts.workKind, 0);
  EXPECT_EQ(facts.relinks, 1);
  EXPECT_TRUE(Sent().empty());
  manager.FlushQueues();
}

TEST_F(KindChooserTest, BattleFreesTheChooserAndTheCatalogue) {
  OpenCompositionKindChooser(45230);
  EXPECT_TRUE(CommerceLive().FreeCompositionState());
  EXPECT_EQ(Lir_ComChooseForm1, nullptr);
  EXPECT_EQ(Lir_ComPos, nullptr);
  manager.FlushQueues();
  // Nothing is left to free the second time, and the result says so.
  EXPECT_FALSE(CommerceLive().FreeCompositionState());
}

}  // namespace

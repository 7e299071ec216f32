// The hint box (placement on the screen, its ten lines bounded, closing) and the selection box (layout
// of wide lines, the choice following the mouse, the answer).
#include "ui/hint_select_boxes.h"

#include <gtest/gtest.h>

#include "support/widget_fixture.h"
#include "ui/buttons.h"

namespace {

constexpr uint16_t kYellow = 0xFFE0;

class HintBoxTest : public WidgetTest {
 protected:
  void TearDown() override {
    FreeMoxShowHint();
    WidgetTest::TearDown();
  }
};

TEST_F(HintBoxTest, OpensCentredOnThePointerAndStaysOnTheScreen) {
  struct Case {
    int32_t pointerX, pointerY, left, top;
  };
  for (const Case& c : {Case{790, 590, 484, 312}, Case{5, 5, 0, 0}, Case{400, 300, 242, 156}}) {
    MouseAt(c.pointerX, c.pointerY);
    TMox_ShowHint::Show({"D"}, 0);
    ASSERT_NE(Mox_ShowHint, nullptr);
    EXPECT_EQ(Mox_ShowHint->left, c.left) << c.pointerX;
    EXPECT_EQ(Mox_ShowHint->top, c.top) << c.pointerY;
  }
  // One box, registered once, modal and focused.
  EXPECT_EQ(manager_.WindowCount(), 1);
  EXPECT_TRUE(manager_.modal);
  EXPECT_EQ(manager_.modalWindow, Mox_ShowHint);
  EXPECT_EQ(manager_.focused, Mox_ShowHint);
  EXPECT_TRUE(Mox_ShowHint->visible);
  EXPECT_TRUE(Mox_ShowHint->shown);
}

TEST_F(HintBoxTest, LinesAreBoundedByTheBoxAndByTheLinesGiven) {
  std::vector<std::string> many(16, "DD");
  many[9] = std::string(200, 'D');
  TMox_ShowHint::Show(many, 15);
  EXPECT_EQ(Mox_ShowHint->lastLine, 9);
  EXPECT_EQ(Mox_ShowHint->lines[9].size(), TMox_ShowHint::kLineBytes);

  TMox_ShowHint::Show({"D", "D"}, 5);
  EXPECT_EQ(Mox_ShowHint->lastLine, 1);
  EXPECT_TRUE(Mox_ShowHint->lines[2].empty()) << "the earlier lines are gone";

  TMox_ShowHint::Show({"D"}, -1);
  EXPECT_EQ(Mox_ShowHint->lastLine, -1);
}

TEST_F(HintBoxTest, DrawsItsLinesInYellowUntilClosed) {
  MouseAt(400, 300);
  TMox_ShowHint::Show(std::vector<std::string>(12, "D"), 11);
  ClearBack();
  manager_.DrawWindows();
  // Line i at (left + 20, top + 30 + 25 i): ten lines of one glyph each.
  const int32_t left = Mox_ShowHint->left;
  const int32_t top = Mox_ShowHint->top;
  for (int32_t i = 0; i < 10; ++i) {
    EXPECT_FALSE(PointsOf(kYellow, left + 20, top + 30 + 25 * i, 8, 15).empty()) << i;
  }
  EXPECT_TRUE(PointsOf(kYellow, 0, top + 30 + 250, 800, 600 - (top + 280)).empty());

  // The close button's press closes the box and ends modality; it is drawn no more.
  Mox_ShowHint->closeButton->MouseDown(0, 0, 0);
  EXPECT_FALSE(Mox_ShowHint->shown);
  EXPECT_FALSE(manager_.modal);
  ClearBack();
  manager_.DrawWindows();
  EXPECT_TRUE(PointsOf(kYellow, 0, 0, 800, 600).empty());
}

class SelectBoxTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    manager_.AddWindow(&box_);
    box_.onAnswer = nullptr;
  }
  void TearDown() override {
    manager_.RemoveWindow(&box_);
    WidgetTest::TearDown();
  }
  // One frame with the mouse at (x, y) relative to the box.
  void Frame(int32_t x, int32_t y) {
    MouseAt(box_.left + x, box_.top + y);
    ClearBack();
    manager_.DrawWindows();
  }
  TMox_SelectForm box_;
  std::vector<std::string> answers_;
  TSelectAnswerEvent Record() {
    return [this](TObject*, bool ok, uint8_t choice) {
      answers_.push_back((ok ? "ok " : "no ") + std::to_string(choice));
    };
  }
};

TEST_F(SelectBoxTest, AWideLineTakesTwoRowsAndPushesTheNextLinesDown) {
  box_.Open({"DDDD", std::string(30, 'D'), "DD", "DDDDDDDDDD"}, Record());
  ASSERT_EQ(box_.entries.size(), 4u);
  struct Expect {
    int32_t x, y, width, height;
    uint32_t colour;
  };
  const Expect expected[] = {{81, 40, 32, 20, 0x001F},
                             {12, 60, 170, 40, 0x0841},
                             {89, 100, 16, 20, 0x0841},
                             {57, 120, 80, 20, 0x0841}};
  for (size_t i = 0; i < 4; ++i) {
    const TMox_StrList& entry = box_.entries[i];
    EXPECT_EQ(entry.x, expected[i].x) << i;
    EXPECT_EQ(entry.y, expected[i].y) << i;
    EXPECT_EQ(entry.width, expected[i].width) << i;
    EXPECT_EQ(entry.height, expected[i].height) << i;
    EXPECT_EQ(entry.colour, expected[i].colour) << i;
  }
  EXPECT_TRUE(box_.shown);
  EXPECT_TRUE(manager_.modal);
  EXPECT_EQ(manager_.modalWindow, &box_);
}

TEST_F(SelectBoxTest, TheChoiceFollowsTheMouseAndAPressAnswersIt) {
  box_.Open({"DDDD", "DDDD", "DDDD"}, Record());
  // Over the title, then outside every entry: no choice, and a press does nothing.
  Frame(90, 45);
  EXPECT_EQ(box_.choice, 0);
  EXPECT_EQ(manager_.Hover(), &box_);
  box_.MouseDown(0, 0, 0);
  EXPECT_TRUE(answers_.empty());
  EXPECT_TRUE(box_.shown);

  // Entry 2, then away from all entries: the choice stays on the last entry touched.
  Frame(90, 85);
  EXPECT_EQ(box_.choice, 2);
  Frame(5, 5);
  EXPECT_EQ(box_.choice, 2);
  // The chosen entry is drawn green on red.
  EXPECT_FALSE(PointsOf(0xF800, box_.left + 81, box_.top + 80, 32, 20).empty());
  EXPECT_TRUE(PointsOf(0xF800, box_.left, box_.top + 60, 194, 20).empty());

  box_.MouseDown(0, 0, 0);
  EXPECT_EQ(answers_, (std::vector<std::string>{"ok 2"}));
  EXPECT_FALSE(box_.shown);
  EXPECT_FALSE(manager_.modal);
  // Closed, it neither draws nor takes the mouse.
  Frame(90, 85);
  EXPECT_EQ(manager_.Hover(), nullptr);

  // Opening again starts without a choice.
  box_.Open({"D", "D"}, Record());
  EXPECT_EQ(box_.choice, 0);
}

TEST_F(SelectBoxTest, EntriesPastWhatAByteCountsCannotBeChosen) {
  std::vector<std::string> lines(300, "D");
  box_.Open(lines, Record());
  box_.SetTop(0);
  // Entry 256 lies at y = 40 + 20 × 256; a box tall enough to reach it still cannot choose it.
  box_.SetHeight(6000);
  box_.entries[256].y = 0;
  box_.entries[256].x = 0;
  box_.entries[256].width = 50;
  Frame(95, 65);
  EXPECT_EQ(box_.choice, 1);
  Frame(10, 10);
  EXPECT_EQ(box_.choice, 1) << "entry 256 would read as choice 0";
}

}  // namespace

// The drop-down list (entries, choosing, scrolling, the short background), the combo box and its list
// routed through the window manager, the modal chooser with its answers and hold layout, and the
// pressable label.
#include "ui/combo_box.h"

#include <gtest/gtest.h>

#include "common/code_tables.h"
#include "common/format.h"
#include "common/language.h"
#include "services/shell_services.h"
#include "support/null_shell_services.h"
#include "support/widget_fixture.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/picture_widgets.h"

namespace {

struct StageThree : TNullShellServices {
  int32_t Stage() override { return 3; }
};

// A window picture whose row r has the colour 0x1000 + r.
PixelRows RowColouredPicture(int32_t width, int32_t height) {
  PixelRows rows;
  for (int32_t r = 0; r < height; ++r) rows.emplace_back(width, static_cast<uint16_t>(0x1000 + r));
  return rows;
}

class ComboBoxTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    UsePictures({{"mav001", PictureEntry(RowColouredPicture(140, 199))},
                 {"cwugon22", PictureEntry(Filled(15, 15, 0x2222))}});
    ShellServices = &shell_;
    savedChineseType_ = ChineseType;
  }
  void TearDown() override {
    ChineseType = savedChineseType_;
    ShellServices = nullptr;
    if (B_ChooseForm != nullptr) {
      manager_.RemoveWindow(B_ChooseForm);
      delete B_ChooseForm;
      B_ChooseForm = nullptr;
    }
    WidgetTest::TearDown();
  }
  // One frame with the mouse at (x, y), then a press of `button` there.
  void PressAt(TMouseButton button, int32_t x, int32_t y) {
    manager_.TrackMouse(x, y);
    MouseAt(x, y);
    manager_.DrawWindows();
    manager_.MouseDown(button, 0, x, y);
    manager_.MouseUp(button, 0, x, y);
  }
  StageThree shell_;
  int32_t savedChineseType_ = 0;
};

TEST_F(ComboBoxTest, EntriesAndChoosingOnlyAShownRow) {
  TB_SelectForm list;
  for (int i = 0; i < 300; ++i) list.AddItem(Format("e%d", i));
  EXPECT_EQ(list.Count(), 256) << "a byte-wide look-up holds 256 entries";
  EXPECT_EQ(list.GetItem(255), "e255");
  EXPECT_EQ(list.GetItem(256), "");
  EXPECT_EQ(list.GetItem(-1), "");
  EXPECT_EQ(list.IndexOf("e7"), 7);
  EXPECT_EQ(list.IndexOf("e300"), -1);

  int choices = 0;
  list.onChoice = [&](TObject*) { ++choices; };
  list.SelectIndex(12);  // rows 0 .. 8 are shown
  EXPECT_EQ(list.chosenIndex, -1);
  list.SelectIndex(8);
  EXPECT_EQ(list.chosenIndex, 8);
  EXPECT_EQ(list.chosenText, "e8");
  EXPECT_EQ(choices, 1);

  list.Clear();
  EXPECT_EQ(list.chosenIndex, -1);
  EXPECT_EQ(list.chosenText, "");
  list.AddItem("a");
  list.SelectIndex(3);  // shown row, but no such entry
  EXPECT_EQ(list.chosenIndex, -1);
  EXPECT_EQ(choices, 1);
}

TEST_F(ComboBoxTest, ScrollingStopsWithTheLastEntryInTheBottomRowAndShortListsNeverScroll) {
  TB_SelectForm shortList;
  for (int i = 0; i < 9; ++i) shortList.AddItem("e");
  shortList.ScrollDown();
  EXPECT_EQ(shortList.firstVisible, 0);
  shortList.thumb->SetTop(100);
  shortList.ThumbMoved();
  EXPECT_EQ(shortList.firstVisible, 0) << "the thumb moves, the list does not";

  TB_SelectForm list;
  for (int i = 0; i < 20; ++i) list.AddItem("e");
  for (int i = 0; i < 30; ++i) list.ScrollDown();
  EXPECT_EQ(list.firstVisible, 11);
  EXPECT_EQ(list.thumb->top, 172);
  list.ScrollUp();
  // 15 + round(10 × 157 / 11) = 15 + 143.
  EXPECT_EQ(list.thumb->top, 158);
  list.thumb->SetTop(15 + 157 / 2);
  list.ThumbMoved();
  EXPECT_EQ(list.firstVisible, 5);  // round(78 / 157 × 11) = round(5.46)
}

TEST_F(ComboBoxTest, AShortListKeepsThePicturesBottomEdge) {
  TB_SelectForm list;
  list.SetBounds(300, 100, 140, 150);
  list.SetVisible(true);
  ClearBack();
  list.PaintAndHitTest(manager_);
  // Rows 0 .. 19 of the picture, then its bottom 130 rows (69 .. 198).
  EXPECT_EQ(Pixel(310, 100), 0x1000);
  EXPECT_EQ(Pixel(310, 119), 0x1000 + 19);
  EXPECT_EQ(Pixel(310, 120), 0x1000 + 69);
  EXPECT_EQ(Pixel(310, 249), 0x1000 + 198);
  EXPECT_EQ(Pixel(310, 250), 0);
}

TEST_F(ComboBoxTest, AWindowFreedAfterItsComboBoxsListGoesWithoutTouchingTheList) {
  // The manager frees its windows in list order at the program's end; focus may have put the list
  // first. The window's combo box then finds no list to hide or free.
  auto* window = new Tqo_Form;
  auto* combo = new TB_ComboBox(window);
  manager_.AddWindow(window);
  TB_SelectForm* list = combo->list;
  manager_.RemoveWindow(list);
  manager_.AddWindow(list);
  manager_.FocusWidget(window);
  delete list;
  EXPECT_EQ(combo->list, nullptr);
  delete window;
  EXPECT_EQ(manager_.WindowCount(), 0);
}

TEST_F(ComboBoxTest, AChoiceFromTheOpenListFiresOnceAndClosesIt) {
  Tqo_Form window;
  window.SetBounds(100, 100, 300, 200);
  manager_.AddWindow(&window);
  auto* combo = new TB_ComboBox(&window);
  combo->MoveBy(0, 0);
  for (const char* entry : {"aa", "bb", "cc"}) combo->AddItem(entry);
  int choices = 0;
  TB_SelectForm* list = combo->list;
  list->onChoice = [&](TObject*) {
    ++choices;
    combo->SetText(list->chosenText);
  };
  window.SetVisible(true);
  EXPECT_EQ(list->left, 100);
  EXPECT_EQ(list->top, 132) << "just below the editor";

  combo->ToggleList();
  manager_.FlushQueues();
  ASSERT_TRUE(list->visible);
  ASSERT_EQ(manager_.popup, list);
  // Row 1 of the list: (8, 28) .. (138, 48) from its corner.
  PressAt(mbLeft, 100 + 20, 132 + 30);
  EXPECT_EQ(choices, 1) << "chosen once, not again through the ordinary route";
  EXPECT_EQ(combo->GetText(), "bb");
  EXPECT_FALSE(list->visible);
  EXPECT_EQ(manager_.popup, nullptr);

  // A right press on a row closes the list without choosing.
  combo->ToggleList();
  manager_.FlushQueues();
  PressAt(mbRight, 100 + 20, 132 + 10);
  EXPECT_EQ(choices, 1);
  EXPECT_FALSE(list->visible);

  // The list's own scroll button takes the press and the list stays open.
  for (int i = 0; i < 12; ++i) combo->AddItem("dd");
  combo->ToggleList();
  manager_.FlushQueues();
  PressAt(mbLeft, 100 + 145, 132 + 5);
  EXPECT_TRUE(list->visible);
  EXPECT_EQ(manager_.popup, list);

  // The toggle closes it through the hide queue; hiding the combo box closes it as well.
  combo->ToggleList();
  manager_.FlushQueues();
  EXPECT_FALSE(list->visible);
  combo->ToggleList();
  manager_.FlushQueues();
  combo->SetShown(false);
  manager_.FlushQueues();
  EXPECT_FALSE(list->visible);
  EXPECT_FALSE(combo->editor->visible);

  // Destroying the combo box frees its list window.
  EXPECT_EQ(manager_.WindowCount(), 2);
  delete combo;
  EXPECT_EQ(manager_.WindowCount(), 1);
  manager_.RemoveWindow(&window);
}

TEST_F(ComboBoxTest, TheModalChooserAnswersWithTheEditorsEntryAndIsFreed) {
  TB_ChooseForm::EnsureCreated();
  TB_ChooseForm* chooser = B_ChooseForm;
  ASSERT_NE(chooser, nullptr);
  TB_ChooseForm::EnsureCreated();
  EXPECT_EQ(B_ChooseForm, chooser) << "one chooser at a time";
  EXPECT_EQ(manager_.WindowCount(), 2) << "the chooser and its drop-down list";

  std::vector<std::string> answers;
  chooser->Open("", [&](TObject*, bool ok, int32_t index) {
    answers.push_back((ok ? "ok " : "cancel ") + std::to_string(index));
  });
  EXPECT_TRUE(manager_.modal);
  EXPECT_EQ(manager_.modalWindow, chooser);
  EXPECT_EQ(chooser->titleLabel->width, 32);
  EXPECT_EQ(chooser->titleLabel->left, (254 - 32) / 2);
  EXPECT_FALSE(chooser->nameEditor->visible);
  for (const char* name : {"aa", "bb", "cc"}) chooser->AddName(name);

  // Under the chooser's modality the drop-down list, a window of its own, still takes its press.
  TB_SelectForm* list = chooser->comboBox->list;
  chooser->comboBox->ToggleList();
  manager_.FlushQueues();
  PressAt(mbLeft, list->left + 20, list->top + 50);
  EXPECT_EQ(chooser->comboBox->GetText(), "cc");

  chooser->okButton->MouseDown(0, 0, 0);
  EXPECT_EQ(answers, (std::vector<std::string>{"ok 2"}));
  EXPECT_EQ(B_ChooseForm, nullptr);
  EXPECT_FALSE(manager_.modal);
  manager_.FlushQueues();  // frees the chooser and its list
  EXPECT_EQ(manager_.WindowCount(), 0);

  // A typed text that is no entry answers -1.
  TB_ChooseForm::EnsureCreated();
  B_ChooseForm->Open("DD", [&](TObject*, bool ok, int32_t index) {
    answers.push_back((ok ? "ok " : "cancel ") + std::to_string(index));
  });
  EXPECT_EQ(B_ChooseForm->titleLabel->caption, GB("《") + "DD" + GB("》"));
  EXPECT_EQ(B_ChooseForm->titleLabel->width, 48);
  B_ChooseForm->AddName("aa");
  B_ChooseForm->comboBox->SetText("zz");
  B_ChooseForm->cancelButton->MouseDown(0, 0, 0);
  EXPECT_EQ(B_ChooseForm, nullptr);
  manager_.FlushQueues();
  EXPECT_EQ(answers.back(), "cancel -1");
  EXPECT_EQ(manager_.WindowCount(), 0);
}

TEST_F(ComboBoxTest, TheHoldLayoutChoosesTheFirstHoldAtOnce) {
  struct Case {
    int32_t kind;
    int32_t chineseType;
    int32_t listTop;
    bool nameShown;
    bool noteShown;
  };
  for (const Case& c : {Case{1, 1, 170 + 60, true, false}, Case{2, 0, 170 + 120, false, true}}) {
    ChineseType = c.chineseType;
    TB_ChooseForm::EnsureCreated();
    TB_ChooseForm& chooser = *B_ChooseForm;
    chooser.Open("T", nullptr);
    std::vector<int32_t> chosen;
    chooser.ShowHoldChoice(c.kind, [&](TObject*, int32_t index) { chosen.push_back(index); });
    TB_SelectForm* list = chooser.comboBox->list;
    EXPECT_EQ(list->Count(), 5);
    EXPECT_EQ(chosen, (std::vector<int32_t>{0})) << c.kind;
    // The entry is taken as Big5 while the simplified interface is on.
    EXPECT_EQ(chooser.comboBox->GetText(), c.chineseType == 0 ? ConvertBig5ToGb(GB("材1舱")) : GB("材1舱"));
    EXPECT_EQ(list->left, 300 + 50);
    EXPECT_EQ(list->top, c.listTop);
    EXPECT_EQ(list->height, 120);
    EXPECT_EQ(list->thumbBottom, 91);
    EXPECT_FALSE(list->thumb->onPress) << "the short list's thumb cannot be dragged";
    EXPECT_EQ(chooser.nameEditor->visible, c.nameShown);
    EXPECT_EQ(chooser.noteLabel->visible, c.noteShown);
    EXPECT_TRUE(chooser.captionLabel->visible);
    EXPECT_EQ(chooser.okButton->top, 179);
    EXPECT_EQ(chooser.titleLabel->top, 35);
    chooser.Cancel();
    manager_.FlushQueues();
    EXPECT_EQ(manager_.WindowCount(), 0);
  }
}

TEST_F(ComboBoxTest, APressableLabelReportsItsTagAndThePointersX) {
  TB_Label label;
  label.tag = 4;
  std::vector<int32_t> got;
  label.onPress = [&](TObject*, int32_t tag, int32_t x) {
    got.push_back(tag);
    got.push_back(x);
  };
  label.MouseDown(0, 77, 0);
  label.SetEnabled(false);
  label.MouseDown(0, 78, 0);
  EXPECT_EQ(got, (std::vector<int32_t>{4, 77}));
}

}  // namespace

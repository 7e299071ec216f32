// The plain controls of the side windows through their host: presses, double clicks, keys, typed text
// and pastes reach the right control; ticks, choices, tabs, tree rows and memo lines change as a player
// expects; the picture is painted on the side window's surface, not on the game's.
#include "ui/plain_widgets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "platform/clipboard.h"
#include "platform/display_surfaces.h"
#include "platform/keyboard.h"
#include "ui/display_target.h"

namespace {

TEST(PlainWidgetsTest, PressesReachTheControlUnderThePointerAndAnOpenListLiesOverOthers) {
  TPlainWidgetHost host;
  auto* box = host.Add<Tqo_CheckBox>(10, 10, 120, 16, "tick");
  auto* list = host.Add<Tqo_DropDownList>(10, 40, 100, 20);
  list->items = {"a", "b", "c"};
  list->SetItemIndex(0);
  auto* button = host.Add<Tqo_PlainButton>(10, 70, 60, 22, "go");
  int changes = 0;
  int clicks = 0;
  box->onChange = [&](TObject*) { ++changes; };
  button->onClick = [&](TObject*) { ++clicks; };

  host.MouseDown(15, 15, 0);
  EXPECT_TRUE(box->checked);
  EXPECT_EQ(changes, 1);
  box->enabled = false;
  host.MouseDown(15, 15, 0);
  EXPECT_TRUE(box->checked) << "a disabled box keeps its tick";

  // The open list covers the button: its third row (y 60 + 1 + 2 * 16) chooses "c".
  host.MouseDown(20, 45, 0);
  ASSERT_TRUE(list->dropped);
  host.MouseDown(20, 94, 0);
  host.MouseUp(20, 94, 0);
  EXPECT_FALSE(list->dropped);
  EXPECT_EQ(list->itemIndex, 2);
  EXPECT_EQ(list->Text(), "c");
  EXPECT_EQ(clicks, 0);

  // A button clicks on its release inside it, not when the release lies outside.
  host.MouseDown(20, 75, 0);
  host.MouseUp(200, 200, 0);
  EXPECT_EQ(clicks, 0);
  host.MouseDown(20, 75, 0);
  host.MouseUp(21, 76, 0);
  EXPECT_EQ(clicks, 1);

  // An index outside the items chooses nothing.
  list->SetItemIndex(7);
  EXPECT_EQ(list->itemIndex, -1);
  EXPECT_EQ(list->Text(), "");
}

TEST(PlainWidgetsTest, EditsTakeTypedTextThroughTheirFilterAndBackspaceRemovesWholeCharacters) {
  TPlainWidgetHost host;
  auto* edit = host.Add<Tqo_PlainEdit>(10, 10, 80, 20);
  edit->keyFilter = [](char c) -> char { return (c >= '0' && c <= '9') || c == kVkBack ? c : 0; };
  auto* text = host.Add<Tqo_PlainEdit>(10, 40, 80, 20);
  text->maxLength = 6;

  host.TypeText("1");
  EXPECT_EQ(edit->text, "") << "nothing has the focus yet";
  host.MouseDown(12, 12, 0);
  host.TypeText("3a0x");
  EXPECT_EQ(edit->text, "30");
  host.KeyDown(kVkBack, 0);
  EXPECT_EQ(edit->text, "3");

  host.MouseDown(12, 42, 0);
  host.TypeText(Utf8ToGb("卡号") + "12345");
  EXPECT_EQ(text->text, Utf8ToGb("卡号") + "12") << "stops at its length";
  host.KeyDown(kVkBack, 0);
  host.KeyDown(kVkBack, 0);
  host.KeyDown(kVkBack, 0);
  EXPECT_EQ(text->text, Utf8ToGb("卡"));
}

TEST(PlainWidgetsTest, TabsTreesAndMemosFollowTheirPressesAndKeepTheirLimits) {
  TPlainWidgetHost host;
  auto* tabs = host.Add<Tqo_PageTabs>(0, 0, 300, 200);
  tabs->AddPage("one");
  tabs->AddPage("two");
  tabs->AddPage("three");
  tabs->pages[1].tabVisible = false;
  // Tabs are 8 pixels a byte plus 12 wide from x 2: "one" 2..38, then "three" 38..90 (the hidden one
  // takes no room).
  EXPECT_EQ(tabs->TabAt(40, 5), 2);
  host.MouseDown(40, 5, 0);
  EXPECT_EQ(tabs->activePage, 2);

  auto* tree = host.Add<Tqo_TreeView>(10, 30, 200, 100);
  const int32_t head = tree->AddNode("head", -1);
  tree->AddNode("first", head);
  tree->AddNode("second", head);
  tree->AddNode("loose", 99);
  EXPECT_EQ(tree->Depth(2), 1);
  EXPECT_EQ(tree->Depth(3), 0);
  int dbl = 0;
  tree->onDblClick = [&](TObject*) { ++dbl; };
  host.MouseDown(20, 30 + 1 + 2 * 16 + 3, 0);
  EXPECT_EQ(tree->selected, 2);
  host.DblClick(20, 30 + 1 + 2 * 16 + 3);
  EXPECT_EQ(dbl, 1);
  tree->enabled = false;
  host.DblClick(20, 30 + 1 + 2 * 16 + 3);
  EXPECT_EQ(dbl, 1) << "a greyed tree takes no double click";

  auto* memo = host.Add<Tqo_LongMemo>(10, 140, 200, 50);
  memo->maxLength = 300;
  host.MouseDown(20, 150, 0);
  SetClipboardText("1111111111 2222222222\n3333333333 4444444444\r\n");
  host.KeyDown('V', ssCtrl);
  EXPECT_EQ(memo->Lines(), (std::vector<std::string>{"1111111111 2222222222", "3333333333 4444444444"}));
  host.TypeText("x");
  host.KeyDown(kVkReturn, 0);
  host.TypeText("y");
  EXPECT_EQ(memo->Lines().back(), "y");
  host.KeyDown(kVkBack, 0);
  host.KeyDown(kVkBack, 0);
  EXPECT_EQ(memo->Lines().back(), "x");
  // Longer than the 225 bytes of the game's memo, and never past its own limit.
  for (int i = 0; i < 40; ++i) memo->AddLine("0123456789");
  EXPECT_EQ(memo->text.size(), 300u);
  EXPECT_GT(memo->firstShown, 0) << "the last line stays in sight";
}

TEST(PlainWidgetsTest, TheHostPaintsOnTheSideWindowsPictureOnly) {
  TDirectDraw ddraw;
  TDirectDrawSurface picture(ddraw);
  picture.SetSize(120, 60);
  TPlainWidgetHost host;
  auto* box = host.Add<Tqo_CheckBox>(4, 4, 100, 16, "");
  box->checked = true;
  host.Paint(picture);
  EXPECT_EQ(picture.Row(0)[0], plain_colours::kFace);
  // The box's white field and its dark tick.
  const int32_t boxTop = 4 + (16 - 13) / 2;
  EXPECT_EQ(picture.Row(boxTop + 1)[4 + 1], plain_colours::kField);
  EXPECT_EQ(picture.Row(boxTop + 6)[4 + 4], plain_colours::kText);
  EXPECT_EQ(BackSurface(), nullptr) << "the drawing target is back to the game's display";
}

}  // namespace

// The automation panel's own window under the null backend: it opens at the game window's right edge
// when the panel is shown and hides with it; the player's presses, typing, choices, tab changes and
// double clicks reach the panel's model and its events; the close box saves and hides.
#include "tools/plug_in_view.h"

#include <gtest/gtest.h>

#include <string>

#include "common/language.h"
#include "platform/keyboard.h"
#include "platform/machine_facts.h"
#include "plug_in_fixture.h"

namespace {

class PlugInViewTest : public PlugInTest {
 protected:
  void SetUp() override {
    PlugInTest::SetUp();
    savedHeadless_ = Machine().headless;
    Machine().headless = true;
  }
  void TearDown() override {
    Machine().headless = savedHeadless_;
    PlugInTest::TearDown();
  }
  static TSideEvent Press(int32_t x, int32_t y, TSideEvent::Kind kind = TSideEvent::MouseDown) {
    TSideEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    return e;
  }
  // A press and its release at the point.
  static void Click(TPlugInView& view, int32_t x, int32_t y) {
    view.Handle(Press(x, y));
    view.Handle(Press(x, y, TSideEvent::MouseUp));
  }
  static void Type(TPlugInView& view, const std::string& text) {
    TSideEvent e;
    e.kind = TSideEvent::Text;
    e.text = text;
    view.Handle(e);
  }
  static constexpr TRect kGameWindow{100, 50, 900, 650};
  bool savedHeadless_ = false;
};

TEST_F(PlugInViewTest, TheWindowFollowsTheToggleBesideTheGameWindow) {
  PanelEnabled = 1;
  WatchedPanel panel;
  TPlugInView view(panel);
  view.Step(kGameWindow);
  EXPECT_FALSE(view.Window().Visible());
  // The view tells the model the game window's place every tick: the panel opens at its right edge.
  panel.TogglePanel(true);
  view.Step(kGameWindow);
  EXPECT_TRUE(view.Window().Visible());
  EXPECT_EQ(view.Window().Left(), 900);
  EXPECT_EQ(view.Window().Top(), 50);
  panel.TogglePanel(true);
  view.Step(kGameWindow);
  EXPECT_FALSE(view.Window().Visible());
}

TEST_F(PlugInViewTest, PressesTypingAndChoicesReachTheModel) {
  Carry(3, kLifeItem, 2);
  WatchedPanel panel;
  TPlugInView view(panel);
  // The rest row's box at (20, 78 + 26) and its lower value at (150, ...): see the page's layout.
  const int32_t restRow = 20 + 20 + 10 + 18 + 26;
  Click(view, 22, restRow + 4);
  EXPECT_TRUE(panel.CheckBox(1).checked);
  Click(view, 152, restRow + 4);
  view.Handle(TSideEvent{.kind = TSideEvent::KeyDown, .key = kVkBack});
  Type(view, "4x2");
  view.Handle(TSideEvent{.kind = TSideEvent::KeyDown, .key = kVkBack});
  Type(view, "5");
  EXPECT_EQ(panel.Edit(2).text, "45") << "the first value erased, only digits, and backspace takes one";

  // The life row's list: open it, take its second entry; the row recounts its item.
  const int32_t lifeRow = restRow + 26;
  Click(view, 110, lifeRow + 4);
  Click(view, 110, lifeRow + 20 + 1 + 16 + 4);
  EXPECT_EQ(panel.ComboBox(1).itemIndex, 1);
  EXPECT_EQ(panel.lbl(1).caption, GbToDisplayText(GB("数量:0"))) << "the second life item is not carried";
  Click(view, 110, lifeRow + 4);
  Click(view, 110, lifeRow + 20 + 1 + 4);
  EXPECT_EQ(panel.ComboBox(1).itemIndex, 0);
  EXPECT_EQ(panel.lbl(1).caption, GbToDisplayText(GB("数量:2")));
}

TEST_F(PlugInViewTest, TabsTheDestinationTreeAndTheCloseBox) {
  PanelEnabled = 1;
  WatchedPanel panel;
  TPlugInView view(panel);
  // The second tab ("移动地图") lies after the first one's caption.
  const int32_t tabY = 20 + 2 + 5;
  const int32_t secondTab = 2 + static_cast<int32_t>(panel.pages[0].caption.size()) * 8 + 12 + 4;
  Click(view, secondTab, tabY);
  ASSERT_EQ(panel.activePage, TForm3::kDestinationPage);
  // The tree's second row is the first destination: a double click asks for the teleport and greys
  // the tree.
  const int32_t treeTop = 20 + 20 + 10;
  const int32_t row1 = treeTop + 1 + 16 + 4;
  Sent();
  view.Handle(Press(20, row1));
  view.Handle(Press(20, row1, TSideEvent::DblClick));
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 193);
  EXPECT_FALSE(panel.TreeView1.enabled);

  panel.TogglePanel(true);
  view.Step(kGameWindow);
  ASSERT_TRUE(view.Window().Visible());
  view.Handle(TSideEvent{.kind = TSideEvent::Close});
  view.Step(kGameWindow);
  EXPECT_FALSE(panel.visible);
  EXPECT_FALSE(view.Window().Visible());
  EXPECT_FALSE(dir.Read(SettingsName()).empty()) << "the close box saves the settings";
}

}  // namespace

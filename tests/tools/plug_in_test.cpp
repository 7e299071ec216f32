// The automation panel's window: its creation, the toggle with the server's switch off and on, the
// settings file read once and written only by the close box, the item lists and the count labels.
#include "tools/plug_in.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/language.h"
#include "media/resource_root.h"
#include "plug_in_fixture.h"

namespace {

TEST_F(PlugInTest, CreationShowsThreeTabsAndFillsTheListsAndTheDestinationTree) {
  WatchedPanel panel;
  EXPECT_FALSE(panel.visible);
  EXPECT_FALSE(panel.maximiseBox);
  std::vector<bool> tabs;
  for (const TPanelTabSheet& page : panel.pages) tabs.push_back(page.tabVisible);
  // All six pages exist from creation on. The last three are only hidden, so their controls can
  // still be reached by code.
  EXPECT_EQ(tabs, (std::vector<bool>{true, true, true, false, false, false}));
  EXPECT_EQ(panel.pages[TForm3::kGamePage].caption, Shown(GB("小游戏/自修/猜谜")));
  EXPECT_EQ(panel.caption, Shown(GB("内挂")));
  EXPECT_EQ(panel.Edit(1).text, "300");
  // The fixture loads four items, yet this list has 6 entries and the compose list 34: the lengths
  // come from the panel's own lists, and the item table only supplies names.
  ASSERT_EQ(panel.ComboBox(1).items.size(), 6u);
  EXPECT_EQ(panel.ComboBox(1).items[0], Shown(GB("金创药")));
  EXPECT_EQ(panel.ComboBox(1).itemIndex, 0);
  EXPECT_EQ(panel.ComboBox(2).items[1], Shown(GB("大还丹")));
  EXPECT_EQ(panel.cbb1.items.size(), 34u);
  EXPECT_EQ(panel.cbb2.items, (std::vector<std::string>{Shown(GB("木材")), Shown(GB("石头")),
                                                        Shown(GB("钢铁")), Shown(GB("炭火"))}));
  // The heading and its two destinations.
  ASSERT_EQ(panel.TreeView1.nodes.size(), 3u);
  EXPECT_EQ(panel.TreeView1.nodes[0].parent, -1);
  // The third node is scene 70000. It is listed like the others, since its number is checked only
  // when the destination is asked for.
  EXPECT_EQ(panel.TreeView1.nodes[2].parent, 0);
  EXPECT_EQ(panel.TreeView1.nodes[1].text, Shown(GB("洛阳")));
  EXPECT_FALSE(panel.CheckBox(40).enabled);
  EXPECT_FALSE(panel.CheckBox(7).visible);
}

TEST_F(PlugInTest, TheItemOfAListIsItsTablesEntryOrNothing) {
  WatchedPanel panel;
  // The last four cases answer 0, which means no item: an index of 6 in a list of 6 is one past
  // its end, -1 is no choice, and list 8 and cbb1 have no item table to look in.
  struct Case {
    TPanelComboBox* list;
    int32_t index;
    int32_t item;
  } cases[] = {
      {&panel.ComboBox(1), 0, 31011}, {&panel.ComboBox(2), 9, 31101}, {&panel.ComboBox(3), 5, 58400},
      {&panel.ComboBox(5), 1, 31909}, {&panel.ComboBox(7), 1, 28196}, {&panel.ComboBox(1), 6, 0},
      {&panel.ComboBox(4), -1, 0},    {&panel.ComboBox(8), 0, 0},     {&panel.cbb1, 0, 0},
  };
  for (const Case& c : cases) {
    c.list->itemIndex = c.index;
    EXPECT_EQ(panel.ItemOfList(*c.list), c.item) << c.index;
  }
}

TEST_F(PlugInTest, CountsDigitsAndNumbers) {
  TPanelLabel label;
  TForm3::ShowCount(label, 3);
  EXPECT_EQ(label.caption, Shown(GB("数量:3")));
  EXPECT_EQ(label.colour, kPanelBlack);
  // A negative count is shown as 0, in red like a true 0. The label was black before, so the
  // colour has to be set on every call and not only at creation.
  for (int32_t none : {0, -2}) {
    TForm3::ShowCount(label, none);
    EXPECT_EQ(label.caption, Shown(GB("数量:0")));
    EXPECT_EQ(label.colour, kPanelRed);
  }
  // Backspace has to pass, or a typed number could not be corrected.
  for (char key : {'0', '7', '9', '\b'}) {
    char filtered = key;
    TForm3::FilterDigitKey(filtered);
    EXPECT_EQ(filtered, key);
  }
  // '/' and ':' are the neighbours of '0' and '9' in the character table, so they catch a range
  // that is one too wide. A refused key is replaced by 0.
  for (char key : {'a', '-', ' ', '/', ':'}) {
    char filtered = key;
    TForm3::FilterDigitKey(filtered);
    EXPECT_EQ(filtered, 0) << key;
  }
  // Text that is no number reads as 0, and so does 99999999999, which is beyond 32 bits. "-5"
  // keeps its sign: the key filter stops a minus from being typed, but the reading itself accepts
  // one.
  for (auto [text, value] : {std::pair{"12", 12}, {"", 0}, {"x1", 0}, {"-5", -5}, {"99999999999", 0}})
    EXPECT_EQ(TForm3::EditValue(TPanelEdit{.text = text}), value) << text;
}

TEST_F(PlugInTest, TheToggleTellsWhileDisabledThenLoadsOnceAndFlipsBesideTheGameWindow) {
  const std::string file = "[AutoUse]\r\nCheck_Rest=1\r\nValue_Rest_Low=40\r\n";
  dir.Write(SettingsName(), file);
  WatchedPanel panel;
  panel.mainLeft = 100;
  panel.mainTop = 50;
  panel.mainWidth = 800;

  panel.TogglePanel(true);
  // With the switch off the toggle ends at the notice. It neither shows the panel nor reads the
  // file, so the one load is still to come once the switch is on.
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("内挂功能暂时未开放")});
  EXPECT_FALSE(panel.visible);
  EXPECT_FALSE(panel.CheckBox(1).checked) << "the settings are not read";

  PanelEnabled = 1;
  // The argument false loads the settings without showing the panel, and the next toggle shows it
  // with those values already in place.
  panel.TogglePanel(false);  // the own character record
  EXPECT_TRUE(panel.CheckBox(1).checked);
  EXPECT_EQ(panel.Edit(2).text, "40");
  EXPECT_EQ(panel.Edit(4).text, "0") << "an empty threshold reads as 0";
  EXPECT_FALSE(panel.visible);

  panel.TogglePanel(true);
  EXPECT_TRUE(panel.visible);
  EXPECT_TRUE(panel.topmost);
  // The panel stands at the right edge of the game window, 100 + 800 = 900, and level with its
  // top.
  EXPECT_EQ(panel.left, 900);
  EXPECT_EQ(panel.top, 50);

  // The file is changed behind the panel's back. If a later toggle read it again, 77 would replace
  // the 40.
  dir.Write(SettingsName(), "[AutoUse]\r\nValue_Rest_Low=77\r\n");
  panel.TogglePanel(true);
  EXPECT_FALSE(panel.visible);
  EXPECT_EQ(panel.Edit(2).text, "40") << "loaded once per run";
  EXPECT_EQ(dir.Read(SettingsName()), "[AutoUse]\r\nValue_Rest_Low=77\r\n") << "hiding writes nothing";
  EXPECT_EQ(notices.texts.size(), 1u);
}

TEST_F(PlugInTest, ReadSettingsTicksOnlyOnOneAndAListOutsideItsItemsLeavesItsRowOff) {
  // The pieces have to be carried before the toggle, because loading counts each row's item and
  // decides from the count whether the row stays ticked.
  Carry(3, kSharedItem, 2);
  dir.Write(SettingsName(),
            "[AutoUse]\r\nCheck_Rest=0\r\nCheck_Life=1\r\nItem_Life=9\r\nValue_Life_Low=abc\r\n"
            "Check_InPower=1\r\nItem_InPower=1\r\nCheck_UseItm1=2\r\nTime_UseItm1=5\r\n");
  WatchedPanel panel;
  // Ticked by hand, so that Check_Rest=0 can be seen to leave the box alone: only a value of 1
  // acts on it.
  panel.CheckBox(1).checked = true;
  PanelEnabled = 1;
  panel.TogglePanel(false);
  EXPECT_TRUE(panel.CheckBox(1).checked) << "0 leaves the box as it was";
  // The file says Check_Life=1, but Item_Life=9 lies outside the six entries. The row then has no
  // item, counts 0 and is switched off.
  EXPECT_FALSE(panel.CheckBox(2).checked) << "the life list chooses nothing";
  EXPECT_EQ(panel.ItemOfList(panel.ComboBox(1)), 0);
  EXPECT_EQ(panel.lbl(1).caption, Shown(GB("数量:0")));
  EXPECT_EQ(panel.lbl(1).colour, kPanelRed);
  EXPECT_EQ(panel.Edit(4).text, "0");
  EXPECT_TRUE(panel.CheckBox(3).checked);
  EXPECT_EQ(panel.lbl(2).caption, Shown(GB("数量:2")));
  EXPECT_EQ(panel.lbl(2).colour, kPanelBlack);
  // The stored 2 is not 1, so the box stays unticked, while the interval beside it is read all the
  // same.
  EXPECT_FALSE(panel.CheckBox(8).checked);
  EXPECT_EQ(panel.Edit(10).text, "5");
  EXPECT_EQ(panel.Edit(1).text, "300") << "a missing key keeps the control";
  EXPECT_TRUE(UsedItems().empty()) << "counting uses nothing";
  // The list outside its items holds no entry, and that is what the close box stores.
  EXPECT_EQ(panel.ComboBox(1).itemIndex, -1);
  // The close box writes the state after loading and not the text that was read, so the 9 from the
  // file is replaced by -1.
  panel.FormClose();
  const std::string stored = dir.Read(SettingsName());
  EXPECT_NE(stored.find("Item_Life=-1"), std::string::npos) << stored;
  EXPECT_NE(stored.find("Item_InPower=1"), std::string::npos) << stored;
}

TEST_F(PlugInTest, TheCloseBoxWritesTheTwentySevenKeysInOrder) {
  {
    WatchedPanel panel;
    panel.Edit(1).text = "250";
    panel.CheckBox(6).checked = true;
    panel.ComboBox(7).itemIndex = 1;
    panel.Edit(9).text = "";
    // Saving needs neither the server's switch, which is still 0 here, nor a load beforehand. The
    // panel is gone after this block, so the values read back at the end can only come from the
    // file.
    panel.FormClose();
  }
  std::istringstream text(dir.Read(SettingsName()));
  std::vector<std::string> keys;
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) {
    // getline cuts at the line feed only, so the carriage return of each line has to be removed
    // before texts are compared.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    if (line.find('=') != std::string::npos) keys.push_back(line.substr(0, line.find('=')));
  }
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "RunTime_Medicine", "Check_Rest",        "Value_Rest_Low", "Value_Rest_High",
                      "Check_Life",       "Item_Life",         "Value_Life_Low", "Check_InPower",
                      "Item_InPower",     "Value_InPower_Low", "Check_Kill",     "Item_Kill",
                      "Value_Kill_Low",   "Check_Spirit",      "Item_Spirit",    "Value_Spirit_Low",
                      "Check_God",        "Item_God",          "Value_God_Low",  "Check_Escape",
                      "Value_Escape_Low", "Check_UseItm1",     "Time_UseItm1",   "Item_UseItm1",
                      "Check_UseItm2",    "Time_UseItm2",      "Item_UseItm2"}));
  EXPECT_EQ(lines[0], "[AutoUse]");
  EXPECT_EQ(lines[1], "RunTime_Medicine=250");
  // The section line comes first and holds no '=', so a key's line is its position in keys plus
  // one: Check_God is keys[16] and stands in lines[17], the 27th key in lines[27].
  EXPECT_EQ(lines[17], "Check_God=1");
  // Edit 9 was emptied above, and an empty threshold is stored as 0.
  EXPECT_EQ(lines[21], "Value_Escape_Low=0");
  EXPECT_EQ(lines[27], "Item_UseItm2=1");

  // The next run reads them back.
  WatchedPanel next;
  PanelEnabled = 1;
  next.TogglePanel(false);
  EXPECT_EQ(next.Edit(1).text, "250");
  EXPECT_EQ(next.ComboBox(7).itemIndex, 1);
}

TEST_F(PlugInTest, AFolderThatCannotBeWrittenCostsTheSettingsOnly) {
  WatchedPanel panel;
  // The root is moved to a folder that does not exist, so opening the settings file fails. The
  // failure must stay inside FormClose, and the panel must still end up hidden.
  ResourceRoot = dir.Path() + "missing/";
  EXPECT_NO_THROW(panel.FormClose());
  EXPECT_FALSE(panel.visible);
}

}  // namespace

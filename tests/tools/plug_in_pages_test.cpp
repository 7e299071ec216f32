// The automation panel's other pages: the destination tree with its teleport lock, auto compose with its
// speed, counters and rank refusal, material and money donations, the battle hot keys and the hidden
// pages' fast walk switch and art list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actors/directories/org_manager.h"
#include "battle/fight_state.h"
#include "features/commerce/recipe_catalogue.h"
#include "plug_in_fixture.h"
#include "services/battle_services.h"
#include "services/scene_services.h"
#include "support/hex_bytes.h"
#include "support/null_battle_services.h"
#include "support/null_scene_services.h"
#include "support/recipe_file_writer.h"
#include "tools/automation_live.h"

namespace {

class PlugInPagesTest : public PlugInTest {
 protected:
  // The switch is turned on after the base SetUp, because PlugInTest::SetUp sets PanelEnabled to
  // 0. In the other order each test here would run against a panel whose tick and toggle do
  // nothing useful.
  void SetUp() override {
    PlugInTest::SetUp();
    PanelEnabled = 1;
  }
  // QM_Fight is cleared here because the hot key tests point it at a fight their fixture owns.
  // TearDown runs before the fixture's members are destroyed, so the global never outlives the
  // fight.
  void TearDown() override {
    QM_Fight = nullptr;
    PlugInTest::TearDown();
  }
};

TEST_F(PlugInPagesTest, ADoubleClickedDestinationIsAskedForOnceAndLocksTheTreeFor3000Ms) {
  WatchedPanel panel;
  panel.TreeView1.selected = 0;  // the heading
  panel.TreeView1DblClick();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(panel.TreeView1.enabled);

  panel.TreeView1.selected = 1;
  panel.TreeView1DblClick();
  // Scene 12 travels as the two bytes 0C 00, and the position 300, 400 follows as four bytes each:
  // 2C 01 00 00 and 90 01 00 00, low byte first.
  EXPECT_EQ(SentHex(), "C1 03 02 68 24 57 13 01 00 00 00 0C 00 2C 01 00 00 90 01 00 00")
      << "not locked by the heading";
  EXPECT_FALSE(panel.TreeView1.enabled);
  // The two sides of the lock's limit: 2999 ms after the request a double click sends nothing and
  // the tick leaves the tree disabled, and one more millisecond lets the next tick enable it
  // again.
  clock.Advance(2999);
  panel.TreeView1DblClick();
  panel.Tick();
  EXPECT_EQ(SentHex(), "");
  EXPECT_FALSE(panel.TreeView1.enabled);
  clock.Advance(1);
  panel.Tick();
  EXPECT_TRUE(panel.TreeView1.enabled);

  // Scene 70000 does not fit the request: nothing is sent and the tree stays usable.
  panel.TreeView1.selected = 2;
  // The scene field holds two bytes, so 65535 is its largest value and 70000 cannot be sent. The
  // refusal must come before the lock is taken, or the user would wait 3000 ms for a request that
  // never left.
  EXPECT_NO_THROW(panel.TreeView1DblClick());
  EXPECT_EQ(SentHex(), "");
  EXPECT_TRUE(panel.TreeView1.enabled);
}

TEST_F(PlugInPagesTest, DestinationsBeforeAnyHeadingKeepTheirPositions) {
  dir.Write("dat/PlugIn_MoveMap.dat",
            TableFileBytes(std::vector<MoveMapRecord>{
                MakeMoveMapRecord(false, "a", 1, 0, 0), MakeMoveMapRecord(false, "b", 2, 0, 0),
                MakeMoveMapRecord(true, "H", 0, 0, 0), MakeMoveMapRecord(false, "c", 3, 0, 0)}));
  // The panel reads the destination file while it is constructed, so the file has to be replaced
  // before this line.
  WatchedPanel panel;
  const TPanelTreeView& tree = panel.TreeView1;
  ASSERT_EQ(tree.nodes.size(), 4u);
  // The parent is the latest heading, or node 0 while none has come. "a" finds an empty tree and
  // becomes a root, "b" goes under "a", and "c" goes under "H" at node 2.
  EXPECT_EQ(tree.nodes[0].parent, -1);
  EXPECT_EQ(tree.nodes[1].parent, 0) << "under the first node once the tree has one";
  EXPECT_EQ(tree.nodes[3].parent, 2);
  panel.TreeView1.selected = 1;
  panel.TreeView1DblClick();
  // Node 1 asks for scene 2, the record of "b", so nodes and records share one numbering even when
  // the file does not begin with a heading.
  EXPECT_EQ(SentHex(), "C1 03 02 68 24 57 13 01 00 00 00 02 00 00 00 00 00 00 00 00 00");

  // A file shorter than its count leaves the list empty.
  dir.Write("dat/PlugIn_MoveMap.dat", std::string("\x05\x00\x00\x00", 4));
  // The four bytes give a count of 5 with no record behind it. A second panel is needed because
  // the first one already holds its tree.
  WatchedPanel damaged;
  EXPECT_TRUE(damaged.TreeView1.nodes.empty());
}

class PlugInComposeTest : public PlugInPagesTest {
 protected:
  // Positions in the list of cbb1, not item numbers. Choosing position 27 makes item 49064 the
  // pending one.
  static constexpr int32_t kEntry49064 = 27;
  static constexpr int32_t kEntry49065 = 28;

  void SetUp() override {
    PlugInPagesTest::SetUp();
    // Two recipes tell the rank check apart: 49064 keeps the rank MakeRecipe gives it, while 49065
    // carries rank 3, which the refusal test compares with the player's own rank. The file must be
    // in place before the catalogue is built from it.
    RecipeRecord ranked = MakeRecipe(49065);
    ranked.rank = 3;
    dir.Write("dat/cmpnent.dat", RecipeFileBytes({MakeRecipe(49064), ranked}));
    EnsureRecipeCatalogue();
  }
  void TearDown() override {
    FreeRecipeCatalogue();
    PlugInPagesTest::TearDown();
  }
  // The compose requests queued since the last call, by their recipe numbers.
  std::vector<int32_t> Recipes() {
    std::vector<int32_t> recipes;
    for (const std::string& m : Sent()) {
      // The first seven bytes are the same for every compose request. The recipe number follows in
      // bytes 7 and 8, low byte first, so 01 00 reads as 1.
      EXPECT_EQ(ToHex(m.substr(0, 7)), "C1 03 03 68 24 57 13");
      recipes.push_back(static_cast<uint8_t>(m[7]) | (static_cast<uint8_t>(m[8]) << 8));
    }
    return recipes;
  }
  // Loads the panel's settings and starts auto compose of a list entry at a speed.
  static void StartComposing(WatchedPanel& panel, int32_t entry, const char* speed) {
    // The toggle comes first because it loads the settings, and the choices below are then made on
    // a loaded panel. With false the panel is not shown.
    panel.TogglePanel(false);
    panel.cbb1.itemIndex = entry;
    panel.edt1.text = speed;
    panel.chk1.checked = true;
  }
};

TEST_F(PlugInComposeTest, ASpeedOf1500AsksOnceEvery1500Ms) {
  WatchedPanel panel;
  StartComposing(panel, kEntry49064, "1500");
  // Run moves in steps of 20 ms, so 1480 ms is 74 ticks without a request, and the 75th tick
  // reaches 1500 ms exactly.
  Run(panel, 1480);
  EXPECT_TRUE(Recipes().empty());
  Run(panel, 20);
  EXPECT_EQ(Recipes(), std::vector<int32_t>{1});
  EXPECT_EQ(panel.PendingComposeItem(), 49064u);
  // The period starts anew at the request: another 1500 ms brings one more, not a burst.
  Run(panel, 1500);
  EXPECT_EQ(Recipes(), std::vector<int32_t>{1});

  // Below 1000 ms nothing is asked for; an item listed only is never asked for.
  panel.edt1.text = "900";
  // 3000 ms would hold three periods of 900 ms, so silence shows that the speed is refused and not
  // merely slow.
  Run(panel, 3000);
  EXPECT_TRUE(Recipes().empty());
  panel.edt1.text = "1000";
  panel.cbb1.itemIndex = 0;
  Run(panel, 3000);
  EXPECT_TRUE(Recipes().empty());
  // An entry without a recipe is passed over and the box stays ticked. Only an empty choice, index
  // -1, unticks it.
  EXPECT_TRUE(panel.chk1.checked);

  // Nothing chosen: auto compose stops.
  panel.cbb1.itemIndex = -1;
  Run(panel, 1000);
  EXPECT_FALSE(panel.chk1.checked);
}

TEST_F(PlugInComposeTest, ARankAboveTheRecipesIsRefusedOnEveryPeriod) {
  WatchedPanel panel;
  StartComposing(panel, kEntry49065, "1000");
  // The recipe wants rank 3, and a smaller number is the higher standing: 4 is refused, 3 and 1
  // pass. The -1 is refused too, although it is below 3, so a negative rank does not count as a
  // high one.
  for (auto [rank, sent] : {std::pair{4, false}, {-1, false}, {3, true}, {1, true}}) {
    panel.rank = rank;
    notices.texts.clear();
    Run(panel, 1000);
    EXPECT_EQ(Recipes().size(), sent ? 1u : 0u) << rank;
    EXPECT_EQ(notices.texts, sent ? std::vector<std::string>{} : std::vector<std::string>{GB("组织位阶不够")})
        << rank;
    // A refusal leaves the box ticked, which is why the notice returns on each period and why a
    // changed rank takes effect at the next one without a new click.
    EXPECT_TRUE(panel.chk1.checked);
  }
}

TEST_F(PlugInComposeTest, TheAnswersCountUntilTheItemChanges) {
  WatchedPanel panel;
  // The service finds the panel through Form3, so both globals have to be set before the first
  // call. They are restored when the test ends, before the panel is destroyed.
  ScopedGlobal<TAutomationServices> service(AutomationServices, &AutomationLive());
  ScopedGlobal<TForm3> live(Form3, &panel);
  EXPECT_EQ(AutomationServices->ComposeRecipe(), 0);
  StartComposing(panel, kEntry49064, "1000");
  Run(panel, 1000);
  // The answer is the item number 49064, while the request that was sent carries recipe number 1.
  // Before the first request the answer is 0.
  EXPECT_EQ(AutomationServices->ComposeRecipe(), 49064);
  // The setters take the new total, not an increase, so the caller reads the old count and adds to
  // it. The text is shown as given.
  AutomationServices->SetComposeSuccesses(AutomationServices->ComposeSuccesses() + 1, "ok");
  AutomationServices->SetComposeFailures(AutomationServices->ComposeFailures() + 2, "no");
  EXPECT_EQ(panel.lbl(10).caption, "ok");
  AutomationServices->UncheckAutoCompose();
  EXPECT_FALSE(panel.chk1.checked);

  panel.chk1.checked = true;
  // A change of item ends the run: the box is unticked, both counters return to 0 and labels 10
  // and 11 show the zero lines in place of the texts set above.
  panel.cbb1Change();
  EXPECT_FALSE(panel.chk1.checked);
  EXPECT_EQ(panel.ComposeSuccesses(), 0);
  EXPECT_EQ(panel.ComposeFailures(), 0);
  EXPECT_EQ(panel.lbl(10).caption, Shown(GB("成功：0")));
  EXPECT_EQ(panel.lbl(11).caption, Shown(GB("失败：0")));
}

TEST_F(PlugInPagesTest, DonatingFiveWithThreeCarriedUsesThreeAndMoneyGoesAsTyped) {
  WatchedPanel panel;
  Carry(3, kWood, 3);
  panel.cbb2.itemIndex = 0;
  panel.cbb2Change();
  EXPECT_EQ(panel.lbl(12).caption, Shown(GB("数量:3")));
  panel.btn1Click();
  EXPECT_TRUE(UsedItems().empty()) << "no number typed";
  panel.Edit(16).text = "5";
  panel.btn1Click();
  // The number used is the smaller of the number typed and the number carried: 5 typed and 3
  // carried give three use requests, one for each piece.
  EXPECT_EQ(UsedItems(), (std::vector<uint16_t>{kWood, kWood, kWood}));
  // The bag still holds three slots, as no server answer has shortened it. The label reaches 0
  // because the pieces just asked for are taken off the count.
  EXPECT_EQ(panel.lbl(12).caption, Shown(GB("数量:0")));
  EXPECT_EQ(panel.lbl(12).colour, kPanelRed);

  Tqo_OrgManager guilds;
  ScopedGlobal<Tqo_OrgManager> guildSlot(qo_OrgManager, &guilds);
  panel.btn2Click();
  EXPECT_EQ(SentHex(), "") << "no amount typed";
  panel.edt2.text = "0";
  panel.btn2Click();
  panel.edt2.text = "300";
  panel.btn3Click();
  // Both buttons read edt2 and differ in the second byte. An empty field sends nothing, but a
  // typed 0 is sent as it stands, and 300 becomes 2C 01 00 00.
  EXPECT_EQ(SentHex(), "49 02 00 00 00 00 | 49 01 2C 01 00 00");
}

// Keeps the key and slot of each art selection, and names an art by its number, so that the art
// list can be checked without a table of arts.
class HotKeyBattle : public TNullBattleServices {
 public:
  void SelectArtByHotKey(uint16_t key, int32_t slot) override { arts.emplace_back(key, slot); }
  std::string ArtName(uint16_t artId) override { return Format("art%u", artId); }
  std::vector<std::pair<uint16_t, int32_t>> arts;
};

class SceneNumber : public TNullSceneServices {
 public:
  int32_t SceneId() override { return scene; }
  int32_t scene = 1;
};

class PlugInHotKeyTest : public PlugInPagesTest {
 protected:
  void TearDown() override {
    // FirstModifierKey is a global that typing in an entry changes, so it is reset to keep a
    // combination of one test out of the next.
    FirstModifierKey = 0;
    PlugInPagesTest::TearDown();
  }
  // Keys pressed in an entry, then all released.
  static void Type(WatchedPanel& panel, int32_t entry,
                   const std::vector<std::pair<uint16_t, uint8_t>>& keys) {
    // The shift state goes with each key as it is at that moment, so the order of pressing shows
    // in the text. One key up is enough to finish the entry, however many keys went down.
    for (auto [key, shift] : keys) panel.HotKeyEditKeyDown(entry, key, shift);
    panel.HotKeyEditKeyUp(entry);
  }
  // The panel takes a battle to be running once QM_Fight is set. The fight exists from the start,
  // but a test stays outside battle until it calls this.
  void StartBattle() { QM_Fight = fight.get(); }

  std::unique_ptr<TQM_Fight> fight = std::make_unique<TQM_Fight>();
  HotKeyBattle battle;
  SceneNumber scene;
  // The slots are declared after the services they point to. Members are destroyed in reverse
  // order, so the globals are restored while battle and scene still exist.
  ScopedGlobal<TBattleServices> battleSlot{BattleServices, &battle};
  ScopedGlobal<TSceneServices> sceneSlot{SceneServices, &scene};
};

TEST_F(PlugInHotKeyTest, TypedCombinationsBecomeTheEntrysText) {
  constexpr uint8_t kAlt = ssAlt, kCtrl = ssCtrl, kShift = ssShift;
  WatchedPanel panel;
  // Keys 16, 17 and 18 are Shift, Ctrl and Alt, and 115 and 116 are F4 and F5. Alt with F4 is
  // ignored and keeps the old text, while a plain Q, or Q with Shift alone, empties the entry.
  struct Case {
    std::vector<std::pair<uint16_t, uint8_t>> keys;
    const char* text;
  } cases[] = {
      {{{17, kCtrl}, {'A', kCtrl}}, "Ctrl + A"},
      {{{18, kAlt}, {17, kAlt | kCtrl}}, "Alt + Ctrl"},
      {{{16, kShift}, {18, kShift | kAlt}}, "Shift + Alt"},
      {{{18, kAlt}, {116, kAlt}}, "Alt + F5"},
      {{{17, kCtrl}, {'7', kCtrl}}, "Ctrl + 7"},
      {{{18, kAlt}, {115, kAlt}}, "old"},
      {{{'Q', 0}}, ""},
      {{{16, kShift}, {'Q', kShift}}, ""},
  };
  for (const Case& c : cases) {
    // Each case starts from "old", so that a combination that was ignored can be told from one
    // that cleared the entry.
    panel.Edit(17).text = "old";
    Type(panel, 17, c.keys);
    EXPECT_EQ(panel.Edit(17).text, c.text);
  }
  // The same combination in a second entry empties the first.
  panel.Edit(17).text = "Ctrl + A";
  Type(panel, 18, {{17, kCtrl}, {'A', kCtrl}});
  EXPECT_EQ(panel.Edit(18).text, "Ctrl + A");
  EXPECT_EQ(panel.Edit(17).text, "");
}

TEST_F(PlugInHotKeyTest, InBattleTheFirstMatchingEntryActs) {
  WatchedPanel panel;
  panel.Edit(17).text = "Ctrl + A";
  panel.Edit(21).text = "Alt + Ctrl";
  panel.Edit(28).text = "Alt + F5";
  panel.Edit(31).text = "Alt + 5";
  EXPECT_FALSE(panel.HandleHotKey('A', ssCtrl)) << "outside a battle every key is passed on";
  EXPECT_TRUE(panel.commands.empty());

  StartBattle();
  EXPECT_TRUE(panel.HandleHotKey('A', ssCtrl));
  // The modifier has to match as well as the key: A alone and Ctrl with B are both passed on.
  EXPECT_FALSE(panel.HandleHotKey('A', 0));
  EXPECT_FALSE(panel.HandleHotKey('B', ssCtrl));
  // "Alt + Ctrl" consists of modifiers only, and it matches when Ctrl goes down while Alt is held.
  EXPECT_TRUE(panel.HandleHotKey(17, ssAlt));
  // The art entry lets the later entries be examined: digit 5 with Alt selects the art and throws.
  EXPECT_TRUE(panel.HandleHotKey('5', ssAlt));
  EXPECT_EQ(battle.arts, (std::vector<std::pair<uint16_t, int32_t>>{{'5', 1}}));
  // Alt with F5 matches the art entry by its function key.
  EXPECT_TRUE(panel.HandleHotKey(116, ssAlt));
  // A match by function key hands on key 0, where the digit handed on '5'. The slot is 1 both
  // times.
  EXPECT_EQ(battle.arts.back(), (std::pair<uint16_t, int32_t>{0, 1}));
  EXPECT_EQ(panel.commands, (std::vector<WatchedPanel::Command>{{1, true}, {7, true}, {4, true}}));

  // On the arena scene a filled escape entry ends the matching before any later entry.
  panel.Edit(20).text = "Ctrl + B";
  scene.scene = 2807;
  panel.commands.clear();
  EXPECT_TRUE(panel.HandleHotKey('A', ssCtrl)) << "an entry before the escape entry";
  // Entry 21 would match, as it did above, but the filled entry 20 stands before it and ends the
  // search on scene 2807. Its own text, "Ctrl + B", need not match the pressed key.
  EXPECT_FALSE(panel.HandleHotKey(17, ssAlt));
  EXPECT_EQ(panel.commands, (std::vector<WatchedPanel::Command>{{1, true}}));
}

TEST_F(PlugInHotKeyTest, TheClearButtonSendsFastWalkOffOnceAndTheArtListGrowsAtEveryToggle) {
  WatchedPanel panel;
  panel.CheckBox(14).checked = true;
  panel.CheckBox14Click();
  panel.CheckBox(20).checked = true;
  panel.Button6Click();
  panel.Button6Click();
  const std::vector<std::string> sent = Sent();
  // Two messages for three clicks: the switch on, 62 0C, and one switch off, 62 0D. The second
  // press of the clear button finds nothing left to switch off.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(ToHex(sent[0].substr(0, 2)), "62 0C");
  EXPECT_EQ(ToHex(sent[1].substr(0, 2)), "62 0D");
  EXPECT_FALSE(panel.CheckBox(20).checked);

  role.Arts[0].artId = 101;
  role.Arts[4].artId = 205;
  panel.TogglePanel(false);
  panel.TogglePanel(true);
  // Only slots with an art number are listed, and each toggle appends them without emptying the
  // list, whatever its argument: two arts and two toggles make four entries.
  EXPECT_EQ(panel.ComboBox(16).items, (std::vector<std::string>{"art101", "art205", "art101", "art205"}));
  EXPECT_EQ(panel.ComboBox(16).itemIndex, 0);
  panel.CheckBox(51).checked = true;
  panel.ComboBox16Change();
  EXPECT_FALSE(panel.CheckBox(51).checked);
  // The change handler appends the two arts once more, 4 + 2 = 6, and unticks box 51.
  EXPECT_EQ(panel.ComboBox(16).items.size(), 6u);
}

}  // namespace

// The command tags and the short-cut pages: page moves at both ends, filling tags from the command menu,
// dropping tags, the function-key rule, and the quick bar kept in step with the short-cut pages.
#include "hud/command_tags.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "hud/command_menu.h"
#include "hud/control_form.h"
#include "hud/standard_dialogs.h"
#include "items/item_table.h"
#include "media/resource_root.h"
#include "platform/exceptions.h"
#include "services/item_services.h"
#include "services/shell_services.h"
#include "services/world_object_services.h"
#include "support/display_bench.h"
#include "support/glyph_file_writer.h"
#include "support/item_file_writer.h"
#include "support/mrg_writer.h"
#include "support/null_item_services.h"
#include "support/null_shell_services.h"
#include "support/null_world_object_services.h"
#include "support/picture_entries.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "ui/cursor.h"
#include "ui/scene_object.h"

namespace {

// Pages count from 1 while the array counts from 0, so {50} sets saved[49][3]. One entry with a
// non-zero item is enough to make a page used; the value-initialised rest stays 0, which reads as
// empty.
TSavedShortcutPages TagTestPagesUsed(std::initializer_list<int32_t> pages) {
  TSavedShortcutPages saved{};
  for (int32_t page : pages) saved[static_cast<size_t>(page - 1)][3].item = 1000;
  return saved;
}

TEST(CommandTagPages, PageMovesStopAtTheEndsOfTagsAndWrapForShortcuts) {
  struct Case {
    int32_t page, prevTag, nextTag, prevShortcut, nextShortcut;
  };
  const Case cases[] = {
      {1, 1, 2, 50, 2}, {2, 1, 3, 1, 3}, {9, 8, 9, 8, 10}, {49, 48, 49, 48, 50}, {50, 49, 50, 49, 1},
  };
  for (const Case& c : cases) {
    // Pages 49 and 50 exist for short-cuts but lie past the last tag page, so the tag columns of
    // those rows are filler and must not be checked.
    if (c.page <= kTagPages) {
      EXPECT_EQ(PrevTagPageOf(c.page), c.prevTag) << c.page;
      EXPECT_EQ(NextTagPageOf(c.page), c.nextTag) << c.page;
    }
    EXPECT_EQ(PrevShortcutPageOf(c.page), c.prevShortcut) << c.page;
    EXPECT_EQ(NextShortcutPageOf(c.page), c.nextShortcut) << c.page;
  }
}

// The saved content counts only when the page is already at the end asked for. With pages 3 and 40
// used, Home on page 7 gives 1, but Home on page 1 gives 3 and End on page 50 gives 40. With
// nothing used both fall back to page 1, so End on 50 leads to the first page.
TEST(CommandTagPages, HomeAndEndJumpToTheFirstUsedPageWhenAlreadyThere) {
  struct Case {
    const char* name;
    int32_t page;
    std::vector<int32_t> used;
    int32_t home, end;
  };
  const Case cases[] = {
      {"middle page", 7, {3, 40}, 1, 50},
      {"on page 1", 1, {3, 40}, 3, 50},
      {"on page 50", 50, {3, 40}, 1, 40},
      {"nothing used: page 1", 1, {}, 1, 50},
      {"nothing used from the end: page 1", 50, {}, 1, 1},
  };
  for (const Case& c : cases) {
    TSavedShortcutPages pages{};
    for (int32_t page : c.used) pages[static_cast<size_t>(page - 1)][7].item = 5;
    EXPECT_EQ(ShortcutHomePageOf(c.page, pages), c.home) << c.name;
    EXPECT_EQ(ShortcutEndPageOf(c.page, pages), c.end) << c.name;
  }
  // The one used page sits at an extreme of the range, 50 and then 1, so a search that stops a
  // page short fails here.
  EXPECT_EQ(FindUsedShortcutPage(TagTestPagesUsed({50}), 1), 50);
  EXPECT_EQ(FindUsedShortcutPage(TagTestPagesUsed({1}), 2), 1);
}

// Keeps the current short-cut page in a public field, so a test can place the panel on a page, or
// read where it went, without turning pages. The setter stores what it gets unchecked.
class TagShellFake : public TNullShellServices {
 public:
  int32_t ShortcutPage() override { return page; }
  void SetShortcutPage(int32_t value) override { page = value; }
  int32_t page = 1;
};

// The hooks below are captureless lambdas, which cannot reach the fixture's members, so they go
// through these globals. SetUp points them at the running test's own table, page and short-cuts.
TTagTable* tagTestTable = nullptr;
int16_t* tagTestPage = nullptr;
TSavedShortcutPages* tagTestShortcuts = nullptr;

class CommandTagPanelTest : public DisplayBench {
 protected:
  void SetUp() override {
    WriteFixtureGlyphFiles(root_, 0);
    OpenDisplay(root_);
    UsePictures({{"btn003", MakeHalvesPicture16Entry(72, 36, 0x1111, 0x2222)},
                 {"btn015", MakeHalvesPicture16Entry(72, 36, 0x3333, 0x4444)},
                 {"btn169", MakeHalvesPicture16Entry(72, 36, 0x5555, 0x6666)}});
    CreateOwnRole(1);
    // table_{} holds zeros, but an empty tag is -1, so the rows have to be filled before a page is
    // shown.
    for (auto& row : table_) row.fill(-1);
    // Set before the forms are built, so a hook called from here on finds this test's state.
    tagTestTable = &table_;
    tagTestPage = &page_;
    tagTestShortcuts = &shortcuts_;
    menu_ = std::make_unique<Tqo_CommandForm>();
    panel_ = std::make_unique<Tqo_ControlForm>();
    qo_ControlForm = panel_.get();
  }
  void TearDown() override {
    // Freed here and not left to the member destructors, which run after TearDown, when the own
    // role and the display are already gone.
    panel_.reset();
    menu_.reset();
    FreeOwnRole();
    CloseDisplay();
  }
  // Reads the buttons and not table_, so it tells what is shown. An empty button counts as -1
  // whatever commandId it still holds.
  std::vector<int32_t> TagCommands() const {
    std::vector<int32_t> commands;
    for (Tqo_TagButton* tagButton : panel_->tags)
      commands.push_back(tagButton->empty ? -1 : tagButton->commandId);
    return commands;
  }

  ScratchDir root_;
  // Indexed by the page number itself: tag page 1 is row 1, whereas short-cut page 1 is
  // shortcuts_[0].
  TTagTable table_{};
  int16_t page_ = 1;
  TSavedShortcutPages shortcuts_{};
  TagShellFake shell_;
  ScopedGlobal<TTagSettings()> tagSettingsSlot_{TagSettingsHook, [] {
                                                  return TTagSettings{tagTestTable, tagTestPage};
                                                }};
  ScopedGlobal<TSavedShortcutPages*()> shortcutsSlot_{SavedShortcutPagesHook,
                                                      [] { return tagTestShortcuts; }};
  ScopedGlobal<TShellServices> shellSlot_{ShellServices, &shell_};
  std::unique_ptr<Tqo_CommandForm> menu_;
  std::unique_ptr<Tqo_ControlForm> panel_;
  // Set in SetUp once the panel is made.
  ScopedGlobal<Tqo_ControlForm> panelSlot_{qo_ControlForm, nullptr};
};

TEST_F(CommandTagPanelTest, TurningTagPagesShowsThePageCommandsAndStopsAtTheEnds) {
  // A raw number is the menu page times 1000 plus the button's index: 1000 is button 0 of page 1,
  // 2021 is button 21 of page 2, and 1012 is index 12 of page 1.
  table_[2][0] = 1000;
  table_[2][4] = 2021;  // raw: the game-table button
  table_[2][6] = 1012;  // page 1's 13th button: no picture without the extra-channel flag
  panel_->NextTagPage();
  EXPECT_EQ(page_, 2);
  // Tag 6 reads -1 although the table holds 1012 there: a command without a picture is shown as an
  // empty tag.
  EXPECT_EQ(TagCommands(), (std::vector<int32_t>{1000, -1, -1, -1, 2021, -1, -1, -1}));
  EXPECT_EQ(panel_->tags[0]->pictureId, menu_->PictureOfButton(1, 0));
  // Without this check the comparison above would also pass if both pictures were missing.
  EXPECT_NE(panel_->tags[0]->pictureId, -1);
  EXPECT_EQ(panel_->tags[4]->pictureId, menu_->PictureOfButton(2, 21));
  EXPECT_EQ(panel_->tags[6]->pictureId, -1);
  panel_->PrevTagPage();
  EXPECT_EQ(page_, 1);
  EXPECT_EQ(TagCommands(), std::vector<int32_t>(8, -1));
  panel_->PrevTagPage();
  EXPECT_EQ(page_, 1);
  // The panel reads the current page through the settings hook, so writing page_ is enough to put
  // it on the last page.
  page_ = 9;
  panel_->NextTagPage();
  EXPECT_EQ(page_, 9);
}

TEST_F(CommandTagPanelTest, AddedCommandsFillTheFirstEmptyTagFromTheCurrentPageOn) {
  table_[1].fill(1000);
  table_[1][5] = -1;
  panel_->AddTagCommand(2000);
  EXPECT_EQ(table_[1][5], 2000);
  EXPECT_EQ(panel_->tags[5]->commandId, 2000);
  EXPECT_EQ(page_, 1);

  panel_->AddTagCommand(2001);  // page 1 is full now: page 2 takes it
  EXPECT_EQ(page_, 2);
  EXPECT_EQ(table_[2][0], 2001);

  for (int32_t page = 2; page <= kTagPages; ++page) table_[static_cast<size_t>(page)].fill(1000);
  // Comparing the whole table catches a stray write in any row, not just on the page shown.
  const TTagTable before = table_;
  panel_->AddTagCommand(2002);  // every page full: nothing stored, the last page stays shown
  EXPECT_EQ(table_, before);
  EXPECT_EQ(page_, 9);
}

TEST_F(CommandTagPanelTest, DroppingATagClearsItOrSwapsItWithAnother) {
  table_[1][0] = 1000;
  table_[1][2] = 2000;
  // The table was written directly, so the buttons must be refreshed before a picture can be read
  // from one.
  panel_->ShowTagPage();
  const int32_t firstPicture = panel_->tags[0]->pictureId;
  // Tag 3 is empty, so the swap amounts to a move: 1000 goes to slot 3 and -1 comes back to slot
  // 0.
  panel_->DropTag(panel_->tags[0], panel_->tags[3]);
  EXPECT_EQ(TagCommands(), (std::vector<int32_t>{-1, -1, 2000, 1000, -1, -1, -1, -1}));
  EXPECT_EQ(panel_->tags[3]->pictureId, firstPicture);
  EXPECT_EQ(table_[1][0], -1);
  EXPECT_EQ(table_[1][3], 1000);

  panel_->DropTag(panel_->tags[2], nullptr);
  EXPECT_EQ(table_[1][2], -1);
  EXPECT_TRUE(panel_->tags[2]->empty);
  EXPECT_EQ(panel_->tags[2]->pictureId, -1);

  panel_->DropTag(panel_->tags[3], panel_.get());  // any other widget: nothing
  EXPECT_EQ(table_[1][3], 1000);
}

TEST_F(CommandTagPanelTest, ACommandButtonDroppedOnATagGivesItsRawNumber) {
  Tqo_Button button;
  button.tag = 2021;
  button.pictureId = menu_->PictureOfButton(2, 21);
  page_ = 4;
  // The drop writes into the row of the current page, here table_[4], and takes the command from
  // the button's tag field.
  menu_->ButtonDropped(&button, panel_->tags[6]);
  EXPECT_EQ(table_[4][6], 2021);
  EXPECT_EQ(panel_->tags[6]->commandId, 2021);
  EXPECT_EQ(panel_->tags[6]->pictureId, button.pictureId);
  // 2021 already sits in tag 6, which does not keep it from being added a second time.
  menu_->ButtonDropped(&button, nullptr);  // elsewhere: the first empty tag
  EXPECT_EQ(table_[4][0], 2021);
}

TEST_F(CommandTagPanelTest, ShortcutPagesKeepTheQuickBarInStep) {
  // The role's quick bar is the live copy of the current page; shortcuts_ holds the saved ones. A
  // page turn has to save the bar first and then load the new page into it.
  qo_Role->QuickBar[2].item = 700;
  shortcuts_[9][1].item = 900;  // page 10
  shell_.page = 1;
  panel_->PrevShortcutPage();
  EXPECT_EQ(shell_.page, 50);
  EXPECT_EQ(shortcuts_[0][2].item, 700) << "page 1 saved before leaving it";
  EXPECT_EQ(qo_Role->QuickBar[2].item, 0) << "page 50 is empty";
  panel_->NextShortcutPage();
  EXPECT_EQ(shell_.page, 1);
  EXPECT_EQ(qo_Role->QuickBar[2].item, 700);
  panel_->ShortcutPageHome();  // already on page 1: the first used page, which is page 1 itself
  EXPECT_EQ(shell_.page, 1);
  // Only the live bar is cleared, and shortcuts_[0] still holds 700. Home must save page 1 before
  // it searches, or it would find page 1 used and stay there.
  qo_Role->QuickBar[2].item = 0;
  panel_->ShortcutPageHome();  // page 1 saved empty: page 10 is the first used
  EXPECT_EQ(shell_.page, 10);
  EXPECT_EQ(qo_Role->QuickBar[1].item, 900);
  panel_->ShortcutPageEnd();
  EXPECT_EQ(shell_.page, 50);
  panel_->ShortcutPageEnd();
  EXPECT_EQ(shell_.page, 10);
  // One past the last page: saving has to throw, since index 50 lies outside the 50 saved pages.
  shell_.page = 51;
  EXPECT_THROW(panel_->SaveShortcutPage(), ERangeError);
}

class TagPlacedObject : public TSceneObject {
 public:
  TSceneObjectKind SceneKind() const override { return TSceneObjectKind::PlacedObject; }
  int32_t Id() const override { return 31; }
};

class TagRoastRecorder : public TNullWorldObjectServices {
 public:
  void RoastItem(int32_t objectId, uint16_t item, uint8_t uses, uint16_t valueWord) override {
    roasted.push_back(Format("%d %d %d %d", objectId, item, uses, valueWord));
  }
  std::vector<std::string> roasted;
};

// A short-cut entry dropped on a campfire roasts food of the fourth bag's kinds and leaves the bar; any
// other item stays where it is.
TEST_F(CommandTagPanelTest, FoodDroppedOnAPlacedObjectIsRoastedAndLeavesTheBar) {
  const std::string keptRoot = ResourceRoot;
  // The item table is loaded from below this global root, so it points at the scratch directory
  // for the test and is put back at the end.
  ResourceRoot = root_.Path();
  ItemDefinition food = MakeItemDefinition(44100, "fish");
  // Kind 34 is what makes the item roastable; the sword's kind 1 is not.
  food.ItemKind = 34;
  ItemDefinition sword = MakeItemDefinition(44101, "sword");
  sword.ItemKind = 1;
  root_.Write("dat/item3.dat",
              RawItemRecord(MakeItemDefinition(1, "zero")) + ScrambledItemRecords({food, sword}));
  ASSERT_EQ(LoadItemTable(), "");
  TagRoastRecorder roaster;
  ScopedGlobal<TWorldObjectServices> services(WorldObjectServices, &roaster);
  qo_Role->QuickBar[0] = {
      .item = 44100, .valueWord = 7, .uses = 3, .present = 1, .bagSlot = 0, .link = 0, .page = 0};
  qo_Role->QuickBar[1] = {
      .item = 44101, .valueWord = 0, .uses = 1, .present = 1, .bagSlot = 0, .link = 0, .page = 0};
  TagPlacedObject campfire;
  // The sword goes first, so the single recorded entry below also proves that it was not roasted.
  panel_->DropShortcut(panel_->shortcutCells[1], &campfire);
  EXPECT_EQ(qo_Role->QuickBar[1].item, 44101);
  panel_->DropShortcut(panel_->shortcutCells[0], &campfire);
  // In order: the object's id 31, the item, its 3 uses and its value word 7.
  EXPECT_EQ(roaster.roasted, std::vector<std::string>{"31 44100 3 7"});
  EXPECT_EQ(qo_Role->QuickBar[0].item, 0);
  ClearItemTable();
  ResourceRoot = keptRoot;
}

// A double click asks how many entries of the item to take off the pages; the answer is cut to the count
// carried, and the special scenes ask nothing.
TEST_F(CommandTagPanelTest, ADoubleClickAsksHowManyEntriesOfTheItemLeaveThePages) {
  Tqo_TextInputForm input;
  ScopedGlobal<Tqo_TextInputForm> inputSlot(qo_TextInputForm, &input);
  qo_Role->QuickBar[2].item = 700;
  Tqo_ShortCutImage& cell = *panel_->shortcutCells[2];
  cell.DblClick();
  EXPECT_EQ(cell.placeItem, 700);
  EXPECT_EQ(cell.placeMaximum, 0) << "none carried";
  ASSERT_TRUE(input.numberAnswer);
  EXPECT_NE(input.text.find("(1..0)"), std::string::npos);
  // Written directly, as if one were carried, so the answer 5 is cut to 1 and one of the two saved
  // entries remains.
  cell.placeMaximum = 1;
  shortcuts_[0][2].item = 700;
  shortcuts_[1][5].item = 700;
  cell.AnswerPlaceCount(true, 5);
  int left = 0;
  for (const auto& page : shortcuts_)
    for (const auto& entry : page) left += entry.item == 700 ? 1 : 0;
  EXPECT_EQ(left, 1) << "one entry taken off";
}

}  // namespace

namespace {

class TagTooltipRecorder : public TNullItemServices {
 public:
  void ShowItemTooltip(uint16_t item, uint16_t, uint8_t, int32_t, int32_t, int32_t) override {
    shown.push_back(item);
  }
  std::vector<uint16_t> shown;
};

TEST_F(CommandTagPanelTest, ShortcutCellsSwapOrLeaveTheBarAndShowTheirTooltipOnce) {
  qo_Role->QuickBar[0].item = 700;
  qo_Role->QuickBar[1].item = 800;
  Tqo_ShortCutImage& first = *panel_->shortcutCells[0];
  Tqo_ShortCutImage& second = *panel_->shortcutCells[1];
  panel_->DropShortcut(&first, &second);
  EXPECT_EQ(qo_Role->QuickBar[0].item, 800);
  EXPECT_EQ(qo_Role->QuickBar[1].item, 700);
  panel_->DropShortcut(&first, panel_.get());  // another widget: kept
  EXPECT_EQ(qo_Role->QuickBar[0].item, 800);
  panel_->DropShortcut(&first, nullptr);  // empty ground: off the bar
  EXPECT_EQ(qo_Role->QuickBar[0].item, 0);

  TagTooltipRecorder tooltips;
  // The global must not outlive the local recorder, so it is cleared at the end of the test.
  ItemServices = &tooltips;
  second.MouseEnter();
  // The wait must exceed 400: nothing shows at exactly 400, and the tooltip comes at 401. Paint
  // does the showing, so the clock alone brings up nothing.
  clock_.Advance(400);
  second.Paint();
  EXPECT_TRUE(tooltips.shown.empty());
  clock_.Advance(1);
  second.Paint();
  second.Paint();
  EXPECT_EQ(tooltips.shown, std::vector<uint16_t>{700}) << "once per hover";
  // Leaving and entering again restarts both the wait and the once-per-hover rule.
  second.MouseLeave();
  second.MouseEnter();
  clock_.Advance(401);
  second.Paint();
  EXPECT_EQ(tooltips.shown.size(), 2u);
  ItemServices = nullptr;
}

}  // namespace

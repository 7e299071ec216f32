// The inventory window and its item cells over a recorded own character: which slot a cell reads,
// what it draws, its tooltip delay, chat links, summoning items, the drops and the window's ranges.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_input.h"
#include "common/format.h"
#include "common/timers.h"
#include "items/inventory_role.h"
#include "items/item_cells.h"
#include "items/item_form.h"
#include "items/item_use.h"
#include "platform/display_surfaces.h"
#include "services/amusement_services.h"
#include "services/battle_services.h"
#include "services/growth_services.h"
#include "services/hud_services.h"
#include "services/item_services.h"
#include "services/scene_services.h"
#include "services/shell_services.h"
#include "support/null_amusement_services.h"
#include "support/null_battle_services.h"
#include "support/null_growth_services.h"
#include "support/null_hud_services.h"
#include "support/null_inventory_role.h"
#include "support/null_item_services.h"
#include "support/null_item_use_world.h"
#include "support/null_scene_services.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/display_target.h"
#include "ui/editor.h"
#include "ui/scroll_bars.h"
#include "ui/tabbed_grid.h"
#include "ui/widget_text.h"
#include "ui/window_manager.h"

namespace {

// 30000 is 0x7530, which is why the chat link test looks for the bytes 30 75.
constexpr uint16_t kInvMedicine = 30000;
constexpr uint16_t kInvSummon = 23045;
// Holding this item allows a drop from bag 2 into the waist pack.
constexpr uint16_t kInvExtension = 40943;

// A character kept in maps. Requests to use, wear or drop are written to calls and not carried
// out, so the bags stay as the test filled them; only learning points and killing aura really
// change.
class InvRole : public TNullInventoryRole {
 public:
  // A bag that was never filled gets a 0 entry here and so counts as empty.
  int32_t SlotsInUse(int32_t bag) override { return inUse[bag]; }
  TBagSlotView BagSlot(int32_t bag, int32_t slot) override {
    auto it = slots.find({bag, slot});
    return it != slots.end() ? it->second : TBagSlotView{};
  }
  bool IsSlotUsable(int32_t bag, int32_t slot) override {
    const TBagSlotView s = BagSlot(bag, slot);
    // Only the low seven bits of the state count: 4 and 0x80 are usable, 20 and 0x80 | 16 are not,
    // since both leave 16 or more.
    return s.item != 0 && (s.state & 0x7F) < 16;
  }
  // Reading a position without equipment adds a default entry, whose item the cells treat as
  // empty.
  TBagSlotView EquipEntry(int32_t position) override { return equipment[position]; }
  TBagSlotView PocketEntry(int32_t entry) override { return pocket[entry]; }
  // The presence of the key decides; the stored value is not looked at.
  bool HoldsItem(uint16_t item) override { return held.count(item) != 0; }
  // Differs from the 7 of CountFreeItem, so a selected count of 7 shows which of the two was
  // asked.
  int32_t CountItemVariant(uint16_t, uint16_t, uint8_t) override { return 2; }
  int32_t CountFreeItem(uint16_t) override { return 7; }
  bool Riding() override { return riding; }
  bool InCarriage() override { return carriage; }
  bool OnShip() override { return ship; }
  bool InJailScene() override { return jail; }
  bool CoveredByMapObject() override { return covered; }
  int32_t GroundItemCount() override { return ground; }
  bool MayUseSummonItem() override { return true; }
  bool AllowAction() override { return true; }
  void UseBagItem(int32_t mode, int32_t slot, uint32_t) override { Log(Format("use %d %d", mode, slot)); }
  void WearItem(int32_t p, int32_t bag, int32_t slot) override { Log(Format("wear %d %d %d", p, bag, slot)); }
  void TakeOffEquipment(int32_t p) override { Log(Format("take off %d", p)); }
  void PutInWaistPack(int32_t e, int32_t bag, int32_t slot) override {
    Log(Format("pocket %d %d %d", e, bag, slot));
  }
  void TakeFromWaistPack(int32_t e) override { Log(Format("unpocket %d", e)); }
  void DropBagItem(int32_t bag, int32_t slot) override { Log(Format("drop %d %d", bag, slot)); }
  void SortFirstBag() override { Log("sort"); }
  void PutOnShortcut(int32_t e, int32_t bag, int32_t slot) override {
    Log(Format("shortcut %d %d %d", e, bag, slot));
  }
  bool ChildFollows() override { return child; }
  bool CarriesRestrictedItem() override { return restricted; }
  int32_t BagOfItem(uint16_t) override { return bagOfItem; }
  void PutOnQuickBar(int32_t bag, int32_t slot) override { Log(Format("bar %d %d", bag, slot)); }
  int32_t SchoolNumber() override { return school; }
  int32_t LearningPoints() override { return points; }
  // Keeps the points within 16 bits as a real counter would: 65000 + 25000 ends at 65535 and 100 -
  // 25000 at 0.
  void SetLearningPoints(int32_t value) override { points = std::clamp(value, 0, 0xFFFF); }
  int32_t KillingAura() override { return aura; }
  // No clamp here, so an aura that stops at INT32_MAX was limited by the form before the call.
  void SetKillingAura(int32_t value) override { aura = value; }
  TStudyFacts StudyFacts(uint16_t) override { return study; }
  void SetVitalityAndSpirit(int32_t v, int32_t sp) override { Log(Format("vitality %d spirit %d", v, sp)); }
  void SetPendingItem(uint16_t item) override { Log(Format("pending %d", item)); }
  // Turns up as slot 33 in the log when the command-slot answer uses this slot rather than its own
  // argument.
  int32_t CommandPendingSlot() override { return 33; }

  // Raises the slots in use to cover the new one and does not lower them: an item in slot 514
  // makes 515 in use.
  void Put(int32_t bag, int32_t slot, TBagSlotView item) {
    slots[{bag, slot}] = item;
    if (inUse[bag] <= slot) inUse[bag] = slot + 1;
  }
  void Log(std::string text) { calls.push_back(std::move(text)); }

  std::map<int32_t, int32_t> inUse;
  std::map<std::pair<int32_t, int32_t>, TBagSlotView> slots;
  std::map<int32_t, TBagSlotView> equipment;
  std::map<int32_t, TBagSlotView> pocket;
  std::map<uint16_t, bool> held;
  bool riding = false, carriage = false, ship = false, jail = false, covered = false;
  bool child = false, restricted = false;
  int32_t ground = 0;
  int32_t bagOfItem = 3;
  int32_t school = 0;
  int32_t points = 0;
  int32_t aura = 0;
  TStudyFacts study;
  std::vector<std::string> calls;
};

// Records notices with their colour, unlike the recorders that keep the text alone, and hands out
// the editor and control form a test has set.
class InvHud : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t colour) override {
    notices.emplace_back(text, colour);
  }
  Tqo_GrBasic* ChatEditor() override { return editor; }
  void SaveShortcutPage() override { pageMoves.push_back("save"); }
  void LoadShortcutPage() override { pageMoves.push_back("load"); }
  void GiftTargetClicked() override { ++giftClicks; }
  // Names one widget as short-cut entry 6 and answers -1 for the others. The null check matters
  // because shortcutCell is null by default and a null widget would otherwise match it.
  int32_t ShortcutEntryOf(const TObject* widget) override {
    return widget != nullptr && widget == shortcutCell ? 6 : -1;
  }
  const TObject* shortcutCell = nullptr;
  std::vector<std::string> pageMoves;
  int32_t giftClicks = 0;
  Tqo_GrBasic* ControlForm() override { return control; }
  std::vector<std::pair<std::string, int32_t>> notices;
  Tqo_GrBasic* editor = nullptr;
  Tqo_GrBasic* control = nullptr;
};

class InvShell : public TNullShellServices {
 public:
  void QueueMessage(const std::string& message) override { sent.push_back(message); }
  int32_t ShortcutPage() override { return page; }
  // Really changes the page, so a test can check that the page is put back after short-cuts were
  // filled.
  void SetShortcutPage(int32_t value) override {
    page = value;
    pages.push_back(value);
  }
  std::vector<std::string> sent;
  int32_t page = 3;
  std::vector<int32_t> pages;
};

class InvScene : public TNullSceneServices {
 public:
  int32_t SceneMode() override { return mode; }
  int32_t SceneId() override { return scene; }
  int32_t mode = smTileMap;
  int32_t scene = 1;
};

class InvBattle : public TNullBattleServices {
 public:
  bool InBattle() override { return fighting; }
  void CancelCommand() override { ++cancels; }
  bool fighting = false;
  int32_t cancels = 0;
};

// Keeps the item, place and price of a tooltip; the value word and the uses byte are not recorded.
class InvItems : public TNullItemServices {
 public:
  void ShowItemTooltip(uint16_t item, uint16_t, uint8_t, int32_t x, int32_t y, int32_t price) override {
    tooltips.push_back(Format("%d at %d,%d price %d", item, x, y, price));
  }
  std::vector<std::string> tooltips;
};

// Puts a fake behind each service the inventory window asks and sets them up before the form is
// built.
class InventoryFormTest : public ::testing::Test {
 protected:
  InventoryFormTest()
      : roleScope(InventoryRole, &role),
        hudScope(HudServices, &hud),
        shellScope(ShellServices, &shell),
        sceneScope(SceneServices, &scene),
        battleScope(BattleServices, &battle),
        itemScope(ItemServices, &items),
        managerScope(qo_MenuHandler, &manager) {
    FrameTick = 50000;
  }

  // Cells are numbered from 0 in rows of five, so cell n shows slot (first row + n / 5) * 5 + n %
  // 5.
  Tqo_ItemImage& Cell(int32_t n) { return *form.cells[static_cast<size_t>(n)]; }
  // Writes the first row after the ranges are computed, so the cells paint with the row that was
  // asked for, and paints them because a cell learns whether it is empty only in Paint.
  void Show(int32_t tab, int32_t row = 0) {
    form.currentTab = tab;
    form.RefreshBagRanges();
    form.firstRow[static_cast<size_t>(tab)] = row;
    for (Tqo_ItemImage* cell : form.cells) cell->Paint();
  }

  InvRole role;
  InvHud hud;
  InvShell shell;
  InvScene scene;
  InvBattle battle;
  InvItems items;
  Tqo_MenuHandler manager;
  ScopedGlobal<TInventoryRole> roleScope;
  ScopedGlobal<THudServices> hudScope;
  ScopedGlobal<TShellServices> shellScope;
  ScopedGlobal<TSceneServices> sceneScope;
  ScopedGlobal<TBattleServices> battleScope;
  ScopedGlobal<TItemServices> itemScope;
  ScopedGlobal<Tqo_MenuHandler> managerScope;
  // Declared last, so it is built after the scopes have installed the services and the window
  // manager, and destroyed before they are taken away.
  Tqo_ItemForm form;
};

TEST_F(InventoryFormTest, CellsReadTheTabsScrollRowAndNothingPastTheBag) {
  struct Case {
    int32_t tab, firstRow, cell;
    bool placed;
    int32_t slot;
  };
  // Slots by five to a row: row 3, cell 7 is 22 and row 102, cell 4 is 514, the last slot a bag
  // has. Row 102, cell 5 would be 515 and is refused, even though Put has raised the slots in use
  // above it.
  const Case cases[] = {
      {1, 0, 0, true, 0},       {2, 3, 7, true, 22}, {4, 102, 4, true, 514},
      {1, 102, 5, false, 515},  // more than 500 slots in use: rows past the bag read nothing
      {3, 105, 19, false, 544},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    // Assigns into the same object, so the pointer in the InventoryRole global stays valid.
    role = InvRole{};
    role.Put(c.tab, c.slot, {kInvMedicine, 0, 1, 0});
    form.currentTab = c.tab;
    form.firstRow[static_cast<size_t>(c.tab)] = c.firstRow;
    int32_t bag = 0, slot = 0;
    EXPECT_EQ(Cell(c.cell).Place(bag, slot), c.placed);
    Cell(c.cell).Paint();
    EXPECT_EQ(Cell(c.cell).empty, !c.placed);
    Cell(c.cell).RightMouseDown(0, 0, 0);
    Cell(c.cell).empty = false;  // even a cell left filled by an older frame ignores a click past the bag
    Cell(c.cell).RightMouseDown(0, 0, 0);
    // A null target stands for a drop on the scene.
    form.CellDrop(&Cell(c.cell), nullptr);
    Cell(c.cell).DblClick();
    if (c.placed) {
      EXPECT_EQ(bag, c.tab);
      EXPECT_EQ(slot, c.slot);
      // The drop is the only request: right clicks in bags 1, 2 and 4 and the double click ask the
      // character for nothing.
      EXPECT_EQ(role.calls, std::vector<std::string>{Format("drop %d %d", c.tab, c.slot)});
    } else {
      EXPECT_TRUE(role.calls.empty());
    }
  }
}

TEST_F(InventoryFormTest, OnlyUsableSlotsShowAndTheDraggedCellNamesItsItem) {
  role.Put(1, 0, {kInvMedicine, 5, 1, 0});
  role.Put(1, 1, {kInvMedicine, 5, 1, 4});
  role.Put(1, 2, {kInvMedicine, 5, 1, 20});  // linked to the short-cut bar
  role.Put(1, 3, {kInvMedicine, 5, 1, 0x80 | 16});
  Show(1);
  EXPECT_FALSE(Cell(0).empty);
  EXPECT_EQ(Cell(0).Item(), kInvMedicine);
  EXPECT_FALSE(Cell(1).empty);
  EXPECT_TRUE(Cell(2).empty);
  EXPECT_TRUE(Cell(3).empty);
  // The cell is empty to the player although the slot holds an item, so no drag may start from it.
  Cell(2).MouseDown(0, 0, 0);
  EXPECT_FALSE(Cell(2).dragging);

  Cell(0).MouseDown(0, 0, 0);
  ASSERT_TRUE(Cell(0).dragging);
  // The slot changes under a running drag; the next paint has to pass the new item on to the
  // manager.
  role.Put(1, 0, {kInvMedicine + 1, 5, 1, 0});
  Cell(0).Paint();
  EXPECT_EQ(manager.draggedItem, kInvMedicine + 1);
}

TEST_F(InventoryFormTest, TooltipShowsOnceAfterMoreThan400MsOfHover) {
  role.Put(1, 0, {kInvMedicine, 5, 1, 0});
  Show(1);
  Cell(0).MouseEnter();
  // Exactly 400 ms is still too early; one more tick below shows the tooltip.
  FrameTick += 400;
  Cell(0).Paint();
  EXPECT_TRUE(items.tooltips.empty());
  FrameTick += 1;
  Cell(0).Paint();
  // The pointer is still there a second later, but the tooltip has been shown for this stay and is
  // not asked for again.
  FrameTick += 1000;
  Cell(0).Paint();
  // The form sits at (150, 30); cell 0 at (81, 163) of it.
  EXPECT_EQ(items.tooltips, std::vector<std::string>{Format("%d at 231,193 price -1", kInvMedicine)});
  Cell(0).MouseLeave();
  // Leaving and coming back starts a new delay, which allows a second tooltip.
  Cell(0).MouseEnter();
  FrameTick += 401;
  Cell(0).Paint();
  EXPECT_EQ(items.tooltips.size(), 2u);
}

// The item use reads the recorded character's slots and hands its requests to it.
class InvUseWorld : public TNullItemUseWorld {
 public:
  // Registers itself as the world of item use for as long as the object lives, so a test needs
  // just one local of this class.
  explicit InvUseWorld(InvRole& role) : role_(role) { SetItemUseWorld(this); }
  ~InvUseWorld() override { SetItemUseWorld(nullptr); }
  TBagSlotView Slot(int32_t bag, int32_t slot) override { return role_.BagSlot(bag, slot); }
  void UseBagItem(int32_t mode, int32_t slot, uint32_t target) override {
    role_.UseBagItem(mode, slot, target);
  }
  // Recorded separately from the manager's hideQueue, because item use hides windows through its
  // world.
  void HideWindow(Tqo_GrBasic* window) override { hidden.push_back(window); }
  std::vector<Tqo_GrBasic*> hidden;

 private:
  // Borrowed from the fixture, which outlives a world created inside a test.
  InvRole& role_;
};

TEST_F(InventoryFormTest, RightClickHandsABagThreeItemToUseAndHidesTheWindow) {
  constexpr uint16_t kInvPlainUse = 58589;  // an item whose row is the use request and hiding
  InvUseWorld world(role);
  role.Put(1, 0, {kInvPlainUse, 0, 1, 0});
  role.Put(3, 6, {kInvPlainUse, 0, 1, 0});
  Show(1);
  Cell(0).RightMouseDown(0, 0, 0);
  // The same item in bag 1 is left alone: the right click uses items of bag 3 only in this setup.
  EXPECT_TRUE(role.calls.empty());
  Show(3, 1);
  // First row 1 and cell 1 give slot 1 * 5 + 1 = 6.
  Cell(1).RightMouseDown(0, 0, 0);
  EXPECT_EQ(role.calls, std::vector<std::string>{"use 3 6"});
  EXPECT_EQ(world.hidden, std::vector<Tqo_GrBasic*>{&form});
}

TEST_F(InventoryFormTest, RangesFollowTheBagsAndScenesOfTwoBags) {
  struct Case {
    int32_t inUse;
    int32_t lastRow;
  };
  // The last row is that of the last slot in use, (n - 1) / 5: 5 slots end in row 0, 6 in row 1,
  // 500 in row 99 and 515 in row 102. An empty bag has row 0 as well.
  for (const Case& c : {Case{0, 0}, Case{5, 0}, Case{6, 1}, Case{500, 99}, Case{515, 102}}) {
    SCOPED_TRACE(c.inUse);
    role.inUse[2] = c.inUse;
    // Set beyond most of the last rows, so the click has to cut it back: 6 slots leave row 1,
    // while 500 slots keep 50.
    form.firstRow[2] = 50;
    form.currentTab = 2;
    form.TabClick();
    EXPECT_EQ(form.lastRow[2], c.lastRow);
    EXPECT_EQ(form.firstRow[2], std::min(50, c.lastRow));
    // With a single row there is nothing to scroll, so the bar is disabled.
    EXPECT_EQ(form.scrollBar->enabled, c.lastRow > 0);
    EXPECT_TRUE(form.tabs[2]->selected);
    EXPECT_FALSE(form.tabs[1]->selected);
  }
  // This scene offers two bags: tab 4 falls back to tab 1, while tab 2 may stay.
  scene.scene = 1751;
  form.currentTab = 4;
  form.TabClick();
  EXPECT_EQ(form.currentTab, 1);
  form.currentTab = 2;
  form.TabClick();
  EXPECT_EQ(form.currentTab, 2);
}

// The checks run in a fixed order and the first that applies gives the notice. A battle refuses
// without any text.
TEST_F(InventoryFormTest, DroppingOnTheSceneIsRefusedByTheFirstRuleThatApplies) {
  struct Case {
    const char* name;
    void (*set)(InvRole&, InvBattle&);
    const char* notice;  // nullptr: nothing posted
    bool dropped;
  };
  // Most cases also set the condition of a later rule: jail comes with the carriage, the carriage
  // with the ship and full ground with the covered place. The notice therefore proves the order
  // and not just the rule.
  const Case cases[] = {
      {"free", [](InvRole&, InvBattle&) {}, nullptr, true},
      {"battle", [](InvRole&, InvBattle& b) { b.fighting = true; }, nullptr, false},
      {"jail", [](InvRole& r, InvBattle&) { r.jail = r.carriage = true; },
       "被关在监狱内的玩家，请维护狱中环境清洁，谢谢合作", false},
      {"carriage", [](InvRole& r, InvBattle&) { r.carriage = r.ship = true; }, "为维护公共卫生，请勿乱丢东西",
       false},
      {"ship", [](InvRole& r, InvBattle&) { r.ship = true; }, "为维护公共卫生，请勿在船上乱丢东西", false},
      {"ground full",
       [](InvRole& r, InvBattle&) {
         // One item more would make 700, which a tile map no longer takes.
         r.ground = 699;
         r.covered = true;
       },
       "地上物太多，暂时无法丢弃", false},
      {"covered", [](InvRole& r, InvBattle&) { r.covered = true; }, "请留口饭给别人吧", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    role = InvRole{};
    // The battle flag lives in another fake and is not reset with the role.
    battle.fighting = false;
    hud.notices.clear();
    role.Put(1, 7, {kInvMedicine, 0, 1, 0});
    c.set(role, battle);
    // First row 1 and cell 2 give slot 7, where the item was put.
    Show(1, 1);
    form.CellDrop(&Cell(2), nullptr);
    EXPECT_EQ(role.calls, c.dropped ? std::vector<std::string>{"drop 1 7"} : std::vector<std::string>{});
    if (c.notice == nullptr) {
      EXPECT_TRUE(hud.notices.empty());
    } else {
      ASSERT_EQ(hud.notices.size(), 1u);
      EXPECT_EQ(hud.notices[0].first, Utf8ToGb(c.notice));
    }
  }
}

TEST_F(InventoryFormTest, DropsBetweenCellsWearPocketAndTakeOff) {
  role.Put(2, 0, {kInvSummon, 0, 1, 0});
  role.Put(1, 0, {kInvMedicine, 0, 1, 0});
  role.equipment[3] = {kInvMedicine, 0, 1, 0};
  Show(2);
  // A drop on the scene leaves no entry in the calls, because the item is a summoning one.
  form.CellDrop(&Cell(0), nullptr);  // a summoning item from bag 2 stays
  // Cell index 2 is equipment position 3, while the pocket cells below use their index as it is;
  // the log has 3 for both.
  form.CellDrop(&Cell(0), form.equipCells[2]);
  form.CellDrop(&Cell(0), form.pocketCells[3]);  // without the bag extension: nothing
  role.held[kInvExtension] = true;
  form.CellDrop(&Cell(0), form.pocketCells[3]);
  form.CellDrop(&Cell(0), &form);  // another widget: nothing
  Show(1);
  // Cell 0 holds the medicine put in slot 0 of bag 1, so worn equipment cannot go there.
  form.EquipCellDrop(form.equipCells[2], &Cell(0));  // an occupied bag cell: nothing
  form.EquipCellDrop(form.equipCells[2], &Cell(1));
  // Cell 4 is slot 4 and empty, as taking something from the waist pack also needs a free bag
  // cell.
  form.PocketCellDrop(form.pocketCells[5], &Cell(4));
  EXPECT_EQ(role.calls, (std::vector<std::string>{"wear 3 2 0", "pocket 3 2 0", "take off 3", "unpocket 5"}));
}

TEST_F(InventoryFormTest, GroundRoomByScene) {
  struct Case {
    int32_t mode, scene, ground;
    bool room;
  };
  // The item to be dropped counts too: 698 + 1 is accepted on a tile map and 699 + 1 is not. In
  // scene maps 101 and 200 the turn comes at 80 and 360. The last mode has no limit at all.
  const Case cases[] = {
      {smTileMap, 1, 698, true},         {smTileMap, 1, 699, false},   {smSceneMap, 101, 78, true},
      {smSceneMap, 101, 79, false},      {smSceneMap, 200, 358, true}, {smSceneMap, 200, 359, false},
      {smSceneMap + 5, 1, 100000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ground);
    scene.mode = c.mode;
    scene.scene = c.scene;
    role.ground = c.ground;
    EXPECT_EQ(form.HasGroundRoom(1), c.room);
  }
  // Adding the two counts in 32 bits would wrap to -2 and look like plenty of room.
  role.ground = 0x7FFFFFFF;  // no overflow on a huge count
  scene.mode = smTileMap;
  EXPECT_FALSE(form.HasGroundRoom(0x7FFFFFFF));
}

TEST_F(InventoryFormTest, TheCloseBoxHidesTheWindowAndInBattleCancelsTheCommand) {
  form.closeButton->MouseDown(0, 0, 0);
  EXPECT_EQ(battle.cancels, 0);
  battle.fighting = true;
  // Clears the state left by the first press, so that the second one counts as a new press.
  form.closeButton->state = 0;
  form.closeButton->MouseDown(0, 0, 0);
  EXPECT_EQ(battle.cancels, 1);
  // The window is queued for hiding at both presses; the battle only adds the cancelled command.
  EXPECT_EQ(manager.hideQueue, (std::vector<Tqo_GrBasic*>{&form, &form}));
}

TEST_F(InventoryFormTest, AnEmptyEquipmentCellNamesItsPositionUnderThePointer) {
  EXPECT_EQ(EquipPositionName(1), GB("头盔"));
  EXPECT_EQ(EquipPositionName(9), GB("靴子"));
  EXPECT_EQ(EquipPositionName(0), "");
  // Positions run from 1 to 9, and numbers outside give an empty text.
  EXPECT_EQ(EquipPositionName(10), "");
  for (Tqo_EquipImage* cell : form.equipCells) {
    const TPoint at = cell->ScreenPosition();
    // One pixel inside the cell puts it under the pointer, so Paint goes through the branch that
    // names the position.
    manager.MouseMove(0, at.X + 1, at.Y + 1);
    cell->Paint();
    EXPECT_TRUE(cell->empty);
  }
}

// Conditions are added and not taken back, so each new answer shows that it outranks the ones
// before: riding 1, carriage 2, ship 3, then the scene mode 4. A question number that is not known
// answers 0.
TEST_F(InventoryFormTest, ActionBlockerOfQuestionOne) {
  EXPECT_EQ(form.GetActionBlocker(1), 0);
  scene.mode = smSceneMap + 3;
  EXPECT_EQ(form.GetActionBlocker(1), 4);
  role.ship = true;
  EXPECT_EQ(form.GetActionBlocker(1), 3);
  role.carriage = true;
  EXPECT_EQ(form.GetActionBlocker(1), 2);
  role.riding = true;
  EXPECT_EQ(form.GetActionBlocker(1), 1);
  EXPECT_EQ(form.GetActionBlocker(3), 0);
}

TEST_F(InventoryFormTest, ActionBlockerOfQuestionTwoNamesTheCompanyThatMustNotComeAlong) {
  role.riding = true;  // question 1's states are not company
  EXPECT_EQ(form.GetActionBlocker(2), 0);
  role.restricted = true;
  // Still riding from above, which this question ignores; then the child's 1 wins over the
  // restricted item's 5.
  EXPECT_EQ(form.GetActionBlocker(2), 5);
  role.child = true;
  EXPECT_EQ(form.GetActionBlocker(2), 1);
}

TEST_F(InventoryFormTest, ADropOnAShortcutCellLinksTheSlotUnlessTheItemMayNotGoThere) {
  Tqo_Image shortcut;
  // Any widget will do, since the form asks the HUD which entry a target is and the fake answers 6
  // for this one.
  hud.shortcutCell = &shortcut;
  role.Put(1, 7, {kInvMedicine, 0, 1, 0});
  role.Put(1, 8, {kInvSummon, 0, 1, 0});
  Show(1, 1);
  form.CellDrop(&Cell(2), &shortcut);
  form.CellDrop(&Cell(3), &shortcut);  // a summoning item: refused without a notice
  // The entries are short-cut, bag and slot: first row 1 and cell 2 are slot 7. Cell 3 holds the
  // summoning item and leaves no trace.
  EXPECT_EQ(role.calls, std::vector<std::string>{"shortcut 6 1 7"});
  EXPECT_TRUE(hud.notices.empty());
}

TEST_F(InventoryFormTest, TheBagButtonHintLiesOverTheLifeSkillOverlay) {
  class Overlay : public TNullGrowthServices {
   public:
    void DrawBonusPanel(int32_t, int32_t, uint8_t, bool) override {
      // Covers the whole back surface in one colour, so a hint drawn before the overlay would be
      // painted over and the pixel check below would fail.
      FillBackRect(TRect{0, 0, 800, 600}, 0xF800);
    }
  } overlay;
  ScopedGlobal<TGrowthServices> growthScope(GrowthServices, &overlay);
  TDXDraw display;
  display.Initialize(800, 600);
  // Set after Initialize and taken back before Finalize, so the global refers to the display only
  // while it can be drawn on.
  DXDraw = &display;
  form.bagHint = true;
  form.Paint();
  const int32_t x = form.left + form.bagButton->left + 1;
  // Probes one pixel inside the hint, which lies 38 pixels below the top of the bag button.
  const int32_t y = form.top + form.bagButton->top + 38 + 1;
  // Full red and green in 16-bit 5-6-5 colour, which differs from the overlay's plain red 0xF800.
  EXPECT_EQ(display.Surface().Row(y)[x], 0xFFE0);
  DXDraw = nullptr;
  display.Finalize();
}

TEST_F(InventoryFormTest, SummoningItemsAskOrArmTheGiftPointer) {
  Tqo_Cursor cursor;
  ScopedGlobal<Tqo_Cursor> pointer(qo_Cursor, &cursor);
  // A value word of 0 names nobody yet, so this item arms the gift pointer. The next one has a
  // word and sends its question directly.
  role.Put(1, 0, {kInvSummon, 0, 200, 0});
  role.Put(1, 1, {kInvSummon, 0x0102, 200, 0});
  Show(1);
  Cell(0).MouseDown(0, 0, 0);
  EXPECT_TRUE(shell.sent.empty());
  // The gift pointer carries the item and its next scene click picks the person to offer it to.
  EXPECT_EQ(cursor.cursorKind, 101);
  EXPECT_EQ(cursor.giftItem, kInvSummon);
  // An assertion and not an expectation, because the next step calls the callback.
  ASSERT_TRUE(cursor.armed && cursor.clickCallback);
  cursor.clickCallback(mbLeft, 0);
  EXPECT_EQ(hud.giftClicks, 1);
  Cell(1).MouseDown(0, 0, 0);
  ASSERT_EQ(shell.sent.size(), 1u);
  // After the first two bytes come the item 23045 as 05 5A, the value word 0x0102 as 02 01, both
  // low byte first, and the uses byte 200 as C8.
  EXPECT_EQ(shell.sent[0], std::string("\x9B\x35\x05\x5A\x02\x01\xC8", 7));
  ASSERT_EQ(hud.notices.size(), 2u);
  EXPECT_EQ(hud.notices[0], std::make_pair(GB("请选择要赠与的对象"), 2));
  EXPECT_EQ(hud.notices[1], std::make_pair(GB("要求召唤询问讯息已送出"), 2));
  // Both ways hide the inventory window, once for each click.
  EXPECT_EQ(manager.hideQueue.size(), 2u);

  // Worn: uses byte 1 asks, word 0 with another uses byte is not named yet.
  hud.notices.clear();
  // Cell index 4 reads position 6, so the position is not simply the index plus one, as index 2
  // and position 3 would suggest.
  role.equipment[6] = {kInvSummon, 0, 1, 0};
  form.equipCells[4]->Paint();
  form.equipCells[4]->MouseDown(0, 0, 0);
  EXPECT_EQ(shell.sent.size(), 2u);
  role.equipment[6] = {kInvSummon, 0, 3, 0};
  form.equipCells[4]->MouseDown(0, 0, 0);
  // The uses byte 3 with value word 0 sends nothing and gives a notice instead.
  EXPECT_EQ(shell.sent.size(), 2u);
  ASSERT_EQ(hud.notices.size(), 2u);
  EXPECT_EQ(hud.notices[1].first, GB("尚未指定召唤对象"));
}

TEST_F(InventoryFormTest, CtrlClickPutsALinkIntoTheChatEditorUnlessExcludedOrFull) {
  Tqo_Editor editor(nullptr);
  hud.editor = &editor;
  role.Put(1, 0, {kInvMedicine, 0x0304, 9, 0});
  // An item that may not be linked; its click below posts a notice instead.
  role.Put(1, 1, {15903, 0, 1, 0});
  Show(1);
  // The first argument is the shift state, and 4 stands for Ctrl.
  Cell(1).MouseDown(4, 0, 0);
  ASSERT_EQ(hud.notices.size(), 1u);
  EXPECT_EQ(hud.notices[0].first, GB("此类物品无法使用此功能"));
  Cell(0).MouseDown(0, 0, 0);  // without Ctrl: no link
  // Without any link the editor returns a single zero byte, not an empty string.
  EXPECT_EQ(editor.GetItemLinkBytes(), std::string(1, '\0'));
  Cell(0).MouseDown(4, 0, 0);
  // The link holds the item 30000 as 30 75, the value word 0x0304 as 04 03 and the uses byte 9.
  EXPECT_NE(editor.GetItemLinkBytes().find(std::string("\x30\x75\x04\x03\x09", 5)), std::string::npos);
  // From here the editor takes no more links, so its bytes must stay the same.
  editor.canAddLink = false;
  const std::string before = editor.GetItemLinkBytes();
  Cell(0).MouseDown(4, 0, 0);
  EXPECT_EQ(editor.GetItemLinkBytes(), before);
  EXPECT_TRUE(Cell(0).dragging);  // the drag still starts
}

// Records the feature windows item use and the cells ask for.
class InvFeatureWorld : public TNullItemUseWorld {
 public:
  // Works like InvUseWorld: the object is the world of item use from its construction to its
  // destruction.
  InvFeatureWorld() { SetItemUseWorld(this); }
  ~InvFeatureWorld() override { SetItemUseWorld(nullptr); }
  void OpenFeature(TItemFeature feature, int32_t argument) override {
    opened.push_back(Format("%d %d", static_cast<int32_t>(feature), argument));
  }
  std::vector<std::string> opened;
};

TEST_F(InventoryFormTest, DoubleClickFillsTheQuickActionSelectionAndOpensTheMenu) {
  InvFeatureWorld features;
  // The text OpenFeature records for the quick menu: the feature number and argument 0.
  const std::string quickMenu = Format("%d 0", static_cast<int32_t>(TItemFeature::QuickActions));
  Tqo_Editor control(nullptr);
  control.visible = true;
  hud.control = &control;
  role.Put(1, 0, {kInvMedicine, 8, 3, 0});
  role.Put(1, 1, {11180, 0, 1, 0});
  Show(1);
  Cell(0).DblClick();
  EXPECT_EQ(form.selectedItem, kInvMedicine);
  EXPECT_EQ(form.selectedValueWord, 8);
  // Comes from CountFreeItem, which also sets the upper end of the range in the quick action text.
  EXPECT_EQ(form.selectedCount, 7);
  EXPECT_EQ(form.quickActionText, "#@#(1..7)");  // the fixture has no item names
  // Returns the item of the cell and notes it as the last one double-clicked, without opening the
  // menu a second time.
  EXPECT_EQ(form.CellDoubleClick(0), kInvMedicine);
  EXPECT_EQ(form.lastDoubleClicked, kInvMedicine);
  EXPECT_EQ(features.opened, std::vector<std::string>{quickMenu});
  Cell(1).DblClick();
  // Item 11180 is not counted through CountFreeItem, which would have given 7; its selection stays
  // at one.
  EXPECT_EQ(form.selectedCount, 1);
  role.carriage = true;
  Cell(0).DblClick();
  // The carriage stops the double click before the selection is touched, so the item of the
  // previous one remains.
  EXPECT_EQ(form.selectedItem, 11180);
  // In a carriage the menu does not open.
  EXPECT_EQ(features.opened, (std::vector<std::string>{quickMenu, quickMenu}));
}

TEST_F(InventoryFormTest, PutKindOnShortcutsTakesNormalSlotsOfTheSelectionUpToItsCount) {
  struct Case {
    const char* name;
    bool ok;
    int32_t count;
    int32_t selected;
    int32_t bag;
    std::vector<std::string> calls;
  };
  // Slot 1 has state 0x11, which is 16 or more, and slot 4 another item, so neither is taken. Bag
  // 3 accepts slots 0, 2 and 3, while bag 1 also passes over slot 2 with its state 4. The smaller
  // of count and selection then ends the run: 9 and 1 leave just slot 0.
  const Case cases[] = {
      {"bag 3 takes reserved slots too", true, 9, 9, 3, {"bar 3 0", "bar 3 2", "bar 3 3"}},
      {"cut to the count", true, 2, 9, 3, {"bar 3 0", "bar 3 2"}},
      {"cut to the selection", true, 9, 1, 3, {"bar 3 0"}},
      {"bag 1 takes only normal slots", true, 9, 9, 1, {"bar 1 0", "bar 1 3"}},
      {"cancelled", false, 9, 9, 3, {}},
      {"no count", true, 0, 9, 3, {}},
      {"bag 5", true, 9, 9, 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    role = InvRole{};
    hud.pageMoves.clear();
    for (int32_t bag : {1, 3}) {
      role.Put(bag, 0, {kInvMedicine, 0, 1, 0x80});
      role.Put(bag, 1, {kInvMedicine, 0, 1, 0x11});
      role.Put(bag, 2, {kInvMedicine, 0, 1, 4});
      role.Put(bag, 3, {kInvMedicine, 5, 2, 0});
      role.Put(bag, 4, {kInvMedicine + 1, 0, 1, 0});
    }
    // The form asks the character for the bag of the item, so this answer chooses between the two
    // filled bags, or the unfilled bag 5.
    role.bagOfItem = c.bag;
    form.selectedItem = kInvMedicine;
    form.selectedCount = c.selected;
    shell.page = 3;
    form.PutKindOnShortcuts(c.ok, c.count);
    EXPECT_EQ(role.calls, c.calls);
    // Bag 5 also counts as run: the page is saved and loaded around the loop even when no slot is
    // put on the bar.
    const bool ran = c.ok && c.count > 0;
    const std::vector<std::string> moves =
        ran ? std::vector<std::string>{"save", "load"} : std::vector<std::string>{};
    EXPECT_EQ(hud.pageMoves, moves);
    // Whatever pages were turned while filling the bar, the one shown before is back.
    EXPECT_EQ(shell.page, 3);
  }
}

TEST_F(InventoryFormTest, LearningPointAnswersUseTheSlotAndMoveThePointsAtOnce) {
  using Answer = void (Tqo_ItemForm::*)(bool, int32_t);
  // The answers share one signature, so a table of member pointers can run them all with slot 12.
  struct Case {
    const char* name;
    Answer answer;
    bool ok;
    int32_t before, after;
  };
  // The toggle works at both ends only: 0 becomes 65200 and 65300 becomes 0, while 500 is left
  // alone. The others add or take a fixed amount, and the last two before the cancel run into the
  // limits of 16 bits.
  const Case cases[] = {
      {"toggle stores", &Tqo_ItemForm::AnswerToggleLearnPoints, true, 0, 65200},
      {"toggle takes out", &Tqo_ItemForm::AnswerToggleLearnPoints, true, 65300, 0},
      {"toggle leaves others", &Tqo_ItemForm::AnswerToggleLearnPoints, true, 500, 500},
      {"store 10000", &Tqo_ItemForm::AnswerStoreLearnPoints10000, true, 30000, 20000},
      {"take 10000", &Tqo_ItemForm::AnswerTakeLearnPoints10000, true, 30000, 40000},
      {"store 25000 below 0", &Tqo_ItemForm::AnswerStoreLearnPoints25000, true, 100, 0},
      {"take 25000 past 16 bits", &Tqo_ItemForm::AnswerTakeLearnPoints25000, true, 65000, 65535},
      {"cancel", &Tqo_ItemForm::AnswerTakeLearnPoints25000, false, 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    role.calls.clear();
    role.points = c.before;
    (form.*c.answer)(c.ok, 12);
    EXPECT_EQ(role.points, c.after);
    // The use is sent for each confirmed answer, even for the toggle that leaves the points at
    // 500; a cancel sends nothing.
    EXPECT_EQ(role.calls, c.ok ? std::vector<std::string>{"use 3 12"} : std::vector<std::string>{});
  }
}

TEST_F(InventoryFormTest, SchoolCopyOfAnotherSchoolIsRefused) {
  role.school = 14;
  form.CheckSchoolCopy(33542);  // a copy of school 27
  form.CheckSchoolCopy(100);    // no copy at all
  ASSERT_EQ(hud.notices.size(), 2u);
  EXPECT_EQ(hud.notices[1].first, GB("此抄本非所属门派的物品"));
  // This copy belongs to school 14, so no third notice is added.
  form.CheckSchoolCopy(33617);
  EXPECT_EQ(hud.notices.size(), 2u);
}

class InvChests : public TNullAmusementServices {
 public:
  // Records the mode only, -1 included, so an unknown choice shows up as a call and not as
  // silence.
  void OpenTreasureChest(int32_t mode) override { modes.push_back(mode); }
  std::vector<int32_t> modes;
};

// The killing-aura, command-slot and key answers: what each uses and changes at once.
TEST_F(InventoryFormTest, AuraSlotAndKeyAnswersUseAndOpenWhatTheyName) {
  InvChests chests;
  ScopedGlobal<TAmusementServices> chestScope(AmusementServices, &chests);
  // The shaqi answers move 500000 at a time: storing leaves 100000 and taking brings it back to
  // 600000.
  role.aura = 600000;
  form.AnswerStoreShaqi(true, 4);
  EXPECT_EQ(role.aura, 100000);
  form.AnswerTakeShaqi(true, 5);
  EXPECT_EQ(role.aura, 600000);
  role.aura = INT32_MAX - 1;
  // Adding 500000 to INT32_MAX - 1 would overflow 32 bits, so the sum has to be limited before it
  // is stored.
  form.AnswerTakeShaqi(true, 5);
  EXPECT_EQ(role.aura, INT32_MAX) << "kept within 32 bits";
  form.AnswerStoreShaqi(false, 4);
  // The argument is 0, yet the log shows slot 33, the one the character names as pending for the
  // command.
  form.AnswerUseCommandSlot(true, 0);
  EXPECT_EQ(role.calls, (std::vector<std::string>{"use 3 4", "use 3 5", "use 3 5", "use 3 33"}));
  role.calls.clear();
  // The tags stand for modes: 0 gives 0, 1 gives 2, and the unknown 7 gives -1.
  for (int32_t tag : {0, 1, 7}) form.AnswerOpenChestClassic(true, tag);
  form.AnswerOpenChestUltimate(true, 0);
  form.AnswerOpenChestGolden(true, 0);
  form.AnswerOpenChestGolden(false, 0);
  EXPECT_EQ(chests.modes, (std::vector<int32_t>{0, 2, -1, 1, 3}));
  // Of the five confirmed chest answers a single one sets a pending item.
  EXPECT_EQ(role.calls, std::vector<std::string>{"pending 37333"});
}

// The study checks tell the first failing requirement, or take the study's vitality and spirit and arm
// the study pointer.
TEST_F(InventoryFormTest, StudyChecksTellTheFirstFailureOrArmTheStudyPointer) {
  Tqo_Cursor cursor;
  ScopedGlobal<Tqo_Cursor> pointer(qo_Cursor, &cursor);
  // Meets all three sets of requirements at once, so a case spoils one or two values and sees
  // which check answers.
  const TStudyFacts ready{.learningPoints = 65300,
                          .vitality = 1000,
                          .maxVitality = 1000,
                          .spirit = 900,
                          .maxSpirit = 900,
                          .maxQi = 9000,
                          .readingLevel = 80,
                          .combatExperience = 20000000,
                          .artLevel = 150,
                          .artName = "art",
                          .basicSkills = {100, 100, 100, 100},
                          .schoolSkillLevel = 100,
                          .npcSchoolMember = true};
  struct Case {
    const char* name;
    int32_t which;  // 0 level-1 study, 1 advanced art, 2 NPC-school art
    void (*change)(TStudyFacts&);
    const char* notice;  // UTF-8; empty: passes
  };
  // Values sit next to their limits: 80 % of 1000 vitality is 800, so 799 fails, and full spirit
  // is 900, so 899 fails. Accepted oil lets the advanced art pass with 0 points. The case with a
  // low skill and low vitality shows that skills are checked first.
  const Case cases[] = {
      {"level 1 passes", 0, [](TStudyFacts&) {}, ""},
      {"level 1 needs 80 % of vitality", 0, [](TStudyFacts& f) { f.vitality = 799; }, "「精」必须800以上"},
      {"level 1 reading", 0, [](TStudyFacts& f) { f.readingLevel = 39; }, "读书识字必须40级以上"},
      {"level 1 experience", 0, [](TStudyFacts& f) { f.combatExperience = 4999999; },
       "实战经验必须500万以上"},
      {"level 1 state", 0,
       [](TStudyFacts& f) {
         f.activeState = true;
         f.stateText = "x ";
       },
       "x 不能修练"},
      {"level 1 blocked", 0, [](TStudyFacts& f) { f.studyBlocked = true; }, "目前状态无法修练"},
      {"advanced passes", 1, [](TStudyFacts&) {}, ""},
      {"advanced art missing", 1, [](TStudyFacts& f) { f.artLevel = -1; }, "art等级不足"},
      {"advanced points", 1, [](TStudyFacts& f) { f.learningPoints = 65199; }, "学点不足"},
      {"advanced points with oil", 1,
       [](TStudyFacts& f) {
         f.learningPoints = 0;
         f.oilAccepted = true;
       },
       ""},
      {"advanced qi", 1, [](TStudyFacts& f) { f.maxQi = 8887; }, "气最大值不够喔"},
      {"advanced spirit not full", 1, [](TStudyFacts& f) { f.spirit = 899; }, "神需要全满"},
      {"advanced dodging", 1, [](TStudyFacts& f) { f.basicSkills[3] = 99; }, "闪躲踪跃等级不足"},
      {"npc school member", 2, [](TStudyFacts& f) { f.npcSchoolMember = false; }, "你不是NPC门派终身制人员"},
      {"npc school art level", 2, [](TStudyFacts& f) { f.artLevel = 99; }, "art等级不足"},
      {"npc school skills before vitality", 2,
       [](TStudyFacts& f) {
         f.basicSkills[0] = 1;
         f.vitality = 1;
       },
       "基本内功等级不足"},
      {"npc school passes", 2, [](TStudyFacts&) {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Copied anew each time, so a spoiled value does not reach the next case.
    role.study = ready;
    c.change(role.study);
    role.calls.clear();
    hud.notices.clear();
    // Cleared so that a kind left by an earlier passing case cannot satisfy the check below.
    cursor.cursorKind = 0;
    const bool passed = c.which == 0   ? form.CheckStudyLevel(1)
                        : c.which == 1 ? form.CheckAdvancedArtStudy(1)
                                       : form.CheckNpcSchoolArtStudy(1);
    const std::string notice = c.notice;
    EXPECT_EQ(passed, notice.empty());
    if (notice.empty()) {
      EXPECT_TRUE(hud.notices.empty());
      // Each study arms its own pointer kind, which the next scene click depends on.
      EXPECT_EQ(cursor.cursorKind, c.which == 0 ? 47 : c.which == 1 ? 65 : 67);
      EXPECT_EQ(role.calls,
                std::vector<std::string>{c.which == 0 ? "vitality 200 spirit 180" : "vitality 0 spirit 0"});
    } else {
      ASSERT_EQ(hud.notices.size(), 1u);
      EXPECT_EQ(hud.notices[0].first, Utf8ToGb(c.notice));
      // A failed check must not cost vitality or spirit, so the character gets no call at all.
      EXPECT_TRUE(role.calls.empty());
    }
  }
}

}  // namespace

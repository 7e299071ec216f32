// The pet windows' item cell: what each kind does with a left and a right press, the empty mark and
// picture of the draggable kinds, the tooltip after the hover delay at the owner's origin, and the bag
// cell's listing rule.
#include "features/commerce/pet_item_image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/timers.h"
#include "services/item_services.h"
#include "support/null_item_services.h"
#include "support/scoped_global.h"
#include "ui/form.h"
#include "ui/window_manager.h"

namespace {

// A window that owns cells: it shows one entry for every cell whose column is below `filledColumns`.
class PetCellOwnerWindow : public Tqo_Form, public TPetCellOwner {
 public:
  // Without a border the window's client origin is its corner (100, 50), which the tooltip
  // positions are reckoned from.
  PetCellOwnerWindow() {
    SetBounds(100, 50, 300, 300);
    SetBorder(0);
  }
  // The item number carries the column, 54001 for column 0, so a check can tell which cell was
  // asked. The entry stays untouched when there is nothing to show.
  bool PetCellEntry(const Tfy_PetItemImage& cell, TPetCellEntry& entry) override {
    if (cell.column >= filledColumns) return false;
    entry = TPetCellEntry{static_cast<uint16_t>(54001 + cell.column), 9, 4, 77};
    return true;
  }
  void PetCellSelected(const Tfy_PetItemImage& cell) override {
    calls.push_back(Format("select %d", cell.column));
  }
  // The press is recorded in both cases; only the answer decides what the cell does next.
  bool PetCellRightPressed(const Tfy_PetItemImage& cell) override {
    calls.push_back(Format("right %d", cell.column));
    return answersRightPress;
  }
  int32_t filledColumns = 1;
  bool answersRightPress = true;
  std::vector<std::string> calls;
};

class PetCellTooltips : public TNullItemServices {
 public:
  void ShowItemTooltip(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t x, int32_t y,
                       int32_t price) override {
    shown.push_back(Format("%u %u %u at %d,%d price %d", item, secondValue, grade, x, y, price));
  }
  std::vector<std::string> shown;
};

class PetItemImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // FrameTick is shared by the whole program, so the tests start from a fixed value and put the
    // old one back.
    savedTick_ = FrameTick;
    FrameTick = 10000;
  }
  void TearDown() override { FrameTick = savedTick_; }
  // Column 0 lies at x = 10 and column 1 at x = 50. As the owner fills one column by default, the
  // first cell has an item and the second is empty.
  Tfy_PetItemImage* Cell(uint8_t kind, int32_t column = 0) {
    return new Tfy_PetItemImage(&owner, 10 + 40 * column, 20, column, 0, kind);
  }

  Tqo_MenuHandler manager;
  Tqo_Role role;
  PetCellTooltips tooltips;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<TItemServices> itemScope{ItemServices, &tooltips};
  // Declared last and so destroyed first, while the manager, the role and the global slots still
  // exist.
  PetCellOwnerWindow owner;

 private:
  uint32_t savedTick_ = 0;
};

TEST_F(PetItemImageTest, EachKindAnswersTheLeftPressItsOwnWay) {
  struct Case {
    uint8_t kind;
    int32_t column;
    std::vector<std::string> calls;
    bool drags;
  };
  const Case cases[] = {
      {0, 0, {"select 0"}, false},
      {1, 0, {}, false},
      {2, 0, {}, false},
      {3, 0, {}, true},
      {5, 0, {}, true},
      {7, 0, {}, true},
      {7, 1, {}, false},  // an empty cell cannot be dragged
  };
  for (const Case& c : cases) {
    Tfy_PetItemImage* cell = Cell(c.kind, c.column);
    owner.calls.clear();
    // Painting asks the owner for the entry and sets the empty mark, so it has to come before the
    // press for an empty cell to refuse the drag.
    cell->Paint();
    // Set by hand so that the end of the hover can be seen when a drag starts.
    cell->hovering = true;
    cell->MouseDown({}, 0, 0);
    EXPECT_EQ(owner.calls, c.calls) << int{c.kind};
    EXPECT_EQ(cell->dragging, c.drags) << int{c.kind} << " column " << c.column;
    if (c.drags) {
      EXPECT_FALSE(cell->hovering) << "a drag ends the hover";
      EXPECT_EQ(manager.dragSource, cell);
      // The manager is shared by all cases; a source left here would carry over to the next cell.
      manager.dragSource = nullptr;
    }
  }
}

TEST_F(PetItemImageTest, ARightPressEndsTheModalityUnlessTheOwnerIgnoresIt) {
  Tfy_PetItemImage* cell = Cell(2);
  for (const bool answers : {true, false}) {
    owner.answersRightPress = answers;
    owner.calls.clear();
    // Set again in each round, because an answered press ends it.
    manager.SetModal(true, &owner);
    cell->RightMouseDown({}, 0, 0);
    EXPECT_EQ(owner.calls, std::vector<std::string>{"right 0"});
    EXPECT_EQ(manager.modal, !answers);
  }
}

TEST_F(PetItemImageTest, DraggableKindsShowTheItemAsTheirPictureOrAreMarkedEmpty) {
  Tfy_PetItemImage* filled = Cell(4, 0);
  Tfy_PetItemImage* empty = Cell(4, 1);
  Tfy_PetItemImage* food = Cell(1, 1);
  // The food cell sits in the empty column too, so only its kind keeps it from being marked.
  for (Tfy_PetItemImage* cell : {filled, empty, food}) cell->Paint();
  EXPECT_FALSE(filled->empty);
  EXPECT_EQ(filled->Item(), 54001);
  EXPECT_TRUE(empty->empty);
  EXPECT_FALSE(food->empty) << "kinds 0..2 are never marked";
  // The item taken away: the cell is marked empty again.
  owner.filledColumns = 0;
  filled->Paint();
  EXPECT_TRUE(filled->empty);
}

TEST_F(PetItemImageTest, TheTooltipComesOnceTheHoverHasLastedMoreThan400Ms) {
  Tfy_PetItemImage* cell = Cell(1, 0);
  cell->MouseEnter();
  // Exactly 400 is still too early; the tooltip needs 401.
  FrameTick += 400;
  cell->Paint();
  EXPECT_TRUE(tooltips.shown.empty());
  FrameTick += 1;
  cell->Paint();
  // The owner's origin (100, 50) plus the cell's place (10, 20); the entry's price and grade.
  EXPECT_EQ(tooltips.shown, std::vector<std::string>{"54001 9 4 at 110,70 price 77"});
  EXPECT_FALSE(cell->hovering);
  cell->Paint();
  EXPECT_EQ(tooltips.shown.size(), 1u) << "once per hover";
  // A second enter while hovering keeps the first start.
  cell->MouseEnter();
  // 300 + 101 = 401 since the first enter. Had the second enter restarted the wait, only 101 would
  // have passed and no tooltip would come.
  FrameTick += 300;
  cell->MouseEnter();
  FrameTick += 101;
  cell->Paint();
  EXPECT_EQ(tooltips.shown.size(), 2u);
  // Leaving ends the hover.
  cell->MouseEnter();
  cell->MouseLeave();
  FrameTick += 1000;
  cell->Paint();
  EXPECT_EQ(tooltips.shown.size(), 2u);
}

TEST_F(PetItemImageTest, BagCellsShowOnlyListableSlots) {
  // Bag 3, slot (first row 1 + cell row 0) x 5 + column 2 = 7.
  role.BagLength = {30, 30, 30, 30};
  Tfy_PetItemImage* cell = new Tfy_PetItemImage(&owner, 0, 0, 2, 0, 3);
  struct Case {
    const char* name;
    int32_t bag;
    BagSlot slot;
    bool shown;
  };
  // States up to 15 are shown and 16 is not. 0x82 is shown although it is 130, so its high bit
  // doesn't count towards that limit. Item 47037 is refused from bag 3 but shown from bag 2, so
  // that rule depends on the bag as well as on the item.
  const Case cases[] = {
      {"an item", 3, {40001, 3, 9, 1, 0, 0}, true},
      {"state 15", 3, {40001, 3, 9, 1, 15, 0}, true},
      {"state 16", 3, {40001, 3, 9, 1, 16, 0}, false},
      {"timed mark and state 2", 3, {40001, 3, 9, 1, 0x82, 0}, true},
      {"an escort job item in bag 3", 3, {47037, 0, 0, 1, 0, 0}, false},
      {"an escort job item in bag 2", 2, {47037, 0, 0, 1, 0, 0}, true},
      {"nothing", 3, {0, 0, 0, 0, 0, 0}, false},
      {"bag 5", 5, {40001, 3, 9, 1, 0, 0}, false},
  };
  for (const Case& c : cases) {
    // Only bags 1 to 4 exist in the role. For bag 5 nothing is stored, and the function itself has
    // to refuse the number.
    if (c.bag >= 1 && c.bag <= 4) role.BagAt(c.bag)[7] = c.slot;
    TPetCellEntry entry;
    EXPECT_EQ(PetBagCellEntry(c.bag, 1, *cell, entry), c.shown) << c.name;
    if (c.shown) {
      EXPECT_EQ(entry.item, c.slot.item) << c.name;
      EXPECT_EQ(entry.secondValue, c.slot.valueWord) << c.name;
      EXPECT_EQ(entry.grade, c.slot.uses) << c.name;
      // Bag items have no price to show, which the entry marks with -1.
      EXPECT_EQ(entry.price, -1) << c.name;
    }
    // Emptied again so that no case finds the item of an earlier one.
    if (c.bag >= 1 && c.bag <= 4) role.BagAt(c.bag)[7] = {};
  }
}

}  // namespace

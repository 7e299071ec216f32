// The pet shop: the list filled from the item table, the kind byte each chosen icon buys, buying without a
// choice, scrolling past the last row, empty cells, the reset at every opening, the mark stack, and the
// special functions' opening.
#include "features/companions/pet_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "items/item_table.h"
#include "media/resource_root.h"
#include "services/special_services.h"
#include "shell/feature_special_functions.h"
#include "support/catalogue_test.h"
#include "support/item_file_writer.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/scroll_bars.h"
#include "ui/window_manager.h"

namespace {

// Runs the pet shop on a scratch item file, from the filled list through cell clicks to the
// purchase bytes. SetUp writes one item per kind on sale, loads the item table and sets the role's
// money; the list and the prices shown come from those records. Opening goes through the global
// fy_PetStoreForm, whose cells choose an entry by visible position plus the scrolled rows. A
// purchase ends modality at once, but the window is hidden only when the manager's queues are
// flushed.
class PetStoreTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    ResourceRoot = dir.Path();
    std::vector<ItemDefinition> kinds;
    for (const uint16_t kind : Tfy_PetStoreForm::kKindsOnSale) {
      ItemDefinition pet = MakeItemDefinition(kind, "pet");
      // Uses and price both derive from the kind, so every entry can be recognised by its values:
      // 52017 gets 17 uses and a price of 17000.
      pet.MaxUses = static_cast<uint8_t>(kind - 52000);
      pet.Price = (kind - 52000) * 1000;
      kinds.push_back(pet);
    }
    // The leading record is written raw and only the kinds go through ScrambledItemRecords.
    // ResourceRoot must already point at the scratch directory, because LoadItemTable reads the
    // file from there.
    dir.Write("dat/item3.dat", RawItemRecord(MakeItemDefinition(1, "zero")) + ScrambledItemRecords(kinds));
    ASSERT_EQ(LoadItemTable(), "");
    role.Money = 123456;
  }
  void TearDown() override {
    // Queued window work runs before FreePetStore, while the form is still there.
    manager.FlushQueues();
    FreePetStore();
    ClearItemTable();
    ResourceRoot = keptRoot_;
    CatalogueTest::TearDown();
  }
  Tfy_PetStoreForm& Open() {
    OpenPetStore();
    EXPECT_NE(fy_PetStoreForm, nullptr);
    return *fy_PetStoreForm;
  }
  // A left press on shop cell n (row n / 5, column n % 5 of the visible grid).
  static void ClickCell(Tfy_PetStoreForm& form, int32_t n) {
    form.cells[static_cast<size_t>(n)]->MouseDown({}, 0, 0);
  }
  // The item each visible cell shows, 0 for none.
  static std::vector<uint16_t> Shown(Tfy_PetStoreForm& form) {
    std::vector<uint16_t> items;
    for (Tfy_PetItemImage* cell : form.cells) {
      TPetCellEntry entry;
      // PetCellEntry returns false for a cell with no entry behind it, which becomes 0 here.
      items.push_back(form.PetCellEntry(*cell, entry) ? entry.item : 0);
    }
    return items;
  }

  ScratchDir dir;
  TickerNotices notices;
  Tqo_MenuHandler manager;
  Tqo_Role role;
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_MsgSender> senderSlot{qo_MsgSender, &sender_};
  ScopedGlobal<Tqo_Role> roleSlot{qo_Role, &role};
  // Initialised when the fixture is constructed, before SetUp redirects ResourceRoot, so it holds
  // the value to restore.
  std::string keptRoot_ = ResourceRoot;
};

TEST_F(PetStoreTest, OpeningFillsTheFourteenKindsWithUsesAndPriceAndIsModal) {
  Tfy_PetStoreForm& form = Open();
  EXPECT_TRUE(manager.IsRegistered(&form));
  EXPECT_TRUE(form.visible);
  EXPECT_EQ(manager.modalWindow, &form);
  ASSERT_NE(fy_PetStore, nullptr);
  ASSERT_EQ(fy_PetStore->count, 14);
  // Index 11 is the twelfth entry. Its grade is the item's uses byte and its price is the item's
  // price.
  const ShopEntry& twelfth = fy_PetStore->entries[11];
  EXPECT_EQ(twelfth.item, 52017);
  EXPECT_EQ(twelfth.secondValue, 0);
  EXPECT_EQ(twelfth.grade, 17);
  EXPECT_EQ(twelfth.price, 17000);
  // Four of the six rows are visible, which leaves 0 to 2 as the range of the first row.
  EXPECT_EQ(form.shopRows, 6);
  EXPECT_EQ(form.moneyLabel->caption, "123456");
  EXPECT_EQ(form.priceLabel->caption, "");
}

TEST_F(PetStoreTest, EachIconBuysItsKindByteAndTheWindowCloses) {
  for (size_t n = 0; n < Tfy_PetStoreForm::kKindsOnSale.size(); ++n) {
    const uint16_t kind = Tfy_PetStoreForm::kKindsOnSale[n];
    Tfy_PetStoreForm& form = Open();
    // All fourteen kinds fit in the twenty visible cells, so the loop index is the cell index
    // without scrolling. The selection counts from 1, since 0 stands for no choice.
    ClickCell(form, static_cast<int32_t>(n));
    EXPECT_EQ(form.selection, n + 1) << kind;
    EXPECT_EQ(form.figure, Tqo_Role::PetItemFigure(kind)) << kind;
    EXPECT_EQ(form.priceLabel->caption, Format("%d", (kind - 52000) * 1000)) << kind;
    form.BuyClick();
    // The builder maps the 1-based choice to the kind byte once: the twelfth icon (52017) sends 17.
    EXPECT_EQ(SentHex(), Format("97 07 01 %02X", kind - 52000)) << kind;
    EXPECT_EQ(manager.modalWindow, nullptr) << kind;
    manager.FlushQueues();
    EXPECT_FALSE(form.visible) << kind;
  }
}

TEST_F(PetStoreTest, BuyingWithoutAChoiceOnlyCloses) {
  Tfy_PetStoreForm& form = Open();
  form.buyButton->MouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "");
  manager.FlushQueues();
  EXPECT_FALSE(form.visible);
  // A choice cleared first is no choice either.
  Open();
  ClickCell(form, 2);
  form.clearButton->MouseDown({}, 0, 0);
  EXPECT_EQ(form.selection, 0);
  EXPECT_EQ(form.figure, 0);
  EXPECT_EQ(form.priceLabel->caption, "");
  EXPECT_TRUE(form.visible) << "clearing keeps the window";
  form.BuyClick();
  EXPECT_EQ(SentHex(), "");
}

TEST_F(PetStoreTest, TheGridScrollsTwoRowsAndShowsTheLastKindsAtTheTop) {
  Tfy_PetStoreForm& form = Open();
  form.downArrow->MouseDown({}, 0, 0);
  EXPECT_EQ(form.firstRow, 1);
  form.ScrollDown();
  // One arrow press and two calls ask for row 3, and the first row stops at 2.
  form.ScrollDown();
  EXPECT_EQ(form.firstRow, 2);
  EXPECT_EQ(form.thumb->top, Tfy_PetStoreForm::kThumbBottom);
  const std::vector<uint16_t> shown = Shown(form);
  // With two rows of five scrolled away, the first cell shows entry 10. Entries 10 to 13 fill four
  // cells, and the fifth and all later ones are empty.
  EXPECT_EQ(std::vector<uint16_t>(shown.begin(), shown.begin() + 5),
            (std::vector<uint16_t>{52015, 52017, 52018, 52019, 0}));
  EXPECT_EQ(std::vector<uint16_t>(shown.begin() + 5, shown.end()), std::vector<uint16_t>(15, 0));
  // The scrolled cell chooses the entry it shows.
  ClickCell(form, 1);
  // First row 2 times 5 columns, plus cell 1, plus 1 for counting from 1, gives 12.
  EXPECT_EQ(form.selection, 12);
  form.PaintAndHitTest(manager);
  form.ScrollUp();
  EXPECT_EQ(form.firstRow, 1);
  EXPECT_EQ(form.thumb->top, 205);
  // The dragged thumb gives the row back, never below 0 nor past the last.
  form.thumb->top = Tfy_PetStoreForm::kThumbTop + 60;
  form.ThumbMoved();
  EXPECT_EQ(form.firstRow, 1);
  form.thumb->top = Tfy_PetStoreForm::kThumbBottom;
  form.ThumbMoved();
  EXPECT_EQ(form.firstRow, 2);
  form.upArrow->MouseDown({}, 0, 0);
  form.ScrollUp();
  form.ScrollUp();
  EXPECT_EQ(form.firstRow, 0);
  EXPECT_EQ(form.thumb->top, Tfy_PetStoreForm::kThumbTop);
}

TEST_F(PetStoreTest, AnEmptyCellChangesNothingAndReopeningResets) {
  Tfy_PetStoreForm& form = Open();
  ClickCell(form, 3);
  // Cell 14 is the fifteenth and only fourteen entries exist, so the choice of cell 3 (selection
  // 4, price 4000) must survive the click.
  ClickCell(form, 14);
  EXPECT_EQ(form.selection, 4);
  EXPECT_EQ(form.priceLabel->caption, "4000");
  form.ScrollDown();
  role.Money = 7;
  // The checks below still use the reference from the first opening, so they also rely on the same
  // window object being opened again.
  Open();
  EXPECT_EQ(form.selection, 0);
  EXPECT_EQ(form.figure, 0);
  EXPECT_EQ(form.firstRow, 0);
  EXPECT_EQ(form.priceLabel->caption, "");
  EXPECT_EQ(form.moneyLabel->caption, "7");
  EXPECT_EQ(fy_PetStore->count, 14) << "the list is filled anew, not appended";
}

TEST_F(PetStoreTest, TheListHoldsAHundredAndPoppedMarksReleaseTheirSlots) {
  Tfy_PetStore store;
  // Items 1 to 105 are offered; the last five are dropped, which leaves item 100 at index 99.
  for (int32_t i = 0; i < 105; ++i) store.Add(static_cast<uint16_t>(i + 1), 0, 0, i);
  EXPECT_EQ(store.count, Tfy_PetStore::kMaxEntries);
  EXPECT_EQ(store.entries[99].item, 100);
  store.Clear();
  EXPECT_EQ(store.count, 0);
  // Clearing also wipes the entries themselves, not just the count.
  EXPECT_EQ(store.entries[0].item, 0);

  EXPECT_EQ(Tfy_PetStore::BagClassOfKind(42), 4);
  // The mark is bit 0x10 of the slot's state. Releasing it turns 0x13 into 0x03 and 0x92 into
  // 0x82, with the other bits kept.
  role.Bags[1][3].state = 0x13;
  role.Bags[1][5].state = 0x92;
  store.markBagClass = 1;
  store.marks = {3, 5};
  // The last mark goes first: slot 5 is released while slot 3 stays marked.
  store.PopMark();
  EXPECT_EQ(role.Bags[1][5].state, 0x82);
  EXPECT_EQ(role.Bags[1][3].state, 0x13);
  store.ResetMarks();
  EXPECT_EQ(role.Bags[1][3].state, 0x03);
  // No expectation follows this pop or the one for slot 5000; the test only needs both to return
  // without harm.
  store.PopMark();  // an empty stack
  store.marks = {5000};
  store.PopMark();  // a slot outside the bag
  store.marks = {3};
  role.Bags[1][3].state = 0x10;
  store.ClearMarkStack();
  EXPECT_TRUE(store.marks.empty());
  EXPECT_EQ(role.Bags[1][3].state, 0x10) << "clearing forgets the marks without releasing them";
}

TEST_F(PetStoreTest, APressOnAnIconThroughTheWindowManagerChoosesIt) {
  Tfy_PetStoreForm& form = Open();
  // The twelfth icon: column 1, row 2 of the grid at (45 + 40c, 133 + 40r) in the window at (130, 60).
  const int32_t x = 130 + 45 + 40 + 10;
  // The point is (225, 283), ten pixels inside the cell that starts at (215, 273). Row 2, column 1
  // is index 11 and so selection 12, which buys kind byte 17, sent as hex 11.
  const int32_t y = 60 + 133 + 80 + 10;
  manager.RefreshHitTest(x, y);
  ASSERT_TRUE(manager.PressWidgetUnderMouse({}, x, y));
  EXPECT_EQ(form.selection, 12);
  form.BuyClick();
  EXPECT_EQ(SentHex(), "97 07 01 11");
}

TEST_F(PetStoreTest, TheSpecialFunctionsOpenTheShop) {
  FeatureSpecialFunctions().OpenFeatureWindow(TFeatureWindow::PetStore, {});
  ASSERT_NE(fy_PetStoreForm, nullptr);
  EXPECT_TRUE(fy_PetStoreForm->visible);
  EXPECT_EQ(manager.modalWindow, fy_PetStoreForm);
}

}  // namespace

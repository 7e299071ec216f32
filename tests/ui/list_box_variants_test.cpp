// The list-box variants: the mail list's rows, marks and row message; the recipe list's pages, item
// descriptions and selected recipe; the catalogues' placement work; the stock lists; the action menu.
#include "ui/list_box_variants.h"

#include <gtest/gtest.h>

#include "services/commerce_services.h"
#include "services/housing_services.h"
#include "services/item_services.h"
#include "services/shell_services.h"
#include "support/null_commerce_services.h"
#include "support/null_housing_services.h"
#include "support/null_item_services.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "support/widget_fixture.h"
#include "ui/interface_pictures.h"

namespace {

using Log = std::vector<std::string>;
using Points = std::vector<std::pair<int32_t, int32_t>>;

struct FakeShell : TNullShellServices {
  Log* log;
  void SendMailRowPick(uint8_t row) override { log->push_back("send 58 row " + std::to_string(row)); }
  void SendZoneItemCmd(uint8_t subCode, int32_t value, const std::string& text) override {
    log->push_back("send 147/" + std::to_string(subCode) + " " + std::to_string(value) + " byte " +
                   std::to_string(text.size() == 1 ? text[0] : -1));
  }
};

struct FakeItems : TNullItemServices {
  Log* log;
  void ShowItemTooltip(uint16_t item, uint16_t second, uint8_t grade, int32_t x, int32_t y,
                       int32_t price) override {
    log->push_back("tooltip " + std::to_string(item) + "/" + std::to_string(second) + "/" +
                   std::to_string(grade) + " at " + std::to_string(x) + "," + std::to_string(y) + " price " +
                   std::to_string(price));
  }
  void HideItemTooltip() override { log->push_back("tooltip hidden"); }
};

struct FakeCommerce : TNullCommerceServices {
  Log* log;
  int32_t page = 0;
  int32_t selectedIndex = -1;
  Tqo_GrBasic* bank = nullptr;
  int32_t CompositionPage() override { return page; }
  uint16_t RecipeItemId(int32_t index) override { return static_cast<uint16_t>(1000 + index); }
  uint8_t RecipeGrade(int32_t index) override { return static_cast<uint8_t>(index % 7); }
  int32_t SelectedRecipeIndex() override { return selectedIndex; }
  void SetSelectedRecipe(uint16_t id, int32_t index) override {
    selectedIndex = index;
    log->push_back("selected recipe " + std::to_string(id) + " index " + std::to_string(index));
  }
  void ShowRecipe(uint16_t id) override { log->push_back("show recipe " + std::to_string(id)); }
  Tqo_GrBasic* CreateBankItemWindow() override { return bank; }
};

struct FakeHousing : TNullHousingServices {
  Log* log;
  int32_t page = 0;
  uint8_t mode = 0;
  bool drawerOpen = false;
  Tqo_GrBasic* menu = nullptr;
  int32_t CataloguePage(TArrangementWindow) override { return page; }
  int32_t StorePage(TArrangementWindow) override { return page; }
  uint8_t PlacementMode(TArrangementWindow) override { return mode; }
  void SetPlacementMode(TArrangementWindow, uint8_t m) override {
    mode = m;
    log->push_back("mode " + std::to_string(m));
  }
  void PickCatalogueEntry(TArrangementWindow w, int32_t entry) override {
    log->push_back(std::string(w == TArrangementWindow::House ? "house" : "hq") + " pick " +
                   std::to_string(entry));
  }
  bool HeadquartersDrawerOpen() override { return drawerOpen; }
  Tqo_GrBasic* TakeBoxSelectMenu() override {
    log->push_back("menu taken");
    return std::exchange(menu, nullptr);
  }
};

class ListVariantTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    shell_.log = items_.log = commerce_.log = housing_.log = &log_;
    window_.SetBounds(100, 50, 400, 400);
    window_.SetVisible(true);
  }
  template <typename T>
  T* MakeList(int32_t items, const std::string& text = "DDDD") {
    auto* list = new T(&window_);
    list->SetBounds(10, 20, 100, 200);
    list->SetAutoSize(false);
    for (int32_t i = 0; i < items; ++i) list->AddItem(text);
    list->SetVisible(true);
    list->onSelect = [this](TObject*, int32_t row) { log_.push_back("selection " + std::to_string(row)); };
    return list;
  }
  void Frame(Tqo_GrBasic* list) {
    ClearBack();
    list->PaintAndHitTest(manager_);
  }

  Tqo_Form window_;
  Log log_;
  FakeShell shell_;
  FakeItems items_;
  FakeCommerce commerce_;
  FakeHousing housing_;
  ScopedGlobal<TShellServices> shellSlot_{ShellServices, &shell_};
  ScopedGlobal<TItemServices> itemsSlot_{ItemServices, &items_};
  ScopedGlobal<TCommerceServices> commerceSlot_{CommerceServices, &commerce_};
  ScopedGlobal<THousingServices> housingSlot_{HousingServices, &housing_};
};

TEST_F(ListVariantTest, MailListPressesPickRowsOrToggleMarks) {
  auto* list = new TLir_ListBox(&window_);
  list->SetBounds(10, 20, 100, 100);
  for (int i = 0; i < 10; ++i) {
    list->AddItem("DDDDDD");  // text right edge at 20 + 48 from the list's left
    list->marks.push_back("0");
  }
  list->firstVisible = 5;
  list->visibleRows = 4;
  // Rows at client origin (100, 50) + (10, 20) + 10: the top row spans screen y 80..95.
  list->MouseDown(0, 135, 80);   // between +20 and +40: nothing
  list->MouseDown(0, 110, 95);   // the mark column of the second row
  list->MouseDown(0, 177, 80);   // the text of the top row
  list->MouseDown(0, 178, 80);   // past the text
  list->MouseDown(0, 150, 140);  // below the visible rows
  EXPECT_EQ(log_, (Log{"send 58 row 5"}));
  EXPECT_EQ(list->selected, 5);
  EXPECT_EQ(list->marks[6], "1");
  list->MouseDown(0, 129, 95);
  EXPECT_EQ(list->marks[6], "0");

  // Rows beyond what a byte can name send nothing; a row without a mark is ticked all the same.
  list->texts.resize(300, "DDDDDD");
  list->firstVisible = 290;
  list->MouseDown(0, 150, 80);
  EXPECT_EQ(list->selected, 6);
  list->MouseDown(0, 111, 80);
  EXPECT_EQ(list->selected, 290);
  EXPECT_EQ(list->marks[290], "1");
  EXPECT_EQ(log_.size(), 1u);
}

TEST_F(ListVariantTest, MailListDrawsAtItsWindowsOwnPosition) {
  window_.SetBorder(4);
  auto* list = new TLir_ListBox(&window_);
  list->SetBounds(10, 20, 100, 100);
  for (int i = 0; i < 4; ++i) list->AddItem("D");
  list->visibleRows = 3;
  list->selected = 1;
  list->SetVisible(true);
  MouseAt(111, 71);
  Frame(list);
  // (100, 50) + (10, 20) + (20, 10), not the client origin (104, 54).
  EXPECT_EQ(PointsOf(0xF800, 100, 50, 200, 200), (Points{{130, 80}, {130, 110}}));
  EXPECT_EQ(PointsOf(0xFFE0, 100, 50, 200, 200), (Points{{130, 95}}));
  EXPECT_EQ(manager_.Hover(), list);
}

TEST_F(ListVariantTest, RecipeListShowsThePagesRecipesAndTheirDescriptions) {
  auto* list = MakeList<TLir_ListBox3>(30);
  commerce_.page = 1;
  // Rows of page 1 show items 14..27; row 0's press rectangle spans x 120..162 (10 to 26 + 32).
  list->MouseDown(0, 161, 80);
  EXPECT_EQ(list->selected, 0);
  for (int frame = 0; frame < 3; ++frame) Frame(list);
  EXPECT_EQ(log_, (Log{"selection 0", "tooltip hidden", "selected recipe 1014 index 14", "show recipe 1014",
                       "tooltip hidden", "tooltip hidden"}));
  EXPECT_EQ(PointsOf(0xFFE0, 100, 50, 200, 300), (Points{{120, 80}, {128, 80}, {136, 80}, {144, 80}}));
  EXPECT_EQ(PointsOf(0xF800, 100, 50, 200, 300).size(), 13u * 4u) << "the other rows of the page";

  // Hovering row 2 (its row rectangle ends at the text) opens the description once.
  log_.clear();
  MouseAt(151, 111);
  Frame(list);
  Frame(list);
  EXPECT_EQ(log_, (Log{"tooltip 1016/0/2 at 25,25 price -1"}));
  EXPECT_EQ(list->hoveredItem, 16);
  EXPECT_EQ(Pixel(120, 110), 0x07E0);
  // A press that hits no row selects the hovered one.
  list->MouseDown(0, 300, 300);
  EXPECT_EQ(list->selected, 2);
  list->SetBounds(10, 20, 100, 200);
  EXPECT_EQ(list->hoveredItem, -1);

  // Pages past the items (or before the first) show nothing and select nothing.
  commerce_.page = 5;
  Frame(list);
  EXPECT_TRUE(PointsOf(0xF800, 100, 50, 200, 300).empty());
  commerce_.page = -1;
  Frame(list);
  EXPECT_TRUE(PointsOf(0xF800, 100, 50, 200, 300).empty());
}

TEST_F(ListVariantTest, RecipeListStopsAtTheEndOfTheWindowsRecipeArrays) {
  auto* list = MakeList<TLir_ListBox3>(260);
  commerce_.page = 18;  // items 252..265: only 252..255 exist in the window's arrays
  Frame(list);
  EXPECT_EQ(PointsOf(0xF800, 100, 50, 200, 300).size(), 4u * 4u);
  list->selected = 5;
  Frame(list);
  EXPECT_EQ(commerce_.selectedIndex, -1);
}

TEST_F(ListVariantTest, MaterialListDrawsEveryItemInWhiteAndPressesAsTheBaseList) {
  auto* list = MakeList<TLir_ListBox4>(3, "D");
  list->selected = 1;
  Frame(list);
  EXPECT_EQ(PointsOf(0xFFFF, 100, 50, 200, 300), (Points{{120, 80}, {120, 95}, {120, 110}}));
  list->MouseDown(0, 130, 110);  // the base list's row 2: x from 130, y from 110
  EXPECT_EQ(list->selected, 2);
}

TEST_F(ListVariantTest, CataloguesPickTheSelectedEntryWhileNotPlacing) {
  auto* list = MakeList<TLir_ListBox5>(25);
  housing_.page = 2;  // items 20..24
  housing_.mode = 3;
  list->MouseDown(0, 140, 95);  // row 1's press rectangle: x 110..(130 + 32)
  EXPECT_EQ(log_, (Log{"mode 0", "selection 1"}));
  log_.clear();
  Frame(list);
  housing_.mode = 2;
  Frame(list);
  EXPECT_EQ(log_, (Log{"hq pick 21"}));
  EXPECT_EQ(PointsOf(0xFFE0, 100, 50, 200, 300), (Points{{110, 95}, {118, 95}, {126, 95}, {134, 95}}));

  // The house catalogue shows entries from 22 on empty and never picks them.
  auto* house = MakeList<TZEB_ListBox5>(25);
  housing_.mode = 0;
  log_.clear();
  house->selected = 1;
  Frame(house);
  house->selected = 3;
  Frame(house);
  EXPECT_EQ(log_, (Log{"house pick 21"}));
  EXPECT_TRUE(PointsOf(0xFFE0, 100, 50, 200, 300).empty());
}

TEST_F(ListVariantTest, StockListsAreDisplayOnly) {
  auto* list = MakeList<TLir_ListBox6>(12, "D");
  housing_.page = 1;
  MouseAt(110, 80);
  Frame(list);
  EXPECT_EQ(PointsOf(0xFFFF, 100, 50, 200, 300), (Points{{110, 95}}));
  EXPECT_EQ(Pixel(110, 80), 0x07E0) << "the hovered row";
  EXPECT_EQ(manager_.Hover(), nullptr);
  auto* house = MakeList<TZEB_ListBox6>(3, "D");
  Frame(house);
  EXPECT_EQ(manager_.Hover(), nullptr);
}

TEST_F(ListVariantTest, ActionMenuRowsOpenTheBankOrSendAndEveryPressClosesTheMenu) {
  Tqo_Form menu;
  Tqo_Form bank;
  auto* empty = MakeList<TLir_ListBox7>(0);
  housing_.menu = &menu;
  empty->MouseDown(0, 110, 80);
  EXPECT_EQ(log_, (Log{"selection -1", "menu taken"}));
  EXPECT_EQ(manager_.freeQueue, (std::vector<Tqo_GrBasic*>{&menu}));

  log_.clear();
  auto* list = MakeList<TLir_ListBox7>(3);
  housing_.drawerOpen = true;
  list->MouseDown(0, 161, 95);
  commerce_.bank = &bank;
  list->MouseDown(0, 110, 80);
  EXPECT_EQ(log_, (Log{"send 147/10 0 byte 1", "selection 1", "menu taken", "selection 0", "menu taken"}));
  EXPECT_TRUE(bank.visible);
  EXPECT_TRUE(manager_.IsRegistered(&bank));
  manager_.RemoveWindow(&bank);
  manager_.freeQueue.clear();
}

}  // namespace

TEST_F(ListVariantTest, PictureCellShowsItsInterfacePictureOpaque) {
  const PixelRows picture = Art({"ab.", ".ba"}, {{'a', 0x1234}, {'b', 0x4321}});
  UsePictures({{"mailpic", PictureEntry(picture)}});
  auto* image = new TLir_Image(&window_);
  image->SetBounds(7, 9, 3, 2);
  image->pictureId = FindInterfacePictureId("mailpic");
  image->SetVisible(true);
  ClearBack(0x0F0F);
  image->PaintAndHitTest(manager_);
  // Opaque: the picture's 0 pixels replace the background too.
  EXPECT_TRUE(RegionIs(100 + 7, 50 + 9, picture, "lir_image"));
  image->pictureId = -1;
  ClearBack(0x0F0F);
  image->PaintAndHitTest(manager_);
  EXPECT_TRUE(RegionIs(100 + 7, 50 + 9, Filled(3, 2, 0x0F0F), "lir_image_none"));
}

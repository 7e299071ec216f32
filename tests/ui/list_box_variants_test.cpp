// The list-box variants: the mail list's rows, marks and row message; the recipe list's pages, item
// descriptions and selected recipe; the read-mail picture.
#include "ui/list_box_variants.h"

#include <gtest/gtest.h>

#include "support/list_variant_fixture.h"
#include "ui/interface_pictures.h"

namespace {

using namespace list_variant_fixture;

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

// The item picture store and the item table view: names from definitions, icon ring with and without
// the sheet, dragged icon, 120 × 120 pictures, keyed parts, map images with their copies, hit tests and
// shadows.
#include <gtest/gtest.h>

#include <memory>

#include "media/display_pixels.h"
#include "media/item_picture_store.h"
#include "media/item_table_view.h"
#include "media/resource_root.h"
#include "platform/display_surfaces.h"
#include "platform/exceptions.h"
#include "platform/machine_facts.h"
#include "support/jpeg_writer.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/pictures.h"
#include "support/surface_pictures.h"
#include "support/test_dirs.h"

namespace {

// A 36 × 36 icon of one colour whose top-left pixel is 0.
std::string Icon(uint16_t colour) {
  // The 0 pixel is the one keyed drawing leaves out, so the corner shows whether an icon was drawn
  // keyed or opaque.
  std::vector<uint16_t> pixels(36 * 36, colour);
  pixels[0] = 0;
  return MakePlainPicture16Entry(36, 36, pixels);
}

// A 36 × 36 map image: pixel (x, y) is y × 36 + x + 1, with (1, 0) and (0, 1) set to 0.
uint16_t ImagePixel(int32_t x, int32_t y) {
  // The + 1 keeps (0, 0) from being 0, and the largest value is 35 * 36 + 35 + 1 = 1296. The two
  // chosen pixels are therefore the transparent ones, and any other value names its own position.
  return (x == 1 && y == 0) || (x == 0 && y == 1) ? 0 : static_cast<uint16_t>(y * 36 + x + 1);
}
std::string Image() {
  std::vector<uint16_t> pixels;
  for (int32_t y = 0; y < 36; ++y) {
    for (int32_t x = 0; x < 36; ++x) pixels.push_back(ImagePixel(x, y));
  }
  return MakePlainPicture16Entry(36, 36, pixels);
}

// A single flat level, so that lossy coding still gives exact pixels to compare: 255 decodes to
// 0xFFFF and 0 to 0.
std::string Jpeg(uint8_t level) {
  auto bytes = EncodeJpeg(std::vector<uint8_t>(120 * 120 * 3, level), 120, 120, 3);
  return std::string(bytes.begin(), bytes.end());
}

// Gives each test a small display, a scratch archive directory and a table view over its own map
// and records. Tests write their definitions, archives and slot counts first and then call Store.
class ItemPictureStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedRoot_ = ResourceRoot;
    // A copy, since the tests change the machine facts in place through Machine().
    savedMachine_ = Machine();
    ResourceRoot = dir_.Path();
    Machine().rgb555Display = false;
    Machine().freeVideoMemoryKb = 65536;
    display_.Initialize(80, 60);
    // 9 is the background value throughout: a pixel that still reads 9 was not drawn on.
    display_.Surface().Fill(9);
    display_.Primary().Fill(9);
    // The surface is made from the display's DirectDraw object, so the display has to be
    // initialised first.
    MakeDragIconSurface(display_.DDraw());
    // Items without a definition lead to record 0, whose picture number is 0 and whose image name
    // is empty.
    idMap_.assign(kItemIdMapEntries, 0);
    records_.assign(20 * kItemDefinitionBytes, 0);
    ItemTableView = TItemTableView{idMap_.data(), records_.data(), 20, 19};
    for (int32_t y = 0; y < 60; ++y) {
      for (int32_t x = 0; x < 80; ++x) FrameCanvas->Row(y)[x] = 9;
    }
    // An empty main archive, so that a store can be opened by tests that need no pictures. Writing
    // "items" again replaces it.
    Archive("items", {});
  }
  void TearDown() override {
    // The store keeps working with display_, so it goes first. The table view is cleared as well,
    // because it points into vectors that die with the fixture.
    store_.reset();
    FreeDragIconSurface();
    ItemTableView = TItemTableView{};
    ResourceRoot = savedRoot_;
    Machine() = savedMachine_;
    IsRgb555Display = 0;
    IconSlotCount = 100;
    ImageSlotCount = 40;
    MainWindowPlacement = TMainWindowPlacement{};
  }

  void Archive(const std::string& name, std::vector<MrgFixtureEntry> entries) {
    dir_.Write("pic/" + name + ".mrg", MakeMrgArchive(std::move(entries)));
  }
  // Item `item` gets definition record `record` with the picture number and image name.
  void Define(uint16_t item, int32_t record, uint16_t pictureNumber, const std::string& imageName = "") {
    idMap_[item] = static_cast<uint16_t>(record);
    uint8_t* r = records_.data() + record * kItemDefinitionBytes;
    // The picture number is stored low byte first: 12345 is 0x3039, kept as 0x39, 0x30.
    r[184] = static_cast<uint8_t>(pictureNumber);
    r[185] = static_cast<uint8_t>(pictureNumber >> 8);
    // Names are a length byte followed by the characters. The image name has room for nine, since
    // the next field starts at 460.
    r[450] = static_cast<uint8_t>(imageName.size());
    std::copy(imageName.begin(), imageName.end(), r + 451);
  }
  Tqo_DXSurItemDB& Store(bool sheet) {
    // The old store is destroyed before the new one is built, so a reference from an earlier call
    // is no longer valid.
    store_.reset();
    store_ = std::make_unique<Tqo_DXSurItemDB>(sheet, display_);
    store_->OpenArchives(ResourceRoot + "pic\\items.mrg");
    return *store_;
  }
  uint16_t Back(int32_t x, int32_t y) { return display_.Surface().Row(y)[x]; }

  ScratchDir dir_;
  std::string savedRoot_;
  MachineFacts savedMachine_;
  TDXDraw display_;
  std::vector<uint16_t> idMap_;
  std::vector<uint8_t> records_;
  std::unique_ptr<Tqo_DXSurItemDB> store_;
};

TEST(ItemTableView, ReadsTheFieldsOfDefinitionRecords) {
  std::vector<uint16_t> map(kItemIdMapEntries, 0);
  std::vector<uint8_t> records(3 * kItemDefinitionBytes, 0);
  uint8_t* r = records.data() + 2 * kItemDefinitionBytes;
  r[130] = 0x34, r[131] = 0x12;
  r[184] = 0x39, r[185] = 0x30;
  r[186] = 4, std::copy_n("F001", 4, r + 187);
  // The eleven characters run on into 460 and 461. The next line writes the following field over
  // them, so the two lines must stay in this order.
  r[450] = 200, std::copy_n("abcdefghijk", 11, r + 451);  // damaged length: the field's nine characters
  r[460] = 6, std::copy_n("M00102", 6, r + 461);
  map[7] = 2;
  map[8] = 30001;
  // Record 5 is beyond the three held here, yet looking it up does not raise as 30001 does; its
  // fields then read as 0 or empty.
  map[9] = 5;
  TItemTableView saved = ItemTableView;
  EXPECT_EQ(ItemRecordOfNumber(7), 0);  // no map yet
  ItemTableView = TItemTableView{map.data(), records.data(), 3, 2};
  EXPECT_EQ(ItemRecordOfNumber(7), 2);
  EXPECT_THROW(ItemRecordOfNumber(8), ERangeError);
  EXPECT_EQ(ItemIdOfRecord(2), 0x1234);
  EXPECT_EQ(ItemPictureNumber(2), 12345);
  EXPECT_EQ(ItemFemaleAppearanceCode(2), "F001");
  EXPECT_EQ(ItemImageName(2), "abcdefghi");
  EXPECT_EQ(ItemMaleAppearanceCode(2), "M00102");
  EXPECT_EQ(ItemPictureNumber(ItemRecordOfNumber(9)), 0);  // a record the view does not hold
  EXPECT_EQ(ItemImageName(-1), "");
  // The view must stop pointing at the local vectors before they are destroyed.
  ItemTableView = saved;
}

// Picture number 7 becomes the entry "bm00007", padded to five digits. Add archives rank by
// number, so add10 comes before add2, although it sorts ahead of it as text. Item 2 is in none of
// them and falls back to the main archive.
TEST_F(ItemPictureStoreTest, IconsComeFromTheLastAddArchiveFirst) {
  Define(1, 1, 7);
  Define(2, 2, 12345);
  Archive("items", {{"bm00007", Icon(0x1111)}, {"bm12345", Icon(0x5555)}});
  Archive("add", {{"bm00007", Icon(0x2222)}});
  Archive("add2", {{"bm00007", Icon(0x3333)}});
  Archive("add10", {{"bm00007", Icon(0x4444)}});
  Tqo_DXSurItemDB& store = Store(false);
  store.DrawItemIcon(0, 0, 1, true);
  store.DrawItemIcon(40, 0, 2, true);
  EXPECT_EQ(Back(1, 0), 0x4444);
  EXPECT_EQ(Back(41, 0), 0x5555);
}

TEST_F(ItemPictureStoreTest, FullRingReplacesTheSlotAfterTheOneFilledLast) {
  IconSlotCount = 2;
  ImageSlotCount = 2;
  Tqo_DXSurItemDB& store = Store(true);
  // Items 1 and 2 fill slots 0 and 1, the second 1 is a hit, then 3, 4 and 5 go to slots 0, 1 and
  // 0. The hit does not protect item 1: replacing the least recently used slot would leave 4 in
  // slot 0 and 5 in slot 1.
  for (uint16_t item : {1, 2, 1, 3, 4, 5}) store.DrawItemIcon(0, 0, item, true);
  EXPECT_EQ(store.IconSlotAt(0).item, 5);
  EXPECT_EQ(store.IconSlotAt(1).item, 4);
  // The ring index names the slot filled last, not the next one to be filled. Items without a
  // picture take up slots too.
  EXPECT_EQ(store.IconRing(), 0);
  for (uint16_t item : {1, 2, 3}) store.DrawItemImageCentred(0, 0, item);
  EXPECT_EQ(store.ImageSlotAt(0).item, 3);
  EXPECT_EQ(store.ImageRing(), 0);
}

TEST_F(ItemPictureStoreTest, IconsDrawFromTheSheetOrKeyedFromMemory) {
  struct Case {
    bool sheet, transparent, rgb555;
    uint16_t corner, colour;
  };
  Define(1, 1, 1);
  Archive("items", {{"bm00001", Icon(0xF800)}});
  // Only the sheet without transparency writes the 0 corner; from memory the icon is keyed
  // whatever is asked for. Pure red 0xF800 becomes 0x7C00 on a 5-5-5 display, where red sits one
  // bit lower.
  for (const Case& c : {Case{true, true, false, 9, 0xF800}, Case{true, false, false, 0, 0xF800},
                        Case{false, false, false, 9, 0xF800}, Case{true, true, true, 9, 0x7C00},
                        Case{false, true, true, 9, 0x7C00}}) {
    // Both flags have to agree and be set before the display and the store are set up again.
    Machine().rgb555Display = c.rgb555;
    IsRgb555Display = c.rgb555;
    display_.Initialize(80, 60);
    display_.Surface().Fill(9);
    Tqo_DXSurItemDB& store = Store(c.sheet);
    // At (50, 30) the icon would reach (85, 65) on an 80 × 60 surface, so the right and bottom
    // parts are cut off.
    store.DrawItemIcon(50, 30, 1, c.transparent);
    std::string name = std::string(c.sheet ? "sheet" : "memory") + (c.transparent ? " keyed" : " opaque") +
                       (c.rgb555 ? " 555" : "");
    EXPECT_EQ(Back(50, 30), c.corner) << name;
    EXPECT_EQ(Back(51, 30), c.colour) << name;
    EXPECT_EQ(Back(79, 59), c.colour) << name;  // clipped at the surface's edge
    EXPECT_EQ(Back(49, 30), 9) << name;
  }
}

TEST_F(ItemPictureStoreTest, MissingIconsDrawNothingEvenInAReusedSlot) {
  IconSlotCount = 1;
  Define(1, 1, 1);
  Define(2, 2, 2);
  // The second entry exists but gives a width of -1, so it is found and then cannot be used.
  Archive("items", {{"bm00001", Icon(0x1234)}, {"bm00002", MakePlainPicture16Entry(-1, 36, {})}});
  for (bool sheet : {true, false}) {
    display_.Surface().Fill(9);
    Tqo_DXSurItemDB& store = Store(sheet);
    store.DrawItemIcon(0, 0, 1, false);
    store.DrawItemIcon(40, 0, 2, false);   // broken entry, in the slot item 1 had
    store.DrawItemIcon(40, 20, 3, false);  // no entry at all
    EXPECT_EQ(Back(41, 1), 9) << sheet;
    EXPECT_EQ(Back(41, 21), 9) << sheet;
    store.DrawDragIcon(3);
    EXPECT_EQ(DragIconSurface->Row(1)[1], 0) << sheet;  // nothing of an earlier icon
  }
}

TEST_F(ItemPictureStoreTest, DraggedIconFollowsThePointerOnThePrimarySurface) {
  Define(1, 1, 1);
  Archive("items", {{"bm00001", Icon(0x1234)}});
  struct Case {
    bool sheet, border;
    int32_t x, y;  // where the icon's corner lands for the point (10, 5) with the window at (2, 1)
  };
  // The point is moved by the window's position, (10 + 2, 5 + 1) = (12, 6). With a border a
  // further 3 across and 25 down are added, giving (15, 31).
  for (const Case& c : {Case{true, false, 12, 6}, Case{false, true, 15, 31}}) {
    // Filled with 7 so that the 0 expected in the corner shows the icon being copied here with its
    // transparent pixels. They are left out only on the way to the screen.
    DragIconSurface->Fill(7);
    display_.Primary().Fill(9);
    MainWindowPlacement = TMainWindowPlacement{2, 1, c.border};
    Tqo_DXSurItemDB& store = Store(c.sheet);
    // Paints the icon into DragIconSurface; DrawDragIconOnScreen then takes what it finds there
    // and is given no item.
    store.DrawDragIcon(1);
    EXPECT_EQ(DragIconSurface->Row(0)[0], 0);
    EXPECT_EQ(DragIconSurface->Row(0)[1], 0x1234);
    store.DrawDragIconOnScreen(10, 5);
    const TDirectDrawSurface& primary = display_.Primary();
    EXPECT_EQ(primary.Row(c.y)[c.x], 9) << c.border;  // the 0 pixel stays out
    EXPECT_EQ(primary.Row(c.y)[c.x + 1], 0x1234) << c.border;
    EXPECT_EQ(primary.Row(c.y)[c.x - 1], 9) << c.border;
  }
}

TEST_F(ItemPictureStoreTest, ItemPictureIsDecodedOnlyWhenTheItemChanges) {
  Define(1, 1, 3);
  Define(2, 2, 4);
  Archive("items", {{"jg00003", Jpeg(255)}});
  Archive("add", {{"jg00004", Jpeg(0)}});
  // The 80 × 60 display of the fixture is too small for a 120 × 120 picture.
  display_.Initialize(130, 130);
  display_.Surface().Fill(9);
  Tqo_DXSurItemDB& store = Store(false);
  store.DrawItemPicture(5, 5, 1);
  store.DrawItemPicture(6, 5, 1);
  EXPECT_EQ(store.PictureDecodes(), 1);
  EXPECT_EQ(Back(6, 5), 0xFFFF);
  EXPECT_EQ(Back(125, 124), 0xFFFF);
  // The second draw at x = 6 covers columns 6 to 125, so 126 is the first one untouched.
  EXPECT_EQ(Back(126, 124), 9);
  store.DrawItemPicture(5, 5, 2);
  EXPECT_EQ(store.PictureDecodes(), 2);
  EXPECT_EQ(Back(5, 5), 0);
  display_.Surface().Fill(9);
  store.DrawItemPicture(5, 5, 9);  // no picture: nothing drawn, not the last item's
  // The missing item still becomes the current one, so the picture of item 2 no longer counts as
  // its picture.
  EXPECT_EQ(store.CurrentPictureItem(), 9);
  EXPECT_EQ(Back(5, 5), 9);

  Tqo_PlainPic picture;
  // Starts at the wrong size to show that loading resizes the caller's picture.
  picture.SetSize(2, 2);
  store.LoadItemPicture(1, picture);
  EXPECT_EQ(picture.width, 120);
  EXPECT_EQ(picture.Row(119)[119], 0xFFFF);
  store.LoadItemPicture(9, picture);  // missing: left as it was
  EXPECT_EQ(picture.Row(0)[0], 0xFFFF);
}

TEST_F(ItemPictureStoreTest, KeyedPartLandsWithItsCornerAtThePoint) {
  display_.Initialize(4, 3);
  display_.Surface().Fill(9);
  Tqo_DXSurItemDB& store = Store(false);
  Tqo_PlainPic reel;
  FillPicture(reel, {{1, 2, 3}, {4, 0, 6}, {7, 8, 9}});
  // The rectangle is left, top, right, bottom, with the last two excluded: it holds 0, 6 and 8, 9.
  // The 0 is skipped, so (2, 1) keeps its background and 6 lands at (3, 1).
  store.DrawPicturePartKeyed(2, 1, reel, {1, 1, 3, 3});
  // Starting at x = -1, the 1 is cut off and the 2 lands at (0, 0).
  store.DrawPicturePartKeyed(-1, 0, reel, {0, 0, 2, 1});
  EXPECT_TRUE(SurfaceIs(display_.Surface(), {{2, 9, 9, 9}, {9, 9, 9, 6}, {9, 9, 8, 9}}, "keyed part"));
}

TEST_F(ItemPictureStoreTest, MapImagesAreHitTestedOnTheirOpaquePixels) {
  Define(1, 1, 0, "ground1");
  Archive("add5", {{"ground1", Image()}});
  Tqo_DXSurItemDB& store = Store(false);
  // The arguments are the tested point, then the image's corner, then the item. The result is
  // false on an opaque pixel and true elsewhere. The image is drawn in either case, which the
  // canvas checks below rely on.
  EXPECT_FALSE(store.DrawItemImageHitTest(12, 10, 10, 10, 1));  // on (2, 0)
  EXPECT_TRUE(store.DrawItemImageHitTest(11, 10, 10, 10, 1));   // on the 0 pixel (1, 0)
  EXPECT_TRUE(store.DrawItemImageHitTest(9, 10, 10, 10, 1));    // outside
  EXPECT_EQ(FrameCanvas->Row(10)[10], ImagePixel(0, 0));
  EXPECT_EQ(FrameCanvas->Row(10)[11], 9);  // keyed
  EXPECT_EQ(FrameCanvas->Row(45)[45], ImagePixel(35, 35));

  const ImageSlot& slot = store.ImageSlotAt(0);
  for (int32_t i = 0; i < 27; ++i) {
    for (int32_t j = 0; j < 27; ++j) {
      // The 27 × 27 copy leaves out every fourth column and row: j = 0, 1, 2, 3 take columns 0, 1,
      // 2, 4, and j = 26 takes 34.
      ASSERT_EQ(slot.small.Row(i)[j], ImagePixel(j + j / 3, i + i / 3)) << j << "," << i;
    }
  }
  EXPECT_FALSE(store.DrawSmallItemImageHitTest(26, 26, 0, 0, 1));
  EXPECT_TRUE(store.DrawSmallItemImageHitTest(27, 0, 0, 0, 1));
  // Half of 36 is 18, so the corner lands at 40 - 18 = 22.
  store.DrawItemImageCentred(40, 40, 1);
  EXPECT_EQ(FrameCanvas->Row(22)[22], ImagePixel(0, 0));
  EXPECT_TRUE(store.DrawItemImageHitTest(5, 5, 0, 0, 99));  // an item without an image: nothing there
}

TEST_F(ItemPictureStoreTest, ShadowsAreMadeOnceTheImageIsCachedAndAnewForAnotherItem) {
  // With a single slot, item 2 is forced into the one that held item 1 and its shadow.
  ImageSlotCount = 1;
  Define(1, 1, 0, "full");
  Define(2, 2, 0, "corner");
  std::vector<uint16_t> corner(36 * 36, 0);
  corner[0] = 5;
  Archive("items", {{"full", MakePlainPicture16Entry(36, 36, std::vector<uint16_t>(36 * 36, 3))},
                    {"corner", MakePlainPicture16Entry(36, 36, corner)}});
  Tqo_DXSurItemDB& store = Store(false);
  store.DrawItemImageShadow(0, 0, 1, 1);
  EXPECT_EQ(FrameCanvas->Row(0)[0], 9);  // not cached yet
  // Drawing the image is what caches it. At (60, 40) it covers columns 42 to 77 and rows 22 to 57,
  // clear of the pixels checked below.
  store.DrawItemImageCentred(60, 40, 1);
  store.DrawItemImageShadow(0, 0, 1, 1);
  // The shadow is a pattern with gaps: along row 0 it takes columns 0 and 2 and leaves out 1.
  EXPECT_EQ(FrameCanvas->Row(0)[0], 0x0841);
  EXPECT_EQ(FrameCanvas->Row(0)[1], 9);
  EXPECT_EQ(FrameCanvas->Row(0)[2], 0x0841);
  store.DrawItemImageShadow(0, 10, 1, 2);  // from the 27 × 27 copy
  EXPECT_EQ(FrameCanvas->Row(36)[26], 0x0841);
  // Column 28 is even, so a shadow of the 36 × 36 image would reach it. It stays 9 because the
  // small copy ends at column 26.
  EXPECT_EQ(FrameCanvas->Row(36)[28], 9);

  store.DrawItemImageCentred(60, 40, 2);  // the slot passes to item 2
  // Item 2 has one opaque pixel, at (0, 0), so its shadow is the single pixel at column 40. A
  // leftover shadow of item 1 would also set column 42.
  store.DrawItemImageShadow(40, 0, 2, 1);
  EXPECT_EQ(FrameCanvas->Row(0)[40], 0x0841);
  EXPECT_EQ(FrameCanvas->Row(0)[42], 9);  // not the old item's shadow
}

TEST_F(ItemPictureStoreTest, DefinitionRecordAboveTheTableRaisesRangeError) {
  idMap_[3] = 30001;
  Tqo_DXSurItemDB& store = Store(false);
  // The error of the record lookup passes through the store to the caller.
  EXPECT_THROW(store.DrawItemIcon(0, 0, 3, true), ERangeError);
}

}  // namespace

// The text renderer: glyph caches and sheets, colours, glyphs in each size and style compared pixel by
// pixel on small surfaces and pictures, the layout of texts, and text widths.
#include "media/text_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "common/code_tables.h"
#include "common/errors.h"
#include "common/format.h"
#include "media/glyph_files.h"
#include "media/mem_pictures.h"
#include "media/pixel_cache.h"
#include "media/resource_root.h"
#include "media/text_box.h"
#include "platform/display_surfaces.h"
#include "platform/machine_facts.h"
#include "support/glyph_file_writer.h"
#include "support/pictures.h"
#include "support/test_dirs.h"

namespace {

constexpr uint16_t T = 0xFFFF;  // text colour '#'
constexpr uint16_t S = 0x8410;  // its shade 's'
constexpr uint16_t D = 0x1082;  // dark shade 'd'
constexpr uint16_t B = 0x001F;  // back colour 'b'
constexpr uint16_t G = 0x07E0;  // what the target held before 'g'

// A picture written with one character per pixel: '.' 0, '#' text, 's' shade, 'd' dark, 'b' back,
// 'g' the target's own colour.
PixelRows Art(std::initializer_list<std::string> rows) {
  PixelRows out;
  for (const std::string& row : rows) {
    std::vector<uint16_t>& line = out.emplace_back();
    for (char c : row) {
      switch (c) {
        case '#':
          line.push_back(T);
          break;
        case 's':
          line.push_back(S);
          break;
        case 'd':
          line.push_back(D);
          break;
        case 'b':
          line.push_back(B);
          break;
        case 'g':
          line.push_back(G);
          break;
        default:
          line.push_back(0);
          break;
      }
    }
  }
  return out;
}

::testing::AssertionResult SurfaceIs(TDirectDrawSurface& surface, const PixelRows& expected,
                                     const std::string& name) {
  Tqo_MemSur view;
  view.width = surface.Width();
  view.height = surface.Height();
  view.pitch = surface.Pitch();
  view.pixels = surface.Row(0);
  return PictureIs(view, expected, name);
}

// The text's ink: every pixel of the text colour, in row order.
std::vector<std::pair<int32_t, int32_t>> InkOf(TDirectDrawSurface& surface) {
  std::vector<std::pair<int32_t, int32_t>> ink;
  for (int32_t y = 0; y < surface.Height(); ++y) {
    for (int32_t x = 0; x < surface.Width(); ++x) {
      if (surface.Row(y)[x] == T) ink.emplace_back(x, y);
    }
  }
  return ink;
}

class TextRendererTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fonts_ = new ScratchDir;
    WriteFixtureGlyphFiles(*fonts_, 0);
    WriteFixtureGlyphFiles(*fonts_, 1);
  }
  static void TearDownTestSuite() {
    delete fonts_;
    fonts_ = nullptr;
  }
  void SetUp() override {
    savedRoot_ = ResourceRoot;
    savedGbOrder_ = GBOrder;
    ResourceRoot = fonts_->Path();
    GlyphChineseType = 0;
    LoadGlyphFiles();
    Make(2);
  }
  void TearDown() override {
    FreeTextRenderer();
    ddraw_.reset();
    FreeGlyphFiles();
    GlyphChineseType = 0;
    GBOrder = savedGbOrder_;
    ResourceRoot = savedRoot_;
    Machine().rgb555Display = false;
  }
  void Make(uint8_t videoMemoryClass) {
    FreeTextRenderer();
    ddraw_ = std::make_unique<TDirectDraw>();
    MakeTextRenderer(*ddraw_, videoMemoryClass);
  }
  TDirectDrawSurface& Surface(int32_t width, int32_t height) {
    surfaces_.push_back(std::make_unique<TDirectDrawSurface>(*ddraw_));
    surfaces_.back()->SetSize(width, height);
    surfaces_.back()->Fill(G);
    return *surfaces_.back();
  }
  static Tqo_Chinese& R() { return *qo_Chinese; }

  static ScratchDir* fonts_;
  std::unique_ptr<TDirectDraw> ddraw_;
  std::vector<std::unique_ptr<TDirectDrawSurface>> surfaces_;
  std::string savedRoot_;
  std::array<uint16_t, kGbOrderCount> savedGbOrder_{};
};

ScratchDir* TextRendererTest::fonts_ = nullptr;

// --- Caches and sheets --------------------------------------------------------------------------

TEST_F(TextRendererTest, DisplaySetUpSizesCachesAndSheetsByVideoMemoryClass) {
  struct Case {
    uint8_t videoClass;
    std::array<int32_t, 6> slots;  // small half, medium half, large half, small full, medium full, large full
    std::array<int32_t, 6> sheetHeights;  // medium caches: one working cell
  };
  const Case cases[] = {
      {0, {100, 0, 40, 360, 0, 40}, {85, 21, 52, 306, 21, 52}},
      {1, {100, 0, 60, 500, 0, 60}, {85, 21, 78, 425, 21, 78}},
      {2, {100, 0, 100, 800, 0, 240}, {85, 21, 130, 680, 21, 312}},
  };
  const int32_t sheetWidths[] = {200, 12, 360, 360, 22, 520};
  for (const Case& c : cases) {
    Make(c.videoClass);
    ASSERT_NE(qo_Chinese, nullptr);
    for (int32_t i = 0; i < kGlyphCacheCount; ++i) {
      const auto cache = static_cast<GlyphCacheKind>(i);
      EXPECT_EQ(R().SlotsInUse(cache), c.slots[i]) << int{c.videoClass} << " cache " << i;
      EXPECT_EQ(R().Sheet(cache).Width(), sheetWidths[i]) << int{c.videoClass} << " cache " << i;
      EXPECT_EQ(R().Sheet(cache).Height(), c.sheetHeights[i]) << int{c.videoClass} << " cache " << i;
      EXPECT_EQ(R().Sheet(cache).TransparentColor(), 0);
      EXPECT_EQ(R().Slot(cache, 0).key, -1);
      EXPECT_EQ(R().Slot(cache, 0).picture.width, kGlyphCells[i].width);
    }
  }
  EXPECT_EQ(R().TextColour(), 0xFFFF);
  EXPECT_EQ(R().BackColour(), 0);
  EXPECT_EQ(R().ShadeColour(), 0x8410);
  EXPECT_EQ(R().DarkShadeColour(), 0x1082);
  EXPECT_EQ(R().Style(), 0);

  EXPECT_THROW(Make(3), ERangeError);
  EXPECT_EQ(qo_Chinese, nullptr) << "the old renderer is freed before the new one is made";
  FreeTextRenderer();
  EXPECT_EQ(qo_Chinese, nullptr);
}

TEST_F(TextRendererTest, RendererRefusesSlotsBeyondCapacityOrSheetsTooSmall) {
  GlyphCacheSetup setup = MakeGlyphSheets(*ddraw_, 0);
  setup.slotsInUse[static_cast<size_t>(GlyphCacheKind::LargeFull)] = 241;
  EXPECT_THROW(Tqo_Chinese{std::move(setup)}, ERangeError);
  GlyphCacheSetup small = MakeGlyphSheets(*ddraw_, 0);
  small.slotsInUse[static_cast<size_t>(GlyphCacheKind::LargeFull)] = 60;  // the sheet holds 40
  EXPECT_THROW(Tqo_Chinese{std::move(small)}, ERangeError);
}

TEST_F(TextRendererTest, CacheKeysOnColoursStyleAndLanguage) {
  TDirectDrawSurface& s = Surface(40, 20);
  const auto cache = GlyphCacheKind::SmallHalf;
  R().DrawText(0, 0, 0, T, 0, 100, 16, "A", s, false);
  R().DrawText(0, 0, 0, 0xF800, 0, 100, 16, "A", s, false);
  EXPECT_EQ(R().ReplacementCounter(cache), 2) << "two colours, two slots";
  EXPECT_EQ(R().Slot(cache, 1).textColour, 0xF800);
  R().DrawText(0, 0, 0, T, 0, 100, 16, "AAA", s, false);
  EXPECT_EQ(R().ReplacementCounter(cache), 2) << "the first colour is found again";
  R().DrawText(0, 0, 1, T, 0, 100, 16, "A", s, false);
  R().DrawText(0, 0, 0, T, B, 100, 16, "A", s, false);
  EXPECT_EQ(R().ReplacementCounter(cache), 4) << "style and back colour are part of the key";

  // After a language switch every glyph is rendered anew, from the other files.
  GlyphChineseType = 1;
  LoadGlyphFiles();
  R().DrawText(0, 0, 0, T, 0, 100, 16, "A", s, false);
  EXPECT_EQ(R().ReplacementCounter(cache), 5);
  EXPECT_EQ(R().Slot(cache, 4).language, 1);
  EXPECT_EQ(R().Slot(cache, 4).picture.Row(0)[0], T) << "the traditional 'A'";

  // Other fonts of the same language are rendered anew too: a kept glyph would show the old files.
  const std::string small = GlyphFontWriter(GlyphFontKind::Small).FillWithNoise(7).FileBytes();
  const std::string large = GlyphFontWriter(GlyphFontKind::Large).FillWithNoise(8).FileBytes();
  const auto bytes = [](const std::string& file) {
    return std::span(reinterpret_cast<const uint8_t*>(file.data()), file.size());
  };
  LoadGlyphFonts(bytes(small), bytes(large));
  R().DrawText(0, 0, 0, T, 0, 100, 16, "A", s, false);
  EXPECT_EQ(R().ReplacementCounter(cache), 6);
}

TEST_F(TextRendererTest, MissTakesTheNextSlotInTurn) {
  Make(0);
  TDirectDrawSurface& s = Surface(30, 30);
  const auto cache = GlyphCacheKind::LargeFull;
  ASSERT_EQ(R().SlotsInUse(cache), 40);
  for (uint16_t i = 0; i <= 40; ++i) R().DrawLargeFullGlyph(0, 0, i, GlyphTable::Main, s, false);
  EXPECT_EQ(R().Slot(cache, 0).key, 40) << "the 41st glyph replaces slot 0";
  EXPECT_EQ(R().Slot(cache, 1).key, 1);
  EXPECT_EQ(R().ReplacementCounter(cache), 1);
  R().DrawLargeFullGlyph(0, 0, 5, GlyphTable::Symbol, s, false);
  EXPECT_EQ(R().Slot(cache, 1).key, 20005) << "symbol keys are the symbol index + 20,000";
  // A glyph that took a slot is found there; the one it put out is rendered again, in the next slot.
  R().DrawLargeFullGlyph(0, 0, 40, GlyphTable::Main, s, false);
  EXPECT_EQ(R().ReplacementCounter(cache), 2);
  R().DrawLargeFullGlyph(0, 0, 1, GlyphTable::Main, s, false);
  EXPECT_EQ(R().ReplacementCounter(cache), 3);
  EXPECT_EQ(R().Slot(cache, 2).key, 1);
  R().DrawLargeFullGlyph(0, 0, 1, GlyphTable::Main, s, false);
  EXPECT_EQ(R().ReplacementCounter(cache), 3);
}

TEST_F(TextRendererTest, CachesWithoutSlotsRenderEveryTime) {
  TDirectDrawSurface& s = Surface(10, 4);
  for (int round = 0; round < 3; ++round) {
    R().DrawMediumText(0, 0, 0, T, B, 100, 20, "A", s, false);
    EXPECT_EQ(R().ReplacementCounter(GlyphCacheKind::MediumHalf), 0);
    EXPECT_TRUE(SurfaceIs(s, Art({"bbbbbbbbbb", "b###bbbbbb", "b##bbbbbbb", "b##bbbbbbb"}), "medium_again"));
    s.Fill(G);
  }
  const auto lookup = R().FindCachedGlyph(GlyphCacheKind::MediumFull, 66, 0);
  EXPECT_EQ(lookup.found, -1);
  EXPECT_EQ(lookup.slotToFill, 0) << "the working cell";
}

TEST_F(TextRendererTest, StoreInSheetCopiesTheCellIntoItsPlace) {
  const auto cache = GlyphCacheKind::SmallFull;
  // Slot 21 lies in the second row of cells, second column: (18, 17).
  auto& picture = const_cast<Tqo_PlainPic&>(R().Slot(cache, 21).picture);
  picture.Row(0)[0] = 0xF81F;
  picture.Row(16)[17] = 0x07E0;
  R().StoreInSheet(cache, 21);
  const TDirectDrawSurface& sheet = R().Sheet(cache);
  EXPECT_EQ(sheet.Row(17)[18], 0xF81F);
  EXPECT_EQ(sheet.Row(33)[35], 0x07E0);
  EXPECT_EQ(sheet.Row(17)[17], 0);
  EXPECT_THROW(R().StoreInSheet(cache, 800), ERangeError);
  EXPECT_THROW(R().StoreInSheet(cache, -1), ERangeError);

  // A sheet that cannot be locked is left alone.
  auto& lockedSheet = const_cast<TDirectDrawSurface&>(sheet);
  TSurfaceDesc desc;
  ASSERT_TRUE(lockedSheet.Lock(desc));
  picture.Row(0)[0] = 0x1234;
  R().StoreInSheet(cache, 21);
  lockedSheet.Unlock();
  EXPECT_EQ(sheet.Row(17)[18], 0xF81F);
}

TEST_F(TextRendererTest, SheetsOfA15BitDisplayHoldRgb555) {
  Machine().rgb555Display = true;
  Make(2);
  TDirectDrawSurface& s = Surface(2, 1);
  R().DrawText(0, 0, 0, 0xF800, 0x07FF, 100, 16, "D", s, false);
  EXPECT_EQ(R().Slot(GlyphCacheKind::SmallHalf, 0).picture.Row(0)[0], 0xF800) << "the cell stays RGB565";
  EXPECT_EQ(R().Sheet(GlyphCacheKind::SmallHalf).Row(0)[0], Rgb565To555(0xF800));
  EXPECT_EQ(Rgb565To555(0xF800), 0x7C00);
  EXPECT_EQ(Rgb565To555(0x07FF), 0x03FF);
  EXPECT_EQ(s.Row(0)[1], 0x03FF);
}

// --- Colours --------------------------------------------------------------------------------------

TEST_F(TextRendererTest, SetColoursClampsAndPicksTheShade) {
  const std::pair<int32_t, uint16_t> shades[] = {
      {0xFFFF, 0x8410}, {0xF800, 0xA800}, {0x07E0, 0x0540}, {0x001F, 0x0015}, {0xF81F, 0xA815},
      {0xFD55, 0xAD55}, {0xFFE0, 0xAD60}, {0xFC00, 0xAAA0}, {0x07FF, 0x0575}, {0xC618, 0x528A},
      {0x8410, 0x528A}, {0x1234, 0x1234}, {0, 0},
  };
  for (const auto& [text, shade] : shades) {
    R().SetColours(text, 5);
    EXPECT_EQ(R().ShadeColour(), shade) << std::hex << text;
  }
  R().SetColours(0x10000, -1);
  EXPECT_EQ(R().TextColour(), 0xFFFF);
  EXPECT_EQ(R().BackColour(), 0xFFFF);
  EXPECT_EQ(R().ShadeColour(), 0x8410);
  R().SetColours(0xFFFE, 0);
  EXPECT_EQ(R().TextColour(), 0xFFFE);
}

TEST_F(TextRendererTest, TextRestoresColoursAndStyle) {
  TDirectDrawSurface& s = Surface(20, 20);
  R().SetColours(0xF800, 0x1234);
  R().DrawText(0, 0, 1, 0x07E0, 0x4321, 100, 16, "AB", s, true);
  EXPECT_EQ(R().TextColour(), 0xF800);
  EXPECT_EQ(R().BackColour(), 0x1234);
  EXPECT_EQ(R().ShadeColour(), 0xA800);
  EXPECT_EQ(R().Style(), 0);
}

// --- Glyphs in each size and style ---------------------------------------------------------------

TEST_F(TextRendererTest, SmallHalfWidthGlyphsInEachStyle) {
  struct Case {
    const char* name;
    uint8_t style;
    uint16_t back;
    bool transparent;
    PixelRows expected;
  };
  const Case cases[] = {
      {"small_plain", 0, B, false,
       Art({"gbbbbbbbbbbbbbbb#ggg",  //
            "gb##bbbbb#bbbbbbbggg",  //
            "gb#bbbbbbbbbbbbbbggg",  //
            "gbbbbbbbbbbbbbbbbggg"})},
      {"small_bold_shadow", 1, 0, false,
       Art({"g................#sg",  //
            "g.##sd....#sd....ssg",  //
            "g.#ssd....ssd....ddg",  //
            "g.ssdd....ddd......g"})},
      {"small_drop_shadow", 2, B, true,
       Art({"gggggggggggggggg#ggg",  //
            "gg##ggggg#gggggggggg",  //
            "gg#ddgggggdggggggggg",  //
            "gggdgggggggggggggggg"})},
  };
  for (const Case& c : cases) {
    TDirectDrawSurface& s = Surface(20, 4);
    EXPECT_EQ(R().DrawText(1, 0, c.style, T, c.back, 100, 16, "AB", s, c.transparent), 16);
    EXPECT_TRUE(SurfaceIs(s, c.expected, c.name));
  }
}

TEST_F(TextRendererTest, SmallFullWidthGlyphsFromBothTables) {
  TDirectDrawSurface& s = Surface(34, 3);
  R().DrawText(0, 0, 0, T, B, 100, 16, GB("中、"), s, false);
  EXPECT_TRUE(SurfaceIs(s,
                        Art({"#bbbbbbb#bbbbbbbb#bbbbbbbbbbbbbbgg",  //
                             "bbbbbbbbbbbbbbb##bbbbbbbbbbbbbbbgg",  //
                             "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbgg"}),
                        "small_full"));
}

TEST_F(TextRendererTest, GlyphHeightCutsTheShadeBelowTheLastRow) {
  TDirectDrawSurface& s = Surface(10, 5);
  R().DrawText(0, -13, 1, T, 0, 100, 16, "C", s, false);
  EXPECT_TRUE(SurfaceIs(s, Art({".........g", "#sd......g", "gggggggggg", "gggggggggg", "gggggggggg"}),
                        "small_last_row"));
}

TEST_F(TextRendererTest, MediumGlyphsAreScaledSmallGlyphs) {
  TDirectDrawSurface& plain = Surface(30, 5);
  EXPECT_EQ(R().DrawMediumText(0, 0, 0, T, B, 100, 20, "A" + GB("中"), plain, false), 20);
  EXPECT_TRUE(SurfaceIs(plain,
                        Art({"bbbbbbbbbb#bbbbbbbbb#bbbbbbbbb",  //
                             "b###bbbbbbbbbbbbbbbbbbbbbbbbb#",  //
                             "b##bbbbbbbbbbbbbbbbbbbbbbbbbbb",  //
                             "b##bbbbbbbbbbbbbbbbbbbbbbbbbbb",  //
                             "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"}),
                        "medium_plain"));
  TDirectDrawSurface& bold = Surface(12, 6);
  R().DrawMediumText(0, 0, 1, T, 0, 100, 20, "A", bold, false);
  EXPECT_TRUE(SurfaceIs(bold,
                        Art({"...........g",  //
                             ".###sd.....g",  //
                             ".##ssd.....g",  //
                             ".##sdd.....g",  //
                             ".sssd......g",  //
                             ".dddd......g"}),
                        "medium_bold_shadow"));
}

TEST_F(TextRendererTest, LargeGlyphsShowTwelveColumnsOrThirteenInBold) {
  TDirectDrawSurface& plain = Surface(38, 3);
  EXPECT_EQ(R().DrawLargeText(0, 0, 0, T, B, 100, 30, "A" + GB("中"), plain, false), 30);
  EXPECT_TRUE(SurfaceIs(plain,
                        Art({"bbbbbbbbbbb##bbbbbbb#bbbbbbb#bbbbbbbgg",  //
                             "#bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb#gg",  //
                             "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbgg"}),
                        "large_plain"));
  // The bold form shows 13 columns, whether it is rendered now or drawn from the cache.
  for (const char* name : {"large_bold_rendered", "large_bold_cached"}) {
    TDirectDrawSurface& bold = Surface(15, 3);
    R().DrawLargeText(0, 0, 1, T, 0, 100, 30, "A", bold, false);
    EXPECT_TRUE(SurfaceIs(bold, Art({"...........##gg", "#sd........ssgg", "ssd........ddgg"}), name));
  }
  TDirectDrawSurface& drop = Surface(14, 2);
  R().DrawLargeText(0, 0, 2, T, 0, 100, 30, "A", drop, true);
  EXPECT_TRUE(SurfaceIs(drop, Art({"ggggggggggg#gg", "#ggggggggggggg"}), "large_drop_shadow"));
}

TEST_F(TextRendererTest, LargeSymbolsBeyondTheFontAreBlank) {
  TDirectDrawSurface& s = Surface(26, 2);
  R().SetColours(T, B);
  R().DrawLargeFullGlyph(0, 0, 800, GlyphTable::Symbol, s, false);
  EXPECT_TRUE(
      SurfaceIs(s, Art({"bbbbbbbbbbbbbbbbbbbbbbbbgg", "bbbbbbbbbbbbbbbbbbbbbbbbgg"}), "large_symbol_800"));
  // Indices outside their table draw nothing.
  s.Fill(G);
  R().DrawLargeFullGlyph(0, 0, 816, GlyphTable::Symbol, s, false);
  R().DrawSmallFullGlyph(0, 0, kMainGlyphCount, GlyphTable::Main, s, false);
  EXPECT_TRUE(
      SurfaceIs(s, Art({"gggggggggggggggggggggggggg", "gggggggggggggggggggggggggg"}), "outside_tables"));
}

TEST_F(TextRendererTest, WithoutGlyphFilesGlyphsAreBlank) {
  FreeGlyphFiles();
  TDirectDrawSurface& s = Surface(26, 1);
  R().DrawText(0, 0, 0, T, B, 100, 16, "A" + GB("中"), s, false);
  EXPECT_TRUE(SurfaceIs(s, Art({"bbbbbbbbbbbbbbbbbbbbbbbbgg"}), "no_fonts"));
}

TEST_F(TextRendererTest, TextsOnPicturesLeaveOutTheBackColour) {
  Tqo_PlainPic small;
  FillPicture(small, Art({"gggggggggggggggggggg", "gggggggggggggggggggg", "gggggggggggggggggggg"}));
  EXPECT_EQ(R().DrawTextOnPicture(1, 0, 0, T, B, 100, 16, "AB", small, true), 16);
  EXPECT_TRUE(PictureIs(small,
                        Art({"gggggggggggggggg#ggg",  //
                             "gg##ggggg#gggggggggg",  //
                             "gg#ggggggggggggggggg"}),
                        "picture_small_transparent"));

  Tqo_PlainPic large;
  FillPicture(large, Art({"gggggggggggggggggggggggggg", "gggggggggggggggggggggggggg"}));
  EXPECT_EQ(R().DrawLargeTextOnPicture(0, 0, 0, T, B, 100, 30, GB("中"), large, false), 30);
  EXPECT_TRUE(PictureIs(large,
                        Art({"#bbbbbbb#bbbbbbb#bbbbbbbgg",  //
                             "bbbbbbbbbbbbbbbbbbbbbbb#gg"}),
                        "picture_large_opaque"));

  // The drop shadow style on a picture: the cell's background is 0, left out only when it is the back
  // colour.
  Tqo_PlainPic drop;
  FillPicture(drop, Art({"gggggggggg", "gggggggggg", "gggggggggg", "gggggggggg"}));
  R().DrawTextOnPicture(0, 0, 2, T, 0, 100, 16, "A", drop, true);
  EXPECT_TRUE(
      PictureIs(drop, Art({"gggggggggg", "g##ggggggg", "g#ddgggggg", "ggdggggggg"}), "picture_drop_shadow"));

  Tqo_PlainPic single;
  FillPicture(single, Art({"gggggggggggggggggggggggggggg"}));
  R().SetColours(T, B);
  R().PasteSmallHalfGlyph(0, 0, 'D', single, false);
  R().PasteSmallFullGlyph(8, 0, GlyphIndexOfGb(GB("文")), GlyphTable::Main, single, true);
  R().PasteLargeHalfGlyph(10, 0, 'D', single, true);
  EXPECT_TRUE(PictureIs(single, Art({"#bbbbbbb#g#ggggggggggggggggg"}), "picture_single_glyphs"));
}

// --- Layout and widths ----------------------------------------------------------------------------

TEST_F(TextRendererTest, LayoutPlacesAndWrapsGlyphs) {
  using Points = std::vector<std::pair<int32_t, int32_t>>;
  const std::string wen = GB("文");
  struct Case {
    const char* what;
    std::string text;
    uint8_t style;
    int32_t wrap;
    int32_t returned;
    Points ink;
  };
  const Case cases[] = {
      {"empty text", "", 0, 100, 19, {}},
      {"two letters", "DD", 0, 100, 19, {{5, 3}, {13, 3}}},
      {"two letters in bold", "DD", 1, 100, 19, {{5, 3}, {14, 3}}},
      {"full-width glyph past the wrap width", "DD" + wen, 0, 20, 35, {{5, 3}, {13, 3}, {5, 19}}},
      {"wrap width 0: every glyph on its own line", "D" + wen + "D", 0, 0, 67, {{5, 19}, {5, 35}, {5, 51}}},
      {"lone trailing lead byte", "D\xD6", 0, 100, 19, {{5, 3}, {14, 3}}},
      {"line breaks are glyphs too", "D\r\nD", 0, 100, 19, {{5, 3}, {29, 3}}},
  };
  for (const Case& c : cases) {
    TDirectDrawSurface& s = Surface(60, 80);
    EXPECT_EQ(R().DrawText(5, 3, c.style, T, 0, c.wrap, 16, c.text, s, true), c.returned) << c.what;
    EXPECT_EQ(InkOf(s), c.ink) << c.what;
  }
}

TEST_F(TextRendererTest, PairsWithoutAGlyphOrBig5Form) {
  // GB B0A1 converts to a Big5 code without a glyph: "?" takes both bytes.
  ASSERT_TRUE(AddGBOrder(GbCodeIndex("\xB0\xA1"), 0x9040));
  TDirectDrawSurface& undrawable = Surface(30, 4);
  R().DrawText(5, 0, 0, T, 0, 100, 16,
               "\xB0\xA1"
               "D",
               undrawable, true);
  EXPECT_EQ(InkOf(undrawable), (std::vector<std::pair<int32_t, int32_t>>{{7, 0}, {13, 0}, {7, 1}}));

  // A blank table entry: the lead byte is drawn alone and its trail byte starts the next pair (here
  // A1A2, the ideographic comma).
  ASSERT_TRUE(AddGBOrder(GbCodeIndex("\xB0\xA1"), kBlankCodePair));
  TDirectDrawSurface& blank = Surface(30, 4);
  R().DrawText(5, 0, 0, T, 0, 100, 16, "\xB0\xA1\xA2", blank, true);
  EXPECT_EQ(InkOf(blank), (std::vector<std::pair<int32_t, int32_t>>{{5, 0}, {14, 0}, {13, 1}}));
}

TEST_F(TextRendererTest, SameTextTwiceRendersItsGlyphsOnce) {
  TDirectDrawSurface& s = Surface(100, 20);
  const std::string text = "AB" + GB("中文") + "D";
  R().DrawText(0, 0, 0, T, 0, 200, 16, text, s, false);
  const int32_t half = R().ReplacementCounter(GlyphCacheKind::SmallHalf);
  const int32_t full = R().ReplacementCounter(GlyphCacheKind::SmallFull);
  EXPECT_EQ(half, 3);
  EXPECT_EQ(full, 2);
  R().DrawText(0, 0, 0, T, 0, 200, 16, text, s, false);
  EXPECT_EQ(R().ReplacementCounter(GlyphCacheKind::SmallHalf), half);
  EXPECT_EQ(R().ReplacementCounter(GlyphCacheKind::SmallFull), full);
}

// --- Kept text pictures ---------------------------------------------------------------------------

// One text drawn with the key onto a surface, in each size.
struct KeyedText {
  int32_t size;  // 0 small, 1 medium, 2 large
  int32_t x, y;
  uint8_t style;
  uint16_t back;
  int32_t wrap;
  std::string text;
  // Lines run past the target's bottom: drawn glyph by glyph the layout ends there, while the kept
  // picture holds the whole layout, so the two draw the same pixels and return different places.
  bool pastTarget = false;
};

class TextPictureTest : public TextRendererTest {
 protected:
  // The surface after the text is drawn onto a fresh one, and what the draw returned.
  std::pair<std::vector<uint16_t>, int32_t> Drawn(const KeyedText& t) {
    TDirectDrawSurface& s = Surface(70, 40);
    const int32_t next = t.size == 0 ? R().DrawText(t.x, t.y, t.style, T, t.back, t.wrap, 18, t.text, s, true)
                         : t.size == 1
                             ? R().DrawMediumText(t.x, t.y, t.style, T, t.back, t.wrap, 20, t.text, s, true)
                             : R().DrawLargeText(t.x, t.y, t.style, T, t.back, t.wrap, 26, t.text, s, true);
    std::vector<uint16_t> pixels;
    for (int32_t y = 0; y < s.Height(); ++y) pixels.insert(pixels.end(), s.Row(y), s.Row(y) + s.Width());
    return {pixels, next};
  }
  // The same onto a memory picture of many colours (the back colour and 0 among them), for the sizes
  // drawn onto pictures (small and large).
  std::pair<std::vector<uint16_t>, int32_t> DrawnOnPicture(const KeyedText& t) {
    Tqo_PlainPic picture;
    picture.SetSize(70, 40);
    for (int32_t i = 0; i < 70 * 40; ++i)
      picture.pixels[i] = static_cast<uint16_t>(i % 7 == 0 ? t.back : i * 37);
    const int32_t next =
        t.size == 0
            ? R().DrawTextOnPicture(t.x, t.y, t.style, T, t.back, t.wrap, 18, t.text, picture, true)
            : R().DrawLargeTextOnPicture(t.x, t.y, t.style, T, t.back, t.wrap, 26, t.text, picture, true);
    return {std::vector<uint16_t>(picture.pixels, picture.pixels + 70 * 40), next};
  }
  // Draws the text twice through its kept picture (once putting it together, once from the kept one)
  // and once glyph by glyph, and expects the same pixels and the same result every time: onto a
  // surface, and for the small and large sizes onto a memory picture.
  void ExpectSameAsGlyphByGlyph(const KeyedText& t, const std::string& what) {
    const auto made = Drawn(t);
    const auto kept = Drawn(t);
    R().SetTextPictureBudget(0);
    const auto glyphs = Drawn(t);
    R().SetTextPictureBudget(kTextPictureBudgetBytes);
    ExpectSame(made, glyphs, t, what + ": put together");
    ExpectSame(kept, glyphs, t, what + ": kept");
    if (t.size == 1) return;
    const auto madeOnPicture = DrawnOnPicture(t);
    const auto keptOnPicture = DrawnOnPicture(t);
    R().SetTextPictureBudget(0);
    const auto glyphsOnPicture = DrawnOnPicture(t);
    R().SetTextPictureBudget(kTextPictureBudgetBytes);
    ExpectSame(madeOnPicture, glyphsOnPicture, t, what + ": put together onto a picture");
    ExpectSame(keptOnPicture, glyphsOnPicture, t, what + ": kept, onto a picture");
  }
  static void ExpectSame(const std::pair<std::vector<uint16_t>, int32_t>& drawn,
                         const std::pair<std::vector<uint16_t>, int32_t>& glyphs, const KeyedText& t,
                         const std::string& what) {
    EXPECT_EQ(drawn.first, glyphs.first) << what;
    if (t.pastTarget) {
      EXPECT_GT(drawn.second, glyphs.second) << what;
    } else {
      EXPECT_EQ(drawn.second, glyphs.second) << what;
    }
  }
};

TEST_F(TextPictureTest, KeptPicturesDrawWhatGlyphByGlyphDrawingDraws) {
  const std::string mixed = "A" + GB("中文") + "D\xB0\xA1" + GB("、") + "B";
  const KeyedText texts[] = {
      {0, 3, 2, 0, 0, 200, mixed},         {0, 3, 2, 1, B, 200, mixed},    {0, 3, 2, 2, 0, 200, mixed},
      {0, 3, 2, 0, 0, 30, mixed},          {0, -9, -5, 1, 0, 200, mixed},  {0, 50, 30, 2, B, 200, mixed},
      {1, 1, 1, 0, B, 40, mixed},          {1, 40, -10, 1, 0, 100, mixed}, {2, 2, 2, 0, 0, 200, mixed},
      {2, -20, 20, 1, B, 30, mixed, true}, {0, 3, 2, 0, 0, 0, "AB"},       {0, 3, 2, 0, 0, 200, ""},
      {0, 3, 2, 0, 0, 200, "\r\n"},
  };
  // Texts the pictures leave to glyph-by-glyph drawing: too long, or too far.
  const KeyedText direct[] = {{0, 3, 2, 0, 0, 16, std::string(300, 'A')},
                              {0, -(1 << 25), 0, 0, 0, 200, "AB"}};
  for (bool rgb555 : {false, true}) {
    Machine().rgb555Display = rgb555;
    Make(2);
    ASSERT_TRUE(AddGBOrder(GbCodeIndex("\xB0\xA1"), 0x9040));  // a pair without a glyph: "?"
    for (size_t i = 0; i < std::size(texts); ++i) {
      ExpectSameAsGlyphByGlyph(texts[i],
                               Format("text %d%s", static_cast<int32_t>(i), rgb555 ? ", RGB555" : ""));
    }
    for (const KeyedText& t : direct) {
      ExpectSameAsGlyphByGlyph(t, "drawn glyph by glyph");
      Drawn(t);
    }
    EXPECT_EQ(R().TextPictureCount(), 0u) << "too long or too far: nothing kept";
  }
}

TEST_F(TextPictureTest, KeptPicturesFollowColoursConversionAndFonts) {
  const KeyedText text{0, 3, 2, 0, 0, 200, "A" + GB("中文")};
  ExpectSameAsGlyphByGlyph(text, "first");
  TDirectDrawSurface& red = Surface(70, 40);
  R().DrawText(3, 2, 0, 0xF800, 0, 200, 18, text.text, red, true);
  int32_t redInk = 0;
  for (int32_t y = 0; y < red.Height(); ++y)
    redInk += static_cast<int32_t>(std::count(red.Row(y), red.Row(y) + red.Width(), 0xF800));
  EXPECT_GT(redInk, 0) << "another colour, another picture";
  EXPECT_TRUE(InkOf(red).empty()) << "nothing of the white picture";
  // The same bytes converted to another glyph.
  ASSERT_TRUE(AddGBOrder(GbCodeIndex(GB("中")), GBOrder[static_cast<size_t>(GbCodeIndex(GB("、")))]));
  ExpectSameAsGlyphByGlyph(text, "after the conversion changed");
  // The other language's fonts.
  GlyphChineseType = 1;
  LoadGlyphFiles();
  ExpectSameAsGlyphByGlyph(text, "after a language switch");
}

TEST_F(TextPictureTest, KeptPicturesStayWithinTheirBudget) {
  const KeyedText text{0, 0, 0, 0, 0, 200, "AB"};
  const int64_t one = TTextPictures::CostOf(16, 15);
  R().SetTextPictureBudget(2 * one);
  for (char c = 'A'; c <= 'F'; ++c) Drawn({0, 0, 0, 0, 0, 200, std::string{c, 'B'}});
  EXPECT_EQ(R().TextPictureCount(), 2u);
  R().SetTextPictureBudget(0);
  EXPECT_EQ(R().TextPictureCount(), 0u);
  Drawn(text);
  EXPECT_EQ(R().TextPictureCount(), 0u) << "no budget, nothing kept";
}

// Texts found again through the renderer's notes: many texts at once (more than share a note slot), the
// same bytes rewritten in place, and every kept picture dropped in between.
TEST_F(TextPictureTest, TextsFoundThroughTheirNotesDrawWhatGlyphByGlyphDrawingDraws) {
  KeyedText text{0, 3, 2, 0, 0, 200, "AB"};
  for (int32_t round = 0; round < 2; ++round) {
    for (int32_t i = 0; i < 3000; ++i) {
      text.text = Format("A%dB", i);
      Drawn(text);
    }
    text.text = "A7B";
    ExpectSameAsGlyphByGlyph(text, "a text among many");
    text.text[1] = '8';  // the same bytes in memory, another text
    ExpectSameAsGlyphByGlyph(text, "rewritten in place");
  }
}

// A caller's memo of its text finds the text's picture only while the text, its look, the conversion
// and the fonts are the ones it noted, and while the kept pictures are not emptied.
TEST_F(TextPictureTest, TextsFoundThroughACallersMemoFollowTheTextItsLookAndTheFonts) {
  TTextMemo memo;
  const auto throughMemo = [&](const KeyedText& t) {
    TDirectDrawSurface& s = Surface(70, 40);
    const int32_t next = R().DrawText(t.x, t.y, t.style, T, t.back, t.wrap, 18, t.text, s, true, memo);
    std::vector<uint16_t> pixels;
    for (int32_t y = 0; y < s.Height(); ++y) pixels.insert(pixels.end(), s.Row(y), s.Row(y) + s.Width());
    return std::pair{pixels, next};
  };
  KeyedText text{0, 3, 2, 0, 0, 200, "A" + GB("中文")};
  R().SetTextPictureBudget(0);
  const auto glyphs = Drawn(text);
  R().SetTextPictureBudget(kTextPictureBudgetBytes);
  const auto first = throughMemo(text);
  EXPECT_EQ(first, glyphs) << "put together";
  EXPECT_EQ(throughMemo(text), glyphs) << "found through the memo";
  // Each change below keeps every picture kept: only the memo can tell that its picture is not the one.
  const auto expectChanged = [&](const std::string& what) {
    const auto drawn = throughMemo(text);
    EXPECT_NE(drawn, first) << what << ": not the picture noted before";
    EXPECT_EQ(drawn, Drawn(text)) << what;
    EXPECT_EQ(throughMemo(text), Drawn(text)) << what << ", found again";
  };
  text.text = "B" + GB("中文");
  expectChanged("another text");
  // Texts longer than the memo holds inside itself.
  for (const char second : {'B', 'C'}) {
    text.text = std::string(60, 'A');
    text.text[1] = second;
    EXPECT_EQ(throughMemo(text), Drawn(text)) << "a long text with " << second;
  }
  text.text = "A" + GB("中文");
  EXPECT_EQ(throughMemo(text), glyphs) << "the first text again";
  text.style = 1;
  expectChanged("another style");
  text.style = 0, text.back = B;
  expectChanged("another back colour");
  text.back = 0, text.wrap = 20;
  expectChanged("another wrap width");
  text.wrap = 200;
  ASSERT_TRUE(AddGBOrder(GbCodeIndex(GB("中")), GBOrder[static_cast<size_t>(GbCodeIndex(GB("、")))]));
  expectChanged("another conversion");
  const auto converted = throughMemo(text);
  GlyphChineseType = 1;
  LoadGlyphFiles();
  const auto otherFonts = throughMemo(text);
  EXPECT_NE(otherFonts, converted) << "the other language's fonts";
  EXPECT_EQ(otherFonts, Drawn(text));
  // The kept pictures emptied: the memo's picture is gone with them and is put together again.
  R().SetTextPictureBudget(0);
  R().SetTextPictureBudget(kTextPictureBudgetBytes);
  ASSERT_EQ(R().TextPictureCount(), 0u);
  EXPECT_EQ(throughMemo(text), otherFonts);
  EXPECT_EQ(R().TextPictureCount(), 1u);
}

// A memo's picture, once found, is taken as it is until the renderer stores a picture or sets its
// budget; a picture stored for another text that drops it leaves the memo to put it together again, and
// so does a renderer made again, whose pictures have dropped as many as the old one's had.
TEST_F(TextPictureTest, AMemosPictureDroppedOrOfARendererMadeAgainIsPutTogetherAgain) {
  TTextMemo memo;
  const KeyedText first{0, 3, 2, 0, 0, 200, "A" + GB("中文")};
  const KeyedText second{0, 3, 2, 0, 0, 200, "B" + GB("中文")};
  const auto throughMemo = [&] {
    TDirectDrawSurface& s = Surface(70, 40);
    R().DrawText(first.x, first.y, first.style, T, first.back, first.wrap, 18, first.text, s, true, memo);
    std::vector<uint16_t> pixels;
    for (int32_t y = 0; y < s.Height(); ++y) pixels.insert(pixels.end(), s.Row(y), s.Row(y) + s.Width());
    return pixels;
  };
  const std::vector<uint16_t> expected = Drawn(first).first;
  EXPECT_EQ(throughMemo(), expected);
  Make(2);
  EXPECT_EQ(throughMemo(), expected) << "a renderer made again";
  // The least budget that keeps one picture of the two texts (they are of one size), not two.
  int64_t budget = 0;
  R().SetTextPictureBudget(budget);
  while (R().TextPictureCount() != 1) {
    budget += 16;
    R().SetTextPictureBudget(budget);
    Drawn(first);
  }
  memo = {};
  EXPECT_EQ(throughMemo(), expected);
  EXPECT_EQ(throughMemo(), expected) << "taken as found";
  Drawn(second);
  ASSERT_EQ(R().TextPictureCount(), 1u) << "the first text's picture dropped";
  EXPECT_EQ(throughMemo(), expected) << "put together again";
  EXPECT_EQ(throughMemo(), expected);
}

TEST(TextPictureHandleTest, AHandleFindsItsBlockUntilTheCacheDropsOne) {
  TTextPictures cache;
  cache.SetBudget(1 << 20);
  const uint16_t pixels[4] = {1, 2, 3, 4};
  TPixelCacheHandle a, b, again;
  ASSERT_NE(cache.Store("a", pixels, 2, 2, &a), nullptr);
  ASSERT_NE(cache.Store("b", pixels, 2, 2, &b), nullptr);
  EXPECT_EQ(cache.Find(a), cache.Find(std::string("a")));
  EXPECT_EQ(cache.Find(TPixelCacheHandle{}), nullptr);
  cache.SetBudget(TTextPictures::CostOf(2, 2));  // "b", used longer ago, is dropped
  EXPECT_EQ(cache.Count(), 1u);
  EXPECT_EQ(cache.Find(a), nullptr) << "a handle given before a drop is no longer good";
  EXPECT_EQ(cache.Find(b), nullptr);
  ASSERT_NE(cache.Find(std::string("a"), &again), nullptr);
  EXPECT_EQ(cache.Find(again)->pixels[3], 4);
  cache.Clear();
  EXPECT_EQ(cache.Find(again), nullptr);
}

// Counted frames: a frame that uses more blocks than the budget holds raises the budget for the next,
// so that a crowd's texts, drawn in the same order every frame, are not each dropped before their next
// use; past the ceiling the blocks kept stay and the rest are not kept; frames that use less bring the
// budget back.
TEST(TextPictureFramesTest, TheBudgetFollowsWhatAFrameUsedWithoutDroppingItsBlocks) {
  TTextPictures cache;
  const int64_t one = TTextPictures::CostOf(2, 2);
  cache.SetBudget(4 * one);
  cache.SetCeiling(10 * one);
  const uint16_t pixels[4] = {1, 2, 3, 4};
  // One frame drawing `count` texts in order: a text not kept is put together and stored. The stores.
  const auto frame = [&](int32_t count) {
    cache.StartFrame();
    int32_t stores = 0;
    for (int32_t i = 0; i < count; ++i) {
      const std::string key = "t" + std::to_string(i);
      if (cache.Find(key) != nullptr) continue;
      ++stores;
      cache.Store(key, pixels, 2, 2);
    }
    return stores;
  };
  EXPECT_EQ(frame(6), 6);
  EXPECT_EQ(cache.Count(), 4u) << "within the frame no block it used gives way: two are not kept";
  EXPECT_EQ(frame(6), 2) << "the budget raised to six blocks and a quarter: the two others are kept now";
  EXPECT_EQ(cache.Budget(), 6 * one + 6 * one / 4);
  const uint64_t drops = cache.Drops();
  EXPECT_EQ(frame(6), 0);
  EXPECT_EQ(frame(6), 0);
  EXPECT_EQ(cache.Drops(), drops) << "a steady frame drops nothing, so the holders' handles stay good";

  // Past the ceiling (ten blocks): the frame keeps what fits, the same blocks frame after frame.
  frame(14);
  EXPECT_EQ(cache.Count(), 7u) << "within the budget the six blocks raised it to";
  frame(14);
  EXPECT_EQ(cache.Count(), 10u);
  EXPECT_EQ(cache.Budget(), 10 * one);
  const uint64_t ceilingDrops = cache.Drops();
  EXPECT_EQ(frame(14), 4) << "only the four that never found room are put together again";
  EXPECT_EQ(frame(14), 4);
  EXPECT_EQ(cache.Drops(), ceilingDrops);
  for (int32_t i = 0; i < 10; ++i) EXPECT_NE(cache.Find("t" + std::to_string(i)), nullptr) << i;

  // A smaller crowd: the budget falls back to the least, the blocks not used going first.
  frame(2);
  frame(2);
  EXPECT_EQ(cache.Budget(), 4 * one);
  EXPECT_EQ(cache.Count(), 4u);
  EXPECT_NE(cache.Find(std::string("t0")), nullptr);
  EXPECT_NE(cache.Find(std::string("t1")), nullptr);
}

// A renderer whose frames are counted keeps a crowd's texts after the first frames: the texts are put
// together no more, and they draw what they drew.
TEST_F(TextPictureTest, AFrameOfMoreTextsThanTheBudgetKeepsThemFromTheNextFrameOn) {
  std::vector<KeyedText> texts;
  for (char c = 'A'; c < 'A' + 40; ++c) texts.push_back({0, 0, 0, 0, 0, 200, std::string{c, 'B'}});
  const int64_t one = TTextPictures::CostOf(16, 15);
  R().SetTextPictureBudget(8 * one);
  const auto frame = [&] {
    R().StartFrame();
    for (const KeyedText& text : texts) Drawn(text);
  };
  frame();
  EXPECT_EQ(R().TextPictureCount(), 8u) << "the first frame keeps what its budget holds";
  frame();
  EXPECT_EQ(R().TextPictureCount(), 40u) << "the budget followed the frame";
  const auto kept = Drawn(texts[39]);
  R().SetTextPictureBudget(0);
  EXPECT_EQ(Drawn(texts[39]), kept) << "as drawn glyph by glyph";
}

TEST_F(TextRendererTest, WidthsCountAdvancesOnTheTextsOwnBytes) {
  const std::string three = GB("中文字");
  EXPECT_EQ(R().TextWidth(three, 0), 48);
  EXPECT_EQ(R().TextWidth(three, 1), 54);
  EXPECT_EQ(R().MediumTextWidth(three, 0), 60);
  EXPECT_EQ(R().MediumTextWidth(three, 1), 66);
  EXPECT_EQ(R().LargeTextWidth(three, 0), 72);
  EXPECT_EQ(R().LargeTextWidth(three, 1), 78);
  EXPECT_EQ(R().TextWidth("", 0), 0);
  EXPECT_EQ(R().TextWidth("ab\xD6", 0), 24) << "a lone trailing lead byte counts one advance";
  EXPECT_EQ(R().TextWidth("\x90\x40", 2), 8) << "an undrawable pair counts one advance";
  EXPECT_EQ(R().TextWidth("\xFF\xFE", 0), 16) << "beyond the symbols: two single bytes";
  // Through a memo, measured again when the text or the style changes.
  TTextMemo memo;
  EXPECT_EQ(R().TextWidth(three, 0, memo), 48);
  EXPECT_EQ(R().TextWidth(three, 0, memo), 48);
  EXPECT_EQ(R().TextWidth(three, 1, memo), 54);
  EXPECT_EQ(R().TextWidth("ab", 1, memo), 18);
  EXPECT_EQ(R().TextWidth("", 1, memo), 0);
}

// --- Boxes --------------------------------------------------------------------------------------

// A text of `pairs` GB characters, each another one (level-one characters in code order).
std::string DistinctCharacters(int32_t pairs) {
  std::string text;
  for (int32_t i = 0; i < pairs; ++i) {
    text += static_cast<char>(0xB0 + i / 94);
    text += static_cast<char>(0xA1 + i % 94);
  }
  return text;
}

// The pixels of the surface inside the rectangle, row by row.
std::vector<uint16_t> PixelsIn(TDirectDrawSurface& s, const TRect& r) {
  std::vector<uint16_t> pixels;
  for (int32_t y = r.Top; y < r.Bottom; ++y)
    pixels.insert(pixels.end(), s.Row(y) + r.Left, s.Row(y) + r.Right);
  return pixels;
}

// Whether every pixel outside the rectangle still holds the target's own colour.
bool UntouchedOutside(TDirectDrawSurface& s, const TRect& r) {
  for (int32_t y = 0; y < s.Height(); ++y) {
    for (int32_t x = 0; x < s.Width(); ++x) {
      if (!r.Contains(x, y) && s.Row(y)[x] != G) return false;
    }
  }
  return true;
}

TEST_F(TextRendererTest, ATextStopsAtItsBoxAndLooksUpOnlyWhatShows) {
  // 30,000 characters in a box of two lines of three: the layout ends below the box, each line's
  // glyphs past the right edge are passed over, and what shows is the same as without the box.
  const std::string text = DistinctCharacters(30000);
  const TRect box{10, 10, 50, 40};
  struct Case {
    const char* what;
    int32_t wrap;
    int32_t returned;
  };
  const Case cases[] = {
      {"wrapping inside the box", 48, 42},            // lines at 10 and 26; the one at 42 ends it
      {"wrapping past the right edge", 64, 42},       // a fourth glyph per line beyond the edge
      {"one line without a wrap", 1 << 30, 10 + 16},  // its rest past the right edge ends it
  };
  for (const Case& c : cases) {
    TDirectDrawSurface& boxed = Surface(100, 100);
    const int32_t before = R().ReplacementCounter(GlyphCacheKind::SmallFull);
    {
      const TTextBoxScope scope(boxed, box);
      EXPECT_EQ(R().DrawText(10, 10, 0, T, 0, c.wrap, 16, text, boxed, true), c.returned) << c.what;
    }
    EXPECT_LE(R().ReplacementCounter(GlyphCacheKind::SmallFull) - before, 8) << c.what;
    EXPECT_TRUE(UntouchedOutside(boxed, box)) << c.what;
    TDirectDrawSurface& whole = Surface(100, 100);
    R().DrawText(10, 10, 0, T, 0, c.wrap, 16, text.substr(0, 400), whole, true);
    EXPECT_EQ(PixelsIn(boxed, box), PixelsIn(whole, box)) << c.what;
  }
}

TEST_F(TextRendererTest, BoxesCutGlyphsAndKeptPicturesAtTheirEdgesOnEveryTarget) {
  // A glyph across the edge keeps its pixels inside; glyph by glyph and through a kept picture, onto a
  // surface and a memory picture. Nested scopes keep the common part, another target has none.
  const std::string text = "AB" + GB("中文");
  const TRect box{7, 2, 29, 12};
  for (int64_t budget : {int64_t{0}, kTextPictureBudgetBytes}) {
    R().SetTextPictureBudget(budget);
    TDirectDrawSurface& boxed = Surface(60, 20);
    TDirectDrawSurface& other = Surface(60, 20);
    {
      const TTextBoxScope outer(boxed, TRect{0, 2, 29, 20});
      const TTextBoxScope inner(boxed, TRect{7, 0, 60, 12});
      R().DrawText(3, 1, 1, T, 0, 200, 16, text, boxed, true);
      R().DrawText(3, 1, 1, T, 0, 200, 16, text, other, true);
    }
    TDirectDrawSurface& whole = Surface(60, 20);
    R().DrawText(3, 1, 1, T, 0, 200, 16, text, whole, true);
    EXPECT_TRUE(UntouchedOutside(boxed, box)) << budget;
    EXPECT_EQ(PixelsIn(boxed, box), PixelsIn(whole, box)) << budget;
    EXPECT_EQ(PixelsIn(other, TRect{0, 0, 60, 20}), PixelsIn(whole, TRect{0, 0, 60, 20})) << budget;

    Tqo_PlainPic picture, wholePicture;
    for (Tqo_PlainPic* p : {&picture, &wholePicture}) {
      p->SetSize(60, 20);
      std::fill_n(p->pixels, 60 * 20, G);
    }
    {
      const TTextBoxScope scope(picture, box);
      R().DrawTextOnPicture(3, 1, 1, T, B, 200, 16, text, picture, true);
    }
    R().DrawTextOnPicture(3, 1, 1, T, B, 200, 16, text, wholePicture, true);
    for (int32_t y = 0; y < 20; ++y) {
      for (int32_t x = 0; x < 60; ++x) {
        const uint16_t expected = box.Contains(x, y) ? wholePicture.Row(y)[x] : G;
        ASSERT_EQ(picture.Row(y)[x], expected) << budget << " at " << x << ", " << y;
      }
    }
  }
  R().SetTextPictureBudget(kTextPictureBudgetBytes);
}

}  // namespace

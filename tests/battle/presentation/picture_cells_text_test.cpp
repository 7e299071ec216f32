// Battle picture sheets and the shared battle drawing routines: loading a sheet by name through the
// archives in order, the cell pastes and their blend modes, the gauge, the text kinds and the colours.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_director.h"
#include "battle/fight_state.h"
#include "battle/presentation/battle_pictures.h"
#include "battle/presentation/battle_text.h"
#include "battle/presentation/my_image.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/resource_root.h"
#include "support/battle_test_director.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"

namespace {

constexpr uint16_t kPixel = 0x0821;  // one step of each channel
constexpr uint16_t kBackground = 0x1082;

// A 2 × 1 sheet: the key colour 0 in column 0, kPixel in column 1 (cells of 1 × 1).
std::unique_ptr<Tqo_Mem8bit> TwoPixelSheet() {
  auto sheet = std::make_unique<Tqo_Mem8bit>();
  sheet->width = 2;
  sheet->height = 1;
  sheet->AllocatePixels();
  sheet->pixels[0] = 0;
  sheet->pixels[1] = kPixel;
  return sheet;
}

class BattleCellTest : public ::testing::Test {
 protected:
  BattleCellTest() {
    canvas_.SetSize(4, 4);
    sheet_.Picture = TwoPixelSheet();
  }
  void Clear() {
    for (int32_t i = 0; i < 16; ++i) canvas_.pixels[i] = kBackground;
  }
  uint16_t At(int32_t x, int32_t y) const { return canvas_.Row(y)[x]; }

  Tqo_PlainPic canvas_;
  ScopedGlobal<Tqo_PlainPic> canvasSlot_{FrameCanvas, &canvas_};
  TMyImage sheet_;
};

TEST_F(BattleCellTest, EachBlendModePastesTheCellItsWayAndSkipsTheKey) {
  const auto channelSum = [](uint16_t a, uint16_t b) {
    const int32_t r = std::min(31, (a >> 11) + (b >> 11)),
                  g = std::min(63, ((a >> 5) & 63) + ((b >> 5) & 63)), bl = std::min(31, (a & 31) + (b & 31));
    return static_cast<uint16_t>(r << 11 | g << 5 | bl);
  };
  struct Case {
    int32_t mode;
    uint16_t drawn;  // what the cell of kPixel leaves on the background
  };
  const Case cases[] = {
      {0, kPixel},
      {1, channelSum(kPixel, 0x5000)},
      {8, channelSum(kPixel, 0x5000)},
      {2, channelSum(kPixel, 0x0640)},
      {3, channelSum(kPixel, 0x0014)},
      {4, channelSum(kPixel, 0x5640)},
      {5, channelSum(kPixel, 0x5014)},
      {6, channelSum(kPixel, 0x194A)},
      {7, channelSum(kPixel, 0x5294)},
      {9, channelSum(kPixel, 0x0C80)},
      {11, channelSum(kPixel, kBackground)},
      {10, kBackground},
      {12, kBackground},
      {-1, kBackground},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Clear();
    sheet_.SourceRect = {};
    sheet_.DrawCell(0, 1, 0, 0, 1, 1, 2, 3, true, c.mode);
    EXPECT_EQ(sheet_.SourceRect, (TRect{1, 0, 2, 1}));
    EXPECT_EQ(At(2, 3), c.drawn);
    // The key pixel of column 0 leaves the background in every mode.
    sheet_.DrawCell(0, 0, 0, 0, 1, 1, 1, 1, true, c.mode);
    EXPECT_EQ(At(1, 1), kBackground);
  }
  // Without the key flag a copy takes the key colour too.
  Clear();
  sheet_.DrawCell(0, 0, 0, 0, 1, 1, 0, 0, false, 0);
  EXPECT_EQ(At(0, 0), 0);
}

TEST_F(BattleCellTest, CellsFollowOriginAndSizeAndKindTwentyEightSkipsColumnNine) {
  sheet_.SetCell(2, 3, 10, 20, 5, 7);
  EXPECT_EQ(sheet_.CellRect(), (TRect{25, 34, 30, 41}));
  // Far-out cells stay within 32 bits and draw nothing.
  Clear();
  sheet_.DrawCell(0, 2'000'000'000, 0, 0, 1000, 1, 0, 0, true, 0);
  EXPECT_EQ(sheet_.SourceRect.Left, INT32_MAX);
  EXPECT_EQ(At(0, 0), kBackground);

  sheet_.SetCell(0, 0, 0, 0, 1, 1);
  auto fight = std::make_unique<TQM_Fight>();
  ScopedGlobal<TQM_Fight> fightSlot{QM_Fight, fight.get()};
  fight->WarKind = 28;
  sheet_.SourceRect = {1, 2, 3, 4};
  sheet_.DrawCell(0, 9, 0, 0, 1, 1, 0, 0, true, 0);
  EXPECT_EQ(sheet_.SourceRect, (TRect{1, 2, 3, 4}));
  EXPECT_EQ(sheet_.Column, 0);
  sheet_.DrawCell(0, 8, 0, 0, 1, 1, 0, 0, true, 0);
  EXPECT_EQ(sheet_.Column, 8);
  fight->WarKind = 27;
  sheet_.DrawCell(0, 9, 0, 0, 1, 1, 0, 0, true, 0);
  EXPECT_EQ(sheet_.Column, 9);
}

TEST_F(BattleCellTest, AlphaAndAdditivePastesSkipTheKeyAndHoldAlphaTo256) {
  for (const auto& [alpha, drawn] : {std::pair{256, kPixel}, {100000, kPixel}, {-5, kBackground}}) {
    SCOPED_TRACE(alpha);
    Clear();
    sheet_.DrawCellAlpha(0, 0, 0, 0, 2, 1, 0, 0, alpha);
    EXPECT_EQ(At(0, 0), kBackground);
    EXPECT_EQ(At(1, 0), drawn);
  }
  Clear();
  sheet_.DrawCellAdditive(0, 0, 0, 0, 2, 1, 1, 2);
  EXPECT_EQ(At(1, 2), kBackground);
  EXPECT_EQ(At(2, 2), static_cast<uint16_t>(kPixel + kBackground));
  // A sheet without a picture draws nothing.
  TMyImage empty;
  Clear();
  empty.DrawCell(0, 0, 0, 0, 2, 1, 0, 0, true, 0);
  empty.DrawCellAlpha(0, 0, 0, 0, 2, 1, 0, 0, 256);
  EXPECT_EQ(At(0, 0), kBackground);
}

TEST(BattleSheetTest, ASheetComesFromTheFirstOpenArchiveThatHoldsItsName) {
  const auto picture = [](uint16_t colour) {
    Picture8Entry e{.width = 1, .height = 1, .palette = {0, colour}};
    e.packed = PackPicture8Rows({1}, 1, 1);
    return e.Bytes();
  };
  const auto archive = [](std::vector<MrgFixtureEntry> entries) {
    const std::string bytes = MakeMrgArchive(std::move(entries));
    return std::make_unique<Tqo_MrgFile>("fixture.mrg", std::vector<uint8_t>(bytes.begin(), bytes.end()));
  };
  const auto first = archive({{"Other", picture(0x1111)}});
  const auto second = archive({{"chip2", picture(0x2222)}});
  const auto third = archive({{"Chip2", picture(0x3333)}});
  const auto scene = archive({{"0", picture(0x4444)}});
  const std::array<Tqo_MrgFile*, 4> order{first.get(), nullptr, second.get(), third.get()};

  const TMyImage found("Chip2", order, scene.get());
  ASSERT_NE(found.Picture, nullptr);
  ASSERT_NE(found.Picture->pixels, nullptr);
  EXPECT_EQ(found.Picture->pixels[0], 0x2222);
  // A name no archive holds takes the scene archive's entry 0, or nothing without that archive.
  const TMyImage fallback("Bar1", order, scene.get());
  ASSERT_NE(fallback.Picture, nullptr);
  EXPECT_EQ(fallback.Picture->pixels[0], 0x4444);
  const TMyImage missing("Bar1", order, nullptr);
  EXPECT_EQ(missing.Picture, nullptr);
}

TEST(BattleGaugeTest, TheGaugeStepsByAThirtyFifthOfTheMaximum) {
  struct Case {
    int32_t maximum, value, length;
  };
  const Case cases[] = {
      {20, 5, 5},        // step 1 (20 / 35 rounds to 1)
      {17, 9, 9},        // step 0 becomes 1
      {700, 700, 35},    // step 20
      {88, 9, 3},        // 2.51 rounds to 3
      {87, 9, 4},        // 2.49 rounds to 2
      {1000, 5000, 35},  // held to 35
      {20, -5, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GaugeLength(c.maximum, c.value), c.length) << c.maximum << " " << c.value;
}

// The director's pictures are the battle pictures made with the drawing surfaces from the battle archives
// of the resource root: "Chip2" in two archives, "Bar1" in one.
class BattleSurfacesTest : public ::testing::Test {
 protected:
  static std::string Picture(uint16_t colour) {
    Picture8Entry e{.width = 1, .height = 1, .palette = {0, colour}};
    e.packed = PackPicture8Rows({1}, 1, 1);
    return e.Bytes();
  }
  void SetUp() override {
    ResourceRoot = dir.Path();
    dir.Write("FightPic/FightPic.mrg", MakeMrgArchive({{"Chip2", Picture(0x1111)}}));
    dir.Write("FightPic/FightP2.mrg",
              MakeMrgArchive({{"Bar1", Picture(0x3333)}, {"Chip2", Picture(0x2222)}}));
    MakeBattleSurfaces();
  }
  void TearDown() override {
    FreeBattlePictureStore();
    ResourceRoot = savedRoot;
  }
  ScratchDir dir;
  std::string savedRoot = ResourceRoot;
  ScopedBattleDirector director;
};

TEST_F(BattleSurfacesTest, TheDirectorsPicturesAreTheSheetsMadeWithTheSurfacesAndGoWithThem) {
  // FightP2 comes before FightPic in the sheets' order, though it is the second battle archive.
  const TMyImage* chip = director->Picture("Chip2");
  ASSERT_NE(chip, nullptr);
  ASSERT_NE(chip->Picture, nullptr);
  EXPECT_EQ(chip->Picture->pixels[0], 0x2222);
  // A name no open archive holds is an empty sheet (the scene pictures are not open).
  const TMyImage* tiger = director->Picture("Tiger");
  ASSERT_NE(tiger, nullptr);
  EXPECT_EQ(tiger->Picture, nullptr);
  EXPECT_EQ(director->Picture("NoSuchName"), nullptr);
  FreeBattleSurfaces();
  EXPECT_EQ(director->Picture("Chip2"), nullptr);
  MakeBattleSurfaces();
  EXPECT_NE(director->Picture("Chip2"), nullptr);
}

TEST_F(BattleSurfacesTest, TheGaugeIsDrawnFromChip2OrBar1) {
  // Drawn: kinds 0 and 1 as a bar of that length, the others as a frame and a fill one pixel longer.
  TMyImage* chip = director->Picture("Chip2");
  TMyImage* bar = director->Picture("Bar1");
  ASSERT_NE(chip, nullptr);
  ASSERT_NE(bar, nullptr);
  director->DrawGaugeBar(20, 1, 100, 200, -5);
  EXPECT_EQ(chip->SourceRect, (TRect{799, 15, 799, 18}));
  director->DrawGaugeBar(700, 0, 100, 200, 700);
  EXPECT_EQ(chip->SourceRect, (TRect{799, 11, 834, 14}));
  director->DrawGaugeBar(20, 2, 100, 200, -5);
  EXPECT_EQ(bar->SourceRect, (TRect{5, 0, 6, 6}));
}

TEST(BattleTextTest, TheFiveTextKinds) {
  struct Case {
    int32_t kind;
    bool back, large;
    int32_t wrap, text, second;
  };
  const Case cases[] = {
      {1, false, false, 468, 0x1234, 0},     {2, true, false, 448, 0x1234, 0},
      {3, true, false, 468, 0x1234, 0xF800}, {4, false, true, 468, 0xFFFF, 0},
      {5, false, true, 600, 0x1234, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const auto k = BattleTextKindOf(c.kind, 0x1234);
    ASSERT_TRUE(k.has_value());
    EXPECT_EQ(k->onBackSurface, c.back);
    EXPECT_EQ(k->large, c.large);
    EXPECT_EQ(k->wrapWidth, c.wrap);
    EXPECT_EQ(k->textColour, c.text);
    EXPECT_EQ(k->secondColour, c.second);
  }
  for (int32_t other : {0, 6, -1}) EXPECT_FALSE(BattleTextKindOf(other, 1).has_value()) << other;
  EXPECT_EQ(BoolText(true), "True");
  EXPECT_EQ(BoolText(false), "False");
}

TEST(BattleColourTest, BlinkAndSideColours) {
  const std::pair<int32_t, uint16_t> blinks[] = {{0, 0xF800}, {1, 0xFFFF}, {2, 0xFFE0}, {3, 0xFFFF},
                                                 {4, 0xF800}, {-1, 0},     {-4, 0xF800}};
  for (const auto& [counter, colour] : blinks) EXPECT_EQ(BlinkColourOf(counter), colour) << counter;

  struct Case {
    uint8_t side, ownTeam, kind;
    int32_t counter;
    uint16_t colour;
  };
  const Case cases[] = {
      {0, 0, 1, 0, 0x07FF},  {1, 0, 1, 0, 0xFFE0}, {2, 0, 1, 0, 0xFC00}, {3, 0, 1, 0, 0x001F},
      {5, 0, 1, 0, 0x001F},  {5, 5, 1, 0, 0x07FF}, {2, 0, 5, 1, 0xF800}, {2, 0, 5, 2, 0xFC00},
      {2, 0, 5, -1, 0xFC00}, {1, 0, 5, 0, 0xFFE0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SideColourOf(c.side, c.ownTeam, c.kind, c.counter), c.colour)
        << int{c.side} << " " << int{c.ownTeam} << " " << int{c.kind} << " " << c.counter;
}

}  // namespace

// The colour-transform planes: each filled tint against hand-worked colours, the colours every tint
// shares, and the planes left empty.
#include <gtest/gtest.h>

#include "media/tint_planes.h"

namespace {

// Fills the colour-transform planes once for the whole suite and looks up single RGB565 colours in
// them. Rgb packs an expected colour without masking, so its arguments must stay within 31, 63 and
// 31. Tinted takes a tint counted from 1, picks the plane one below it and uses the raw 16-bit
// colour as the index.
constexpr uint16_t Rgb(int r, int g, int b) {
  return static_cast<uint16_t>((r << 11) | (g << 5) | b);
}

class TintPlanesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { FillTintPlanes(); }
  // Tint 1 is plane 0, so a tint of 0 would index before the array.
  static uint16_t Tinted(int tint, uint16_t colour) { return TintPlanes[tint - 1][colour]; }
};

TEST_F(TintPlanesTest, EveryFilledTintOfAMidColour) {
  // R 20, G 40, B 10: s = 50, L6 = 34, L5 = 17.
  const uint16_t colour = Rgb(20, 40, 10);
  const struct {
    int tint;
    uint16_t expected;
  } cases[] = {
      {1, Rgb(17, 0, 0)},   {2, Rgb(0, 34, 0)},    {3, Rgb(0, 23, 17)},   {4, Rgb(17, 34, 0)},
      {5, Rgb(17, 0, 17)},  {6, Rgb(0, 34, 17)},   {7, Rgb(17, 34, 17)},  {8, Rgb(17, 23, 11)},
      {9, Rgb(17, 22, 0)},  {21, Rgb(21, 14, 14)}, {22, Rgb(17, 34, 11)}, {23, Rgb(0, 23, 11)},
      {24, Rgb(17, 14, 0)}, {25, Rgb(0, 23, 7)},   {26, Rgb(11, 0, 0)},   {27, Rgb(0, 23, 0)},
      {28, Rgb(0, 34, 17)},
  };
  for (const auto& c : cases) EXPECT_EQ(Tinted(c.tint, colour), c.expected) << "tint " << c.tint;
}

TEST_F(TintPlanesTest, WhiteAndTheBrightRedOfTint21) {
  EXPECT_EQ(Tinted(7, 0xFFFF), 0xFFFF);
  EXPECT_EQ(Tinted(1, 0xFFFF), 0xF800);
  EXPECT_EQ(Tinted(21, 0xFFFF), 0xFB7A);  // red capped at 31 above L5 = 24
  // 0xA800 is red 21, two thirds of the full 31.
  EXPECT_EQ(Tinted(26, 0xFFFF), 0xA800);
}

TEST_F(TintPlanesTest, ColoursOfEqualBrightnessShareEveryTint) {
  for (int tint = 1; tint <= kTintPlaneCount; ++tint) {
    // Full red, green and blue weigh the same: green's 63 counts half, which gives 31 like the
    // other two.
    EXPECT_EQ(Tinted(tint, 0xF800), Tinted(tint, 0x07E0)) << tint;
    EXPECT_EQ(Tinted(tint, 0xF800), Tinted(tint, 0x001F)) << tint;
    EXPECT_EQ(Tinted(tint, 0x0000), 0) << "black stays transparent under tint " << tint;
    EXPECT_EQ(Tinted(tint, 0x0020), 0) << "green 1 has no brightness under tint " << tint;
  }
  // Red 10, green 21, blue 10: a third of white.
  EXPECT_EQ(Tinted(7, 0xF800), 0x52AA);
}

TEST_F(TintPlanesTest, VeryDarkColoursVanishWhereOnlyTheFiveBitLevelIsUsed) {
  for (uint16_t colour : {uint16_t{0x0001}, uint16_t{0x0800}}) {
    for (int tint : {1, 5, 9, 21, 24, 26}) EXPECT_EQ(Tinted(tint, colour), 0) << tint;
    // A single step of red or blue still gives 1 on the six-bit scale, but 0 on the five-bit one.
    EXPECT_EQ(Tinted(2, colour), Rgb(0, 1, 0));
  }
}

TEST_F(TintPlanesTest, SixAndTwentyEightAreOnePlaneAndTheUnfilledPlanesAreEmpty) {
  for (int c = 0; c < kTintPlaneSize; c += 7) {
    // An assertion that stops the test, so a wrong plane reports its first bad colour and not
    // thousands.
    ASSERT_EQ(Tinted(6, static_cast<uint16_t>(c)), Tinted(28, static_cast<uint16_t>(c))) << c;
    for (int tint : {10, 15, 20, 29, 40}) ASSERT_EQ(Tinted(tint, static_cast<uint16_t>(c)), 0) << tint;
  }
}

}  // namespace

// The figure work buffer: sizing, full and three-quarter conversion with tints and the
// half-transparent pattern, the paste with hit test and the bitmap write.
#include <gtest/gtest.h>

#include <vector>

#include "media/mouse_hover.h"
#include "media/part_frame_buffer.h"
#include "media/tint_planes.h"
#include "platform/bitmaps.h"
#include "platform/exceptions.h"
#include "support/pictures.h"

namespace {

// Index i shows colour 0x0100 × i (a bright enough colour that every tint changes it); index 0 is 0.
std::vector<uint16_t> Palette() {
  std::vector<uint16_t> p(256);
  // Index 1 becomes 0x8021 and index 40 becomes 0x8508. The top bit keeps each colour from index 1
  // on different from 0, the transparent word, and the shifted index makes them all distinct.
  for (int i = 1; i < 256; ++i) p[static_cast<size_t>(i)] = static_cast<uint16_t>(0x8000 | (i << 5) | i % 32);
  return p;
}

// Indices 1, 2, 3, ... row by row.
std::vector<uint8_t> Counting(int w, int h) {
  std::vector<uint8_t> v(static_cast<size_t>(w * h));
  // Index 0 does not occur in frames of up to 255 pixels, so a 0 in a converted frame comes from
  // the conversion and not from the source.
  for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<uint8_t>(i + 1);
  return v;
}

// Rows lie packed at the width of the current frame, not at the capacity width: in a 32 × 32
// buffer, row 1 of a frame 3 wide starts at word 3. Without a frame the result is empty.
PixelRows FrameRows(const Tbrymem8bit& buffer) {
  PixelRows rows(static_cast<size_t>(buffer.FrameHeight()));
  for (int r = 0; r < buffer.FrameHeight(); ++r) {
    const uint16_t* p = buffer.Pixels() + r * buffer.FrameWidth();
    rows[static_cast<size_t>(r)].assign(p, p + buffer.FrameWidth());
  }
  return rows;
}

// The tint planes are global tables that Colour and the conversions read, so they are filled once
// before the first test. Mouse position and hover state are global too and are reset after each
// test, so that no hit carries over.
class WorkBuffer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { FillTintPlanes(); }
  void SetUp() override { buffer.SetSize(32, 32); }
  void TearDown() override {
    HitTestMouseX = HitTestMouseY = 0;
    MouseHover = TMouseHover{};
  }

  // The expected word of index `index` through the tint (0 none).
  uint16_t Colour(uint8_t index, int tint) const {
    uint16_t c = palette[index];
    // Tints count from 1, so tint 1 uses plane 0; tint 0 means the palette colour unchanged.
    return tint ? TintPlanes[tint - 1][c] : c;
  }

  Tbrymem8bit buffer;
  std::vector<uint16_t> palette = Palette();
};

TEST_F(WorkBuffer, SetSizeKeepsABufferOfTheSameSizeAndReplacesAnother) {
  Tbrymem8bit b;
  EXPECT_EQ(b.AllocatedBytes(), 0);
  b.SetSize(700, 700);
  // Two bytes for each pixel and 8 more: 980008 for 700 × 700.
  EXPECT_EQ(b.AllocatedBytes(), 2 * 700 * 700 + 8);
  const uint16_t* first = b.Pixels();
  b.SetSize(700, 700);
  // The same address shows that an equal size allocates nothing new, so pointers into the buffer
  // stay valid.
  EXPECT_EQ(b.Pixels(), first);
  b.SetSize(600, 700);
  EXPECT_EQ(b.AllocatedBytes(), 2 * 600 * 700 + 8);
  EXPECT_EQ(b.CapacityWidth(), 600);
  EXPECT_THROW(b.SetSize(-1, 5), ERangeError);
  // 70000 × 70000 is 4.9 billion, beyond a 32-bit integer. It must be reported as an overflow
  // before a wrapped product is used as a size.
  EXPECT_THROW(b.SetSize(70000, 70000), EIntOverflow);
}

// Some tint numbers carry two meanings: 15 is plane 5 with the half-transparent pattern, 35 is
// plane 25 with it and 40 is plane 20 with it, while 10 and 20 are the pattern alone. 25 and 30
// are ordinary planes.
TEST_F(WorkBuffer, FullSizeTintNumbersChoosePlaneAndHalfTransparency) {
  const std::vector<uint8_t> frame = Counting(3, 2);
  const struct {
    int tint;
    bool half;
    int plane;  // the tint whose plane colours the frame, 0 none
  } cases[] = {{0, false, 0},   {7, false, 7},   {10, true, 0},  {15, true, 5}, {20, true, 0},
               {25, false, 25}, {30, false, 30}, {35, true, 25}, {40, true, 20}};
  for (const auto& c : cases) {
    buffer.Unpack(0, 0, false, 3, 2, frame.data(), palette.data(), c.tint);
    PixelRows expected(2, std::vector<uint16_t>(3));
    for (int r = 0; r < 2; ++r) {
      for (int col = 0; col < 3; ++col) {
        // At paste position (0, 0) the pattern drops each pixel whose column and row add up to an
        // even number, so the first row for tint 15 is 0, tinted index 2, 0.
        const bool dropped = c.half && (col + r) % 2 == 0;
        expected[r][col] = dropped ? 0 : Colour(frame[static_cast<size_t>(r * 3 + col)], c.plane);
      }
    }
    EXPECT_EQ(FrameRows(buffer), expected) << "tint " << c.tint;
  }
}

// The checkerboard is fixed to the target, not to the frame: moving the paste position by one
// column swaps kept and dropped pixels.
TEST_F(WorkBuffer, HalfPatternFollowsThePastePosition) {
  const std::vector<uint8_t> frame = Counting(2, 2);
  buffer.Unpack(0, 0, true, 2, 2, frame.data(), palette.data(), 0);
  EXPECT_EQ(FrameRows(buffer), (PixelRows{{0, palette[2]}, {palette[3], 0}}));
  buffer.Unpack(1, 0, true, 2, 2, frame.data(), palette.data(), 0);
  EXPECT_EQ(FrameRows(buffer), (PixelRows{{palette[1], 0}, {0, palette[4]}}));
  // In C++ -3 % 2 is -1, so a parity test that compares with 1 would take this odd position for an
  // even one.
  buffer.Unpack(-3, 0, true, 2, 2, frame.data(), palette.data(), 0);  // negative positions alike
  EXPECT_EQ(FrameRows(buffer), (PixelRows{{palette[1], 0}, {0, palette[4]}}));
}

// Rows and columns 0, 4, 8 and so on are dropped. With 5 × 5 pixels, row and column 4 go as well,
// so the result is 3 × 3 just as for 4 × 4.
TEST_F(WorkBuffer, ThreeQuarterSizeDropsEveryFourthRowAndColumn) {
  const std::vector<uint8_t> four = Counting(4, 4);
  buffer.UnpackSmall(0, 0, false, 4, 4, four.data(), palette.data(), 0);
  // Source rows and columns 1, 2 and 3 remain.
  EXPECT_EQ(FrameRows(buffer), (PixelRows{{palette[6], palette[7], palette[8]},
                                          {palette[10], palette[11], palette[12]},
                                          {palette[14], palette[15], palette[16]}}));
  const std::vector<uint8_t> five = Counting(5, 5);
  buffer.UnpackSmall(0, 0, false, 5, 5, five.data(), palette.data(), 0);
  EXPECT_EQ(buffer.FrameWidth(), 3);
  EXPECT_EQ(buffer.FrameHeight(), 3);
  EXPECT_EQ(FrameRows(buffer)[2][2], palette[19]);  // source row 3, column 3
  // The single pixel lies in row 0 and column 0, both dropped, which leaves a frame of size zero
  // and no error.
  const uint8_t one = 1;
  buffer.UnpackSmall(0, 0, false, 1, 1, &one, palette.data(), 0);
  EXPECT_EQ(buffer.FrameWidth(), 0);
  EXPECT_EQ(buffer.FrameHeight(), 0);
}

TEST_F(WorkBuffer, ThreeQuarterSizeDecodesOnlyTintTenAndNeverTintsHalfFrames) {
  const std::vector<uint8_t> frame = Counting(4, 2);  // keeps row 1, columns 1 to 3
  // Expected row for the kept indices 6, 7 and 8. The pattern counts columns of the reduced frame,
  // so at x = 1 the first stays, the second is dropped and the third stays.
  auto row = [&](bool half, int tint, int x) {
    std::vector<uint16_t> r;
    for (int j = 0; j < 3; ++j) {
      r.push_back(half && (x + j) % 2 == 0 ? 0 : Colour(frame[static_cast<size_t>(5 + j)], half ? 0 : tint));
    }
    return PixelRows{r};
  };
  buffer.UnpackSmall(0, 0, false, 4, 2, frame.data(), palette.data(), 10);
  EXPECT_EQ(FrameRows(buffer), row(true, 0, 0));
  // Tint 5 is ignored because the call asks for half transparency; the kept pixels show plain
  // palette colours.
  buffer.UnpackSmall(1, 0, true, 4, 2, frame.data(), palette.data(), 5);
  EXPECT_EQ(FrameRows(buffer), row(true, 5, 1));
  buffer.UnpackSmall(0, 0, false, 4, 2, frame.data(), palette.data(), 5);
  EXPECT_EQ(FrameRows(buffer), row(false, 5, 0));
  // Unlike the full-size form, 15 is not split into the pattern and plane 5 here.
  buffer.UnpackSmall(0, 0, false, 4, 2, frame.data(), palette.data(), 15);  // plane 15, which is empty
  EXPECT_EQ(FrameRows(buffer), (PixelRows{{0, 0, 0}}));
  // The full-size form tints the same half-transparent call.
  buffer.Unpack(0, 0, true, 4, 2, frame.data(), palette.data(), 5);
  EXPECT_EQ(FrameRows(buffer)[0][1], Colour(frame[1], 5));
}

TEST_F(WorkBuffer, TintsOutsideThePlanesAndFramesThatDoNotFit) {
  const std::vector<uint8_t> frame = Counting(2, 2);
  // Tints from 0 to 40 are accepted, so -1 and 41 are the nearest refused values. The check comes
  // before a frame is recorded, and the frame width stays 0.
  EXPECT_THROW(buffer.Unpack(0, 0, false, 2, 2, frame.data(), palette.data(), -1), ERangeError);
  EXPECT_THROW(buffer.UnpackSmall(0, 0, false, 2, 2, frame.data(), palette.data(), 41), ERangeError);
  EXPECT_EQ(buffer.FrameWidth(), 0);
  // A half-transparent three-quarter frame looks no plane up.
  EXPECT_NO_THROW(buffer.UnpackSmall(0, 0, true, 2, 2, frame.data(), palette.data(), 41));

  Tbrymem8bit small;
  small.SetSize(2, 2);
  const std::vector<uint8_t> big = Counting(3, 2);
  // A frame that does not fit, or has a negative side, gives an empty frame instead of an
  // exception. The 2 × 2 frame afterwards fills the buffer exactly and is accepted.
  small.Unpack(0, 0, false, 3, 2, big.data(), palette.data(), 0);
  EXPECT_EQ(small.FrameWidth(), 0);
  small.Unpack(0, 0, false, 2, -2, big.data(), palette.data(), 0);
  EXPECT_EQ(small.FrameHeight(), 0);
  small.Unpack(0, 0, false, 2, 2, big.data(), palette.data(), 0);
  EXPECT_EQ(small.FrameWidth(), 2);
}

TEST_F(WorkBuffer, PasteSkipsColourZeroAndHitsOnlyOpaquePixels) {
  const std::vector<uint8_t> frame{1, 0, 2, 3};
  buffer.Unpack(1, 1, false, 2, 2, frame.data(), palette.data(), 0);
  Tqo_PlainPic target;
  FillPicture(target, PixelRows(4, std::vector<uint16_t>(4, 0x5555)));
  // Just its address matters: it identifies the widget that a hit reports.
  const int owner = 0;
  // Pasted at (1, 1), the frame's pixel in column 1 of row 0 lands on (2, 1). It has index 0, so
  // the picture shows through and the mouse hits nothing, even though it is inside the frame's
  // rectangle.
  HitTestMouseX = 2;  // on the frame's transparent pixel
  HitTestMouseY = 1;
  buffer.PasteTo(1, 1, &owner, 1, target);
  EXPECT_TRUE(PictureIs(target,
                        {{0x5555, 0x5555, 0x5555, 0x5555},
                         {0x5555, palette[1], 0x5555, 0x5555},
                         {0x5555, palette[2], palette[3], 0x5555},
                         {0x5555, 0x5555, 0x5555, 0x5555}},
                        "work_buffer_paste"));
  EXPECT_EQ(MouseHover.widgetUnderMouse, nullptr);
  // One row lower the mouse is on index 3, an opaque pixel, so the same paste now records the
  // owner.
  HitTestMouseX = 2;
  HitTestMouseY = 2;
  buffer.PasteTo(1, 1, &owner, 1, target);
  EXPECT_EQ(MouseHover.widgetUnderMouse, &owner);
}

TEST_F(WorkBuffer, BitmapWriteKeepsWhatLiesUnderTransparentWordsAndStopsAtTheBitmap) {
  const std::vector<uint8_t> frame{1, 0, 0, 2};
  buffer.Unpack(0, 0, false, 2, 2, frame.data(), palette.data(), 0);
  TBitmap bitmap(TPixelFormat::pf16bit);
  // Wider but lower than the 2 × 2 frame: the third column must stay untouched and the frame's
  // second row must be cut off, not written past the bitmap.
  bitmap.SetSize(3, 1);
  for (int c = 0; c < 3; ++c) bitmap.ScanLine16(0)[c] = 0x7777;
  buffer.WriteToBitmap(bitmap, true);
  EXPECT_EQ(bitmap.ScanLine16(0)[0], palette[1]);
  EXPECT_EQ(bitmap.ScanLine16(0)[1], 0x7777);
  EXPECT_EQ(bitmap.ScanLine16(0)[2], 0x7777);
  // With false, zero words are written too, so column 1 turns from 0x7777 to 0.
  buffer.WriteToBitmap(bitmap, false);
  EXPECT_EQ(bitmap.ScanLine16(0)[1], 0);
  TBitmap wrong(TPixelFormat::pf24bit);
  wrong.SetSize(2, 2);
  EXPECT_THROW(buffer.WriteToBitmap(wrong, true), ERangeError);
}

}  // namespace

// The display stand-ins: bitmaps with scan lines, surfaces (size and video memory, key, lock, fill,
// clipped and keyed draws, stretch), their canvas, and the display component.
#include "platform/display_surfaces.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/bitmaps.h"
#include "platform/machine_facts.h"

namespace {

using Rows = std::vector<std::vector<uint16_t>>;

Rows SurfaceRows(const TDirectDrawSurface& s) {
  // Copies the pixels into plain vectors, so that a whole picture can be compared at once and a
  // failure prints its rows.
  Rows rows(s.Height(), std::vector<uint16_t>(s.Width()));
  for (int32_t y = 0; y < s.Height(); ++y) {
    for (int32_t x = 0; x < s.Width(); ++x) rows[y][x] = s.Row(y)[x];
  }
  return rows;
}

void Fill(TDirectDrawSurface& s, const Rows& rows) {
  // The first row sets the width, so there must be at least one row and none may be longer than
  // the first, or the loop would write past the surface's row.
  s.SetSize(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()));
  for (size_t y = 0; y < rows.size(); ++y) {
    for (size_t x = 0; x < rows[y].size(); ++x) s.Row(static_cast<int32_t>(y))[x] = rows[y][x];
  }
}

// Machine facts set for one test and put back afterwards.
class Display : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = Machine(); }
  void TearDown() override { Machine() = saved_; }
  MachineFacts saved_;
};

TEST(Bitmaps, FormatsSizesAndScanLines) {
  TBitmap b24;
  EXPECT_EQ(b24.PixelFormat(), TPixelFormat::pf24bit);
  b24.SetSize(5, 2);
  EXPECT_EQ(b24.Pitch(), 16);  // 15 bytes padded to a multiple of 4
  // Byte 14 is the last of the 15 that hold pixels; the sixteenth is padding.
  b24.ScanLine(1)[14] = 7;
  EXPECT_EQ(b24.ScanLine(1) - b24.ScanLine(0), 16);
  EXPECT_THROW(b24.ScanLine(2), ERangeError);
  EXPECT_THROW(b24.ScanLine(-1), ERangeError);
  // The 16-bit view is refused on a 24-bit bitmap even for a row that exists.
  EXPECT_THROW(b24.ScanLine16(0), ERangeError);

  TBitmap b16(TPixelFormat::pf16bit);
  b16.SetSize(3, 2);
  EXPECT_EQ(b16.Pitch(), 8);
  EXPECT_EQ(b16.ScanLine16(1)[2], 0);
  b24.SetPixelFormat(TPixelFormat::pf16bit);
  // The size of 5 x 2 survives the change of format: 10 bytes a row, padded to 12.
  EXPECT_EQ(b24.Pitch(), 12);
  EXPECT_EQ(b24.ScanLine(1)[9], 0);
  EXPECT_THROW(b16.SetSize(-1, 1), ERangeError);
  EXPECT_THROW(b16.SetSize(INT32_MAX, 2), EIntOverflow);
  // A refused size does not keep the old picture: the width was 3 before.
  EXPECT_EQ(b16.Width(), 0);
}

TEST_F(Display, SurfacesTakeVideoMemoryThenSystemMemory) {
  Machine().freeVideoMemoryKb = 10;
  TDirectDraw ddraw;
  EXPECT_EQ(ddraw.RedMask(), 0xF800);
  {
    TDirectDrawSurface a(ddraw), b(ddraw);
    a.SetSize(64, 64);  // 8 KB
    EXPECT_TRUE(a.InVideoMemory());
    // 64 * 64 pixels of 2 bytes are 8 KB, which leaves 2 of the 10.
    EXPECT_EQ(ddraw.FreeVideoMemoryKb(), 2u);
    b.SetSize(64, 64);
    // 8 KB do not fit into the remaining 2, so the surface falls back to system memory and works
    // all the same.
    EXPECT_FALSE(b.InVideoMemory());
    EXPECT_EQ(b.Row(63)[63], 0);
    a.SetSize(8, 8);  // resizing gives the old memory back
    // 8 * 8 * 2 = 128 bytes taken from 10 KB leave 9 whole KB.
    EXPECT_EQ(ddraw.FreeVideoMemoryKb(), 9u);
    EXPECT_THROW(b.SetSize(0, 5), EDirectDrawSurfaceError);
    // A failed resize leaves the surface empty and not at its former 64 pixels.
    EXPECT_EQ(b.Width(), 0);
  }
  // Both surfaces went out of scope, and the video memory they held came back.
  EXPECT_EQ(ddraw.FreeVideoMemoryKb(), 10u);

  // Set before the next TDirectDraw is created, which then reports the 555 mask.
  Machine().rgb555Display = true;
  TDirectDraw ddraw555;
  EXPECT_EQ(ddraw555.RedMask(), 0x7C00);
  EXPECT_TRUE(TDirectDrawSurface(ddraw555).IsRgb555());
}

TEST_F(Display, LockFillAndDraws) {
  TDirectDraw ddraw;
  TDirectDrawSurface src(ddraw), dst(ddraw);
  TSurfaceDesc desc;
  EXPECT_FALSE(src.Lock(desc));  // no pixels yet
  Fill(src, {{1, 0, 2}, {3, 4, 0}});
  src.SetTransparentColor(0);
  ASSERT_TRUE(src.Lock(desc));
  // In bytes: 3 pixels of 2 bytes, with no padding. Index 4 of the pixels is therefore row 1,
  // column 1.
  EXPECT_EQ(desc.pitch, 6);
  EXPECT_EQ(desc.width, 3);
  EXPECT_EQ(desc.pixels[4], 4);
  TSurfaceDesc again;
  // One lock at a time: the second is refused until Unlock.
  EXPECT_FALSE(src.Lock(again));
  src.Unlock();

  const uint16_t B = 9;
  struct Case {
    const char* what;
    int32_t x, y;
    // Left, top, right and bottom, the last two exclusive. {2, 1, 9, 9} reaches past the 3 x 2
    // source and is cut down to its one pixel at (2, 1). At (-1, 2) the source's first column and
    // second row fall outside, which leaves 0 and 2.
    TRect part;
    bool transparent;
    Rows expected;
  } cases[] = {
      {"opaque", 1, 0, {0, 0, 3, 2}, false, {{B, 1, 0, 2}, {B, 3, 4, 0}, {B, B, B, B}}},
      {"keyed", 1, 0, {0, 0, 3, 2}, true, {{B, 1, B, 2}, {B, 3, 4, B}, {B, B, B, B}}},
      {"clipped on two sides", -1, 2, {0, 0, 3, 2}, false, {{B, B, B, B}, {B, B, B, B}, {0, 2, B, B}}},
      {"rectangle", 3, 1, {1, 1, 3, 2}, false, {{B, B, B, B}, {B, B, B, 4}, {B, B, B, B}}},
      {"rectangle beyond the source", 0, 0, {2, 1, 9, 9}, false, {{0, B, B, B}, {B, B, B, B}, {B, B, B, B}}},
      {"outside", 4, 0, {0, 0, 3, 2}, false, {{B, B, B, B}, {B, B, B, B}, {B, B, B, B}}},
  };
  for (const Case& c : cases) {
    // Each case draws on a fresh background, so nothing of the case before shows through.
    dst.SetSize(4, 3);
    dst.Fill(B);
    dst.Draw(c.x, c.y, c.part, src, c.transparent);
    EXPECT_EQ(SurfaceRows(dst), c.expected) << c.what;
  }
  dst.Fill(B);
  dst.Draw(0, 1, src, true);
  EXPECT_EQ(SurfaceRows(dst), (Rows{{B, B, B, B}, {1, B, 2, B}, {3, 4, B, B}}));
  // Onto itself, overlapping: the rows read the old pixels.
  dst.Draw(1, 0, dst, false);
  // Every row moves right by one. Copying pixel by pixel in place would instead smear the leading
  // 1 across its whole row.
  EXPECT_EQ(SurfaceRows(dst), (Rows{{B, B, B, B}, {1, 1, B, 2}, {3, 3, 4, B}}));
}

TEST_F(Display, StretchDraw) {
  TDirectDraw ddraw;
  TDirectDrawSurface src(ddraw), dst(ddraw);
  Fill(src, {{1, 2}, {3, 0}});
  src.SetTransparentColor(0);
  dst.SetSize(4, 4);
  dst.StretchDraw(TRect{0, 0, 4, 4}, TRect{0, 0, 2, 2}, src, true);
  EXPECT_EQ(SurfaceRows(dst), (Rows{{1, 1, 2, 2}, {1, 1, 2, 2}, {3, 3, 0, 0}, {3, 3, 0, 0}}));
  dst.Fill(9);
  dst.StretchDraw(TRect{-1, 1, 3, 3}, TRect{0, 0, 2, 2}, src, true);  // 4 × 2, clipped on the left
  // Each source pixel becomes two wide and one high. The row 1, 1, 2, 2 starts at column -1 and
  // loses its first pixel; in the row below, the keyed 0 leaves the background 9.
  EXPECT_EQ(SurfaceRows(dst), (Rows{{9, 9, 9, 9}, {1, 2, 2, 9}, {3, 9, 9, 9}, {9, 9, 9, 9}}));
  dst.Fill(9);
  dst.StretchDraw(TRect{0, 0, 1, 1}, TRect{0, 0, 2, 2}, src, false);  // shrinks to the first pixel
  dst.StretchDraw(TRect{2, 2, 2, 4}, TRect{0, 0, 2, 2}, src, false);  // zero width: nothing
  EXPECT_EQ(SurfaceRows(dst), (Rows{{1, 9, 9, 9}, {9, 9, 9, 9}, {9, 9, 9, 9}, {9, 9, 9, 9}}));
}

TEST_F(Display, CanvasCopiesThroughBitmaps) {
  for (bool rgb555 : {false, true}) {
    Machine().rgb555Display = rgb555;
    TDirectDraw ddraw;
    TDirectDrawSurface s(ddraw);
    // The same two colours in the surface's own format.
    uint16_t white = rgb555 ? 0x7FFF : 0xFFFF, red = rgb555 ? 0x7C00 : 0xF800;
    Fill(s, {{white, red, 0}, {0, 0, 0}});
    TBitmap b(TPixelFormat::pf16bit);
    b.SetSize(2, 2);
    // The surface's row 0 from column 1 lands at (0, 1) of the bitmap; the bitmap is RGB565.
    s.Canvas().CopyToBitmap(TRect{1, 0, 3, 1}, b, 0, 1);
    // Red is 0xF800 here in both rounds: the copy turns a 555 surface's 0x7C00 into the bitmap's
    // format.
    EXPECT_EQ(b.ScanLine16(1)[0], 0xF800);
    EXPECT_EQ(b.ScanLine16(1)[1], 0);
    b.ScanLine16(0)[0] = 0xFFFF;
    b.ScanLine16(0)[1] = 0x07E0;
    s.Canvas().Draw(1, 1, b);  // clipped at the right edge
    // The bitmap's first row lands in row 1, the surface's last; its second row would fall below
    // the surface.
    EXPECT_EQ(s.Row(1)[1], white) << rgb555;
    EXPECT_EQ(s.Row(1)[2], rgb555 ? 0x03E0 : 0x07E0) << rgb555;
    s.Canvas().CopyFromBitmap(b, TRect{0, 1, 1, 2}, 2, 0);
    // This pixel left the surface in the first copy and comes back as the surface's own red, so
    // the two conversions undo each other.
    EXPECT_EQ(s.Row(0)[2], red);
    s.Canvas().Release();
    TBitmap b24;
    b24.SetSize(1, 1);
    EXPECT_THROW(s.Canvas().Draw(0, 0, b24), EConvertError);
  }
}

TEST_F(Display, PixelsAreExchangedOnlyBetweenUnlockedSurfacesOfOneSize) {
  TDirectDraw ddraw;
  TDirectDrawSurface a(ddraw), b(ddraw), narrow(ddraw);
  Fill(a, {{1, 2}});
  Fill(b, {{3, 4}});
  Fill(narrow, {{5}});
  EXPECT_FALSE(a.ExchangePixels(narrow));
  TSurfaceDesc desc;
  ASSERT_TRUE(b.Lock(desc));
  // A lock on either side has to stop the exchange; here it is the other surface that is locked.
  EXPECT_FALSE(a.ExchangePixels(b));
  b.Unlock();
  // The refused exchanges changed nothing.
  EXPECT_EQ(a.Row(0)[0], 1);
  EXPECT_EQ(narrow.Row(0)[0], 5);
  ASSERT_TRUE(a.ExchangePixels(b));
  EXPECT_EQ(a.Row(0)[1], 4);
  EXPECT_EQ(b.Row(0)[1], 2);
}

TEST_F(Display, DisplayComponentFlipsTheBackSurface) {
  Machine().freeVideoMemoryKb = 8192;
  TDXDraw dx;
  EXPECT_FALSE(dx.Initialized());
  // A flip before Initialize has to pass without an error.
  dx.Flip();
  dx.Initialize();
  EXPECT_EQ(dx.Surface().Width(), 800);
  EXPECT_EQ(dx.Primary().Height(), 600);
  // Two pages of 800 * 600 * 2 = 960000 bytes make exactly 1875 KB.
  EXPECT_EQ(dx.DDraw().FreeVideoMemoryKb(), 8192u - 1875u);
  dx.Primary().Fill(0x0F0F);
  dx.Surface().Fill(0x1234);
  dx.Flip();
  EXPECT_EQ(dx.Primary().Row(599)[799], 0x1234);
  // The pages are exchanged: the back surface now holds what the primary showed.
  EXPECT_EQ(dx.Surface().Row(0)[0], 0x0F0F);
  EXPECT_EQ(dx.Surface().Row(599)[799], 0x0F0F);
  dx.Finalize();
  EXPECT_FALSE(dx.Initialized());
}

}  // namespace

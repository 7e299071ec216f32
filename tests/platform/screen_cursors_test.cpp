// The screen's cursor table: slots and the arrow, animation by the clock, and the pointer drawn on the
// game surface at its hot spot (clipped, keyed, converted on a 15-bit display) or left to SDL.
#include "platform/screen_cursors.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/machine_facts.h"
#include "support/cursor_file_writer.h"
#include "support/surface_pictures.h"
#include "support/test_dirs.h"

namespace {

// Fixture that gives each test its own fake clock and an empty cursor table, so animation time
// moves just when a test advances it.
class ScreenCursorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Machine().headless = true;
    SetClockSource(&clock_);
  }
  void TearDown() override {
    // The drawing test ends on its 15-bit case, so this machine-wide flag is still true here and
    // would carry over into later tests.
    Machine().rgb555Display = false;
    // Must come before clock_ is destroyed with the fixture, or the global clock source would
    // point at a dead object.
    SetClockSource(nullptr);
  }
  // A 2 x 2 cursor of one colour with its top-left pixel transparent, hot spot at (1, 1).
  static std::shared_ptr<const TCursorFile> Cursor(uint16_t colour) {
    // Pixels run row by row, so the 0 is the transparent top-left one and the hot spot falls on
    // the bottom-right pixel.
    TCursorImage image{2, 2, 1, 1, {0, colour, colour, colour}};
    return std::make_shared<const TCursorFile>(TCursorFile{{image}, {{0, 0}}});
  }

  FakeClock clock_;
  TScreenCursors cursors_;
};

TEST_F(ScreenCursorsTest, SlotsAndTheArrow) {
  ScratchDir dir;
  dir.Write("cursor/a.cur", MakeCursorFile({SolidCursorImage(3, 3, 0xFF0000)}));
  // The file is written with a forward slash and loaded with a backslash, so LoadSlot has to
  // accept the Windows separator.
  EXPECT_TRUE(cursors_.LoadSlot(7, dir.Path() + "cursor\\a.cur"));
  // Filling a slot does not select it. The addresses are compared, so this must be the shared
  // arrow itself and not an equal picture.
  EXPECT_EQ(&cursors_.CurrentImage(), &ArrowCursorImage());
  cursors_.SetCursor(7);
  // Full red 0xFF0000 in RGB565 is 31 << 11 = 0xF800.
  EXPECT_EQ(cursors_.CurrentImage().pixels[0], 0xF800);
  // A missing file empties the slot: the arrow shows again.
  EXPECT_FALSE(cursors_.LoadSlot(7, dir.Path() + "cursor\\missing.ani"));
  EXPECT_EQ(cursors_.Slot(7), nullptr);
  // Slot 7 is still the selected one; the fallback comes from its being empty, with no new
  // SetCursor call.
  EXPECT_EQ(&cursors_.CurrentImage(), &ArrowCursorImage());
  EXPECT_EQ(ArrowCursorImage().hotX, 0);
  EXPECT_EQ(ArrowCursorImage().pixels[0], kCursorBlack);
}

TEST_F(ScreenCursorsTest, AnimationRunsFromTheMomentTheCursorIsSet) {
  ScratchDir dir;
  dir.Write("cursor/two.ani",
            MakeAniFile({RiffChunk("anih", AniHeaderBody(2, 2, 6)),
                         AniFrameList({MakeCursorFile({SolidCursorImage(2, 2, 0xFF0000)}),
                                       MakeCursorFile({SolidCursorImage(2, 2, 0x0000FF)})})}));
  ASSERT_TRUE(cursors_.LoadSlot(3, dir.Path() + "cursor\\two.ani"));
  clock_.Advance(70);
  cursors_.SetCursor(3);
  EXPECT_EQ(cursors_.CurrentImage().pixels[0], 0xF800);
  // The ANI rate of 6 counts sixtieths of a second, so a frame lasts 100 ms and the second one,
  // blue 0x001F, is now due.
  clock_.Advance(100);
  EXPECT_EQ(cursors_.CurrentImage().pixels[0], 0x001F);
  // Setting the cursor it already shows does not restart it.
  cursors_.SetCursor(3);
  // A restart would bring back the red first frame, 0xF800.
  EXPECT_EQ(cursors_.CurrentImage().pixels[0], 0x001F);
}

TEST_F(ScreenCursorsTest, DrawnOnTheGameSurfaceAtItsHotSpot) {
  struct Case {
    const char* what;
    int32_t x, y;
    bool rgb555;
    PixelRows expected;
  };
  // 0xF81F is red 31, green 0, blue 31; with red moved down to bit 10 that is 0x7C00 | 0x1F =
  // 0x7C1F.
  constexpr uint16_t c = 0xF81F, k = 0x7C1F;  // the colour, and as RGB555
  // The image starts at (x - 1, y - 1). At (0, 0) just its bottom-right pixel is left, landing on
  // the corner. At (4, 4) just its top-left pixel would fit, and that one is transparent, so
  // nothing changes.
  const std::vector<Case> cases = {
      {"inside", 2, 2, false, {{9, 9, 9, 9}, {9, 9, c, 9}, {9, c, c, 9}, {9, 9, 9, 9}}},
      {"clipped at the top-left corner",
       0,
       0,
       false,
       {{c, 9, 9, 9}, {9, 9, 9, 9}, {9, 9, 9, 9}, {9, 9, 9, 9}}},
      {"clipped at the bottom-right corner",
       4,
       4,
       false,
       {{9, 9, 9, 9}, {9, 9, 9, 9}, {9, 9, 9, 9}, {9, 9, 9, 9}}},
      {"partly outside on the right", 4, 1, false, {{9, 9, 9, 9}, {9, 9, 9, c}, {9, 9, 9, 9}, {9, 9, 9, 9}}},
      {"15-bit display", 2, 2, true, {{9, 9, 9, 9}, {9, 9, k, 9}, {9, k, k, 9}, {9, 9, 9, 9}}},
  };
  cursors_.SetSlot(5, Cursor(c));
  cursors_.SetCursor(5);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Machine().rgb555Display = test.rgb555;
    TDirectDraw ddraw;
    TDirectDrawSurface surface(ddraw);
    // A fresh surface per case keeps earlier pointers out of the comparison. The 9s are expected
    // unchanged on the 15-bit display too: the cursor's pixels are converted, not the background.
    FillSurface(surface, PixelRows(4, std::vector<uint16_t>(4, 9)));
    cursors_.Present(&surface, test.x, test.y);
    EXPECT_TRUE(SurfaceIs(surface, test.expected, std::string("cursor_") + test.what));
  }
}

TEST_F(ScreenCursorsTest, AsSystemCursorTheSurfaceIsLeftAlone) {
  cursors_.SetSlot(5, Cursor(0xF81F));
  cursors_.SetCursor(5);
  cursors_.SetDrawing(TPointerDrawing::SystemCursor);
  TDirectDraw ddraw;
  TDirectDrawSurface surface(ddraw);
  FillSurface(surface, PixelRows(4, std::vector<uint16_t>(4, 9)));
  cursors_.Present(&surface, 2, 2);
  // In this mode Present must also accept having no surface at all.
  cursors_.Present(nullptr, 2, 2);
  EXPECT_TRUE(SurfaceIs(surface, PixelRows(4, std::vector<uint16_t>(4, 9)), "cursor_system"));
}

}  // namespace

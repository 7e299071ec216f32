// The shared pieces of the picture skill games: clipping a sprite to the playfield, the frame strips, the
// countdown board with its pictures read from the games' archive, and the event games' result message.
#include "features/minigames/picture_playfield.h"

#include <gtest/gtest.h>

#include "features/minigames/number_board.h"
#include "hud/control_form.h"
#include "media/mem_pictures.h"
#include "support/cell_strip_entry.h"
#include "support/mini_game_host.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/scoped_global.h"

namespace {

// One sprite at (x, y) showing the part `source` of its picture, with the part and the position
// expected after clipping.
struct ClipCase {
  const char* name;
  int32_t x, y;
  TRect source;
  TRect out;
  int32_t outX, outY;
};

TEST(ClipToPlayfieldTest, CutsASpriteToThePlayfieldAndLeavesOneOutsideAlone) {
  // The playfield spans 74 to 714 across and 4 to 484 down, the far edges excluded. At x = 64 ten
  // pixels stick out on the left, so the source's left goes from 10 to 20 and x to 74. At x = 700
  // a width of 30 reaches 730, so 16 are cut and 14 stay.
  const ClipCase cases[] = {
      {"inside", 100, 50, {10, 20, 40, 60}, {10, 20, 40, 60}, 100, 50},
      {"over the left and top edges", 64, 0, {10, 20, 40, 60}, {20, 24, 40, 60}, 74, 4},
      {"over the right and bottom edges", 700, 470, {0, 0, 30, 30}, {0, 0, 14, 14}, 700, 470},
      {"wholly left", 10, 50, {0, 0, 30, 30}, {0, 0, 0, 0}, 10, 50},
      {"touching the right edge from outside", 714, 50, {0, 0, 30, 30}, {0, 0, 0, 0}, 714, 50},
  };
  for (const ClipCase& c : cases) {
    int32_t x = c.x;
    int32_t y = c.y;
    // Filled with sevens so that the zero rectangle expected for a sprite wholly outside must have
    // been written by the call; x and y keep their values then.
    TRect out{7, 7, 7, 7};
    ClipToPlayfield(x, y, c.source, out);
    EXPECT_EQ(out.Left, c.out.Left) << c.name;
    EXPECT_EQ(out.Top, c.out.Top) << c.name;
    EXPECT_EQ(out.Right, c.out.Right) << c.name;
    EXPECT_EQ(out.Bottom, c.out.Bottom) << c.name;
    EXPECT_EQ(x, c.outX) << c.name;
    EXPECT_EQ(y, c.outY) << c.name;
  }
}

// An 800 × 600 canvas of one colour standing in for the frame's canvas.
class PlayfieldCanvasTest : public TMiniGameHost {
 protected:
  static constexpr uint16_t kClear = 0x1234;
  // The host is set up first. The canvas needs its size before its rows can be filled, and the
  // single colour lets a test recognise a pixel nobody has drawn on.
  void SetUp() override {
    TMiniGameHost::SetUp();
    canvas.SetSize(800, 600);
    for (int32_t y = 0; y < 600; ++y) {
      for (int32_t x = 0; x < 800; ++x) canvas.Row(y)[x] = kClear;
    }
  }
  uint16_t At(int32_t x, int32_t y) const { return canvas.Row(y)[x]; }

  Tqo_PlainPic canvas;
  // Declared after canvas and therefore destroyed before it, so the global is released while the
  // picture it points to still exists.
  ScopedGlobal<Tqo_PlainPic> canvasScope{FrameCanvas, &canvas};
};

TEST_F(PlayfieldCanvasTest, FrameStripsCoverTheElevenPixelEdgeAndLeaveTheInsideAlone) {
  constexpr uint16_t kEdge = 0x0F0F;
  constexpr uint16_t kInside = 0x00F0;
  Tqo_PlainPic background;
  background.SetSize(640, 480);
  for (int32_t y = 0; y < 480; ++y) {
    for (int32_t x = 0; x < 640; ++x) {
      // The inside gets a colour of its own, so a copy of the whole background would show kInside
      // where the probes expect kClear.
      const bool edge = x < 11 || x >= 629 || y < 11 || y >= 469;
      background.Row(y)[x] = edge ? kEdge : kInside;
    }
  }
  RedrawPlayfieldFrame(&background);
  struct Probe {
    int32_t x, y;
    uint16_t colour;
  };
  // The probes come in pairs on either side of a border. The left strip covers 74 to 84, the right
  // one 703 to 713, the top 4 to 14 and the bottom 473 to 483; the last four points lie just
  // outside the playfield.
  const Probe probes[] = {
      {74, 4, kEdge},     {84, 240, kEdge},   {85, 240, kClear}, {400, 14, kEdge},   {400, 15, kClear},
      {702, 240, kClear}, {703, 240, kEdge},  {713, 483, kEdge}, {400, 472, kClear}, {400, 473, kEdge},
      {73, 4, kClear},    {714, 240, kClear}, {400, 3, kClear},  {400, 484, kClear},
  };
  for (const Probe& p : probes) EXPECT_EQ(At(p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST_F(PlayfieldCanvasTest, NumberBoardShowsOneLargeDigitBelowTenAndTheFirstTwoDigitsFromTen) {
  constexpr uint16_t kBoard = 0x5555;
  std::vector<uint16_t> large;
  std::vector<uint16_t> small;
  // The large strip has no zero, so its first cell is digit 1, while the small strip starts at 0.
  // Every cell's colour carries its digit in the low byte, which lets one pixel tell which digit
  // was drawn.
  for (uint16_t d = 1; d <= 9; ++d) large.push_back(static_cast<uint16_t>(0x0100 + d));
  for (uint16_t d = 0; d <= 9; ++d) small.push_back(static_cast<uint16_t>(0x0200 + d));
  h.root.Write("pic/DoxGame.mrg", MakeMrgArchive({{"NumBoard", MakeSolidPicture8Entry(60, 60, kBoard)},
                                                  {"Number01", MakeCellStrip8Entry(48, 48, large)},
                                                  {"Number", MakeCellStrip8Entry(24, 48, small)}}));
  TDox_Number board;
  EXPECT_EQ(board.x, 90);
  EXPECT_EQ(board.y, 60);
  board.x = 200;
  board.y = 100;
  // The first digit's place lies at (206, 106), the second's at (229, 106).
  struct Case {
    int32_t number;
    uint16_t first, second;
  };
  // A large digit is 48 wide and fills both places, hence equal colours for 9 and 1. 123 shows 1
  // and 2. Zero and negative numbers show a single small 0, and the board's colour in the second
  // place proves that each Paint covers the digits of the one before.
  const Case cases[] = {
      {9, 0x0109, 0x0109},   {1, 0x0101, 0x0101}, {10, 0x0201, 0x0200},
      {123, 0x0201, 0x0202}, {0, 0x0200, kBoard}, {-5, 0x0200, kBoard},
  };
  for (const Case& c : cases) {
    board.Paint(c.number);
    EXPECT_EQ(At(201, 101), kBoard) << c.number;
    EXPECT_EQ(At(210, 120), c.first) << c.number;
    EXPECT_EQ(At(240, 120), c.second) << c.number;
    EXPECT_EQ(At(199, 99), kClear) << c.number;
  }
}

TEST_F(PlayfieldCanvasTest, WithoutItsArchiveTheBoardDrawsNothing) {
  TDox_Number board;
  board.Paint(0);
  board.Paint(42);
  // This point lies within the board's default place, 60 pixels square from (90, 60), so any
  // drawing would have changed it.
  EXPECT_EQ(At(100, 70), kClear);
}

using EventGameResultTest = TMiniGameHost;

TEST_F(EventGameResultTest, GoesOutOnlyForTheEventKindInCounterModeThree) {
  qo_ControlForm->contestEvent.words = {0x0102, 3, 2};
  qo_SceneCtrl->MiniGameKind = 62;
  qo_ControlForm->counterKind = 2;
  EXPECT_FALSE(SendEventGameResultIfDue(62, true));
  qo_ControlForm->counterKind = 3;
  // Mode 3 alone is not enough: the kind asked for must also be the one being played, here 62.
  EXPECT_FALSE(SendEventGameResultIfDue(63, true));
  EXPECT_TRUE(SendEventGameResultIfDue(62, false));
  const std::vector<std::string> sent = h.TakeQueued();
  // A single message shows that the two refused calls queued nothing. In it 0x0102 appears as 02
  // 01, low byte first, and the closing 01 stands for the lost game.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], "31 7C 02 01 03 00 02 00 01");
}

}  // namespace

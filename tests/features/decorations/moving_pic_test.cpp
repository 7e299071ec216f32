// The battle fog: its four pieces from pic\ItemNpc3.mrg around the battle's view, their drift every 100 ms
// with the restart below and right of the screen, and the paste shifted by the battle's scroll.
#include "features/decorations/moving_pic.h"

#include <gtest/gtest.h>

#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/resource_root.h"
#include "platform/clock.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"

namespace {

constexpr uint16_t kFogColour = 0x7BEF;

class BattleFogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClockSource(&clock);
    ResourceRoot = dir.Path();
    dir.Write("pic/ItemNpc3.mrg", MakeMrgArchive({{"BFog1", MakeSolidPicture8Entry(2, 2, kFogColour)},
                                                  {"SFog2", MakeSolidPicture8Entry(2, 2, kFogColour)}}));
    canvas.SetSize(100, 100);
  }
  void TearDown() override {
    ResourceRoot = savedRoot;
    SetClockSource(nullptr);
  }
  FakeClock clock;
  ScratchDir dir;
  std::string savedRoot = ResourceRoot;
  Tqo_PlainPic canvas;
  ScopedGlobal<Tqo_PlainPic> canvasSlot{FrameCanvas, &canvas};
};

TEST_F(BattleFogTest, ThePiecesStartAroundTheViewWithThePicturesTheArchiveHolds) {
  for (int run = 0; run < 20; ++run) {
    const Tmav_MovingPic fog(300, -40);
    for (const auto& piece : fog.Pieces) {
      EXPECT_GE(piece.X, 100);
      EXPECT_LE(piece.X, 1299);
      EXPECT_GE(piece.Y, -240);
      EXPECT_LE(piece.Y, 559);
    }
    ASSERT_NE(fog.Pieces[0].Picture, nullptr);
    EXPECT_NE(fog.Pieces[0].Picture->pixels, nullptr);
    // "BFog2" is not in the archive: that piece draws nothing.
    EXPECT_TRUE(fog.Pieces[1].Picture == nullptr || fog.Pieces[1].Picture->pixels == nullptr);
  }
}

TEST_F(BattleFogTest, PiecesDriftEveryHundredMillisecondsAndComeBackPastTheEdges) {
  Tmav_MovingPic fog(0, 0);
  for (auto& piece : fog.Pieces) piece.X = piece.Y = 0;
  fog.Pieces[0].X = -395;  // reaches -400: stays
  fog.Pieces[1].Y = -296;  // reaches -298, then -300: stays
  // Frames of 20 ms: the first begins the period, the one 100 ms later moves the pieces.
  for (int frame = 0; frame < 5; ++frame) {
    fog.Tick();
    clock.Advance(20);
  }
  EXPECT_EQ(fog.Pieces[0].X, -395);
  fog.Tick();
  EXPECT_EQ(fog.Pieces[0].X, -400);
  EXPECT_EQ(fog.Pieces[0].Y, -2);
  EXPECT_EQ(fog.Pieces[3].X, -5);
  // One drift: a frame begins the period, one 100 ms later moves.
  const auto drift = [&] {
    fog.Tick();
    clock.Advance(100);
    fog.Tick();
  };
  const auto startedAgain = [&](int k) {
    const auto& piece = fog.Pieces[static_cast<size_t>(k)];
    EXPECT_GE(piece.X, 700) << k;
    EXPECT_LE(piece.X, 1499) << k;
    EXPECT_GE(piece.Y, 350) << k;
    EXPECT_LE(piece.Y, 749) << k;
  };
  // Piece 0 goes to -405 and starts again; piece 1 reaches -300 and stays, then goes to -302.
  drift();
  startedAgain(0);
  EXPECT_EQ(fog.Pieces[1].Y, -300);
  drift();
  startedAgain(1);
  EXPECT_EQ(fog.Pieces[2].X, -15);
}

TEST_F(BattleFogTest, APieceIsPastedAtItsPlacePlusTheBattleScroll) {
  Tmav_MovingPic fog(0, 0);
  for (auto& piece : fog.Pieces) {
    piece.X = 500;
    piece.Y = 500;
  }
  fog.Pieces[0].X = 10;
  fog.Pieces[0].Y = 20;
  for (int32_t i = 0; i < 100 * 100; ++i) canvas.pixels[i] = 0;
  fog.Draw(-4, 6);
  EXPECT_EQ(canvas.Row(26)[6], kFogColour);
  EXPECT_EQ(canvas.Row(27)[7], kFogColour);
  EXPECT_EQ(canvas.Row(25)[6], 0);
  EXPECT_EQ(canvas.Row(26)[5], 0);
}

}  // namespace

// The battle fog: its four pieces from pic\ItemNpc3.mrg around the battle's view, their drift every 100 ms
// with the restart below and right of the screen, and the paste shifted by the battle's scroll.
#include "features/decorations/moving_pic.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/random_numbers.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/resource_root.h"
#include "platform/clock.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/pictures.h"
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

// Frames of the fog on the fake clock: four pieces of two shades placed by a seeded draw, drifting up and
// left, as checked by eye once.
TEST_F(BattleFogTest, TheFogFramesOnTheFakeClock) {
  constexpr uint16_t kLightFog = 0xC618;
  dir.Write("pic/ItemNpc3.mrg", MakeMrgArchive({{"BFog1", MakeSolidPicture8Entry(160, 90, kFogColour)},
                                                {"BFog2", MakeSolidPicture8Entry(160, 90, kLightFog)},
                                                {"SFog1", MakeSolidPicture8Entry(80, 40, kFogColour)},
                                                {"SFog2", MakeSolidPicture8Entry(80, 40, kLightFog)}}));
  canvas.SetSize(800, 600);
  const uint32_t savedSeed = RandSeed;
  RandSeed = 2024;
  Tmav_MovingPic fog(0, 0);
  RandSeed = savedSeed;
  struct FogShot {
    int32_t frames;
    uint64_t checksum;
    const char* name;
  };
  const FogShot shots[] = {{1, 0x38a47bd22cdb8825, "fog_first_frame"},
                           {60, 0xcc868c816ef0e45, "fog_after_a_second"},
                           {600, 0x54738d7161a01b25, "fog_after_twelve_seconds"}};
  int32_t frame = 0;
  for (const FogShot& shot : shots) {
    for (; frame < shot.frames; ++frame) {
      for (int32_t y = 0; y < 600; ++y) std::fill_n(canvas.Row(y), 800, uint16_t{0});
      fog.Draw(0, 0);
      clock.Advance(20);
    }
    EXPECT_TRUE(PictureChecksumIs(canvas, shot.checksum, shot.name));
  }
}

}  // namespace

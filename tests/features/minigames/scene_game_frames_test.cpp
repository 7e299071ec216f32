// Whole frames of four scene games on the fake clock with the host's fixed random state: the fire-toad
// maze at its start and a few steps on, the fruit catching mid-run, the needle carving with a checkpoint
// reached and the needle off its corridor, and the ball duel with a few balls in both fields. Each game
// paints the frame's canvas (what the light pass then copies to the back surface), cleared as the stage
// clears it; the canvas is compared by checksum with a frame checked by eye. The pictures are drawn by the
// fixture so that each part of a frame shows where it came from (the cell of a sheet carries its letters
// and digits); only the entries a checked frame shows are written. No glyph renderer runs, so the games'
// texts are left out of the frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/format.h"
#include "features/minigames/carve_needle.h"
#include "features/minigames/fire_toad.h"
#include "features/minigames/fruit_catch.h"
#include "features/minigames/magic_ball.h"
#include "media/mem_pictures.h"
#include "support/block_canvas.h"
#include "support/mini_game_host.h"
#include "support/mrg_writer.h"
#include "support/pictures.h"
#include "support/scoped_global.h"

namespace {

constexpr Rgb kFrameWhite{255, 255, 255};
constexpr Rgb kFrameSkin{230, 190, 150};
constexpr Rgb kFrameCloth{40, 80, 200};
constexpr Rgb kFrameBoots{90, 50, 20};

// A disc of diameter `size` with its bounding square's corner at (x, y), filled row by row.
void FrameDisc(Canvas& canvas, int x, int y, int size, Rgb colour) {
  const int r2 = size * size;
  for (int row = 0; row < size; ++row) {
    const int dy = 2 * row + 1 - size;
    int half = 0;
    while ((2 * half + 2) * (2 * half + 2) + dy * dy <= r2) ++half;
    canvas.Fill(x + size / 2 - half - 1, y + row, 2 * half + 2, 1, colour);
  }
}

// A standing figure in a cell whose corner is (x, y): head, body and the two boots, which stand apart in
// the odd walking frames; the cell's label on the body.
void FrameFigure(Canvas& sheet, int x, int y, int width, int height, const std::string& label, bool apart) {
  const int middle = x + width / 2;
  FrameDisc(sheet, middle - 6, y + 1, 12, kFrameSkin);
  sheet.Fill(middle - 9, y + 12, 18, height - 20, kFrameCloth);
  const int spread = apart ? 4 : 1;
  sheet.Fill(middle - 6 - spread, y + height - 8, 6, 7, kFrameBoots);
  sheet.Fill(middle + spread, y + height - 8, 6, 7, kFrameBoots);
  sheet.Text(middle - sheet.TextWidth(label, 1) / 2, y + 15, label, 1, kFrameWhite);
}

// The canvas of the games cleared as the stage clears it before every frame, and the games' archives
// written below the resource root.
class SceneGameFrameTest : public TMiniGameHost {
 protected:
  void SetUp() override {
    TMiniGameHost::SetUp();
    canvas.SetSize(800, 600);
  }
  void WriteArchive(const std::string& name, std::vector<MrgFixtureEntry> entries) {
    h.root.Write(name, MakeMrgArchive(std::move(entries)));
  }
  // `count` main ticks of `ms`, each drawn on a cleared canvas.
  void Frames(int32_t count, uint32_t ms = 20) {
    for (int32_t i = 0; i < count && Running(); ++i) {
      for (int32_t y = 0; y < canvas.height; ++y) std::fill_n(canvas.Row(y), canvas.width, uint16_t{0});
      Frame(ms);
    }
  }

  Tqo_PlainPic canvas;
  ScopedGlobal<Tqo_PlainPic> canvasScope{FrameCanvas, &canvas};
};

// --- The fire-toad maze: its three backgrounds, the toad's four frames, the walking figure and the bat.
class FireToadFrameTest : public SceneGameFrameTest {
 protected:
  void SetUp() override {
    SceneGameFrameTest::SetUp();
    // The maze's cells on each background, path in sand; the burning ground in the background's own red.
    const Rgb burning[] = {{200, 40, 20}, {230, 120, 20}, {150, 20, 60}};
    std::vector<MrgFixtureEntry> backgrounds;
    for (int i = 0; i < 3; ++i) {
      Canvas bg(640, 480, {210, 190, 140});
      for (int j = 1; j <= kToadMazeColumns; ++j) {
        for (int k = 1; k <= kToadMazeRows; ++k) {
          if (ToadMazeEntry(j, k) != 0) bg.Fill(10 * (j - 1), 10 * (k - 1), 10, 10, burning[i]);
        }
      }
      backgrounds.push_back({"BG0" + std::to_string(i + 1), bg.Jpeg()});
    }
    WriteArchive("pic/ToadBG.mrg", std::move(backgrounds));

    std::vector<MrgFixtureEntry> pictures;
    for (int i = 0; i < TVO_FireToadHandle::kToadFrames; ++i) {
      Canvas toad(20, 20, {30, 160, 40});
      toad.Text(8, 7, std::to_string(i + 1), 1, {255, 230, 0});
      pictures.push_back({"Toad0" + std::to_string(i), toad.Paletted8Entry()});
    }
    // Columns: the walking frames 0..3; rows: up, left, down, right.
    Canvas walk(180, 180, {0, 0, 0});
    const char* directions[] = {"U", "L", "D", "R"};
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 4; ++column) {
        FrameFigure(walk, 45 * column + 7, 45 * row, 30, 45, directions[row] + std::to_string(column),
                    column % 2 == 1);
      }
    }
    pictures.push_back({"ManWalk", walk.Paletted8Entry()});
    // Four 60 x 35 frames: the wings up in the even frames, down in the odd ones, the frame's digit below.
    Canvas bat(240, 35, {0, 0, 0});
    for (int frame = 0; frame < 4; ++frame) {
      const int left = 60 * frame;
      bat.Fill(left + 8, frame % 2 == 0 ? 5 : 14, 38, 5, {150, 90, 200});
      bat.Fill(left + 22, 6, 10, 14, {70, 30, 100});
      bat.Text(left + 24, 22, std::to_string(frame), 1, kFrameWhite);
    }
    pictures.push_back({"bat", bat.Paletted8Entry()});
    WriteArchive("pic/ToadPic.mrg", std::move(pictures));
  }
  TVO_FireToadHandle* StartToad() {
    Start(15);
    return GameAs<TVO_FireToadHandle>();
  }
};

// Checked by eye: the red maze on sand, the figure in walking frame 1 facing up ("U1") on the path at the
// bottom left, the toad's first frame ("1") on the path at the lower right, and the two bats with their
// wings up in frame "0", one just right of the maze and one over the burning ground at the bottom.
constexpr uint64_t kToadStartFrame = 0x4d0aee25a7aaf6ff;
// Checked by eye: the maze's second background (orange), the figure facing right in walking frame 2
// ("R2") 20 pixels up and 12 to the right on the path, the toad's second frame ("2"), the bats with their
// wings down in frame "3", the lower one moved on to the right.
constexpr uint64_t kToadWalkedFrame = 0x2d97cc04ec2be75c;

TEST_F(FireToadFrameTest, TheMazeAtItsStartAndAFewStepsOn) {
  TVO_FireToadHandle* game = StartToad();
  ASSERT_NE(game, nullptr);
  Frames(1);
  EXPECT_TRUE(PictureChecksumIs(canvas, kToadStartFrame, "fire_toad_start"));

  qo_SceneCtrl->KeyDown(38, 0);  // up
  Frames(10);
  qo_SceneCtrl->KeyDown(39, 0);  // right
  Frames(6);
  ASSERT_EQ(game->FigureX, 145 + 12);
  ASSERT_EQ(game->FigureY, 440 - 20);
  ASSERT_EQ(game->Touches, 0);
  ASSERT_EQ(game->Pose, TVO_FireToadHandle::kUpright);
  EXPECT_TRUE(PictureChecksumIs(canvas, kToadWalkedFrame, "fire_toad_walked"));
}

// --- The fruit catching: the garden, the fruit sheet with the figure's standing and walking frames.
class FruitFrameTest : public SceneGameFrameTest {
 protected:
  void SetUp() override {
    SceneGameFrameTest::SetUp();
    CFruit::ResetStamps();
    Canvas garden(640, 480, {0, 0, 0});
    garden.VerticalBlend({110, 160, 230}, {200, 225, 245});
    garden.Fill(0, 455, 640, 25, {60, 140, 60});
    WriteArchive("pic/nu_jpg.mrg", {{"fruit", garden.Jpeg()}});

    // Row 0: the five good kinds and the bad one (crossed); the splat below the first; the standing figure
    // at (0, 300); the walking frames to the right at row 80 and to the left at row 190, 120 x 110 each.
    Canvas sheet(480, 410, {0, 0, 0});
    const Rgb kinds[] = {{220, 30, 30}, {250, 140, 0}, {250, 230, 40}, {130, 40, 160}, {90, 200, 60}};
    for (int kind = 0; kind < 5; ++kind) FrameDisc(sheet, 40 * kind + 6, 6, 28, kinds[kind]);
    FrameDisc(sheet, 206, 6, 28, {80, 60, 40});
    sheet.Text(211, 14, "X", 2, {200, 200, 200});
    sheet.Fill(4, 62, 32, 8, {240, 220, 60});
    sheet.Fill(10, 58, 20, 4, {240, 220, 60});
    FrameFigure(sheet, 40, 300, 40, 110, "S", false);
    for (int frame = 0; frame < 4; ++frame) {
      FrameFigure(sheet, 120 * frame + 40, 80, 40, 110, Format("R%d", frame), frame % 2 == 1);
      FrameFigure(sheet, 120 * frame + 40, 190, 40, 110, Format("L%d", frame), frame % 2 == 1);
    }
    WriteArchive("pic/nu_bmp.mrg", {{"fruit", sheet.Paletted8Entry()}});
  }
};

// Checked by eye: the sky over the green ground, the figure walking right ("R2") towards the click, the
// yellow splat of the first fruit on the ground beside it, two orange fruits falling at their heights and
// the crossed bad fruit just below the top.
constexpr uint64_t kFruitMidRunFrame = 0x84a5aac54cf40851;

TEST_F(FruitFrameTest, FruitFallsWhileTheFigureWalksToTheClick) {
  Start(12);
  CFruit* game = GameAs<CFruit>();
  ASSERT_NE(game, nullptr);
  Frames(300);  // 6 s: the first fruit has come down
  Press(560, 300);
  Frames(10);
  ASSERT_EQ(game->Figure.state, 2);
  EXPECT_TRUE(PictureChecksumIs(canvas, kFruitMidRunFrame, "fruit_catch_mid_run"));
}

// --- The needle carving: the corridor on its background, the needle, the bees and the warning.
class CarveFrameTest : public SceneGameFrameTest {
 protected:
  void SetUp() override {
    SceneGameFrameTest::SetUp();
    // The background lies at (10, 0): the corridor in the needle's coordinates moves 10 to the left on it;
    // the checkpoints in red on the corridor.
    Canvas board(800, 600, {70, 120, 60});
    for (const TRect& r : Tfy_CarveBee::Corridor())
      board.Fill(r.Left - 10, r.Top, r.Right - r.Left, r.Bottom - r.Top, {200, 170, 110});
    for (const Tfy_CarveBee::TCheckpoint& c : Tfy_CarveBee::Checkpoints()) {
      const TRect& a = c.area;
      board.Fill(a.Left - 10, a.Top, a.Right - a.Left, a.Bottom - a.Top, {220, 60, 60});
    }
    WriteArchive("pic/DoxGB2.mrg", {{"BeeBg", board.Jpeg()}});

    // The needle: its point at the picture's top-left corner, its eye the grab rectangle at the far end.
    Canvas needle(60, 46, {0, 0, 0});
    for (int i = 0; i < 52; ++i) needle.Fill(i, i * 37 / 51, 3, 2, {240, 200, 60});
    needle.Fill(51, 37, 8, 8, {255, 240, 160});
    // The timer bee's four frames of 40 x 30, the frame's digit on its body.
    Canvas timer(160, 30, {0, 0, 0});
    for (int frame = 0; frame < 4; ++frame) {
      timer.Fill(40 * frame + 6, 8, 28, 16, {250, 210, 30});
      timer.Fill(40 * frame + 10, frame % 2 == 0 ? 2 : 4, 20, 5, {230, 230, 255});
      timer.Text(40 * frame + 18, 12, std::to_string(frame), 1, {90, 50, 20});
    }
    // The flying bees: eight 40 x 40 columns (direction x 2 + wing frame) in two rows (directions
    // 0..3, 4..7); each cell shows its column's digit, the lower row in orange.
    Canvas bees(320, 80, {0, 0, 0});
    for (int row = 0; row < 2; ++row) {
      for (int column = 0; column < 8; ++column) {
        const int x = 40 * column;
        const int y = 40 * row;
        bees.Fill(x + 8, y + 14, 24, 16, row == 0 ? Rgb{250, 210, 30} : Rgb{250, 140, 30});
        bees.Fill(x + 12, y + (column % 2 == 0 ? 6 : 9), 16, 6, {230, 230, 255});
        bees.Text(x + 18, y + 18, std::to_string(column), 1, {90, 50, 20});
      }
    }
    // The six carved characters: 40 x 42 cells (the last two rows not drawn), a seal with its number.
    Canvas words(240, 42, {0, 0, 0});
    for (int i = 0; i < 6; ++i) {
      words.Fill(40 * i + 4, 4, 32, 32, {180, 20, 20});
      words.Text(40 * i + 15, 13, std::to_string(i + 1), 2, kFrameWhite);
    }
    WriteArchive("pic/DoxGame2.mrg", {{"Bee1", timer.Paletted8Entry()},
                                      {"Bee2", bees.Paletted8Entry()},
                                      {"Bee4", needle.Paletted8Entry()},
                                      {"BeeWord", words.Paletted8Entry()}});
    Canvas off(60, 20, {200, 30, 30});
    off.Text(21, 7, "OFF", 1, kFrameWhite);
    WriteArchive("pic/CatchPic.mrg", {{"Bee6", off.Paletted8Entry()}});
  }
};

// Checked by eye: the winding corridor with its red checkpoints, the first checkpoint's seal "1" beside
// it, the needle below the corridor's bottom with the red "OFF" box to its upper right, the timer bee
// ("1") at the side panel, the three flying bees near the top and the five life bees along the bottom left.
constexpr uint64_t kCarveOffCorridorFrame = 0x565dbd7f15b75fa2;

TEST_F(CarveFrameTest, ACheckpointReachedAndTheNeedleOffItsCorridor) {
  Start(9);
  Tfy_CarveBee* game = GameAs<Tfy_CarveBee>();
  ASSERT_NE(game, nullptr);
  const Tfy_CarveBee::TCheckpoint& first = Tfy_CarveBee::Checkpoints()[0];
  game->Needle.MoveTo(first.restartX, first.restartY);
  Frames(1);
  game->Needle.MoveTo(300, 440);
  Frames(10);
  ASSERT_EQ(game->Reached[0], 1);
  ASSERT_EQ(game->State, Tfy_CarveBee::kOffCorridor);
  ASSERT_EQ(game->Lives, 5);
  EXPECT_TRUE(PictureChecksumIs(canvas, kCarveOffCorridorFrame, "carve_needle_off_corridor"));
}

// --- The ball duel: both fields on the background, the playing colours and the stone ball.
class BallDuelFrameTest : public SceneGameFrameTest {
 protected:
  static constexpr Rgb kBallColours[] = {{220, 30, 30},  {40, 180, 60},  {40, 80, 230}, {240, 220, 40},
                                         {150, 50, 190}, {40, 200, 210}, {250, 130, 20}};

  void SetUp() override {
    SceneGameFrameTest::SetUp();
    // The background lies at (75, 0): the fields at (70, 38) and (367, 38) on it, 8 x 15 cells of 25, and
    // the two places of the next balls.
    Canvas board(640, 480, {90, 90, 100});
    for (int fieldX : {70, 367}) {
      board.Fill(fieldX, 38, 200, 375, {20, 30, 60});
      for (int c = 1; c < 8; ++c) board.Fill(fieldX + 25 * c, 38, 1, 375, {45, 55, 95});
      for (int r = 1; r < 15; ++r) board.Fill(fieldX, 38 + 25 * r, 200, 1, {45, 55, 95});
    }
    board.Fill(12, 67, 25, 25, {20, 30, 60});
    board.Fill(601, 67, 25, 25, {20, 30, 60});
    WriteArchive("pic/DoxGB3.mrg", {{"MB000", board.Jpeg()}});

    // A ball picture: the resting look above, the falling look (a white centre) below, 25 x 25 each.
    const auto ball = [](Rgb colour) {
      Canvas picture(25, 50, {0, 0, 0});
      FrameDisc(picture, 2, 2, 21, colour);
      FrameDisc(picture, 2, 27, 21, colour);
      picture.Fill(10, 35, 5, 5, kFrameWhite);
      return picture.Paletted8Entry();
    };
    // Colours 1 and 2 are MB001 and MB002, colours 3..7 MB004..MB008.
    std::vector<MrgFixtureEntry> game3;
    for (int colour = 1; colour <= 7; ++colour) {
      const int number = colour <= 2 ? colour : colour + 1;
      game3.push_back({"MB00" + std::to_string(number), ball(kBallColours[colour - 1])});
    }
    WriteArchive("pic/DoxGame3.mrg", std::move(game3));
    Canvas stone(25, 50, {0, 0, 0});
    FrameDisc(stone, 2, 2, 21, {150, 150, 150});
    stone.Text(10, 9, "S", 1, {60, 60, 60});
    WriteArchive("pic/DoxGame4.mrg", {{"MB010", stone.Paletted8Entry()}});
  }
};

// Checked by eye: both fields with their grids, the player's bottom row red, red, green, blue with a
// green ball above the first and a stone ball in the last column, the computer's bottom row yellow,
// purple, yellow with a cyan ball above; the two falling balls (white centres) at the top of their
// fields and the two next balls beside the fields.
constexpr uint64_t kBallDuelFrame = 0x6c4fc96648322328;

TEST_F(BallDuelFrameTest, BallsRestInBothFieldsWhileTheNextOnesFall) {
  Start(20);
  Tfy_MagicBall* game = GameAs<Tfy_MagicBall>();
  ASSERT_NE(game, nullptr);
  const int32_t last = Tfy_MagicBall::kRows - 1;
  const uint8_t player[] = {1, 1, 2, 3};
  for (int32_t c = 0; c < 4; ++c) game->SetCell(0, last, c, player[c]);
  game->SetCell(0, last - 1, 0, 2);
  game->SetCell(0, last, 7, game->StoneColour);
  const uint8_t computer[] = {4, 5, 4};
  for (int32_t c = 0; c < 3; ++c) game->SetCell(1, last, c + 2, computer[c]);
  game->SetCell(1, last - 1, 3, 6);
  Frames(10);
  ASSERT_EQ(game->GameState, Tfy_MagicBall::kRunning);
  EXPECT_TRUE(PictureChecksumIs(canvas, kBallDuelFrame, "ball_duel_balls_set"));
}

}  // namespace

// The jigsaw game on the fake clock: the variants' grids and pictures, the shuffled tray, dragging and
// swapping pieces, the stages of variant 0, the countdown, the end with the ticket of game 50, and the
// grid drawn over the lit frame. The archives are missing: the pictures are empty.
#include "features/minigames/jigsaw_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "actors/own/own_role.h"
#include "media/mem_pictures.h"
#include "media/resource_root.h"
#include "platform/display_surfaces.h"
#include "platform/machine_facts.h"
#include "scene/mini_games.h"
#include "support/jpeg_writer.h"
#include "support/mini_game_host.h"
#include "support/mrg_writer.h"
#include "support/test_dirs.h"
#include "ui/display_target.h"

namespace {

class JigsawGameTest : public TMiniGameHost {
 protected:
  void SetUp() override {
    TMiniGameHost::SetUp();
    canvas.SetSize(800, 600);
  }
  TDox_Jigsaw* StartJigsaw(int32_t kind) {
    Start(kind);
    game = GameAs<TDox_Jigsaw>();
    return game;
  }
  // The middle of grid cell i of the tray or the board.
  int32_t CellX(int32_t i, int32_t left) const {
    return left + (i % game->columns) * game->pieceWidth + game->pieceWidth / 2;
  }
  int32_t CellY(int32_t i) const {
    return 4 + (i / game->columns) * game->pieceHeight + game->pieceHeight / 2;
  }
  // Drags the piece at tray cell p onto board cell i.
  void TrayToBoard(int32_t p, int32_t i) {
    Press(CellX(p, TDox_Jigsaw::kTrayLeft), CellY(p));
    Release(CellX(i, TDox_Jigsaw::kBoardLeft), CellY(i));
  }
  void BoardToBoard(int32_t from, int32_t to) {
    Press(CellX(from, TDox_Jigsaw::kBoardLeft), CellY(from));
    Release(CellX(to, TDox_Jigsaw::kBoardLeft), CellY(to));
  }
  int32_t TrayCellOf(int32_t piece) const {
    const auto it = std::find(game->trayOrder.begin(), game->trayOrder.end(), piece);
    return static_cast<int32_t>(it - game->trayOrder.begin());
  }
  // Every piece of the stage dragged onto its own cell.
  void Solve() {
    const int32_t n = game->pieceCount;
    for (int32_t piece = 0; piece < n; ++piece) TrayToBoard(TrayCellOf(piece), piece);
  }
  uint32_t RunToEnd() {
    while (Running()) Frame();
    return FrameTick;
  }

  Tqo_PlainPic canvas;
  ScopedGlobal<Tqo_PlainPic> canvasScope{FrameCanvas, &canvas};
  TDox_Jigsaw* game = nullptr;
};

TEST_F(JigsawGameTest, EachKindStartsItsVariantWithItsGridCountdownAndAShuffledTray) {
  struct Case {
    int32_t kind, variant, stage, pieces, width, height, columns, rows, seconds;
  };
  const Case cases[] = {
      {24, 0, 1, 50, 64, 48, 5, 10, 300}, {33, 1, 3, 32, 80, 60, 4, 8, 180},
      {34, 2, 3, 48, 40, 80, 8, 6, 240},  {35, 3, 3, 64, 40, 60, 8, 8, 600},
      {50, 1, 3, 32, 80, 60, 4, 8, 180},
  };
  const std::set<std::string> threeStages{"1Y1", "1Y2", "1Y3", "1Y4", "1Y5", "2Y1", "2Y2", "2Y3",
                                          "2Y4", "2Y5", "3Y1", "3Y2", "3Y3", "3Y4", "3Y5"};
  const std::set<std::string> onePicture{"2Y1", "2Y2", "2Y3", "2Y4", "2Y5", "3Y1", "3Y2", "3Y3", "3Y5"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ASSERT_NE(StartJigsaw(c.kind), nullptr);
    EXPECT_EQ(game->variant, c.variant);
    EXPECT_EQ(game->stage, c.stage);
    EXPECT_EQ(game->pieceCount, c.pieces);
    EXPECT_EQ(game->pieceWidth, c.width);
    EXPECT_EQ(game->pieceHeight, c.height);
    EXPECT_EQ(game->columns, c.columns);
    EXPECT_EQ(game->rows, c.rows);
    EXPECT_EQ(game->secondsLeft, c.seconds);
    EXPECT_EQ(game->pickedTray, -1);
    EXPECT_EQ(game->pickedBoard, -1);
    for (size_t s = 0; s < 3; ++s) {
      EXPECT_EQ((c.variant == 0 ? threeStages : onePicture).count(game->names[s]), 1u) << game->names[s];
      if (s > 0) {
        EXPECT_NE(game->names[s], game->names[s - 1]);
      }
    }
    std::vector<uint8_t> sorted = game->trayOrder;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted.size(), static_cast<size_t>(c.pieces));
    for (int32_t i = 0; i < c.pieces; ++i) {
      const auto at = static_cast<size_t>(i);
      EXPECT_EQ(sorted[at], i);
      const JigsawPiece& piece = game->tray[at];
      EXPECT_EQ(piece.present, 1);
      EXPECT_EQ(piece.number, i);
      const int32_t left = (i % c.columns) * c.width;
      const int32_t top = (i / c.columns) * c.height;
      EXPECT_EQ(piece.rect.Left, left);
      EXPECT_EQ(piece.rect.Top, top);
      EXPECT_EQ(piece.rect.Right, left + c.width);
      EXPECT_EQ(piece.rect.Bottom, top + c.height);
      EXPECT_EQ(game->board[at].present, 0);
    }
    EXPECT_FALSE(std::is_sorted(game->trayOrder.begin(), game->trayOrder.end()));
    qo_SceneCtrl->CloseMiniGame();
  }
}

TEST_F(JigsawGameTest, PiecesMoveOnlyOntoEmptyBoardCellsAndSwapOnTheBoard) {
  ASSERT_NE(StartJigsaw(33), nullptr);
  const uint8_t first = game->trayOrder[0];
  const uint8_t second = game->trayOrder[1];
  const JigsawPiece record = game->tray[first];
  TrayToBoard(0, 5);
  EXPECT_EQ(game->pickedTray, -1);
  ASSERT_EQ(game->board[5].present, 1);
  EXPECT_EQ(game->board[5].number, first);
  EXPECT_EQ(game->board[5].rect.Left, record.rect.Left);  // the piece keeps its own part of the picture
  EXPECT_EQ(game->board[5].rect.Top, record.rect.Top);
  const JigsawPiece& emptied = game->tray[first];
  EXPECT_EQ(emptied.present + emptied.number + emptied.column + emptied.row, 0);

  TrayToBoard(1, 5);  // occupied: the piece stays in the tray
  EXPECT_EQ(game->tray[second].present, 1);
  EXPECT_EQ(game->board[5].number, first);
  TrayToBoard(1, 1 + game->pieceCount);  // beyond the board's last cell: dropped on nothing
  Press(CellX(1, TDox_Jigsaw::kTrayLeft), CellY(1));
  Release(CellX(2, TDox_Jigsaw::kTrayLeft), CellY(2));  // on the tray
  EXPECT_EQ(game->tray[second].present, 1);

  Press(CellX(0, TDox_Jigsaw::kTrayLeft), CellY(0));  // tray cell 0 is empty now: nothing picked
  EXPECT_EQ(game->pickedTray, -1);
  EXPECT_EQ(game->pickedBoard, -1);

  BoardToBoard(5, 9);  // onto an empty cell: it moves
  EXPECT_EQ(game->board[5].present, 0);
  ASSERT_EQ(game->board[9].present, 1);
  EXPECT_EQ(game->board[9].number, first);
  TrayToBoard(1, 2);
  BoardToBoard(9, 2);  // onto another piece: they swap
  EXPECT_EQ(game->board[2].number, first);
  EXPECT_EQ(game->board[9].number, second);
  Press(CellX(2, TDox_Jigsaw::kBoardLeft), CellY(2));
  Release(CellX(0, TDox_Jigsaw::kTrayLeft), CellY(0));  // off the board: it stays
  EXPECT_EQ(game->board[2].number, first);
  EXPECT_EQ(game->pickedBoard, -1);
}

TEST_F(JigsawGameTest, APictureIsDoneOnlyWhenEveryCellHoldsItsOwnPieceThenTheWinEndsTheGame) {
  ASSERT_NE(StartJigsaw(33), nullptr);
  const int32_t n = game->pieceCount;
  for (int32_t piece = 2; piece < n; ++piece) TrayToBoard(TrayCellOf(piece), piece);
  TrayToBoard(TrayCellOf(0), 1);
  TrayToBoard(TrayCellOf(1), 0);
  EXPECT_FALSE(game->IsComplete());
  EXPECT_FALSE(game->won);
  BoardToBoard(0, 1);
  EXPECT_TRUE(game->won);
  // The countdown stops; the end comes more than 4000 ms after its last step (the start here).
  Frame(4000);
  EXPECT_EQ(game->secondsLeft, 180);
  EXPECT_TRUE(Running());
  Frame();
  EXPECT_FALSE(Running());
  EXPECT_EQ(MiniGameResult, 1);
}

TEST_F(JigsawGameTest, TheFirstVariantNeedsThreePicturesAndKeepsTheEarlierOrder) {
  ASSERT_NE(StartJigsaw(24), nullptr);
  const std::vector<uint8_t> firstOrder = game->trayOrder;
  game->secondsLeft = 17;
  Solve();
  EXPECT_FALSE(game->won);
  EXPECT_EQ(game->stage, 2);
  EXPECT_EQ(game->secondsLeft, 300);
  EXPECT_EQ(game->pieceCount, 75);
  EXPECT_EQ(game->pieceWidth, 64);
  EXPECT_EQ(game->pieceHeight, 32);
  EXPECT_EQ(game->columns, 5);
  EXPECT_EQ(game->rows, 15);
  ASSERT_EQ(game->trayOrder.size(), 75u);
  EXPECT_TRUE(std::equal(firstOrder.begin(), firstOrder.end(), game->trayOrder.begin()));
  std::vector<uint8_t> added(game->trayOrder.begin() + 50, game->trayOrder.end());
  std::sort(added.begin(), added.end());
  for (size_t i = 0; i < added.size(); ++i) EXPECT_EQ(added[i], 50 + i);
  for (size_t i = 0; i < 75; ++i) {
    EXPECT_EQ(game->tray[i].present, 1);
    EXPECT_EQ(game->board[i].present, 0);
  }

  Solve();
  EXPECT_EQ(game->stage, 3);
  EXPECT_EQ(game->pieceCount, 100);
  EXPECT_EQ(game->pieceWidth, 32);
  EXPECT_EQ(game->pieceHeight, 48);
  EXPECT_FALSE(game->won);
  Solve();
  EXPECT_TRUE(game->won);
}

TEST_F(JigsawGameTest, TheCountdownLosesAtZeroAndEndsThreeSecondsAfterItsLastStep) {
  ASSERT_NE(StartJigsaw(33), nullptr);
  while (FrameTick < kStartTick + 1000) Frame();
  EXPECT_EQ(game->secondsLeft, 180);
  Frame();
  EXPECT_EQ(game->secondsLeft, 179);  // at 1020 ms: more than 1000 since the start
  while (!game->lost) Frame();
  EXPECT_EQ(FrameTick, kStartTick + 180 * 1020);
  EXPECT_EQ(game->secondsLeft, 0);
  Press(CellX(0, TDox_Jigsaw::kTrayLeft), CellY(0));
  EXPECT_EQ(game->pickedTray, -1);
  EXPECT_EQ(RunToEnd(), kStartTick + 180 * 1020 + 3020);
  EXPECT_EQ(MiniGameResult, 0);
}

TEST_F(JigsawGameTest, OnlyGameFiftyUsesUpItsTicketWhenWon) {
  constexpr uint16_t kTicket = 58464;
  struct Case {
    int32_t kind;
    bool holdsTicket;
    bool used;
  };
  for (const Case& c : {Case{50, true, true}, Case{50, false, false}, Case{33, true, false}}) {
    SCOPED_TRACE(c.kind);
    qo_Role->BagLength[2] = 3;
    qo_Role->Bags[2][2].item = c.holdsTicket ? kTicket : 0;
    ASSERT_NE(StartJigsaw(c.kind), nullptr);
    Solve();
    RunToEnd();
    EXPECT_EQ(MiniGameResult, 1);
    const std::vector<std::string> sent = h.TakeQueued();
    const bool used = std::any_of(sent.begin(), sent.end(),
                                  [](const std::string& m) { return m.rfind("0B 60 E4", 0) == 0; });
    EXPECT_EQ(used, c.used);
  }
}

// Every picture of the one-picture variants is the same 320 x 480 grey picture whose 80 x 60 cells
// (the grid of variant 1) each have their own shade, 40 + 6 x the cell's number.
class JigsawPictureTest : public JigsawGameTest {
 protected:
  void SetUp() override {
    JigsawGameTest::SetUp();
    savedRoot_ = ResourceRoot;
    ResourceRoot = dir_.Path();
    std::vector<uint8_t> grey(320 * 480);
    for (int32_t y = 0; y < 480; ++y) {
      for (int32_t x = 0; x < 320; ++x) grey[static_cast<size_t>(y * 320 + x)] = Shade((y / 60) * 4 + x / 80);
    }
    const std::vector<uint8_t> jpeg = EncodeJpeg(grey, 320, 480, 1, 100);
    std::vector<MrgFixtureEntry> entries;
    for (const char* name : {"2Y1", "2Y2", "2Y3", "2Y4", "2Y5", "3Y1", "3Y2", "3Y3", "3Y5"})
      entries.push_back({name, std::string(jpeg.begin(), jpeg.end())});
    dir_.Write("pic/DoxGB3.mrg", MakeMrgArchive(entries));
  }
  void TearDown() override {
    ResourceRoot = savedRoot_;
    JigsawGameTest::TearDown();
  }
  static uint8_t Shade(int32_t piece) { return static_cast<uint8_t>(40 + 6 * piece); }
  // The grey level of the canvas pixel at the middle of grid cell i, in the canvas's five red bits.
  int32_t RedAt(int32_t i, int32_t left) const { return canvas.Row(CellY(i))[CellX(i, left)] >> 11; }
  static int32_t Red(int32_t piece) { return Shade(piece) >> 3; }
  void Clear() { std::fill(canvas.pixels, canvas.pixels + 800 * 600, uint16_t{0}); }

  ScratchDir dir_;
  std::string savedRoot_;
};

TEST_F(JigsawPictureTest, TrayAndBoardShowEachPieceWithItsOwnPartAndThePickedOneAtThePointer) {
  ASSERT_NE(StartJigsaw(33), nullptr);
  Clear();
  game->Paint();
  for (int32_t p : {0, 7, 31}) EXPECT_NEAR(RedAt(p, TDox_Jigsaw::kTrayLeft), Red(game->trayOrder[p]), 1) << p;
  EXPECT_EQ(RedAt(0, TDox_Jigsaw::kBoardLeft), 0);

  const uint8_t piece = game->trayOrder[3];
  const int32_t wrongCell = piece == 9 ? 10 : 9;
  TrayToBoard(3, wrongCell);
  Press(CellX(4, TDox_Jigsaw::kTrayLeft), CellY(4));
  Aim(200, 300);
  Clear();
  game->Paint();
  EXPECT_NEAR(RedAt(wrongCell, TDox_Jigsaw::kBoardLeft), Red(piece), 1);  // drawn there with its own part
  EXPECT_EQ(RedAt(3, TDox_Jigsaw::kTrayLeft), 0);                         // its tray cell is empty
  EXPECT_EQ(RedAt(4, TDox_Jigsaw::kTrayLeft), 0);                         // the picked piece left its cell
  EXPECT_NEAR(canvas.Row(300)[200] >> 11, Red(game->trayOrder[4]), 1);    // and follows the pointer
  EXPECT_EQ(canvas.Row(300 - 31)[200] >> 11, 0);                          // centred: 60 rows high
}

TEST_F(JigsawGameTest, TheGridIsDrawnGreenOverTheBoardAndRedOverTheTray) {
  ASSERT_NE(StartJigsaw(33), nullptr);  // 4 columns of 80, 8 rows of 60
  game->PaintOverLight();               // no display: nothing to draw on
  const MachineFacts savedMachine = Machine();
  Machine().headless = true;
  Machine().rgb555Display = false;
  Machine().freeVideoMemoryKb = 65536;
  TDXDraw display;
  display.Initialize(800, 600);
  {
    ScopedGlobal<TDXDraw> displayScope{DXDraw, &display};
    PaintSceneGameOverLight();
  }
  constexpr uint16_t kGreen = 0x0400;
  constexpr uint16_t kRed = 0xF800;
  struct Pixel {
    int32_t x, y;
    uint16_t colour;
  };
  const Pixel pixels[] = {
      {34, 4, kGreen},    {353, 4, kGreen}, {354, 4, kGreen}, {354, 300, kGreen}, {355, 4, kRed},
      {673, 4, kRed},     {674, 4, kRed},   {674, 483, kRed}, {674, 484, 0},      {34, 484, kGreen},
      {353, 484, kGreen}, {354, 484, kRed}, {34, 485, 0},     {33, 4, 0},         {114, 100, kGreen},
      {434, 100, kRed},   {60, 64, kGreen}, {400, 64, kRed},  {60, 30, 0},        {400, 30, 0},
  };
  for (const Pixel& p : pixels) {
    EXPECT_EQ(display.Surface().Row(p.y)[p.x], p.colour) << p.x << ", " << p.y;
  }
  display.Finalize();
  Machine() = savedMachine;
}

}  // namespace

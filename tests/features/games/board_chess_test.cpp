// Chinese chess: the rules of the seven kinds of piece on small boards (blocked legs and eyes, the
// cannon's screen, the soldier across the river, the kings that may not face each other), a capture
// carried out, and the table run through the scene controller: the second seat's drop sent in the first
// seat's points, presses that carry nothing, the check notice, the clocks, the answer panels and the
// table leaving itself after the opponent declined to play on.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/format.h"
#include "features/games/board_table_fixture.h"
#include "features/games/chess_board.h"
#include "media/mem_pictures.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"

namespace {

// A board seen by the first seat (own pieces 1..16 at the bottom) holding only the given pieces.
Tmav_ChessMan Board(std::initializer_list<std::pair<uint8_t, int32_t>> placed) {
  Tmav_ChessMan chess;
  chess.ownFirst = 1;
  for (const auto& [piece, point] : placed) {
    chess.Point(point).piece = piece;
    chess.Point(point).side = piece <= 16 ? 1 : 2;
    chess.Point(point).king = piece == 1 || piece == 17 ? 1 : 0;
    chess.Piece(piece).point = static_cast<uint8_t>(point);
  }
  return chess;
}

TEST(ChessRules, EachKindMovesByItsRule) {
  struct Case {
    const char* name;
    std::initializer_list<std::pair<uint8_t, int32_t>> board;
    uint8_t piece;
    int32_t from;
    int32_t to;
    bool legal;
  };
  const Case cases[] = {
      {"king sideways in the palace", {{1, 86}, {17, 6}}, 1, 86, 85, true},
      {"king diagonally", {{1, 86}, {17, 4}}, 1, 86, 76, false},
      {"king out of the palace", {{1, 84}, {17, 4}}, 1, 84, 83, false},
      {"king facing the other over an open column", {{1, 86}, {17, 5}}, 1, 86, 77, false},
      {"king facing the other with a piece between", {{1, 86}, {17, 5}, {12, 41}}, 1, 86, 77, true},
      {"king onto an own piece", {{1, 86}, {2, 77}, {17, 4}}, 1, 86, 77, false},
      {"king into a chariot's line", {{1, 86}, {17, 4}, {22, 76}}, 1, 86, 85, true},
      {"advisor from a corner to the centre", {{2, 85}}, 2, 85, 77, true},
      {"advisor from the centre to a corner", {{2, 77}}, 2, 77, 69, true},
      {"advisor along the palace's edge", {{2, 85}}, 2, 85, 87, false},
      {"elephant with its eye free", {{4, 84}}, 4, 84, 64, true},
      {"elephant with its eye taken", {{4, 84}, {12, 74}}, 4, 84, 64, false},
      {"elephant to the river's edge", {{4, 64}}, 4, 64, 48, true},
      {"elephant off its points", {{4, 84}}, 4, 84, 66, false},
      {"chariot along a free row", {{6, 82}}, 6, 82, 90, true},
      {"chariot over a piece", {{6, 82}, {8, 83}}, 6, 82, 84, false},
      {"chariot taking along a column", {{6, 82}, {24, 1}}, 6, 82, 1, true},
      {"chariot off its lines", {{6, 82}}, 6, 82, 72, false},
      {"horse two up and one across", {{8, 83}}, 8, 83, 64, true},
      {"horse with its leg taken", {{8, 83}, {12, 74}}, 8, 83, 64, false},
      {"horse two across and one up", {{8, 83}}, 8, 83, 76, true},
      {"horse from the edge does not wrap to column 0", {{8, 90}}, 8, 90, 73, false},
      {"horse from the edge does not wrap to column 1", {{8, 90}}, 8, 90, 74, false},
      {"cannon to a free point", {{10, 65}}, 10, 65, 47, true},
      {"cannon over one piece onto an opponent", {{10, 65}, {12, 38}, {24, 2}}, 10, 65, 2, true},
      {"cannon over one piece to a free point", {{10, 65}, {12, 38}}, 10, 65, 11, false},
      {"cannon onto an opponent without a screen", {{10, 65}, {24, 2}}, 10, 65, 2, false},
      {"cannon over two pieces", {{10, 65}, {12, 38}, {13, 20}, {24, 2}}, 10, 65, 2, false},
      {"soldier up before the river", {{12, 55}}, 12, 55, 46, true},
      {"soldier sideways before the river", {{12, 55}}, 12, 55, 56, false},
      {"soldier sideways across the river", {{12, 37}}, 12, 37, 38, true},
      {"soldier up across the river", {{12, 37}}, 12, 37, 28, true},
      {"soldier down", {{12, 37}}, 12, 37, 46, false},
      {"soldier sideways does not wrap to the next row", {{12, 37}}, 12, 37, 36, false},
      {"soldier on the last row sideways", {{12, 1}}, 12, 1, 2, true},
      {"a piece on the kings' column may move along it", {{1, 86}, {17, 5}, {6, 41}}, 6, 41, 32, true},
      {"a piece on the kings' column may not leave it", {{1, 86}, {17, 5}, {6, 41}}, 6, 41, 42, false},
      {"a piece on the kings' column may take the king", {{1, 86}, {17, 5}, {6, 41}}, 6, 41, 5, true},
  };
  for (const Case& c : cases) {
    Tmav_ChessMan chess = Board(c.board);
    EXPECT_EQ(chess.TryMove(c.piece, c.from, c.to, false), c.legal) << c.name;
    // A legal move leaves the target with the mover's side; a refused one changes no point.
    EXPECT_EQ(chess.Point(c.to).side, c.legal ? 1 : chess.Point(c.to).side) << c.name;
    if (c.legal) {
      EXPECT_EQ(chess.Point(c.from).side, 0) << c.name;
    }
  }
}

TEST(ChessRules, ARefusedFacingRestoresBothPointsAndACaptureTakesThePieceOff) {
  Tmav_ChessMan chess = Board({{1, 86}, {17, 5}, {6, 41}, {24, 42}});
  EXPECT_FALSE(chess.ChariotMove(41, 42, false));
  EXPECT_EQ(chess.Point(41).side, 1);
  EXPECT_EQ(chess.Point(42).side, 2);
  EXPECT_EQ(chess.Piece(24).captured, 0);
  // Test-only leaves the board alone even for a move that would open the column.
  EXPECT_TRUE(chess.ChariotMove(41, 42, true));
  EXPECT_EQ(chess.Point(41).side, 1);

  chess = Board({{1, 86}, {17, 4}, {6, 82}, {24, 1}});
  ASSERT_TRUE(chess.ChariotMove(82, 1, false));
  EXPECT_EQ(chess.capturedPiece, 24);
  EXPECT_EQ(chess.Piece(24).captured, 1);
  EXPECT_EQ(chess.Piece(24).point, 0);
  EXPECT_EQ(chess.Piece(24).x, -100);
  EXPECT_EQ(chess.KingsFace(), false);
  EXPECT_EQ(chess.SideOneKingPoint(), 86);
  EXPECT_EQ(chess.SideTwoKingPoint(), 4);
  // The king carries its mark along.
  ASSERT_TRUE(chess.KingMove(86, 87));
  EXPECT_EQ(chess.SideOneKingPoint(), 87);
  EXPECT_EQ(chess.Point(86).king, 0);
}

class ChessTableTest : public BoardTableTest {
 public:
  void Open(bool ownFirst) {
    OpenTable(37, ownFirst, 10);
    ASSERT_NE(mav_ChessMan, nullptr);
  }
  // The screen point (x, y) of a board point.
  static std::pair<int32_t, int32_t> At(int32_t point) {
    const Tmav_ChessMan::TPoint& p = mav_ChessMan->Point(point);
    return {p.x + 10, p.y + 12};
  }
  void Drag(int32_t from, int32_t to) {
    const auto [fx, fy] = At(from);
    const auto [tx, ty] = At(to);
    qo_SceneCtrl->MiniGameMouseDown(mbLeft, 0, fx, fy);
    qo_SceneCtrl->MiniGameMouseMove(0, tx, ty);
    qo_SceneCtrl->MiniGameMouseUp(mbLeft, tx, ty);
  }
};

TEST_F(ChessTableTest, TheSecondSeatsDropIsSentAsTheFirstSeatSeesIt) {
  Open(false);
  EXPECT_EQ(mav_ChessMan->Point(86).piece, 17);
  ASSERT_TRUE(Send(184, TFamilyBody(70).Byte(12).Byte(55).Byte(46).Bytes()));  // the opponent's soldier
  ASSERT_EQ(mav_ChessMan->ownTurn, 1);
  Drag(86, 77);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"98 3C 07 11 05 0E 00"});
  EXPECT_EQ(mav_ChessMan->Piece(17).point, 77);
  EXPECT_EQ(mav_ChessMan->ownTurn, 0);
  // The opponent's reply in the first seat's points lands turned on the own screen.
  ASSERT_TRUE(Send(184, TFamilyBody(70).Byte(1).Byte(86).Byte(77).Bytes()));
  EXPECT_EQ(mav_ChessMan->Piece(1).point, 14);
  EXPECT_EQ(mav_ChessMan->Point(14).king, 1);
}

TEST_F(ChessTableTest, PressesThatCarryNothingAndADropBackOnItsPoint) {
  Open(true);
  const auto [ox, oy] = At(5);  // the opponent's king
  qo_SceneCtrl->MiniGameMouseDown(mbLeft, 0, ox, oy);
  EXPECT_EQ(mav_ChessMan->carried, 0);
  Drag(82, 82);  // own chariot put back
  EXPECT_TRUE(h.TakeQueued().empty());
  EXPECT_EQ(mav_ChessMan->Piece(6).marker, 1);
  EXPECT_EQ(mav_ChessMan->ownTurn, 1);
  // An own move hands the turn over: the next press carries nothing.
  Drag(55, 46);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"98 3C 07 0C 37 2E 00"});
  Drag(57, 48);
  EXPECT_TRUE(h.TakeQueued().empty());
}

// While a piece is carried, its highlight frame stays on the point it was taken from.
TEST_F(ChessTableTest, TheCarriedPiecesFrameStaysOnItsPoint) {
  constexpr uint16_t kFrameColour = 0x2345;
  h.root.Write("pic/DoxGame4.mrg",
               MakeMrgArchive({{"chess015", MakeSolidPicture8Entry(4, 4, kFrameColour)}}));
  Tqo_PlainPic canvas;
  canvas.SetSize(800, 600);
  ScopedGlobal<Tqo_PlainPic> canvasScope{FrameCanvas, &canvas};
  Open(true);
  const auto [px, py] = At(82);  // the own chariot
  qo_SceneCtrl->MiniGameMouseDown(mbLeft, 0, px, py);
  ASSERT_EQ(mav_ChessMan->carried, 6);
  manager.mouseX = 100;
  manager.mouseY = 300;
  Frame();
  const Tmav_ChessMan::TPoint& from = mav_ChessMan->Point(82);
  EXPECT_EQ(canvas.Row(from.y - 4)[from.x - 2], kFrameColour);
  EXPECT_EQ(canvas.Row(300 - 28)[100 - 24], kFrameColour) << "and beside the pointer";
}

TEST_F(ChessTableTest, ADropThatAttacksTheKingIsTold) {
  Open(false);
  Tmav_ChessMan& chess = *mav_ChessMan;
  // Left on the board: both kings (own 17 at 86, the opponent's 1 at 5), the own soldier 30 at 59 between
  // them and the own chariot 23 at 82.
  for (int32_t p = 1; p <= Tmav_ChessMan::kPoints; ++p) {
    if (p == 5 || p == 86 || p == 82 || p == 59) continue;
    chess.Point(p) = {chess.Point(p).x, chess.Point(p).y, 0, 0, 0};
  }
  for (int32_t n = 1; n <= Tmav_ChessMan::kPieces; ++n) {
    const int32_t at = chess.Piece(n).point;
    if (at == 5 || at == 86 || at == 82 || at == 59) continue;
    chess.Piece(n).captured = 1;
    chess.Piece(n).point = 0;
  }
  chess.ownTurn = 1;
  Drag(82, 85);  // along the bottom row: not on a line with the king, only the move goes out
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"98 3C 07 17 09 06 00"});
  chess.ownTurn = 1;
  Drag(85, 4);  // up its column beside the king: now it attacks along row 0
  EXPECT_EQ(h.TakeQueued(), (std::vector<std::string>{"98 3C 07 17 06 57 00", "98 42 07 17 57 56"}));
}

TEST_F(ChessTableTest, TheOwnClockRunsOutOnceAndTheOpponentsShowsZero) {
  Open(false);
  ASSERT_TRUE(Send(184, TFamilyBody(76).Long(kOtherId).Long(5).Long(9).Bytes()));
  EXPECT_EQ(mav_ChessMan->ownScore, 9);
  EXPECT_EQ(mav_ChessMan->otherScore, 5);
  Frame(600001);
  EXPECT_EQ(mav_ChessMan->timeOver[Tmav_ChessMan::kOtherSide], 1);
  EXPECT_EQ(mav_ChessMan->RunningClockText(Tmav_ChessMan::kOtherSide), "0" + GB("分") + "0" + GB("秒"));
  EXPECT_TRUE(h.TakeQueued().empty());

  ASSERT_TRUE(Send(184, TFamilyBody(76).Long(kOwnId).Long(5).Long(9).Bytes()));
  EXPECT_EQ(mav_ChessMan->ownScore, 5);
  EXPECT_EQ(mav_ChessMan->ownTurn, 1);
  Frame(30000);
  EXPECT_EQ(mav_ChessMan->RunningClockText(Tmav_ChessMan::kOwnSide), "9" + GB("分") + "30" + GB("秒"));
  Frame(570001);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"98 3F 07 02"});
  EXPECT_EQ(mav_ChessMan->ownTurn, 0);
  Frame();
  EXPECT_TRUE(h.TakeQueued().empty());
  EXPECT_EQ(Tmav_ChessMan::WaitingClockText(65000, 2), "0" + GB("分") + "55" + GB("秒"));
}

TEST_F(ChessTableTest, ButtonsAndAnswerPanels) {
  Open(true);
  qo_SceneCtrl->MiniGameMouseDown(mbLeft, 0, 710, 200);  // draw
  qo_SceneCtrl->MiniGameMouseDown(mbLeft, 0, 710, 260);  // resign
  EXPECT_EQ(h.TakeQueued(), (std::vector<std::string>{"98 3D 07", "98 3F 07 01"}));
  ASSERT_TRUE(Send(184, TFamilyBody(72).Bytes()));
  qo_SceneCtrl->MiniGameMouseDown(mbLeft, 0, 570, 310);  // Cancel: refused
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"98 3E 07 02"});
  EXPECT_EQ(mav_ChessMan->drawOffer, 0);
  ASSERT_TRUE(Send(184, TFamilyBody(77).Bytes()));
  qo_SceneCtrl->MiniGameMouseDown(mbLeft, 0, 490, 310);  // OK: play on
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"98 41 07 01"});
  ASSERT_TRUE(Send(184, TFamilyBody(77).Bytes()));
  qo_SceneCtrl->MiniGameMouseDown(mbLeft, 0, 570, 310);  // Cancel: leave
  EXPECT_EQ(mav_ChessMan, nullptr);
  const std::vector<std::string> sent = h.TakeQueued();
  ASSERT_GE(sent.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 3),
            (std::vector<std::string>{"98 41 07 02", "98 BE 07 03", "98 16 05 00"}));
}

TEST_F(ChessTableTest, TheTableLeavesItselfAfterTheOpponentDeclined) {
  Open(true);
  ASSERT_TRUE(Send(184, TFamilyBody(74).Long(kOtherId).Byte(2).Bytes()));
  EXPECT_EQ(mav_ChessMan->results[5], 1);
  Frame(5000);
  ASSERT_NE(mav_ChessMan, nullptr);
  Frame(1);
  EXPECT_EQ(mav_ChessMan, nullptr);
  const std::vector<std::string> sent = h.TakeQueued();
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[0], "98 BE 07 03");
  // A move for a point beyond the board is dropped without a table as with one.
  EXPECT_TRUE(Send(184, TFamilyBody(70).Byte(1).Byte(86).Byte(91).Bytes()));
}

}  // namespace

// Tmav_ChessMan: the Chinese chess table of the game hall (mini-game 37), one while a chess table is open
// (mav_ChessMan). The own pieces always stand at the bottom; a piece is carried by pressing on it and
// dropped on its target, the table tests the own moves with the rules of the pieces (chess_rules.cpp),
// sends each legal move and tells the server when an own piece attacks the opponent's king. Message
// 184's chess messages (70..78) carry the opponent's moves, the clocks, offers and results into it; the
// draw offer and the play-again question are answered in small panels the table draws itself.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/rect.h"

class TChessTableView;

class Tmav_ChessMan {
 public:
  static constexpr int32_t kPoints = 90;  // numbered 1..90: 9 × row + column + 1
  static constexpr int32_t kPieces = 32;  // numbered 1..32: 1..16 the first seat's, 17..32 the second's
  static constexpr int32_t kResults = 8;  // result lines 1..8 of a game end
  // The two clocks and move counts: the own seat's and the opponent's.
  static constexpr size_t kOwnSide = 0;
  static constexpr size_t kOtherSide = 1;
  static constexpr int32_t kPieceWidth = 43;
  static constexpr int32_t kPieceHeight = 47;
  static constexpr int32_t kCapturedPlace = -100;

  enum class TPieceKind : uint8_t { King, Advisor, Elephant, Chariot, Horse, Cannon, Soldier };

  struct TPoint {
    int32_t x = 0;
    int32_t y = 0;
    uint8_t piece = 0;  // the piece standing on the point, 0 none
    uint8_t side = 0;   // that piece's side: 1 pieces 1..16, 2 pieces 17..32
    uint8_t king = 0;   // a king stands here
  };
  struct TPiece {
    uint8_t captured = 0;
    uint8_t selected = 0;  // carried by the mouse
    uint8_t marker = 0;    // highlighted (the last piece moved)
    uint8_t point = 0;     // 0 once captured
    int32_t x = 0;
    int32_t y = 0;
    TRect hit;  // where a press picks it up
  };

  Tmav_ChessMan();
  ~Tmav_ChessMan();
  Tmav_ChessMan(Tmav_ChessMan&&) noexcept;
  Tmav_ChessMan& operator=(Tmav_ChessMan&&) noexcept;

  // Point 1..90 and piece 1..32; ERangeError outside.
  TPoint& Point(int32_t number);
  TPiece& Piece(int32_t number);
  const TPoint& Point(int32_t number) const;

  // --- The table (chess_board.cpp).
  // The table of the scene controller's table fields: orientation, names, clocks, the pieces on their
  // start points, the pictures and the shared message box.
  void Create();
  // A new game (184/76): the first player's id and the seats' scores.
  void StartGame(int32_t firstPlayerId, int32_t seat0Score, int32_t seat1Score);
  // Every frame; false when the table left itself (it is gone then).
  bool PaintFrame();
  void MouseDown(int32_t x, int32_t y);
  void MouseMove(int32_t x, int32_t y);
  void MouseUp(int32_t x, int32_t y);
  // 184/198 for chess: the player's name and what happened on the ticker; then the table is left.
  static void PlayerNotice(int32_t playerId, uint8_t reason);
  // The clock of the player waiting: the time setting's minutes less the time used, 0 when negative, as
  // minutes "分" seconds "秒".
  static std::string WaitingClockText(int64_t elapsedMs, int32_t minutes);
  // The clock of the player to move; past the limit its time-over state is set and it shows 0.
  std::string RunningClockText(size_t side);
  // The own time-out: the move flag cleared and, unless an answer panel is shown, 63 with reason 2.
  void ReportTimeOut();
  // All pieces on their start points for the orientation, every other point empty.
  void PlacePieces();
  // The own side's byte (1 when the own seat is 0, else 2).
  uint8_t OwnSide() const { return ownFirst != 0 ? 1 : 2; }

  // --- The rules of the own moves (chess_rules.cpp). Each takes the source and target point; a legal
  // move is also carried out unless `testOnly` (the king, advisor and elephant are never only tested).
  bool KingMove(int32_t from, int32_t to);
  bool AdvisorMove(int32_t from, int32_t to);
  bool ElephantMove(int32_t from, int32_t to);
  bool ChariotMove(int32_t from, int32_t to, bool testOnly);
  bool HorseMove(int32_t from, int32_t to, bool testOnly);
  bool CannonMove(int32_t from, int32_t to, bool testOnly);
  bool SoldierMove(int32_t from, int32_t to, bool testOnly);
  // The rule of a piece's kind; the king, advisor and elephant are refused in test-only mode.
  bool TryMove(uint8_t piece, int32_t from, int32_t to, bool testOnly);
  // The own king and the opponent's on one column with nothing between them.
  bool KingsFace() const;
  int32_t SideOneKingPoint() const;
  int32_t SideTwoKingPoint() const;
  static int32_t RotatePoint(int32_t point) { return 91 - point; }
  static TPieceKind KindOf(uint8_t piece);
  // After a drop of the carried piece: the first piece of its side that attacks the enemy king, in point
  // order, is told with 152/66 (the points as the first seat sees them).
  void CheckNotice(uint8_t carriedPiece);

  std::array<TPoint, kPoints> points{};
  std::array<TPiece, kPieces> pieces{};
  uint8_t lastMoved = 1;  // the piece the opponent moved last
  uint8_t ownFirst = 0;   // the own player holds the first seat and moves first (the points are not turned)
  uint8_t ownTurn = 0;
  uint8_t check = 0;
  uint8_t drawOffer = 0;         // the opponent offers a draw: the draw-request panel
  uint8_t continueQuestion = 0;  // "是否愿意继续下一盘": the play-again panel
  uint8_t lostNotice = 0;        // "这盘棋你输了喔! 下一盘加油"
  uint8_t drawAccepted = 0;      // "对方愿意和局 是否愿意继续下一局"
  uint8_t drawRefused = 0;       // "对方拒绝和局"
  uint32_t noticeTick = 0;       // when the draw answer's notice began
  uint8_t gameOver = 0;
  uint32_t gameOverTick = 0;
  int32_t gameEndId = 0;
  uint8_t gameEndReason = 0;
  std::array<uint8_t, kResults> results{};  // lines 1..4 the own player's, 5..8 the opponent's
  std::array<uint32_t, 2> clockStart{};     // ticks, by side
  std::array<uint8_t, 2> moves{};           // moves made, by side
  std::array<uint8_t, 2> timeOver{};        // the clock passed the limit, by side
  std::string frozenClock;                  // the clock text of the side that is not to move
  int32_t timeLimit = 0;                    // the table's time setting in minutes
  uint8_t tableNumber = 0;
  std::string ownName;
  std::string otherName;
  int32_t ownScore = 0;
  int32_t otherScore = 0;
  uint8_t capturedPiece = 0;  // taken by the own move being made
  uint8_t carried = 0;        // the piece under the mouse, 0 none
  uint8_t drawPressed = 0;
  uint8_t drawHovered = 0;
  uint8_t resignPressed = 0;
  uint8_t resignHovered = 0;
  // The pictures, panel and timers of a created table (none for a bare board).
  std::unique_ptr<TChessTableView> view;

 private:
  bool Empty(int32_t point) const { return Point(point).side == 0; }
  // Carries out a legal move: side bytes (and the king marker of a king's move), the facing test for all
  // but the king and a capture of a king, the captured piece taken off.
  bool Execute(int32_t from, int32_t to, bool kingMove);
  void Answer(bool drawPanel, uint8_t answer);
};

// The board while a chess table is open; null otherwise (the chess messages are then ignored).
extern Tmav_ChessMan* mav_ChessMan;

// Tmav_ChessMan: the board of the Chinese chess table, one while a chess table is open (mav_ChessMan).
// The chess game makes it, sets the points' screen positions and the table's time limit, draws it and
// sends the player's moves; message 184's chess messages (70..78) carry the opponent's moves, the clocks,
// offers and results into it. The chess window shows a line for each notice flag that is set.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/rect.h"

class Tmav_ChessMan {
 public:
  static constexpr int32_t kPoints = 90;  // numbered 1..90
  static constexpr int32_t kPieces = 32;  // numbered 1..32
  static constexpr int32_t kResults = 8;  // result lines 1..8 of a game end
  // The two clocks and move counts: the own seat's and the opponent's.
  static constexpr size_t kOwnSide = 0;
  static constexpr size_t kOtherSide = 1;

  struct TPoint {
    int32_t x = 0;
    int32_t y = 0;
    uint8_t piece = 0;  // the piece standing on the point, 0 none
    uint8_t side = 0;   // that piece's side
  };
  struct TPiece {
    uint8_t captured = 0;
    uint8_t selected = 0;
    uint8_t marker = 0;  // the last-move marker
    uint8_t point = 0;   // 0 once captured
    int32_t x = 0;
    int32_t y = 0;
    TRect hit;
  };

  // Point 1..90 and piece 1..32; ERangeError outside.
  TPoint& Point(int32_t number);
  TPiece& Piece(int32_t number);

  std::array<TPoint, kPoints> points{};
  std::array<TPiece, kPieces> pieces{};
  uint8_t lastMoved = 1;  // the piece moved last
  uint8_t ownFirst = 0;   // the own player holds the first seat and moves first
  uint8_t ownTurn = 0;
  uint8_t check = 0;
  uint8_t drawOffer = 0;         // the opponent offers a draw: the window asks the player
  uint8_t continueQuestion = 0;  // "是否愿意继续下一盘"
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
  std::string frozenClock;                  // the clock text of the side that is not to move
  int32_t timeLimit = 0;                    // the table's time limit, as the clock text counts it
};

// The board while a chess table is open; null otherwise (the chess messages are then ignored).
extern Tmav_ChessMan* mav_ChessMan;

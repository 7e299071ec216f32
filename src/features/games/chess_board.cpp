// The chess board's points and pieces by number.
#include "features/games/chess_board.h"

#include "common/errors.h"

Tmav_ChessMan* mav_ChessMan = nullptr;

Tmav_ChessMan::TPoint& Tmav_ChessMan::Point(int32_t number) {
  if (number < 1 || number > kPoints) throw ERangeError("chess point out of range");
  return points[static_cast<size_t>(number - 1)];
}

Tmav_ChessMan::TPiece& Tmav_ChessMan::Piece(int32_t number) {
  if (number < 1 || number > kPieces) throw ERangeError("chess piece out of range");
  return pieces[static_cast<size_t>(number - 1)];
}

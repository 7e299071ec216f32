// The rules of the own Chinese chess moves: the seven kinds of piece, the kings that may not face each
// other on an open column, carrying out a legal move with its capture, and the check notice. The rules
// always see the own side at the bottom (rows 5..9; up is toward row 0).
#include <algorithm>
#include <cstdlib>

#include "features/games/chess_board.h"
#include "link/msg_sender.h"

namespace {

constexpr int32_t kChessColumns = 9;

// Points count row by row from 1, so the 1 comes off before dividing: point 77 gives 76 / 9 = row
// 8, and ColumnOf gives 76 % 9 = column 4.
int32_t RowOf(int32_t point) {
  return (point - 1) / kChessColumns;
}

int32_t ColumnOf(int32_t point) {
  return (point - 1) % kChessColumns;
}

// Undoes RowOf and ColumnOf: row 8, column 4 gives 9 * 8 + 4 + 1 = 77. It doesn't check its
// arguments, so callers must stay on the board.
int32_t PointAt(int32_t row, int32_t column) {
  return kChessColumns * row + column + 1;
}

bool InOwnPalace(int32_t point) {
  const int32_t row = RowOf(point);
  const int32_t column = ColumnOf(point);
  return row >= 7 && column >= 3 && column <= 5;
}

bool OneOf(int32_t point, std::initializer_list<int32_t> points) {
  return std::find(points.begin(), points.end(), point) != points.end();
}

// The move methods test this before they touch Point, because 0 is used elsewhere for "no point"
// and must not serve as an index.
bool ValidPoint(int32_t point) {
  return point >= 1 && point <= Tmav_ChessMan::kPoints;
}

}  // namespace

// Numbers 1..16 and 17..32 hold the same set twice, so the side drops out first: piece 24 gives 23
// % 16 + 1 = 8, a Horse. Callers must pass 1 or more; 0 would end up among the advisors.
Tmav_ChessMan::TPieceKind Tmav_ChessMan::KindOf(uint8_t piece) {
  const int32_t n = (piece - 1) % 16 + 1;
  if (n == 1) return TPieceKind::King;
  if (n <= 3) return TPieceKind::Advisor;
  if (n <= 5) return TPieceKind::Elephant;
  if (n <= 7) return TPieceKind::Chariot;
  if (n <= 9) return TPieceKind::Horse;
  if (n <= 11) return TPieceKind::Cannon;
  return TPieceKind::Soldier;
}

// Reads the king flag of the points, not the piece list, so it follows what Execute has just
// written. 0 means that no such king stands on the board.
int32_t Tmav_ChessMan::SideOneKingPoint() const {
  for (int32_t p = 1; p <= kPoints; ++p) {
    if (Point(p).king != 0 && Point(p).side == 1) return p;
  }
  return 0;
}

int32_t Tmav_ChessMan::SideTwoKingPoint() const {
  for (int32_t p = 1; p <= kPoints; ++p) {
    if (Point(p).king != 0 && Point(p).side == 2) return p;
  }
  return 0;
}

// Judges the board as it stands, which is why Execute calls it after moving. A missing king, an
// own king outside its palace or an opposing king below row 2 counts as not facing.
bool Tmav_ChessMan::KingsFace() const {
  const bool ownIsOne = OwnSide() == 1;
  const int32_t own = ownIsOne ? SideOneKingPoint() : SideTwoKingPoint();
  const int32_t other = ownIsOne ? SideTwoKingPoint() : SideOneKingPoint();
  if (own == 0 || other == 0 || !InOwnPalace(own)) return false;
  if (ColumnOf(other) != ColumnOf(own) || RowOf(other) > 2) return false;
  for (int32_t row = RowOf(own) - 1; row > RowOf(other); --row) {
    if (!Empty(PointAt(row, ColumnOf(own)))) return false;
  }
  return true;
}

// Carries out a move whose shape the caller has already checked. It changes the points and the
// captured piece's record, but leaves the mover's own Piece record at the old point; that update
// must come after this call, or the search below would take the mover for the captured piece.
bool Tmav_ChessMan::Execute(int32_t from, int32_t to, bool kingMove) {
  TPoint& source = Point(from);
  TPoint& target = Point(to);
  // source and target are references into the board, so the undo below needs real copies.
  const TPoint savedSource = source;
  const TPoint savedTarget = target;
  // Must be read before the target is overwritten, since that wipes the taken king's flag.
  const bool tookKing = target.king != 0;
  target.side = source.side;
  target.piece = source.piece;
  target.king = kingMove ? source.king : 0;
  source.side = 0;
  source.piece = 0;
  source.king = 0;
  // A piece leaving the column between the kings may open it, which shows only once the move is on
  // the board; then both points are restored and the move is refused. KingMove has done its own
  // test beforehand, and taking the king ends the matter.
  if (!kingMove && !tookKing && KingsFace()) {
    source = savedSource;
    target = savedTarget;
    return false;
  }
  // Captured pieces have point 0 and to is at least 1, so only a piece still standing there can
  // match. Without a capture nothing matches and capturedPiece keeps its former value.
  for (int32_t n = 1; n <= kPieces; ++n) {
    TPiece& piece = Piece(n);
    if (piece.point != to) continue;
    capturedPiece = static_cast<uint8_t>(n);
    piece.captured = 1;
    piece.hit = {};
    piece.selected = 0;
    piece.marker = 0;
    piece.point = 0;
    piece.x = kCapturedPlace;
    piece.y = kCapturedPlace;
    break;
  }
  return true;
}

bool Tmav_ChessMan::KingMove(int32_t from, int32_t to) {
  if (!ValidPoint(from) || !ValidPoint(to) || Point(to).side == Point(from).side) return false;
  if (!InOwnPalace(to)) return false;
  const int32_t rows = std::abs(RowOf(to) - RowOf(from));
  const int32_t columns = std::abs(ColumnOf(to) - ColumnOf(from));
  // Exactly one step along a row or a column; a diagonal step adds up to 2 and is refused.
  if (rows + columns != 1) return false;
  const TPoint& target = Point(to);
  // Tests the facing kings for the new point before anything moves. With the other king on 4 (row
  // 0, column 3), stepping from 86 to 85 (row 9, column 3) looks at rows 8 to 1 of column 3 and is
  // refused if all are empty.
  if (target.king == 0) {
    const int32_t other = OwnSide() == 1 ? SideTwoKingPoint() : SideOneKingPoint();
    if (other != 0 && ColumnOf(other) == ColumnOf(to) && RowOf(other) <= 2) {
      bool open = true;
      for (int32_t row = RowOf(to) - 1; row > RowOf(other); --row)
        open = open && Empty(PointAt(row, ColumnOf(to)));
      if (open) return false;
    }
  }
  return Execute(from, to, true);
}

bool Tmav_ChessMan::AdvisorMove(int32_t from, int32_t to) {
  if (!ValidPoint(from) || !ValidPoint(to) || Point(to).side == Point(from).side) return false;
  constexpr int32_t kCentre = 77;
  const bool corner = OneOf(from, {67, 69, 85, 87});
  const bool fromCentre = from == kCentre;
  // Each legal advisor step has the palace centre at one end, so corner to corner fails although
  // both points are in the palace.
  if (!(corner && to == kCentre) && !(fromCentre && OneOf(to, {67, 69, 85, 87}))) return false;
  return Execute(from, to, false);
}

bool Tmav_ChessMan::ElephantMove(int32_t from, int32_t to) {
  if (!ValidPoint(from) || !ValidPoint(to) || Point(to).side == Point(from).side) return false;
  struct TStep {
    int32_t a;
    int32_t b;
    int32_t eye;
  };
  // The own half has just these eight diagonals, each usable both ways. The eye is the point
  // midway: 84 (row 9, column 2) to 64 (row 7, column 0) passes 74 (row 8, column 1), and a piece
  // there blocks it.
  constexpr TStep kSteps[] = {{84, 64, 74}, {84, 68, 76}, {88, 68, 78}, {88, 72, 80},
                              {64, 48, 56}, {48, 68, 58}, {52, 68, 60}, {72, 52, 62}};
  for (const TStep& step : kSteps) {
    const bool matches = (from == step.a && to == step.b) || (from == step.b && to == step.a);
    if (matches && Empty(step.eye)) return Execute(from, to, false);
  }
  return false;
}

// Only the points strictly between the ends must be empty; the target may hold an opponent, as the
// side test has already refused own pieces and a move to the same point. With testOnly the board
// stays untouched and the facing kings aren't considered.
bool Tmav_ChessMan::ChariotMove(int32_t from, int32_t to, bool testOnly) {
  if (!ValidPoint(from) || !ValidPoint(to) || Point(to).side == Point(from).side) return false;
  if (RowOf(from) == RowOf(to)) {
    for (int32_t c = std::min(ColumnOf(from), ColumnOf(to)) + 1; c < std::max(ColumnOf(from), ColumnOf(to));
         ++c) {
      if (!Empty(PointAt(RowOf(from), c))) return false;
    }
  } else if (ColumnOf(from) == ColumnOf(to)) {
    for (int32_t r = std::min(RowOf(from), RowOf(to)) + 1; r < std::max(RowOf(from), RowOf(to)); ++r) {
      if (!Empty(PointAt(r, ColumnOf(from)))) return false;
    }
  } else {
    return false;
  }
  return testOnly || Execute(from, to, false);
}

bool Tmav_ChessMan::HorseMove(int32_t from, int32_t to, bool testOnly) {
  if (!ValidPoint(from) || !ValidPoint(to) || Point(to).side == Point(from).side) return false;
  const int32_t rows = RowOf(to) - RowOf(from);
  const int32_t columns = ColumnOf(to) - ColumnOf(from);
  // The leg is the neighbour of from in the long direction. From 83 (row 9, column 1) to 66 (row
  // 7, column 2) rows is -2, so the leg is row 8, column 1, point 74; a piece there blocks the
  // jump.
  int32_t leg = 0;
  if (std::abs(rows) == 2 && std::abs(columns) == 1) {
    leg = PointAt(RowOf(from) + rows / 2, ColumnOf(from));
  } else if (std::abs(rows) == 1 && std::abs(columns) == 2) {
    leg = PointAt(RowOf(from), ColumnOf(from) + columns / 2);
  } else {
    return false;
  }
  if (!Empty(leg)) return false;
  return testOnly || Execute(from, to, false);
}

bool Tmav_ChessMan::CannonMove(int32_t from, int32_t to, bool testOnly) {
  if (!ValidPoint(from) || !ValidPoint(to) || Point(to).side == Point(from).side) return false;
  // Counts the pieces strictly between the ends. From 65 to 2 in column 1, a single piece on 20
  // gives 1, so the move is legal only if 2 is occupied.
  int32_t between = 0;
  if (RowOf(from) == RowOf(to)) {
    for (int32_t c = std::min(ColumnOf(from), ColumnOf(to)) + 1; c < std::max(ColumnOf(from), ColumnOf(to));
         ++c)
      between += Empty(PointAt(RowOf(from), c)) ? 0 : 1;
  } else if (ColumnOf(from) == ColumnOf(to)) {
    for (int32_t r = std::min(RowOf(from), RowOf(to)) + 1; r < std::max(RowOf(from), RowOf(to)); ++r)
      between += Empty(PointAt(r, ColumnOf(from))) ? 0 : 1;
  } else {
    return false;
  }
  // Over nothing only to an empty point; over exactly one piece only onto an opponent's.
  if (between == 0 && !Empty(to)) return false;
  if (between == 1 && Empty(to)) return false;
  if (between > 1) return false;
  return testOnly || Execute(from, to, false);
}

bool Tmav_ChessMan::SoldierMove(int32_t from, int32_t to, bool testOnly) {
  if (!ValidPoint(from) || !ValidPoint(to) || Point(to).side == Point(from).side) return false;
  const int32_t row = RowOf(from);
  if (RowOf(to) >= 7) return false;
  const bool up = ColumnOf(to) == ColumnOf(from) && RowOf(to) == row - 1;
  const bool sideways = RowOf(to) == row && std::abs(ColumnOf(to) - ColumnOf(from)) == 1;
  // Rows 0..4 lie across the river, where sideways steps open up: 37 to 38 (row 4) is legal, 55 to
  // 56 (row 6) is not. Backward steps fit neither form.
  const bool legal = row <= 4 ? up || sideways : up;
  if (!legal) return false;
  return testOnly || Execute(from, to, false);
}

// King, advisor and elephant moves have no test mode and would change the board, so a test answers
// false for them. That loses nothing for CheckNotice, as these three can't leave the own half.
bool Tmav_ChessMan::TryMove(uint8_t piece, int32_t from, int32_t to, bool testOnly) {
  switch (KindOf(piece)) {
    case TPieceKind::King:
      return !testOnly && KingMove(from, to);
    case TPieceKind::Advisor:
      return !testOnly && AdvisorMove(from, to);
    case TPieceKind::Elephant:
      return !testOnly && ElephantMove(from, to);
    case TPieceKind::Chariot:
      return ChariotMove(from, to, testOnly);
    case TPieceKind::Horse:
      return HorseMove(from, to, testOnly);
    case TPieceKind::Cannon:
      return CannonMove(from, to, testOnly);
    case TPieceKind::Soldier:
      return SoldierMove(from, to, testOnly);
  }
  return false;
}

// Looks for a piece of the carried piece's side that could take the other king now, and reports
// the first one found in point order, so a double check sends one message. Points and piece
// records must both show the finished move, since an attacker is found through both. SoldierMove
// knows only steps toward row 0, so the side must be the own one.
void Tmav_ChessMan::CheckNotice(uint8_t carriedPiece) {
  if (carriedPiece < 1 || carriedPiece > kPieces) return;
  const uint8_t side = carriedPiece <= 16 ? 1 : 2;
  const int32_t king = side == 1 ? SideTwoKingPoint() : SideOneKingPoint();
  if (king == 0) return;
  for (int32_t p = 1; p <= kPoints; ++p) {
    if (Point(p).side != side) continue;
    uint8_t attacker = 0;
    for (int32_t n = 1; n <= kPieces && attacker == 0; ++n) {
      if (Piece(n).point == p && Piece(n).captured == 0) attacker = static_cast<uint8_t>(n);
    }
    if (attacker == 0) continue;
    const TPieceKind kind = KindOf(attacker);
    if (kind == TPieceKind::King || kind == TPieceKind::Advisor || kind == TPieceKind::Elephant) continue;
    if (!TryMove(attacker, p, king, true)) continue;
    // The server sees the board as the first seat does.
    const int32_t from = ownFirst != 0 ? p : RotatePoint(p);
    const int32_t at = ownFirst != 0 ? king : RotatePoint(king);
    if (qo_MsgSender != nullptr) {
      qo_MsgSender->SendChessCmd66(tableNumber, carriedPiece, static_cast<uint8_t>(from),
                                   static_cast<uint8_t>(at));
    }
    return;
  }
}

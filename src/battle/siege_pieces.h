// What the ground objects of the siege battles and their server messages share: the piece kinds with
// rules of their own, a piece's covered rectangle (clipped to the grid), the objects listed at a cell
// and the link of the guardian to its seat.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "battle/battle_grid.h"
#include "battle/siege_objects.h"

class TQM_Fight;

inline constexpr int32_t kHeadquartersPieces = 1500;
inline constexpr int32_t kGroundObjectIdBase = 200000000;

// Guardian seats run 44003..44999 except 44008 (server code 240 takes 45000 too); the guardian
// spirits 41391..41399 count as seats wherever seats are named.
inline bool IsGuardianSeat(int32_t kind, int32_t highestKind) {
  return (kind >= 44003 && kind <= highestKind && kind != 44008) || (kind >= 41391 && kind <= 41399);
}
inline bool IsGuardianSpirit(int32_t kind) {
  return kind >= 41391 && kind <= 41399;
}
inline bool IsTowerKind(int32_t kind) {
  return kind == 45006 || kind == 45007 || (kind >= 45023 && kind <= 45027);
}
inline bool IsTrapKind(int32_t kind) {
  return kind >= 46001 && kind <= 46999;
}

// The piece covers rows anchorRow - rows + 1 .. anchorRow and the columns alike.
inline bool PieceCoversCell(int64_t anchorRow, int64_t anchorColumn, int64_t rows, int64_t columns, int64_t y,
                            int64_t x) {
  return y > anchorRow - rows && y <= anchorRow && x > anchorColumn - columns && x <= anchorColumn;
}

// Calls fn(y, x) for every covered cell that lies on the grid.
template <typename Fn>
void ForEachCoveredCell(const GroundObject& piece, Fn fn) {
  const int64_t top = std::max<int64_t>(int64_t{piece.AnchorRow} - piece.Rows + 1, 0);
  const int64_t left = std::max<int64_t>(int64_t{piece.AnchorColumn} - piece.Columns + 1, 0);
  const int64_t bottom = std::min<int64_t>(piece.AnchorRow, kGridLimit);
  const int64_t right = std::min<int64_t>(piece.AnchorColumn, kGridLimit);
  for (int64_t y = top; y <= bottom; ++y)
    for (int64_t x = left; x <= right; ++x) fn(static_cast<int32_t>(y), static_cast<int32_t>(x));
}

// The objects in use by the count (GroundObjectCount held to the records there are).
int32_t UsedGroundObjects(const TQM_Fight& fight);
// The headquarters drawer's pieces at a cell that are objects of this battle.
std::vector<int32_t> ObjectsAtCell(const TQM_Fight& fight, int32_t y, int32_t x);
// A guardian seat (kinds up to highestKind) or spirit at object i takes the first fitting camp-2
// fighter as its guardian (a spirit the first fighter at all) under the guardian's slot CoreSlot; a
// CoreSlot outside the camp links nothing.
void LinkGuardianSeat(TQM_Fight& fight, int32_t i, int32_t highestKind);

// The cell flags of the fighters (on the cursor cell, inside the strike area, a target under the attack
// marks), the strike-area test of a large fighter's rectangle, and the ground object under a cell.
#include <algorithm>

#include "battle/fight_state.h"
#include "common/ranges.h"

namespace {

bool IsGuardianSeatKind(int32_t kind) {
  return (kind >= 44003 && kind <= 44999 && kind != 44008) || (kind >= 41391 && kind <= 41399);
}

}  // namespace

const GroundObject* TQM_Fight::OwnedGroundObject(int32_t ownerSlot) const {
  const int32_t count = std::clamp(GroundObjectCount, 0, kGroundObjectSlots);
  if (ownerSlot < 0 || ownerSlot >= count) return nullptr;
  return &GroundObjects[static_cast<size_t>(ownerSlot)];
}

void TQM_Fight::RefreshCellFlags() {
  const uint8_t before = TargetInRange;
  TargetInRange = 0;
  const bool zone = IsZoneBattle();

  const int32_t ones = std::min<int32_t>(CampOneCount, kCampSize);
  for (int32_t i = 0; i < ones; ++i) {
    Human& h = CampOne[static_cast<size_t>(i)];
    if (!h.InUse || h.Down || (i == 0 && !h.Placed) || !InGrid(h.CellY, h.CellX)) continue;
    const BattleCell& cell = CellAt(h.CellY, h.CellX);
    const bool valid = IsValidTarget(h.Side);
    if (zone && i != 0 && cell.AttackMark && valid) TargetInRange = 1;
    h.OnCursorCell = h.CellY == CursorCellY && h.CellX == CursorCellX;
    h.InZone = cell.ZoneMark && valid;
  }

  const int32_t twos = std::min<int32_t>(CampTwoCount, kCampSize);
  for (int32_t slot = 0; slot < twos; ++slot) {
    Human& h = CampTwo[static_cast<size_t>(slot)];
    if (!h.InUse || h.Down || !InGrid(h.CellY, h.CellX)) continue;
    const bool valid = IsValidTarget(h.Side);
    if (zone && CellAt(h.CellY, h.CellX).AttackMark && valid) TargetInRange = 1;
    const bool cursorInRect =
        Within(CursorCellY, h.CellY - h.SpanY, h.CellY) && Within(CursorCellX, h.CellX - h.SpanX, h.CellX);
    h.OnCursorCell = cursorInRect ? IsBossHitCell(slot, CursorCellY, CursorCellX)
                                  : IsBossCoreCell(slot, CursorCellY, CursorCellX) &&
                                        IsBossHitCell(slot, CursorCellY, CursorCellX);
    const GroundObject* seat = zone ? OwnedGroundObject(h.OwnerSlot) : nullptr;
    if (seat != nullptr && IsGuardianSeatKind(seat->Kind) && seat->InArea) {
      h.InZone = 1;
    } else {
      h.InZone = FootprintInZone(slot) && valid;
    }
  }

  const uint8_t command = CurrentCommand();
  if (zone && TargetInRange != before && ((command >= 2 && command <= 6) || command == 27))
    MarkShadowedObjects();
}

bool TQM_Fight::FootprintInZone(int32_t slot) {
  if (slot < 0 || slot >= kCampSize) return false;
  const Human& h = CampTwo[static_cast<size_t>(slot)];
  for (int32_t i = 0; i <= h.SpanY; ++i) {
    for (int32_t j = 0; j <= h.SpanX; ++j) {
      const int32_t y = h.CellY - i, x = h.CellX - j;
      if (InGrid(y, x) && CellAt(y, x).ZoneMark && IsBossHitCell(slot, y, x)) return true;
      const int32_t below = h.CellY + i, right = h.CellX + j;
      if (below < 256 && right < 256 && CanHitBossAt(slot, below, right)) return true;
    }
  }
  return false;
}

bool TQM_Fight::PickGroundObjectAt(int32_t y, int32_t x) {
  const int32_t count = std::clamp(GroundObjectCount, 0, kGroundObjectSlots);
  for (int32_t k = 0; k < count; ++k) {
    const GroundObject& piece = GroundObjects[static_cast<size_t>(k)];
    if (piece.Serial == 0) continue;
    // The target cell is kept in bytes: a piece anchored off the grid cannot be aimed at.
    if (!InGrid(piece.AnchorRow, piece.AnchorColumn)) continue;
    if (!Within(y, int64_t{piece.AnchorRow} - piece.Rows + 1, piece.AnchorRow)) continue;
    if (!Within(x, int64_t{piece.AnchorColumn} - piece.Columns + 1, piece.AnchorColumn)) continue;
    CampOne[0].ActionDetail[0] = static_cast<uint8_t>(piece.AnchorColumn);
    CampOne[0].ActionDetail[1] = static_cast<uint8_t>(piece.AnchorRow);
    return true;
  }
  return false;
}

// The battlefield objects of war kind 8: the scene elements that become walls, gates, machines and
// single-cell objects at the field's set-up, their rectangles on the grid, the marks the pointer and the
// range display put on them, and the object an NPC takes as its target.
#include <algorithm>

#include "battle/battle_numbers.h"
#include "battle/battlefield_objects.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/presentation/battle_grid_geometry.h"
#include "common/random_numbers.h"
#include "common/ranges.h"
#include "common/text_utils.h"
#include "scene/npc_data.h"
#include "scene/scene_map.h"

namespace {

constexpr uint8_t kBlockedStep = 99;
constexpr uint8_t kDestroyed = 2;
constexpr uint8_t kObjectTarget = 4;  // TargetKind of a battlefield object

// The NPC number that stands for an element kind (0: none).
uint16_t ObjectNpcNumber(int32_t kind) {
  if (kind == 107) return 50021;
  if (kind == 203 || kind == 205) return 50022;
  if (kind == 201) return 50023;
  if (Within(kind, 101, 106)) return 50024;
  return 0;
}

// The foot point of an element's picture, from its size values W and H.
int32_t FootOffsetX(int32_t kind, int32_t w) {
  if (kind == 201) return w / 2;
  if (kind == 107) return w / 2 - 10;
  return (w - 12) / 2;
}
int32_t FootOffsetY(int32_t kind, int32_t h) {
  if (kind == 201) return h - 23;
  if (kind == 205) return h - 35;
  if (kind == 107) return h - 43;
  return h - 15;
}

// The fixed rectangle of an element of kinds 101..107 on the maps that have one.
struct FixedRectangle {
  int32_t Row, Column, Rows, Columns;
  bool OwnCell;  // at the element's own cell instead of (Row, Column)
};
struct MapRectangles {
  int32_t BattleId;
  std::array<std::optional<FixedRectangle>, 7> Kinds;  // kinds 101..107
};
const MapRectangles kMapRectangles[] = {
    {990000,
     {FixedRectangle{33, 31, 2, 3, false}, FixedRectangle{33, 36, 1, 3, false},
      FixedRectangle{34, 41, 2, 2, false}, FixedRectangle{23, 31, 1, 3, false},
      FixedRectangle{23, 36, 1, 3, false}, FixedRectangle{23, 39, 2, 2, false},
      FixedRectangle{40, 32, 3, 2, false}}},
    {990100,
     {std::nullopt, std::nullopt, std::nullopt, FixedRectangle{25, 29, 1, 3, false},
      FixedRectangle{25, 34, 1, 3, false}, FixedRectangle{25, 37, 2, 2, false},
      FixedRectangle{0, 0, 3, 2, true}}},
    {990200,
     {FixedRectangle{44, 44, 2, 3, false}, FixedRectangle{44, 49, 2, 3, false},
      FixedRectangle{45, 54, 2, 3, false}, FixedRectangle{54, 44, 1, 3, false},
      FixedRectangle{54, 48, 1, 3, false}, FixedRectangle{54, 52, 2, 2, false},
      FixedRectangle{0, 0, 3, 2, true}}},
};

std::optional<FixedRectangle> FixedRectangleOf(int32_t battleId, int32_t kind) {
  if (!Within(kind, 101, 107)) return std::nullopt;
  for (const MapRectangles& map : kMapRectangles)
    if (map.BattleId == battleId) return map.Kinds[static_cast<size_t>(kind - 101)];
  return std::nullopt;
}

bool Covers(const BattlefieldObject& o, int32_t y, int32_t x) {
  return int64_t{o.AnchorRow} - o.Rows + 1 <= y && y <= o.AnchorRow &&
         int64_t{o.AnchorColumn} - o.Columns + 1 <= x && x <= o.AnchorColumn;
}

}  // namespace

void SetupBattlefieldObjects(TQM_Fight& fight) {
  const std::vector<TFightSurroundings::SceneElementFacts> elements =
      BattleSurroundings().BattleSceneElements();
  // Element i is object i: the objects' slots bound the elements that can be objects.
  fight.BattlefieldObjectCount =
      std::min<int32_t>(static_cast<int32_t>(elements.size()), kBattlefieldObjectSlots);
  for (int32_t i = 0; i < fight.BattlefieldObjectCount; ++i) {
    const TFightSurroundings::SceneElementFacts& element = elements[static_cast<size_t>(i)];
    // A name that is no number is no object (like a nameless element).
    const int32_t kind = TextToIntOrZero(element.Name) % 1000;
    if (!Within(kind, 100, 299)) continue;
    BattlefieldObject& o = fight.BattlefieldObjects[static_cast<size_t>(i)];
    o.InUse = 1;
    o.OffsetX = FootOffsetX(kind, element.Width);
    o.OffsetY = FootOffsetY(kind, element.Height);
    const BattleCellPos foot =
        ScreenToCell(element.X + fight.ViewX + o.OffsetX, element.Y + fight.ViewY + o.OffsetY, fight.ViewX,
                     fight.ViewY, fight.FieldWidth, fight.FieldHeight);
    o.AnchorRow = foot.Y;
    o.AnchorColumn = foot.X;
    o.ElementKind = kind;
    o.Kind = ObjectNpcNumber(kind);
    o.ObjectId = kBattlefieldObjectIdBase + 100000 * i + o.Kind;
    o.DefIndex = NpcIndexOfId[o.Kind];
    if (kind >= 200) {
      PlaceBattlefieldObject(fight, i, o.AnchorRow, o.AnchorColumn, 1, 1);
      continue;
    }
    const std::optional<FixedRectangle> rect = FixedRectangleOf(fight.BattleId, kind);
    if (!rect) continue;
    int32_t row = rect->Row, column = rect->Column;
    if (rect->OwnCell) {
      row = o.AnchorRow;
      column = o.AnchorColumn;
    } else if (kind == 107 && o.AnchorRow <= 26) {
      row = 20;  // the gate of the upper wall
    }
    PlaceBattlefieldObject(fight, i, row, column, rect->Columns, rect->Rows);
  }
}

void PlaceBattlefieldObject(TQM_Fight& fight, int32_t i, int32_t anchorRow, int32_t anchorColumn,
                            int32_t columns, int32_t rows) {
  bool destroyed = false;
  if (i != -1) {
    if (i < 0 || i >= kBattlefieldObjectSlots) return;
    BattlefieldObject& o = fight.BattlefieldObjects[static_cast<size_t>(i)];
    o.AnchorRow = anchorRow;
    o.AnchorColumn = anchorColumn;
    o.Columns = columns;
    o.Rows = rows;
    destroyed = o.State == kDestroyed;
  }
  if (!destroyed) SetRectangleStepCost(fight, anchorRow, anchorColumn, columns, rows, kBlockedStep);
}

void SetRectangleStepCost(TQM_Fight& fight, int32_t anchorRow, int32_t anchorColumn, int32_t columns,
                          int32_t rows, uint8_t cost) {
  // A rectangle at the grid's edge reaches past it: only its cells on the grid change.
  const int64_t top = std::max<int64_t>(int64_t{anchorRow} - rows + 1, 0);
  const int64_t left = std::max<int64_t>(int64_t{anchorColumn} - columns + 1, 0);
  const int32_t bottom = std::min(anchorRow, kGridLimit), right = std::min(anchorColumn, kGridLimit);
  for (int64_t y = top; y <= bottom; ++y)
    for (int64_t x = left; x <= right; ++x)
      fight.OccupancyAt(static_cast<int32_t>(y), static_cast<int32_t>(x)).StepCost = cost;
}

int32_t BattlefieldObjectAt(const TQM_Fight& fight, int32_t y, int32_t x) {
  if (fight.WarKind != kWarKindBattlefieldObjects) return -1;
  for (int32_t i = std::min(fight.BattlefieldObjectCount, kBattlefieldObjectSlots) - 1; i >= 0; --i) {
    const BattlefieldObject& o = fight.BattlefieldObjects[static_cast<size_t>(i)];
    if (o.InUse && Covers(o, y, x)) return i;
  }
  return -1;
}

void MarkHoveredBattlefieldObjects(TQM_Fight& fight) {
  if (fight.WarKind != kWarKindBattlefieldObjects) return;
  for (BattlefieldObject& o : fight.BattlefieldObjects)
    if (o.InUse) o.Hovered = Covers(o, fight.CursorCellY, fight.CursorCellX) ? 1 : 0;
}

void MarkBattlefieldObjectInRange(TQM_Fight& fight, int32_t y, int32_t x) {
  if (fight.WarKind != kWarKindBattlefieldObjects) return;
  const uint8_t command = fight.CurrentCommand();
  const Human& own = fight.CampOne[0];
  if ((command == 2 || command == 3 || command == 27) && own.ActionKind == 0) {
    if (!TQM_Fight::InGrid(y, x) || !fight.CellAt(y, x).AttackMark) return;
    const int32_t i = BattlefieldObjectAt(fight, y, x);
    if (i >= 0 && fight.BattlefieldObjects[static_cast<size_t>(i)].Side != own.Side)
      fight.BattlefieldObjects[static_cast<size_t>(i)].InReach = 1;
    return;
  }
  for (BattlefieldObject& o : fight.BattlefieldObjects) o.InReach = 0;
}

void MarkBattlefieldObjectInArea(TQM_Fight& fight, int32_t y, int32_t x) {
  if (fight.WarKind != kWarKindBattlefieldObjects || !TQM_Fight::InGrid(y, x) || !fight.CellAt(y, x).ZoneMark)
    return;
  const int32_t i = BattlefieldObjectAt(fight, y, x);
  if (i >= 0 && fight.BattlefieldObjects[static_cast<size_t>(i)].Side != fight.CampOne[0].Side)
    fight.BattlefieldObjects[static_cast<size_t>(i)].InArea = 1;
}

void ClearBattlefieldObjectAreaMarks(TQM_Fight& fight) {
  if (fight.WarKind != kWarKindBattlefieldObjects) return;
  for (BattlefieldObject& o : fight.BattlefieldObjects) o.InArea = 0;
}

int32_t NearestEnemyBattlefieldObject(TQM_Fight& fight, int32_t slot, int32_t& distance) {
  if (slot < 0 || slot >= TQM_Fight::kCampSize) return -1;
  Human& r = fight.CampTwo[static_cast<size_t>(slot)];
  distance = r.AiCopy[0];
  int32_t best = -1;
  const int32_t count = std::clamp(fight.BattlefieldObjectCount, 0, kBattlefieldObjectSlots);
  for (int32_t i = 0; i < count; ++i) {
    const BattlefieldObject& o = fight.BattlefieldObjects[static_cast<size_t>(i)];
    if (!o.InUse || o.State == kDestroyed || o.Side == r.Side) continue;
    const int32_t g = GridDistance(r.CellY, r.CellX, o.AnchorRow, o.AnchorColumn);
    if (g <= distance) {
      distance = g;
      best = i;
    }
  }
  // The object aimed at before; a target index outside the objects is none.
  const bool objectTarget =
      r.TargetKind == kObjectTarget && Within(r.TargetIndex, 0, kBattlefieldObjectSlots - 1);
  const BattlefieldObject* target =
      objectTarget ? &fight.BattlefieldObjects[static_cast<size_t>(r.TargetIndex)] : nullptr;
  // Without one in sight the object aimed at before is kept eight times in nine.
  if (best == -1 && target != nullptr && target->InUse && target->State != kDestroyed && Random(9) > 0)
    best = r.TargetIndex;
  if (target != nullptr && target->State == kDestroyed) {
    r.TargetIndex = -1;
    best = -1;
  }
  if (r.AiCopy[8] == 0 || r.AiCopy[10] < distance) return -1;
  if (best != -1) r.TargetKind = kObjectTarget;
  return best;
}

// The own child's walk orders: when the own character sets off, the child finds a free spot near the goal
// and a way there around blocked cells (the grid finders on tile maps and ship decks, the diamond finder
// in guild headquarters), then walks it leg by leg. The legs are copied into the manager when the order
// is made: the scene's finders are searched again by other walkers every frame.
#include <exception>
#include <vector>

#include "actors/followers/actor_operations.h"
#include "actors/persons/walk_paths.h"
#include "actors/view/map_ctrl.h"
#include "features/companions/child_actor.h"
#include "features/companions/child_manager.h"
#include "features/companions/child_world.h"
#include "media/diamond_path_finder.h"
#include "media/path_finder.h"
#include "services/scene_services.h"
#include "services/sea_services.h"
#include "services/world_object_services.h"

// The scene's finders of the children and pets (made with the scene controller): 51 x 39 tile-map
// cells, 41 x 31 deck cells, and the headquarters' diamond grid.
extern Tqo_FindPath* qo_FindPathG;
extern Tqo_FindPath* qo_FindPathH;
extern Tqo_FindDiamondPath* qo_FindDiamondPathF;

namespace {

constexpr int32_t kKidOrderSpotDistance = 60;

IntPoint KidOrderViewOrigin() {
  return qo_MapCtrl != nullptr ? IntPoint{qo_MapCtrl->ViewX, qo_MapCtrl->ViewY} : IntPoint{};
}

bool KidOrderTileBlocked(int32_t column, int32_t row) {
  return SceneServices == nullptr || SceneServices->IsTileCellBlocked(column, row) ||
         TDox_ChildManager::IsBlockedByMapObject(column, row);
}

bool KidOrderDeckBlocked(int32_t column, int32_t row) {
  return SceneServices == nullptr || SceneServices->IsSceneCellBlocked(row, column);
}

// The spot at distance 60 around the point in the facing's order; `orPoint`: the point itself when none
// is free (else false).
bool KidOrderSpotNear(int32_t x, int32_t y, uint8_t facing, bool orPoint, IntPoint& spot) {
  int32_t sx = x;
  int32_t sy = y;
  if (FindFreeSpotAround(x, y, kKidOrderSpotDistance, static_cast<uint8_t>(facing & 7), sx, sy)) {
    spot = {sx, sy};
    return true;
  }
  spot = {x, y};
  return orPoint;
}

}  // namespace

bool TDox_ChildManager::IsBlockedByMapObject(int32_t column, int32_t row) {
  return WorldObjectServices != nullptr && WorldObjectServices->PlacedObjectTakesCell(column, row);
}

bool TDox_ChildManager::OwnChildCanTakeOrder() const {
  return OwnChild != nullptr && OwnChild->State == kChildIdle;
}

void TDox_ChildManager::OrderOwnChildWalk(int32_t x, int32_t y, uint8_t facing) {
  switch (ChildSceneMode()) {
    case smTileMap:
      OrderWalkTileMap(x, y, facing);
      break;
    case smSceneMap:
    case smHouse:
      OrderWalkDirect(x, y, facing);
      break;
    case smHall:
      OrderWalkHeadquarters(x, y, facing);
      break;
    default:
      break;
  }
}

void TDox_ChildManager::OrderWalkDirect(int32_t x, int32_t y, uint8_t facing) {
  IntPoint spot;
  if (!OwnChildCanTakeOrder() || !KidOrderSpotNear(x, y, facing, false, spot)) return;
  OwnChild->WalkTo(spot.x, spot.y);
  PathStep = -1;
}

void TDox_ChildManager::OrderWalkTileMap(int32_t x, int32_t y, uint8_t facing) {
  IntPoint spot;
  if (!OwnChildCanTakeOrder() || !KidOrderSpotNear(x, y, facing, false, spot)) return;
  WalkOwnChildOnTileMap(spot.x, spot.y);
}

void TDox_ChildManager::OrderWalkHeadquarters(int32_t x, int32_t y, uint8_t facing) {
  IntPoint spot;
  if (!OwnChildCanTakeOrder()) return;
  KidOrderSpotNear(x, y, facing, true, spot);
  WalkOwnChildInHeadquarters(spot.x, spot.y);
}

void TDox_ChildManager::OrderWalkOnDeck(int32_t x, int32_t y, uint8_t facing) {
  IntPoint spot;
  if (!OwnChildCanTakeOrder()) return;
  KidOrderSpotNear(x, y, facing, true, spot);
  WalkOwnChildOnDeck(spot.x, spot.y);
}

namespace {

void WalkOwnChildLeg(TDox_ChildMan& child, IntPoint to, bool onDeck) {
  if (onDeck) {
    child.WalkOnShipTo(to.x, to.y);
  } else {
    child.WalkTo(to.x, to.y);
  }
}

// The grid walk of the own child from `from` (map or ship position) to `to` in the finder's window at
// the view's top-left cell.
void PlanOwnChildGridWalk(TDox_ChildManager& manager, Tqo_FindPath* finder, TWalkWindow window, IntPoint from,
                          IntPoint to, bool onDeck) {
  TDox_ChildMan& child = *manager.OwnChild;
  manager.PathStep = -1;
  manager.WalkLegPoints.clear();
  manager.WalkLegsOnDeck = onDeck;
  const IntPoint origin = CellOfPoint(KidOrderViewOrigin(), window.cellSize);
  const IntPoint startCell = CellOfPoint(from, window.cellSize);
  const IntPoint goalCell = CellOfPoint(to, window.cellSize);
  const IntPoint start{startCell.x - origin.x, startCell.y - origin.y};
  const IntPoint goal{goalCell.x - origin.x, goalCell.y - origin.y};
  try {
    if (finder == nullptr || start == goal) {
      WalkOwnChildLeg(child, to, onDeck);
      return;
    }
    TWindowedFinder search(*finder, window, origin);
    // A start or goal outside the finder's window cannot be searched: the child walks straight.
    if (!search.Usable() || !search.Contains(start) || !search.Contains(goal)) {
      WalkOwnChildLeg(child, to, onDeck);
      return;
    }
    const TWalkPlan plan =
        PlanGridWalk(search, start, goal, onDeck ? KidOrderDeckBlocked : KidOrderTileBlocked);
    switch (plan.kind) {
      case TWalkPlan::Kind::None:
        return;
      case TWalkPlan::Kind::Straight:
        WalkOwnChildLeg(child, to, onDeck);
        return;
      case TWalkPlan::Kind::Leg:
        break;
    }
    if (plan.pending) {
      // Every turn point's cell centre, copied now: the finder is searched again by other walkers.
      const auto path = finder->Path();
      for (const int32_t turn : finder->Turns()) {
        const IntPoint centre = search.CellCentre(path[static_cast<size_t>(turn)]);
        manager.WalkLegPoints.push_back({centre.x, centre.y});
      }
      manager.GoalX = to.x;
      manager.GoalY = to.y;
      manager.PathOriginCol = origin.x;
      manager.PathOriginRow = origin.y;
      manager.PathStep = 1;
    }
    WalkOwnChildLeg(child, plan.leg, onDeck);
  } catch (const std::exception&) {
    manager.WalkLegPoints.clear();
    manager.PathStep = -1;
    WalkOwnChildLeg(child, to, onDeck);
  }
}

}  // namespace

void TDox_ChildManager::WalkOwnChildOnTileMap(int32_t x, int32_t y) {
  if (OwnChild == nullptr) return;
  PlanOwnChildGridWalk(*this, qo_FindPathG, kTileMapWindow, {OwnChild->X, OwnChild->Y}, {x, y}, false);
}

void TDox_ChildManager::WalkOwnChildOnDeck(int32_t x, int32_t y) {
  if (OwnChild == nullptr) return;
  PlanOwnChildGridWalk(*this, qo_FindPathH, kSceneMapWindow, {OwnChild->ShipX, OwnChild->ShipY}, {x, y},
                       true);
}

void TDox_ChildManager::WalkOwnChildInHeadquarters(int32_t x, int32_t y) {
  if (OwnChild == nullptr) return;
  PathStep = -1;
  WalkLegPoints.clear();
  WalkLegsOnDeck = false;
  THousingFloor floor(smHall);
  const IntPoint own{OwnChild->X, OwnChild->Y};
  const IntPoint startCell = floor.PointToCell(own);
  const IntPoint goalCell = floor.PointToCell({x, y});
  IntPoint origin = floor.PointToCell(KidOrderViewOrigin());
  origin.y -= kDiamondRowsAbove;
  const auto inside = [origin](IntPoint c) {
    return c.x - origin.x >= 0 && c.x - origin.x < kDiamondSide && c.y - origin.y >= 0 &&
           c.y - origin.y < kDiamondSide;
  };
  // The same cell, a cell the window does not hold, or no finder: a straight walk.
  if (startCell == goalCell || !inside(startCell) || !inside(goalCell) || qo_FindDiamondPathF == nullptr) {
    OwnChild->WalkTo(x, y);
    return;
  }
  try {
    const int32_t count = PlanDiamondWalk(*qo_FindDiamondPathF, floor, own, {x, y}, KidOrderViewOrigin());
    if (count == 0) return;
    const auto points = qo_FindDiamondPathF->Waypoints();
    for (const IntPoint& p : points) WalkLegPoints.push_back({p.x, p.y});
    OwnChild->WalkTo(WalkLegPoints[0].x, WalkLegPoints[0].y);
    PathStep = count > 1 ? 1 : -1;
  } catch (const std::exception&) {
    WalkLegPoints.clear();
    PathStep = -1;
    OwnChild->WalkTo(x, y);
  }
}

void TDox_ChildManager::NextWalkOrderLeg() {
  if (OwnChild == nullptr || OwnChild->Action != kChildStand || PathStep <= 0) return;
  const int32_t mode = ChildSceneMode();
  const auto count = static_cast<int32_t>(WalkLegPoints.size());
  if (mode == smHall || mode == smHouse) {
    if (PathStep < count) {
      const TChildLegPoint to = WalkLegPoints[static_cast<size_t>(PathStep)];
      OwnChild->WalkTo(to.x, to.y);
      ++PathStep;
    } else {
      PathStep = -1;
    }
    return;
  }
  if (mode != smTileMap && mode != smSceneMap) return;
  ++PathStep;
  IntPoint to{GoalX, GoalY};
  if (PathStep >= count) {
    PathStep = -1;
  } else {
    to = {WalkLegPoints[static_cast<size_t>(PathStep)].x, WalkLegPoints[static_cast<size_t>(PathStep)].y};
  }
  // A deck order walks its later legs on the deck too; at sea the ship is told the target.
  const bool atSea = mode == smTileMap && ChildShipManagerActive();
  if (atSea || WalkLegsOnDeck) {
    OwnChild->WalkOnShipTo(to.x, to.y);
  } else {
    OwnChild->WalkTo(to.x, to.y);
  }
  if (atSea && SeaServices != nullptr) SeaServices->SendMoveTarget(to.x, to.y);
}

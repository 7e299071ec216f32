// The persons manager's walk requests: the tile-map, scene-map, sea and diamond-grid searches of a click
// or a team member's walk order, the legs that follow as the own person stops, the placed-object cell
// test and the reachability test.
#include "actors/persons/walk_requests.h"

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/persons/reach_test.h"
#include "actors/view/map_ctrl.h"
#include "media/diamond_path_finder.h"
#include "services/housing_services.h"
#include "services/scene_services.h"
#include "services/sea_services.h"
#include "services/shell_services.h"
#include "services/world_object_services.h"

// Turns a requested map point into a first leg that starts at once and, when the way has turns, a
// waiting walk kept in the persons manager. The request methods choose window, finder and obstacle
// test by the kind of scene; RunGridRequest or the diamond planner decides the leg, and WalkLeg
// moves the person and tells the server. ContinueWalk later takes the next leg from the same
// finder when the own person stands again. PathIndex links the two: 1 or more means legs are
// waiting, -1 means none.
std::function<void(int32_t x, int32_t y, bool house)> FormationWalkHook;

namespace {

// Clicks in this scene wait for the own character's contest flag.
constexpr int32_t kContestScene = 6457;

bool SeaActive() {
  return SeaServices != nullptr && SeaServices->BoatManagerFlag();
}

IntPoint ViewOrigin() {
  return qo_MapCtrl != nullptr ? IntPoint{qo_MapCtrl->ViewX, qo_MapCtrl->ViewY} : IntPoint{};
}

IntPoint Minus(IntPoint a, IntPoint b) {
  return {a.x - b.x, a.y - b.y};
}

bool TileBlocked(int32_t column, int32_t row) {
  // Without scene services the cell counts as blocked, so no way is found over an unknown map.
  return SceneServices == nullptr || SceneServices->IsTileCellBlocked(column, row);
}

bool SceneBlocked(int32_t column, int32_t row) {
  // The scene test takes the row first, unlike the tile test above; this wrapper gives both the
  // same column-first order.
  return SceneServices == nullptr || SceneServices->IsSceneCellBlocked(row, column);
}

// How the own person walks a leg and what the server is told.
enum class TLeg {
  Walk,    // the own person, or its team in formation when it leads; the walk target to the server
  Member,  // the own person alone; the walk target to the server
  House,   // as Walk with the formation of houses and headquarters
  Sea,     // on the deck; the ship's movement target to the server
};

// The own person walks; a leader walks its team in formation (the house formation in houses and
// headquarters).
void WalkOwnOrFormation(Tqo_Man& own, IntPoint to, bool house) {
  // The hook must be tested before the call, since calling an empty std::function throws. Without
  // a hook a leader walks alone.
  if (own.IsLeader != 0 && FormationWalkHook) {
    FormationWalkHook(to.x, to.y, house);
  } else {
    own.WalkTo(to.x, to.y);
  }
}

void WalkLeg(Tqo_Man& own, TLeg kind, IntPoint to) {
  switch (kind) {
    case TLeg::Sea:
      // The sea leg returns from here because the ship's target goes through the sea services;
      // falling out of the switch would also send an ordinary walk request.
      own.WalkOnDeck(to.x, to.y);
      if (SeaServices != nullptr) SeaServices->SendMoveTarget(to.x, to.y);
      return;
    case TLeg::Walk:
      WalkOwnOrFormation(own, to, false);
      break;
    case TLeg::House:
      WalkOwnOrFormation(own, to, true);
      break;
    case TLeg::Member:
      own.WalkTo(to.x, to.y);
      break;
  }
  if (ShellServices != nullptr) ShellServices->RequestWalk(to.x, to.y);
}

// One windowed grid request: the own and target cells are map cells.
struct TGridRequest {
  // May be null; then only a walk within the own cell can be carried out.
  Tqo_FindPath* finder;
  TWalkWindow window;
  IntPoint origin;
  IntPoint ownCell;
  IntPoint targetCell;
  TCellBlockedFn blocked;
  TLeg leg;
};

// Moves both cells into window coordinates, plans, and stores whatever later legs need. The target
// point is kept beside the target cell so that the walk ends at the exact point and not at the
// cell's centre.
void RunGridRequest(Tqo_ManManager& persons, Tqo_Man& own, const TGridRequest& request, IntPoint target) {
  const IntPoint ownCell = Minus(request.ownCell, request.origin);
  const IntPoint targetCell = Minus(request.targetCell, request.origin);
  TWalkPlan plan;
  // Repeats the planner's own test because the planner is not reached without a finder, and a step
  // within one cell needs none.
  if (ownCell == targetCell) {
    plan.kind = TWalkPlan::Kind::Straight;
  } else if (request.finder != nullptr) {
    TWindowedFinder window(*request.finder, request.window, request.origin);
    plan = PlanGridWalk(window, ownCell, targetCell, request.blocked);
    if (plan.pending) {
      WalkLeg(own, request.leg, plan.leg);
      // Goal, origin and finder have to be stored together: the turn points are window cells and
      // become map points only with the origin and cell size they were found with.
      persons.PathGoalX = target.x;
      persons.PathGoalY = target.y;
      persons.PathOriginColumn = request.origin.x;
      persons.PathOriginRow = request.origin.y;
      // The first leg already went to turn 1, and NextWalkLeg advances before it reads, so the
      // next one is turn 2.
      persons.PathIndex = 1;
      persons.PathLegs = GridLegs(window);
      return;
    }
  }
  switch (plan.kind) {
    case TWalkPlan::Kind::None:
      return;
    case TWalkPlan::Kind::Straight:
      WalkLeg(own, request.leg, target);
      break;
    case TWalkPlan::Kind::Leg:
      WalkLeg(own, request.leg, plan.leg);
      break;
  }
  // A straight walk or a partial leg replaces any walk still waiting; otherwise ContinueWalk would
  // go on with old turns once the person stops.
  persons.PathIndex = -1;
}

// A click: the window starts at the view's top-left cell.
void ClickRequest(Tqo_ManManager& persons, Tqo_Man& own, IntPoint ownPoint, IntPoint target,
                  TWalkWindow window, Tqo_FindPath* finder, TCellBlockedFn blocked, TLeg leg) {
  // The view's corner is rounded down to a whole cell. With the view at x 805 and 16-pixel cells
  // the window starts at column 50, so a person at x 1200, column 75, stands in window column 25.
  // A target outside the window gives no walk.
  const int32_t size = window.cellSize;
  RunGridRequest(persons, own,
                 {finder, window, CellOfPoint(ViewOrigin(), size), CellOfPoint(ownPoint, size),
                  CellOfPoint(target, size), std::move(blocked), leg},
                 target);
}

// A team member's walk order: the window lies around both cells; too far apart, the member walks
// straight.
void MemberRequest(Tqo_ManManager& persons, IntPoint target, TWalkWindow window, Tqo_FindPath* finder,
                   TCellBlockedFn blocked) {
  // A member can be ordered to a point outside its own view, so the window is laid around the two
  // cells and not at the view's corner.
  Tqo_Man* own = persons.OwnPerson();
  if (own == nullptr) return;
  const IntPoint ownCell = CellOfPoint({own->GetX(), own->GetY()}, window.cellSize);
  const IntPoint targetCell = CellOfPoint(target, window.cellSize);
  IntPoint origin;
  // Too far apart means more than 50 columns or 38 rows on tile maps, and more than 40 or 30 on
  // scene maps.
  if (!PlaceWindowAround(window, ownCell, targetCell, origin)) {
    WalkLeg(*own, TLeg::Member, target);
    persons.PathIndex = -1;
    return;
  }
  RunGridRequest(persons, *own,
                 {finder, window, origin, ownCell, targetCell, std::move(blocked), TLeg::Member}, target);
}

Tqo_FindPath* TileMapFinder() {
  return SceneServices != nullptr ? SceneServices->TileMapFinder() : nullptr;
}
Tqo_FindPath* SceneMapFinder() {
  return SceneServices != nullptr ? SceneServices->SceneMapFinder() : nullptr;
}

}  // namespace

void Tqo_ManManager::WalkOnTileMap(int32_t x, int32_t y) {
  // Without the own role the flag cannot be read, and the click is dropped just as with a flag of
  // 0.
  if (SceneServices != nullptr && SceneServices->SceneId() == kContestScene &&
      (qo_Role == nullptr || qo_Role->ContestFlag == 0))
    return;
  Tqo_Man* own = OwnPerson();
  if (own == nullptr) return;
  // Cells taken by placed objects are obstacles for a click in addition to the map's own blocked
  // tiles.
  ClickRequest(
      *this, *own, {own->GetX(), own->GetY()}, {x, y}, kTileMapWindow, TileMapFinder(),
      [](int32_t c, int32_t r) { return TileBlocked(c, r) || IsCellTakenByObject(c, r); }, TLeg::Walk);
}

void Tqo_ManManager::WalkOnSceneMap(int32_t x, int32_t y) {
  Tqo_Man* own = OwnPerson();
  if (own == nullptr) return;
  ClickRequest(*this, *own, {own->GetX(), own->GetY()}, {x, y}, kSceneMapWindow, SceneMapFinder(),
               SceneBlocked, TLeg::Walk);
}

void Tqo_ManManager::WalkOnSea(int32_t x, int32_t y) {
  Tqo_Man* own = OwnPerson();
  if (own == nullptr) return;
  // Uses the drawing position in place of the map position the other requests read, and searches
  // the scene-map finder with 20-pixel cells.
  ClickRequest(*this, *own, {own->DrawX, own->DrawY}, {x, y}, kSceneMapWindow, SceneMapFinder(), SceneBlocked,
               TLeg::Sea);
}

void Tqo_ManManager::MemberWalkOnTileMap(int32_t x, int32_t y) {
  // Only the map's tiles block here; placed objects are not asked about, unlike for a click.
  MemberRequest(*this, {x, y}, kTileMapWindow, TileMapFinder(), TileBlocked);
}

void Tqo_ManManager::MemberWalkOnSceneMap(int32_t x, int32_t y) {
  MemberRequest(*this, {x, y}, kSceneMapWindow, SceneMapFinder(), SceneBlocked);
}

void Tqo_ManManager::WalkOnDiamond(int32_t x, int32_t y) {
  Tqo_Man* own = OwnPerson();
  if (own == nullptr) return;
  // Any mode other than the house is treated as headquarters, so the caller must make sure that a
  // diamond floor is shown.
  THousingFloor floor(CurrentSceneMode() == smHouse ? smHouse : smHall);
  const IntPoint ownPoint{own->GetX(), own->GetY()};
  // PlanDiamondWalk leaves equal cells to its caller, so they are handled here, before a finder is
  // needed.
  if (floor.PointToCell(ownPoint) == floor.PointToCell({x, y})) {
    WalkLeg(*own, TLeg::House, {x, y});
    PathIndex = -1;
    return;
  }
  Tqo_FindDiamondPath* finder = SceneServices != nullptr ? SceneServices->DiamondFinder() : nullptr;
  if (finder == nullptr) return;
  const int32_t count = PlanDiamondWalk(*finder, floor, ownPoint, {x, y}, ViewOrigin());
  // Nothing is clear towards the target, so the person does not move.
  if (count == 0) return;
  // Waypoint 0 is walked now and index 1 is the next to read. With three waypoints, ContinueWalk
  // gives 1 and 2 in turn. No goal is stored, because the last waypoint already is the end point.
  WalkLeg(*own, TLeg::House, finder->Waypoints()[0]);
  PathIndex = count >= 2 ? 1 : -1;
  PathLegs = DiamondLegs(*finder);
}

void Tqo_ManManager::ContinueWalk() {
  Tqo_Man* own = OwnPerson();
  // Acts only while the person stands, so a leg is not cut short and another action is not
  // interrupted.
  if (own == nullptr || own->Action != kActionStand || PathIndex < 1) return;
  const int32_t mode = CurrentSceneMode();
  const bool grid = mode == smTileMap || mode == smSceneMap;
  const bool diamond = mode == smHall || mode == smHouse;
  // The waiting legs must be of the kind the present mode walks on. A mismatch leaves the index as
  // it is and gives no leg.
  if ((grid && PathLegs.grid == nullptr) || (diamond && PathLegs.diamond == nullptr) || (!grid && !diamond))
    return;
  IntPoint leg;
  if (!NextWalkLeg(PathIndex, {PathGoalX, PathGoalY}, {PathOriginColumn, PathOriginRow}, PathLegs, leg))
    return;
  TLeg kind = TLeg::Walk;
  if (diamond) kind = TLeg::House;
  // A sea walk runs inside a tile-map scene, so the mode alone cannot tell it from a walk on land.
  // Its 20-pixel cell size comes from PathLegs and not from the mode.
  if (mode == smTileMap && SeaActive()) kind = TLeg::Sea;
  WalkLeg(*own, kind, leg);
}

bool Tqo_ManManager::IsCellTakenByObject(int32_t column, int32_t row) {
  // Without the service no cell is taken, the opposite default of the tile test: missing objects
  // must not block the map.
  return WorldObjectServices != nullptr && WorldObjectServices->PlacedObjectTakesCell(column, row);
}

bool Tqo_ManManager::CanReach(int32_t personId) const {
  const Tqo_Man* person = GetMan(IndexOfId(personId));
  return person != nullptr && CanReachMan(*person);
}

bool Tqo_ManManager::CanReachMan(const Tqo_Man& person) const {
  const Tqo_Man* own = OwnPerson();
  // Positions are comparable only within one scene, so a person elsewhere is out of reach even at
  // equal coordinates.
  if (own == nullptr || person.SceneId != own->SceneId) return false;
  const IntPoint ownPoint{own->GetX(), own->GetY()};
  const IntPoint otherPoint{person.GetX(), person.GetY()};
  // The grid modes search a local grid and leave the scene's finders alone, so asking does not
  // disturb a walk whose legs still wait there.
  switch (CurrentSceneMode()) {
    case smTileMap:
      // Limited by the test's own window, not the walking one: persons more than 42 columns or 31
      // rows apart are unreachable, which is 672 or 496 pixels in 16-pixel cells.
      return CanReachBetweenCells(CellOfPoint(ownPoint, kTileMapWindow.cellSize),
                                  CellOfPoint(otherPoint, kTileMapWindow.cellSize), TileBlocked);
    case smSceneMap:
      return CanReachBetweenCells(CellOfPoint(ownPoint, kSceneMapWindow.cellSize),
                                  CellOfPoint(otherPoint, kSceneMapWindow.cellSize), SceneBlocked);
    case smHall:
    case smHouse: {
      // Both are needed: the services convert points into diamond cells and the map control
      // answers for the way between them.
      if (qo_MapCtrl == nullptr || HousingServices == nullptr) return false;
      const int32_t mode = CurrentSceneMode();
      return qo_MapCtrl->CanWalkBetweenCells(
          HousingServices->DrawerPointToCell(mode, ownPoint.x, ownPoint.y),
          HousingServices->DrawerPointToCell(mode, otherPoint.x, otherPoint.y));
    }
    default:
      // Battles, mini-games and the other modes have no map to walk.
      return false;
  }
}

// These entry points choose the search by the method called and do not check the scene mode;
// without a persons manager the request is dropped.
void TPersonWalkServices::WalkTo(int32_t mapX, int32_t mapY) {
  if (qo_ManManager != nullptr) qo_ManManager->WalkOnTileMap(mapX, mapY);
}

void TPersonWalkServices::WalkToByGrid(int32_t mapX, int32_t mapY) {
  // The grid variant is the sea walk, so its leg moves the person on the deck and sends the ship's
  // target.
  if (qo_ManManager != nullptr) qo_ManManager->WalkOnSea(mapX, mapY);
}

void TPersonWalkServices::WalkToInScene(int32_t mapX, int32_t mapY) {
  if (qo_ManManager != nullptr) qo_ManManager->WalkOnSceneMap(mapX, mapY);
}

void TPersonWalkServices::WalkToInHall(int32_t mapX, int32_t mapY) {
  if (qo_ManManager != nullptr) qo_ManManager->WalkOnDiamond(mapX, mapY);
}

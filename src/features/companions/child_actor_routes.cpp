// TDox_ChildMan's routes and city rows: the 20 points of a road route, the three legs of the own child's
// errand, and the point lists of the five cities.
#include <string>

#include "actors/children/child_route.h"
#include "actors/followers/actor_operations.h"
#include "features/companions/child_actor.h"
#include "features/companions/child_manager.h"
#include "features/companions/child_world.h"
#include "link/msg_sender.h"
#include "scene/scene_ctrl.h"

namespace {

// The city row a route's next leg leads into, -1 for a code that is no city.
int32_t ChildCityRowOfCode(uint16_t code) {
  switch (code) {
    case 10701:
      return 0;
    case 1300:
      return 1;
    case 2800:
      return 2;
    case 3300:
      return 3;
    case 8100:
      return 4;
    default:
      return -1;
  }
}

// Gives null without a route table or for a row it does not hold, and callers then treat the row
// as absent. The pointer leads into Child_Route, so it is looked up again for each use and not
// stored.
const std::vector<CityWalkPoint>* ChildCityRow(uint8_t row) {
  if (Child_Route == nullptr || row >= Child_Route->CityLists.size()) return nullptr;
  return &Child_Route->CityLists[row];
}

void SendChildRouteCode(uint16_t code) {
  if (qo_MsgSender == nullptr) return;
  std::string fields;
  // The low byte goes first: 2800 is 0x0AF0 and is sent as F0 0A.
  fields.push_back(static_cast<char>(code & 0xFF));
  fields.push_back(static_cast<char>(code >> 8));
  qo_MsgSender->SendChildCmd(28, fields);
}

}  // namespace

// Puts the child on point `from` and walks it to the point after, wherever it stood before. With
// 20 points the last leg is 18, from point 18 to 19; other values change nothing.
void TDox_ChildMan::WalkRouteLeg(int32_t from) {
  if (from < 0 || from + 1 >= kRoutePoints) return;
  const ChildRoutePoint& point = Route.record.waypoints[static_cast<size_t>(from)];
  const ChildRoutePoint& next = Route.record.waypoints[static_cast<size_t>(from) + 1];
  X = StartX = point.x;
  Y = StartY = point.y;
  TargetX = next.x;
  TargetY = next.y;
  MoveTick = ChildNow();
  SetAction(kChildWalk);
  Facing = FacingToward(X, Y, TargetX, TargetY);
}

void TDox_ChildMan::StartRoute() {
  if (qo_SceneCtrl != nullptr) {
    if (qo_SceneCtrl->ChildHomeScene == 0 && Dox_ChildManager != nullptr) Dox_ChildManager->ChooseHomeScene();
    // Read after ChooseHomeScene, so that a home chosen by that call counts.
    const uint16_t home = qo_SceneCtrl->ChildHomeScene;
    Scene = home == 9804 ? 7000 : home;
  }
  WalkRouteLeg(0);
  Waypoint = 0;
  // While CityRow is set, NextWaypoint follows the city's list, so a road route has to clear it.
  CityRow = kNoCityRow;
}

void TDox_ChildMan::StartRouteAt(int32_t waypoint) {
  // The bound also keeps the value within the int8_t that Waypoint holds.
  if (waypoint < 0 || waypoint > kRoutePoints - 2) return;
  Scene = static_cast<uint16_t>(ChildCurrentScene());
  WalkRouteLeg(waypoint);
  Waypoint = static_cast<int8_t>(waypoint);
}

void TDox_ChildMan::WalkToRouteStart(uint16_t scene) {
  Scene = scene;
  WalkTo(Route.record.waypoints[0].x, Route.record.waypoints[0].y);
  // NextWaypoint adds one on arrival, so -1 becomes 0 and the first leg of the route begins.
  Waypoint = -1;
}

// Moves the child straight to the row's current point, scene included, and starts it towards the
// following one. On the last point it is placed but no walk begins.
void TDox_ChildMan::StartCityRowAt() {
  const std::vector<CityWalkPoint>* row = ChildCityRow(CityRow);
  if (row == nullptr || Waypoint < 0 || static_cast<size_t>(Waypoint) >= row->size()) return;
  const CityWalkPoint& point = (*row)[static_cast<size_t>(Waypoint)];
  Scene = static_cast<uint16_t>(point.scene);
  X = StartX = point.x;
  Y = StartY = point.y;
  if (static_cast<size_t>(Waypoint) + 1 >= row->size()) return;
  const CityWalkPoint& next = (*row)[static_cast<size_t>(Waypoint) + 1];
  TargetX = next.x;
  TargetY = next.y;
  MoveTick = ChildNow();
  SetAction(kChildWalk);
  Facing = FacingToward(X, Y, TargetX, TargetY);
}

// Walks from the present position to the current point itself, not to the one after. Just after
// StartCityRowAt's walk that point is already reached, so StepWalk ends this leg of no length on
// its next call and moves on.
void TDox_ChildMan::ContinueCityRow() {
  const std::vector<CityWalkPoint>* row = ChildCityRow(CityRow);
  if (row == nullptr || Waypoint < 0 || static_cast<size_t>(Waypoint) >= row->size()) return;
  const CityWalkPoint& point = (*row)[static_cast<size_t>(Waypoint)];
  WalkTo(point.x, point.y);
}

void TDox_ChildMan::NextWaypoint() {
  // Stops at the top of int8_t, so the index cannot wrap to a negative one.
  if (Waypoint < 127) ++Waypoint;
  if (CityRow != kNoCityRow) {
    const std::vector<CityWalkPoint>* row = ChildCityRow(CityRow);
    // A row of 5 points gives 4: at Waypoint 3 the child still moves on, at 4 it stops and is
    // hidden. A missing row gives -1 and ends the same way.
    const int64_t high = row != nullptr ? static_cast<int64_t>(row->size()) - 1 : -1;
    if (high > Waypoint) {
      // Within one scene the child walks on; a change of scene has to place it at the new point.
      if ((*row)[static_cast<size_t>(Waypoint)].scene == Scene) {
        ContinueCityRow();
      } else {
        StartCityRowAt();
      }
    } else {
      SetAction(kChildStand);
      Visible = 0;
    }
    return;
  }
  if (Waypoint > kRoutePoints - 2) {
    RouteEnded();
    return;
  }
  WalkRouteLeg(Waypoint);
}

void TDox_ChildMan::RouteEnded() {
  const uint16_t next = static_cast<uint16_t>(Route.record.arrivalScene);
  const int32_t cityRow = ChildCityRowOfCode(next);
  // Another player's child sends nothing: it is removed when the route leads into a city, and
  // otherwise stands with Waypoint past the last leg.
  if (!IsOwnChild()) {
    if (cityRow >= 0) {
      State = kChildIdle;
      RequestRemoval();
    } else {
      SetAction(kChildStand);
      Waypoint = kRoutePoints;
    }
    return;
  }
  TDox_ChildManager* manager = Dox_ChildManager;
  if (manager != nullptr && manager->LegIndex < TDox_ChildManager::kLegCount - 1) {
    ++manager->LegIndex;
    const uint16_t code = manager->LegCodes[manager->LegIndex];
    SendChildRouteCode(code);
    // Has to be read before Route is replaced below.
    const uint16_t previousBase = Route.record.mapCode;
    Route = Child_Route != nullptr ? Child_Route->GetRoute(code) : ChildRoute{};
    // If the new leg starts on the same map, the child walks to its first point from where it is;
    // otherwise StartRoute places it there.
    if (Route.record.mapCode == previousBase) {
      WalkToRouteStart(Route.record.mapCode);
    } else {
      StartRoute();
    }
    return;
  }
  // Reached after the last leg, or without a manager: a city arrival goes on along that city's
  // list, and other arrivals report code 0 and stand.
  if (cityRow >= 0) {
    CityRow = static_cast<uint8_t>(cityRow);
    SendChildRouteCode(next);
    Waypoint = 0;
    StartCityRowAt();
    return;
  }
  SendChildRouteCode(0);
  Waypoint = 0;
  SetAction(kChildStand);
}

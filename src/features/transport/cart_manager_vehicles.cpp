// The transport manager's vehicle slots, frame step, draw list and the placing of a vehicle at a stop,
// at a scene entry or on its leg by the timetable.
#include <cmath>

#include "actors/view/ground_items.h"
#include "actors/view/map_ctrl.h"
#include "common/timers.h"
#include "features/transport/cart_manager.h"
#include "platform/exceptions.h"
#include "scene/scene_ctrl.h"

namespace {

// Holds the vehicles in a slot table with possible gaps and works out where a vehicle stands on
// the current scene. TakeSlot and RemoveVehicle keep CartCount, the number of vehicles, and
// HighIndex, one past the last used slot, in agreement; the loops run up to HighIndex and skip
// empty slots. PlaceVehicle splits a position code into a stop or a leg between stops. For a leg,
// the timetable gives the minutes left on this scene, these give a distance, and the distance
// picks a point on the segment's path.
int32_t CurrentSceneId() {
  return qo_SceneCtrl != nullptr ? qo_SceneCtrl->SceneId : 0;
}

// A vehicle is freed only after the pointer and the window manager let go of it.
void FreeCart(std::unique_ptr<TDox_Cart>& cart) {
  ForgetSceneObject(cart.get());
  cart.reset();
}

}  // namespace

// Both counters go back to 0 together, because FreeSlot compares them to tell whether the table
// has gaps.
void TDox_CartManager::Clear() {
  for (int32_t i = 0; i < HighIndex; ++i) FreeCart(Carts[static_cast<size_t>(i)]);
  CartCount = 0;
  HighIndex = 0;
}

int32_t TDox_CartManager::FindCartIndex(int32_t id) const {
  for (int32_t i = 0; i < HighIndex; ++i) {
    const TDox_Cart* cart = Carts[static_cast<size_t>(i)].get();
    if (cart != nullptr && cart->CartId == id) return i;
  }
  return -1;
}

// Accepts the -1 of FindCartIndex and returns null for it, as for an empty slot. The table keeps
// ownership: the pointer is good until RemoveVehicle or Clear frees the vehicle.
TDox_Cart* TDox_CartManager::GetCart(int32_t slot) const {
  if (slot < 0 || slot >= HighIndex) return nullptr;
  return Carts[static_cast<size_t>(slot)].get();
}

int32_t TDox_CartManager::FreeSlot() const {
  // Equal counters mean no gaps, so the next slot is at the end, or there is none when the table
  // is full. With HighIndex 5 and CartCount 4, one of slots 0 to 4 is empty and the loop finds it.
  if (HighIndex == CartCount) return HighIndex < kSlots ? HighIndex : -1;
  for (int32_t i = 0; i < HighIndex; ++i) {
    if (Carts[static_cast<size_t>(i)] == nullptr) return i;
  }
  return -1;
}

// Returns the slot of a known id, or creates the vehicle in a free one, so a repeated id makes no
// duplicate. The id, line and look are set again in both cases.
int32_t TDox_CartManager::TakeSlot(int32_t id) {
  int32_t slot = FindCartIndex(id);
  if (slot == -1) {
    // A vehicle beyond the 100 slots is not taken in.
    slot = FreeSlot();
    if (slot == -1) return -1;
    ++CartCount;
    // HighIndex grows only when the vehicle goes at the end; filling a gap leaves it as it is.
    if (slot == HighIndex) ++HighIndex;
    Carts[static_cast<size_t>(slot)] = std::make_unique<TDox_Cart>(*this);
  }
  TDox_Cart& cart = *Carts[static_cast<size_t>(slot)];
  cart.SetId(id);
  cart.Line = static_cast<uint8_t>(id / 100);
  cart.RunNo = static_cast<uint8_t>(id % 100);
  cart.SetLineLook(cart.Line);
  // Ferries turn their frames more slowly.
  if (IsFerryLine(cart.Line)) cart.FrameInterval = 120;
  return slot;
}

void TDox_CartManager::RemoveVehicle(int32_t id) {
  const int32_t slot = FindCartIndex(id);
  if (slot < 0) return;
  --CartCount;
  FreeCart(Carts[static_cast<size_t>(slot)]);
  // Trailing empty slots are cut off, while the other vehicles keep their slot numbers. With slots
  // 0, 1 and 3 in use, removing the one in 3 lowers HighIndex from 4 to 2.
  if (slot == HighIndex - 1) {
    --HighIndex;
    while (HighIndex > 0 && Carts[static_cast<size_t>(HighIndex - 1)] == nullptr) --HighIndex;
  }
}

// A vehicle whose step throws stays in its slot and is tried again on the next tick.
void TDox_CartManager::Tick() {
  for (int32_t i = 0; i < HighIndex; ++i) {
    TDox_Cart* cart = Carts[static_cast<size_t>(i)].get();
    if (cart == nullptr) continue;
    // One vehicle's failing step leaves the others moving.
    try {
      cart->Move();
    } catch (const std::exception&) {
    }
  }
}

void TDox_CartManager::AddToDrawList(int32_t viewX, int32_t viewY) {
  if (qo_MapCtrl == nullptr || (qo_SceneCtrl != nullptr && qo_SceneCtrl->SceneMode != smTileMap)) return;
  for (int32_t i = 0; i < HighIndex; ++i) {
    TDox_Cart* cart = Carts[static_cast<size_t>(i)].get();
    if (cart == nullptr) continue;
    // The window is larger than the view, so a vehicle whose anchor point lies just outside is
    // still listed. For a view at 1000, 500 it takes X from 850 to 1949 and Y from 490 to 1139.
    if (cart->X >= viewX - 150 && cart->X < viewX + 950 && cart->Y >= viewY - 10 && cart->Y < viewY + 640) {
      qo_MapCtrl->AddToDrawList(cart, 0, cart->X, cart->Y);
    }
  }
}

// Odd codes are stops and even codes the legs between them: 1 is stop 1, 2 the leg from stop 1 to
// stop 2, 3 stop 2. Code 5 gives 5 / 2 + 1 = stop 3, and code 4 gives leg 2.
void TDox_CartManager::PlaceVehicle(int32_t slot, int32_t positionCode) {
  TDox_Cart* cart = GetCart(slot);
  if (cart == nullptr) return;
  const int32_t station = StopStationCode(positionCode, cart->Line);
  if (positionCode % 2 == 1) {
    const int32_t m = StationIndex(station);
    // A station without a record leaves the vehicle as it was.
    if (m == -1) return;
    PlaceAtStop(slot, positionCode / 2 + 1, m);
    // Start and target are set to the stop itself, so no part of an earlier leg is left over.
    cart->TargetX = cart->StartX = cart->X;
    cart->TargetY = cart->StartY = cart->Y;
    cart->Moving = 0;
    cart->StationCode = static_cast<uint8_t>(station);
    cart->AtStation = 1;
    cart->LegStartTick = FrameTick;
  } else {
    cart->StationCode = static_cast<uint8_t>(station);
    cart->AtStation = 0;
    PlaceOnLeg(cart->Line, slot, positionCode);
  }
}

void TDox_CartManager::PlaceAtStop(int32_t slot, int32_t stopNumber, int32_t stationRecord) {
  TDox_Cart* cart = GetCart(slot);
  if (cart == nullptr) return;
  const std::vector<TLineStop>& stops = LineStopTable(cart->Line);
  // Stop and station numbers both count from 1, hence the lower bound here and the minus 1 when
  // indexing.
  if (stopNumber < 1 || static_cast<size_t>(stopNumber) > stops.size()) throw ERangeError();
  if (stationRecord < 1 || static_cast<size_t>(stationRecord) > Stations.size()) throw ERangeError();
  const TLineStop& stop = stops[static_cast<size_t>(stopNumber - 1)];
  const CartStationRecord& station = Stations[static_cast<size_t>(stationRecord - 1)];
  switch (cart->Line) {
    case 1:
    case 5:
      cart->X = station.StopAX;
      cart->Y = station.StopAY;
      break;
    case 2:
    case 6:
      cart->X = station.StopBX;
      cart->Y = station.StopBY;
      break;
    default:
      cart->X = stop.X;
      cart->Y = stop.Y;
      break;
  }
  const TLineSegment& segment = LineSegmentTable(cart->Line)[stop.Segment - 1u];
  cart->FromNode = segment.FromNode;
  cart->ToNode = segment.ToNode;
  cart->Facing = stop.Facing;
}

// Puts the vehicle at the first route entry that leads into the current scene, searching from
// EntryIndex on. EntryIndex 0 and 1 both start at entry 1. Without a matching entry the vehicle is
// left unchanged.
void TDox_CartManager::PlaceAtSceneEntry(int32_t slot) {
  TDox_Cart* cart = GetCart(slot);
  if (cart == nullptr) return;
  const CartRouteRecord& route = Route(cart->Line);
  const int32_t first = cart->EntryIndex == 0 ? 1 : cart->EntryIndex;
  const int32_t scene = CurrentSceneId();
  for (int32_t j = first; j <= RouteEntryCount(route); ++j) {
    const CartRouteEntry& entry = route.Entries[j - 1];
    if (entry.SceneId != scene) continue;
    cart->X = cart->TargetX = cart->StartX = entry.EnterX;
    cart->Y = cart->TargetY = cart->StartY = entry.EnterY;
    cart->Moving = 1;
    // The entry's number in the route is also used as its number in the line's entry table, so the
    // two lists must have the same order.
    SetEntrySegment(*cart, j);
    ++cart->EntryIndex;
    cart->LegStartTick = FrameTick;
    return;
  }
}

void TDox_CartManager::SetEntrySegment(TDox_Cart& cart, int32_t entry) {
  const std::vector<TLineEntry>& entries = LineEntryTable(cart.Line);
  if (entry < 1 || static_cast<size_t>(entry) > entries.size()) throw ERangeError();
  const TLineEntry& at = entries[static_cast<size_t>(entry - 1)];
  const TLineSegment& segment = LineSegmentTable(cart.Line)[at.Segment - 1u];
  cart.FromNode = segment.FromNode;
  cart.ToNode = segment.ToNode;
  cart.Facing = at.Facing;
  // The new segment's path is run from its first point.
  cart.PointIndex = 0;
}

void TDox_CartManager::PlaceOnLeg(int32_t line, int32_t slot, int32_t positionCode) {
  TDox_Cart* cart = GetCart(slot);
  if (cart == nullptr) return;
  const std::vector<TLineStop>& stops = LineStopTable(line);
  const int32_t k = positionCode / 2;
  // The last stop has no leg after it: with 4 stops, legs 1 to 3 are valid and 0 or 4 raises
  // ERangeError.
  if (k < 1 || static_cast<size_t>(k) >= stops.size()) throw ERangeError();
  const std::vector<TLineSegment>& segments = LineSegmentTable(line);
  // Leg k runs from stop k's departure segment up to (not including) stop k + 1's; the last leg to the
  // end of the list. Segments are numbered from 1 here.
  const int32_t firstSegment = stops[static_cast<size_t>(k - 1)].Segment;
  // With three stops at segments 1, 4 and 7 and nine segments in all, leg 1 covers 1 to 3 and leg
  // 2 covers 4 to 9.
  const int32_t lastSegment = static_cast<size_t>(k + 1) == stops.size()
                                  ? static_cast<int32_t>(segments.size())
                                  : stops[static_cast<size_t>(k)].Segment - 1;
  const int32_t scene = CurrentSceneId();
  int32_t g = 0;
  for (int32_t s = firstSegment; s <= lastSegment && g == 0; ++s) {
    if (segments[static_cast<size_t>(s - 1)].SceneId == scene) g = s;
  }
  // The leg does not touch this scene, so the vehicle keeps its coordinates.
  if (g == 0) return;
  const CartRouteRecord& route = Route(line);
  int32_t endMinute = 0;
  if (g == lastSegment) {
    if (k + 1 > CartRouteRecord::kMaxStops) throw ERangeError();
    // Stops is indexed from 0, so Stops[k] is stop k + 1, where leg k ends.
    endMinute = route.Stops[k].ArriveMinute;
  } else {
    // The minute at which the vehicle leaves this scene's piece of the leg: the next scene entry after
    // g (the entry that begins at g + 1 when the scene changes there), else the arrival at stop k + 1.
    const std::vector<TLineEntry>& entries = LineEntryTable(line);
    int32_t entry = 0;
    for (size_t j = 0; j < entries.size() && entry == 0; ++j) {
      if (entries[j].Segment > g && entries[j].Segment <= lastSegment) entry = static_cast<int32_t>(j) + 1;
    }
    if (entry == 0) {
      endMinute = route.Stops[k].ArriveMinute;
    } else {
      if (entry > RouteEntryCount(route)) throw ERangeError();
      endMinute = route.Entries[entry - 1].EnterMinute;
    }
  }
  const int32_t departs = RunDepartureMinute(line, cart->RunNo);
  const int32_t now = qo_SceneCtrl != nullptr ? qo_SceneCtrl->GameMinuteOfDay() : 0;
  // Timetable minutes count from the run's departure. An end at 30, a departure at 600 and the
  // time 620 leave 10 minutes.
  const int64_t minutes =
      static_cast<int64_t>(static_cast<uint16_t>(endMinute)) + static_cast<uint16_t>(departs) - now;
  // The way still to go, not the way covered: speed 46 with 10 minutes left gives 46 * 10 * 5 /
  // 2.3 = 1000. It turns negative when the vehicle is overdue.
  const double distance = static_cast<double>(static_cast<int64_t>(cart->Speed) * minutes * 5) / 2.3;
  // Here g counts from 1, while the path and segment lookups count from 0.
  PlaceOnLegPath(slot, g - 1, distance);
}

void TDox_CartManager::PlaceOnLegPath(int32_t slot, int32_t segment, double distance) {
  TDox_Cart* cart = GetCart(slot);
  if (cart == nullptr) return;
  const std::vector<uint32_t>& path = SegmentPath(cart->Line, segment);
  // FindPointAtDistance adds to this member and does not clear it, so a sum left from an earlier
  // search would end the walk too soon.
  DistanceSum = 0;
  const int32_t index = FindPointAtDistance(path, distance);
  // A leg placement on a path that was never loaded is refused.
  if (index < 0) throw ERangeError();
  const TLineSegment& nodes = LineSegmentTable(cart->Line)[static_cast<size_t>(segment)];
  PlaceAtPathPoint(slot, path, index, nodes.FromNode, nodes.ToNode);
}

// Walks back from the end of the path until the summed length reaches the distance. For points
// 0,0, 30,40 and 60,80 and distance 60, the sums are 50 and then 100, so index 1 is returned. A
// zero or negative distance stops at the first step, next to the end.
int32_t TDox_CartManager::FindPointAtDistance(const std::vector<uint32_t>& path, double distance) {
  if (path.empty()) return -1;
  const int32_t n = static_cast<int32_t>(path.size());
  for (int32_t k = n - 1; k >= 1; --k) {
    // X is in the low 16 bits and Y in the high 16. The signed 64-bit type keeps a negative
    // difference from wrapping.
    const int64_t dx = static_cast<int64_t>(path[static_cast<size_t>(k)] & 0xFFFF) -
                       static_cast<int64_t>(path[static_cast<size_t>(k - 1)] & 0xFFFF);
    const int64_t dy = static_cast<int64_t>(path[static_cast<size_t>(k)] >> 16) -
                       static_cast<int64_t>(path[static_cast<size_t>(k - 1)] >> 16);
    DistanceSum += static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
    if (std::trunc(static_cast<double>(DistanceSum)) >= distance) return k;
  }
  // The path is shorter than the distance, so the middle point is taken: index 5 of 11 points.
  return (n - 1) / 2;
}

void TDox_CartManager::PlaceAtPathPoint(int32_t slot, const std::vector<uint32_t>& path, int32_t index,
                                        uint8_t fromNode, uint8_t toNode) {
  TDox_Cart* cart = GetCart(slot);
  if (cart == nullptr || index < 0 || static_cast<size_t>(index) >= path.size()) return;
  const uint32_t point = path[static_cast<size_t>(index)];
  // Start and target equal the present point, so the vehicle has no step under way when it is
  // placed.
  cart->X = cart->TargetX = cart->StartX = static_cast<int32_t>(point & 0xFFFF);
  cart->Y = cart->TargetY = cart->StartY = static_cast<int32_t>(point >> 16);
  cart->Moving = 1;
  cart->FromNode = fromNode;
  cart->ToNode = toNode;
  // Names the point after the one the vehicle stands on, so it goes on along the path from here.
  cart->PointIndex = static_cast<uint8_t>(index + 1);
  cart->LegStartTick = FrameTick;
}

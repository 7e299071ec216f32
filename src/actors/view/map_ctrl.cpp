// The map view's lifetime, its camera (map size, centring, the per-tick follow step) and its draw list.
#include "actors/view/map_ctrl.h"

#include <algorithm>
#include <initializer_list>

#include "actors/actor_hooks.h"
#include "actors/persons/man_manager.h"
#include "common/timers.h"
#include "media/mouse_hover.h"
#include "services/scene_services.h"
#include "services/shell_services.h"
#include "ui/object.h"
#include "ui/window_manager.h"

Tqo_MapCtrl* qo_MapCtrl = nullptr;

namespace {

std::unique_ptr<Tqo_MapCtrl> mapViewOwner;

// The own person's facing (0 up, 1 up-left ... 7 up-right) while it walks, -1 otherwise.
int32_t OwnWalkDirection() {
  return qo_ManManager != nullptr ? qo_ManManager->GetOwnWalkDirection() : -1;
}

// What the persons ask of the map view through their hooks: the reachability test on room grids, the
// own person's stopping point moved out of a blocked cell (tile maps, headquarters and houses), and the
// centring.
void FillActorHooks(Tqo_MapCtrl& view) {
  ActorHooks.canWalkBetweenCells = [&view](int32_t fromColumn, int32_t fromRow, int32_t toColumn,
                                           int32_t toRow) {
    return view.CanWalkBetweenCells({fromColumn, fromRow}, {toColumn, toRow});
  };
  ActorHooks.snapToFreeSpot = [&view](int32_t mode, int32_t& x, int32_t& y) {
    if (mode == smTileMap) {
      view.SnapOutOfBlockedTile(x, y);
    } else if (mode == smHall || mode == smHouse) {
      view.NudgeOutOfBlockedRoomCell(x, y);
    }
  };
  ActorHooks.centerViewOn = [&view](int32_t x, int32_t y) { view.CenterViewOn(x, y); };
}

void ClearActorHooks() {
  ActorHooks.canWalkBetweenCells = nullptr;
  ActorHooks.snapToFreeSpot = nullptr;
  ActorHooks.centerViewOn = nullptr;
}

// A set of facing codes 0..7 as bits, and whether a walking direction (-1 none) is among them.
constexpr uint8_t Facings(std::initializer_list<int32_t> codes) {
  uint8_t bits = 0;
  for (const int32_t code : codes) bits = static_cast<uint8_t>(bits | (1u << code));
  return bits;
}
bool OneOf(int32_t direction, uint8_t facings) {
  return direction >= 0 && direction < 8 && (facings & (1u << direction)) != 0;
}

// One axis of CenterViewOn: the smallest, largest and current origin for a point at `centre` on a map
// `size` long seen through a screen `screen` long.
void CentreAxis(int32_t centre, int32_t size, int32_t screen, int32_t& minimum, int32_t& maximum,
                int32_t& origin) {
  if (size >= screen) {
    minimum = 0;
    maximum = size - screen;
    origin = centre - screen / 2;
    if (origin < 0) origin = 0;
    if (centre + screen / 2 > size) origin = size - screen;
  } else {
    minimum = maximum = origin = -((screen - size) / 2);
  }
}

// The margins of one axis of FollowTarget: a target nearer the low edge than `low` goes to `lowWalking`
// when the own person walks in one of `towardsLow`, else to `low`; the same at the high edge.
struct TFollowAxis {
  int32_t screen;
  int32_t low;
  int32_t lowWalking;
  uint8_t towardsLow;
  int32_t high;
  int32_t highWalking;
  uint8_t towardsHigh;
  // The scroll towards the low edge runs while the target stays below `lowScrollLimit` on the
  // screen, the scroll towards the high edge while it stays above `highScrollLimit`.
  int32_t lowScrollLimit;
  int32_t highScrollLimit;
  uint32_t lowKey;
  uint32_t highKey;
};

constexpr TFollowAxis kHorizontal{
    800, 40, 100, Facings({0, 1, 2, 3, 4}), 760, 700, Facings({0, 4, 5, 6, 7}), 720, 80, 4, 2};
constexpr TFollowAxis kVertical{
    600, 100, 160, Facings({0, 1, 2, 6, 7}), 440, 380, Facings({2, 3, 4, 5, 6}), 400, 140, 3, 1};

constexpr int32_t kScrollStep = 32;
constexpr int32_t kPointerEdge = 5;

void FollowAxis(const TFollowAxis& axis, int32_t target, int32_t pointer, uint32_t scrollKey,
                int32_t direction, bool edgeScroll, int32_t minimum, int32_t maximum, int32_t& origin) {
  if (!edgeScroll) {
    origin = target - axis.screen / 2;
  } else {
    int32_t d = target - origin;
    if (d < axis.low) d = OneOf(direction, axis.towardsLow) ? axis.lowWalking : axis.low;
    if (d > axis.high) d = OneOf(direction, axis.towardsHigh) ? axis.highWalking : axis.high;
    origin = target - d;
    if ((pointer <= kPointerEdge || scrollKey == axis.lowKey) && d < axis.lowScrollLimit) {
      origin -= kScrollStep;
    } else if ((pointer >= axis.screen - kPointerEdge || scrollKey == axis.highKey) &&
               d > axis.highScrollLimit) {
      origin += kScrollStep;
    }
  }
  if (origin < minimum) {
    origin = minimum;
  } else if (origin > maximum) {
    origin = maximum;
  }
}

}  // namespace

void CreateMapView() {
  FreeMapView();
  mapViewOwner = std::make_unique<Tqo_MapCtrl>();
  qo_MapCtrl = mapViewOwner.get();
  FillActorHooks(*qo_MapCtrl);
}

void FreeMapView() {
  if (mapViewOwner) ClearActorHooks();
  qo_MapCtrl = nullptr;
  mapViewOwner.reset();
}

void ForgetDrawnObject(const TObject* object) {
  if (object == nullptr) return;
  if (qo_MapCtrl != nullptr) qo_MapCtrl->RemoveFromDrawList(object);
  if (MouseHover.widgetUnderMouse == AsHoverOwner(object)) MouseHover.widgetUnderMouse = nullptr;
  if (MouseHover.widgetUnderMouseLastFrame == AsHoverOwner(object))
    MouseHover.widgetUnderMouseLastFrame = nullptr;
}

// --- Camera.

void Tqo_MapCtrl::SetMapSize(int32_t width, int32_t height) {
  MapWidth = width;
  MapHeight = height;
}

void Tqo_MapCtrl::SetCameraTarget(int32_t x, int32_t y) {
  CameraTargetX = static_cast<float>(x) + 0.3f;
  CameraTargetY = static_cast<float>(y) + 0.6f;
  CameraStamp = FrameTick;
}

void Tqo_MapCtrl::CenterViewOn(int32_t x, int32_t y) {
  SetCameraTarget(x, y);
  CentreAxis(x, MapWidth, kScreenWidth, MinViewX, MaxViewX, ViewX);
  CentreAxis(y, MapHeight, kScreenHeight, MinViewY, MaxViewY, ViewY);
}

void Tqo_MapCtrl::FollowTarget(int32_t x, int32_t y) {
  const int32_t direction = OwnWalkDirection();
  const bool edgeScroll = ShellServices != nullptr && ShellServices->Option(kEdgeScrollOption);
  // Without a window manager the pointer rests in the screen's middle, on no edge.
  const int32_t pointerX = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() : kScreenWidth / 2;
  const int32_t pointerY = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : kScreenHeight / 2;
  if (MapWidth > kScreenWidth) {
    FollowAxis(kHorizontal, x, pointerX, ScrollKey, direction, edgeScroll, MinViewX, MaxViewX, ViewX);
  }
  if (MapHeight > kScreenHeight) {
    FollowAxis(kVertical, y, pointerY, ScrollKey, direction, edgeScroll, MinViewY, MaxViewY, ViewY);
  }
  SetCameraTarget(x, y);
  AgeFireShows();
}

Tqo_MapCtrl::Tqo_MapCtrl() : FireShowCounterStamp(FrameTick), WeddingTimer(std::make_unique<TvoTime>()) {
  ResetWeddingPictures();
}

Tqo_MapCtrl::~Tqo_MapCtrl() = default;

// --- Draw list.

void Tqo_MapCtrl::RemoveFromDrawList(const TObject* object) {
  EnterQueuedDrawEntries();
  const auto first = DrawList.begin();
  const auto kept =
      std::remove_if(first, first + DrawCount, [object](const TDrawEntry& e) { return e.Object == object; });
  DrawCount = static_cast<int32_t>(kept - first);
}

TDrawEntry Tqo_MapCtrl::MakeDrawEntry(TObject* object, int32_t kind, int32_t sortX, int32_t sortY) {
  TDrawEntry entry{sortX, sortY, object, kind};
  if (const TSceneObject* scene = AsSceneObject(object)) {
    entry.IsScene = true;
    entry.SceneKind = scene->SceneKind();
  }
  return entry;
}

bool Tqo_MapCtrl::AddToDrawList(TObject* object, int32_t kind, int32_t sortX, int32_t sortY) {
  EnterQueuedDrawEntries();
  if (DrawCount >= kDrawListCapacity) return false;
  const auto before = [](int32_t y1, int32_t x1, const TDrawEntry& e) {
    return y1 < e.SortY || (y1 == e.SortY && x1 < e.SortX);
  };
  const auto after = [](int32_t y1, int32_t x1, const TDrawEntry& e) {
    return y1 > e.SortY || (y1 == e.SortY && x1 > e.SortX);
  };
  const TDrawEntry entry = MakeDrawEntry(object, kind, sortX, sortY);
  const auto first = DrawList.begin();
  const auto end = first + DrawCount;
  int32_t place = 0;
  if (DrawCount == 0 || before(sortY, sortX, DrawList[0])) {
    place = 0;
  } else if (after(sortY, sortX, DrawList[static_cast<size_t>(DrawCount - 1)])) {
    place = DrawCount;
  } else {
    // Entry 0's key is not larger than the new key and the last entry's not smaller: the search keeps
    // a smaller key at lo, and the new entry goes right after the last smaller key, in front of its
    // equals (right after entry 0 when that one is equal).
    int32_t lo = 0;
    int32_t hi = DrawCount - 1;
    while (lo < hi - 1) {
      const int32_t mid = (lo + hi) / 2;
      if (after(sortY, sortX, DrawList[static_cast<size_t>(mid)])) {
        lo = mid;
      } else {
        hi = mid;
      }
    }
    place = lo + 1;
  }
  std::move_backward(first + place, end, end + 1);
  DrawList[static_cast<size_t>(place)] = entry;
  ++DrawCount;
  return true;
}

bool Tqo_MapCtrl::QueueDrawEntry(TObject* object, int32_t kind, int32_t sortX, int32_t sortY) {
  if (DrawCount + static_cast<int64_t>(queued_.size()) >= kDrawListCapacity) return false;
  if (queued_.capacity() == 0) {
    queued_.reserve(kDrawListCapacity);
    placing_.reserve(kDrawListCapacity);
  }
  queued_.push_back(MakeDrawEntry(object, kind, sortX, sortY));
  return true;
}

void Tqo_MapCtrl::EnterQueuedDrawEntries() {
  if (queued_.empty()) return;
  // (sort y, sort x) as one number: the list's order.
  const auto keyOf = [](const TDrawEntry& e) {
    return static_cast<int64_t>(e.SortY) * (int64_t{1} << 32) + static_cast<int64_t>(e.SortX);
  };
  // One by one, an entry goes in front of the entries with its key while the list holds a smaller key;
  // while it holds none (the entries of its key, if any, lead the list) it goes right behind entry 0,
  // or leads the list itself when no entry has its key or a smaller one. The list's smallest key only
  // falls as entries come.
  static_assert(kDrawListCapacity <= 0xFFFF);
  enum : uint32_t { kInFront = 0, kFirst = 1, kBehindFirst = 2 };
  bool held = DrawCount > 0;
  int64_t least = held ? keyOf(DrawList[0]) : 0;
  placing_.clear();
  for (size_t i = 0; i < queued_.size(); ++i) {
    const int64_t key = keyOf(queued_[i]);
    uint32_t rank = kInFront;
    if (held && key == least) {
      rank = kBehindFirst;
    } else if (!held || key < least) {
      rank = kFirst;
      least = key;
      held = true;
    }
    placing_.push_back(
        TQueuedPlace{key, rank << 16 | (0xFFFFu - static_cast<uint32_t>(i)), static_cast<uint32_t>(i)});
  }
  std::sort(placing_.begin(), placing_.end(), [](const TQueuedPlace& a, const TQueuedPlace& b) {
    return a.key != b.key ? a.key < b.key : a.place < b.place;
  });
  // Merged from the back: an entry of the list stands behind a queued one of its key unless it is
  // entry 0 and the queued one goes behind the first.
  auto from = static_cast<int64_t>(DrawCount) - 1;
  auto to = static_cast<int64_t>(DrawCount + queued_.size()) - 1;
  for (auto q = static_cast<int64_t>(placing_.size()) - 1; q >= 0; --to) {
    const TQueuedPlace& next = placing_[static_cast<size_t>(q)];
    bool listFirst = false;
    if (from >= 0) {
      const int64_t listed = keyOf(DrawList[static_cast<size_t>(from)]);
      listFirst = listed > next.key || (listed == next.key && (next.place >> 16 == kInFront || from > 0));
    }
    if (listFirst) {
      DrawList[static_cast<size_t>(to)] = DrawList[static_cast<size_t>(from--)];
    } else {
      DrawList[static_cast<size_t>(to)] = queued_[next.index];
      --q;
    }
  }
  DrawCount += static_cast<int32_t>(queued_.size());
  queued_.clear();
}

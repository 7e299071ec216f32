// The cart's kinds and classes, its walk to its place behind the owner, the per-tick step, the drawing
// with its label, the mercenary command and the map paint pass's call points for carts.
#include "actors/followers/car.h"

#include <algorithm>
#include <cmath>
#include <utility>  // std::in_range, used by common/errors.h

#include "actors/actor_hooks.h"
#include "actors/followers/actor_operations.h"
#include "actors/followers/follower_offsets.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "actors/view/paint_layers.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/ranges.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "media/figure_drawing.h"
#include "media/mem_pictures.h"
#include "media/role_drawing.h"
#include "media/text_renderer.h"
#include "platform/colours16.h"
#include "services/battle_services.h"
#include "services/housing_services.h"
#include "services/organisation_services.h"
#include "services/scene_services.h"
#include "services/ticker.h"
#include "ui/display_target.h"

namespace {

// Turns a cart's kind number into a class, figure and label, then moves, animates and draws the
// cart for its owner. WalkTo chooses a place near the owner and opens a walk segment; Step derives
// X and Y from that segment's start and the time elapsed, and restarts the segment when an axis
// would move back. The map paint hooks lead to PaintInList, DrawBubble and DrawLabel for carts and
// pass other objects to the handlers that were there before. FrameTick is the common clock for
// walking, animation and bubbles.
struct TKindRange {
  int32_t first;
  int32_t last;
};

bool InRanges(int32_t kind, std::initializer_list<TKindRange> ranges) {
  return InAnyRange(kind, ranges);
}

constexpr int32_t kCartFigure = 42101;
constexpr int32_t kConvoyFigure = 42102;
// Indexed by kind - 43001, so its ten entries must match the range 43001 to 43010 in SetKind; kind
// 43003 gives 10215.
constexpr int32_t kMercenaryFigures[] = {10136, 10020, 10215, 10317, 10320,
                                         10238, 10291, 10078, 10386, 10058};
constexpr int32_t kNpcFigureKinds[] = {10119, 27018, 38041, 38050, 38083, 38374,
                                       38458, 38554, 56011, 56323, 56410};
// The escort convoy kind that is labelled with escort table B's entry 21.
constexpr int32_t kLastConvoyKind = 47161;
// Index 21 gives place 21 % 8 = 5 and, being past 2 * 8, the largest of the three suffixes.
constexpr int32_t kLastConvoyLabel = 21;

// Targets this far away or more on an axis are reached at once.
constexpr int32_t kJumpDistance = 3000;
constexpr int32_t kSpeedBonus = 20;
constexpr int32_t kFrameTimeFactor = 26000;
constexpr uint32_t kHoldBackMs = 2000;
constexpr int32_t kLabelRise = 118;
// The escort item's wear level colours the label of convoys and carts: 0 green, 1 yellow, 2 red.
constexpr uint16_t kWearColours[] = {kColourGreen, kColourYellow, kColourRed};

// The place must already be in GB, because only the suffix is converted here.
std::string To(const std::string& place, const char* suffixUtf8) {
  return GB("到") + place + Utf8ToGb(suffixUtf8);
}

// Each size covers perSize consecutive indexes: with 12, indexes 0 to 11 are a single cart, 12 to
// 23 a train of carts, and 24 and above a large train.
const char* EscortSuffix(int32_t index, int32_t perSize) {
  if (index < perSize) return "的镖车";
  if (index < 2 * perSize) return "的镖车队";
  return "的镖车大队";
}

// Places repeat every 12 indexes while the suffix grows with each dozen. Kind 47061 is index 24,
// which gives place 0 with the largest suffix.
std::string EscortLabelA(int32_t index) {
  static const char* const kPlaces[] = {"大理", "华山山脚", "衡山山脚", "西夏", "华山山脚", "衡山山脚",
                                        "大理", "西夏",     "衡山山脚", "大理", "西夏",     "华山山脚"};
  return To(Utf8ToGb(kPlaces[index % 12]), EscortSuffix(index, 12));
}

std::string EscortLabelB(int32_t index) {
  static const char* const kPlaces[] = {"华山", "衡山", "西夏", "大理", "京城", "京城", "京城", "京城"};
  return To(Utf8ToGb(kPlaces[index % 8]), EscortSuffix(index, 8));
}

// The index is not tested, so it must lie in 0 to 19. A kind range added to SetKind needs matching
// rows here.
std::string ValuablesLabel(int32_t index) {
  static const char* const kRoutes[][2] = {{"西夏", "大理"},           {"西夏", "华山山脚小茶店"},
                                           {"西夏", "衡山山脚小茶店"}, {"大理", "华山山脚小茶店"},
                                           {"大理", "衡山山脚小茶店"}, {"大理", "西夏"},
                                           {"京城", "华山"},           {"京城", "衡山"},
                                           {"京城", "西夏"},           {"京城", "大理"},
                                           {"华山", "京城"},           {"衡山", "京城"},
                                           {"西夏", "京城"},           {"大理", "京城"},
                                           {"华山", "大理"},           {"华山", "西夏"},
                                           {"华山", "衡山"},           {"衡山", "大理"},
                                           {"衡山", "西夏"},           {"衡山", "华山"}};
  return GB("从") + Utf8ToGb(kRoutes[index][0]) + GB("到") + Utf8ToGb(kRoutes[index][1]) +
         GB("的贵重镖车大队");
}

// The label of an escort cart or convoy kind (classes 1 and 2).
std::string EscortLabelOf(int32_t kind) {
  if (kind == kLastConvoyKind) return EscortLabelB(kLastConvoyLabel);
  if (InRanges(kind, {{47037, 47072}})) return EscortLabelA(kind - 47037);
  return EscortLabelB(kind - 47115);
}

// The figure and name of an NPC record for the kind (classes 8 and 9).
void NpcFigureOf(int32_t kind, int32_t& figure, std::string& name) {
  // The locals start at 0 and empty and are copied out in either case, so without the hook the
  // cart gets no figure and no name instead of keeping those of its former kind.
  int32_t npcFigure = 0;
  std::string npcName;
  if (ActorHooks.npcFigureAndName) ActorHooks.npcFigureAndName(kind, npcFigure, npcName);
  figure = npcFigure;
  name = npcName;
}

}  // namespace

Tqo_Car::~Tqo_Car() {
  // Painting passes the cart's address to the drawing calls, so the address is reported here while
  // it still belongs to this cart.
  ForgetDrawnObject(this);
}

// The kind ranges do not overlap, so the order of the branches does not affect the result. A kind
// outside them all changes only Kind and the colour; Class, FigureId and Label keep their earlier
// values. The mercenary branch likewise leaves Label alone.
void Tqo_Car::SetKind(int32_t kind) {
  Kind = kind;
  LabelColour = kColourWhite;
  if (InRanges(kind, {{47085, 47090}, {47147, 47160}})) {
    Class = kCarValuables;
    FigureId = kCartFigure;
    // Two kind ranges share one table: 47085 to 47090 give rows 0 to 5, and 47147 to 47160 give
    // rows 6 to 19. Kind 47150, for instance, is row 9.
    Label = ValuablesLabel(kind <= 47090 ? kind - 47085 : kind - 47147 + 6);
  } else if (InRanges(kind, {{47037, 47060}, {47115, 47130}})) {
    Class = kCarEscort;
    FigureId = kCartFigure;
    Label = EscortLabelOf(kind);
  } else if (InRanges(kind, {{47061, 47072}, {47131, 47138}, {47161, 47161}})) {
    Class = kCarConvoy;
    FigureId = kConvoyFigure;
    Label = EscortLabelOf(kind);
  } else if (InRanges(kind, {{51019, 51030}, {51313, 51320}})) {
    Class = 3;
    FigureId = 10517;
    Label = GB("少妇");
  } else if (InRanges(kind, {{51031, 51042}, {51305, 51312}})) {
    Class = 4;
    FigureId = 10382;
    Label = GB("富豪");
  } else if (InRanges(kind, {{51043, 51054}, {51297, 51304}, {51501, 51501}})) {
    Class = 5;
    FigureId = 10398;
    Label = GB("官绅");
  } else if (InRanges(kind, {{51204, 51209}, {51283, 51296}})) {
    Class = 6;
    FigureId = 10398;
    Label = GB("有钱官绅");
  } else if (InRanges(kind, {{43001, 43010}})) {
    Class = kCarMercenary;
    FigureId = kMercenaryFigures[kind - 43001];
  } else if (std::find(std::begin(kNpcFigureKinds), std::end(kNpcFigureKinds), kind) !=
             std::end(kNpcFigureKinds)) {
    Class = kCarNpcFigure;
    NpcFigureOf(kind, FigureId, Label);
  } else if (InRanges(kind, {{59000, 59100}})) {
    Class = kCarNpcFigure9;
    NpcFigureOf(kind, FigureId, Label);
  }
}

bool Tqo_Car::IsValuablesEscort() const {
  // This set is not the same as class kCarValuables: it also holds 47161, which SetKind makes a
  // convoy, 51051 of class 5, and 51283 to 51296 of class 6.
  return InRanges(Kind, {{47085, 47090}, {47147, 47161}, {51051, 51051}, {51283, 51296}});
}

int32_t Tqo_Car::GetOwnerFightTargetId() const {
  return Owner.GetFightTargetId();
}

void Tqo_Car::WalkTo(int32_t x, int32_t y) {
  int32_t count = 0;
  int32_t place = 0;
  // The class decides which of the owner's counts supplies count and place; with the scene mode
  // and the owner's facing they select the offset.
  switch (Class) {
    case kCarMercenary:
      Owner.CountFollowersForKind7(count, place);
      break;
    case kCarNpcFigure:
      Owner.CountFollowersForKind8(count, place);
      break;
    case kCarNpcFigure9:
      Owner.CountFollowersForKind9(count, place);
      break;
    default:
      Owner.CountFollowersForCart(count, place);
      break;
  }
  const int32_t mode = CurrentSceneMode();
  const TFollowerOffset offset = FollowerOffsetOf(mode, count, Owner.Facing, place);
  // The sum is formed in 64 bits and floored at 0, so x = 10 with an offset of -48 gives 0. There
  // is no clamp at the upper end: the value goes to RangeChecked for uint16_t.
  int64_t px = std::max<int64_t>(int64_t{x} + offset.dx, 0);
  int64_t py = std::max<int64_t>(int64_t{y} + offset.dy, 0);
  int32_t pointX = RangeChecked<uint16_t>(px);
  int32_t pointY = RangeChecked<uint16_t>(py);
  if (qo_MapCtrl != nullptr) {
    const Tqo_Man* own = OwnPersonOrNull();
    const IntPoint anchor = own != nullptr ? IntPoint{own->X, own->Y} : IntPoint{};
    qo_MapCtrl->SnapFollowerPoint(mode, anchor, pointX, pointY);
  }
  TargetX = pointX;
  TargetY = pointY;
  // Start and clock belong together: Step computes the position from this start and the time since
  // this clock, not from the previous position. Setting one without the other would make the cart
  // jump.
  WalkStartX = X;
  WalkStartY = Y;
  WalkClock = FrameTick;
  // The facing is fixed here for the whole walk. A cart already standing on its target gets facing
  // 4, down, and the next Step ends the walk.
  Facing = FacingToward(X, Y, TargetX, TargetY);
  Walking = 1;
}

void Tqo_Car::StopHere() {
  // Start and target both fall onto the current position, so nothing of the old segment is left to
  // finish.
  TargetX = WalkStartX = X;
  TargetY = WalkStartY = Y;
  WalkClock = FrameTick;
  Walking = 0;
}

namespace {

// The new coordinate of one axis: start + d * speed * elapsed / (distance * 2000), cut toward zero.
// The value is kept far inside 32 bits before the cut: anything beyond the target is clamped to it
// afterwards anyway.
int32_t WalkCoordinate(int32_t start, int32_t d, int32_t speed, uint32_t elapsed, float distance) {
  // With d = 300, distance 300, speed 100 and 1000 ms elapsed the axis advances 30000000 / 600000
  // = 50. The product needs 64 bits: at these values 32 bits would overflow after about 71
  // seconds. The distance must not be zero, which Step ensures.
  const int64_t product = int64_t{d} * speed * int64_t{elapsed};
  const float value = static_cast<float>(product) / (distance * 2000.0f) + static_cast<float>(start);
  return static_cast<int32_t>(std::clamp(value, -1.0e9f, 1.0e9f));
}

int32_t ClampToTarget(int32_t value, int32_t start, int32_t target) {
  // Works in both directions: start 100, target 50 and value 48 give 50. When start equals target,
  // one of the two halves holds for any value, so an axis without distance always returns its
  // target.
  if ((target >= start && value >= target) || (target <= start && value <= target)) return target;
  return value;
}

}  // namespace

void Tqo_Car::Step() {
  const uint32_t now = FrameTick;
  // The bonus keeps the cart faster than its owner, so that it can close a gap.
  const int32_t speed = Owner.GetEffectiveSpeed() + kSpeedBonus;
  if (Walking == 1) {
    const int32_t dx = TargetX - WalkStartX;
    const int32_t dy = TargetY - WalkStartY;
    // Ending an empty segment here also keeps the distance below from being zero. This return and
    // the next one skip the animation and bubble steps for the tick.
    if (dx == 0 && dy == 0) {
      Walking = 0;
      return;
    }
    // The limits differ by sign: an offset of 3000 jumps, while -3000 is still walked.
    if (dx < -kJumpDistance || dx >= kJumpDistance || dy < -kJumpDistance || dy >= kJumpDistance) {
      X = TargetX;
      Y = TargetY;
      Walking = 0;
      return;
    }
    // A standing owner (no speed) leaves the cart where it is.
    if (speed > 0) {
      const auto distance =
          static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
      // Unsigned subtraction gives the right elapsed time even when the 32-bit tick has wrapped
      // around.
      const uint32_t elapsed = now - WalkClock;
      int32_t nx = WalkCoordinate(WalkStartX, dx, speed, elapsed, distance);
      const int32_t ny = WalkCoordinate(WalkStartY, dy, speed, elapsed, distance);
      // Positions keep an even coordinate sum.
      if (((int64_t{nx} + ny) & 1) != 0) ++nx;
      // The clamp follows the parity step, so the added 1 cannot carry x past a target on its
      // right, and an axis without distance falls back to its target.
      nx = ClampToTarget(nx, WalkStartX, TargetX);
      const int32_t clampedY = ClampToTarget(ny, WalkStartY, TargetY);
      // Each axis only moves toward the target; a step that would go back restarts the segment.
      const auto moveAxis = [&](int32_t& position, int32_t target, int32_t next) {
        // An unchanged coordinate is accepted when the target is at or above the position, but
        // restarts the segment when the target is below it: position 200, target 100 and next 200
        // restart.
        if ((position <= target && position <= next) || (position > target && position > next)) {
          position = next;
        } else {
          WalkStartX = X;
          WalkStartY = Y;
          WalkClock = now;
        }
      };
      // X goes first, so a restart caused by Y starts from the X just reached.
      moveAxis(X, TargetX, nx);
      moveAxis(Y, TargetY, clampedY);
    }
    // One axis may arrive before the other; the walk ends only when both have.
    if (X == TargetX && Y == TargetY) Walking = 0;
  }
  // Walking speed sets the pace of the animation: at speed 120 a frame lasts 26000 / 120 = 216 ms.
  // The speed test also guards the division.
  const uint32_t frameTime =
      Walking == 1 && speed > 0 ? static_cast<uint32_t>(kFrameTimeFactor / speed) : FrameTime;
  // A FrameTime of 0 stops the animation even during a walk. The clock is set to now, so a late
  // tick advances one frame and does not catch up on the missed ones.
  if (FrameTime != 0 && now - FrameClock > frameTime) {
    FrameClock = now;
    ++Frame;
    if (Frame >= FrameCount) Frame = 0;
  }
  if (BubbleShown != 0 && now - BubbleTime > kBubbleMs) {
    BubbleShown = 0;
    BubbleText.clear();
  }
}

void Tqo_Car::OnDoubleClick() {
  // Other classes, other persons' mercenaries and an owner with a vehicle are ignored silently;
  // only a missing current mercenary is answered with a message.
  if (Class != kCarMercenary || Owner.VehicleId != 0 || !Owner.IsOwnPerson()) return;
  if (qo_Role == nullptr || qo_Role->CurrentMercenary == 0) {
    PostTicker(GB("目前无佣兵跟随,无法使用此指令"));
    return;
  }
  if (OrganisationServices != nullptr) {
    OrganisationServices->OpenOwnMercenaryWindow(BattleServices != nullptr && BattleServices->InBattle());
  }
  // The request is sent even when there is no service to open the window.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendMercenaryInfoRequest();
}

namespace {

// Cart: the cart figure, three-quarter size and half-transparent (DrawFigureSmallHalf).
enum class TCartDraw { None, Small, Cart, Full };

// How the cart is drawn in the scene mode, or not at all.
TCartDraw CartDrawOf(int32_t mode, int32_t cartClass, int32_t sceneId, uint32_t now) {
  // Makes some carts alternate each second between two drawings: at 1500 ms the second is 1, odd,
  // and the small figure shows; at 2500 ms it is 2 and the half-transparent one shows.
  const bool oddSecond = (now / 1000) % 2 == 1;
  if (mode == smTileMap) {
    switch (cartClass) {
      case kCarValuables:
        if (sceneId > 8999) return TCartDraw::None;
        return oddSecond ? TCartDraw::Small : TCartDraw::Cart;
      case kCarEscort:
      case kCarConvoy:
        return sceneId > 8999 ? TCartDraw::None : TCartDraw::Cart;
      case kCarLastPassenger:
        return oddSecond ? TCartDraw::Small : TCartDraw::Cart;
      default:
        return TCartDraw::Small;
    }
  }
  if (mode == smSceneMap || mode == smHall || mode == smHouse) {
    // This test depends on the numeric order of the classes: those numbered below the first
    // passenger class are not drawn in these modes.
    if (cartClass < kCarFirstPassenger) return TCartDraw::None;
    return SceneServices != nullptr && SceneServices->SmallFigures() ? TCartDraw::Small : TCartDraw::Full;
  }
  return TCartDraw::None;
}

}  // namespace

void Tqo_Car::PaintInList(int32_t viewX, int32_t viewY) {
  const uint32_t now = FrameTick;
  // Another person's cart stays hidden for the first 2000 ms of its owner's hold-back; the own
  // cart is exempt.
  if (!Owner.IsOwnPerson() && Owner.HoldBack == 1 && now - Owner.HoldBackStart < kHoldBackMs) return;
  const Tqo_Man* own = OwnPersonOrNull();
  if (own != nullptr && own->SceneId >= 17011 && own->SceneId <= 17090) return;
  if (Owner.IsHiddenKind()) return;
  if (Class == kCarMercenary && Owner.VehicleId != 0) return;
  if (Class == kCarNpcFigure9 && (Owner.VehicleId != 0 || Owner.ShipId != 0)) return;
  // Without scene services the id is 0, which passes the limit of 8999 in CartDrawOf.
  const int32_t sceneId = SceneServices != nullptr ? SceneServices->SceneId() : 0;
  const TCartDraw how = CartDrawOf(CurrentSceneMode(), Class, sceneId, now);
  if (mainrole == nullptr || FrameCanvas == nullptr || FrameCanvas->pixels == nullptr) return;
  const int32_t pose = Walking == 1 ? 1 : 2;
  const int32_t variant = Kind == 56322 ? 10 : 0;
  const int32_t x = X - viewX;
  const int32_t y = Y - viewY;
  switch (how) {
    case TCartDraw::None:  // not shown in this scene mode
      break;
    case TCartDraw::Small:
      DrawFigureSmall(*mainrole, x, y, this, FigureId, pose, Facing, Frame, *FrameCanvas, variant, false,
                      true, true, 0, 0);
      break;
    case TCartDraw::Cart:
      DrawFigureSmallHalf(*mainrole, x, y, this, FigureId, pose, Facing, Frame, *FrameCanvas, variant, false,
                          true, true, 0);
      break;
    case TCartDraw::Full:
      DrawFigure(*mainrole, x, y, this, FigureId, pose, Facing, Frame, *FrameCanvas, variant, false, true,
                 true, 0, 0);
      break;
  }
}

void Tqo_Car::DrawLabel(int32_t viewX, int32_t viewY, TDirectDrawSurface& target) {
  if (Class <= kCarConvoy && qo_Role != nullptr) {
    const int32_t wear = qo_Role->GetWearLevel(static_cast<uint16_t>(Kind));
    // The test keeps the index inside the colour table. For any other level the colour last set
    // stays, which is white after SetKind.
    if (wear >= 0 && wear <= 2) LabelColour = kWearColours[wear];
  }
  if (qo_Chinese == nullptr) return;
  const int32_t length = static_cast<int32_t>(Label.size());
  // Centres the label by moving it left 4 pixels per byte, not per character: five two-byte
  // characters are 10 bytes and start 40 pixels left of the cart's X.
  qo_Chinese->DrawText(X - viewX - 4 * length, Y - viewY - kLabelRise, 0, LabelColour, 0, 200, 15, Label,
                       target, true, LabelMemo);
}

namespace {

bool cartHooksInstalled = false;
std::function<void(TSceneObject&, int32_t, int32_t)> otherListObjects;
std::function<void(TSceneObject&, int32_t, int32_t, int32_t)> otherOverlays;
std::function<void(TSceneObject&)> otherHoverLabels;
constexpr int32_t kBubblePass = 2;

}  // namespace

void InstallCartPaintHooks() {
  // Without this guard a second call would save the cart's own lambdas as the earlier handlers,
  // and any object that is not a cart would make them call themselves without end.
  if (cartHooksInstalled) return;
  cartHooksInstalled = true;
  TMapPaintHooks& hooks = MapPaintHooks;
  // Each earlier handler is saved before its hook is overwritten, because the new lambda passes
  // other objects on to it.
  otherListObjects = hooks.drawListObject;
  hooks.drawListObject = [](TSceneObject& object, int32_t viewX, int32_t viewY) {
    if (object.SceneKind() == TSceneObjectKind::Cart) {
      static_cast<Tqo_Car&>(object).PaintInList(viewX, viewY);
    } else if (otherListObjects) {
      otherListObjects(object, viewX, viewY);
    }
  };
  otherOverlays = hooks.drawObjectOverlay;
  hooks.drawObjectOverlay = [](TSceneObject& object, int32_t pass, int32_t viewX, int32_t viewY) {
    if (object.SceneKind() == TSceneObjectKind::Cart) {
      TDirectDrawSurface* back = BackSurface();
      // Carts have an overlay only in the bubble pass. In other passes they draw nothing, and they
      // are not handed to the earlier handler either.
      if (pass == kBubblePass && back != nullptr)
        static_cast<Tqo_Car&>(object).DrawBubble(viewX, viewY, *back);
    } else if (otherOverlays) {
      otherOverlays(object, pass, viewX, viewY);
    }
  };
  otherHoverLabels = hooks.drawHoverLabel;
  hooks.drawHoverLabel = [](TSceneObject& hovered) {
    if (hovered.SceneKind() == TSceneObjectKind::Cart) {
      TDirectDrawSurface* back = BackSurface();
      // This hook receives no view position, so it is taken from the map control; without one no
      // label is drawn.
      if (back != nullptr && qo_MapCtrl != nullptr)
        static_cast<Tqo_Car&>(hovered).DrawLabel(qo_MapCtrl->ViewX, qo_MapCtrl->ViewY, *back);
    } else if (otherHoverLabels) {
      otherHoverLabels(hovered);
    }
  };
}

void RemoveCartPaintHooks() {
  if (!cartHooksInstalled) return;
  cartHooksInstalled = false;
  // Puts back the handlers found at installation, so a hook set over these in the meantime is
  // lost; later hooks must be removed first. The moved-from copies are not used again until the
  // next installation refills them.
  MapPaintHooks.drawListObject = std::move(otherListObjects);
  MapPaintHooks.drawObjectOverlay = std::move(otherOverlays);
  MapPaintHooks.drawHoverLabel = std::move(otherHoverLabels);
}

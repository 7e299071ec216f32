// TDox_Cart: a public vehicle's motion along its segment paths, its drawing, hover text and the click
// rules of boarding.
#include <cmath>

#include "actors/followers/actor_operations.h"
#include "actors/followers/group.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/persons/overlay_drawing.h"
#include "actors/view/map_ctrl.h"
#include "common/format.h"
#include "common/state_file.h"
#include "common/timers.h"
#include "features/transport/cart_manager.h"
#include "media/figure_drawing.h"
#include "media/mem_pictures.h"
#include "media/part_frame_buffer.h"
#include "media/role_appearance.h"
#include "scene/scene_ctrl.h"
#include "services/table_game_services.h"
#include "services/ticker.h"
#include "ui/cursor.h"
#include "ui/display_target.h"
#include "ui/window_manager.h"

namespace {

// Compared squared and inclusive: offsets of 300 and 400 give 250000, exactly 500 squared, and
// still allow boarding.
constexpr int32_t kBoardingReach = 500;
constexpr int32_t kLastBoardingPass = 38104;
constexpr uint16_t kHoverColour = 0xFFE0;
constexpr uint16_t kCountdownColour = 0xFFFF;

// Without a scene controller the tile map is assumed, so vehicles are still drawn.
bool InTileMap() {
  return qo_SceneCtrl == nullptr || qo_SceneCtrl->SceneMode == smTileMap;
}

bool HoldsItem(uint16_t item) {
  return qo_Role != nullptr && qo_Role->TestItemCount(item, 0, 1);
}

}  // namespace

uint8_t CartFacing(int32_t startX, int32_t startY, int32_t targetX, int32_t targetY) {
  return FacingToward(startX, startY, targetX, targetY);
}

// Starting the animation clock at the current frame makes the first picture last a full interval.
TDox_Cart::TDox_Cart(TDox_CartManager& manager) : AnimationTick(FrameTick), manager_(manager) {}

// Two neighbouring lines share one look, and any other line number leaves figure and speed as they
// were. Move divides by 2000, so a speed of 700 covers 350 pixels in 1000 ticks.
void TDox_Cart::SetLineLook(int32_t line) {
  switch (line) {
    case 1:
    case 2:
      FigureId = 42104;
      Speed = 700;
      break;
    case 3:
    case 4:
      FigureId = 42106;
      Speed = 850;
      break;
    case 5:
    case 6:
      FigureId = 20605;
      Speed = 600;
      break;
    default:
      break;
  }
}

// Only the low 16 bits of the id are compared. The test against 0 comes first, since 0 means
// riding nothing and would otherwise match a vehicle whose low 16 bits are 0.
bool TDox_Cart::OwnRides() const {
  return qo_Role != nullptr && qo_Role->CarriageNumber != 0 &&
         qo_Role->CarriageNumber == static_cast<uint16_t>(CartId);
}

void TDox_Cart::Move() {
  // Unsigned subtraction keeps the elapsed time right when the tick counter wraps past its
  // maximum.
  const uint32_t elapsed = FrameTick - LegStartTick;
  if (Moving == 1) {
    int32_t dx = TargetX - StartX;
    int32_t dy = TargetY - StartY;
    // A leg without length has no direction to move in, so the next path point is fetched first;
    // if there is none the vehicle stops.
    if (dx == 0 && dy == 0) {
      if (!AdvanceTarget()) {
        Moving = 0;
        return;
      }
      dx = TargetX - StartX;
      dy = TargetY - StartY;
    }
    // The position is worked out afresh from the leg's start, so rounding does not add up from
    // frame to frame. From 0, 0 to 300, 400 the length is 500; at speed 700 after 1000 ticks x is
    // 300 * 700 * 1000 / (500 * 2000) = 210 and y is 280.
    const float d =
        std::sqrt(static_cast<float>(static_cast<int64_t>(dx) * dx + static_cast<int64_t>(dy) * dy));
    // The product with the speed is a 32-bit integer, the one with the elapsed time 64-bit; the sum is
    // held in single precision before it is truncated.
    const auto axis = [&](int32_t delta, int32_t start) {
      const int64_t scaled = static_cast<int64_t>(static_cast<int32_t>(delta * Speed)) * elapsed;
      const float sum =
          static_cast<float>(static_cast<double>(scaled) / (static_cast<double>(d) * 2000.0) + start);
      return static_cast<int32_t>(std::trunc(sum));
    };
    // Two equal points in a row still leave a zero length here; staying at the start avoids
    // dividing by it.
    int32_t x = d == 0 ? StartX : axis(dx, StartX);
    const int32_t y = d == 0 ? StartY : axis(dy, StartY);
    // Keeps a positive coordinate sum even: 101, 100 becomes 102, 100.
    if (x + y > 0 && (x + y) % 2 == 1) ++x;
    X = x;
    Y = y;
    if (OwnRides()) {
      // While the inside view is open, the map view and the own person stay where they are and
      // only the ride position follows the vehicle.
      if (manager_.InsideView == 0) {
        if (qo_MapCtrl != nullptr) {
          qo_MapCtrl->ViewX = X - 400;
          qo_MapCtrl->ViewY = Y - 270;
        }
        if (Tqo_Man* own = OwnPersonOrNull()) {
          own->SetX(X);
          own->SetY(Y);
        }
      }
      manager_.RideX = X;
      manager_.RideY = Y;
    }
    // Stops an overshoot per axis in either direction: going from 100 to 200, a computed 207
    // becomes 200. An axis that does not change during the leg is set straight to its target.
    if ((TargetX >= StartX && TargetX <= X) || (TargetX <= StartX && TargetX >= X)) X = TargetX;
    if ((TargetY >= StartY && TargetY <= Y) || (TargetY <= StartY && TargetY >= Y)) Y = TargetY;
    // The next point is requested only once both axes have arrived, as the call would otherwise
    // use up a path point too early.
    if (X == TargetX && Y == TargetY && !AdvanceTarget()) Moving = 0;
  }
  // Lies outside the motion branch, so a standing vehicle is animated too. An interval of 0 turns
  // the animation off.
  if (FrameInterval != 0 && FrameTick - AnimationTick > FrameInterval) {
    AnimationTick = FrameTick;
    if (++Frame >= FrameCount) Frame = 0;
  }
}

// False means there is no further leg, either because the segment is unknown or because its path
// is used up; Move then clears Moving.
bool TDox_Cart::AdvanceTarget() {
  const int32_t segment = manager_.FindSegment(Line, FromNode, ToNode);
  if (segment < 0) return false;
  return StepAlongPath(manager_.SegmentPath(Line, segment));
}

bool TDox_Cart::StepAlongPath(const std::vector<uint32_t>& path) {
  // PointIndex counts the points already taken, so it is raised first and read minus one. Starting
  // from 0, a path of three points gives three legs and the fourth call ends it.
  ++PointIndex;
  if (static_cast<size_t>(PointIndex - 1) < path.size()) {
    SetNextTarget(path[static_cast<size_t>(PointIndex - 1)]);
    return true;
  }
  EndOfPath(ToNode);
  return false;
}

void TDox_Cart::SetNextTarget(uint32_t point) {
  // The new leg starts exactly on the old target, so this copy must come before the target is
  // overwritten.
  X = TargetX;
  Y = TargetY;
  // A point packs x in the low and y in the high 16 bits: 0x00C80064 is x 100, y 200.
  TargetX = static_cast<int32_t>(point & 0xFFFF);
  TargetY = static_cast<int32_t>(point >> 16);
  StartX = X;
  StartY = Y;
  Facing = CartFacing(StartX, StartY, TargetX, TargetY);
  LegStartTick = FrameTick;
}

// Has an effect only for the vehicle the player rides; others simply stop.
bool TDox_Cart::EndOfPath(uint8_t toNode) {
  if (!OwnRides()) return true;
  const std::vector<uint8_t>& nodes = StationNodes(Line);
  const bool station = std::find(nodes.begin(), nodes.end(), toNode) != nodes.end();
  // A path that ends at a scene border shows the waiting pointer until the next scene.
  if (!station && qo_Cursor != nullptr) qo_Cursor->LoadAndSetKind(2, 55, "cursor\\cur40_02.ani");
  if (Line == 1 || Line == 2) {
    manager_.RideUnderWay = 0;
  } else if (Line == 3 || Line == 4) {
    manager_.InsideView = 0;
    manager_.FollowOwnVehicle();
    manager_.HideRideButtons();
  }
  TDox_CartManager::ApplyRideWeather(qo_SceneCtrl != nullptr ? qo_SceneCtrl->SceneId : 0);
  return true;
}

void TDox_Cart::Draw(int32_t viewX, int32_t viewY) {
  if (InTileMap() && mainrole != nullptr && FrameCanvas != nullptr && FrameCanvas->pixels != nullptr) {
    if (qo_MenuHandler != nullptr) {
      HitTestMouseX = qo_MenuHandler->MouseX();
      HitTestMouseY = qo_MenuHandler->MouseY();
    }
    DrawFigure(*mainrole, X - viewX, Y - viewY, this, FigureId, Moving == 1 ? 1 : 2, Facing, Frame,
               *FrameCanvas, 0, false, true, false, 0, 0);
  }
  // Counts down one step per draw at most, once more than 1000 ticks have passed, and stops at 0.
  // It does not depend on the figure having been drawn.
  if (Moving == 0 && AtStation == 1 && FrameTick - CountdownTick > 1000 && Countdown > 0) {
    --Countdown;
    CountdownTick = FrameTick;
  }
}

int32_t TDox_Cart::OccupiedSeats() const {
  return static_cast<int32_t>(std::count_if(Seats.begin(), Seats.end(), [](int32_t id) { return id != 0; }));
}

std::array<std::string, 4> TDox_Cart::HoverLines() const {
  std::array<std::string, 4> lines;
  lines[0] = LineNames[Line - 1] + "  " + GB("第") + " " + Format("%d", RunNo) + " " + GB("班");
  const int32_t g = manager_.StopCodeOf(StationCode, Line, EntryIndex);
  // Stop codes come in pairs for one stop: codes 1 and 2 both give stop 2, codes 3 and 4 give stop
  // 3. Beyond the last stop the name stays blank.
  const int32_t next = (g + 1) / 2 + 1;
  lines[1] = GB("下一站：") + (next <= LineStopCount(Line) ? LineStopText(Line, next) : std::string());
  lines[2] = (IsFerryLine(Line) ? GB("船内人数： ") : GB("车内人数： ")) + Format("%d", OccupiedSeats()) +
             " " + GB("人");
  if (AtStation == 1 && MoreStops == 1)
    lines[3] = GB("约 ") + Format("%d", Countdown) + " " + GB("秒过后出发");
  return lines;
}

void TDox_Cart::ShowHoverInfo(int32_t viewX, int32_t viewY) {
  TDirectDrawSurface* back = BackSurface();
  if (back == nullptr) return;
  const std::array<std::string, 4> lines = HoverLines();
  // A watched run (--save-state) learns which vehicle the pointer last showed.
  NoteStateLine("transport-hover", lines[0]);
  const int32_t left = X - viewX - 50;
  const int32_t top = Y - viewY - 120;
  for (size_t i = 0; i < lines.size(); ++i) {
    DrawOverlayText(*back, left, top + 20 * static_cast<int32_t>(i), i == 3 ? kCountdownColour : kHoverColour,
                    15, i == 0 ? 200 : 160, lines[i], kBoldTextStyle);
  }
}

bool TDox_Cart::HasRoomForTeam() const {
  const int32_t taken = OccupiedSeats();
  if (taken == kCartSeats) return false;
  const Tqo_Man* own = OwnPersonOrNull();
  if (own != nullptr && own->Team != nullptr && kCartSeats - taken < own->Team->MemberCount) return false;
  return true;
}

void TDox_Cart::Click(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  HandleClick();
}

// The checks run from general to specific, and the first that fails decides the message. Nothing
// is sent from here for boarding; a click that passes only opens the destination window.
void TDox_Cart::HandleClick() {
  if (TableGameServices != nullptr && TableGameServices->GameTableLobbyExists()) {
    return PostTicker(GB("请先离开娱乐场"));
  }
  if (AtStation == 0 && Moving == 0) return PostTicker(GB("还未靠站请稍候"));
  const uint16_t riding = qo_Role != nullptr ? qo_Role->CarriageNumber : 0;
  if (riding == 0 && Moving == 1) return PostTicker(GB("龙马公车，绝对安全"));
  const Tqo_Man* own = OwnPersonOrNull();
  if (own == nullptr) return;
  const int64_t dx = own->GetX() - X;
  // Widened to 64 bits so that the squares cannot overflow on far coordinates.
  const int64_t dy = own->GetY() - Y;
  if (dx * dx + dy * dy > static_cast<int64_t>(kBoardingReach) * kBoardingReach) {
    return PostTicker(GB("距离太远无法上车"));
  }
  // From here on only a vehicle waiting at a station can be boarded; a moving one reacts just to
  // its own rider, by opening the inside view.
  if (Moving == 1 || AtStation == 0) {
    if (OwnRides() && Moving == 1 && AtStation == 0) manager_.OpenInsideView(*this);
    return;
  }
  if (MoreStops == 0) {
    return PostTicker(IsFerryLine(Line) ? GB("此艘船已到终点站，请搭下一班")
                                        : GB("此班车已到终点站，请搭下一班"));
  }
  // A rider is asked about getting off only on the vehicle being ridden; a click on another one
  // does nothing.
  if (riding != 0) {
    if (OwnRides()) manager_.AskAlight();
    return;
  }
  if ((qo_Role != nullptr && qo_Role->CarriesRestrictedItem()) || manager_.TeamEscortsGoods()) {
    return PostTicker(GB("很抱歉，运镖不能搭马车"));
  }
  if (own->Horse != nullptr) return PostTicker(GB("带马不能上马车"));
  if (!HasRoomForTeam()) return PostTicker(GB("座位已满"));
  // While a boarding is pending, further clicks are swallowed without a message.
  if (manager_.BoardingPending == 1) return;
  bool ticket = false;
  // The click lets the passes 38101..38104 board any line; pass 38105 alone does not (the destination
  // window, once open, also takes 38105).
  for (int32_t pass = kFirstPassItem; pass <= kLastBoardingPass && !ticket; ++pass) {
    ticket = HoldsItem(static_cast<uint16_t>(pass));
  }
  if (!ticket) ticket = HoldsItem(static_cast<uint16_t>(TicketItemId(Line)));
  if (!ticket) return PostTicker(GB("身上无此路线的车票"));
  const TCartRideHooks& hooks = CartRideHooks;
  // Either hook may be unset. A destination window that is already open keeps its vehicle and is
  // not opened again.
  if (hooks.destinationWindowExists && hooks.destinationWindowExists()) return;
  if (hooks.openDestinationWindow) hooks.openDestinationWindow(CartId, Line, StationCode);
}

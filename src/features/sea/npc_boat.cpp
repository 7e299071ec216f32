// The NPC ships: their class values, wandering zones, firing angles, course decisions and volleys.
#include "features/sea/npc_boat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "actors/own/own_role.h"
#include "actors/view/map_ctrl.h"
#include "common/errors.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "common/random_numbers.h"
#include "features/sea/boat.h"
#include "features/sea/boat_manager.h"
#include "features/sea/deck_fire.h"
#include "features/sea/sea_geometry.h"
#include "features/sea/sea_zone_facilities.h"
#include "link/msg_sender.h"
#include "media/figure_drawing.h"
#include "media/mem_pictures.h"
#include "media/part_frame_buffer.h"
#include "media/role_appearance.h"
#include "media/text_renderer.h"
#include "platform/clock.h"
#include "services/scene_services.h"
#include "ui/display_target.h"
#include "ui/interface_pictures.h"
#include "ui/window_manager.h"

namespace {

// Runs one NPC ship on the client: Step moves it, tests the shore, decides a course and fires, and
// Draw shows the result. Only the client whose own id equals engagedPlayer decides and shoots; the
// others just move and animate the ship. Decide asks ChooseTarget for a point and SteerTo sends it
// to the server, while CollectTargets stores aim points that FireVolley uses up, one gun per call.
// The free functions for angles, zones and draws hold no state, and the class values come from
// tables and from player ships built once as probes.
constexpr int32_t kMapRightLimit = 12750;
constexpr int32_t kMapBottomLimit = 9550;
constexpr int32_t kMapRightEdge = 12799;
constexpr int32_t kMapBottomEdge = 9599;

constexpr int32_t kFirstAngle = 15;
constexpr int32_t kLastBracketAngle = 44;
constexpr int32_t kLastAngle = 85;
constexpr int32_t kModeShift = 10;

// Distances in pixels of the shot's 8-direction; column c belongs to angle 15 + c.
constexpr uint16_t kNpcRanges[8][31] = {
    {70,  74,  81,  82,  89,  91,  98,  100, 108, 109, 117, 123, 126, 133, 134, 190,
     194, 202, 206, 210, 278, 283, 288, 289, 290, 351, 356, 357, 360, 361, 396},
    {130, 133, 136, 132, 134, 138, 139, 142, 145, 147, 148, 151, 154, 154, 153, 204,
     210, 209, 214, 215, 279, 281, 278, 281, 282, 341, 338, 340, 340, 343, 441},
    {283, 284, 289, 294, 295, 296, 297, 298, 299, 300, 301, 302, 303, 303, 304, 403,
     405, 406, 407, 408, 500, 502, 503, 504, 505, 548, 557, 559, 561, 562, 605},
    {210, 212, 209, 217, 214, 212, 209, 208, 214, 211, 210, 207, 204, 212, 208, 283,
     277, 274, 270, 276, 353, 348, 341, 348, 342, 406, 398, 392, 384, 389, 459},
    {70,  73,  69,  79,  76,  83,  82,  90,  100, 97,  94,  104, 101, 111, 109, 156,
     167, 163, 173, 170, 232, 227, 239, 235, 247, 295, 289, 293, 298, 292, 307},
    {198, 204, 202, 201, 198, 204, 202, 201, 199, 196, 193, 200, 197, 196, 192, 262,
     258, 254, 261, 257, 339, 334, 329, 323, 318, 377, 370, 364, 371, 364, 425},
    {304, 307, 309, 311, 310, 316, 313, 319, 316, 322, 319, 323, 322, 326, 323, 430,
     427, 429, 426, 427, 527, 519, 521, 521, 515, 582, 581, 573, 570, 569, 618},
    {129, 133, 135, 137, 140, 143, 144, 147, 150, 152, 155, 157, 159, 161, 160, 217,
     219, 221, 223, 224, 293, 291, 294, 296, 298, 358, 354, 359, 361, 355, 465},
};

// The five zones that may follow each zone 1..12.
constexpr uint8_t kNextZones[12][5] = {
    {6, 8, 10, 11, 12}, {8, 9, 10, 11, 12}, {7, 9, 10, 11, 12}, {5, 7, 9, 10, 11},
    {4, 6, 8, 11, 12},  {1, 5, 7, 9, 10},   {3, 4, 6, 8, 12},   {1, 2, 5, 7, 9},
    {2, 3, 4, 6, 8},    {1, 2, 3, 4, 6},    {1, 2, 3, 4, 5},    {1, 2, 3, 5, 7},
};

// Eight draws in ten keep the angle found, one lowers it, one raises it.
constexpr char kAngleModes[] = "1131112111";

constexpr uint16_t kFrameIntervals[6] = {400, 400, 500, 500, 600, 600};
// No entry may exceed TDox_NpcBoat::kGuns, because the gun number indexes the target points and
// TargetX raises a range error above it.
constexpr uint8_t kGunCounts[6] = {1, 1, 2, 2, 3, 3};
constexpr int32_t kFirstFigure = 20600;

}  // namespace

// --- The player ship's rules by the NPC class.

namespace {

constexpr uint32_t kNpcLightMs = 150;
constexpr uint32_t kDecisionMs = 4000;
constexpr uint32_t kCollectionMs = 8000;
constexpr uint32_t kVolleyMs = 1000;
constexpr int32_t kCloseRange = 100;
constexpr uint8_t kNpcSteer = 60;
constexpr uint8_t kNpcShot = 62;
constexpr uint8_t kNpcShotFlightType = 3;
constexpr int32_t kNameColour = 0xFFFF;

// A player ship of the class, at the origin, answers the bow offsets and the light geometry.
struct TNpcClassShape {
  // Indexed by direction, then 0 for the x offset and 1 for the y offset from the ship's position.
  std::array<std::array<int32_t, 2>, 8> bow{};
  uint16_t lightWidth = 0, lightHeight = 0, lightOffsetX = 0, lightOffsetY = 0;
};

// Built on the first call and kept for the program's life, so a player ship is constructed six
// times in all and not once per NPC. Entry 0 stays zero and answers any class outside 1..6.
const TNpcClassShape& NpcClassShape(uint8_t npcClass) {
  static const std::array<TNpcClassShape, 7> shapes = [] {
    std::array<TNpcClassShape, 7> made{};
    for (uint8_t c = 1; c <= 6; ++c) {
      TDox_Boat probe(c);
      for (uint8_t d = 0; d < 8; ++d) {
        probe.direction = d;
        probe.BowPoint(made[c].bow[d][0], made[c].bow[d][1]);
      }
      made[c].lightWidth = probe.lightWidth;
      made[c].lightHeight = probe.lightHeight;
      made[c].lightOffsetX = probe.lightOffsetX;
      made[c].lightOffsetY = probe.lightOffsetY;
    }
    return made;
  }();
  return shapes[npcClass <= 6 ? npcClass : 0];
}

// Gives 0 without a role. Step and Decide therefore test engagedPlayer against 0 first, or a free
// ship would count as engaged with this client.
int32_t NpcOwnId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

void SendNpcCommand(uint8_t subCode, const std::string& body) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendShipCmd(subCode, body);
}

// Coordinates travel as two bytes, so a value that does not fit raises an error instead of
// wrapping to another place on the map.
std::string NpcCoordinate(int32_t value) {
  if (value < 0 || value > 65535) throw ERangeError();
  return Int16ToLeBytes(static_cast<uint16_t>(value));
}

// The light pictures of the manager by class group: the large, middle and small ships' first picture.
int32_t NpcLightPicture(uint8_t npcClass, uint8_t lightFrame) {
  // Classes 5 and 6 use pictures 1 and 2, classes 3 and 4 use 3 and 4, classes 1 and 2 use 5 and
  // 6; the second of each pair is shown for a nonzero light frame.
  const int32_t first = npcClass >= 5 ? 1 : npcClass >= 3 ? 3 : 5;
  return first + (lightFrame != 0 ? 1 : 0);
}

}  // namespace

// Works only from the range table. Direction 0 and distance 200 fall between 194 and 202, columns
// 16 and 17, which gives angle 31; mode 2 makes it 21 and mode 3 makes it 41.
int32_t NpcFiringAngle(uint8_t direction, int32_t distance, int32_t mode) {
  if (direction > 7) return TDox_NpcBoat::kNoAngle;
  const uint16_t* row = kNpcRanges[direction];
  // The loop ends at 44 because each test also reads the next column, and column 30 serves only as
  // the last upper bound. The rows do not rise steadily, so the order of search matters: in
  // direction 1 distance 133 fits at 16 and again at 18, and 16 wins.
  for (int32_t a = kFirstAngle; a <= kLastBracketAngle; ++a) {
    if (row[a - kFirstAngle] <= distance && distance < row[a - kFirstAngle + 1]) {
      if (mode == 2) a -= kModeShift;
      if (mode == 3) a += kModeShift;
      // The clamp matters for mode 2 near the low end: 15 lowered by ten would be 5 and comes back
      // as 15.
      return std::clamp(a, kFirstAngle, kLastAngle);
    }
  }
  return TDox_NpcBoat::kNoAngle;
}

int32_t NextNpcZone(int32_t zone, int32_t draw) {
  // Both arguments index the table directly, so they are checked here; the draw has to come from
  // Random(5).
  if (zone < 1 || zone > TDox_NpcBoat::kZones || draw < 0 || draw > 4) throw ERangeError();
  return kNextZones[zone - 1][draw];
}

int32_t DrawStrictlyInside(int32_t low, int32_t high) {
  // Taken in 64 bits, since the difference of two 32-bit values can overflow.
  const int64_t extent = static_cast<int64_t>(high) - low;
  if (extent <= 1) return 0;
  int32_t value = low;
  // The draw starts at low itself, which is not strictly inside, so hitting it means drawing
  // again. An extent of 2 leaves one valid value, low + 1.
  while (value <= low || value >= high) {
    value = static_cast<int32_t>(low + static_cast<int64_t>(Random(static_cast<uint32_t>(extent))));
  }
  return value;
}

TDox_NpcBoat::TDox_NpcBoat(uint8_t npcClass) {
  if (npcClass < 1 || npcClass > 6) throw ERangeError();
  shipClass = npcClass;
  frameInterval = kFrameIntervals[npcClass - 1];
  gunCount = kGunCounts[npcClass - 1];
  figureId = kFirstFigure + npcClass;
  // The light values are copied from the probe of the same class, so an NPC ship is lit like a
  // player ship.
  const TNpcClassShape& shape = NpcClassShape(npcClass);
  lightWidth = shape.lightWidth;
  lightHeight = shape.lightHeight;
  lightOffsetX = shape.lightOffsetX;
  lightOffsetY = shape.lightOffsetY;
}

TDox_NpcBoat::~TDox_NpcBoat() {
  // Draw leaves this ship's pointer with the drawing code for hit tests, so it has to be withdrawn
  // before the object goes.
  ForgetDrawnObject(this);
}

int32_t& TDox_NpcBoat::TargetX(int32_t target, int32_t gun) {
  if (target < 1 || target > kTargets || gun < 1 || gun > kGuns) throw ERangeError();
  // Targets are stored one after another with three guns each: target 2, gun 3 is element 3 * 1 +
  // 3 - 1 = 5. The reference lets FireVolley clear the stored point.
  return targetXPoints[static_cast<size_t>(kGuns * (target - 1) + gun - 1)];
}

int32_t& TDox_NpcBoat::TargetY(int32_t target, int32_t gun) {
  if (target < 1 || target > kTargets || gun < 1 || gun > kGuns) throw ERangeError();
  return targetYPoints[static_cast<size_t>(kGuns * (target - 1) + gun - 1)];
}

// --- Wandering zones.

void TDox_NpcBoat::BuildZones(const TRect& box) {
  // Whole-number division: a box of 500 × 400 gives cells of 125 × 100, and up to three pixels
  // left over at the right and bottom belong to no zone.
  const int32_t gw = (box.Right - box.Left) / 4;
  const int32_t gh = (box.Bottom - box.Top) / 4;
  const auto cell = [&](int32_t column, int32_t row) {
    return TRect{box.Left + gw * column, box.Top + gh * row, box.Left + gw * (column + 1),
                 box.Top + gh * (row + 1)};
  };
  for (int32_t i = 0; i < 4; ++i) {
    zones[static_cast<size_t>(i)] = cell(i, 0);      // zones 1..4, the top row
    zones[static_cast<size_t>(8 + i)] = cell(i, 3);  // zones 9..12, the bottom row
  }
  // Zones 5 to 8 are the outer cells of the two middle rows, left then right. The four inner cells
  // are no zones, and kNextZones relies on this numbering.
  zones[4] = cell(0, 1);
  zones[5] = cell(3, 1);
  zones[6] = cell(0, 2);
  zones[7] = cell(3, 2);
  for (int32_t z = 1; z <= kZones; ++z) ClampZone(z);
}

void TDox_NpcBoat::ClampZone(int32_t z) {
  if (z < 1 || z > kZones) throw ERangeError();
  TRect& r = zones[static_cast<size_t>(z - 1)];
  r.Left = std::max(r.Left, 0);
  r.Top = std::max(r.Top, 0);
  // An edge beyond 12799 is pulled in to 12750, not to the edge itself: 12800 becomes 12750 while
  // 12799 stays.
  if (r.Right > kMapRightEdge) r.Right = kMapRightLimit;
  if (r.Bottom > kMapBottomEdge) r.Bottom = kMapBottomLimit;
}

bool TDox_NpcBoat::InHomeBox(int32_t px, int32_t py) const {
  return homeBox.Contains(px, py);
}

int32_t TDox_NpcBoat::ChooseAngle(int32_t tx, int32_t ty) const {
  // The digit drawn is the mode for NpcFiringAngle, so some shots are deliberately ten degrees off
  // the table's angle.
  const int32_t mode = kAngleModes[Random(10)] - '0';
  // Doubles keep the squares from overflowing; differences of 300 and 400 give a distance of 500.
  const double dx = static_cast<double>(x) - tx;
  const double dy = static_cast<double>(y) - ty;
  const int32_t distance = RoundToInt(std::sqrt(dx * dx + dy * dy));
  return NpcFiringAngle(DirectionOfStep(x, y, tx, ty), distance, mode);
}

void TDox_NpcBoat::BowPoint(int32_t& bx, int32_t& by) const {
  const std::array<int32_t, 2>& offset = NpcClassShape(shipClass).bow[direction & 7u];
  bx = x + offset[0];
  by = y + offset[1];
}

void TDox_NpcBoat::SetAction(uint8_t action) {
  // Repeating the current action must not restart the animation, which a ship steered again while
  // sailing would otherwise show as a jump.
  if (state == action) return;
  state = action;
  frame = 0;
}

uint16_t TDox_NpcBoat::AngleOfStep(uint8_t d, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) const {
  // The leading colons are needed: without them the name finds this method again and the call
  // never ends.
  return ::AngleOfStep(d, fromX, fromY, toX, toY);
}

// --- The frame.

void TDox_NpcBoat::Step() {
  const uint32_t now = GetTickCount();
  // Valid for one frame only; Decide reads it later in the same call.
  aground = false;
  if (state == kSunk) return;
  if (state == kSailing) {
    // No stop at the target: the ship keeps its speed until a message or its own decision changes it.
    SailingStep(x, y, speedX, speedY, stepTime, now);
    // Decide still runs in this frame, which is why it tests the state again before it lets a ship
    // keep its course.
    if (KeepOnSeaMap(x, y)) state = kStopped;
    int32_t bx = 0;
    int32_t by = 0;
    BowPoint(bx, by);
    if (BowOnShore(bx, by, x, y)) {
      // The shore takes the speed but leaves the state at sailing, so Decide is still reached in
      // later frames and can find a way off.
      speedX = 0;
      speedY = 0;
      aground = true;
    }
    Decide(now);
  }
  // The unsigned difference stays right when the tick counter wraps: a time 96 ms before the wrap
  // and a present value of 405 give 501.
  if (frameInterval != 0 && now - frameTime > frameInterval) {
    frame = static_cast<uint8_t>(frame + 1);
    // A frame count of 0, which a wreck's figure has, holds the frame at 0.
    if (frame >= frameCount) frame = 0;
    frameTime = now;
  }
  if (engagedPlayer != 0 && engagedPlayer == NpcOwnId()) {
    // Collecting comes first because it resets currentGun and volleyDone, so the first gun can
    // fire in the same frame at fresh points. A ship with three guns then fires about a second
    // apart and rests until 8000 ms have passed since the collection.
    if (now - engagementTime > kCollectionMs) CollectTargets();
    if (volleyDone == 0 && now - volleyTime > kVolleyMs) FireVolley();
  }
  if (now - lightTime > kNpcLightMs) {
    lightFrame = static_cast<uint8_t>(lightFrame + 1);
    // The limit is the last frame shown, not a count; at 1 the light alternates between 0 and 1.
    if (lightFrame > lightFrameLimit) lightFrame = 0;
    lightTime = now;
  }
}

void TDox_NpcBoat::Decide(uint32_t now) {
  if (engagedPlayer == 0 || engagedPlayer != NpcOwnId() || now - decisionTime <= kDecisionMs) return;
  if (aground) {
    const TDox_BoatManager* manager = Dox_BoatManager;
    const int32_t row = manager != nullptr ? FindServerShip(manager->serverShips, id) : -1;
    // Without a server row there is no home point to steer to, and the ship makes no decision.
    if (row < 0) return;
    const ServerShipRecord& home = manager->serverShips.rows[static_cast<size_t>(row)];
    if (home.homeX != targetX && home.homeY != targetY) {
      SteerTo(home.homeX, home.homeY);
      decisionTime = now;
    }
    return;
  }
  // A ship moving inside its home box keeps its course; outside the box, or standing still, it
  // gets a new one as soon as the interval has passed.
  if (InHomeBox(x, y) && state == kSailing && (speedX != 0 || speedY != 0)) return;
  int32_t tx = 0;
  int32_t ty = 0;
  if (ChooseTarget(tx, ty)) {
    SteerTo(tx, ty);
    decisionTime = now;
  } else {
    // Reached when the ship is marked in range but the engaged player's ship cannot be found. Step
    // calls Decide only while sailing, so no course is chosen until something sets it sailing
    // again.
    state = kStopped;
  }
}

// --- Course and guns.

bool TDox_NpcBoat::ChooseTarget(int32_t& tx, int32_t& ty) {
  if (inRange != 0) {
    const TDox_Boat* ship = EngagedShip();
    if (ship == nullptr) return false;
    // Closer than 100 pixels on both axes it aims past the ship instead of at it. From (1000,
    // 1000) with the player at (1040, 970) the point is (1140, 870), on the far side.
    if (std::abs(ship->x - x) < kCloseRange && std::abs(ship->y - y) < kCloseRange) {
      tx = x <= ship->x ? ship->x + kCloseRange : ship->x - kCloseRange;
      ty = ship->y >= y ? ship->y + kCloseRange : ship->y - kCloseRange;
    } else {
      tx = ship->x;
      ty = ship->y;
    }
    return true;
  }
  const int32_t next = NextNpcZone(zone, static_cast<int32_t>(Random(5)));
  const TRect& r = Zone(next);
  tx = DrawStrictlyInside(r.Left, r.Right);
  ty = DrawStrictlyInside(r.Top, r.Bottom);
  // Remembered so that the next draw starts from this zone; a new ship starts from zone 12.
  zone = static_cast<uint8_t>(next);
  decisionTime = GetTickCount();
  return true;
}

void TDox_NpcBoat::SteerTo(int32_t tx, int32_t ty) {
  targetX = tx;
  targetY = ty;
  previousX = x;
  previousY = y;
  SetAction(kSailing);
  // Only the heading is stored here. The direction goes out with the message, and the ship's own
  // direction and speeds stay as they are.
  const uint8_t d = DirectionOfStep(x, y, tx, ty);
  heading = AngleOfStep(d, x, y, tx, ty);
  // Eleven bytes: id 4, heading 2, x 2, y 2, direction 1.
  SendNpcCommand(kNpcSteer, Int32ToLeBytes(id) + Int16ToLeBytes(heading) + NpcCoordinate(tx) +
                                NpcCoordinate(ty) + std::string(1, static_cast<char>(d)));
}

const TDox_Boat* TDox_NpcBoat::EngagedShip() const {
  const TDox_BoatManager* manager = Dox_BoatManager;
  if (manager == nullptr || engagedPlayer == 0) return nullptr;
  // Looked up anew for each use; the pointer belongs to the manager's table and must not be kept
  // across frames.
  return manager->GetBoat(manager->FindBoatIndex(engagedPlayer));
}

void TDox_NpcBoat::CollectTargets() {
  // Every gun gets its own copy of the point, because each gun clears its copy when it fires.
  const auto aimAt = [this](int32_t target, const TDox_Boat& ship) {
    for (int32_t g = 1; g <= gunCount; ++g) {
      TargetX(target, g) = ship.x;
      TargetY(target, g) = ship.y;
    }
  };
  if (const TDox_Boat* engaged = EngagedShip()) aimAt(1, *engaged);
  const TDox_BoatManager* manager = Dox_BoatManager;
  // Target 1 is reserved for the engaged ship, so the others in the area fill 2 and 3 in slot
  // order and the engaged one is skipped by its id.
  int32_t next = 2;
  for (int32_t slot = 0; manager != nullptr && slot < manager->boatMark && next <= kTargets; ++slot) {
    const TDox_Boat* ship = manager->GetBoat(slot);
    if (ship == nullptr || ship->id == engagedPlayer || !area.Contains(ship->x, ship->y)) continue;
    aimAt(next++, *ship);
  }
  currentGun = 1;
  volleyDone = 0;
  engagementTime = GetTickCount();
}

void TDox_NpcBoat::FireVolley() {
  const int32_t g = currentGun;
  if (g > gunCount) return;
  for (int32_t t = 1; t <= kTargets; ++t) {
    // These are references into the stored points, so the zeros written after the shot mark the
    // point as used; (0, 0) means no target.
    int32_t& px = TargetX(t, g);
    int32_t& py = TargetY(t, g);
    if (px == 0 && py == 0) continue;
    const int32_t angle = ChooseAngle(px, py);
    if (angle == kNoAngle) continue;
    SendNpcCommand(kNpcShot, Int32ToLeBytes(id) + NpcCoordinate(px) + NpcCoordinate(py) +
                                 std::string(1, static_cast<char>(angle)) +
                                 std::string(1, static_cast<char>(kNpcShotFlightType)));
    px = 0;
    py = 0;
  }
  // The gun counts as done even when no target fitted. With two guns the value goes from 1 to 2 to
  // 3, and 3 ends the volley until CollectTargets starts another.
  currentGun = static_cast<uint8_t>(g + 1);
  if (currentGun > gunCount) volleyDone = 1;
  volleyTime = GetTickCount();
}

// --- Drawing.

void TDox_NpcBoat::Draw(int32_t viewX, int32_t viewY) {
  StorePointerForHitTest();
  if (state == kSunk && GetTickCount() - sinkingTime > kRemoveAfterSinkingMs) {
    // The ship only marks itself here; it must not free itself while it is being drawn.
    toBeRemoved = 1;
    return;
  }
  const int32_t action = state == kStopped || state == kSunk ? 2 : state == kSailing ? 1 : 0;
  if (SceneServices != nullptr && SceneServices->SceneMode() != smTileMap) return;
  if (mainrole != nullptr && FrameCanvas != nullptr) {
    DrawFigure(*mainrole, x - viewX, y - viewY, this, figureId, action, direction, frame, *FrameCanvas, 0,
               false, true, false, 0, 0);
  }
  const int32_t period = SceneServices != nullptr ? SceneServices->DayPeriod() : 3;
  // Lights burn in day periods 0, 1 and 11. Without scene services the period is taken as 3, which
  // means no light.
  if ((period == 0 || period == 1 || period == 11) && state != kSunk) DrawLight(viewX, viewY);
}

void TDox_NpcBoat::DrawLight(int32_t viewX, int32_t viewY) {
  const TDox_BoatManager* manager = Dox_BoatManager;
  if (manager == nullptr) return;
  const Tqo_PlainPic* picture =
      manager->lights[static_cast<size_t>(NpcLightPicture(shipClass, lightFrame))].get();
  if (picture != nullptr) MergeLight(*picture, x - viewX - lightOffsetX, y - viewY - lightOffsetY);
}

void TDox_NpcBoat::DrawNameLabel(int32_t viewX, int32_t viewY) {
  // The picture id is looked up on the first draw and kept, as -1 means not yet known.
  if (icon < 0) icon = FindInterfacePictureId("seaf78");
  DrawInterfacePicture(icon, x - viewX - 14, y - viewY - 120, true);
  TDirectDrawSurface* back = BackSurface();
  if (back == nullptr || qo_Chinese == nullptr) return;
  const auto n = static_cast<int32_t>(name.size());
  // Centres the name by counting 8 pixels per byte, half of that to the left: a name of 6 bytes
  // starts 24 pixels left of the ship.
  qo_Chinese->DrawText(x - viewX - 4 * n, y - viewY - 20, 0, kNameColour, 0, 200, 15, name, *back, true);
}

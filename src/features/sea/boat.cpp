// TDox_Boat: a player's ship, its movement steps, local steering, bow point and sea-headquarters checks.
#include "features/sea/boat.h"

#include <array>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "features/sea/boat_manager.h"
#include "features/sea/deck_fire.h"
#include "features/sea/sea_geometry.h"
#include "features/sea/sea_zone_facilities.h"
#include "features/sea/sea_zone_regions.h"
#include "features/sea/ship_control_link.h"
#include "hud/command_menu.h"
#include "link/msg_sender.h"
#include "media/figure_drawing.h"
#include "media/mem_pictures.h"
#include "media/role_appearance.h"
#include "media/text_renderer.h"
#include "platform/clock.h"
#include "scene/scene_ctrl.h"
#include "services/scene_services.h"
#include "services/sea_services.h"
#include "services/ticker.h"
#include "ui/display_target.h"

namespace {

// One row per ship class, indexed directly by the class number; the all-zero row 0 is a filler so
// that no index needs a minus one. The interval is in milliseconds, and the light offsets are
// subtracted from the ship's point in DrawLight. Classes 7 and 8 borrow the figures of classes 2
// and 1.
struct ShipClassRow {
  int32_t figure;
  uint16_t interval;
  uint16_t lightOffsetX;
  uint16_t lightOffsetY;
  uint16_t lightWidth;
  uint16_t lightHeight;
};

// Index = class 1..8.
constexpr std::array<ShipClassRow, 9> kShipClasses{{
    {0, 0, 0, 0, 0, 0},
    {20601, 400, 110, 55, 214, 114},
    {20602, 400, 110, 55, 214, 114},
    {20603, 500, 110, 120, 220, 224},
    {20604, 500, 110, 120, 220, 224},
    {20605, 600, 135, 130, 270, 224},
    {20606, 600, 135, 130, 270, 224},
    {20602, 400, 110, 55, 214, 114},
    {20601, 500, 110, 55, 214, 114},
}};

// Bow offsets by direction 0..7 for the small (1-2, 7-8), middle (3-4) and large (5-6) ships.
constexpr std::array<std::array<std::array<int32_t, 2>, 8>, 3> kBowOffsets{{
    {{{0, -34}, {-30, -25}, {-40, 0}, {-30, 25}, {0, 34}, {32, 20}, {40, 0}, {32, -20}}},
    {{{0, -50}, {-50, -43}, {-50, 0}, {-50, 43}, {0, 50}, {47, 30}, {50, 0}, {47, -30}}},
    {{{0, -66}, {-50, -48}, {-75, 0}, {-50, 48}, {0, 50}, {64, 35}, {75, 0}, {64, -35}}},
}};

constexpr uint32_t kLightMs = 150;
constexpr uint16_t kShipCommandSteer = 16;

// Picks the row of kBowOffsets and the light pair. Classes without a branch of their own fall into
// group 0, so the result can index the three-row table for any input.
size_t SizeGroup(uint8_t shipClass) {
  if (shipClass == 3 || shipClass == 4) return 1;
  if (shipClass == 5 || shipClass == 6) return 2;
  return 0;
}

// A ship carries the person id of its owner, so comparing it with this id tells whether the player
// owns the ship. That differs from the manager's ownShip, which is the ship the player is aboard
// and may belong to someone else.
int32_t BoatOwnPersonId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

uint16_t BoatSceneId() {
  return qo_SceneCtrl != nullptr ? qo_SceneCtrl->SceneId : 0;
}

}  // namespace

int32_t ShipClassFigure(uint8_t shipClass) {
  return shipClass >= 1 && shipClass <= 8 ? kShipClasses[shipClass].figure : 0;
}

uint16_t ShipClassInterval(uint8_t shipClass) {
  return shipClass >= 1 && shipClass <= 8 ? kShipClasses[shipClass].interval : 0;
}

TDox_Boat::TDox_Boat(uint8_t newClass) {
  // The check comes before the table is read, so a bad class neither indexes past row 8 nor leaves
  // a half-filled ship.
  if (newClass < 1 || newClass > 8) throw ERangeError("Ship class out of range");
  const ShipClassRow& row = kShipClasses[newClass];
  shipClass = newClass;
  figureId = row.figure;
  frameInterval = row.interval;
  lightOffsetX = row.lightOffsetX;
  lightOffsetY = row.lightOffsetY;
  lightWidth = row.lightWidth;
  lightHeight = row.lightHeight;
}

TDox_Boat::~TDox_Boat() {
  // ownShip is a plain pointer into the manager's slots. Clearing it here covers each way a ship
  // can be freed, so the callers need not do it themselves.
  if (Dox_BoatManager != nullptr && Dox_BoatManager->ownShip == this) Dox_BoatManager->ownShip = nullptr;
}

void TDox_Boat::SetAction(uint8_t newState) {
  // Repeating the current state must not reset the frame, or repeated steering clicks would keep
  // the sailing animation at its first picture.
  if (state == newState) return;
  state = newState;
  frame = 0;
}

void TDox_Boat::BowPoint(int32_t& bowX, int32_t& bowY) const {
  // The mask keeps the direction within 0..7. For example, a class 3 ship at (1000, 800) with
  // direction 2 uses (-50, 0), which puts the bow at (950, 800).
  const auto& offset = kBowOffsets[SizeGroup(shipClass)][direction & 7u];
  bowX = x + offset[0];
  bowY = y + offset[1];
}

// Contact and gate checks run first, so they also happen for a ship that is anchored or sunk.
// Movement follows while sailing, then the two animations on their own timers.
void TDox_Boat::Step() {
  const uint32_t now = GetTickCount();
  // Without a role the own id is 0, which is also the default id of a ship; the test for 0 keeps
  // such a ship from counting as the player's.
  const bool own = id != 0 && id == BoatOwnPersonId();
  if (own && contactReported == 0) {
    if (Tqo_Man* person = OwnPersonOrNull()) CheckContact(person->GetX(), person->GetY());
  }
  if (own && BoatSceneId() == 9857 && zoneSide < 2) OpenWaterGates();
  // A wreck neither moves nor animates, so it stays on the frame it was given when it sank.
  if (state == kSunk) return;
  if (state == kSailing) {
    // Arrival needs both exact coordinates to match the target. The early return skips the
    // animations for this one call.
    if (exactX == targetX && exactY == targetY) {
      state = kAnchored;
      return;
    }
    // The drawn position follows the exact one when the step function reports a move; the person
    // of the ship's owner is then carried along to the same point.
    if (SailingStep(exactX, exactY, speedX, speedY, stepTime, now)) {
      x = exactX;
      y = exactY;
    }
    if (own) {
      if (Tqo_Man* person = OwnPersonOrNull()) {
        person->SetX(x);
        person->SetY(y);
      }
    }
    if (KeepOnSeaMap(x, y)) state = kAnchored;
    int32_t bowX = 0;
    int32_t bowY = 0;
    BowPoint(bowX, bowY);
    // Running the bow ashore stops the ship by zeroing its speed but leaves the state at sailing,
    // so the sailing figure stays until a new movement record or state arrives.
    if (BowOnShore(bowX, bowY, x, y)) {
      speedX = 0;
      speedY = 0;
    }
    TDox_BoatManager* manager = Dox_BoatManager;
    // Rain belongs to an area around the ship the player is aboard, so other ships leaving that
    // area must not end it.
    if (manager != nullptr && manager->ownShip == this && manager->raining != 0 &&
        !manager->rainArea.Contains(x, y))
      manager->FreeRain();
  }
  // The unsigned difference stays right when the tick counter wraps around. An interval of 0 turns
  // the figure animation off.
  if (frameInterval != 0 && now - frameTime > frameInterval) {
    frame = static_cast<uint8_t>(frame + 1);
    if (frame >= frameCount) frame = 0;
    frameTime = now;
  }
  if (now - lightTime > kLightMs) {
    lightFrame = static_cast<uint8_t>(lightFrame + 1);
    // The limit is inclusive: with the default of 1 the light alternates between frames 0 and 1.
    if (lightFrame > lightFrameLimit) lightFrame = 0;
    lightTime = now;
  }
}

// Turns the ship at once for a quick response and tells the server when the course really changes.
// The target itself is not stored here; it comes with the server's movement record in MoveBoat.
void TDox_Boat::SteerTo(int32_t toX, int32_t toY) {
  if (zoneFlag != 0) return;
  previousTargetX = targetX;
  previousTargetY = targetY;
  SetAction(kSailing);
  direction = DirectionOfStep(x, y, toX, toY);
  TDox_BoatManager* manager = Dox_BoatManager;
  if (manager == nullptr || manager->ownShip != this) return;
  if (toX == previousTargetX && toY == previousTargetY) return;
  const uint16_t angle = AngleOfStep(direction, x, y, toX, toY);
  // The turn is measured against the last heading sent or received, which small turns leave
  // unchanged, so several small ones add up until they are sent. With heading 45, an angle of 47
  // gives -2 and is dropped, while 48 gives -3 and is sent.
  const int32_t turn = static_cast<int32_t>(heading) - angle;
  if (turn >= -2 && turn <= 2) return;
  heading = angle;
  // Seven bytes go out: heading, target x and target y as little-endian words, then the direction
  // byte.
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendShipCmd(kShipCommandSteer, Int16ToLeBytes(heading) +
                                                     Int16ToLeBytes(static_cast<uint16_t>(toX)) +
                                                     Int16ToLeBytes(static_cast<uint16_t>(toY)) +
                                                     std::string(1, static_cast<char>(direction)));
  if (ShipControl().Exists()) ShipControl().MarkSteering();
}

int32_t TDox_Boat::ZoneOfPoint(int32_t px, int32_t py) {
  // The two harbour mouths, filled by the winding rule as every sea-zone region.
  static const TPolygonRegion kFirst{{5250, 5340}, {5460, 5460}, {5460, 5710}, {5160, 5550}};
  static const TPolygonRegion kSecond{{4720, 5730}, {4940, 5850}, {4940, 6110}, {4630, 5940}};
  if (kFirst.Contains(px, py)) return 1;
  if (kSecond.Contains(px, py)) return 2;
  return 0;
}

// Reports at most one contact per ship object, because contactReported is set once and not reset
// here. The sources are tried in order: sea-zone contact for side 2, other player ships, then NPC
// ships.
void TDox_Boat::CheckContact(int32_t px, int32_t py) {
  if (shipClass != 8 || contactReported != 0) return;
  TDox_BoatManager* manager = Dox_BoatManager;
  if (manager == nullptr) return;
  bool found = false;
  int32_t reportX = px;
  int32_t reportY = py;
  if (zoneSide == 2 && SeaServices != nullptr && SeaServices->SeaZoneContactAt(px, py)) found = true;
  // The box is not centred vertically: it reaches 60 to either side, 40 up and 50 down from the
  // given point.
  const TRect box{px - 60, py - 40, px + 60, py + 50};
  if (!found) {
    const bool contest = BoatSceneId() == 9857 && qo_CommandForm != nullptr && qo_CommandForm->seaZoneBattle;
    for (int32_t i = 0; i < manager->boatMark && !found; ++i) {
      const TDox_Boat* other = manager->GetBoat(i);
      if (other == nullptr || other == this || !box.Contains(other->x, other->y)) continue;
      // During the sea-zone battle ships of the same side are no contact; elsewhere any other ship
      // in the box counts.
      if (contest && other->zoneSide == zoneSide) continue;
      found = true;
      // A contact with a player ship is reported at this ship's own position, not at the other
      // ship's.
      reportX = x;
      reportY = y;
    }
  }
  if (!found && SeaServices != nullptr)
    found = SeaServices->NpcShipInBox(box.Left, box.Top, box.Right, box.Bottom, reportX, reportY);
  if (!found) return;
  contactReported = 1;
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendServiceCmd69(static_cast<uint16_t>(reportX), static_cast<uint16_t>(reportY));
}

// Sets the gate pictures from where the ships are now, so it can run on each step. A gate is open
// while at least one player ship of any side lies in its harbour mouth.
void TDox_Boat::OpenWaterGates() {
  TDox_BoatManager* manager = Dox_BoatManager;
  if (manager == nullptr) return;
  bool first = false;
  bool second = false;
  for (int32_t i = 0; i < manager->boatMark && !(first && second); ++i) {
    const TDox_Boat* boat = manager->GetBoat(i);
    if (boat == nullptr) continue;
    const int32_t zone = ZoneOfPoint(boat->x, boat->y);
    first = first || zone == 1;
    second = second || zone == 2;
  }
  if (qo_CommandForm == nullptr || !qo_CommandForm->seaZoneLoaded) return;
  for (int32_t n = 1; n <= SeaZoneFacilities.Count(); ++n) {
    Tmav_SeaZoneEqu* facility = SeaZoneFacilities.Find(n);
    if (facility == nullptr) continue;
    bool open = false;
    // The gates are recognised by their x coordinate: 5344 belongs to mouth 1 and 4816 to mouth 2.
    // Other facilities are left alone.
    if (facility->x == 5344) {
      open = first;
    } else if (facility->x == 4816) {
      open = second;
    } else {
      continue;
    }
    int32_t& picture = facility->picture;
    // Closed and open pictures are neighbours, 41195/41196 and 41197/41198. Testing the current
    // picture first makes a repeated call harmless: an open 41196 is not raised again.
    if (open && (picture == 41195 || picture == 41197)) ++picture;
    if (!open && (picture == 41196 || picture == 41198)) --picture;
  }
}

void TDox_Boat::Click(TShiftState /*shift*/, int32_t /*clickX*/, int32_t /*clickY*/) {
  if (shipClass == 8) return;
  if (BoatSceneId() == 9857 && qo_CommandForm != nullptr && qo_CommandForm->seaZoneBattle) return;
  TDox_BoatManager* manager = Dox_BoatManager;
  if (manager == nullptr || manager->atSea == 0 || manager->ownShip != this) return;
  // The owner may always pass this test; a crew member aboard someone else's ship is held back
  // while on a duty station.
  if (id != BoatOwnPersonId() && ShipControl().OwnOnDutyStation()) {
    PostTicker(GB("你不是待命人员，无法到甲板上"), 0);
    return;
  }
  // Class 7 may go on deck here although GoOnDeck refuses it.
  manager->EnterDeck(shipClass);
}

void TDox_Boat::Draw(int32_t viewX, int32_t viewY) {
  // Figure action 1 is sailing and 2 is lying still, which a wreck shares; any other state falls
  // back to 0.
  const int32_t action = state == kSailing ? 1 : (state == kAnchored || state == kSunk ? 2 : 0);
  if (zoneFlag != 0 || qo_SceneCtrl == nullptr || qo_SceneCtrl->SceneMode != smTileMap) return;
  if (mainrole != nullptr && FrameCanvas != nullptr && FrameCanvas->pixels != nullptr) {
    // Class 8, and class 7 unless sunk, show half-transparent.
    const bool half = shipClass == 8 || (shipClass == 7 && state != kSunk);
    DrawFigure(*mainrole, x - viewX, y - viewY, this, figureId, action, direction, frame, *FrameCanvas, 0,
               half, true, true, 0, 0);
  }
  // Without scene services the period is taken as 3, which is outside the lit periods, so no light
  // is drawn.
  const int32_t period = SceneServices != nullptr ? SceneServices->DayPeriod() : 3;
  if ((period == 0 || period == 1 || period == 11) && state != kSunk) DrawLight(viewX, viewY);
}

void TDox_Boat::DrawLight(int32_t viewX, int32_t viewY) {
  TDox_BoatManager* manager = Dox_BoatManager;
  if (manager == nullptr) return;
  // The light pictures of the size groups: AFire (1, 2) for the large, BFire (3, 4) for the middle and
  // CFire (5, 6) for the small ships.
  const size_t group = SizeGroup(shipClass);
  // The lights are stored from index 1. A class 3 ship is in group 1, so it starts at 3 and shows
  // BFire1, then BFire2 from index 4.
  const size_t first = group == 2 ? 1 : (group == 1 ? 3 : 5);
  const auto& light = manager->lights[first + (lightFrame == 0 ? 0 : 1)];
  if (light) MergeLight(*light, x - viewX - lightOffsetX, y - viewY - lightOffsetY);
}

void TDox_Boat::DrawNameLabel(int32_t viewX, int32_t viewY) {
  TDirectDrawSurface* back = BackSurface();
  if (back == nullptr || qo_Chinese == nullptr) return;
  // The length counts bytes of GB text. Moving left by 4 pixels per byte centres the label: a name
  // of 8 bytes starts 32 pixels left of the ship's point.
  const int32_t length = static_cast<int32_t>(name.size());
  const int32_t colour = zoneSide > 1 ? 0xFC00 : 0xFFFF;
  qo_Chinese->DrawText(x - viewX - 4 * length, y - viewY - 20, 0, colour, 0, 200, 15, name, *back, true);
}

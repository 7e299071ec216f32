// The ship manager's cannon balls and effects: firing, the ball and effect slots, the hit animations,
// the frame's steps and sweeps, the drawing, and the landing reports of every ball.
#include "features/sea/sea_balls.h"

#include <array>
#include <vector>

#include "actors/own/own_role.h"
#include "common/message_fields.h"
#include "common/random_numbers.h"
#include "features/sea/ammu_fire.h"
#include "features/sea/ammu_manager.h"
#include "features/sea/ammunition.h"
#include "features/sea/boat_manager.h"
#include "features/sea/sea_geometry.h"
#include "link/msg_sender.h"
#include "media/mem_pictures.h"
#include "media/sound_player.h"
#include "services/sea_services.h"

namespace {

// Puts cannon balls and effects into the manager's slot tables and runs them until they end. A
// shot goes from FireCannonBall, which finds the shooter and shifts the muzzle by the tables
// below, to AddCannonBall and AddSeaEffect, which take the lowest free slots. The counts and the
// marks (one past the highest used slot) are shared state: every loop here stops at a mark, so
// code that fills a slot must raise it. Drawing also animates the effects, while finished ones are
// freed by a separate sweep. Landed balls are reported to the server by ReportBallLanding.
struct TMuzzleShift {
  int8_t dx;
  int8_t dy;
};
using TMuzzleRow = std::array<TMuzzleShift, 8>;

// Classes 3-4 by the ship's direction 0..7 (0 and 4 share a row), columns the shot's direction.
constexpr std::array<TMuzzleRow, 8> kMiddleGuns{{
    {{{0, -10}, {-20, -10}, {-20, -10}, {-20, -10}, {0, -10}, {20, -10}, {20, -10}, {20, -10}}},
    {{{-10, -25}, {-25, 10}, {-25, 10}, {-25, 10}, {-25, 10}, {-10, -25}, {-10, -25}, {-10, -25}}},
    {{{-25, -15}, {-25, -15}, {-25, 0}, {-25, 15}, {-25, 15}, {-25, 15}, {-25, 0}, {-25, -15}}},
    {{{-15, -10}, {-15, -10}, {-15, -10}, {-15, -10}, {10, 15}, {10, 15}, {10, 15}, {10, 15}}},
    {{{0, -10}, {-20, -10}, {-20, -10}, {-20, -10}, {0, -10}, {20, -10}, {20, -10}, {20, -10}}},
    {{{15, -10}, {-10, 15}, {-10, 15}, {-10, 15}, {-10, 15}, {15, -10}, {15, -10}, {15, -10}}},
    {{{10, -10}, {10, -10}, {10, 0}, {10, 15}, {10, 15}, {10, 15}, {10, 0}, {10, -10}}},
    {{{0, -20}, {0, -20}, {0, -20}, {0, -20}, {25, 0}, {25, 0}, {25, 0}, {25, 0}}},
}};
// Classes 5-6 by the ship's direction mod 4.
constexpr std::array<TMuzzleRow, 4> kLargeGuns{{
    {{{0, -10}, {-30, -10}, {-30, -10}, {-30, -10}, {0, -10}, {30, -10}, {30, -10}, {30, -10}}},
    {{{0, -10}, {-20, 15}, {-20, 15}, {-20, 15}, {0, -10}, {20, -15}, {20, -15}, {20, -15}}},
    {{{0, -20}, {0, -20}, {0, 0}, {0, 20}, {0, 20}, {0, 20}, {0, 0}, {0, -20}}},
    {{{0, -10}, {-40, -10}, {-40, -10}, {-40, -10}, {0, -10}, {20, 15}, {20, 15}, {20, 15}}},
}};

constexpr uint8_t kMuzzleFlash = 1;
constexpr uint8_t kSmallSplash = 6;

// The point of the ship with an id (player ship, else NPC ship); false when neither table holds it.
bool ShipPoint(const TDox_BoatManager& manager, int32_t shipId, int32_t& slot, bool& npc, int32_t& x,
               int32_t& y) {
  // The kind of id picks the table, so `slot` is a boat index for a player ship and an NPC index
  // for an NPC ship. The outputs may be partly written when the result is false, so callers use
  // them only on true.
  npc = IsNpcShipId(shipId);
  if (!npc) {
    slot = manager.FindBoatIndex(shipId);
    const TDox_Boat* boat = manager.GetBoat(slot);
    if (boat == nullptr) return false;
    x = boat->x;
    y = boat->y;
    return true;
  }
  // The NPC lookup also hands back direction and engagement, which are not needed for a point and
  // are dropped.
  uint8_t direction = 0;
  int32_t engaged = 0;
  if (SeaServices == nullptr || !SeaServices->NpcShipPoint(shipId, x, y, direction, engaged)) return false;
  slot = SeaServices->FindNpcShip(shipId);
  return true;
}

// The anchored effect moves with its ship, found by its id (the slot it was added in may since hold
// another ship); a ship that left stops being followed, the effect runs on where it is.
void FollowShip(const TDox_BoatManager& manager, TDox_AmmuFire& effect) {
  // A negative slot marks an effect without an anchor.
  if (effect.anchorSlot < 0) return;
  int32_t slot = -1;
  bool npc = false;
  int32_t x = 0;
  int32_t y = 0;
  if (!ShipPoint(manager, effect.anchorId, slot, npc, x, y)) {
    // Clearing the slot makes the loss final: later frames return at the first test and don't
    // search for the id again.
    effect.anchorSlot = -1;
    return;
  }
  effect.anchorSlot = slot;
  effect.FollowAnchor(x, y);
}

// Eight small splashes around the place where wood flew: twice each of four corners, each with its own
// random spread.
void AddWoodSplashes(TDox_BoatManager& manager, int32_t x, int32_t y) {
  // One r serves both coordinates, so a splash lies on a diagonal from its corner. With x = y =
  // 1000 and r = 30 the first one lands at (1030, 1070). The corners centre on (x + 130, y + 170),
  // which roughly undoes the shift ShowImpact gives kinds 7 and 8, so the splashes surround the
  // ship and not the picture's corner.
  for (int32_t pass = 0; pass < 2; ++pass) {
    int32_t r = static_cast<int32_t>(Random(100));
    AddSeaEffect(manager, 0, kSmallSplash, x - r + 60, y - r + 100, 0);
    r = static_cast<int32_t>(Random(100));
    AddSeaEffect(manager, 0, kSmallSplash, x + r + 200, y + r + 240, 0);
    r = static_cast<int32_t>(Random(100));
    AddSeaEffect(manager, 0, kSmallSplash, x + r + 200, y - r + 100, 0);
    r = static_cast<int32_t>(Random(100));
    AddSeaEffect(manager, 0, kSmallSplash, x - r + 60, y + r + 240, 0);
  }
}

}  // namespace

void GunOffset(uint8_t shipClass, uint8_t shipDirection, uint8_t shotDirection, int32_t& x, int32_t& y) {
  // Both directions index rows of eight, so a larger value leaves the point as it came.
  if (shipDirection > 7 || shotDirection > 7) return;
  const TMuzzleRow* row = nullptr;
  if (shipClass == 3 || shipClass == 4) row = &kMiddleGuns[shipDirection];
  // Opposite directions share a row here. Class 5 heading 6 with shot direction 3 uses row 2,
  // column 3, which is (0, 20): the muzzle moves 20 down.
  if (shipClass == 5 || shipClass == 6) row = &kLargeGuns[shipDirection % 4];
  if (row == nullptr) return;
  x += (*row)[shotDirection].dx;
  y += (*row)[shotDirection].dy;
}

void FireCannonBall(TDox_BoatManager& manager, int32_t shooterId, int32_t targetX, int32_t targetY,
                    uint16_t ballId, uint8_t ammunitionKind, uint8_t angle, uint8_t report,
                    uint8_t flightType) {
  int32_t muzzleX = 0;
  int32_t muzzleY = 0;
  uint8_t shipClass = 0;
  uint8_t shipDirection = 0;
  const bool npc = IsNpcShipId(shooterId);
  if (npc) {
    int32_t engaged = 0;
    if (SeaServices == nullptr ||
        !SeaServices->NpcShipPoint(shooterId, muzzleX, muzzleY, shipDirection, engaged))
      return;
    // An NPC ship's class is the last decimal digit of its id: 100000023 is class 3.
    shipClass = static_cast<uint8_t>(shooterId % 10);
    // This only ever raises the flag; a report asked for by the caller stays on for other NPC
    // shots.
    if (engaged != 0 && qo_Role != nullptr && static_cast<uint32_t>(engaged) == qo_Role->OwnId) report = 1;
  } else {
    const TDox_Boat* boat = manager.GetBoat(manager.FindBoatIndex(shooterId));
    if (boat == nullptr) return;
    muzzleX = boat->x;
    muzzleY = boat->y;
    shipClass = boat->shipClass;
    shipDirection = boat->direction;
  }
  // The shot's direction is taken from the ship's own point, before the muzzle shift, because the
  // shift itself depends on it.
  const uint8_t shot = DirectionOfStep(muzzleX, muzzleY, targetX, targetY);
  // Other classes fire from the ship's point itself.
  if (shipClass >= 3 && shipClass <= 6) GunOffset(shipClass, shipDirection, shot, muzzleX, muzzleY);
  AddCannonBall(manager, ballId, ammunitionKind, angle, muzzleX, muzzleY, targetX, targetY, report,
                npc ? 1 : 0, flightType);
  // The flash has anchor id 0, so it stays where the shot was fired while the ship sails on.
  AddSeaEffect(manager, ballId, kMuzzleFlash, muzzleX - 32, muzzleY - 40, 0);
}

int32_t AddCannonBall(TDox_BoatManager& manager, uint16_t ballId, uint8_t ammunitionKind, uint8_t angle,
                      int32_t x, int32_t y, int32_t targetX, int32_t targetY, uint8_t report,
                      uint8_t firedByNpc, uint8_t flightType) {
  // The slot is found before the ball is built, so a full table costs nothing and changes no
  // count.
  const int32_t slot = TDox_BoatManager::LowestFreeSlot(manager.balls);
  if (slot < 0) return -1;
  auto ball = std::make_shared<TDox_Ammunition>(ammunitionKind, flightType, targetX, targetY, x, y, angle,
                                                Dox_AmmuManager != nullptr);
  ball->id = ballId;
  ball->mode = kBallBallistic;
  ball->report = report;
  ball->firedByNpc = firedByNpc;
  manager.balls[static_cast<size_t>(slot)] = std::move(ball);
  ++manager.ballCount;
  // Adding can only raise the mark; lowering it is left to the removal and step functions.
  if (slot >= manager.ballMark) manager.ballMark = slot + 1;
  return slot;
}

void RemoveCannonBalls(TDox_BoatManager& manager, int32_t ballId) {
  bool any = false;
  // The loop doesn't stop at the first match, since several balls may carry the same id. `any`
  // records whether some ball survives.
  for (int32_t i = 0; i < manager.ballMark; ++i) {
    auto& ball = manager.balls[static_cast<size_t>(i)];
    if (ball && ball->id == ballId) {
      ball.reset();
      --manager.ballCount;
    }
    any = any || ball != nullptr;
  }
  if (any) manager.ballMark = TDox_BoatManager::HighWaterMark(manager.balls);
}

int32_t AddSeaEffect(TDox_BoatManager& manager, int32_t id, uint8_t effectKind, int32_t x, int32_t y,
                     int32_t anchorShipId) {
  const int32_t slot = TDox_BoatManager::LowestFreeSlot(manager.effects);
  // An unknown effect kind is refused like a full table, before anything is built or counted.
  if (slot < 0 || !TDox_AmmuFire::KindExists(effectKind)) return -1;
  // The manager keeps ownership of both archives; the effect is handed plain pointers.
  auto effect =
      std::make_shared<TDox_AmmuFire>(effectKind, manager.shipArchive.get(), manager.secondShipArchive.get());
  effect->id = id;
  effect->x = x;
  effect->y = y;
  int32_t anchorSlot = -1;
  bool npc = false;
  int32_t anchorX = 0;
  int32_t anchorY = 0;
  // When the anchor ship can't be found the effect is still added, just without an anchor.
  if (anchorShipId != 0 && ShipPoint(manager, anchorShipId, anchorSlot, npc, anchorX, anchorY))
    effect->SetAnchor(anchorSlot, anchorShipId, npc, anchorX, anchorY);
  manager.effects[static_cast<size_t>(slot)] = std::move(effect);
  ++manager.effectCount;
  if (slot >= manager.effectMark) manager.effectMark = slot + 1;
  // Without this flag FreeFinishedEffects returns at once and the slot would not be swept.
  manager.effectsLive = 1;
  return slot;
}

void ShowImpact(TDox_BoatManager& manager, uint16_t ballId, uint8_t shipClass, int32_t x, int32_t y,
                int32_t hitShipId, uint8_t hitKind) {
  // Classes pair up into small, middle and large; any other class gives 0 and shows and plays
  // nothing.
  const int32_t group = (shipClass == 1 || shipClass == 2)   ? 1
                        : (shipClass == 3 || shipClass == 4) ? 2
                        : (shipClass == 5 || shipClass == 6) ? 3
                                                             : 0;
  if (group == 0) return;
  if (hitKind == 0) {
    if (group == 3) {
      AddSeaEffect(manager, ballId, 9, x - 55, y - 140, hitShipId);
    } else {
      AddSeaEffect(manager, ballId, group == 1 ? 2 : 3, x - 105, y - 185, hitShipId);
    }
  } else if (hitKind == 1) {
    AddSeaEffect(manager, ballId, 10, x - 45, y - 65, hitShipId);
  }
  // The wood of middle and large ships flies for every hit kind, even one that has no hit
  // animation above. A class 4 ship with hit kind 0 thus gets effect 3 at (x - 105, y - 185) and
  // effect 7 at (x - 135, y - 170).
  if (group == 2) AddSeaEffect(manager, ballId, 7, x - 135, y - 170, hitShipId);
  if (group == 3) AddSeaEffect(manager, ballId, 8, x - 155, y - 170, hitShipId);
  // Distance from the view silences only the sound; the effects have been added by now.
  if (!manager.IsNearView(x, y)) return;
  if (hitKind == 0) PlaySoundEffect("Ammu01", true);
  if (hitKind == 1) PlaySoundEffect("Ammu08", true);
}

void TrimEffects(TDox_BoatManager& manager) {
  manager.effectMark = TDox_BoatManager::HighWaterMark(manager.effects);
}

void DrawSeaEffects(TDox_BoatManager& manager, Tqo_PlainPic& canvas, int32_t viewX, int32_t viewY) {
  struct TWoodPlace {
    int32_t x;
    int32_t y;
  };
  // Splashes wait here until the loop ends, because adding them inside it could raise the mark and
  // have new effects animated in the same pass.
  std::vector<TWoodPlace> woodPlaces;
  bool any = false;
  for (int32_t i = 0; i < manager.effectMark; ++i) {
    TDox_AmmuFire* effect = manager.effects[static_cast<size_t>(i)].get();
    if (effect == nullptr) continue;
    any = true;
    const bool finished = effect->Animate();
    // The place is taken before the effect follows its ship for this frame.
    if (finished && (effect->kind == 7 || effect->kind == 8)) woodPlaces.push_back({effect->x, effect->y});
    // Following comes before drawing, so the picture appears at the ship's current point.
    if (effect->kind <= 10) FollowShip(manager, *effect);
    effect->DrawOnCanvas(canvas, viewX, viewY);
  }
  for (const TWoodPlace& place : woodPlaces) AddWoodSplashes(manager, place.x, place.y);
  if (!woodPlaces.empty()) TrimEffects(manager);
  // Splashes come only from an effect found in the loop, so the flag is not cleared in a frame
  // that has just added some.
  if (!any) manager.effectsLive = 0;
}

void StepCannonBalls(TDox_BoatManager& manager) {
  // Handed to StepBallSlots for balls that end by slot; it keeps the count in line with the table.
  const auto freeSlot = [&manager](int32_t slot) {
    manager.balls[static_cast<size_t>(slot)].reset();
    --manager.ballCount;
  };
  for (const int32_t id : StepBallSlots(manager.balls, TDox_BoatManager::kBallSlots, freeSlot))
    RemoveCannonBalls(manager, id);
  // One recount covers both ways of removal.
  manager.ballMark = TDox_BoatManager::HighWaterMark(manager.balls);
}

void FreeFinishedEffects(TDox_BoatManager& manager) {
  if (manager.effectsLive == 0) return;
  for (int32_t i = 0; i < manager.effectMark; ++i) {
    auto& effect = manager.effects[static_cast<size_t>(i)];
    // Only the slot and count change here. The mark stays, as the loops skip empty slots, and the
    // live flag waits for the next draw to find nothing.
    if (effect && effect->done != 0) {
      effect.reset();
      --manager.effectCount;
    }
  }
}

void DrawCannonBallsOf(const TDox_BoatManager& manager, int32_t viewX, int32_t viewY) {
  for (int32_t i = 0; i < manager.ballMark; ++i)
    if (const auto& ball = manager.balls[static_cast<size_t>(i)]) ball->Draw(viewX, viewY);
}

void ReportBallLanding(const TDox_Ammunition& ball) {
  // A ball reports either for ships (`report` set) or for persons (`personReport` 1 to 3); the
  // rest land silently.
  if (ball.report == 0 && (ball.personReport < 1 || ball.personReport > 3)) return;
  // A landing point that the 16-bit fields cannot carry sends nothing.
  std::string body = LandingReportBody(ball, LandingReportKey());
  if (body.empty() || qo_MsgSender == nullptr) return;
  if (ball.report != 0) {
    // Inside a safe area the report still goes out, but without ids of ships hit.
    if (Dox_BoatManager != nullptr && !IsInSafeArea(ball.x, ball.y)) {
      std::string ids;
      // A ball fired by an NPC ship looks only for player ships, while a player's ball uses the
      // general search.
      if (ball.firedByNpc != 0) {
        Dox_BoatManager->PlayerShipsNearPoint(ball.x, ball.y, ids);
      } else {
        Dox_BoatManager->ShipsNearPoint(ball.x, ball.y, ids);
      }
      body += ids;
    }
    // The shooter's kind also picks the sub-command. Returning here means a ball with both flags
    // set sends only the ship report.
    qo_MsgSender->SendShipCmd(ball.firedByNpc != 0 ? 64 : 32, body);
    return;
  }
  // Without a manager a zero id fills the field, so the body keeps its trailing person id.
  body += Dox_AmmuManager != nullptr ? Dox_AmmuManager->FindHitPerson(ball.x, ball.y) : Int32ToLeBytes(0);
  qo_MsgSender->SendGameCmd(161, body);
}

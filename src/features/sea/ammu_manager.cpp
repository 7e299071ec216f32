// TDox_AmmuManager: thrown balls, sea-zone balls and bursts, their slots, frame, drawing and the throw
// and burst notices.
#include "features/sea/ammu_manager.h"

#include <cmath>
#include <string>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "common/errors.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "common/random_numbers.h"
#include "features/sea/ammu_fire.h"
#include "features/sea/ammunition.h"
#include "features/sea/boat_manager.h"
#include "features/sea/sea_geometry.h"
#include "media/sound_player.h"

// Does not own the manager: it mirrors AmmuManagerOwner, is set by EnsureAmmuManager and is null
// again after FreeAmmuManager.
TDox_AmmuManager* Dox_AmmuManager = nullptr;

namespace {

std::unique_ptr<TDox_AmmuManager> AmmuManagerOwner;

// Half the side of the square FindHitPerson searches around a point, so the square is 200 wide.
constexpr int32_t kHitSquare = 100;
// Burst coordinates arrive as unsigned words raised by this amount, which lets them go below zero:
// 30450 means 450 and 29900 means -100.
constexpr int32_t kBurstOffset = 30000;
// Limits the persons inside the view that FindHitPerson tests; slots that are empty or out of view
// do not count towards it.
constexpr size_t kMostHitCandidates = 255;

// The throw notices: the item a throw uses up, the ball kind and the own-throw value.
constexpr uint8_t kThrownItemUses = 200;

struct TThrowKind {
  uint16_t item;
  uint8_t ballKind;
  uint8_t ownThrow;
};

// Leaves out untouched and returns false for an unknown kind, so the caller must check the result
// before using the fields.
bool ThrowKindOf(uint8_t kind, TThrowKind& out) {
  switch (kind) {
    case 1:
      out = {58107, 11, 1};
      return true;
    case 2:
      out = {58109, 12, 2};
      return true;
    case 3:
      out = {58465, 21, 2};
      return true;
    default:
      return false;
  }
}

// Without a map control the view is taken to start at 0.
int32_t ViewOriginX() {
  return qo_MapCtrl != nullptr ? qo_MapCtrl->ViewX : 0;
}

int32_t ViewOriginY() {
  return qo_MapCtrl != nullptr ? qo_MapCtrl->ViewY : 0;
}

// The high mark after a removal: the last occupied slot + 1, unchanged when none is occupied.
template <typename Slots>
int32_t MarkAfterRemoval(const Slots& slots, int32_t mark) {
  // With slots 0, 1 and 4 taken and a mark of 5, freeing slot 4 gives 2. A mark left too high does
  // no harm, since the loops below it skip empty slots.
  for (int32_t i = mark; i-- > 0;)
    if (slots[static_cast<size_t>(i)]) return i + 1;
  return mark;
}

}  // namespace

TDox_AmmuManager::TDox_AmmuManager() {
  RangeTable = LoadThrowRangeTable();
  NegatedSines();
  hitPersonIds_.fill(0);
}

TDox_AmmuManager::~TDox_AmmuManager() = default;

TDox_AmmuManager& EnsureAmmuManager() {
  if (Dox_AmmuManager == nullptr) {
    AmmuManagerOwner = std::make_unique<TDox_AmmuManager>();
    Dox_AmmuManager = AmmuManagerOwner.get();
  }
  return *Dox_AmmuManager;
}

void FreeAmmuManager() {
  // The global is cleared before the manager is destroyed, so code that runs during the
  // destruction finds null and not a half-destroyed object.
  Dox_AmmuManager = nullptr;
  AmmuManagerOwner.reset();
}

int32_t TDox_AmmuManager::FreeBallSlot() const {
  return TDox_BoatManager::LowestFreeSlot(balls);
}

int32_t TDox_AmmuManager::FreeHitSlot() const {
  return TDox_BoatManager::LowestFreeSlot(hits);
}

// Takes y before x for both points, while the TDox_Ammunition constructor takes x before y;
// swapping them compiles without complaint. Returns the slot, or -1 when all are taken.
int32_t TDox_AmmuManager::AddThrownBall(int32_t ballId, uint8_t ballKind, uint8_t ownThrow,
                                        uint8_t flightType, uint8_t report, uint8_t firedByNpc,
                                        int32_t targetY, int32_t targetX, int32_t startY, int32_t startX,
                                        int32_t rangeStep) {
  const int32_t slot = FreeBallSlot();
  if (slot < 0) return -1;
  auto ball = std::make_unique<TDox_Ammunition>(ballKind, flightType, targetX, targetY, startX, startY,
                                                rangeStep, true);
  ball->id = ballId;
  ball->mode = kBallBallistic;
  ball->report = report;
  ball->firedByNpc = firedByNpc;
  ball->personReport = ownThrow;
  balls[static_cast<size_t>(slot)] = std::move(ball);
  ++liveBalls;
  // ballMark stays one above the highest taken slot used so far, so loops up to it reach every
  // ball.
  if (slot >= ballMark) ballMark = slot + 1;
  return slot;
}

void TDox_AmmuManager::AddBall(int32_t ballId, uint8_t ballKind, uint8_t flightType, uint8_t report,
                               uint8_t firedByNpc, int32_t targetY, int32_t targetX, int32_t startY,
                               int32_t startX, int32_t rangeStep) {
  const int32_t slot = AddThrownBall(ballId, ballKind, 0, flightType, report, firedByNpc, targetY, targetX,
                                     startY, startX, rangeStep);
  // AddThrownBall has set the ballistic mode, so the lobbed mode must be written afterwards. The
  // own-throw value of these balls is 0.
  if (slot >= 0) balls[static_cast<size_t>(slot)]->mode = kBallLobbed;
}

// Takes y before x. Returns -1 when no slot is free or the kind has no table row; both are checked
// before any picture is loaded.
int32_t TDox_AmmuManager::AddHit(int32_t hitId, uint8_t hitKind, uint8_t hitFlag, int32_t personId, int32_t y,
                                 int32_t x) {
  const int32_t slot = FreeHitSlot();
  if (slot < 0 || !TDox_AmmuFire::KindExists(hitKind)) return -1;
  // No ship archives are passed, so kinds 7 to 10 would get no picture here; the kinds HandleBurst
  // asks for (11, 12, 13 and 21) load from their own archives.
  auto hit = std::make_unique<TDox_AmmuFire>(hitKind, nullptr, nullptr);
  hit->id = hitId;
  // The position must be set before SetAnchor, which works out the offset from it.
  hit->x = x;
  hit->y = y;
  // A person who is not in the scene leaves the hit standing at the point.
  const int32_t personSlot =
      (personId != 0 && qo_ManManager != nullptr) ? qo_ManManager->IndexOfId(personId) : -1;
  if (const Tqo_Man* person = personSlot >= 0 ? qo_ManManager->GetMan(personSlot) : nullptr) {
    hit->SetAnchor(personSlot, personId, false, person->GetX(), person->GetY());
    qo_ManManager->LastShotKind = hitFlag;
  }
  // Takes the anchor's id, not the id passed in: it is 0 when the person was not found, and
  // DrawHits then never follows that person, even if they appear later.
  hitPersonIds_[static_cast<size_t>(slot)] = hit->anchorId;
  hits[static_cast<size_t>(slot)] = std::move(hit);
  ++liveHits;
  if (slot >= hitMark) hitMark = slot + 1;
  hitsActive = 1;
  return slot;
}

// The slot must hold a ball, or liveBalls goes wrong. The mark is not lowered here, because
// callers free slots inside loops bounded by it and lower it afterwards.
void TDox_AmmuManager::FreeBall(int32_t slot) {
  balls[static_cast<size_t>(slot)].reset();
  --liveBalls;
}

// Also clears the person id, so that the slot's next hit does not inherit it; as with FreeBall,
// the mark is left to the caller.
void TDox_AmmuManager::FreeHit(int32_t slot) {
  hits[static_cast<size_t>(slot)].reset();
  hitPersonIds_[static_cast<size_t>(slot)] = 0;
  --liveHits;
}

// Frees every ball with this id, not just the first, and does nothing when none matches.
void TDox_AmmuManager::RemoveBall(int32_t ballId) {
  for (int32_t i = 0; i < ballMark; ++i) {
    const auto& ball = balls[static_cast<size_t>(i)];
    if (ball && ball->id == ballId) FreeBall(i);
  }
  ballMark = MarkAfterRemoval(balls, ballMark);
}

void TDox_AmmuManager::RemoveHit(int32_t hitId) {
  for (int32_t i = 0; i < hitMark; ++i) {
    const auto& hit = hits[static_cast<size_t>(i)];
    if (hit && hit->id == hitId) FreeHit(i);
  }
  hitMark = MarkAfterRemoval(hits, hitMark);
}

void TDox_AmmuManager::MoveBalls() {
  // StepBallSlots can free slots through the callback, and the ids it returns are removed here.
  // The mark is lowered once more at the end because FreeBall leaves it alone.
  for (const int32_t id : StepBallSlots(balls, ballMark, [this](int32_t slot) { FreeBall(slot); }))
    RemoveBall(id);
  ballMark = MarkAfterRemoval(balls, ballMark);
}

void TDox_AmmuManager::DrawBalls(int32_t viewX, int32_t viewY) const {
  for (int32_t i = 0; i < ballMark; ++i)
    if (const auto& ball = balls[static_cast<size_t>(i)]) ball->Draw(viewX, viewY);
}

void TDox_AmmuManager::DrawHitsIfActive(int32_t viewX, int32_t viewY) {
  if (hitsActive != 0) DrawHits(viewX, viewY);
}

// Advances, moves and draws each hit in one pass and frees finished ones only after it. Since it
// also moves the animation on, it should run once per frame.
void TDox_AmmuManager::DrawHits(int32_t viewX, int32_t viewY) {
  std::vector<int32_t> finishedIds;
  bool any = false;
  for (int32_t i = 0; i < hitMark; ++i) {
    TDox_AmmuFire* hit = hits[static_cast<size_t>(i)].get();
    if (hit == nullptr) continue;
    // Noted before anything is freed, so hitsActive stays set in the frame that frees the last hit
    // and is cleared by the next call, which finds no hit.
    any = true;
    const bool finished = hit->Animate();
    // A hit follows its person while the person (by id) is in the scene.
    const int32_t personId = hitPersonIds_[static_cast<size_t>(i)];
    // The slot is looked up by id each frame, since persons can change slots. When the person is
    // gone the hit stays at its last place, and it follows again if the id returns.
    const int32_t personSlot =
        (personId != 0 && qo_ManManager != nullptr) ? qo_ManManager->IndexOfId(personId) : -1;
    if (const Tqo_Man* person = personSlot >= 0 ? qo_ManManager->GetMan(personSlot) : nullptr) {
      hit->anchorSlot = personSlot;
      hit->FollowAnchor(person->GetX(), person->GetY());
    }
    // Animate reports the finish in a single step, so the person's own effect is started once per
    // hit. Kind 13 starts effect A, kind 21 effect B.
    if (finished && (hit->kind == 13 || hit->kind == 21)) {
      if (personSlot >= 0) {
        if (hit->kind == 13) {
          qo_ManManager->ShowHitEffectA(personSlot);
        } else {
          qo_ManManager->ShowHitEffectB(personSlot);
        }
      }
      // Removal waits until the loop is over, because RemoveHit frees slots and lowers hitMark,
      // which bounds this loop.
      finishedIds.push_back(hit->id);
    }
    hit->DrawOnSurface(viewX, viewY);
  }
  for (const int32_t id : finishedIds) RemoveHit(id);
  // The other bursts and blasts have nothing left to show once done: their slots are freed for the next.
  for (int32_t i = 0; i < hitMark; ++i) {
    const auto& hit = hits[static_cast<size_t>(i)];
    if (hit && hit->done != 0) FreeHit(i);
  }
  if (!any) hitsActive = 0;
}

// Returns the id of the first match in slot order, not of the nearest person, as four
// little-endian bytes; 0 means nobody was hit.
std::string TDox_AmmuManager::FindHitPerson(int32_t x, int32_t y) const {
  int32_t found = 0;
  if (qo_ManManager != nullptr) {
    const int32_t left = ViewOriginX();
    const int32_t top = ViewOriginY();
    size_t candidates = 0;
    for (int32_t slot = 0; slot < qo_ManManager->Top() && candidates < kMostHitCandidates; ++slot) {
      const Tqo_Man* person = qo_ManManager->GetMan(slot);
      // The own person is never reported as hit.
      if (person == nullptr || person == qo_ManManager->OwnPerson()) continue;
      const int32_t px = person->GetX();
      const int32_t py = person->GetY();
      if (px < left || px >= left + 800 || py < top || py >= top + 600) continue;
      ++candidates;
      // The test uses a point on the body, not the person's position. A person at (400, 300) is
      // tested at (405, 260): a search at x = 310 covers 210 to 409 and matches across, while one
      // at x = 305 ends at 404 and misses.
      const int32_t bodyX = px + 5;
      const int32_t bodyY = py - 40;
      if (bodyX >= x - kHitSquare && bodyX < x + kHitSquare && bodyY >= y - kHitSquare &&
          bodyY < y + kHitSquare) {
        found = person->Id();
        break;
      }
    }
  }
  return Int32ToLeBytes(found);
}

int32_t TDox_AmmuManager::DirectionSector(uint8_t octant, int32_t fromX, int32_t fromY, int32_t toX,
                                          int32_t toY) {
  const int32_t angle = AngleOfStep(octant, fromX, fromY, toX, toY);
  // Sector 0 straddles the zero angle, so both ends are caught first. The rest are 30 wide: 16 to
  // 45 give 1, 46 gives 2 and 345 gives 11, twelve sectors in all.
  if (angle < 16 || angle > 345) return 0;
  return (angle - 16) / 30 + 1;
}

int32_t TDox_AmmuManager::RangeStep(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) const {
  // The octant is taken from the unshifted start and kept; distance and angle are then measured
  // from the shifted one. With octant 4, a start of (100, 100) becomes (100, 110), so a target at
  // (100, 410) is 300 away.
  const uint8_t octant = DirectionOfStep(fromX, fromY, toX, toY);
  int32_t x0 = fromX;
  int32_t y0 = fromY;
  if (octant == 0) {
    y0 -= 50;
  } else if (octant <= 3) {
    x0 -= 30;
    y0 -= 25;
  } else if (octant == 4) {
    y0 += 10;
  } else {
    x0 += 30;
    y0 -= 25;
  }
  const double dx = static_cast<double>(x0) - toX;
  const double dy = static_cast<double>(y0) - toY;
  const int64_t reach = RoundToInt64(std::sqrt(dx * dx + dy * dy));
  // Clamped before narrowing, so a huge distance cannot turn negative.
  const int32_t distance = reach > INT32_MAX ? INT32_MAX : static_cast<int32_t>(reach);
  const int32_t angle = AngleOfStep(octant, x0, y0, toX, toY);
  return RangeStepInRow(RangeTable[static_cast<size_t>(angle % kThrowRangeRows)], distance);
}

// The body holds the thrower's id in four bytes, then the ball id, target x and target y as words;
// word positions count from 1, so the ball id is at 5.
void TDox_AmmuManager::HandleThrow(uint8_t throwKind, const std::string& body) {
  const int32_t thrower = ByteStringToLongInt(body);
  const uint16_t ballId = ByteStringToWordAt(body, 5);
  const int32_t targetX = ByteStringToWordAt(body, 7);
  const int32_t targetY = ByteStringToWordAt(body, 9);
  // Recorded before the kind is checked, so an unknown kind is remembered too.
  lastThrowKind = throwKind;
  TThrowKind kind{};
  if (!ThrowKindOf(throwKind, kind)) return;
  uint8_t ownThrow = 0;
  // Comes before the search for the thrower, so the own item is used up even when the person is
  // not in the scene and no ball appears.
  if (qo_Role != nullptr && static_cast<uint32_t>(thrower) == qo_Role->OwnId) {
    // Thrown items never age (uses 200) and lie in the bags in the normal state.
    qo_Role->RemoveItem(kind.item, 0, kThrownItemUses, kSlotNormal);
    ownThrow = kind.ownThrow;
  }
  Tqo_Man* person = qo_ManManager != nullptr ? qo_ManManager->FindMan(thrower) : nullptr;
  if (person == nullptr) return;
  if (person->HoldBack == 0) person->TurnToShoot(targetX, targetY);
  // The ball leaves from a point above the position: a person at (400, 300) throws from (395,
  // 260). RangeStep gets the same point and shifts it further by direction.
  const int32_t handX = person->GetX() - 5;
  const int32_t handY = person->GetY() - 40;
  const int32_t step = RangeStep(handX, handY, targetX, targetY);
  AddThrownBall(ballId, kind.ballKind, ownThrow, kThrowFlightType, 0, 0, targetY, targetX, handY, handX,
                step);
}

void TDox_AmmuManager::HandleBurst(uint8_t burstKind, const std::string& body) {
  const uint16_t hitId = ByteStringToWordAt(body, 1);
  const int32_t x = ByteStringToWordAt(body, 3) - kBurstOffset;
  const int32_t y = ByteStringToWordAt(body, 5) - kBurstOffset;
  // substr counts from 0 while the word reads count from 1, so this id directly follows the y word
  // read at 5.
  const int32_t personId = ByteStringToLongInt(body.substr(6));
  uint8_t flag = 0;
  // The flag byte is read just for kinds 2 and 3 with a person, so other bodies may end after the
  // id; a body too short for a needed flag raises a range error.
  if ((burstKind == 2 || burstKind == 3) && personId != 0) {
    if (body.size() < 11) throw ERangeError();
    flag = static_cast<uint8_t>(body[10]);
  }
  switch (burstKind) {
    case 1:
      if (personId != 0) {
        // The offsets are half the frame size, which centres the picture on the point: 30 for the
        // 60 x 60 kind 12, 50 for the 100 x 100 kind 11.
        AddHit(hitId, 12, 0, personId, y - 30, x - 30);
      } else {
        AddHit(hitId, 11, 0, 0, y - 50, x - 50);
      }
      return;
    case 2:
      // Folds flags 3 and 4 onto 1 and 2 before AddHit stores the value in LastShotKind; kind 3
      // passes its flag on unchanged.
      if (flag == 3) flag = 1;
      if (flag == 4) flag = 2;
      AddHit(hitId, 13, flag, personId, y - 30, x - 30);
      break;
    case 3:
      AddHit(hitId, 21, flag, personId, y - 30, x - 30);
      break;
    default:
      return;
  }
  const int32_t left = ViewOriginX();
  const int32_t top = ViewOriginY();
  // Reached by kinds 2 and 3 alone, even when AddHit found no slot. The burst may lie up to 50
  // outside the 800 x 600 view: with the view at x = 1000, x from 950 to 1849 is heard.
  if (x >= left - 50 && x < left + 850 && y >= top - 50 && y < top + 650)
    PlaySoundEffect(Random(2) == 0 ? "cracker1" : "cracker2", true);
}

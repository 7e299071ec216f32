// What the persons manager starts over a person for a while: the two hit pictures of the sea-battle
// shots, the mark over a player who expects a child, and the rising spiral in which two persons circle
// each other (its points, its start, the pairing, the end and the cancelling).
#include <algorithm>
#include <utility>  // std::in_range, used by common/errors.h

#include "actors/followers/actor_operations.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/errors.h"
#include "common/timers.h"
#include "media/mem8bit.h"
#include "ui/cursor.h"

namespace {

constexpr uint8_t kEffectA = 1;
constexpr uint8_t kSpiralBit = 2;
constexpr uint8_t kExpectingBit = 4;
constexpr uint8_t kEffectB = 16;
constexpr int32_t kSpiralRadius = 30;
constexpr int32_t kOtherPersonDelay = 10000;  // seconds
constexpr int32_t kCoupleCursorSlot = 54;
constexpr uint8_t kSpiritCode = 26;
constexpr uint8_t kEnergyCode = 22;

// Switches the effect on from now, with the manager's last shot kind as its kind (a kind that a byte
// cannot hold is none of the effects' kinds: 0).
void StartTimedEffect(Tqo_Man& person, uint8_t bit, uint32_t duration, uint32_t shotKind) {
  person.EffectBits |= bit;
  person.EffectFrame = 0;
  person.EffectDuration = duration;
  person.EffectStart = FrameTick;
  person.EffectSteps = 0;
  person.EffectKind = static_cast<uint8_t>(shotKind <= 255 ? shotKind : 0);
}

void LoadIfMissing(std::unique_ptr<Tqo_Mem8bit>& picture, const char* archive, const std::string& entry) {
  if (!picture) picture = Tqo_ManManager::LoadSharedPicture(archive, entry);
}

bool ShowsSpiral(const Tqo_Man* person) {
  return person != nullptr && (person->EffectBits & kSpiralBit) != 0;
}

// Where the spiral runs: the draw position on a ship deck, else the map position.
int32_t& BaseX(Tqo_Man& person) {
  return person.OnDeck != 0 ? person.DrawX : person.X;
}
int32_t& BaseY(Tqo_Man& person) {
  return person.OnDeck != 0 ? person.DrawY : person.Y;
}

// The own person circles for its spirit (body models with the high bit) or energy ÷ 50 seconds.
int32_t OwnSpiralDelay() {
  if (qo_Role == nullptr) return 0;
  const int32_t value = (qo_Role->Profession & 0x80) != 0 ? qo_Role->Spirit : qo_Role->Energy;
  return value / 50;
}

// How a person's spiral begins: its first heart frame, the frame time and the facing.
struct TSpiralOpening {
  uint8_t frame;
  uint8_t frameTime;
  uint8_t facing;
};

// From (fromX, fromY) (the walk start and the hearts' place) toward spiral point `index`, fast.
void HeadForSpiralPoint(Tqo_Man& person, int32_t fromX, int32_t fromY, uint8_t index,
                        TSpiralOpening opening) {
  person.TargetX = person.SpiralPoints[index].x;
  person.TargetY = person.SpiralPoints[index].y;
  person.StartX = person.EffectX = fromX;
  person.StartY = person.EffectY = fromY;
  person.SetAction(kActionSpiral, 0, 8, 100);
  person.SpiralFrame = opening.frame;
  person.SpiralStart = FrameTick;
  person.SpiralFrameTime = opening.frameTime;
  person.SpiralPointIndex = index;
  person.Facing = opening.facing;
  person.SpiralHeight = 0;
  person.SpiralSpeed = 255;
}

}  // namespace

// --- Timed effects.

void Tqo_ManManager::ShowHitEffectA(int32_t slot) {
  LoadIfMissing(EffectPictures[5], "pic\\ItemNpc1.mrg", "year9201");
  LoadIfMissing(EffectPictures[6], "pic\\ItemNpc1.mrg", "year9202");
  Tqo_Man* person = GetMan(slot);
  if (person == nullptr) return;
  StartTimedEffect(*person, kEffectA, 15000, LastShotKind);
  person->EffectByte = person->EffectKind == 1 ? 125 : 100;
  person->EffectFrameTime = person->EffectKind == 1 ? 250 : 180;
}

void Tqo_ManManager::ShowHitEffectB(int32_t slot) {
  LoadIfMissing(EffectPictures[1], "pic\\KongFu.mrg", "029");
  LoadIfMissing(EffectPictures[2], "pic\\KongFu.mrg", "076");
  LoadIfMissing(EffectPictures[3], "pic\\KongFu.mrg", "086");
  LoadIfMissing(EffectPictures[4], "pic\\KongFu3.mrg", "187");
  Tqo_Man* person = GetMan(slot);
  if (person == nullptr) return;
  StartTimedEffect(*person, kEffectB, 10000, LastShotKind);
  if (person->EffectKind >= 1 && person->EffectKind <= 4) {
    person->EffectByte = 0;
    person->EffectFrameTime = 80;
  }
}

void Tqo_ManManager::ShowExpectingMark(int32_t id) {
  LoadIfMissing(ExpectingPicture, "pic\\KongFu3.mrg", "199");
  Tqo_Man* person = FindMan(id);
  if (person == nullptr) return;
  StartTimedEffect(*person, kExpectingBit, 15000, LastShotKind);
  person->EffectByte = 0;
  person->EffectFrameTime = 180;
}

void Tqo_ManManager::HideExpectingMark(int32_t slot) {
  if (Tqo_Man* person = GetMan(slot)) person->EffectBits &= static_cast<uint8_t>(~kExpectingBit);
}

// --- The spiral.

void Tqo_ManManager::ClearOwnSpiralValue() {
  if (qo_Role == nullptr) return;
  qo_Role->SetAttribute((qo_Role->Profession & 0x80) != 0 ? kSpiritCode : kEnergyCode, 0);
}

void Tqo_ManManager::SetSpiralPoints(int32_t slot, int32_t x, int32_t y) {
  Tqo_Man* person = GetMan(slot);
  if (person == nullptr) return;
  const TEightPoints points =
      EightPointsAround(static_cast<uint16_t>(x), static_cast<uint16_t>(y), kSpiralRadius);
  for (size_t i = 0; i < person->SpiralPoints.size(); ++i) {
    person->SpiralPoints[i] = {static_cast<uint16_t>(points.x[i]), static_cast<uint16_t>(points.y[i])};
  }
}

void Tqo_ManManager::StartSpiral(int32_t slot) {
  LoadIfMissing(HeartPicture2, "pic\\ItemNpc1.mrg", "mLheart2");
  LoadIfMissing(HeartPicture1, "pic\\ItemNpc1.mrg", "mLheart1");
  Tqo_Man* person = GetMan(slot);
  if (person == nullptr) return;
  person->EffectBits |= kSpiralBit;
  const int32_t baseX = BaseX(*person);
  const int32_t baseY = BaseY(*person);
  // The circle whose point 6 is the person's own place.
  SetSpiralPoints(slot, baseX - kSpiralRadius, baseY);
  BaseX(*person) = person->SpiralPoints[6].x;
  BaseY(*person) = person->SpiralPoints[6].y;
  HeadForSpiralPoint(*person, baseX, baseY, 7, {0, 100, 2});
  person->SpiralShown = 1;
  person->SpiralDelay = person == OwnPerson() ? OwnSpiralDelay() : kOtherPersonDelay;
  person->SpiralRising = 0;
  person->SpiralMode = 0;
  person->SpiralFrameClock = FrameTick;
  person->WalkClock = FrameTick;
}

void Tqo_ManManager::JoinSpiral(int32_t firstId, int32_t secondId) {
  Tqo_Man* a = FindMan(firstId);
  Tqo_Man* b = FindMan(secondId);
  // The one already circling (if one is) leads.
  if (!ShowsSpiral(a)) std::swap(a, b);
  if (a == nullptr || b == nullptr || (ShowsSpiral(a) && ShowsSpiral(b))) return;
  if (!ShowsSpiral(a)) StartSpiral(IndexOfId(a->PersonId));
  b->SpiralPoints = a->SpiralPoints;
  const TSpiralPoint start = a->SpiralPoints[2];
  if (a->OnDeck != 0) {
    b->DrawX = start.x;
    b->DrawY = start.y;
  } else {
    b->X = start.x;
    b->Y = start.y;
  }
  HeadForSpiralPoint(*b, start.x, start.y, 3, {3, 60, 7});
  b->SpiralShown = 0;
  if (b == OwnPerson()) {
    b->SpiralDelay = OwnSpiralDelay();
    if (qo_Cursor != nullptr) qo_Cursor->LoadAndSetKind(0, kCoupleCursorSlot, "cursor\\Cur25_02.ani");
  } else if (a == OwnPerson()) {
    b->SpiralDelay = a->SpiralDelay;
  } else {
    b->SpiralDelay = kOtherPersonDelay;
  }
  a->SpiralDelay = b->SpiralDelay = std::min(a->SpiralDelay, b->SpiralDelay);
  b->SpiralRising = 0;
  b->EffectBits |= kSpiralBit;
  b->SpiralFrameClock = FrameTick;
  b->WalkClock = FrameTick;
  a->SpiralStart = FrameTick;
  a->SpiralFrame = 0;
  a->SpiralFrameClock = FrameTick;
  a->SpiralMode = b->SpiralMode = 1;
}

void Tqo_ManManager::EndSpiral(int32_t firstId, int32_t secondId) {
  Tqo_Man* pair[2] = {FindMan(firstId), FindMan(secondId)};
  int32_t descending = 0;
  for (Tqo_Man* person : pair) {
    if (!ShowsSpiral(person)) continue;
    person->StartX = person->TargetX = BaseX(*person);
    person->StartY = BaseY(*person);
    person->TargetY = CheckedAdd(BaseY(*person), static_cast<int32_t>(person->SpiralHeight));
    person->SpiralSpeed = 101;
    person->SpiralRising = 1;
    ++descending;
  }
  // Both come down and end as they touch the ground; otherwise both end now.
  if (descending == 2) return;
  for (Tqo_Man* person : pair) {
    if (person == nullptr) continue;
    if (person == OwnPerson()) {
      if (person->SpiralMode != 0) ClearOwnSpiralValue();
      if (qo_Cursor != nullptr) qo_Cursor->CancelCarry();
    }
    CancelSpiral(IndexOfId(person->PersonId));
  }
}

void Tqo_ManManager::CancelSpiral(int32_t slot) {
  Tqo_Man* person = GetMan(slot);
  if (person == nullptr) return;
  person->EffectBits &= static_cast<uint8_t>(~kSpiralBit);
  person->EffectX = person->EffectY = 0;
  person->SpiralFrame = 0;
  person->SpiralStart = 0;
  person->SpiralFrameTime = 0;
  person->SpiralPointIndex = 0;
  person->SpiralHeight = 0;
  person->SpiralSpeed = 0;
  person->SpiralDelay = 0;
  person->SpiralRising = 0;
  person->SpiralMode = 0;
  person->SpiralFrameClock = 0;
  person->SpiralShown = 0;
}

// Flying loot: the server's list of scattered items, their arcs, their drawing in depth order among the
// scene's objects and their landing as ground items.
#include "actors/view/flying_loot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "actors/view/map_ctrl.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "media/item_picture_store.h"
#include "media/picture_store_setup.h"
#include "services/actor_services.h"
#include "services/battle_services.h"
#include "services/companion_services.h"
#include "services/scene_services.h"
#include "ui/window_manager.h"

// Puts the scattered items of a server message into reusable slots and moves them by the frame
// clock until they reach their targets. StartFromMessage fills a slot and calls Launch, which
// fixes the values that Step later turns into a position. StepAll drives Step, passes landed items
// on as ground items and releases a slot by clearing `active`, so the object stays for reuse.
// AddToDrawList queues raw pointers, which is why an item withdraws itself from that list when
// destroyed. GlobalManager owns the manager; Mox_GushItemMrg only points to it.
TMox_GushItemMrg* Mox_GushItemMrg = nullptr;

namespace {

std::unique_ptr<TMox_GushItemMrg> GlobalManager;

constexpr long double kPi = std::numbers::pi_v<long double>;

bool BattleInProgress() {
  return BattleServices != nullptr && BattleServices->InBattle();
}

// The 16-bit field at a 0-based offset of the list.
int32_t WordAt(std::string_view body, size_t offset) {
  // substr throws when the offset lies past the end of the body, so the callers check the length
  // first.
  return ByteStringToWord(body.substr(offset, 2));
}

// Truncation toward zero of a value that lies well inside 32 bits.
int32_t Trunc(long double value) {
  return static_cast<int32_t>(std::trunc(value));
}

}  // namespace

// --- TMox_GushItem ---------------------------------------------------------------------------------

TMox_GushItem::TMox_GushItem(uint16_t item) : itemId(item), active(true) {}

TMox_GushItem::~TMox_GushItem() {
  ForgetDrawnObject(this);
}

// Reads x, y and the target, so they must be set before the call. It can set `landed` but does not
// clear it; a reused slot needs that reset by the caller.
void TMox_GushItem::Launch() {
  z = 0;
  previousX = x;
  previousY = y;
  previousZ = 0;
  startX = x;
  startY = y;
  speed = 50;
  const int64_t dx = int64_t{targetX} - x;
  const int64_t dy = int64_t{targetY} - y;
  distance = static_cast<int32_t>(std::trunc(std::sqrt(static_cast<double>(dx * dx + dy * dy))));
  if (distance < 5) {
    // Too close to fly: the item lands at the next pass.
    landed = true;
    active = true;
    return;
  }
  // The random part grows with the distance, so long throws can be faster: at 400 pixels the speed
  // is 50 to 449 pixels per second.
  speed = 50 + static_cast<int32_t>(Random(static_cast<uint32_t>(distance)));
  halfDistance = RoundToInt(distance / 2.0);
  apex = -50 - static_cast<int32_t>(Random(100));
  // Scales the parabola so that the height is 0 at the start and `apex` halfway. With distance 200
  // and apex -100 the factor is 100 * 100 / 100 = 100; after 50 pixels the height is 50 * 50 / 100
  // - 100 = -75.
  arcFactor = static_cast<double>(halfDistance) * halfDistance / -apex;
  // The two angles serve only as signs: the cosine of the first is 1 to the right and -1 to the
  // left, the sine of the second is 1 up the screen and -1 down.
  horizontalAngle = targetX < x ? kPi : 0;
  verticalAngle = targetY > y ? 3 * kPi / 2 : kPi / 2;
  if (dx != 0) {
    slope = static_cast<long double>(y - targetY) / std::abs(dx);
    direction = std::atan(static_cast<long double>(y - targetY) / dx);
  } else {
    slope = 0;
    direction = kPi / 2;
  }
  lastStepTick = FrameTick;
  startTick = FrameTick;
  active = true;
}

// The position is computed from the time since launch, not added up step by step, so a late or
// skipped step does not slow the flight.
void TMox_GushItem::Step() {
  const uint32_t now = FrameTick;
  if (now - lastStepTick < kStepMs) return;
  lastStepTick = now;
  if (landed) return;
  if (x == targetX && y == targetY) {
    landed = true;
    return;
  }
  // Ground distance covered since the start. Beyond twice the distance the item has passed its target
  // in at least one direction, so the value is held there and the positions stay within 32 bits.
  const int64_t covered = int64_t{speed} * (now - startTick) / 1000;
  const long double s = static_cast<long double>(std::min<int64_t>(covered, 2 * int64_t{distance}));
  const int32_t h = RoundToInt(static_cast<double>(std::cos(horizontalAngle) * s * std::cos(direction)));
  int32_t v;
  // The cosine rounds to 0 for paths steeper than about 60 degrees, and a vertical path has no
  // usable slope; the whole covered distance then counts as vertical. For 100 across and 300 up,
  // the item is 95 across when it reaches the target's height, and the landing check closes the
  // gap.
  if (RoundToInt(static_cast<double>(std::cos(direction))) == 0) {
    v = RoundToInt(static_cast<double>(std::sin(verticalAngle) * s));
  } else {
    // Bows the ground path: the factor is 1 halfway and about 0.92 at both ends. The vertical part
    // is therefore still short when the horizontal part arrives, and the snap to the target makes
    // up the rest.
    const long double bend = std::cos((2 * s / distance - 1) * kPi / 8);
    v = RoundToInt(static_cast<double>(std::cos(direction) * s * slope * bend));
  }
  const long double rise = s - halfDistance;
  const int32_t height = Trunc(rise * rise / arcFactor + apex);
  previousX = x;
  previousY = y;
  previousZ = z;
  x = startX + h;
  y = startY - v;
  z = height;
  // Multiplying by the direction sign makes the product negative once the target is passed,
  // whichever way the item flies. Passing it on one axis is enough to land.
  const bool passedX = std::cos(horizontalAngle) * (targetX - x) < 0;
  const bool passedY = std::sin(verticalAngle) * (y - targetY) < 0;
  if (passedX || passedY) {
    x = targetX;
    y = targetY;
    z = 0;
    landed = true;
  }
}

void TMox_GushItem::Draw(int32_t viewX, int32_t viewY) const {
  if (!active || landed || qo_DXSurItemDB == nullptr) return;
  if (!BattleInProgress()) {
    const int32_t mouseX = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() : 0;
    const int32_t mouseY = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : 0;
    // The shadow stays at the ground position while the item itself is shifted by z, which is what
    // shows the height.
    qo_DXSurItemDB->DrawItemImageShadow(x - viewX - 18, y - viewY - 18, itemId, 1);
    qo_DXSurItemDB->DrawItemImageHitTest(mouseX, mouseY, x - viewX - 18, y + z - viewY - 18, itemId);
    return;
  }
  qo_DXSurItemDB->DrawItemImageShadow(x + viewX, y + viewY, itemId, 1);
  qo_DXSurItemDB->DrawItemImageHitTest(0, 0, x + viewX, y + z + viewY, itemId);
}

// --- TMox_GushItemMrg ------------------------------------------------------------------------------

TMox_GushItemMrg& TMox_GushItemMrg::CreateGlobal() {
  if (!GlobalManager) {
    GlobalManager = std::make_unique<TMox_GushItemMrg>();
    Mox_GushItemMrg = GlobalManager.get();
  }
  return *GlobalManager;
}

void TMox_GushItemMrg::FreeGlobal() {
  // The plain pointer is cleared first, so nothing that runs while the items are destroyed can
  // reach the manager through it.
  Mox_GushItemMrg = nullptr;
  GlobalManager.reset();
}

void TMox_GushItemMrg::StartFromMessage(std::string_view body) {
  // Without the flag and the origin the list names nothing.
  if (body.size() < static_cast<size_t>(kHeadBytes)) return;
  sourceFlag = static_cast<uint8_t>(body[0]);
  const int32_t originX = WordAt(body, 1);
  const int32_t originY = WordAt(body, 3);
  TCompanionServices* companions = CompanionServices;
  // The chest is shown before the battle check, so it appears even when the list launches no
  // items.
  if (sourceFlag == 1 && companions != nullptr) {
    const int32_t chest = companions->NpcIndexOfKind(kChestNpcKind, -1);
    if (chest >= 0) {
      companions->SetNpcVisible(chest, true);
      companions->SetNpcPosition(chest, originX, originY);
    }
  }
  if (BattleInProgress()) return;
  // Whole entries only: a last entry cut short is dropped.
  for (size_t at = kHeadBytes; at + kEntryBytes <= body.size(); at += kEntryBytes) {
    // An entry holds the item id (2 bytes), second value (2), grade (1) and target x and y (2
    // each). A body of 25 bytes has entries at 5 and 14; the last two bytes are ignored.
    const auto item = static_cast<uint16_t>(WordAt(body, at));
    int32_t slot = -1;
    // Inactive slots are reused before `count` grows, and `count` does not shrink when items land.
    for (int32_t i = 0; i < count; ++i) {
      if (!items[i] || !items[i]->active) {
        slot = i;
        break;
      }
    }
    if (slot < 0) {
      // With all usable slots in flight, the rest of the list is dropped.
      if (count >= kMaxInUse) return;
      slot = count++;
    }
    if (!items[slot]) items[slot] = std::make_unique<TMox_GushItem>(item);
    TMox_GushItem& flying = *items[slot];
    flying.itemId = item;
    flying.secondValue = static_cast<uint16_t>(WordAt(body, at + 2));
    flying.grade = static_cast<uint8_t>(body[at + 4]);
    flying.targetX = WordAt(body, at + 5);
    flying.targetY = WordAt(body, at + 7);
    flying.x = originX;
    flying.y = originY;
    flying.landed = false;
    flying.Launch();
  }
}

void TMox_GushItemMrg::AddToDrawList(int32_t viewX, int32_t viewY) {
  const int32_t mode = CurrentSceneMode();
  int32_t margin;
  if (mode == smTileMap) {
    margin = 14;
  } else if (mode == smSceneMap || mode == smHall || mode == smHouse) {
    margin = 18;
  } else {
    return;
  }
  if (ActorServices == nullptr) return;
  const int32_t left = viewX - margin, top = viewY - margin;
  const int32_t right = viewX + 800 + margin, bottom = viewY + 540 + margin;
  for (int32_t i = 0; i < count; ++i) {
    TMox_GushItem* item = items[i].get();
    if (item == nullptr || !item->active) continue;
    if (item->x < left || item->x >= right || item->y < top || item->y >= bottom) continue;
    // Passes the ground y without z, so an item high on its arc is ordered by where its shadow
    // stands.
    ActorServices->AddToDrawList(item, 0, item->y, item->x);
  }
}

void TMox_GushItemMrg::StepAll() {
  bool allInactive = true;
  for (int32_t i = 0; i < count; ++i) {
    TMox_GushItem* item = items[i].get();
    if (item == nullptr || !item->active) continue;
    allInactive = false;
    item->Step();
    if (!item->landed) continue;
    // An item that lands during a battle is dropped without becoming a ground item. Note that the
    // target's y is passed before its x.
    if (!BattleInProgress() && ActorServices != nullptr) {
      ActorServices->AddGroundItem(item->itemId, item->secondValue, item->grade, item->targetY,
                                   item->targetX);
    }
    item->active = false;
  }
  // The pass that lands the last item still saw it active, so the cleanup runs one pass later.
  // Callers must read Mox_GushItemMrg again after this method.
  if (!allInactive) return;
  if (sourceFlag == 1 && CompanionServices != nullptr) {
    const int32_t chest = CompanionServices->NpcIndexOfKind(kChestNpcKind, -1);
    if (chest >= 0) CompanionServices->SetNpcVisible(chest, false);
  }
  // The global manager frees itself here: nothing of it may be touched afterwards.
  if (this == Mox_GushItemMrg) FreeGlobal();
}

int32_t TMox_GushItemMrg::Find(uint16_t item, uint16_t second, int32_t x, int32_t y,
                               uint8_t itemGrade) const {
  for (int32_t i = 0; i < count; ++i) {
    const TMox_GushItem* flying = items[i].get();
    if (flying != nullptr && flying->active && flying->itemId == item && flying->secondValue == second &&
        flying->targetX == x && flying->targetY == y && flying->grade == itemGrade) {
      return i;
    }
  }
  return -1;
}

void TMox_GushItemMrg::Remove(uint16_t item, uint16_t second, int32_t x, int32_t y, uint8_t itemGrade) {
  const int32_t index = Find(item, second, x, y, itemGrade);
  // Only the first match is switched off, so of two identical items one flies on. The object stays
  // in its slot, and Draw skips it if it is already queued.
  if (index >= 0) items[index]->active = false;
}

void TMox_GushItemMrg::FreeAll() {
  for (auto& item : items) item.reset();
  count = 0;
}

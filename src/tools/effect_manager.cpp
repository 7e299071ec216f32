// The own character's active item effects: the slots, their countdown, the usage rules with their
// notices and the effect-state word.
#include "tools/effect_manager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/timers.h"
#include "services/shell_services.h"
#include "services/ticker.h"

namespace {

// Keeps timed item effects in a fixed array of slots, counts them down on ticks and decides by
// on-line time whether an item may be used. An id of 0 marks a free slot, and count_ is the
// highest slot used since the last Reset, so the searches stop there and skip the holes. Adding,
// removing and expiry all work in place, which keeps the numbers of the other slots stable. The
// single manager is made on demand and also published as ItemEffectServices.
constexpr int64_t kUnitsPerHour = 48;  // the on-line counter counts 75-second units

std::unique_ptr<TEffectManager>& EffectManagerOwner() {
  static std::unique_ptr<TEffectManager> owner;
  return owner;
}

int64_t OnlineUnits() {
  return ShellServices != nullptr ? ShellServices->OnlineTimeUnits() : 0;
}

}  // namespace

TEffectManager* EffectManager = nullptr;

int32_t TEffectManager::AddEffect(int32_t id, uint8_t flag, int64_t remainingMs, int32_t value1,
                                  int32_t value2, int32_t extra1, int32_t extra2, int32_t extra3,
                                  const EffectTableRecord* record) {
  if (id == 0) return 0;
  // The slot of the same id, else the first free one among those used so far, else the next one.
  int32_t number = 0;
  // The search goes on past a free slot, since the id may be held further on and must not be
  // stored twice. With ids 5, 0, 7 in the slots, adding 7 renews slot 3 and adding 9 fills slot 2.
  for (int32_t n = 1; n <= count_; ++n) {
    const int32_t held = places_[static_cast<size_t>(n - 1)].id;
    if (held == id) {
      number = n;
      break;
    }
    if (held == 0 && number == 0) number = n;
  }
  if (number == 0) {
    // No hole and no unused slot left: the effect is dropped and 0 tells the caller so.
    if (count_ >= kSlots) return 0;
    number = ++count_;
  }
  // The whole slot is replaced, so adding a held id again sets its time and values anew instead of
  // adding to them.
  places_[static_cast<size_t>(number - 1)] =
      TActiveEffect{id, flag, remainingMs, {value1, value2}, {extra1, extra2, extra3}, record};
  return number;
}

bool TEffectManager::RemoveEffect(int32_t id) {
  if (id == 0) return false;
  for (int32_t n = 0; n < count_; ++n) {
    TActiveEffect& effect = places_[static_cast<size_t>(n)];
    if (effect.id == id) {
      // Emptied without moving the later slots or lowering count_; AddEffect fills the hole again.
      effect = TActiveEffect{};
      return true;
    }
  }
  return false;
}

void TEffectManager::Reset() {
  places_.fill(TActiveEffect{});
  count_ = 0;
}

// Numbers run from 1, as AddEffect returns them. A free slot also gives a pointer, so the caller
// has to look at its id.
const TActiveEffect* TEffectManager::Slot(int32_t number) const {
  if (number < 1 || number > kSlots) return nullptr;
  return &places_[static_cast<size_t>(number - 1)];
}

const TActiveEffect* TEffectManager::Find(int32_t id) const {
  if (id == 0) return nullptr;
  for (int32_t n = 0; n < count_; ++n) {
    if (places_[static_cast<size_t>(n)].id == id) return &places_[static_cast<size_t>(n)];
  }
  return nullptr;
}

const TActiveEffect* TEffectManager::FindByKind(int32_t kind) const {
  if (kind == 0) return nullptr;
  for (int32_t n = 0; n < count_; ++n) {
    const TActiveEffect& effect = places_[static_cast<size_t>(n)];
    // An effect may have been added without a record; such a slot has no kind to match.
    if (effect.id != 0 && effect.record != nullptr && effect.record->kind == kind) return &effect;
  }
  return nullptr;
}

int32_t TEffectManager::ActiveCount() const {
  return static_cast<int32_t>(
      std::count_if(places_.begin(), places_.end(), [](const TActiveEffect& e) { return e.id != 0; }));
}

bool TEffectManager::CheckUsage(const EffectTableRecord* record) const {
  if (record == nullptr) return true;
  // The table derives at most 8 conditions, but the record is a file's bytes: never trust the count.
  const int32_t stored = record->pairCount[0];  // a copy: the packed field is not aligned
  // A negative count becomes 0, which leaves no condition and allows the use.
  const int32_t count = std::clamp(stored, 0, 8);
  for (int32_t i = 0; i < count; ++i) {
    const EffectPair entry = record->pairs1[i];
    // All conditions must hold. Stopping at the first refusal also means at most one notice per
    // check.
    if (!CheckCondition(entry)) return false;
  }
  return true;
}

bool TEffectManager::CheckCondition(const EffectPair& entry) const {
  const int32_t code = entry.code & 0xFF;  // the code byte
  // Tested before the value, so an entry without a code refuses the use, silently, even when its
  // value is 0.
  if (code == 0) return false;
  if (entry.value <= 0) return true;
  // A code other than the two hour limits does not restrict the use.
  const bool allowed = code == kMinOnlineHours   ? OnlineHoursAtLeast(entry.value)
                       : code == kMaxOnlineHours ? OnlineHoursAtMost(entry.value)
                                                 : true;
  if (!allowed) ShowUsageRefusal(static_cast<uint8_t>(code), 0, entry.value);
  return allowed;
}

void TEffectManager::ShowUsageRefusal(uint8_t code, int32_t /*unused*/, int32_t value) const {
  if (code == kMinOnlineHours) {
    PostTicker(value > 0 ? GB("上线时间不足，需要") + Format("%d", value) + GB("小时") : GB("上线时间不足"));
  } else if (code == kMaxOnlineHours) {
    PostTicker(value > 0 ? GB("上线时间高于") + Format("%d", value) + GB("小时,不可使用")
                         : GB("上线时间过高"));
  }
}

void TEffectManager::SetEffectBits(int32_t kind, uint32_t value) {
  // Only bit 0 of the kind matters: kinds 1 and 3 replace the whole word, kind 2 changes nothing.
  if ((kind & 1) != 0 && qo_Role != nullptr) qo_Role->ActiveItemEffects = value;
}

void TEffectManager::Tick() {
  if (count_ == 0) return;
  const int64_t now = MonotonicLocalMs();
  // One call takes off a single step, however long ago the last one was.
  if (now - lastStepMs_ < kStepMs) return;
  lastStepMs_ = now;
  for (int32_t n = 0; n < count_; ++n) {
    TActiveEffect& effect = places_[static_cast<size_t>(n)];
    if (effect.id == 0) continue;
    // Compared before subtracting: the server's time may be any 64-bit value.
    if (effect.remainingMs <= kStepMs) {
      effect = TActiveEffect{};
    } else {
      effect.remainingMs -= kStepMs;
    }
  }
}

bool OnlineHoursAtLeast(int32_t hours) {
  // Two hours need 96 units. The hours are widened before multiplying, so a large value from the
  // table cannot overflow 32 bits.
  return OnlineUnits() >= int64_t{hours} * kUnitsPerHour;
}

bool OnlineHoursAtMost(int32_t hours) {
  // The limit itself is still allowed: for two hours 96 units pass and 97 do not.
  return int64_t{hours} * kUnitsPerHour >= OnlineUnits();
}

TEffectManager& EnsureEffectManager() {
  if (!EffectManagerOwner()) {
    EffectManagerOwner() = std::make_unique<TEffectManager>();
    EffectManager = EffectManagerOwner().get();
    ItemEffectServices = EffectManager;
  }
  return *EffectManager;
}

void FreeEffectManager() {
  // Compared while EffectManager is still set, so a service installed by someone else stays in
  // place.
  if (ItemEffectServices == EffectManager) ItemEffectServices = nullptr;
  EffectManager = nullptr;
  EffectManagerOwner().reset();
}

// The own character's active item effects: the places, the usage-rule notices and the effect bits.
#include "features/minigames/effect_manager.h"

#include <memory>
#include <string>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "services/ticker.h"

namespace {

// Keeps the active effects in a fixed table in which id 0 marks a free place, so adding, removing
// and finding are plain scans by id. The one manager lives in a function-local owner, and the
// global EffectManager is a borrowed pointer that EnsureEffectManager and FreeEffectManager keep
// in step with it.
constexpr uint8_t kOnlineTooShort = 27;
constexpr uint8_t kOnlineTooLong = 28;
constexpr int32_t kOwnEffectBits = 1;

std::unique_ptr<TEffectManager>& EffectManagerOwner() {
  static std::unique_ptr<TEffectManager> owner;
  return owner;
}

}  // namespace

TEffectManager* EffectManager = nullptr;

void TEffectManager::AddEffect(int32_t id, uint8_t flag, int64_t remainingMs, int32_t value1, int32_t value2,
                               int32_t extra1, int32_t extra2, int32_t extra3,
                               const EffectTableRecord* record) {
  if (id == 0) return;
  // The place of the same id, else the first free one.
  TActiveEffect* place = nullptr;
  for (TActiveEffect& effect : places_) {
    if (effect.id == id) {
      place = &effect;
      break;
    }
    // The scan goes on after a free place, since the same id may sit further on: with ids 0, 7, 0,
    // adding 7 replaces the second place and adding 9 takes the first.
    if (effect.id == 0 && place == nullptr) place = &effect;
  }
  if (place == nullptr) return;
  *place = TActiveEffect{id, flag, remainingMs, {value1, value2}, {extra1, extra2, extra3}, record};
}

bool TEffectManager::RemoveEffect(int32_t id) {
  if (id == 0) return false;
  for (TActiveEffect& effect : places_) {
    if (effect.id == id) {
      // The others are not moved up, so free places can lie between used ones.
      effect = TActiveEffect{};
      return true;
    }
  }
  return false;
}

void TEffectManager::ShowUsageRefusal(uint8_t code, int32_t /*unused*/, int32_t value) {
  if (code == kOnlineTooShort) {
    PostTicker(value > 0 ? GB("上线时间不足，需要") + Format("%d", value) + GB("小时") : GB("上线时间不足"));
  } else if (code == kOnlineTooLong) {
    PostTicker(value > 0 ? GB("上线时间高于") + Format("%d", value) + GB("小时,不可使用")
                         : GB("上线时间过高"));
  }
}

void TEffectManager::SetEffectBits(int32_t kind, uint32_t value) {
  // Replaces the whole bit set; without a role the value is dropped, not kept for later.
  if (kind == kOwnEffectBits && qo_Role != nullptr) qo_Role->ActiveItemEffects = value;
}

const TActiveEffect* TEffectManager::Find(int32_t id) const {
  if (id == 0) return nullptr;
  for (const TActiveEffect& effect : places_) {
    // Points into the table, so a later add or remove can change what the caller sees.
    if (effect.id == id) return &effect;
  }
  return nullptr;
}

int32_t TEffectManager::ActiveCount() const {
  int32_t count = 0;
  for (const TActiveEffect& effect : places_) count += effect.id != 0 ? 1 : 0;
  return count;
}

TEffectManager& EnsureEffectManager() {
  if (!EffectManagerOwner()) {
    EffectManagerOwner() = std::make_unique<TEffectManager>();
    EffectManager = EffectManagerOwner().get();
  }
  return *EffectManager;
}

void FreeEffectManager() {
  // Cleared first, so the global does not point at a manager being destroyed.
  EffectManager = nullptr;
  EffectManagerOwner().reset();
}

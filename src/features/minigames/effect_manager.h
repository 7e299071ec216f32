// The own character's active item effects (TEffectManager): up to 50 effects the server has granted,
// each with its remaining time and values, and the notices of the usage rules it refuses by code. This
// is the manager's least form, what the notice family (message 93) hands it; running the effects' time
// and drawing them belong to the automation feature that grows it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "common/effect_table.h"

struct TActiveEffect {
  int32_t id = 0;  // 0: a free place
  uint8_t flag = 0;
  int64_t remainingMs = 0;
  std::array<int32_t, 2> values{};
  std::array<int32_t, 3> extraValues{};
  const EffectTableRecord* record = nullptr;
};

class TEffectManager : public TEffectBasicManager {
 public:
  static constexpr size_t kPlaces = 50;

  // Replaces the active effect of the same id, or takes the first free place; nothing for id 0 or when
  // every place is used.
  void AddEffect(int32_t id, uint8_t flag, int64_t remainingMs, int32_t value1, int32_t value2,
                 int32_t extra1, int32_t extra2, int32_t extra3, const EffectTableRecord* record);
  // Clears the active effect with the id; false when there is none.
  bool RemoveEffect(int32_t id);
  // The usage rule's notice on the ticker: code 27 "上线时间不足，需要%d小时" with the value (when above
  // 0, else "上线时间不足"); code 28 "上线时间高于%d小时,不可使用" (else "上线时间过高"); other codes show
  // nothing. The second value is not read.
  void ShowUsageRefusal(uint8_t code, int32_t unused, int32_t value);
  // Kind 1 stores the value as the own character's active-effect bit set; other kinds do nothing.
  void SetEffectBits(int32_t kind, uint32_t value);

  // The active effect with the id; nullptr when there is none.
  const TActiveEffect* Find(int32_t id) const;
  int32_t ActiveCount() const;
  const std::array<TActiveEffect, kPlaces>& Places() const { return places_; }

 private:
  std::array<TActiveEffect, kPlaces> places_{};
};

// The manager while it exists; made on first use by EnsureEffectManager.
extern TEffectManager* EffectManager;
TEffectManager& EnsureEffectManager();
void FreeEffectManager();

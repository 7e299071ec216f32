// The own character's active item effects (TEffectManager): up to 50 timed effects the server has
// granted, each with its remaining time and values, counted down once a second by the scene's draw step;
// the usage rules of an effect's table record (minimum or maximum on-line time) that item use asks before
// it sends a use, with their refusal notices; and the own character's effect-state word.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "common/effect_table.h"
#include "services/item_effect_services.h"

// One effect slot; id 0 marks a free slot.
struct TActiveEffect {
  int32_t id = 0;
  uint8_t flag = 0;
  int64_t remainingMs = 0;
  std::array<int32_t, 2> values{};
  std::array<int32_t, 3> extraValues{};
  const EffectTableRecord* record = nullptr;
};

class TEffectManager : public TEffectBasicManager, public TItemEffectServices {
 public:
  static constexpr int32_t kSlots = 50;
  static constexpr int64_t kStepMs = 1000;
  // The usage-rule codes of an effect record's conditions.
  static constexpr int32_t kMinOnlineHours = 27;
  static constexpr int32_t kMaxOnlineHours = 28;

  // Replaces the effect in the slot that already holds the id (same slot number), else takes the first
  // free slot among those used so far, else the next unused one. Returns the slot number 1..50; 0 for id
  // 0 or when all 50 slots hold effects.
  int32_t AddEffect(int32_t id, uint8_t flag, int64_t remainingMs, int32_t value1, int32_t value2,
                    int32_t extra1, int32_t extra2, int32_t extra3, const EffectTableRecord* record);
  // Clears the slot with the id; false when there is none. The used count stays.
  bool RemoveEffect(int32_t id);
  // Every slot cleared, used count 0.
  void Reset();

  // The highest slot number in use since the last reset (0..50).
  int32_t Count() const { return count_; }
  // Slot 1..50; nullptr for another number.
  const TActiveEffect* Slot(int32_t number) const;
  // The first used slot with the id, or whose table record has the kind; nullptr for 0 or when none.
  const TActiveEffect* Find(int32_t id) const;
  const TActiveEffect* FindByKind(int32_t kind) const;
  int32_t ActiveCount() const;
  const std::array<TActiveEffect, kSlots>& Places() const { return places_; }

  // True when every condition of the record allows the use (a missing record allows it). The conditions
  // are tested in order; the first that fails ends the test and shows its refusal.
  bool CheckUsage(const EffectTableRecord* record) const;
  // One condition: code 0 fails silently; 27 with hours above 0 fails below that on-line time, 28 with
  // hours above 0 fails above it (each with its refusal); every other code or value passes.
  bool CheckCondition(const EffectPair& entry) const;

  // The usage rule's notice on the ticker: code 27 "上线时间不足，需要%d小时" with the value (when above
  // 0, else "上线时间不足"); code 28 "上线时间高于%d小时,不可使用" (else "上线时间过高"); other codes show
  // nothing. The second value is not read.
  void ShowUsageRefusal(uint8_t code, int32_t unused, int32_t value) const;
  // With bit 0 of the kind set, the value becomes the own character's effect-state word.
  void SetEffectBits(int32_t kind, uint32_t value);

  // The once-a-second countdown: when at least a second has passed since the last step, every used slot
  // loses exactly 1000 ms and an effect that reaches 0 is removed. Runs on the local clock that never
  // steps back, so that setting the wall clock neither freezes nor drains the effects.
  void Tick();
  void TickEffects() override { Tick(); }

 private:
  std::array<TActiveEffect, kSlots> places_{};
  int32_t count_ = 0;
  int64_t lastStepMs_ = 0;
};

// The on-line time counter (units of 75 seconds, 48 an hour) has reached the hours, or not passed them.
bool OnlineHoursAtLeast(int32_t hours);
bool OnlineHoursAtMost(int32_t hours);

// The manager while it exists; made on first use by EnsureEffectManager, which also makes it the scene's
// ItemEffectServices.
extern TEffectManager* EffectManager;
TEffectManager& EnsureEffectManager();
void FreeEffectManager();

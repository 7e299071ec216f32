// Map events laid straight into the current event pack and object array (events, conditions, effects,
// objects), and a recording stand-in for the facts the conditions and encounter rules read.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "scene/event_pack.h"
#include "scene/map_objects.h"
#include "services/event_rule_services.h"
#include "support/null_event_rule_services.h"

// Event `no` with its condition and effect numbers (status on).
inline TLir_Event& LayEvent(int32_t no, std::vector<int32_t> conditions, std::vector<int32_t> effects) {
  TLir_Event& event = *Lir_Event->EventTable->At(no);
  event.Clear();
  event.Conditions = std::move(conditions);
  event.Effects = std::move(effects);
  return event;
}

inline TLir_Condition& LayCondition(int32_t no, uint8_t kind) {
  TLir_Condition& condition = *Lir_Event->ConditionTable->At(no);
  condition.Clear();
  condition.Kind = kind;
  return condition;
}

// Effect `no` of the kind, its own number recorded as the loader does.
inline TLir_Effect& LayEffect(int32_t no, uint8_t kind) {
  TLir_Effect& effect = *Lir_Event->EffectTable->At(no);
  effect.Clear();
  effect.Kind = kind;
  effect.Index = no;
  return effect;
}

// Map object `no` in use, of the type, firing the events.
inline TLir_Object& LayObject(int32_t no, uint8_t type, std::vector<int32_t> events) {
  TLir_Object& object = *Lir_objArray->At(no);
  object.Clear();
  object.Id = no;
  object.Index = no;
  object.objType = type;
  object.EventNos = std::move(events);
  return object;
}

// The facts of the conditions and encounters as fields; the encounter state's changes recorded.
class EventRulesFake : public TNullEventRuleServices {
 public:
  EventRulesFake() : saved_(EventRuleServices) { EventRuleServices = this; }
  ~EventRulesFake() override { EventRuleServices = saved_; }
  EventRulesFake(const EventRulesFake&) = delete;
  EventRulesFake& operator=(const EventRulesFake&) = delete;

  int32_t CurrentPetKind() override { return petKind; }
  int32_t CountPetSlots(int32_t select) override { return select == petSlotSelect ? petSlots : 0; }
  int32_t RoleStateWord(int32_t number) override { return number == stateWordNo ? stateWord : 0; }
  bool IsPostHolder(int32_t post) override { return post == heldPost; }
  int32_t SkillTableValue(int32_t tier, int32_t kind) override {
    return tier == skillTier && kind == skillKind ? skillValue : 0;
  }
  int32_t EncounterState() override { return encounterState; }
  void SetEncounterState(int32_t state) override { encounterState = state; }
  int32_t EncounterMode() override { return encounterMode; }
  int32_t RepelItemValue() override { return repelValue; }
  bool BattleMemoryShort() override { return memoryShort; }
  bool TickerHolds(const std::string& text) override { return text == tickerText; }

  int32_t petKind = 0, petSlotSelect = 0, petSlots = 0;
  int32_t stateWordNo = 0, stateWord = 0;
  int32_t heldPost = 0;
  int32_t skillTier = 0, skillKind = 0, skillValue = 0;
  int32_t encounterState = 0, encounterMode = 0, repelValue = 0;
  bool memoryShort = false;
  std::string tickerText;

 private:
  TEventRuleServices* saved_;
};

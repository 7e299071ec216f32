// The do-nothing answers of the event rule services interfaces for test doubles: a double derives from its
// base here and overrides what its test needs.
#pragma once

#include "services/event_rule_services.h"

class TNullEventRuleServices : public TEventRuleServices {
 public:
  int32_t CurrentPetKind() override { return 0; }
  int32_t CountPetSlots(int32_t /*select*/) override { return 0; }
  bool TestCurPetAttribute(int32_t /*code*/, int32_t /*comparison*/, int32_t /*amount*/) override {
    return false;
  }
  int32_t RoleStateWord(int32_t /*number*/) override { return 0; }
  bool IsSchoolLeader() override { return false; }
  bool IsPostHolder(int32_t /*post*/) override { return false; }
  int32_t SkillTableValue(int32_t /*tier*/, int32_t /*skillKind*/) override { return 0; }
  bool CollectionComplete() override { return false; }
  bool TravelAnimation() override { return false; }
  int32_t EncounterState() override { return 0; }
  void SetEncounterState(int32_t /*state*/) override {}
  int32_t EncounterMode() override { return 0; }
  bool SpecialEncounterFlag() override { return false; }
  bool EncounterBoost() override { return false; }
  int32_t RepelItemValue() override { return 0; }
  bool OnOwnBoat() override { return false; }
  int32_t BoatWalkMeter() override { return 0; }
  void ResetBoatWalkMeter() override {}
  int32_t BoatState() override { return 0; }
  bool BattleMemoryShort() override { return DirectorMemoryShort(); }
  void* CurrentNpc() override { return nullptr; }
  int32_t SubjectFirstField(void* /*subject*/) override { return 0; }
  bool TickerHolds(const std::string& /*text*/) override { return false; }
};

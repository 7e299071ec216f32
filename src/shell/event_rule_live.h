// The event rules' services of the running client (TEventRuleServices): what the map events' conditions
// and encounter rules read of the own character and its pets, the school directory, the ship manager, the
// advanced-skill object, the battle director, the scene's persons and the chat ticker.
#pragma once

#include <cstdint>
#include <string>

#include "services/event_rule_services.h"

class Tqo_Role;

class TEventRuleLive : public TEventRuleServices {
 public:
  // --- The current pet and the pet slots of the own character.
  int32_t CurrentPetKind() override;
  int32_t CountPetSlots(int32_t select) override;
  bool TestCurPetAttribute(int32_t code, int32_t comparison, int32_t amount) override;
  int32_t RoleStateWord(int32_t number) override;
  // --- The own school in the school directory, and the own practised-skill table.
  bool IsSchoolLeader() override;
  bool IsPostHolder(int32_t post) override;
  int32_t SkillTableValue(int32_t tier, int32_t skillKind) override;
  bool CollectionComplete() override;
  bool TravelAnimation() override;

  // --- Encounters.
  int32_t EncounterState() override;
  void SetEncounterState(int32_t state) override;
  int32_t EncounterMode() override;
  bool SpecialEncounterFlag() override;
  bool EncounterBoost() override;
  int32_t RepelItemValue() override;
  bool OnOwnBoat() override;
  int32_t BoatWalkMeter() override;
  void ResetBoatWalkMeter() override;
  int32_t BoatState() override;

  bool BattleMemoryShort() override;
  void* CurrentNpc() override;
  int32_t SubjectFirstField(void* subject) override;
  bool TickerHolds(const std::string& text) override;

 private:
  // The encounter state belongs to the own character it was set for: another character starts at 0.
  const Tqo_Role* encounterRole_ = nullptr;
  int32_t encounterState_ = 0;
};

// The one instance; InstallEventRuleServices sets EventRuleServices to it.
TEventRuleLive& EventRuleLive();
void InstallEventRuleServices();

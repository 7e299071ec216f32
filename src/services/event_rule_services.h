// What the map events' conditions and encounter rules read of the subsystems that hold those facts
// (companions, school directory, control panel, high-level skills, boats, the battle presentation,
// the NPC manager, the chat ticker): one interface behind a global that the shell fills at start-up
// (shell/event_rule_live.h).
#pragma once

#include <cstdint>
#include <string>

#include "services/battle_services.h"

class TEventRuleServices {
 public:
  virtual ~TEventRuleServices() = default;

  // --- Companions: the current pet and the pet slots.
  virtual int32_t CurrentPetKind() = 0;
  // Pet slots in state 1 (select 1), or of the pet kind `select`.
  virtual int32_t CountPetSlots(int32_t /*select*/) = 0;
  virtual bool TestCurPetAttribute(int32_t /*code*/, int32_t /*comparison*/, int32_t /*amount*/) = 0;
  // --- The role's state words 1..20.
  virtual int32_t RoleStateWord(int32_t /*number*/) = 0;
  // --- School directory: the own person leads its school; holds post 1..7; the skill table's value.
  virtual bool IsSchoolLeader() = 0;
  virtual bool IsPostHolder(int32_t /*post*/) = 0;
  virtual int32_t SkillTableValue(int32_t /*tier*/, int32_t /*skillKind*/) = 0;
  // --- The control panel's collection flags 1..18 are all set.
  virtual bool CollectionComplete() = 0;
  // --- The own person plays a travel animation.
  virtual bool TravelAnimation() = 0;

  // --- Encounters: the role's encounter state (0 fresh, 1 after a miss) and mode, the special
  // encounter flag, the high-level skill's encounter boost, the repelling item's encounter value.
  virtual int32_t EncounterState() = 0;
  virtual void SetEncounterState(int32_t /*state*/) = 0;
  virtual int32_t EncounterMode() = 0;
  virtual bool SpecialEncounterFlag() = 0;
  virtual bool EncounterBoost() = 0;
  virtual int32_t RepelItemValue() = 0;
  // The own person is on a boat of the boat manager (boat shown, owned by the own person), with the
  // boat's walk meter and state.
  virtual bool OnOwnBoat() = 0;
  virtual int32_t BoatWalkMeter() = 0;
  virtual void ResetBoatWalkMeter() = 0;
  virtual int32_t BoatState() = 0;

  // --- The battle presentation reports too little memory for a scripted battle (TQM.MemoryShort with
  // the report on: the battle director's answer through BattleServices, DirectorMemoryShort).
  virtual bool BattleMemoryShort() = 0;
  // --- The NPC manager's current NPC (the subject of the developer's event runner).
  virtual void* CurrentNpc() = 0;
  // --- The first field of an NPC or person that is an event's subject.
  virtual int32_t SubjectFirstField(void* /*subject*/) = 0;
  // --- The ticker's list already holds the text.
  virtual bool TickerHolds(const std::string& /*text*/) = 0;
};

extern TEventRuleServices* EventRuleServices;

// The battle director's memory check with the report on (scene/event_firing.cpp).
bool DirectorMemoryShort();
